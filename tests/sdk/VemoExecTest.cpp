// Tests of the pipeline driver: Input through client handles and accessors, two conversions
// into one generation source, invalid input, and the copy rules of the driver and of its
// workspace (run under the leak and address checkers, a shared or twice-freed implementation
// object or workspace would show).
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "elements/VemoElmObjDstTess_Object_IF.h"
#include "elements/VemoElmObjSrcGen_Access.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Access.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "foundation/VemoConst.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"
#include "shapes/VemoTestShapes.h"

namespace {

// Fills the handle's mesh with the n x n grid of unit quads and the given crease pairs.
void FillGrid(VemoElmObjSrcIdxFaceSet_Object_IF& handle, unsigned long n,
              std::vector<std::array<unsigned long, 2>> crease) {
  shapes::Shape grid = shapes::QuadGrid(n, n);
  grid.Crease = std::move(crease);
  shapes::Fill(grid, handle);
}

TEST(VemoExec, InputBuildsTheGenerationSourceSeenThroughItsAccessors) {
  VemoElmObjSrcIdxFaceSet_Object_IF src;
  VemoElmObjSrcGen_Object_IF gen;
  VemoElmObjSrcGen_Vertex_Access vertex(gen);  // bound before the call
  VemoElmObjSrcGen_Edge_Access edge(gen);
  FillGrid(src, 2, {{3, 4}});
  VemoExec().Input(src, gen);

  ASSERT_EQ(vertex.NumVertex(), 9u);
  ASSERT_EQ(edge.NumEdge(), 12u);
  EXPECT_EQ(vertex.NumConnect(4), 4);
  EXPECT_EQ(vertex.NumConnect(0), 2);
  EXPECT_EQ(vertex.GetConnect_SurfaceNo(0, 1), gVemoNoElement);
  EXPECT_EQ(vertex.GetPos(5).X(), 2.0);
  unsigned long numCrease = 0;
  for (unsigned long e = 0; e < edge.NumEdge(); ++e) {
    if (edge.GetIsSmooth(e)) continue;
    ++numCrease;
    EXPECT_EQ(edge.GetVertexNo(e, 0), 3u);
    EXPECT_EQ(edge.GetVertexNo(e, 1), 4u);
  }
  EXPECT_EQ(numCrease, 1u);
  EXPECT_EQ(vertex.NumCreaseEdConnect(3), 1);
  EXPECT_EQ(vertex.NumCreaseEdConnect(4), 1);
  // The input is only read.
  EXPECT_EQ(VemoElmObjSrcIdxFaceSet_Vertex_Access(src).NumVertex(), 9u);
  EXPECT_EQ(VemoElmObjSrcIdxFaceSet_CreaseEdge_Access(src).Set(0, 0), 3u);
}

TEST(VemoExec, InputTwiceIntoOneSourceGivesTheSecondResultAlone) {
  VemoElmObjSrcIdxFaceSet_Object_IF big, small;
  FillGrid(big, 3, {{0, 1}, {5, 6}});
  FillGrid(small, 1, {});
  VemoElmObjSrcGen_Object_IF reused, fresh;
  VemoExec exec;
  exec.Input(big, reused);
  exec.Input(small, reused);
  exec.Input(small, fresh);
  VemoElmObjSrcGen_Vertex_Access a(reused), b(fresh);
  VemoElmObjSrcGen_Edge_Access ea(reused), eb(fresh);
  ASSERT_EQ(a.NumVertex(), b.NumVertex());
  ASSERT_EQ(ea.NumEdge(), eb.NumEdge());
  for (unsigned long v = 0; v < a.NumVertex(); ++v) {
    ASSERT_EQ(a.NumConnect(v), b.NumConnect(v));
    EXPECT_EQ(a.NumCreaseEdConnect(v), 0);
    for (unsigned short k = 0; k < a.NumConnect(v); ++k) {
      EXPECT_EQ(a.GetConnect_SurfaceNo(v, k), b.GetConnect_SurfaceNo(v, k));
    }
  }
  for (unsigned long e = 0; e < ea.NumEdge(); ++e) {
    EXPECT_EQ(ea.GetVertexNo(e, 0), eb.GetVertexNo(e, 0));
    EXPECT_EQ(ea.GetVertexNo(e, 1), eb.GetVertexNo(e, 1));
    EXPECT_EQ(ea.GetSurfaceNo(e, 0), eb.GetSurfaceNo(e, 0));
    EXPECT_EQ(ea.GetSurfaceNo(e, 1), eb.GetSurfaceNo(e, 1));
    EXPECT_TRUE(ea.GetIsSmooth(e));
  }
}

TEST(VemoExec, InvalidInputEmptiesTheGenerationSource) {
  VemoElmObjSrcIdxFaceSet_Object_IF src;
  VemoElmObjSrcGen_Object_IF gen;
  FillGrid(src, 2, {});
  VemoExec exec;
  exec.Input(src, gen);
  ASSERT_EQ(VemoElmObjSrcGen_Vertex_Access(gen).NumVertex(), 9u);
  VemoElmObjSrcIdxFaceSet_Surface_Access(src).Set(3, 2) = 9;  // names no vertex
  exec.Input(src, gen);
  EXPECT_EQ(VemoElmObjSrcGen_Vertex_Access(gen).NumVertex(), 0u);
  EXPECT_EQ(VemoElmObjSrcGen_Edge_Access(gen).NumEdge(), 0u);
}

// Each driver owns its implementation object: copies, assignments (self-assignment too) and
// the destruction of all of them free every object once, and every driver still works.
TEST(VemoExec, CopiesAndAssignmentsKeepOneImplementationObjectEach) {
  VemoElmObjSrcIdxFaceSet_Object_IF src;
  FillGrid(src, 1, {});
  VemoElmObjSrcGen_Object_IF gen;
  {
    VemoExec a;
    VemoExec b(a);
    VemoExec c;
    c = a;
    b = c;
    VemoExec& self = a;
    a = self;
    {
      VemoExec d(b);
      d.Input(src, gen);
    }
    for (VemoExec* exec : {&a, &b, &c}) {
      VemoElmObjSrcGen_Object_Access(gen).Reset();
      exec->Input(src, gen);
      EXPECT_EQ(VemoElmObjSrcGen_Vertex_Access(gen).NumVertex(), 4u);
    }
  }
  VemoExec* heap = new VemoExec;
  VemoExec copy(*heap);
  delete heap;
  copy.Input(src, gen);
  EXPECT_EQ(VemoElmObjSrcGen_Edge_Access(gen).NumEdge(), 4u);
}

// Copies and assignments of drivers whose workspaces hold a whole pipeline run: each copy
// starts with an empty workspace of its own and gives the same result, assignment keeps each
// driver's own, and destroying them all frees every workspace once.
TEST(VemoExec, CopiesOfADriverWithAFullWorkspaceWorkOnWorkspacesOfTheirOwn) {
  const VemoSDK_Enable enable;
  VemoElmObjSrcIdxFaceSet_Object_IF src;
  FillGrid(src, 3, {{4, 5}, {5, 6}});
  VemoElmObjSrcGen_Object_IF gen;
  VemoElmObjDstTess_Object_IF tess;
  VemoExec a;
  a.Input(src, gen);
  std::vector<unsigned char> levels(VemoElmObjSrcGen_Edge_Access(gen).NumEdge(), 4);
  a.Gen_MkPrm_Tess(gen, levels.data(), true, tess);
  const unsigned long points = tess.Object().NumPosNo;
  ASSERT_GT(points, 0u);
  {
    VemoExec b(a);
    VemoExec c;
    c.Gen_MkPrm_Tess(gen, levels.data(), true, tess);
    c = a;
    VemoExec& self = b;
    b = self;
    for (VemoExec* exec : {&a, &b, &c}) {
      VemoElmObjDstTess_Object_IF out;
      exec->Gen_MkPrm_Tess(gen, levels.data(), true, out);
      EXPECT_EQ(out.Object().NumPosNo, points);
    }
  }
  a.Gen_MkPrm_Tess(gen, levels.data(), true, tess);
  EXPECT_EQ(tess.Object().NumPosNo, points);
}

}  // namespace
