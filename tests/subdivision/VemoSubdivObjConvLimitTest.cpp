// Limit positions and the gathered limit points: uniform bicubic B-spline limits in a regular
// region, cubic B-spline limits along creases and boundaries, the limit mask at vertices of any
// valence, and the grids, radials and origins of non-standard faces.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "SubdivTestMesh.h"
#include "subdivision/VemoSubdivObjConvLimit.h"
#include "subdivision/VemoSubdivObjFirst.h"

using namespace subdivtest;

namespace {

// The subdivision half of the stage: cage, levels, temporary mesh, limits and gathering.
struct Limit {
  VemoElmObjSrcGen_Object Src;
  VemoSubdivObjInfo0_Object Cage;
  VemoSubdivObjInfo0_ObjectTwo Levels, Tmp;
  VemoTopoN_Object A;
  VemoSubdivObjInfo1_Object I;

  explicit Limit(const Mesh& mesh) {
    Build(mesh, Src);
    VemoSubdivObjFirst().Exec(Src, Cage, Levels, Tmp);
    VemoSubdivObjConvLimit limit;
    limit.ExecMain(Levels.Obj[0], Levels.Obj[1]);
    limit.ExecMain(Tmp.Obj[0], Tmp.Obj[1]);
    limit.PostProc(Src, Cage, Levels.Obj[0], Tmp.Obj[0], A, I);
  }
};

// Uniform cubic B-spline basis.
void Basis(double t, double b[4]) {
  const double s = 1.0 - t;
  b[0] = s * s * s / 6.0;
  b[1] = (3.0 * t * t * t - 6.0 * t * t + 4.0) / 6.0;
  b[2] = (-3.0 * t * t * t + 3.0 * t * t + 3.0 * t + 1.0) / 6.0;
  b[3] = t * t * t / 6.0;
}

VemoVec3 Curve(const VemoVec3& p0, const VemoVec3& p1, const VemoVec3& p2, const VemoVec3& p3,
               double t) {
  double b[4];
  Basis(t, b);
  return VemoVecOp::Scale(p0, b[0]) + VemoVecOp::Scale(p1, b[1]) + VemoVecOp::Scale(p2, b[2]) +
         VemoVecOp::Scale(p3, b[3]);
}

// The bicubic patch of face (x, y) of an n x n grid at (u, v).
VemoVec3 Patch(const Mesh& grid, unsigned long n, unsigned long x, unsigned long y, double u,
               double v) {
  double bu[4], bv[4];
  Basis(u, bu);
  Basis(v, bv);
  VemoVec3 r(0, 0, 0);
  for (unsigned long s = 0; s < 4; ++s) {
    for (unsigned long c = 0; c < 4; ++c) {
      r += VemoVecOp::Scale(grid.Pos[(y - 1 + s) * (n + 1) + (x - 1 + c)], bu[c] * bv[s]);
    }
  }
  return r;
}

unsigned long EdgeOf(const VemoTopoN_Object& t, unsigned long a, unsigned long b) {
  for (unsigned long e = 0; e < t.Edge.NumEdge(); ++e) {
    if (Key(t.Edge[e].Side[0].VertexNo, t.Edge[e].Side[1].VertexNo) == Key(a, b)) return e;
  }
  return gVemoNoElement;
}

// In a regular region every gathered point lies on the uniform bicubic B-spline of the cage:
// the grid of a face, the limit of a vertex and the points of its edges.
TEST(LimitPoints, RegularRegionIsTheBicubicBSpline) {
  const unsigned long n = 8;
  const Mesh grid = shapes::QuadGrid(n, n, shapes::Waves(0.5));
  Limit run(grid);
  for (unsigned long y = 2; y <= 5; ++y) {
    for (unsigned long x = 2; x <= 5; ++x) {
      SCOPED_TRACE("face " + std::to_string(x) + "," + std::to_string(y));
      const VemoSubdivObjInfo1_SurfaceUnit& unit = run.I.Geom.Surface[y * n + x].Unit[0];
      for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
          ExpectNear(unit.Pos[3 * j + i], Patch(grid, n, x, y, (i + 1) / 4.0, (j + 1) / 4.0), 1e-12,
                     "grid", 3 * j + i);
        }
      }
      const unsigned long v = y * (n + 1) + x;
      ExpectNear(run.A.Vertex[v].Pos, Patch(grid, n, x, y, 0.0, 0.0), 1e-12, "vertex", v);
      const unsigned long along = EdgeOf(run.A, v, v + 1), across = EdgeOf(run.A, v, v + n + 1);
      for (int k = 0; k < 3; ++k) {
        ExpectNear(run.I.Geom.Edge[along].Pos[k], Patch(grid, n, x, y, (k + 1) / 4.0, 0.0), 1e-12,
                   "edge along u", k);
        ExpectNear(run.I.Geom.Edge[across].Pos[k], Patch(grid, n, x, y, 0.0, (k + 1) / 4.0), 1e-12,
                   "edge along v", k);
      }
    }
  }
}

// Along the open boundary the limit is the cubic B-spline of the boundary polygon.
TEST(LimitPoints, BoundaryIsTheCubicBSplineOfItsPolygon) {
  const Mesh grid = shapes::QuadGrid(6, 6, shapes::Waves(0.5));
  Limit run(grid);
  const std::vector<VemoVec3>& p = grid.Pos;  // boundary vertex x of the bottom row is vertex x
  for (unsigned long x = 1; x <= 5; ++x) {
    ExpectNear(run.A.Vertex[x].Pos, (p[x - 1] + VemoVecOp::Scale(p[x], 4.0) + p[x + 1]) / 6.0,
               1e-12, "vertex", x);
  }
  for (unsigned long x = 1; x <= 4; ++x) {
    const unsigned long e = EdgeOf(run.A, x, x + 1);
    for (int k = 0; k < 3; ++k) {
      ExpectNear(run.I.Geom.Edge[e].Pos[k],
                 Curve(p[x - 1], p[x], p[x + 1], p[x + 2], (k + 1) / 4.0), 1e-12, "edge", x);
    }
  }
}

// A closed loop of crease edges inside a mesh limits to the closed cubic B-spline of the loop.
TEST(LimitPoints, CreaseLoopIsTheCubicBSplineOfItsPolygon) {
  const Mesh mesh = shapes::CreasedQuadCube();
  Limit run(mesh);
  const unsigned long loop[4] = {4, 5, 6, 7};
  for (int i = 0; i < 4; ++i) {
    const VemoVec3& prev = mesh.Pos[loop[(i + 3) % 4]];
    const VemoVec3& at = mesh.Pos[loop[i]];
    const VemoVec3& next = mesh.Pos[loop[(i + 1) % 4]];
    const VemoVec3& after = mesh.Pos[loop[(i + 2) % 4]];
    ExpectNear(run.A.Vertex[loop[i]].Pos, (prev + VemoVecOp::Scale(at, 4.0) + next) / 6.0, 1e-12,
               "vertex", loop[i]);
    const unsigned long e = EdgeOf(run.A, loop[i], loop[(i + 1) % 4]);
    const bool forward = run.A.Edge[e].Side[0].VertexNo == loop[i];
    for (int k = 0; k < 3; ++k) {
      const double t = (k + 1) / 4.0;
      ExpectNear(run.I.Geom.Edge[e].Pos[k], Curve(prev, at, next, after, forward ? t : 1.0 - t),
                 1e-12, "edge", e);
    }
  }
}

struct MaskCase {
  const char* Name;
  Mesh (*Make)();
};

void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.Name; }

Mesh Star3() { return shapes::QuadStar(3); }
Mesh Star5() { return shapes::QuadStar(5); }
Mesh Star6() { return shapes::QuadStar(6); }
Mesh FlowerMesh() { return shapes::Flower({3}); }
Mesh BumpyGrid() { return shapes::QuadGrid(3, 3, shapes::Waves(0.6)); }

class LimitMaskTest : public ::testing::TestWithParam<MaskCase> {};

// The limit mask at vertex v of a reference level, applied to the reference level made from
// it: (n^2 v' + 4 sum(edge points) + sum(face points)) / (n (n + 5)) for fewer than two
// creases, (a' + 4 v' + b') / 6 along two, the position itself for three or more.
VemoVec3 Mask(const RefMesh& coarse, const RefMesh& fine, unsigned long v) {
  std::vector<unsigned long> nbr, creaseNbr, faces;
  for (const Pair& p : coarse.EdgeList) {
    if (p.first != v && p.second != v) continue;
    const unsigned long w = p.first == v ? p.second : p.first;
    nbr.push_back(w);
    if (coarse.IsCrease(p)) creaseNbr.push_back(w);
  }
  for (unsigned long f = 0; f < coarse.M.Face.size(); ++f) {
    for (unsigned long c : coarse.M.Face[f]) {
      if (c == v) faces.push_back(f);
    }
  }
  const VemoVec3& vp = fine.M.Pos[coarse.VertexPoint(v)];
  if (creaseNbr.size() == 2) {
    return (fine.M.Pos[coarse.EdgePoint(v, creaseNbr[0])] + VemoVecOp::Scale(vp, 4.0) +
            fine.M.Pos[coarse.EdgePoint(v, creaseNbr[1])]) /
           6.0;
  }
  if (creaseNbr.size() > 2) return coarse.M.Pos[v];
  const double n = static_cast<double>(nbr.size());
  VemoVec3 e(0, 0, 0), f(0, 0, 0);
  for (unsigned long w : nbr) e += fine.M.Pos[coarse.EdgePoint(v, w)];
  for (unsigned long g : faces) f += fine.M.Pos[coarse.FacePoint(g)];
  return (VemoVecOp::Scale(vp, n * n) + VemoVecOp::Scale(e, 4.0) + f) / (n * (n + 5.0));
}

// The limit of every cage vertex is the limit mask at its level-2 vertex point, applied to
// level 3 of the reference. Away from darts the mask is the exact limit, so it agrees with the
// mask one level down as well. The cage positions go to CagePos.
TEST_P(LimitMaskTest, CageVerticesTakeTheLimitMask) {
  const Mesh mesh = GetParam().Make();
  Limit run(mesh);
  RefMesh ref[4] = {RefMesh(mesh), RefMesh(mesh), RefMesh(mesh), RefMesh(mesh)};
  for (int l = 1; l < 4; ++l) ref[l] = ref[l - 1].Step();
  for (unsigned long v = 0; v < mesh.Pos.size(); ++v) {
    const unsigned long v2 = ref[1].VertexPoint(ref[0].VertexPoint(v));
    ExpectNear(run.A.Vertex[v].Pos, Mask(ref[2], ref[3], v2), 1e-12, "vertex", v);
    unsigned long numCrease = 0;
    for (const Pair& p : ref[0].EdgeList)
      numCrease += ref[0].IsCrease(p) && (p.first == v || p.second == v);
    if (numCrease != 1) ExpectNear(run.A.Vertex[v].Pos, Mask(ref[0], ref[1], v), 1e-12, "exact", v);
    ExpectNear(run.A.Vertex[v].CagePos, mesh.Pos[v], 0.0, "cage position", v);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Meshes, LimitMaskTest,
    ::testing::Values(MaskCase{"Cube", shapes::QuadCube}, MaskCase{"Dart", shapes::DartQuadCube},
                      MaskCase{"CreasedCube", shapes::CreasedQuadCube},
                      MaskCase{"ThreeCreaseCorner", shapes::CornerQuadCube},
                      MaskCase{"Valence3", Star3}, MaskCase{"Valence5", Star5},
                      MaskCase{"Valence6", Star6}, MaskCase{"LoneQuad", shapes::LoneQuad},
                      MaskCase{"PentagonAmongQuads", FlowerMesh}, MaskCase{"OpenGrid", BumpyGrid}),
    [](const ::testing::TestParamInfo<MaskCase>& param) { return param.param.Name; });

TEST(LimitPoints, CornerKeepsItsInputPosition) {
  const Mesh mesh = shapes::CornerQuadCube();
  Limit run(mesh);
  ExpectNear(run.A.Vertex[6].Pos, mesh.Pos[6], 0.0);
}

VemoVec3 Rotate(const VemoVec3& p, double a) {
  return VemoVec3(std::cos(a) * p.X() - std::sin(a) * p.Y(),
                  std::sin(a) * p.X() + std::cos(a) * p.Y(), p.Z());
}

// A planar regular pentagon: its origin is the centre; unit c + 1 is unit c turned by 72
// degrees; unit c is symmetric about the line from the centre through corner c (which swaps u
// and v); the radial points of unit c lie on the line from the centre to the midpoint of side
// c, element 0 nearest the rim.
TEST(LimitPoints, RegularPentagonGridsRadialsAndOrigin) {
  const double step = 2.0 * vemotest::kPi / 5.0;
  Limit run(shapes::SingleNGon(5));
  const VemoSubdivObjInfo1_SurfaceOne& row = run.I.Geom.Surface[0];
  ASSERT_NE(row.Origin, nullptr);
  ExpectNear(*row.Origin, VemoVec3(0, 0, 0), 1e-12, "origin");
  for (unsigned short c = 0; c < 5; ++c) {
    SCOPED_TRACE("unit " + std::to_string(c));
    const VemoSubdivObjInfo1_SurfaceUnit& unit = row.Unit[c];
    const VemoSubdivObjInfo1_SurfaceUnit& next = row.Unit[(c + 1) % 5];
    const VemoVec3 axis(std::cos(c * step), std::sin(c * step), 0.0);
    for (int j = 0; j < 3; ++j) {
      for (int i = 0; i < 3; ++i) {
        const VemoVec3& p = unit.Pos[3 * j + i];
        EXPECT_NEAR(p.Z(), 0.0, 1e-12);
        ExpectNear(Rotate(p, step), next.Pos[3 * j + i], 1e-12, "rotated", 3 * j + i);
        // Mirror across the line through the centre and corner c.
        const VemoVec3 mirror = VemoVecOp::Scale(axis, 2.0 * VemoVecOp::Dot(p, axis)) - p;
        ExpectNear(mirror, unit.Pos[3 * i + j], 1e-12, "mirrored", 3 * j + i);
      }
    }
    // The sub-quad lies between the centre and corner c: its centre point on the diagonal.
    EXPECT_GT(VemoVecOp::Dot(unit.Pos[4], axis), 0.0);
    const VemoVec3 toMid(std::cos((c + 0.5) * step), std::sin((c + 0.5) * step), 0.0);
    const double rim = std::cos(0.5 * step);
    ASSERT_NE(unit.Radial, nullptr);
    double last = rim;
    for (int k = 0; k < 3; ++k) {
      const VemoVec3& p = unit.Radial->Pos[k];
      EXPECT_NEAR(VemoVecOp::Cross(toMid, p).Length(), 0.0, 1e-12) << "radial " << k;
      const double d = VemoVecOp::Dot(toMid, p);
      EXPECT_LT(d, last) << "radial " << k;
      EXPECT_GT(d, 0.0) << "radial " << k;
      last = d;
    }
  }
}

// Every limit point of the record is written: with the record overwritten by NaN, gathering
// again leaves none.
TEST(LimitPoints, GatheringWritesEveryPoint) {
  const Mesh meshes[] = {shapes::Flower({0, 2}), shapes::QuadBeside({0, 1}),
                         shapes::QuadBeside({2}), shapes::QuadGrid(2, 2, shapes::Waves(0.2))};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const Mesh& mesh : meshes) {
    Limit run(mesh);
    VemoSubdivObjInfo1_Object& I = run.I;
    auto all = [&](auto&& visit) {
      for (unsigned long e = 0; e < I.Geom.Edge.NumEdge(); ++e) {
        for (VemoVec3& p : I.Geom.Edge[e].Pos) visit(p);
      }
      for (unsigned long s = 0; s < I.Geom.Surface.NumSurface(); ++s) {
        const VemoTopoN_SurfaceOne& surface = run.A.Surface[s];
        const unsigned short numUnit =
            VemoSubdivObjInfo1_Surface::NumInner(surface.SurfaceType, surface.NumSurfaceVertex);
        VemoSubdivObjInfo1_SurfaceOne& row = I.Geom.Surface[s];
        for (unsigned short u = 0; u < numUnit; ++u) {
          for (VemoVec3& p : row.Unit[u].Pos) visit(p);
          if (surface.SurfaceType != 0) {
            for (VemoVec3& p : row.Unit[u].Radial->Pos) visit(p);
          }
        }
        if (surface.SurfaceType != 0) visit(*row.Origin);
      }
    };
    all([&](VemoVec3& p) { p = VemoVec3(nan, nan, nan); });
    for (unsigned long v = 0; v < run.A.Vertex.NumVertex(); ++v)
      run.A.Vertex[v].Pos = VemoVec3(nan, nan, nan);
    VemoSubdivObjConvLimit().PostProcMain(run.Src, run.Cage, run.Levels.Obj[0], run.Tmp.Obj[0], I);
    unsigned long numNaN = 0;
    all([&](VemoVec3& p) {
      numNaN += std::isnan(p.X()) || std::isnan(p.Y()) || std::isnan(p.Z());
    });
    for (unsigned long v = 0; v < run.A.Vertex.NumVertex(); ++v)
      numNaN += std::isnan(run.A.Vertex[v].Pos.X());
    EXPECT_EQ(numNaN, 0u);
  }
}

// Every limit point of a record, in a fixed order.
std::vector<VemoVec3> PointsOf(const VemoSubdivObjInfo1_Object& I, const VemoTopoN_Object& A) {
  std::vector<VemoVec3> points;
  for (unsigned long v = 0; v < A.Vertex.NumVertex(); ++v) {
    points.push_back(A.Vertex[v].Pos);
    points.push_back(A.Vertex[v].CagePos);
  }
  for (unsigned long e = 0; e < I.Geom.Edge.NumEdge(); ++e) {
    for (const VemoVec3& p : I.Geom.Edge[e].Pos) points.push_back(p);
  }
  for (unsigned long s = 0; s < I.Geom.Surface.NumSurface(); ++s) {
    const VemoTopoN_SurfaceOne& surface = A.Surface[s];
    const unsigned short numUnit =
        VemoSubdivObjInfo1_Surface::NumInner(surface.SurfaceType, surface.NumSurfaceVertex);
    const VemoSubdivObjInfo1_SurfaceOne& row = I.Geom.Surface[s];
    for (unsigned short u = 0; u < numUnit; ++u) {
      for (const VemoVec3& p : row.Unit[u].Pos) points.push_back(p);
      if (surface.SurfaceType != 0) {
        for (const VemoVec3& p : row.Unit[u].Radial->Pos) points.push_back(p);
      }
    }
    if (surface.SurfaceType != 0) points.push_back(*row.Origin);
  }
  return points;
}

// Taking the cage topology over gives the topology and the points of the copy, bit for bit;
// the cage is left with the target's former (here empty) arrays.
TEST(LimitPoints, TakingTheCageTopologyMatchesTheCopy) {
  const Mesh meshes[] = {shapes::Flower({0, 2}), shapes::QuadBeside({0, 1}),
                         shapes::QuadGrid(3, 3, shapes::Waves(0.2))};
  for (const Mesh& mesh : meshes) {
    Limit run(mesh);
    VemoSubdivObjInfo0_Object cage(run.Cage);
    VemoTopoN_Object a;
    VemoSubdivObjInfo1_Object info;
    VemoSubdivObjConvLimit().PostProcTake(run.Src, cage, run.Levels.Obj[0], run.Tmp.Obj[0], a,
                                          info);
    EXPECT_EQ(cage.Topo.Vertex.NumVertex(), 0u);
    EXPECT_EQ(info.Topo, &a);
    ExpectInvariants(a);
    ASSERT_EQ(a.Edge.NumEdge(), run.A.Edge.NumEdge());
    for (unsigned long e = 0; e < a.Edge.NumEdge(); ++e) {
      EXPECT_EQ(a.Edge[e].IsSmooth, run.A.Edge[e].IsSmooth);
      EXPECT_EQ(a.Edge[e].Side[1].VertexNo, run.A.Edge[e].Side[1].VertexNo);
    }
    const std::vector<VemoVec3> took = PointsOf(info, a), copied = PointsOf(run.I, run.A);
    ASSERT_EQ(took.size(), copied.size());
    for (size_t k = 0; k < took.size(); ++k) {
      for (unsigned char c = 0; c < 3; ++c) EXPECT_EQ(took[k][c], copied[k][c]) << "point " << k;
    }
  }
}

TEST(LimitPoints, EmptySourceGivesEmptyRecords) {
  Limit run{Mesh()};
  EXPECT_EQ(run.Cage.Topo.Vertex.NumVertex(), 0u);
  EXPECT_EQ(run.Levels.Obj[1].Topo.Surface.NumSurface(), 0u);
  EXPECT_EQ(run.A.Vertex.NumVertex(), 0u);
  EXPECT_EQ(run.I.Geom.Edge.NumEdge(), 0u);
  EXPECT_EQ(run.I.Geom.Surface.NumSurface(), 0u);
}

TEST(LimitPoints, RecordPointsAtTheRebuiltCageTopology) {
  Limit run(shapes::Flower({1}));
  EXPECT_EQ(run.I.Topo, &run.A);
  EXPECT_EQ(run.I.Geom.Surface.Topo(), &run.A.Surface);
  EXPECT_EQ(run.I.Geom.Edge.NumEdge(), run.A.Edge.NumEdge());
  EXPECT_EQ(run.I.Geom.Surface.NumNonStdSurface(), 6u);
  ExpectInvariants(run.A);
  for (unsigned long e = 0; e < run.A.Edge.NumEdge(); ++e) {
    EXPECT_EQ(run.A.Edge[e].EdgeType, run.Cage.Topo.Edge[e].EdgeType);
    EXPECT_EQ(run.A.Edge[e].IsSmooth, run.Cage.Topo.Edge[e].IsSmooth);
  }
}

}  // namespace
