// Sub-type codes of the pair surfaces (the topology's sub-type rows). The same numbers are the
// piece numbers of a pair surface in the parameter maker and in the face generator.
#pragma once

#include "foundation/VemoExport.h"

class ORVALT_SDK_API VemoElmObjInfo_OverlayType {
 public:
  static constexpr unsigned char PairU_Left() { return 0; }
  static constexpr unsigned char PairU_Right() { return 1; }
  static constexpr unsigned char PairU_All() { return 2; }
  static constexpr unsigned char PairU_Tmp() { return 3; }

  static constexpr unsigned char PairV_Bottom() { return 0; }
  static constexpr unsigned char PairV_Top() { return 1; }
  static constexpr unsigned char PairV_All() { return 2; }
  static constexpr unsigned char PairV_Tmp() { return 3; }

  static constexpr unsigned char PairUV_U_Left() { return 0; }
  static constexpr unsigned char PairUV_U_Right() { return 1; }
  static constexpr unsigned char PairUV_V_Bottom() { return 2; }
  static constexpr unsigned char PairUV_V_Top() { return 3; }
  static constexpr unsigned char PairUV_All() { return 4; }
  static constexpr unsigned char PairUV_TmpU0() { return 5; }
  static constexpr unsigned char PairUV_TmpV0() { return 6; }
  static constexpr unsigned char PairUV_TmpU1() { return 7; }
  static constexpr unsigned char PairUV_TmpV1() { return 8; }
};
