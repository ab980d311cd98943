// VemoParamCoreInfo0: the input of one four-sided core piece of the parameter maker: its
// corners and, per side, the side's cubic, frame, smooth flag and cross vectors, all oriented to
// the side's own direction.
#pragma once

#include "foundation/VemoAxis2.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoVec3.h"

// One side of a core piece. Plain record.
class ORVALT_SDK_API VemoParamCoreInfo0_SideOne {
 public:
  // The two middle control points of the side's cubic, in the side's direction; the cubic is
  // Pos[k], Outer[0], Outer[1], Pos[(k+1) mod 4].
  VemoVec3 Outer[2];
  // The side's frame (main axis along, sub axis across it), oriented to the side's direction.
  VemoAxis2 Axis;
  // A smooth edge piece or an internal curve.
  bool IsSmooth;
};

// Side k runs from corner k to corner (k+1) mod 4. Plain record (copies by value); one record
// serves every piece in turn and is never cleared between pieces.
class ORVALT_SDK_API VemoParamCoreInfo0 {
 public:
  static constexpr unsigned char NumSide = 4;
  // Stations of the cross vectors along a side: t = 0, 1/3, 2/3, 1.
  static constexpr unsigned char NumCross = 4;

  VemoVec3 Pos[NumSide];
  VemoParamCoreInfo0_SideOne Side[NumSide];
  VemoVec3 CrossVec[NumSide][NumCross];
};
