// VemoLane2: two doubles side by side, for loops that take two samples at a time. Every
// operation is taken lane by lane, the same operation on the same operands as for one sample,
// so each lane keeps every bit (the compiler issues one vector instruction for both where it
// can). Masks hold a test's outcome per lane, so that a choice between two results needs no
// branch.
#pragma once

#include <cmath>
#if defined(__GNUC__) && defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "foundation/VemoIndex.h"
#include "foundation/VemoVec3.h"

namespace VemoLane2 {

#if defined(__GNUC__)
typedef double Lane2 __attribute__((vector_size(16)));
// All bits set in a lane where a test holds, none where it fails.
typedef long long Mask2 __attribute__((vector_size(16)));

inline Mask2 AtLeast(const Lane2& a, const Lane2& b) { return a >= b; }
inline Mask2 AtMost(const Lane2& a, const Lane2& b) { return a <= b; }
inline Mask2 Below(const Lane2& a, const Lane2& b) { return a < b; }
// a where m is set, else b, bit for bit (vector casts keep the bits).
inline Lane2 Select(const Mask2& m, const Lane2& a, const Lane2& b) {
  return reinterpret_cast<Lane2>((reinterpret_cast<Mask2>(a) & m) |
                                 (reinterpret_cast<Mask2>(b) & ~m));
}
// -a where m is set (the sign bit turned, as negation does), else a.
inline Lane2 NegateWhere(const Mask2& m, const Lane2& a) {
  const long long sign = static_cast<long long>(1ULL << 63);
  return reinterpret_cast<Lane2>(reinterpret_cast<Mask2>(a) ^ (m & Mask2{sign, sign}));
}
// Bit l set for lane l whose mask is clear.
inline unsigned Clear(const Mask2& m) { return (m[0] == 0 ? 1u : 0u) | (m[1] == 0 ? 2u : 0u); }
// |a|, the sign bit cleared as std::fabs clears it.
inline Lane2 Abs(const Lane2& a) {
  const long long sign = static_cast<long long>(1ULL << 63);
  return reinterpret_cast<Lane2>(reinterpret_cast<Mask2>(a) & ~Mask2{sign, sign});
}
// A mask set in lane 0 where a holds and in lane 1 where b does.
inline Mask2 Masks(bool a, bool b) { return Mask2{a ? -1LL : 0LL, b ? -1LL : 0LL}; }
#else
struct Lane2 {
  double V[2];
  double& operator[](int l) { return V[l]; }
  double operator[](int l) const { return V[l]; }
};
inline Lane2 operator+(const Lane2& a, const Lane2& b) { return Lane2{{a[0] + b[0], a[1] + b[1]}}; }
inline Lane2 operator-(const Lane2& a, const Lane2& b) { return Lane2{{a[0] - b[0], a[1] - b[1]}}; }
inline Lane2 operator*(const Lane2& a, const Lane2& b) { return Lane2{{a[0] * b[0], a[1] * b[1]}}; }
inline Lane2 operator/(const Lane2& a, const Lane2& b) { return Lane2{{a[0] / b[0], a[1] / b[1]}}; }
inline Lane2 operator-(const Lane2& a) { return Lane2{{-a[0], -a[1]}}; }

struct Mask2 {
  bool V[2];
  bool operator[](int l) const { return V[l]; }
};
inline Mask2 operator&(const Mask2& a, const Mask2& b) {
  return Mask2{{a[0] && b[0], a[1] && b[1]}};
}
inline Mask2 AtLeast(const Lane2& a, const Lane2& b) { return Mask2{{a[0] >= b[0], a[1] >= b[1]}}; }
inline Mask2 AtMost(const Lane2& a, const Lane2& b) { return Mask2{{a[0] <= b[0], a[1] <= b[1]}}; }
inline Mask2 Below(const Lane2& a, const Lane2& b) { return Mask2{{a[0] < b[0], a[1] < b[1]}}; }
inline Lane2 Select(const Mask2& m, const Lane2& a, const Lane2& b) {
  return Lane2{{m[0] ? a[0] : b[0], m[1] ? a[1] : b[1]}};
}
inline Lane2 NegateWhere(const Mask2& m, const Lane2& a) {
  return Lane2{{m[0] ? -a[0] : a[0], m[1] ? -a[1] : a[1]}};
}
inline unsigned Clear(const Mask2& m) { return (m[0] ? 0u : 1u) | (m[1] ? 0u : 2u); }
inline Lane2 Abs(const Lane2& a) { return Lane2{{std::fabs(a[0]), std::fabs(a[1])}}; }
inline Mask2 Masks(bool a, bool b) { return Mask2{{a, b}}; }
#endif

inline Lane2 Both(double s) { return Lane2{s, s}; }

// Both lanes' square roots; one sqrtpd gives the bits of two sqrtsd.
inline Lane2 Sqrt(const Lane2& a) {
#if defined(__GNUC__) && defined(__SSE2__)
  return static_cast<Lane2>(_mm_sqrt_pd(static_cast<__m128d>(a)));
#else
  return Lane2{{std::sqrt(a[0]), std::sqrt(a[1])}};
#endif
}

// The coordinates of a in lane 0 and of b in lane 1, and lane l of three coordinates.
inline void Lay(const VemoVec3& a, const VemoVec3& b, Lane2* to) {
  for (unsigned char x = 0; x < 3; ++x) to[x] = Lane2{a[x], b[x]};
}
inline VemoVec3 LaneVec(const Lane2* v3, unsigned char l) {
  return VemoVec3(v3[0][l], v3[1][l], v3[2][l]);
}

// The unit vectors along a x b of two pairs of vectors given by coordinate, into u3 by
// coordinate, lane by lane as VemoVecOp::UnitCross takes a plain pair (both squared lengths
// within [1e-100, 1e100], the cross product clear of zero). Gives the lanes that are not plain
// (bit l for lane l): their u3 means nothing, and the caller takes them from UnitCross.
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline unsigned
UnitCross(const Lane2* a, const Lane2* b, Lane2* u3) {
  const Lane2 sa = a[0] * a[0] + a[1] * a[1] + a[2] * a[2];
  const Lane2 sb = b[0] * b[0] + b[1] * b[1] + b[2] * b[2];
  const Lane2 c[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                      a[0] * b[1] - a[1] * b[0]};
  const Lane2 sc = c[0] * c[0] + c[1] * c[1] + c[2] * c[2];
  const Lane2 least = Both(VemoIndex::NearZero * VemoIndex::NearZero) * sa * sb;
  const Lane2 low = Both(1e-100), high = Both(1e100);
  const Mask2 plain = AtLeast(sa, low) & AtMost(sa, high) & AtLeast(sb, low) & AtMost(sb, high) &
                      AtLeast(sc, least);
  const Lane2 len = Sqrt(Select(plain, sc, Both(1.0)));
  for (unsigned char x = 0; x < 3; ++x) u3[x] = c[x] / len;
  return Clear(plain);
}

}  // namespace VemoLane2
