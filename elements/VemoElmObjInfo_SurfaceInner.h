// Slot numbers of the inner control data in a surface row. `_Vec` slots hold cross-boundary
// vectors (the end leg of the cross curve leaving a station into the patch), `_Pos` slots hold
// positions. Stations of a side run Start, (StartMid, Center, EndMid,) End; a side split by a
// pair surface's internal curve has all five. The Overlay and Reaf groups are the extra vector
// slots a pair surface keeps at the ends of its split sides.
#pragma once

#include "foundation/VemoExport.h"

class ORVALT_SDK_API VemoElmObjInfo_SurfaceInner {
 public:
  // Standard: side s has Start at 2s and End at 2s+1.
  static constexpr unsigned char Std_BottomStart_Vec() { return 0; }
  static constexpr unsigned char Std_BottomEnd_Vec() { return 1; }

  static constexpr unsigned char Std_RightStart_Vec() { return 2; }
  static constexpr unsigned char Std_RightEnd_Vec() { return 3; }

  static constexpr unsigned char Std_TopStart_Vec() { return 4; }
  static constexpr unsigned char Std_TopEnd_Vec() { return 5; }

  static constexpr unsigned char Std_LeftStart_Vec() { return 6; }
  static constexpr unsigned char Std_LeftEnd_Vec() { return 7; }

  // PairNPolyU: the Bottom and Top sides are split.
  static constexpr unsigned char PairU_BottomStart_Vec() { return 0; }
  static constexpr unsigned char PairU_BottomStartMid_Vec() { return 1; }
  static constexpr unsigned char PairU_BottomCenter_Pos() { return 2; }
  static constexpr unsigned char PairU_BottomEndMid_Vec() { return 3; }
  static constexpr unsigned char PairU_BottomEnd_Vec() { return 4; }

  static constexpr unsigned char PairU_RightStart_Vec() { return 5; }
  static constexpr unsigned char PairU_RightEnd_Vec() { return 6; }

  static constexpr unsigned char PairU_TopStart_Vec() { return 7; }
  static constexpr unsigned char PairU_TopStartMid_Vec() { return 8; }
  static constexpr unsigned char PairU_TopCenter_Pos() { return 9; }
  static constexpr unsigned char PairU_TopEndMid_Vec() { return 10; }
  static constexpr unsigned char PairU_TopEnd_Vec() { return 11; }

  static constexpr unsigned char PairU_LeftStart_Vec() { return 12; }
  static constexpr unsigned char PairU_LeftEnd_Vec() { return 13; }

  static constexpr unsigned char PairU_OverlayBottomStart_Vec() { return 14; }
  static constexpr unsigned char PairU_OverlayBottomEnd_Vec() { return 15; }
  static constexpr unsigned char PairU_OverlayTopStart_Vec() { return 16; }
  static constexpr unsigned char PairU_OverlayTopEnd_Vec() { return 17; }

  static constexpr unsigned char PairU_ReafBottomStart_Vec() { return 18; }
  static constexpr unsigned char PairU_ReafBottomEnd_Vec() { return 19; }
  static constexpr unsigned char PairU_ReafTopStart_Vec() { return 20; }
  static constexpr unsigned char PairU_ReafTopEnd_Vec() { return 21; }

  // PairNPolyV: the Right and Left sides are split.
  static constexpr unsigned char PairV_BottomStart_Vec() { return 0; }
  static constexpr unsigned char PairV_BottomEnd_Vec() { return 1; }

  static constexpr unsigned char PairV_RightStart_Vec() { return 2; }
  static constexpr unsigned char PairV_RightStartMid_Vec() { return 3; }
  static constexpr unsigned char PairV_RightCenter_Pos() { return 4; }
  static constexpr unsigned char PairV_RightEndMid_Vec() { return 5; }
  static constexpr unsigned char PairV_RightEnd_Vec() { return 6; }

  static constexpr unsigned char PairV_TopStart_Vec() { return 7; }
  static constexpr unsigned char PairV_TopEnd_Vec() { return 8; }

  static constexpr unsigned char PairV_LeftStart_Vec() { return 9; }
  static constexpr unsigned char PairV_LeftStartMid_Vec() { return 10; }
  static constexpr unsigned char PairV_LeftCenter_Pos() { return 11; }
  static constexpr unsigned char PairV_LeftEndMid_Vec() { return 12; }
  static constexpr unsigned char PairV_LeftEnd_Vec() { return 13; }

  static constexpr unsigned char PairV_OverlayRightStart_Vec() { return 14; }
  static constexpr unsigned char PairV_OverlayRightEnd_Vec() { return 15; }
  static constexpr unsigned char PairV_OverlayLeftStart_Vec() { return 16; }
  static constexpr unsigned char PairV_OverlayLeftEnd_Vec() { return 17; }

  static constexpr unsigned char PairV_ReafRightStart_Vec() { return 18; }
  static constexpr unsigned char PairV_ReafRightEnd_Vec() { return 19; }
  static constexpr unsigned char PairV_ReafLeftStart_Vec() { return 20; }
  static constexpr unsigned char PairV_ReafLeftEnd_Vec() { return 21; }

  // PairNPolyUV: the U half, then the V half.
  static constexpr unsigned char PairUV_U_BottomStart_Vec() { return 0; }
  static constexpr unsigned char PairUV_U_BottomStartMid_Vec() { return 1; }
  static constexpr unsigned char PairUV_U_BottomCenter_Pos() { return 2; }
  static constexpr unsigned char PairUV_U_BottomEndMid_Vec() { return 3; }
  static constexpr unsigned char PairUV_U_BottomEnd_Vec() { return 4; }
  static constexpr unsigned char PairUV_U_RightStart_Vec() { return 5; }
  static constexpr unsigned char PairUV_U_RightEnd_Vec() { return 6; }
  static constexpr unsigned char PairUV_U_TopStart_Vec() { return 7; }
  static constexpr unsigned char PairUV_U_TopStartMid_Vec() { return 8; }
  static constexpr unsigned char PairUV_U_TopCenter_Pos() { return 9; }
  static constexpr unsigned char PairUV_U_TopEndMid_Vec() { return 10; }
  static constexpr unsigned char PairUV_U_TopEnd_Vec() { return 11; }
  static constexpr unsigned char PairUV_U_LeftStart_Vec() { return 12; }
  static constexpr unsigned char PairUV_U_LeftEnd_Vec() { return 13; }
  static constexpr unsigned char PairUV_U_ReafBottomStart_Vec() { return 14; }
  static constexpr unsigned char PairUV_U_ReafBottomEnd_Vec() { return 15; }
  static constexpr unsigned char PairUV_U_ReafTopStart_Vec() { return 16; }
  static constexpr unsigned char PairUV_U_ReafTopEnd_Vec() { return 17; }

  static constexpr unsigned char PairUV_V_BottomStart_Vec() { return 18; }
  static constexpr unsigned char PairUV_V_BottomEnd_Vec() { return 19; }
  static constexpr unsigned char PairUV_V_RightStart_Vec() { return 20; }
  static constexpr unsigned char PairUV_V_RightStartMid_Vec() { return 21; }
  static constexpr unsigned char PairUV_V_RightCenter_Pos() { return 22; }
  static constexpr unsigned char PairUV_V_RightEndMid_Vec() { return 23; }
  static constexpr unsigned char PairUV_V_RightEnd_Vec() { return 24; }
  static constexpr unsigned char PairUV_V_TopStart_Vec() { return 25; }
  static constexpr unsigned char PairUV_V_TopEnd_Vec() { return 26; }
  static constexpr unsigned char PairUV_V_LeftStart_Vec() { return 27; }
  static constexpr unsigned char PairUV_V_LeftStartMid_Vec() { return 28; }
  static constexpr unsigned char PairUV_V_LeftCenter_Pos() { return 29; }
  static constexpr unsigned char PairUV_V_LeftEndMid_Vec() { return 30; }
  static constexpr unsigned char PairUV_V_LeftEnd_Vec() { return 31; }
  static constexpr unsigned char PairUV_V_ReafRightStart_Vec() { return 32; }
  static constexpr unsigned char PairUV_V_ReafRightEnd_Vec() { return 33; }
  static constexpr unsigned char PairUV_V_ReafLeftStart_Vec() { return 34; }
  static constexpr unsigned char PairUV_V_ReafLeftEnd_Vec() { return 35; }

  // NPolygon of n sides: n rim groups of five slots around the boundary (group i at 5i), then
  // n radial groups of five along the sub-quad boundaries from the rim towards the origin
  // (group i at 5(n+i)), then the origin at 10n. The one-byte results wrap modulo 256, so an
  // n-gon has at most 25 sides.
  static constexpr unsigned char NPoly_RimLeft_Vec(unsigned short i, unsigned short /*n*/) {
    return static_cast<unsigned char>(5 * i);
  }
  static constexpr unsigned char NPoly_RimLeftMid_Vec(unsigned short i, unsigned short /*n*/) {
    return static_cast<unsigned char>(5 * i + 1);
  }
  static constexpr unsigned char NPoly_RimCenter_Pos(unsigned short i, unsigned short /*n*/) {
    return static_cast<unsigned char>(5 * i + 2);
  }
  static constexpr unsigned char NPoly_RimRightMid_Vec(unsigned short i, unsigned short /*n*/) {
    return static_cast<unsigned char>(5 * i + 3);
  }
  static constexpr unsigned char NPoly_RimRight_Vec(unsigned short i, unsigned short /*n*/) {
    return static_cast<unsigned char>(5 * i + 4);
  }
  static constexpr unsigned char NPoly_RadLeftOut_Vec(unsigned short i, unsigned short n) {
    return static_cast<unsigned char>(5 * (i + n));
  }
  static constexpr unsigned char NPoly_RadRightOut_Vec(unsigned short i, unsigned short n) {
    return static_cast<unsigned char>(5 * (i + n) + 1);
  }
  static constexpr unsigned char NPoly_RadLeftIn_Vec(unsigned short i, unsigned short n) {
    return static_cast<unsigned char>(5 * (i + n) + 2);
  }
  static constexpr unsigned char NPoly_RadMidIn_Pos(unsigned short i, unsigned short n) {
    return static_cast<unsigned char>(5 * (i + n) + 3);
  }
  static constexpr unsigned char NPoly_RadRightIn_Vec(unsigned short i, unsigned short n) {
    return static_cast<unsigned char>(5 * (i + n) + 4);
  }
  static constexpr unsigned char NPoly_Origin_Pos(unsigned short n) {
    return static_cast<unsigned char>(10 * n);
  }
};
