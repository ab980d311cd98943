#include "foundation/VemoMat3x4.h"

#include <cmath>

#include "foundation/VemoAxis2.h"
#include "foundation/VemoVec3.h"

namespace {

// The bodies of Multiply, Translation and DotFrames, inline here so that the frame builds
// below form their elements in registers with the very same operations.
inline VemoMat3x4 Product(const VemoMat3x4& a, const VemoMat3x4& b) {
  VemoMat3x4 m;
  for (unsigned char i = 0; i < 3; ++i) {
    for (unsigned char j = 0; j < 3; ++j) {
      m[i][j] = b[i][0] * a[0][j] + b[i][1] * a[1][j] + b[i][2] * a[2][j];
    }
    m[i][3] = b[i][0] * a[0][3] + b[i][1] * a[1][3] + b[i][2] * a[2][3] + b[i][3];
  }
  return m;
}

// The unit linear part, zero translation: the elements of Unit.
inline void SetUnit(VemoMat3x4& m) {
  for (unsigned char r = 0; r < 3; ++r) {
    for (unsigned char c = 0; c < 4; ++c) m[r][c] = r == c ? 1.0 : 0.0;
  }
}

inline VemoMat3x4 TranslationOf(const VemoVec3& v) {
  VemoMat3x4 m;
  SetUnit(m);
  for (unsigned char r = 0; r < 3; ++r) {
    m[r][3] = v[r];
  }
  return m;
}

inline VemoMat3x4 DotFramesOf(const VemoVec3* rows, const VemoVec3* cols) {
  VemoMat3x4 m;
  for (unsigned char i = 0; i < 3; ++i) {
    for (unsigned char j = 0; j < 3; ++j) {
      m[i][j] = rows[i].X() * cols[j].X() + rows[i].Y() * cols[j].Y() + rows[i].Z() * cols[j].Z();
    }
    m[i][3] = 0.0;
  }
  return m;
}

}  // namespace

VemoMat3x4::VemoMat3x4(double a1, double a2, double a3, double a4, double a5, double a6, double a7,
                       double a8, double a9, double a10, double a11, double a12) {
  const double cols[4][3] = {{a1, a2, a3}, {a4, a5, a6}, {a7, a8, a9}, {a10, a11, a12}};
  for (unsigned char c = 0; c < 4; ++c) {
    for (unsigned char r = 0; r < 3; ++r) {
      m_R[r][c] = cols[c][r];
    }
  }
}

VemoMat3x4::VemoMat3x4(double const (*const rows)[4]) {
  for (unsigned char r = 0; r < 3; ++r) {
    for (unsigned char c = 0; c < 4; ++c) {
      m_R[r][c] = rows[r][c];
    }
  }
}

void VemoMat3x4::SetRows(double r00, double r01, double r02, double r10, double r11, double r12,
                         double r20, double r21, double r22) {
  const double lin[3][3] = {{r00, r01, r02}, {r10, r11, r12}, {r20, r21, r22}};
  for (unsigned char r = 0; r < 3; ++r) {
    for (unsigned char c = 0; c < 3; ++c) {
      m_R[r][c] = lin[r][c];
    }
    m_R[r][3] = 0.0;
  }
}

VemoMat3x4 VemoMat3x4::Unit() {
  VemoMat3x4 m;
  m.SetRows(1, 0, 0, 0, 1, 0, 0, 0, 1);
  return m;
}

void VemoMat3x4::RotateXSub(double s, double c) { SetRows(1, 0, 0, 0, c, -s, 0, s, c); }

void VemoMat3x4::RotateYSub(double s, double c) { SetRows(c, 0, s, 0, 1, 0, -s, 0, c); }

void VemoMat3x4::RotateZSub(double s, double c) { SetRows(c, -s, 0, s, c, 0, 0, 0, 1); }

VemoMat3x4 VemoMat3x4::Multiply(const VemoMat3x4& a, const VemoMat3x4& b) { return Product(a, b); }

VemoMat3x4 VemoMat3x4::Translation(VemoVec3 v) { return TranslationOf(v); }

VemoMat3x4 VemoMat3x4::DotFrames(const VemoVec3* rows, const VemoVec3* cols) {
  return DotFramesOf(rows, cols);
}

namespace {

const VemoVec3 kWorldAxes[3] = {VemoVec3(1, 0, 0), VemoVec3(0, 1, 0), VemoVec3(0, 0, 1)};

// FrameMatrix into toLocal and, where toWorld is given, Multiply(InvRotate(axis),
// Translation(origin)) into it, from one build of the axes. The unit and the frame branch build
// their products apart, so that the known elements of each rotation fold into them.
template <bool kWithWorld>
void BuildFrame(const VemoVec3& origin, const VemoAxis2& axis, VemoMat3x4& toLocal,
                VemoMat3x4* const toWorld) {
  VemoVec3 frame[3];
  unsigned char status;
  VemoAxis2::Frame3(axis, status, frame[0], frame[1], frame[2]);
  if (status != 0) {
    VemoMat3x4 unit;
    SetUnit(unit);
    toLocal = Product(TranslationOf(-origin), unit);
    if (kWithWorld) *toWorld = Product(unit, TranslationOf(origin));
    return;
  }
  // The rotation's rows, DotFramesOf(frame, kWorldAxes) formed row by row in registers.
  VemoVec3 rotate[3];
  if (!VemoAxis2::WorldDots(frame, rotate)) {
    toLocal = Product(TranslationOf(-origin), DotFramesOf(frame, kWorldAxes));
    if (kWithWorld) *toWorld = Product(DotFramesOf(kWorldAxes, frame), TranslationOf(origin));
    return;
  }
  // Against a unit linear part Product gives a finite rotation's elements back bit for bit: its
  // other terms are zeros that carry the signs of the rotation's row, which decide nothing but
  // the sign of a zero element, and that they keep. InvRotate's elements are Rotate's products
  // in the other order, its transpose. So only the translation columns are formed, as Product
  // forms them (InvRotate's translation is zero).
  const VemoVec3 back = -origin;
  for (unsigned char i = 0; i < 3; ++i) {
    for (unsigned char j = 0; j < 3; ++j) toLocal[i][j] = rotate[i][j];
    toLocal[i][3] = rotate[i][0] * back[0] + rotate[i][1] * back[1] + rotate[i][2] * back[2] + 0.0;
  }
  if (!kWithWorld) return;
  for (unsigned char i = 0; i < 3; ++i) {
    for (unsigned char j = 0; j < 3; ++j) (*toWorld)[i][j] = rotate[j][i];
    (*toWorld)[i][3] = 0.0 + origin[i];
  }
}

}  // namespace

VemoMat3x4 VemoMat3x4::Rotate(const VemoAxis2& axis, unsigned char& status) {
  VemoVec3 frame[3];
  VemoAxis2::Frame3(axis, status, frame[0], frame[1], frame[2]);
  VemoMat3x4 m;
  if (status != 0) {
    SetUnit(m);
    return m;
  }
  return DotFramesOf(frame, kWorldAxes);
}

VemoMat3x4 VemoMat3x4::InvRotate(const VemoAxis2& axis, unsigned char& status) {
  VemoVec3 frame[3];
  VemoAxis2::Frame3(axis, status, frame[0], frame[1], frame[2]);
  VemoMat3x4 m;
  if (status != 0) {
    SetUnit(m);
    return m;
  }
  return DotFramesOf(kWorldAxes, frame);
}

VemoMat3x4 VemoMat3x4::FrameMatrix(const VemoVec3& origin, const VemoAxis2& axis) {
  VemoMat3x4 toLocal;
  BuildFrame<false>(origin, axis, toLocal, nullptr);
  return toLocal;
}

void VemoMat3x4::FrameMatrices(const VemoVec3& origin, const VemoAxis2& axis, VemoMat3x4& toLocal,
                               VemoMat3x4& toWorld) {
  BuildFrame<true>(origin, axis, toLocal, &toWorld);
}
