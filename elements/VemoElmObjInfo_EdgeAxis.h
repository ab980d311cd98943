// Slot numbers of the projection-plane frames (and of the normal lines) in an edge row.
// A smooth or open edge (NonCrease) has one frame per piece; a crease edge with surfaces on
// both sides has a Left and a Right frame per piece. An extended edge has three pieces: its
// start half, its end half and the whole edge.
#pragma once

#include "foundation/VemoExport.h"

class ORVALT_SDK_API VemoElmObjInfo_EdgeAxis {
 public:
  static constexpr unsigned char Std_NonCrease() { return 0; }

  static constexpr unsigned char Std_Crease_Left() { return 0; }
  static constexpr unsigned char Std_Crease_Right() { return 1; }

  static constexpr unsigned char Ext_Start_NonCrease() { return 0; }
  static constexpr unsigned char Ext_End_NonCrease() { return 1; }
  static constexpr unsigned char Ext_All_NonCrease() { return 2; }

  static constexpr unsigned char Ext_Start_Crease_Left() { return 0; }
  static constexpr unsigned char Ext_Start_Crease_Right() { return 1; }
  static constexpr unsigned char Ext_End_Crease_Left() { return 2; }
  static constexpr unsigned char Ext_End_Crease_Right() { return 3; }
  static constexpr unsigned char Ext_All_Crease_Left() { return 4; }
  static constexpr unsigned char Ext_All_Crease_Right() { return 5; }
};
