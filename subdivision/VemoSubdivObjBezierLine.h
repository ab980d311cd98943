// VemoSubdivObjBezierLine: fits one cubic Bezier segment through five points of a limit curve.
// The end points become the end controls; the inner controls come from a closed-form line fit
// of the three inner points over chord-length parameters, done in a local frame of the chord.
#pragma once

#include "foundation/VemoAxis2.h"
#include "foundation/VemoBezier.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoMat3x4.h"
#include "foundation/VemoVec3.h"

class ORVALT_SDK_API VemoSubdivObjBezierLine {
 public:
  VemoSubdivObjBezierLine() = default;
  VemoSubdivObjBezierLine(const VemoSubdivObjBezierLine&) = default;  // plain values
  VemoSubdivObjBezierLine& operator=(const VemoSubdivObjBezierLine&) = default;

  // points: exactly five points in curve order. Control 0 is points[0], control 3 points[4].
  VemoBezier3Line3 Exec(const VemoVec3* const points);

  VemoVec3 Pnt[5];
  VemoVec3 LocalPnt[5];
  VemoBezier3Line3 LocalCurve;
  VemoBezier3Line3 Curve;

 private:
  void ExecMain();
  void MakeTranformInfo(VemoVec3& origin, VemoAxis2& axis);
  VemoVec3 MakeTranformInfoSub(const VemoVec3& main, bool& status);
  void Tranform(const VemoVec3& origin, const VemoAxis2& axis);
  VemoMat3x4 SetMatrix(const VemoVec3& origin, const VemoAxis2& axis);
  void InvTranform(const VemoVec3& origin, const VemoAxis2& axis);
  VemoMat3x4 SetInvMatrix(const VemoVec3& origin, const VemoAxis2& axis);
  void ExecCore();
  void Calc(double* const t, VemoVec3* const y, VemoVec3& slope, VemoVec3& intercept);
  void Calc(double* const t, double* const y, double& slope, double& intercept);
};
