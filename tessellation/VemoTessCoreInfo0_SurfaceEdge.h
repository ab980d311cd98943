// VemoTessCoreInfo0_SurfaceEdge: the side records of the core input surface: one side's
// interior points with their tangents, its cross vectors per edge piece and the frame data of
// its pieces.
#pragma once

#include "foundation/VemoAxis2.h"
#include "foundation/VemoBezier.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoVec3.h"

// One interior point of a side.
class ORVALT_SDK_API VemoTessCoreInfo0_SurfaceTessPnt {
 public:
  VemoVec3 Pos;
  // Tangent of piece 0, 1 and 2 at the piece's own sample of the same number (a half piece's
  // tangent is taken with respect to the half's own parameter).
  VemoVec3 Tan[3];
};

// The cross vector of a side at one interior point.
class ORVALT_SDK_API VemoTessCoreInfo0_SurfaceTessQ {
 public:
  VemoVec3 Cross;
};

// Frame data of one edge piece.
class ORVALT_SDK_API VemoTessCoreInfo0_SurfaceETypeData {
 public:
  VemoAxis2 QAxis;         // main axis along the piece, sub axis across it
  VemoBezier3 Qz;          // cross vector = main + Qz(t) sub, before scaling
  VemoBezier1Line3 Diff2;  // second derivative of the piece's cubic, a linear segment
};

// One side. Plain record: every pointer points into the surface's buffer. Pieces: 0 the whole
// side (standard) or its start half, 1 the end half, 2 the whole extended edge.
class ORVALT_SDK_API VemoTessCoreInfo0_SurfaceEdgeOne {
 public:
  VemoTessCoreInfo0_SurfaceTessPnt* TessPnt;
  VemoTessCoreInfo0_SurfaceTessQ** TessQ;  // TessQ[p][m]: piece p, interior point m
  VemoTessCoreInfo0_SurfaceETypeData* ETypeData;
  unsigned char IsSmooth;
};
