// Slot numbers of the parameter maker's scratch rows for the internal curves of a non-standard
// surface: two per curve, one for each side of it. The numbers are 16 bits wide.
#pragma once

#include "foundation/VemoExport.h"

class ORVALT_SDK_API VemoElmObjInfo_NonStdSurfaceQzTmp {
 public:
  static constexpr unsigned short QzNo_NPoly_Start(unsigned short i) {
    return static_cast<unsigned short>(2 * i);
  }
  static constexpr unsigned short QzNo_NPoly_End(unsigned short i) {
    return static_cast<unsigned short>(2 * i + 1);
  }

  static constexpr unsigned short QzNo_PairNPolyU_Left() { return 0; }
  static constexpr unsigned short QzNo_PairNPolyU_Right() { return 1; }

  static constexpr unsigned short QzNo_PairNPolyV_Bottom() { return 0; }
  static constexpr unsigned short QzNo_PairNPolyV_Top() { return 1; }

  static constexpr unsigned short QzNo_PairNPolyUV_U_Left() { return 0; }
  static constexpr unsigned short QzNo_PairNPolyUV_U_Right() { return 1; }
  static constexpr unsigned short QzNo_PairNPolyUV_V_Bottom() { return 2; }
  static constexpr unsigned short QzNo_PairNPolyUV_V_Top() { return 3; }
};
