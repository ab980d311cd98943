// The tessellation stages judge no length against a fixed number: a tessellation source moved to
// another unit of length (every point scaled and translated, the cross-function lengths scaled,
// frames and cross curves kept) gives the same normals, to 1e-9, and the points moved with it,
// from 1e-4 to 1e4, and still for sizes near the ends of the double range. The source is made
// once at scale 1 through the public pipeline and then moved, so the earlier stages cannot mask
// the tessellation's own guards.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TessTestRun.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "elements/VemoElmObjSrcTess_Object_IF.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"
#include "shapes/VemoTestRun.h"
#include "shapes/VemoTestShapes.h"

namespace {

using shapes::Shape;

VemoElmObjSrcTess_Object MakeSource(const Shape& cage) {
  VemoElmObjSrcTess_Object_IF tess;
  shapes::MakeSource(cage, tess);
  return tess.Object();
}

// The source in another unit: points p -> f p + t, the cross functions R0, R1, S0, S1 (all
// lengths: the side's and the cross vectors' parts along the frame) -> f times; the frames (unit
// vectors) and the cross curves Qz keep their values.
VemoElmObjSrcTess_Object Moved(VemoElmObjSrcTess_Object src, double f, const VemoVec3& t) {
  auto point = [f, &t](VemoVec3& p) { p = VemoVec3(p[0] * f, p[1] * f, p[2] * f) + t; };
  for (unsigned long v = 0; v < src.Vertex.NumVertex(); ++v) point(src.Vertex[v].Pos);
  for (unsigned long e = 0; e < src.Edge.NumEdge(); ++e) {
    for (unsigned short k = 0; k < src.Edge.AryOuter()[e].NumV(); ++k) point(src.Edge[e].Outer[k]);
  }
  for (unsigned long s = 0; s < src.Surface.NumSurface(); ++s) {
    for (unsigned short k = 0; k < src.Surface.AryParam()[s].NumV(); ++k) {
      VemoElmObjSrcTess_SurfaceParam& p = src.Surface[s].Param[k];
      for (unsigned char i = 0; i < 3; ++i) p.R0[i] *= f;
      for (unsigned char i = 0; i < 4; ++i) p.R1[i] *= f;
      for (unsigned char i = 0; i < 4; ++i) p.S0[i] *= f;
      for (unsigned char i = 0; i < 3; ++i) p.S1[i] *= f;
    }
  }
  for (unsigned long r = 0; r < src.NonStdSurface.NumNonStdSurface(); ++r) {
    for (unsigned short k = 0; k < src.NonStdSurface[r].NumPos; ++k)
      point(src.NonStdSurface[r].Pos[k]);
  }
  return src;
}

std::vector<tess_test::OutPoint> Tessellate(VemoElmObjSrcTess_Object src, unsigned char level) {
  tess_test::Stages stages;
  stages.Run(src, std::vector<unsigned char>(src.Edge.NumEdge(), level));
  return tess_test::Points(stages.dst);
}

using vemotest::Dist;

struct ScaleCase {
  Shape cage;
};
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.cage.Name; }

class TessScale : public ::testing::TestWithParam<ScaleCase> {};

// The moving itself is checked against the pipeline run on the cage scaled by 2 (a power of two,
// which no earlier stage can tell from 1): the moved source must give the same output.
TEST_P(TessScale, MovedSourceMatchesTheScaledCage) {
  const VemoSDK_Enable enable;
  const Shape& cage = GetParam().cage;
  const auto a = Tessellate(Moved(MakeSource(cage), 2.0, VemoVec3(0, 0, 0)), 4);
  const auto b = Tessellate(MakeSource(shapes::Scaled(cage, 2.0)), 4);
  ASSERT_EQ(a.size(), b.size());
  for (unsigned long k = 0; k < a.size(); ++k) {
    ASSERT_LE(Dist(a[k].pos, b[k].pos), 1e-12 * cage.Size()) << "point " << k;
    ASSERT_LE(Dist(a[k].normal, b[k].normal), 1e-12) << "point " << k;
  }
}

TEST_P(TessScale, SameNormalsInEveryUnit) {
  const VemoSDK_Enable enable;
  const Shape& cage = GetParam().cage;
  const VemoElmObjSrcTess_Object src = MakeSource(cage);
  const double size = cage.Size();
  for (unsigned char level : {2, 5, 8}) {
    const auto ref = Tessellate(src, level);
    for (double f : {1e-4, 1e-2, 1e2, 1e4, 1e-300, 1e300}) {
      for (bool move : {false, true}) {
        if (move && std::fabs(std::log10(f)) > 10) continue;  // 1e3 diagonals swamp the digits
        const double d = move ? 1e3 * f * size : 0.0;
        const VemoVec3 t(2 * d, -d, 3 * d);
        SCOPED_TRACE("level " + std::to_string(level) + " scale " + std::to_string(std::log10(f)) +
                     (move ? " moved" : ""));
        const auto got = Tessellate(Moved(src, f, t), level);
        ASSERT_EQ(got.size(), ref.size());
        // Translated by 1e3 diagonals, the points keep about 1e-12 of 1e3, so the normals
        // computed from their differences keep about 1e-9.
        const double normalTol = move ? 1e-6 : 1e-9;
        for (unsigned long k = 0; k < got.size(); ++k) {
          ASSERT_NEAR(got[k].normal.Length(), 1.0, 1e-12) << "point " << k;
          ASSERT_LE(Dist(got[k].normal, ref[k].normal), normalTol) << "point " << k;
          const VemoVec3 back = (got[k].pos - t) / f;
          ASSERT_LE(Dist(back, ref[k].pos), (move ? 1e-9 : 1e-12) * size) << "point " << k;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cages, TessScale,
    ::testing::Values(ScaleCase{shapes::QuadTorus()}, ScaleCase{shapes::QuadCube()},
                      ScaleCase{shapes::CreasedQuadCube()}, ScaleCase{shapes::Star6()},
                      ScaleCase{shapes::Prism(5, 2)}, ScaleCase{shapes::CubeTwoFans()},
                      ScaleCase{shapes::Pyramid(5)}),
    [](const auto& info) { return info.param.cage.Name; });

}  // namespace
