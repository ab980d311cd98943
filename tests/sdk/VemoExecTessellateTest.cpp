// Tessellate through the driver: input meshes carried through Input, Gen_MkPrm and Tessellate;
// the levels and flag kept in the source as given while the result uses clamped levels equal on
// opposite sides; repeated calls; the missing library enable object and level array; and the
// normals of whole-pipeline results against the tessellated surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "elements/VemoElmObjDstTess_Object_IF.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "elements/VemoElmObjSrcTess_Access.h"
#include "elements/VemoElmObjSrcTess_Object_IF.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"
#include "shapes/VemoTestRun.h"
#include "shapes/VemoTestShapes.h"
#include "tessellation/TessTestMesh.h"
#include "tessellation/TessTestRun.h"

namespace {

using tess_test::Cross;
using tess_test::Dot;
using tess_test::Len;
using tess_test::Sub;
using tess_test::Unit;

// An n x n grid of unit quads over the bump height field.
shapes::Shape BumpGrid(unsigned long n, double bump) {
  return shapes::QuadGrid(
      n, n, [bump](double x, double y) { return bump * std::sin(1.3 * x) * std::cos(1.1 * y); });
}

using shapes::MakeSource;

std::vector<unsigned char> Uniform(VemoElmObjSrcTess_Object_IF& tess, unsigned char level) {
  return std::vector<unsigned char>(VemoElmObjSrcTess_Edge_Access(tess).NumEdge(), level);
}

class TessellateTest : public ::testing::Test {
 protected:
  VemoSDK_Enable enable;
  VemoExec exec;
};

TEST_F(TessellateTest, OneQuadAtLevel2) {
  VemoElmObjSrcTess_Object_IF tess;
  MakeSource(BumpGrid(1, 0), tess);
  std::vector<unsigned char> levels = Uniform(tess, 2);
  ASSERT_EQ(levels.size(), 4u);
  VemoElmObjDstTess_Object_IF dst;
  exec.Tessellate(tess, levels.data(), true, dst);
  const VemoElmObjDstTess_Object& r = dst.Object();
  ASSERT_EQ(r.Vertex.NumVertex(), 4u);
  ASSERT_EQ(r.Edge.NumEdge(), 4u);
  for (unsigned long e = 0; e < 4; ++e) EXPECT_EQ(r.Edge.AryPos()[e].NumV(), 1);
  ASSERT_EQ(r.Surface.NumSurface(), 1u);
  EXPECT_EQ(r.Surface[0].InnerTess[0].NumU * r.Surface[0].InnerTess[0].NumV, 1);
  EXPECT_EQ(r.Surface[0].Org, nullptr);
  EXPECT_EQ(r.NumPosNo, 4u + 4u + 1u);
  for (const tess_test::OutPoint& p : tess_test::Points(r)) EXPECT_NEAR(Len(p.normal), 1.0, 1e-12);
}

// The source keeps the array as given and the flag; every stage and the result use levels
// clamped into 1..64 and raised to be equal on opposite sides.
TEST_F(TessellateTest, TheSourceKeepsTheLevelsAsGivenAndTheResultClampsThem) {
  VemoElmObjSrcTess_Object_IF tess;
  MakeSource(BumpGrid(2, 0.3), tess);
  const VemoElmObjSrcTess_Object& src = tess.Object();
  const unsigned long n = VemoElmObjSrcTess_Edge_Access(tess).NumEdge();
  std::vector<unsigned char> levels(n);
  for (unsigned long e = 0; e < n; ++e)
    levels[e] = static_cast<unsigned char>(e % 3 == 0 ? 0 : e % 3 == 1 ? 200 : 5);
  const std::vector<unsigned char> given = levels;
  VemoElmObjDstTess_Object_IF dst;
  exec.Tessellate(tess, levels.data(), false, dst);
  EXPECT_FALSE(src.TessFlag);
  EXPECT_EQ(levels, given);
  for (unsigned long e = 0; e < n; ++e) {
    EXPECT_EQ(src.Edge[e].TessLevel, given[e]);
    EXPECT_GE(dst.Object().Edge[e].TessLevel, 1);
    EXPECT_LE(dst.Object().Edge[e].TessLevel, 64);
  }
  for (unsigned long s = 0; s < src.Surface.NumSurface(); ++s) {
    const VemoElmObjSrcTess_SurfaceUnit* u = src.Surface[s].Unit;
    const VemoElmObjDstTess_Edge& edges = dst.Object().Edge;
    EXPECT_EQ(edges[u[0].EdgeNo].TessLevel, edges[u[2].EdgeNo].TessLevel);
    EXPECT_EQ(edges[u[1].EdgeNo].TessLevel, edges[u[3].EdgeNo].TessLevel);
    const VemoElmObjDstTess_SurfaceInnerTess& g = dst.Object().Surface[s].InnerTess[0];
    EXPECT_EQ(g.NumU, edges[u[0].EdgeNo].TessLevel - 1);
    EXPECT_EQ(g.NumV, edges[u[1].EdgeNo].TessLevel - 1);
  }
  for (const tess_test::OutPoint& p : tess_test::Points(dst.Object()))
    EXPECT_NEAR(Len(p.normal), 1.0, 1e-12);
}

TEST_F(TessellateTest, ASecondCallGivesTheSecondLevelsResult) {
  VemoElmObjSrcTess_Object_IF tess;
  MakeSource(shapes::BitCube(), tess);
  VemoElmObjDstTess_Object_IF first, second, again;
  std::vector<unsigned char> one = Uniform(tess, 1), six = Uniform(tess, 6);
  exec.Tessellate(tess, one.data(), true, first);
  for (unsigned long e = 0; e < first.Object().Edge.NumEdge(); ++e)
    EXPECT_EQ(first.Object().Edge.AryPos()[e].NumV(), 0);
  EXPECT_EQ(first.Object().NumPosNo, 8u);
  exec.Tessellate(tess, six.data(), true, second);
  exec.Tessellate(tess, one.data(), true, again);
  exec.Tessellate(tess, six.data(), true, again);
  EXPECT_EQ(tess.Object().Edge[0].TessLevel, 6);
  ASSERT_EQ(again.Object().NumPosNo, second.Object().NumPosNo);
  const auto a = tess_test::Points(again.Object()), b = tess_test::Points(second.Object());
  ASSERT_EQ(a.size(), b.size());
  for (size_t k = 0; k < a.size(); ++k) {
    EXPECT_EQ(a[k].pos.X(), b[k].pos.X());
    EXPECT_EQ(a[k].normal.Z(), b[k].normal.Z());
  }
}

TEST_F(TessellateTest, GenMkPrmThenTessellateEqualsGenMkPrmTess) {
  VemoElmObjSrcIdxFaceSet_Object_IF in;
  shapes::Fill(shapes::QuadTorus(5, 4, 2.0, 0.8), in);
  VemoElmObjSrcGen_Object_IF gen;
  exec.Input(in, gen);
  VemoElmObjSrcTess_Object_IF tess;
  exec.Gen_MkPrm(gen, tess);
  std::vector<unsigned char> levels = Uniform(tess, 5);
  VemoElmObjDstTess_Object_IF twoSteps, oneStep;
  exec.Tessellate(tess, levels.data(), false, twoSteps);
  exec.Gen_MkPrm_Tess(gen, levels.data(), false, oneStep);
  const auto a = tess_test::Points(twoSteps.Object()), b = tess_test::Points(oneStep.Object());
  ASSERT_EQ(a.size(), b.size());
  for (size_t k = 0; k < a.size(); ++k) {
    EXPECT_EQ(a[k].pos.Y(), b[k].pos.Y());
    EXPECT_EQ(a[k].normal.X(), b[k].normal.X());
    EXPECT_EQ(a[k].normalNo, b[k].normalNo);
  }
}

// The reported normals of whole-pipeline results against the normal of the tessellated surface
// itself (central differences of its level-64 positions), on closed smooth meshes. With the
// derivative factors one below their true values these lean off by more than a degree (1.07 on
// the coarse torus, 1.17 on the cube); with the true ones they stay within 0.01 degrees.
TEST_F(TessellateTest, PipelineNormalsAreTheNormalsOfTheTessellatedSurface) {
  const shapes::Shape meshes[] = {shapes::QuadTorus(6, 4, 2.0, 1.0),
                                  shapes::QuadTorus(8, 6, 3.0, 1.0), shapes::BitCube()};
  for (const shapes::Shape& mesh : meshes) {
    VemoElmObjSrcTess_Object_IF tess;
    MakeSource(mesh, tess);
    std::vector<unsigned char> fineLevels = Uniform(tess, 64), levels = Uniform(tess, 8);
    VemoElmObjDstTess_Object_IF fine, dst;
    exec.Tessellate(tess, fineLevels.data(), true, fine);
    exec.Tessellate(tess, levels.data(), true, dst);
    double worst = 0;
    for (unsigned long s = 0; s < dst.Object().Surface.NumSurface(); ++s) {
      const VemoElmObjDstTess_SurfaceInnerTess& g = dst.Object().Surface[s].InnerTess[0];
      const VemoElmObjDstTess_SurfaceInnerTess& f = fine.Object().Surface[s].InnerTess[0];
      auto at = [&](int u, int v) { return f.Pos[u + f.NumU * v].Pos; };
      for (int v = 0; v < g.NumV; ++v)
        for (int u = 0; u < g.NumU; ++u) {
          const int fu = (u + 1) * 8 - 1, fv = (v + 1) * 8 - 1;
          const VemoVec3 n =
              Unit(Cross(Sub(at(fu + 1, fv), at(fu - 1, fv)), Sub(at(fu, fv + 1), at(fu, fv - 1))));
          const double c = std::min(1.0, Dot(n, g.Pos[u + g.NumU * v].Normal));
          worst = std::max(worst, std::acos(c) * 180 / vemotest::kPi);
        }
    }
    EXPECT_LT(worst, 0.02);
  }
}

// Without a library enable object, or without a level array, nothing is tessellated: the result
// is left empty and the source untouched.
TEST(TessellateWithoutTables, LeavesTheResultEmptyAndTheSourceUntouched) {
  VemoExec exec;
  VemoElmObjSrcTess_Object_IF tess;
  VemoElmObjDstTess_Object_IF dst;
  {
    VemoSDK_Enable enable;
    MakeSource(BumpGrid(2, 0.2), tess);
    std::vector<unsigned char> levels = Uniform(tess, 3);
    exec.Tessellate(tess, levels.data(), true, dst);
    ASSERT_GT(dst.Object().NumPosNo, 0u);
    exec.Tessellate(tess, nullptr, false, dst);
    EXPECT_EQ(dst.Object().Vertex.NumVertex(), 0u);
    EXPECT_TRUE(tess.Object().TessFlag);
    exec.Tessellate(tess, levels.data(), true, dst);
    ASSERT_GT(dst.Object().NumPosNo, 0u);
  }
  ASSERT_EQ(gVemoTessUtil, nullptr);
  std::vector<unsigned char> other = Uniform(tess, 9);
  exec.Tessellate(tess, other.data(), false, dst);
  EXPECT_EQ(dst.Object().Vertex.NumVertex(), 0u);
  EXPECT_EQ(dst.Object().Surface.NumSurface(), 0u);
  EXPECT_EQ(dst.Object().NumPosNo, 0u);
  EXPECT_EQ(tess.Object().Edge[0].TessLevel, 3);
  EXPECT_TRUE(tess.Object().TessFlag);
}

}  // namespace
