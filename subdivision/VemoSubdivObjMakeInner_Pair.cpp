// Inner control data of pair surfaces: the U and V passes of the halves split in U (Left,
// Right), in V (Bottom, Top) or both ways, and the correction across their middle curves.
#include "elements/VemoElmObjInfo_EdgeOuter.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_SurfaceInner.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoTessUtil.h"
#include "subdivision/VemoSubdivObjBezierLine.h"
#include "subdivision/VemoSubdivObjMakeInner.h"
#include "subdivision/VemoSubdivObjUnit.h"

namespace {

using Inner = VemoElmObjInfo_SurfaceInner;
using Outer = VemoElmObjInfo_EdgeOuter;
using Kind = VemoElmObjInfo_SurfaceKind;

constexpr unsigned char kNone = gVemoNoByte;
// Station source: sides 0 to 3, or the half's middle curve.
constexpr unsigned char kMid = 4;
// Wing kinds: along a side leaving a corner vertex; along a split side leaving its centre
// towards a corner; along the middle curve leaving its first (0) or last (1) end.
constexpr unsigned char kWingVertex = 0;
constexpr unsigned char kWingCenter = 1;
constexpr unsigned char kWingMiddle = 2;
// Half the step between the sample parameters of a fit.
constexpr double kPairReferenceTol = 0.125;

}  // namespace

// A point at Num/Den along side Src in the surface's direction, or on the middle curve.
struct VemoSubdivObjMakeInner::TmpPairStation {
  unsigned char Src;
  unsigned char Num;
  unsigned char Den;
};

// kWingVertex: corner A along side B; kWingCenter: centre of side A towards corner B;
// kWingMiddle: end A of the middle curve.
struct VemoSubdivObjMakeInner::TmpPairWing {
  unsigned char Kind;
  unsigned char A;
  unsigned char B;
};

// One half in one pass. Grid lines 0 and 2 are unit entries, line 1 the centre line; the lines
// lie at v_h = 1/4, 1/2, 3/4 (index along u_h) for the Left and Right halves and at u_h = 1/4,
// 1/2, 3/4 (index along v_h) for Bottom and Top. The U pass runs its row curves along v_h, the V
// pass along u_h. Slots: start vectors of cross curves 1 and 2, then their end vectors, each with
// an optional second (Overlay) copy; Clear: the side whose edge a false flag 0 or 1 clears.
struct VemoSubdivObjMakeInner::TmpPairHalf {
  bool IsUHalf;
  bool IsUPass;
  unsigned char LineNo;
  unsigned char GridUnit[2];
  unsigned char GridEntry[2][3];
  TmpPairStation RowFrom[3];
  TmpPairStation RowTo[3];
  TmpPairStation CrossFrom[2];
  TmpPairStation CrossTo[2];
  TmpPairWing WingStart[2];
  TmpPairWing WingEnd[2];
  unsigned char Slot[4];
  unsigned char Overlay[4];
  unsigned char Clear[2];
};

// clang-format off
const VemoSubdivObjMakeInner::TmpPairHalf VemoSubdivObjMakeInner::gPairHalf[4][2] = {
// Split in U: Left (units 0, 3) and Right (units 1, 2), the middle curve from side 0 to side 2.
{
  {true, true, 0, {0, 3}, {{5, 4, 3}, {7, 4, 1}},
   {{0, 1, 8}, {0, 2, 8}, {0, 3, 8}}, {{2, 7, 8}, {2, 6, 8}, {2, 5, 8}},
   {{3, 2, 3}, {3, 1, 3}}, {{kMid, 1, 3}, {kMid, 2, 3}},
   {{kWingVertex, 0, 0}, {kWingVertex, 3, 2}}, {{kWingCenter, 0, 0}, {kWingCenter, 2, 3}},
   {Inner::PairU_LeftEnd_Vec(), Inner::PairU_LeftStart_Vec(),
    Inner::PairU_ReafBottomStart_Vec(), Inner::PairU_ReafTopEnd_Vec()},
   {kNone, kNone, kNone, kNone}, {3, kNone}},
  {true, true, 1, {1, 2}, {{1, 4, 7}, {3, 4, 5}},
   {{0, 5, 8}, {0, 6, 8}, {0, 7, 8}}, {{2, 3, 8}, {2, 2, 8}, {2, 1, 8}},
   {{kMid, 1, 3}, {kMid, 2, 3}}, {{1, 1, 3}, {1, 2, 3}},
   {{kWingCenter, 0, 1}, {kWingCenter, 2, 2}}, {{kWingVertex, 1, 0}, {kWingVertex, 2, 2}},
   {Inner::PairU_ReafBottomEnd_Vec(), Inner::PairU_ReafTopStart_Vec(),
    Inner::PairU_RightStart_Vec(), Inner::PairU_RightEnd_Vec()},
   {kNone, kNone, kNone, kNone}, {kNone, 1}},
},
{
  {true, false, 0, {0, 3}, {{5, 4, 3}, {7, 4, 1}},
   {{3, 3, 4}, {3, 2, 4}, {3, 1, 4}}, {{kMid, 1, 4}, {kMid, 2, 4}, {kMid, 3, 4}},
   {{0, 1, 6}, {0, 2, 6}}, {{2, 5, 6}, {2, 4, 6}},
   {{kWingVertex, 0, 3}, {kWingMiddle, 0, 0}}, {{kWingVertex, 3, 3}, {kWingMiddle, 1, 0}},
   {Inner::PairU_BottomStart_Vec(), Inner::PairU_BottomStartMid_Vec(),
    Inner::PairU_TopEnd_Vec(), Inner::PairU_TopEndMid_Vec()},
   {kNone, Inner::PairU_OverlayBottomStart_Vec(), kNone, Inner::PairU_OverlayTopEnd_Vec()},
   {0, 2}},
  {true, false, 1, {1, 2}, {{1, 4, 7}, {3, 4, 5}},
   {{kMid, 1, 4}, {kMid, 2, 4}, {kMid, 3, 4}}, {{1, 1, 4}, {1, 2, 4}, {1, 3, 4}},
   {{0, 4, 6}, {0, 5, 6}}, {{2, 2, 6}, {2, 1, 6}},
   {{kWingMiddle, 0, 0}, {kWingVertex, 1, 1}}, {{kWingMiddle, 1, 0}, {kWingVertex, 2, 1}},
   {Inner::PairU_BottomEndMid_Vec(), Inner::PairU_BottomEnd_Vec(),
    Inner::PairU_TopStartMid_Vec(), Inner::PairU_TopStart_Vec()},
   {Inner::PairU_OverlayBottomEnd_Vec(), kNone, Inner::PairU_OverlayTopStart_Vec(), kNone},
   {0, 2}},
},
// Split in V: Bottom (units 0, 1) and Top (units 3, 2), the middle curve from side 3 to side 1.
{
  {false, true, 0, {0, 1}, {{7, 4, 1}, {5, 4, 3}},
   {{0, 1, 4}, {0, 2, 4}, {0, 3, 4}}, {{kMid, 1, 4}, {kMid, 2, 4}, {kMid, 3, 4}},
   {{3, 5, 6}, {3, 4, 6}}, {{1, 1, 6}, {1, 2, 6}},
   {{kWingVertex, 0, 0}, {kWingMiddle, 0, 0}}, {{kWingVertex, 1, 0}, {kWingMiddle, 1, 0}},
   {Inner::PairV_LeftEnd_Vec(), Inner::PairV_LeftEndMid_Vec(),
    Inner::PairV_RightStart_Vec(), Inner::PairV_RightStartMid_Vec()},
   {kNone, Inner::PairV_OverlayLeftEnd_Vec(), kNone, Inner::PairV_OverlayRightStart_Vec()},
   {3, 1}},
  {false, true, 1, {3, 2}, {{3, 4, 5}, {1, 4, 7}},
   {{kMid, 1, 4}, {kMid, 2, 4}, {kMid, 3, 4}}, {{2, 3, 4}, {2, 2, 4}, {2, 1, 4}},
   {{3, 2, 6}, {3, 1, 6}}, {{1, 4, 6}, {1, 5, 6}},
   {{kWingMiddle, 0, 0}, {kWingVertex, 3, 2}}, {{kWingMiddle, 1, 0}, {kWingVertex, 2, 2}},
   {Inner::PairV_LeftStartMid_Vec(), Inner::PairV_LeftStart_Vec(),
    Inner::PairV_RightEndMid_Vec(), Inner::PairV_RightEnd_Vec()},
   {Inner::PairV_OverlayLeftStart_Vec(), kNone, Inner::PairV_OverlayRightEnd_Vec(), kNone},
   {3, 1}},
},
{
  {false, false, 0, {0, 1}, {{7, 4, 1}, {5, 4, 3}},
   {{3, 7, 8}, {3, 6, 8}, {3, 5, 8}}, {{1, 1, 8}, {1, 2, 8}, {1, 3, 8}},
   {{0, 1, 3}, {0, 2, 3}}, {{kMid, 1, 3}, {kMid, 2, 3}},
   {{kWingVertex, 0, 3}, {kWingVertex, 1, 1}}, {{kWingCenter, 3, 0}, {kWingCenter, 1, 1}},
   {Inner::PairV_BottomStart_Vec(), Inner::PairV_BottomEnd_Vec(),
    Inner::PairV_ReafLeftEnd_Vec(), Inner::PairV_ReafRightStart_Vec()},
   {kNone, kNone, kNone, kNone}, {0, kNone}},
  {false, false, 1, {3, 2}, {{3, 4, 5}, {1, 4, 7}},
   {{3, 3, 8}, {3, 2, 8}, {3, 1, 8}}, {{1, 5, 8}, {1, 6, 8}, {1, 7, 8}},
   {{kMid, 1, 3}, {kMid, 2, 3}}, {{2, 2, 3}, {2, 1, 3}},
   {{kWingCenter, 3, 3}, {kWingCenter, 1, 2}}, {{kWingVertex, 3, 3}, {kWingVertex, 2, 1}},
   {Inner::PairV_ReafLeftStart_Vec(), Inner::PairV_ReafRightEnd_Vec(),
    Inner::PairV_TopEnd_Vec(), Inner::PairV_TopStart_Vec()},
   {kNone, kNone, kNone, kNone}, {kNone, 2}},
},
};
// clang-format on

namespace {

constexpr unsigned char kSplitU_PassU = 0;
constexpr unsigned char kSplitU_PassV = 1;
constexpr unsigned char kSplitV_PassU = 2;
constexpr unsigned char kSplitV_PassV = 3;
// The middle curves, in the middle-curve stage's table.
constexpr const VemoSubdivObjMakePairEdge::Middle* kPairMiddle = VemoSubdivObjMakePairEdge::kMiddle;
constexpr unsigned char kMiddleU = VemoSubdivObjMakePairEdge::kMiddleU;
constexpr unsigned char kMiddleV = VemoSubdivObjMakePairEdge::kMiddleV;
constexpr unsigned char kMiddleUV_V = VemoSubdivObjMakePairEdge::kMiddleUV_V;

}  // namespace

const VemoSubdivObjMakeInner::TmpPairHalf& VemoSubdivObjMakeInner::PairHalf(unsigned char group,
                                                                            unsigned char h) {
  return gPairHalf[group][h];
}

void VemoSubdivObjMakeInner::ExecMainU_PairNPolyU(unsigned long s) {
  ExecPair(s, gPairHalf[kSplitU_PassU], false);
}

void VemoSubdivObjMakeInner::ExecMainV_PairNPolyU(unsigned long s) {
  ExecPair(s, gPairHalf[kSplitU_PassV], false);
}

void VemoSubdivObjMakeInner::ExecMainU_PairNPolyV(unsigned long s) {
  ExecPair(s, gPairHalf[kSplitV_PassU], false);
}

void VemoSubdivObjMakeInner::ExecMainV_PairNPolyV(unsigned long s) {
  ExecPair(s, gPairHalf[kSplitV_PassV], false);
}

// Both decompositions on the same surface: Left and Right, then Bottom and Top.
void VemoSubdivObjMakeInner::ExecMainU_PairNPolyUV(unsigned long s) {
  ExecPair(s, gPairHalf[kSplitU_PassU], true);
  ExecPair(s, gPairHalf[kSplitV_PassU], true);
}

void VemoSubdivObjMakeInner::ExecMainV_PairNPolyUV(unsigned long s) {
  ExecPair(s, gPairHalf[kSplitU_PassV], true);
  ExecPair(s, gPairHalf[kSplitV_PassV], true);
}

void VemoSubdivObjMakeInner::ExecPair(unsigned long s, const TmpPairHalf* const halves, bool isUV) {
  VemoBezier3Line3 lines[2];
  if (halves[0].IsUHalf) {
    MakeBezierLineU_PairNPolyU(s, lines);
  } else {
    MakeBezierLineV_PairNPolyV(s, lines);
  }
  const TmpPairMiddle& middle = MiddleOf_Pair(halves[0], isUV);
  for (unsigned char h = 0; h < 2; ++h) {
    ExecHalf_Pair(s, halves[h], lines[halves[h].LineNo], middle, isUV);
  }
}

// Left: side 3 at 1/2 through unit 3's radial points to the origin; Right: from the origin
// through unit 1's radial points to side 1 at 1/2.
void VemoSubdivObjMakeInner::MakeBezierLineU_PairNPolyU(unsigned long s,
                                                        VemoBezier3Line3* const lines) const {
  const VemoSubdivObjInfo1_SurfaceOne& row = m_Info->Geom.Surface[s];
  const VemoVec3* r3 = row.Unit[3].Radial->Pos;
  const VemoVec3* r1 = row.Unit[1].Radial->Pos;
  VemoSubdivObjBezierLine fit;
  const VemoVec3 left[5] = {GetSidePnt_Pair(s, 3, 1, 2), r3[0], r3[1], r3[2], *row.Origin};
  const VemoVec3 right[5] = {*row.Origin, r1[2], r1[1], r1[0], GetSidePnt_Pair(s, 1, 1, 2)};
  lines[0] = fit.Exec(left);
  lines[1] = fit.Exec(right);
}

// Bottom: side 0 at 1/2 through unit 0's radial points to the origin; Top: from the origin
// through unit 2's radial points to side 2 at 1/2.
void VemoSubdivObjMakeInner::MakeBezierLineV_PairNPolyV(unsigned long s,
                                                        VemoBezier3Line3* const lines) const {
  const VemoSubdivObjInfo1_SurfaceOne& row = m_Info->Geom.Surface[s];
  const VemoVec3* r0 = row.Unit[0].Radial->Pos;
  const VemoVec3* r2 = row.Unit[2].Radial->Pos;
  VemoSubdivObjBezierLine fit;
  const VemoVec3 bottom[5] = {GetSidePnt_Pair(s, 0, 1, 2), r0[0], r0[1], r0[2], *row.Origin};
  const VemoVec3 top[5] = {*row.Origin, r2[2], r2[1], r2[0], GetSidePnt_Pair(s, 2, 1, 2)};
  lines[0] = fit.Exec(bottom);
  lines[1] = fit.Exec(top);
}

void VemoSubdivObjMakeInner::ExecHalf_Pair(unsigned long s, const TmpPairHalf& half,
                                           const VemoBezier3Line3& line,
                                           const TmpPairMiddle& middle, bool isUV) {
  VemoVec3 e1[3], e2[3], e3[2], e4[2], grid[9];
  VemoVec3 wingStart[2], wingEnd[2], vecStart[2], vecEnd[2];
  bool ok[2];
  const VemoBezier3Line3 mid = GetMiddleCurve_Pair(s, middle);
  GetEdgePnt_Pair(s, half, mid, e1, e2, e3, e4);
  GetInnerPnt_Pair(s, half, line, grid);
  GetWingVec_Pair(s, half, mid, middle, wingStart, wingEnd);
  // The rows and cross curves of a half run through limit points at even steps of its
  // parameter. In a thin half the chord lengths across it are ruled by how far those points
  // stand apart along it: a cross curve fitted at those chord lengths can turn back over the
  // side it leaves, and the surface folds beside that side. Where a chord-length parameter
  // lies nearer another point's step than its own, the fits take the steps; where a leg of
  // theirs then fails a test that the chord-length fit may pass, the half keeps the latter.
  m_IsSampleReference = true;
  m_ReferenceTol = kPairReferenceTol;
  ExecCore(e1, e2, e3, e4, grid, wingStart, wingEnd, vecStart, vecEnd, ok);
  m_IsSampleReference = false;
  m_ReferenceTol = VemoSubdivObjBezierLine::kReferenceTol;
  if (!(ok[0] && ok[1]))
    ExecChordLength_Pair(e1, e2, e3, e4, grid, wingStart, wingEnd, vecStart, vecEnd, ok);
  SetVec_Pair(s, half, isUV, vecStart, vecEnd);
  Unsmooth_Pair(s, half, ok);
}

// The chord-length fits replace the step fits only where they pass a test at an end that the
// step fits fail there, and fail none that those pass: where they fail as well, they would only
// trade one bent leg for another, and their legs follow the points of a thin half far more
// steeply.
void VemoSubdivObjMakeInner::ExecChordLength_Pair(VemoVec3* const e1, VemoVec3* const e2,
                                                  VemoVec3* const e3, VemoVec3* const e4,
                                                  VemoVec3* const grid, VemoVec3* const wingStart,
                                                  VemoVec3* const wingEnd, VemoVec3* const vecStart,
                                                  VemoVec3* const vecEnd, bool* const ok) const {
  VemoVec3 start[2], end[2];
  bool chordOk[2];
  ExecCore(e1, e2, e3, e4, grid, wingStart, wingEnd, start, end, chordOk);
  const bool isNoWorse = (chordOk[0] || !ok[0]) && (chordOk[1] || !ok[1]);
  const bool isBetter = (chordOk[0] && !ok[0]) || (chordOk[1] && !ok[1]);
  if (!(isNoWorse && isBetter)) return;
  for (unsigned char j = 0; j < 2; ++j) {
    vecStart[j] = start[j];
    vecEnd[j] = end[j];
    ok[j] = chordOk[j];
  }
}

void VemoSubdivObjMakeInner::GetEdgePnt_Pair(unsigned long s, const TmpPairHalf& half,
                                             const VemoBezier3Line3& mid, VemoVec3* const e1,
                                             VemoVec3* const e2, VemoVec3* const e3,
                                             VemoVec3* const e4) const {
  for (unsigned char i = 0; i < 3; ++i) {
    e1[i] = GetStationPnt_Pair(s, half.RowFrom[i], mid);
    e2[i] = GetStationPnt_Pair(s, half.RowTo[i], mid);
  }
  for (unsigned char j = 0; j < 2; ++j) {
    e3[j] = GetStationPnt_Pair(s, half.CrossFrom[j], mid);
    e4[j] = GetStationPnt_Pair(s, half.CrossTo[j], mid);
  }
}

VemoVec3 VemoSubdivObjMakeInner::GetStationPnt_Pair(unsigned long s, const TmpPairStation& station,
                                                    const VemoBezier3Line3& mid) const {
  if (station.Src == kMid) return gVemoTessUtil->LineD3.Pos(mid, station.Num, station.Den);
  return GetSidePnt_Pair(s, station.Src, station.Num, station.Den);
}

// Core curve k runs through grid entries k, k + 3, k + 6: along the half's grid lines when the
// pass's rows run along them, across them otherwise.
void VemoSubdivObjMakeInner::GetInnerPnt_Pair(unsigned long s, const TmpPairHalf& half,
                                              const VemoBezier3Line3& line,
                                              VemoVec3* const grid) const {
  const VemoSubdivObjInfo1_SurfaceOne& row = m_Info->Geom.Surface[s];
  const VemoTessUtil_LineD3& table = gVemoTessUtil->LineD3;
  VemoVec3 lines[3][3];
  for (unsigned char i = 0; i < 3; ++i) {
    lines[0][i] = row.Unit[half.GridUnit[0]].Pos[half.GridEntry[0][i]];
    lines[1][i] = table.Pos(line, static_cast<unsigned char>(i + 1), 4);
    lines[2][i] = row.Unit[half.GridUnit[1]].Pos[half.GridEntry[1][i]];
  }
  const bool isAcross = half.IsUHalf != half.IsUPass;
  for (unsigned char j = 0; j < 3; ++j) {
    for (unsigned char k = 0; k < 3; ++k) grid[k + 3 * j] = isAcross ? lines[k][j] : lines[j][k];
  }
}

void VemoSubdivObjMakeInner::GetWingVec_Pair(unsigned long s, const TmpPairHalf& half,
                                             const VemoBezier3Line3& mid,
                                             const TmpPairMiddle& middle, VemoVec3* const wingStart,
                                             VemoVec3* const wingEnd) const {
  for (unsigned char j = 0; j < 2; ++j) {
    wingStart[j] = GetWingVecOne_Pair(s, half.WingStart[j], mid, middle);
    wingEnd[j] = GetWingVecOne_Pair(s, half.WingEnd[j], mid, middle);
  }
}

// At a split side's centre the wing leaves along the half towards the corner: the outer point
// next to the centre on that half. A side without a centre has no such wing (zero, which passes
// every wing test).
VemoVec3 VemoSubdivObjMakeInner::GetWingVecOne_Pair(unsigned long s, const TmpPairWing& wing,
                                                    const VemoBezier3Line3& mid,
                                                    const TmpPairMiddle& middle) const {
  if (wing.Kind == kWingVertex) return GetWingVec(s, wing.A, wing.B);
  if (wing.Kind == kWingMiddle) {
    const unsigned short side = wing.A == 0 ? middle.FirstSide : (middle.FirstSide + 2) % 4;
    return VemoSubdivObjUnit::Of(mid[wing.A == 0 ? 1 : 2] - GetCenterPos_Pair(s, side),
                                 VemoSubdivObjUnit::PolygonLength(&mid[0], 4));
  }
  const VemoTopoN_SurfaceUnit& unit = m_Info->Topo->Surface[s].Unit[wing.A];
  if (m_Gen->Topo->Edge[unit.EdgeNo].EdgeType != VemoElmObjInfo_EdgeKind::Ext) {
    return VemoVec3(0.0, 0.0, 0.0);
  }
  const bool isEnd0 = (wing.B == wing.A) != unit.IsRevEdge;
  const VemoVec3* outer = m_Gen->Geom.Edge[unit.EdgeNo].Outer;
  const unsigned char slot = isEnd0 ? Outer::Ext_StartMid_Pos() : Outer::Ext_EndMid_Pos();
  return VemoSubdivObjUnit::Of(outer[slot] - outer[Outer::Ext_Center_Pos()],
                               EdgeChord(unit.EdgeNo));
}

void VemoSubdivObjMakeInner::SetVec_Pair(unsigned long s, const TmpPairHalf& half, bool isUV,
                                         const VemoVec3* const vecStart,
                                         const VemoVec3* const vecEnd) {
  VemoVec3* inner = m_Gen->Geom.Surface[s].Inner;
  const VemoVec3 vec[4] = {vecStart[0], vecStart[1], vecEnd[0], vecEnd[1]};
  for (unsigned char k = 0; k < 4; ++k) {
    inner[SlotOf_Pair(half, isUV, half.Slot[k])] = vec[k];
    if (!isUV && half.Overlay[k] != kNone) inner[half.Overlay[k]] = vec[k];
  }
}

// A flag whose ends lie on the middle curve clears nothing.
void VemoSubdivObjMakeInner::Unsmooth_Pair(unsigned long s, const TmpPairHalf& half,
                                           const bool* const ok) {
  for (unsigned char k = 0; k < 2; ++k) {
    if (!ok[k] && half.Clear[k] != kNone) Unsmooth(s, half.Clear[k]);
  }
}

// The stored parameter is 1 - t on an edge used against its direction. Eighths, quarters and
// halves come from EdgePnt4, sixths and thirds from EdgePnt3, at the step of the edge's kind; a
// point the edge's kind does not sample gives the zero vector.
VemoVec3 VemoSubdivObjMakeInner::GetSidePnt_Pair(unsigned long s, unsigned short side,
                                                 unsigned char num, unsigned char den) const {
  const VemoTopoN_SurfaceUnit& unit = m_Info->Topo->Surface[s].Unit[side];
  const bool isExt = m_Gen->Topo->Edge[unit.EdgeNo].EdgeType != VemoElmObjInfo_EdgeKind::Std;
  const unsigned k = unit.IsRevEdge ? unsigned(den - num) : unsigned(num);
  const bool isEighth = 8 % den == 0;
  const unsigned steps = isEighth ? (isExt ? 8u : 4u) : (isExt ? 6u : 3u);
  const auto row = isEighth ? m_Sample->EdgePnt4[unit.EdgeNo] : m_Sample->EdgePnt3[unit.EdgeNo];
  if ((k * steps) % den != 0) return VemoVec3(0.0, 0.0, 0.0);
  const unsigned j = k * steps / den;
  if (j == 0 || j > row.NumV()) return VemoVec3(0.0, 0.0, 0.0);
  return row[j - 1];
}

VemoVec3 VemoSubdivObjMakeInner::GetCenterPos_Pair(unsigned long s, unsigned short side) const {
  const unsigned long e = m_Info->Topo->Surface[s].Unit[side].EdgeNo;
  if (m_Gen->Topo->Edge[e].EdgeType != VemoElmObjInfo_EdgeKind::Ext) {
    return GetSidePnt_Pair(s, side, 1, 2);
  }
  return m_Gen->Geom.Edge[e].Outer[Outer::Ext_Center_Pos()];
}

VemoBezier3Line3 VemoSubdivObjMakeInner::GetMiddleCurve_Pair(unsigned long s,
                                                             const TmpPairMiddle& middle) const {
  const VemoVec3* inner = m_Gen->Geom.Surface[s].Inner;
  VemoBezier3Line3 mid;
  mid[0] = GetSidePnt_Pair(s, middle.FirstSide, 1, 2);
  mid[1] = inner[middle.P1];
  mid[2] = inner[middle.P2];
  mid[3] = GetSidePnt_Pair(s, static_cast<unsigned short>((middle.FirstSide + 2) % 4), 1, 2);
  return mid;
}

const VemoSubdivObjMakeInner::TmpPairMiddle& VemoSubdivObjMakeInner::MiddleOf_Pair(
    const TmpPairHalf& half, bool isUV) {
  if (half.IsUHalf) return kPairMiddle[kMiddleU];
  return kPairMiddle[isUV ? kMiddleUV_V : kMiddleV];
}

// A surface split both ways keeps the U halves' slots with their Reaf vectors at 14 to 17, and
// moves the V halves' slots up by 18 with their Reaf vectors at 32 to 35.
unsigned char VemoSubdivObjMakeInner::SlotOf_Pair(const TmpPairHalf& half, bool isUV,
                                                  unsigned char slot) {
  if (!isUV) return slot;
  const bool isReaf = slot >= Inner::PairU_ReafBottomStart_Vec();
  if (half.IsUHalf) {
    return isReaf ? static_cast<unsigned char>(slot - Inner::PairU_ReafBottomStart_Vec() +
                                               Inner::PairUV_U_ReafBottomStart_Vec())
                  : slot;
  }
  return isReaf ? static_cast<unsigned char>(slot - Inner::PairV_ReafRightStart_Vec() +
                                             Inner::PairUV_V_ReafRightStart_Vec())
                : static_cast<unsigned char>(slot + Inner::PairUV_V_BottomStart_Vec());
}

void VemoSubdivObjMakeInner::CorrectPairNPoly() {
  const VemoTopoN_Surface& surfaces = m_Info->Topo->Surface;
  for (unsigned long s = 0; s < surfaces.NumSurface(); ++s) {
    switch (surfaces[s].SurfaceType) {
      case Kind::PairNPolyU:
        CorrectPairNPolyU(s);
        break;
      case Kind::PairNPolyV:
        CorrectPairNPolyV(s);
        break;
      case Kind::PairNPolyUV:
        CorrectPairNPolyUV(s);
        break;
      default:
        break;
    }
  }
}

void VemoSubdivObjMakeInner::CorrectPairNPolyU(unsigned long s) {
  CorrectReaf_Pair(s, kPairMiddle[kMiddleU],
                   {{Inner::PairU_ReafBottomStart_Vec(), Inner::PairU_ReafBottomEnd_Vec()},
                    {Inner::PairU_ReafTopStart_Vec(), Inner::PairU_ReafTopEnd_Vec()}});
}

// The middle curve runs from side 3 to side 1: its station 1/3 is the Left pair.
void VemoSubdivObjMakeInner::CorrectPairNPolyV(unsigned long s) {
  CorrectReaf_Pair(s, kPairMiddle[kMiddleV],
                   {{Inner::PairV_ReafLeftStart_Vec(), Inner::PairV_ReafLeftEnd_Vec()},
                    {Inner::PairV_ReafRightStart_Vec(), Inner::PairV_ReafRightEnd_Vec()}});
}

void VemoSubdivObjMakeInner::CorrectPairNPolyUV(unsigned long s) {
  CorrectReaf_Pair(s, kPairMiddle[kMiddleU],
                   {{Inner::PairUV_U_ReafBottomStart_Vec(), Inner::PairUV_U_ReafBottomEnd_Vec()},
                    {Inner::PairUV_U_ReafTopStart_Vec(), Inner::PairUV_U_ReafTopEnd_Vec()}});
  CorrectReaf_Pair(s, kPairMiddle[kMiddleUV_V],
                   {{Inner::PairUV_V_ReafLeftStart_Vec(), Inner::PairUV_V_ReafLeftEnd_Vec()},
                    {Inner::PairUV_V_ReafRightStart_Vec(), Inner::PairUV_V_ReafRightEnd_Vec()}});
}

void VemoSubdivObjMakeInner::CorrectReaf_Pair(unsigned long s, const TmpPairMiddle& middle,
                                              const TmpPairReaf& reaf) {
  VemoVec3* inner = m_Gen->Geom.Surface[s].Inner;
  CorrectCore(GetDiffMiddle_Pair(s, middle, 1), inner[reaf.Third[0]], inner[reaf.Third[1]]);
  CorrectCore(GetDiffMiddle_Pair(s, middle, 2), inner[reaf.TwoThirds[0]], inner[reaf.TwoThirds[1]]);
}

VemoVec3 VemoSubdivObjMakeInner::GetDiffMiddle_Pair(unsigned long s, const TmpPairMiddle& middle,
                                                    unsigned char station) const {
  const VemoBezier3Line3 mid = GetMiddleCurve_Pair(s, middle);
  VemoBezier2Line3 diff;
  for (unsigned char k = 0; k < 3; ++k) diff[k] = mid[k + 1] - mid[k];
  return gVemoTessUtil->LineD2.Pos(diff, station, 3);
}
