/*
 * Checks the degree-1 to degree-3 Bezier segments, in scalar, planar and spatial forms, against
 * values worked out independently. Positions are compared with a de Casteljau reference, and
 * derivatives with central differences and with the known tangents at the ends. Trans is checked
 * as a reversal of the parameter, and To3D as placing a planar curve with a 3x4 matrix. Tolerances
 * are about 1e-13 to 1e-15 for closed forms and 1e-7 for finite differences.
 */
#include "foundation/VemoBezier.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Independent reference: de Casteljau evaluation of scalar control values.
double DeCasteljau(const double* p, int degree, double t) {
  // The array holds at most four values, so degree must be at most 3; round r blends each
  // neighbour pair at t, and after degree rounds b[0] holds the curve's value.
  double b[4];
  for (int k = 0; k <= degree; ++k) b[k] = p[k];
  for (int r = 1; r <= degree; ++r)
    for (int k = 0; k <= degree - r; ++k) b[k] = (1 - t) * b[k] + t * b[k + 1];
  return b[0];
}

}  // namespace

TEST(VemoBezier, ScalarSegmentsAgreeWithDeCasteljau) {
  const double p[4] = {0.3, -1.7, 2.25, 4.0};
  const VemoBezier1 b1(p);
  const VemoBezier2 b2(p);
  const VemoBezier3 b3(p);
  // The values of t run past both ends of [0, 1], so extrapolation is checked too. The step 0.125
  // is exact in binary, so the 17 values from -0.5 to 1.5 are hit without drift.
  for (double t = -0.5; t <= 1.5; t += 0.125) {
    EXPECT_NEAR(b1.Pos(t), DeCasteljau(p, 1, t), 1e-13);
    EXPECT_NEAR(b2.Pos(t), DeCasteljau(p, 2, t), 1e-13);
    EXPECT_NEAR(b3.Pos(t), DeCasteljau(p, 3, t), 1e-13);
    // With h = 1e-6 the central difference's truncation error is of order h squared and its
    // rounding error of order 1e-10, well inside the 1e-7 tolerance.
    const double h = 1e-6;
    EXPECT_NEAR(b2.Diff(t), (DeCasteljau(p, 2, t + h) - DeCasteljau(p, 2, t - h)) / (2 * h), 1e-7);
    EXPECT_NEAR(b3.Diff(t), (DeCasteljau(p, 3, t + h) - DeCasteljau(p, 3, t - h)) / (2 * h), 1e-7);
    // Diff() without an argument gives the derivative curve, one degree lower, whose value at t
    // must match Diff(t).
    EXPECT_NEAR(b3.Diff().Pos(t), b3.Diff(t), 1e-13);
    EXPECT_NEAR(b2.Diff().Pos(t), b2.Diff(t), 1e-13);
    EXPECT_NEAR(b3.Trans().Pos(t), b3.Pos(1 - t), 1e-13);
  }
  // A line's derivative is constant: here p[1] - p[0] = -2.0.
  EXPECT_DOUBLE_EQ(b1.Diff(), p[1] - p[0]);
}

TEST(VemoBezier, LinearCubicIsExact) {
  const double p[4] = {0, 1, 2, 3};
  const VemoBezier3 b(p);
  for (double t = 0; t <= 1.0; t += 0.1) {
    EXPECT_NEAR(b.Pos(t), 3 * t, 1e-15);
    EXPECT_NEAR(b.Diff(t), 3.0, 1e-14);
  }
  const VemoBezier2 d = b.Diff();
  EXPECT_EQ(d[0], 3.0);
  EXPECT_EQ(d[1], 3.0);
  EXPECT_EQ(d[2], 3.0);
}

TEST(VemoBezier, PlanarQuadratic) {
  const VemoVec2 p[3] = {VemoVec2(0, 0), VemoVec2(1, 2), VemoVec2(2, 0)};
  const VemoBezier2Line2 b(p);
  // At t = 0.5 the quadratic is (p0 + 2 p1 + p2) / 4 = (1, 1), and its derivative (p2 - p0) = (2,
  // 0); the derivative controls are 2 (p1 - p0) = (2, 4) and 2 (p2 - p1) = (2, -4).
  EXPECT_DOUBLE_EQ(b.Pos(0.5).X(), 1.0);
  EXPECT_DOUBLE_EQ(b.Pos(0.5).Y(), 1.0);
  EXPECT_DOUBLE_EQ(b.Diff(0.5).X(), 2.0);
  EXPECT_DOUBLE_EQ(b.Diff(0.5).Y(), 0.0);
  const VemoBezier1Line2 d = b.Diff();
  EXPECT_EQ(d[0].X(), 2.0);
  EXPECT_EQ(d[0].Y(), 4.0);
  EXPECT_EQ(d[1].X(), 2.0);
  EXPECT_EQ(d[1].Y(), -4.0);
}

TEST(VemoBezier, SpatialCubicEndsAndReversal) {
  VemoVec3 p[4] = {VemoVec3(1, 2, 3), VemoVec3(-1, 0, 4), VemoVec3(2, 2, -2), VemoVec3(0, 5, 1)};
  const VemoBezier3Line3 b(p);
  for (unsigned char c = 0; c < 3; ++c) {
    EXPECT_NEAR(b.Pos(0)[c], p[0][c], 1e-15);
    EXPECT_NEAR(b.Pos(1)[c], p[3][c], 1e-15);
    // Reversal maps t to 1 - t, so the reversed curve at 0.3 is the original at 0.7.
    EXPECT_NEAR(b.Trans().Pos(0.3)[c], b.Pos(0.7)[c], 1e-14);
    // Tangents at the ends are three times the end legs.
    EXPECT_NEAR(b.Diff(0)[c], 3 * (p[1][c] - p[0][c]), 1e-14);
    EXPECT_NEAR(b.Diff(1)[c], 3 * (p[3][c] - p[2][c]), 1e-14);
  }
  const VemoBezier2Line3 d = b.Diff();
  EXPECT_NEAR(d.Pos(0.4)[1], b.Diff(0.4)[1], 1e-14);
  // Built from the same array, the linear segment uses only p[0] and p[1], so its derivative is
  // (-2, -2, 1).
  const VemoBezier1Line3 line(p);
  EXPECT_NEAR(line.Diff()[2], 1.0, 1e-15);
}

TEST(VemoBezier, PlanarCubicTo3D) {
  const VemoVec2 p[4] = {VemoVec2(0, 0), VemoVec2(1, 1), VemoVec2(2, -1), VemoVec2(3, 0)};
  const VemoBezier3Line2 b(p);
  // The twelve values read as four triples: the u axis, the v axis, the z axis and the offset;
  // multiplying by 0 and 1 is exact, so EXPECT_EQ holds.
  const VemoMat3x4 unit(1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0);
  const VemoBezier3Line3 lifted = b.To3D(unit);
  for (unsigned char k = 0; k < 4; ++k) {
    EXPECT_EQ(lifted[k].X(), p[k].X());
    EXPECT_EQ(lifted[k].Y(), p[k].Y());
    EXPECT_EQ(lifted[k].Z(), 0.0);
  }
  // u along world z, v along world x, shifted by (1, 2, 3); the z column must not matter.
  const VemoMat3x4 m(0, 0, 1, 1, 0, 0, 99, 99, 99, 1, 2, 3);
  const VemoBezier3Line3 moved = b.To3D(m);
  for (unsigned char k = 0; k < 4; ++k) {
    // For p[1] = (1, 1) this gives (1 + 1, 2, 1 + 3) = (2, 2, 4); the 99s never appear.
    EXPECT_EQ(moved[k].X(), p[k].Y() + 1);
    EXPECT_EQ(moved[k].Y(), 2.0);
    EXPECT_EQ(moved[k].Z(), p[k].X() + 3);
  }
}
