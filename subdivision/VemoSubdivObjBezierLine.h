// VemoSubdivObjBezierLine: fits one cubic Bezier segment through five points of a limit curve.
// The end points become the end controls; the inner controls come from a closed-form line fit
// of the three inner points, done in a local frame of the chord. The points are samples of the
// curve at 0, 1/4, 1/2, 3/4 and 1 of its subdivision parameter: where they lie on one cubic at
// those parameters (a regular stretch of surface) the fit takes them and gives that cubic back;
// elsewhere it takes chord-length parameters, moved towards the caller's reference parameters
// where the chord lengths stray from them (a stretched or flattened cage). Whether the points lie
// on one cubic is the caller's to say from the topology (ExecCubic): a test on the points would
// flip on rounding and on the slightest move of the cage.
#pragma once

#include "foundation/VemoAxis2.h"
#include "foundation/VemoBezier.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoMat3x4.h"
#include "foundation/VemoVec3.h"

class VemoSubdivObjWhiten;

class ORVALT_SDK_API VemoSubdivObjBezierLine {
 public:
  VemoSubdivObjBezierLine() = default;
  VemoSubdivObjBezierLine(const VemoSubdivObjBezierLine&) = default;  // plain values
  VemoSubdivObjBezierLine& operator=(const VemoSubdivObjBezierLine&) = default;

  // points: exactly five points in curve order. Control 0 is points[0], control 3 points[4].
  VemoBezier3Line3 Exec(const VemoVec3* const points);
  // The same for points known to lie on one cubic at the sample parameters: the fit takes those.
  VemoBezier3Line3 ExecCubic(const VemoVec3* const points);
  // The same, with reference parameters of the three inner points (increasing inside (0, 1)),
  // taken where the chord-length parameters differ from them by more than kReferenceTol, and
  // blended in smoothly from 0.98 kReferenceTol on.
  VemoBezier3Line3 Exec(const VemoVec3* const points, const double* const reference);
  // The same with another largest difference that keeps the chord-length parameters.
  VemoBezier3Line3 Exec(const VemoVec3* const points, const double* const reference,
                        double tolerance);

  // The same, with the chord lengths measured after the map `metric` (which must be valid), so
  // that an affine image of the points and of the metric's points gets the same parameters.
  VemoBezier3Line3 Exec(const VemoVec3* const points, const double* const reference,
                        const VemoSubdivObjWhiten& metric);

  // Two fits side by side, of the points a into curves[0] and of b into curves[1], each as
  // ExecCubic or Exec(points, reference, tolerance) would make it, bit for bit: both fits' chains
  // of roots and divisions run in the two lanes of one register. Curve and Param end as after
  // the fit of b; Pnt, LocalPnt and LocalCurve are left unspecified.
  void ExecCubic(const VemoVec3* const a, const VemoVec3* const b, VemoBezier3Line3* const curves);
  void Exec(const VemoVec3* const a, const VemoVec3* const b, const double* const reference,
            double tolerance, VemoBezier3Line3* const curves);
  // The same with reference parameters of each set's own (either may be null) and
  // kReferenceTol; the parameters each fit took into param[0] and param[1].
  void Exec(const VemoVec3* const a, const VemoVec3* const b, const double* const refA,
            const double* const refB, VemoBezier3Line3* const curves, double (*const param)[3]);

  // Largest difference between chord-length and reference parameters that keeps the former
  // whole.
  static constexpr double kReferenceTol = 0.07;
  // The sample parameters of the three inner points.
  static constexpr double kSampleParam[3] = {0.25, 0.5, 0.75};

  // Fits on surfaces move bunched chord-length parameters towards the sample parameters as far
  // as the fit would move its inner control points steeply; off by default.
  bool DampSteep = false;

  VemoVec3 Pnt[5];
  VemoVec3 LocalPnt[5];
  VemoBezier3Line3 LocalCurve;
  VemoBezier3Line3 Curve;
  // The parameters the last fit took for its three inner points.
  double Param[3] = {0.25, 0.5, 0.75};

 private:
  const double* m_Reference = nullptr;            // the reference parameters of the running fit
  double m_ReferenceTol = kReferenceTol;          // and the difference that keeps chord lengths
  const VemoSubdivObjWhiten* m_Metric = nullptr;  // the chord lengths' map, or none
  bool m_IsCubic = false;                         // the running fit's points lie on one cubic

  void ExecMain();
  // The pair of fits in lanes where both take the regular path of ExecMain (a chord with a
  // reference direction from the inner points' mean, a finite rotation, a fit with finite
  // controls); false, nothing written, where either does not.
  bool ExecPair(const VemoVec3* const a, const VemoVec3* const b, VemoBezier3Line3* const curves);
  // The same with each lane's reference parameters, and their parameters into param.
  bool ExecPair(const VemoVec3* const a, const VemoVec3* const b, const double* const refA,
                const double* const refB, VemoBezier3Line3* const curves, double (*const param)[3]);
  void MakeTranformInfo(VemoVec3& origin, VemoAxis2& axis);
  VemoVec3 MakeTranformInfoSub(const VemoVec3& main, bool& status);
  // The same with the polygon length of the points already known.
  VemoVec3 MakeTranformInfoSub(const VemoVec3& main, double polygon, bool& status);
  void Tranform(const VemoVec3& origin, const VemoAxis2& axis);
  void Tranform(const VemoMat3x4& toLocal);
  VemoMat3x4 SetMatrix(const VemoVec3& origin, const VemoAxis2& axis);
  void InvTranform(const VemoVec3& origin, const VemoAxis2& axis);
  void InvTranform(const VemoMat3x4& toWorld);
  VemoMat3x4 SetInvMatrix(const VemoVec3& origin, const VemoAxis2& axis);
  static bool RotationRows(const VemoAxis2& axis, VemoVec3* const row);
  void TranformRows(const VemoVec3& origin, const VemoVec3* const row);
  // The same about the first point.
  void TranformRows(const VemoVec3* const row);
  void InvTranformRows(const VemoVec3& origin, const VemoVec3* const row);
  void ExecCore();
  // The same for points moved by RotationRows' rows (see the definition).
  void ExecCore(bool isRowFrame);
  // The parameters of the three inner points (see the class comment).
  void MakeParam(double* const t) const;
  void Calc(double* const t, VemoVec3* const y, VemoVec3& slope, VemoVec3& intercept);
  void Calc(double* const t, double* const y, double& slope, double& intercept);
};
