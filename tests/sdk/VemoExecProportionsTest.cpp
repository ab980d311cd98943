// A cage and its stretched, flattened or sheared image give one surface mapped: measured against
// the exact Catmull-Clark limit of each cage, and against the mapped output of the round cage.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "elements/VemoElmObjDstIdxFaceShare_Access.h"
#include "foundation/VemoVecOp.h"
#include "sdk/VemoSDK_Enable.h"
#include "shapes/VemoTestRun.h"
#include "shapes/VemoTestShapes.h"
#include "support/VemoTestLimitCheck.h"

namespace {

using shapes::Shape;

// x -> M x: turned about (1, 2, 3), stretched 3x along x and flattened to 0.1 along z.
struct Map {
  double m[3][3];
  VemoVec3 operator()(const VemoVec3& p) const {
    return VemoVec3(m[0][0] * p.X() + m[0][1] * p.Y() + m[0][2] * p.Z(),
                    m[1][0] * p.X() + m[1][1] * p.Y() + m[1][2] * p.Z(),
                    m[2][0] * p.X() + m[2][1] * p.Y() + m[2][2] * p.Z());
  }
};

Map TurnStretchFlatten() {
  const double pi = 3.14159265358979323846, a = 40.0 * pi / 180.0;
  const double n[3] = {1 / std::sqrt(14.0), 2 / std::sqrt(14.0), 3 / std::sqrt(14.0)};
  const double c = std::cos(a), s = std::sin(a);
  double r[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r[i][j] = (i == j ? c : 0.0) + (1 - c) * n[i] * n[j];
  r[0][1] -= s * n[2], r[0][2] += s * n[1], r[1][0] += s * n[2];
  r[1][2] -= s * n[0], r[2][0] -= s * n[1], r[2][1] += s * n[0];
  const double scale[3] = {3.0, 1.0, 0.1};
  Map out;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) out.m[i][j] = scale[i] * r[i][j];
  return out;
}

Shape Apply(Shape shape, const Map& map) {
  for (VemoVec3& p : shape.Pos) p = map(p);
  return shape;
}

Shape Named(Shape shape, const char* name) {
  shape.Name = name;
  return shape;
}

struct ProportionCase {
  Shape cage;
  std::vector<unsigned char> levels;
  double distance;  // bound on the distance to the limit over the diagonal, at every level
  double degrees;   // bound on the angle of a normal to the limit's, at every level
};

void PrintTo(const ProportionCase& c, std::ostream* os) { *os << c.cage.Name; }

std::vector<ProportionCase> ProportionCases() {
  const std::vector<unsigned char> all = {2, 3, 4, 8, 16, 32, 64};
  const std::vector<unsigned char> upTo8 = {2, 3, 4, 8};
  return {
      {shapes::ThinGrid2x2(), all, 2e-3, 15.0},
      {Named(Apply(shapes::ThinGrid2x2(), TurnStretchFlatten()), "ThinGrid2x2Mapped"), all, 3e-3,
       5.0},
      {Named(Apply(shapes::Bump2x2(), TurnStretchFlatten()), "Bump2x2Mapped"), all, 5e-4, 5.0},
      {shapes::BoxFlatStretched(), all, 6e-4, 30.0},
      {shapes::Prism5Flat(), all, 5e-3, 180.0},
      {shapes::Bowl(), upTo8, 2e-3, 30.0},
  };
}

class Proportions : public ::testing::TestWithParam<ProportionCase> {};

// Every normal a unit vector facing like its triangles, and the surface near the limit.
TEST_P(Proportions, SurfaceFollowsTheLimitWithSoundNormals) {
  const VemoSDK_Enable enable;
  const ProportionCase& c = GetParam();
  vemotest::LimitCheck check(c.cage, 5);
  for (unsigned char level : c.levels) {
    const vemotest::LimitFigures f = check.Run(level);
    const int l = level;
    EXPECT_LT(f.Distance, c.distance) << "level " << l;
    EXPECT_LT(f.WorstDeg, c.degrees) << "level " << l;
    EXPECT_EQ(f.NonUnit, 0u) << "level " << l;
    EXPECT_EQ(f.Against, 0u) << "level " << l;
    EXPECT_EQ(f.Folds, 0u) << "level " << l;
  }
}

INSTANTIATE_TEST_SUITE_P(Cages, Proportions, ::testing::ValuesIn(ProportionCases()),
                         [](const auto& info) { return info.param.cage.Name; });

// The flattened, stretched box keeps every edge smooth: a closed cage of six quads gives
// 6 L^2 + 2 output vertices, one per point, where a crease would give its points two.
TEST(ProportionsBox, NoSmoothEdgeBecomesACrease) {
  const VemoSDK_Enable enable;
  shapes::Pipeline run(shapes::BoxFlatStretched());
  for (unsigned long level : {1ul, 2ul, 8ul, 32ul}) {
    run.Run(static_cast<unsigned char>(level));
    EXPECT_EQ(VemoElmObjDstIdxFaceShare_Vertex_Access(run.out).NumVertex(), 6 * level * level + 2)
        << "level " << level;
  }
}

// The flat pyramid with its edge from the apex to one base corner creased: one side's frame
// has its main axis almost across the side (R0 at 5e-4 of the side's derivative), and the patch
// there once threw a spike 2.7 diagonals long at level 3 and 4.6 at level 8.
TEST(ProportionsPyramid, ApexCreaseThrowsNoSpike) {
  const VemoSDK_Enable enable;
  shapes::Shape cage = shapes::PyramidFlat();
  cage.Name = "PyramidFlatApexCrease";
  cage.Crease = {{0, 1}};
  vemotest::LimitCheck check(cage, 5);
  for (unsigned char level : {2, 3, 8, 16}) {
    const vemotest::LimitFigures f = check.Run(level);
    EXPECT_LT(f.Distance, 5e-2) << "level " << int(level);
    EXPECT_EQ(f.NonUnit, 0u) << "level " << int(level);
  }
}

// The box's short end edges are knife edges: their limit curve turns back round a tip whose
// radius is about 0.0023. The middle of such an edge's cubic is that tip, an output vertex at
// every even level; it must meet the limit's tip, or the normal there belongs to a point off
// the limit's flank.
TEST(ProportionsBox, KnifeEdgeTipMeetsTheLimitTip) {
  const VemoSDK_Enable enable;
  const shapes::Shape cage = shapes::BoxFlatStretched();
  const vemotest::LimitSurface limit(cage, 6);
  double tip = 0.0;
  for (const VemoVec3& p : limit.Pos()) tip = std::fmax(tip, p.X());
  shapes::Pipeline run(cage);
  for (unsigned char level : {2, 8, 64}) {
    run.Run(level);
    const VemoElmObjDstIdxFaceShare_Vertex_Access vertex(run.out);
    double far = 0.0;
    for (unsigned long v = 0; v < vertex.NumVertex(); ++v)
      far = std::fmax(far, vertex.GetPos(v).X());
    EXPECT_NEAR(far, tip, 5e-4) << "level " << int(level);
  }
}

// A bowl whose pole has 64 thin triangles: the quads beside the pole are pairs up to 20 times
// longer than wide. The bowl is a graph over the xy plane whose limit normals all point up, so
// every triangle faces up and every normal faces like its triangles; the fine levels sample the
// rows closest to the long sides, where a cross curve that turns back over its side folds the
// surface.
TEST(ProportionsBowl, ThinPairsFoldAtNoLevel) {
  const VemoSDK_Enable enable;
  shapes::Pipeline run(shapes::Bowl(64));
  for (unsigned char level : {16, 32, 64}) {
    run.Run(level);
    const VemoElmObjDstIdxFaceShare_Vertex_Access vertex(run.out);
    const VemoElmObjDstIdxFaceShare_Surface_Access surface(run.out);
    unsigned long nonUnit = 0, down = 0, against = 0;
    for (unsigned long v = 0; v < vertex.NumVertex(); ++v) {
      if (!(std::fabs(vertex.GetNormal(v).Length() - 1.0) <= 1e-9)) ++nonUnit;
    }
    std::vector<VemoVec3> cross(surface.NumSurface());
    double meanArea = 0.0;
    for (unsigned long t = 0; t < surface.NumSurface(); ++t) {
      const VemoVec3& a = vertex.GetPos(surface.GetSurfaceVertexNo(t, 0));
      cross[t] = VemoVecOp::Cross(vertex.GetPos(surface.GetSurfaceVertexNo(t, 1)) - a,
                                  vertex.GetPos(surface.GetSurfaceVertexNo(t, 2)) - a);
      meanArea += cross[t].Length() / double(surface.NumSurface());
    }
    for (unsigned long t = 0; t < surface.NumSurface(); ++t) {
      if (!(cross[t].Length() > vemotest::LimitCheck::kTinyArea * meanArea)) continue;
      if (!(cross[t].Z() > 0.0)) ++down;
      for (unsigned long k = 0; k < 3; ++k) {
        if (VemoVecOp::Dot(vertex.GetNormal(surface.GetSurfaceVertexNo(t, k)), cross[t]) < 0.0)
          ++against;
      }
    }
    const int l = level;
    EXPECT_EQ(nonUnit, 0u) << "level " << l;
    EXPECT_EQ(down, 0u) << "level " << l;
    EXPECT_EQ(against, 0u) << "level " << l;
  }
}

// A prism of 25 stretched three times along x: at the rim corners at the far ends, the leg of
// the rim and the leg of the side edge leave almost opposite (the side edge bulges out along x),
// and the cross product of the two tangents there turns with the smallest bend of either. The
// corner keeps its edge normals: taking that cross product once turned the normals at those
// corners 144 degrees from the limit's, where they lie 35 degrees from it.
TEST(ProportionsPrism, NearlyStraightCornerKeepsItsEdgeNormals) {
  const VemoSDK_Enable enable;
  shapes::Shape cage = shapes::Prism(25);
  for (VemoVec3& p : cage.Pos) p = VemoVec3(3.0 * p.X(), p.Y(), p.Z());
  const vemotest::LimitSurface limit(cage, 6);
  shapes::Pipeline run(cage);
  run.Run(2);
  const VemoElmObjDstIdxFaceShare_Vertex_Access vertex(run.out);
  const VemoElmObjDstIdxFaceShare_Surface_Access surface(run.out);
  std::vector<VemoVec3> facing(vertex.NumVertex(), VemoVec3(0, 0, 0));
  for (unsigned long t = 0; t < surface.NumSurface(); ++t) {
    const unsigned long a = surface.GetSurfaceVertexNo(t, 0), b = surface.GetSurfaceVertexNo(t, 1),
                        c = surface.GetSurfaceVertexNo(t, 2);
    const VemoVec3 cross =
        VemoVecOp::Cross(vertex.GetPos(b) - vertex.GetPos(a), vertex.GetPos(c) - vertex.GetPos(a));
    for (unsigned long v : {a, b, c}) facing[v] += cross;
  }
  // The rim corners at the far ends: on the plane y = 0, off the prism's middle height (where
  // the side edge bulges out further), farthest along x.
  auto onRim = [&](const VemoVec3& p) {
    return std::fabs(p.Y()) < 1e-9 && std::fabs(p.Z() - 0.5) > 0.1;
  };
  double farX = 0.0;
  for (unsigned long v = 0; v < vertex.NumVertex(); ++v) {
    if (onRim(vertex.GetPos(v))) farX = std::fmax(farX, std::fabs(vertex.GetPos(v).X()));
  }
  unsigned long corners = 0;
  for (unsigned long v = 0; v < vertex.NumVertex(); ++v) {
    const VemoVec3& p = vertex.GetPos(v);
    if (!onRim(p) || !(std::fabs(p.X()) > 0.999 * farX)) continue;
    ++corners;
    const VemoVec3 n = limit.FacingSide(limit.Nearest(p), p, facing[v]).Normal;
    EXPECT_LT(vemotest::LimitCheck::Degrees(vertex.GetNormal(v), n), 60.0)
        << "at (" << p.X() << ", " << p.Y() << ", " << p.Z() << ")";
  }
  EXPECT_GT(corners, 0u);
}

}  // namespace
