// VemoVecOp: dot and cross products, scaling, unit cross products and the vector-area facing of
// spatial vectors, written out once so that every stage shares one inline body.
#pragma once

#include <cmath>

#include "foundation/VemoExactMath.h"
#include "foundation/VemoIndex.h"
#include "foundation/VemoVec3.h"

struct VemoVecOp {
 public:
  static double Dot(const VemoVec3& a, const VemoVec3& b) {
    return a.X() * b.X() + a.Y() * b.Y() + a.Z() * b.Z();
  }
  static VemoVec3 Cross(const VemoVec3& a, const VemoVec3& b) {
    return VemoVec3(a.Y() * b.Z() - a.Z() * b.Y(), a.Z() * b.X() - a.X() * b.Z(),
                    a.X() * b.Y() - a.Y() * b.X());
  }
  static VemoVec3 Scale(const VemoVec3& a, double s) {
    return VemoVec3(a.X() * s, a.Y() * s, a.Z() * s);
  }

  // The unit vector along a x b; status 1 and the zero vector where |a x b| is below the
  // near-zero value times |a| |b| (a and b parallel to within that sine, or either zero), so the
  // decision is the same in any unit of length. Where |a| or |b| lies far from 1 both are first
  // scaled by powers of two, which changes no direction, so any finite a and b give a finite
  // result; elsewhere the result is bit for bit that of Cross(a, b).Normalize().
  static VemoVec3 UnitCross(const VemoVec3& a, const VemoVec3& b, unsigned char& status) {
    const double sa = a.LengthSquared(), sb = b.LengthSquared();
    if (!(sa >= kPlainLow && sa <= kPlainHigh && sb >= kPlainLow && sb <= kPlainHigh))
      return UnitCrossScaled(a, b, status);
    const VemoVec3 c = Cross(a, b);
    const double sc = c.LengthSquared();
    if (!(sc >= VemoIndex::NearZero * VemoIndex::NearZero * sa * sb)) {
      status = 1;
      return VemoVec3(0.0, 0.0, 0.0);
    }
    status = 0;
    const double len = VemoExactMath::Sqrt(sc);
    return VemoVec3(c.X() / len, c.Y() / len, c.Z() / len);
  }

  // The largest size of a's components: within a factor sqrt 3 below its length, without a root.
  static double LargestComponent(const VemoVec3& a) {
    return VemoExactMath::Max(VemoExactMath::Max(std::fabs(a.X()), std::fabs(a.Y())),
                              std::fabs(a.Z()));
  }
  // The sum of the sizes of a's components: within a factor sqrt 3 above its length.
  static double Norm1(const VemoVec3& a) {
    return (std::fabs(a.X()) + std::fabs(a.Y())) + std::fabs(a.Z());
  }

  static bool IsZero(const VemoVec3& a) { return a.X() == 0.0 && a.Y() == 0.0 && a.Z() == 0.0; }
  // Whether a's squared length lies where products and cross products of two such vectors (and
  // cross products of those with a unit vector) stay far from overflow and underflow.
  static bool IsPlain(const VemoVec3& a) {
    const double sa = a.LengthSquared();
    return sa >= kPlainLow && sa <= kPlainHigh;
  }
  // A finite vector scaled by a power of two so that its largest component lies in [1, 2); the
  // zero vector and non-finite vectors as they are. The scaling changes no direction, and a
  // product of scaled vectors rounds as the unscaled one would without overflow or underflow.
  static VemoVec3 ScaledToUnit(const VemoVec3& a) {
    const double m = LargestComponent(a);
    if (m == 0.0 || !std::isfinite(m)) return a;
    const int e = VemoExactMath::Ilogb(m);
    return VemoVec3(VemoExactMath::Scalbn(a.X(), -e), VemoExactMath::Scalbn(a.Y(), -e),
                    VemoExactMath::Scalbn(a.Z(), -e));
  }
  // a itself where it is plain, otherwise ScaledToUnit(a).
  static VemoVec3 PlainOrScaled(const VemoVec3& a) { return IsPlain(a) ? a : ScaledToUnit(a); }

  // The side n corners face, corner(k) giving corner k's position: the unit vector area sum of
  // (V_k - V_0) x (V_(k+1) - V_0), taken on the differences scaled by a power of two so that the
  // largest of them lies in [1, 2), in any unit of length and without overflow. The zero vector
  // where the corners span no area (to within the near-zero value of their extent) or their
  // differences are not finite.
  template <class Corner>
  static VemoVec3 AreaFacing(unsigned short n, const Corner& corner) {
    const VemoVec3 zero(0.0, 0.0, 0.0);
    if (n < 3) return zero;
    const VemoVec3 origin = corner(0);
    double m = 0.0;
    for (unsigned short k = 1; k < n; ++k) {
      const VemoVec3 d = corner(k) - origin;
      if (!(std::isfinite(d.X()) && std::isfinite(d.Y()) && std::isfinite(d.Z()))) return zero;
      m = VemoExactMath::Max(m, LargestComponent(d));
    }
    if (m == 0.0) return zero;
    const int e = VemoExactMath::Ilogb(m);
    auto scaled = [&](unsigned short k) {
      const VemoVec3 d = corner(k) - origin;
      return VemoVec3(VemoExactMath::Scalbn(d.X(), -e), VemoExactMath::Scalbn(d.Y(), -e),
                      VemoExactMath::Scalbn(d.Z(), -e));
    };
    VemoVec3 area = zero;
    VemoVec3 prev = scaled(1);
    for (unsigned short k = 2; k < n; ++k) {
      const VemoVec3 next = scaled(k);
      area += Cross(prev, next);
      prev = next;
    }
    unsigned char status;
    return area.Normalize(status);
  }

 private:
  // Squared lengths within which products and cross products of two vectors stay far from
  // overflow and underflow.
  static constexpr double kPlainLow = 1e-100;
  static constexpr double kPlainHigh = 1e100;
  static VemoVec3 UnitCrossScaled(const VemoVec3& a, const VemoVec3& b, unsigned char& status) {
    const VemoVec3 ua = ScaledToUnit(a), ub = ScaledToUnit(b);
    const double sa = ua.LengthSquared(), sb = ub.LengthSquared();
    if (!(sa >= 1.0 && sa < 16.0 && sb >= 1.0 && sb < 16.0)) {  // zero or not finite
      status = 1;
      return VemoVec3(0.0, 0.0, 0.0);
    }
    return UnitCross(ua, ub, status);
  }
};
