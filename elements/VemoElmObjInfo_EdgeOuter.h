// Slot numbers of the outer control points in an edge row: two for a standard edge, five
// (ends, quarter points and centre) for an extended edge.
#pragma once

#include "foundation/VemoExport.h"

class ORVALT_SDK_API VemoElmObjInfo_EdgeOuter {
 public:
  static constexpr unsigned char Std_Start_Pos() { return 0; }
  static constexpr unsigned char Std_End_Pos() { return 1; }

  static constexpr unsigned char Ext_Start_Pos() { return 0; }
  static constexpr unsigned char Ext_StartMid_Pos() { return 1; }
  static constexpr unsigned char Ext_Center_Pos() { return 2; }
  static constexpr unsigned char Ext_EndMid_Pos() { return 3; }
  static constexpr unsigned char Ext_End_Pos() { return 4; }
};
