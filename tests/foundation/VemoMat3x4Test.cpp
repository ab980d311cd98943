/*
 * Checks VemoMat3x4 as a 3x4 affine transform, using VemoVec3's Point (which applies the fourth
 * column) and Vector (which does not). The tests cover the order in which the two constructors
 * take their numbers, the unit and axis rotations, and Rotate and InvRotate built from a VemoAxis2
 * along with the status they report. They also check that Multiply applies its first matrix first,
 * and that FrameMatrix and FrameMatrices equal the translation and rotation products bit for bit.
 * Results are compared within a tolerance by ExpectRows and ExpectVec, and by raw bits where
 * exactness is claimed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "foundation/VemoAxis2.h"
#include "foundation/VemoMat3x4.h"
#include "foundation/VemoMath.h"
#include "foundation/VemoVec3.h"
#include "support/VemoTestCompare.h"

// Each rotation helper starts from a default-constructed matrix and returns what RotateXSub,
// RotateYSub or RotateZSub leave in it, given a sine and a cosine.
struct VemoMat3x4TestAccess {
  static VemoMat3x4 Unit() { return VemoMat3x4::Unit(); }
  static VemoMat3x4 RotX(double s, double c) {
    VemoMat3x4 m;
    m.RotateXSub(s, c);
    return m;
  }
  static VemoMat3x4 RotY(double s, double c) {
    VemoMat3x4 m;
    m.RotateYSub(s, c);
    return m;
  }
  static VemoMat3x4 RotZ(double s, double c) {
    VemoMat3x4 m;
    m.RotateZSub(s, c);
    return m;
  }
};

namespace {

// Compares against a row-major table within tol, which defaults to 1e-15. The indices are cast to
// int so they print as numbers, not characters.
void ExpectRows(const VemoMat3x4& m, const double (&rows)[3][4], double tol = 1e-15) {
  for (unsigned char r = 0; r < 3; ++r) {
    for (unsigned char c = 0; c < 4; ++c) {
      EXPECT_NEAR(m[r][c], rows[r][c], tol) << "element " << int(r) << "," << int(c);
    }
  }
}

using vemotest::ExpectVec;

// Every element the same bits (any NaN matching any NaN): the frame builds may form their
// products in other ways, never with other results.
void ExpectSameBits(const VemoMat3x4& m, const VemoMat3x4& expected, const char* what) {
  for (unsigned char r = 0; r < 3; ++r) {
    for (unsigned char c = 0; c < 4; ++c) {
      const double a = m[r][c];
      const double b = expected[r][c];
      // memcmp tells 0.0 from -0.0, which == would not. The isnan test is needed because == is
      // false for NaN against NaN.
      const bool same = (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
      EXPECT_TRUE(same) << what << " element " << int(r) << "," << int(c) << ": " << a << " vs "
                        << b;
    }
  }
}

constexpr double kTol = 1e-14;

}  // namespace

TEST(VemoMat3x4, TwelveNumbersAreTakenColumnByColumn) {
  // The numbers are taken column by column: the first three form column 0, and 10, 11, 12 form the
  // translation column.
  const VemoMat3x4 m(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
  ExpectRows(m, {{1, 4, 7, 10}, {2, 5, 8, 11}, {3, 6, 9, 12}});
  // Unit rotation with a shift of (5, 6, 7). Point of the origin gives the shift, while Vector
  // ignores it.
  const VemoMat3x4 t(1, 0, 0, 0, 1, 0, 0, 0, 1, 5, 6, 7);
  ExpectVec(VemoVec3(0, 0, 0).Point(t), 5, 6, 7, kTol);
  ExpectVec(VemoVec3(1, 1, 1).Vector(t), 1, 1, 1, kTol);
}

TEST(VemoMat3x4, RowArrayIsTakenRowByRow) {
  const double rows[3][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
  const VemoMat3x4 m(rows);
  ExpectRows(m, rows);
  VemoMat3x4 copy;
  copy = m;
  // Changing the assigned copy leaves m's 7 in place, so assignment gives the copy its own
  // elements.
  copy[1][2] = -1.0;
  EXPECT_EQ(m[1][2], 7.0);
}

TEST(VemoMat3x4, UnitAndWorldAxisRotations) {
  ExpectRows(VemoMat3x4TestAccess::Unit(), {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}});
  // The rotation helpers take the sine and cosine of 0.3 radians, not the angle.
  const double s = std::sin(0.3), c = std::cos(0.3);
  ExpectRows(VemoMat3x4TestAccess::RotX(s, c), {{1, 0, 0, 0}, {0, c, -s, 0}, {0, s, c, 0}});
  ExpectRows(VemoMat3x4TestAccess::RotY(s, c), {{c, 0, s, 0}, {0, 1, 0, 0}, {-s, 0, c, 0}});
  ExpectRows(VemoMat3x4TestAccess::RotZ(s, c), {{c, -s, 0, 0}, {s, c, 0, 0}, {0, 0, 1, 0}});
}

TEST(VemoMat3x4, RotateAndInvRotate) {
  // Starts at 99 so the test sees that each call writes the status.
  unsigned char status = 99;
  const VemoAxis2 axis(VemoVec3(0, 0, 2), VemoVec3(1, 0, 1));
  // The main axis (0, 0, 2) normalises to (0, 0, 1). The part of (1, 0, 1) orthogonal to it is (1,
  // 0, 0), and their cross product is (0, 1, 0). These are Rotate's rows, and InvRotate is the
  // transpose.
  ExpectRows(VemoMat3x4::Rotate(axis, status), {{0, 0, 1, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}});
  EXPECT_EQ(status, 0);
  ExpectRows(VemoMat3x4::InvRotate(axis, status), {{0, 1, 0, 0}, {0, 0, 1, 0}, {1, 0, 0, 0}});
  EXPECT_EQ(status, 0);

  // A zero main axis yields the unit matrix and status 1 from both calls.
  const VemoAxis2 degenerate(VemoVec3(0, 0, 0), VemoVec3(1, 0, 0));
  ExpectRows(VemoMat3x4::Rotate(degenerate, status), {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}});
  EXPECT_EQ(status, 1);
  ExpectRows(VemoMat3x4::InvRotate(degenerate, status), {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}});
  EXPECT_EQ(status, 1);
}

TEST(VemoMat3x4, RotateTakesWorldToLocalAndInvRotateBack) {
  const VemoAxis2 axis(VemoVec3(1, 2, -0.5), VemoVec3(0.3, -1, 2));
  unsigned char status;
  const VemoMat3x4 r = VemoMat3x4::Rotate(axis, status);
  const VemoMat3x4 inv = VemoMat3x4::InvRotate(axis, status);
  const VemoAxis2 reg = axis.RegularAxis();
  // Rotate sends the regularised main and sub axes to local x and y. The round trip of p through r
  // and then inv returns p.
  ExpectVec(reg.MainAxis().Vector(r), 1, 0, 0, kTol);
  ExpectVec(reg.SubAxis().Vector(r), 0, 1, 0, kTol);
  const VemoVec3 p(0.7, -2.5, 3.25);
  const VemoVec3 back = p.Vector(r).Vector(inv);
  ExpectVec(back, p.X(), p.Y(), p.Z(), kTol);
}

TEST(VemoMat3x4, MultiplyAppliesFirstThenSecond) {
  // Translations add up: (1, 2, 3) + (-4, 5, 0.5) = (-3, 7, 3.5).
  const VemoMat3x4 t = VemoMat3x4::Multiply(VemoMat3x4::Translation(VemoVec3(1, 2, 3)),
                                            VemoMat3x4::Translation(VemoVec3(-4, 5, 0.5)));
  ExpectRows(t, {{1, 0, 0, -3}, {0, 1, 0, 7}, {0, 0, 1, 3.5}});

  const VemoMat3x4 a(0, 1, 0, -1, 0, 0, 0, 0, 1, 1, 2, 3);  // quarter turn about z, then shift
  // Scales x, y and z by 2, 3 and 4, then shifts by -1 in each.
  const VemoMat3x4 b(2, 0, 0, 0, 3, 0, 0, 0, 4, -1, -1, -1);
  const VemoMat3x4 ab = VemoMat3x4::Multiply(a, b);
  const VemoVec3 p(0.5, -1.5, 2.0);
  const VemoVec3 expected = p.Point(a).Point(b);
  ExpectVec(p.Point(ab), expected.X(), expected.Y(), expected.Z(), kTol);
}

TEST(VemoMat3x4, FrameMatrixPlacesTheFrameAtItsOrigin) {
  const VemoVec3 origin(1, 2, 3);
  const VemoMat3x4 m =
      VemoMat3x4::FrameMatrix(origin, VemoAxis2(VemoVec3(1, 0, 0), VemoVec3(0, 1, 0)));
  ExpectVec(VemoVec3(1, 2, 3).Point(m), 0, 0, 0, kTol);
  ExpectVec(VemoVec3(2, 2, 3).Point(m), 1, 0, 0, kTol);

  // Parallel main and sub axes give no rotation, so the point just moves by minus the origin: (5,
  // -1, 0) - (1, 2, 3) = (4, -3, -3).
  const VemoMat3x4 d =
      VemoMat3x4::FrameMatrix(origin, VemoAxis2(VemoVec3(1, 0, 0), VemoVec3(2, 0, 0)));
  ExpectVec(VemoVec3(5, -1, 0).Point(d), 4, -3, -3, kTol);

  // A rotated frame: the origin maps to zero and the main axis direction to the local x axis.
  const VemoAxis2 axis(VemoVec3(0, 3, 0), VemoVec3(0, 0, -1));
  const VemoMat3x4 f = VemoMat3x4::FrameMatrix(origin, axis);
  ExpectVec((origin + VemoVec3(0, 2, 0)).Point(f), 2, 0, 0, kTol);
  ExpectVec((origin + VemoVec3(0, 0, -1)).Point(f), 0, 1, 0, kTol);
  ExpectVec((origin + VemoVec3(1, 0, 0)).Point(f), 0, 0, -1, kTol);  // main x sub = y x -z = -x
}

// FrameMatrix and FrameMatrices give Multiply(Translation(-origin), Rotate(axis)) and
// Multiply(InvRotate(axis), Translation(origin)) bit for bit, signed zeros of the frame and of
// the origin included, for a degenerate pair (unit rotation) and a pair that is not finite too.
TEST(VemoMat3x4, FrameMatricesAreTheProductsBitForBit) {
  const double nz = -0.0;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const VemoAxis2 axes[] = {
      VemoAxis2(VemoVec3(0.3, -0.4, 1.2), VemoVec3(-2, 0.5, 0.1)),
      VemoAxis2(VemoVec3(1, nz, 0), VemoVec3(nz, 1, nz)),
      VemoAxis2(VemoVec3(nz, nz, -1), VemoVec3(nz, -1, nz)),
      VemoAxis2(VemoVec3(-1e-300, 1, 1e-300), VemoVec3(nz, 0, -1)),
      VemoAxis2(VemoVec3(1, 0, 0), VemoVec3(2, 0, 0)),
      VemoAxis2(VemoVec3(nan, 1, 0), VemoVec3(0, 0, 1)),
  };
  const VemoVec3 origins[] = {VemoVec3(1, -2, 3), VemoVec3(nz, 0, nz), VemoVec3(1e10, -1e-10, 0.5)};
  for (const VemoAxis2& axis : axes) {
    for (const VemoVec3& origin : origins) {
      unsigned char status;
      // The status is ignored: both calls write the same variable, and only the matrices are
      // compared.
      const VemoMat3x4 local =
          VemoMat3x4::Multiply(VemoMat3x4::Translation(-origin), VemoMat3x4::Rotate(axis, status));
      const VemoMat3x4 world = VemoMat3x4::Multiply(VemoMat3x4::InvRotate(axis, status),
                                                    VemoMat3x4::Translation(origin));
      VemoMat3x4 toLocal;
      VemoMat3x4 toWorld;
      // Builds both matrices in one call, which must match the separate products.
      VemoMat3x4::FrameMatrices(origin, axis, toLocal, toWorld);
      ExpectSameBits(toLocal, local, "toLocal");
      ExpectSameBits(toWorld, world, "toWorld");
      ExpectSameBits(VemoMat3x4::FrameMatrix(origin, axis), local, "FrameMatrix");
    }
  }
}

// The rows of a frame's rotation come out as the term-by-term dots do, bit for bit, signs of
// zero, infinities and NaNs included.
TEST(VemoMat3x4, WorldDotsAreTheTermByTermDotsBitForBit) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double values[] = {0.0, -0.0, 1.5, -2.25, 4e-310, -1e300, -inf, nan};
  // The fixed frame vectors carry negative zeros, so a product's sign of zero shows in the
  // comparison.
  const VemoVec3 others[] = {VemoVec3(0.6, -0.0, 0.8), VemoVec3(-0.0, -0.0, -0.0),
                             VemoVec3(-0.0, -1.0, -0.0)};
  // Each of the 8 values is tried at every coordinate, and the resulting vector at each of the
  // three frame positions: 1536 frames.
  for (const double x : values) {
    for (const double y : values) {
      for (const double z : values) {
        for (unsigned char at = 0; at < 3; ++at) {
          VemoVec3 frame[3] = {others[0], others[1], others[2]};
          frame[at] = VemoVec3(x, y, z);
          VemoVec3 rows[3];
          VemoVec3 expected[3];
          const bool isFinite = VemoAxis2::WorldDots(frame, rows);
          // Both functions return a flag, and the flags must agree as well as the rows.
          EXPECT_EQ(isFinite, VemoAxis2::AxisDots(frame, expected));
          for (unsigned char i = 0; i < 3; ++i) {
            for (unsigned char j = 0; j < 3; ++j) {
              const double a = rows[i][j];
              const double b = expected[i][j];
              EXPECT_TRUE((std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0)
                  << x << " " << y << " " << z << " row " << int(i) << "," << int(j);
            }
          }
        }
      }
    }
  }
}
