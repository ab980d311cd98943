// Kind numbers of edges (EdgeType) and surfaces (SurfaceType), as stored in the topology and
// passed to the slot-count rules. Any other value is an unknown kind.
#pragma once

#include "foundation/VemoExport.h"

class ORVALT_SDK_API VemoElmObjInfo_EdgeKind {
 public:
  static constexpr unsigned char Std = 0;  // one piece: start and end points
  static constexpr unsigned char Ext = 1;  // split at its centre: start half, end half, whole
  static constexpr unsigned char NumKind =
      2;  // kinds below this are known; tables have as many rows
};

class ORVALT_SDK_API VemoElmObjInfo_SurfaceKind {
 public:
  static constexpr unsigned char Standard = 0;     // quad
  static constexpr unsigned char NPolygon = 1;     // n-gon, cut into n sub-quads around its origin
  static constexpr unsigned char PairNPolyU = 2;   // quad split into two halves along U
  static constexpr unsigned char PairNPolyV = 3;   // quad split into two halves along V
  static constexpr unsigned char PairNPolyUV = 4;  // quad split along both U and V
  static constexpr unsigned char NumKind =
      5;  // kinds below this are known; tables have as many rows
};
