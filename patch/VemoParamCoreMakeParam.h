// VemoParamCoreMakeParam: the core computation of the parameter maker. For each side of one
// four-sided piece it places the side in the side's own frame and makes, from the side's cubic
// and its four cross vectors, the cross-boundary functions R0, R1, S0, S1 and the Qz cubic;
// an R0 that crosses zero or comes near it is replaced by one the generators can divide by.
#pragma once

#include "foundation/VemoAxis2.h"
#include "foundation/VemoBezier.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoMat3x4.h"
#include "foundation/VemoVec3.h"
#include "patch/VemoParamCoreInfo0.h"
#include "patch/VemoParamCoreInfo1.h"

// Working points, their sizes and a pointer to the record being filled (not owned): copying
// copies the points, the sizes and the pointer, which is all there is. Needs the Bernstein tables
// (gVemoTessUtil) while Exec runs; allocates nothing.
class ORVALT_SDK_API VemoParamCoreMakeParam {
 public:
  VemoParamCoreMakeParam();
  VemoParamCoreMakeParam(const VemoParamCoreMakeParam&) = default;
  VemoParamCoreMakeParam& operator=(const VemoParamCoreMakeParam&) = default;
  ~VemoParamCoreMakeParam() = default;

  // Fills every side of out from in, sides 0 to 3 in order.
  void Exec(const VemoParamCoreInfo0& in, VemoParamCoreInfo1& out);

  // The cubic Bezier that takes the values s0, s1, s2, s3 at t = 0, 1/3, 2/3, 1.
  static VemoBezier3 Interpolate(double s0, double s1, double s2, double s3);

  // Divisors of the Qz samples smaller than this, relative to the magnitudes they are formed
  // from, count as zero: the sample is then 0.
  static constexpr double NegligibleRatio = 1e-12;

  // A cross vector is split into a part along the side's tangent and a part along its cross
  // direction (0, 1, q). Where the second, relative to the vector's length, is under
  // CrossPartTo the vector nearly runs along the tangent and q is a ratio over a small part: q
  // grows as its inverse, and a move of the cage changes q by the move's share of that part, so
  // the output follows the cage the more steeply the smaller the part (thin triangles at a pole
  // moved their output 1,800 times as far as the cage from parts of 2e-5, and 30 to 50 times
  // from parts of 1e-2 to 5e-2). The sample is taken towards 0 by a smooth step, wholly below
  // CrossPartFrom. Round cages have no part within the window, or none whose sample reaches the
  // output beyond its last bits.
  static constexpr double CrossPartFrom = 1e-2;
  static constexpr double CrossPartTo = 5e-2;

  // An R0 whose least value on [0, 1], taken with the sign of its mean, is at least GuardRatio
  // of its scale (the mean size of its control values) is kept bit for bit. Any other is
  // blended towards the constant of that scale and sign, the whole way once it reaches zero:
  // the result keeps one sign, its least size is never under GuardRatio of the scale, and it
  // keeps the mean wherever the control values share one sign. A side and its reverse (the two
  // sides of one edge) get mirrored results; an R0 that is zero or not finite is kept.
  static VemoBezier2 GuardR0(const VemoBezier2& r0);
  static constexpr double GuardRatio = 0.05;

 private:
  // Pnt[0..3]: the side's control points, Pnt[4..7]: its cross vectors, in the side's frame.
  void Tranform(const VemoParamCoreInfo0& in, unsigned char a);
  void ExecMain(const VemoParamCoreInfo0& in, unsigned char a);
  void MakeR0(unsigned char a);
  void MakeR1(unsigned char a);
  void MakeS0(unsigned char a);
  void MakeS1(const VemoParamCoreInfo0& in, unsigned char a);
  void MakeQz(unsigned char a);
  // R0 of side a through GuardR0, after Qz, which needs the side's true derivative.
  void MakeGuardR0(unsigned char a);
  // R0 of side a kept from falling far below the length of the side's derivative.
  void MakeFloorR0(unsigned char a);
  // Drops the out-of-plane parts of the cross vectors that make the cross derivative grow far
  // beyond them between its stations.
  void MakeBoundQz(unsigned char a);
  double CrossGrowth(unsigned char a, const VemoBezier3& qz) const;
  // The four samples q_0..q_3 as control values (not yet interpolating).
  VemoBezier3 MakeQz0(unsigned char a) const;
  void MakeQz1(unsigned char a, const VemoBezier3& values);
  // The power of two applied to the lengths of the points p[0..n-1] (the side's control
  // points, or one cross vector) before the Qz samples are formed.
  static int QzExponent(const VemoVec3* p, unsigned char n);
  // World-to-local matrix of the frame placed at origin.
  static VemoMat3x4 SetMatrix(const VemoVec3& origin, const VemoAxis2& axis);

  VemoVec3 Pnt[8];
  // The largest coordinate size of each cross vector Pnt[4..7], NaNs passed over.
  double CrossSize[VemoParamCoreInfo0::NumCross];
  VemoParamCoreInfo1* Info1;
};
