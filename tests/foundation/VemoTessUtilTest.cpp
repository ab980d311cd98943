/*
 * Checks the tables of VemoTessUtil against direct evaluation. The Bernstein position tables for
 * degrees 1 to 3 are sampled at t = i/n for levels n from 2 to 64. The Denom and DenomDiff tables
 * hold t(1 - t) and 1 - 2t for interior samples. End samples must give the end control values bit
 * for bit, copies must own their rows, and Reset must not write past short rows.
 */
#include "foundation/VemoTessUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/VemoTestCompare.h"

namespace {

// Direct Bernstein evaluation with t computed as the tables compute it.
double Bernstein3(const double* p, double t) {
  const double s = 1 - t;
  return s * s * s * p[0] + 3 * t * s * s * p[1] + 3 * t * t * s * p[2] + t * t * t * p[3];
}

using vemotest::SameBits;

class VemoTessUtilFixture : public ::testing::Test {
 protected:
  VemoTessUtil util;
};

}  // namespace

TEST_F(VemoTessUtilFixture, AllTablesAreBuilt) {
  EXPECT_TRUE(util.LineD1.IsBuilt());
  EXPECT_TRUE(util.LineD2.IsBuilt());
  EXPECT_TRUE(util.LineD3.IsBuilt());
  EXPECT_TRUE(util.Denom.IsBuilt());
  EXPECT_TRUE(util.DenomDiff.IsBuilt());
}

TEST_F(VemoTessUtilFixture, CubicAtEveryLevelAgreesWithDirectEvaluation) {
  const double p[4] = {3.5, -12.0, 7.25, 40.0};
  // The largest control magnitude scales the 1e-15 tolerance into a bound relative to the data.
  const double largest = 40.0;
  VemoVec3 q[4] = {VemoVec3(1, -2, 3), VemoVec3(4, 5, -6), VemoVec3(-7, 8, 9),
                   VemoVec3(10, 11, -12)};
  const VemoBezier3 b(p);
  const VemoBezier3Line3 bq(q);
  // Interior samples i = 1..n-1 are compared within the tolerance, and the samples i = 0 and i = n
  // are checked separately for exact equality.
  for (unsigned char n = 2; n <= 64; ++n) {
    for (unsigned char i = 1; i < n; ++i) {
      const double t = static_cast<double>(i) / static_cast<double>(n);
      EXPECT_NEAR(util.LineD3.Pos(b, i, n), Bernstein3(p, t), 1e-15 * largest)
          << int(i) << "/" << int(n);
      for (unsigned char c = 0; c < 3; ++c) {
        const double pc[4] = {q[0][c], q[1][c], q[2][c], q[3][c]};
        // The vector curve is checked one component at a time against the scalar formula; 12 is
        // its largest component magnitude.
        EXPECT_NEAR(util.LineD3.Pos(bq, i, n)[c], Bernstein3(pc, t), 1e-15 * 12.0);
      }
    }
    // SameBits compares bit patterns, so even a last-bit rounding difference at t = 0 or t = 1
    // fails.
    EXPECT_TRUE(SameBits(util.LineD3.Pos(b, 0, n), p[0]));
    EXPECT_TRUE(SameBits(util.LineD3.Pos(b, n, n), p[3]));
    EXPECT_TRUE(SameBits(util.LineD3.Pos(bq, n, n).Z(), q[3].Z()));
  }
}

TEST_F(VemoTessUtilFixture, LowerDegreesAtEveryLevel) {
  const double p[3] = {-1.5, 2.0, 0.75};
  const VemoBezier1 b1(p);
  const VemoBezier2 b2(p);
  const VemoVec2 pp[3] = {VemoVec2(1, 2), VemoVec2(-3, 4), VemoVec2(5, -6)};
  const VemoBezier2Line2 b2p(pp);
  for (unsigned char n = 2; n <= 64; ++n) {
    for (unsigned char i = 0; i <= n; ++i) {
      const double t = static_cast<double>(i) / static_cast<double>(n);
      // The tolerance 2e-15 is scaled by 2.0, the largest of |p|; the 2D Y components reach 6,
      // hence the 6.0 below.
      EXPECT_NEAR(util.LineD1.Pos(b1, i, n), (1 - t) * p[0] + t * p[1], 2e-15 * 2.0);
      EXPECT_NEAR(util.LineD2.Pos(b2, i, n),
                  (1 - t) * (1 - t) * p[0] + 2 * t * (1 - t) * p[1] + t * t * p[2], 2e-15 * 2.0);
      EXPECT_NEAR(util.LineD2.Pos(b2p, i, n).Y(),
                  (1 - t) * (1 - t) * 2 + 2 * t * (1 - t) * 4 + t * t * -6, 2e-15 * 6.0);
    }
    EXPECT_TRUE(SameBits(util.LineD2.Pos(b2, n, n), p[2]));
    EXPECT_TRUE(SameBits(util.LineD1.Pos(b1, 0, n), p[0]));
  }
  // Level 1 needs no row: only the ends are asked for.
  EXPECT_TRUE(SameBits(util.LineD1.Pos(b1, 0, 1), p[0]));
  EXPECT_TRUE(SameBits(util.LineD1.Pos(b1, 1, 1), p[1]));
}

TEST_F(VemoTessUtilFixture, KnownValues) {
  VemoVec3 q[4] = {VemoVec3(0, 0, 0), VemoVec3(8, 0, 0), VemoVec3(0, 16, 0), VemoVec3(0, 0, 8)};
  const VemoBezier3Line3 b(q);
  // At t = 1/2 the weights are 1/8, 3/8, 3/8, 1/8, so the midpoint is (3/8*8, 3/8*16, 1/8*8) = (3,
  // 6, 1).
  const VemoVec3 mid = util.LineD3.Pos(b, 1, 2);
  EXPECT_DOUBLE_EQ(mid.X(), 3.0);
  EXPECT_DOUBLE_EQ(mid.Y(), 6.0);
  EXPECT_DOUBLE_EQ(mid.Z(), 1.0);
  // For i/n = 1/2, t(1 - t) is 0.25; for 1/4, 1 - 2t is 0.5.
  EXPECT_EQ(util.Denom.Result(1, 2), 0.25);
  EXPECT_EQ(util.DenomDiff.Result(1, 4), 0.5);
}

TEST_F(VemoTessUtilFixture, DenomTablesAreZeroAtBothEnds) {
  for (unsigned char n = 2; n <= 64; ++n) {
    EXPECT_EQ(util.Denom.Result(0, n), 0.0);
    EXPECT_EQ(util.Denom.Result(n, n), 0.0);
    // DenomDiff is zero at both ends, although 1 - 2t would be +1 or -1 there, so its end entries
    // are stored as 0 and not evaluated.
    EXPECT_EQ(util.DenomDiff.Result(0, n), 0.0);
    EXPECT_EQ(util.DenomDiff.Result(n, n), 0.0);
    for (unsigned char i = 1; i < n; ++i) {
      const double t = static_cast<double>(i) / static_cast<double>(n);
      EXPECT_DOUBLE_EQ(util.Denom.Result(i, n), t * (1 - t));
      EXPECT_NEAR(util.DenomDiff.Result(i, n), 1 - 2 * t, 1e-16);
    }
  }
  // The last row belongs to level 64 and its last entry to t = 63/64.
  EXPECT_DOUBLE_EQ(util.DenomDiff.Result(63, 64), 1 - 2 * (63.0 / 64.0));
}

TEST_F(VemoTessUtilFixture, CopyIsIndependentOfItsSource) {
  const double p[4] = {1, 2, 3, 4};
  const VemoBezier3 b(p);
  double expected;
  VemoTessUtil* copy;
  {
    // The source is destroyed before the copy is read, so a copy that still pointed at the
    // source's rows would read freed storage.
    VemoTessUtil source;
    expected = source.LineD3.Pos(b, 5, 9);
    copy = new VemoTessUtil(source);
  }
  EXPECT_EQ(copy->LineD3.Pos(b, 5, 9), expected);
  EXPECT_EQ(copy->Denom.Result(3, 7), util.Denom.Result(3, 7));
  *copy = *copy;
  EXPECT_EQ(copy->LineD3.Pos(b, 5, 9), expected);
  delete copy;
}

TEST(VemoTessUtilReset, WritesNoMoreEntriesThanARowHolds) {
  // Rows shorter than their level would need: the sizing must not write past them (the
  // sanitizer build catches any overrun).
  VemoTessUtil_LineD3 table;
  // counts sets the entries of each row: rows 0 and 2 are empty, row 1 has one and row 3 has two,
  // fewer than levels 3 and 5 need.
  unsigned short counts[4] = {0, 1, 0, 2};
  table.Reset(4, counts);
  const double p[4] = {0, 1, 2, 3};
  const VemoBezier3 b(p);
  // The control values 0, 1, 2, 3 lie on a line, so the cubic equals 3t: t = 1/3 gives 1.0 and t =
  // 2/5 gives 1.2.
  EXPECT_NEAR(table.Pos(b, 1, 3), 1.0, 1e-15);  // row 1 (level 3) has its first entry
  EXPECT_NEAR(table.Pos(b, 2, 5), 1.2, 1e-15);  // row 3 (level 5) has two
}
