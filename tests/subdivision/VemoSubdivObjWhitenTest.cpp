// The frame that makes a point set's second moments the identity: lengths, chord-length
// parameters and chord speeds measured in it are those of any affine image of the points
// (measured in the image's own frame), while the plain ones are not.
#include "subdivision/VemoSubdivObjWhiten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/VemoVecOp.h"
#include "subdivision/VemoSubdivObjBezierLine.h"
#include "subdivision/VemoSubdivObjChordSpeed.h"

namespace {

// An affine map x -> M x + b.
struct Affine {
  double m[3][3];
  VemoVec3 b;
  VemoVec3 Point(const VemoVec3& p) const { return Vector(p) + b; }
  VemoVec3 Vector(const VemoVec3& v) const {
    VemoVec3 r(0, 0, 0);
    for (unsigned char i = 0; i < 3; ++i)
      for (unsigned char j = 0; j < 3; ++j) r[i] += m[i][j] * v[j];
    return r;
  }
};

// A flattening to a tenth in z, a shear and a stretch, each with an offset.
const Affine kMaps[] = {
    {{{1, 0, 0}, {0, 1, 0}, {0, 0, 0.1}}, VemoVec3(0.3, -2, 5)},
    {{{1, 0.5, 0}, {0, 1, 0}, {0, 0, 1}}, VemoVec3(-1, 0, 0)},
    {{{0.8, 0.2, -0.3}, {0.1, 2.5, 0.4}, {0.2, -0.1, 0.6}}, VemoVec3(4, 4, -4)},
};

// A round cloud: the corners of a cube and its face centres, somewhat moved.
std::vector<VemoVec3> Cloud() {
  std::vector<VemoVec3> c;
  for (int k = 0; k < 8; ++k)
    c.emplace_back(k & 1 ? 1.0 : -1.0, k & 2 ? 1.1 : -0.9, k & 4 ? 1 : -1);
  c.emplace_back(0.1, 0, 1.3);
  c.emplace_back(0, -0.2, -1.2);
  return c;
}

VemoSubdivObjWhiten WhitenOf(const std::vector<VemoVec3>& c) {
  VemoSubdivObjWhiten w;
  for (const VemoVec3& p : c) w.Add(p);
  EXPECT_TRUE(w.Finish());
  return w;
}

// Five points of a curve that bends over and runs back a little at its end.
const VemoVec3 kCurve[5] = {VemoVec3(0, 0, 0.9), VemoVec3(0.5, 0, 0.8), VemoVec3(0.9, 0, 0.5),
                            VemoVec3(1.05, 0, 0.1), VemoVec3(1.0, 0, -0.3)};

// Up to the floor: the flattened image's least moment is about a hundredth of the others, where
// the floor (1e-4 of the total) counts for about 2 %.
constexpr double kFloorEffect = 0.03;

// The chord-length parameters of the three inner points of q[0..4] after the map w; false where
// they do not increase strictly inside (0, 1).
bool ChordParam(const VemoSubdivObjWhiten& w, const VemoVec3* q, double* t) {
  double len[4];
  double total = 0.0;
  for (unsigned char k = 0; k < 4; ++k) {
    len[k] = w.Map(q[k + 1] - q[k]).Length();
    total += len[k];
  }
  if (!(total > 0.0)) return false;
  t[0] = len[0] / total;
  t[1] = t[0] + len[1] / total;
  t[2] = t[1] + len[2] / total;
  return 0.0 < t[0] && t[0] < t[1] && t[1] < t[2] && t[2] < 1.0;
}

TEST(VemoSubdivObjWhiten, MappedMomentsAreTheIdentity) {
  const std::vector<VemoVec3> cloud = Cloud();
  for (const Affine& a : kMaps) {
    std::vector<VemoVec3> image;
    for (const VemoVec3& p : cloud) image.push_back(a.Point(p));
    const VemoSubdivObjWhiten w = WhitenOf(image);
    VemoVec3 mean(0, 0, 0);
    for (const VemoVec3& p : image) mean += p / static_cast<double>(image.size());
    for (unsigned char i = 0; i < 3; ++i) {
      for (unsigned char j = 0; j < 3; ++j) {
        double m = 0;
        for (const VemoVec3& p : image) m += w.Map(p - mean)[i] * w.Map(p - mean)[j];
        EXPECT_NEAR(m / image.size(), i == j ? 1.0 : 0.0, kFloorEffect);
      }
    }
  }
}

TEST(VemoSubdivObjWhiten, ChordParametersAndSpeedsAreThoseOfEveryAffineImage) {
  const std::vector<VemoVec3> cloud = Cloud();
  const VemoSubdivObjWhiten w0 = WhitenOf(cloud);
  double t0[3];
  ASSERT_TRUE(ChordParam(w0, kCurve, t0));
  VemoBezier3Line3 c0 = VemoSubdivObjBezierLine().Exec(kCurve);
  const double speed0 = VemoSubdivObjChordSpeed::MinRatioOf(
      VemoVec3(0, 0, 0), w0.Map(c0[1] - c0[0]), w0.Map(c0[2] - c0[0]), w0.Map(c0[3] - c0[0]));
  for (const Affine& a : kMaps) {
    std::vector<VemoVec3> image;
    for (const VemoVec3& p : cloud) image.push_back(a.Point(p));
    VemoVec3 q[5];
    for (unsigned char k = 0; k < 5; ++k) q[k] = a.Point(kCurve[k]);
    const VemoSubdivObjWhiten w = WhitenOf(image);
    double t[3];
    ASSERT_TRUE(ChordParam(w, q, t));
    for (unsigned char k = 0; k < 3; ++k) EXPECT_NEAR(t[k], t0[k], kFloorEffect / 5);
    VemoBezier3Line3 c;
    for (unsigned char k = 0; k < 4; ++k) c[k] = a.Point(c0[k]);
    const double speed = VemoSubdivObjChordSpeed::MinRatioOf(
        VemoVec3(0, 0, 0), w.Map(c[1] - c[0]), w.Map(c[2] - c[0]), w.Map(c[3] - c[0]));
    EXPECT_NEAR(speed, speed0, kFloorEffect);
  }
  // The plain chord speed of the flattened image is not the round one's.
  VemoBezier3Line3 flat;
  for (unsigned char k = 0; k < 4; ++k) flat[k] = kMaps[0].Point(c0[k]);
  EXPECT_GT(
      std::fabs(VemoSubdivObjChordSpeed::MinRatioOf(flat[0], flat[1], flat[2], flat[3]) - speed0),
      0.1);
}

// The fit with chord lengths measured in the frame of the image's cloud is the image of the fit
// in the frame of the cloud; the plain fit is not.
TEST(VemoSubdivObjWhiten, FitInTheFrameIsCarriedByAffineMaps) {
  const std::vector<VemoVec3> cloud = Cloud();
  const VemoBezier3Line3 c0 = VemoSubdivObjBezierLine().Exec(kCurve, nullptr, WhitenOf(cloud));
  const Affine& a = kMaps[0];
  std::vector<VemoVec3> image;
  for (const VemoVec3& p : cloud) image.push_back(a.Point(p));
  VemoVec3 q[5];
  for (unsigned char k = 0; k < 5; ++k) q[k] = a.Point(kCurve[k]);
  const VemoBezier3Line3 c = VemoSubdivObjBezierLine().Exec(q, nullptr, WhitenOf(image));
  const VemoBezier3Line3 plain = VemoSubdivObjBezierLine().Exec(q);
  double worst = 0, plainWorst = 0;
  for (unsigned char k = 0; k < 4; ++k) {
    worst = std::fmax(worst, (c[k] - a.Point(c0[k])).Length());
    plainWorst = std::fmax(plainWorst, (plain[k] - a.Point(c0[k])).Length());
  }
  EXPECT_LT(worst, 5e-3);
  EXPECT_GT(plainWorst, 0.02);
}

TEST(VemoSubdivObjWhiten, FlatSetsKeepAFiniteMapAndCoincidentOnesGiveNone) {
  VemoSubdivObjWhiten flat;
  for (const VemoVec3& p : {VemoVec3(0, 0, 2), VemoVec3(1, 0, 2), VemoVec3(0, 1, 2)}) flat.Add(p);
  ASSERT_TRUE(flat.Finish());
  const VemoVec3 across = flat.Map(VemoVec3(0, 0, 1));
  EXPECT_TRUE(std::isfinite(across.Length()));
  EXPECT_GT(across.Length(), 10 * flat.Map(VemoVec3(1, 0, 0)).Length());

  VemoSubdivObjWhiten same;
  same.Add(VemoVec3(1, 2, 3));
  same.Add(VemoVec3(1, 2, 3));
  EXPECT_FALSE(same.Finish());
  EXPECT_FALSE(same.IsValid());
  VemoSubdivObjWhiten one;
  one.Add(VemoVec3(1, 2, 3));
  EXPECT_FALSE(one.Finish());
}

}  // namespace
