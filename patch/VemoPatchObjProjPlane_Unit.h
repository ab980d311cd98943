// VemoPatchObjProjPlane_Unit: the normalisations of the projection-plane frames, made free of the
// unit of length. Raw vectors (legs, cross vectors, chords, cubics) are first scaled by a power
// of two, which changes no direction and no rounding, so a cage gives the same frames at any
// size and no product overflows or underflows.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "foundation/VemoBezier.h"
#include "foundation/VemoExactMath.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoIndex.h"
#include "foundation/VemoVec2.h"
#include "foundation/VemoVec3.h"
#include "foundation/VemoVecOp.h"

class ORVALT_SDK_API VemoPatchObjProjPlane_Unit {
 public:
  // The power of two that brings the largest of the magnitudes to [1, 2); 0 for zero or a value
  // that is not finite.
  static int Exponent(double largest) {
    if (largest == 0.0 || !std::isfinite(largest)) return 0;
    return -VemoExactMath::Ilogb(largest);
  }
  static VemoVec3 Scaled(const VemoVec3& v, int e) {
    return VemoVec3(VemoExactMath::Scalbn(v.X(), e), VemoExactMath::Scalbn(v.Y(), e),
                    VemoExactMath::Scalbn(v.Z(), e));
  }
  // VemoExactMath::Max(m, size) for a size (a std::fabs value, so never -0) and an m that is not
  // a NaN: a NaN size leaves m. One maximum instruction in place of two tests.
  static double LargerSize(double m, double size) { return size > m ? size : m; }
  // The largest size of v's components, NaNs passed over (0 when all are NaN): Exponent gives
  // for it what it gives for the nested maxima of the sizes.
  static double Largest(const VemoVec3& v) {
    double m = LargerSize(0.0, std::fabs(v.X()));
    m = LargerSize(m, std::fabs(v.Y()));
    return LargerSize(m, std::fabs(v.Z()));
  }

  // Where the largest size m is a normal number whose power Exponent(m) lies in Scalbn's range
  // of plain products (nearly always), that power read straight from m's exponent bits: true and
  // p = 2^Exponent(m), by which Scalbn multiplies each component.
  static bool PlainPower(double m, double& p) {
    std::uint64_t bits;
    std::memcpy(&bits, &m, sizeof bits);
    // m is a size, so its sign bit is clear: the top bits are its biased exponent.
    const unsigned biased = static_cast<unsigned>(bits >> 52);
    if (biased - 1u >= 2045u) return false;
    p = VemoExactMath::PowerOfTwo(1023 - static_cast<int>(biased));
    return true;
  }

  // Scaled(v, Exponent(Largest(v))): v with its largest size brought to [1, 2).
  static VemoVec3 ToUnitScale(const VemoVec3& v) {
    const double m = Largest(v);
    double p;
    if (PlainPower(m, p)) return VemoVec3(v.X() * p, v.Y() * p, v.Z() * p);
    return Scaled(v, Exponent(m));
  }

  // The direction of a raw vector; zero only for the zero vector (or one that is not finite).
  static VemoVec3 Of(const VemoVec3& v) { return ToUnitScale(v).Normalize(); }

  // unit((d x s) x d), the part of s across d; zero where s lies along d to within the near-zero
  // sine, or either is zero.
  static VemoVec3 AcrossChord(const VemoVec3& d, const VemoVec3& s) {
    const VemoVec3 ds = ToUnitScale(d);
    const VemoVec3 ss = ToUnitScale(s);
    const VemoVec3 v = VemoVecOp::Cross(VemoVecOp::Cross(ds, ss), ds);
    const double bound = VemoIndex::NearZero * ds.LengthSquared() * ss.Length();
    if (!(v.Length() >= bound) || bound == 0.0) return VemoVec3(0.0, 0.0, 0.0);
    return v.Normalize();
  }

  // A planar cubic scaled about the origin by a power of two, so that its largest coordinate
  // lies in [1, 2).
  static void ToUnitSize(VemoBezier3Line2& q) {
    double m = 0.0;
    for (unsigned char k = 0; k < 4; ++k)
      m = LargerSize(LargerSize(m, std::fabs(q[k].X())), std::fabs(q[k].Y()));
    double p;
    if (PlainPower(m, p)) {
      for (unsigned char k = 0; k < 4; ++k) q[k] = VemoVec2(q[k].X() * p, q[k].Y() * p);
      return;
    }
    const int e = Exponent(m);
    for (unsigned char k = 0; k < 4; ++k)
      q[k] = VemoVec2(VemoExactMath::Scalbn(q[k].X(), e), VemoExactMath::Scalbn(q[k].Y(), e));
  }
};
