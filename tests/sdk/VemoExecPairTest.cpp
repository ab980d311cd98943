// Pair patches (quads beside n-gons) through the whole pipeline: the reported normals of every
// pair kind and sub-type against the tessellated surface itself, and a cage whose corner lists
// are rotated, which turns its U pairs into V pairs and back, giving the same surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "elements/VemoElmObjDstTess_Object.h"
#include "elements/VemoElmObjDstTess_Object_IF.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjSrcGen_Access.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "elements/VemoElmObjSrcTess_Object.h"
#include "elements/VemoElmObjSrcTess_Object_IF.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"
#include "shapes/VemoTestShapes.h"
#include "tessellation/TessTestMesh.h"

namespace {

using shapes::Shape;
using SK = VemoElmObjInfo_SurfaceKind;
using tess_test::Cross;
using tess_test::Dot;

double Angle(const VemoVec3& a, const VemoVec3& b) {
  const double c = Dot(a, b) / (a.Length() * b.Length());
  return std::acos(std::max(-1.0, std::min(1.0, c))) * 180.0 / shapes::kPi;
}

struct PairRun {
  VemoExec exec;
  VemoElmObjSrcIdxFaceSet_Object_IF mesh;
  VemoElmObjSrcGen_Object_IF gen;
  VemoElmObjSrcTess_Object_IF src;
  VemoElmObjDstTess_Object_IF tess;

  explicit PairRun(const Shape& shape) {
    shapes::Fill(shape, mesh);
    exec.Input(mesh, gen);
    exec.Gen_MkPrm(gen, src);
  }
  void Tessellate(unsigned char level) {
    std::vector<unsigned char> levels(VemoElmObjSrcGen_Edge_Access(gen).NumEdge(), level);
    exec.Tessellate(src, levels.data(), false, tess);
  }
  const VemoElmObjSrcTess_Object& Src() const { return src.Object(); }
  const VemoElmObjDstTess_Object& Dst() const { return tess.Object(); }
};

// Kind and sub-types of a surface, as a name.
std::string KindOf(const VemoElmObjSrcTess_SurfaceOne& s) {
  static const char* names[] = {"Standard", "NGon", "PairU", "PairV", "PairUV"};
  std::string n = s.SurfaceType < 5 ? names[s.SurfaceType] : "Other";
  for (unsigned char k = 0; k < s.NumSubType; ++k) n += "/" + std::to_string(s.SubType[k]);
  return n;
}

// The worst angle, per surface kind, between the reported normal of an interior grid point and
// the normal of the tessellated grid itself there (central differences of its neighbours).
std::map<std::string, double> NormalError(const PairRun& r) {
  std::map<std::string, double> worst;
  const VemoElmObjDstTess_Object& dst = r.Dst();
  for (unsigned long s = 0; s < dst.Surface.NumSurface(); ++s) {
    const VemoElmObjSrcTess_SurfaceOne& one = r.Src().Surface[s];
    if (one.SurfaceType == SK::NPolygon) continue;
    const VemoElmObjDstTess_SurfaceInnerTess& g = dst.Surface[s].InnerTess[0];
    double& w = worst[KindOf(one)];
    for (int v = 1; v + 1 < g.NumV; ++v) {
      for (int u = 1; u + 1 < g.NumU; ++u) {
        auto at = [&](int a, int b) { return g.Pos[a + g.NumU * b].Pos; };
        const VemoVec3 n = Cross(at(u + 1, v) - at(u - 1, v), at(u, v + 1) - at(u, v - 1));
        w = std::max(w, Angle(n, g.Pos[u + g.NumU * v].Normal));
      }
    }
  }
  return worst;
}

// Every interior point of every pair grid against the normal of the grid itself (central
// differences at level 32). The side tangents decide this: halving a half side's tangent twice,
// halving the whole edge's, a third of the split line's derivative in the middle column and the
// line's sub axis negated in its cross derivative lean these normals 3 to 4.6 degrees off on the
// smooth cages (9.6 on the creased one); as made they stay within 0.26 (0.62).
TEST(PairPipeline, NormalsFollowTheTessellatedSurface) {
  const VemoSDK_Enable enable;
  struct Case {
    Shape shape;
    std::vector<std::string> kinds;  // the pair kinds the cage must have
    double bound;                    // degrees
  };
  const Case cases[] = {
      {shapes::Prism(5), {"PairU/2"}, 0.15},
      {shapes::Prism(5, 2), {"PairU/0", "PairU/1"}, 0.15},
      {shapes::Prism(5, 3), {"PairU/0", "PairU/1", "Standard"}, 0.15},
      {shapes::Jittered(shapes::Prism(6, 2)), {"PairU/0", "PairU/1"}, 0.15},
      {shapes::CubeTwoFans(), {"PairUV/0/1", "PairUV/1/0", "PairV/0", "PairV/1"}, 0.35},
      {shapes::CreasedCubeTwoFans(), {"PairUV/0/1", "PairV/0", "PairV/1"}, 0.8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape.Name);
    PairRun r(c.shape);
    r.Tessellate(32);
    const auto worst = NormalError(r);
    for (const std::string& kind : c.kinds) EXPECT_EQ(worst.count(kind), 1u) << kind;
    for (const auto& [kind, w] : worst) {
      RecordProperty(c.shape.Name + "_" + kind, std::to_string(w));
      EXPECT_LT(w, c.bound) << kind;
    }
  }
}

// Every (position, normal) of the result, sorted by position.
std::vector<std::pair<VemoVec3, VemoVec3>> Sorted(const PairRun& r) {
  std::vector<std::pair<VemoVec3, VemoVec3>> out;
  const VemoElmObjDstTess_Object& dst = r.Dst();
  for (unsigned long v = 0; v < dst.Vertex.NumVertex(); ++v)
    for (unsigned short k = 0; k < dst.Vertex[v].NumNormal; ++k)
      out.push_back({dst.Vertex[v].Pos, dst.Vertex[v].Normal[k].Normal});
  for (unsigned long e = 0; e < dst.Edge.NumEdge(); ++e) {
    const VemoElmObjDstTess_EdgeOne& one = dst.Edge[e];
    for (unsigned short l = 0; l < one.NumLine; ++l)
      for (unsigned short j = 0; j + 1 < one.TessLevel; ++j)
        out.push_back({one.Pos[j].Pos, one.Line[l][j].Normal});
  }
  for (unsigned long s = 0; s < dst.Surface.NumSurface(); ++s) {
    const VemoElmObjDstTess_SurfaceOne& one = dst.Surface[s];
    for (unsigned short g = 0; g < one.NumInnerTess; ++g)
      for (int k = 0; k < one.InnerTess[g].NumU * one.InnerTess[g].NumV; ++k)
        out.push_back({one.InnerTess[g].Pos[k].Pos, one.InnerTess[g].Pos[k].Normal});
  }
  return out;
}

unsigned long Count(const PairRun& r, unsigned char kind) {
  unsigned long n = 0;
  for (unsigned long s = 0; s < r.Src().Surface.NumSurface(); ++s)
    n += r.Src().Surface[s].SurfaceType == kind ? 1 : 0;
  return n;
}

// Corner lists started one corner later turn every U pair into a V pair (and a V pair into a U
// pair, the sub-types of a UV pair into each other): the V generator must mirror the U one.
// Every position comes out again to rounding. The normals agree to 2.4e-4: the derivative across
// a split line comes from the cross-boundary functions of the half after the line, which is the
// other half once U and V exchange.
TEST(PairPipeline, UPairsTurnedIntoVPairsGiveTheSameSurface) {
  const VemoSDK_Enable enable;
  for (const Shape& shape : {shapes::Prism(5), shapes::Prism(5, 2), shapes::CubeTwoFans(),
                             shapes::Jittered(shapes::Prism(6, 2))}) {
    const Shape turned = shapes::RotatedCorners(shape);
    for (unsigned char level : {4, 5}) {
      SCOPED_TRACE(shape.Name + " level " + std::to_string(level));
      PairRun a(shape), b(turned);
      a.Tessellate(level);
      b.Tessellate(level);
      EXPECT_EQ(Count(a, SK::PairNPolyU), Count(b, SK::PairNPolyV));
      EXPECT_EQ(Count(a, SK::PairNPolyV), Count(b, SK::PairNPolyU));
      EXPECT_GT(Count(a, SK::PairNPolyU) + Count(a, SK::PairNPolyV), 0u);
      const auto want = Sorted(a), got = Sorted(b);
      ASSERT_EQ(want.size(), got.size());
      const double tol = 1e-12 * std::max(1.0, shape.Size());
      double worstPos = 0, worstNormal = 0;
      for (const auto& g : got) {
        double best = 1e300, normal = 1e300;
        for (const auto& w : want) {
          const double d = (w.first - g.first).Length();
          const double n = (w.second - g.second).Length();
          if (d < best - tol || (d <= best + tol && n < normal)) best = d, normal = n;
        }
        worstPos = std::max(worstPos, best);
        worstNormal = std::max(worstNormal, normal);
      }
      EXPECT_LE(worstPos, tol);
      EXPECT_LT(worstNormal, 5e-4);
    }
  }
}

}  // namespace
