// The side the face generators' normals face. A patch folds back over itself beside the reflex
// corner of a dart, where Su x Sv turns to the back; the output normal must still face the side
// of its face (the vector area of its corner polygon), keep every bit where it already does, and
// be that side where the derivatives give no normal. Checked on the orientation record, on a
// folded flat dart handed straight to the quad generator, and through the driver on flat n-gons
// and on pairs folded beside their notches.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "elements/VemoElmObjDstTess_Object.h"
#include "elements/VemoElmObjDstTess_Object_IF.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjSrcGen_Access.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "elements/VemoElmObjSrcTess_Object_IF.h"
#include "foundation/VemoVecOp.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"
#include "shapes/VemoTestShapes.h"
#include "tessellation/TessTestCore.h"
#include "tessellation/TessTestRun.h"
#include "tessellation/VemoTessCoreGenFace.h"
#include "tessellation/VemoTessCoreGenFaceOrient.h"
#include "tessellation/VemoTessCoreGenFaceStd.h"

namespace {

using SK = VemoElmObjInfo_SurfaceKind;
using Rect = VemoTessCoreInfo1_SurfaceRect;
using Info = VemoTessCoreInfo1_TessInfo;
using Orient = VemoTessCoreGenFaceOrient;

bool IsUpward(const VemoVec3& n) {
  return std::fabs(n.X()) < 1e-12 && std::fabs(n.Y()) < 1e-12 && std::fabs(n.Z() - 1) < 1e-12;
}
using vemotest::SameBits;

// A core surface holding only its corners.
class OrientTest : public ::testing::Test {
 protected:
  VemoTessCoreInfo0_Surface face;
  void SetUp() override { face.Reset(25, 2); }
  const VemoTessCoreInfo0_Surface& Corners(const std::vector<VemoVec3>& p) {
    face.NumEdge = static_cast<unsigned short>(p.size());
    for (unsigned short k = 0; k < face.NumEdge; ++k) face.VertexPos[k] = p[k];
    return face;
  }
};

TEST_F(OrientTest, TheFaceFacesTheSideOfItsCornerPolygon) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    std::string name;
    std::vector<VemoVec3> corners;
    VemoVec3 facing;
  };
  const VemoVec3 up(0, 0, 1), down(0, 0, -1), none(0, 0, 0);
  const double s = std::sqrt(0.5);
  const Case cases[] = {
      {"square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, up},
      {"square turned over", {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, down},
      {"dart with a reflex corner", {{0, 0, 0}, {2, 0, 0}, {0.3, 0.3, 0}, {0, 2, 0}}, up},
      {"thin dart", {{0, 0, 0}, {2, 0, 0}, {1, 1e-3, 0}, {2, 6e-3, 0}}, up},
      {"skew quad", {{0, 0, 0}, {1, 0, 1}, {1, 1, 0}, {0, 1, 1}}, up},
      {"tilted square", {{0, 0, 0}, {1, 0, 0}, {1, s, s}, {0, s, s}}, VemoVec3(0, -s, s)},
      {"bow tie", {{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}}, none},
      {"on one line", {{0, 0, 0}, {1, 1, 1}, {3, 3, 3}, {2, 2, 2}}, none},
      {"at one point", {{5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}}, none},
      {"not finite", {{0, 0, 0}, {1, 0, 0}, {1, nan, 0}, {0, 1, 0}}, none},
      {"tiny square", {{0, 0, 0}, {1e-300, 0, 0}, {1e-300, 1e-300, 0}, {0, 1e-300, 0}}, up},
      {"huge square", {{-1e300, 0, 0}, {1e300, 0, 0}, {1e300, 1e300, 0}, {-1e300, 1e300, 0}}, up},
      {"triangle", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, up},
      {"pentagon below",
       {{1, 0, -1}, {0.31, -0.95, -1}, {-0.81, -0.59, -1}, {-0.81, 0.59, -1}, {0.31, 0.95, -1}},
       down},
  };
  for (const Case& c : cases) {
    const VemoVec3 f = Orient(Corners(c.corners)).Facing();
    for (unsigned char k = 0; k < 3; ++k) EXPECT_NEAR(f[k], c.facing[k], 1e-12) << c.name;
  }
  EXPECT_TRUE(SameBits(Orient().Facing(), none));
}

// A 25-gon star of sharp spikes still faces its own side.
TEST_F(OrientTest, AStarNGonFacesItsSide) {
  std::vector<VemoVec3> star;
  for (int k = 0; k < 25; ++k) {
    const double a = 2 * shapes::kPi * k / 25, r = k % 2 == 0 ? 3.0 : 0.1;
    star.push_back(VemoVec3(r * std::cos(a), r * std::sin(a), 7.0));
  }
  EXPECT_TRUE(IsUpward(Orient(Corners(star)).Facing()));
}

// du x dv normalised where it faces the face (bit for bit), negated where it does not, and the
// face's own side where du and dv are parallel; with no face orientation, the plain normal; no
// normal from derivatives that are not finite.
TEST_F(OrientTest, NormalsFaceTheFacesSide) {
  const Orient orient(Corners({{0, 0, 0}, {1, 0, 0}, {1, 1, 0.2}, {0, 1, 0.1}}));
  const VemoVec3 f = orient.Facing();
  struct Pair {
    VemoVec3 du, dv;
  };
  const Pair pairs[] = {{{1, 0, 0}, {0, 1, 0}},          {{0, 1, 0}, {1, 0, 0}},
                        {{1, 0.3, 0.2}, {-0.2, 1, 0.5}}, {{0.01, 2, 0}, {0, 1.9, 0.02}},
                        {{3, 0, 0}, {0, 0, 1}},          {{1e-200, 0, 0}, {0, -1e-200, 0}},
                        {{1e200, 1, 0}, {-1, 1e200, 0}}, {{1, 1, 0}, {-1, -1, 0}}};
  for (const Pair& p : pairs) {
    unsigned char status;
    const VemoVec3 plain = VemoVecOp::UnitCross(p.du, p.dv, status);
    const VemoVec3 n = orient.Normal(p.du, p.dv);
    EXPECT_TRUE(SameBits(Orient().Normal(p.du, p.dv), plain));
    if (status != 0) {
      EXPECT_TRUE(SameBits(n, f));
    } else if (VemoVecOp::Dot(plain, f) >= 0) {
      EXPECT_TRUE(SameBits(n, plain));
    } else {
      EXPECT_TRUE(SameBits(n, -plain));
    }
    EXPECT_NEAR(n.Length(), 1.0, 1e-15);
    EXPECT_GE(VemoVecOp::Dot(n, f), 0.0);
  }
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(SameBits(orient.Normal(VemoVec3(inf, 0, 0), VemoVec3(0, 1, 0)), VemoVec3(0, 0, 0)));
  EXPECT_TRUE(SameBits(Orient().Normal(VemoVec3(1, 0, 0), VemoVec3(2, 0, 0)), VemoVec3(0, 0, 0)));
}

// ---------------------------------------------------------------------------------------------
// A flat dart handed straight to the quad generator as the core input of the bilinear patch over
// its corners. With its third corner reflex the patch folds over itself near that corner: there
// Su x Sv points to -z.

class FoldedDart : public ::testing::Test {
 protected:
  VemoSDK_Enable enable;
  tess_test::CorePacks packs;
  VemoTessCoreInfo0_SurfacePack& in = packs.in;
  VemoTessCoreInfo1_SurfacePack& out = packs.out;
  Rect diff;

  void SetUp() override {
    const std::vector<unsigned short> counts(64, 64);
    diff.Reset(Rect::TypeDiff, 64, counts.data());
  }

  // Samples whose own derivatives face -z, from the generator's derivative grid.
  int Folded(unsigned char L) {
    VemoTessCoreGenFaceStd().Exec(in.Src, out.Bez, diff, Info(L, 1, 1), Info(L, 1, 1));
    int folded = 0;
    for (int i = 0; i + 1 < L; ++i) {
      for (int j = 0; j + 1 < L; ++j) {
        const VemoTessCoreInfo1_SurfacePosDiff& d = diff.TessDiff()[i][j];
        if (VemoVecOp::Cross(d.DiffU, d.DiffV).Z() < 0) ++folded;
      }
    }
    return folded;
  }
};

// A dart of the flat spike fan of six quads (centre, spike, notch, next spike) and a thin one
// of two thousand: every sample's normal is +z, folded or not.
TEST_F(FoldedDart, EverySampleFacesTheDartsSide) {
  const double a = shapes::kPi / 6, b = shapes::kPi / 2000;
  const VemoVec3 fat[4] = {{0, 0, 0},
                           {2, 0, 0},
                           {std::cos(a), std::sin(a), 0},
                           {2 * std::cos(2 * a), 2 * std::sin(2 * a), 0}};
  const VemoVec3 thin[4] = {{0, 0, 0},
                            {2, 0, 0},
                            {std::cos(b), std::sin(b), 0},
                            {2 * std::cos(2 * b), 2 * std::sin(2 * b), 0}};
  int foldedSamples = 0;
  for (const auto* dart : {&fat, &thin}) {
    for (unsigned char L : {2, 3, 4, 5, 8, 16, 33, 64}) {
      SCOPED_TRACE((dart == &fat ? "fat dart, level " : "thin dart, level ") + std::to_string(L));
      tess_test::BilinearQuad(in.Src, *dart, L, L);
      foldedSamples += Folded(L);
      VemoTessCoreGenFace().Exec(in, out, L, L);
      int bad = 0;
      for (int i = 0; i + 1 < L; ++i) {
        for (int j = 0; j + 1 < L; ++j) {
          const VemoTessCoreInfo1_SurfacePosNormal& p = out.Rect.TessNormal()[i][j];
          EXPECT_EQ(p.Pos.Z(), 0);
          if (!IsUpward(p.Normal)) ++bad;
        }
      }
      EXPECT_EQ(bad, 0);
    }
  }
  EXPECT_GT(foldedSamples, 100);  // the darts do fold
}

// ---------------------------------------------------------------------------------------------
// Through the driver: flat open cages in z = 0 whose n-gon or pairs fold beside a reflex corner.
// Every output normal (vertices, edge points, grid points, inner edges, origins) must be +z.

using shapes::FlatGonDarts;
using shapes::FlatStar;

struct FlatCase {
  shapes::Shape cage;
  unsigned char kind;  // the surface kind that folds
  std::vector<unsigned char> levels;
};
void PrintTo(const FlatCase& c, std::ostream* os) { *os << c.cage.Name; }

class FlatFold : public ::testing::TestWithParam<FlatCase> {};

TEST_P(FlatFold, EveryNormalFacesUp) {
  const VemoSDK_Enable enable;
  const FlatCase& c = GetParam();
  VemoExec exec;
  VemoElmObjSrcIdxFaceSet_Object_IF mesh;
  VemoElmObjSrcGen_Object_IF gen;
  VemoElmObjSrcTess_Object_IF src;
  shapes::Fill(c.cage, mesh);
  exec.Input(mesh, gen);
  exec.Gen_MkPrm(gen, src);
  const VemoElmObjSrcTess_Object& source = src.Object();
  for (unsigned char level : c.levels) {
    std::vector<unsigned char> levels(VemoElmObjSrcGen_Edge_Access(gen).NumEdge(), level);
    VemoElmObjDstTess_Object_IF tess;
    exec.Tessellate(src, levels.data(), false, tess);
    const VemoElmObjDstTess_Object& dst = tess.Object();
    unsigned long ofKind = 0, bad = 0;
    for (unsigned long s = 0; s < dst.Surface.NumSurface(); ++s) {
      if (source.Surface[s].SurfaceType != c.kind) continue;
      for (unsigned short t = 0; t < dst.Surface[s].NumInnerTess; ++t)
        ofKind += dst.Surface[s].InnerTess[t].NumU * dst.Surface[s].InnerTess[t].NumV;
    }
    for (const tess_test::OutPoint& p : tess_test::Points(dst)) bad += IsUpward(p.normal) ? 0 : 1;
    EXPECT_GT(ofKind, 0u) << "level " << int(level);
    EXPECT_EQ(bad, 0u) << "level " << int(level);
  }
}

// The star folds from level 16, the pairs beside the octagon from level 5.
INSTANTIATE_TEST_SUITE_P(
    Cages, FlatFold,
    ::testing::Values(FlatCase{FlatStar(12, 0.1), SK::NPolygon, {8, 16, 32}},
                      FlatCase{FlatGonDarts(8, 3.0, 1.1), SK::PairNPolyU, {4, 5, 6, 8, 16}},
                      FlatCase{FlatGonDarts(12, 3.0, 1.1), SK::PairNPolyU, {5, 8, 16}}),
    [](const auto& info) { return info.param.cage.Name; });

}  // namespace
