// VemoVec2: a planar point or vector of two doubles, reached as x/y or u/v.
#pragma once

#include <cmath>
#include <limits>

#include "foundation/VemoExactMath.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoIndex.h"

class ORVALT_SDK_API VemoVec2 {
 public:
  VemoVec2() = default;  // components unset
  constexpr VemoVec2(double x, double y) : m_V{x, y} {}
  VemoVec2(const VemoVec2&) = default;
  VemoVec2& operator=(const VemoVec2&) = default;

  double& X() { return m_V[VemoIndex::X]; }
  double& Y() { return m_V[VemoIndex::Y]; }
  double& U() { return m_V[VemoIndex::U]; }
  double& V() { return m_V[VemoIndex::V]; }
  const double& X() const { return m_V[VemoIndex::X]; }
  const double& Y() const { return m_V[VemoIndex::Y]; }
  const double& U() const { return m_V[VemoIndex::U]; }
  const double& V() const { return m_V[VemoIndex::V]; }
  double& operator[](unsigned char i) { return m_V[i]; }
  const double& operator[](unsigned char i) const { return m_V[i]; }

  VemoVec2& operator+=(const VemoVec2& b) {
    m_V[0] += b.m_V[0];
    m_V[1] += b.m_V[1];
    return *this;
  }
  VemoVec2& operator-=(const VemoVec2& b) {
    m_V[0] -= b.m_V[0];
    m_V[1] -= b.m_V[1];
    return *this;
  }
  VemoVec2& operator*=(double s) {
    m_V[0] *= s;
    m_V[1] *= s;
    return *this;
  }
  VemoVec2& operator/=(double s) {
    m_V[0] /= s;
    m_V[1] /= s;
    return *this;
  }
  VemoVec2 operator+(const VemoVec2& b) const {
    return VemoVec2(m_V[0] + b.m_V[0], m_V[1] + b.m_V[1]);
  }
  VemoVec2 operator-(const VemoVec2& b) const {
    return VemoVec2(m_V[0] - b.m_V[0], m_V[1] - b.m_V[1]);
  }
  VemoVec2 operator/(double s) const { return VemoVec2(m_V[0] / s, m_V[1] / s); }
  VemoVec2 operator-() const { return VemoVec2(-m_V[0], -m_V[1]); }

  double LengthSquared() const { return m_V[0] * m_V[0] + m_V[1] * m_V[1]; }
  // The plain root of the sum of squares wherever that sum neither overflows nor underflows;
  // otherwise the components are first divided by the larger of them.
  double Length() const {
    const double sq = LengthSquared();
    if (sq >= std::numeric_limits<double>::min() && sq <= std::numeric_limits<double>::max())
      return std::sqrt(sq);
    const double m = VemoExactMath::Max(std::fabs(m_V[0]), std::fabs(m_V[1]));
    if (std::isnan(sq) || m == 0.0 || std::isinf(m)) return std::isnan(sq) ? sq : m;
    const double x = m_V[0] / m, y = m_V[1] / m;
    return m * std::sqrt(x * x + y * y);
  }
  VemoVec2 Abs() const { return VemoVec2(std::fabs(m_V[0]), std::fabs(m_V[1])); }

  // Unit vector in this direction; status 1 and the zero vector when the length is below 1e-6.
  VemoVec2 Normalize(unsigned char& status) const {
    const double len = Length();
    if (len < VemoIndex::NearZero) {
      status = 1;
      return VemoVec2(0.0, 0.0);
    }
    status = 0;
    return VemoVec2(m_V[0] / len, m_V[1] / len);
  }
  VemoVec2 Normalize() const {
    unsigned char status;
    return Normalize(status);
  }

 private:
  double m_V[VemoIndex::NumVec2];
};
