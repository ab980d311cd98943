// Comparisons shared by every test folder: bitwise and exact equality of numbers, vectors and
// frames, gtest expectations on vectors, closeness within a tolerance, and tolerances scaled
// to the size of the cage they judge.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "foundation/VemoAxis2.h"
#include "foundation/VemoVec3.h"

namespace vemotest {

inline constexpr double kPi = 3.14159265358979323846;

// Bitwise equal: tells -0 from +0 and takes a NaN as equal to the same NaN.
inline bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
inline bool SameBits(const VemoVec3& a, const VemoVec3& b) {
  return SameBits(a.X(), b.X()) && SameBits(a.Y(), b.Y()) && SameBits(a.Z(), b.Z());
}
inline bool SameBits(const VemoAxis2& a, const VemoAxis2& b) {
  return SameBits(a.MainAxis(), b.MainAxis()) && SameBits(a.SubAxis(), b.SubAxis());
}
// Any other record of numbers without padding, byte for byte.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Exactly equal by value (-0 equals +0, a NaN equals nothing).
inline bool Same(const VemoVec3& a, const VemoVec3& b) {
  return a.X() == b.X() && a.Y() == b.Y() && a.Z() == b.Z();
}
inline bool Same(const VemoAxis2& a, const VemoAxis2& b) {
  return Same(a.MainAxis(), b.MainAxis()) && Same(a.SubAxis(), b.SubAxis());
}

// Every component exactly as wanted, each one reported on its own.
inline void ExpectVec(const VemoVec3& got, const VemoVec3& want) {
  EXPECT_EQ(got.X(), want.X());
  EXPECT_EQ(got.Y(), want.Y());
  EXPECT_EQ(got.Z(), want.Z());
}
// Every component within tol of (x, y, z).
inline void ExpectVec(const VemoVec3& got, double x, double y, double z, double tol) {
  EXPECT_NEAR(got.X(), x, tol);
  EXPECT_NEAR(got.Y(), y, tol);
  EXPECT_NEAR(got.Z(), z, tol);
}
// Both axes of the frame exactly as wanted.
inline void ExpectAxis(const VemoAxis2& got, const VemoAxis2& want) {
  ExpectVec(got.MainAxis(), want.MainAxis());
  ExpectVec(got.SubAxis(), want.SubAxis());
}

// Every component within tol of the wanted vector's.
inline void ExpectNear(const VemoVec3& got, const VemoVec3& want, double tol) {
  ExpectVec(got, want.X(), want.Y(), want.Z(), tol);
}
// The same, every failure labelled with what (e.g. "vertex") and, if given, an index.
inline void ExpectNear(const VemoVec3& got, const VemoVec3& want, double tol,
                       const std::string& what) {
  EXPECT_NEAR(got.X(), want.X(), tol) << what;
  EXPECT_NEAR(got.Y(), want.Y(), tol) << what;
  EXPECT_NEAR(got.Z(), want.Z(), tol) << what;
}
inline void ExpectNear(const VemoVec3& got, const VemoVec3& want, double tol,
                       const std::string& what, unsigned long index) {
  ExpectNear(got, want, tol, what + " " + std::to_string(index));
}

inline double Dist(const VemoVec3& a, const VemoVec3& b) { return (a - b).Length(); }

// Within tol of each other (for vectors: their distance).
inline bool Near(double a, double b, double tol) { return std::fabs(a - b) <= tol; }
inline bool Near(const VemoVec3& a, const VemoVec3& b, double tol) { return Dist(a, b) <= tol; }

// A tolerance of rel per unit of size (e.g. shapes::Shape::Size of the cage), so that the same
// relative error is accepted on a cage however it is scaled.
inline double RelTol(double size, double rel) { return rel * size; }

}  // namespace vemotest
