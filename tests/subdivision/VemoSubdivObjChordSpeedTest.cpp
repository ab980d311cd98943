// The chord-speed test of the fold checks and the valence model of the edge parameters.
#include "subdivision/VemoSubdivObjChordSpeed.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/VemoBezier.h"
#include "subdivision/VemoSubdivObjSpeedModel.h"

namespace {

// The least of d/dt B(t) . (p3 - p0) / |p3 - p0|^2 over a fine grid of t.
double BruteMinRatio(const VemoVec3 (&p)[4]) {
  const VemoBezier3Line3 b(p);
  const VemoVec3 chord = p[3] - p[0];
  const double cc = VemoVecOp::Dot(chord, chord);
  double least = 1e300;
  for (int i = 0; i <= 20000; ++i) {
    least = std::fmin(least, VemoVecOp::Dot(b.Diff(i / 20000.0), chord) / cc);
  }
  return least;
}

struct SpeedCase {
  const char* name;
  VemoVec3 p[4];
  bool sound;
};

const SpeedCase kSpeedCases[] = {
    {"straight thirds", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, true},
    // Legs almost across the chord (what a flattened cage gives) but still moving along it.
    {"steep legs", {{0, 0, 0}, {0.4, 2.0, 0}, {2.6, 2.0, 0}, {3, 0, 0}}, true},
    {"doubling back", {{0, 0, 0}, {-1.0, 1.0, 0}, {2.0, 1.0, 0}, {3, 0, 0}}, false},
    {"slow middle", {{0, 0, 0}, {2.8, 0.2, 0}, {0.2, -0.2, 0.1}, {3, 0, 0}}, false},
    {"bent in space", {{0, 0, 0}, {0.8, 1.0, 1.0}, {2.0, -0.5, 1.0}, {3, 0, 0}}, true},
};

}  // namespace

TEST(VemoSubdivObjChordSpeed, LeastRatioMatchesAFineSamplingOfTheCubic) {
  for (const SpeedCase& c : kSpeedCases) {
    const double got = VemoSubdivObjChordSpeed::MinRatioOf(c.p[0], c.p[1], c.p[2], c.p[3]);
    EXPECT_NEAR(got, BruteMinRatio(c.p), 1e-6) << c.name;
    EXPECT_EQ(VemoSubdivObjChordSpeed::IsSound(c.p[0], c.p[1], c.p[2], c.p[3]), c.sound) << c.name;
  }
}

TEST(VemoSubdivObjChordSpeed, KeepsItsVerdictUnderAStretchAlongTheChord) {
  // Stretching across the chord changes every angle to it but not the speed along it.
  for (const SpeedCase& c : kSpeedCases) {
    VemoVec3 q[4];
    for (int k = 0; k < 4; ++k) q[k] = VemoVec3(c.p[k].X(), 10.0 * c.p[k].Y(), 0.1 * c.p[k].Z());
    EXPECT_NEAR(VemoSubdivObjChordSpeed::MinRatioOf(q[0], q[1], q[2], q[3]),
                VemoSubdivObjChordSpeed::MinRatioOf(c.p[0], c.p[1], c.p[2], c.p[3]), 1e-12)
        << c.name;
  }
  const VemoVec3 z(0, 0, 0);
  EXPECT_EQ(VemoSubdivObjChordSpeed::MinRatioOf(z, VemoVec3(1, 0, 0), VemoVec3(1, 1, 0), z), 0.0);
}

TEST(VemoSubdivObjSpeedModel, RegularEdgesTakeTheQuartersAndOthersFollowTheirValences) {
  double t[3];
  VemoSubdivObjSpeedModel::Fractions(4, 4, t);
  EXPECT_EQ(t[0], 0.25);
  EXPECT_EQ(t[1], 0.5);
  EXPECT_EQ(t[2], 0.75);
  for (unsigned short n0 = 3; n0 <= 12; ++n0) {
    for (unsigned short n1 = 3; n1 <= 12; ++n1) {
      double a[3], b[3];
      VemoSubdivObjSpeedModel::Fractions(n0, n1, a);
      VemoSubdivObjSpeedModel::Fractions(n1, n0, b);
      EXPECT_TRUE(0.0 < a[0] && a[0] < a[1] && a[1] < a[2] && a[2] < 1.0) << n0 << " " << n1;
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(a[k], 1.0 - b[2 - k], 1e-15) << n0 << " " << n1;
    }
  }
  // A valence-3 end is slow (the curve bunches up there), a high valence fast.
  VemoSubdivObjSpeedModel::Fractions(3, 4, t);
  EXPECT_LT(t[0], 0.25);
  VemoSubdivObjSpeedModel::Fractions(6, 4, t);
  EXPECT_GT(t[0], 0.25);
  EXPECT_LT(VemoSubdivObjSpeedModel::HalfRatio(3), VemoSubdivObjSpeedModel::HalfRatio(5));
}
