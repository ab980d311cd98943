// VemoParamCoreInfo1: the result of one four-sided core piece of the parameter maker: per side
// the cross-boundary functions R0, R1, S0, S1 and the Qz cubic, in the side's own frame and
// direction.
#pragma once

#include "foundation/VemoBezier.h"
#include "foundation/VemoExport.h"

// The cross-boundary functions of one side; copied unchanged into the surface parameters of
// the made-parameters object. Plain record.
class ORVALT_SDK_API VemoParamCoreInfo1_SurfaceOne {
 public:
  // derivative of the side's x along it, guarded away from zero (GuardR0) and kept above a
  // tenth of the side's derivative (MakeFloorR0)
  VemoBezier2 R0;
  VemoBezier3 R1;  // x parts of the cross vectors
  VemoBezier3 S0;  // y parts of the cross vectors
  VemoBezier2 S1;  // minus the derivative of y along a smooth side, zero otherwise
};

// One side's results. Plain record.
class ORVALT_SDK_API VemoParamCoreInfo1_SideOne {
 public:
  VemoParamCoreInfo1_SurfaceOne SurfaceOne;
  // the z part of the cross direction, in the side's direction (bounded by MakeBoundQz)
  VemoBezier3 Qz;
};

// Plain record (copies by value); one record serves every piece in turn.
class ORVALT_SDK_API VemoParamCoreInfo1 {
 public:
  static constexpr unsigned char NumSide = 4;

  VemoParamCoreInfo1_SideOne Side[NumSide];
};
