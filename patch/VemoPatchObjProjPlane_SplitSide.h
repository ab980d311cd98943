// VemoPatchObjProjPlane_SplitSide: whether a surface side splits its edge at a centre point, the
// rule that makes an edge extended (EdgeType 1). Shared by the projection plane and the checks of
// patch input.
#pragma once

#include "elements/VemoElmObjInfo_Kind.h"
#include "foundation/VemoExport.h"

class ORVALT_SDK_API VemoPatchObjProjPlane_SplitSide {
 public:
  // Side `side` of a surface of kind surfaceType splits its edge: every side of an n-gon and of a
  // pair split both ways, sides 0 and 2 of a pair split in U, sides 1 and 3 of one split in V.
  static constexpr bool IsSplit(unsigned char surfaceType, unsigned short side) {
    switch (surfaceType) {
      case VemoElmObjInfo_SurfaceKind::NPolygon:
        return true;
      case VemoElmObjInfo_SurfaceKind::PairNPolyUV:
        return true;
      case VemoElmObjInfo_SurfaceKind::PairNPolyU:
        return side == 0 || side == 2;
      case VemoElmObjInfo_SurfaceKind::PairNPolyV:
        return side == 1 || side == 3;
      default:
        return false;
    }
  }
};
