// Core computation of the parameter maker: one side at a time in the side's own frame.
#include "patch/VemoParamCoreMakeParam.h"

#include <cmath>

#include "foundation/VemoExactMath.h"
#include "foundation/VemoSmoothStep.h"
#include "foundation/VemoTessUtil.h"
#include "foundation/VemoVecOp.h"
#include "patch/VemoPatchObjProjPlane_Unit.h"

namespace {

// Stations of the cross vectors are i/3: the Bernstein row of level 3.
constexpr unsigned char kLevel = 3;
// R0's mean size is kept at least this share of the mean length of the side's derivative.
constexpr double kFloorRatio = 0.1;
// Stations of the bound on the cross derivative: i/16.
constexpr unsigned char kGrowthLevel = 16;
// An out-of-plane part of the cross derivative larger than this many times the side's largest
// cross vector is unsound.
constexpr double kCrossGrowth = 4.0;

// Largest coordinates within which the products of the Qz samples are plain.
constexpr double kPlainLow = 1e-50;
constexpr double kPlainHigh = 1e50;

// x 2^n as VemoExactMath::Scalbn gives it; for n = 0 (nearly every side and cross vector) x
// itself, which the product by 1 would return unchanged.
double ScaledBy(double x, int n) { return n == 0 ? x : VemoExactMath::Scalbn(x, n); }

// The Bernstein rows of the inner stations 1/3 and 2/3, looked up once for all four stations of
// a side; Pos forms a quadratic's value there as VemoTessUtil_LineD2::Pos does.
struct QuadraticStations {
  explicit QuadraticStations(const VemoTessUtil_LineD2& line)
      : Row{line.At(1, kLevel).W, line.At(2, kLevel).W} {}
  double Pos(const VemoBezier2& b, unsigned char i) const {
    if (i == 0) return b[0];
    if (i == kLevel) return b[2];
    const double* const w = Row[i - 1];
    return b[0] * w[0] + b[1] * w[1] + b[2] * w[2];
  }
  const double* Row[2];
};

// The least value on [0, 1] of the quadratic with control values b0, b1, b2: at an end, or at
// the vertex where b1 lies under both ends. Symmetric in b0 and b2, to the bit.
double LeastOfQuadratic(double b0, double b1, double b2) {
  const double atEnd = VemoExactMath::Min(b0, b2);
  if (!(b1 < b0 && b1 < b2)) return atEnd;
  return VemoExactMath::Min(atEnd, (b0 * b2 - b1 * b1) / ((b0 + b2) - 2.0 * b1));
}

// VemoExactMath::Max(m, size) for a size and an m that is not a NaN.
double LargerSize(double m, double size) { return VemoPatchObjProjPlane_Unit::LargerSize(m, size); }

// The largest size of a Bezier function's control values, which bounds the function.
template <unsigned char Degree>
double Largest(const VemoBezierSegment<double, Degree>& b) {
  double m = 0.0;
  for (unsigned char k = 0; k <= Degree; ++k) m = LargerSize(m, std::fabs(b[k]));
  return m;
}

// The largest of m and the sizes of a's components, NaNs passed over: VemoExactMath::Max(m,
// VemoVecOp::LargestComponent(a)) for an m that is not a NaN.
double LargerComponent(double m, const VemoVec3& a) {
  return LargerSize(LargerSize(LargerSize(m, std::fabs(a.X())), std::fabs(a.Y())),
                    std::fabs(a.Z()));
}

// 0 where a largest coordinate m lies within [1e-50, 1e50] (products with the other set's are
// then plain), otherwise the power of two that brings it to [1, 2).
int PowerForSize(double m) {
  if (!(m > kPlainLow && m < kPlainHigh) && m > 0.0 && std::isfinite(m))
    return -VemoExactMath::Ilogb(m);
  return 0;
}

// The mean size of R0's three control values, and the sign of their sum (+1 for a zero sum).
double MeanSize(const VemoBezier2& r0) {
  return ((std::fabs(r0[0]) + std::fabs(r0[2])) + std::fabs(r0[1])) / 3.0;
}
double SignOfSum(const VemoBezier2& r0) { return ((r0[0] + r0[2]) + r0[1]) < 0.0 ? -1.0 : 1.0; }

// R0 blended by `blend` (0 to 1) towards the constant of size `size` with the sign of its sum.
VemoBezier2 BlendedTowards(const VemoBezier2& r0, double blend, double size) {
  const double target = SignOfSum(r0) * size;
  VemoBezier2 out;
  for (unsigned char k = 0; k < 3; ++k) out[k] = (1.0 - blend) * r0[k] + blend * target;
  return out;
}

}  // namespace

VemoParamCoreMakeParam::VemoParamCoreMakeParam() : Info1(nullptr) {}

void VemoParamCoreMakeParam::Exec(const VemoParamCoreInfo0& in, VemoParamCoreInfo1& out) {
  Info1 = &out;
  for (unsigned char a = 0; a < VemoParamCoreInfo0::NumSide; ++a) {
    Tranform(in, a);
    ExecMain(in, a);
  }
}

VemoBezier3 VemoParamCoreMakeParam::Interpolate(double s0, double s1, double s2, double s3) {
  VemoBezier3 b;
  b[0] = s0;
  b[1] = (18.0 * s1 - 5.0 * s0 - 9.0 * s2 + 2.0 * s3) / 6.0;
  b[2] = (2.0 * s0 - 9.0 * s1 + 18.0 * s2 - 5.0 * s3) / 6.0;
  b[3] = s3;
  return b;
}

void VemoParamCoreMakeParam::Tranform(const VemoParamCoreInfo0& in, unsigned char a) {
  const VemoMat3x4 m = SetMatrix(in.Pos[a], in.Side[a].Axis);
  Pnt[0] = in.Pos[a].Point(m);
  Pnt[1] = in.Side[a].Outer[0].Point(m);
  Pnt[2] = in.Side[a].Outer[1].Point(m);
  Pnt[3] = in.Pos[(a + 1) % VemoParamCoreInfo0::NumSide].Point(m);
  for (unsigned char i = 0; i < VemoParamCoreInfo0::NumCross; ++i) {
    Pnt[4 + i] = in.CrossVec[a][i].Vector(m);
    CrossSize[i] = LargerComponent(0.0, Pnt[4 + i]);
  }
}

void VemoParamCoreMakeParam::ExecMain(const VemoParamCoreInfo0& in, unsigned char a) {
  MakeR0(a);
  MakeR1(a);
  MakeS0(a);
  MakeS1(in, a);
  MakeQz(a);
  MakeGuardR0(a);
  MakeFloorR0(a);
  MakeBoundQz(a);
}

// R0 is the side's derivative along its frame's main axis. Where its mean size falls below
// kFloorRatio of the mean length of the side's derivative, the main axis lies almost across the
// side and R1/R0 grows without bound: on a flat pyramid with its apex edge creased the patch
// threw a spike 4.6 diagonals long. R0 is then blended towards the constant of that floor, with
// its sign, the more the smaller it is (continuous at the floor, so the two sides of an edge
// agree). An R0 that is zero throughout is kept, as by GuardR0. Round cages keep their R0:
// their mean stays above 0.4 of the derivative's length.
void VemoParamCoreMakeParam::MakeFloorR0(unsigned char a) {
  VemoBezier2& r0 = Info1->Side[a].SurfaceOne.R0;
  const double mean = MeanSize(r0);
  // The 1-norm bounds the length from above: a mean above its floor needs no roots.
  double norm1 = 0.0;
  for (unsigned char k = 0; k < 3; ++k) norm1 += 3.0 * VemoVecOp::Norm1(Pnt[k + 1] - Pnt[k]);
  if (mean >= kFloorRatio * (norm1 / 3.0)) return;
  double length = 0.0;
  for (unsigned char k = 0; k < 3; ++k) length += 3.0 * (Pnt[k + 1] - Pnt[k]).Length();
  const double floor = kFloorRatio * (length / 3.0);
  if (!(mean > 0.0 && mean < floor) || !std::isfinite(floor)) return;
  r0 = BlendedTowards(r0, 1.0 - mean / floor, floor);
}

// Between its stations the cross derivative's out-of-plane part is the product of two cubics,
// sq = S0 + S1 R1/R0 and Qz. At the stations it is the cross vectors' own, but between them it
// can grow far beyond them: where a cross vector stands almost square to the side's frame plane
// its q sample is huge while sq there is nearly zero, and where R0 is small against R1 sq is huge.
// The patch then throws a spike many times its size (on a creased cap of thin triangles, 2
// diagonals from the cage; on flattened, stretched prisms and pyramids 0.2 to 3). On round cages
// the part stays within 1.6 times the largest cross vector. A side whose part grows past
// kCrossGrowth times it drops the part at its most out-of-plane station (largest |q|), then at
// the next, until it no longer does.
void VemoParamCoreMakeParam::MakeBoundQz(unsigned char a) {
  VemoBezier3& qz = Info1->Side[a].Qz;
  if (!(CrossGrowth(a, qz) > kCrossGrowth)) return;
  // The samples again, now with the guarded R0 the tessellation divides by: with it they give
  // the cross vectors' out-of-plane parts at the stations exactly.
  VemoBezier3 q = MakeQz0(a);
  for (unsigned char n = 0; n < VemoParamCoreInfo0::NumCross; ++n) {
    int worst = -1;
    for (unsigned char i = 0; i < VemoParamCoreInfo0::NumCross; ++i) {
      if (q[i] != 0.0 && (worst < 0 || std::fabs(q[i]) > std::fabs(q[worst]))) worst = i;
    }
    if (worst < 0) break;
    q[worst] = 0.0;
    qz = Interpolate(q[0], q[1], q[2], q[3]);
    if (!(CrossGrowth(a, qz) > kCrossGrowth)) break;
  }
}

// The largest size of the cross derivative's out-of-plane part sq qz, sq = S0 + S1 R1/R0, at
// kGrowthLevel + 1 even stations along side a, over the largest of its four cross vectors (0 for
// a side without cross vectors). A Bezier function lies within its control values, so where
// those bound the part below kCrossGrowth (nearly every side) the stations are not visited and
// the bound itself is returned.
double VemoParamCoreMakeParam::CrossGrowth(unsigned char a, const VemoBezier3& qz) const {
  const VemoTessUtil& tu = *gVemoTessUtil;
  const VemoParamCoreInfo1_SurfaceOne& f = Info1->Side[a].SurfaceOne;
  // The largest cross vector's size as its largest coordinate: within a factor sqrt 3 of its
  // length and free of roots; the stations below use the length itself.
  double most = 0.0;
  for (unsigned char i = 0; i < VemoParamCoreInfo0::NumCross; ++i)
    most = LargerSize(most, CrossSize[i]);
  if (!(most > 0.0)) return 0.0;
  const bool isOneSign = (f.R0[0] > 0.0 && f.R0[1] > 0.0 && f.R0[2] > 0.0) ||
                         (f.R0[0] < 0.0 && f.R0[1] < 0.0 && f.R0[2] < 0.0);
  if (isOneSign) {
    const double least = VemoExactMath::Min(
        VemoExactMath::Min(std::fabs(f.R0[0]), std::fabs(f.R0[1])), std::fabs(f.R0[2]));
    const double sq = Largest(f.S0) + Largest(f.S1) * (Largest(f.R1) / least);
    const double bound = sq * Largest(qz) / most;
    if (bound <= kCrossGrowth) return bound;
  }
  most = 0.0;
  for (unsigned char i = 0; i < VemoParamCoreInfo0::NumCross; ++i)
    most = VemoExactMath::Max(most, Pnt[4 + i].Length());
  double grown = 0.0;
  for (unsigned char i = 0; i <= kGrowthLevel; ++i) {
    const double r0 = tu.LineD2.Pos(f.R0, i, kGrowthLevel);
    double sq = tu.LineD3.Pos(f.S0, i, kGrowthLevel);
    if (std::fabs(r0) > 0.0)
      sq += tu.LineD2.Pos(f.S1, i, kGrowthLevel) * (tu.LineD3.Pos(f.R1, i, kGrowthLevel) / r0);
    grown = VemoExactMath::Max(grown, std::fabs(sq * tu.LineD3.Pos(qz, i, kGrowthLevel)));
  }
  return grown / most;
}

void VemoParamCoreMakeParam::MakeR0(unsigned char a) {
  VemoBezier2& r0 = Info1->Side[a].SurfaceOne.R0;
  for (unsigned char i = 0; i < 3; ++i) r0[i] = 3.0 * (Pnt[i + 1].X() - Pnt[i].X());
}

void VemoParamCoreMakeParam::MakeR1(unsigned char a) {
  Info1->Side[a].SurfaceOne.R1 = Interpolate(Pnt[4].X(), Pnt[5].X(), Pnt[6].X(), Pnt[7].X());
}

void VemoParamCoreMakeParam::MakeS0(unsigned char a) {
  Info1->Side[a].SurfaceOne.S0 = Interpolate(Pnt[4].Y(), Pnt[5].Y(), Pnt[6].Y(), Pnt[7].Y());
}

void VemoParamCoreMakeParam::MakeS1(const VemoParamCoreInfo0& in, unsigned char a) {
  VemoBezier2& s1 = Info1->Side[a].SurfaceOne.S1;
  for (unsigned char i = 0; i < 3; ++i) {
    s1[i] = in.Side[a].IsSmooth ? 3.0 * (Pnt[i].Y() - Pnt[i + 1].Y()) : 0.0;
  }
}

void VemoParamCoreMakeParam::MakeQz(unsigned char a) { MakeQz1(a, MakeQz0(a)); }

void VemoParamCoreMakeParam::MakeGuardR0(unsigned char a) {
  VemoBezier2& r0 = Info1->Side[a].SurfaceOne.R0;
  r0 = GuardR0(r0);
}

// The generators build the cross derivative at a side point as (R1/R0) T + (S0 + S1 R1/R0) Q,
// T the side's tangent and Q its cross direction: in the side's frame its x and y parts are R1
// and S0, and its z part is what puts it into the plane of T and Q. Where R0 crosses zero that
// plane contains the frame's z axis and the z part has a pole; where R0 only comes near zero
// the z part grows like 1 / R0 (a flattened stretched box lay 1.8 diagonals off its limit at
// level 64, a flat pyramid 0.46). With any R0 of one sign the cross derivative stays in that
// plane, so the plane two patches share along a smooth edge, and the edge itself (made from
// its cubic alone), are kept: a guarded R0 only scales the cross derivative's x part by
// R0 / guarded R0. The guard is continuous in R0, so the two sides of an edge, whose R0 differ
// in their last bits, get results as close.
VemoBezier2 VemoParamCoreMakeParam::GuardR0(const VemoBezier2& r0) {
  const double scale = MeanSize(r0);
  if (!(scale > 0.0) || !std::isfinite(scale)) return r0;
  const double sign = SignOfSum(r0);
  // In units of the scale, with the mean's sign: no product can overflow or underflow.
  const double least =
      LeastOfQuadratic(sign * (r0[0] / scale), sign * (r0[1] / scale), sign * (r0[2] / scale));
  if (least >= GuardRatio) return r0;
  return BlendedTowards(r0, least > 0.0 ? 1.0 - least / GuardRatio : 1.0, scale);
}

// With D = (e, -h, c) the side's tangent (its y part dropped on a non-smooth side, where h = 0)
// and Q = (0, 1, q) the cross direction, a cross vector (x, y, z) is (x/e) D + (y + x h/e) Q,
// so q = e / (h x + y e) * (z - c x / e). A side of negligible tangent (coincident points, a
// frame across the side) leaves no direction to take: the sample is 0, never a NaN. A cross
// vector along the tangent (at a vertex where two faces meet) makes q a ratio of two parts that
// both vanish there, and rounding alone sets it: the sample goes to 0 by a smooth step in the
// size of the part along Q, so that q follows the points continuously. q is a ratio
// of lengths, unchanged when the side's lengths (e, h, c) are scaled by one power of two and the
// cross vector (x, y, z) by another: a side or a cross vector far from unit size is first
// scaled by its own power of two (QzExponent), so that no product of two lengths and no ratio
// x / e overflows or underflows, even on a side of subnormal size beside cross vectors of
// ordinary size.
VemoBezier3 VemoParamCoreMakeParam::MakeQz0(unsigned char a) const {
  const QuadraticStations line(gVemoTessUtil->LineD2);
  const VemoParamCoreInfo1_SurfaceOne& f = Info1->Side[a].SurfaceOne;
  const int ex = QzExponent(Pnt, 4);
  VemoBezier2 dz;
  VemoBezier2 legSize;  // the length (1-norm) of every leg of the side's control polygon
  for (unsigned char k = 0; k < 3; ++k) {
    dz[k] = 3.0 * (Pnt[k + 1].Z() - Pnt[k].Z());
    legSize[k] =
        std::fabs(f.R0[k]) + std::fabs(3.0 * (Pnt[k + 1].Y() - Pnt[k].Y())) + std::fabs(dz[k]);
  }
  VemoBezier3 q;
  // Unrolled, the four stations drop their tests for the ends and their divisions overlap.
#pragma GCC unroll 4
  for (unsigned char i = 0; i < VemoParamCoreInfo0::NumCross; ++i) {
    const double e = ScaledBy(line.Pos(f.R0, i), ex);
    const double h = ScaledBy(line.Pos(f.S1, i), ex);
    const double c = ScaledBy(line.Pos(dz, i), ex);
    // Each cross vector by its own power: q does not change with the vector's size, and one
    // power for all would leave a short vector beside long ones subnormal (e / d overflowing).
    const int exCross = PowerForSize(CrossSize[i]);
    const VemoVec3 v(ScaledBy(Pnt[4 + i].X(), exCross), ScaledBy(Pnt[4 + i].Y(), exCross),
                     ScaledBy(Pnt[4 + i].Z(), exCross));
    // d is the plane cross product of (e, -h) and (x, y): measured against the lengths of the
    // tangent's plane part and of the whole cross vector, which also bounds q.
    const double d = h * v.X() + v.Y() * e;
    const bool isFlatE = std::fabs(e) <= NegligibleRatio * ScaledBy(line.Pos(legSize, i), ex);
    // d / e is the cross vector's part along the cross direction; compared squared first, so
    // that nearly every sample needs no root (the scaled lengths keep every square plain).
    const double size2 = e * e * v.LengthSquared();
    double w = 1.0;
    if (isFlatE || !(size2 > 0.0 && size2 < HUGE_VAL)) {
      w = 0.0;  // a zero cross vector gives no direction either
    } else if (d * d < CrossPartTo * CrossPartTo * size2) {
      w = VemoSmoothStep::Across(std::fabs(d) / std::sqrt(size2), CrossPartFrom, CrossPartTo);
    }
    q[i] = w > 0.0 ? w * (e / d * (v.Z() - c * (v.X() / e))) : 0.0;
  }
  return q;
}

// 0 where the largest coordinate of p[0..n-1] lies within [1e-50, 1e50] (products with the
// other set's are then plain), otherwise the power of two that brings it to [1, 2).
int VemoParamCoreMakeParam::QzExponent(const VemoVec3* p, unsigned char n) {
  double m = 0.0;
  for (unsigned char k = 0; k < n; ++k) m = LargerComponent(m, p[k]);
  return PowerForSize(m);
}

void VemoParamCoreMakeParam::MakeQz1(unsigned char a, const VemoBezier3& values) {
  Info1->Side[a].Qz = Interpolate(values[0], values[1], values[2], values[3]);
}

VemoMat3x4 VemoParamCoreMakeParam::SetMatrix(const VemoVec3& origin, const VemoAxis2& axis) {
  return VemoMat3x4::FrameMatrix(origin, axis);
}
