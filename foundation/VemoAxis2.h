// VemoAxis2: an axis pair, a main axis (along a curve) and a sub axis (across it).
#pragma once

#include <cmath>

#include "foundation/VemoExport.h"
#include "foundation/VemoIndex.h"
#include "foundation/VemoVec3.h"
#include "foundation/VemoVecOp.h"

class ORVALT_SDK_API VemoAxis2 {
 public:
  VemoAxis2() = default;  // components unset
  // Both vectors stored unchanged.
  VemoAxis2(const VemoVec3& main, const VemoVec3& sub) : m_A{main, sub} {}
  VemoAxis2(const VemoAxis2&) = default;
  VemoAxis2& operator=(const VemoAxis2&) = default;

  VemoVec3& MainAxis() { return m_A[VemoIndex::Main]; }
  VemoVec3& SubAxis() { return m_A[VemoIndex::Sub]; }
  const VemoVec3& MainAxis() const { return m_A[VemoIndex::Main]; }
  const VemoVec3& SubAxis() const { return m_A[VemoIndex::Sub]; }
  VemoVec3& operator[](unsigned char i) { return m_A[i]; }
  const VemoVec3& operator[](unsigned char i) const { return m_A[i]; }

  // Unit main axis and the unit part of the sub axis perpendicular to it; the zero pair and
  // status 1 when either is shorter than 1e-6.
  VemoAxis2 RegularAxis(unsigned char& status) const;
  VemoAxis2 RegularAxis() const;

  // Internal: a regular axis pair from one main direction, the sub axis started from the world
  // axis after the dominant component (Y for x, Z for y, X for z).
  ORVALT_SDK_LOCAL static VemoAxis2 FromMainAxis(VemoVec3 v, unsigned char& status);
  // Internal: the frame main, sub, main x sub of the regular pair; nothing is written and
  // status is 1 when the pair is degenerate. Inline, so that the frame stays in registers in
  // the fits that build one per segment.
  ORVALT_SDK_LOCAL static void Frame3(const VemoAxis2& axis, unsigned char& status, VemoVec3& main,
                                      VemoVec3& sub, VemoVec3& third) {
    VemoVec3 m;
    VemoVec3 s;
    if (!Regular(axis.MainAxis(), axis.SubAxis(), m, s)) {
      status = 1;
      return;
    }
    status = 0;
    main = m;
    sub = s;
    third = VemoVecOp::Cross(m, s);
  }
  // Internal: each frame vector's dots with the world X, Y and Z axes, the rows of the frame's
  // world-to-local rotation as a matrix product forms them (the products by zero keep the signs
  // of zero elements); false where an element is not finite. A finite vector's dot with a world
  // axis is its element there plus products by zero, whose sum is -0 only where all three
  // elements carry a negative sign: so each row is the vector plus that sum, which changes
  // nothing but the sign of a zero element, and the sum, NaN for an element that is not finite,
  // also tells whether the row is finite.
  ORVALT_SDK_LOCAL static bool WorldDots(const VemoVec3* frame, VemoVec3* rows) {
    double zero[3];
    for (unsigned char i = 0; i < 3; ++i) {
      const VemoVec3& f = frame[i];
      zero[i] = f.X() * 0.0 + f.Y() * 0.0 + f.Z() * 0.0;
    }
    if (!(zero[0] == 0.0 && zero[1] == 0.0 && zero[2] == 0.0)) return AxisDots(frame, rows);
    for (unsigned char i = 0; i < 3; ++i) {
      const VemoVec3& f = frame[i];
      rows[i] = VemoVec3(f.X() + zero[i], f.Y() + zero[i], f.Z() + zero[i]);
    }
    return true;
  }
  // Internal: WorldDots as the matrix product forms each dot, term by term.
  ORVALT_SDK_LOCAL static bool AxisDots(const VemoVec3* frame, VemoVec3* rows) {
    bool isFinite = true;
    for (unsigned char i = 0; i < 3; ++i) {
      const VemoVec3& f = frame[i];
      rows[i] =
          VemoVec3(f.X() * 1.0 + f.Y() * 0.0 + f.Z() * 0.0, f.X() * 0.0 + f.Y() * 1.0 + f.Z() * 0.0,
                   f.X() * 0.0 + f.Y() * 0.0 + f.Z() * 1.0);
      for (unsigned char j = 0; j < 3; ++j) isFinite = isFinite && std::isfinite(rows[i][j]);
    }
    return isFinite;
  }

 private:
  // The regular pair of main and sub into m and s; false (m and s unset) for a degenerate pair.
  static bool Regular(const VemoVec3& main, const VemoVec3& sub, VemoVec3& m, VemoVec3& s) {
    unsigned char status;
    m = main.Normalize(status);
    if (status != 0) return false;
    s = VemoVecOp::Cross(VemoVecOp::Cross(m, sub), m).Normalize(status);
    return status == 0;
  }

  VemoVec3 m_A[VemoIndex::NumAxis2];
};
