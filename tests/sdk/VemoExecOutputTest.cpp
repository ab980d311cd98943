// Output_DstShare and the whole pipeline through the client's handles and accessors. First a
// tessellated result of one quad at level 2 filled by hand, read back as triangles with the
// block starts and the IsNextVertex table; then cages run from Input through Gen_MkPrm_Tess to
// Output_DstShare at levels 1 to 8: the welded triangles form a closed, consistently oriented
// manifold with the cage's Euler characteristic (or the expected boundary), the normals are unit
// and face their triangles, the vertex blocks have the sizes the levels give, and on a regular
// torus the points lie on the bicubic B-spline limit surface of the cage.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "elements/VemoElmObjDstIdxFaceShare_Access.h"
#include "elements/VemoElmObjDstIdxFaceShare_Object_IF.h"
#include "elements/VemoElmObjDstTess_Object_IF.h"
#include "elements/VemoElmObjSrcGen_Access.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Access.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "elements/VemoElmObjSrcTess_Object_IF.h"
#include "foundation/VemoConst.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"
#include "shapes/VemoTestRun.h"
#include "shapes/VemoTestShapes.h"

namespace {

// The unit square at level 2: corners 0-3 (output vertices 0-3), the midpoints of the open
// edges 0-1, 1-2, 2-3, 3-0 (4-7), the centre (8). Every normal leans a little differently.
void FillQuadLevel2(VemoElmObjDstTess_Object& r) {
  const unsigned short one[4] = {1, 1, 1, 1}, none[4] = {0, 0, 0, 0};
  const unsigned short four[1] = {4}, grid[1] = {1}, gridPos[1] = {1};
  const bool no[1] = {false};
  r.Reset(4, none, one, 4, one, one, one, 1, four, grid, gridPos, no, 0, nullptr, nullptr, no, 0,
          nullptr);
  const VemoVec3 corner[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  auto normal = [](unsigned long n) { return VemoVec3(0.01 * n, 0.0, 1.0); };
  for (unsigned long v = 0; v < 4; ++v) {
    r.Vertex[v].Pos = corner[v];
    r.Vertex[v].PosNo = v;
    r.Vertex[v].StartConnect = 0;
    r.Vertex[v].Normal[0] = {normal(v), 1, v};
  }
  for (unsigned long e = 0; e < 4; ++e) {
    VemoElmObjDstTess_EdgeOne& edge = r.Edge[e];
    edge.Side[0] = {e, 0, 0, static_cast<unsigned short>(e)};
    edge.Side[1] = {(e + 1) % 4, 0, gVemoNoElement, gVemoNoShort};
    edge.NumLine = 1;
    edge.IsSmooth = 0;
    edge.TessLevel = 2;
    edge.Pos[0].Pos = (corner[e] + corner[(e + 1) % 4]) / 2.0;
    edge.Pos[0].PosNo = 4 + e;
    edge.Line[0][0] = {normal(4 + e), 4 + e};
  }
  VemoElmObjDstTess_SurfaceOne& s = r.Surface[0];
  s.NumSurfaceVertex = 4;
  s.NumInnerTess = 1;
  s.NumInnerEdge = 0;
  for (unsigned short k = 0; k < 4; ++k) s.Unit[k] = {k, 0, k, false, 0};
  s.InnerTess[0].NumU = 1;
  s.InnerTess[0].NumV = 1;
  s.InnerTess[0].Pos[0] = {VemoVec3(0.5, 0.5, 0.0), normal(8), 8, 8};
  r.NumPosNo = r.NumNormalNo = 9;
  r.Pos_SmoothEdgeInnerStart = r.Normal_SmoothEdgeInnerStart = 4;
  r.Pos_CreaseEdgeInnerStart = r.Normal_CreaseEdgeInnerStart = 4;
  r.Pos_FaceInnerStart = r.Normal_FaceInnerStart = 8;
}

TEST(VemoExecOutput, QuadAtLevelTwoThroughHandlesAndAccessors) {
  VemoElmObjDstTess_Object_IF tess;
  FillQuadLevel2(tess.Object());
  VemoElmObjDstIdxFaceShare_Object_IF out;
  const VemoElmObjDstIdxFaceShare_Vertex_Access vertex(out);  // bound before the call
  const VemoElmObjDstIdxFaceShare_Surface_Access surface(out);
  VemoExec exec;
  exec.Output_DstShare(tess, true, out);

  ASSERT_EQ(vertex.NumVertex(), 9u);
  EXPECT_EQ(vertex.GetVertex_SmoothEdgeInnerStart(), 4u);
  EXPECT_EQ(vertex.GetVertex_CreaseEdgeInnerStart(), 4u);
  EXPECT_EQ(vertex.GetVertex_FaceInnerStart(), 8u);
  EXPECT_EQ(vertex.GetPos(5).X(), 1.0);
  EXPECT_EQ(vertex.GetPos(5).Y(), 0.5);
  EXPECT_EQ(vertex.GetNormal(6).X(), 0.06);

  // Four cells of two triangles, counter-clockwise, covering the square once.
  ASSERT_EQ(surface.NumSurface(), 8u);
  double area = 0.0;
  for (unsigned long f = 0; f < surface.NumSurface(); ++f) {
    const VemoVec3& a = vertex.GetPos(surface.GetSurfaceVertexNo(f, 0));
    const VemoVec3& b = vertex.GetPos(surface.GetSurfaceVertexNo(f, 1));
    const VemoVec3& c = vertex.GetPos(surface.GetSurfaceVertexNo(f, 2));
    const double twice = (b.X() - a.X()) * (c.Y() - a.Y()) - (c.X() - a.X()) * (b.Y() - a.Y());
    EXPECT_GT(twice, 0.0) << "face " << f;
    area += 0.5 * twice;
  }
  EXPECT_DOUBLE_EQ(area, 1.0);

  // Each midpoint keeps the corner of the cell written last (00, 01, 10, 11 in that order).
  ASSERT_TRUE(vertex.GetEnableIsNextVertex());
  const unsigned long none = gVemoNoElement;
  const std::vector<unsigned long> next = {none, none, none, none, 1, 2, 2, 3, none};
  for (unsigned long v = 0; v < next.size(); ++v) EXPECT_EQ(vertex.GetIsNextVertex(v), next[v]);

  // Without the switch no table is made; the result is only read.
  exec.Output_DstShare(tess, false, out);
  EXPECT_FALSE(vertex.GetEnableIsNextVertex());
  EXPECT_EQ(surface.NumSurface(), 8u);
  EXPECT_EQ(tess.Object().NumNormalNo, 9u);
}

TEST(VemoExecOutput, EmptyResultGivesAnEmptyMesh) {
  VemoElmObjDstTess_Object_IF tess;
  VemoElmObjDstIdxFaceShare_Object_IF out;
  VemoExec().Output_DstShare(tess, true, out);
  EXPECT_EQ(VemoElmObjDstIdxFaceShare_Vertex_Access(out).NumVertex(), 0u);
  EXPECT_EQ(VemoElmObjDstIdxFaceShare_Surface_Access(out).NumSurface(), 0u);
  EXPECT_TRUE(VemoElmObjDstIdxFaceShare_Vertex_Access(out).GetEnableIsNextVertex());
}

}  // namespace

namespace {

using Key = std::array<double, 3>;
constexpr unsigned long kNone = gVemoNoElement;

using shapes::Shape;

// The cube [-1, 1]^3; creased, with a sharp corner at vertex 0 and a crease loop around the top.
Shape Cube(bool creased) {
  Shape c = shapes::BitCube(-1.0, 1.0);
  c.Name = creased ? "creased_cube" : "cube";
  if (creased) c.Crease = {{0, 1}, {0, 2}, {0, 4}, {4, 5}, {5, 7}, {7, 6}, {6, 4}};
  return c;
}

// m by n regular quads on a torus of radii 3 and 1: every vertex has valence 4, no creases.
Shape Torus(unsigned long m, unsigned long n) {
  Shape c = shapes::QuadTorus(m, n, 3.0, 1.0);
  c.Name = "torus";
  return c;
}

// k by k quads over a bumpy square, open at its border, with one inner crease beside it.
Shape OpenGrid(unsigned long k) {
  Shape c =
      shapes::QuadGrid(k, k, [](double x, double y) { return 0.3 * std::sin(x) * std::cos(y); });
  c.Name = "open_grid";
  c.Crease = {{k + 2, k + 3}};
  return c;
}

// Sectors of every cage vertex: corners whose faces share a smooth edge at it join one sector;
// the border and the crease pairs cut them apart.
std::vector<unsigned long> SectorCounts(const Shape& c) {
  std::map<std::pair<unsigned long, unsigned long>, std::vector<unsigned long>> edgeFaces;
  std::set<std::pair<unsigned long, unsigned long>> crease;
  auto key = [](unsigned long a, unsigned long b) {
    return std::make_pair(std::min(a, b), std::max(a, b));
  };
  for (const auto& e : c.Crease) crease.insert(key(e[0], e[1]));
  for (unsigned long s = 0; s < c.Face.size(); ++s) {
    const auto& f = c.Face[s];
    for (size_t k = 0; k < f.size(); ++k) edgeFaces[key(f[k], f[(k + 1) % f.size()])].push_back(s);
  }
  std::vector<unsigned long> count(c.Pos.size(), 0);
  for (unsigned long v = 0; v < c.Pos.size(); ++v) {
    std::map<unsigned long, unsigned long> root;
    for (unsigned long s = 0; s < c.Face.size(); ++s) {
      for (unsigned long w : c.Face[s]) {
        if (w == v) root[s] = s;
      }
    }
    std::function<unsigned long(unsigned long)> find = [&](unsigned long s) {
      return root[s] == s ? s : find(root[s]);
    };
    for (const auto& [e, faces] : edgeFaces) {
      if ((e.first != v && e.second != v) || faces.size() != 2 || crease.count(e)) continue;
      root[find(faces[0])] = find(faces[1]);
    }
    for (const auto& [s, r] : root) {
      if (find(s) == s) ++count[v];
    }
  }
  return count;
}

using shapes::Pipeline;

double Dot(const VemoVec3& a, const VemoVec3& b) {
  return a.X() * b.X() + a.Y() * b.Y() + a.Z() * b.Z();
}
VemoVec3 Cross(const VemoVec3& a, const VemoVec3& b) {
  return {a.Y() * b.Z() - a.Z() * b.Y(), a.Z() * b.X() - a.X() * b.Z(),
          a.X() * b.Y() - a.Y() * b.X()};
}
Key KeyOf(const VemoVec3& p) { return {p.X(), p.Y(), p.Z()}; }

// Everything a client can check on the output of one cage at one level.
void ExpectSoundMesh(const Shape& c, unsigned char level, Pipeline& p) {
  const VemoElmObjDstIdxFaceShare_Vertex_Access vertex(p.out);
  const VemoElmObjDstIdxFaceShare_Surface_Access surface(p.out);
  const VemoElmObjSrcGen_Edge_Access edge(p.gen);
  const unsigned long nv = vertex.NumVertex(), nf = surface.NumSurface();
  const unsigned long l = level;

  // Block sizes: one vertex per sector, rows of L-1 points per edge (two rows on a crease with
  // faces on both sides), (L-1)^2 points per face, and 2 L^2 triangles per face.
  const std::vector<unsigned long> sectors = SectorCounts(c);
  unsigned long numSector = 0, numSmooth = 0, numOther = 0;
  for (unsigned long s : sectors) numSector += s;
  for (unsigned long e = 0; e < edge.NumEdge(); ++e) {
    const bool open = edge.GetSurfaceNo(e, 0) == kNone || edge.GetSurfaceNo(e, 1) == kNone;
    if (edge.GetIsSmooth(e) && !open) {
      ++numSmooth;
    } else {
      numOther += open ? 1 : 2;
    }
  }
  const unsigned long s0 = vertex.GetVertex_SmoothEdgeInnerStart();
  const unsigned long s1 = vertex.GetVertex_CreaseEdgeInnerStart();
  const unsigned long s2 = vertex.GetVertex_FaceInnerStart();
  ASSERT_EQ(s0, numSector);
  ASSERT_EQ(s1 - s0, numSmooth * (l - 1));
  ASSERT_EQ(s2 - s1, numOther * (l - 1));
  ASSERT_EQ(nv - s2, c.Face.size() * (l - 1) * (l - 1));
  ASSERT_EQ(nf, 2 * c.Face.size() * l * l);

  // Welded by bitwise position: every edge twice in opposite directions (closed) or once on the
  // border, and the Euler characteristic of the cage.
  std::map<Key, unsigned long> weld;
  std::vector<unsigned long> w(nv);
  for (unsigned long v = 0; v < nv; ++v)
    w[v] = weld.emplace(KeyOf(vertex.GetPos(v)), weld.size()).first->second;
  std::map<std::pair<unsigned long, unsigned long>, int> directed;
  std::vector<std::set<unsigned long>> next(nv);  // welded neighbours of every output vertex
  for (unsigned long f = 0; f < nf; ++f) {
    unsigned long t[3];
    for (int k = 0; k < 3; ++k) {
      t[k] = surface.GetSurfaceVertexNo(f, k);
      ASSERT_LT(t[k], nv);
    }
    ASSERT_TRUE(t[0] != t[1] && t[1] != t[2] && t[2] != t[0]) << "face " << f;
    const VemoVec3 n =
        Cross(vertex.GetPos(t[1]) - vertex.GetPos(t[0]), vertex.GetPos(t[2]) - vertex.GetPos(t[0]));
    for (int k = 0; k < 3; ++k) {
      ASSERT_GT(Dot(vertex.GetNormal(t[k]), n), 0.0) << "face " << f << " against its normals";
      ++directed[{w[t[k]], w[t[(k + 1) % 3]]}];
      next[t[k]].insert(w[t[(k + 1) % 3]]);
      next[t[k]].insert(w[t[(k + 2) % 3]]);
    }
  }
  unsigned long border = 0;
  for (const auto& [e, n] : directed) {
    ASSERT_EQ(n, 1) << "an edge used twice in one direction";
    if (!directed.count({e.second, e.first})) ++border;
  }
  const unsigned long numEdge = (directed.size() + border) / 2;
  EXPECT_EQ(long(weld.size()) - long(numEdge) + long(nf), c.Euler);
  unsigned long cageBorder = 0;
  for (unsigned long e = 0; e < edge.NumEdge(); ++e) {
    if (edge.GetSurfaceNo(e, 0) == kNone || edge.GetSurfaceNo(e, 1) == kNone) ++cageBorder;
  }
  EXPECT_EQ(border, cageBorder * l);
  EXPECT_EQ(c.Closed(), border == 0);

  for (unsigned long v = 0; v < nv; ++v) {
    ASSERT_NEAR(vertex.GetNormal(v).Length(), 1.0, 1e-12) << "vertex " << v;
  }

  // IsNextVertex: 0xFFFFFFFF but on the edge points next to a cage vertex, which name it (either
  // of the two at level 2, where a side has its middle point only).
  ASSERT_TRUE(vertex.GetEnableIsNextVertex());
  std::map<unsigned long, unsigned long> cornerOf;  // welded id -> cage vertex
  unsigned long o = 0;
  for (unsigned long v = 0; v < sectors.size(); ++v) {
    cornerOf[w[o]] = v;
    o += sectors[v];
  }
  for (unsigned long v = 0; v < nv; ++v) {
    const unsigned long got = vertex.GetIsNextVertex(v);
    if (v < s0 || v >= s2) {
      ASSERT_EQ(got, kNone) << "vertex " << v;
      continue;
    }
    std::set<unsigned long> corners;
    for (unsigned long n : next[v]) {
      if (cornerOf.count(n)) corners.insert(cornerOf[n]);
    }
    if (corners.empty()) {
      ASSERT_EQ(got, kNone) << "vertex " << v;
    } else {
      ASSERT_EQ(corners.size(), l == 2 ? 2u : 1u) << "vertex " << v;
      ASSERT_EQ(corners.count(got), 1u) << "vertex " << v << " names " << got;
    }
  }
}

class PipelineCage : public ::testing::TestWithParam<Shape> {};

TEST_P(PipelineCage, SoundMeshAtEveryLevel) {
  const VemoSDK_Enable enable;
  Pipeline p(GetParam());
  for (unsigned char level = 1; level <= 8; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    p.Run(level, true);
    ExpectSoundMesh(GetParam(), level, p);
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(EndToEnd, PipelineCage,
                         ::testing::Values(Cube(false), Cube(true), Torus(8, 6), OpenGrid(3)),
                         [](const auto& info) { return info.param.Name; });

// The uniform bicubic B-spline surface of a periodic m by n control net, and its derivatives.
struct BSplineTorus {
  const Shape& c;
  unsigned long m, n;
  static void Basis(double t, double b[4], double d[4]) {
    const double s = 1 - t;
    b[0] = s * s * s / 6;
    b[1] = (3 * t * t * t - 6 * t * t + 4) / 6;
    b[2] = (-3 * t * t * t + 3 * t * t + 3 * t + 1) / 6;
    b[3] = t * t * t / 6;
    d[0] = -s * s / 2;
    d[1] = (3 * t * t - 4 * t) / 2;
    d[2] = (-3 * t * t + 2 * t + 1) / 2;
    d[3] = t * t / 2;
  }
  // Face (i, j) of the net spans [i, i+1] x [j, j+1] and uses control points i-1 .. i+2.
  void Eval(double u, double v, VemoVec3& p, VemoVec3& pu, VemoVec3& pv) const {
    const double fu = std::floor(u), fv = std::floor(v);
    double bu[4], du[4], bv[4], dv[4];
    Basis(u - fu, bu, du);
    Basis(v - fv, bv, dv);
    p = pu = pv = VemoVec3(0, 0, 0);
    for (int a = 0; a < 4; ++a) {
      for (int b = 0; b < 4; ++b) {
        const long i = (long(fu) - 1 + a) % long(m), j = (long(fv) - 1 + b) % long(n);
        const VemoVec3& q = c.Pos[((i + m) % m) * n + (j + n) % n];
        p += VemoVec3(q.X() * bu[a] * bv[b], q.Y() * bu[a] * bv[b], q.Z() * bu[a] * bv[b]);
        pu += VemoVec3(q.X() * du[a] * bv[b], q.Y() * du[a] * bv[b], q.Z() * du[a] * bv[b]);
        pv += VemoVec3(q.X() * bu[a] * dv[b], q.Y() * bu[a] * dv[b], q.Z() * bu[a] * dv[b]);
      }
    }
  }
  // Distance from x to the surface: a start from the point's angles about the two axes, then
  // Gauss-Newton steps towards the foot point.
  double Distance(const VemoVec3& x) const {
    const double pi = vemotest::kPi;
    const double a = std::atan2(x.Y(), x.X());
    const double rho = std::sqrt(x.X() * x.X() + x.Y() * x.Y());
    const double b = std::atan2(x.Z(), rho - 3.0);
    // Vertex (i, j) sits at the angles 2 pi (i / m, j / n) and its limit point at the parameter
    // (i, j); the shift by whole periods keeps the parameters positive.
    double u = a / (2 * pi) * m + 2.0 * m, v = b / (2 * pi) * n + 2.0 * n;
    VemoVec3 p, pu, pv;
    for (int it = 0; it < 30; ++it) {
      Eval(u, v, p, pu, pv);
      const VemoVec3 r = p - x;
      const double a11 = Dot(pu, pu), a12 = Dot(pu, pv), a22 = Dot(pv, pv);
      const double g1 = Dot(pu, r), g2 = Dot(pv, r), det = a11 * a22 - a12 * a12;
      u -= (a22 * g1 - a12 * g2) / det;
      v -= (a11 * g2 - a12 * g1) / det;
    }
    Eval(u, v, p, pu, pv);
    return (p - x).Length();
  }
};

// Measured: 2.0e-4 of the bounding-box diagonal at level 8, 1.8e-4 at level 3 (a patch that
// only joined its corners bilinearly would be 1e-2 off).
TEST(PipelineAccuracy, RegularTorusLiesOnItsBSplineLimit) {
  const Shape c = Torus(8, 6);
  const BSplineTorus ref{c, 8, 6};
  const VemoSDK_Enable enable;
  Pipeline p(c);
  for (unsigned char level : {3, 8}) {
    p.Run(level, false);
    const VemoElmObjDstIdxFaceShare_Vertex_Access vertex(p.out);
    VemoVec3 lo = vertex.GetPos(0), hi = lo;
    for (unsigned long v = 0; v < vertex.NumVertex(); ++v) {
      for (unsigned char i = 0; i < 3; ++i) {
        lo[i] = std::min(lo[i], vertex.GetPos(v)[i]);
        hi[i] = std::max(hi[i], vertex.GetPos(v)[i]);
      }
    }
    const double diagonal = (hi - lo).Length();
    double worst = 0.0;
    for (unsigned long v = 0; v < vertex.NumVertex(); ++v) {
      worst = std::max(worst, ref.Distance(vertex.GetPos(v)));
    }
    RecordProperty("distance_level_" + std::to_string(level), std::to_string(worst / diagonal));
    EXPECT_LT(worst / diagonal, 5e-4) << "level " << int(level);
  }
}

// Bitwise comparison of two output meshes.
void ExpectSameOutput(VemoElmObjDstIdxFaceShare_Object_IF& a,
                      VemoElmObjDstIdxFaceShare_Object_IF& b) {
  EXPECT_TRUE(shapes::OutputBits(a) == shapes::OutputBits(b));
}

TEST(PipelineChain, StepByStepEqualsTheChainAndRunsRepeatExactly) {
  const VemoSDK_Enable enable;
  Pipeline p(Cube(true));
  p.Run(5, false);

  VemoElmObjSrcTess_Object_IF src;
  VemoElmObjDstTess_Object_IF tess;
  VemoElmObjDstIdxFaceShare_Object_IF stepwise, again;
  std::vector<unsigned char> levels = p.Levels(5);
  p.exec.Gen_MkPrm(p.gen, src);
  p.exec.Tessellate(src, levels.data(), true, tess);
  p.exec.Output_DstShare(tess, false, stepwise);
  ExpectSameOutput(p.out, stepwise);

  // A second run into the handles of the first gives the same bits.
  p.exec.Gen_MkPrm_Tess(p.gen, levels.data(), true, tess);
  p.exec.Output_DstShare(tess, false, again);
  ExpectSameOutput(p.out, again);
}

// A quad at all levels 2 yields triangles only; without the tables the chain leaves an empty
// result, which converts into an empty mesh.
TEST(PipelineChain, OneQuadAtLevelTwoAndNoEnableObject) {
  Pipeline p(shapes::QuadGrid(1, 1));
  p.Run(2, false);
  EXPECT_EQ(VemoElmObjDstIdxFaceShare_Surface_Access(p.out).NumSurface(), 0u);
  {
    const VemoSDK_Enable enable;
    p.Run(2, false);
  }
  EXPECT_EQ(VemoElmObjDstIdxFaceShare_Vertex_Access(p.out).NumVertex(), 9u);
  EXPECT_EQ(VemoElmObjDstIdxFaceShare_Surface_Access(p.out).NumSurface(), 8u);
}

}  // namespace
