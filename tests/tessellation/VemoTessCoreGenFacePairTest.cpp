// Pair generators on pair surfaces given directly in their core input. A flat parallelogram
// F(u, v) = O + u A + v B, described exactly by every piece (straight sides, constant cross
// vectors and parameters that reproduce it), must come out as F at every sample, whichever
// direction is split, at odd and even levels and for every sub-type; the blend and the UV sum
// are checked against the grids they are made of. The split-line cross generator against the
// leg formula evaluated here.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "elements/VemoElmObjInfo_Kind.h"
#include "sdk/VemoSDK_Enable.h"
#include "tessellation/TessTestMesh.h"
#include "tessellation/VemoTessCoreGenEdgeCross.h"
#include "tessellation/VemoTessCoreGenFace.h"
#include "tessellation/VemoTessCoreInfo0_SurfacePack.h"
#include "tessellation/VemoTessCoreInfo1_SurfacePack.h"

namespace {

using SK = VemoElmObjInfo_SurfaceKind;
using Rect = VemoTessCoreInfo1_SurfaceRect;

using tess_test::Cross;
using tess_test::Mul;
using tess_test::Unit;

class PairGenTest : public ::testing::Test {
 protected:
  VemoSDK_Enable enable;
  VemoTessCoreInfo0_SurfacePack in;
  VemoTessCoreInfo1_SurfacePack out;
  const VemoVec3 O = VemoVec3(0.5, -1.0, 2.0);
  const VemoVec3 A = VemoVec3(2.0, 0.5, 0.3);
  const VemoVec3 B = VemoVec3(-0.4, 1.5, 0.2);

  void SetUp() override {
    in.Src.Reset(4, 16);
    in.Tmp.Reset(4, 16);
    std::vector<unsigned short> counts(16, 16), c1(4, 16), c2(64, 16);
    out.Reset(16, counts.data(), 4, c1.data(), c2.data());
  }

  VemoVec3 F(double u, double v) const { return O + Mul(A, u) + Mul(B, v); }

  // The parallelogram as a pair of the given kind and sub-types at levels L0 x L1.
  void Build(unsigned char kind, unsigned char L0, unsigned char L1, unsigned char subU,
             unsigned char subV = 0) {
    VemoTessCoreInfo0_Surface& s = in.Src;
    s.NumEdge = 4;
    s.SurfaceType = kind;
    s.NumSurfaceSubType = kind == SK::PairNPolyUV ? 2 : 1;
    s.SurfaceSubType[0] = kind == SK::PairNPolyV ? subV : subU;
    s.SurfaceSubType[1] = subV;
    const bool extU = kind != SK::PairNPolyV, extV = kind != SK::PairNPolyU;
    const VemoVec3 corner[4] = {F(0, 0), F(1, 0), F(1, 1), F(0, 1)};
    const VemoVec3 dir[4] = {A, B, -A, -B};
    const VemoVec3 inward[4] = {B, -A, -B, A};
    const VemoVec3 normal = Unit(Cross(A, B));
    for (int k = 0; k < 4; ++k) {
      s.VertexPos[k] = corner[k];
      const unsigned char L = k % 2 == 0 ? L0 : L1;
      const bool ext = k % 2 == 0 ? extU : extV;
      VemoTessCoreInfo0_SurfaceEdgeOne& side = s.Edge[k];
      for (int m = 0; m + 1 < L; ++m) {
        side.TessPnt[m].Pos = corner[k] + Mul(dir[k], (m + 1.0) / L);
        side.TessPnt[m].Tan[0] = Mul(dir[k], ext ? 1 / 6.0 : 1 / 3.0);
        side.TessPnt[m].Tan[1] = Mul(dir[k], 1 / 6.0);
        side.TessPnt[m].Tan[2] = Mul(dir[k], 1 / 3.0);
        for (int p = 0; p < 3; ++p) side.TessQ[p][m].Cross = inward[k];
      }
      for (int p = 0; p < 3; ++p) {
        side.ETypeData[p].QAxis = VemoAxis2(Unit(inward[k]), normal);
        for (int c = 0; c < 4; ++c) side.ETypeData[p].Qz[c] = 0;
        side.ETypeData[p].Diff2[0] = side.ETypeData[p].Diff2[1] = VemoVec3(0, 0, 0);
      }
      side.IsSmooth = 1;
    }
    // Split lines: U from the middle of side 0 to the middle of side 2, points from the top
    // down, cross vectors into the right half; V from the middle of side 1 to that of side 3,
    // points from the left, cross vectors into the top half.
    for (int a = 0; a < 2; ++a) {
      const bool lineU = kind == SK::PairNPolyU || (kind == SK::PairNPolyUV && a == 0);
      if (kind != SK::PairNPolyUV && a == 1) break;
      VemoTessCoreInfo0_SurfaceTessInner& line = s.TessInner[a];
      const unsigned char L = lineU ? L1 : L0;
      line.EndPos0 = lineU ? F(0.5, 0) : F(1, 0.5);
      line.EndPos1 = lineU ? F(0.5, 1) : F(0, 0.5);
      line.QAxis = VemoAxis2(Unit(lineU ? -A : -B), normal);
      for (int c = 0; c < 4; ++c) line.Qz[c] = 0;
      line.Diff2[0] = line.Diff2[1] = VemoVec3(0, 0, 0);
      for (int k = 0; k + 1 < L; ++k) {
        const double t = (k + 1.0) / L;
        line.TessPntQ[k].Pos = lineU ? F(0.5, 1 - t) : F(t, 0.5);
        line.TessPntQ[k].Tan = lineU ? Mul(B, -1 / 3.0) : Mul(A, 1 / 3.0);
        line.TessPntQ[k].Cross = lineU ? A : B;
        s.TessInnerCross[a][k].Cross = lineU ? Mul(A, 0.5) : Mul(B, 0.5);
      }
    }
    // Parameters: R0 = 1, R1 = S1 = 0 and S0 a third of the piece's extent across the side
    // over the cross vector's (half of it across the split of a half).
    const int pieces = kind == SK::PairNPolyUV ? 5 : 3;
    for (int piece = 0; piece < pieces; ++piece) {
      // Which direction the piece halves: 0 none, 1 u, 2 v.
      int halves = 0;
      if (kind == SK::PairNPolyU) halves = piece < 2 ? 1 : 0;
      if (kind == SK::PairNPolyV) halves = piece < 2 ? 2 : 0;
      if (kind == SK::PairNPolyUV) halves = piece < 2 ? 1 : piece < 4 ? 2 : 0;
      for (int k = 0; k < 4; ++k) {
        const bool across = (k % 2 == 1 && halves == 1) || (k % 2 == 0 && halves == 2);
        VemoElmObjSrcTess_SurfaceParam& p = s.Param[4 * piece + k];
        for (int c = 0; c < 3; ++c) p.R0[c] = 1, p.S1[c] = 0;
        for (int c = 0; c < 4; ++c) p.R1[c] = 0, p.S0[c] = across ? 1 / 6.0 : 1 / 3.0;
      }
    }
  }

  // Every final sample is F at its parameters, with the parallelogram's normal.
  void ExpectParallelogram(unsigned char L0, unsigned char L1) {
    const Rect& r = out.Rect;
    EXPECT_EQ(r.TessInfoU.Num, L0);
    EXPECT_EQ(r.TessInfoV.Num, L1);
    const VemoVec3 normal = Unit(Cross(A, B));
    for (int i = 0; i + 1 < L0; ++i) {
      for (int j = 0; j + 1 < L1; ++j) {
        SCOPED_TRACE("sample " + std::to_string(i) + ", " + std::to_string(j));
        const VemoTessCoreInfo1_SurfacePosNormal& p = r.TessNormal()[i][j];
        const VemoVec3 f = F((i + 1.0) / L0, (j + 1.0) / L1);
        EXPECT_LT((p.Pos - f).Length(), 1e-13);
        EXPECT_LT((p.Normal - normal).Length(), 1e-12);
      }
    }
  }
};

TEST_F(PairGenTest, AParallelogramComesOutExactlyForEveryKindLevelAndSubType) {
  const unsigned char kinds[] = {SK::PairNPolyU, SK::PairNPolyV, SK::PairNPolyUV};
  const unsigned char levels[][2] = {{2, 2}, {3, 3}, {4, 5}, {5, 4},
                                     {6, 3}, {7, 8}, {2, 1}, {1, 3}};
  for (unsigned char kind : kinds) {
    for (const auto& L : levels) {
      for (unsigned char subU = 0; subU < 3; ++subU) {
        for (unsigned char subV = 0; subV < 3; ++subV) {
          if (kind != SK::PairNPolyUV && subV != subU) continue;
          SCOPED_TRACE("kind " + std::to_string(kind) + " levels " + std::to_string(L[0]) + " x " +
                       std::to_string(L[1]) + " sub-types " + std::to_string(subU) + ", " +
                       std::to_string(subV));
          Build(kind, L[0], L[1], subU, subV);
          VemoTessCoreGenFace().Exec(in, out, L[0], L[1]);
          ExpectParallelogram(L[0], L[1]);
        }
      }
    }
  }
}

// With a whole quad that differs from the halves (its cross legs across the split lengthened),
// sub-type 0 runs linearly from the joined halves at the first extended side to the whole quad
// at the opposite one, sub-type 1 the other way, and sub-type 2 is the joined halves alone.
TEST_F(PairGenTest, SubTypesBlendTheJoinedHalvesIntoTheWholeQuadLinearly) {
  for (unsigned char kind : {SK::PairNPolyU, SK::PairNPolyV}) {
    const unsigned char L0 = 6, L1 = 5;
    auto run = [&](unsigned char sub) {
      Build(kind, L0, L1, sub, sub);
      const int across = kind == SK::PairNPolyU ? 1 : 0;  // the whole quad's sides across
      for (int k = across; k < 4; k += 2)
        for (int c = 0; c < 4; ++c) in.Src.Param[8 + k].S0[c] = 0.6;
      VemoTessCoreGenFace().Exec(in, out, L0, L1);
    };
    run(2);
    Rect joined(out.Rect);
    run(0);
    Rect blend0(out.Rect);
    Rect whole(out.RectOverlay[2]);
    run(1);
    bool differs = false;
    for (int i = 0; i + 1 < L0; ++i) {
      for (int j = 0; j + 1 < L1; ++j) {
        const double t = kind == SK::PairNPolyU ? (j + 1.0) / L1 : (i + 1.0) / L0;
        const VemoVec3 J = joined.TessNormal()[i][j].Pos, W = whole.TessDiff()[i][j].Pos;
        differs = differs || (J - W).Length() > 1e-3;
        EXPECT_LT((blend0.TessNormal()[i][j].Pos - (J + Mul(W - J, t))).Length(), 1e-13);
        EXPECT_LT((out.Rect.TessNormal()[i][j].Pos - (W + Mul(J - W, t))).Length(), 1e-13);
      }
    }
    EXPECT_TRUE(differs);
  }
}

// A UV pair is the U result plus the V result less the whole quad, sample by sample.
TEST_F(PairGenTest, AUVPairIsTheBooleanSumOfItsDirections) {
  const unsigned char L0 = 5, L1 = 6;
  Build(SK::PairNPolyUV, L0, L1, 0, 1);
  for (int c = 0; c < 4; ++c) in.Src.Param[17].S0[c] = in.Src.Param[16].S0[c] = 0.5;
  VemoTessCoreGenFace().Exec(in, out, L0, L1);
  for (int i = 0; i + 1 < L0; ++i) {
    for (int j = 0; j + 1 < L1; ++j) {
      const VemoVec3 u = out.RectOverlay[7].TessDiff()[i][j].Pos;
      const VemoVec3 v = out.RectOverlay[8].TessDiff()[i][j].Pos;
      const VemoVec3 a = out.RectOverlay[4].TessDiff()[i][j].Pos;
      EXPECT_LT((out.Rect.TessNormal()[i][j].Pos - (u + v - a)).Length(), 1e-13);
      EXPECT_NEAR(out.Rect.TessNormal()[i][j].Normal.Length(), 1.0, 1e-12);
    }
  }
}

// A sub-type byte out of range gives zero positions and normals, not the last surface's grid.
TEST_F(PairGenTest, AnUnknownSubTypeGivesZeroPoints) {
  for (unsigned char kind : {SK::PairNPolyU, SK::PairNPolyV, SK::PairNPolyUV}) {
    Build(kind, 4, 4, 0, 0);
    VemoTessCoreGenFace().Exec(in, out, 4, 4);
    in.Src.SurfaceSubType[kind == SK::PairNPolyUV ? 1 : 0] = 3;
    VemoTessCoreGenFace().Exec(in, out, 4, 4);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(out.Rect.TessNormal()[i][j].Pos.Length(), 0);
        EXPECT_EQ(out.Rect.TessNormal()[i][j].Normal.Length(), 0);
      }
  }
}

// The leg (S0 + S1 R1/R0) C + (R1/R0) T with C = main + q(t) sub at t = (k + 1)/n, from the
// Bernstein forms evaluated here; a vanishing R0 leaves S0 C instead of dividing by zero.
TEST(EdgeCrossTest, LegAtEveryInteriorSample) {
  const VemoSDK_Enable enable;
  VemoTessCoreInfo0_Edge in;
  in.NumTess = 7;
  in.QAxis = VemoAxis2(VemoVec3(0.6, 0.8, 0), VemoVec3(0, 0, 1));
  const double qz[4] = {0.1, -0.3, 0.2, 0.05}, r1[4] = {0.4, 0.1, -0.2, 0.3},
               s0[4] = {0.3, 0.35, 0.2, 0.25}, r0[3] = {1.0, 1.4, 0.8}, s1[3] = {0.2, -0.1, 0.3};
  for (int c = 0; c < 4; ++c) in.Qz[c] = qz[c], in.R1[c] = r1[c], in.S0[c] = s0[c];
  for (int c = 0; c < 3; ++c) in.R0[c] = r0[c], in.S1[c] = s1[c];
  VemoTessCoreInfo1_Edge out;
  out.Reset(8);
  for (int k = 0; k < 6; ++k) out[k].Tan = VemoVec3(1.0 + k, -0.5, 0.25 * k);
  VemoTessCoreGenEdgeCross().Exec(in, out);
  EXPECT_EQ(out.NumTess, 7);
  auto cubic = [](const double* b, double t) {
    const double s = 1 - t;
    return b[0] * s * s * s + 3 * b[1] * t * s * s + 3 * b[2] * t * t * s + b[3] * t * t * t;
  };
  auto quad = [](const double* b, double t) {
    const double s = 1 - t;
    return b[0] * s * s + 2 * b[1] * t * s + b[2] * t * t;
  };
  for (int k = 0; k < 6; ++k) {
    const double t = (k + 1) / 7.0;
    const VemoVec3 c = VemoVec3(0.6, 0.8, cubic(qz, t));
    const double a = quad(r0, t), b = cubic(r1, t);
    const VemoVec3 want = Mul(c, b * quad(s1, t) / a + cubic(s0, t)) + Mul(out[k].Tan, b / a);
    EXPECT_LT((out[k].Cross - want).Length(), 1e-14) << "entry " << k;
  }
  for (int c = 0; c < 3; ++c) in.R0[c] = 0;
  VemoTessCoreGenEdgeCross().Exec(in, out);
  for (int k = 0; k < 6; ++k) {
    const double t = (k + 1) / 7.0;
    EXPECT_LT((out[k].Cross - Mul(VemoVec3(0.6, 0.8, cubic(qz, t)), cubic(s0, t))).Length(), 1e-14);
  }
  in.NumTess = 1;  // no interior sample: nothing is written
  out[0].Cross = VemoVec3(9, 9, 9);
  VemoTessCoreGenEdgeCross().Exec(in, out);
  EXPECT_EQ(out[0].Cross.X(), 9);
}

}  // namespace
