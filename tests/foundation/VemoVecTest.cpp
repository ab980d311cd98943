/*
 * Tests the vector, matrix, frame and vector-operation foundations: component arithmetic and
 * aliases, Normalize with its status flag and its strict near-zero threshold, point and vector
 * transforms through a 3x4 matrix, the two ways of building an orthonormal VemoAxis2, and the
 * scaled length and unit-cross paths that must stay finite near overflow and underflow. Status 0
 * means success and 1 means a degenerate input, which returns the zero vector. Status is preset to
 * 99 so that a call which never writes it fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/VemoAxis2.h"
#include "foundation/VemoMat3x4.h"
#include "foundation/VemoVec2.h"
#include "foundation/VemoVec3.h"
#include "foundation/VemoVecOp.h"
#include "support/VemoTestCompare.h"

namespace {

using vemotest::ExpectVec;

// An absolute tolerance of about one unit in the last place for values of order 1.
constexpr double kTol = 1e-15;

}  // namespace

TEST(VemoVec, ArithmeticAndComponentAccess) {
  VemoVec3 a(1, 2, 3);
  const VemoVec3 b(4, -5, 6);
  ExpectVec(a + b, 5, -3, 9, kTol);
  ExpectVec(a - b, -3, 7, -3, kTol);
  ExpectVec(-a, -1, -2, -3, kTol);
  ExpectVec(b / 2.0, 2, -2.5, 3, kTol);
  a *= 2.0;
  ExpectVec(a, 2, 4, 6, kTol);
  a /= 4.0;
  ExpectVec(a, 0.5, 1, 1.5, kTol);
  a += b;
  a -= VemoVec3(1, 1, 1);
  ExpectVec(a, 3.5, -5, 6.5, kTol);
  // operator[] and the named accessors must alias the same storage, which the test checks by
  // address.
  EXPECT_EQ(&a[2], &a.Z());
  EXPECT_DOUBLE_EQ(VemoVec3(2, 3, 6).Length(), 7.0);
  EXPECT_DOUBLE_EQ(VemoVec3(2, 3, 6).LengthSquared(), 49.0);
  ExpectVec(VemoVec3(-1, 2, -3).Abs(), 1, 2, 3, kTol);

  VemoVec2 p(3, -4);
  // In the 2D vector, U and V are the same objects as X and Y.
  EXPECT_EQ(&p.U(), &p.X());
  EXPECT_EQ(&p.V(), &p[1]);
  EXPECT_DOUBLE_EQ(p.Length(), 5.0);
  EXPECT_DOUBLE_EQ((p + VemoVec2(1, 1)).Y(), -3.0);
  EXPECT_DOUBLE_EQ((-p).Abs().Y(), 4.0);
}

struct NormalizeCase {
  VemoVec3 in;
  unsigned char status;
  VemoVec3 out;
};

TEST(VemoVec, NormalizeThresholdIsStrict) {
  // 1e-7 is below NearZero and is reported as degenerate, while exactly 1e-6 normalizes, so a
  // length equal to the threshold is accepted.
  const NormalizeCase cases[] = {
      {VemoVec3(1e-7, 0, 0), 1, VemoVec3(0, 0, 0)},
      {VemoVec3(1e-6, 0, 0), 0, VemoVec3(1, 0, 0)},
      {VemoVec3(0, 0, 0), 1, VemoVec3(0, 0, 0)},
      {VemoVec3(0, -3, 4), 0, VemoVec3(0, -0.6, 0.8)},
  };
  for (const auto& c : cases) {
    unsigned char status = 99;
    const VemoVec3 r = c.in.Normalize(status);
    EXPECT_EQ(status, c.status);
    ExpectVec(r, c.out.X(), c.out.Y(), c.out.Z(), kTol);
  }
  unsigned char status = 99;
  // The 2D vector follows the same threshold: 5e-7 is degenerate and gives a zero result, while
  // 1e-6 gives a unit result.
  const VemoVec2 r2 = VemoVec2(0, 5e-7).Normalize(status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(r2.Y(), 0.0);
  EXPECT_EQ(VemoVec2(0, 1e-6).Normalize(status).Y(), 1.0);
  EXPECT_EQ(status, 0);
}

TEST(VemoVec, NaNIsNotDegenerate) {
  unsigned char status = 99;
  // A NaN length does not count as below the threshold, so status is 0 and the NaN carries into
  // the result.
  const VemoVec3 r = VemoVec3(std::numeric_limits<double>::quiet_NaN(), 1, 0).Normalize(status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(std::isnan(r.X()));
}

TEST(VemoVec, PointAndVectorThroughMatrix) {
  // Columns: images of X, Y, Z and of the origin.
  const VemoMat3x4 m(0, 1, 0, -1, 0, 0, 0, 0, 2, 10, 20, 30);
  ExpectVec(VemoVec3(1, 2, 3).Point(m), 10 - 2, 20 + 1, 30 + 6, kTol);
  ExpectVec(VemoVec3(1, 2, 3).Vector(m), -2, 1, 6, kTol);
}

TEST(VemoAxis2, RegularAxis) {
  unsigned char status = 99;
  // The main axis (0,0,2) becomes (0,0,1); the sub axis (1,0,1) loses its component along the main
  // axis and becomes (1,0,0).
  const VemoAxis2 r = VemoAxis2(VemoVec3(0, 0, 2), VemoVec3(1, 0, 1)).RegularAxis(status);
  EXPECT_EQ(status, 0);
  ExpectVec(r.MainAxis(), 0, 0, 1, kTol);
  ExpectVec(r.SubAxis(), 1, 0, 0, kTol);

  // A sub axis parallel to the main axis is degenerate: status 1, and both axes come back zero.
  const VemoAxis2 parallel = VemoAxis2(VemoVec3(1, 1, 0), VemoVec3(2, 2, 0)).RegularAxis(status);
  EXPECT_EQ(status, 1);
  ExpectVec(parallel.MainAxis(), 0, 0, 0, kTol);
  ExpectVec(parallel.SubAxis(), 0, 0, 0, kTol);

  VemoAxis2(VemoVec3(0, 0, 0), VemoVec3(1, 0, 0)).RegularAxis(status);
  EXPECT_EQ(status, 1);
}

TEST(VemoAxis2, RegularAxisIsOrthonormalForRandomPairs) {
  unsigned seed = 12345;
  // A fixed seed gives the same 200 pairs on every run; each call returns a value in [-1, 1).
  auto next = [&seed]() {
    seed = seed * 1103515245u + 12345u;
    return static_cast<double>((seed >> 8) & 0xFFFF) / 32768.0 - 1.0;
  };
  for (int k = 0; k < 200; ++k) {
    const VemoAxis2 a(VemoVec3(next(), next(), next()), VemoVec3(next(), next(), next()));
    unsigned char status;
    const VemoAxis2 r = a.RegularAxis(status);
    // Degenerate random pairs are skipped, so only successful frames are checked.
    if (status != 0) continue;
    EXPECT_NEAR(r.MainAxis().Length(), 1.0, 1e-14);
    EXPECT_NEAR(r.SubAxis().Length(), 1.0, 1e-14);
    EXPECT_NEAR(VemoVecOp::Dot(r.MainAxis(), r.SubAxis()), 0.0, 1e-14);
    // The sub axis stays on the side of the stored one, in the plane of main and sub.
    EXPECT_GT(VemoVecOp::Dot(r.SubAxis(), a.SubAxis()), 0.0);
    EXPECT_NEAR(VemoVecOp::Dot(VemoVecOp::Cross(a.MainAxis(), a.SubAxis()), r.SubAxis()), 0.0,
                1e-12);
  }
}

struct FromMainCase {
  VemoVec3 v;
  unsigned char status;
  VemoVec3 main;
  VemoVec3 sub;
};

TEST(VemoAxis2, FromMainAxisTieBreaks) {
  const double h = 1.0 / std::sqrt(2.0);
  // Each case expects a unit sub axis perpendicular to the main axis. For example, (1,1,0) gives
  // (h,h,0) with sub (-h,h,0), and a main axis along z gives sub (1,0,0). The zero vector gives
  // status 1 and zero axes.
  const FromMainCase cases[] = {
      {VemoVec3(1, 1, 0), 0, VemoVec3(h, h, 0), VemoVec3(-h, h, 0)},
      {VemoVec3(0, 1, 1), 0, VemoVec3(0, h, h), VemoVec3(0, -h, h)},
      {VemoVec3(0, 0, 3), 0, VemoVec3(0, 0, 1), VemoVec3(1, 0, 0)},
      {VemoVec3(-2, 0, 0), 0, VemoVec3(-1, 0, 0), VemoVec3(0, 1, 0)},
      {VemoVec3(0, 0, 0), 1, VemoVec3(0, 0, 0), VemoVec3(0, 0, 0)},
  };
  for (const auto& c : cases) {
    unsigned char status = 99;
    const VemoAxis2 r = VemoAxis2::FromMainAxis(c.v, status);
    EXPECT_EQ(status, c.status);
    ExpectVec(r.MainAxis(), c.main.X(), c.main.Y(), c.main.Z(), kTol);
    ExpectVec(r.SubAxis(), c.sub.X(), c.sub.Y(), c.sub.Z(), kTol);
  }
}

// Lengths and unit cross products stay finite and exact to rounding for any finite components;
// ordinary magnitudes take the plain formula bit for bit.
TEST(VemoVec, LengthWithoutOverflowOrUnderflow) {
  // With these values the squared components overflow to infinity or underflow to zero, for
  // example (3e300)^2, so the plain square root of the summed squares would give inf or 0. The
  // expected lengths are the scaled 3-4-5 and 2-3-6-7 triples.
  const double big = 1e300, tiny = 1e-300, sub = 3e-320;  // sub is subnormal
  const struct {
    VemoVec3 v;
    double len;
  } cases[] = {
      {VemoVec3(3 * big, 4 * big, 0), 5 * big},
      {VemoVec3(0, -3 * tiny, 4 * tiny), 5 * tiny},
      {VemoVec3(2 * big, 3 * big, 6 * big), 7 * big},
      {VemoVec3(std::numeric_limits<double>::max(), 0, 0), std::numeric_limits<double>::max()},
      {VemoVec3(sub, 0, 0), sub},
      {VemoVec3(0, 0, 0), 0.0}};
  // The tolerance is relative to the expected length, so the zero vector must give exactly 0.
  for (const auto& c : cases) EXPECT_NEAR(c.v.Length(), c.len, 1e-15 * c.len) << c.len;
  EXPECT_EQ(VemoVec2(3 * big, -4 * big).Length(), 5 * big);
  EXPECT_NEAR(VemoVec2(3 * tiny, 4 * tiny).Length(), 5 * tiny, 1e-15 * tiny);
  // An infinite component gives an infinite length; a NaN stays NaN even beside a huge component.
  EXPECT_TRUE(std::isinf(VemoVec3(std::numeric_limits<double>::infinity(), 1, 0).Length()));
  EXPECT_TRUE(std::isnan(VemoVec3(std::numeric_limits<double>::quiet_NaN(), big, 0).Length()));
  const VemoVec3 plain(0.3, -1.7, 2.9);
  EXPECT_EQ(plain.Length(), std::sqrt(0.3 * 0.3 + 1.7 * 1.7 + 2.9 * 2.9));
  ExpectVec(VemoVec3(3 * big, 0, 4 * big).Normalize(), 0.6, 0, 0.8, kTol);
}

TEST(VemoVecOp, UnitCrossIsTheSameInEveryUnit) {
  const VemoVec3 a(1.0, 0.2, -0.3), b(-0.4, 1.1, 0.5);
  unsigned char status = 99;
  const VemoVec3 ref = VemoVecOp::UnitCross(a, b, status);
  EXPECT_EQ(status, 0);
  const VemoVec3 plain = VemoVecOp::Cross(a, b).Normalize();
  // At ordinary scale, UnitCross must match the normalized plain cross product bit for bit.
  EXPECT_EQ(ref.X(), plain.X());
  EXPECT_EQ(ref.Y(), plain.Y());
  EXPECT_EQ(ref.Z(), plain.Z());
  // Scaling a by f and b by g only rescales a x b, so the unit result must match ref even when f*g
  // reaches 1e-600 or 1e600.
  for (double f : {1e-300, 1e-150, 1e-8, 1e-4, 1e4, 1e150, 1e300}) {
    for (double g : {1e-300, 1e-3, 1.0, 1e300}) {
      const VemoVec3 n =
          VemoVecOp::UnitCross(VemoVecOp::Scale(a, f), VemoVecOp::Scale(b, g), status);
      EXPECT_EQ(status, 0) << f << " " << g;
      ExpectVec(n, ref.X(), ref.Y(), ref.Z(), 1e-15);
    }
  }
  // Parallel to within the near-zero sine, or a zero factor: the zero vector, in any unit.
  for (double f : {1e-300, 1e-4, 1.0, 1e4, 1e300}) {
    const VemoVec3 p = VemoVecOp::Scale(a, f);
    // At every scale, an offset of 1e-8 of b counts as parallel and a 1e-5 offset does not; a zero
    // factor is degenerate as well.
    const VemoVec3 q = VemoVecOp::Scale(a + VemoVecOp::Scale(b, 1e-8), f);
    ExpectVec(VemoVecOp::UnitCross(p, q, status), 0, 0, 0, kTol);
    EXPECT_EQ(status, 1);
    ExpectVec(VemoVecOp::UnitCross(p, VemoVec3(0, 0, 0), status), 0, 0, 0, kTol);
    EXPECT_EQ(status, 1);
    VemoVecOp::UnitCross(p, VemoVecOp::Scale(a + VemoVecOp::Scale(b, 1e-5), f), status);
    EXPECT_EQ(status, 0) << f;
  }
  // Unlike Normalize, UnitCross treats a NaN input as degenerate and returns status 1 with the
  // zero vector.
  ExpectVec(
      VemoVecOp::UnitCross(VemoVec3(std::numeric_limits<double>::quiet_NaN(), 0, 0), b, status), 0,
      0, 0, kTol);
  EXPECT_EQ(status, 1);
}

// ScaledToUnit divides by the power of two at or below the largest component, which frexp finds
// independently; the direction and every ratio of components are kept to the bit, and the cross
// product of two scaled vectors is finite and parallel to the exact one. PlainOrScaled leaves a
// vector of ordinary length as it is.
TEST(VemoVecOp, ScaledToUnitKeepsTheDirectionToTheBit) {
  const VemoVec3 a(3.0, -0.25, 1.5), b(-0.5, 2.0, 0.75);
  for (double f : {1e-300, 1e-120, 1e-40, 1.0, 1e40, 1e120, 1e300, 5e307}) {
    const VemoVec3 v = VemoVecOp::Scale(a, f);
    int e;
    // frexp gives a mantissa in [0.5, 1) with exponent e, so 2^(e-1) is the power of two at or
    // below the largest magnitude, and ldexp(v, 1 - e) divides by it exactly.
    std::frexp(std::fmax(std::fmax(std::fabs(v.X()), std::fabs(v.Y())), std::fabs(v.Z())), &e);
    const VemoVec3 s = VemoVecOp::ScaledToUnit(v);
    for (unsigned char k = 0; k < 3; ++k) EXPECT_EQ(s[k], std::ldexp(v[k], 1 - e)) << f;
    // x is the largest component of a (3.0), so after scaling it lies in [1, 2).
    EXPECT_GE(std::fabs(s.X()), 1.0);
    EXPECT_LT(std::fabs(s.X()), 2.0);
    // Across this sweep, IsPlain is true only for f from 1e-40 to 1e40.
    EXPECT_EQ(VemoVecOp::IsPlain(v), f >= 1e-40 && f <= 1e40) << f;
    const VemoVec3 p = VemoVecOp::PlainOrScaled(v);
    for (unsigned char k = 0; k < 3; ++k) EXPECT_EQ(p[k], VemoVecOp::IsPlain(v) ? v[k] : s[k]);
    // Scaled a times unscaled b: parallel to a x b (its unit vector to rounding).
    const VemoVec3 c = VemoVecOp::Cross(p, b), ref = VemoVecOp::Cross(a, b);
    // ASSERT ends the test on an infinite length, since dividing by it below would give no
    // meaningful check.
    ASSERT_TRUE(std::isfinite(c.Length())) << f;
    ExpectVec(c / c.Length(), ref.X() / ref.Length(), ref.Y() / ref.Length(),
              ref.Z() / ref.Length(), 1e-15);
  }
  const double inf = std::numeric_limits<double>::infinity();
  // The zero vector and a vector with an infinite component come back unchanged from ScaledToUnit,
  // and neither counts as plain.
  for (const VemoVec3& odd : {VemoVec3(0, 0, 0), VemoVec3(inf, 1, 0)}) {
    const VemoVec3 s = VemoVecOp::ScaledToUnit(odd);
    for (unsigned char k = 0; k < 3; ++k) EXPECT_EQ(s[k], odd[k]);
    EXPECT_FALSE(VemoVecOp::IsPlain(odd));
  }
}
