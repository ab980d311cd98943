// A side's cross-boundary functions brought to unit size: R0 and R1 scaled by one power of two
// (frexp gives the reference exponent), their ratio kept to the bit, S0 and S1 untouched, and
// sides of ordinary size left as they are.
#include <gtest/gtest.h>

#include <cmath>

#include "tessellation/VemoTessCoreParamUnit.h"

namespace {

VemoElmObjSrcTess_SurfaceParam Side(double f) {
  VemoElmObjSrcTess_SurfaceParam p;
  const double r0[3] = {0.9, 1.2, 1.05}, r1[4] = {-0.2, -0.1, 0.15, 0.3};
  const double s0[4] = {0.4, 0.55, 0.5, 0.35}, s1[3] = {0.02, -0.01, 0.03};
  for (unsigned char k = 0; k < 3; ++k) p.R0[k] = r0[k] * f, p.S1[k] = s1[k] * f;
  for (unsigned char k = 0; k < 4; ++k) p.R1[k] = r1[k] * f, p.S0[k] = s0[k] * f;
  return p;
}

TEST(VemoTessCoreParamUnit, ScalesTheRPairOfSidesFarFromUnitSize) {
  for (double f : {1e-300, 1e-150, 1e-6, 0.01, 0.1, 1.0, 10.0, 100.0, 1e6, 1e150, 1e300}) {
    SCOPED_TRACE(f);
    const VemoElmObjSrcTess_SurfaceParam p = Side(f);
    const VemoElmObjSrcTess_SurfaceParam q = VemoTessCoreParamUnit::Of(p);
    // The largest coefficient is R0[1] = 1.2 f.
    int e;
    std::frexp(1.2 * f, &e);
    const bool ordinary = 1.2 * f >= 1.0 / 16 && 1.2 * f <= 16;
    const int want = ordinary ? 0 : 1 - e;
    EXPECT_EQ(VemoTessCoreParamUnit::Exponent(p.R0, p.R1, p.S0, p.S1), want);
    for (unsigned char k = 0; k < 3; ++k) {
      EXPECT_EQ(q.R0[k], std::ldexp(p.R0[k], want));
      EXPECT_EQ(q.S1[k], p.S1[k]);
    }
    for (unsigned char k = 0; k < 4; ++k) {
      EXPECT_EQ(q.R1[k], std::ldexp(p.R1[k], want));
      EXPECT_EQ(q.S0[k], p.S0[k]);
      EXPECT_EQ(q.R1[k] / q.R0[k % 3], p.R1[k] / p.R0[k % 3]);
    }
    if (!ordinary) {
      EXPECT_GE(q.R0[1], 1.0);
      EXPECT_LT(q.R0[1], 2.0);
    }
  }
  // All zero or not finite: left as it is.
  const VemoElmObjSrcTess_SurfaceParam zero = Side(0.0);
  EXPECT_EQ(VemoTessCoreParamUnit::Exponent(zero.R0, zero.R1, zero.S0, zero.S1), 0);
  VemoElmObjSrcTess_SurfaceParam inf = Side(1e300);
  inf.S0[2] = HUGE_VAL;
  EXPECT_EQ(VemoTessCoreParamUnit::Exponent(inf.R0, inf.R1, inf.S0, inf.S1), 0);
}

// A NaN coefficient is passed over, as VemoExactMath::Max passes it, wherever it stands.
TEST(VemoTessCoreParamUnit, PassesOverNaNCoefficients) {
  const double nan = std::nan("");
  for (double f : {1e-6, 1.0, 1e6}) {
    SCOPED_TRACE(f);
    const VemoElmObjSrcTess_SurfaceParam p = Side(f);
    const int want = VemoTessCoreParamUnit::Exponent(p.R0, p.R1, p.S0, p.S1);
    for (unsigned char k = 0; k < 14; ++k) {
      VemoElmObjSrcTess_SurfaceParam q = p;
      double* const at = k < 3    ? &q.R0[k]
                         : k < 7  ? &q.R1[k - 3]
                         : k < 11 ? &q.S0[k - 7]
                                  : &q.S1[k - 11];
      const bool largest = at == &q.R0[1];
      *at = nan;
      if (largest) continue;  // R0[1], the largest: the next largest decides without it
      EXPECT_EQ(VemoTessCoreParamUnit::Exponent(q.R0, q.R1, q.S0, q.S1), want);
    }
  }
  VemoElmObjSrcTess_SurfaceParam all = Side(1.0);
  for (unsigned char k = 0; k < 3; ++k) all.R0[k] = nan, all.S1[k] = nan;
  for (unsigned char k = 0; k < 4; ++k) all.R1[k] = nan, all.S0[k] = nan;
  EXPECT_EQ(VemoTessCoreParamUnit::Exponent(all.R0, all.R1, all.S0, all.S1), 0);
  // Only R1[0] a number: it decides.
  all.R1[0] = -1e6;
  int e;
  std::frexp(1e6, &e);
  EXPECT_EQ(VemoTessCoreParamUnit::Exponent(all.R0, all.R1, all.S0, all.S1), 1 - e);
}

}  // namespace
