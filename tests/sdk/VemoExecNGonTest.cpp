// The whole pipeline on cages with n-gons and the pair patches beside them, through the driver
// and the client handles: Generate gives a finite patch network that survives the exchange bit
// for bit and makes finite parameters; the same surface comes out whatever the faces' winding;
// Gen_MkPrm_Tess + Output_DstShare give a watertight mesh with unit normals that face like their
// triangles and follow the tessellated surface, that nests between levels L and 2L, is
// unchanged by renumbering faces or corners, keeps the symmetry of a regular cap and lies close
// to an independent Catmull-Clark reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "elements/VemoElmObjDstIdxFaceShare_Access.h"
#include "elements/VemoElmObjDstIdxFaceShare_Object_IF.h"
#include "elements/VemoElmObjDstTess_Object_IF.h"
#include "elements/VemoElmObjSrcGen_Access.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "elements/VemoElmObjSrcParam_Object_IF.h"
#include "elements/VemoElmObjSrcPrmIO_Object_IF.h"
#include "elements/VemoElmObjSrcTess_Object_IF.h"
#include "foundation/VemoConst.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"
#include "shapes/VemoTestRun.h"
#include "shapes/VemoTestShapes.h"
#include "support/VemoTestRefMesh.h"
#include "support/VemoTestTriangleTree.h"

namespace {

using shapes::Shape;
using Key = std::array<double, 3>;
using Pair = std::pair<unsigned long, unsigned long>;
constexpr unsigned long kNone = gVemoNoElement;

double Dot(const VemoVec3& a, const VemoVec3& b) {
  return a.X() * b.X() + a.Y() * b.Y() + a.Z() * b.Z();
}
VemoVec3 Cross(const VemoVec3& a, const VemoVec3& b) {
  return {a.Y() * b.Z() - a.Z() * b.Y(), a.Z() * b.X() - a.X() * b.Z(),
          a.X() * b.Y() - a.Y() * b.X()};
}
bool Finite(const VemoVec3& v) {
  return std::isfinite(v.X()) && std::isfinite(v.Y()) && std::isfinite(v.Z());
}
using vemotest::SameBits;
Key KeyOf(const VemoVec3& p) { return {p.X(), p.Y(), p.Z()}; }
Pair EdgeKey(unsigned long a, unsigned long b) { return a < b ? Pair(a, b) : Pair(b, a); }

std::vector<Shape> EveryCage() {
  std::vector<Shape> all = shapes::AllNGon();
  for (const Shape& s : shapes::Degenerate()) all.push_back(s);
  return all;
}

// ---- The patch network and the exchange ----

using shapes::Network;
using shapes::Pipeline;

void ExpectFiniteExchange(const VemoElmObjSrcPrmIO_Object& x) {
  for (unsigned long v = 0; v < x.Vertex.NumVertex(); ++v) {
    ASSERT_TRUE(Finite(x.Vertex[v].Pos)) << "vertex " << v;
  }
  for (unsigned long e = 0; e < x.Edge.NumEdge(); ++e) {
    for (unsigned short k = 0; k < x.Edge.AryOuter()[e].NumV(); ++k)
      ASSERT_TRUE(Finite(x.Edge[e].Outer[k])) << "edge " << e << " outer " << k;
    for (unsigned short k = 0; k < x.Edge.AryAxis()[e].NumV(); ++k) {
      ASSERT_TRUE(Finite(x.Edge[e].Axis[k].Axis.MainAxis())) << "edge " << e << " frame " << k;
      ASSERT_TRUE(Finite(x.Edge[e].Axis[k].Axis.SubAxis())) << "edge " << e << " frame " << k;
    }
  }
  for (unsigned long s = 0; s < x.Surface.NumSurface(); ++s) {
    for (unsigned short k = 0; k < x.Surface.AryInner()[s].NumV(); ++k)
      ASSERT_TRUE(Finite(x.Surface[s].Inner[k])) << "surface " << s << " slot " << k;
  }
  for (unsigned long r = 0; r < x.NonStdSurface.NumNonStdSurface(); ++r) {
    for (unsigned short k = 0; k < x.NonStdSurface[r].NumAxis; ++k) {
      const VemoAxis2& a = x.NonStdSurface[r].Axis[k];
      ASSERT_TRUE(Finite(a.MainAxis()) && Finite(a.SubAxis())) << "row " << r << " frame " << k;
      // A frame of an internal curve is unit and orthogonal.
      ASSERT_NEAR(a.MainAxis().Length(), 1.0, 1e-9) << "row " << r << " frame " << k;
      ASSERT_NEAR(a.SubAxis().Length(), 1.0, 1e-9) << "row " << r << " frame " << k;
      ASSERT_NEAR(Dot(a.MainAxis(), a.SubAxis()), 0.0, 1e-9) << "row " << r << " frame " << k;
    }
  }
}

void ExpectSameExchange(const VemoElmObjSrcPrmIO_Object& a, const VemoElmObjSrcPrmIO_Object& b) {
  ASSERT_EQ(a.Vertex.NumVertex(), b.Vertex.NumVertex());
  for (unsigned long v = 0; v < a.Vertex.NumVertex(); ++v) {
    ASSERT_TRUE(SameBits(a.Vertex[v].Pos, b.Vertex[v].Pos)) << "vertex " << v;
    ASSERT_TRUE(SameBits(a.Vertex[v].CagePos, b.Vertex[v].CagePos)) << "vertex " << v;
  }
  ASSERT_EQ(a.Edge.NumEdge(), b.Edge.NumEdge());
  for (unsigned long e = 0; e < a.Edge.NumEdge(); ++e) {
    EXPECT_EQ(a.Edge[e].EdgeType, b.Edge[e].EdgeType) << "edge " << e;
    EXPECT_EQ(a.Edge[e].IsSmooth, b.Edge[e].IsSmooth) << "edge " << e;
    EXPECT_EQ(a.Edge[e].IsOpenEdge, b.Edge[e].IsOpenEdge) << "edge " << e;
    ASSERT_EQ(a.Edge.AryOuter()[e].NumV(), b.Edge.AryOuter()[e].NumV());
    for (unsigned short k = 0; k < a.Edge.AryOuter()[e].NumV(); ++k)
      ASSERT_TRUE(SameBits(a.Edge[e].Outer[k], b.Edge[e].Outer[k])) << "edge " << e;
    ASSERT_EQ(a.Edge.AryAxis()[e].NumV(), b.Edge.AryAxis()[e].NumV());
    for (unsigned short k = 0; k < a.Edge.AryAxis()[e].NumV(); ++k) {
      ASSERT_TRUE(SameBits(a.Edge[e].Axis[k].Axis, b.Edge[e].Axis[k].Axis)) << "edge " << e;
      ASSERT_EQ(a.Edge[e].Axis[k].EnableAxis, b.Edge[e].Axis[k].EnableAxis) << "edge " << e;
    }
  }
  ASSERT_EQ(a.Surface.NumSurface(), b.Surface.NumSurface());
  for (unsigned long s = 0; s < a.Surface.NumSurface(); ++s) {
    ASSERT_EQ(a.Surface[s].SurfaceType, b.Surface[s].SurfaceType) << "surface " << s;
    ASSERT_EQ(a.Surface[s].NumSurfaceVertex, b.Surface[s].NumSurfaceVertex) << "surface " << s;
    ASSERT_EQ(a.Surface.AryInner()[s].NumV(), b.Surface.AryInner()[s].NumV());
    for (unsigned short k = 0; k < a.Surface.AryInner()[s].NumV(); ++k)
      ASSERT_TRUE(SameBits(a.Surface[s].Inner[k], b.Surface[s].Inner[k]))
          << "surface " << s << " slot " << k;
  }
  ASSERT_EQ(a.NonStdSurface.NumNonStdSurface(), b.NonStdSurface.NumNonStdSurface());
  for (unsigned long r = 0; r < a.NonStdSurface.NumNonStdSurface(); ++r) {
    ASSERT_EQ(a.NonStdSurface[r].NumAxis, b.NonStdSurface[r].NumAxis);
    for (unsigned short k = 0; k < a.NonStdSurface[r].NumAxis; ++k)
      ASSERT_TRUE(SameBits(a.NonStdSurface[r].Axis[k], b.NonStdSurface[r].Axis[k]))
          << "row " << r << " frame " << k;
  }
}

bool FiniteParam(const VemoElmObjSrcTess_Object& t) {
  for (unsigned long s = 0; s < t.Surface.NumSurface(); ++s) {
    for (unsigned short k = 0; k < t.Surface.AryParam()[s].NumV(); ++k) {
      const VemoElmObjSrcTess_SurfaceParam& p = t.Surface[s].Param[k];
      for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(p.R0[i]) || !std::isfinite(p.S1[i])) return false;
      }
      for (int i = 0; i < 4; ++i) {
        if (!std::isfinite(p.R1[i]) || !std::isfinite(p.S0[i])) return false;
      }
    }
  }
  return true;
}

class NGonNetwork : public ::testing::TestWithParam<Shape> {};

TEST_P(NGonNetwork, IsFiniteSurvivesTheExchangeAndMakesFiniteParameters) {
  Network n(GetParam());
  const VemoElmObjSrcPrmIO_Object& io = n.io.Object();
  ASSERT_EQ(io.Surface.NumSurface(), GetParam().Face.size());
  ExpectFiniteExchange(io);
  if (HasFatalFailure()) return;

  VemoElmObjSrcParam_Object_IF back;
  VemoElmObjSrcPrmIO_Object_IF again;
  n.exec.InputPatch(n.io, back);
  n.exec.OutputPatch(back, again);
  ExpectSameExchange(io, again.Object());

  const VemoSDK_Enable enable;
  VemoElmObjSrcTess_Object_IF tess;
  n.exec.MakeParam(back, tess);
  ASSERT_EQ(tess.Object().Surface.NumSurface(), GetParam().Face.size());
  EXPECT_TRUE(FiniteParam(tess.Object()));
}

// Reversing every face's corner list keeps the surface: the same limit positions and, per edge
// (found by its two vertices), the same outer control points.
TEST_P(NGonNetwork, ReversedFacesGiveTheSameNetworkPositions) {
  const Shape& shape = GetParam();
  Network a(shape), b(shapes::Reversed(shape));
  const VemoElmObjSrcPrmIO_Object &x = a.io.Object(), &y = b.io.Object();
  ASSERT_GT(x.Vertex.NumVertex(), 0u);
  ASSERT_EQ(x.Vertex.NumVertex(), y.Vertex.NumVertex());
  const double tol = 1e-12 * shape.Size();
  for (unsigned long v = 0; v < x.Vertex.NumVertex(); ++v) {
    ASSERT_LE((x.Vertex[v].Pos - y.Vertex[v].Pos).Length(), tol) << "vertex " << v;
  }
  auto outerSets = [](const VemoElmObjSrcPrmIO_Object& o) {
    std::map<Pair, std::vector<Key>> out;
    for (unsigned long e = 0; e < o.Edge.NumEdge(); ++e) {
      std::vector<Key>& keys = out[EdgeKey(o.Edge[e].End[0].VertexNo, o.Edge[e].End[1].VertexNo)];
      for (unsigned short k = 0; k < o.Edge.AryOuter()[e].NumV(); ++k)
        keys.push_back(KeyOf(o.Edge[e].Outer[k]));
      std::sort(keys.begin(), keys.end());
    }
    return out;
  };
  const auto ox = outerSets(x), oy = outerSets(y);
  ASSERT_EQ(ox.size(), oy.size());
  for (const auto& [edge, keys] : ox) {
    ASSERT_EQ(oy.count(edge), 1u);
    const std::vector<Key>& other = oy.at(edge);
    ASSERT_EQ(keys.size(), other.size());
    // Ties in a coordinate may sort either way, so every point is matched to its nearest.
    for (const Key& k : keys) {
      double best = 1e300;
      for (const Key& o : other) {
        best = std::min(
            best, std::max({std::abs(k[0] - o[0]), std::abs(k[1] - o[1]), std::abs(k[2] - o[2])}));
      }
      EXPECT_LE(best, tol) << edge.first << "-" << edge.second;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cages, NGonNetwork, ::testing::ValuesIn(EveryCage()),
                         [](const auto& info) { return info.param.Name; });

// ---- The tessellated mesh ----

// Smooth fans per cage vertex: corners whose faces share a smooth inner edge at it join one fan.
unsigned long NumSector(const Shape& c) {
  std::map<Pair, std::vector<unsigned long>> edgeFaces;
  std::set<Pair> crease;
  for (const auto& e : c.Crease) crease.insert(EdgeKey(e[0], e[1]));
  for (unsigned long s = 0; s < c.Face.size(); ++s) {
    const auto& f = c.Face[s];
    for (size_t k = 0; k < f.size(); ++k)
      edgeFaces[EdgeKey(f[k], f[(k + 1) % f.size()])].push_back(s);
  }
  unsigned long total = 0;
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
      if (find(s) == s) ++total;
    }
  }
  return total;
}

// Everything a client can check on the output of one cage at one level.
void ExpectSoundMesh(const Shape& c, unsigned long l, Pipeline& p) {
  const VemoElmObjDstIdxFaceShare_Vertex_Access vertex(p.out);
  const VemoElmObjDstIdxFaceShare_Surface_Access surface(p.out);
  const VemoElmObjSrcGen_Edge_Access edge(p.gen);
  const unsigned long nv = vertex.NumVertex(), nf = surface.NumSurface();
  ASSERT_GT(nf, 0u);

  // Blocks: one vertex per smooth fan, then L-1 points per smooth edge, L-1 per side of the
  // other edges.
  unsigned long numSmooth = 0, numOther = 0, cageBorder = 0;
  for (unsigned long e = 0; e < edge.NumEdge(); ++e) {
    const bool open = edge.GetSurfaceNo(e, 0) == kNone || edge.GetSurfaceNo(e, 1) == kNone;
    cageBorder += open ? 1 : 0;
    if (edge.GetIsSmooth(e) && !open) {
      ++numSmooth;
    } else {
      numOther += open ? 1 : 2;
    }
  }
  const unsigned long s0 = vertex.GetVertex_SmoothEdgeInnerStart();
  const unsigned long s1 = vertex.GetVertex_CreaseEdgeInnerStart();
  const unsigned long s2 = vertex.GetVertex_FaceInnerStart();
  ASSERT_EQ(s0, NumSector(c));
  ASSERT_EQ(s1 - s0, numSmooth * (l - 1));
  ASSERT_EQ(s2 - s1, numOther * (l - 1));

  // Welded by bitwise position: every edge once per direction, a border of L segments per open
  // cage edge, the cage's Euler characteristic; unit normals facing like their triangles.
  std::map<Key, unsigned long> weld;
  std::vector<unsigned long> w(nv);
  for (unsigned long v = 0; v < nv; ++v) {
    ASSERT_TRUE(Finite(vertex.GetPos(v))) << "vertex " << v;
    ASSERT_NEAR(vertex.GetNormal(v).Length(), 1.0, 1e-12) << "vertex " << v;
    w[v] = weld.emplace(KeyOf(vertex.GetPos(v)), weld.size()).first->second;
  }
  std::map<Pair, int> directed;
  for (unsigned long f = 0; f < nf; ++f) {
    unsigned long t[3];
    for (int k = 0; k < 3; ++k) {
      t[k] = surface.GetSurfaceVertexNo(f, k);
      ASSERT_LT(t[k], nv);
    }
    ASSERT_TRUE(w[t[0]] != w[t[1]] && w[t[1]] != w[t[2]] && w[t[2]] != w[t[0]]) << "face " << f;
    const VemoVec3 n =
        Cross(vertex.GetPos(t[1]) - vertex.GetPos(t[0]), vertex.GetPos(t[2]) - vertex.GetPos(t[0]));
    for (int k = 0; k < 3; ++k) {
      ASSERT_GT(Dot(vertex.GetNormal(t[k]), n), 0.0) << "face " << f << " against its normals";
      ++directed[{w[t[k]], w[t[(k + 1) % 3]]}];
    }
  }
  unsigned long border = 0;
  for (const auto& [e, n] : directed) {
    ASSERT_EQ(n, 1) << "an edge used twice in one direction";
    if (!directed.count({e.second, e.first})) ++border;
  }
  const unsigned long numEdge = (directed.size() + border) / 2;
  EXPECT_EQ(long(weld.size()) - long(numEdge) + long(nf), c.Euler);
  EXPECT_EQ(border, cageBorder * l);
}

class NGonPipeline : public ::testing::TestWithParam<Shape> {};

TEST_P(NGonPipeline, SoundMeshAtLevelsOneToNine) {
  const VemoSDK_Enable enable;
  Pipeline p(GetParam());
  for (unsigned char level = 1; level <= 9; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    p.Run(level, true);
    ExpectSoundMesh(GetParam(), level, p);
    if (HasFatalFailure()) return;
  }
}

// Level L's points are among level 2L's.
TEST_P(NGonPipeline, EvenLevelsNest) {
  const VemoSDK_Enable enable;
  Pipeline p(GetParam());
  const double tol = 1e-12 * std::max(1.0, GetParam().Size());
  for (unsigned char level : {2, 4}) {
    p.Run(level);
    const auto coarse = p.Points();
    p.Run(static_cast<unsigned char>(2 * level));
    std::vector<Key> fine;
    for (const auto& pn : p.Points()) fine.push_back(KeyOf(pn.first));
    std::sort(fine.begin(), fine.end());
    for (const auto& pn : coarse) {
      const Key k = KeyOf(pn.first);
      auto it = std::lower_bound(fine.begin(), fine.end(), Key{k[0] - tol, -1e300, -1e300});
      bool found = false;
      for (; it != fine.end() && (*it)[0] <= k[0] + tol && !found; ++it) {
        found = std::abs((*it)[1] - k[1]) <= tol && std::abs((*it)[2] - k[2]) <= tol;
      }
      ASSERT_TRUE(found) << "level " << int(level) << " point " << k[0] << " " << k[1] << " "
                         << k[2] << " is not a level " << 2 * level << " point";
    }
  }
}

// The same cage with its faces in another order, or every corner list started elsewhere, gives
// the same (position, normal) pairs.
TEST_P(NGonPipeline, RenumberingFacesOrCornersKeepsThePoints) {
  const VemoSDK_Enable enable;
  const Shape& shape = GetParam();
  const double tol = 1e-9 * std::max(1.0, shape.Size());
  auto sorted = [](Pipeline& p) {
    std::vector<std::array<double, 6>> out;
    for (const auto& [pos, n] : p.Points())
      out.push_back({pos.X(), pos.Y(), pos.Z(), n.X(), n.Y(), n.Z()});
    std::sort(out.begin(), out.end());
    return out;
  };
  Pipeline base(shape);
  base.Run(4);
  const auto want = sorted(base);
  for (const Shape& other : {shapes::PermutedFaces(shape), shapes::RotatedCorners(shape)}) {
    Pipeline q(other);
    q.Run(4);
    const auto got = sorted(q);
    ASSERT_EQ(got.size(), want.size()) << other.Name;
    // Rounding may reorder near-equal keys, so match every point to its nearest.
    for (const auto& g : got) {
      double best = 1e300;
      for (const auto& x : want) {
        double d = 0;
        for (int i = 0; i < 6; ++i) d = std::max(d, std::abs(x[i] - g[i]));
        best = std::min(best, d);
      }
      ASSERT_LE(best, tol) << other.Name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cages, NGonPipeline, ::testing::ValuesIn(shapes::AllNGon()),
                         [](const auto& info) { return info.param.Name; });

// Degenerate n-gons still give finite output with unit normals.
TEST(NGonPipelineDegenerate, CollapsedAndCollinearCapsGiveFiniteUnitOutput) {
  const VemoSDK_Enable enable;
  for (const Shape& shape : shapes::Degenerate()) {
    Pipeline p(shape);
    for (unsigned char level : {1, 2, 3, 8}) {
      p.Run(level);
      const auto points = p.Points();
      ASSERT_FALSE(points.empty()) << shape.Name;
      for (const auto& [pos, n] : points) {
        ASSERT_TRUE(Finite(pos) && Finite(n)) << shape.Name << " level " << int(level);
      }
    }
  }
}

// A regular prism is symmetric under the rotations about its axis: the rotated output points
// are output points, at odd and even levels.
TEST(NGonPipelineSymmetry, RegularCapIsSymmetricUnderItsRotations) {
  const VemoSDK_Enable enable;
  for (unsigned long n : {3ul, 5ul, 7ul}) {
    const Shape shape = shapes::Prism(n);
    Pipeline p(shape);
    for (unsigned char level : {3, 4}) {
      p.Run(level);
      const auto points = p.Points();
      const double c = std::cos(2 * shapes::kPi / double(n)),
                   s = std::sin(2 * shapes::kPi / double(n));
      for (const auto& [pos, nrm] : points) {
        const VemoVec3 r(c * pos.X() - s * pos.Y(), s * pos.X() + c * pos.Y(), pos.Z());
        const VemoVec3 rn(c * nrm.X() - s * nrm.Y(), s * nrm.X() + c * nrm.Y(), nrm.Z());
        double best = 1e300;
        VemoVec3 bestNormal(0.0, 0.0, 0.0);
        for (const auto& [q, qn] : points) {
          const double d = (q - r).Length();
          if (d < best) {
            best = d;
            bestNormal = qn;
          }
        }
        ASSERT_LT(best, 1e-9) << "prism " << n << " level " << int(level);
        ASSERT_LT((bestNormal - rn).Length(), 1e-6) << "prism " << n << " level " << int(level);
      }
    }
  }
}

// Reported normals against the tessellated surface: the area-weighted mean normal of the
// triangles around every point of a smooth closed cage.
TEST(NGonPipelineNormals, NormalsFollowTheTessellatedSurface) {
  const VemoSDK_Enable enable;
  for (const Shape& shape : {shapes::Dodecahedron(), shapes::Prism(5, 2), shapes::CubeTwoFans()}) {
    Pipeline p(shape);
    p.Run(16);
    const VemoElmObjDstIdxFaceShare_Vertex_Access vertex(p.out);
    const VemoElmObjDstIdxFaceShare_Surface_Access surface(p.out);
    std::map<Key, VemoVec3> mean;
    for (unsigned long f = 0; f < surface.NumSurface(); ++f) {
      const VemoVec3 a = vertex.GetPos(surface.GetSurfaceVertexNo(f, 0));
      const VemoVec3 b = vertex.GetPos(surface.GetSurfaceVertexNo(f, 1));
      const VemoVec3 c = vertex.GetPos(surface.GetSurfaceVertexNo(f, 2));
      const VemoVec3 n = Cross(b - a, c - a);
      for (const VemoVec3& q : {a, b, c}) {
        auto it = mean.emplace(KeyOf(q), VemoVec3(0, 0, 0)).first;
        it->second += n;
      }
    }
    double worst = 0.0;
    for (unsigned long v = 0; v < vertex.NumVertex(); ++v) {
      const VemoVec3 m = mean[KeyOf(vertex.GetPos(v))];
      const double cosAngle = Dot(m, vertex.GetNormal(v)) / m.Length();
      worst = std::max(worst, std::acos(std::min(1.0, cosAngle)) * 180.0 / shapes::kPi);
    }
    RecordProperty("worst_degrees_" + shape.Name, std::to_string(worst));
    EXPECT_LT(worst, 3.0) << shape.Name;
  }
}

// ---- Accuracy against plain Catmull-Clark ----

// The cage subdivided six times by plain Catmull-Clark with sharp creases, as triangles, with
// the exact distance to the nearest of them.
struct DenseReference {
  vemotest::TriangleTree tree;

  explicit DenseReference(const Shape& shape) : tree(Make(shape)) {}
  static vemotest::TriangleTree Make(const Shape& shape) {
    vemotest::RefMesh ref(shape);
    for (int round = 0; round < 6; ++round) ref = ref.Step();
    std::vector<vemotest::TriangleTree::Corners> tri;
    for (const auto& f : ref.M.Face) {
      tri.push_back({unsigned(f[0]), unsigned(f[1]), unsigned(f[2])});
      tri.push_back({unsigned(f[0]), unsigned(f[2]), unsigned(f[3])});
    }
    return vemotest::TriangleTree(std::move(ref.M.Pos), std::move(tri));
  }
  double Distance(const VemoVec3& p) const { return tree.Nearest(p).Distance; }
};

struct AccuracyCase {
  Shape shape;
  double maxBound, meanBound;
};
void PrintTo(const AccuracyCase& c, std::ostream* os) { *os << c.shape.Name; }

class NGonAccuracy : public ::testing::TestWithParam<AccuracyCase> {};

TEST_P(NGonAccuracy, LiesCloseToPlainCatmullClark) {
  const Shape& shape = GetParam().shape;
  const DenseReference ref(shape);
  const VemoSDK_Enable enable;
  Pipeline p(shape);
  p.Run(8);
  const auto points = p.Points();
  ASSERT_FALSE(points.empty());
  const double diagonal = 2.0 * shape.Size();
  double worst = 0, sum = 0;
  for (const auto& pn : points) {
    const double d = ref.Distance(pn.first) / diagonal;
    worst = std::max(worst, d);
    sum += d;
  }
  const double mean = sum / double(points.size());
  RecordProperty("max_distance", std::to_string(worst));
  RecordProperty("mean_distance", std::to_string(mean));
  std::printf("%s: max %.3g, mean %.3g of the diagonal\n", shape.Name.c_str(), worst, mean);
  EXPECT_LT(worst, GetParam().maxBound);
  EXPECT_LT(mean, GetParam().meanBound);
}

// Measured at level 8 (max / mean of the diagonal): dodecahedron 3.0e-3 / 1.9e-3, the cube with
// two fans 7.1e-3 / 1.4e-3, the two-ring pentagonal prism 2.0e-3 / 9.0e-4. Most of it is the
// edge stage's deliberate lift of the cage's limit points off the limit (1.2e-3 at every vertex
// of the dodecahedron); a regular quad torus, which has none, is within 2e-4.
INSTANTIATE_TEST_SUITE_P(Cages, NGonAccuracy,
                         ::testing::Values(AccuracyCase{shapes::Dodecahedron(), 4.5e-3, 2.8e-3},
                                           AccuracyCase{shapes::CubeTwoFans(), 1.1e-2, 2.2e-3},
                                           AccuracyCase{shapes::Prism(5, 2), 3e-3, 1.4e-3}),
                         [](const auto& info) { return info.param.shape.Name; });

}  // namespace
