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
int (*volatile gIlogb)(double) = &ilogb;
double (*volatile gScalbn)(double, int) = &scalbn;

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

TEST(VemoExactMath, MaxIsFmaxOnEveryPair) {
  for (double a : Operands())
    for (double b : Operands()) {
      const double want = gFmax(a, b), got = VemoExactMath::Max(a, b);
      if (std::isnan(want)) {
        EXPECT_TRUE(std::isnan(got)) << a << " " << b;
      } else {
        EXPECT_EQ(Bits(want), Bits(got)) << a << " " << b;
      }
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
      const double want = gScalbn(x, n), got = VemoExactMath::Scalbn(x, n);
      if (std::isnan(want)) {
        EXPECT_TRUE(std::isnan(got)) << x << " " << n;
      } else {
        EXPECT_EQ(Bits(want), Bits(got)) << x << " " << n;
      }
    }
}

TEST(VemoExactMath, PowerOfTwoIsExact) {
  for (int n = -1022; n <= 1023; ++n) EXPECT_EQ(std::ldexp(1.0, n), VemoExactMath::PowerOfTwo(n));
}

}  // namespace
