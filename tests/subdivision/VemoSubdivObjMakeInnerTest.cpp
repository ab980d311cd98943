// Tests of the inner-data stage: the pass core and its leg tests, the U and V passes of standard
// surfaces on exact bilinear patches, and the cross-edge smoothness check and correction at two
// and at five stations (the latter on hand-set networks around a triangle and its pair quad).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "elements/VemoElmObjInfo_EdgeOuter.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_SurfaceInner.h"
#include "foundation/VemoConst.h"
#include "sdk/VemoSDK_Enable.h"
#include "subdivision/VemoSubdivObjFirst.h"
#include "subdivision/VemoSubdivObjMakeInner.h"
#include "tests/subdivision/NGonTestRun.h"
#include "tests/subdivision/VemoSubdivObjPatchTestMesh.h"

struct VemoSubdivObjMakeInnerTestAccess {
  static void Bind(VemoSubdivObjMakeInner& st, VemoSubdivObjInfo1_Object* info,
                   VemoSubdivObjTmpMakePatch* samples, VemoSubdiv2GenObjInfo_Object* net) {
    st.m_Info = info;
    st.m_Sample = samples;
    st.m_Gen = net;
  }
  static void ExecMainU(VemoSubdivObjMakeInner& st) { st.ExecMainU(nullptr); }
  static void ExecMainV(VemoSubdivObjMakeInner& st) { st.ExecMainV(nullptr); }
  static void GetEdgePnt_Side(VemoSubdivObjMakeInner& st, unsigned long s, unsigned short side,
                              unsigned short n, VemoVec3* out) {
    st.GetEdgePnt_Side(s, side, n, out);
  }
  static void ExecCore(VemoSubdivObjMakeInner& st, VemoVec3* e1, VemoVec3* e2, VemoVec3* e3,
                       VemoVec3* e4, VemoVec3* grid, VemoVec3* ws, VemoVec3* we, VemoVec3* vs,
                       VemoVec3* ve, bool* ok) {
    st.ExecCore(e1, e2, e3, e4, grid, ws, we, vs, ve, ok);
  }
  static bool Chord0Start(VemoBezier3Line3& c) {
    return VemoSubdivObjMakeInner::CorrectBezier0_Start(c);
  }
  static bool Chord0End(VemoBezier3Line3& c) {
    return VemoSubdivObjMakeInner::CorrectBezier0_End(c);
  }
  static bool Wing1Start(VemoBezier3Line3& c, const VemoVec3& w) {
    return VemoSubdivObjMakeInner::CorrectBezier1_Start(c, w);
  }
  static bool Wing1End(VemoBezier3Line3& c, const VemoVec3& w) {
    return VemoSubdivObjMakeInner::CorrectBezier1_End(c, w);
  }
  static void CorrectEdge(VemoSubdivObjMakeInner& st) { st.CorrectEdge(); }
  static void ExecMainU_NPolygon(VemoSubdivObjMakeInner& st, unsigned long s,
                                 VemoBezier3Line3* radials) {
    st.ExecMainU_NPolygon(s, radials);
  }
  static void ExecMainV_NPolygon(VemoSubdivObjMakeInner& st, unsigned long s,
                                 VemoBezier3Line3* radials) {
    st.ExecMainV_NPolygon(s, radials);
  }
};

namespace {

using namespace vemo_patch_test;
using Access = VemoSubdivObjMakeInnerTestAccess;
using Inner = VemoElmObjInfo_SurfaceInner;
using Outer = VemoElmObjInfo_EdgeOuter;

double Rad(double deg) { return deg * kPi / 180.0; }
const VemoVec3 kZ(0.0, 0.0, 1.0);

double Cos(const VemoVec3& a, const VemoVec3& b) {
  return VemoVecOp::Dot(a, b) / (a.Length() * b.Length());
}

VemoVec3 Lerp(const VemoVec3& a, const VemoVec3& b, double t) {
  return a + VemoVecOp::Scale(b - a, t);
}

// ---------------------------------------------------------------------------------------------
// Leg tests.

VemoBezier3Line3 Cubic(const VemoVec3& p0, const VemoVec3& p1, const VemoVec3& p2,
                       const VemoVec3& p3) {
  VemoBezier3Line3 c;
  c[0] = p0;
  c[1] = p1;
  c[2] = p2;
  c[3] = p3;
  return c;
}

struct ChordCase {
  double cosine;  // of the leg with its chord, leg turned towards +y
  bool kept;
};

class MakeInnerChordTest : public ::testing::TestWithParam<ChordCase> {};

// A leg closer than cosine 0.25 to its chord stays; a further one is turned, in the plane of leg
// and chord and towards the leg's side, to cosine exactly 0.25 with its length kept. Both ends.
TEST_P(MakeInnerChordTest, BendsLegsFoldingAwayFromTheChord) {
  const double c = GetParam().cosine;
  const double s = std::sqrt(1.0 - c * c);
  const VemoVec3 p0(1.0, 2.0, 3.0);
  const VemoVec3 p3(4.0, 2.0, 3.0);
  VemoBezier3Line3 curve =
      Cubic(p0, p0 + VemoVec3(0.7 * c, 0.7 * s, 0.0), p3 + VemoVec3(-0.4 * c, 0.4 * s, 0.0), p3);
  const VemoBezier3Line3 before = curve;
  EXPECT_EQ(Access::Chord0Start(curve), GetParam().kept);
  EXPECT_EQ(Access::Chord0End(curve), GetParam().kept);
  const VemoVec3 start = curve[1] - curve[0];
  const VemoVec3 end = curve[2] - curve[3];
  EXPECT_NEAR(start.Length(), 0.7, 1e-12);
  EXPECT_NEAR(end.Length(), 0.4, 1e-12);
  if (GetParam().kept) {
    EXPECT_LT(Dist(curve[1], before[1]), 1e-15);
    EXPECT_LT(Dist(curve[2], before[2]), 1e-15);
  } else {
    EXPECT_NEAR(Cos(start, p3 - p0), 0.25, 1e-12);
    EXPECT_NEAR(Cos(end, p0 - p3), 0.25, 1e-12);
    EXPECT_NEAR(start.Z(), 0.0, 1e-15);
    EXPECT_NEAR(end.Z(), 0.0, 1e-15);
    EXPECT_GT(start.Y(), 0.0);
    EXPECT_GT(end.Y(), 0.0);
  }
  EXPECT_LT(Dist(curve[0], p0), 1e-15);
  EXPECT_LT(Dist(curve[3], p3), 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Cosines, MakeInnerChordTest,
                         ::testing::Values(ChordCase{0.9, true}, ChordCase{0.2501, true},
                                           ChordCase{0.2, false}, ChordCase{0.0, false},
                                           ChordCase{-0.8, false}));

struct WingCase {
  double cosine;  // of the leg with the wing vector
  bool kept;
};

class MakeInnerWingTest : public ::testing::TestWithParam<WingCase> {};

TEST_P(MakeInnerWingTest, BendsLegsFoldingBackOverTheWing) {
  const double c = GetParam().cosine;
  const double s = std::sqrt(1.0 - c * c);
  const VemoVec3 w(0.0, 0.0, 1.0);
  VemoBezier3Line3 curve = Cubic(VemoVec3(0, 0, 0), VemoVec3(0.5 * s, 0.0, 0.5 * c),
                                 VemoVec3(3.0 - 0.2 * s, 0.0, 0.2 * c), VemoVec3(3, 0, 0));
  const VemoBezier3Line3 before = curve;
  EXPECT_EQ(Access::Wing1Start(curve, w), GetParam().kept);
  EXPECT_EQ(Access::Wing1End(curve, w), GetParam().kept);
  const VemoVec3 start = curve[1] - curve[0];
  const VemoVec3 end = curve[2] - curve[3];
  EXPECT_NEAR(start.Length(), 0.5, 1e-12);
  EXPECT_NEAR(end.Length(), 0.2, 1e-12);
  if (GetParam().kept) {
    EXPECT_LT(Dist(curve[1], before[1]), 1e-15);
    EXPECT_LT(Dist(curve[2], before[2]), 1e-15);
  } else {
    EXPECT_NEAR(Cos(start, w), -0.3, 1e-12);
    EXPECT_NEAR(Cos(end, w), -0.3, 1e-12);
    EXPECT_GT(start.X(), 0.0);
    EXPECT_LT(end.X(), 0.0);
  }
}

INSTANTIATE_TEST_SUITE_P(Cosines, MakeInnerWingTest,
                         ::testing::Values(WingCase{0.5, true}, WingCase{-0.299, true},
                                           WingCase{-0.31, false}, WingCase{-0.9, false}));

TEST(VemoSubdivObjMakeInner, LegTestsOfDegenerateCurves) {
  // A zero wing vector always passes; a leg of length 0 passes every test unchanged.
  VemoBezier3Line3 curve =
      Cubic(VemoVec3(0, 0, 0), VemoVec3(-1, 0, 0), VemoVec3(0, 0, 0), VemoVec3(3, 0, 0));
  EXPECT_TRUE(Access::Wing1Start(curve, VemoVec3(0, 0, 0)));
  EXPECT_TRUE(Access::Wing1End(curve, VemoVec3(0, 0, 0)));
  EXPECT_TRUE(Access::Chord0End(curve));  // the end leg runs along its chord
  curve[2] = curve[3];
  EXPECT_TRUE(Access::Chord0End(curve));
  EXPECT_TRUE(Access::Wing1End(curve, VemoVec3(1, 0, 0)));
  EXPECT_LT(Dist(curve[2], curve[3]), 1e-15);
  // A leg exactly opposite its chord becomes a quarter of its length along the chord.
  EXPECT_FALSE(Access::Chord0Start(curve));
  EXPECT_LT(Dist(curve[1], VemoVec3(0.25, 0, 0)), 1e-15);
  // Ends that coincide: the chord is zero, both tests fail and both legs become zero.
  VemoBezier3Line3 loop =
      Cubic(VemoVec3(1, 1, 1), VemoVec3(2, 1, 1), VemoVec3(1, 3, 1), VemoVec3(1, 1, 1));
  EXPECT_FALSE(Access::Chord0Start(loop));
  EXPECT_FALSE(Access::Chord0End(loop));
  EXPECT_EQ((loop[1] - loop[0]).Length(), 0.0);
  EXPECT_EQ((loop[2] - loop[3]).Length(), 0.0);
}

// A leg bent by the chord test is tested against its wing vector in its bent direction: the
// original leg passes the wing test, the bent one does not and is bent again.
TEST(VemoSubdivObjMakeInner, WingTestSeesTheLegTheChordTestBent) {
  const VemoVec3 t0(std::cos(Rad(150)), std::sin(Rad(150)), 0.0);
  const VemoVec3 bent(0.25, std::sqrt(0.9375), 0.0);
  const VemoVec3 w = (t0 - bent).Normalize();
  ASSERT_GE(VemoVecOp::Dot(t0, w), -0.3);
  ASSERT_LT(VemoVecOp::Dot(bent, w), -0.3);
  VemoBezier3Line3 curve = Cubic(VemoVec3(0, 0, 0), VemoVec3(0, 0, 0) + VemoVecOp::Scale(t0, 0.6),
                                 VemoVec3(2, 0, 0), VemoVec3(3, 0, 0));
  EXPECT_FALSE(Access::Chord0Start(curve));
  EXPECT_LT(Dist(curve[1], VemoVecOp::Scale(bent, 0.6)), 1e-12);
  EXPECT_FALSE(Access::Wing1Start(curve, w));
  EXPECT_NEAR(Cos(curve[1] - curve[0], w), -0.3, 1e-12);
  EXPECT_NEAR((curve[1] - curve[0]).Length(), 0.6, 1e-12);
}

// ---------------------------------------------------------------------------------------------
// Pass core.

struct CoreInput {
  VemoVec3 e1[3], e2[3], e3[2], e4[2], grid[9], ws[2], we[2];
};

// The flat square [0, 3]^2 in the U pass: rows along y at x = 3/4, 3/2, 9/4, cross curves along
// x at y = 1 and 2, wing vectors along the bottom and top sides.
CoreInput FlatSquare() {
  CoreInput in;
  for (unsigned char i = 0; i < 3; ++i) {
    const double x = 0.75 * double(i + 1);
    in.e1[i] = VemoVec3(x, 0, 0);
    in.e2[i] = VemoVec3(x, 3, 0);
    for (unsigned char r = 0; r < 3; ++r) in.grid[3 * r + i] = VemoVec3(x, 0.75 * double(r + 1), 0);
  }
  for (unsigned char k = 0; k < 2; ++k) {
    in.e3[k] = VemoVec3(0, double(k + 1), 0);
    in.e4[k] = VemoVec3(3, double(k + 1), 0);
    in.ws[k] = VemoVec3(1, 0, 0);
    in.we[k] = VemoVec3(-1, 0, 0);
  }
  return in;
}

struct CoreRig {
  CoreRig() { Access::Bind(stage, nullptr, nullptr, nullptr); }
  void Run(CoreInput& in) {
    Access::ExecCore(stage, in.e1, in.e2, in.e3, in.e4, in.grid, in.ws, in.we, vs, ve, ok);
  }
  VemoSDK_Enable enable;
  VemoSubdivObjMakeInner stage;
  VemoVec3 vs[2], ve[2];
  bool ok[2];
};

// Every test passes; each vector is a third of the cross derivative (3 along x here).
TEST(VemoSubdivObjMakeInner, FlatSquarePassesAllEightTests) {
  CoreRig rig;
  CoreInput in = FlatSquare();
  rig.Run(in);
  EXPECT_TRUE(rig.ok[0]);
  EXPECT_TRUE(rig.ok[1]);
  for (unsigned char j = 0; j < 2; ++j) {
    EXPECT_LT(Dist(rig.vs[j], VemoVec3(1, 0, 0)), 1e-12);
    EXPECT_LT(Dist(rig.ve[j], VemoVec3(-1, 0, 0)), 1e-12);
  }
}

// A cross curve that starts by running back against its chord fails its start end only; the
// other cross curve and the end ends are untouched.
TEST(VemoSubdivObjMakeInner, OneFailingCrossCurveFailsOnlyItsEnd) {
  CoreRig rig;
  CoreInput in = FlatSquare();
  in.e3[0] = VemoVec3(2.5, 1, 0);
  rig.Run(in);
  EXPECT_FALSE(rig.ok[0]);
  EXPECT_TRUE(rig.ok[1]);
  EXPECT_GE(Cos(rig.vs[0], VemoVec3(1, 0, 0)), 0.25 - 1e-12);
  EXPECT_LT(Dist(rig.vs[1], VemoVec3(1, 0, 0)), 1e-12);
  EXPECT_LT(Dist(rig.ve[1], VemoVec3(-1, 0, 0)), 1e-12);
}

// A wing vector that the start leg folds back over fails that end alone.
TEST(VemoSubdivObjMakeInner, WingFoldFailsOnlyItsEnd) {
  CoreRig rig;
  CoreInput in = FlatSquare();
  in.ws[1] = VemoVec3(-1, 0, 0.5).Normalize();
  rig.Run(in);
  EXPECT_FALSE(rig.ok[0]);
  EXPECT_TRUE(rig.ok[1]);
  EXPECT_NEAR(Cos(rig.vs[1], in.ws[1]), -0.3, 1e-12);
  EXPECT_LT(Dist(rig.vs[0], VemoVec3(1, 0, 0)), 1e-12);
}

// ---------------------------------------------------------------------------------------------
// Passes of standard surfaces on exact bilinear patches: lines of constant u and of constant v
// of a bilinear patch are straight and evenly sampled, so every fit is exact and each inner
// vector is a third of the straight cross line of its station.

struct PassRig {
  // Two quads side by side (one edge shared, so one face sees it reversed) with arbitrary,
  // non-planar corner positions; every edge straight, every grid bilinear.
  PassRig() {
    Shape m = shapes::QuadGrid(2, 1);
    m.Pos = {VemoVec3(0, 0, 0),        VemoVec3(1.2, -0.1, 0.3), VemoVec3(2.1, 0.2, -0.2),
             VemoVec3(-0.2, 1.1, 0.1), VemoVec3(0.9, 1.4, 0.5),  VemoVec3(2.3, 1.0, 0.0)};
    ToSource(m, gen);
    VemoSubdivObjFirst().PreProc(gen.Object(), cage);
    VemoTopoN_Object& topo = cage.Topo;
    net.Reset(&topo);
    info.Reset(&topo);
    for (unsigned long e = 0; e < topo.Edge.NumEdge(); ++e) {
      const VemoVec3& a = topo.Vertex[topo.Edge[e].Side[0].VertexNo].Pos;
      const VemoVec3& b = topo.Vertex[topo.Edge[e].Side[1].VertexNo].Pos;
      net.Geom.Edge[e].Outer[0] = Lerp(a, b, 1.0 / 3.0);
      net.Geom.Edge[e].Outer[1] = Lerp(a, b, 2.0 / 3.0);
    }
    for (unsigned long s = 0; s < topo.Surface.NumSurface(); ++s) {
      for (unsigned char j = 0; j < 3; ++j) {
        for (unsigned char i = 0; i < 3; ++i) {
          info.Geom.Surface[s].Unit[0].Pos[3 * j + i] = B(s, 0.25 * (i + 1), 0.25 * (j + 1));
        }
      }
      for (unsigned char k = 0; k < 8; ++k) net.Geom.Surface[s].Inner[k] = VemoVec3(7, 7, 7);
    }
    const unsigned long numEdge = topo.Edge.NumEdge();
    std::vector<unsigned short> n4(numEdge), n3(numEdge);
    VemoSubdivObjMainTestAccess::TmpMakePatchParam(net, n4.data(), n3.data());
    samples.Reset(numEdge, n4.data(), n3.data());
    VemoSubdivObjMainTestAccess::GenTmpMakePatch(samples, net);
    Access::Bind(stage, &info, &samples, &net);
  }
  // The bilinear patch of surface s over its four corners.
  VemoVec3 B(unsigned long s, double u, double v) const {
    const VemoTopoN_SurfaceOne& f = cage.Topo.Surface[s];
    const VemoVec3* c[4];
    for (unsigned char k = 0; k < 4; ++k) c[k] = &cage.Topo.Vertex[f.Unit[k].VertexNo].Pos;
    return Lerp(Lerp(*c[0], *c[1], u), Lerp(*c[3], *c[2], u), v);
  }
  VemoVec3 Along(unsigned long s, double u0, double v0, double u1, double v1) const {
    return VemoVecOp::Scale(B(s, u1, v1) - B(s, u0, v0), 1.0 / 3.0);
  }

  VemoSDK_Enable enable;
  VemoElmObjSrcGen_Object_IF gen;
  VemoSubdivObjInfo0_Object cage;
  VemoSubdivObjInfo1_Object info;
  VemoSubdivObjTmpMakePatch samples;
  VemoSubdiv2GenObjInfo_Object net;
  VemoSubdivObjMakeInner stage;
};

TEST(VemoSubdivObjMakeInner, StandardPassesStoreEachStationInItsSlot) {
  PassRig rig;
  bool reversed = false;
  for (unsigned long s = 0; s < 2; ++s) {
    for (unsigned char k = 0; k < 4; ++k)
      reversed = reversed || rig.cage.Topo.Surface[s].Unit[k].IsRevEdge;
  }
  ASSERT_TRUE(reversed);
  Access::ExecMainU(rig.stage);
  Access::ExecMainV(rig.stage);
  const double a = 1.0 / 3.0;
  const double b = 2.0 / 3.0;
  for (unsigned long s = 0; s < 2; ++s) {
    const VemoVec3* in = rig.net.Geom.Surface[s].Inner;
    // Side k's Start lies at 1/3 of the side in its own direction around the surface.
    EXPECT_LT(Dist(in[Inner::Std_BottomStart_Vec()], rig.Along(s, a, 0, a, 1)), 1e-12);
    EXPECT_LT(Dist(in[Inner::Std_BottomEnd_Vec()], rig.Along(s, b, 0, b, 1)), 1e-12);
    EXPECT_LT(Dist(in[Inner::Std_RightStart_Vec()], rig.Along(s, 1, a, 0, a)), 1e-12);
    EXPECT_LT(Dist(in[Inner::Std_RightEnd_Vec()], rig.Along(s, 1, b, 0, b)), 1e-12);
    EXPECT_LT(Dist(in[Inner::Std_TopStart_Vec()], rig.Along(s, b, 1, b, 0)), 1e-12);
    EXPECT_LT(Dist(in[Inner::Std_TopEnd_Vec()], rig.Along(s, a, 1, a, 0)), 1e-12);
    EXPECT_LT(Dist(in[Inner::Std_LeftStart_Vec()], rig.Along(s, 0, b, 1, b)), 1e-12);
    EXPECT_LT(Dist(in[Inner::Std_LeftEnd_Vec()], rig.Along(s, 0, a, 1, a)), 1e-12);
  }
  for (unsigned long e = 0; e < rig.cage.Topo.Edge.NumEdge(); ++e) {
    const bool isOpen = rig.cage.Topo.Edge[e].Side[1].SurfaceNo == gVemoNoElement ||
                        rig.cage.Topo.Edge[e].Side[0].SurfaceNo == gVemoNoElement;
    EXPECT_EQ(rig.cage.Topo.Edge[e].IsSmooth, !isOpen) << "edge " << e;
  }
}

// A wing vector folded over clears the smooth flag of the side where the failing end lies.
TEST(VemoSubdivObjMakeInner, FailedEndMakesItsSideACrease) {
  PassRig rig;
  // The shared edge is side 1 of one quad and side 3 of the other. In the quad that has it as
  // side 1, the grid column next to it is pulled beyond that side, so the cross curves end by
  // running back against their chords there.
  unsigned long shared = 0;
  while (!rig.cage.Topo.Edge[shared].IsSmooth) ++shared;
  const VemoTopoN_EdgeOne& edge = rig.cage.Topo.Edge[shared];
  const unsigned long s = rig.cage.Topo.Surface[edge.Side[0].SurfaceNo].Unit[1].EdgeNo == shared
                              ? edge.Side[0].SurfaceNo
                              : edge.Side[1].SurfaceNo;
  ASSERT_EQ(rig.cage.Topo.Surface[s].Unit[1].EdgeNo, shared);
  for (unsigned char j = 0; j < 3; ++j) {
    for (unsigned char i = 0; i < 3; ++i) {
      const double u = i == 2 ? 1.3 : 0.25 * (i + 1);
      rig.info.Geom.Surface[s].Unit[0].Pos[3 * j + i] = rig.B(s, u, 0.25 * (j + 1));
    }
  }
  Access::ExecMainU(rig.stage);
  EXPECT_FALSE(rig.cage.Topo.Edge[shared].IsSmooth);
  // The left side of that quad and every other edge keep their flags.
  for (unsigned long e = 0; e < rig.cage.Topo.Edge.NumEdge(); ++e) {
    if (e == shared) continue;
    const bool isOpen = rig.cage.Topo.Edge[e].Side[1].SurfaceNo == gVemoNoElement ||
                        rig.cage.Topo.Edge[e].Side[0].SurfaceNo == gVemoNoElement;
    EXPECT_EQ(rig.cage.Topo.Edge[e].IsSmooth, !isOpen) << "edge " << e;
  }
}

// Kinds outside the five known ones get no inner data.
TEST(VemoSubdivObjMakeInner, UnknownSurfaceKindIsLeftAlone) {
  PassRig rig;
  rig.cage.Topo.Surface[1].SurfaceType = 5;
  Access::ExecMainU(rig.stage);
  Access::ExecMainV(rig.stage);
  for (unsigned char k = 0; k < 8; ++k) {
    EXPECT_EQ(Dist(rig.net.Geom.Surface[1].Inner[k], VemoVec3(7, 7, 7)), 0.0);
    EXPECT_NE(Dist(rig.net.Geom.Surface[0].Inner[k], VemoVec3(7, 7, 7)), 0.0);
  }
}

// A side on an extended edge takes the samples at 1/4, 1/2, 3/4 (elements 1, 3, 5 of the eighths)
// and 1/3, 2/3 (elements 1, 3 of the sixths), by increasing parameter of the surface.
TEST(VemoSubdivObjMakeInner, SidesOnExtendedEdgesTakeEveryOtherSample) {
  PassRig rig;
  unsigned long shared = 0;
  while (!rig.cage.Topo.Edge[shared].IsSmooth) ++shared;
  rig.cage.Topo.Edge[shared].EdgeType = 1;
  const unsigned long numEdge = rig.cage.Topo.Edge.NumEdge();
  std::vector<unsigned short> n4(numEdge), n3(numEdge);
  VemoSubdivObjMainTestAccess::TmpMakePatchParam(rig.net, n4.data(), n3.data());
  EXPECT_EQ(n4[shared], 7);
  EXPECT_EQ(n3[shared], 5);
  rig.samples.Reset(numEdge, n4.data(), n3.data());
  for (unsigned short k = 0; k < 7; ++k) rig.samples.EdgePnt4[shared][k] = VemoVec3(k, 0, 0);
  for (unsigned short k = 0; k < 5; ++k) rig.samples.EdgePnt3[shared][k] = VemoVec3(0, k, 0);
  const VemoTopoN_EdgeOne& edge = rig.cage.Topo.Edge[shared];
  for (unsigned char end = 0; end < 2; ++end) {
    const unsigned long s = edge.Side[end].SurfaceNo;
    const unsigned short side = edge.Side[end].UnitNo;
    // Sides 0 and 1 run with the parameter, 2 and 3 against it; side 0 of the edge runs with
    // the edge.
    const bool forward = (side <= 1) == (end == 0);
    VemoVec3 three[3], two[2];
    Access::GetEdgePnt_Side(rig.stage, s, side, 3, three);
    Access::GetEdgePnt_Side(rig.stage, s, side, 2, two);
    for (unsigned char i = 0; i < 3; ++i) {
      EXPECT_EQ(three[i].X(), forward ? 1.0 + 2.0 * i : 5.0 - 2.0 * i) << "end " << int(end);
    }
    for (unsigned char i = 0; i < 2; ++i) {
      EXPECT_EQ(two[i].Y(), forward ? 1.0 + 2.0 * i : 3.0 - 2.0 * i) << "end " << int(end);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Cross-edge smoothness.

// A network over the cage topology of a mesh with straight edges (outer points at thirds, or
// the halves' points at sixths for an extended edge) and unset inner slots.
struct EdgeRig {
  explicit EdgeRig(const Shape& m) {
    ToSource(m, gen);
    VemoSubdivObjFirst().PreProc(gen.Object(), cage);
    VemoTopoN_Object& topo = cage.Topo;
    net.Reset(&topo);
    for (unsigned long e = 0; e < topo.Edge.NumEdge(); ++e) {
      const VemoVec3& a = topo.Vertex[topo.Edge[e].Side[0].VertexNo].Pos;
      const VemoVec3& b = topo.Vertex[topo.Edge[e].Side[1].VertexNo].Pos;
      VemoVec3* o = net.Geom.Edge[e].Outer;
      if (topo.Edge[e].EdgeType == 0) {
        o[0] = Lerp(a, b, 1.0 / 3.0);
        o[1] = Lerp(a, b, 2.0 / 3.0);
      } else {
        for (unsigned char k = 0; k < 5; ++k) o[k] = Lerp(a, b, double(k + 1) / 6.0);
      }
    }
    for (unsigned long s = 0; s < topo.Surface.NumSurface(); ++s) {
      const unsigned short n = VemoSubdiv2GenObjInfo_Surface::NumInner(
          topo.Surface[s].SurfaceType, topo.Surface[s].NumSurfaceVertex);
      for (unsigned short k = 0; k < n; ++k) net.Geom.Surface[s].Inner[k] = VemoVec3(0, 0, 0);
    }
    Access::Bind(stage, nullptr, nullptr, &net);
  }
  VemoTopoN_Object& Topo() { return cage.Topo; }
  // The unit in-plane direction across edge e into the surface of its side `end` (the grid
  // meshes here lie in z = 0).
  VemoVec3 Into(unsigned long e, unsigned char end) {
    const VemoTopoN_Object& topo = cage.Topo;
    const VemoTopoN_EdgeOne& edge = topo.Edge[e];
    const VemoVec3& a = topo.Vertex[edge.Side[0].VertexNo].Pos;
    const VemoVec3 d = (topo.Vertex[edge.Side[1].VertexNo].Pos - a).Normalize();
    const VemoTopoN_SurfaceOne& f = topo.Surface[edge.Side[end].SurfaceNo];
    VemoVec3 c(0, 0, 0);
    for (unsigned short k = 0; k < f.NumSurfaceVertex; ++k)
      c += topo.Vertex[f.Unit[k].VertexNo].Pos;
    c /= double(f.NumSurfaceVertex);
    const VemoVec3 r = c - a;
    return (r - VemoVecOp::Scale(d, VemoVecOp::Dot(r, d))).Normalize();
  }
  VemoVec3 Dir(unsigned long e) {
    const VemoTopoN_EdgeOne& edge = cage.Topo.Edge[e];
    return (cage.Topo.Vertex[edge.Side[1].VertexNo].Pos -
            cage.Topo.Vertex[edge.Side[0].VertexNo].Pos)
        .Normalize();
  }
  VemoVec3& Slot(unsigned long e, unsigned char end, unsigned char slot) {
    return net.Geom.Surface[cage.Topo.Edge[e].Side[end].SurfaceNo].Inner[slot];
  }

  VemoSDK_Enable enable;
  VemoElmObjSrcGen_Object_IF gen;
  VemoSubdivObjInfo0_Object cage;
  VemoSubdiv2GenObjInfo_Object net;
  VemoSubdivObjMakeInner stage;
};

// The smooth edges of a row of quads, in row order.
std::vector<unsigned long> SmoothEdges(VemoTopoN_Object& topo) {
  std::vector<unsigned long> edges;
  for (unsigned long e = 0; e < topo.Edge.NumEdge(); ++e) {
    if (topo.Edge[e].IsSmooth) edges.push_back(e);
  }
  return edges;
}

// Standard slots of side c: Start at 2c, End at 2c + 1.
unsigned char StdSlot(unsigned short c, unsigned char station) {
  return static_cast<unsigned char>(2 * c + station);
}

double RelDet(const VemoVec3& d, const VemoVec3& a, const VemoVec3& b) {
  return std::fabs(Det(d, a, b)) / (d.Length() * a.Length() * b.Length());
}

// On each smooth edge of a row of flat quads: at station i, the side-0 vector and the side-1
// vector of the mirrored station lie in one plane through the edge, tilted by tilt[i]; side 0
// is scaled by lenA, side 1 by lenB.
void SetStdPlanes(EdgeRig& rig, unsigned long e, const double* tilt, double lenA, double lenB) {
  const VemoTopoN_EdgeOne& edge = rig.Topo().Edge[e];
  const VemoVec3 w0 = rig.Into(e, 0);
  const VemoVec3 w1 = rig.Into(e, 1);
  for (unsigned char i = 0; i < 2; ++i) {
    const double c = std::cos(Rad(tilt[i]));
    const double s = std::sin(Rad(tilt[i]));
    rig.Slot(e, 0, StdSlot(edge.Side[0].UnitNo, i)) =
        VemoVecOp::Scale(VemoVecOp::Scale(w0, c) + VemoVecOp::Scale(kZ, s), lenA);
    rig.Slot(e, 1, StdSlot(edge.Side[1].UnitNo, 1 - i)) =
        VemoVecOp::Scale(VemoVecOp::Scale(w1, c) - VemoVecOp::Scale(kZ, s), lenB);
  }
}

TEST(VemoSubdivObjMakeInner, FlatEdgePassesAndKeepsItsVectors) {
  EdgeRig rig(shapes::QuadGrid(2, 1));
  const std::vector<unsigned long> smooth = SmoothEdges(rig.Topo());
  ASSERT_EQ(smooth.size(), 1u);
  const double flat[2] = {0.0, 0.0};
  SetStdPlanes(rig, smooth[0], flat, 0.4, 0.7);
  const VemoSubdiv2GenObjInfo_Object before(rig.net);
  Access::CorrectEdge(rig.stage);
  EXPECT_TRUE(rig.Topo().Edge[smooth[0]].IsSmooth);
  for (unsigned long s = 0; s < 2; ++s) {
    for (unsigned char k = 0; k < 8; ++k) {
      EXPECT_LT(Dist(rig.net.Geom.Surface[s].Inner[k], before.Geom.Surface[s].Inner[k]), 1e-15);
    }
  }
}

struct FoldCase {
  const char* name;
  int kind;  // 0 folded onto each other, 1 both along the edge, 2 zero, 3 side 0 along the edge
  bool smooth;
};

class MakeInnerFoldTest : public ::testing::TestWithParam<FoldCase> {};

// Two surfaces that leave the edge in one direction (a knife-edge fold) share no tangent plane:
// the edge becomes a crease. Vectors that give no surface normal (zero, or along the edge)
// leave the decision to the other side, or pass when neither side has one.
TEST_P(MakeInnerFoldTest, FoldedSurfacesMakeACrease) {
  EdgeRig rig(shapes::QuadGrid(2, 1));
  const unsigned long e = SmoothEdges(rig.Topo())[0];
  const double flat[2] = {0.0, 0.0};
  SetStdPlanes(rig, e, flat, 0.5, 0.5);
  const VemoTopoN_EdgeOne& edge = rig.Topo().Edge[e];
  const VemoVec3 w0 = rig.Into(e, 0);
  const VemoVec3 d = rig.Dir(e);
  for (unsigned char i = 0; i < 2; ++i) {
    VemoVec3& vA = rig.Slot(e, 0, StdSlot(edge.Side[0].UnitNo, i));
    VemoVec3& vB = rig.Slot(e, 1, StdSlot(edge.Side[1].UnitNo, 1 - i));
    switch (GetParam().kind) {
      case 0:
        vB = VemoVecOp::Scale(w0, 0.3);
        break;
      case 1:
        vA = VemoVecOp::Scale(d, 0.4);
        vB = VemoVecOp::Scale(d, -0.2);
        break;
      case 2:
        vA = vB = VemoVec3(0, 0, 0);
        break;
      default:
        vA = VemoVecOp::Scale(d, 0.4);
        break;
    }
  }
  Access::CorrectEdge(rig.stage);
  EXPECT_EQ(rig.Topo().Edge[e].IsSmooth, GetParam().smooth);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MakeInnerFoldTest,
    ::testing::Values(FoldCase{"Folded", 0, false}, FoldCase{"BothAlongTheEdge", 1, true},
                      FoldCase{"Zero", 2, true}, FoldCase{"OneAlongTheEdge", 3, true}),
    [](const ::testing::TestParamInfo<FoldCase>& param) { return std::string(param.param.name); });

// Station Start of side 0 meets station End of side 1: vectors tilted together per station
// form one plane and pass however far they tilt; crossing the pairing would fail.
TEST(VemoSubdivObjMakeInner, StandardCheckPairsMirroredStations) {
  EdgeRig rig(shapes::QuadGrid(2, 1));
  const unsigned long e = SmoothEdges(rig.Topo())[0];
  const double tilt[2] = {50.0, -35.0};
  SetStdPlanes(rig, e, tilt, 1.0, 1.0);
  Access::CorrectEdge(rig.stage);
  EXPECT_TRUE(rig.Topo().Edge[e].IsSmooth);
}

class MakeInnerScaleTest : public ::testing::TestWithParam<double> {};

// A side-0 vector at 1/3 (of the length of the edges) tilted so that it leaves the mean plane by
// 0.4 of its length fails its edge, which keeps its vectors; the next edge, tilted to 0.1 of
// the length, is checked and corrected. The bound is relative: the same at every scale.
TEST_P(MakeInnerScaleTest, BoundIsRelativeToTheVectorsAndTheEdge) {
  const double k = GetParam();
  EdgeRig rig(shapes::Scaled(shapes::QuadGrid(3, 1), k));
  const std::vector<unsigned long> smooth = SmoothEdges(rig.Topo());
  ASSERT_EQ(smooth.size(), 2u);
  const double flat[2] = {0.0, 0.0};
  for (unsigned long e : smooth) SetStdPlanes(rig, e, flat, k, k);
  // Edge 0: the side-0 Start vector turns out of the plane by theta; the mean plane then lies at
  // theta/2, so its distance from the mean plane is k sin(theta/2) = 0.4 k.
  const unsigned long e0 = smooth[0];
  const double theta = 2.0 * std::asin(0.4);
  const VemoVec3 w0 = rig.Into(e0, 0);
  VemoVec3& vA = rig.Slot(e0, 0, StdSlot(rig.Topo().Edge[e0].Side[0].UnitNo, 0));
  vA = VemoVecOp::Scale(
      VemoVecOp::Scale(w0, std::cos(theta)) + VemoVecOp::Scale(kZ, std::sin(theta)), k);
  // Edge 1: the same at 0.1 k.
  const unsigned long e1 = smooth[1];
  const double theta1 = 2.0 * std::asin(0.1);
  const VemoVec3 w1 = rig.Into(e1, 0);
  VemoVec3& vA1 = rig.Slot(e1, 0, StdSlot(rig.Topo().Edge[e1].Side[0].UnitNo, 0));
  vA1 = VemoVecOp::Scale(
      VemoVecOp::Scale(w1, std::cos(theta1)) + VemoVecOp::Scale(kZ, std::sin(theta1)), k);
  const VemoSubdiv2GenObjInfo_Object before(rig.net);

  Access::CorrectEdge(rig.stage);

  EXPECT_FALSE(rig.Topo().Edge[e0].IsSmooth);
  EXPECT_TRUE(rig.Topo().Edge[e1].IsSmooth);
  for (unsigned long e : smooth) {
    const VemoTopoN_EdgeOne& edge = rig.Topo().Edge[e];
    for (unsigned char i = 0; i < 2; ++i) {
      const unsigned char a = StdSlot(edge.Side[0].UnitNo, i);
      const unsigned char b = StdSlot(edge.Side[1].UnitNo, 1 - i);
      const VemoVec3& va = rig.Slot(e, 0, a);
      const VemoVec3& vb = rig.Slot(e, 1, b);
      const VemoVec3& va0 = before.Geom.Surface[edge.Side[0].SurfaceNo].Inner[a];
      const VemoVec3& vb0 = before.Geom.Surface[edge.Side[1].SurfaceNo].Inner[b];
      if (edge.IsSmooth) {
        EXPECT_LT(RelDet(rig.Dir(e), va, vb), 1e-12) << "edge " << e << " station " << int(i);
        EXPECT_NEAR(va.Length(), va0.Length(), 1e-12 * k);
        EXPECT_NEAR(vb.Length(), vb0.Length(), 1e-12 * k);
      } else {
        EXPECT_EQ(Dist(va, va0), 0.0);
        EXPECT_EQ(Dist(vb, vb0), 0.0);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, MakeInnerScaleTest, ::testing::Values(1e-4, 0.1, 1.0, 1e4));

// ---------------------------------------------------------------------------------------------
// Five stations: a triangle, the quad beside it (a pair split towards it) and a standard quad
// beyond, in z = 0. The triangle's edge to the pair is extended and takes the five-station
// check; the pair's far split side is extended too but, with no n-gon across it, takes the
// two-station check on the pair's overlay slots.

struct ExtRig : EdgeRig {
  ExtRig() : EdgeRig(shapes::TrianglePairRow()) {
    ext = FindEdge(Topo(), 0, 1);
    far = FindEdge(Topo(), 3, 4);
  }
  // Slot of the side `end` of the triangle's edge at station i (0..4) by its surface kind: the
  // rim group 5c of the triangle, the split group of the pair's left side (9..13).
  unsigned char ExtSlot(unsigned char end, unsigned char i) {
    const VemoTopoN_EdgeSide& side = Topo().Edge[ext].Side[end];
    if (Topo().Surface[side.SurfaceNo].SurfaceType == VemoElmObjInfo_SurfaceKind::NPolygon) {
      return static_cast<unsigned char>(5 * side.UnitNo + i);
    }
    return static_cast<unsigned char>(Inner::PairV_LeftStart_Vec() + i);
  }
  // The vector stored at station i of side `end` (the centre slot holds a position).
  VemoVec3 ExtVec(unsigned char end, unsigned char i) {
    const VemoVec3 v = Slot(ext, end, ExtSlot(end, i));
    return i == 2 ? v - net.Geom.Edge[ext].Outer[Outer::Ext_Center_Pos()] : v;
  }
  void SetExtVec(unsigned char end, unsigned char i, const VemoVec3& v) {
    Slot(ext, end, ExtSlot(end, i)) =
        i == 2 ? v + net.Geom.Edge[ext].Outer[Outer::Ext_Center_Pos()] : v;
  }
  // Station i of side 0 and the mirrored station of side 1 in one plane tilted by tilt[i].
  void SetExtPlanes(const double* tilt) {
    const VemoVec3 w0 = Into(ext, 0);
    const VemoVec3 w1 = Into(ext, 1);
    for (unsigned char i = 0; i < 5; ++i) {
      const double c = std::cos(Rad(tilt[i]));
      const double s = std::sin(Rad(tilt[i]));
      SetExtVec(0, i,
                VemoVecOp::Scale(VemoVecOp::Scale(w0, c) + VemoVecOp::Scale(kZ, s), 0.3 + 0.1 * i));
      SetExtVec(1, 4 - i, VemoVecOp::Scale(VemoVecOp::Scale(w1, c) - VemoVecOp::Scale(kZ, s), 0.5));
    }
  }
  unsigned long ext;
  unsigned long far;
};

TEST(VemoSubdivObjMakeInner, TrianglePairRowIsClassifiedAsExpected) {
  ExtRig rig;
  VemoTopoN_Object& topo = rig.Topo();
  ASSERT_NE(rig.ext, gVemoNoElement);
  ASSERT_NE(rig.far, gVemoNoElement);
  EXPECT_EQ(topo.Edge[rig.ext].EdgeType, 1);
  EXPECT_EQ(topo.Edge[rig.far].EdgeType, 1);
  EXPECT_TRUE(topo.Edge[rig.ext].IsSmooth);
  EXPECT_TRUE(topo.Edge[rig.far].IsSmooth);
  EXPECT_EQ(topo.Surface[0].SurfaceType, VemoElmObjInfo_SurfaceKind::NPolygon);
  EXPECT_EQ(topo.Surface[1].SurfaceType, VemoElmObjInfo_SurfaceKind::PairNPolyV);
  EXPECT_EQ(topo.Surface[2].SurfaceType, VemoElmObjInfo_SurfaceKind::Standard);
}

// Vectors paired station by station (Start with End, StartMid with EndMid, Center with
// Center) in planes of different tilt pass, and stay as they were (the centre still a
// position); any other pairing would fail them.
TEST(VemoSubdivObjMakeInner, ExtensionCheckPairsMirroredStationsAndReadsTheCentreAsPosition) {
  ExtRig rig;
  const double tilt[5] = {40.0, -25.0, 60.0, 10.0, -55.0};
  rig.SetExtPlanes(tilt);
  std::vector<VemoVec3> before;
  for (unsigned char end = 0; end < 2; ++end) {
    for (unsigned char i = 0; i < 5; ++i)
      before.push_back(rig.Slot(rig.ext, end, rig.ExtSlot(end, i)));
  }
  Access::CorrectEdge(rig.stage);
  EXPECT_TRUE(rig.Topo().Edge[rig.ext].IsSmooth);
  for (unsigned char end = 0; end < 2; ++end) {
    for (unsigned char i = 0; i < 5; ++i) {
      EXPECT_LT(Dist(rig.Slot(rig.ext, end, rig.ExtSlot(end, i)), before[5 * end + i]), 1e-12);
    }
  }
}

class MakeInnerExtStationTest : public ::testing::TestWithParam<unsigned char> {};

// Every one of the five stations takes part: a unit side-0 vector 0.4 out of the mean plane
// at any single station fails the edge, and nothing is rewritten.
TEST_P(MakeInnerExtStationTest, OneStationOutOfBoundFailsTheEdge) {
  ExtRig rig;
  const double flat[5] = {0, 0, 0, 0, 0};
  rig.SetExtPlanes(flat);
  const unsigned char i = GetParam();
  const double theta = 2.0 * std::asin(0.4);
  rig.SetExtVec(0, i,
                VemoVecOp::Scale(rig.Into(rig.ext, 0), std::cos(theta)) +
                    VemoVecOp::Scale(kZ, std::sin(theta)));
  std::vector<VemoVec3> before;
  for (unsigned char end = 0; end < 2; ++end) {
    for (unsigned char k = 0; k < 5; ++k)
      before.push_back(rig.Slot(rig.ext, end, rig.ExtSlot(end, k)));
  }
  Access::CorrectEdge(rig.stage);
  EXPECT_FALSE(rig.Topo().Edge[rig.ext].IsSmooth);
  for (unsigned char end = 0; end < 2; ++end) {
    for (unsigned char k = 0; k < 5; ++k) {
      EXPECT_EQ(Dist(rig.Slot(rig.ext, end, rig.ExtSlot(end, k)), before[5 * end + k]), 0.0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Stations, MakeInnerExtStationTest, ::testing::Values(0, 1, 2, 3, 4));

// Vectors within the bound are moved into the mean plane of each station, lengths kept; the
// centre vector is written back as a position.
TEST(VemoSubdivObjMakeInner, ExtensionCorrectionMakesEveryStationCoplanar) {
  ExtRig rig;
  const double flat[5] = {0, 0, 0, 0, 0};
  rig.SetExtPlanes(flat);
  for (unsigned char i = 0; i < 5; ++i) {
    const VemoVec3 v = rig.ExtVec(0, i);
    rig.SetExtVec(0, i, v + VemoVec3(0.0, 0.02 * (i + 1), 0.05 + 0.02 * i));
  }
  std::vector<double> lengths;
  for (unsigned char end = 0; end < 2; ++end) {
    for (unsigned char i = 0; i < 5; ++i) lengths.push_back(rig.ExtVec(end, i).Length());
  }
  Access::CorrectEdge(rig.stage);
  ASSERT_TRUE(rig.Topo().Edge[rig.ext].IsSmooth);
  const VemoVec3 d = rig.Dir(rig.ext);
  for (unsigned char i = 0; i < 5; ++i) {
    const VemoVec3 vA = rig.ExtVec(0, i);
    const VemoVec3 vB = rig.ExtVec(1, 4 - i);
    EXPECT_LT(RelDet(d, vA, vB), 1e-12) << "station " << int(i);
    EXPECT_NEAR(vA.Length(), lengths[i], 1e-12);
    EXPECT_NEAR(vB.Length(), lengths[5 + 4 - i], 1e-12);
  }
}

// The pair's far split side faces a standard quad: two stations, on the pair's overlay slots.
// Its split-group slots are not read, an overlay slot out of bound fails the edge.
TEST(VemoSubdivObjMakeInner, UnsplitPairSideTakesTheStandardCheckOnOverlaySlots) {
  for (bool tiltOverlay : {false, true}) {
    ExtRig rig;
    VemoTopoN_Object& topo = rig.Topo();
    const VemoTopoN_EdgeOne& edge = topo.Edge[rig.far];
    const unsigned char pairEnd =
        topo.Surface[edge.Side[0].SurfaceNo].SurfaceType == VemoElmObjInfo_SurfaceKind::PairNPolyV
            ? 0
            : 1;
    const unsigned char stdEnd = 1 - pairEnd;
    ASSERT_EQ(edge.Side[pairEnd].UnitNo, 1);  // the pair's right side
    const VemoVec3 wPair = rig.Into(rig.far, pairEnd);
    const VemoVec3 wStd = rig.Into(rig.far, stdEnd);
    const double theta = 2.0 * std::asin(0.4);
    const VemoVec3 out =
        VemoVecOp::Scale(wPair, std::cos(theta)) + VemoVecOp::Scale(kZ, std::sin(theta));
    for (unsigned char k = 0; k < 2; ++k) {
      rig.Slot(rig.far, stdEnd, StdSlot(edge.Side[stdEnd].UnitNo, k)) = wStd;
    }
    rig.Slot(rig.far, pairEnd, Inner::PairV_OverlayRightStart_Vec()) = tiltOverlay ? out : wPair;
    rig.Slot(rig.far, pairEnd, Inner::PairV_OverlayRightEnd_Vec()) = wPair;
    for (unsigned char k = 0; k < 5; ++k) {
      rig.Slot(rig.far, pairEnd, static_cast<unsigned char>(Inner::PairV_RightStart_Vec() + k)) =
          out;
    }
    Access::CorrectEdge(rig.stage);
    EXPECT_EQ(topo.Edge[rig.far].IsSmooth, !tiltOverlay);
  }
}

// Crease and open edges are never read or written.
TEST(VemoSubdivObjMakeInner, CreasesAreLeftAlone) {
  Shape m = shapes::QuadGrid(2, 1);
  m.Crease = {{1, 4}};
  EdgeRig rig(m);
  ASSERT_TRUE(SmoothEdges(rig.Topo()).empty());
  for (unsigned long s = 0; s < 2; ++s) {
    for (unsigned char k = 0; k < 8; ++k) rig.net.Geom.Surface[s].Inner[k] = VemoVec3(0, 0, 9);
  }
  Access::CorrectEdge(rig.stage);
  for (unsigned long s = 0; s < 2; ++s) {
    for (unsigned char k = 0; k < 8; ++k) {
      EXPECT_EQ(Dist(rig.net.Geom.Surface[s].Inner[k], VemoVec3(0, 0, 9)), 0.0);
    }
  }
}

// N-gon passes on a fan of triangles (smooth sides 1 and 2 between the triangles, side 0 open):
// the grid of sub-quad 2 (at the apex) pushed far out across one of its rim sides makes the
// cross curves fold back at that side. The U pass of sub-quad c then clears side c - 1, the V
// pass side c, and nothing else.
TEST(VemoSubdivObjMakeInner, NGonPassFailureClearsItsOwnRimSide) {
  for (bool isV : {false, true}) {
    ngontest::StagedRun run(shapes::OpenFan(8));
    run.MakeNPoly();
    const unsigned short c = 2;
    const unsigned short side = isV ? c : c - 1;
    const VemoTopoN_SurfaceOne& face = run.a.Surface[0];
    ASSERT_EQ(face.NumSurfaceVertex, 3);
    ASSERT_TRUE(run.a.Edge[face.Unit[1].EdgeNo].IsSmooth);
    ASSERT_TRUE(run.a.Edge[face.Unit[2].EdgeNo].IsSmooth);
    const VemoVec3& origin = run.net.Geom.Surface[0].Inner[Inner::NPoly_Origin_Pos(3)];
    const VemoVec3 out = ngontest::Mul(
        run.net.Geom.Edge[face.Unit[side].EdgeNo].Outer[Outer::Ext_Center_Pos()] - origin, 3.0);
    // U: the column at u = 3/4 (next to side c - 1); V: the row at v = 3/4 (next to side c).
    VemoVec3* grid = run.info.Geom.Surface[0].Unit[c].Pos;
    for (unsigned char k = 0; k < 3; ++k) grid[isV ? 6 + k : 3 * k + 2] += out;
    VemoSubdivObjMakeInner stage;
    Access::Bind(stage, &run.info, &run.samples, &run.net);
    VemoBezier3Line3 radials[3];
    if (isV) {
      Access::ExecMainV_NPolygon(stage, 0, radials);
    } else {
      Access::ExecMainU_NPolygon(stage, 0, radials);
    }
    for (unsigned short k = 1; k <= 2; ++k) {
      EXPECT_EQ(run.a.Edge[face.Unit[k].EdgeNo].IsSmooth, k != side)
          << (isV ? "V" : "U") << " side " << k;
    }
  }
}

}  // namespace
