// N-gon tessellation on cages of n-gons only (no pair patches), through the driver: the layout
// of the tessellated result and the output counts follow the level rules; the patches brought in
// through the exchange object give a sound mesh at levels 1 to 4 (a level-2 n-gon has no inner
// edges and is no odd n-gon); and, judged against the tessellated surface itself and against
// plain Catmull-Clark at odd and even levels, the reported normals of the n-gon interiors follow
// the triangles around them, every triangle faces like its normals, and the points lie close to
// the Catmull-Clark limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../subdivision/SubdivTestMesh.h"
#include "elements/VemoElmObjDstIdxFaceShare_Access.h"
#include "elements/VemoElmObjDstIdxFaceShare_Object_IF.h"
#include "elements/VemoElmObjDstTess_Object.h"
#include "elements/VemoElmObjDstTess_Object_IF.h"
#include "elements/VemoElmObjSrcGen_Access.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "elements/VemoElmObjSrcParam_Object_IF.h"
#include "elements/VemoElmObjSrcPrmIO_Object_IF.h"
#include "elements/VemoElmObjSrcTess_Object_IF.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"
#include "shapes/VemoTestRun.h"
#include "shapes/VemoTestShapes.h"

namespace {

using shapes::Shape;
using Key = std::array<double, 3>;

double Dot(const VemoVec3& a, const VemoVec3& b) {
  return a.X() * b.X() + a.Y() * b.Y() + a.Z() * b.Z();
}
VemoVec3 Cross(const VemoVec3& a, const VemoVec3& b) {
  return {a.Y() * b.Z() - a.Z() * b.Y(), a.Z() * b.X() - a.X() * b.Z(),
          a.X() * b.Y() - a.Y() * b.X()};
}
Key KeyOf(const VemoVec3& p) { return {p.X(), p.Y(), p.Z()}; }

using shapes::Pipeline;

// The layout of every n-gon of the result and the output counts, from the cage alone: per
// n-gon n grids of d x d points, n inner edges of d points at even levels from 4, an origin;
// faces: n fans at odd levels, then n (L/2) strip cells at odd levels and n (L/2)^2 cells, two
// triangles each; output vertices: one per sector, L - 1 per edge side, the n-gon interiors.
void ExpectCounts(const Shape& shape, unsigned char L, const VemoElmObjDstTess_Object& res,
                  const VemoElmObjDstIdxFaceShare_Vertex_Access& vertex,
                  const VemoElmObjDstIdxFaceShare_Surface_Access& surface) {
  const unsigned long d = L % 2 == 0 ? L / 2 - 1 : (L - 1) / 2;
  const bool innerEdges = L % 2 == 0 && d > 0;
  unsigned long faces = 0, interior = 0;
  ASSERT_EQ(res.Surface.NumSurface(), shape.Face.size());
  for (unsigned long s = 0; s < shape.Face.size(); ++s) {
    const unsigned long n = shape.Face[s].size();
    const VemoElmObjDstTess_SurfaceOne& one = res.Surface[s];
    ASSERT_EQ(one.NumInnerTess, n) << "surface " << s;
    for (unsigned long k = 0; k < n; ++k) {
      ASSERT_EQ(one.InnerTess[k].NumU, d);
      ASSERT_EQ(one.InnerTess[k].NumV, d);
    }
    ASSERT_EQ(one.InnerEdge != nullptr, innerEdges) << "surface " << s;
    ASSERT_EQ(one.NumInnerEdge, innerEdges ? n : 0);
    for (unsigned long k = 0; k < one.NumInnerEdge; ++k) ASSERT_EQ(one.InnerEdge[k].NumPos, d);
    ASSERT_NE(one.Org, nullptr);
    faces += (L % 2 == 1 ? n + 2 * n * (L / 2) : 0) + 2 * n * (L / 2) * (L / 2);
    interior += n * d * d + (innerEdges ? n * d : 0) + 1;
  }
  std::map<std::pair<unsigned long, unsigned long>, int> sides;
  for (const auto& f : shape.Face)
    for (size_t k = 0; k < f.size(); ++k)
      ++sides[{std::min(f[k], f[(k + 1) % f.size()]), std::max(f[k], f[(k + 1) % f.size()])}];
  std::set<std::pair<unsigned long, unsigned long>> crease;
  for (const auto& c : shape.Crease) crease.insert({std::min(c[0], c[1]), std::max(c[0], c[1])});
  unsigned long edgeRows = 0;
  for (const auto& [e, n] : sides) edgeRows += n == 2 && crease.count(e) ? 2 : 1;
  EXPECT_EQ(surface.NumSurface(), faces);
  EXPECT_EQ(vertex.NumVertex() - vertex.GetVertex_FaceInnerStart(), interior);
  EXPECT_EQ(vertex.GetVertex_FaceInnerStart() - vertex.GetVertex_SmoothEdgeInnerStart(),
            edgeRows * (L - 1));
}

// Welded by bitwise position: finite points, unit normals facing like their triangles, every
// edge once per direction, a border of L segments per open cage edge and the cage's Euler
// characteristic.
void ExpectWatertight(const Shape& shape, unsigned char L,
                      const VemoElmObjDstIdxFaceShare_Vertex_Access& vertex,
                      const VemoElmObjDstIdxFaceShare_Surface_Access& surface) {
  std::map<Key, unsigned long> weld;
  std::vector<unsigned long> w(vertex.NumVertex());
  for (unsigned long v = 0; v < vertex.NumVertex(); ++v) {
    const VemoVec3 p = vertex.GetPos(v);
    ASSERT_TRUE(std::isfinite(p.X()) && std::isfinite(p.Y()) && std::isfinite(p.Z()));
    ASSERT_NEAR(vertex.GetNormal(v).Length(), 1.0, 1e-12) << "vertex " << v;
    w[v] = weld.emplace(KeyOf(p), weld.size()).first->second;
  }
  std::map<std::pair<unsigned long, unsigned long>, int> directed;
  for (unsigned long f = 0; f < surface.NumSurface(); ++f) {
    unsigned long t[3];
    for (int k = 0; k < 3; ++k) t[k] = surface.GetSurfaceVertexNo(f, k);
    const VemoVec3 n =
        Cross(vertex.GetPos(t[1]) - vertex.GetPos(t[0]), vertex.GetPos(t[2]) - vertex.GetPos(t[0]));
    for (int k = 0; k < 3; ++k) {
      ASSERT_GT(Dot(vertex.GetNormal(t[k]), n), 0.0) << "face " << f;
      const std::pair<unsigned long, unsigned long> e(w[t[k]], w[t[(k + 1) % 3]]);
      ASSERT_EQ(++directed[e], 1) << "face " << f;
    }
  }
  unsigned long border = 0;
  for (const auto& [e, n] : directed) border += directed.count({e.second, e.first}) ? 0 : 1;
  const long numEdge = long(directed.size() + border) / 2;
  EXPECT_EQ(long(weld.size()) - numEdge + long(surface.NumSurface()), shape.Euler);
  std::map<std::pair<unsigned long, unsigned long>, int> cageSides;
  for (const auto& f : shape.Face)
    for (size_t k = 0; k < f.size(); ++k)
      ++cageSides[{std::min(f[k], f[(k + 1) % f.size()]), std::max(f[k], f[(k + 1) % f.size()])}];
  unsigned long open = 0;
  for (const auto& [e, n] : cageSides) open += n == 1 ? 1 : 0;
  EXPECT_EQ(border, open * L);
}

// The patches go out to the exchange object and back in before they are made and tessellated,
// as a client that stores its patches does.
TEST(NGonExchange, PatchesBroughtInGiveASoundMeshAtLevelsOneToFour) {
  const VemoSDK_Enable enable;
  for (const Shape& shape : {shapes::Tetrahedron(), shapes::Dodecahedron(), shapes::SingleNGon(7),
                             shapes::CreasedTetrahedron()}) {
    VemoExec exec;
    VemoElmObjSrcIdxFaceSet_Object_IF mesh;
    VemoElmObjSrcGen_Object_IF gen;
    VemoElmObjSrcParam_Object_IF patch, back;
    VemoElmObjSrcPrmIO_Object_IF io;
    VemoElmObjSrcTess_Object_IF src;
    VemoElmObjDstTess_Object_IF tess;
    VemoElmObjDstIdxFaceShare_Object_IF out;
    shapes::Fill(shape, mesh);
    exec.Input(mesh, gen);
    exec.Generate(gen, patch);
    exec.OutputPatch(patch, io);
    exec.InputPatch(io, back);
    exec.MakeParam(back, src);
    for (unsigned char level = 1; level <= 4; ++level) {
      SCOPED_TRACE(shape.Name + " level " + std::to_string(level));
      std::vector<unsigned char> levels(VemoElmObjSrcGen_Edge_Access(gen).NumEdge(), level);
      exec.Tessellate(src, levels.data(), true, tess);
      exec.Output_DstShare(tess, true, out);
      const VemoElmObjDstIdxFaceShare_Vertex_Access vertex(out);
      const VemoElmObjDstIdxFaceShare_Surface_Access surface(out);
      ExpectCounts(shape, level, tess.Object(), vertex, surface);
      ExpectWatertight(shape, level, vertex, surface);
      if (HasFatalFailure()) return;
    }
  }
}

// A regular n-gon cap on the z axis is symmetric under the rotations about it: every rotated
// output point is an output point with the rotated normal, at odd and even levels.
TEST(NGonSymmetry, RegularCapIsSymmetricUnderItsRotations) {
  const VemoSDK_Enable enable;
  for (const Shape& shape : {shapes::Pyramid(5), shapes::Pyramid(7), shapes::SingleNGon(6)}) {
    Pipeline p(shape);
    const unsigned long n = shape.Name.back() - '0';
    const double c = std::cos(2 * shapes::kPi / double(n)),
                 s = std::sin(2 * shapes::kPi / double(n));
    for (unsigned char level : {1, 2, 3, 4, 5}) {
      p.Run(level);
      const VemoElmObjDstIdxFaceShare_Vertex_Access vertex(p.out);
      std::vector<std::pair<VemoVec3, VemoVec3>> points;
      for (unsigned long v = 0; v < vertex.NumVertex(); ++v)
        points.push_back({vertex.GetPos(v), vertex.GetNormal(v)});
      for (const auto& [pos, nrm] : points) {
        const VemoVec3 r(c * pos.X() - s * pos.Y(), s * pos.X() + c * pos.Y(), pos.Z());
        const VemoVec3 rn(c * nrm.X() - s * nrm.Y(), s * nrm.X() + c * nrm.Y(), nrm.Z());
        double best = 1e300;
        for (const auto& [q, qn] : points)
          best = std::min(best, (q - r).Length() + (qn - rn).Length());
        ASSERT_LT(best, 1e-9) << shape.Name << " level " << int(level);
      }
    }
  }
}

struct Figures {
  double worstDeg = 0, meanDeg = 0;  // reported normal against the triangles around the point
  unsigned long backward = 0;        // triangle corners whose normal faces away
};

// The angle between the normal of every face-block vertex (surface interiors, inner edges and
// origins: one normal per position there) and the area-weighted normal of its triangles.
Figures Measure(Pipeline& p) {
  const VemoElmObjDstIdxFaceShare_Vertex_Access vertex(p.out);
  const VemoElmObjDstIdxFaceShare_Surface_Access surface(p.out);
  std::map<Key, VemoVec3> mean;
  Figures f;
  for (unsigned long t = 0; t < surface.NumSurface(); ++t) {
    const unsigned long i[3] = {surface.GetSurfaceVertexNo(t, 0), surface.GetSurfaceVertexNo(t, 1),
                                surface.GetSurfaceVertexNo(t, 2)};
    const VemoVec3 a = vertex.GetPos(i[0]), b = vertex.GetPos(i[1]), c = vertex.GetPos(i[2]);
    const VemoVec3 n = Cross(b - a, c - a);
    for (int k = 0; k < 3; ++k) {
      mean.emplace(KeyOf(vertex.GetPos(i[k])), VemoVec3(0, 0, 0)).first->second += n;
      if (Dot(vertex.GetNormal(i[k]), n) <= 0.0) ++f.backward;
    }
  }
  unsigned long count = 0;
  for (unsigned long v = vertex.GetVertex_FaceInnerStart(); v < vertex.NumVertex(); ++v) {
    const VemoVec3 m = mean[KeyOf(vertex.GetPos(v))];
    const double c = Dot(m, vertex.GetNormal(v)) / m.Length();
    const double deg = std::acos(std::min(1.0, c)) * 180.0 / shapes::kPi;
    f.worstDeg = std::max(f.worstDeg, deg);
    f.meanDeg += deg;
    ++count;
  }
  if (count != 0) f.meanDeg /= double(count);
  return f;
}

// The cage subdivided five times by plain Catmull-Clark with sharp creases; the distance of a
// point to it is taken to the nearest dense vertex, good to the dense mesh's spacing.
struct Reference {
  std::vector<VemoVec3> pos;
  explicit Reference(const Shape& shape) {
    subdivtest::Mesh m;
    m.Pos = shape.Pos;
    m.Face = shape.Face;
    for (const auto& c : shape.Crease) m.Crease.push_back({c[0], c[1]});
    subdivtest::RefMesh ref(m);
    for (int round = 0; round < 5; ++round) ref = ref.Step();
    pos = ref.M.Pos;
  }
  double Distance(const VemoVec3& p) const {
    double best = 1e300;
    for (const VemoVec3& q : pos) best = std::min(best, (q - p).Length());
    return best;
  }
};

struct Case {
  Shape shape;
  double worstDeg;  // bound on the worst angle at levels 15 and 16
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.shape.Name; }

class NGonSurface : public ::testing::TestWithParam<Case> {};

TEST_P(NGonSurface, NormalsFollowTheTrianglesAtOddAndEvenLevels) {
  const VemoSDK_Enable enable;
  Pipeline p(GetParam().shape);
  for (unsigned char level : {3, 4, 15, 16}) {
    p.Run(level);
    const Figures f = Measure(p);
    const std::string tag = GetParam().shape.Name + "_L" + std::to_string(level);
    RecordProperty("worst_deg_" + tag, std::to_string(f.worstDeg));
    RecordProperty("mean_deg_" + tag, std::to_string(f.meanDeg));
    std::printf("%s: worst %.4f mean %.4f deg, backward %lu\n", tag.c_str(), f.worstDeg, f.meanDeg,
                f.backward);
    EXPECT_EQ(f.backward, 0u) << tag;
    if (level >= 15) {
      EXPECT_LT(f.worstDeg, GetParam().worstDeg) << tag;
    }
  }
}

TEST_P(NGonSurface, PointsLieCloseToCatmullClark) {
  const Shape& shape = GetParam().shape;
  const Reference ref(shape);
  const VemoSDK_Enable enable;
  Pipeline p(shape);
  for (unsigned char level : {7, 8}) {
    p.Run(level);
    const VemoElmObjDstIdxFaceShare_Vertex_Access vertex(p.out);
    double worst = 0, sum = 0;
    for (unsigned long v = 0; v < vertex.NumVertex(); ++v) {
      const double d = ref.Distance(vertex.GetPos(v)) / (2.0 * shape.Size());
      worst = std::max(worst, d);
      sum += d;
    }
    const std::string tag = shape.Name + "_L" + std::to_string(level);
    std::printf("%s: distance max %.5f mean %.5f of the diagonal\n", tag.c_str(), worst,
                sum / double(vertex.NumVertex()));
    EXPECT_LT(worst, 2e-2) << tag;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cages, NGonSurface,
    ::testing::Values(Case{shapes::Tetrahedron(), 3.0}, Case{shapes::Octahedron(), 3.0},
                      Case{shapes::Dodecahedron(), 3.0}, Case{shapes::Pyramid(5), 3.0},
                      Case{shapes::CreasedTetrahedron(), 3.0}, Case{shapes::OpenFan(8), 3.0}),
    [](const auto& info) { return info.param.shape.Name; });

}  // namespace
