// VemoExactMath against the library calls it stands in for, bit for bit, on the operands where
// an inline form could go wrong: signed zeros, subnormals, infinities, NaNs, the largest and
// smallest exponents and results that overflow or underflow.
#include "foundation/VemoExactMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// The library calls themselves, through pointers: the compiler may expand std::fmax inline,
// and its expansion orders two zeros of either sign differently from the library's.
double (*volatile gFmax)(double, double) = &fmax;
double (*volatile gFmin)(double, double) = &fmin;
int (*volatile gIlogb)(double) = &ilogb;
double (*volatile gScalbn)(double, int) = &scalbn;
double (*volatile gSqrt)(double) = &sqrt;

std::uint64_t Bits(double x) {
  std::uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

const std::vector<double>& Operands() {
  static const std::vector<double> v = {0.0,
                                        -0.0,
                                        1.0,
                                        -1.0,
                                        0.75,
                                        3.0e-300,
                                        -7.5e300,
                                        std::numeric_limits<double>::min(),
                                        std::numeric_limits<double>::denorm_min(),
                                        -3.0 * std::numeric_limits<double>::denorm_min(),
                                        std::numeric_limits<double>::max(),
                                        -std::numeric_limits<double>::max(),
                                        std::numeric_limits<double>::infinity(),
                                        -std::numeric_limits<double>::infinity(),
                                        std::numeric_limits<double>::quiet_NaN(),
                                        1.0 + std::numeric_limits<double>::epsilon()};
  return v;
}

// The same bits, or both NaN (a NaN's payload is the library's own).
testing::AssertionResult SameBits(double want, double got) {
  if (std::isnan(want) ? std::isnan(got) : Bits(want) == Bits(got))
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "want " << want << ", got " << got;
}

TEST(VemoExactMath, MaxAndMinAreFmaxAndFminOnEveryPair) {
  for (double a : Operands())
    for (double b : Operands()) {
      EXPECT_TRUE(SameBits(gFmax(a, b), VemoExactMath::Max(a, b))) << a << " " << b;
      EXPECT_TRUE(SameBits(gFmin(a, b), VemoExactMath::Min(a, b))) << a << " " << b;
    }
}

TEST(VemoExactMath, IlogbIsIlogbOnEveryOperand) {
  for (double x : Operands()) EXPECT_EQ(gIlogb(x), VemoExactMath::Ilogb(x)) << x;
}

TEST(VemoExactMath, ScalbnIsScalbnAcrossTheExponentRange) {
  const int exponents[] = {0,    1,     -1,   52,    -52,   1022, -1022,
                           1023, -1023, 1024, -1074, -1075, 2100, -2100};
  for (double x : Operands())
    for (int n : exponents) {
      EXPECT_TRUE(SameBits(gScalbn(x, n), VemoExactMath::Scalbn(x, n))) << x << " " << n;
    }
}

TEST(VemoExactMath, SqrtIsSqrtOnEveryOperand) {
  for (double x : Operands()) EXPECT_TRUE(SameBits(gSqrt(x), VemoExactMath::Sqrt(x))) << x;
  // Roots that round each way, and the squares of both neighbours of a root.
  for (double x = 0.1; x < 100.0; x = x * 1.37 + 1e-3) {
    EXPECT_TRUE(SameBits(gSqrt(x), VemoExactMath::Sqrt(x))) << x;
    const double r = std::nextafter(gSqrt(x), 0.0);
    EXPECT_TRUE(SameBits(gSqrt(r * r), VemoExactMath::Sqrt(r * r))) << r;
  }
}

TEST(VemoExactMath, PowerOfTwoIsExact) {
  for (int n = -1022; n <= 1023; ++n) EXPECT_EQ(std::ldexp(1.0, n), VemoExactMath::PowerOfTwo(n));
}

}  // namespace
