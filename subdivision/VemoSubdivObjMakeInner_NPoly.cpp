// Inner control data of n-gons: the U and V passes of every sub-quad around the origin and the
// correction that gives both sides of every radial curve one tangent plane.
#include <cmath>

#include "elements/VemoElmObjInfo_EdgeOuter.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_SurfaceInner.h"
#include "foundation/VemoTessUtil.h"
#include "foundation/VemoVecOp.h"
#include "subdivision/VemoSubdivObjMakeInner.h"
#include "subdivision/VemoSubdivObjMakeNPolyEdge.h"
#include "subdivision/VemoSubdivObjUnit.h"

namespace {

using Inner = VemoElmObjInfo_SurfaceInner;
using Outer = VemoElmObjInfo_EdgeOuter;

// Unit vectors of dimensionless sums and cross products of unit vectors.
VemoVec3 Unit(const VemoVec3& v) { return v.Normalize(); }

VemoVec3 Mid(const VemoVec3& a, const VemoVec3& b) { return VemoVecOp::Scale(a + b, 0.5); }

// The inner row of surface s and its side count.
VemoVec3* Row(const VemoSubdiv2GenObjInfo_Object& net, unsigned long s) {
  return net.Geom.Surface[s].Inner;
}
unsigned short Sides(const VemoSubdivObjInfo1_Object& info, unsigned long s) {
  return info.Topo->Surface[s].NumSurfaceVertex;
}

// Steps back one corner around an n-gon of n sides, wrapping at zero: for c = 0 and n = 5, (0 + 5
// - 1) % 5 gives 4. n must be non-zero.
unsigned short Prev(unsigned short c, unsigned short n) {
  return static_cast<unsigned short>((c + n - 1) % n);
}

// The grid moved by the offsets of its row ends: row k (k = 0..2) runs from offset a[k] to
// b[k], point r of it (at (r + 1)/4 along the row) takes (1 - (r + 1)/4) a[k] + (r + 1)/4 b[k].
// grid[3r + k] is point r of row k, limit point 3r + k (3k + r when transposed).
void BlendGrid(const VemoVec3* const limit, bool isTransposed, const VemoVec3* const a,
               const VemoVec3* const b, VemoVec3* const grid) {
  // Point r of each row sits at w = (r + 1)/4, so the rows are sampled at 1/4, 1/2 and 3/4. For r
  // = 1, w = 0.5 and the point takes half of a[k] and half of b[k].
  for (unsigned char r = 0; r < 3; ++r) {
    const double w = 0.25 * static_cast<double>(r + 1);
    for (unsigned char k = 0; k < 3; ++k) {
      // Transposing swaps the limit grid's two indices. For r = 0, k = 2 the untransposed read is
      // limit[2] and the transposed one is limit[6], while the grid slot stays grid[2].
      const VemoVec3& p = limit[isTransposed ? 3 * k + r : 3 * r + k];
      grid[3 * r + k] = p + VemoVecOp::Scale(a[k], 1.0 - w) + VemoVecOp::Scale(b[k], w);
    }
  }
}

}  // namespace

// ---- Passes ----

void VemoSubdivObjMakeInner::ExecMainU_NPolygon(unsigned long s, VemoBezier3Line3* const radials) {
  // Every radial curve is built before any sub-quad, because sub-quad c reads radial c and radial
  // c - 1. Sub-quad 0 reads radial n - 1, which a single combined loop would not have built yet.
  const unsigned short n = m_Info->Topo->Surface[s].NumSurfaceVertex;
  for (unsigned short c = 0; c < n; ++c) MakeBezierLine_NPolygon(s, c, radials[c]);
  for (unsigned short c = 0; c < n; ++c) {
    VemoVec3 e1[3], e2[3], e3[2], e4[2], a[3], b[3], grid[9];
    VemoVec3 wingStart[2], wingEnd[2], vecStart[2], vecEnd[2];
    bool ok[2];
    // The order is fixed. The edge points yield the row-end offsets a and b that the grid blend
    // needs. The wing vectors come next, then ExecCore, whose vecStart, vecEnd and ok results are
    // stored and checked in the last two calls.
    GetEdgePntU_NPolygon(s, c, radials, e1, e2, e3, e4, a, b);
    GetInnerPntU_NPolygon(s, c, a, b, grid);
    GetWingVecU_NPolygon(s, c, wingStart, wingEnd);
    ExecCore(e1, e2, e3, e4, grid, wingStart, wingEnd, vecStart, vecEnd, ok);
    SetVecU_NPolygon(s, c, vecStart, vecEnd);
    UnsmoothU_NPolygon(s, c, ok);
  }
}

// The V pass runs the same steps as the U pass with the roles of the two radials swapped. It uses
// the transposed limit grid, the left and right wings, and the other group of inner slots.
void VemoSubdivObjMakeInner::ExecMainV_NPolygon(unsigned long s, VemoBezier3Line3* const radials) {
  const unsigned short n = m_Info->Topo->Surface[s].NumSurfaceVertex;
  for (unsigned short c = 0; c < n; ++c) MakeBezierLine_NPolygon(s, c, radials[c]);
  for (unsigned short c = 0; c < n; ++c) {
    VemoVec3 e1[3], e2[3], e3[2], e4[2], a[3], b[3], grid[9];
    VemoVec3 wingStart[2], wingEnd[2], vecStart[2], vecEnd[2];
    bool ok[2];
    GetEdgePntV_NPolygon(s, c, radials, e1, e2, e3, e4, a, b);
    GetInnerPntV_NPolygon(s, c, a, b, grid);
    GetWingVecV_NPolygon(s, c, wingStart, wingEnd);
    ExecCore(e1, e2, e3, e4, grid, wingStart, wingEnd, vecStart, vecEnd, ok);
    SetVecV_NPolygon(s, c, vecStart, vecEnd);
    UnsmoothV_NPolygon(s, c, ok);
  }
}

// Radial c runs from the n-gon's origin (control 0) to the outer centre point of the edge on side
// c (control 3). The two middle controls come from the surface's inner row.
void VemoSubdivObjMakeInner::MakeBezierLine_NPolygon(unsigned long s, unsigned short c,
                                                     VemoBezier3Line3& curve) const {
  const VemoTopoN_SurfaceOne& surface = m_Info->Topo->Surface[s];
  const unsigned short n = surface.NumSurfaceVertex;
  const VemoVec3* inner = m_Gen->Geom.Surface[s].Inner;
  curve[0] = inner[Inner::NPoly_Origin_Pos(n)];
  curve[1] = inner[Inner::NPoly_RadMidIn_Pos(c, n)];
  curve[2] = inner[Inner::NPoly_RimCenter_Pos(c, n)];
  curve[3] = m_Gen->Geom.Edge[surface.Unit[c].EdgeNo].Outer[Outer::Ext_Center_Pos()];
}

// U: rows run from radial c - 1 (v = 0) to the half of side c (v = 1); cross curves from
// radial c (u = 0) to the half of side c - 1 (u = 1).
void VemoSubdivObjMakeInner::GetEdgePntU_NPolygon(unsigned long s, unsigned short c,
                                                  const VemoBezier3Line3* const radials,
                                                  VemoVec3* const e1, VemoVec3* const e2,
                                                  VemoVec3* const e3, VemoVec3* const e4,
                                                  VemoVec3* const a, VemoVec3* const b) const {
  // In U the rows start on radial p = c - 1 and the cross curves on the half of side c. So the
  // previous corner goes in as r and c goes in as q.
  const unsigned short p = Prev(c, m_Info->Topo->Surface[s].NumSurfaceVertex);
  GetEdgePnt_NPolygon(s, c, p, c, radials, e1, e2, e3, e4, a, b);
}

// V: rows run from radial c (u = 0) to the half of side c - 1 (u = 1); cross curves from
// radial c - 1 (v = 0) to the half of side c (v = 1).
void VemoSubdivObjMakeInner::GetEdgePntV_NPolygon(unsigned long s, unsigned short c,
                                                  const VemoBezier3Line3* const radials,
                                                  VemoVec3* const e1, VemoVec3* const e2,
                                                  VemoVec3* const e3, VemoVec3* const e4,
                                                  VemoVec3* const a, VemoVec3* const b) const {
  // V swaps the two arguments: rows start on radial c, cross curves end on the half of side c - 1.
  const unsigned short p = Prev(c, m_Info->Topo->Surface[s].NumSurfaceVertex);
  GetEdgePnt_NPolygon(s, c, c, p, radials, e1, e2, e3, e4, a, b);
}

// e1 and a come from radial r, and e2 and b from the half of side q that meets corner c. e3 holds
// radial q at 1/3 and 2/3, and e4 holds the cross samples of the half of side r at corner c. The
// unused arrays only take outputs that are thrown away.
void VemoSubdivObjMakeInner::GetEdgePnt_NPolygon(unsigned long s, unsigned short c,
                                                 unsigned short r, unsigned short q,
                                                 const VemoBezier3Line3* const radials,
                                                 VemoVec3* const e1, VemoVec3* const e2,
                                                 VemoVec3* const e3, VemoVec3* const e4,
                                                 VemoVec3* const a, VemoVec3* const b) const {
  const VemoTessUtil_LineD3& table = gVemoTessUtil->LineD3;
  VemoVec3 unusedCross[2], unusedRow[3], unusedOffset[3];
  GetRadialPnt_NPolygon(s, r, radials, e1, a);
  GetHalfPnt_NPolygon(s, q, c, e2, b, unusedCross);
  e3[0] = table.Pos(radials[q], 1, 3);
  e3[1] = table.Pos(radials[q], 2, 3);
  GetHalfPnt_NPolygon(s, r, c, unusedRow, unusedOffset, e4);
}

// Limit point k (0 nearest the rim) of radial r lies at (3 - k)/4 from O.
void VemoSubdivObjMakeInner::GetRadialPnt_NPolygon(unsigned long s, unsigned short r,
                                                   const VemoBezier3Line3* const radials,
                                                   VemoVec3* const pnt,
                                                   VemoVec3* const offset) const {
  // Point k is taken at k/4 from the origin and paired with limit[3 - k]. k = 1 gives the point at
  // 1/4 against limit[2], which lies at (3 - 2)/4 = 1/4. k = 3 pairs 3/4 with limit[0]. The offset
  // is curve point minus limit point.
  const VemoTessUtil_LineD3& table = gVemoTessUtil->LineD3;
  const VemoVec3* limit = m_Info->Geom.Surface[s].Unit[r].Radial->Pos;
  for (unsigned char k = 1; k <= 3; ++k) {
    pnt[k - 1] = table.Pos(radials[r], k, 4);
    offset[k - 1] = pnt[k - 1] - limit[3 - k];
  }
}

// The edge samples run from end 0 to end 1: from the centre (sample 3 of 7, 2 of 5) towards
// end 0 the points at 3/8, 2/8, 1/8 are samples 2, 1, 0 and those at 2/6, 1/6 samples 1, 0;
// towards end 1 the mirrored ones. The limit references of the three points: the edge's limit
// points at 1/4, 1/2 (and 3/4) and the corner's limit position.
void VemoSubdivObjMakeInner::GetHalfPnt_NPolygon(unsigned long s, unsigned short side,
                                                 unsigned short c, VemoVec3* const row,
                                                 VemoVec3* const offset,
                                                 VemoVec3* const cross) const {
  // With l[0], l[1], l[2] the edge's limit points at 1/4, 1/2, 3/4, near is the one next to the
  // corner. The references Mid(l[1], near), near and Mid(near, corner) then stand at the same
  // fractions as row samples 3/8, 2/8 and 1/8 counted from that corner.
  const VemoTopoN_SurfaceOne& surface = m_Info->Topo->Surface[s];
  const unsigned long e = surface.Unit[side].EdgeNo;
  const bool isEnd0 = IsCornerEnd0_NPolygon(s, side, c);
  const auto pnt4 = m_Sample->EdgePnt4[e];
  const auto pnt3 = m_Sample->EdgePnt3[e];
  const VemoVec3* l = m_Info->Geom.Edge[e].Pos;
  const VemoVec3& corner = m_Info->Topo->Vertex[surface.Unit[c].VertexNo].Pos;
  const VemoVec3& near = isEnd0 ? l[0] : l[2];
  const VemoVec3 ref[3] = {Mid(l[1], near), near, Mid(near, corner)};
  for (unsigned char k = 1; k <= 3; ++k) {
    // At end 0, k = 1..3 reads samples 2, 1, 0 of the seven, walking from the centre towards the
    // corner. At end 1 it reads samples 4, 5, 6.
    row[k - 1] = pnt4[isEnd0 ? 3 - k : 3 + k];
    offset[k - 1] = row[k - 1] - ref[k - 1];
  }
  // Cross samples of the five-point set: samples 1 and 0 at end 0, samples 3 and 4 at end 1.
  for (unsigned char k = 1; k <= 2; ++k) cross[k - 1] = pnt3[isEnd0 ? 2 - k : 2 + k];
}

// Side `side` runs from its corner `side` to the next one; the edge is stored that way unless
// the unit is reversed.
bool VemoSubdivObjMakeInner::IsCornerEnd0_NPolygon(unsigned long s, unsigned short side,
                                                   unsigned short c) const {
  // This is an exclusive-or of "c is the side's own corner" and the edge reversal. For side 2 and
  // c = 3 on a reversed unit, (false) != true gives true, so corner 3 is end 0 of the stored edge.
  return (c == side) != m_Info->Topo->Surface[s].Unit[side].IsRevEdge;
}

void VemoSubdivObjMakeInner::GetInnerPntU_NPolygon(unsigned long s, unsigned short c,
                                                   const VemoVec3* const a, const VemoVec3* const b,
                                                   VemoVec3* const grid) const {
  // U reads the sub-quad's limit points in stored order, 3r + k.
  BlendGrid(m_Info->Geom.Surface[s].Unit[c].Pos, false, a, b, grid);
}

void VemoSubdivObjMakeInner::GetInnerPntV_NPolygon(unsigned long s, unsigned short c,
                                                   const VemoVec3* const a, const VemoVec3* const b,
                                                   VemoVec3* const grid) const {
  // V reads the same limit points transposed, 3k + r, so its rows follow the other direction of
  // the sub-quad.
  BlendGrid(m_Info->Geom.Surface[s].Unit[c].Pos, true, a, b, grid);
}

void VemoSubdivObjMakeInner::GetWingVecU_NPolygon(unsigned long s, unsigned short c,
                                                  VemoVec3* const wingStart,
                                                  VemoVec3* const wingEnd) const {
  // Wing 0 comes from radial c - 1 and wing 1 from the half of side c at corner c, matching the U
  // rows' two ends.
  GetWingVecU_NPolygon_Bottom(s, c, wingStart[0], wingEnd[0]);
  GetWingVecU_NPolygon_Top(s, c, wingStart[1], wingEnd[1]);
}

void VemoSubdivObjMakeInner::GetWingVecV_NPolygon(unsigned long s, unsigned short c,
                                                  VemoVec3* const wingStart,
                                                  VemoVec3* const wingEnd) const {
  // Wing 0 comes from radial c and wing 1 from the half of side c - 1 at corner c.
  GetWingVecV_NPolygon_Left(s, c, wingStart[0], wingEnd[0]);
  GetWingVecV_NPolygon_Right(s, c, wingStart[1], wingEnd[1]);
}

void VemoSubdivObjMakeInner::GetWingVecU_NPolygon_Bottom(unsigned long s, unsigned short c,
                                                         VemoVec3& start, VemoVec3& end) const {
  GetWingVecRadial_NPolygon(s, Prev(c, m_Info->Topo->Surface[s].NumSurfaceVertex), start, end);
}

void VemoSubdivObjMakeInner::GetWingVecU_NPolygon_Top(unsigned long s, unsigned short c,
                                                      VemoVec3& start, VemoVec3& end) const {
  GetWingVecHalf_NPolygon(s, c, c, start, end);
}

void VemoSubdivObjMakeInner::GetWingVecV_NPolygon_Left(unsigned long s, unsigned short c,
                                                       VemoVec3& start, VemoVec3& end) const {
  GetWingVecRadial_NPolygon(s, c, start, end);
}

void VemoSubdivObjMakeInner::GetWingVecV_NPolygon_Right(unsigned long s, unsigned short c,
                                                        VemoVec3& start, VemoVec3& end) const {
  GetWingVecHalf_NPolygon(s, Prev(c, m_Info->Topo->Surface[s].NumSurfaceVertex), c, start, end);
}

void VemoSubdivObjMakeInner::GetWingVecRadial_NPolygon(unsigned long s, unsigned short r,
                                                       VemoVec3& start, VemoVec3& end) const {
  const VemoTopoN_SurfaceOne& surface = m_Info->Topo->Surface[s];
  const unsigned short n = surface.NumSurfaceVertex;
  const VemoVec3* inner = m_Gen->Geom.Surface[s].Inner;
  // The radial's rim end is the outer centre point of the edge on side r. This is the same point
  // MakeBezierLine_NPolygon puts at control 3.
  const VemoVec3& centre = m_Gen->Geom.Edge[surface.Unit[r].EdgeNo].Outer[Outer::Ext_Center_Pos()];
  // The radial curve from the rim to the origin; each leg counts as zero against its polygon.
  const VemoVec3 radial[4] = {centre, inner[Inner::NPoly_RimCenter_Pos(r, n)],
                              inner[Inner::NPoly_RadMidIn_Pos(r, n)],
                              inner[Inner::NPoly_Origin_Pos(n)]};
  // Both end legs are made unit against the full control polygon length of the radial, so the pair
  // is scaled by one reference.
  const double ref = VemoSubdivObjUnit::PolygonLength(radial, 4);
  // start is the leg leaving the origin and end is the leg leaving the rim. Each points away from
  // its own end of the curve.
  start = VemoSubdivObjUnit::Of(radial[2] - radial[3], ref);
  end = VemoSubdivObjUnit::Of(radial[1] - radial[0], ref);
}

// The half of the edge at corner c is [corner, Start, StartMid, Center] when the corner is end
// 0, [Center, EndMid, End, corner] otherwise.
void VemoSubdivObjMakeInner::GetWingVecHalf_NPolygon(unsigned long s, unsigned short side,
                                                     unsigned short c, VemoVec3& start,
                                                     VemoVec3& end) const {
  const VemoTopoN_SurfaceOne& surface = m_Info->Topo->Surface[s];
  const VemoVec3* outer = m_Gen->Geom.Edge[surface.Unit[side].EdgeNo].Outer;
  const bool isEnd0 = IsCornerEnd0_NPolygon(s, side, c);
  // The corner's end decides which middle and leg controls of the stored outer row belong to this
  // half.
  const VemoVec3& mid = outer[isEnd0 ? Outer::Ext_StartMid_Pos() : Outer::Ext_EndMid_Pos()];
  const VemoVec3& leg = outer[isEnd0 ? Outer::Ext_Start_Pos() : Outer::Ext_End_Pos()];
  // The half from the centre to the corner; each leg counts as zero against its polygon.
  const VemoVec3 half[4] = {outer[Outer::Ext_Center_Pos()], mid, leg,
                            m_Gen->Topo->Vertex[surface.Unit[c].VertexNo].Pos};
  const double ref = VemoSubdivObjUnit::PolygonLength(half, 4);
  // start leaves the edge centre and end leaves the corner, both along the half's control polygon.
  start = VemoSubdivObjUnit::Of(half[1] - half[0], ref);
  end = VemoSubdivObjUnit::Of(half[2] - half[3], ref);
}

void VemoSubdivObjMakeInner::SetVecU_NPolygon(unsigned long s, unsigned short c,
                                              const VemoVec3* const vecStart,
                                              const VemoVec3* const vecEnd) {
  const unsigned short n = m_Info->Topo->Surface[s].NumSurfaceVertex;
  const unsigned short p = Prev(c, n);
  VemoVec3* inner = m_Gen->Geom.Surface[s].Inner;
  // U writes its start vectors into radial c's left slots, inner then outer. Its end vectors go
  // into the rim-right slots of side c - 1.
  inner[Inner::NPoly_RadLeftIn_Vec(c, n)] = vecStart[0];
  inner[Inner::NPoly_RadLeftOut_Vec(c, n)] = vecStart[1];
  inner[Inner::NPoly_RimRightMid_Vec(p, n)] = vecEnd[0];
  inner[Inner::NPoly_RimRight_Vec(p, n)] = vecEnd[1];
}

void VemoSubdivObjMakeInner::SetVecV_NPolygon(unsigned long s, unsigned short c,
                                              const VemoVec3* const vecStart,
                                              const VemoVec3* const vecEnd) {
  const unsigned short n = m_Info->Topo->Surface[s].NumSurfaceVertex;
  const unsigned short p = Prev(c, n);
  VemoVec3* inner = m_Gen->Geom.Surface[s].Inner;
  // V writes its start vectors into the right slots of radial c - 1, and its end vectors into the
  // rim-left slots of side c.
  inner[Inner::NPoly_RadRightIn_Vec(p, n)] = vecStart[0];
  inner[Inner::NPoly_RadRightOut_Vec(p, n)] = vecStart[1];
  inner[Inner::NPoly_RimLeftMid_Vec(c, n)] = vecEnd[0];
  inner[Inner::NPoly_RimLeft_Vec(c, n)] = vecEnd[1];
}

void VemoSubdivObjMakeInner::UnsmoothU_NPolygon(unsigned long s, unsigned short c,
                                                const bool* const ok) {
  // Only ok[1] is read. A failure there passes the side whose rim slots this pass wrote to
  // Unsmooth, which is side c - 1 in U.
  if (!ok[1]) Unsmooth(s, Prev(c, m_Info->Topo->Surface[s].NumSurfaceVertex));
}

void VemoSubdivObjMakeInner::UnsmoothV_NPolygon(unsigned long s, unsigned short c,
                                                const bool* const ok) {
  // In V that side is c, matching the rim-left slots of side c written just before.
  if (!ok[1]) Unsmooth(s, c);
}

// ---- Correction across the radial curves ----

void VemoSubdivObjMakeInner::CorrectNPolygon() {
  const VemoTopoN_Surface& surfaces = m_Info->Topo->Surface;
  for (unsigned long s = 0; s < surfaces.NumSurface(); ++s) {
    // Only n-gon surfaces are corrected. The origin normal is computed once per surface and shared
    // by all its radials.
    if (surfaces[s].SurfaceType != VemoElmObjInfo_SurfaceKind::NPolygon) continue;
    const VemoVec3 n0 = GetOrgNormal_NPolygon(s);
    for (unsigned short j = 0; j < surfaces[s].NumSurfaceVertex; ++j) {
      const VemoVec3 ne = GetEdgeNormal_NPolygon(s, j);
      VemoVec3 left = GetVecLeftOut_NPolygon(s, j);
      VemoVec3 right = GetVecRightOut_NPolygon(s, j);
      // The outer station lies 1/3 along the radial from the rim, so the edge normal weighs 2/3
      // and the origin normal 1/3. The inner station at 2/3 swaps the weights to 1/3 and 2/3.
      CorrectNPolygonMain(GetDiffOut_NPolygon(s, j),
                          Unit(VemoVecOp::Scale(n0, 1.0 / 3.0) + VemoVecOp::Scale(ne, 2.0 / 3.0)),
                          left, right);
      // Each out pair is written back before the in pair is read. The two pairs occupy different
      // slots, so neither step sees the other's result.
      SetVecLeftOut_NPolygon(s, j, left);
      SetVecRightOut_NPolygon(s, j, right);
      left = GetVecLeftIn_NPolygon(s, j);
      right = GetVecRightIn_NPolygon(s, j);
      CorrectNPolygonMain(GetDiffIn_NPolygon(s, j),
                          Unit(VemoVecOp::Scale(n0, 2.0 / 3.0) + VemoVecOp::Scale(ne, 1.0 / 3.0)),
                          left, right);
      SetVecLeftIn_NPolygon(s, j, left);
      SetVecRightIn_NPolygon(s, j, right);
    }
  }
}

VemoVec3 VemoSubdivObjMakeInner::GetOrgNormal_NPolygon(unsigned long s) const {
  // The origin normal is derived from the surface's inner row and its side count alone.
  return VemoSubdivObjMakeNPolyEdge::OrgNormal(m_Gen->Geom.Surface[s].Inner,
                                               m_Info->Topo->Surface[s].NumSurfaceVertex);
}

// The side's whole cubic in the surface's direction (its inner controls back from the halves by
// doubling their end legs), its direction at the centre crossed with the radial leg there.
VemoVec3 VemoSubdivObjMakeInner::GetEdgeNormal_NPolygon(unsigned long s, unsigned short j) const {
  const VemoTopoN_SurfaceOne& surface = m_Info->Topo->Surface[s];
  const unsigned short n = surface.NumSurfaceVertex;
  const VemoTopoN_SurfaceUnit& unit = surface.Unit[j];
  const VemoVec3* outer = m_Gen->Geom.Edge[unit.EdgeNo].Outer;
  const VemoVec3& v0 = m_Gen->Topo->Vertex[unit.VertexNo].Pos;
  // Side j ends at corner j + 1, wrapping so that side n - 1 ends at corner 0.
  const VemoVec3& v1 = m_Gen->Topo->Vertex[surface.Unit[(j + 1) % n].VertexNo].Pos;
  // On a reversed unit the stored Start and End swap, so a is always the leg at v0 and b the leg
  // at v1.
  const VemoVec3& a = outer[unit.IsRevEdge ? Outer::Ext_End_Pos() : Outer::Ext_Start_Pos()];
  const VemoVec3& b = outer[unit.IsRevEdge ? Outer::Ext_Start_Pos() : Outer::Ext_End_Pos()];
  // Doubling a half's end leg rebuilds the whole cubic's control. A leg of (1, 0, 0) from v0 gives
  // p1 = v0 + (2, 0, 0).
  const VemoVec3 p1 = v0 + VemoVecOp::Scale(a - v0, 2.0);
  const VemoVec3 p2 = v1 + VemoVecOp::Scale(b - v1, 2.0);
  VemoBezier2Line3 diff;
  diff[0] = p1 - v0;
  diff[1] = p2 - p1;
  diff[2] = v1 - p2;
  // The derivative curve at 1/2 gives the side's direction at its centre, where the radial meets
  // it.
  const VemoVec3 t = gVemoTessUtil->LineD2.Pos(diff, 1, 2);
  // This leg runs from the edge centre to the radial's first inner control, the direction the
  // radial takes into the surface.
  const VemoVec3 leg = m_Gen->Geom.Surface[s].Inner[Inner::NPoly_RimCenter_Pos(j, n)] -
                       outer[Outer::Ext_Center_Pos()];
  return VemoSubdivObjUnit::OfCross(t, leg);
}

VemoVec3 VemoSubdivObjMakeInner::GetDiffOut_NPolygon(unsigned long s, unsigned short j) const {
  // Station 1 of 3 counted from the rim, which is the outer one.
  return GetDiffRadial_NPolygon(s, j, 1);
}

VemoVec3 VemoSubdivObjMakeInner::GetDiffIn_NPolygon(unsigned long s, unsigned short j) const {
  // Station 2 of 3 counted from the rim, which is the inner one, nearer the origin.
  return GetDiffRadial_NPolygon(s, j, 2);
}

// Radial j from the rim: M_j, RimCenter_Pos, RadMidIn_Pos, O; its differences at i/3.
VemoVec3 VemoSubdivObjMakeInner::GetDiffRadial_NPolygon(unsigned long s, unsigned short j,
                                                        unsigned char i) const {
  VemoBezier3Line3 radial;
  MakeBezierLine_NPolygon(s, j, radial);
  VemoBezier2Line3 diff;
  // The differences are taken in reverse control order, so the derivative curve runs from the rim
  // (control 3) to the origin (control 0). That makes i = 1 the station nearer the rim.
  diff[0] = radial[2] - radial[3];
  diff[1] = radial[1] - radial[2];
  diff[2] = radial[0] - radial[1];
  return gVemoTessUtil->LineD2.Pos(diff, i, 3);
}

// m is the target normal made perpendicular to the tangent; each vector keeps its length. A
// zero m leaves both vectors as they were.
void VemoSubdivObjMakeInner::CorrectNPolygonMain(const VemoVec3& d, const VemoVec3& normal,
                                                 VemoVec3& vLeft, VemoVec3& vRight) {
  // Both vectors of the pair are pushed into the same plane, the one through the tangent with
  // normal m, so the surfaces on either side of the radial share it.
  const VemoVec3 m = VemoSubdivObjUnit::OfAcross(d, normal);
  for (VemoVec3* v : {&vLeft, &vRight}) {
    // The normal component is removed and the remainder is rescaled to the old length. For v = (1,
    // 0, 1) and m = (0, 0, 1), the result is (√2, 0, 0).
    const double len = v->Length();
    *v = VemoVecOp::Scale(
        VemoSubdivObjUnit::Of(*v - VemoVecOp::Scale(m, VemoVecOp::Dot(*v, m)), len), len);
  }
}

VemoVec3 VemoSubdivObjMakeInner::GetVecLeftOut_NPolygon(unsigned long s, unsigned short j) const {
  // The slots are indexed by radial j and the side count from m_Info's topology. The values are
  // read from m_Gen's inner row.
  return Row(*m_Gen, s)[Inner::NPoly_RadLeftOut_Vec(j, Sides(*m_Info, s))];
}
VemoVec3 VemoSubdivObjMakeInner::GetVecRightOut_NPolygon(unsigned long s, unsigned short j) const {
  return Row(*m_Gen, s)[Inner::NPoly_RadRightOut_Vec(j, Sides(*m_Info, s))];
}
VemoVec3 VemoSubdivObjMakeInner::GetVecLeftIn_NPolygon(unsigned long s, unsigned short j) const {
  return Row(*m_Gen, s)[Inner::NPoly_RadLeftIn_Vec(j, Sides(*m_Info, s))];
}
VemoVec3 VemoSubdivObjMakeInner::GetVecRightIn_NPolygon(unsigned long s, unsigned short j) const {
  return Row(*m_Gen, s)[Inner::NPoly_RadRightIn_Vec(j, Sides(*m_Info, s))];
}
void VemoSubdivObjMakeInner::SetVecLeftOut_NPolygon(unsigned long s, unsigned short j,
                                                    const VemoVec3& v) {
  // Each setter writes into the same slot that its matching getter reads, so a get, correct and
  // set sequence leaves every other slot untouched.
  Row(*m_Gen, s)[Inner::NPoly_RadLeftOut_Vec(j, Sides(*m_Info, s))] = v;
}
void VemoSubdivObjMakeInner::SetVecRightOut_NPolygon(unsigned long s, unsigned short j,
                                                     const VemoVec3& v) {
  Row(*m_Gen, s)[Inner::NPoly_RadRightOut_Vec(j, Sides(*m_Info, s))] = v;
}
void VemoSubdivObjMakeInner::SetVecLeftIn_NPolygon(unsigned long s, unsigned short j,
                                                   const VemoVec3& v) {
  Row(*m_Gen, s)[Inner::NPoly_RadLeftIn_Vec(j, Sides(*m_Info, s))] = v;
}
void VemoSubdivObjMakeInner::SetVecRightIn_NPolygon(unsigned long s, unsigned short j,
                                                    const VemoVec3& v) {
  Row(*m_Gen, s)[Inner::NPoly_RadRightIn_Vec(j, Sides(*m_Info, s))] = v;
}
