// VemoVec3: a spatial point or vector of three doubles. It has no dot or cross product
// members: callers form them component by component.
#pragma once

#include <cmath>
#include <limits>

#include "foundation/VemoExactMath.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoIndex.h"

class VemoMat3x4;

class ORVALT_SDK_API VemoVec3 {
 public:
  VemoVec3() = default;  // components unset
  constexpr VemoVec3(double x, double y, double z) : m_V{x, y, z} {}
  VemoVec3(const VemoVec3&) = default;
  VemoVec3& operator=(const VemoVec3&) = default;

  double& X() { return m_V[VemoIndex::X]; }
  double& Y() { return m_V[VemoIndex::Y]; }
  double& Z() { return m_V[VemoIndex::Z]; }
  const double& X() const { return m_V[VemoIndex::X]; }
  const double& Y() const { return m_V[VemoIndex::Y]; }
  const double& Z() const { return m_V[VemoIndex::Z]; }
  double& operator[](unsigned char i) { return m_V[i]; }
  const double& operator[](unsigned char i) const { return m_V[i]; }

  VemoVec3& operator+=(const VemoVec3& b) {
    m_V[0] += b.m_V[0];
    m_V[1] += b.m_V[1];
    m_V[2] += b.m_V[2];
    return *this;
  }
  VemoVec3& operator-=(const VemoVec3& b) {
    m_V[0] -= b.m_V[0];
    m_V[1] -= b.m_V[1];
    m_V[2] -= b.m_V[2];
    return *this;
  }
  VemoVec3& operator*=(double s) {
    m_V[0] *= s;
    m_V[1] *= s;
    m_V[2] *= s;
    return *this;
  }
  VemoVec3& operator/=(double s) { return *this = *this / s; }
  VemoVec3 operator+(const VemoVec3& b) const {
    return VemoVec3(m_V[0] + b.m_V[0], m_V[1] + b.m_V[1], m_V[2] + b.m_V[2]);
  }
  VemoVec3 operator-(const VemoVec3& b) const {
    return VemoVec3(m_V[0] - b.m_V[0], m_V[1] - b.m_V[1], m_V[2] - b.m_V[2]);
  }
  // Each component divided by s; x and y in one two-lane division where the compiler has lanes,
  // which gives each quotient's bits as a division of its own.
  VemoVec3 operator/(double s) const {
#if defined(__GNUC__)
    const Lane2 xy = Lane2{m_V[0], m_V[1]} / Lane2{s, s};
    return VemoVec3(xy[0], xy[1], m_V[2] / s);
#else
    return VemoVec3(m_V[0] / s, m_V[1] / s, m_V[2] / s);
#endif
  }
  VemoVec3 operator-() const { return VemoVec3(-m_V[0], -m_V[1], -m_V[2]); }

  double LengthSquared() const { return m_V[0] * m_V[0] + m_V[1] * m_V[1] + m_V[2] * m_V[2]; }
  // The plain root of the sum of squares wherever that sum neither overflows nor underflows;
  // otherwise the components are first divided by the largest of them, so any finite vector has
  // a finite length.
  double Length() const {
    const double sq = LengthSquared();
    if (sq >= std::numeric_limits<double>::min() && sq <= std::numeric_limits<double>::max())
      return VemoExactMath::Sqrt(sq);
    const double m = VemoExactMath::Max(VemoExactMath::Max(std::fabs(m_V[0]), std::fabs(m_V[1])),
                                        std::fabs(m_V[2]));
    if (std::isnan(sq) || m == 0.0 || std::isinf(m)) return std::isnan(sq) ? sq : m;
    const double x = m_V[0] / m, y = m_V[1] / m, z = m_V[2] / m;
    return m * VemoExactMath::Sqrt(x * x + y * y + z * z);
  }
  VemoVec3 Abs() const { return VemoVec3(std::fabs(m_V[0]), std::fabs(m_V[1]), std::fabs(m_V[2])); }

  // Unit vector in this direction; status 1 and the zero vector when the length is below 1e-6.
  VemoVec3 Normalize(unsigned char& status) const {
    const double len = Length();
    if (len < VemoIndex::NearZero) {
      status = 1;
      return VemoVec3(0.0, 0.0, 0.0);
    }
    status = 0;
    return *this / len;
  }
  VemoVec3 Normalize() const {
    unsigned char status;
    return Normalize(status);
  }

  // The point moved by the affine matrix m (linear part and translation).
  inline VemoVec3 Point(const VemoMat3x4& m) const;
  // The direction moved by the linear part of m only.
  inline VemoVec3 Vector(const VemoMat3x4& m) const;

 private:
#if defined(__GNUC__)
  typedef double Lane2 __attribute__((vector_size(16)));
#endif
  double m_V[VemoIndex::NumVec3];
};

// Implementations of Point and Vector follow the matrix class.
#include "foundation/VemoMat3x4.h"

inline VemoVec3 VemoVec3::Point(const VemoMat3x4& m) const {
  return VemoVec3(m[0][0] * m_V[0] + m[0][1] * m_V[1] + m[0][2] * m_V[2] + m[0][3],
                  m[1][0] * m_V[0] + m[1][1] * m_V[1] + m[1][2] * m_V[2] + m[1][3],
                  m[2][0] * m_V[0] + m[2][1] * m_V[1] + m[2][2] * m_V[2] + m[2][3]);
}

inline VemoVec3 VemoVec3::Vector(const VemoMat3x4& m) const {
  return VemoVec3(m[0][0] * m_V[0] + m[0][1] * m_V[1] + m[0][2] * m_V[2],
                  m[1][0] * m_V[0] + m[1][1] * m_V[1] + m[1][2] * m_V[2],
                  m[2][0] * m_V[0] + m[2][1] * m_V[1] + m[2][2] * m_V[2]);
}
