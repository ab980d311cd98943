// Projection plane on hand-made patch networks (flat meshes of quads, an n-gon ringed by pairs,
// pairs split one and both ways): every enabled edge frame unit and orthogonal, its sub axis
// into the side-0 surface, disabled frames zero, straight edges along their chord; the
// main-axis rule (wavy and not) against an independent reference; the internal-curve main axes
// alone. The internal-curve frames of whole runs are tested in VemoPatchObjProjPlaneNonStdTest.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "elements/VemoElmObjInfo_EdgeAxis.h"
#include "elements/VemoElmObjInfo_EdgeOuter.h"
#include "elements/VemoElmObjSrcParam_Object.h"
#include "foundation/VemoVecOp.h"
#include "patch/PatchTestMesh.h"
#include "patch/ProjPlaneTestNet.h"
#include "patch/VemoParamObjFromIO.h"
#include "patch/VemoPatchObjProjPlane.h"

using namespace patchtest;
using namespace projplanetest;

struct VemoPatchObjProjPlaneTestAccess {
  static VemoVec2 MainAxisCore(const VemoBezier3Line2& q) {
    return VemoPatchObjProjPlane::MainAxisCore(q);
  }
  static bool IsWaby(const VemoBezier3Line2& q) { return VemoPatchObjProjPlane::IsWaby(q); }
  static int AngleSign(const VemoVec2& start, const VemoVec2& v) {
    return VemoPatchObjProjPlane::AngleSign(start, v);
  }
  static void FrameProc(const VemoBezier3Line3& c, VemoAxis2& a) {
    VemoPatchObjProjPlane::FrameProc(c, a);
  }
  static void CorrectSubAxis(const VemoVec3& main, VemoVec3& sub) {
    VemoPatchObjProjPlane::CorrectSubAxis(main, sub);
  }
  // Runs the internal-curve main axes alone on a patch source whose frames are set by hand.
  static void NonStdMainAxis(const VemoSubdiv2GenObjInfo_Object& net,
                             VemoElmObjSrcParam_Object& src) {
    VemoPatchObjProjPlane stage;
    stage.m_Info = &net;
    stage.m_Src = &src;
    stage.NonStdMainAxis();
  }
};

namespace {

using Access = VemoPatchObjProjPlaneTestAccess;
using EdgeAxis = VemoElmObjInfo_EdgeAxis;
using VecOp = VemoVecOp;

const VemoVec3 kZ(0, 0, 1);

// ---- Frames of flat networks --------------------------------------------------------------

struct FlatCase {
  const char* name;
  Mesh (*make)();
};
const FlatCase kFlat[] = {
    {"CreasedGrid",
     [] {
       Mesh m = shapes::QuadGrid(2, 2);
       m.Crease = {{1, 4}, {4, 7}};
       return m;
     }},
    {"PentaFlower", shapes::FlowerWithLeaf},
    {"UVPair", shapes::UVPairQuad},
    {"VSandwich", shapes::VSandwich},
};

class ProjPlaneFlat : public ::testing::TestWithParam<FlatCase> {};

// A piece of an edge: its slot, its chord (from, to) and the side whose surface owns it (-1
// for a smooth or open piece shared by the edge).
struct Piece {
  unsigned char slot;
  double from, to;
  int side;
};

TEST_P(ProjPlaneFlat, EnabledFramesAreUnitInThePlaneAlongTheChordAndPointIntoSide0) {
  Net n;
  BuildNet(GetParam().make(), n);
  VemoElmObjSrcParam_Object src;
  VemoPatchObjProjPlane().Exec(n.net, src);
  ASSERT_EQ(src.Topo.Edge.NumEdge(), n.d.EdgeEnd.size());

  for (unsigned long e = 0; e < n.d.EdgeEnd.size(); ++e) {
    const bool nonCrease = n.d.Smooth[e] || n.d.Open[e];
    // Built in place: assigning a list to an empty vector trips a false null-pointer warning
    // of GCC 12 in Release builds.
    const std::vector<Piece> pieces = [&]() -> std::vector<Piece> {
      if (n.d.EdgeType[e] == 0) {
        if (nonCrease) return {{EdgeAxis::Std_NonCrease(), 0, 1, -1}};
        return {{EdgeAxis::Std_Crease_Left(), 0, 1, 0}, {EdgeAxis::Std_Crease_Right(), 0, 1, 1}};
      }
      if (nonCrease) {
        return {{EdgeAxis::Ext_Start_NonCrease(), 0, .5, -1},
                {EdgeAxis::Ext_End_NonCrease(), .5, 1, -1},
                {EdgeAxis::Ext_All_NonCrease(), 0, 1, -1}};
      }
      return {{EdgeAxis::Ext_Start_Crease_Left(), 0, .5, 0},
              {EdgeAxis::Ext_Start_Crease_Right(), 0, .5, 1},
              {EdgeAxis::Ext_End_Crease_Left(), .5, 1, 0},
              {EdgeAxis::Ext_End_Crease_Right(), .5, 1, 1},
              {EdgeAxis::Ext_All_Crease_Left(), 0, 1, 0},
              {EdgeAxis::Ext_All_Crease_Right(), 0, 1, 1}};
    }();
    ASSERT_EQ(src.Geom.Edge.AryAxis()[e].NumV(), pieces.size()) << "edge " << e;
    for (const Piece& p : pieces) {
      const std::string where = std::string(GetParam().name) + " edge " + std::to_string(e) +
                                " frame " + std::to_string(p.slot);
      const VemoElmObjSrcParam_EdgeAxisInfo& frame = src.Geom.Edge[e].Axis[p.slot];
      // The halves of an extended crease edge belong to the sides that split it.
      const bool half = n.d.EdgeType[e] == 1 && !nonCrease && p.to - p.from < 1;
      const Corner owner = p.side >= 0 ? n.d.Side[p.side][e] : Corner{};
      const bool enabled = !half || SplitsSide(n.d.Kind[owner.Face], owner.Unit);
      EXPECT_EQ(frame.EnableAxis, enabled) << where;
      if (!enabled) {
        EXPECT_TRUE(IsZero(frame.Axis)) << where;
        continue;
      }
      ExpectUnitFrame(frame.Axis, where);
      EXPECT_NEAR(frame.Axis.MainAxis().Z(), 0.0, 1e-12) << where;
      EXPECT_NEAR(frame.Axis.SubAxis().Z(), 0.0, 1e-12) << where;
      const VemoVec3 chord = n.EdgePoint(e, p.to) - n.EdgePoint(e, p.from);
      const VemoVec3 along = chord.Normalize();
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(frame.Axis.MainAxis()[c], along[c], 1e-12) << where;
      // Into the side-0 surface, away from the side-1 surface.
      const VemoVec3 mid = n.EdgePoint(e, (p.from + p.to) / 2);
      for (int s = 0; s < 2; ++s) {
        if (p.side >= 0 && p.side != s) continue;
        const Corner c = n.d.Side[s][e];
        if (c.Face == gVemoNoElement) continue;
        const double into =
            VecOp::Dot(frame.Axis.SubAxis(), (n.Centroid(c.Face) - mid).Normalize());
        if (s == 0) {
          EXPECT_GT(into, 0.1) << where;
        } else {
          EXPECT_LT(into, -0.1) << where;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Meshes, ProjPlaneFlat, ::testing::ValuesIn(kFlat),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VemoPatchObjProjPlane, CopiesTopologyOuterPointsAndInnerSlots) {
  Net n;
  BuildNet(shapes::FlowerWithLeaf(), n);
  VemoElmObjSrcParam_Object src;
  VemoPatchObjProjPlane().Exec(n.net, src);
  ExpectTopology(n.m, n.d, src.Topo);
  for (unsigned long e = 0; e < n.d.EdgeEnd.size(); ++e) {
    for (unsigned short k = 0; k < src.Geom.Edge.AryOuter()[e].NumV(); ++k) {
      EXPECT_EQ(src.Geom.Edge[e].Outer[k].X(), n.net.Geom.Edge[e].Outer[k].X());
      EXPECT_EQ(src.Geom.Edge[e].Outer[k].Y(), n.net.Geom.Edge[e].Outer[k].Y());
    }
  }
  for (unsigned long f = 0; f < n.m.Face.size(); ++f) {
    ASSERT_EQ(src.Geom.Surface.AryInner()[f].NumV(), n.net.Geom.Surface.AryInner()[f].NumV());
    for (unsigned short k = 0; k < src.Geom.Surface.AryInner()[f].NumV(); ++k) {
      EXPECT_EQ(src.Geom.Surface[f].Inner[k].Y(), n.net.Geom.Surface[f].Inner[k].Y());
    }
  }
}

TEST(VemoPatchObjProjPlane, ExtendedCreaseBetweenAPairAndAQuadDisablesTheQuadsHalves) {
  Net n;
  BuildNet(shapes::FlowerWithLeaf(), n);
  VemoElmObjSrcParam_Object src;
  VemoPatchObjProjPlane().Exec(n.net, src);
  // Edge 5-6: side 0 the pair (face 1, split side 2), side 1 the standard quad beyond it.
  unsigned long e = 0;
  while (n.d.EdgeEnd[e] != Key(5, 6)) ++e;
  ASSERT_EQ(n.d.Side[0][e].Face, 1u);
  ASSERT_EQ(n.d.Side[1][e].Face, 6u);
  const auto* frames = src.Geom.Edge[e].Axis;
  EXPECT_TRUE(frames[EdgeAxis::Ext_Start_Crease_Left()].EnableAxis);
  EXPECT_TRUE(frames[EdgeAxis::Ext_End_Crease_Left()].EnableAxis);
  EXPECT_FALSE(frames[EdgeAxis::Ext_Start_Crease_Right()].EnableAxis);
  EXPECT_FALSE(frames[EdgeAxis::Ext_End_Crease_Right()].EnableAxis);
  EXPECT_TRUE(IsZero(frames[EdgeAxis::Ext_Start_Crease_Right()].Axis));
  EXPECT_TRUE(IsZero(frames[EdgeAxis::Ext_End_Crease_Right()].Axis));
  ExpectUnitFrame(frames[EdgeAxis::Ext_All_Crease_Left()].Axis, "all left");
  ExpectUnitFrame(frames[EdgeAxis::Ext_All_Crease_Right()].Axis, "all right");
}

TEST(VemoPatchObjProjPlane, OpenEdgeWithItsSurfaceOnSide1TakesThatSurfacesSubAxisNegated) {
  // In a single quad (0, 1, 3, 2) the top edge 2-3 is run 3 -> 2, against its stored direction.
  Net n;
  BuildNet(shapes::QuadGrid(1, 1), n);
  VemoElmObjSrcParam_Object src;
  VemoPatchObjProjPlane().Exec(n.net, src);
  unsigned long e = 0;
  while (n.d.EdgeEnd[e] != Key(2, 3)) ++e;
  ASSERT_EQ(n.d.Side[0][e].Face, gVemoNoElement);
  const VemoAxis2& a = src.Geom.Edge[e].Axis[EdgeAxis::Std_NonCrease()].Axis;
  // The quad lies below (-y): the frame is laid as if it were on side 0 of the edge 2 -> 3.
  EXPECT_NEAR(a.MainAxis().X(), 1.0, 1e-12);
  EXPECT_NEAR(a.SubAxis().Y(), 1.0, 1e-12);
}

TEST(VemoPatchObjProjPlane, NetworkWithoutTopologyGivesAnEmptySource) {
  Net n;
  BuildNet(shapes::QuadGrid(1, 1), n);
  VemoElmObjSrcParam_Object src;
  VemoPatchObjProjPlane().Exec(n.net, src);
  ASSERT_EQ(src.Topo.Vertex.NumVertex(), 4u);
  VemoSubdiv2GenObjInfo_Object empty;
  VemoPatchObjProjPlane().Exec(empty, src);
  EXPECT_EQ(src.Topo.Vertex.NumVertex(), 0u);
  EXPECT_EQ(src.Geom.Edge.NumEdge(), 0u);
}

// ---- Main-axis rule -----------------------------------------------------------------------

// ---- Main-axis rule -----------------------------------------------------------------------

VemoVec2 Unit2(double x, double y) {
  const double l = std::hypot(x, y);
  return l < 1e-6 ? VemoVec2(0, 0) : VemoVec2(x / l, y / l);
}

// The rule written out on a planar cubic whose chord runs along +x: the bisector of the curve's
// extreme tangent directions, from its tangent at many points: the
// direction turned furthest each way from the start tangent (a C-shaped curve's extremes are its
// end tangents, an S-shaped one's include the tangent at its inflection).
VemoVec2 ReferenceMain(const VemoVec2 (&q)[4]) {
  auto tangent = [&](double t) {
    const double s = 1 - t;
    return VemoVec2(3 * (s * s * (q[1][0] - q[0][0]) + 2 * s * t * (q[2][0] - q[1][0]) +
                         t * t * (q[3][0] - q[2][0])),
                    3 * (s * s * (q[1][1] - q[0][1]) + 2 * s * t * (q[2][1] - q[1][1]) +
                         t * t * (q[3][1] - q[2][1])));
  };
  const VemoVec2 a = Unit2(q[1].X() - q[0].X(), q[1].Y() - q[0].Y());
  double low = 0, high = 0;
  VemoVec2 lowDir = a, highDir = a;
  const int n = 200000;
  for (int i = 0; i <= n; ++i) {
    const VemoVec2 d = tangent(double(i) / n);
    const VemoVec2 u = Unit2(d.X(), d.Y());
    const double phi = std::atan2(a.X() * u.Y() - a.Y() * u.X(), a.X() * u.X() + a.Y() * u.Y());
    if (phi < low) low = phi, lowDir = u;
    if (phi > high) high = phi, highDir = u;
  }
  return Unit2(lowDir.X() + highDir.X(), lowDir.Y() + highDir.Y());
}

struct CurveCase {
  const char* name;
  VemoVec2 q[4];
  bool wavy;
};
const CurveCase kCurves[] = {
    {"Straight", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, false},
    {"CShape", {{0, 0}, {1, 1}, {2, 1.5}, {3, 0}}, false},
    {"SShape", {{0, 0}, {1, 0.8}, {2, -0.3}, {3, 0}}, true},
    {"SShapeMirrored", {{0, 0}, {1, -0.8}, {2, 0.3}, {3, 0}}, true},
    // Both end tangents lean up; the inflection's tangent leans down.
    {"SShapeBothEndsUp", {{0, 0}, {1, 1}, {2, -0.5}, {3, 0.2}}, true},
    {"CShapeSymmetric", {{0, 0}, {1, 1}, {2, 1}, {3, 0}}, false},
    // Wavy by a hair, with y'' the same at both ends: nearly the chord.
    {"WavyWithFlatSecondDerivative", {{0, 0}, {1, 0}, {2, 0}, {3, 1e-8}}, true},
    {"SymmetricS", {{0, 0}, {1, 0.5}, {2, -0.5}, {3, 0}}, true},
    // Unevenly spaced control points: wavy, with its inflection near the start.
    {"InflectionOutside", {{0, 0}, {1, 1}, {1.2, 1.5}, {3, 1.6}}, true},
};

class MainAxisRule : public ::testing::TestWithParam<CurveCase> {};

TEST_P(MainAxisRule, MatchesTheReference) {
  const CurveCase& c = GetParam();
  VemoBezier3Line2 q(c.q);
  EXPECT_EQ(Access::IsWaby(q), c.wavy);
  const VemoVec2 got = Access::MainAxisCore(q);
  const VemoVec2 want = ReferenceMain(c.q);
  EXPECT_NEAR(got.X(), want.X(), 1e-9);
  EXPECT_NEAR(got.Y(), want.Y(), 1e-9);
  EXPECT_NEAR(std::hypot(got.X(), got.Y()), 1.0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Curves, MainAxisRule, ::testing::ValuesIn(kCurves),
                         [](const auto& info) { return std::string(info.param.name); });

// A curve whose turn at its second control point goes through zero changes the wavy test's
// answer but not its main axis: the inflection has reached the start, where the wavy rule's
// extremes are the end tangents of the C-shaped rule.
TEST(MainAxisRule, CrossingTheWavyTestDoesNotMoveTheAxis) {
  for (const double lift : {0.3, 1.0, -0.7}) {
    VemoVec2 got[2];
    for (int side = 0; side < 2; ++side) {
      const double eps = side == 0 ? 1e-9 : -1e-9;
      const VemoVec2 q[4] = {{0, 0}, {1, 0}, {2, eps}, {3, lift}};
      EXPECT_EQ(Access::IsWaby(VemoBezier3Line2(q)), (eps < 0) == (lift > 0)) << lift;
      got[side] = Access::MainAxisCore(VemoBezier3Line2(q));
    }
    EXPECT_NEAR(got[0].X(), got[1].X(), 1e-7) << lift;
    EXPECT_NEAR(got[0].Y(), got[1].Y(), 1e-7) << lift;
  }
}

TEST(MainAxisRule, TheWavyRuleDiffersFromTheMeanTangentOnAnSShape) {
  const VemoVec2 q[4] = {{0, 0}, {1, 0.8}, {2, -0.3}, {3, 0}};
  const VemoVec2 got = Access::MainAxisCore(VemoBezier3Line2(q));
  const VemoVec2 mean =
      Unit2(Unit2(1, 0.8).X() + Unit2(1, 0.3).X(), Unit2(1, 0.8).Y() + Unit2(1, 0.3).Y());
  EXPECT_GT(std::fabs(got.Y() - mean.Y()), 0.1);
}

// Where AngleSign gives a sign, atan2 of the two parts gives a nonzero angle of that sign: the
// wavy rule then settles its comparisons with 0 without the angle. Parts of every size, signed
// zeros, infinities and NaNs included.
TEST(MainAxisRule, AngleSignIsTheSignOfTheAngleWhereItGivesOne) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double values[] = {0.0,   -0.0,   1e-320, -1e-320, 1e-300, 1e-151, 1e-150, -1e-150,
                           1e-20, 0.5,    -0.5,   1.0,     -1.0,   3.0,    1e100,  1e149,
                           1e150, -1e150, 1e300,  inf,     -inf,   nan};
  int settled = 0;
  for (double sx : values) {
    for (double sy : values) {
      for (double vx : values) {
        for (double vy : values) {
          const VemoVec2 start(sx, sy), v(vx, vy);
          const int sign = Access::AngleSign(start, v);
          if (sign == 0) continue;
          ++settled;
          const double phi = std::atan2(sx * vy - sy * vx, sx * vx + sy * vy);
          if (sign > 0) {
            EXPECT_GT(phi, 0.0) << sx << " " << sy << " " << vx << " " << vy;
          } else {
            EXPECT_LT(phi, 0.0) << sx << " " << sy << " " << vx << " " << vy;
          }
        }
      }
    }
  }
  EXPECT_GT(settled, 0);
}

// An S-shaped bottom edge of one flat quad, laid in the world at an angle: the frame follows the
// wavy rule in the plane of the chord and the first sub axis.
TEST(VemoPatchObjProjPlane, SShapedEdgeTakesTheWavyRule) {
  Mesh m = shapes::QuadGrid(1, 1);
  const double c = std::cos(0.3), s = std::sin(0.3);
  auto turn = [&](double x, double y) { return VemoVec3(c * x - s * y, s * x + c * y, 0); };
  for (VemoVec3& p : m.Pos) p = turn(p.X() * 3, p.Y() * 3);
  Net n;
  BuildNet(m, n);
  unsigned long e = 0;
  while (n.d.EdgeEnd[e] != Key(0, 1)) ++e;
  const VemoVec2 q[4] = {{0, 0}, {1, 0.8}, {2, -0.3}, {3, 0}};
  n.net.Geom.Edge[e].Outer[0] = turn(q[1].X(), q[1].Y());
  n.net.Geom.Edge[e].Outer[1] = turn(q[2].X(), q[2].Y());
  VemoElmObjSrcParam_Object src;
  VemoPatchObjProjPlane().Exec(n.net, src);
  const VemoAxis2& a = src.Geom.Edge[e].Axis[EdgeAxis::Std_NonCrease()].Axis;
  const VemoVec2 d = ReferenceMain(q);  // the frame's y is the world's turned y (into the quad)
  const VemoVec3 want = turn(d.X(), d.Y());
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(a.MainAxis()[k], want[k], 1e-9);
  ExpectUnitFrame(a, "S edge");
  EXPECT_GT(VecOp::Dot(a.SubAxis(), turn(0, 1)), 0.5);
}

TEST(VemoPatchObjProjPlane, SubAxisCorrection) {
  // Perpendicular to the old sub axis: unchanged; parallel: zero.
  VemoVec3 sub(0, 1, 0);
  Access::CorrectSubAxis(VemoVec3(1, 0, 0), sub);
  EXPECT_EQ(sub.X(), 0.0);
  EXPECT_EQ(sub.Y(), 1.0);
  EXPECT_EQ(sub.Z(), 0.0);
  sub = VemoVec3(0, 2, 0);
  Access::CorrectSubAxis(VemoVec3(0, 1, 0), sub);
  EXPECT_EQ(sub.Length(), 0.0);
}

// Curves that bend across the plane of their chord and sub axis (the sub axis runs along a
// thin rim, the curve turns round it), so that they lie on a line in that plane and run past
// their end point along the chord. The main axis keeps the whole curve moving forwards along
// it: the derivative the generators divide by keeps one sign.
struct UTurnCase {
  const char* name;
  VemoVec3 p[4];
  VemoVec3 sub;
};
const UTurnCase kUTurns[] = {
    {"RoundARim", {{0, 0, 0}, {0.967, 0, 0.3}, {1.745, 0, 0.5}, {1.45, 0, 0}}, {0, 1, 0}},
    // The same with a sideways offset at rounding size, which the plane's wavy test sees.
    {"RoundARimWithRounding",
     {{0, 0, 0}, {0.967, -1e-17, 0.3}, {1.745, 1e-17, 0.5}, {1.45, 0, 0}},
     {0, 1, 0}},
    {"BackAtTheStart", {{0, 0, 0}, {-0.4, 0, 0.3}, {-0.3, 0, 0.6}, {1, 0, 0.2}}, {0, 1, 0}},
};

void PrintTo(const UTurnCase& c, std::ostream* os) { *os << c.name; }

class MainAxisUTurn : public ::testing::TestWithParam<UTurnCase> {};

TEST_P(MainAxisUTurn, KeepsTheCurveMovingForwardsAlongTheMainAxis) {
  const UTurnCase& c = GetParam();
  const VemoBezier3Line3 curve(c.p);
  VemoAxis2 a(VemoVec3(0, 0, 0), c.sub);
  Access::FrameProc(curve, a);
  ExpectUnitFrame(a, c.name);
  double least = 1.0;
  for (int i = 0; i <= 100; ++i) {
    const double t = i / 100.0, s = 1.0 - t;
    // B'(t) of the cubic, from its control points.
    const VemoVec3 d = VecOp::Scale(c.p[1] - c.p[0], 3 * s * s) +
                       VecOp::Scale(c.p[2] - c.p[1], 6 * s * t) +
                       VecOp::Scale(c.p[3] - c.p[2], 3 * t * t);
    least = std::fmin(least, VecOp::Dot(d, a.MainAxis()) / d.Length());
  }
  EXPECT_GT(least, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Curves, MainAxisUTurn, ::testing::ValuesIn(kUTurns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VemoPatchObjProjPlane, DegenerateSubAxisLaysTheCurveInTheWorldXYPlane) {
  // A zero sub axis: the frame is the unit rotation, so the main axis comes from the world x
  // and y of the curve, and the sub axis stays zero.
  const VemoVec3 p[4] = {VemoVec3(0, 0, 0), VemoVec3(1, 1, 5), VemoVec3(2, 1, 5),
                         VemoVec3(3, 0, 0)};
  VemoAxis2 a(VemoVec3(0, 0, 0), VemoVec3(0, 0, 0));
  Access::FrameProc(VemoBezier3Line3(p), a);
  EXPECT_NEAR(a.MainAxis().X(), 1.0, 1e-12);
  EXPECT_NEAR(a.MainAxis().Y(), 0.0, 1e-12);
  EXPECT_EQ(a.MainAxis().Z(), 0.0);
  EXPECT_EQ(a.SubAxis().Length(), 0.0);
}

TEST(VemoPatchObjProjPlane, InternalCurveMainAxesRunAlongStraightMiddleCurves) {
  // The middle curves of the pairs of UVPair are straight lines between the centres of their
  // split sides: with a sub axis set in the plane, each main axis is the unit chord.
  Net n;
  BuildNet(shapes::UVPairQuad(), n);
  for (unsigned long f = 0; f < n.m.Face.size(); ++f) {
    if (n.d.Kind[f] == 0 || n.d.Kind[f] == 1) continue;
    const unsigned short nc = 4;
    for (unsigned short side = 0; side < nc; ++side) {
      const unsigned long e = n.d.Unit[f][side].first;
      if (n.d.EdgeType[e] != 1) continue;
      // Centre slots on the straight middle curve: a third of the way from each centre.
      const VemoVec3 c0 = n.EdgePoint(e, 0.5);
      const VemoVec3 c2 = n.EdgePoint(n.d.Unit[f][(side + 2) % 4].first, 0.5);
      const unsigned short slot =
          n.d.Kind[f] == 4 ? std::vector<unsigned short>{2, 22, 9, 29}[side]
                           : (n.d.Kind[f] == 2 ? (side == 0 ? 2 : 9) : (side == 1 ? 4 : 11));
      n.net.Geom.Surface[f].Inner[slot] = c0 + VecOp::Scale(c2 - c0, 1.0 / 3);
    }
  }
  VemoElmObjSrcParam_Object src;
  VemoPatchObjProjPlane().Exec(n.net, src);
  unsigned long r = 0;
  for (unsigned long f = 0; f < n.m.Face.size(); ++f) {
    if (n.d.Kind[f] == 0) continue;
    for (unsigned short k = 0; k < src.Geom.NonStdSurface[r].NumAxis; ++k) {
      src.Geom.NonStdSurface[r].Axis[k] = VemoAxis2(VemoVec3(0, 0, 0), VemoVec3(0.3, 0.7, 0));
    }
    ++r;
  }
  Access::NonStdMainAxis(n.net, src);
  r = 0;
  for (unsigned long f = 0; f < n.m.Face.size(); ++f) {
    if (n.d.Kind[f] == 0) continue;
    if (n.d.Kind[f] == 4) {
      // U curve from the centre of side 0 to side 2, V curve from side 1 to side 3.
      for (int k = 0; k < 2; ++k) {
        const VemoVec3 from = n.EdgePoint(n.d.Unit[f][k == 0 ? 0 : 1].first, 0.5);
        const VemoVec3 to = n.EdgePoint(n.d.Unit[f][k == 0 ? 2 : 3].first, 0.5);
        const VemoVec3 want = (to - from).Normalize();
        const VemoAxis2& a = src.Geom.NonStdSurface[r].Axis[k];
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(a.MainAxis()[c], want[c], 1e-12) << "curve " << k;
        ExpectUnitFrame(a, "internal curve");
      }
    }
    ++r;
  }
}

}  // namespace
