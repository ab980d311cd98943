// Bezier segments of degree 1 to 3 over scalars, planar points and spatial points: the edge
// and inner curves of the patch network, their tangent curves and the cross-boundary weight
// functions. One template carries the arithmetic; the nine segment names are its instances.
#pragma once

#include <type_traits>

#include "foundation/VemoMat3x4.h"
#include "foundation/VemoVec2.h"
#include "foundation/VemoVec3.h"

template <class T, unsigned char Degree>
class VemoBezierSegment {
  static_assert(Degree >= 1 && Degree <= 3, "segments have degree 1 to 3");

 public:
  static constexpr unsigned char NumCtrl = Degree + 1;

  VemoBezierSegment() = default;  // control values unset
  explicit VemoBezierSegment(const T* const ctrl) {
    for (unsigned char k = 0; k < NumCtrl; ++k) {
      m_P[k] = ctrl[k];
    }
  }
  VemoBezierSegment(const VemoBezierSegment&) = default;
  VemoBezierSegment& operator=(const VemoBezierSegment&) = default;

  T& operator[](unsigned char k) { return m_P[k]; }
  const T& operator[](unsigned char k) const { return m_P[k]; }

  // The value at parameter t, in Bernstein form; outside [0, 1] the polynomial extrapolates.
  T Pos(double t) const {
    const double s = 1.0 - t;
    if constexpr (Degree == 1) {
      return Sum2(s, m_P[0], t, m_P[1]);
    } else if constexpr (Degree == 2) {
      return Sum3(s * s, m_P[0], 2.0 * t * s, m_P[1], t * t, m_P[2]);
    } else {
      return Sum4(s * s * s, m_P[0], 3.0 * t * s * s, m_P[1], 3.0 * t * t * s, m_P[2], t * t * t,
                  m_P[3]);
    }
  }

  // The segment with its control values in the opposite order.
  VemoBezierSegment Trans() const {
    VemoBezierSegment r;
    for (unsigned char k = 0; k < NumCtrl; ++k) {
      r.m_P[k] = m_P[Degree - k];
    }
    return r;
  }

  // First derivative at t (degrees 2 and 3).
  template <unsigned char D = Degree, std::enable_if_t<(D >= 2), int> = 0>
  T Diff(double t) const {
    const double s = 1.0 - t;
    if constexpr (Degree == 2) {
      T r = Sum3(-s, m_P[0], 1.0 - 2.0 * t, m_P[1], t, m_P[2]);
      r *= 2.0;
      return r;
    } else {
      T r = Sum4(-s * s, m_P[0], s * (1.0 - 3.0 * t), m_P[1], t * (2.0 - 3.0 * t), m_P[2], t * t,
                 m_P[3]);
      r *= 3.0;
      return r;
    }
  }

  // Degree 1: the constant derivative P1 - P0.
  template <unsigned char D = Degree, std::enable_if_t<(D == 1), int> = 0>
  T Diff() const {
    T r = m_P[1];
    r -= m_P[0];
    return r;
  }

  // Degrees 2 and 3: the derivative segment, one degree lower.
  template <unsigned char D = Degree, std::enable_if_t<(D >= 2), int> = 0>
  VemoBezierSegment<T, Degree - 1> Diff() const {
    VemoBezierSegment<T, Degree - 1> r;
    for (unsigned char k = 0; k < Degree; ++k) {
      T d = m_P[k + 1];
      d -= m_P[k];
      d *= static_cast<double>(Degree);
      r[k] = d;
    }
    return r;
  }

  // Planar cubic only: lift every control point (u, v) to (u, v, 0) and move it by m.
  template <class U = T, unsigned char D = Degree,
            std::enable_if_t<(std::is_same<U, VemoVec2>::value && D == 3), int> = 0>
  VemoBezierSegment<VemoVec3, 3> To3D(const VemoMat3x4& m) const {
    VemoBezierSegment<VemoVec3, 3> r;
    for (unsigned char k = 0; k < NumCtrl; ++k) {
      const double u = m_P[k][VemoIndex::U];
      const double v = m_P[k][VemoIndex::V];
      for (unsigned char c = 0; c < VemoIndex::NumVec3; ++c) {
        r[k][c] = m[c][0] * u + m[c][1] * v + m[c][3];
      }
    }
    return r;
  }

 private:
  static T Sum2(double w0, const T& a, double w1, const T& b) {
    T r = a;
    r *= w0;
    T q = b;
    q *= w1;
    r += q;
    return r;
  }
  static T Sum3(double w0, const T& a, double w1, const T& b, double w2, const T& c) {
    T r = Sum2(w0, a, w1, b);
    T q = c;
    q *= w2;
    r += q;
    return r;
  }
  static T Sum4(double w0, const T& a, double w1, const T& b, double w2, const T& c, double w3,
                const T& d) {
    T r = Sum3(w0, a, w1, b, w2, c);
    T q = d;
    q *= w3;
    r += q;
    return r;
  }

  T m_P[NumCtrl];
};

using VemoBezier1 = VemoBezierSegment<double, 1>;
using VemoBezier2 = VemoBezierSegment<double, 2>;
using VemoBezier3 = VemoBezierSegment<double, 3>;
using VemoBezier1Line2 = VemoBezierSegment<VemoVec2, 1>;
using VemoBezier2Line2 = VemoBezierSegment<VemoVec2, 2>;
using VemoBezier3Line2 = VemoBezierSegment<VemoVec2, 3>;
using VemoBezier1Line3 = VemoBezierSegment<VemoVec3, 1>;
using VemoBezier2Line3 = VemoBezierSegment<VemoVec3, 2>;
using VemoBezier3Line3 = VemoBezierSegment<VemoVec3, 3>;
