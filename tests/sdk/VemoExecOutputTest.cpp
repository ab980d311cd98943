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

// A quad cage with its crease pairs and the shape facts the output must show.
struct Cage {
  std::string name;
  std::vector<VemoVec3> pos;
  std::vector<std::array<unsigned long, 4>> face;
  std::vector<std::array<unsigned long, 2>> crease;
  long euler;             // of the closed surface, or of the open one
  unsigned long numLoop;  // boundary loops
};

void PrintTo(const Cage& c, std::ostream* os) { *os << c.name; }

Cage Cube(bool creased) {
  Cage c;
  c.name = creased ? "creased_cube" : "cube";
  for (int i = 0; i < 8; ++i)
    c.pos.push_back({i & 1 ? 1.0 : -1.0, i & 2 ? 1.0 : -1.0, i & 4 ? 1.0 : -1.0});
  c.face = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  // A sharp corner at vertex 0 and a crease loop around the top.
  if (creased) c.crease = {{0, 1}, {0, 2}, {0, 4}, {4, 5}, {5, 7}, {7, 6}, {6, 4}};
  c.euler = 2;
  c.numLoop = 0;
  return c;
}

// m by n regular quads on a torus: every vertex has valence 4, no creases.
Cage Torus(unsigned long m, unsigned long n) {
  Cage c;
  c.name = "torus";
  const double pi = std::acos(-1.0), big = 3.0, small = 1.0;
  for (unsigned long i = 0; i < m; ++i) {
    for (unsigned long j = 0; j < n; ++j) {
      const double a = 2 * pi * i / m, b = 2 * pi * j / n;
      c.pos.push_back({(big + small * std::cos(b)) * std::cos(a),
                       (big + small * std::cos(b)) * std::sin(a), small * std::sin(b)});
    }
  }
  auto at = [&](unsigned long i, unsigned long j) { return (i % m) * n + j % n; };
  for (unsigned long i = 0; i < m; ++i) {
    for (unsigned long j = 0; j < n; ++j) {
      c.face.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
    }
  }
  c.euler = 0;
  c.numLoop = 0;
  return c;
}

// k by k quads over a bumpy square, open at its border.
Cage OpenGrid(unsigned long k) {
  Cage c;
  c.name = "open_grid";
  for (unsigned long j = 0; j <= k; ++j) {
    for (unsigned long i = 0; i <= k; ++i) {
      c.pos.push_back({double(i), double(j), 0.3 * std::sin(double(i)) * std::cos(double(j))});
    }
  }
  for (unsigned long j = 0; j < k; ++j) {
    for (unsigned long i = 0; i < k; ++i) {
      const unsigned long v = j * (k + 1) + i;
      c.face.push_back({v, v + 1, v + k + 2, v + k + 1});
    }
  }
  c.crease = {{k + 2, k + 3}};  // one inner crease, beside the border
  c.euler = 1;
  c.numLoop = 1;
  return c;
}

// Sectors of every cage vertex: corners whose faces share a smooth edge at it join one sector;
// the border and the crease pairs cut them apart.
std::vector<unsigned long> SectorCounts(const Cage& c) {
  std::map<std::pair<unsigned long, unsigned long>, std::vector<unsigned long>> edgeFaces;
  std::set<std::pair<unsigned long, unsigned long>> crease;
  auto key = [](unsigned long a, unsigned long b) {
    return std::make_pair(std::min(a, b), std::max(a, b));
  };
  for (const auto& e : c.crease) crease.insert(key(e[0], e[1]));
  for (unsigned long s = 0; s < c.face.size(); ++s) {
    for (int k = 0; k < 4; ++k) edgeFaces[key(c.face[s][k], c.face[s][(k + 1) % 4])].push_back(s);
  }
  std::vector<unsigned long> count(c.pos.size(), 0);
  for (unsigned long v = 0; v < c.pos.size(); ++v) {
    std::map<unsigned long, unsigned long> root;
    for (unsigned long s = 0; s < c.face.size(); ++s) {
      for (unsigned long w : c.face[s]) {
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

void Fill(const Cage& c, VemoElmObjSrcIdxFaceSet_Object_IF& mesh) {
  std::vector<unsigned short> four(c.face.size(), 4);
  unsigned long numCrease = c.crease.size();
  VemoElmObjSrcIdxFaceSet_Object_Access(mesh).Reset(c.pos.size(), c.face.size(), four.data(), 0,
                                                    &numCrease);
  VemoElmObjSrcIdxFaceSet_Vertex_Access vertex(mesh);
  for (unsigned long v = 0; v < c.pos.size(); ++v) vertex.Set(v) = c.pos[v];
  VemoElmObjSrcIdxFaceSet_Surface_Access surface(mesh);
  for (unsigned long s = 0; s < c.face.size(); ++s) {
    for (unsigned short k = 0; k < 4; ++k) surface.Set(s, k) = c.face[s][k];
  }
  VemoElmObjSrcIdxFaceSet_CreaseEdge_Access pairs(mesh);
  for (unsigned long e = 0; e < c.crease.size(); ++e) {
    pairs.Set(e, 0) = c.crease[e][0];
    pairs.Set(e, 1) = c.crease[e][1];
  }
}

// The whole pipeline on one cage; the handles stay between runs.
struct Pipeline {
  VemoExec exec;
  VemoElmObjSrcIdxFaceSet_Object_IF mesh;
  VemoElmObjSrcGen_Object_IF gen;
  VemoElmObjDstTess_Object_IF tess;
  VemoElmObjDstIdxFaceShare_Object_IF out;

  explicit Pipeline(const Cage& c) {
    Fill(c, mesh);
    exec.Input(mesh, gen);
  }
  std::vector<unsigned char> Levels(unsigned char level) {
    return std::vector<unsigned char>(VemoElmObjSrcGen_Edge_Access(gen).NumEdge(), level);
  }
  void Run(unsigned char level, bool table) {
    std::vector<unsigned char> levels = Levels(level);
    exec.Gen_MkPrm_Tess(gen, levels.data(), true, tess);
    exec.Output_DstShare(tess, table, out);
  }
};

double Dot(const VemoVec3& a, const VemoVec3& b) {
  return a.X() * b.X() + a.Y() * b.Y() + a.Z() * b.Z();
}
VemoVec3 Cross(const VemoVec3& a, const VemoVec3& b) {
  return {a.Y() * b.Z() - a.Z() * b.Y(), a.Z() * b.X() - a.X() * b.Z(),
          a.X() * b.Y() - a.Y() * b.X()};
}
Key KeyOf(const VemoVec3& p) { return {p.X(), p.Y(), p.Z()}; }

// Everything a client can check on the output of one cage at one level.
void ExpectSoundMesh(const Cage& c, unsigned char level, Pipeline& p) {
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
  ASSERT_EQ(nv - s2, c.face.size() * (l - 1) * (l - 1));
  ASSERT_EQ(nf, 2 * c.face.size() * l * l);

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
  EXPECT_EQ(long(weld.size()) - long(numEdge) + long(nf), c.euler);
  unsigned long cageBorder = 0;
  for (unsigned long e = 0; e < edge.NumEdge(); ++e) {
    if (edge.GetSurfaceNo(e, 0) == kNone || edge.GetSurfaceNo(e, 1) == kNone) ++cageBorder;
  }
  EXPECT_EQ(border, cageBorder * l);
  EXPECT_EQ(c.numLoop == 0, border == 0);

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

class PipelineCage : public ::testing::TestWithParam<Cage> {};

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
                         [](const auto& info) { return info.param.name; });

// The uniform bicubic B-spline surface of a periodic m by n control net, and its derivatives.
struct BSplineTorus {
  const Cage& c;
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
        const VemoVec3& q = c.pos[((i + m) % m) * n + (j + n) % n];
        p += VemoVec3(q.X() * bu[a] * bv[b], q.Y() * bu[a] * bv[b], q.Z() * bu[a] * bv[b]);
        pu += VemoVec3(q.X() * du[a] * bv[b], q.Y() * du[a] * bv[b], q.Z() * du[a] * bv[b]);
        pv += VemoVec3(q.X() * bu[a] * dv[b], q.Y() * bu[a] * dv[b], q.Z() * bu[a] * dv[b]);
      }
    }
  }
  // Distance from x to the surface: a start from the point's angles about the two axes, then
  // Gauss-Newton steps towards the foot point.
  double Distance(const VemoVec3& x) const {
    const double pi = std::acos(-1.0);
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
  const Cage c = Torus(8, 6);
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
  const VemoElmObjDstIdxFaceShare_Vertex_Access va(a), vb(b);
  const VemoElmObjDstIdxFaceShare_Surface_Access sa(a), sb(b);
  ASSERT_EQ(va.NumVertex(), vb.NumVertex());
  ASSERT_EQ(sa.NumSurface(), sb.NumSurface());
  EXPECT_EQ(va.GetVertex_FaceInnerStart(), vb.GetVertex_FaceInnerStart());
  for (unsigned long v = 0; v < va.NumVertex(); ++v) {
    for (unsigned char i = 0; i < 3; ++i) {
      ASSERT_EQ(va.GetPos(v)[i], vb.GetPos(v)[i]) << v;
      ASSERT_EQ(va.GetNormal(v)[i], vb.GetNormal(v)[i]) << v;
    }
  }
  for (unsigned long s = 0; s < sa.NumSurface(); ++s) {
    for (unsigned long k = 0; k < 3; ++k)
      ASSERT_EQ(sa.GetSurfaceVertexNo(s, k), sb.GetSurfaceVertexNo(s, k));
  }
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
  Cage quad;
  quad.name = "quad";
  quad.pos = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  quad.face = {{0, 1, 2, 3}};
  Pipeline p(quad);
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
