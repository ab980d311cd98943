#include "subdivision/VemoSubdivObjBezierLine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#if defined(__GNUC__) && defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "foundation/VemoExactMath.h"
#include "foundation/VemoIndex.h"
#include "foundation/VemoLane2.h"
#include "foundation/VemoSmoothStep.h"
#include "foundation/VemoVecOp.h"
#include "subdivision/VemoSubdivObjUnit.h"
#include "subdivision/VemoSubdivObjWhiten.h"

namespace {

// Two values side by side, each lane taking the very operations one value would: the compiler
// issues one vector instruction for both where it has lanes, which keeps every lane's bits.
#if defined(__GNUC__)
typedef double Lane2 __attribute__((vector_size(16)));
inline Lane2 Both(double s) { return Lane2{s, s}; }
#else
struct Lane2 {
  double V[2];
  double& operator[](int l) { return V[l]; }
  double operator[](int l) const { return V[l]; }
};
inline Lane2 Both(double s) { return Lane2{{s, s}}; }
#define ORVALT_LANE2_OPERATOR(op)                                             \
  inline Lane2 operator op(const Lane2& a, const Lane2& b) {                  \
    return Lane2{{a[0] op b[0], a[1] op b[1]}};                               \
  }                                                                           \
  inline Lane2 operator op(double a, const Lane2& b) { return Both(a) op b; } \
  inline Lane2 operator op(const Lane2& a, double b) { return a op Both(b); }
ORVALT_LANE2_OPERATOR(+)
ORVALT_LANE2_OPERATOR(-)
ORVALT_LANE2_OPERATOR(*)
ORVALT_LANE2_OPERATOR(/)
#undef ORVALT_LANE2_OPERATOR
#endif

inline Lane2 XY(const VemoVec3& v) { return Lane2{v.X(), v.Y()}; }

// The lengths of steps a and b as VemoVec3::Length forms each: both roots in one where both
// sums of squares are plain.
inline Lane2 Lengths(const VemoVec3& a, const VemoVec3& b) {
  const Lane2 x = {a.X(), b.X()};
  const Lane2 y = {a.Y(), b.Y()};
  const Lane2 z = {a.Z(), b.Z()};
  const Lane2 sq = x * x + y * y + z * z;
  const double low = std::numeric_limits<double>::min();
  const double high = std::numeric_limits<double>::max();
#if defined(__GNUC__) && defined(__SSE2__)
  // Both range tests in lanes, read as one mask.
  const __m128d plain = _mm_and_pd(_mm_cmpge_pd(sq, Both(low)), _mm_cmple_pd(sq, Both(high)));
  if (_mm_movemask_pd(plain) != 3) return Lane2{a.Length(), b.Length()};
  return _mm_sqrt_pd(sq);
#else
  if (!(sq[0] >= low && sq[0] <= high && sq[1] >= low && sq[1] <= high))
    return Lane2{a.Length(), b.Length()};
  return Lane2{std::sqrt(sq[0]), std::sqrt(sq[1])};
#endif
}

// The reference parameters come in from this share of the tolerance on and are taken whole
// from the tolerance on.
constexpr double kBlendFrom = 0.98;

// Parameters whose fit moves an inner control point more than kSteepFrom times as far as a
// sample are moved towards the sample parameters, wholly from kSteepTo on: bunched chord
// parameters make the fit extrapolate, and it then follows the points far too steeply.
constexpr double kSteepFrom = 30.0;
constexpr double kSteepTo = 36.5;

// The terms of the sample at parameter tk: the divisor 3 tk (1 - tk) of its inner point's
// share and the end points' weights tk^3 and (1 - tk)^3.
inline void SampleTerms(double tk, double& den, double& cube, double& coCube) {
  const double sk = 1.0 - tk;
  den = sk * (3.0 * tk);
  cube = tk * tk * tk;
  coCube = sk * sk * sk;
}

// The largest factor by which a unit change of one of the five points moves inner control
// point 1 or 2 of the fit at parameters t (the fit is linear in the points).
// The terms that depend on t alone are formed once for all five points.
double FitGain(const double* t) {
  double den[3];
  double cube[3];
  double coCube[3];
  for (unsigned char k = 0; k < 3; ++k) SampleTerms(t[k], den[k], cube[k], coCube[k]);
  const double ta = 0.5 * (t[0] + t[1]);
  const double tb = 0.5 * (t[2] + t[1]);
  const double d = ta - tb;
  const double shift = -(tb / d);
  // Sample k moves by (y - ends) / den[k] for a unit change of point j: y is 1 for inner point
  // k + 1, ends the weight of an end point. With t inside (0, 1) every den is positive, so the
  // zero numerators give exact zeros and only the others are divided.
  double fromStart[3];
  double fromEnd[3];
  double fromInner[3];
  for (unsigned char k = 0; k < 3; ++k) {
    fromStart[k] = (0.0 - coCube[k]) / den[k];
    fromEnd[k] = (0.0 - cube[k]) / den[k];
    fromInner[k] = (1.0 - 0.0) / den[k];
  }
  double gain = 0.0;
  for (unsigned char j = 0; j < 5; ++j) {
    double r[3];
    for (unsigned char k = 0; k < 3; ++k) {
      r[k] = j == 0 ? fromStart[k] : j == 4 ? fromEnd[k] : j == k + 1 ? fromInner[k] : 0.0;
    }
    const double a = 0.5 * (r[1] + r[0]);
    const double b = 0.5 * (r[2] + r[1]);
    const double slope = (a - b) / d;
    const double intercept = b + (a - b) * shift;
    gain = VemoExactMath::Max(
        gain, VemoExactMath::Max(std::fabs(intercept), std::fabs(intercept + slope)));
  }
  return gain;
}

// Whether FitGain(t) certainly lies below bound, for parameters increasing inside (0, 1). Each
// sample moves by at most 1 / den for a unit change of a point (the end weights are below 1), so
// the mean pairs' values b and difference e stay within 1 / den_min and the controls b + e tb / D
// and b - e (1 - tb) / D within (1 + max(tb, 1 - tb) / D) / den_min, D the span of the mean
// parameters. Checked without a quotient, with a margin far above the rounding of either form.
bool IsGainBelow(const double* t, double bound) {
  double den[3];
  for (unsigned char k = 0; k < 3; ++k) {
    double cube;
    double coCube;
    SampleTerms(t[k], den[k], cube, coCube);
  }
  const double ta = 0.5 * (t[0] + t[1]);
  const double tb = 0.5 * (t[2] + t[1]);
  const double span = tb - ta;
  const double least = VemoExactMath::Min(VemoExactMath::Min(den[0], den[1]), den[2]);
  const double reach = span + VemoExactMath::Max(tb, 1.0 - tb);
  return span > 0.0 && least > 0.0 && reach * (1.0 + 1e-9) < bound * (span * least);
}

// The line through the mid points of the first and the last two (parameter, value) pairs: its
// slope and its value at 0; for values or for lanes of them.
template <class Value>
inline void LineFit(const double* t, const Value* y, Value& slope, Value& intercept) {
  const Value a = 0.5 * (y[1] + y[0]);
  const Value b = 0.5 * (y[2] + y[1]);
  const double ta = 0.5 * (t[0] + t[1]);
  const double tb = 0.5 * (t[2] + t[1]);
  const Value e = a - b;
  const double d = ta - tb;
  slope = e / d;
  intercept = b + e * (-(tb / d));
}

inline void LineFit(const double* t, const VemoVec3* y, VemoVec3& slope, VemoVec3& intercept) {
  for (unsigned char c = 0; c < VemoIndex::NumVec3; ++c) {
    const double yc[3] = {y[0][c], y[1][c], y[2][c]};
    LineFit(t, yc, slope[c], intercept[c]);
  }
}

// The inner controls c1, c2 of the fit of the five points q at the inner parameters t; false
// where the fit would divide by zero (coincident points leave a parameter at an end or two
// averaged parameters equal) or its controls are not finite: such a set yields the straight
// segment through its end points. Inline, so that known parameters fold into the fit.
inline bool InnerControls(const VemoVec3* q, const double* t, VemoVec3& c1, VemoVec3& c2) {
  if (t[0] + t[1] == t[1] + t[2]) return false;
  // Sample k's x and y in lanes, its z beside the other samples' z: nine quotients in five
  // divisions.
  double den[3];
  Lane2 xy[3];
  double z[3];
  for (unsigned char k = 0; k < 3; ++k) {
    double cube;
    double coCube;
    SampleTerms(t[k], den[k], cube, coCube);
    if (den[k] == 0.0) return false;
    xy[k] = XY(q[k + 1]) - (Both(cube) * XY(q[4]) + Both(coCube) * XY(q[0]));
    z[k] = q[k + 1].Z() - (cube * q[4].Z() + coCube * q[0].Z());
  }
  for (unsigned char k = 0; k < 3; ++k) xy[k] = xy[k] / Both(den[k]);
  const Lane2 z01 = Lane2{z[0], z[1]} / Lane2{den[0], den[1]};
  const double rz[3] = {z01[0], z01[1], z[2] / den[2]};
  Lane2 slope;
  Lane2 intercept;
  LineFit(t, xy, slope, intercept);
  double slopeZ;
  double interceptZ;
  LineFit(t, rz, slopeZ, interceptZ);
  c1 = VemoVec3(intercept[0], intercept[1], interceptZ);
  const Lane2 end = intercept + slope;
  const double endZ = interceptZ + slopeZ;
  c2 = VemoVec3(end[0], end[1], endZ);
  // Products by zero are zeros exactly for finite values and NaN otherwise.
  const Lane2 zero = intercept * Both(0.0) + end * Both(0.0) + Lane2{interceptZ, endZ} * Both(0.0);
  return zero[0] == 0.0 && zero[1] == 0.0;
}

// Whether the lengths of the four steps between the five points sum to a positive total: some
// step is non-zero and none has a NaN component (whose length is NaN). Other steps have lengths
// of zero or above, which sum to zero only where all are zero.
bool HasPositiveLength(const VemoVec3* q) {
  bool isNonZero = false;
  for (unsigned char k = 0; k < 4; ++k) {
    const VemoVec3 d = q[k + 1] - q[k];
    for (unsigned char c = 0; c < VemoIndex::NumVec3; ++c) {
      if (std::isnan(d[c])) return false;
      isNonZero = isNonZero || d[c] != 0.0;
    }
  }
  return isNonZero;
}

double LargestDifference(const double* a, const double* b) {
  double d = 0.0;
  for (unsigned char k = 0; k < 3; ++k) d = VemoExactMath::Max(d, std::fabs(a[k] - b[k]));
  return d;
}

// Lengths count as zero against ref.
bool LongEnough(const VemoVec3& v, double ref) {
  return !VemoSubdivObjUnit::IsTiny(v.Length(), ref);
}

// The reference directions tried where the inner points' mean lies on the chord m: the
// directions of the end legs across it, or of the middle point.
VemoVec3 OtherReference(const VemoVec3* pnt, const VemoVec3& m, const double ref, bool& status) {
  const VemoVec3 s1 = VemoVecOp::Cross(m, pnt[1] - pnt[0]);
  const VemoVec3 s2 = VemoVecOp::Cross(m, pnt[3] - pnt[4]);
  const bool long1 = LongEnough(s1, ref);
  const bool long2 = LongEnough(s2, ref);
  if (long1 && long2) {
    VemoVec3 h = VemoSubdivObjUnit::Of(s2, 0.0) + VemoSubdivObjUnit::Of(s1, 0.0);
    h *= 0.5;
    const VemoVec3 w = VemoVecOp::Cross(m, h);
    return VemoSubdivObjUnit::IsTiny(w.Length(), 1.0) ? s1 : w;
  }
  if (long1) {
    return s1;
  }
  if (long2) {
    return s2;
  }
  const VemoVec3 s3 = VemoVecOp::Cross(m, pnt[2] - pnt[0]);
  if (LongEnough(s3, ref)) {
    return s3;
  }
  status = true;
  return VemoVec3(0.0, 0.0, 0.0);
}

// The reference direction across the chord m of the five points pnt (see MakeTranformInfoSub),
// first from the mean of the inner points. Inline, so that the frame build keeps its values in
// registers.
inline VemoVec3 ReferenceAcross(const VemoVec3* pnt, const VemoVec3& m, const double ref,
                                bool& status) {
  status = false;
  const VemoVec3 c = ((pnt[2] + pnt[1]) + pnt[3]) / 3.0;
  const VemoVec3 r0 = VemoVecOp::Cross(m, c - pnt[0]);
  if (LongEnough(r0, ref)) {
    return r0;
  }
  return OtherReference(pnt, m, ref, status);
}

// local = rows . p + (rows . (-origin) + 0), the translation column as the frame build forms it.
// Rows 0 and 1 go side by side in lanes, row 2 alone. With kFromFirst the origin is the first
// point, whose image is then its dot with the rows plus the dot with the rows of its negation
// (the very products and sums, negated) and 0: exactly +0 wherever that translation is finite.
template <bool kFromFirst>
inline void MoveByRows(const VemoVec3* pnt, const VemoVec3& origin, const VemoVec3* row,
                       VemoVec3* local) {
  const VemoVec3 back = -origin;
  const Lane2 cx = {row[0].X(), row[1].X()};
  const Lane2 cy = {row[0].Y(), row[1].Y()};
  const Lane2 cz = {row[0].Z(), row[1].Z()};
  const VemoVec3& r2 = row[2];
  const Lane2 move = cx * Both(back.X()) + cy * Both(back.Y()) + cz * Both(back.Z()) + Both(0.0);
  const double moveZ = r2.X() * back.X() + r2.Y() * back.Y() + r2.Z() * back.Z() + 0.0;
  auto toLocal = [&](const VemoVec3& p) {
    const Lane2 xy = cx * Both(p.X()) + cy * Both(p.Y()) + cz * Both(p.Z()) + move;
    return VemoVec3(xy[0], xy[1], r2.X() * p.X() + r2.Y() * p.Y() + r2.Z() * p.Z() + moveZ);
  };
  const Lane2 zero = move * Both(0.0) + Both(moveZ * 0.0);
  if (kFromFirst && zero[0] == 0.0 && zero[1] == 0.0) {
    local[0] = VemoVec3(0.0, 0.0, 0.0);
  } else {
    local[0] = toLocal(pnt[0]);
  }
  for (unsigned char k = 1; k < 5; ++k) local[k] = toLocal(pnt[k]);
}

// Two points or vectors by coordinate: lane 0 of one fit, lane 1 of the other. Each operation
// is the one VemoVec3 and VemoVecOp take on one of them, in the same order.
#if defined(__GNUC__)
namespace Pair {

using VemoLane2::Both;
typedef VemoLane2::Lane2 L2;
typedef VemoLane2::Mask2 M2;

struct P3 {
  L2 V[3];
};

inline P3 Lay(const VemoVec3& a, const VemoVec3& b) {
  P3 p;
  VemoLane2::Lay(a, b, p.V);
  return p;
}
inline P3 Add(const P3& a, const P3& b) {
  return P3{{a.V[0] + b.V[0], a.V[1] + b.V[1], a.V[2] + b.V[2]}};
}
inline P3 Sub(const P3& a, const P3& b) {
  return P3{{a.V[0] - b.V[0], a.V[1] - b.V[1], a.V[2] - b.V[2]}};
}
inline P3 Div(const P3& a, const L2& s) { return P3{{a.V[0] / s, a.V[1] / s, a.V[2] / s}}; }
inline P3 Cross(const P3& a, const P3& b) {
  return P3{{a.V[1] * b.V[2] - a.V[2] * b.V[1], a.V[2] * b.V[0] - a.V[0] * b.V[2],
             a.V[0] * b.V[1] - a.V[1] * b.V[0]}};
}
inline M2 Equal(const L2& a, const L2& b) {
  return VemoLane2::AtLeast(a, b) & VemoLane2::AtMost(a, b);
}
// The plain root of the sum of squares as VemoVec3::Length takes it; ok keeps the lanes whose
// sum is plain (the others would take Length's scaled form).
inline L2 Length(const P3& v, M2& ok) {
  const L2 sq = v.V[0] * v.V[0] + v.V[1] * v.V[1] + v.V[2] * v.V[2];
  ok = ok & VemoLane2::AtLeast(sq, Both(std::numeric_limits<double>::min())) &
       VemoLane2::AtMost(sq, Both(std::numeric_limits<double>::max()));
  return VemoLane2::Sqrt(sq);
}
// VemoSubdivObjUnit::Of(v, ref) for a v that is not negligible against ref (ok keeps those).
inline P3 Unit(const P3& v, const L2& ref, M2& ok) {
  const L2 len = Length(v, ok);
  ok = ok & VemoLane2::Below(Both(VemoSubdivObjUnit::Rel) * ref, len);
  return Div(v, len);
}
// VemoVec3::Normalize for a v at least VemoIndex::NearZero long (ok keeps those).
inline P3 Normalize(const P3& v, M2& ok) {
  const L2 len = Length(v, ok);
  ok = ok & VemoLane2::AtLeast(len, Both(VemoIndex::NearZero));
  return Div(v, len);
}
inline P3 Select(const M2& m, const P3& a, const P3& b) {
  P3 p;
  for (unsigned char c = 0; c < 3; ++c) p.V[c] = VemoLane2::Select(m, a.V[c], b.V[c]);
  return p;
}
// rows . p + move, each row's dot summed x, y, z and then the move, as MoveByRows and
// InvTranformRows form it (cols: the rows by coordinate).
inline P3 Move(const P3* row, const P3& p, const L2* move) {
  P3 r;
  for (unsigned char i = 0; i < 3; ++i)
    r.V[i] = row[i].V[0] * p.V[0] + row[i].V[1] * p.V[1] + row[i].V[2] * p.V[2] + move[i];
  return r;
}
inline P3 MoveBack(const P3* col, const P3& c, const L2* move) {
  P3 r;
  for (unsigned char j = 0; j < 3; ++j)
    r.V[j] = col[0].V[j] * c.V[0] + col[1].V[j] * c.V[1] + col[2].V[j] * c.V[2] + move[j];
  return r;
}

// InnerControls of both lanes at their parameters t; ok keeps the lanes that fit.
inline void InnerControls(const P3* q, const L2* t, P3& c1, P3& c2, M2& ok) {
  const M2 same = Equal(t[0] + t[1], t[1] + t[2]);
  ok = ok & ~same;
  L2 den[3];
  P3 y[3];
  for (unsigned char k = 0; k < 3; ++k) {
    const L2 sk = Both(1.0) - t[k];
    den[k] = sk * (Both(3.0) * t[k]);
    const L2 cube = t[k] * t[k] * t[k];
    const L2 coCube = sk * sk * sk;
    ok = ok & ~Equal(den[k], Both(0.0));
    for (unsigned char c = 0; c < 3; ++c)
      y[k].V[c] = q[k + 1].V[c] - (cube * q[4].V[c] + coCube * q[0].V[c]);
  }
  for (unsigned char k = 0; k < 3; ++k) y[k] = Div(y[k], den[k]);
  const L2 ta = Both(0.5) * (t[0] + t[1]);
  const L2 tb = Both(0.5) * (t[2] + t[1]);
  const L2 d = ta - tb;
  const L2 shift = -(tb / d);
  for (unsigned char c = 0; c < 3; ++c) {
    const L2 a = Both(0.5) * (y[1].V[c] + y[0].V[c]);
    const L2 b = Both(0.5) * (y[2].V[c] + y[1].V[c]);
    const L2 e = a - b;
    const L2 slope = e / d;
    c1.V[c] = b + e * shift;
    c2.V[c] = c1.V[c] + slope;
    ok = ok & Equal(c1.V[c] * Both(0.0) + c2.V[c] * Both(0.0), Both(0.0));
  }
}

}  // namespace Pair
#endif

}  // namespace

VemoBezier3Line3 VemoSubdivObjBezierLine::Exec(const VemoVec3* const points) {
  return Exec(points, nullptr);
}

VemoBezier3Line3 VemoSubdivObjBezierLine::ExecCubic(const VemoVec3* const points) {
  m_IsCubic = true;
  Exec(points, nullptr);
  m_IsCubic = false;
  return Curve;
}

VemoBezier3Line3 VemoSubdivObjBezierLine::Exec(const VemoVec3* const points,
                                               const double* const reference) {
  return Exec(points, reference, kReferenceTol);
}

VemoBezier3Line3 VemoSubdivObjBezierLine::Exec(const VemoVec3* const points,
                                               const double* const reference, double tolerance) {
  for (unsigned char k = 0; k < 5; ++k) {
    Pnt[k] = points[k];
  }
  m_Reference = reference;
  m_ReferenceTol = tolerance;
  ExecMain();
  m_Reference = nullptr;
  m_ReferenceTol = kReferenceTol;
  return Curve;
}

VemoBezier3Line3 VemoSubdivObjBezierLine::Exec(const VemoVec3* const points,
                                               const double* const reference,
                                               const VemoSubdivObjWhiten& metric) {
  m_Metric = &metric;
  Exec(points, reference);
  m_Metric = nullptr;
  return Curve;
}

void VemoSubdivObjBezierLine::ExecCubic(const VemoVec3* const a, const VemoVec3* const b,
                                        VemoBezier3Line3* const curves) {
  m_IsCubic = true;
  if (!ExecPair(a, b, curves)) {
    curves[0] = ExecCubic(a);
    curves[1] = ExecCubic(b);
  }
  m_IsCubic = false;
}

void VemoSubdivObjBezierLine::Exec(const VemoVec3* const a, const VemoVec3* const b,
                                   const double* const reference, double tolerance,
                                   VemoBezier3Line3* const curves) {
  m_Reference = reference;
  m_ReferenceTol = tolerance;
  const bool isPaired = ExecPair(a, b, curves);
  m_Reference = nullptr;
  m_ReferenceTol = kReferenceTol;
  if (isPaired) return;
  curves[0] = Exec(a, reference, tolerance);
  curves[1] = Exec(b, reference, tolerance);
}

void VemoSubdivObjBezierLine::Exec(const VemoVec3* const a, const VemoVec3* const b,
                                   const double* const refA, const double* const refB,
                                   VemoBezier3Line3* const curves, double (*const param)[3]) {
  if (ExecPair(a, b, refA, refB, curves, param)) return;
  curves[0] = Exec(a, refA);
  std::copy(Param, Param + 3, param[0]);
  curves[1] = Exec(b, refB);
  std::copy(Param, Param + 3, param[1]);
}

bool VemoSubdivObjBezierLine::ExecPair(const VemoVec3* const a, const VemoVec3* const b,
                                       VemoBezier3Line3* const curves) {
  double param[2][3];
  return ExecPair(a, b, m_Reference, m_Reference, curves, param);
}

// ExecMain's regular path, MakeTranformInfo, RotationRows, TranformRows, ExecCore and
// InvTranformRows, for two point sets in lanes: every lane takes the operations of one fit in
// their order. The lanes' masks gather every test that would send a fit elsewhere; only where
// both pass are the curves written. The parameters are formed per lane by MakeParam.
bool VemoSubdivObjBezierLine::ExecPair(const VemoVec3* const a, const VemoVec3* const b,
                                       const double* const refA, const double* const refB,
                                       VemoBezier3Line3* const curves, double (*const param)[3]) {
#if defined(__GNUC__)
  using Pair::Both;
  using Pair::L2;
  using Pair::P3;
  Pair::M2 ok = VemoLane2::Masks(true, true);
  P3 p[5];
  for (unsigned char k = 0; k < 5; ++k) p[k] = Pair::Lay(a[k], b[k]);
  // The chord's frame.
  L2 polygon = Both(0.0);
  for (unsigned char k = 0; k < 4; ++k)
    polygon = polygon + Pair::Length(Pair::Sub(p[k + 1], p[k]), ok);
  const P3 m = Pair::Unit(Pair::Sub(p[4], p[0]), polygon, ok);
  const P3 mean = Pair::Div(Pair::Add(Pair::Add(p[2], p[1]), p[3]), Both(3.0));
  const P3 r = Pair::Cross(m, Pair::Sub(mean, p[0]));
  ok = ok & VemoLane2::Below(Both(VemoSubdivObjUnit::Rel) * polygon, Pair::Length(r, ok));
  const P3 sub = Pair::Unit(Pair::Cross(r, m), Both(0.0), ok);
  P3 frame[3];
  frame[0] = Pair::Normalize(m, ok);
  frame[1] = Pair::Normalize(Pair::Cross(Pair::Cross(frame[0], sub), frame[0]), ok);
  frame[2] = Pair::Cross(frame[0], frame[1]);
  P3 row[3];
  for (unsigned char i = 0; i < 3; ++i) {
    const P3& f = frame[i];
    const L2 zero = f.V[0] * Both(0.0) + f.V[1] * Both(0.0) + f.V[2] * Both(0.0);
    ok = ok & Pair::Equal(zero, Both(0.0));
    for (unsigned char c = 0; c < 3; ++c) row[i].V[c] = f.V[c] + zero;
  }
  // The points about the first one.
  const P3 back = P3{{-p[0].V[0], -p[0].V[1], -p[0].V[2]}};
  const L2 none[3] = {Both(0.0), Both(0.0), Both(0.0)};
  const P3 moveP = Pair::Move(row, back, none);
  const L2 move[3] = {moveP.V[0], moveP.V[1], moveP.V[2]};
  P3 q[5];
  const Pair::M2 isAtZero = Pair::Equal(move[0] * Both(0.0) + move[2] * Both(0.0), Both(0.0)) &
                            Pair::Equal(move[1] * Both(0.0) + move[2] * Both(0.0), Both(0.0));
  q[0] = Pair::Select(isAtZero, P3{{Both(0.0), Both(0.0), Both(0.0)}}, Pair::Move(row, p[0], move));
  for (unsigned char k = 1; k < 5; ++k) q[k] = Pair::Move(row, p[k], move);
  // The fit.
  L2 t[3];
  if (m_IsCubic) {
    for (unsigned char k = 0; k < 3; ++k) t[k] = Both(kSampleParam[k]);
  } else {
    L2 len[4];
    for (unsigned char k = 0; k < 4; ++k) len[k] = Pair::Length(Pair::Sub(q[k + 1], q[k]), ok);
    L2 total = Both(0.0);
    for (unsigned char k = 0; k < 4; ++k) total = total + len[k];
    ok = ok & VemoLane2::Below(Both(0.0), total);
    t[0] = len[0] / total;
    t[1] = t[0] + len[1] / total;
    t[2] = t[1] + len[2] / total;
    const double* const own = m_Reference;
    for (unsigned char l = 0; l < 2; ++l) {
      double tl[3] = {t[0][l], t[1][l], t[2][l]};
      m_Reference = l == 0 ? refA : refB;
      MakeParam(tl);
      for (unsigned char k = 0; k < 3; ++k) t[k][l] = tl[k];
    }
    m_Reference = own;
  }
  P3 c[4];
  c[0] = q[0];
  c[3] = q[4];
  Pair::InnerControls(q, t, c[1], c[2], ok);
  if (VemoLane2::Clear(ok) != 0) return false;
  for (unsigned char k = 0; k < 3; ++k) {
    param[0][k] = t[k][0];
    param[1][k] = t[k][1];
    Param[k] = t[k][1];
  }
  // Back to the world.
  const L2 moveW[3] = {Both(0.0) + p[0].V[0], Both(0.0) + p[0].V[1], Both(0.0) + p[0].V[2]};
  const Pair::M2 isStartZero = Pair::Equal(c[0].V[0], Both(0.0)) &
                               Pair::Equal(c[0].V[1], Both(0.0)) &
                               Pair::Equal(c[0].V[2], Both(0.0));
  P3 w[4];
  w[0] = Pair::Select(isStartZero, P3{{moveW[0], moveW[1], moveW[2]}},
                      Pair::MoveBack(row, c[0], moveW));
  for (unsigned char k = 1; k < 4; ++k) w[k] = Pair::MoveBack(row, c[k], moveW);
  for (unsigned char l = 0; l < 2; ++l)
    for (unsigned char k = 0; k < 4; ++k) curves[l][k] = VemoLane2::LaneVec(w[k].V, l);
  Curve = curves[1];
  return true;
#else
  (void)a;
  (void)b;
  (void)refA;
  (void)refB;
  (void)curves;
  (void)param;
  return false;
#endif
}

// Both matrices of the chord's frame come from one build of its axes. A regular frame with a
// finite rotation (nearly every fit) moves the points with the rotation's rows in registers, the
// very products and sums VemoMat3x4::FrameMatrices and VemoVec3::Point form; any other frame
// takes the matrices as they are built.
void VemoSubdivObjBezierLine::ExecMain() {
  VemoVec3 origin;
  VemoAxis2 axis;
  MakeTranformInfo(origin, axis);
  VemoVec3 row[3];
  if (RotationRows(axis, row)) {
    TranformRows(row);
    ExecCore(true);
    InvTranformRows(origin, row);
    return;
  }
  VemoMat3x4 toLocal;
  VemoMat3x4 toWorld;
  VemoMat3x4::FrameMatrices(origin, axis, toLocal, toWorld);
  Tranform(toLocal);
  ExecCore();
  InvTranform(toWorld);
}

// The rows of the frame's rotation as VemoMat3x4 forms them; false for a degenerate pair or a
// rotation with an element that is not finite.
bool VemoSubdivObjBezierLine::RotationRows(const VemoAxis2& axis, VemoVec3* const row) {
  VemoVec3 frame[3];
  unsigned char status;
  VemoAxis2::Frame3(axis, status, frame[0], frame[1], frame[2]);
  return status == 0 && VemoAxis2::WorldDots(frame, row);
}

void VemoSubdivObjBezierLine::TranformRows(const VemoVec3& origin, const VemoVec3* const row) {
  MoveByRows<false>(Pnt, origin, row, LocalPnt);
}

void VemoSubdivObjBezierLine::TranformRows(const VemoVec3* const row) {
  MoveByRows<true>(Pnt, Pnt[0], row, LocalPnt);
}

// world = rows^T . c + (0 + origin): the transpose of the rotation and the world matrix's
// translation column, x and y in lanes. The fit's start is the moved first point, zero where it is
// finite: the finite rows' products with zeros sum to a zero, which adds nothing to the
// translation (0 + origin is never -0), so that control is the translation itself.
void VemoSubdivObjBezierLine::InvTranformRows(const VemoVec3& origin, const VemoVec3* const row) {
  const Lane2 r0 = XY(row[0]);
  const Lane2 r1 = XY(row[1]);
  const Lane2 r2 = XY(row[2]);
  const Lane2 move = Both(0.0) + XY(origin);
  const double moveZ = 0.0 + origin.Z();
  auto toWorld = [&](const VemoVec3& c) {
    const Lane2 xy = r0 * Both(c.X()) + r1 * Both(c.Y()) + r2 * Both(c.Z()) + move;
    return VemoVec3(xy[0], xy[1],
                    row[0].Z() * c.X() + row[1].Z() * c.Y() + row[2].Z() * c.Z() + moveZ);
  };
  const VemoVec3& start = LocalCurve[0];
  if (start.X() == 0.0 && start.Y() == 0.0 && start.Z() == 0.0) {
    Curve[0] = VemoVec3(move[0], move[1], moveZ);
  } else {
    Curve[0] = toWorld(start);
  }
  for (unsigned char k = 1; k < 4; ++k) Curve[k] = toWorld(LocalCurve[k]);
}

void VemoSubdivObjBezierLine::MakeTranformInfo(VemoVec3& origin, VemoAxis2& axis) {
  origin = Pnt[0];
  const Lane2 front = Lengths(Pnt[1] - Pnt[0], Pnt[2] - Pnt[1]);
  const Lane2 back = Lengths(Pnt[3] - Pnt[2], Pnt[4] - Pnt[3]);
  double polygon = 0.0;
  polygon += front[0];
  polygon += front[1];
  polygon += back[0];
  polygon += back[1];
  const VemoVec3 m = VemoSubdivObjUnit::Of(Pnt[4] - Pnt[0], polygon);
  unsigned char status;
  bool refStatus;
  const VemoVec3 r = ReferenceAcross(Pnt, m, polygon, refStatus);
  if (refStatus) {
    axis = VemoAxis2::FromMainAxis(m, status);
    return;
  }
  axis = VemoAxis2(m, VemoSubdivObjUnit::Of(VemoVecOp::Cross(r, m), 0.0));
}

// The reference direction lies across the chord; lengths count as zero against the polygon.
VemoVec3 VemoSubdivObjBezierLine::MakeTranformInfoSub(const VemoVec3& m, bool& status) {
  return MakeTranformInfoSub(m, VemoSubdivObjUnit::PolygonLength(Pnt, 5), status);
}

VemoVec3 VemoSubdivObjBezierLine::MakeTranformInfoSub(const VemoVec3& m, const double ref,
                                                      bool& status) {
  return ReferenceAcross(Pnt, m, ref, status);
}

VemoMat3x4 VemoSubdivObjBezierLine::SetMatrix(const VemoVec3& origin, const VemoAxis2& axis) {
  return VemoMat3x4::FrameMatrix(origin, axis);
}

VemoMat3x4 VemoSubdivObjBezierLine::SetInvMatrix(const VemoVec3& origin, const VemoAxis2& axis) {
  unsigned char status;
  return VemoMat3x4::Multiply(VemoMat3x4::InvRotate(axis, status), VemoMat3x4::Translation(origin));
}

void VemoSubdivObjBezierLine::Tranform(const VemoVec3& origin, const VemoAxis2& axis) {
  Tranform(SetMatrix(origin, axis));
}

void VemoSubdivObjBezierLine::Tranform(const VemoMat3x4& toLocal) {
  for (unsigned char k = 0; k < 5; ++k) {
    LocalPnt[k] = Pnt[k].Point(toLocal);
  }
}

void VemoSubdivObjBezierLine::InvTranform(const VemoVec3& origin, const VemoAxis2& axis) {
  InvTranform(SetInvMatrix(origin, axis));
}

void VemoSubdivObjBezierLine::InvTranform(const VemoMat3x4& toWorld) {
  for (unsigned char k = 0; k < 4; ++k) {
    Curve[k] = LocalCurve[k].Point(toWorld);
  }
}

void VemoSubdivObjBezierLine::ExecCore() { ExecCore(false); }

// Points moved by the rotation's rows start at exactly zero and have no negative zero
// coordinate (each is a sum with a translation that is never -0): where all their steps are
// zero they are all +0, whose fit at the sample parameters gives the +0 controls of the
// straight segment, and a step with a NaN comes from a point that leaves the fit's controls not
// finite. So there the fit needs no length test of its own.
void VemoSubdivObjBezierLine::ExecCore(bool isRowFrame) {
  const VemoVec3* q = LocalPnt;
  LocalCurve[0] = q[0];
  LocalCurve[3] = q[4];
  bool isFitted;
  if (m_IsCubic && m_Metric == nullptr) {
    // The sample parameters are taken whatever the chord lengths: of those only whether their
    // sum is positive counts, and the fit at the known parameters folds its parameter terms.
    for (unsigned char k = 0; k < 3; ++k) Param[k] = kSampleParam[k];
    isFitted = (isRowFrame || HasPositiveLength(q)) &&
               InnerControls(q, kSampleParam, LocalCurve[1], LocalCurve[2]);
  } else {
    double len[4];
    if (m_Metric != nullptr) {
      for (unsigned char k = 0; k < 4; ++k) len[k] = m_Metric->Map(Pnt[k + 1] - Pnt[k]).Length();
    } else {
      const Lane2 front = Lengths(q[1] - q[0], q[2] - q[1]);
      const Lane2 back = Lengths(q[3] - q[2], q[4] - q[3]);
      len[0] = front[0];
      len[1] = front[1];
      len[2] = back[0];
      len[3] = back[1];
    }
    double total = 0.0;
    for (unsigned char k = 0; k < 4; ++k) total += len[k];
    const Lane2 step = Lane2{len[0], len[1]} / Both(total);
    double t[3];
    t[0] = step[0];
    t[1] = t[0] + step[1];
    t[2] = t[1] + len[2] / total;
    MakeParam(t);
    for (unsigned char k = 0; k < 3; ++k) Param[k] = t[k];
    isFitted = total > 0.0 && InnerControls(q, t, LocalCurve[1], LocalCurve[2]);
  }
  if (isFitted) return;
  const VemoVec3 third = (q[4] - q[0]) / 3.0;
  LocalCurve[1] = q[0] + third;
  LocalCurve[2] = q[0] + (third + third);
}

// t holds the chord-length parameters on entry. The sample parameters where the points lie on
// one cubic there; otherwise t, moved towards the reference as far as the chord lengths stray
// from it: not at all up to 0.98 times the tolerance, wholly from the tolerance on, by a smooth
// step between, so that the parameters follow the points continuously. With DampSteep, chord
// parameters so bunched that the fit is steep are then blended towards the sample parameters.
void VemoSubdivObjBezierLine::MakeParam(double* const t) const {
  const double* take = nullptr;
  if (m_IsCubic) {
    take = kSampleParam;
  } else if (m_Reference != nullptr) {
    const double w = VemoSmoothStep::Across(LargestDifference(t, m_Reference),
                                            kBlendFrom * m_ReferenceTol, m_ReferenceTol);
    if (w >= 1.0) {
      take = m_Reference;
    } else if (w > 0.0) {
      for (unsigned char k = 0; k < 3; ++k) t[k] += w * (m_Reference[k] - t[k]);
    }
  }
  if (take != nullptr) {
    for (unsigned char k = 0; k < 3; ++k) t[k] = take[k];
    return;
  }
  if (!DampSteep) return;
  // Only parameters strictly inside (0, 1) and increasing have a finite gain; the others are
  // left to the degenerate-set handling of the fit.
  if (!(t[0] > 0.0 && t[0] < t[1] && t[1] < t[2] && t[2] < 1.0)) return;
  // Most parameters lie far from steep: a bound tells without the exact gain.
  if (IsGainBelow(t, kSteepFrom)) return;
  const double gain = FitGain(t);
  if (!std::isfinite(gain)) return;
  const double w = VemoSmoothStep::Across(gain, kSteepFrom, kSteepTo);
  if (w > 0.0)
    for (unsigned char k = 0; k < 3; ++k) t[k] += w * (kSampleParam[k] - t[k]);
}

void VemoSubdivObjBezierLine::Calc(double* const t, VemoVec3* const y, VemoVec3& slope,
                                   VemoVec3& intercept) {
  LineFit(t, y, slope, intercept);
}

void VemoSubdivObjBezierLine::Calc(double* const t, double* const y, double& slope,
                                   double& intercept) {
  LineFit(t, y, slope, intercept);
}
