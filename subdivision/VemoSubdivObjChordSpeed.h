// VemoSubdivObjChordSpeed: how fast a cubic Bezier segment moves along its own chord. A cubic
// whose chord speed stays well above zero cannot turn back on itself, however far its end
// tangents stand from the chord, so the fold tests of the subdivision stages ask this and not
// an angle, which a stretched or flattened cage changes while the curve stays sound.
#pragma once

#include <algorithm>

#include "foundation/VemoVec3.h"
#include "foundation/VemoVecOp.h"

struct VemoSubdivObjChordSpeed {
  // A cubic passes when its chord speed stays at least this fraction of its mean.
  static constexpr double MinRatio = 0.25;

  // The smallest speed along the chord p3 - p0 of the cubic p0..p3 over [0, 1], as a fraction
  // of the mean speed (the chord length); 0 for a chord of length 0. The chord component of the
  // derivative is the quadratic 3 (a0, a1, a2) in Bernstein form, a_i the chord coordinates of
  // the control legs, so its least value is found in closed form.
  static double MinRatioOf(const VemoVec3& p0, const VemoVec3& p1, const VemoVec3& p2,
                           const VemoVec3& p3) {
    const VemoVec3 chord = p3 - p0;
    const double cc = VemoVecOp::Dot(chord, chord);
    if (!(cc > 0.0)) return 0.0;
    const double b0 = 3.0 * VemoVecOp::Dot(p1 - p0, chord) / cc;
    const double b1 = 3.0 * VemoVecOp::Dot(p2 - p1, chord) / cc;
    const double b2 = 3.0 * VemoVecOp::Dot(p3 - p2, chord) / cc;
    double least = std::min(b0, b2);
    const double den = b0 - 2.0 * b1 + b2;
    if (den > 0.0) {
      const double t = (b0 - b1) / den;
      if (t > 0.0 && t < 1.0) least = std::min(least, (b0 * b2 - b1 * b1) / den);
    }
    return least;
  }

  static bool IsSound(const VemoVec3& p0, const VemoVec3& p1, const VemoVec3& p2,
                      const VemoVec3& p3) {
    return MinRatioOf(p0, p1, p2, p3) >= MinRatio;
  }
};
