// Inner control data: the stage driver, the pass core and the passes of standard surfaces.
#include "subdivision/VemoSubdivObjMakeInner.h"

#include <cmath>
#include <memory>

#include "elements/VemoElmObjInfo_EdgeOuter.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_SurfaceInner.h"
#include "foundation/VemoRow.h"
#include "foundation/VemoTessUtil.h"
#include "foundation/VemoVecOp.h"
#include "subdivision/VemoSubdivObjBezierLine.h"
#include "subdivision/VemoSubdivObjChordSpeed.h"
#include "subdivision/VemoSubdivObjSpeedModel.h"
#include "subdivision/VemoSubdivObjUnit.h"

namespace {

using Inner = VemoElmObjInfo_SurfaceInner;
using Outer = VemoElmObjInfo_EdgeOuter;
using Kind = VemoElmObjInfo_SurfaceKind;

// A bent leg makes cosine exactly 0.25 with its chord, or exactly -0.3 with its wing vector.
constexpr double kChordCos = 0.25;
const double kChordSin = std::sqrt(0.9375);
constexpr double kWingCos = -0.3;
const double kWingSin = std::sqrt(0.91);

// Unit vectors of dimensionless sums and cross products of unit vectors.
VemoVec3 Unit(const VemoVec3& v) { return v.Normalize(); }

// The leg `leg` (from `base` to `ctl`) turned, in the plane of leg and reference direction,
// to the direction cos r + sin n; its length kept. A leg of length 0 stays and passes.
bool BendLeg(const VemoVec3& base, VemoVec3& ctl, const VemoVec3& ref, double cosMin,
             double cosValue, double sinValue) {
  const VemoVec3 leg = ctl - base;
  const double l = leg.Length();
  if (!(l > 0.0)) return true;
  const VemoVec3 t = leg / l;
  if (VemoVecOp::Dot(t, ref) >= cosMin) return true;
  const VemoVec3 n = Unit(VemoVecOp::Cross(VemoVecOp::Cross(ref, t), ref));
  VemoVec3 dir = VemoVecOp::Scale(ref, cosValue);
  dir += VemoVecOp::Scale(n, sinValue);
  ctl = base + VemoVecOp::Scale(dir, l);
  return false;
}

// Sample positions in a side's rows: at 1/4, 1/2, 3/4 (EdgePnt4) and 1/3, 2/3 (EdgePnt3) of the
// whole edge, for a standard and for an extended edge.
constexpr unsigned short kPnt4Std[3] = {0, 1, 2};
constexpr unsigned short kPnt4Ext[3] = {1, 3, 5};
constexpr unsigned short kPnt3Std[2] = {0, 1};
constexpr unsigned short kPnt3Ext[2] = {1, 3};

}  // namespace

void VemoSubdivObjMakeInner::Exec(VemoSubdivObjInfo1_Object& info,
                                  VemoSubdivObjTmpMakePatch& samples,
                                  VemoSubdiv2GenObjInfo_Object& net) {
  m_Info = &info;
  m_Sample = &samples;
  m_Gen = &net;
  unsigned short maxCorners = 0;
  PreProc(maxCorners);
  const std::unique_ptr<VemoBezier3Line3[]> scratch = VemoRow::New<VemoBezier3Line3>(maxCorners);
  ExecMainU(scratch.get());
  ExecMainV(scratch.get());
  Correct();
}

void VemoSubdivObjMakeInner::PreProc(unsigned short& maxCorners) const {
  const VemoTopoN_Surface& surfaces = m_Info->Topo->Surface;
  maxCorners = 0;
  for (unsigned long s = 0; s < surfaces.NumSurface(); ++s) {
    if (surfaces[s].NumSurfaceVertex > maxCorners) maxCorners = surfaces[s].NumSurfaceVertex;
  }
}

// The n-gon passes use the scratch cubics.
void VemoSubdivObjMakeInner::ExecMainU(VemoBezier3Line3* const scratch) {
  const VemoTopoN_Surface& surfaces = m_Info->Topo->Surface;
  for (unsigned long s = 0; s < surfaces.NumSurface(); ++s) {
    if (surfaces[s].SurfaceType == Kind::Standard) ExecMainU_Standard(s);
    if (surfaces[s].SurfaceType == Kind::NPolygon) ExecMainU_NPolygon(s, scratch);
    if (surfaces[s].SurfaceType == Kind::PairNPolyU) ExecMainU_PairNPolyU(s);
    if (surfaces[s].SurfaceType == Kind::PairNPolyV) ExecMainU_PairNPolyV(s);
    if (surfaces[s].SurfaceType == Kind::PairNPolyUV) ExecMainU_PairNPolyUV(s);
  }
}

void VemoSubdivObjMakeInner::ExecMainV(VemoBezier3Line3* const scratch) {
  const VemoTopoN_Surface& surfaces = m_Info->Topo->Surface;
  for (unsigned long s = 0; s < surfaces.NumSurface(); ++s) {
    if (surfaces[s].SurfaceType == Kind::Standard) ExecMainV_Standard(s);
    if (surfaces[s].SurfaceType == Kind::NPolygon) ExecMainV_NPolygon(s, scratch);
    if (surfaces[s].SurfaceType == Kind::PairNPolyU) ExecMainV_PairNPolyU(s);
    if (surfaces[s].SurfaceType == Kind::PairNPolyV) ExecMainV_PairNPolyV(s);
    if (surfaces[s].SurfaceType == Kind::PairNPolyUV) ExecMainV_PairNPolyUV(s);
  }
}

void VemoSubdivObjMakeInner::Correct() {
  CorrectEdge();
  CorrectNPolygon();
  CorrectPairNPoly();
}

// A quad whose sides are smooth and whose corners are smooth vertices among quads (a stretch of
// surface with no crease, n-gon or open side near) fits its rows and cross curves with the
// sample parameters as reference.
bool VemoSubdivObjMakeInner::IsSampleReference(unsigned long s) const {
  const VemoTopoN_Object& topo = *m_Info->Topo;
  const VemoTopoN_SurfaceOne& surface = topo.Surface[s];
  for (unsigned short c = 0; c < 4; ++c) {
    if (!topo.Edge[surface.Unit[c].EdgeNo].IsSmooth) return false;
    if (!VemoSubdivObjSpeedModel::IsQuadFan(topo, topo.Vertex[surface.Unit[c].VertexNo]))
      return false;
  }
  return true;
}

// A surface whose limit curves are single cubics, as long as the fold tests made none of its
// smooth sides sharp: the clamp that did so turned the side's end legs off its limit curve.
bool VemoSubdivObjMakeInner::IsCubicSurface(unsigned long s) const {
  if (!(s < m_Info->IsCubicSurface.size() && m_Info->IsCubicSurface[s] != 0)) return false;
  const VemoTopoN_Object& topo = *m_Info->Topo;
  const VemoTopoN_SurfaceOne& surface = topo.Surface[s];
  for (unsigned short c = 0; c < surface.NumSurfaceVertex; ++c) {
    const unsigned long e = surface.Unit[c].EdgeNo;
    if (m_Info->IsCubicEdge[e] == 1 && !topo.Edge[e].IsSmooth) return false;
  }
  return true;
}

void VemoSubdivObjMakeInner::ExecMainU_Standard(unsigned long s) {
  VemoVec3 e1[3], e2[3], e3[2], e4[2], grid[9];
  VemoVec3 wingStart[2], wingEnd[2], vecStart[2], vecEnd[2];
  bool ok[2];
  GetEdgePntU_Standard(s, e1, e2, e3, e4);
  GetInnerPntU_Standard(s, grid);
  GetWingVecU_Standard(s, wingStart, wingEnd);
  // A cubic surface's fits take the sample parameters whatever the reference.
  m_IsCubic = IsCubicSurface(s);
  m_IsSampleReference = !m_IsCubic && IsSampleReference(s);
  ExecCore(e1, e2, e3, e4, grid, wingStart, wingEnd, vecStart, vecEnd, ok);
  m_IsSampleReference = false;
  m_IsCubic = false;
  SetVecU_Standard(s, vecStart, vecEnd);
  UnsmoothU_Standard(s, ok);
}

void VemoSubdivObjMakeInner::ExecMainV_Standard(unsigned long s) {
  VemoVec3 e1[3], e2[3], e3[2], e4[2], grid[9];
  VemoVec3 wingStart[2], wingEnd[2], vecStart[2], vecEnd[2];
  bool ok[2];
  GetEdgePntV_Standard(s, e1, e2, e3, e4);
  GetInnerPntV_Standard(s, grid);
  GetWingVecV_Standard(s, wingStart, wingEnd);
  // A cubic surface's fits take the sample parameters whatever the reference.
  m_IsCubic = IsCubicSurface(s);
  m_IsSampleReference = !m_IsCubic && IsSampleReference(s);
  ExecCore(e1, e2, e3, e4, grid, wingStart, wingEnd, vecStart, vecEnd, ok);
  m_IsSampleReference = false;
  m_IsCubic = false;
  SetVecV_Standard(s, vecStart, vecEnd);
  UnsmoothV_Standard(s, ok);
}

// U pass: rows from side 0 to side 2, cross curves from side 3 to side 1.
void VemoSubdivObjMakeInner::GetEdgePntU_Standard(unsigned long s, VemoVec3* const e1,
                                                  VemoVec3* const e2, VemoVec3* const e3,
                                                  VemoVec3* const e4) const {
  GetEdgePnt_Side(s, 0, 3, e1);
  GetEdgePnt_Side(s, 1, 2, e4);
  GetEdgePnt_Side(s, 2, 3, e2);
  GetEdgePnt_Side(s, 3, 2, e3);
}

// V pass: rows from side 3 to side 1, cross curves from side 0 to side 2.
void VemoSubdivObjMakeInner::GetEdgePntV_Standard(unsigned long s, VemoVec3* const e1,
                                                  VemoVec3* const e2, VemoVec3* const e3,
                                                  VemoVec3* const e4) const {
  GetEdgePnt_Side(s, 0, 2, e3);
  GetEdgePnt_Side(s, 1, 3, e2);
  GetEdgePnt_Side(s, 2, 2, e4);
  GetEdgePnt_Side(s, 3, 3, e1);
}

// Sides 0 and 1 run with the surface's parameter, sides 2 and 3 against it; an edge stored the
// other way round flips that once more.
void VemoSubdivObjMakeInner::GetEdgePnt_Side(unsigned long s, unsigned short side,
                                             unsigned short numPnt, VemoVec3* const out) const {
  const VemoTopoN_SurfaceUnit& unit = m_Info->Topo->Surface[s].Unit[side];
  const unsigned char kind = m_Gen->Topo->Edge[unit.EdgeNo].EdgeType;
  if (kind != VemoElmObjInfo_EdgeKind::Std && kind != VemoElmObjInfo_EdgeKind::Ext) return;
  const bool isStd = kind == VemoElmObjInfo_EdgeKind::Std;
  const bool isThree = numPnt == 3;
  const unsigned short* idx =
      isThree ? (isStd ? kPnt4Std : kPnt4Ext) : (isStd ? kPnt3Std : kPnt3Ext);
  const auto row = isThree ? m_Sample->EdgePnt4[unit.EdgeNo] : m_Sample->EdgePnt3[unit.EdgeNo];
  const bool isForward = (side <= 1) != unit.IsRevEdge;
  for (unsigned short i = 0; i < numPnt; ++i) {
    out[i] = row[idx[isForward ? i : numPnt - 1 - i]];
  }
}

void VemoSubdivObjMakeInner::GetInnerPntU_Standard(unsigned long s, VemoVec3* const grid) const {
  const VemoVec3* pos = m_Info->Geom.Surface[s].Unit[0].Pos;
  for (unsigned char k = 0; k < 9; ++k) grid[k] = pos[k];
}

void VemoSubdivObjMakeInner::GetInnerPntV_Standard(unsigned long s, VemoVec3* const grid) const {
  const VemoVec3* pos = m_Info->Geom.Surface[s].Unit[0].Pos;
  for (unsigned char r = 0; r < 3; ++r) {
    for (unsigned char c = 0; c < 3; ++c) grid[3 * r + c] = pos[3 * c + r];
  }
}

// U: the bottom side at corners 0 and 1, the top side at corners 3 and 2.
void VemoSubdivObjMakeInner::GetWingVecU_Standard(unsigned long s, VemoVec3* const first,
                                                  VemoVec3* const second) const {
  first[0] = GetWingVec(s, 0, 0);
  second[0] = GetWingVec(s, 1, 0);
  first[1] = GetWingVec(s, 3, 2);
  second[1] = GetWingVec(s, 2, 2);
}

// V: the left side at corners 0 and 3, the right side at corners 1 and 2.
void VemoSubdivObjMakeInner::GetWingVecV_Standard(unsigned long s, VemoVec3* const first,
                                                  VemoVec3* const second) const {
  first[0] = GetWingVec(s, 0, 3);
  second[0] = GetWingVec(s, 3, 3);
  first[1] = GetWingVec(s, 1, 1);
  second[1] = GetWingVec(s, 2, 1);
}

// The corner is end 0 of the edge when it is the side's first corner on an edge stored in the
// side's direction, or its second corner on a reversed one.
VemoVec3 VemoSubdivObjMakeInner::GetWingVec(unsigned long s, unsigned short corner,
                                            unsigned short side) const {
  const VemoTopoN_SurfaceOne& surface = m_Info->Topo->Surface[s];
  const VemoTopoN_SurfaceUnit& unit = surface.Unit[side];
  const VemoTopoN_Object& topo = *m_Gen->Topo;
  const VemoVec3& p = topo.Vertex[surface.Unit[corner].VertexNo].Pos;
  const bool isEnd0 = (corner == side) != unit.IsRevEdge;
  const VemoVec3* outer = m_Gen->Geom.Edge[unit.EdgeNo].Outer;
  const unsigned char slot = isEnd0
                                 ? Outer::Std_Start_Pos()
                                 : (topo.Edge[unit.EdgeNo].EdgeType == VemoElmObjInfo_EdgeKind::Std
                                        ? Outer::Std_End_Pos()
                                        : Outer::Ext_End_Pos());
  return VemoSubdivObjUnit::Of(outer[slot] - p, EdgeChord(unit.EdgeNo));
}

double VemoSubdivObjMakeInner::EdgeChord(unsigned long e) const {
  const VemoTopoN_Object& topo = *m_Gen->Topo;
  const VemoTopoN_EdgeOne& edge = topo.Edge[e];
  return (topo.Vertex[edge.Side[1].VertexNo].Pos - topo.Vertex[edge.Side[0].VertexNo].Pos).Length();
}

// The left side runs downwards in V and the right side upwards.
void VemoSubdivObjMakeInner::SetVecU_Standard(unsigned long s, const VemoVec3* const vecStart,
                                              const VemoVec3* const vecEnd) {
  VemoVec3* inner = m_Gen->Geom.Surface[s].Inner;
  inner[Inner::Std_LeftEnd_Vec()] = vecStart[0];
  inner[Inner::Std_LeftStart_Vec()] = vecStart[1];
  inner[Inner::Std_RightStart_Vec()] = vecEnd[0];
  inner[Inner::Std_RightEnd_Vec()] = vecEnd[1];
}

// The bottom side runs rightwards in U and the top side leftwards.
void VemoSubdivObjMakeInner::SetVecV_Standard(unsigned long s, const VemoVec3* const vecStart,
                                              const VemoVec3* const vecEnd) {
  VemoVec3* inner = m_Gen->Geom.Surface[s].Inner;
  inner[Inner::Std_BottomStart_Vec()] = vecStart[0];
  inner[Inner::Std_BottomEnd_Vec()] = vecStart[1];
  inner[Inner::Std_TopEnd_Vec()] = vecEnd[0];
  inner[Inner::Std_TopStart_Vec()] = vecEnd[1];
}

void VemoSubdivObjMakeInner::UnsmoothU_Standard(unsigned long s, const bool* const ok) {
  if (!ok[0]) Unsmooth(s, 3);
  if (!ok[1]) Unsmooth(s, 1);
}

void VemoSubdivObjMakeInner::UnsmoothV_Standard(unsigned long s, const bool* const ok) {
  if (!ok[0]) Unsmooth(s, 0);
  if (!ok[1]) Unsmooth(s, 2);
}

void VemoSubdivObjMakeInner::Unsmooth(unsigned long s, unsigned short side) {
  m_Gen->Topo->Edge[m_Info->Topo->Surface[s].Unit[side].EdgeNo].IsSmooth = false;
}

// All eight tests run, whatever the earlier ones found: a leg bent by the chord test is then
// tested against its wing vector in its bent direction.
void VemoSubdivObjMakeInner::ExecCore(VemoVec3* const e1, VemoVec3* const e2, VemoVec3* const e3,
                                      VemoVec3* const e4, VemoVec3* const grid,
                                      VemoVec3* const wingStart, VemoVec3* const wingEnd,
                                      VemoVec3* const vecStart, VemoVec3* const vecEnd,
                                      bool* const ok) const {
  VemoBezier3Line3 rows[3];
  VemoBezier3Line3 cross[2];
  MakeThreeBezier(e1, e2, grid, rows);
  MakeTwoBezier(e3, e4, rows, cross);
  bool chordStart[2], chordEnd[2], wingStartOk[2], wingEndOk[2];
  // Both chord tests judge the cross curve as fitted, so neither end's bend depends on which end
  // of the curve comes first (a cage with its corner lists reversed runs its curves the other
  // way).
  for (unsigned char j = 0; j < 2; ++j) {
    // A sound curve passes both chord tests as it is: one test of it serves both ends.
    if (VemoSubdivObjChordSpeed::IsSound(cross[j][0], cross[j][1], cross[j][2], cross[j][3])) {
      chordStart[j] = true;
      chordEnd[j] = true;
      continue;
    }
    VemoBezier3Line3 endBent = cross[j];
    chordStart[j] = CorrectBezier0_Start(cross[j]);
    chordEnd[j] = CorrectBezier0_End(endBent);
    cross[j][2] = endBent[2];
  }
  for (unsigned char j = 0; j < 2; ++j) {
    wingStartOk[j] = CorrectBezier1_Start(cross[j], wingStart[j]);
    wingEndOk[j] = CorrectBezier1_End(cross[j], wingEnd[j]);
  }
  ok[0] = chordStart[0] & chordStart[1] & wingStartOk[0] & wingStartOk[1];
  ok[1] = chordEnd[0] & chordEnd[1] & wingEndOk[0] & wingEndOk[1];
  SetVec(cross, vecStart, vecEnd);
}

// A regular surface's rows and cross curves are cubics at the sample parameters.
VemoBezier3Line3 VemoSubdivObjMakeInner::Fit(VemoSubdivObjBezierLine& fit,
                                             const VemoVec3* const pnt) const {
  if (m_IsCubic) return fit.ExecCubic(pnt);
  fit.DampSteep = true;
  return fit.Exec(pnt, m_IsSampleReference ? VemoSubdivObjBezierLine::kSampleParam : nullptr,
                  m_ReferenceTol);
}

void VemoSubdivObjMakeInner::Fit(VemoSubdivObjBezierLine& fit, const VemoVec3* const a,
                                 const VemoVec3* const b, VemoBezier3Line3* const curves) const {
  if (m_IsCubic) {
    fit.ExecCubic(a, b, curves);
    return;
  }
  fit.DampSteep = true;
  fit.Exec(a, b, m_IsSampleReference ? VemoSubdivObjBezierLine::kSampleParam : nullptr,
           m_ReferenceTol, curves);
}

// Row curve i runs from e1[i] through grid points i, 3 + i, 6 + i to e2[i]. Rows 0 and 1 are
// fitted side by side, row 2 alone.
void VemoSubdivObjMakeInner::MakeThreeBezier(VemoVec3* const e1, VemoVec3* const e2,
                                             VemoVec3* const grid,
                                             VemoBezier3Line3* const rows) const {
  VemoSubdivObjBezierLine fit;
  VemoVec3 pnt[3][5];
  for (unsigned char i = 0; i < 3; ++i) {
    pnt[i][0] = e1[i];
    pnt[i][1] = grid[i];
    pnt[i][2] = grid[3 + i];
    pnt[i][3] = grid[6 + i];
    pnt[i][4] = e2[i];
  }
  Fit(fit, pnt[0], pnt[1], rows);
  rows[2] = Fit(fit, pnt[2]);
}

// Cross curve k - 1 runs from e3[k - 1] through the three row curves at k/3 to e4[k - 1]; both
// are fitted side by side.
void VemoSubdivObjMakeInner::MakeTwoBezier(VemoVec3* const e3, VemoVec3* const e4,
                                           VemoBezier3Line3* const rows,
                                           VemoBezier3Line3* const cross) const {
  const VemoTessUtil_LineD3& table = gVemoTessUtil->LineD3;
  VemoSubdivObjBezierLine fit;
  VemoVec3 pnt[2][5];
  for (unsigned char k = 1; k <= 2; ++k) {
    pnt[k - 1][0] = e3[k - 1];
    for (unsigned char i = 0; i < 3; ++i) pnt[k - 1][1 + i] = table.Pos(rows[i], k, 3);
    pnt[k - 1][4] = e4[k - 1];
  }
  Fit(fit, pnt[0], pnt[1], cross);
}

// The chord tests leave a cross curve that keeps moving along its chord as it is: a stretched
// or flattened cage turns such legs far from their chords.
bool VemoSubdivObjMakeInner::CorrectBezier0_Start(VemoBezier3Line3& curve) {
  if (VemoSubdivObjChordSpeed::IsSound(curve[0], curve[1], curve[2], curve[3])) return true;
  return BendLeg(
      curve[0], curve[1],
      VemoSubdivObjUnit::Of(curve[3] - curve[0], VemoSubdivObjUnit::PolygonLength(&curve[0], 4)),
      kChordCos, kChordCos, kChordSin);
}

bool VemoSubdivObjMakeInner::CorrectBezier0_End(VemoBezier3Line3& curve) {
  if (VemoSubdivObjChordSpeed::IsSound(curve[0], curve[1], curve[2], curve[3])) return true;
  return BendLeg(
      curve[3], curve[2],
      VemoSubdivObjUnit::Of(curve[0] - curve[3], VemoSubdivObjUnit::PolygonLength(&curve[0], 4)),
      kChordCos, kChordCos, kChordSin);
}

bool VemoSubdivObjMakeInner::CorrectBezier1_Start(VemoBezier3Line3& curve, const VemoVec3& wing) {
  return BendLeg(curve[0], curve[1], wing, kWingCos, kWingCos, kWingSin);
}

bool VemoSubdivObjMakeInner::CorrectBezier1_End(VemoBezier3Line3& curve, const VemoVec3& wing) {
  return BendLeg(curve[3], curve[2], wing, kWingCos, kWingCos, kWingSin);
}

void VemoSubdivObjMakeInner::SetVec(const VemoBezier3Line3* const cross, VemoVec3* const vecStart,
                                    VemoVec3* const vecEnd) {
  for (unsigned char j = 0; j < 2; ++j) {
    vecStart[j] = cross[j][1] - cross[j][0];
    vecEnd[j] = cross[j][2] - cross[j][3];
  }
}
