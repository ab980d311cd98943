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
// Factors one lower leave the reported normals more than a degree off the tessellated surface on
// curved smooth meshes; with these they agree with it to a few thousandths of a degree.
constexpr double kSlopeOfCubic = 3.0;
constexpr double kSlopeOfQuadratic = 2.0;
constexpr double kTanOfCurve = 3.0;

bool IsNearZero(double r0) { return std::fabs(r0) < VemoIndex::NearZero; }

// An iso-curve's derivative along itself, as a quadratic.
VemoBezier2Line3 DiffNet(const VemoBezier3Line3& c) {
  VemoBezier2Line3 d;
  for (unsigned char k = 0; k < 3; ++k) d[k] = VemoVecOp::Scale(c[k + 1] - c[k], kTanOfCurve);
  return d;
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

void VemoTessCoreGenFaceStd::ExecMain() {
  ExecMain_Pos();
  ExecMain_Diff();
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

// The derivative along the side of the inner control point P + rq T + sq Q:
// T + (rq' T + rq T') + (sq' Q + sq q' Sub), with T' the side's second derivative and
// Q' = q' Sub from the cross function.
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
  const VemoVec3 d2 = tu.LineD1.Pos(frame.Diff2, i, n);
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
  VemoVec3 x = t;
  x += VemoVecOp::Scale(t, rqd);
  x += VemoVecOp::Scale(d2, b.RQ[end]);
  x += VemoVecOp::Scale(b.Q[end], sqd);
  x += VemoVecOp::Scale(sub, b.SQ[end] * dqz);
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
    MakeBez_PosMain(kLeft, m, m_TessV.Numer(m), m_TessV.Num, j, 1, 0);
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
    VemoTessCoreInfo1_SurfaceBezOne& b = (*m_Bez)[j];
    b.Cross[0] = -b.Tan[0];
    b.Cross[3] = b.Tan[1];
    MakeBez_CrossMain(kLeft, m, m_TessV.Numer(m), m_TessV.Num, j, 1, 0, true, left);
    MakeBez_CrossMain(kRight, j, m_TessV.Numer(j), m_TessV.Num, j, 2, 1, false, right);
  }
}

void VemoTessCoreGenFaceStd::MakePosU() {
  const VemoTessUtil& tu = *m_Tu;
  VemoTessCoreInfo1_SurfacePosDiff** grid = m_RectUV[0].TessDiff();
  for (unsigned char j = 0; j < m_CountV; ++j) {
    const VemoBezier3Line3& c = (*m_Bez)[j].Pos;
    for (unsigned char i = 0; i < m_CountU; ++i) {
      grid[i][j].Pos = tu.LineD3.Pos(c, m_TessU.Numer(i), m_TessU.Num);
    }
  }
}

void VemoTessCoreGenFaceStd::MakeTanU() {
  const VemoTessUtil& tu = *m_Tu;
  VemoTessCoreInfo1_SurfacePosDiff** grid = m_RectUV[0].TessDiff();
  for (unsigned char j = 0; j < m_CountV; ++j) {
    const VemoBezier2Line3 d = DiffNet((*m_Bez)[j].Pos);
    for (unsigned char i = 0; i < m_CountU; ++i) {
      grid[i][j].DiffU = tu.LineD2.Pos(d, m_TessU.Numer(i), m_TessU.Num);
    }
  }
}

void VemoTessCoreGenFaceStd::MakeCrossU() {
  const VemoTessUtil& tu = *m_Tu;
  VemoTessCoreInfo1_SurfacePosDiff** grid = m_RectUV[0].TessDiff();
  for (unsigned char j = 0; j < m_CountV; ++j) {
    const VemoBezier3Line3& c = (*m_Bez)[j].Cross;
    for (unsigned char i = 0; i < m_CountU; ++i) {
      grid[i][j].DiffV = tu.LineD3.Pos(c, m_TessU.Numer(i), m_TessU.Num);
    }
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
    MakeBez_PosMain(kTop, m, m_TessU.Numer(m), m_TessU.Num, j, 2, 1);
  }
}

void VemoTessCoreGenFaceStd::MakeBez_CrossV() {
  const BezCrossInfo bottom = MakeBez_CrossInit(kBottom);
  const BezCrossInfo top = MakeBez_CrossInit(kTop);
  for (unsigned char j = 0; j < m_CountU; ++j) {
    const unsigned char m = static_cast<unsigned char>(m_CountU - 1 - j);
    VemoTessCoreInfo1_SurfaceBezOne& b = (*m_Bez)[j];
    b.Cross[0] = b.Tan[0];
    b.Cross[3] = -b.Tan[1];
    MakeBez_CrossMain(kBottom, j, m_TessU.Numer(j), m_TessU.Num, j, 1, 0, false, bottom);
    MakeBez_CrossMain(kTop, m, m_TessU.Numer(m), m_TessU.Num, j, 2, 1, true, top);
  }
}

void VemoTessCoreGenFaceStd::MakePosV() {
  const VemoTessUtil& tu = *m_Tu;
  VemoTessCoreInfo1_SurfacePosDiff** grid = m_RectUV[1].TessDiff();
  for (unsigned char i = 0; i < m_CountU; ++i) {
    const VemoBezier3Line3& c = (*m_Bez)[i].Pos;
    VemoTessCoreInfo1_SurfacePosDiff* row = grid[i];
    for (unsigned char j = 0; j < m_CountV; ++j) {
      row[j].Pos = tu.LineD3.Pos(c, m_TessV.Numer(j), m_TessV.Num);
    }
  }
}

void VemoTessCoreGenFaceStd::MakeTanV() {
  const VemoTessUtil& tu = *m_Tu;
  VemoTessCoreInfo1_SurfacePosDiff** grid = m_RectUV[1].TessDiff();
  for (unsigned char i = 0; i < m_CountU; ++i) {
    const VemoBezier2Line3 d = DiffNet((*m_Bez)[i].Pos);
    VemoTessCoreInfo1_SurfacePosDiff* row = grid[i];
    for (unsigned char j = 0; j < m_CountV; ++j) {
      row[j].DiffV = tu.LineD2.Pos(d, m_TessV.Numer(j), m_TessV.Num);
    }
  }
}

void VemoTessCoreGenFaceStd::MakeCrossV() {
  const VemoTessUtil& tu = *m_Tu;
  VemoTessCoreInfo1_SurfacePosDiff** grid = m_RectUV[1].TessDiff();
  for (unsigned char i = 0; i < m_CountU; ++i) {
    const VemoBezier3Line3& c = (*m_Bez)[i].Cross;
    VemoTessCoreInfo1_SurfacePosDiff* row = grid[i];
    for (unsigned char j = 0; j < m_CountV; ++j) {
      row[j].DiffU = tu.LineD3.Pos(c, m_TessV.Numer(j), m_TessV.Num);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Blend: S = (v(1 - v) U + u(1 - u) V) / (u(1 - u) + v(1 - v)).

void VemoTessCoreGenFaceStd::ExecMain_Pos() {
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
    for (unsigned char j = 0; j < m_CountV; ++j) {
      const double wv = tu.Denom.Result(m_TessV.Numer(j), m_TessV.Num);
      VemoVec3 s = VemoVecOp::Scale(gridU[i][j].Pos, wv);
      s += VemoVecOp::Scale(gridV[i][j].Pos, wu);
      s /= wu + wv;
      if (type == VemoTessCoreInfo1_SurfaceRect::TypeDiff) m_Rect->TessDiff()[i][j].Pos = s;
      else m_Rect->TessNormal()[i][j].Pos = s;
    }
  }
}

// Su = (nu d - n du) / d^2 and Sv alike, with n and d the numerator and denominator of the blend
// and du, dv the derivatives 1 - 2u, 1 - 2v of the weights.
void VemoTessCoreGenFaceStd::ExecMain_Diff() {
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
      VemoVec3 n = VemoVecOp::Scale(a.Pos, wv);
      n += VemoVecOp::Scale(b.Pos, wu);
      const double d = wu + wv;
      VemoVec3 nu = VemoVecOp::Scale(a.DiffU, wv);
      nu += VemoVecOp::Scale(b.DiffU, wu);
      nu += VemoVecOp::Scale(b.Pos, du);
      VemoVec3 nv = VemoVecOp::Scale(b.DiffV, wu);
      nv += VemoVecOp::Scale(a.DiffV, wv);
      nv += VemoVecOp::Scale(a.Pos, dv);
      const double dSq = d * d;
      const VemoVec3 su = (VemoVecOp::Scale(nu, d) - VemoVecOp::Scale(n, du)) / dSq;
      const VemoVec3 sv = (VemoVecOp::Scale(nv, d) - VemoVecOp::Scale(n, dv)) / dSq;
      if (type == VemoTessCoreInfo1_SurfaceRect::TypeDiff) {
        m_Rect->TessDiff()[i][j].DiffU = su;
        m_Rect->TessDiff()[i][j].DiffV = sv;
      } else {
        unsigned char status;
        m_Rect->TessNormal()[i][j].Normal = VemoVecOp::Cross(su, sv).Normalize(status);
      }
    }
  }
}
