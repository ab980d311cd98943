// VemoLane2 against the one-sample forms, bit for bit: the unit cross product of a pair of
// vector pairs against VemoVecOp::UnitCross (with the lanes that are not plain told), and the
// masked choices and sign turns against the scalar ones, on signed zeros, NaNs and infinities.
#include "foundation/VemoLane2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "foundation/VemoVecOp.h"

namespace {

using VemoLane2::Lane2;

std::uint64_t Bits(double x) {
  std::uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

void ExpectSameBits(const VemoVec3& got, const VemoVec3& want) {
  for (unsigned char x = 0; x < 3; ++x) EXPECT_EQ(Bits(got[x]), Bits(want[x])) << int(x);
}

// Plain pairs, nearly parallel ones, zero, tiny, huge and non-finite vectors.
std::vector<VemoVec3> Vectors() {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  return {VemoVec3(1.0, 0.0, 0.0),    VemoVec3(0.0, 1.0, 0.0),     VemoVec3(0.3, -0.7, 0.2),
          VemoVec3(-1.5, 2.25, 1e-3), VemoVec3(1.0, 1e-9, 0.0),    VemoVec3(1.0, 1e-6, 0.0),
          VemoVec3(-0.0, 0.0, -0.0),  VemoVec3(1e-60, 2e-60, 0.0), VemoVec3(1e60, -3e59, 1e60),
          VemoVec3(inf, 0.0, 1.0),    VemoVec3(nan, 1.0, 0.0),     VemoVec3(0.1, 0.2, 0.3),
          VemoVec3(-0.25, 0.5, 4.0),  VemoVec3(7.0, -3.0, 2.0)};
}

TEST(VemoLane2, UnitCrossIsVecOpUnitCrossInEachPlainLane) {
  const std::vector<VemoVec3> v = Vectors();
  for (size_t a = 0; a < v.size(); ++a) {
    for (size_t b = 0; b < v.size(); ++b) {
      // Lane 0 takes (a, b), lane 1 (b, a) turned by one vector, so the lanes differ.
      const VemoVec3& a1 = v[b];
      const VemoVec3& b1 = v[(a + 1) % v.size()];
      Lane2 la[3], lb[3], u[3];
      VemoLane2::Lay(v[a], a1, la);
      VemoLane2::Lay(v[b], b1, lb);
      const unsigned odd = VemoLane2::UnitCross(la, lb, u);
      const VemoVec3* const pa[2] = {&v[a], &a1};
      const VemoVec3* const pb[2] = {&v[b], &b1};
      for (unsigned char l = 0; l < 2; ++l) {
        SCOPED_TRACE(testing::Message() << a << " " << b << " lane " << int(l));
        unsigned char status;
        const VemoVec3 want = VemoVecOp::UnitCross(*pa[l], *pb[l], status);
        const double sa = pa[l]->LengthSquared(), sb = pb[l]->LengthSquared();
        const bool plainLengths = sa >= 1e-100 && sa <= 1e100 && sb >= 1e-100 && sb <= 1e100;
        const bool plain = plainLengths && status == 0;
        EXPECT_EQ(((odd >> l) & 1u) == 0, plain);
        if (plain) ExpectSameBits(VemoLane2::LaneVec(u, l), want);
      }
    }
  }
}

TEST(VemoLane2, MaskedChoicesKeepEveryBit) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const double values[] = {0.0, -0.0, 1.5, -2.0, inf, -inf, nan, 1e-310};
  for (double x : values) {
    for (double y : values) {
      const Lane2 a = Lane2{x, y}, b = Lane2{y, x};
      for (int m = 0; m < 4; ++m) {
        const VemoLane2::Mask2 mask = VemoLane2::Masks((m & 1) != 0, (m & 2) != 0);
        const Lane2 s = VemoLane2::Select(mask, a, b);
        const Lane2 n = VemoLane2::NegateWhere(mask, a);
        for (unsigned char l = 0; l < 2; ++l) {
          const bool on = ((m >> l) & 1) != 0;
          EXPECT_EQ(Bits(s[l]), Bits(on ? a[l] : b[l]));
          EXPECT_EQ(Bits(n[l]), Bits(on ? -a[l] : a[l]));
        }
        EXPECT_EQ(VemoLane2::Clear(mask), static_cast<unsigned>(3 - m));
      }
      const Lane2 abs = VemoLane2::Abs(a);
      EXPECT_EQ(Bits(abs[0]), Bits(std::fabs(x)));
      EXPECT_EQ(Bits(abs[1]), Bits(std::fabs(y)));
      const VemoLane2::Mask2 below = VemoLane2::Below(a, b);
      EXPECT_EQ(VemoLane2::Clear(below), (x < y ? 0u : 1u) | (y < x ? 0u : 2u));
    }
  }
}

}  // namespace
