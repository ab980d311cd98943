// VemoTessCoreParamUnit: a side's cross-boundary functions brought to unit size for the
// generators. R0 and R1 enter the generated points and derivatives only through R1 / R0, while
// R0 is judged near zero against a fixed length (VemoIndex::NearZero) meant for sides of about
// unit size, and the quotient rule squares it. On a side far from unit size both are therefore
// scaled by one power of two, which keeps their ratio to the bit, makes the near-zero test one
// relative to the side's size and keeps the squares finite.
#pragma once

#include <cmath>

#include "elements/VemoElmObjSrcTess_Surface.h"
#include "foundation/VemoBezier.h"
#include "foundation/VemoExactMath.h"

struct VemoTessCoreParamUnit {
  // The power of two for R0 and R1: 0 where the largest coefficient of R0, R1, S0 and S1 lies
  // within [1/16, 16] (there the fixed near-zero length is already relative to the side within
  // that factor, and such sides keep every bit), otherwise the one that brings it to [1, 2).
  // 0 for a side whose functions are all zero or not finite.
  static int Exponent(const VemoBezier2& r0, const VemoBezier3& r1, const VemoBezier3& s0,
                      const VemoBezier2& s1) {
    // The largest magnitude, NaNs passed over as VemoExactMath::Max passes them: without a
    // branch per coefficient (the maximum of magnitudes is one value whatever the order).
    double m = 0.0;
    for (unsigned char k = 0; k < 3; ++k) m = AbsMax(AbsMax(m, r0[k]), s1[k]);
    for (unsigned char k = 0; k < 4; ++k) m = AbsMax(AbsMax(m, r1[k]), s0[k]);
    if ((m >= kLow && m <= kHigh) || m == 0.0 || !std::isfinite(m)) return 0;
    return -VemoExactMath::Ilogb(m);
  }

  // R0 and R1 multiplied by 2^e.
  static void ScaleR(VemoBezier2& r0, VemoBezier3& r1, int e) {
    if (e == 0) return;
    for (unsigned char k = 0; k < 3; ++k) r0[k] = VemoExactMath::Scalbn(r0[k], e);
    for (unsigned char k = 0; k < 4; ++k) r1[k] = VemoExactMath::Scalbn(r1[k], e);
  }

  // The side's functions with R0 and R1 scaled by 2^Exponent.
  static VemoElmObjSrcTess_SurfaceParam Of(const VemoElmObjSrcTess_SurfaceParam& p) {
    VemoElmObjSrcTess_SurfaceParam out = p;
    ScaleR(out.R0, out.R1, Exponent(p.R0, p.R1, p.S0, p.S1));
    return out;
  }

 private:
  // |x| where it is above m, else m (so m where x is a NaN).
  static double AbsMax(double m, double x) {
    const double a = std::fabs(x);
    return a > m ? a : m;
  }
  static constexpr double kLow = 1.0 / 16.0;
  static constexpr double kHigh = 16.0;
};
