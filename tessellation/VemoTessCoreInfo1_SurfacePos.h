// VemoTessCoreInfo1_SurfacePos: the samples of the core grids: a point; a point with its two
// partial derivatives; a point with its unit normal.
#pragma once

#include "foundation/VemoExport.h"
#include "foundation/VemoVec3.h"

// Plain values (left unset by default construction); the compiler's copies are exact.
class ORVALT_SDK_API VemoTessCoreInfo1_SurfacePos {
 public:
  VemoVec3 Pos;
};

class ORVALT_SDK_API VemoTessCoreInfo1_SurfacePosDiff {
 public:
  VemoVec3 Pos;
  VemoVec3 DiffU;
  VemoVec3 DiffV;
};

class ORVALT_SDK_API VemoTessCoreInfo1_SurfacePosNormal {
 public:
  VemoVec3 Pos;
  VemoVec3 Normal;
};
