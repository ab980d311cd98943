/*
 * Checks the shared constant set that gVemoMath returns: component and axis index values, scalar
 * constants compared to exact literals, constant vectors and frames, and that copies and a second
 * construction keep using the static storage that gLocalMath exposes.
 */
#include "foundation/VemoMath.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(VemoMath, IndexBytesAndScalars) {
  const VemoMath m = gVemoMath();
  EXPECT_EQ(m.X, 0);
  EXPECT_EQ(m.Y, 1);
  EXPECT_EQ(m.Z, 2);
  EXPECT_EQ(m.U, 0);
  EXPECT_EQ(m.V, 1);
  EXPECT_EQ(m.NumVec2, 2);
  EXPECT_EQ(m.NumVec3, 3);
  EXPECT_EQ(m.Main, 0);
  EXPECT_EQ(m.Sub, 1);
  EXPECT_EQ(m.NumAxis2, 2);
  EXPECT_EQ(m.Pi, 3.141592653589793);
  EXPECT_EQ(m.NearZero, 1e-6);
  EXPECT_EQ(m.SinDeg30, 0.5);
  EXPECT_EQ(m.CosDeg60, 0.5);
  EXPECT_EQ(m.SinDeg0, 0.0);
  EXPECT_EQ(m.SinDeg90, 1.0);
  EXPECT_EQ(m.CosDeg0, 1.0);
  EXPECT_EQ(m.CosDeg90, 0.0);
  // The true sine of 60 degrees has no exact double, so the test uses a tolerance of 1e-16, which
  // is below one unit in the last place near 0.866. CosDeg30 may differ from SinDeg60 by up to
  // 2e-16.
  EXPECT_NEAR(m.SinDeg60, std::sqrt(3.0) / 2.0, 1e-16);
  EXPECT_NEAR(m.CosDeg30, m.SinDeg60, 2e-16);
}

TEST(VemoMath, ConstantVectorsAndFrames) {
  const VemoMath m = gVemoMath();
  for (unsigned char c = 0; c < 3; ++c) {
    EXPECT_EQ(m.Zero3[c], 0.0);
    EXPECT_EQ(m.NearZero3[c], 1e-6);
    EXPECT_EQ(m.MinusNearZero3[c], -1e-6);
    EXPECT_EQ(m.WorldAxisX[c], c == 0 ? 1.0 : 0.0);
    EXPECT_EQ(m.WorldAxisY[c], c == 1 ? 1.0 : 0.0);
    EXPECT_EQ(m.WorldAxisZ[c], c == 2 ? 1.0 : 0.0);
    EXPECT_EQ(m.ZeroAxis2.MainAxis()[c], 0.0);
    EXPECT_EQ(m.ZeroAxis2.SubAxis()[c], 0.0);
    for (unsigned char k = 0; k < 3; ++k) {
      EXPECT_EQ(m.WorldAxis[k][c], k == c ? 1.0 : 0.0);
      EXPECT_EQ(m.Mat3x4Unit[k][c], k == c ? 1.0 : 0.0);
    }
    EXPECT_EQ(m.Mat3x4Unit[c][3], 0.0);
  }
  for (unsigned char c = 0; c < 2; ++c) {
    EXPECT_EQ(m.Zero2[c], 0.0);
    EXPECT_EQ(m.NearZero2[c], 1e-6);
    EXPECT_EQ(m.MinusNearZero2[c], -1e-6);
  }
}

// Two distinct objects can have members at the same address only if those members are references,
// so these checks show that a copy shares the statics instead of holding values of its own.
TEST(VemoMath, CopiesReferToTheSameStatics) {
  const VemoMath a = gVemoMath();
  EXPECT_EQ(&a.Zero3, &gLocalMath.Zero3);
  EXPECT_EQ(&a.SinDeg60, &gLocalMath.SinDeg60);
  EXPECT_EQ(&a.Mat3x4Unit, &gLocalMath.Mat3x4Unit);
  EXPECT_EQ(&a.WorldAxis, &gLocalMath.WorldAxis);
  EXPECT_EQ(a.NearZero, gLocalMath.NearZero);
}

TEST(VemoMath, SecondConstructionLeavesStaticsUnchanged) {
  const double sin60 = gLocalMath.SinDeg60;
  // A fresh construction must not move or rewrite the statics: SinDeg60 keeps both its address and
  // the value read before.
  const VemoMath again;
  EXPECT_EQ(&again.SinDeg60, &gLocalMath.SinDeg60);
  EXPECT_EQ(gLocalMath.SinDeg60, sin60);
  EXPECT_EQ(again.Zero3.X(), 0.0);
}
