// Runs of the public pipeline on a shared test cage: the patch network through the exchange
// object, the shared-vertex output at one level for every edge (and its every bit, to compare
// two runs), and the tessellation source.
#pragma once

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "elements/VemoElmObjDstIdxFaceShare_Access.h"
#include "elements/VemoElmObjDstIdxFaceShare_Object_IF.h"
#include "elements/VemoElmObjDstTess_Object_IF.h"
#include "elements/VemoElmObjSrcGen_Access.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "elements/VemoElmObjSrcParam_Object_IF.h"
#include "elements/VemoElmObjSrcPrmIO_Object_IF.h"
#include "elements/VemoElmObjSrcTess_Object_IF.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"
#include "shapes/VemoTestShapes.h"

namespace shapes {

// Every bit of the shared-vertex output: counts, block starts, positions, normals, the
// IsNextVertex table when made, and the triangles. Two outputs are the same bit for bit when
// these are equal (-0 and +0 differ).
inline std::vector<std::uint64_t> OutputBits(VemoElmObjDstIdxFaceShare_Object_IF& out) {
  std::vector<std::uint64_t> bits;
  const auto add = [&bits](const VemoVec3& p) {
    for (unsigned char k = 0; k < 3; ++k) {
      std::uint64_t b;
      const double c = p[k];
      std::memcpy(&b, &c, sizeof b);
      bits.push_back(b);
    }
  };
  const VemoElmObjDstIdxFaceShare_Vertex_Access vertex(out);
  bits.push_back(vertex.NumVertex());
  bits.push_back(vertex.GetVertex_SmoothEdgeInnerStart());
  bits.push_back(vertex.GetVertex_CreaseEdgeInnerStart());
  bits.push_back(vertex.GetVertex_FaceInnerStart());
  for (unsigned long v = 0; v < vertex.NumVertex(); ++v) {
    add(vertex.GetPos(v));
    add(vertex.GetNormal(v));
  }
  bits.push_back(vertex.GetEnableIsNextVertex());
  if (vertex.GetEnableIsNextVertex())
    for (unsigned long v = 0; v < vertex.NumVertex(); ++v)
      bits.push_back(vertex.GetIsNextVertex(v));
  const VemoElmObjDstIdxFaceShare_Surface_Access surface(out);
  bits.push_back(surface.NumSurface());
  for (unsigned long s = 0; s < surface.NumSurface(); ++s)
    for (unsigned long k = 0; k < 3; ++k) bits.push_back(surface.GetSurfaceVertexNo(s, k));
  return bits;
}

// Input, Generate and OutputPatch; the handles stay for the test to read.
struct Network {
  VemoExec exec;
  VemoElmObjSrcIdxFaceSet_Object_IF mesh;
  VemoElmObjSrcGen_Object_IF gen;
  VemoElmObjSrcParam_Object_IF patch;
  VemoElmObjSrcPrmIO_Object_IF io;

  explicit Network(const Shape& shape) {
    Fill(shape, mesh);
    exec.Input(mesh, gen);
    const VemoSDK_Enable enable;
    exec.Generate(gen, patch);
    exec.OutputPatch(patch, io);
  }
};

// Input once, then Gen_MkPrm_Tess + Output_DstShare at any level on the same handles. The
// caller keeps a VemoSDK_Enable alive around Run.
struct Pipeline {
  VemoExec exec;
  VemoElmObjSrcIdxFaceSet_Object_IF mesh;
  VemoElmObjSrcGen_Object_IF gen;
  VemoElmObjDstTess_Object_IF tess;
  VemoElmObjDstIdxFaceShare_Object_IF out;

  explicit Pipeline(const Shape& shape) {
    Fill(shape, mesh);
    exec.Input(mesh, gen);
  }
  // One level for every edge of the generation source.
  std::vector<unsigned char> Levels(unsigned char level) {
    return std::vector<unsigned char>(VemoElmObjSrcGen_Edge_Access(gen).NumEdge(), level);
  }
  void Run(unsigned char level, bool table = false) {
    std::vector<unsigned char> levels = Levels(level);
    exec.Gen_MkPrm_Tess(gen, levels.data(), true, tess);
    exec.Output_DstShare(tess, table, out);
  }
  // Every output vertex as (position, normal).
  std::vector<std::pair<VemoVec3, VemoVec3>> Points() {
    const VemoElmObjDstIdxFaceShare_Vertex_Access vertex(out);
    std::vector<std::pair<VemoVec3, VemoVec3>> p;
    for (unsigned long v = 0; v < vertex.NumVertex(); ++v)
      p.push_back({vertex.GetPos(v), vertex.GetNormal(v)});
    return p;
  }
};

// The tessellation source of a cage, through Input and Gen_MkPrm (the caller keeps a
// VemoSDK_Enable alive).
inline void MakeSource(const Shape& shape, VemoElmObjSrcTess_Object_IF& tess) {
  VemoExec exec;
  VemoElmObjSrcIdxFaceSet_Object_IF mesh;
  VemoElmObjSrcGen_Object_IF gen;
  Fill(shape, mesh);
  exec.Input(mesh, gen);
  exec.Gen_MkPrm(gen, tess);
}

}  // namespace shapes
