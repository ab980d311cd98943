// VemoTessCoreInfo0_SurfaceTessInner: the split-line records of the core input surface: one
// split line of a non-standard surface with its interior points and frame data, and the cross
// rows of the pair generators.
#pragma once

#include "foundation/VemoAxis2.h"
#include "foundation/VemoBezier.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoVec3.h"

// One interior point of a split line.
class ORVALT_SDK_API VemoTessCoreInfo0_SurfaceTessPntQ {
 public:
  VemoVec3 Pos;
  VemoVec3 Tan;
  VemoVec3 Cross;
};

// One cross vector of a pair generator's cross row.
class ORVALT_SDK_API VemoTessCoreInfo0_SurfaceTessPntCross {
 public:
  VemoVec3 Cross;
};

// One split line. Plain record: TessPntQ points into the surface's buffer. The frame data are
// those of the line run from EndPos0 to EndPos1, while the TessPntQ row runs from EndPos1 to
// EndPos0.
class ORVALT_SDK_API VemoTessCoreInfo0_SurfaceTessInner {
 public:
  VemoTessCoreInfo0_SurfaceTessPntQ* TessPntQ;
  VemoAxis2 QAxis;
  VemoBezier3 Qz;
  VemoBezier1Line3 Diff2;
  VemoVec3 EndPos0;  // the end on the boundary (a side's centre)
  VemoVec3 EndPos1;  // the other end (an n-gon's origin, or the opposite side's centre)
};
