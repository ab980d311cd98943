// The tests' Catmull-Clark limit reference (support/VemoTestLimit.h) against exact values: a
// regular torus cage is a periodic bicubic B-spline, a flat grid stays in its plane, the rim of
// an open grid is the cubic B-spline of its rim polygon, a cube with every edge creased is the
// cube, and limit points and smooth normals do not move under more rounds; the nearest-triangle
// tree against brute force; today's pipeline on a round torus against the reference.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "foundation/VemoVecOp.h"
#include "sdk/VemoSDK_Enable.h"
#include "shapes/VemoTestShapes.h"
#include "support/VemoTestCompare.h"
#include "support/VemoTestLimit.h"
#include "support/VemoTestLimitCheck.h"
#include "support/VemoTestRefMesh.h"
#include "support/VemoTestTriangleTree.h"

namespace {

using shapes::Shape;
using vemotest::LimitSurface;
using vemotest::RefMesh;
using vemotest::TriangleTree;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double Degrees(const VemoVec3& a, const VemoVec3& b) { return vemotest::LimitCheck::Degrees(a, b); }

// The uniform cubic B-spline weights of the control points i - 1 .. i + 2 at i + t, t in [0, 1),
// and their derivatives.
std::array<double, 4> Basis(double t) {
  const double s = 1 - t;
  return {s * s * s / 6, (3 * t * t * t - 6 * t * t + 4) / 6,
          (-3 * t * t * t + 3 * t * t + 3 * t + 1) / 6, t * t * t / 6};
}
std::array<double, 4> Slope(double t) {
  const double s = 1 - t;
  return {-s * s / 2, (3 * t * t - 4 * t) / 2, (-3 * t * t + 2 * t + 1) / 2, t * t / 2};
}
long Wrap(long i, long n) { return ((i % n) + n) % n; }
double WrapNear(double x, double period) {
  return period > 0 ? x - period * std::round(x / period) : x;
}

// Parameters followed through RefMesh rounds: a face point takes the mean of its corners', an
// edge point (of a crease edge only, with `creasesOnly`) the mean of its ends', a vertex point
// keeps its own; differences are taken modulo the period (0: none) so that faces across the
// seam of a closed surface average right. Unknown parameters are NaN and stay so.
struct Tracked {
  RefMesh Mesh;
  std::vector<std::array<double, 2>> Param;
};
Tracked Track(const Shape& cage, std::vector<std::array<double, 2>> param,
              std::array<double, 2> period, int rounds, bool creasesOnly) {
  Tracked t{RefMesh(cage), std::move(param)};
  auto mean = [&](const std::vector<unsigned long>& of) {
    std::array<double, 2> m = t.Param[of[0]];
    for (int k = 0; k < 2; ++k) {
      double sum = 0;
      for (unsigned long v : of) sum += WrapNear(t.Param[v][k] - t.Param[of[0]][k], period[k]);
      m[k] += sum / double(of.size());
    }
    return m;
  };
  for (int r = 0; r < rounds; ++r) {
    const RefMesh& m = t.Mesh;
    std::vector<std::array<double, 2>> next(m.NumFace() + m.EdgeList.size() + m.M.Pos.size(),
                                            {kNaN, kNaN});
    for (unsigned long f = 0; f < m.NumFace() && !creasesOnly; ++f)
      next[m.FacePoint(f)] = mean(m.M.Face[f]);
    for (unsigned long e = 0; e < m.EdgeList.size(); ++e) {
      if (creasesOnly && !m.EdgeCrease[e]) continue;
      const auto& p = m.EdgeList[e];
      next[m.NumFace() + e] = mean({p.first, p.second});
    }
    for (unsigned long v = 0; v < m.M.Pos.size(); ++v) next[m.VertexPoint(v)] = t.Param[v];
    t.Mesh = m.Step();
    t.Param = next;
  }
  return t;
}

// ---- A regular torus: the periodic bicubic B-spline of its cage ----

struct Torus {
  static constexpr unsigned long kU = 8, kV = 6;
  Shape cage = shapes::QuadTorus(kU, kV, 3.0, 1.0);  // vertex (i, j) is i kV + j

  const VemoVec3& At(long i, long j) const { return cage.Pos[Wrap(i, kU) * kV + Wrap(j, kV)]; }
  // The surface point and its two partial derivatives at (u, v).
  std::array<VemoVec3, 3> Eval(double u, double v) const {
    const long i = long(std::floor(u)), j = long(std::floor(v));
    const auto bu = Basis(u - i), bv = Basis(v - j), du = Slope(u - i), dv = Slope(v - j);
    std::array<VemoVec3, 3> s = {VemoVec3(0, 0, 0), VemoVec3(0, 0, 0), VemoVec3(0, 0, 0)};
    for (int a = 0; a < 4; ++a) {
      for (int b = 0; b < 4; ++b) {
        const VemoVec3& p = At(i - 1 + a, j - 1 + b);
        s[0] += VemoVecOp::Scale(p, bu[a] * bv[b]);
        s[1] += VemoVecOp::Scale(p, du[a] * bv[b]);
        s[2] += VemoVecOp::Scale(p, bu[a] * dv[b]);
      }
    }
    return s;
  }
  std::vector<std::array<double, 2>> Params() const {
    std::vector<std::array<double, 2>> p;
    for (unsigned long i = 0; i < kU; ++i) {
      for (unsigned long j = 0; j < kV; ++j) p.push_back({double(i), double(j)});
    }
    return p;
  }
};

// Every limit point is the B-spline at its parameter, every normal the B-spline's normal.
TEST(LimitReference, TorusVerticesAreTheBicubicBSpline) {
  const Torus torus;
  const int rounds = 3;
  const Tracked t =
      Track(torus.cage, torus.Params(), {double(Torus::kU), double(Torus::kV)}, rounds, false);
  const LimitSurface limit(torus.cage, rounds);
  ASSERT_EQ(limit.Pos().size(), t.Param.size());
  const double tol = 1e-9 * limit.Diagonal();
  for (unsigned long v = 0; v < t.Param.size(); ++v) {
    const auto s = torus.Eval(t.Param[v][0], t.Param[v][1]);
    ASSERT_LT((limit.Pos()[v] - s[0]).Length(), tol) << "vertex " << v;
    ASSERT_LT(Degrees(limit.VertexNormal(v), VemoVecOp::Cross(s[1], s[2])), 1e-6) << "vertex " << v;
  }
}

// Points anywhere on the B-spline lie within 1e-4 of the diagonal of the limit mesh (its flat
// triangles are all the error there is), with normals within half a degree.
TEST(LimitReference, TorusSurfaceLiesOnTheLimitMesh) {
  const Torus torus;
  const LimitSurface limit(torus.cage, 5);
  std::mt19937 random(5);
  std::uniform_real_distribution<double> u(0.0, double(Torus::kU)), v(0.0, double(Torus::kV));
  double worst = 0, worstDeg = 0;
  for (int k = 0; k < 2000; ++k) {
    const auto s = torus.Eval(u(random), v(random));
    const LimitSurface::Point at = limit.Nearest(s[0]);
    worst = std::max(worst, at.Distance / limit.Diagonal());
    worstDeg = std::max(worstDeg, Degrees(at.Normal, VemoVecOp::Cross(s[1], s[2])));
  }
  EXPECT_LT(worst, 1e-4);
  EXPECT_LT(worstDeg, 0.5);
}

// ---- Creases and boundaries ----

// A grid with a creased line across it, turned out of the axes: every limit point stays in its
// plane and every corner normal of every triangle is the plane's normal.
TEST(LimitReference, FlatGridStaysInItsPlane) {
  Shape grid = shapes::WithCreases(shapes::QuadGrid(3, 2), "CreasedGrid", {{1, 5}, {5, 9}});
  const VemoVec3 axis = VemoVec3(1, 2, 3) / std::sqrt(14.0);
  const double a = 0.7;
  auto turn = [&](const VemoVec3& p) {
    return VemoVecOp::Scale(p, std::cos(a)) +
           VemoVecOp::Scale(VemoVecOp::Cross(axis, p), std::sin(a)) +
           VemoVecOp::Scale(axis, VemoVecOp::Dot(axis, p) * (1 - std::cos(a)));
  };
  for (VemoVec3& p : grid.Pos) p = turn(p);
  const VemoVec3 normal = turn(VemoVec3(0, 0, 1)), origin = grid.Pos[0];
  const LimitSurface limit(grid, 4);
  for (const VemoVec3& p : limit.Pos())
    ASSERT_NEAR(VemoVecOp::Dot(p - origin, normal), 0.0, 1e-12 * limit.Diagonal());
  for (unsigned long t = 0; t < limit.NumTriangle(); ++t) {
    for (unsigned corner : limit.Triangle(t)) {
      const VemoVec3 n = limit.OnTriangle(t, limit.Pos()[corner]).Normal;
      ASSERT_GT(VemoVecOp::Dot(n, normal), 1.0 - 1e-12) << "triangle " << t;
    }
  }
}

// The rim of an open grid (every corner of valence two, so on the crease rule) is the closed
// cubic B-spline of its rim polygon, and the normals there are square to its tangent.
TEST(LimitReference, OpenGridRimIsTheCubicBSplineOfItsPolygon) {
  const Shape grid = shapes::QuadGrid(3, 2, shapes::Waves(0.4));
  const std::vector<unsigned long> rim = {0, 1, 2, 3, 7, 11, 10, 9, 8, 4};
  std::vector<std::array<double, 2>> param(grid.Pos.size(), {kNaN, kNaN});
  for (unsigned long k = 0; k < rim.size(); ++k) param[rim[k]] = {double(k), 0.0};
  const int rounds = 4;
  const Tracked t = Track(grid, param, {double(rim.size()), 0.0}, rounds, true);
  const LimitSurface limit(grid, rounds);
  const long n = long(rim.size());
  unsigned long onRim = 0;
  for (unsigned long v = 0; v < t.Param.size(); ++v) {
    if (std::isnan(t.Param[v][0])) continue;
    ++onRim;
    const double s = t.Param[v][0] - n * std::floor(t.Param[v][0] / n);
    const long i = long(std::floor(s));
    const auto b = Basis(s - i), d = Slope(s - i);
    VemoVec3 point(0, 0, 0), tangent(0, 0, 0);
    for (int k = 0; k < 4; ++k) {
      point += VemoVecOp::Scale(grid.Pos[rim[Wrap(i - 1 + k, n)]], b[k]);
      tangent += VemoVecOp::Scale(grid.Pos[rim[Wrap(i - 1 + k, n)]], d[k]);
    }
    ASSERT_LT((limit.Pos()[v] - point).Length(), 1e-9 * limit.Diagonal()) << "rim vertex " << v;
    ASSERT_NEAR(VemoVecOp::Dot(limit.VertexNormal(v), tangent) / tangent.Length(), 0.0, 1e-9);
  }
  EXPECT_EQ(onRim, rim.size() << rounds);
}

// A cube with every edge creased is the cube: each face stays flat with its own normal, and at
// an edge the side a point is seen from picks the face.
TEST(LimitReference, AllCreasedCubeIsTheCube) {
  const LimitSurface limit(shapes::AllCreased(shapes::BitCube()), 4);
  for (const VemoVec3& p : limit.Pos()) {
    double off = 1;
    for (int k = 0; k < 3; ++k) off = std::min({off, std::fabs(p[k]), std::fabs(p[k] - 1)});
    ASSERT_LT(off, 1e-12);
  }
  const VemoVec3 onEdge(0.4, 0.0, 0.0), down(0, 0, -1), front(0, -1, 0);
  const LimitSurface::Point at = limit.Nearest(onEdge);
  EXPECT_LT(at.Distance, 1e-12);
  EXPECT_LT(Degrees(limit.FacingSide(at, onEdge, VemoVecOp::Scale(down, 1e-2)).Normal, down), 1e-9);
  EXPECT_LT(Degrees(limit.FacingSide(at, onEdge, VemoVecOp::Scale(front, 1e-2)).Normal, front),
            1e-9);
  // A little inside the front face, seen from below: the bottom face at the edge.
  const VemoVec3 inside(0.4, 0.0, 0.01);
  const LimitSurface::Point fromBelow =
      limit.FacingSide(limit.Nearest(inside), inside, VemoVecOp::Scale(down, 1e-2));
  EXPECT_LT(Degrees(fromBelow.Normal, down), 1e-9);
  EXPECT_NEAR(fromBelow.Distance, 0.01, 1e-12);
}

// ---- More rounds: the limit masks and the smooth tangent masks are exact ----

struct RoundsCase {
  Shape cage;
};
void PrintTo(const RoundsCase& c, std::ostream* os) { *os << c.cage.Name; }

class LimitRounds : public ::testing::TestWithParam<RoundsCase> {};

// Every vertex of level 2 keeps its limit point at level 4 (through its vertex points), and off
// creases and boundaries its normal too: valences 3, 4, 5 and 6, creases, corners and darts.
TEST_P(LimitRounds, LimitPointsAndSmoothNormalsStay) {
  const Shape& cage = GetParam().cage;
  const LimitSurface coarse(cage, 2), fine(cage, 4);
  RefMesh level(cage);
  for (int r = 0; r < 2; ++r) level = level.Step();
  const RefMesh level3 = level.Step();
  const RefMesh::Around around = level.Neighbours();
  const double tol = 1e-12 * coarse.Diagonal();
  for (unsigned long v = 0; v < level.M.Pos.size(); ++v) {
    const unsigned long w = level3.VertexPoint(level.VertexPoint(v));
    ASSERT_LT((coarse.Pos()[v] - fine.Pos()[w]).Length(), tol) << "vertex " << v;
    if (around.NumCrease[v] <= 1) {
      ASSERT_LT(Degrees(coarse.VertexNormal(v), fine.VertexNormal(w)), 1e-9) << "vertex " << v;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cages, LimitRounds,
    ::testing::Values(RoundsCase{shapes::QuadCube()}, RoundsCase{shapes::Octahedron()},
                      RoundsCase{shapes::QuadStar(5)}, RoundsCase{shapes::Flower()},
                      RoundsCase{shapes::Pyramid(6)}, RoundsCase{shapes::CreasedQuadCube()},
                      RoundsCase{shapes::DartQuadCube()}, RoundsCase{shapes::CornerQuadCube()}),
    [](const auto& info) { return info.param.cage.Name; });

// ---- The nearest-triangle tree ----

// The tree finds the nearest triangle that brute force finds, near the surface and far off it.
TEST(LimitReference, TreeFindsTheBruteForceNearest) {
  const LimitSurface limit(shapes::QuadTorus(), 2);
  std::mt19937 random(9);
  std::uniform_real_distribution<double> coord(-6.0, 6.0);
  for (int k = 0; k < 300; ++k) {
    const VemoVec3 p(coord(random), coord(random), coord(random) / 3);
    double best = 1e300;
    for (unsigned long t = 0; t < limit.NumTriangle(); ++t)
      best = std::min(best, limit.OnTriangle(t, p).Distance);
    ASSERT_NEAR(limit.Distance(p), best, 1e-12) << k;
  }
}

// The nearest point of a triangle lies on it (weights in [0, 1] summing to one) and is no
// farther than any sampled point of the triangle, slivers and points included.
TEST(LimitReference, ClosestPointOnATriangleIsNoFartherThanAnySample) {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> coord(-1.0, 1.0);
  auto point = [&] { return VemoVec3(coord(random), coord(random), coord(random)); };
  for (int k = 0; k < 200; ++k) {
    const VemoVec3 a = point(), b = point();
    const VemoVec3 c = k % 3 == 0 ? a + VemoVecOp::Scale(b - a, 0.3) : k % 5 == 0 ? a : point();
    const VemoVec3 p = VemoVecOp::Scale(point(), 2.0);
    const TriangleTree::Hit h = TriangleTree::ClosestOn(p, a, b, c);
    EXPECT_NEAR(h.Weight[0] + h.Weight[1] + h.Weight[2], 1.0, 1e-12);
    const VemoVec3 q = VemoVecOp::Scale(a, h.Weight[0]) + VemoVecOp::Scale(b, h.Weight[1]) +
                       VemoVecOp::Scale(c, h.Weight[2]);
    EXPECT_LT((q - h.Point).Length(), 1e-12);
    EXPECT_NEAR((p - h.Point).Length(), h.Distance, 1e-12);
    const int n = 40;
    for (int i = 0; i <= n; ++i) {
      for (int j = 0; i + j <= n; ++j) {
        const VemoVec3 s =
            a + VemoVecOp::Scale(b - a, double(i) / n) + VemoVecOp::Scale(c - a, double(j) / n);
        ASSERT_LE(h.Distance, (p - s).Length() + 1e-12) << k << " sample " << i << " " << j;
      }
    }
  }
}

// ---- Today's pipeline on a round cage ----

// A round torus at level 8 lies within 8e-3 of the diagonal of its limit, with unit normals
// that face like their triangles and no folded triangle.
TEST(LimitReference, RoundTorusAtLevel8IsNearItsLimit) {
  vemotest::LimitCheck check(shapes::QuadTorus(), 5);
  const VemoSDK_Enable enable;
  const vemotest::LimitFigures f = check.Run(8);
  RecordProperty("distance", std::to_string(f.Distance));
  RecordProperty("worst_degrees", std::to_string(f.WorstDeg));
  EXPECT_GT(f.NumVertex, 0u);
  EXPECT_LT(f.Distance, 8e-3);
  EXPECT_EQ(f.NonUnit, 0u);
  EXPECT_EQ(f.Against, 0u);
  EXPECT_EQ(f.Folds, 0u);
}

}  // namespace
