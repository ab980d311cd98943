// A cage and its stretched, flattened or sheared image give one surface mapped: measured against
// the exact Catmull-Clark limit of each cage, and against the mapped output of the round cage.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "elements/VemoElmObjDstIdxFaceShare_Access.h"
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

TEST(Proportions, PrintFigures) {
  const VemoSDK_Enable enable;
  const Map map = TurnStretchFlatten();
  std::vector<Shape> cages = shapes::ProportionCages();
  for (const Shape& s : {shapes::QuadTorus(), shapes::QuadCube(), shapes::Bump2x2(),
                         shapes::Prism(5), shapes::Dodecahedron(), shapes::OpenCylinder()})
    cages.push_back(s);
  for (const Shape& cage : cages) {
    for (int mapped = 0; mapped < 2; ++mapped) {
      const Shape c = mapped ? Apply(cage, map) : cage;
      vemotest::LimitCheck check(c, 5);
      for (unsigned char level : {2, 8, 16, 64}) {
        const vemotest::LimitFigures f = check.Run(level);
        std::printf("%-18s %d L%-2d dist %.3e deg %7.3f nonunit %lu against %lu folds %lu V %lu\n",
                    cage.Name.c_str(), mapped, level, f.Distance, f.WorstDeg, f.NonUnit, f.Against,
                    f.Folds, f.NumVertex);
      }
    }
    // The mapped cage's output against the mapped output of the cage.
    shapes::Pipeline a(cage), b(Apply(cage, map));
    a.Run(8);
    b.Run(8);
    const VemoElmObjDstIdxFaceShare_Vertex_Access va(a.out), vb(b.out);
    if (va.NumVertex() != vb.NumVertex()) {
      std::printf("%-18s affine: vertex counts %lu vs %lu\n", cage.Name.c_str(), va.NumVertex(),
                  vb.NumVertex());
      continue;
    }
    vemotest::LimitSurface lim(Apply(cage, map), 3);
    double worst = 0.0;
    for (unsigned long v = 0; v < va.NumVertex(); ++v)
      worst = std::fmax(worst, (map(va.GetPos(v)) - vb.GetPos(v)).Length());
    std::printf("%-18s affine: largest gap %.3e of the diagonal\n", cage.Name.c_str(),
                worst / lim.Diagonal());
  }
}

}  // namespace
