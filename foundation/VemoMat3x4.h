// VemoMat3x4: an affine transform, a 3x3 linear part and a translation column, stored as three
// rows of four doubles. Also builds the rotation of an axis pair's frame.
#pragma once

#include "foundation/VemoExport.h"

class VemoVec3;
class VemoAxis2;

class ORVALT_SDK_API VemoMat3x4 {
 public:
  // One row: three linear elements and the translation.
  class ORVALT_SDK_API Base {
   public:
    Base() = default;
    Base(const Base&) = default;
    Base& operator=(const Base&) = default;
    double& operator[](unsigned char c) { return m_E[c]; }
    const double& operator[](unsigned char c) const { return m_E[c]; }

   private:
    double m_E[4];
  };

  VemoMat3x4() = default;  // elements unset
  // Twelve numbers taken column by column: the images of the world X, Y, Z axes, then the
  // image of the origin.
  VemoMat3x4(double a1, double a2, double a3, double a4, double a5, double a6, double a7, double a8,
             double a9, double a10, double a11, double a12);
  // Three rows of four numbers, taken row by row.
  explicit VemoMat3x4(double const (*const rows)[4]);
  VemoMat3x4(const VemoMat3x4&) = default;
  VemoMat3x4& operator=(const VemoMat3x4&) = default;

  Base& operator[](unsigned char row) { return m_R[row]; }
  const Base& operator[](unsigned char row) const { return m_R[row]; }

  // Internal operations, hidden from the shared library's interface.

  // second applied after first: linear part B A, translation B t_A + t_B.
  ORVALT_SDK_LOCAL static VemoMat3x4 Multiply(const VemoMat3x4& first, const VemoMat3x4& second);
  // Identity linear part with translation v.
  ORVALT_SDK_LOCAL static VemoMat3x4 Translation(VemoVec3 v);
  // m[i][j] = rows[i] . cols[j], zero translation.
  ORVALT_SDK_LOCAL static VemoMat3x4 DotFrames(const VemoVec3* rows, const VemoVec3* cols);
  // World-to-local rotation of the axis pair's frame (rows main, sub, main x sub); the unit
  // matrix and status 1 for a degenerate pair.
  ORVALT_SDK_LOCAL static VemoMat3x4 Rotate(const VemoAxis2& axis, unsigned char& status);
  // Local-to-world rotation (columns main, sub, main x sub); the transpose of Rotate.
  ORVALT_SDK_LOCAL static VemoMat3x4 InvRotate(const VemoAxis2& axis, unsigned char& status);
  // World-to-local matrix of the frame placed at origin: local = R (p - origin). A degenerate
  // axis pair gives the unit rotation; nothing is reported.
  ORVALT_SDK_LOCAL static VemoMat3x4 FrameMatrix(const VemoVec3& origin, const VemoAxis2& axis);
  // Both matrices of the frame placed at origin from one build of its axes: toLocal as
  // FrameMatrix gives it, toWorld = Multiply(InvRotate(axis), Translation(origin)).
  ORVALT_SDK_LOCAL static void FrameMatrices(const VemoVec3& origin, const VemoAxis2& axis,
                                             VemoMat3x4& toLocal, VemoMat3x4& toWorld);

 private:
  friend class VemoMath;
  friend struct VemoMat3x4TestAccess;

  static VemoMat3x4 Unit();
  void RotateXSub(double s, double c);
  void RotateYSub(double s, double c);
  void RotateZSub(double s, double c);
  void SetRows(double r00, double r01, double r02, double r10, double r11, double r12, double r20,
               double r21, double r22);

  Base m_R[3];
};
