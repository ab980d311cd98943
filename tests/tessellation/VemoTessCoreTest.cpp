// Core records and the standard quad generator: sampling rules, sizing rules, the grids and their
// copies, the core input surface and its copy; the generator on a unit square given directly in
// its core input (positions, normals, sample counts, the curves in use), and a side whose R0
// vanishes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "elements/VemoElmObjDstTess_Surface.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "foundation/VemoConst.h"
#include "sdk/VemoSDK_Enable.h"
#include "tessellation/TessTestCore.h"
#include "tessellation/VemoTessCoreGenFace.h"
#include "tessellation/VemoTessCoreGenFaceStd.h"
#include "tessellation/VemoTessCoreInfo0_SurfacePack.h"
#include "tessellation/VemoTessCoreInfo1_Edge.h"
#include "tessellation/VemoTessCoreInfo1_SurfacePack.h"

namespace {

using SK = VemoElmObjInfo_SurfaceKind;
using Surface0 = VemoTessCoreInfo0_Surface;
using Rect = VemoTessCoreInfo1_SurfaceRect;
using Info = VemoTessCoreInfo1_TessInfo;

TEST(TessCoreInfo, SamplingOfADirection) {
  struct Case {
    Info info;
    std::vector<int> numerators;
  };
  const Case cases[] = {{Info(7, 1, 2), {1, 3, 5}},
                        {Info(8, 2, 2), {2, 4, 6}},
                        {Info(8, 1, 1), {1, 2, 3, 4, 5, 6, 7}},
                        {Info(1, 1, 1), {}},
                        {Info(0, 0, 0), {}}};
  for (const Case& c : cases) {
    ASSERT_EQ(c.info.Count(), c.numerators.size());
    for (unsigned char k = 0; k < c.info.Count(); ++k) EXPECT_EQ(c.info.Numer(k), c.numerators[k]);
  }
}

TEST(TessCoreInfo, SizingRules) {
  EXPECT_EQ(Surface0::MaxParam(1), 20);
  EXPECT_EQ(Surface0::MaxParam(5), 20);
  EXPECT_EQ(Surface0::MaxParam(6), 24);
  const unsigned char levels[2] = {6, 9};
  EXPECT_EQ(Surface0::NumTess(SK::PairNPolyUV, 4, levels, 2), 255);
  EXPECT_EQ(Surface0::NumTess(SK::PairNPolyUV, 4, levels, 0), 9);
  EXPECT_EQ(Surface0::NumTess(SK::PairNPolyU, 4, levels, 0), 9);
  EXPECT_EQ(Surface0::NumTess(SK::NPolygon, 5, levels, 3), 6);
  EXPECT_EQ(Surface0::NumTess(SK::Standard, 4, levels, 0), 0);
  EXPECT_EQ(Surface0::NumInnerCtlPnt(0), 0);
  EXPECT_EQ(Surface0::NumInnerCtlPnt(5), 4);
  EXPECT_EQ(Surface0::NumSurfaceSubTypeOf(5), 255);
  EXPECT_EQ(Surface0::NumSurfaceSubTypeOf(SK::PairNPolyUV), 2);
  EXPECT_EQ(Surface0::NumAxis(SK::NPolygon, 7), 7);
  EXPECT_EQ(Surface0::NumParam(SK::NPolygon, 6), 24);
  EXPECT_EQ(Surface0::NumParam(9, 4), gVemoNoShort);
  Surface0::NumTessInnerInfo inner;
  Surface0::NumTessInnerAry(SK::PairNPolyUV, 4, levels, inner);
  ASSERT_EQ(inner.Num(), 2u);
  EXPECT_EQ(inner[0], 8);
  EXPECT_EQ(inner[1], 5);
}

TEST(TessCoreInfo, RectangularGrids) {
  Rect none;
  EXPECT_EQ(none.ShapeType(), 0);
  EXPECT_EQ(VemoTessCoreInfo1_SurfaceNPoly().ShapeType(), 1);
  EXPECT_EQ(VemoTessCoreInfo1_Surface().ShapeType(), 255);
  const unsigned short counts[3] = {2, 2, 2};
  none.Reset(2, 3, counts);
  EXPECT_EQ(none.TessType, 2);
  EXPECT_EQ(none.TessDiff(), nullptr);
  EXPECT_EQ(none.TessNormal(), nullptr);
  none.Reset_AryTess();  // nothing to release

  auto grid = std::make_unique<Rect>();
  grid->Reset(Rect::TypeDiff, 3, counts);
  grid->TessInfoU = Info(4, 1, 1);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 2; ++j) grid->TessDiff()[i][j].DiffV = VemoVec3(i, j, i * j);
  Rect copy(*grid);
  grid.reset();
  ASSERT_NE(copy.TessDiff(), nullptr);
  EXPECT_EQ(copy.TessNormal(), nullptr);
  EXPECT_EQ(copy.NumRow, 3);
  EXPECT_EQ(copy.TessInfoU.Num, 4);
  EXPECT_EQ(copy.TessDiff()[2][1].DiffV.Z(), 2);
  copy.Reset_AryTess();
  EXPECT_EQ(copy.TessDiff(), nullptr);
  EXPECT_EQ(copy.TessType, Rect::TypeDiff);
}

// Every side, piece frame and split line points into the surface's own buffer, and a copy into
// its own; a copy of a UV pair keeps both sub-type bytes.
TEST(TessCoreInfo, CoreSurfacesAimIntoTheirOwnBuffers) {
  auto src = std::make_unique<Surface0>();
  src->Reset(5, 6);
  EXPECT_EQ(src->MaxNumEdge, 5);
  EXPECT_EQ(src->MaxTess, 6);
  EXPECT_EQ(src->Buf.Owner, src.get());
  for (unsigned short k = 0; k < 5; ++k) {
    EXPECT_EQ(src->Edge[k].TessPnt, src->Buf.TessPnt[k].Get());
    EXPECT_EQ(src->Buf.TessPnt[k].NumV(), 5);
    for (unsigned char p = 0; p < 3; ++p) {
      EXPECT_EQ(src->Edge[k].TessQ[p], src->Buf.TessQ[k][p].Get());
      EXPECT_EQ(src->Buf.TessQ[k][p].NumW(), 5);
    }
    EXPECT_EQ(src->TessInner[k].TessPntQ, src->Buf.TessPntQ[k].Get());
    src->Edge[k].TessPnt[4].Tan[2] = VemoVec3(k, 1, 2);
    src->Edge[k].TessQ[1][3].Cross = VemoVec3(k, 3, 4);
    src->Edge[k].ETypeData[2].Qz[1] = k + 0.5;
    src->TessInner[k].EndPos1 = VemoVec3(k, k, k);
  }
  src->TessInnerCross[1][2].Cross = VemoVec3(9, 9, 9);
  src->NumEdge = 4;
  src->SurfaceType = SK::PairNPolyUV;
  src->NumSurfaceSubType = 2;
  src->SurfaceSubType[0] = 1;
  src->SurfaceSubType[1] = 2;
  src->Param[19].S0[3] = 8;

  Surface0 copy(*src);
  src.reset();
  EXPECT_EQ(copy.Buf.Owner, &copy);
  EXPECT_EQ(copy.SurfaceSubType, copy.Buf.SurfaceSubType);
  EXPECT_EQ(copy.SurfaceSubType[0], 1);
  EXPECT_EQ(copy.SurfaceSubType[1], 2);
  EXPECT_EQ(copy.NumEdge, 4);
  EXPECT_EQ(copy.Param[19].S0[3], 8);
  EXPECT_EQ(copy.TessInnerCross[1][2].Cross.X(), 9);
  for (unsigned short k = 0; k < 5; ++k) {
    EXPECT_EQ(copy.Edge[k].TessPnt, copy.Buf.TessPnt[k].Get());
    EXPECT_EQ(copy.Edge[k].TessPnt[4].Tan[2].X(), k);
    EXPECT_EQ(copy.Edge[k].TessQ[1][3].Cross.Y(), 3);
    EXPECT_EQ(copy.Edge[k].ETypeData[2].Qz[1], k + 0.5);
    EXPECT_EQ(copy.TessInner[k].EndPos1.Z(), k);
  }
  copy.Reset();
  EXPECT_EQ(copy.MaxNumEdge, 0);
  EXPECT_EQ(copy.TessInner, nullptr);
}

TEST(TessCoreInfo, OutputPackAndScratchSizing) {
  const unsigned short counts[4] = {4, 4, 4, 4}, c1[5] = {4, 4, 4, 4, 4};
  std::vector<unsigned short> c2(20, 4);
  VemoTessCoreInfo1_SurfacePack pack;
  pack.Reset(4, counts, 5, c1, c2.data());
  EXPECT_EQ(pack.Rect.TessType, Rect::TypeNormal);
  EXPECT_EQ(pack.Bez.MaxTess, 4);
  // Both families of three curves in one array, the v-curves after the u-curves.
  using Bez = VemoTessCoreInfo1_SurfaceBez;
  EXPECT_EQ(pack.Bez.Family(Bez::FamilyU), pack.Bez.Bez.get());
  EXPECT_EQ(pack.Bez.Family(Bez::FamilyV), pack.Bez.Bez.get() + 3);
  for (unsigned short k = 0; k < 9; ++k) EXPECT_EQ(pack.RectOverlay[k].NumRow, 4);
  EXPECT_EQ(pack.NPoly.Ary.NumRow(), 5u);
  pack.RectOverlay[8].TessDiff()[3][3].Pos = VemoVec3(1, 2, 3);
  VemoTessCoreInfo1_SurfacePack copy(pack);
  pack.Reset();
  EXPECT_EQ(pack.Bez.Family(Bez::FamilyV), nullptr);
  EXPECT_EQ(copy.RectOverlay[8].TessDiff()[3][3].Pos.Z(), 3);

  VemoTessCoreInfo1_SurfaceBez bez;
  bez.Reset(1);
  EXPECT_EQ(bez.Bez, nullptr);
  VemoTessCoreInfo1_Edge edge;
  edge.Reset(4);
  edge.NumTess = 9;  // more than it holds: the copy stays within its room
  edge[2].Cross = VemoVec3(5, 5, 5);
  VemoTessCoreInfo1_Edge edgeCopy(edge);
  EXPECT_EQ(edgeCopy[2].Cross.X(), 5);
  EXPECT_EQ(edgeCopy.NumTess, 9);
}

// ---------------------------------------------------------------------------------------------
// The standard generator on a unit square given directly in its core input.

class GenTest : public ::testing::Test {
 protected:
  VemoSDK_Enable enable;
  tess_test::CorePacks packs;
  VemoTessCoreInfo0_SurfacePack& in = packs.in;
  VemoTessCoreInfo1_SurfacePack& out = packs.out;

  // Sides of the unit square in z = 0 at levels u and v, with the cross-boundary data of a
  // bilinear patch: R0 = 1, R1 = 0, S0 = 1/3, S1 = 0, Qz = 0, cross vectors of unit length.
  void Square(unsigned char levelU, unsigned char levelV) {
    const VemoVec3 corners[4] = {VemoVec3(0, 0, 0), VemoVec3(1, 0, 0), VemoVec3(1, 1, 0),
                                 VemoVec3(0, 1, 0)};
    tess_test::BilinearQuad(in.Src, corners, levelU, levelV);
  }

  void ExpectSquare(unsigned char levelU, unsigned char levelV) {
    const Rect& r = out.Rect;
    EXPECT_EQ(r.TessInfoU.Num, levelU);
    EXPECT_EQ(r.TessInfoV.Num, levelV);
    for (int i = 0; i + 1 < levelU; ++i) {
      for (int j = 0; j + 1 < levelV; ++j) {
        const VemoTessCoreInfo1_SurfacePosNormal& p = r.TessNormal()[i][j];
        EXPECT_NEAR(p.Pos.X(), (i + 1.0) / levelU, 1e-14);
        EXPECT_NEAR(p.Pos.Y(), (j + 1.0) / levelV, 1e-14);
        EXPECT_EQ(p.Pos.Z(), 0);
        EXPECT_NEAR(p.Normal.Z(), 1, 1e-14);
      }
    }
  }
};

// Sampled at {levelU, 1, 1} x {levelV, 1, 1}: the u-curves are as many as the v samples, the
// v-curves as many as the u samples, and the scratch reports the curves it holds.
TEST_F(GenTest, GridsAtUnequalLevels) {
  struct Case {
    unsigned char u, v;
  };
  for (const Case& c : {Case{3, 5}, Case{2, 2}, Case{64, 2}, Case{1, 4}, Case{1, 1}}) {
    SCOPED_TRACE(std::to_string(c.u) + " x " + std::to_string(c.v));
    Square(c.u, c.v);
    VemoTessCoreGenFace().Exec(in, out, c.u, c.v);
    ExpectSquare(c.u, c.v);
    EXPECT_EQ(out.Bez.NumBez, c.u - 1);  // the v-curves, built last
  }
}

// The cubic c at 1/2, and its derivative there.
VemoVec3 MidPoint(const VemoBezier3Line3& c) {
  return (c[0] + VemoVecOp::Scale(c[1], 3.0) + VemoVecOp::Scale(c[2], 3.0) + c[3]) / 8.0;
}
VemoVec3 MidSlope(const VemoBezier3Line3& c) {
  return VemoVecOp::Scale((c[1] - c[0]) + VemoVecOp::Scale(c[2] - c[1], 2.0) + (c[3] - c[2]), 0.75);
}

// At level 2 both ways the one sample (1/2, 1/2) is the mean of the two curves' midpoints, and
// the derivatives there the means of the two networks': each curve's own slope along it, its
// cross cubic across it.
TEST_F(GenTest, LevelTwoBlendsTheTwoCurveMidpointsEvenly) {
  Square(2, 2);
  in.Src.Edge[0].TessPnt[0].Pos = VemoVec3(0.5, 0, 0.3);  // lifts the v-curve only
  VemoTessCoreInfo1_SurfacePack& o = out;
  o.Rect.Reset(Rect::TypeDiff, 64, std::vector<unsigned short>(64, 64).data());
  VemoTessCoreGenFaceStd().Exec(in.Src, o.Bez, o.Rect, Info(2, 1, 1), Info(2, 1, 1));
  const VemoTessCoreInfo1_SurfaceBezOne& cu =
      o.Bez.Family(VemoTessCoreInfo1_SurfaceBez::FamilyU)[0];
  const VemoTessCoreInfo1_SurfaceBezOne& cv =
      o.Bez.Family(VemoTessCoreInfo1_SurfaceBez::FamilyV)[0];
  VemoTessCoreInfo1_SurfacePosDiff a, b;
  a.Pos = MidPoint(cu.Pos);
  a.DiffU = MidSlope(cu.Pos);
  a.DiffV = MidPoint(cu.Cross);
  b.Pos = MidPoint(cv.Pos);
  b.DiffU = MidPoint(cv.Cross);
  b.DiffV = MidSlope(cv.Pos);
  const VemoTessCoreInfo1_SurfacePosDiff& s = o.Rect.TessDiff()[0][0];
  for (unsigned char c = 0; c < 3; ++c) {
    EXPECT_NEAR(s.Pos[c], (a.Pos[c] + b.Pos[c]) / 2, 1e-15);
    EXPECT_NEAR(s.DiffU[c], (a.DiffU[c] + b.DiffU[c]) / 2, 1e-15);
    EXPECT_NEAR(s.DiffV[c], (a.DiffV[c] + b.DiffV[c]) / 2, 1e-15);
  }
  EXPECT_GT(b.Pos.Z(), 0.1);
  EXPECT_EQ(a.Pos.Z(), 0);
}

// Written straight into a result grid (sample [i][j] at i + (levelU - 1) j), the samples of a
// twisted quad keep every bit of the core grid's, at unequal levels either way round.
TEST_F(GenTest, ResultGridHoldsTheCoreGridsSamplesInItsOrder) {
  const VemoVec3 corners[4] = {VemoVec3(0, 0, 0), VemoVec3(2, 0, 0.5), VemoVec3(1.5, 1, -0.25),
                               VemoVec3(0, 1.25, 0.75)};
  struct Case {
    unsigned char u, v;
  };
  for (const Case& c : {Case{5, 3}, Case{2, 7}, Case{64, 9}}) {
    SCOPED_TRACE(std::to_string(c.u) + " x " + std::to_string(c.v));
    tess_test::BilinearQuad(in.Src, corners, c.u, c.v);
    VemoTessCoreGenFace().Exec(in, out, c.u, c.v);
    const int nu = c.u - 1, nv = c.v - 1;
    std::vector<VemoElmObjDstTess_SurfacePosNormal> grid(nu * nv);
    VemoTessCoreGenFaceStd().Exec(in.Src, out.Bez, Info(c.u, 1, 1), Info(c.v, 1, 1), grid.data());
    for (int i = 0; i < nu; ++i) {
      for (int j = 0; j < nv; ++j) {
        const VemoTessCoreInfo1_SurfacePosNormal& want = out.Rect.TessNormal()[i][j];
        const VemoElmObjDstTess_SurfacePosNormal& got = grid[i + nu * j];
        for (unsigned char k = 0; k < 3; ++k) {
          ASSERT_EQ(got.Pos[k], want.Pos[k]) << i << ", " << j;
          ASSERT_EQ(got.Normal[k], want.Normal[k]) << i << ", " << j;
        }
      }
    }
  }
}

// A side whose R0 vanishes drops the terms divided by it instead of dividing by zero: with S1
// zero the side then acts as one whose R1 is zero.
TEST_F(GenTest, AVanishingR0DropsTheTermsItDivides) {
  Square(5, 4);
  for (int c = 0; c < 3; ++c) in.Src.Param[0].R0[c] = 0;
  for (int c = 0; c < 4; ++c) in.Src.Param[0].R1[c] = 5;
  VemoTessCoreGenFace().Exec(in, out, 5, 4);
  ExpectSquare(5, 4);
  for (int c = 0; c < 3; ++c) in.Src.Param[0].R0[c] = 1e-7;  // below the near-zero value
  VemoTessCoreGenFace().Exec(in, out, 5, 4);
  ExpectSquare(5, 4);
}

TEST_F(GenTest, OtherSurfaceKindsWriteNothingHere) {
  Square(3, 3);
  VemoTessCoreGenFace().Exec(in, out, 3);
  in.Src.SurfaceType = 9;
  out.Rect.TessNormal()[0][0].Pos = VemoVec3(7, 7, 7);
  VemoTessCoreGenFace().Exec(in, out, 3);
  EXPECT_EQ(out.Rect.TessNormal()[0][0].Pos.X(), 7);
}

}  // namespace
