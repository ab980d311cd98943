// Standard quad generator.
#include "tessellation/VemoTessCoreGenFaceStd.h"

#include <cmath>

#include "elements/VemoElmObjDstTess_Surface.h"
#include "foundation/VemoIndex.h"
#include "foundation/VemoLane2.h"
#include "foundation/VemoVecOp.h"

namespace {

// Sides of a four-sided core surface: 0 bottom (+u), 1 right (+v), 2 top (-u), 3 left (-v).
constexpr unsigned char kBottom = 0;
constexpr unsigned char kRight = 1;
constexpr unsigned char kTop = 2;
constexpr unsigned char kLeft = 3;

// The cross-derivative cubics and the blend's quotient rule need true derivatives: a Bezier
// function of degree d has d times its control differences as its derivative's control values
// (3 for the cubics Qz, R1, S0 and an iso-curve's position, 2 for the quadratics R0 and S1).
// The quotient rule adds each curve's own derivative to its position times the blend weight's
// derivative, so a factor one lower on any of them bends the reported normal: more than a degree
// off the tessellated surface on curved smooth meshes, against a few thousandths of a degree
// with the true factors.
constexpr double kSlopeOfCubic = 3.0;
constexpr double kSlopeOfQuadratic = 2.0;
constexpr double kTanOfCurve = 3.0;

bool IsNearZero(double r0) { return std::fabs(r0) < VemoIndex::NearZero; }

// The parameter numerator, along a side that runs against its direction (side 3 in v, side 2 in
// u), of the point that curve j meets: that point lies where the curve does, at Num - Numer(j)
// from the side's start. For a sampling symmetric about 1/2 (every sampling of a standard quad)
// this is Numer(count - 1 - j); the sub-quads of n-gons and pairs at odd levels are sampled
// {L, 1, 2} or {L, 2, 2}, which are not, and there the side's functions read at Numer(count - 1
// - j) belong to another point: a pair cage turned so its U pairs become V pairs then moves by
// 6e-3 of its size at level 5, and an n-gon's normals lean 0.056 degrees off its tessellated
// surface at level 31 against 0.024.
unsigned char Back(const VemoTessCoreInfo1_TessInfo& tess, unsigned char j) {
  return static_cast<unsigned char>(tess.Num - tess.Numer(j));
}

// An iso-curve's derivative along itself, as a quadratic.
VemoBezier2Line3 DiffNet(const VemoBezier3Line3& c) {
  VemoBezier2Line3 d;
  for (unsigned char k = 0; k < 3; ++k) d[k] = VemoVecOp::Scale(c[k + 1] - c[k], kTanOfCurve);
  return d;
}

// A cubic and a quadratic of points with the table weights of one parameter.
VemoVec3 Weigh3(const VemoBezier3Line3& c, const double* w) {
  return VemoVec3(c[0].X() * w[0] + c[1].X() * w[1] + c[2].X() * w[2] + c[3].X() * w[3],
                  c[0].Y() * w[0] + c[1].Y() * w[1] + c[2].Y() * w[2] + c[3].Y() * w[3],
                  c[0].Z() * w[0] + c[1].Z() * w[1] + c[2].Z() * w[2] + c[3].Z() * w[3]);
}

VemoVec3 Weigh2(const VemoBezier2Line3& c, const double* w) {
  return VemoVec3(c[0].X() * w[0] + c[1].X() * w[1] + c[2].X() * w[2],
                  c[0].Y() * w[0] + c[1].Y() * w[1] + c[2].Y() * w[2],
                  c[0].Z() * w[0] + c[1].Z() * w[1] + c[2].Z() * w[2]);
}

// A cubic, quadratic or linear function with the table weights of one parameter.
double Weigh3(const VemoBezier3& c, const double* w) {
  return c[0] * w[0] + c[1] * w[1] + c[2] * w[2] + c[3] * w[3];
}

double Weigh2(const VemoBezier2& c, const double* w) {
  return c[0] * w[0] + c[1] * w[1] + c[2] * w[2];
}

double Weigh1(const VemoBezier1& c, const double* w) { return c[0] * w[0] + c[1] * w[1]; }

// a s + b t
VemoVec3 Sum(const VemoVec3& a, double s, const VemoVec3& b, double t) {
  return VemoVec3(a.X() * s + b.X() * t, a.Y() * s + b.Y() * t, a.Z() * s + b.Z() * t);
}

// On a crease or open side the tangents handed in have lost their component along the frame's
// main axis M, and the side's second derivative Diff2 = E' + (E'.M) M has gained it once more
// (E the side cubic's derivative). The inner control points are built from the projected
// tangent, but the side's points move along the true E: taking the projected tangent for the
// points' own motion, and Diff2 for the projected tangent's derivative, lays the normals of a
// thin face beside a corner of valence two up to 178 degrees off its tessellated surface. The
// lost component tau = E.M is the integral of E'.M = (Diff2.M) / 2, fixed by the chord between
// the side's corners, which it integrates to; as a quadratic in the side's parameter it has the
// control values tau0, tau0 + g0 / 2 and tau0 + (g0 + g1) / 2, with g the end values of E'.M.
// The quadratic of side k, the same at every point of the side (zero on a smooth side, where it
// is not read).
VemoBezier2 SideTau(const VemoTessCoreInfo0_Surface& src, unsigned char k) {
  VemoBezier2 tau = VemoBezier2();
  if (src.Edge[k].IsSmooth) return tau;
  const VemoTessCoreInfo0_SurfaceETypeData& frame = src.Edge[k].ETypeData[0];
  const VemoVec3& main = frame.QAxis.MainAxis();
  const double g0 = 0.5 * VemoVecOp::Dot(frame.Diff2[0], main);
  const double g1 = 0.5 * VemoVecOp::Dot(frame.Diff2[1], main);
  const VemoVec3 chord = src.VertexPos[(k + 1) % 4] - src.VertexPos[k];
  tau[0] = VemoVecOp::Dot(chord, main) - g0 / 3.0 - g1 / 6.0;
  tau[1] = tau[0] + 0.5 * g0;
  tau[2] = tau[0] + 0.5 * (g0 + g1);
  return tau;
}

// Gives E at the side point whose table rows are w1 (linear) and w2 (quadratic) from the
// projected tangent t and the side's tau, and in d2 the derivative of t.
VemoVec3 SideDiff(const VemoTessCoreInfo0_Surface& src, unsigned char k, const VemoBezier2& tau,
                  const double* w1, const double* w2, const VemoVec3& t, VemoVec3& d2) {
  const VemoTessCoreInfo0_SurfaceETypeData& frame = src.Edge[k].ETypeData[0];
  d2 = Sum(frame.Diff2[0], w1[0], frame.Diff2[1], w1[1]);
  if (src.Edge[k].IsSmooth) return t;
  const VemoVec3& main = frame.QAxis.MainAxis();
  d2 -= VemoVecOp::Scale(main, VemoVecOp::Dot(d2, main));
  return t + VemoVecOp::Scale(main, Weigh2(tau, w2));
}

// One row of blended samples (one v sample, or one u sample): positions and both derivatives.
struct SampleRow {
  VemoVec3 Pos[VemoTessCoreGenFaceOrient::MaxBatch];
  VemoVec3 Su[VemoTessCoreGenFaceOrient::MaxBatch];
  VemoVec3 Sv[VemoTessCoreGenFaceOrient::MaxBatch];
};

// Where the rows of blended samples go: a core grid of derivatives, a core grid of normals (a
// row per u sample), or a tessellated result's grid (IsByV: a row per v sample, so that the
// grid, stored u inner, is written in order).
class RectDiffSink {
 public:
  static constexpr bool IsByV = false;
  explicit RectDiffSink(VemoTessCoreInfo1_SurfacePosDiff** grid) : m_Grid(grid) {}
  void PutRow(unsigned char i, unsigned char n, const SampleRow& row) const {
    for (unsigned char j = 0; j < n; ++j) {
      VemoTessCoreInfo1_SurfacePosDiff& p = m_Grid[i][j];
      p.Pos = row.Pos[j];
      p.DiffU = row.Su[j];
      p.DiffV = row.Sv[j];
    }
  }

 private:
  VemoTessCoreInfo1_SurfacePosDiff** m_Grid;
};

class RectNormalSink {
 public:
  static constexpr bool IsByV = false;
  RectNormalSink(VemoTessCoreInfo1_SurfacePosNormal** grid, const VemoTessCoreGenFaceOrient& o)
      : m_Grid(grid), m_Orient(o) {}
  void PutRow(unsigned char i, unsigned char n, const SampleRow& row) const {
    VemoVec3 normal[VemoTessCoreGenFaceOrient::MaxBatch];
    m_Orient.Normals(n, row.Su, row.Sv, normal);
    for (unsigned char j = 0; j < n; ++j) {
      m_Grid[i][j].Pos = row.Pos[j];
      m_Grid[i][j].Normal = normal[j];
    }
  }

 private:
  VemoTessCoreInfo1_SurfacePosNormal** m_Grid;
  const VemoTessCoreGenFaceOrient& m_Orient;
};

class ResultSink {
 public:
  static constexpr bool IsByV = true;
  ResultSink(VemoElmObjDstTess_SurfacePosNormal* grid, unsigned char countU,
             const VemoTessCoreGenFaceOrient& o)
      : m_Grid(grid), m_CountU(countU), m_Orient(o) {}
  void PutRow(unsigned char j, unsigned char n, const SampleRow& row) const {
    VemoVec3 normal[VemoTessCoreGenFaceOrient::MaxBatch];
    m_Orient.Normals(n, row.Su, row.Sv, normal);
    VemoElmObjDstTess_SurfacePosNormal* const out = Row(j);
    for (unsigned char i = 0; i < n; ++i) {
      out[i].Pos = row.Pos[i];
      out[i].Normal = normal[i];
    }
  }
  // The grid's row j, for samples written in place.
  VemoElmObjDstTess_SurfacePosNormal* Row(unsigned char j) const {
    return m_Grid + static_cast<unsigned long>(m_CountU) * j;
  }

 private:
  VemoElmObjDstTess_SurfacePosNormal* m_Grid;
  unsigned char m_CountU;
  const VemoTessCoreGenFaceOrient& m_Orient;
};

// Two samples side by side (VemoLane2): every operation lane by lane, so each keeps every bit.
using namespace VemoLane2;

// The normals of a pair of samples from their derivatives' coordinates, lane by lane as
// VemoTessCoreGenFaceOrient::Normals takes a plain pair, into n3 by coordinate. Gives the lanes
// that are not plain (bit l for lane l), whose normals the caller takes from Normal. The plain
// test and the turn to the face's side are lane masks, so a row of plain pairs runs without
// branches. Inline in the row loops, where the lanes come from.
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline unsigned
PairNormals(const VemoTessCoreGenFaceOrient& orient, const Lane2* su, const Lane2* sv, Lane2* n3) {
  Lane2 u[3];
  const unsigned odd = UnitCross(su, sv, u);
  const VemoVec3& facing = orient.Facing();
  const Lane2 dot = u[0] * Both(facing.X()) + u[1] * Both(facing.Y()) + u[2] * Both(facing.Z());
  const Mask2 back = Below(dot, Both(0.0));
  for (unsigned char x = 0; x < 3; ++x) n3[x] = NegateWhere(back, u[x]);
  return odd;
}

// The samples of a blended pair into a and b: positions, and normals with the lanes that are
// not plain through Normal.
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline void
PutPair(const VemoTessCoreGenFaceOrient& orient, const Lane2* pos3, const Lane2* su3,
        const Lane2* sv3, VemoElmObjDstTess_SurfacePosNormal& a,
        VemoElmObjDstTess_SurfacePosNormal& b) {
  Lane2 n3[3];
  const unsigned odd = PairNormals(orient, su3, sv3, n3);
  a.Pos = LaneVec(pos3, 0);
  a.Normal = LaneVec(n3, 0);
  b.Pos = LaneVec(pos3, 1);
  b.Normal = LaneVec(n3, 1);
  if (odd == 0) return;
  if (odd & 1u) a.Normal = orient.Normal(LaneVec(su3, 0), LaneVec(sv3, 0));
  if (odd & 2u) b.Normal = orient.Normal(LaneVec(su3, 1), LaneVec(sv3, 1));
}

// One curve of a family and one grid station, coordinate by coordinate in two lanes: the same
// curve or station in both (laid out once for a row or a column), or those of two neighbouring
// columns or rows.
struct LaneCurve {
  Lane2 Pos[4][3];
  Lane2 Diff[3][3];
  Lane2 Cross[4][3];
};

struct LaneStation {
  Lane2 W3[4];
  Lane2 W2[3];
  Lane2 Weight;
  Lane2 WeightDiff;
};

// Station a in lane 0 and b in lane 1 (the generator's Station).
template <class Station>
LaneStation Lanes(const Station& a, const Station& b) {
  LaneStation to;
  for (unsigned char k = 0; k < 4; ++k) to.W3[k] = Lane2{a.W3[k], b.W3[k]};
  for (unsigned char k = 0; k < 3; ++k) to.W2[k] = Lane2{a.W2[k], b.W2[k]};
  to.Weight = Lane2{a.Weight, b.Weight};
  to.WeightDiff = Lane2{a.WeightDiff, b.WeightDiff};
  return to;
}

// Curve a in lane 0 and b in lane 1.
LaneCurve Lanes(const VemoTessCoreInfo1_SurfaceBezOne& a,
                const VemoTessCoreInfo1_SurfaceBezOne& b) {
  LaneCurve to;
  for (unsigned char x = 0; x < 3; ++x) {
    for (unsigned char k = 0; k < 4; ++k) to.Pos[k][x] = Lane2{a.Pos[k][x], b.Pos[k][x]};
    for (unsigned char k = 0; k < 3; ++k) to.Diff[k][x] = Lane2{a.Diff[k][x], b.Diff[k][x]};
    for (unsigned char k = 0; k < 4; ++k) to.Cross[k][x] = Lane2{a.Cross[k][x], b.Cross[k][x]};
  }
  return to;
}

// Coordinate x of a cubic and of a quadratic with the table weights of one station, lane by
// lane as Weigh3 and Weigh2 take them.
Lane2 Weigh3(const Lane2 (&c)[4][3], unsigned char x, const Lane2* w) {
  return c[0][x] * w[0] + c[1][x] * w[1] + c[2][x] * w[2] + c[3][x] * w[3];
}

Lane2 Weigh2(const Lane2 (&c)[3][3], unsigned char x, const Lane2* w) {
  return c[0][x] * w[0] + c[1][x] * w[1] + c[2][x] * w[2];
}

// Two samples of the blend, lane by lane as ExecMain_Sample makes one: u-curve cu at u station
// at, v-curve cv at v station bt. Gives the positions and both derivatives by coordinate. Inline
// in both its callers, so that the lanes stay in registers.
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline void
BlendPair(const LaneCurve& cu, const LaneStation& at, const LaneCurve& cv, const LaneStation& bt,
          Lane2* pos3, Lane2* su3, Lane2* sv3) {
  const Lane2 wu = at.Weight, du = at.WeightDiff;
  const Lane2 wv = bt.Weight, dv = bt.WeightDiff;
  const Lane2 d = wu + wv;
  const Lane2 inv = Both(1.0) / d;
  const Lane2 invSq = Both(1.0) / (d * d);
  const Lane2 ndu = -du;
  const Lane2 ndv = -dv;
  for (unsigned char x = 0; x < 3; ++x) {
    const Lane2 aPos = Weigh3(cu.Pos, x, at.W3);
    const Lane2 aDiffU = Weigh2(cu.Diff, x, at.W2);
    const Lane2 aDiffV = Weigh3(cu.Cross, x, at.W3);
    const Lane2 bPos = Weigh3(cv.Pos, x, bt.W3);
    const Lane2 bDiffV = Weigh2(cv.Diff, x, bt.W2);
    const Lane2 bDiffU = Weigh3(cv.Cross, x, bt.W3);
    const Lane2 n = aPos * wv + bPos * wu;
    pos3[x] = n * inv;
    const Lane2 nu = (aDiffU * wv + bDiffU * wu) + bPos * du;
    const Lane2 nv = (bDiffV * wu + aDiffV * wv) + aPos * dv;
    su3[x] = (nu * d + n * ndu) * invSq;
    sv3[x] = (nv * d + n * ndv) * invSq;
  }
}

// The two sides of a family in lanes, lane 0 the side the curves start on and lane 1 the side
// they end on: each side's functions, their slopes and tau, its frame, and whether it is
// smooth and whether it runs against the family.
struct LaneSides {
  Lane2 R0[3], R1[4], S0[4], S1[3];
  Lane2 SlopeQz[3], SlopeR0[2], SlopeR1[3], SlopeS0[3], SlopeS1[2];
  Lane2 Tau[3];
  Lane2 Diff2[2][3];
  Lane2 Main[3], Sub[3];
  Mask2 Smooth, Against;
};

// Coefficients a[0..n) in lane 0 and b[0..n) in lane 1.
template <class A>
void Lay(const A& a, const A& b, unsigned char n, Lane2* to) {
  for (unsigned char k = 0; k < n; ++k) to[k] = Lane2{a[k], b[k]};
}
using VemoLane2::Lay;

// A linear, quadratic or cubic function with lane weights w, as Weigh1, Weigh2 and Weigh3.
Lane2 Weigh1(const Lane2* c, const Lane2* w) { return c[0] * w[0] + c[1] * w[1]; }
Lane2 Weigh2(const Lane2* c, const Lane2* w) { return c[0] * w[0] + c[1] * w[1] + c[2] * w[2]; }
Lane2 Weigh3(const Lane2* c, const Lane2* w) {
  return c[0] * w[0] + c[1] * w[1] + c[2] * w[2] + c[3] * w[3];
}

// The slopes of a side's cubics qz, r1, s0 and quadratics r0, s1: their control differences
// times the factor of their degree. T is double, or Lane2 for two sides at once.
template <class T>
void Slopes(const T* qz, const T* r0, const T* r1, const T* s0, const T* s1, const T& cubic,
            const T& quadratic, T* dqz, T* dr0, T* dr1, T* ds0, T* ds1) {
  for (unsigned char c = 0; c < 3; ++c) {
    dqz[c] = cubic * (qz[c + 1] - qz[c]);
    dr1[c] = cubic * (r1[c + 1] - r1[c]);
    ds0[c] = cubic * (s0[c + 1] - s0[c]);
  }
  for (unsigned char c = 0; c < 2; ++c) {
    dr0[c] = quadratic * (r0[c + 1] - r0[c]);
    ds1[c] = quadratic * (s1[c + 1] - s1[c]);
  }
}

// The lanes of the sides side[0] and side[1] of src with their tau, and the slopes of their
// functions, lane by lane as MakeBez_CrossInit takes them.
LaneSides LaySides(const VemoTessCoreInfo0_Surface& src, const unsigned char* side,
                   const bool* against, const VemoBezier2* tau) {
  LaneSides to;
  const VemoElmObjSrcTess_SurfaceParam& pa = src.Param[side[0]];
  const VemoElmObjSrcTess_SurfaceParam& pb = src.Param[side[1]];
  Lay(pa.R0, pb.R0, 3, to.R0);
  Lay(pa.R1, pb.R1, 4, to.R1);
  Lay(pa.S0, pb.S0, 4, to.S0);
  Lay(pa.S1, pb.S1, 3, to.S1);
  Lane2 qz[4];
  Lay(src.Edge[side[0]].ETypeData[0].Qz, src.Edge[side[1]].ETypeData[0].Qz, 4, qz);
  Slopes(qz, to.R0, to.R1, to.S0, to.S1, Both(kSlopeOfCubic), Both(kSlopeOfQuadratic), to.SlopeQz,
         to.SlopeR0, to.SlopeR1, to.SlopeS0, to.SlopeS1);
  Lay(tau[0], tau[1], 3, to.Tau);
  const VemoTessCoreInfo0_SurfaceETypeData& fa = src.Edge[side[0]].ETypeData[0];
  const VemoTessCoreInfo0_SurfaceETypeData& fb = src.Edge[side[1]].ETypeData[0];
  for (unsigned char m = 0; m < 2; ++m) Lay(fa.Diff2[m], fb.Diff2[m], to.Diff2[m]);
  Lay(fa.QAxis.MainAxis(), fb.QAxis.MainAxis(), to.Main);
  Lay(fa.QAxis.SubAxis(), fb.QAxis.SubAxis(), to.Sub);
  to.Smooth = Masks(src.Edge[side[0]].IsSmooth, src.Edge[side[1]].IsSmooth);
  to.Against = Masks(against[0], against[1]);
  return to;
}

}  // namespace

VemoTessCoreGenFaceStd::VemoTessCoreGenFaceStd()
    : m_Src(nullptr),
      m_Tu(nullptr),
      m_CurvesU(nullptr),
      m_CurvesV(nullptr),
      m_CountU(0),
      m_CountV(0) {}

void VemoTessCoreGenFaceStd::Exec(const VemoTessCoreInfo0_Surface& src,
                                  VemoTessCoreInfo1_SurfaceBez& bez,
                                  VemoTessCoreInfo1_SurfaceRect& rect,
                                  const VemoTessCoreInfo1_TessInfo& tessU,
                                  const VemoTessCoreInfo1_TessInfo& tessV) {
  rect.TessInfoU = tessU;
  rect.TessInfoV = tessV;
  Init(src, bez, tessU, tessV);
  if (rect.TessType == VemoTessCoreInfo1_SurfaceRect::TypeDiff) {
    RectDiffSink sink(rect.TessDiff());
    ExecMain(sink);
  } else if (rect.TessType == VemoTessCoreInfo1_SurfaceRect::TypeNormal) {
    m_Orient = VemoTessCoreGenFaceOrient(src);
    RectNormalSink sink(rect.TessNormal(), m_Orient);
    ExecMain(sink);
  }
}

void VemoTessCoreGenFaceStd::Exec(const VemoTessCoreInfo0_Surface& src,
                                  VemoTessCoreInfo1_SurfaceBez& bez,
                                  const VemoTessCoreInfo1_TessInfo& tessU,
                                  const VemoTessCoreInfo1_TessInfo& tessV,
                                  VemoElmObjDstTess_SurfacePosNormal* grid) {
  Init(src, bez, tessU, tessV);
  m_Orient = VemoTessCoreGenFaceOrient(src);
  ResultSink sink(grid, m_CountU, m_Orient);
  ExecMain(sink);
}

// Both families of curves, the u-curves (one per v sample, from side 3 running in -v to side 1)
// first, and the table rows of every sample.
void VemoTessCoreGenFaceStd::Init(const VemoTessCoreInfo0_Surface& src,
                                  VemoTessCoreInfo1_SurfaceBez& bez,
                                  const VemoTessCoreInfo1_TessInfo& tessU,
                                  const VemoTessCoreInfo1_TessInfo& tessV) {
  m_Src = &src;
  m_Tu = gVemoTessUtil;
  m_CurvesU = bez.Family(VemoTessCoreInfo1_SurfaceBez::FamilyU);
  m_CurvesV = bez.Family(VemoTessCoreInfo1_SurfaceBez::FamilyV);
  m_TessU = tessU;
  m_TessV = tessV;
  m_CountU = tessU.Count();
  m_CountV = tessV.Count();
  MakeFamily(CurveFamily{m_CurvesU, m_TessV, m_CountV, {{kLeft, true}, {kRight, false}}});
  MakeFamily(CurveFamily{m_CurvesV, m_TessU, m_CountU, {{kBottom, false}, {kTop, true}}});
  bez.NumBez = m_CountU;
  InitStations(m_TessU, m_CountU, m_StationU);
  InitStations(m_TessV, m_CountV, m_StationV);
}

// Samples lie strictly inside (0, 1), so every one has its row in the tables.
void VemoTessCoreGenFaceStd::InitStations(const VemoTessCoreInfo1_TessInfo& tess,
                                          unsigned char count, Station* stations) const {
  const VemoTessUtil& tu = *m_Tu;
  for (unsigned char k = 0; k < count; ++k) {
    const unsigned char i = tess.Numer(k);
    stations[k].W3 = tu.LineD3.At(i, tess.Num).W;
    stations[k].W2 = tu.LineD2.At(i, tess.Num).W;
    stations[k].Weight = tu.Denom.Result(i, tess.Num);
    stations[k].WeightDiff = tu.DenomDiff.Result(i, tess.Num);
  }
}

// ---------------------------------------------------------------------------------------------
// Curves

VemoTessCoreGenFaceStd::CurveEnd VemoTessCoreGenFaceStd::CurveFamily::At(unsigned char curve,
                                                                         unsigned char end) const {
  const CurveSide& side = Ends[end];
  CurveEnd e;
  e.Side = side.Side;
  e.Point = side.IsAgainst ? static_cast<unsigned char>(Count - 1 - curve) : curve;
  e.Numer = side.IsAgainst ? Back(Tess, curve) : Tess.Numer(curve);
  e.Num = Tess.Num;
  e.End = end;
  e.IsAgainst = side.IsAgainst;
  e.W1 = e.W2 = e.W3 = nullptr;
  return e;
}

// Both ends of each curve at once, the start in lane 0 and the end in lane 1, each as
// CurveEndPos and MakeCurveEnd_Cross make it (the same operations in the same order, lane by
// lane); what those decide by a branch (a near-zero R0, a smooth side, a side against the
// family) is taken for both lanes and chosen by lane. A family of one curve is made end by end
// through them: laying its sides out in lanes costs more than the lanes save on one curve.
void VemoTessCoreGenFaceStd::MakeFamily(const CurveFamily& family) {
  const VemoTessUtil& tu = *m_Tu;
  const VemoBezier2 tau[2] = {SideTau(*m_Src, family.Ends[0].Side),
                              SideTau(*m_Src, family.Ends[1].Side)};
  if (family.Count == 1) {
    VemoTessCoreInfo1_SurfaceBezOne& b = family.Curves[0];
    for (unsigned char end = 0; end < 2; ++end) {
      CurveEnd e = family.At(0, end);
      e.W1 = tu.LineD1.At(e.Numer, e.Num).W;
      e.W2 = tu.LineD2.At(e.Numer, e.Num).W;
      e.W3 = tu.LineD3.At(e.Numer, e.Num).W;
      CurveEndPos(e, b);
      MakeCurveEnd_Cross(e, MakeBez_CrossInit(e.Side), tau[end], b);
    }
    b.Diff = DiffNet(b.Pos);
    return;
  }
  const unsigned char side[2] = {family.Ends[0].Side, family.Ends[1].Side};
  const bool against[2] = {family.Ends[0].IsAgainst, family.Ends[1].IsAgainst};
  const LaneSides ls = LaySides(*m_Src, side, against, tau);
  const VemoTessCoreInfo0_SurfaceEdgeOne& sa = m_Src->Edge[side[0]];
  const VemoTessCoreInfo0_SurfaceEdgeOne& sb = m_Src->Edge[side[1]];
  const Lane2 zero = Both(0.0);
  for (unsigned char j = 0; j < family.Count; ++j) {
    VemoTessCoreInfo1_SurfaceBezOne& b = family.Curves[j];
    // Curve ends lie strictly inside their sides, so every one has its rows in the tables.
    const CurveEnd ea = family.At(j, 0), eb = family.At(j, 1);
    Lane2 w1[2], w2[3], w3[4];
    Lay(tu.LineD1.At(ea.Numer, ea.Num).W, tu.LineD1.At(eb.Numer, eb.Num).W, 2, w1);
    Lay(tu.LineD2.At(ea.Numer, ea.Num).W, tu.LineD2.At(eb.Numer, eb.Num).W, 3, w2);
    Lay(tu.LineD3.At(ea.Numer, ea.Num).W, tu.LineD3.At(eb.Numer, eb.Num).W, 4, w3);
    Lane2 p[3], t[3], q[3];
    Lay(sa.TessPnt[ea.Point].Pos, sb.TessPnt[eb.Point].Pos, p);
    Lay(sa.TessPnt[ea.Point].Tan[0], sb.TessPnt[eb.Point].Tan[0], t);
    for (unsigned char x = 0; x < 3; ++x) t[x] = t[x] * Both(3.0);
    Lay(sa.TessQ[0][ea.Point].Cross, sb.TessQ[0][eb.Point].Cross, q);

    // The end points and inner control points.
    const Lane2 r0 = Weigh2(ls.R0, w2);
    const Lane2 r1 = Weigh3(ls.R1, w3);
    const Lane2 s0 = Weigh3(ls.S0, w3);
    const Lane2 s1 = Weigh2(ls.S1, w2);
    const Lane2 sr = s1 * r1;
    const Mask2 flat = Below(Abs(r0), Both(VemoIndex::NearZero));
    const Lane2 rq = Select(flat, zero, r1 / r0);
    const Lane2 sq = Select(flat, s0, s0 + sr / r0);
    Lane2 inner[3];
    for (unsigned char x = 0; x < 3; ++x) inner[x] = (p[x] + t[x] * rq) + q[x] * sq;

    // Their derivatives along the sides.
    const Lane2 dqz = Weigh2(ls.SlopeQz, w2);
    const Lane2 dr0 = Weigh1(ls.SlopeR0, w1);
    const Lane2 dr1 = Weigh2(ls.SlopeR1, w2);
    const Lane2 ds0 = Weigh2(ls.SlopeS0, w2);
    const Lane2 ds1 = Weigh1(ls.SlopeS1, w1);
    const Lane2 r0Sq = r0 * r0;
    const Lane2 rqd = Select(flat, zero, (dr1 * r0 - dr0 * r1) / r0Sq);
    const Lane2 sqd = Select(flat, ds0, ds0 + ((ds1 * r1 + s1 * dr1) * r0 - sr * dr0) / r0Sq);
    // SideDiff: the projected tangent's derivative d2 and the side's own derivative x0.
    Lane2 d2[3];
    for (unsigned char x = 0; x < 3; ++x) d2[x] = ls.Diff2[0][x] * w1[0] + ls.Diff2[1][x] * w1[1];
    const Lane2 dm = d2[0] * ls.Main[0] + d2[1] * ls.Main[1] + d2[2] * ls.Main[2];
    const Lane2 tw = Weigh2(ls.Tau, w2);
    Lane2 x0[3], xi[3];
    for (unsigned char x = 0; x < 3; ++x) {
      d2[x] = Select(ls.Smooth, d2[x], d2[x] - ls.Main[x] * dm);
      x0[x] = Select(ls.Smooth, t[x], t[x] + ls.Main[x] * tw);
    }
    const Lane2 sqdqz = sq * dqz;
    for (unsigned char x = 0; x < 3; ++x) {
      Lane2 v = x0[x];
      v = v + t[x] * rqd;
      v = v + d2[x] * rq;
      v = v + q[x] * sqd;
      v = v + ls.Sub[x] * sqdqz;
      x0[x] = NegateWhere(ls.Against, x0[x]);
      xi[x] = NegateWhere(ls.Against, v);
    }

    for (unsigned char l = 0; l < 2; ++l) {
      b.Pos[l == 0 ? 0 : 3] = LaneVec(p, l);
      b.Pos[1 + l] = LaneVec(inner, l);
      b.Cross[l == 0 ? 0 : 3] = LaneVec(x0, l);
      b.Cross[1 + l] = LaneVec(xi, l);
      b.Tan[l] = LaneVec(t, l);
      b.Q[l] = LaneVec(q, l);
      b.R0[l] = r0[l];
      b.R1[l] = r1[l];
      b.S1[l] = s1[l];
      b.RQ[l] = rq[l];
      b.SR[l] = sr[l];
      b.SQ[l] = sq[l];
    }
    b.Diff = DiffNet(b.Pos);
  }
}

// The end point P, and the inner control point P + (R1/R0) T + (S0 + S1 R1/R0) Q, with T the
// side's derivative and Q its cross vector. A near-zero R0 drops the terms divided by it.
inline void VemoTessCoreGenFaceStd::CurveEndPos(const CurveEnd& e,
                                                VemoTessCoreInfo1_SurfaceBezOne& b) const {
  const VemoTessCoreInfo0_SurfaceEdgeOne& side = m_Src->Edge[e.Side];
  const VemoVec3& p = side.TessPnt[e.Point].Pos;
  const VemoVec3 t = VemoVecOp::Scale(side.TessPnt[e.Point].Tan[0], 3.0);
  const VemoVec3& q = side.TessQ[0][e.Point].Cross;
  const VemoElmObjSrcTess_SurfaceParam& param = m_Src->Param[e.Side];
  const double r0 = Weigh2(param.R0, e.W2);
  const double r1 = Weigh3(param.R1, e.W3);
  const double s0 = Weigh3(param.S0, e.W3);
  const double s1 = Weigh2(param.S1, e.W2);
  const double sr = s1 * r1;
  const bool flat = IsNearZero(r0);
  const double rq = flat ? 0.0 : r1 / r0;
  const double sq = flat ? s0 : s0 + sr / r0;

  const unsigned char end = e.End;
  b.Pos[end == 0 ? 0 : 3] = p;
  b.Pos[1 + end] = p + VemoVecOp::Scale(t, rq) + VemoVecOp::Scale(q, sq);
  b.Tan[end] = t;
  b.Q[end] = q;
  b.R0[end] = r0;
  b.R1[end] = r1;
  b.S1[end] = s1;
  b.RQ[end] = rq;
  b.SR[end] = sr;
  b.SQ[end] = sq;
}

void VemoTessCoreGenFaceStd::MakeCurveEnd_Pos(const CurveEnd& e,
                                              VemoTessCoreInfo1_SurfaceBezOne& b) const {
  CurveEndPos(e, b);
}

VemoTessCoreGenFaceStd::BezCrossInfo VemoTessCoreGenFaceStd::MakeBez_CrossInit(
    unsigned char k) const {
  const VemoBezier3& qz = m_Src->Edge[k].ETypeData[0].Qz;
  const VemoElmObjSrcTess_SurfaceParam& param = m_Src->Param[k];
  BezCrossInfo info;
  Slopes(&qz[0], &param.R0[0], &param.R1[0], &param.S0[0], &param.S1[0], kSlopeOfCubic,
         kSlopeOfQuadratic, &info.SlopeQz[0], &info.SlopeR0[0], &info.SlopeR1[0], &info.SlopeS0[0],
         &info.SlopeS1[0]);
  return info;
}

// The derivative along the side of the curve end P and of the inner control point
// P + rq T + sq Q: E and E + (rq' T + rq T') + (sq' Q + sq q' Sub), with E the side's own
// derivative, T' the derivative of T and Q' = q' Sub from the cross function. The end point's
// goes to the curve's cross-derivative cubic at that end.
inline void VemoTessCoreGenFaceStd::MakeCurveEnd_Cross(const CurveEnd& e, const BezCrossInfo& info,
                                                       const VemoBezier2& tau,
                                                       VemoTessCoreInfo1_SurfaceBezOne& b) const {
  const unsigned char end = e.End;
  const VemoTessCoreInfo0_SurfaceETypeData& frame = m_Src->Edge[e.Side].ETypeData[0];
  const double dqz = Weigh2(info.SlopeQz, e.W2);
  const double dr0 = Weigh1(info.SlopeR0, e.W1);
  const double dr1 = Weigh2(info.SlopeR1, e.W2);
  const double ds0 = Weigh2(info.SlopeS0, e.W2);
  const double ds1 = Weigh1(info.SlopeS1, e.W1);
  const VemoVec3& sub = frame.QAxis.SubAxis();

  const double r0 = b.R0[end];
  const double r1 = b.R1[end];
  const double s1 = b.S1[end];
  double rqd = 0.0;
  double sqd = ds0;
  if (!IsNearZero(r0)) {
    const double r0Sq = r0 * r0;
    rqd = (dr1 * r0 - dr0 * r1) / r0Sq;
    sqd = ds0 + ((ds1 * r1 + s1 * dr1) * r0 - b.SR[end] * dr0) / r0Sq;
  }
  const VemoVec3& t = b.Tan[end];
  VemoVec3 d2;
  const VemoVec3 x0 = SideDiff(*m_Src, e.Side, tau, e.W1, e.W2, t, d2);
  VemoVec3 x = x0;
  x += VemoVecOp::Scale(t, rqd);
  x += VemoVecOp::Scale(d2, b.RQ[end]);
  x += VemoVecOp::Scale(b.Q[end], sqd);
  x += VemoVecOp::Scale(sub, b.SQ[end] * dqz);
  b.Cross[end == 0 ? 0 : 3] = e.IsAgainst ? -x0 : x0;
  b.Cross[1 + end] = e.IsAgainst ? -x : x;
}

// ---------------------------------------------------------------------------------------------
// Blend: S = (v(1 - v) U + u(1 - u) V) / (u(1 - u) + v(1 - v)), with U the value of u-curve j
// at u sample i and V that of v-curve i at v sample j, sample by sample in one pass.

// Row by row: the blend's denominators and their reciprocals first, in one pass over the row,
// then the samples.
template <class Sink>
void VemoTessCoreGenFaceStd::ExecMain(Sink& sink) const {
  if constexpr (Sink::IsByV) {
    if (m_CountU > 1) {
      ExecMain_ByV(sink);
      return;
    }
  }
  const bool byV = Sink::IsByV;
  const unsigned char numRow = byV ? m_CountV : m_CountU;
  const unsigned char numCol = byV ? m_CountU : m_CountV;
  const Station* const rowAt = byV ? m_StationV : m_StationU;
  const Station* const colAt = byV ? m_StationU : m_StationV;
  SampleRow row;
  Blend blend[VemoTessCoreGenFaceOrient::MaxBatch];
  for (unsigned char r = 0; r < numRow; ++r) {
    for (unsigned char c = 0; c < numCol; ++c) {
      const double d =
          (byV ? colAt[c].Weight : rowAt[r].Weight) + (byV ? rowAt[r].Weight : colAt[c].Weight);
      blend[c].D = d;
      blend[c].Inv = 1.0 / d;
      blend[c].InvSq = 1.0 / (d * d);
    }
    for (unsigned char c = 0; c < numCol; ++c) {
      ExecMain_Sample(byV ? c : r, byV ? r : c, blend[c], row.Pos[c], row.Su[c], row.Sv[c]);
    }
    sink.PutRow(r, numCol, row);
  }
}

// Rows by v with the columns two at a time, as ExecMain_Sample gives each sample (the same
// operations in the same order, lane by lane), written in place into the sink's rows. Each
// column pair's own data is laid out lane by lane once, before the rows, and each row's in both
// lanes once per row; an odd last column takes its samples two rows at a time (the second
// written ahead into the next row), a last odd row's alone.
template <class Sink>
void VemoTessCoreGenFaceStd::ExecMain_ByV(Sink& sink) const {
  const unsigned char numPair = m_CountU / 2;
  const bool oddColumn = m_CountU % 2 == 1;
  const unsigned char last = static_cast<unsigned char>(m_CountU - 1);
  LaneStation pairAt[VemoTessCoreGenFaceOrient::MaxBatch / 2];
  LaneCurve pairCv[VemoTessCoreGenFaceOrient::MaxBatch / 2];
  for (unsigned char p = 0; p < numPair; ++p) {
    pairAt[p] = Lanes(m_StationU[2 * p], m_StationU[2 * p + 1]);
    pairCv[p] = Lanes(m_CurvesV[2 * p], m_CurvesV[2 * p + 1]);
  }
  // The odd column's station and v-curve in both lanes.
  const LaneStation lastAt = Lanes(m_StationU[last], m_StationU[last]);
  const LaneCurve lastCv = Lanes(m_CurvesV[last], m_CurvesV[last]);
  Lane2 pos3[3], su3[3], sv3[3];
  for (unsigned char j = 0; j < m_CountV; ++j) {
    const Station& st = m_StationV[j];
    const LaneStation bt = Lanes(st, st);
    const LaneCurve cu = Lanes(m_CurvesU[j], m_CurvesU[j]);
    VemoElmObjDstTess_SurfacePosNormal* const out = sink.Row(j);
    for (unsigned char p = 0; p < numPair; ++p) {
      BlendPair(cu, pairAt[p], pairCv[p], bt, pos3, su3, sv3);
      PutPair(m_Orient, pos3, su3, sv3, out[2 * p], out[2 * p + 1]);
    }
    // The odd column's sample of an odd row was written with the row before.
    if (!oddColumn || j % 2 == 1) continue;
    if (j + 1 < m_CountV) {
      // Rows j and j + 1 in the lanes.
      BlendPair(Lanes(m_CurvesU[j], m_CurvesU[j + 1]), lastAt, lastCv, Lanes(st, m_StationV[j + 1]),
                pos3, su3, sv3);
      PutPair(m_Orient, pos3, su3, sv3, out[last], sink.Row(j + 1)[last]);
    } else {
      Blend blend;
      blend.D = m_StationU[last].Weight + st.Weight;
      blend.Inv = 1.0 / blend.D;
      blend.InvSq = 1.0 / (blend.D * blend.D);
      VemoVec3 su, sv;
      ExecMain_Sample(last, j, blend, out[last].Pos, su, sv);
      out[last].Normal = m_Orient.Normal(su, sv);
    }
  }
}

// Each network's value and derivatives at the sample: a from u-curve j (its position, its
// derivative along u, its cross derivative along v), b from v-curve i alike. The blend's
// denominator is d = u(1 - u) + v(1 - v); Su = (nu d - n du) / d^2 and Sv alike, with n the
// numerator, nu, nv its derivatives and du, dv those of the weights (1 - 2u, 1 - 2v).
void VemoTessCoreGenFaceStd::ExecMain_Sample(unsigned char i, unsigned char j, const Blend& blend,
                                             VemoVec3& pos, VemoVec3& su, VemoVec3& sv) const {
  const Station& at = m_StationU[i];
  const Station& bt = m_StationV[j];
  const VemoTessCoreInfo1_SurfaceBezOne& cu = m_CurvesU[j];
  const VemoTessCoreInfo1_SurfaceBezOne& cv = m_CurvesV[i];
  const VemoVec3 aPos = Weigh3(cu.Pos, at.W3);
  const VemoVec3 aDiffU = Weigh2(cu.Diff, at.W2);
  const VemoVec3 aDiffV = Weigh3(cu.Cross, at.W3);
  const VemoVec3 bPos = Weigh3(cv.Pos, bt.W3);
  const VemoVec3 bDiffV = Weigh2(cv.Diff, bt.W2);
  const VemoVec3 bDiffU = Weigh3(cv.Cross, bt.W3);
  const double wu = at.Weight, du = at.WeightDiff;
  const double wv = bt.Weight, dv = bt.WeightDiff;

  const VemoVec3 n = Sum(aPos, wv, bPos, wu);
  const double inv = blend.Inv;
  pos = VemoVec3(n.X() * inv, n.Y() * inv, n.Z() * inv);

  const double d = blend.D;
  VemoVec3 nu = Sum(aDiffU, wv, bDiffU, wu);
  nu += VemoVecOp::Scale(bPos, du);
  VemoVec3 nv = Sum(bDiffV, wu, aDiffV, wv);
  nv += VemoVecOp::Scale(aPos, dv);
  su = VemoVecOp::Scale(Sum(nu, d, n, -du), blend.InvSq);
  sv = VemoVecOp::Scale(Sum(nv, d, n, -dv), blend.InvSq);
}

void VemoTessCoreGenFaceStd::MakeCurveEnd_Cross(const CurveEnd& e, const BezCrossInfo& info,
                                                VemoTessCoreInfo1_SurfaceBezOne& b) const {
  MakeCurveEnd_Cross(e, info, SideTau(*m_Src, e.Side), b);
}
