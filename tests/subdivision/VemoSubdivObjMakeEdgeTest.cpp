// Tests of the edge stage: the fit of every edge, the end-tangent clamps, the fold tests and
// their marks, the vertex moves and tangent planes, and the split of extended edges. Most cases
// run single steps on the limit data of a small grid with hand-set legs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "elements/VemoElmObjInfo_EdgeOuter.h"
#include "foundation/VemoConst.h"
#include "sdk/VemoSDK_Enable.h"
#include "subdivision/VemoSubdivObjBezierLine.h"
#include "subdivision/VemoSubdivObjFirst.h"
#include "subdivision/VemoSubdivObjMakeEdge.h"
#include "support/VemoTestLimit.h"
#include "tests/subdivision/VemoSubdivObjPatchTestMesh.h"

struct VemoSubdivObjMakeEdgeTestAccess {
  static void Bind(VemoSubdivObjMakeEdge& st, VemoSubdivObjInfo1_Object& info,
                   VemoTopoN_Object& topo, VemoSubdiv2GenObjInfo_Object& net) {
    st.m_Info = &info;
    st.m_Topo = &topo;
    st.m_Gen = &net;
  }
  static void ExecMain(VemoSubdivObjMakeEdge& st) { st.ExecMain(); }
  static void PostUnsmoothProc(VemoSubdivObjMakeEdge& st) { st.PostUnsmoothProc(); }
  static void UnsmoothProc(VemoSubdivObjMakeEdge& st) { st.UnsmoothProc(); }
  static void PreUnsmoothProc(VemoSubdivObjMakeEdge& st, unsigned long v) { st.PreUnsmoothProc(v); }
  static void PostProcMain(VemoSubdivObjMakeEdge& st, unsigned long v) { st.PostProcMain(v); }
  static void PostProc(VemoSubdivObjMakeEdge& st) { st.PostProc(); }
  static VemoVec3 MakeNormal0(VemoSubdivObjMakeEdge& st, unsigned long v) {
    return st.MakeNormal0(v);
  }
  static bool CheckCrease0(VemoSubdivObjMakeEdge& st, unsigned long v, const VemoVec3& n) {
    return st.CheckCrease0(v, n);
  }
  static bool CheckCrease2(VemoSubdivObjMakeEdge& st, unsigned long v) {
    return st.CheckCrease2(v);
  }
  static void SetUnsmooth(VemoSubdivObjMakeEdge& st, unsigned long v) { st.SetUnsmooth(v); }
  static void Correct(VemoSubdivObjMakeEdge& st) { st.Correct(); }
  static void ConvNonStandard(VemoSubdivObjMakeEdge& st) { st.ConvNonStandard(); }
};

namespace {

using namespace vemo_patch_test;
using Access = VemoSubdivObjMakeEdgeTestAccess;
using Outer = VemoElmObjInfo_EdgeOuter;

double Rad(double deg) { return deg * kPi / 180.0; }

// The limit data of a mesh (topology A and the limit-point record), a network sized from A and
// an edge stage bound to them.
struct Rig {
  explicit Rig(const Shape& m) {
    ToSource(m, gen);
    VemoSubdivObjMainTestAccess::MakeSubdiv(gen.Object(), a, info);
    net.Reset(&a);
    Access::Bind(stage, info, t, net);
  }

  // The control point of connection k of vertex v, and its leg from v's position in A.
  VemoVec3& Ctl(unsigned long v, unsigned short k) {
    const VemoTopoN_Connect& c = a.Vertex[v].Connect[k];
    return net.Geom.Edge[c.EdgeNo].Outer[c.EdgeEnd];
  }
  VemoVec3 Leg(unsigned long v, unsigned short k) { return Ctl(v, k) - a.Vertex[v].Pos; }
  // Unit chord from v to the other end of connection k, in A.
  VemoVec3 Chord(unsigned long v, unsigned short k) {
    const VemoTopoN_Connect& c = a.Vertex[v].Connect[k];
    const VemoVec3& w = a.Vertex[a.Edge[c.EdgeNo].Side[1 - c.EdgeEnd].VertexNo].Pos;
    return (w - a.Vertex[v].Pos).Normalize();
  }
  bool Smooth(unsigned long v, unsigned short k) {
    return a.Edge[a.Vertex[v].Connect[k].EdgeNo].IsSmooth;
  }

  VemoSDK_Enable enable;
  VemoElmObjSrcGen_Object_IF gen;
  VemoTopoN_Object a;
  VemoTopoN_Object t;
  VemoSubdivObjInfo1_Object info;
  VemoSubdiv2GenObjInfo_Object net;
  VemoSubdivObjMakeEdge stage;
};

double Cos(const VemoVec3& a, const VemoVec3& b) {
  return VemoVecOp::Dot(a, b) / (a.Length() * b.Length());
}

const VemoVec3 kZ(0.0, 0.0, 1.0);

// ---------------------------------------------------------------------------------------------
// Whole stage on a flat grid.

TEST(VemoSubdivObjMakeEdge, FlatGridKeepsEveryLegInThePlaneAndEveryFlag) {
  Rig rig(shapes::QuadGrid(4, 4));
  const VemoTopoN_Object before(rig.a);
  rig.stage.Exec(rig.info, rig.t, rig.net);

  EXPECT_EQ(rig.info.Topo, &rig.t);
  VemoSubdivObjBezierLine fit;
  for (unsigned long e = 0; e < rig.a.Edge.NumEdge(); ++e) {
    EXPECT_EQ(rig.a.Edge[e].IsSmooth, before.Edge[e].IsSmooth) << "edge " << e;
    EXPECT_EQ(rig.t.Edge[e].IsSmooth, before.Edge[e].IsSmooth) << "edge " << e;
    for (unsigned char k = 0; k < 2; ++k) {
      EXPECT_NEAR(rig.net.Geom.Edge[e].Outer[k].Z(), 0.0, 1e-12) << "edge " << e;
    }
  }
  for (unsigned long v = 0; v < rig.a.Vertex.NumVertex(); ++v) {
    EXPECT_NEAR(rig.a.Vertex[v].Pos.Z(), 0.0, 1e-12) << "vertex " << v;
  }
  // Interior vertices (i, j = 1..3) neither move nor turn a leg: each leg is the fitted one.
  for (unsigned long j = 1; j < 4; ++j) {
    for (unsigned long i = 1; i < 4; ++i) {
      const unsigned long v = j * 5 + i;
      EXPECT_LT(Dist(rig.a.Vertex[v].Pos, before.Vertex[v].Pos), 1e-12) << "vertex " << v;
      for (unsigned short k = 0; k < rig.a.Vertex[v].NumConnect; ++k) {
        const VemoTopoN_Connect& c = rig.a.Vertex[v].Connect[k];
        const VemoTopoN_EdgeOne& edge = before.Edge[c.EdgeNo];
        const VemoVec3 pnt[5] = {
            before.Vertex[edge.Side[0].VertexNo].Pos, rig.info.Geom.Edge[c.EdgeNo].Pos[0],
            rig.info.Geom.Edge[c.EdgeNo].Pos[1], rig.info.Geom.Edge[c.EdgeNo].Pos[2],
            before.Vertex[edge.Side[1].VertexNo].Pos};
        const VemoBezier3Line3 ref = fit.Exec(pnt);
        const VemoVec3 refLeg = ref[c.EdgeEnd == 0 ? 1 : 2] - before.Vertex[v].Pos;
        EXPECT_LT(Dist(rig.Leg(v, k), refLeg), 1e-12) << "vertex " << v << " leg " << k;
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// End-tangent clamp.

struct ClampCase {
  double angleDeg;  // between leg and chord, turned towards +z
  bool isClamped;
};

class MakeEdgeClamp : public ::testing::TestWithParam<ClampCase> {};

TEST_P(MakeEdgeClamp, TurnsAFarLegToCosineQuarterAndMarksItsEdge) {
  const ClampCase& tc = GetParam();
  Rig rig(shapes::QuadGrid(2, 2));
  Access::ExecMain(rig.stage);
  const unsigned long v = 4;  // the centre vertex
  const VemoVec3 c = rig.Chord(v, 0);
  const double l = rig.Leg(v, 0).Length();
  rig.Ctl(v, 0) =
      rig.a.Vertex[v].Pos + VemoVecOp::Scale(VemoVecOp::Scale(c, std::cos(Rad(tc.angleDeg))) +
                                                 VemoVecOp::Scale(kZ, std::sin(Rad(tc.angleDeg))),
                                             l);
  const VemoVec3 before = rig.Leg(v, 0);
  std::vector<VemoVec3> others;
  for (unsigned short k = 1; k < 4; ++k) others.push_back(rig.Leg(v, k));

  Access::PreUnsmoothProc(rig.stage, v);

  const VemoVec3 after = rig.Leg(v, 0);
  EXPECT_NEAR(after.Length(), l, 1e-12);
  if (tc.isClamped) {
    EXPECT_NEAR(Cos(after, c), 0.25, 1e-12);
    // Turned in the plane of leg and chord, towards the side the leg was on.
    EXPECT_NEAR(VemoVecOp::Dot(after, VemoVecOp::Cross(c, kZ)), 0.0, 1e-12);
    EXPECT_GE(after.Z(), 0.0);
    EXPECT_FALSE(rig.Smooth(v, 0));
  } else {
    EXPECT_LT(Dist(after, before), 1e-15);
    EXPECT_TRUE(rig.Smooth(v, 0));
  }
  for (unsigned short k = 1; k < 4; ++k) {
    EXPECT_LT(Dist(rig.Leg(v, k), others[k - 1]), 1e-15);
    EXPECT_TRUE(rig.Smooth(v, k));
  }
}

INSTANTIATE_TEST_SUITE_P(Angles, MakeEdgeClamp,
                         ::testing::Values(ClampCase{80.0, true}, ClampCase{100.0, true},
                                           ClampCase{74.0, false}, ClampCase{60.0, false},
                                           ClampCase{0.0, false}));

// A leg opposite its chord has no part across it: it becomes a quarter of its length along
// the chord. A leg of length 0 stays.
TEST(VemoSubdivObjMakeEdge, ClampOfOppositeAndZeroLegs) {
  Rig rig(shapes::QuadGrid(2, 2));
  Access::ExecMain(rig.stage);
  const unsigned long v = 4;
  const VemoVec3& p = rig.a.Vertex[v].Pos;
  const VemoVec3 c = rig.Chord(v, 0);
  rig.Ctl(v, 0) = p - VemoVecOp::Scale(c, 0.4);
  rig.Ctl(v, 1) = p;
  Access::PreUnsmoothProc(rig.stage, v);
  EXPECT_LT(Dist(rig.Leg(v, 0), VemoVecOp::Scale(c, 0.1)), 1e-15);
  EXPECT_FALSE(rig.Smooth(v, 0));
  EXPECT_EQ(rig.Leg(v, 1).Length(), 0.0);
  EXPECT_TRUE(rig.Smooth(v, 1));
}

// The last clamp measures legs and chords from the positions of T (those before the vertex
// moves) and changes no flag.
TEST(VemoSubdivObjMakeEdge, LastClampReadsTheRebuiltTopologyAndKeepsFlags) {
  Rig rig(shapes::QuadGrid(2, 2));
  Access::ExecMain(rig.stage);
  Access::PostUnsmoothProc(rig.stage);
  ASSERT_EQ(rig.info.Topo, &rig.t);
  const unsigned long v = 4;
  const VemoVec3 pT = rig.t.Vertex[v].Pos;
  const VemoVec3 c = rig.Chord(v, 0);
  const double l = rig.Leg(v, 0).Length();
  rig.Ctl(v, 0) = pT + VemoVecOp::Scale(VemoVecOp::Scale(kZ, 1.0), l);  // 90 degrees from T's chord
  rig.a.Vertex[v].Pos += VemoVec3(0.0, 0.0, 0.5);                       // A's vertex has moved
  Access::PostProcMain(rig.stage, v);
  const VemoVec3 legT = rig.Ctl(v, 0) - pT;
  EXPECT_NEAR(legT.Length(), l, 1e-12);
  EXPECT_NEAR(Cos(legT, c), 0.25, 1e-12);
  EXPECT_TRUE(rig.Smooth(v, 0));
  EXPECT_TRUE(rig.t.Edge[rig.t.Vertex[v].Connect[0].EdgeNo].IsSmooth);
}

// ---------------------------------------------------------------------------------------------
// Fold tests.

TEST(VemoSubdivObjMakeEdge, NormalOfAFlatFanIsTheGridNormal) {
  Rig rig(shapes::QuadGrid(2, 2));
  Access::ExecMain(rig.stage);
  const VemoVec3 n = Access::MakeNormal0(rig.stage, 4);
  EXPECT_NEAR(std::fabs(n.Z()), 1.0, 1e-12);
}

struct Fold0Case {
  double raiseDeg;  // one leg lifted out of the tangent plane
  bool pass;
};

class MakeEdgeCheckCrease0 : public ::testing::TestWithParam<Fold0Case> {};

TEST_P(MakeEdgeCheckCrease0, PassesWhileEveryLegStaysWithinPointThreeOfThePlane) {
  Rig rig(shapes::QuadGrid(2, 2));
  Access::ExecMain(rig.stage);
  const unsigned long v = 4;
  const double l = rig.Leg(v, 2).Length();
  const double a = Rad(GetParam().raiseDeg);
  rig.Ctl(v, 2) =
      rig.a.Vertex[v].Pos +
      VemoVecOp::Scale(
          VemoVecOp::Scale(rig.Chord(v, 2), std::cos(a)) + VemoVecOp::Scale(kZ, std::sin(a)), l);
  EXPECT_EQ(Access::CheckCrease0(rig.stage, v, kZ), GetParam().pass);
}

INSTANTIATE_TEST_SUITE_P(Raise, MakeEdgeCheckCrease0,
                         ::testing::Values(Fold0Case{0.0, true}, Fold0Case{15.0, true},
                                           Fold0Case{-15.0, true}, Fold0Case{17.0, true},
                                           Fold0Case{18.0, false}, Fold0Case{-20.0, false},
                                           Fold0Case{90.0, false}));

struct Fold2Case {
  double openDeg;  // angle between the two crease legs
  bool pass;
};

class MakeEdgeCheckCrease2 : public ::testing::TestWithParam<Fold2Case> {};

// A crease passes when its legs open to more than about 145 degrees; two legs in one direction
// count as one and pass too.
TEST_P(MakeEdgeCheckCrease2, PassesOnlyWideOpenCreases) {
  Rig rig(shapes::QuadGrid(2, 2));
  Access::ExecMain(rig.stage);
  const unsigned long v = 1;  // middle of the bottom boundary
  const VemoTopoN_VertexOne& vx = rig.a.Vertex[v];
  ASSERT_EQ(vx.NumCreaseEdConnect, 2);
  const VemoVec3& p = vx.Pos;
  const double a = Rad(GetParam().openDeg);
  rig.Ctl(v, vx.CreaseEdConnect[0]) = p + VemoVec3(0.3, 0.0, 0.0);
  rig.Ctl(v, vx.CreaseEdConnect[1]) = p + VemoVec3(0.4 * std::cos(a), 0.0, 0.4 * std::sin(a));
  EXPECT_EQ(Access::CheckCrease2(rig.stage, v), GetParam().pass);
}

INSTANTIATE_TEST_SUITE_P(Open, MakeEdgeCheckCrease2,
                         ::testing::Values(Fold2Case{90.0, false}, Fold2Case{144.0, false},
                                           Fold2Case{146.0, true}, Fold2Case{170.0, true},
                                           Fold2Case{180.0, true}, Fold2Case{0.0, true}));

struct MarkCase {
  double raiseDeg;  // the two legs across the x line lifted by this much
  bool marked;      // the fold-line edges (along x) marked
};

class MakeEdgeSetUnsmooth : public ::testing::TestWithParam<MarkCase> {};

// A V fold along x through the centre of a grid bends the fan by twice the raise at the two
// legs along x; bends with sine 0.3 or more mark those edges, never the others.
TEST_P(MakeEdgeSetUnsmooth, MarksTheEdgesBetweenStronglyBentFaces) {
  Rig rig(shapes::QuadGrid(2, 2));
  Access::ExecMain(rig.stage);
  const unsigned long v = 4;
  const double a = Rad(GetParam().raiseDeg);
  std::vector<bool> alongX;
  for (unsigned short k = 0; k < 4; ++k) {
    const VemoVec3 c = rig.Chord(v, k);
    alongX.push_back(std::fabs(c.X()) > 0.5);
    const double l = rig.Leg(v, k).Length();
    const VemoVec3 dir =
        alongX.back() ? c : VemoVecOp::Scale(c, std::cos(a)) + VemoVecOp::Scale(kZ, std::sin(a));
    rig.Ctl(v, k) = rig.a.Vertex[v].Pos + VemoVecOp::Scale(dir, l);
  }
  Access::SetUnsmooth(rig.stage, v);
  for (unsigned short k = 0; k < 4; ++k) {
    EXPECT_EQ(rig.Smooth(v, k), !(alongX[k] && GetParam().marked)) << "connection " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Raise, MakeEdgeSetUnsmooth,
                         ::testing::Values(MarkCase{5.0, false}, MarkCase{8.0, false},
                                           MarkCase{10.0, true}, MarkCase{45.0, true}));

// ---------------------------------------------------------------------------------------------
// Vertex moves and tangent planes.

// A cone of legs lifted by h0, h1, h0, h1 has the normal along z; the vertex moves along its
// normal by |min| max / (|min| + |max|) and every leg is turned into the plane across the
// normal, its length (from the moved vertex) kept.
TEST(VemoSubdivObjMakeEdge, SmoothVertexMovesAlongItsNormalAndFlattensItsLegs) {
  Rig rig(shapes::QuadGrid(2, 2));
  Access::ExecMain(rig.stage);
  Access::PostUnsmoothProc(rig.stage);
  const unsigned long v = 4;
  const VemoVec3 p0 = rig.a.Vertex[v].Pos;
  const double h[4] = {0.1, 0.2, 0.1, 0.2};
  for (unsigned short k = 0; k < 4; ++k) {
    rig.Ctl(v, k) = p0 + VemoVecOp::Scale(rig.Chord(v, k), 0.3) + VemoVecOp::Scale(kZ, h[k]);
  }
  const VemoVec3 n = Access::MakeNormal0(rig.stage, v);
  ASSERT_NEAR(std::fabs(n.Z()), 1.0, 1e-12);
  std::vector<VemoVec3> ctl;
  for (unsigned short k = 0; k < 4; ++k) ctl.push_back(rig.Ctl(v, k));

  Access::Correct(rig.stage);

  const double f = 0.1 * (0.2 / 0.3);
  const VemoVec3 p1 = rig.a.Vertex[v].Pos;
  EXPECT_LT(Dist(p1, p0 + VemoVecOp::Scale(n, f)), 1e-12);
  for (unsigned short k = 0; k < 4; ++k) {
    const VemoVec3 leg = rig.Ctl(v, k) - p1;
    EXPECT_NEAR(leg.Z(), 0.0, 1e-12);
    EXPECT_NEAR(leg.Length(), (ctl[k] - p1).Length(), 1e-12);
    EXPECT_GT(Cos(leg, rig.Chord(v, k)), 0.99);
  }
  // T keeps the positions from before the move.
  EXPECT_LT(Dist(rig.t.Vertex[v].Pos, p0), 1e-15);
}

// Grid vertex 1 on the border of a 2 x 2 grid, a crease vertex with one inner leg, its crease
// legs bent 10 degrees towards +y (lengths 0.3 and 0.5) and its inner leg set as given.
struct BentCrease {
  explicit BentCrease(const VemoVec3& innerLeg) : rig(shapes::QuadGrid(2, 2)) {
    Access::ExecMain(rig.stage);
    Access::PostUnsmoothProc(rig.stage);
    const VemoTopoN_VertexOne& vx = rig.t.Vertex[v];
    numCrease = vx.NumCreaseEdConnect;
    c0 = vx.CreaseEdConnect[0];
    c1 = vx.CreaseEdConnect[1];
    while (inner == c0 || inner == c1) ++inner;
    p0 = rig.a.Vertex[v].Pos;
    // The boundary runs along x; the limit corners lie off it, so the legs are set along x.
    const VemoVec3 u0(rig.Chord(v, c0).X() > 0.0 ? 1.0 : -1.0, 0.0, 0.0);
    rig.Ctl(v, c0) = Bent(u0, 0.3);
    rig.Ctl(v, c1) = Bent(-u0, 0.5);
    rig.Ctl(v, inner) = p0 + innerLeg;
  }
  VemoVec3 Bent(const VemoVec3& u, double len) const {
    return p0 + VemoVecOp::Scale(
                    VemoVecOp::Scale(u, std::cos(Rad(10))) + VemoVecOp::Scale(y, std::sin(Rad(10))),
                    len);
  }

  Rig rig;
  const unsigned long v = 1;
  const VemoVec3 y = VemoVec3(0.0, 1.0, 0.0);
  unsigned short numCrease = 0, c0 = 0, c1 = 0, inner = 0;
  VemoVec3 p0;
};

// A crease vertex moves along the bisector of its crease legs and makes them opposite, their
// lengths kept; the one leg of its sector already lies in the sector's plane and stays.
TEST(VemoSubdivObjMakeEdge, CreaseVertexStraightensItsCrease) {
  BentCrease c(VemoVec3(0.0, 0.3, 0.1));
  ASSERT_EQ(c.numCrease, 2);
  Rig& rig = c.rig;
  const VemoVec3 ctl0 = rig.Ctl(c.v, c.c0);
  const VemoVec3 ctl1 = rig.Ctl(c.v, c.c1);
  const VemoVec3 ctlInner = rig.Ctl(c.v, c.inner);

  Access::Correct(rig.stage);

  // Heights along the bisector (+y): 0.3 sin 10 and 0.5 sin 10; the vertex moves by
  // |min| max / (|min| + |max|).
  const double d0 = 0.3 * std::sin(Rad(10));
  const double d1 = 0.5 * std::sin(Rad(10));
  const VemoVec3 p1 = rig.a.Vertex[c.v].Pos;
  EXPECT_LT(Dist(p1, c.p0 + VemoVecOp::Scale(c.y, d0 * d1 / (d0 + d1))), 1e-12);
  const VemoVec3 leg0 = rig.Ctl(c.v, c.c0) - p1;
  const VemoVec3 leg1 = rig.Ctl(c.v, c.c1) - p1;
  EXPECT_NEAR(Cos(leg0, leg1), -1.0, 1e-12);
  EXPECT_NEAR(leg0.Length(), (ctl0 - p1).Length(), 1e-12);
  EXPECT_NEAR(leg1.Length(), (ctl1 - p1).Length(), 1e-12);
  EXPECT_LT(Dist(rig.Ctl(c.v, c.inner), ctlInner), 1e-12);
}

// The same crease with a short inner leg: the move (0.033) would exceed a quarter of that leg
// (0.02) and swing it, so the vertex keeps its limit point while its crease legs are still made
// one line, across the bisector.
TEST(VemoSubdivObjMakeEdge, CreaseVertexKeepsItsPlaceWhereTheMoveOutgrowsItsShortestLeg) {
  BentCrease c(VemoVec3(0.0, 0.02, 0.0));
  ASSERT_EQ(c.numCrease, 2);
  Rig& rig = c.rig;

  Access::Correct(rig.stage);

  EXPECT_LT(Dist(rig.a.Vertex[c.v].Pos, c.p0), 1e-15);
  const VemoVec3 leg0 = rig.Ctl(c.v, c.c0) - c.p0;
  const VemoVec3 leg1 = rig.Ctl(c.v, c.c1) - c.p0;
  EXPECT_NEAR(Cos(leg0, leg1), -1.0, 1e-12);
  EXPECT_NEAR(leg0.Y(), 0.0, 1e-12);
  EXPECT_NEAR(leg0.Length(), 0.3, 1e-12);
  EXPECT_NEAR(leg1.Length(), 0.5, 1e-12);
}

// A pole triangle creased on all three sides: its two creased spokes, 5.6 degrees apart, are
// fitted to the limit's hairpin crease and made one line. Every smooth leg of the other sector
// then has to leave the pole between them, in ring order, or the faces beside the triangle fold
// over it. Angles are measured in the sector's plane (the normalised sum of its face normals)
// from the first crease leg; before, six legs on each side lay beyond the crease legs.
TEST(VemoSubdivObjMakeEdge, SmoothLegsOfACreasedPoleLeaveBetweenItsCreaseLegs) {
  Rig rig(shapes::Cap64CreasedTriangle());
  Access::ExecMain(rig.stage);
  Access::UnsmoothProc(rig.stage);
  Access::Correct(rig.stage);
  const unsigned long v = 0;
  const VemoTopoN_VertexOne& vx = rig.t.Vertex[v];
  ASSERT_EQ(vx.NumConnect, 64);
  ASSERT_EQ(vx.NumCreaseEdConnect, 2);
  const unsigned short n = vx.NumConnect;
  // The wide sector runs from crease connection a to b in ring order.
  unsigned short a = vx.CreaseEdConnect[0];
  unsigned short b = vx.CreaseEdConnect[1];
  if ((b + n - a) % n < (a + n - b) % n) std::swap(a, b);
  const unsigned short inner = static_cast<unsigned short>((b + n - a) % n - 1);
  ASSERT_EQ(inner, 62);
  VemoVec3 normal(0.0, 0.0, 0.0);
  for (unsigned short i = 0; i <= inner; ++i) {
    const VemoVec3 c = VemoVecOp::Cross(rig.Leg(v, (a + i) % n).Normalize(),
                                        rig.Leg(v, (a + i + 1) % n).Normalize());
    normal += c.Normalize();
  }
  normal = normal.Normalize();
  const VemoVec3 x = rig.Leg(v, a).Normalize();
  const VemoVec3 y = VemoVecOp::Cross(normal, x);
  const auto Angle = [&](unsigned short k) {
    const VemoVec3 l = rig.Leg(v, k);
    const double t = std::atan2(VemoVecOp::Dot(l, y), VemoVecOp::Dot(l, x));
    return t < 0.0 ? t + 2.0 * kPi : t;
  };
  const double span = Angle(b);
  EXPECT_NEAR(span, kPi, 1e-6);
  double last = 0.0;
  for (unsigned short i = 1; i <= inner; ++i) {
    const unsigned short k = static_cast<unsigned short>((a + i) % n);
    EXPECT_NEAR(VemoVecOp::Dot(rig.Leg(v, k).Normalize(), normal), 0.0, 1e-6) << "leg " << k;
    const double t = Angle(k);
    EXPECT_GT(t, last) << "leg " << k;
    EXPECT_LT(t, span) << "leg " << k;
    last = t;
  }
}

// A crease that turns by a right angle at a ring vertex beside the pole, from a short ring edge
// (0.026, from a dart) to a long radial edge (0.56): the long edge pulls the crease's limit far
// out, so the limit curve of the short edge hooks back towards the pole and runs fast near its
// far end. Its cubic must follow that curve, measured against the limit surface of the plain
// Catmull-Clark reference:
// - as fitted, within 2.2e-4, where chord-length parameters left it 5.9e-3 off (a quarter of the
//   edge's cage length) with its start leg rising above the cap;
// - through the fold tests, the vertex moves and the last clamp, within 1.7e-3. Vertex 52, the
//   dart, is the crease's end, and the limit curve leaves it turned back from the chord (126
//   degrees): both end-tangent clamps keep that leg. The first clamp once turned it by 51
//   degrees and put the cubic 7.3e-3 off the curve.
TEST(VemoSubdivObjMakeEdge, CreaseEdgeFollowsItsHookedLimitCurve) {
  const shapes::Shape cage = shapes::Cap64TurningCrease();
  const vemotest::LimitSurface limit(cage, 5);
  for (const bool throughClamps : {false, true}) {
    Rig rig(cage);
    Access::ExecMain(rig.stage);
    if (throughClamps) {
      Access::UnsmoothProc(rig.stage);
      Access::Correct(rig.stage);
      Access::PostProc(rig.stage);
    }
    // The record's topology: A as fitted, T once the fold tests rebuilt it.
    const VemoTopoN_Object& ends = throughClamps ? rig.t : rig.a;
    const unsigned long e = FindEdge(rig.a, 52, 53);
    ASSERT_LT(e, rig.a.Edge.NumEdge());
    ASSERT_FALSE(rig.a.Edge[e].IsSmooth);
    const VemoVec3 ctrl[4] = {ends.Vertex[ends.Edge[e].Side[0].VertexNo].Pos,
                              rig.net.Geom.Edge[e].Outer[Outer::Std_Start_Pos()],
                              rig.net.Geom.Edge[e].Outer[Outer::Std_End_Pos()],
                              ends.Vertex[ends.Edge[e].Side[1].VertexNo].Pos};
    const VemoBezier3Line3 curve(ctrl);
    double worst = 0.0;
    for (int i = 0; i <= 32; ++i) worst = std::max(worst, limit.Distance(curve.Pos(i / 32.0)));
    EXPECT_LT(worst, throughClamps ? 2.5e-3 : 1e-3) << (throughClamps ? "through clamps" : "fit");
  }
}

// Where only two faces meet (vertex 8 of BoxVal2, on the box's top back edge) their fan normals
// cancel, so the two smooth legs are made one line as a crease's are: the vertex moves along
// their bisector and both legs turn opposite, their lengths kept. (Turned into the plane of the
// zero normal they used to vanish, and the vertex had no tangents.)
TEST(VemoSubdivObjMakeEdge, TwoFaceVertexStraightensItsLegsLikeACrease) {
  Rig rig(shapes::BoxVal2());
  Access::ExecMain(rig.stage);
  Access::PostUnsmoothProc(rig.stage);
  const unsigned long v = 8;
  const VemoTopoN_VertexOne& vx = rig.t.Vertex[v];
  ASSERT_EQ(vx.NumConnect, 2);
  ASSERT_NE(vx.Connect[1].SurfaceNo, gVemoNoElement);
  ASSERT_EQ(vx.NumCreaseEdConnect, 0);
  ASSERT_TRUE(rig.Smooth(v, 0) && rig.Smooth(v, 1));
  const VemoVec3 p0 = rig.a.Vertex[v].Pos;
  // The edge runs along x; both legs bent 10 degrees towards the box's outside, (0, 1, 1).
  const VemoVec3 u0(rig.Chord(v, 0).X() > 0.0 ? 1.0 : -1.0, 0.0, 0.0);
  const VemoVec3 u1 = -u0;
  const VemoVec3 out = VemoVec3(0.0, 1.0, 1.0).Normalize();
  rig.Ctl(v, 0) = p0 + VemoVecOp::Scale(VemoVecOp::Scale(u0, std::cos(Rad(10))) +
                                            VemoVecOp::Scale(out, std::sin(Rad(10))),
                                        0.4);
  rig.Ctl(v, 1) = p0 + VemoVecOp::Scale(VemoVecOp::Scale(u1, std::cos(Rad(10))) +
                                            VemoVecOp::Scale(out, std::sin(Rad(10))),
                                        0.6);
  const VemoVec3 ctl0 = rig.Ctl(v, 0);
  const VemoVec3 ctl1 = rig.Ctl(v, 1);

  Access::Correct(rig.stage);

  const double d0 = 0.4 * std::sin(Rad(10));
  const double d1 = 0.6 * std::sin(Rad(10));
  const VemoVec3 p1 = rig.a.Vertex[v].Pos;
  EXPECT_LT(Dist(p1, p0 + VemoVecOp::Scale(out, d0 * d1 / (d0 + d1))), 1e-12);
  const VemoVec3 leg0 = rig.Ctl(v, 0) - p1;
  const VemoVec3 leg1 = rig.Ctl(v, 1) - p1;
  EXPECT_NEAR(Cos(leg0, leg1), -1.0, 1e-12);
  EXPECT_NEAR(leg0.Length(), (ctl0 - p1).Length(), 1e-12);
  EXPECT_NEAR(leg1.Length(), (ctl1 - p1).Length(), 1e-12);
}

// With creases towards the neighbours at 0, 60 and 120 degrees the centre is a corner: it does
// not move, its crease legs stay, and the three legs of its wide sector are turned into the
// plane across the sector's mean face normal, their lengths kept.
TEST(VemoSubdivObjMakeEdge, CornerDoesNotMoveAndTurnsLegsPerSector) {
  Shape m = shapes::FlatQuadFan(6);  // edge neighbours at 60 k degrees
  m.Crease = {{0, 1}, {0, 3}, {0, 5}};
  Rig rig(m);
  Access::ExecMain(rig.stage);
  Access::PostUnsmoothProc(rig.stage);
  const unsigned long v = 0;
  const VemoTopoN_VertexOne& vx = rig.t.Vertex[v];
  ASSERT_EQ(vx.NumConnect, 6);
  ASSERT_EQ(vx.NumCreaseEdConnect, 3);
  const VemoVec3 p0 = rig.a.Vertex[v].Pos;
  std::vector<bool> isCrease(6, false);
  for (unsigned short i = 0; i < 3; ++i) isCrease[vx.CreaseEdConnect[i]] = true;
  // Lift the legs of the wide sector out of the plane by different amounts.
  double lift = 0.05;
  for (unsigned short k = 0; k < 6; ++k) {
    if (isCrease[k]) continue;
    rig.Ctl(v, k) += VemoVec3(0.0, 0.0, lift);
    lift += 0.07;
  }
  std::vector<VemoVec3> before;
  for (unsigned short k = 0; k < 6; ++k) before.push_back(rig.Ctl(v, k));
  // Reference: the normalised sum of the unit normals of the sector's faces, in ring order from
  // the crease leg before the sector to the one after it.
  unsigned short first = 0;
  while (!(isCrease[first] && !isCrease[(first + 1) % 6])) ++first;
  VemoVec3 sum(0.0, 0.0, 0.0);
  for (unsigned short j = first; j != (first + 4) % 6; j = (j + 1) % 6) {
    const VemoVec3 t0 = (before[j] - p0).Normalize();
    const VemoVec3 t1 = (before[(j + 1) % 6] - p0).Normalize();
    sum += VemoVecOp::Cross(t0, t1).Normalize();
  }
  ASSERT_TRUE(isCrease[(first + 4) % 6]);
  const VemoVec3 n = sum.Normalize();

  Access::Correct(rig.stage);

  EXPECT_LT(Dist(rig.a.Vertex[v].Pos, p0), 1e-15);
  for (unsigned short k = 0; k < 6; ++k) {
    const VemoVec3 leg = rig.Ctl(v, k) - p0;
    if (isCrease[k]) {
      EXPECT_LT(Dist(rig.Ctl(v, k), before[k]), 1e-15) << "crease leg " << k;
    } else {
      EXPECT_NEAR(VemoVecOp::Dot(leg, n), 0.0, 1e-12) << "leg " << k;
      EXPECT_NEAR(leg.Length(), (before[k] - p0).Length(), 1e-12) << "leg " << k;
      EXPECT_GT(std::fabs(VemoVecOp::Dot(before[k] - p0, n)), 1e-3) << "leg " << k;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Split of extended edges.

TEST(VemoSubdivObjMakeEdge, ExtendedEdgesSplitIntoTwoHalvesOfTheirCubic) {
  VemoElmObjSrcGen_Object_IF gen;
  ToSource(shapes::Flower(), gen);  // its edges and its neighbours' split sides are extended
  VemoSubdivObjInfo0_Object cage;
  VemoSubdivObjFirst().PreProc(gen.Object(), cage);
  VemoTopoN_Object& a = cage.Topo;
  VemoSubdiv2GenObjInfo_Object net;
  net.Reset(&a);
  VemoSubdivObjInfo1_Object info;
  VemoTopoN_Object t;
  VemoSubdivObjMakeEdge stage;
  Access::Bind(stage, info, t, net);
  std::vector<VemoBezier3Line3> whole(a.Edge.NumEdge());
  unsigned long numExt = 0;
  for (unsigned long e = 0; e < a.Edge.NumEdge(); ++e) {
    whole[e][0] = a.Vertex[a.Edge[e].Side[0].VertexNo].Pos;
    whole[e][3] = a.Vertex[a.Edge[e].Side[1].VertexNo].Pos;
    whole[e][1] = whole[e][0] + VemoVec3(0.1, 0.2 * double(e), 0.3);
    whole[e][2] = whole[e][3] + VemoVec3(-0.2, 0.1, 0.05 * double(e));
    net.Geom.Edge[e].Outer[0] = whole[e][1];
    net.Geom.Edge[e].Outer[1] = whole[e][2];
    if (a.Edge[e].EdgeType == 1) ++numExt;
  }
  ASSERT_EQ(numExt, 10u);

  Access::ConvNonStandard(stage);

  for (unsigned long e = 0; e < a.Edge.NumEdge(); ++e) {
    const VemoVec3* o = net.Geom.Edge[e].Outer;
    if (a.Edge[e].EdgeType == 0) {
      EXPECT_LT(Dist(o[0], whole[e][1]), 1e-15);
      EXPECT_LT(Dist(o[1], whole[e][2]), 1e-15);
      continue;
    }
    EXPECT_LT(Dist(o[Outer::Ext_Center_Pos()], whole[e].Pos(0.5)), 1e-12);
    VemoBezier3Line3 start;
    start[0] = whole[e][0];
    start[1] = o[Outer::Ext_Start_Pos()];
    start[2] = o[Outer::Ext_StartMid_Pos()];
    start[3] = o[Outer::Ext_Center_Pos()];
    VemoBezier3Line3 end;
    end[0] = o[Outer::Ext_Center_Pos()];
    end[1] = o[Outer::Ext_EndMid_Pos()];
    end[2] = o[Outer::Ext_End_Pos()];
    end[3] = whole[e][3];
    for (double s : {0.2, 0.7}) {
      EXPECT_LT(Dist(start.Pos(s), whole[e].Pos(0.5 * s)), 1e-12);
      EXPECT_LT(Dist(end.Pos(s), whole[e].Pos(0.5 + 0.5 * s)), 1e-12);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Winding and unit of length: the same legs give the same decisions and the same move whatever
// the faces' winding and whatever the size of the cage.

const double kScales[] = {1e-4, 1e-2, 1.0, 1e2, 1e4};

// The fold marks of SetUnsmooth depend on the bend alone, not on the length of the legs.
TEST(VemoSubdivObjMakeEdge, FoldMarksAreTheSameAtEveryScale) {
  for (double scale : kScales) {
    for (const MarkCase& mark :
         {MarkCase{5.0, false}, MarkCase{8.0, false}, MarkCase{10.0, true}, MarkCase{45.0, true}}) {
      Rig rig(shapes::Scaled(shapes::QuadGrid(2, 2), scale));
      Access::ExecMain(rig.stage);
      const unsigned long v = 4;
      const double a = Rad(mark.raiseDeg);
      for (unsigned short k = 0; k < 4; ++k) {
        const VemoVec3 c = rig.Chord(v, k);
        const double l = rig.Leg(v, k).Length();
        const VemoVec3 dir = std::fabs(c.X()) > 0.5 ? c
                                                    : VemoVecOp::Scale(c, std::cos(a)) +
                                                          VemoVecOp::Scale(kZ, std::sin(a));
        rig.Ctl(v, k) = rig.a.Vertex[v].Pos + VemoVecOp::Scale(dir, l);
      }
      Access::SetUnsmooth(rig.stage, v);
      for (unsigned short k = 0; k < 4; ++k) {
        const bool alongX = std::fabs(rig.Chord(v, k).X()) > 0.5;
        EXPECT_EQ(rig.Smooth(v, k), !(alongX && mark.marked))
            << "scale " << scale << " raise " << mark.raiseDeg << " connection " << k;
      }
    }
  }
}

// The centre of a grid whose legs all rise by `rise` (times the scale) above a run of 0.3
// along their chords, after the correction.
VemoVec3 MovedCentre(bool isReversed, double scale, const double* rise, VemoVec3& start,
                     VemoVec3& normal) {
  const Shape grid = shapes::Scaled(shapes::QuadGrid(2, 2), scale);
  Rig rig(isReversed ? shapes::Reversed(grid) : grid);
  Access::ExecMain(rig.stage);
  Access::PostUnsmoothProc(rig.stage);
  const unsigned long v = 4;
  start = rig.a.Vertex[v].Pos;
  for (unsigned short k = 0; k < 4; ++k) {
    rig.Ctl(v, k) = start + VemoVecOp::Scale(rig.Chord(v, k), 0.3 * scale) +
                    VemoVecOp::Scale(kZ, rise[k] * scale);
  }
  normal = Access::MakeNormal0(rig.stage, v);
  Access::Correct(rig.stage);
  return rig.a.Vertex[v].Pos;
}

// Legs rising by 0.1, 0.2, 0.1, 0.2 lift the vertex towards them by 0.1 (0.2 / 0.3), in both
// windings (whose normals point opposite ways) and at every scale.
TEST(VemoSubdivObjMakeEdge, SmoothVertexMovesTowardsItsLegsInBothWindings) {
  const double rise[4] = {0.1, 0.2, 0.1, 0.2};
  for (double scale : kScales) {
    double normalZ[2];
    for (bool isReversed : {false, true}) {
      VemoVec3 start, normal;
      const VemoVec3 end = MovedCentre(isReversed, scale, rise, start, normal);
      normalZ[isReversed] = normal.Z();
      const VemoVec3 want = start + VemoVecOp::Scale(kZ, 0.1 * (0.2 / 0.3) * scale);
      EXPECT_LT(Dist(end, want), 1e-12 * scale) << "scale " << scale << " reversed " << isReversed;
    }
    EXPECT_LT(normalZ[0] * normalZ[1], 0.0) << "the windings give opposite normals";
  }
}

// A vertex moves unless its largest leg height is negligible (below 1e-6) against its longest
// leg, at every scale: a rise of 1e-8 of the run stays, one of 1e-5 moves.
TEST(VemoSubdivObjMakeEdge, LevelVertexStaysAtEveryScale) {
  for (double scale : kScales) {
    for (double r : {1e-8, 1e-5}) {
      const double rise[4] = {0.3 * r, 0.6 * r, 0.3 * r, 0.6 * r};
      VemoVec3 start, normal;
      const VemoVec3 end = MovedCentre(false, scale, rise, start, normal);
      const double want = r < 1e-6 ? 0.0 : 0.3 * r * (0.6 / 0.9) * scale;
      EXPECT_NEAR((end - start).Z(), want, 1e-3 * 0.3 * r * scale)
          << "scale " << scale << " rise " << r;
    }
  }
}

}  // namespace
