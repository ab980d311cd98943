// VemoSubdivObjUnit: unit vectors and near-zero tests for the subdivision stages, each measured
// against a length of the geometry the vector comes from, so that a cage decides alike in every
// unit of length.
#pragma once

#include "foundation/VemoIndex.h"
#include "foundation/VemoVec3.h"
#include "foundation/VemoVecOp.h"

struct VemoSubdivObjUnit {
  // A length counts as zero when it is at most this fraction of its reference length.
  static constexpr double Rel = VemoIndex::NearZero;

  // True when len is negligible against ref (a zero length always is).
  static bool IsTiny(double len, double ref) { return !(len > Rel * ref); }

  // v / |v|, or the zero vector when |v| is negligible against ref.
  static VemoVec3 Of(const VemoVec3& v, double ref) {
    const double len = v.Length();
    if (IsTiny(len, ref)) return VemoVec3(0.0, 0.0, 0.0);
    return VemoVec3(v.X() / len, v.Y() / len, v.Z() / len);
  }

  // Of(a x b, |a| |b|): the unit normal of the plane of a and b, zero where the sine of their
  // angle is negligible or either is zero. A vector far from unit size is first scaled by a power
  // of two (VemoVecOp::PlainOrScaled), which changes neither the direction nor the decision, so
  // no product overflows or underflows; plain vectors give the plain formula's bits.
  static VemoVec3 OfCross(const VemoVec3& a, const VemoVec3& b) {
    const VemoVec3 p = VemoVecOp::PlainOrScaled(a);
    return OfCross(p, p.Length(), b);
  }
  // OfCross(a, b) with p = VemoVecOp::PlainOrScaled(a) and its length pLen already formed, for an
  // a crossed with several vectors.
  static VemoVec3 OfCross(const VemoVec3& p, double pLen, const VemoVec3& b) {
    const VemoVec3 q = VemoVecOp::PlainOrScaled(b);
    return Of(VemoVecOp::Cross(p, q), pLen * q.Length());
  }
  // The same, and b's length into bLen: that of a plain b is the one the normal is measured with.
  static VemoVec3 OfCross(const VemoVec3& p, double pLen, const VemoVec3& b, double& bLen) {
    const VemoVec3 q = VemoVecOp::PlainOrScaled(b);
    const double qLen = q.Length();
    bLen = VemoVecOp::IsPlain(b) ? qLen : b.Length();
    return Of(VemoVecOp::Cross(p, q), pLen * qLen);
  }

  // Of(d x (n x d), |d|^2) for a unit n: the part of n across d, normalised; zero where n lies
  // along d to within the near-zero sine or d is zero. d is scaled as in OfCross.
  static VemoVec3 OfAcross(const VemoVec3& d, const VemoVec3& n) {
    const VemoVec3 p = VemoVecOp::PlainOrScaled(d);
    return Of(VemoVecOp::Cross(p, VemoVecOp::Cross(n, p)), p.LengthSquared());
  }

  // The length of the polygon through the n points p[0..n-1]: the usual reference length of a
  // chord or leg of a curve with those control points.
  static double PolygonLength(const VemoVec3* p, unsigned char n) {
    double len = 0.0;
    for (unsigned char k = 1; k < n; ++k) len += (p[k] - p[k - 1]).Length();
    return len;
  }
};
