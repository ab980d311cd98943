// VemoSubdivObjUnit: unit vectors and near-zero tests for the subdivision stages, each measured
// against a length of the geometry the vector comes from, so that a cage decides alike in every
// unit of length.
#pragma once

#include "foundation/VemoIndex.h"
#include "foundation/VemoVec3.h"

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

  // The length of the polygon through the n points p[0..n-1]: the usual reference length of a
  // chord or leg of a curve with those control points.
  static double PolygonLength(const VemoVec3* p, unsigned char n) {
    double len = 0.0;
    for (unsigned char k = 1; k < n; ++k) len += (p[k] - p[k - 1]).Length();
    return len;
  }
};
