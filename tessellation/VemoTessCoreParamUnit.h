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
    double m = 0.0;
    for (unsigned char k = 0; k < 3; ++k)
      m = VemoExactMath::Max(m, VemoExactMath::Max(std::fabs(r0[k]), std::fabs(s1[k])));
    for (unsigned char k = 0; k < 4; ++k)
      m = VemoExactMath::Max(m, VemoExactMath::Max(std::fabs(r1[k]), std::fabs(s0[k])));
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
  static constexpr double kLow = 1.0 / 16.0;
  static constexpr double kHigh = 16.0;
};
