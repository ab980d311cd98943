// The surface of a cage does not depend on how it is written down: the faces' winding (reversed
// corner lists give the same points with negated normals, a mirrored cage the mirrored surface)
// nor the unit of length (a cage scaled and moved gives the same crease decisions and the network
// and the output scaled and moved with it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "elements/VemoElmObjDstIdxFaceShare_Access.h"
#include "elements/VemoElmObjDstIdxFaceShare_Object_IF.h"
#include "elements/VemoElmObjDstTess_Object_IF.h"
#include "elements/VemoElmObjSrcGen_Access.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "elements/VemoElmObjSrcParam_Object_IF.h"
#include "elements/VemoElmObjSrcPrmIO_Object_IF.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"
#include "shapes/VemoTestRun.h"
#include "shapes/VemoTestShapes.h"

namespace {

using shapes::Shape;

struct Point {
  VemoVec3 Pos;
  VemoVec3 Normal;
};

// Gen_MkPrm_Tess + Output_DstShare at one level for every edge.
std::vector<Point> Output(const Shape& shape, unsigned char level) {
  shapes::Pipeline run(shape);
  const VemoSDK_Enable enable;
  run.Run(level);
  std::vector<Point> p;
  for (const auto& [pos, normal] : run.Points()) p.push_back({pos, normal});
  return p;
}

// The patch network through the exchange object.
struct Network : shapes::Network {
  using shapes::Network::Network;
  // One character per edge: 's' smooth, 'c' crease.
  std::string Smooth() const {
    const VemoElmObjSrcPrmIO_Object& x = io.Object();
    std::string out;
    for (unsigned long e = 0; e < x.Edge.NumEdge(); ++e) out += x.Edge[e].IsSmooth ? 's' : 'c';
    return out;
  }
};

VemoVec3 Affine(VemoVec3 p, double factor, const VemoVec3& offset) {
  p *= factor;
  p += offset;
  return p;
}

double Diagonal(const Shape& s) { return 2.0 * s.Size(); }

VemoVec3 Flip(VemoVec3 v, unsigned char axis) {
  v[axis] = -v[axis];
  return v;
}

// Every point of a has, among the points of b at its nearest position, one with the expected
// normal (shared positions along creases carry one point per sector).
void ExpectSamePoints(const std::vector<Point>& a, const std::vector<Point>& b, double tol,
                      VemoVec3 (*posOf)(const VemoVec3&), VemoVec3 (*normalOf)(const VemoVec3&),
                      double normalTol) {
  ASSERT_EQ(a.size(), b.size());
  ASSERT_GT(a.size(), 0u);
  for (size_t i = 0; i < a.size(); ++i) {
    const VemoVec3 want = posOf(a[i].Pos), wantN = normalOf(a[i].Normal);
    double best = 1e300;
    for (const Point& q : b) best = std::min(best, (q.Pos - want).Length());
    ASSERT_LE(best, tol) << "point " << i;
    double bestN = 1e300;
    for (const Point& q : b) {
      if ((q.Pos - want).Length() <= best + tol)
        bestN = std::min(bestN, (q.Normal - wantN).Length());
    }
    EXPECT_LE(bestN, normalTol) << "point " << i;
  }
}

VemoVec3 Same(const VemoVec3& v) { return v; }
VemoVec3 Negated(const VemoVec3& v) { return VemoVec3(-v.X(), -v.Y(), -v.Z()); }
VemoVec3 FlipX(const VemoVec3& v) { return Flip(v, 0); }

// ---- The faces' winding ----

std::vector<Shape> WindingCages() {
  return {shapes::Bump2x2(),
          shapes::QuadCube(),
          shapes::QuadTorus(),
          shapes::CreasedQuadCube(),
          shapes::Jittered(shapes::QuadGrid(4, 3), 0.2),
          shapes::Star6(),
          shapes::Dodecahedron(),
          shapes::Prism(5, 2),
          shapes::CubeTwoFans()};
}

class Winding : public ::testing::TestWithParam<Shape> {};

TEST_P(Winding, ReversedCageGivesTheSamePointsWithNegatedNormals) {
  const Shape& shape = GetParam();
  ExpectSamePoints(Output(shape, 4), Output(shapes::Reversed(shape), 4), 1e-12 * Diagonal(shape),
                   Same, Negated, 1e-9);
}

TEST_P(Winding, MirroredCageGivesTheMirroredSurface) {
  const Shape& shape = GetParam();
  ExpectSamePoints(Output(shape, 4), Output(shapes::Mirrored(shape, 0), 4), 1e-12 * Diagonal(shape),
                   FlipX, FlipX, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cages, Winding, ::testing::ValuesIn(WindingCages()),
                         [](const auto& info) { return info.param.Name; });

// The smallest case: the raised centre of the grid is a regular vertex among regular boundary
// vertices, so its edge curves are the limit curves themselves and their legs lie in its
// tangent plane: it stays at its Catmull-Clark limit point (16 * 0.6 / 36) in both windings.
TEST(WindingBump, CentreStaysAtItsLimitPointInBothWindings) {
  const Shape shape = shapes::Bump2x2();
  Network a(shape), b(shapes::Reversed(shape));
  const VemoVec3 pa = a.io.Object().Vertex[4].Pos, pb = b.io.Object().Vertex[4].Pos;
  const double limit = 16.0 * 0.6 / 36.0;
  EXPECT_NEAR(pa.Z(), limit, 1e-12);
  EXPECT_NEAR(pa.Z(), pb.Z(), 1e-12);
  EXPECT_NEAR(pa.X(), 1.0, 1e-12);
  EXPECT_NEAR(pa.Y(), 1.0, 1e-12);
}

// ---- The unit of length ----

std::vector<Shape> ScaleCages() {
  return {shapes::Star6(),           shapes::Bump2x2(),   shapes::QuadTorus(),
          shapes::CreasedQuadCube(), shapes::Prism(5, 2), shapes::Dodecahedron()};
}

struct Frame {
  double Factor;
  bool IsMoved;  // also moved by 1e3 times the (scaled) diagonal
};

std::vector<Frame> Frames() {
  std::vector<Frame> out;
  for (double f : {1e-4, 1e-2, 1.0, 1e2, 1e4}) {
    out.push_back({f, false});
    out.push_back({f, true});
  }
  return out;
}

VemoVec3 OffsetOf(const Shape& shape, const Frame& frame) {
  const double d = frame.IsMoved ? 1e3 * frame.Factor * Diagonal(shape) : 0.0;
  return VemoVec3(d, -0.5 * d, 0.25 * d);
}

std::string FrameName(const Frame& f) {
  return "scale " + std::to_string(f.Factor) + (f.IsMoved ? " moved" : "");
}

class UnitOfLength : public ::testing::TestWithParam<Shape> {};

// The crease decisions are the same and the network's vertices and edge controls move with the
// cage.
TEST_P(UnitOfLength, NetworkScalesAndMovesWithTheCage) {
  const Shape& shape = GetParam();
  Network base(shape);
  const VemoElmObjSrcPrmIO_Object& x = base.io.Object();
  for (const Frame& frame : Frames()) {
    const VemoVec3 offset = OffsetOf(shape, frame);
    Network other(shapes::Moved(shape, frame.Factor, offset));
    const VemoElmObjSrcPrmIO_Object& y = other.io.Object();
    EXPECT_EQ(base.Smooth(), other.Smooth()) << FrameName(frame);
    ASSERT_EQ(x.Vertex.NumVertex(), y.Vertex.NumVertex());
    ASSERT_EQ(x.Edge.NumEdge(), y.Edge.NumEdge());
    const double tol = 1e-9 * frame.Factor * Diagonal(shape);
    auto map = [&](const VemoVec3& p) { return Affine(p, frame.Factor, offset); };
    double worst = 0.0;
    for (unsigned long v = 0; v < x.Vertex.NumVertex(); ++v)
      worst = std::max(worst, (map(x.Vertex[v].Pos) - y.Vertex[v].Pos).Length());
    for (unsigned long e = 0; e < x.Edge.NumEdge(); ++e) {
      ASSERT_EQ(x.Edge.AryOuter()[e].NumV(), y.Edge.AryOuter()[e].NumV());
      for (unsigned short k = 0; k < x.Edge.AryOuter()[e].NumV(); ++k)
        worst = std::max(worst, (map(x.Edge[e].Outer[k]) - y.Edge[e].Outer[k]).Length());
    }
    EXPECT_LE(worst, tol) << FrameName(frame);
  }
}

// The whole output: the same vertices, scaled and moved, with the same normals.
TEST_P(UnitOfLength, OutputScalesAndMovesWithTheCage) {
  const Shape& shape = GetParam();
  const std::vector<Point> a = Output(shape, 4);
  for (const Frame& frame : Frames()) {
    const VemoVec3 offset = OffsetOf(shape, frame);
    const std::vector<Point> b = Output(shapes::Moved(shape, frame.Factor, offset), 4);
    ASSERT_EQ(a.size(), b.size()) << FrameName(frame);
    const double tol = 1e-9 * frame.Factor * Diagonal(shape);
    double worst = 0.0, worstN = 0.0;
    for (size_t i = 0; i < a.size(); ++i) {
      worst = std::max(worst, (Affine(a[i].Pos, frame.Factor, offset) - b[i].Pos).Length());
      worstN = std::max(worstN, (a[i].Normal - b[i].Normal).Length());
    }
    EXPECT_LE(worst, tol) << FrameName(frame);
    EXPECT_LE(worstN, 1e-9) << FrameName(frame);
  }
}

INSTANTIATE_TEST_SUITE_P(Cages, UnitOfLength, ::testing::ValuesIn(ScaleCages()),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
