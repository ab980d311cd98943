// Test runs of cages with n-gons through the subdivision stage: the whole driver (NGonRun, with
// slot readers of the n-gon rows) or the stages up to the edge control points (StagedRun).
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "elements/VemoElmObjInfo_EdgeOuter.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_SlotCount.h"
#include "elements/VemoElmObjInfo_SurfaceInner.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "foundation/VemoConst.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"
#include "subdivision/VemoSubdivObjMakeEdge.h"
#include "subdivision/VemoSubdivObjMakeInner.h"
#include "subdivision/VemoSubdivObjMakeNPolyEdge.h"
#include "tests/shapes/VemoTestShapes.h"
#include "tests/subdivision/VemoSubdivObjPatchTestMesh.h"

namespace ngontest {

using Inner = VemoElmObjInfo_SurfaceInner;
using Outer = VemoElmObjInfo_EdgeOuter;

inline VemoVec3 Mul(const VemoVec3& a, double s) { return VemoVec3(a[0] * s, a[1] * s, a[2] * s); }

// One cage through Input and the subdivision driver.
struct NGonRun {
  explicit NGonRun(const shapes::Shape& shape) {
    shapes::Fill(shape, input);
    VemoExec().Input(input, gen);
    VemoSubdivObjMain().Exec(gen.Object(), a, b, net);
  }
  const VemoTopoN_Object& Topo() const { return *net.Topo; }
  const VemoTopoN_SurfaceOne& Surface(unsigned long s) const { return Topo().Surface[s]; }
  bool IsNGon(unsigned long s) const {
    return Surface(s).SurfaceType == VemoElmObjInfo_SurfaceKind::NPolygon;
  }
  unsigned short N(unsigned long s) const { return Surface(s).NumSurfaceVertex; }
  const VemoVec3& Slot(unsigned long s, unsigned char k) const {
    return net.Geom.Surface[s].Inner[k];
  }
  const VemoVec3& Origin(unsigned long s) const { return Slot(s, Inner::NPoly_Origin_Pos(N(s))); }
  const VemoVec3& RadMidIn(unsigned long s, unsigned short c) const {
    return Slot(s, Inner::NPoly_RadMidIn_Pos(c, N(s)));
  }
  const VemoVec3& RimCenter(unsigned long s, unsigned short c) const {
    return Slot(s, Inner::NPoly_RimCenter_Pos(c, N(s)));
  }
  // Centre of side c and corner c.
  const VemoVec3& M(unsigned long s, unsigned short c) const {
    return net.Geom.Edge[Surface(s).Unit[c].EdgeNo].Outer[Outer::Ext_Center_Pos()];
  }
  const VemoVec3& V(unsigned long s, unsigned short c) const {
    return Topo().Vertex[Surface(s).Unit[c].VertexNo].Pos;
  }
  // One third of the derivative of radial c, run from the rim, at t.
  VemoVec3 RadialDiff(unsigned long s, unsigned short c, double t) const {
    const VemoVec3 p[4] = {M(s, c), RimCenter(s, c), RadMidIn(s, c), Origin(s)};
    return Mul(p[1] - p[0], (1 - t) * (1 - t)) + Mul(p[2] - p[1], 2 * t * (1 - t)) +
           Mul(p[3] - p[2], t * t);
  }

  VemoSDK_Enable enable;
  VemoElmObjSrcIdxFaceSet_Object_IF input;
  VemoElmObjSrcGen_Object_IF gen;
  VemoTopoN_Object a;
  VemoTopoN_Object b;
  VemoSubdiv2GenObjInfo_Object net;
};

// A cage run up to its edge control points; Finish runs the n-gon stage and the inner data.
struct StagedRun {
  explicit StagedRun(const shapes::Shape& shape) {
    shapes::Fill(shape, input);
    VemoExec().Input(input, gen);
    VemoSubdivObjMainTestAccess::MakeSubdiv(gen.Object(), a, info);
    net.Reset(&a);
    VemoSubdivObjMakeEdge().Exec(info, rebuilt, net);
  }
  // The edge samples, then the n-gon stage.
  void MakeNPoly() {
    const unsigned long numEdge = a.Edge.NumEdge();
    std::vector<unsigned short> n4(numEdge), n3(numEdge);
    VemoSubdivObjMainTestAccess::TmpMakePatchParam(net, n4.data(), n3.data());
    samples.Reset(numEdge, n4.data(), n3.data());
    VemoSubdivObjMainTestAccess::GenTmpMakePatch(samples, net);
    VemoSubdivObjMakeNPolyEdge().Exec(info, samples, net);
  }
  void Finish() {
    MakeNPoly();
    VemoSubdivObjMakeInner().Exec(info, samples, net);
  }
  // Vertex positions, edge control points and smooth flags taken from another run of the same
  // vertices (edges matched by their ends).
  void TakeEdgesFrom(const StagedRun& other) {
    for (unsigned long v = 0; v < a.Vertex.NumVertex(); ++v)
      a.Vertex[v].Pos = other.a.Vertex[v].Pos;
    for (unsigned long e = 0; e < a.Edge.NumEdge(); ++e) {
      const unsigned long v0 = a.Edge[e].Side[0].VertexNo, v1 = a.Edge[e].Side[1].VertexNo;
      const unsigned long f = vemo_patch_test::FindEdge(other.a, v0, v1);
      ASSERT_NE(f, gVemoNoElement);
      const bool same = other.a.Edge[f].Side[0].VertexNo == v0;
      const unsigned short count = VemoElmObjInfo_SlotCount::NumOuter(a.Edge[e].EdgeType);
      for (unsigned short k = 0; k < count; ++k) {
        net.Geom.Edge[e].Outer[k] = other.net.Geom.Edge[f].Outer[same ? k : count - 1 - k];
      }
      a.Edge[e].IsSmooth = other.a.Edge[f].IsSmooth;
    }
  }

  VemoSDK_Enable enable;
  VemoElmObjSrcIdxFaceSet_Object_IF input;
  VemoElmObjSrcGen_Object_IF gen;
  VemoTopoN_Object a, rebuilt;
  VemoSubdivObjInfo1_Object info;
  VemoSubdiv2GenObjInfo_Object net;
  VemoSubdivObjTmpMakePatch samples;
};

}  // namespace ngontest
