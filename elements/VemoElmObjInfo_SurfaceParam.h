// Slot numbers of a surface-parameter row: four entries per four-sided piece, one per side, in
// the order Bottom (side 0), Right (1), Top (2), Left (3). A standard surface is one piece; a
// pair surface has its two halves and the whole (per direction for PairNPolyUV). An n-gon's
// first 2n slots hold its rim sides, 2k and 2k+1 the two halves of rim side k (from sub-quads
// k and k+1); the last 2n hold its radial curves, 2(n+k) and 2(n+k)+1 the two sides of radial k.
#pragma once

#include "foundation/VemoExport.h"

class ORVALT_SDK_API VemoElmObjInfo_SurfaceParam {
 public:
  static constexpr unsigned char Std_Bottom() { return 0; }
  static constexpr unsigned char Std_Right() { return 1; }
  static constexpr unsigned char Std_Top() { return 2; }
  static constexpr unsigned char Std_Left() { return 3; }

  static constexpr unsigned char PairU_Start_Bottom() { return 0; }
  static constexpr unsigned char PairU_Start_Right() { return 1; }
  static constexpr unsigned char PairU_Start_Top() { return 2; }
  static constexpr unsigned char PairU_Start_Left() { return 3; }
  static constexpr unsigned char PairU_End_Bottom() { return 4; }
  static constexpr unsigned char PairU_End_Right() { return 5; }
  static constexpr unsigned char PairU_End_Top() { return 6; }
  static constexpr unsigned char PairU_End_Left() { return 7; }
  static constexpr unsigned char PairU_All_Bottom() { return 8; }
  static constexpr unsigned char PairU_All_Right() { return 9; }
  static constexpr unsigned char PairU_All_Top() { return 10; }
  static constexpr unsigned char PairU_All_Left() { return 11; }

  static constexpr unsigned char PairV_Start_Bottom() { return 0; }
  static constexpr unsigned char PairV_Start_Right() { return 1; }
  static constexpr unsigned char PairV_Start_Top() { return 2; }
  static constexpr unsigned char PairV_Start_Left() { return 3; }
  static constexpr unsigned char PairV_End_Bottom() { return 4; }
  static constexpr unsigned char PairV_End_Right() { return 5; }
  static constexpr unsigned char PairV_End_Top() { return 6; }
  static constexpr unsigned char PairV_End_Left() { return 7; }
  static constexpr unsigned char PairV_All_Bottom() { return 8; }
  static constexpr unsigned char PairV_All_Right() { return 9; }
  static constexpr unsigned char PairV_All_Top() { return 10; }
  static constexpr unsigned char PairV_All_Left() { return 11; }

  static constexpr unsigned char PairUV_U_Start_Bottom() { return 0; }
  static constexpr unsigned char PairUV_U_Start_Right() { return 1; }
  static constexpr unsigned char PairUV_U_Start_Top() { return 2; }
  static constexpr unsigned char PairUV_U_Start_Left() { return 3; }
  static constexpr unsigned char PairUV_U_End_Bottom() { return 4; }
  static constexpr unsigned char PairUV_U_End_Right() { return 5; }
  static constexpr unsigned char PairUV_U_End_Top() { return 6; }
  static constexpr unsigned char PairUV_U_End_Left() { return 7; }
  static constexpr unsigned char PairUV_V_Start_Bottom() { return 8; }
  static constexpr unsigned char PairUV_V_Start_Right() { return 9; }
  static constexpr unsigned char PairUV_V_Start_Top() { return 10; }
  static constexpr unsigned char PairUV_V_Start_Left() { return 11; }
  static constexpr unsigned char PairUV_V_End_Bottom() { return 12; }
  static constexpr unsigned char PairUV_V_End_Right() { return 13; }
  static constexpr unsigned char PairUV_V_End_Top() { return 14; }
  static constexpr unsigned char PairUV_V_End_Left() { return 15; }
  static constexpr unsigned char PairUV_All_Bottom() { return 16; }
  static constexpr unsigned char PairUV_All_Right() { return 17; }
  static constexpr unsigned char PairUV_All_Top() { return 18; }
  static constexpr unsigned char PairUV_All_Left() { return 19; }

  // Sub-quad i of an n-gon; the one-byte result wraps modulo 256.
  static constexpr unsigned char NPoly_RimLeft(unsigned short i, unsigned short /*n*/) {
    return static_cast<unsigned char>(2 * i);
  }
  static constexpr unsigned char NPoly_RimRight(unsigned short i, unsigned short /*n*/) {
    return static_cast<unsigned char>(2 * i + 1);
  }
  static constexpr unsigned char NPoly_RadLeft(unsigned short i, unsigned short n) {
    return static_cast<unsigned char>(2 * (i + n));
  }
  static constexpr unsigned char NPoly_RadRight(unsigned short i, unsigned short n) {
    return static_cast<unsigned char>(2 * (i + n) + 1);
  }
};
