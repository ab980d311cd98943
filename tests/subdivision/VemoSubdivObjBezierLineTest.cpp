#include "subdivision/VemoSubdivObjBezierLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "foundation/VemoVecOp.h"
#include "subdivision/VemoSubdivObjUnit.h"
#include "tests/support/VemoTestCompare.h"

namespace {

using vemotest::ExpectNear;

VemoBezier3Line3 Fit(const VemoVec3 (&p)[5]) {
  VemoSubdivObjBezierLine fit;
  return fit.Exec(p);
}

// The chord-length parameters of the three inner points.
void ChordParams(const VemoVec3 (&q)[5], double (&t)[3]) {
  double len[4], total = 0;
  for (int k = 0; k < 4; ++k) total += (len[k] = (q[k + 1] - q[k]).Length());
  t[0] = len[0] / total;
  t[1] = (len[0] + len[1]) / total;
  t[2] = (len[0] + len[1] + len[2]) / total;
}

// Independent reference of the fit in world coordinates: chord parameters, the line samples
// (q - t^3 q4 - (1-t)^3 q0) / (3t(1-t)) and the line through the two averaged samples.
VemoBezier3Line3 ReferenceFit(const VemoVec3 (&q)[5]) {
  double t[3];
  ChordParams(q, t);
  VemoBezier3Line3 b;
  b[0] = q[0];
  b[3] = q[4];
  for (unsigned char c = 0; c < 3; ++c) {
    double r[3];
    for (int k = 0; k < 3; ++k) {
      const double s = 1 - t[k];
      r[k] = (q[k + 1][c] - t[k] * t[k] * t[k] * q[4][c] - s * s * s * q[0][c]) / (3 * t[k] * s);
    }
    const double ta = (t[0] + t[1]) / 2, tb = (t[1] + t[2]) / 2;
    const double a = (r[0] + r[1]) / 2, bb = (r[1] + r[2]) / 2;
    const double slope = (a - bb) / (ta - tb);
    b[1][c] = a - slope * ta;
    b[2][c] = b[1][c] + slope;
  }
  return b;
}

struct Motion {
  VemoAxis2 axis;
  VemoVec3 shift;
  double scale;
};

VemoVec3 Move(const VemoVec3& p, const Motion& m) {
  const VemoAxis2 r = m.axis.RegularAxis();
  const VemoVec3 n = VemoVecOp::Cross(r.MainAxis(), r.SubAxis());
  VemoVec3 out = VemoVecOp::Scale(r.MainAxis(), p.X()) + VemoVecOp::Scale(r.SubAxis(), p.Y()) +
                 VemoVecOp::Scale(n, p.Z());
  out *= m.scale;
  return out + m.shift;
}

const VemoVec3 kArch[5] = {VemoVec3(0, 0, 0), VemoVec3(0.7, 1.1, 0.2), VemoVec3(2, 1.6, -0.1),
                           VemoVec3(3.4, 0.9, 0.3), VemoVec3(4, 0, 0.5)};

}  // namespace

TEST(VemoSubdivObjBezierLine, CollinearEvenPointsGiveThirds) {
  const VemoVec3 p[5] = {VemoVec3(0, 0, 0), VemoVec3(1, 0, 0), VemoVec3(2, 0, 0), VemoVec3(3, 0, 0),
                         VemoVec3(4, 0, 0)};
  const VemoBezier3Line3 b = Fit(p);
  ExpectNear(b[0], VemoVec3(0, 0, 0), 1e-15);
  ExpectNear(b[1], VemoVec3(4.0 / 3, 0, 0), 1e-14);
  ExpectNear(b[2], VemoVec3(8.0 / 3, 0, 0), 1e-14);
  ExpectNear(b[3], VemoVec3(4, 0, 0), 1e-15);
}

TEST(VemoSubdivObjBezierLine, AgreesWithTheReferenceAndKeepsTheEnds) {
  const VemoBezier3Line3 b = Fit(kArch);
  const VemoBezier3Line3 r = ReferenceFit(kArch);
  for (unsigned char k = 0; k < 4; ++k) ExpectNear(b[k], r[k], 1e-12);
  ExpectNear(b[0], kArch[0], 1e-14);
  ExpectNear(b[3], kArch[4], 1e-14);
}

TEST(VemoSubdivObjBezierLine, SampledCubicKeepsEndsAndSymmetry) {
  VemoVec3 c[4] = {VemoVec3(0, 0, 0), VemoVec3(1, 1, 0), VemoVec3(3, 1, 0), VemoVec3(4, 0, 0)};
  const VemoBezier3Line3 cubic(c);
  VemoVec3 p[5];
  for (int k = 0; k < 5; ++k) p[k] = cubic.Pos(k / 4.0);
  const VemoBezier3Line3 b = Fit(p);
  ExpectNear(b[0], p[0], 1e-15);
  ExpectNear(b[3], p[4], 1e-14);
  // The samples are symmetric about x = 2, so the inner controls are too.
  EXPECT_NEAR(b[1].X() + b[2].X(), 4.0, 1e-13);
  EXPECT_NEAR(b[1].Y(), b[2].Y(), 1e-13);
  EXPECT_GT(b[1].Y(), 0.0);
}

TEST(VemoSubdivObjBezierLine, ReproducesAUniformlyParametrisedLine) {
  // Points sampled where the parameters equal their chord fractions come back as the cubic.
  VemoVec3 c[4] = {VemoVec3(0, 0, 0), VemoVec3(1, 0, 0), VemoVec3(2, 0, 0), VemoVec3(3, 0, 0)};
  const VemoBezier3Line3 cubic(c);
  VemoVec3 p[5];
  for (int k = 0; k < 5; ++k) p[k] = cubic.Pos(k / 4.0);
  const VemoBezier3Line3 b = Fit(p);
  for (unsigned char k = 0; k < 4; ++k) ExpectNear(b[k], c[k], 1e-13);
}

TEST(VemoSubdivObjBezierLine, ReversalGivesTheReversedCurve) {
  const VemoVec3 rev[5] = {kArch[4], kArch[3], kArch[2], kArch[1], kArch[0]};
  const VemoBezier3Line3 b = Fit(kArch);
  const VemoBezier3Line3 r = Fit(rev).Trans();
  for (unsigned char k = 0; k < 4; ++k) ExpectNear(b[k], r[k], 1e-12);
}

TEST(VemoSubdivObjBezierLine, RigidMotionsAndUniformScalingCommute) {
  const Motion motions[] = {
      {VemoAxis2(VemoVec3(0, 1, 0), VemoVec3(-1, 0, 0)), VemoVec3(5, -2, 7), 1.0},
      {VemoAxis2(VemoVec3(1, 1, 1), VemoVec3(0, 1, -1)), VemoVec3(0, 0, 0), 3.5},
      {VemoAxis2(VemoVec3(0.2, -0.9, 0.4), VemoVec3(1, 0.3, 0)), VemoVec3(-100, 40, 3), 0.01},
  };
  const VemoBezier3Line3 base = Fit(kArch);
  for (const Motion& m : motions) {
    VemoVec3 moved[5];
    for (int k = 0; k < 5; ++k) moved[k] = Move(kArch[k], m);
    const VemoBezier3Line3 b = Fit(moved);
    const double tol = 1e-12 * (m.scale * 10 + m.shift.Length());
    for (unsigned char k = 0; k < 4; ++k) ExpectNear(b[k], Move(base[k], m), tol);
  }
}

TEST(VemoSubdivObjBezierLine, SShapeWithCentroidOnTheChordTakesAFallbackFrame) {
  const VemoVec3 s[5] = {VemoVec3(0, 0, 0), VemoVec3(1, 0.8, 0), VemoVec3(2, 0, 0),
                         VemoVec3(3, -0.8, 0), VemoVec3(4, 0, 0)};
  const VemoBezier3Line3 b = Fit(s);
  const VemoBezier3Line3 r = ReferenceFit(s);
  for (unsigned char k = 0; k < 4; ++k) ExpectNear(b[k], r[k], 1e-12);
  EXPECT_NEAR(b[1].Y(), -b[2].Y(), 1e-12);  // point symmetry about the middle
}

TEST(VemoSubdivObjBezierLine, CoincidentPointsGiveTheStraightSegment) {
  const VemoVec3 cases[][5] = {
      {VemoVec3(1, 2, 3), VemoVec3(1, 2, 3), VemoVec3(1, 2, 3), VemoVec3(1, 2, 3),
       VemoVec3(1, 2, 3)},
      {VemoVec3(0, 0, 0), VemoVec3(0, 0, 0), VemoVec3(1, 0, 0), VemoVec3(2, 0, 0),
       VemoVec3(3, 0, 0)},
      {VemoVec3(0, 0, 0), VemoVec3(1, 0, 0), VemoVec3(2, 1, 0), VemoVec3(3, 0, 0),
       VemoVec3(3, 0, 0)},
  };
  for (const auto& p : cases) {
    const VemoBezier3Line3 b = Fit(p);
    const VemoVec3 d = p[4] - p[0];
    for (unsigned char c = 0; c < 3; ++c) {
      EXPECT_TRUE(std::isfinite(b[1][c]) && std::isfinite(b[2][c]));
      EXPECT_NEAR(b[1][c], p[0][c] + d[c] / 3, 1e-14);
      EXPECT_NEAR(b[2][c], p[0][c] + 2 * d[c] / 3, 1e-14);
    }
  }
}

namespace {

// A general linear map (stretch, flatten, shear, turn) and a shift.
VemoVec3 Affine(const VemoVec3& p, const double (&m)[3][3], const VemoVec3& shift) {
  return VemoVec3(m[0][0] * p.X() + m[0][1] * p.Y() + m[0][2] * p.Z(),
                  m[1][0] * p.X() + m[1][1] * p.Y() + m[1][2] * p.Z(),
                  m[2][0] * p.X() + m[2][1] * p.Y() + m[2][2] * p.Z()) +
         shift;
}

const double kStretchFlatShear[3][3] = {{3.0, 0.4, 0.0}, {0.0, 1.0, 0.0}, {0.1, 0.0, 0.1}};

const VemoVec3 kCubics[][4] = {
    {VemoVec3(0, 0, 0), VemoVec3(1, 1, 0), VemoVec3(3, 1, 0), VemoVec3(4, 0, 0)},
    {VemoVec3(0, 0, 0), VemoVec3(0.2, 1.5, 0.3), VemoVec3(2.5, -0.5, 1), VemoVec3(3, 1, -1)},
    {VemoVec3(1, 2, 3), VemoVec3(1.1, 2, 3.5), VemoVec3(4, 2.2, 3.4), VemoVec3(4.2, 2.1, 3)},
};

}  // namespace

// Five samples at 0, 1/4, 1/2, 3/4, 1 of any cubic (what a regular stretch of a Catmull-Clark
// surface gives, known from its topology) come back as that cubic, and so do their images under
// a map that stretches, flattens and shears: the fit does not depend on the cage's proportions
// there.
TEST(VemoSubdivObjBezierLine, SamplesAtTheQuartersGiveTheirCubicBackUnderAnyAffineMap) {
  for (const auto& c : kCubics) {
    for (int mapped = 0; mapped < 2; ++mapped) {
      VemoVec3 ctl[4];
      for (int k = 0; k < 4; ++k)
        ctl[k] = mapped ? Affine(c[k], kStretchFlatShear, VemoVec3(5, -1, 2)) : c[k];
      const VemoBezier3Line3 cubic(ctl);
      VemoVec3 p[5];
      for (int k = 0; k < 5; ++k) p[k] = cubic.Pos(k / 4.0);
      VemoSubdivObjBezierLine fit;
      const VemoBezier3Line3 b = fit.ExecCubic(p);
      for (unsigned char k = 0; k < 4; ++k) ExpectNear(b[k], ctl[k], 1e-12);
    }
  }
}

// Points of a cubic at other parameters keep the chord-length fit (the reference fit above) when
// no reference is given, take the reference where the chord fractions stray from it by more
// than the tolerance, and ignore it where they stay within 0.98 of it.
TEST(VemoSubdivObjBezierLine, ReferenceParametersReplaceChordFractionsThatStrayFromThem) {
  const VemoBezier3Line3 cubic(kCubics[1]);
  const double at[3] = {0.15, 0.38, 0.66};
  VemoVec3 p[5] = {cubic.Pos(0.0), cubic.Pos(at[0]), cubic.Pos(at[1]), cubic.Pos(at[2]),
                   cubic.Pos(1.0)};
  double chord[3];
  ChordParams(p, chord);
  double strayed = 0.0;
  for (int k = 0; k < 3; ++k) strayed = std::fmax(strayed, std::fabs(chord[k] - at[k]));
  ASSERT_GT(strayed, VemoSubdivObjBezierLine::kReferenceTol);

  VemoSubdivObjBezierLine fit;
  const VemoBezier3Line3 plain = fit.Exec(p);
  const VemoBezier3Line3 expected = ReferenceFit(p);
  for (unsigned char k = 0; k < 4; ++k) ExpectNear(plain[k], expected[k], 1e-12);
  const VemoBezier3Line3 taken = fit.Exec(p, at);
  for (unsigned char k = 0; k < 4; ++k) ExpectNear(taken[k], kCubics[1][k], 1e-12);

  double near[3];
  for (int k = 0; k < 3; ++k) near[k] = chord[k] + 0.5 * VemoSubdivObjBezierLine::kReferenceTol;
  const VemoBezier3Line3 kept = fit.Exec(p, near);
  for (unsigned char k = 0; k < 4; ++k) EXPECT_TRUE(vemotest::SameBits(kept[k], plain[k]));

  // A tolerance of the caller's own: above the stray by a tenth the chord lengths stay, under it
  // the reference is taken.
  const VemoBezier3Line3 wide = fit.Exec(p, at, strayed / 0.89);
  for (unsigned char k = 0; k < 4; ++k) EXPECT_TRUE(vemotest::SameBits(wide[k], plain[k]));
  const VemoBezier3Line3 narrow = fit.Exec(p, at, strayed * 0.99);
  for (unsigned char k = 0; k < 4; ++k) ExpectNear(narrow[k], kCubics[1][k], 1e-12);
}

// Between those two the fit goes over from the chord lengths to the reference smoothly: no step
// of the tolerance across the window moves the curve by more than a small share of the whole
// change, so a cage whose chord lengths stray by about the tolerance does not jump.
TEST(VemoSubdivObjBezierLine, ReferenceComesInContinuously) {
  const VemoBezier3Line3 cubic(kCubics[1]);
  const double at[3] = {0.15, 0.38, 0.66};
  const VemoVec3 p[5] = {cubic.Pos(0.0), cubic.Pos(at[0]), cubic.Pos(at[1]), cubic.Pos(at[2]),
                         cubic.Pos(1.0)};
  double chord[3];
  ChordParams(p, chord);
  double strayed = 0.0;
  for (int k = 0; k < 3; ++k) strayed = std::fmax(strayed, std::fabs(chord[k] - at[k]));
  VemoSubdivObjBezierLine fit;
  const VemoBezier3Line3 plain = fit.Exec(p);
  double whole = 0.0;
  for (unsigned char k = 1; k < 3; ++k)
    whole = std::fmax(whole, (plain[k] - kCubics[1][k]).Length());
  ASSERT_GT(whole, 1e-3);
  const int steps = 400;
  VemoBezier3Line3 last = fit.Exec(p, at, strayed / 0.97);
  for (int i = 1; i <= steps; ++i) {
    const double tol = strayed / (0.97 + 0.04 * i / steps);
    const VemoBezier3Line3 now = fit.Exec(p, at, tol);
    double step = 0.0;
    for (unsigned char k = 1; k < 3; ++k) step = std::fmax(step, (now[k] - last[k]).Length());
    EXPECT_LT(step, 0.02 * whole) << "tolerance " << tol;
    last = now;
  }
  for (unsigned char k = 0; k < 4; ++k) ExpectNear(last[k], kCubics[1][k], 1e-12);
}

namespace {

// The largest distance an inner control point moves when point j of the five moves by d along
// y, over d.
double MovedGain(bool damp, const VemoVec3 (&p)[5], int j, double d) {
  VemoSubdivObjBezierLine fit;
  fit.DampSteep = damp;
  const VemoBezier3Line3 base = fit.Exec(p);
  VemoVec3 q[5] = {p[0], p[1], p[2], p[3], p[4]};
  q[j][1] += d;
  const VemoBezier3Line3 moved = fit.Exec(q);
  return std::fmax((moved[1] - base[1]).Length(), (moved[2] - base[2]).Length()) / d;
}

}  // namespace

// Points whose chord-length parameters bunch at one end (0.80, 0.89, 0.94: the limit points
// of a thin dart's row) make the fit extrapolate: a move of one point moves a control point 36
// times as far, and the surface follows its cage that steeply. With DampSteep the parameters go
// over to the sample parameters, and no point moves a control point more than 3.2 times as far.
TEST(VemoSubdivObjBezierLine, DampSteepKeepsABunchedFitFromFollowingSteeply) {
  const VemoVec3 p[5] = {VemoVec3(0, 0, 0), VemoVec3(0.152, 0.01, 0), VemoVec3(0.169, 0.012, 0),
                         VemoVec3(0.179, 0.013, 0), VemoVec3(0.19, 0.0135, 0)};
  double undamped = 0.0, damped = 0.0;
  for (int j = 1; j < 4; ++j) {
    undamped = std::fmax(undamped, MovedGain(false, p, j, 1e-9));
    damped = std::fmax(damped, MovedGain(true, p, j, 1e-9));
  }
  EXPECT_GT(undamped, 30.0);
  EXPECT_LT(damped, 6.0);
  // Points spread evenly are left as they are.
  const VemoVec3 even[5] = {VemoVec3(0, 0, 0), VemoVec3(1, 0.2, 0), VemoVec3(2, 0.3, 0),
                            VemoVec3(3, 0.2, 0), VemoVec3(4, 0, 0)};
  VemoSubdivObjBezierLine plain, damp;
  damp.DampSteep = true;
  const VemoBezier3Line3 a = plain.Exec(even), b = damp.Exec(even);
  for (unsigned char k = 0; k < 4; ++k) EXPECT_TRUE(vemotest::SameBits(a[k], b[k]));
}

namespace {

// Every component of a and b agrees, a zero in its sign too.
void ExpectSameBits(const VemoVec3& a, const VemoVec3& b) {
  for (unsigned char c = 0; c < 3; ++c) {
    EXPECT_EQ(std::signbit(a[c]), std::signbit(b[c]));
    EXPECT_EQ(a[c], b[c]);
  }
}

}  // namespace

// The fit moves its points into the chord frame and its controls back with the frame matrices'
// very products: on chords along world axes too, whose frames hold zeros of either sign.
TEST(VemoSubdivObjBezierLine, ChordFrameMovesThePointsAsItsMatricesDo) {
  const VemoVec3 sets[3][5] = {{kArch[0], kArch[1], kArch[2], kArch[3], kArch[4]},
                               {VemoVec3(-1, 2, 0), VemoVec3(0, 3, 0), VemoVec3(1, 3.5, 0),
                                VemoVec3(2, 3, 0), VemoVec3(3, 2, 0)},
                               {VemoVec3(0, 0, -2), VemoVec3(0, -0.5, -1), VemoVec3(0, -0.75, 0),
                                VemoVec3(0, -0.5, 1), VemoVec3(0, 0, 2)}};
  for (const auto& p : sets) {
    VemoSubdivObjBezierLine fit;
    fit.Exec(p);
    // The chord frame as the fit builds it for points whose centroid lies off the chord.
    const double polygon = VemoSubdivObjUnit::PolygonLength(p, 5);
    const VemoVec3 m = VemoSubdivObjUnit::Of(p[4] - p[0], polygon);
    const VemoVec3 r = VemoVecOp::Cross(m, ((p[2] + p[1]) + p[3]) / 3.0 - p[0]);
    const VemoAxis2 axis(m, VemoSubdivObjUnit::Of(VemoVecOp::Cross(r, m), 0.0));
    VemoMat3x4 toLocal;
    VemoMat3x4 toWorld;
    VemoMat3x4::FrameMatrices(p[0], axis, toLocal, toWorld);
    for (unsigned char k = 0; k < 5; ++k) ExpectSameBits(fit.LocalPnt[k], p[k].Point(toLocal));
    for (unsigned char k = 0; k < 4; ++k) {
      ExpectSameBits(fit.Curve[k], fit.LocalCurve[k].Point(toWorld));
    }
  }
}

namespace {

// The largest factor by which a unit change of one of the five points moves inner control point
// 1 or 2 of the fit at inner parameters t, from the fit's definition in long double.
long double FitGainOf(const double* t) {
  long double gain = 0.0L;
  for (int j = 0; j < 5; ++j) {
    long double r[3];
    for (int k = 0; k < 3; ++k) {
      const long double s = 1.0L - t[k];
      const long double den = 3.0L * t[k] * s;
      const long double y = j == k + 1 ? 1.0L : 0.0L;
      const long double ends = j == 0 ? s * s * s : j == 4 ? t[k] * t[k] * t[k] : 0.0L;
      r[k] = (y - ends) / den;
    }
    const long double a = 0.5L * (r[0] + r[1]);
    const long double b = 0.5L * (r[1] + r[2]);
    const long double ta = 0.5L * (t[0] + t[1]);
    const long double tb = 0.5L * (t[1] + t[2]);
    const long double slope = (a - b) / (ta - tb);
    const long double intercept = b - slope * tb;
    gain = std::fmax(gain, std::fmax(std::fabs(intercept), std::fabs(intercept + slope)));
  }
  return gain;
}

}  // namespace

// DampSteep leaves the chord-length parameters exactly where the fit's gain stays below the
// steep window and moves them where it lies above, on a sweep of ever more bunched points.
TEST(VemoSubdivObjBezierLine, DampSteepActsExactlyAboveTheSteepGain) {
  int below = 0, above = 0;
  for (int i = 0; i <= 400; ++i) {
    const double u = i / 400.0;
    const VemoVec3 p[5] = {VemoVec3(0, 0, 0), VemoVec3(0.25 + 0.62 * u, 0.01, 0),
                           VemoVec3(0.5 + 0.43 * u, 0.012, 0.001),
                           VemoVec3(0.75 + 0.22 * u, 0.013, 0), VemoVec3(1, 0.0135, 0)};
    VemoSubdivObjBezierLine plain, damp;
    damp.DampSteep = true;
    plain.Exec(p);
    damp.Exec(p);
    const long double gain = FitGainOf(plain.Param);
    if (std::fabs(gain - 30.0L) < 0.01L) continue;
    const bool same = plain.Param[0] == damp.Param[0] && plain.Param[1] == damp.Param[1] &&
                      plain.Param[2] == damp.Param[2];
    if (gain < 30.0L) {
      ++below;
      EXPECT_TRUE(same) << "u " << u << " gain " << static_cast<double>(gain);
    } else {
      ++above;
      EXPECT_FALSE(same) << "u " << u << " gain " << static_cast<double>(gain);
    }
  }
  EXPECT_GT(below, 20);
  EXPECT_GT(above, 20);
}

namespace {

bool SameBits(const VemoBezier3Line3& a, const VemoBezier3Line3& b) {
  for (unsigned char k = 0; k < 4; ++k)
    for (unsigned char c = 0; c < 3; ++c)
      if (std::memcmp(&a[k][c], &b[k][c], sizeof(double)) != 0) return false;
  return true;
}

// Point sets of every kind the fits meet: bent, nearly straight, straight, stretched, with
// coincident points, all at one place, far from unit size and with a NaN.
std::vector<std::array<VemoVec3, 5>> PairCases() {
  std::vector<std::array<VemoVec3, 5>> cases;
  unsigned long long seed = 12345;
  auto next = [&seed]() {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(seed >> 11) / 9007199254740992.0 - 0.5;
  };
  for (int n = 0; n < 400; ++n) {
    std::array<VemoVec3, 5> p;
    const double bend = n % 4 == 0 ? 1e-9 : n % 4 == 1 ? 0.02 : 1.0;
    const double scale = n % 7 == 0 ? 1e-160 : n % 7 == 1 ? 1e150 : 1.0 + n;
    for (int k = 0; k < 5; ++k) {
      const double s = k * (k == 1 && n % 5 == 0 ? 0.01 : 1.0) + 0.3 * next();
      p[k] = VemoVec3(scale * s, scale * bend * next(), scale * bend * next());
    }
    if (n % 11 == 0) p[2] = p[1];
    if (n % 13 == 0) p[3] = p[4] = p[2] = p[1] = p[0];
    if (n % 17 == 0) p[2][1] = std::nan("");
    if (n % 19 == 0) p[4] = p[0];
    cases.push_back(p);
  }
  return cases;
}

}  // namespace

TEST(VemoSubdivObjBezierLine, PairedFitsMatchSingleFitsBitForBit) {
  const std::vector<std::array<VemoVec3, 5>> cases = PairCases();
  const double wide[3] = {0.2, 0.5, 0.8};
  const double* const refs[3] = {nullptr, VemoSubdivObjBezierLine::kSampleParam, wide};
  for (std::size_t n = 0; n + 1 < cases.size(); ++n) {
    const VemoVec3* a = cases[n].data();
    const VemoVec3* b = cases[n + 1].data();
    VemoSubdivObjBezierLine one;
    VemoSubdivObjBezierLine two;
    VemoBezier3Line3 pair[2];
    two.ExecCubic(a, b, pair);
    EXPECT_TRUE(SameBits(pair[0], one.ExecCubic(a))) << n;
    EXPECT_TRUE(SameBits(pair[1], one.ExecCubic(b))) << n;
    for (int damp = 0; damp < 2; ++damp) {
      for (const double* ref : refs) {
        for (double tol : {VemoSubdivObjBezierLine::kReferenceTol, 0.01}) {
          one.DampSteep = two.DampSteep = damp != 0;
          two.Exec(a, b, ref, tol, pair);
          double param[3];
          std::copy(two.Param, two.Param + 3, param);
          EXPECT_TRUE(SameBits(pair[0], one.Exec(a, ref, tol))) << n;
          EXPECT_TRUE(SameBits(pair[1], one.Exec(b, ref, tol))) << n;
          EXPECT_EQ(std::memcmp(param, one.Param, sizeof param), 0) << n;
        }
      }
    }
    // Each set with a reference of its own.
    for (const double* refA : refs) {
      for (const double* refB : refs) {
        one.DampSteep = two.DampSteep = false;
        double param[2][3];
        two.Exec(a, b, refA, refB, pair, param);
        EXPECT_TRUE(SameBits(pair[0], one.Exec(a, refA))) << n;
        EXPECT_EQ(std::memcmp(param[0], one.Param, sizeof param[0]), 0) << n;
        EXPECT_TRUE(SameBits(pair[1], one.Exec(b, refB))) << n;
        EXPECT_EQ(std::memcmp(param[1], one.Param, sizeof param[1]), 0) << n;
      }
    }
  }
}
