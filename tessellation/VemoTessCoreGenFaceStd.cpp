// Standard quad generator.
#include "tessellation/VemoTessCoreGenFaceStd.h"

#include <cmath>

#include "foundation/VemoIndex.h"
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
// Gives E at i/n from the projected tangent t, and in d2 the derivative of t.
VemoVec3 SideDiff(const VemoTessUtil& tu, const VemoTessCoreInfo0_Surface& src, unsigned char k,
                  unsigned char i, unsigned char n, const VemoVec3& t, VemoVec3& d2) {
  const VemoTessCoreInfo0_SurfaceETypeData& frame = src.Edge[k].ETypeData[0];
  d2 = tu.LineD1.Pos(frame.Diff2, i, n);
  if (src.Edge[k].IsSmooth) return t;
  const VemoVec3& main = frame.QAxis.MainAxis();
  d2 -= VemoVecOp::Scale(main, VemoVecOp::Dot(d2, main));
  const double g0 = 0.5 * VemoVecOp::Dot(frame.Diff2[0], main);
  const double g1 = 0.5 * VemoVecOp::Dot(frame.Diff2[1], main);
  const VemoVec3 chord = src.VertexPos[(k + 1) % 4] - src.VertexPos[k];
  VemoBezier2 tau;
  tau[0] = VemoVecOp::Dot(chord, main) - g0 / 3.0 - g1 / 6.0;
  tau[1] = tau[0] + 0.5 * g0;
  tau[2] = tau[0] + 0.5 * (g0 + g1);
  return t + VemoVecOp::Scale(main, tu.LineD2.Pos(tau, i, n));
}

}  // namespace

VemoTessCoreGenFaceStd::VemoTessCoreGenFaceStd()
    : m_Src(nullptr),
      m_Bez(nullptr),
      m_RectUV(nullptr),
      m_Rect(nullptr),
      m_Tu(nullptr),
      m_CountU(0),
      m_CountV(0) {}

void VemoTessCoreGenFaceStd::Exec(const VemoTessCoreInfo0_Surface& src,
                                  VemoTessCoreInfo1_SurfaceBez& bez,
                                  VemoTessCoreInfo1_SurfaceRect* rectUV,
                                  VemoTessCoreInfo1_SurfaceRect& rect,
                                  const VemoTessCoreInfo1_TessInfo& tessU,
                                  const VemoTessCoreInfo1_TessInfo& tessV) {
  for (unsigned char k = 0; k < 2; ++k) {
    rectUV[k].TessInfoU = tessU;
    rectUV[k].TessInfoV = tessV;
  }
  rect.TessInfoU = tessU;
  rect.TessInfoV = tessV;
  m_Src = &src;
  m_Bez = &bez;
  m_RectUV = rectUV;
  m_Rect = &rect;
  m_Tu = gVemoTessUtil;
  m_TessU = tessU;
  m_TessV = tessV;
  m_CountU = tessU.Count();
  m_CountV = tessV.Count();
  m_Orient = rect.TessType == VemoTessCoreInfo1_SurfaceRect::TypeNormal
                 ? VemoTessCoreGenFaceOrient(src)
                 : VemoTessCoreGenFaceOrient();
  ExecU();
  ExecV();
  ExecMain();
}

void VemoTessCoreGenFaceStd::ExecU() {
  MakeBez_PosU();
  MakeBez_CrossU();
  MakePosU();
  MakeTanU();
  MakeCrossU();
}

void VemoTessCoreGenFaceStd::ExecV() {
  MakeBez_PosV();
  MakeBez_CrossV();
  MakePosV();
  MakeTanV();
  MakeCrossV();
}

// ---------------------------------------------------------------------------------------------
// Curve ends

// Inner control point = P + (R1/R0) T + (S0 + S1 R1/R0) Q, with T the side's derivative and Q
// its cross vector. A near-zero R0 drops the terms divided by it.
void VemoTessCoreGenFaceStd::MakeBez_PosMain(unsigned char k, unsigned char m, unsigned char i,
                                             unsigned char n, unsigned char j, unsigned char slot,
                                             unsigned char end) {
  const VemoTessUtil& tu = *m_Tu;
  const VemoTessCoreInfo0_SurfaceEdgeOne& side = m_Src->Edge[k];
  const VemoVec3& p = side.TessPnt[m].Pos;
  const VemoVec3 t = VemoVecOp::Scale(side.TessPnt[m].Tan[0], 3.0);
  const VemoVec3& q = side.TessQ[0][m].Cross;
  const VemoElmObjSrcTess_SurfaceParam& param = m_Src->Param[k];
  const double r0 = tu.LineD2.Pos(param.R0, i, n);
  const double r1 = tu.LineD3.Pos(param.R1, i, n);
  const double s0 = tu.LineD3.Pos(param.S0, i, n);
  const double s1 = tu.LineD2.Pos(param.S1, i, n);
  const double sr = s1 * r1;
  const bool flat = IsNearZero(r0);
  const double rq = flat ? 0.0 : r1 / r0;
  const double sq = flat ? s0 : s0 + sr / r0;

  VemoTessCoreInfo1_SurfaceBezOne& b = (*m_Bez)[j];
  b.Pos[slot] = p + VemoVecOp::Scale(t, rq) + VemoVecOp::Scale(q, sq);
  b.Tan[end] = t;
  b.Q[end] = q;
  b.R0[end] = r0;
  b.R1[end] = r1;
  b.S1[end] = s1;
  b.RQ[end] = rq;
  b.SR[end] = sr;
  b.SQ[end] = sq;
}

VemoTessCoreGenFaceStd::BezCrossInfo VemoTessCoreGenFaceStd::MakeBez_CrossInit(
    unsigned char k) const {
  const VemoBezier3& qz = m_Src->Edge[k].ETypeData[0].Qz;
  const VemoElmObjSrcTess_SurfaceParam& param = m_Src->Param[k];
  BezCrossInfo info;
  for (unsigned char c = 0; c < 3; ++c) {
    info.SlopeQz[c] = kSlopeOfCubic * (qz[c + 1] - qz[c]);
    info.SlopeR1[c] = kSlopeOfCubic * (param.R1[c + 1] - param.R1[c]);
    info.SlopeS0[c] = kSlopeOfCubic * (param.S0[c + 1] - param.S0[c]);
  }
  for (unsigned char c = 0; c < 2; ++c) {
    info.SlopeR0[c] = kSlopeOfQuadratic * (param.R0[c + 1] - param.R0[c]);
    info.SlopeS1[c] = kSlopeOfQuadratic * (param.S1[c + 1] - param.S1[c]);
  }
  return info;
}

// The derivative along the side of the curve end P and of the inner control point
// P + rq T + sq Q: E and E + (rq' T + rq T') + (sq' Q + sq q' Sub), with E the side's own
// derivative, T' the derivative of T and Q' = q' Sub from the cross function. The end point's
// goes to the curve's cross-derivative cubic at that end.
void VemoTessCoreGenFaceStd::MakeBez_CrossMain(unsigned char k, unsigned char /*m*/,
                                               unsigned char i, unsigned char n, unsigned char j,
                                               unsigned char slot, unsigned char end, bool negate,
                                               const BezCrossInfo& info) {
  const VemoTessUtil& tu = *m_Tu;
  const VemoTessCoreInfo0_SurfaceETypeData& frame = m_Src->Edge[k].ETypeData[0];
  const double dqz = tu.LineD2.Pos(info.SlopeQz, i, n);
  const double dr0 = tu.LineD1.Pos(info.SlopeR0, i, n);
  const double dr1 = tu.LineD2.Pos(info.SlopeR1, i, n);
  const double ds0 = tu.LineD2.Pos(info.SlopeS0, i, n);
  const double ds1 = tu.LineD1.Pos(info.SlopeS1, i, n);
  const VemoVec3& sub = frame.QAxis.SubAxis();

  VemoTessCoreInfo1_SurfaceBezOne& b = (*m_Bez)[j];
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
  const VemoVec3 e = SideDiff(tu, *m_Src, k, i, n, t, d2);
  VemoVec3 x = e;
  x += VemoVecOp::Scale(t, rqd);
  x += VemoVecOp::Scale(d2, b.RQ[end]);
  x += VemoVecOp::Scale(b.Q[end], sqd);
  x += VemoVecOp::Scale(sub, b.SQ[end] * dqz);
  b.Cross[end == 0 ? 0 : 3] = negate ? -e : e;
  b.Cross[slot] = negate ? -x : x;
}

// ---------------------------------------------------------------------------------------------
// The u-curves: curve j at v sample j, from side 3 (which runs in -v) to side 1.

void VemoTessCoreGenFaceStd::MakeBez_PosU() {
  m_Bez->NumBez = m_CountV;
  const VemoTessCoreInfo0_SurfaceEdgeOne& left = m_Src->Edge[kLeft];
  const VemoTessCoreInfo0_SurfaceEdgeOne& right = m_Src->Edge[kRight];
  for (unsigned char j = 0; j < m_CountV; ++j) {
    const unsigned char m = static_cast<unsigned char>(m_CountV - 1 - j);
    VemoTessCoreInfo1_SurfaceBezOne& b = (*m_Bez)[j];
    b.Pos[0] = left.TessPnt[m].Pos;
    b.Pos[3] = right.TessPnt[j].Pos;
  }
  for (unsigned char j = 0; j < m_CountV; ++j) {
    const unsigned char m = static_cast<unsigned char>(m_CountV - 1 - j);
    MakeBez_PosMain(kLeft, m, Back(m_TessV, j), m_TessV.Num, j, 1, 0);
  }
  for (unsigned char j = 0; j < m_CountV; ++j) {
    MakeBez_PosMain(kRight, j, m_TessV.Numer(j), m_TessV.Num, j, 2, 1);
  }
}

void VemoTessCoreGenFaceStd::MakeBez_CrossU() {
  const BezCrossInfo left = MakeBez_CrossInit(kLeft);
  const BezCrossInfo right = MakeBez_CrossInit(kRight);
  for (unsigned char j = 0; j < m_CountV; ++j) {
    const unsigned char m = static_cast<unsigned char>(m_CountV - 1 - j);
    MakeBez_CrossMain(kLeft, m, Back(m_TessV, j), m_TessV.Num, j, 1, 0, true, left);
    MakeBez_CrossMain(kRight, j, m_TessV.Numer(j), m_TessV.Num, j, 2, 1, false, right);
  }
}

// Samples lie strictly inside (0, 1), so every one has its row in the tables. Each pass writes
// one row of the grid (one u sample) at a time with that sample's weights.
void VemoTessCoreGenFaceStd::MakePosU() {
  VemoTessCoreInfo1_SurfacePosDiff** grid = m_RectUV[0].TessDiff();
  for (unsigned char i = 0; i < m_CountU; ++i) {
    const double* w = m_Tu->LineD3.At(m_TessU.Numer(i), m_TessU.Num).W;
    VemoTessCoreInfo1_SurfacePosDiff* row = grid[i];
    for (unsigned char j = 0; j < m_CountV; ++j) row[j].Pos = Weigh3((*m_Bez)[j].Pos, w);
  }
}

void VemoTessCoreGenFaceStd::MakeTanU() {
  VemoBezier2Line3 diff[VemoTessUtil_Rows<VemoTessUtil_LineD3One>::NumLevelRows];
  for (unsigned char j = 0; j < m_CountV; ++j) diff[j] = DiffNet((*m_Bez)[j].Pos);
  VemoTessCoreInfo1_SurfacePosDiff** grid = m_RectUV[0].TessDiff();
  for (unsigned char i = 0; i < m_CountU; ++i) {
    const double* w = m_Tu->LineD2.At(m_TessU.Numer(i), m_TessU.Num).W;
    VemoTessCoreInfo1_SurfacePosDiff* row = grid[i];
    for (unsigned char j = 0; j < m_CountV; ++j) row[j].DiffU = Weigh2(diff[j], w);
  }
}

void VemoTessCoreGenFaceStd::MakeCrossU() {
  VemoTessCoreInfo1_SurfacePosDiff** grid = m_RectUV[0].TessDiff();
  for (unsigned char i = 0; i < m_CountU; ++i) {
    const double* w = m_Tu->LineD3.At(m_TessU.Numer(i), m_TessU.Num).W;
    VemoTessCoreInfo1_SurfacePosDiff* row = grid[i];
    for (unsigned char j = 0; j < m_CountV; ++j) row[j].DiffV = Weigh3((*m_Bez)[j].Cross, w);
  }
}

// ---------------------------------------------------------------------------------------------
// The v-curves: curve i at u sample i, from side 0 to side 2 (which runs in -u).

void VemoTessCoreGenFaceStd::MakeBez_PosV() {
  m_Bez->NumBez = m_CountU;
  const VemoTessCoreInfo0_SurfaceEdgeOne& bottom = m_Src->Edge[kBottom];
  const VemoTessCoreInfo0_SurfaceEdgeOne& top = m_Src->Edge[kTop];
  for (unsigned char j = 0; j < m_CountU; ++j) {
    const unsigned char m = static_cast<unsigned char>(m_CountU - 1 - j);
    VemoTessCoreInfo1_SurfaceBezOne& b = (*m_Bez)[j];
    b.Pos[0] = bottom.TessPnt[j].Pos;
    b.Pos[3] = top.TessPnt[m].Pos;
  }
  for (unsigned char j = 0; j < m_CountU; ++j) {
    MakeBez_PosMain(kBottom, j, m_TessU.Numer(j), m_TessU.Num, j, 1, 0);
  }
  for (unsigned char j = 0; j < m_CountU; ++j) {
    const unsigned char m = static_cast<unsigned char>(m_CountU - 1 - j);
    MakeBez_PosMain(kTop, m, Back(m_TessU, j), m_TessU.Num, j, 2, 1);
  }
}

void VemoTessCoreGenFaceStd::MakeBez_CrossV() {
  const BezCrossInfo bottom = MakeBez_CrossInit(kBottom);
  const BezCrossInfo top = MakeBez_CrossInit(kTop);
  for (unsigned char j = 0; j < m_CountU; ++j) {
    const unsigned char m = static_cast<unsigned char>(m_CountU - 1 - j);
    MakeBez_CrossMain(kBottom, j, m_TessU.Numer(j), m_TessU.Num, j, 1, 0, false, bottom);
    MakeBez_CrossMain(kTop, m, Back(m_TessU, j), m_TessU.Num, j, 2, 1, true, top);
  }
}

void VemoTessCoreGenFaceStd::MakePosV() {
  VemoTessCoreInfo1_SurfacePosDiff** grid = m_RectUV[1].TessDiff();
  for (unsigned char i = 0; i < m_CountU; ++i) {
    const VemoBezier3Line3& c = (*m_Bez)[i].Pos;
    VemoTessCoreInfo1_SurfacePosDiff* row = grid[i];
    for (unsigned char j = 0; j < m_CountV; ++j) {
      row[j].Pos = Weigh3(c, m_Tu->LineD3.At(m_TessV.Numer(j), m_TessV.Num).W);
    }
  }
}

void VemoTessCoreGenFaceStd::MakeTanV() {
  VemoTessCoreInfo1_SurfacePosDiff** grid = m_RectUV[1].TessDiff();
  for (unsigned char i = 0; i < m_CountU; ++i) {
    const VemoBezier2Line3 d = DiffNet((*m_Bez)[i].Pos);
    VemoTessCoreInfo1_SurfacePosDiff* row = grid[i];
    for (unsigned char j = 0; j < m_CountV; ++j) {
      row[j].DiffV = Weigh2(d, m_Tu->LineD2.At(m_TessV.Numer(j), m_TessV.Num).W);
    }
  }
}

void VemoTessCoreGenFaceStd::MakeCrossV() {
  VemoTessCoreInfo1_SurfacePosDiff** grid = m_RectUV[1].TessDiff();
  for (unsigned char i = 0; i < m_CountU; ++i) {
    const VemoBezier3Line3& c = (*m_Bez)[i].Cross;
    VemoTessCoreInfo1_SurfacePosDiff* row = grid[i];
    for (unsigned char j = 0; j < m_CountV; ++j) {
      row[j].DiffU = Weigh3(c, m_Tu->LineD3.At(m_TessV.Numer(j), m_TessV.Num).W);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Blend: S = (v(1 - v) U + u(1 - u) V) / (u(1 - u) + v(1 - v)), with U the u-curve value and V
// the v-curve value, sample by sample in one pass over both networks.

void VemoTessCoreGenFaceStd::ExecMain() {
  const unsigned char type = m_Rect->TessType;
  if (type != VemoTessCoreInfo1_SurfaceRect::TypeDiff &&
      type != VemoTessCoreInfo1_SurfaceRect::TypeNormal) {
    return;
  }
  const VemoTessUtil& tu = *m_Tu;
  VemoTessCoreInfo1_SurfacePosDiff** gridU = m_RectUV[0].TessDiff();
  VemoTessCoreInfo1_SurfacePosDiff** gridV = m_RectUV[1].TessDiff();
  for (unsigned char i = 0; i < m_CountU; ++i) {
    const double wu = tu.Denom.Result(m_TessU.Numer(i), m_TessU.Num);
    const double du = tu.DenomDiff.Result(m_TessU.Numer(i), m_TessU.Num);
    for (unsigned char j = 0; j < m_CountV; ++j) {
      const double wv = tu.Denom.Result(m_TessV.Numer(j), m_TessV.Num);
      const double dv = tu.DenomDiff.Result(m_TessV.Numer(j), m_TessV.Num);
      const VemoTessCoreInfo1_SurfacePosDiff& a = gridU[i][j];
      const VemoTessCoreInfo1_SurfacePosDiff& b = gridV[i][j];
      const VemoVec3 n = Sum(a.Pos, wv, b.Pos, wu);
      ExecMain_Pos(i, j, n, wu + wv);
      ExecMain_Diff(i, j, a, b, n, wu, wv, du, dv);
    }
  }
}

void VemoTessCoreGenFaceStd::ExecMain_Pos(unsigned char i, unsigned char j, const VemoVec3& n,
                                          double d) {
  const double inv = 1.0 / d;
  const VemoVec3 s(n.X() * inv, n.Y() * inv, n.Z() * inv);
  if (m_Rect->TessType == VemoTessCoreInfo1_SurfaceRect::TypeDiff)
    m_Rect->TessDiff()[i][j].Pos = s;
  else
    m_Rect->TessNormal()[i][j].Pos = s;
}

// Su = (nu d - n du) / d^2 and Sv alike, with nu, nv the derivatives of the numerator and du, dv
// those of the weights (1 - 2u, 1 - 2v). The normal is Su x Sv normalised and turned to the
// face's side where the patch folds over itself; where Su and Sv are parallel to within the
// near-zero sine, the face's orientation.
void VemoTessCoreGenFaceStd::ExecMain_Diff(unsigned char i, unsigned char j,
                                           const VemoTessCoreInfo1_SurfacePosDiff& a,
                                           const VemoTessCoreInfo1_SurfacePosDiff& b,
                                           const VemoVec3& n, double wu, double wv, double du,
                                           double dv) {
  const double d = wu + wv;
  const double inv = 1.0 / (d * d);
  VemoVec3 nu = Sum(a.DiffU, wv, b.DiffU, wu);
  nu += VemoVecOp::Scale(b.Pos, du);
  VemoVec3 nv = Sum(b.DiffV, wu, a.DiffV, wv);
  nv += VemoVecOp::Scale(a.Pos, dv);
  const VemoVec3 su = VemoVecOp::Scale(Sum(nu, d, n, -du), inv);
  const VemoVec3 sv = VemoVecOp::Scale(Sum(nv, d, n, -dv), inv);
  if (m_Rect->TessType == VemoTessCoreInfo1_SurfaceRect::TypeDiff) {
    m_Rect->TessDiff()[i][j].DiffU = su;
    m_Rect->TessDiff()[i][j].DiffV = sv;
    return;
  }
  m_Rect->TessNormal()[i][j].Normal = m_Orient.Normal(su, sv);
}
