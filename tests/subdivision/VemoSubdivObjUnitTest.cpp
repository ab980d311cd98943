// The scale-free unit normals of the subdivision stages: the same direction and the same
// near-zero decision in every unit of length, against a reference worked in long double (whose
// exponent range holds every product of two doubles), and the plain formula's bits at ordinary
// sizes.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/VemoVecOp.h"
#include "subdivision/VemoSubdivObjUnit.h"

namespace {

using Rel = VemoSubdivObjUnit;

struct Wide {
  long double x, y, z;
};
Wide Of(const VemoVec3& v) { return {v.X(), v.Y(), v.Z()}; }
Wide Cross(const Wide& a, const Wide& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
long double Len(const Wide& a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }

void ExpectUnit(const VemoVec3& got, const Wide& want) {
  const long double l = Len(want);
  EXPECT_NEAR(got.X(), double(want.x / l), 1e-15);
  EXPECT_NEAR(got.Y(), double(want.y / l), 1e-15);
  EXPECT_NEAR(got.Z(), double(want.z / l), 1e-15);
}

bool IsZero(const VemoVec3& v) { return v.X() == 0.0 && v.Y() == 0.0 && v.Z() == 0.0; }

const VemoVec3 kA(1.0, 0.2, -0.3), kB(-0.4, 1.1, 0.5);
const double kScales[] = {1e-300, 1e-200, 1e-60, 1e-3, 1.0, 1e3, 1e60, 1e200, 1e300};

TEST(VemoSubdivObjUnit, OfCrossIsTheSameInEveryUnit) {
  for (double f : kScales) {
    for (double g : kScales) {
      const VemoVec3 a = VemoVecOp::Scale(kA, f), b = VemoVecOp::Scale(kB, g);
      SCOPED_TRACE(std::to_string(f) + " " + std::to_string(g));
      ExpectUnit(Rel::OfCross(a, b), Cross(Of(a), Of(b)));
      // Parallel to within the near-zero sine, or a zero factor: zero; a sine of 1e-5 is not.
      EXPECT_TRUE(IsZero(Rel::OfCross(a, VemoVecOp::Scale(kA + VemoVecOp::Scale(kB, 1e-8), g))));
      EXPECT_TRUE(IsZero(Rel::OfCross(a, VemoVec3(0, 0, 0))));
      EXPECT_FALSE(IsZero(Rel::OfCross(a, VemoVecOp::Scale(kA + VemoVecOp::Scale(kB, 1e-5), g))));
    }
  }
  // Ordinary sizes: the plain formula, bit for bit.
  const VemoVec3 a = VemoVecOp::Scale(kA, 3e7), b = VemoVecOp::Scale(kB, 2e-9);
  const VemoVec3 plain = Rel::Of(VemoVecOp::Cross(a, b), a.Length() * b.Length());
  const VemoVec3 got = Rel::OfCross(a, b);
  for (unsigned char k = 0; k < 3; ++k) EXPECT_EQ(got[k], plain[k]);
}

// d x (n x d) is the part of n across d times |d|^2.
TEST(VemoSubdivObjUnit, OfAcrossIsTheSameInEveryUnit) {
  const VemoVec3 n = kB.Normalize();
  for (double f : kScales) {
    SCOPED_TRACE(f);
    const VemoVec3 d = VemoVecOp::Scale(kA, f);
    const Wide wd = Of(d);
    ExpectUnit(Rel::OfAcross(d, n), Cross(wd, Cross(Of(n), wd)));
    EXPECT_TRUE(IsZero(Rel::OfAcross(d, (kA + VemoVecOp::Scale(kB, 1e-8)).Normalize())));
    EXPECT_TRUE(IsZero(Rel::OfAcross(VemoVec3(0, 0, 0), n)));
  }
  const VemoVec3 d = VemoVecOp::Scale(kA, 4e5);
  const VemoVec3 plain = Rel::Of(VemoVecOp::Cross(d, VemoVecOp::Cross(n, d)), d.LengthSquared());
  const VemoVec3 got = Rel::OfAcross(d, n);
  for (unsigned char k = 0; k < 3; ++k) EXPECT_EQ(got[k], plain[k]);
}

}  // namespace
