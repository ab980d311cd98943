// The maxima of sizes the frame normalisations and the Qz samples take in place of
// VemoExactMath::Max: the same bits for every size, a NaN size passed over as Max passes it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "foundation/VemoBezier.h"
#include "foundation/VemoExactMath.h"
#include "foundation/VemoVec2.h"
#include "foundation/VemoVec3.h"
#include "patch/VemoPatchObjProjPlane_Unit.h"

namespace {

using Unit = VemoPatchObjProjPlane_Unit;

std::uint64_t Bits(double x) {
  std::uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

// Sizes of every class: zero, subnormal, normal, the largest finite, infinite and NaN.
std::vector<double> Sizes() {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  return {0.0,
          std::numeric_limits<double>::denorm_min(),
          1e-310,
          std::numeric_limits<double>::min(),
          1e-50,
          0.5,
          1.0,
          std::nextafter(1.0, 2.0),
          3.0,
          1e50,
          std::numeric_limits<double>::max(),
          inf,
          nan};
}

TEST(ProjPlaneUnit, LargerSizeIsMaxForEverySizeAndNonNaNRunningMaximum) {
  for (double m : Sizes()) {
    if (std::isnan(m)) continue;
    for (double size : Sizes()) {
      EXPECT_EQ(Bits(Unit::LargerSize(m, size)), Bits(VemoExactMath::Max(m, size)))
          << m << " " << size;
    }
  }
}

// Largest differs from the nested maxima only where every component is NaN (0 for NaN), where
// Exponent gives 0 for both; it never gives a NaN.
TEST(ProjPlaneUnit, LargestGivesTheExponentOfTheNestedMaxima) {
  for (double x : Sizes()) {
    for (double y : Sizes()) {
      for (double z : Sizes()) {
        for (double sign : {1.0, -1.0}) {
          const VemoVec3 v(sign * x, y, -z);
          const double nested = VemoExactMath::Max(
              VemoExactMath::Max(std::fabs(v.X()), std::fabs(v.Y())), std::fabs(v.Z()));
          const double largest = Unit::Largest(v);
          EXPECT_FALSE(std::isnan(largest));
          if (!std::isnan(nested)) {
            EXPECT_EQ(Bits(largest), Bits(nested));
          }
          EXPECT_EQ(Unit::Exponent(largest), Unit::Exponent(nested));
        }
      }
    }
  }
}

// ToUnitScale reads the power from the exponent bits where it can: the same components, bit for
// bit, as the scaling by Exponent's power, over sizes of every class (the largest finite one,
// whose power lies outside the plain range, among them).
TEST(ProjPlaneUnit, ToUnitScaleIsTheScalingByExponentsPower) {
  std::vector<double> values = Sizes();
  values.push_back(std::ldexp(1.0, 1023));
  values.push_back(std::ldexp(1.5, 1022));
  values.push_back(std::ldexp(1.0, -1022));
  for (double x : values) {
    for (double y : values) {
      for (double z : values) {
        const VemoVec3 v(-x, y, z);
        const VemoVec3 want = Unit::Scaled(v, Unit::Exponent(Unit::Largest(v)));
        const VemoVec3 got = Unit::ToUnitScale(v);
        for (unsigned char k = 0; k < 3; ++k) {
          EXPECT_EQ(Bits(got[k]), Bits(want[k])) << x << " " << y << " " << z;
        }
      }
    }
  }
}

// The same for a planar cubic: every coordinate scaled by the power of its largest size.
TEST(ProjPlaneUnit, ToUnitSizeIsTheScalingByExponentsPower) {
  std::vector<double> values = Sizes();
  values.push_back(std::ldexp(1.0, 1023));
  values.push_back(std::ldexp(1.0, -1022));
  for (double a : values) {
    for (double b : values) {
      const VemoVec2 p[4] = {VemoVec2(a, -0.25), VemoVec2(1.0, b), VemoVec2(-b, 0.0),
                             VemoVec2(0.5, -a)};
      VemoBezier3Line2 got(p);
      VemoPatchObjProjPlane_Unit::ToUnitSize(got);
      double m = 0.0;
      for (const VemoVec2& c : p)
        m = VemoExactMath::Max(m, VemoExactMath::Max(std::fabs(c.X()), std::fabs(c.Y())));
      const int e = Unit::Exponent(m);
      for (unsigned char k = 0; k < 4; ++k) {
        EXPECT_EQ(Bits(got[k].X()), Bits(VemoExactMath::Scalbn(p[k].X(), e))) << a << " " << b;
        EXPECT_EQ(Bits(got[k].Y()), Bits(VemoExactMath::Scalbn(p[k].Y(), e))) << a << " " << b;
      }
    }
  }
}

}  // namespace
