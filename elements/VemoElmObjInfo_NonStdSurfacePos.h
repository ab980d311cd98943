// Slot numbers of the extension positions in a non-standard surface row: the centres of the
// split sides of a pair surface; for an n-gon the n rim centres, the n radial midpoints and the
// origin. The one-byte results of the n-gon members wrap modulo 256.
#pragma once

#include "foundation/VemoExport.h"

class ORVALT_SDK_API VemoElmObjInfo_NonStdSurfacePos {
 public:
  static constexpr unsigned char NPoly_RimCenter(unsigned short i, unsigned short /*n*/) {
    return static_cast<unsigned char>(i);
  }
  static constexpr unsigned char NPoly_RadMidIn(unsigned short i, unsigned short n) {
    return static_cast<unsigned char>(i + n);
  }
  static constexpr unsigned char NPoly_Origin(unsigned short n) {
    return static_cast<unsigned char>(2 * n);
  }

  static constexpr unsigned char PairU_BottomCenter() { return 0; }
  static constexpr unsigned char PairU_TopCenter() { return 1; }

  static constexpr unsigned char PairV_RightCenter() { return 0; }
  static constexpr unsigned char PairV_LeftCenter() { return 1; }

  static constexpr unsigned char PairUV_U_BottomCenter() { return 0; }
  static constexpr unsigned char PairUV_U_TopCenter() { return 1; }
  static constexpr unsigned char PairUV_V_RightCenter() { return 2; }
  static constexpr unsigned char PairUV_V_LeftCenter() { return 3; }
};
