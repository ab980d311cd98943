// Slot numbers of the parameter maker's scratch rows for the internal curves of a non-standard
// surface: two per curve, one for each side of it. The numbers are 16 bits wide.
#pragma once

#include "foundation/VemoExport.h"

class ORVALT_SDK_API VemoElmObjInfo_NonStdSurfaceQzTmp {
 public:
  // Every kind numbers its rows alike: internal curve k (its frame number) has row 2k for the
  // side the curve runs forward on (Start, Left, Bottom) and 2k + 1 for the other.
  static constexpr unsigned short QzNo_Curve(unsigned short k, unsigned char side) {
    return static_cast<unsigned short>(2 * k + side);
  }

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

// The named rows follow the shared numbering.
static_assert(VemoElmObjInfo_NonStdSurfaceQzTmp::QzNo_Curve(3, 1) ==
                  VemoElmObjInfo_NonStdSurfaceQzTmp::QzNo_NPoly_End(3) &&
              VemoElmObjInfo_NonStdSurfaceQzTmp::QzNo_Curve(0, 1) ==
                  VemoElmObjInfo_NonStdSurfaceQzTmp::QzNo_PairNPolyV_Top() &&
              VemoElmObjInfo_NonStdSurfaceQzTmp::QzNo_Curve(1, 0) ==
                  VemoElmObjInfo_NonStdSurfaceQzTmp::QzNo_PairNPolyUV_V_Bottom() &&
              VemoElmObjInfo_NonStdSurfaceQzTmp::QzNo_Curve(1, 1) ==
                  VemoElmObjInfo_NonStdSurfaceQzTmp::QzNo_PairNPolyUV_V_Top());
