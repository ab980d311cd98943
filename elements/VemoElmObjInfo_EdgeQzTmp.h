// Slot numbers of the parameter maker's scratch rows of an edge. They are always numbered as
// for a crease edge, one row per piece and side, whatever the edge's smoothness.
#pragma once

#include "foundation/VemoExport.h"

class ORVALT_SDK_API VemoElmObjInfo_EdgeQzTmp {
 public:
  static constexpr unsigned char Std_Crease_Left() { return 0; }
  static constexpr unsigned char Std_Crease_Right() { return 1; }

  static constexpr unsigned char Ext_Start_Crease_Left() { return 0; }
  static constexpr unsigned char Ext_Start_Crease_Right() { return 1; }
  static constexpr unsigned char Ext_End_Crease_Left() { return 2; }
  static constexpr unsigned char Ext_End_Crease_Right() { return 3; }
  static constexpr unsigned char Ext_All_Crease_Left() { return 4; }
  static constexpr unsigned char Ext_All_Crease_Right() { return 5; }
};
