// Runs the three tessellation stages on a hand-built source and gathers the output points of a
// tessellated result, for the tessellation tests.
#pragma once

#include <vector>

#include "elements/VemoElmObjDstTess_Object.h"
#include "elements/VemoElmObjSrcTess_Object.h"
#include "tessellation/VemoTessObjGenFace.h"
#include "tessellation/VemoTessObjInfo0_Object.h"
#include "tessellation/VemoTessObjInfo1_Object.h"
#include "tessellation/VemoTessObjMakeEdge.h"
#include "tessellation/VemoTessObjMakeVertex.h"

namespace tess_test {

struct Stages {
  VemoTessObjInfo0_Object info0;
  VemoTessObjInfo1_Object info1;
  VemoElmObjDstTess_Object dst;

  // Writes the levels into src and runs the edge, vertex and face stages.
  void Run(VemoElmObjSrcTess_Object& src, const std::vector<unsigned char>& levels) {
    for (unsigned long e = 0; e < src.Edge.NumEdge(); ++e) src.Edge[e].TessLevel = levels[e];
    VemoTessObjMakeEdge().Exec(src, info0);
    VemoTessObjMakeVertex().Exec(src, info0, info1);
    VemoTessObjGenFace().Exec(src, info0, info1, dst);
  }
};

// Which block of the numbering an output point belongs to.
enum Block { kVertexBlock, kSmoothEdgeBlock, kOtherEdgeBlock, kFaceBlock };

struct OutPoint {
  VemoVec3 pos;
  VemoVec3 normal;
  unsigned long posNo;
  unsigned long normalNo;
  Block block;
};

// Every (position, normal) pair of the result: each vertex once per sector, each edge point once
// per normal row, each grid point once.
inline std::vector<OutPoint> Points(const VemoElmObjDstTess_Object& dst) {
  std::vector<OutPoint> out;
  for (unsigned long v = 0; v < dst.Vertex.NumVertex(); ++v) {
    const VemoElmObjDstTess_VertexOne& one = dst.Vertex[v];
    for (unsigned short k = 0; k < one.NumNormal; ++k) {
      out.push_back(
          {one.Pos, one.Normal[k].Normal, one.PosNo, one.Normal[k].NormalNo, kVertexBlock});
    }
  }
  for (unsigned long e = 0; e < dst.Edge.NumEdge(); ++e) {
    const VemoElmObjDstTess_EdgeOne& one = dst.Edge[e];
    for (unsigned short l = 0; l < one.NumLine; ++l) {
      for (unsigned short j = 0; j + 1 < one.TessLevel; ++j) {
        out.push_back({one.Pos[j].Pos, one.Line[l][j].Normal, one.Pos[j].PosNo,
                       one.Line[l][j].NormalNo, one.IsSmooth ? kSmoothEdgeBlock : kOtherEdgeBlock});
      }
    }
  }
  for (unsigned long s = 0; s < dst.Surface.NumSurface(); ++s) {
    const VemoElmObjDstTess_SurfaceOne& one = dst.Surface[s];
    for (unsigned short g = 0; g < one.NumInnerTess; ++g) {
      const VemoElmObjDstTess_SurfaceInnerTess& grid = one.InnerTess[g];
      for (int k = 0; k < grid.NumU * grid.NumV; ++k) {
        out.push_back({grid.Pos[k].Pos, grid.Pos[k].Normal, grid.Pos[k].PosNo, grid.Pos[k].NormalNo,
                       kFaceBlock});
      }
    }
  }
  return out;
}

}  // namespace tess_test
