// Projection plane: the first sub axes of the edge frames. Each is the part across the piece's
// chord of a direction into the surface of side 0 (away from the surface of side 1), taken from
// the averages of four unit vectors leaving the piece into each surface.
#include "elements/VemoElmObjInfo_EdgeAxis.h"
#include "elements/VemoElmObjInfo_EdgeOuter.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjSideRule.h"
#include "foundation/VemoConst.h"
#include "patch/VemoPatchObjProjPlane.h"
#include "patch/VemoPatchObjProjPlane_Unit.h"

using Axis = VemoElmObjInfo_EdgeAxis;
using Kind = VemoElmObjInfo_SurfaceKind;

namespace {

const VemoVec3 kZero(0.0, 0.0, 0.0);

// Both sides take part (a smooth edge's whole pieces).
const bool kBothSides[2] = {true, true};

// Side 0 keeps its direction; side 1 looks from the other surface, so it is turned round.
VemoVec3 Signed(const VemoVec3& v, unsigned char side) { return side == 0 ? v : -v; }

// The sum of the four unit vectors, in their order.
void SumOf(const VemoVec3* const unit4, VemoVec3& sum) {
  sum = kZero;
  for (int i = 0; i < 4; ++i) sum += unit4[i];
}

// The direction of a raw vector, in any unit of length.
VemoVec3 UnitOf(const VemoVec3& v) { return VemoPatchObjProjPlane_Unit::Of(v); }

void NoSurface(VemoVec3& sum, VemoVec3* const unit4) {
  sum = kZero;
  for (int i = 0; i < 4; ++i) unit4[i] = kZero;
}

}  // namespace

void VemoPatchObjProjPlane::EdgeSubAxis() {
  const unsigned long numEdge = m_Src->Topo.Edge.NumEdge();
  ClearLegUnits();
  StationSet* next = m_PieceStations;
  for (unsigned long e = 0; e < numEdge; ++e) {
    EnterEdgeStations(e, next);
    const VemoTopoN_EdgeOne& one = NetEdge(e);
    const bool open =
        one.Side[0].SurfaceNo == gVemoNoElement || one.Side[1].SurfaceNo == gVemoNoElement;
    if (one.EdgeType == VemoElmObjInfo_EdgeKind::Std) {
      if (one.IsSmooth) {
        EdgeSubAxis_StdSmooth(e);
      } else if (open) {
        EdgeSubAxis_StdOpenEdge(e);
      } else {
        EdgeSubAxis_StdCrease(e);
      }
    } else if (one.EdgeType == VemoElmObjInfo_EdgeKind::Ext) {
      if (one.IsSmooth) {
        EdgeSubAxis_ExtSmooth(e);
      } else if (open) {
        EdgeSubAxis_ExtOpenEdge(e);
      } else {
        EdgeSubAxis_ExtCrease(e);
      }
    }
  }
  m_EdgeStations = nullptr;
}

void VemoPatchObjProjPlane::EdgeSubAxis_StdSmooth(unsigned long e) {
  Frames(e)[Axis::Std_NonCrease()].Axis.SubAxis() = SubAxisOfSides(e, Piece::Std, kBothSides);
}

// Only one side has a surface: the frame is laid as if that surface were on side 0.
void VemoPatchObjProjPlane::EdgeSubAxis_StdOpenEdge(unsigned long e) {
  const unsigned char side = NetEdge(e).Side[0].SurfaceNo != gVemoNoElement ? 0 : 1;
  Frames(e)[Axis::Std_NonCrease()].Axis.SubAxis() = SubAxisOfSide(e, side, Piece::Std);
}

void VemoPatchObjProjPlane::EdgeSubAxis_StdCrease(unsigned long e) {
  Frames(e)[Axis::Std_Crease_Left()].Axis.SubAxis() = SubAxisOfSide(e, 0, Piece::Std);
  Frames(e)[Axis::Std_Crease_Right()].Axis.SubAxis() = SubAxisOfSide(e, 1, Piece::Std);
}

void VemoPatchObjProjPlane::EdgeSubAxis_ExtSmooth(unsigned long e) {
  bool splits[2] = {SplitsEdge(e, 0), SplitsEdge(e, 1)};
  VemoElmObjSrcParam_EdgeAxisInfo* const frames = Frames(e);
  frames[Axis::Ext_Start_NonCrease()].Axis.SubAxis() = EdgeSubAxis_ExtSmooth_Start(e, splits);
  frames[Axis::Ext_End_NonCrease()].Axis.SubAxis() = EdgeSubAxis_ExtSmooth_End(e, splits);
  frames[Axis::Ext_All_NonCrease()].Axis.SubAxis() = EdgeSubAxis_ExtSmooth_All(e);
}

// A side that does not split the edge has no half slots and adds nothing to the halves.
VemoVec3 VemoPatchObjProjPlane::EdgeSubAxis_ExtSmooth_Start(unsigned long e,
                                                            bool* const splits) const {
  return SubAxisOfSides(e, Piece::ExtStart, splits);
}

VemoVec3 VemoPatchObjProjPlane::EdgeSubAxis_ExtSmooth_End(unsigned long e,
                                                          bool* const splits) const {
  return SubAxisOfSides(e, Piece::ExtEnd, splits);
}

VemoVec3 VemoPatchObjProjPlane::EdgeSubAxis_ExtSmooth_All(unsigned long e) const {
  return SubAxisOfSides(e, Piece::ExtAll, kBothSides);
}

void VemoPatchObjProjPlane::EdgeSubAxis_ExtOpenEdge(unsigned long e) {
  const unsigned char side = NetEdge(e).Side[0].SurfaceNo != gVemoNoElement ? 0 : 1;
  VemoElmObjSrcParam_EdgeAxisInfo* const frames = Frames(e);
  frames[Axis::Ext_Start_NonCrease()].Axis.SubAxis() = EdgeSubAxis_ExtOpenEdge_Start(e, side);
  frames[Axis::Ext_End_NonCrease()].Axis.SubAxis() = EdgeSubAxis_ExtOpenEdge_End(e, side);
  frames[Axis::Ext_All_NonCrease()].Axis.SubAxis() = EdgeSubAxis_ExtCrease_All(e, side);
}

VemoVec3 VemoPatchObjProjPlane::EdgeSubAxis_ExtOpenEdge_Start(unsigned long e,
                                                              unsigned char side) const {
  return SubAxisOfSide(e, side, Piece::ExtStart);
}

VemoVec3 VemoPatchObjProjPlane::EdgeSubAxis_ExtOpenEdge_End(unsigned long e,
                                                            unsigned char side) const {
  return SubAxisOfSide(e, side, Piece::ExtEnd);
}

// The halves belong to the sides that split the edge: a side that does not gets a zero,
// disabled frame on both halves.
void VemoPatchObjProjPlane::EdgeSubAxis_ExtCrease(unsigned long e) {
  const bool split0 = SplitsEdge(e, 0);
  const bool split1 = SplitsEdge(e, 1);
  VemoElmObjSrcParam_EdgeAxisInfo* const frames = Frames(e);
  frames[Axis::Ext_Start_Crease_Left()].Axis.SubAxis() = EdgeSubAxis_ExtCrease_Start(e, split0, 0);
  frames[Axis::Ext_Start_Crease_Right()].Axis.SubAxis() = EdgeSubAxis_ExtCrease_Start(e, split1, 1);
  frames[Axis::Ext_End_Crease_Left()].Axis.SubAxis() = EdgeSubAxis_ExtCrease_End(e, split0, 0);
  frames[Axis::Ext_End_Crease_Right()].Axis.SubAxis() = EdgeSubAxis_ExtCrease_End(e, split1, 1);
  frames[Axis::Ext_Start_Crease_Left()].EnableAxis = split0;
  frames[Axis::Ext_End_Crease_Left()].EnableAxis = split0;
  frames[Axis::Ext_Start_Crease_Right()].EnableAxis = split1;
  frames[Axis::Ext_End_Crease_Right()].EnableAxis = split1;
  frames[Axis::Ext_All_Crease_Left()].Axis.SubAxis() = EdgeSubAxis_ExtCrease_All(e, 0);
  frames[Axis::Ext_All_Crease_Right()].Axis.SubAxis() = EdgeSubAxis_ExtCrease_All(e, 1);
}

VemoVec3 VemoPatchObjProjPlane::EdgeSubAxis_ExtCrease_Start(unsigned long e, bool split,
                                                            unsigned char side) const {
  return split ? EdgeSubAxis_ExtOpenEdge_Start(e, side) : kZero;
}

VemoVec3 VemoPatchObjProjPlane::EdgeSubAxis_ExtCrease_End(unsigned long e, bool split,
                                                          unsigned char side) const {
  return split ? EdgeSubAxis_ExtOpenEdge_End(e, side) : kZero;
}

VemoVec3 VemoPatchObjProjPlane::EdgeSubAxis_ExtCrease_All(unsigned long e,
                                                          unsigned char side) const {
  return SubAxisOfSide(e, side, Piece::ExtAll);
}

VemoVec3 VemoPatchObjProjPlane::SubAxisOfSides(unsigned long e, Piece piece,
                                               const bool* const sides) const {
  VemoVec3 s = kZero, a, scratch[4];
  for (unsigned char side = 0; side < 2; ++side) {
    if (!sides[side]) continue;
    AveSubAxis0(e, side, piece, a, StationRow(piece, side, scratch));
    s += Signed(a.Normalize(), side);
  }
  return AcrossChord(Chord(e, piece), s);
}

VemoVec3 VemoPatchObjProjPlane::SubAxisOfSide(unsigned long e, unsigned char side,
                                              Piece piece) const {
  VemoVec3 a, scratch[4];
  AveSubAxis0(e, side, piece, a, StationRow(piece, side, scratch));
  return AcrossChord(Chord(e, piece), Signed(a.Normalize(), side));
}

VemoVec3 VemoPatchObjProjPlane::Chord(unsigned long e, Piece piece) const {
  switch (piece) {
    case Piece::ExtStart:
      return ChordStart(e);
    case Piece::ExtEnd:
      return ChordEnd(e);
    default:
      return ChordAll(e);
  }
}

void VemoPatchObjProjPlane::AveSubAxis0(unsigned long e, unsigned char side, Piece piece,
                                        VemoVec3& sum, VemoVec3* const unit4) const {
  switch (piece) {
    case Piece::Std:
      return AveSubAxis0_Std(e, side, sum, unit4);
    case Piece::ExtStart:
      return AveSubAxis0_ExtStart(e, side, sum, unit4);
    case Piece::ExtEnd:
      return AveSubAxis0_ExtEnd(e, side, sum, unit4);
    case Piece::ExtAll:
      return AveSubAxis0_ExtAll(e, side, sum, unit4);
  }
}

// Whole standard edge: the leg of the side before it at its first corner, the two cross vectors
// of the side, the leg of the side after it at its second corner.
void VemoPatchObjProjPlane::AveSubAxis0_Std(unsigned long e, unsigned char side, VemoVec3& sum,
                                            VemoVec3* const unit4) const {
  AveSubAxis0_Whole(e, side, false, sum, unit4);
}

// Start half: the leg at end 0 of the neighbouring side that meets the edge there, the two split
// slots nearest end 0, and the cross vector at the centre.
void VemoPatchObjProjPlane::AveSubAxis0_ExtStart(unsigned long e, unsigned char side, VemoVec3& sum,
                                                 VemoVec3* const unit4) const {
  AveSubAxis0_Half(e, side, false, sum, unit4);
}

// End half: the cross vector at the centre, the two split slots nearest end 1, and the leg at
// end 1 of the neighbouring side that meets the edge there.
void VemoPatchObjProjPlane::AveSubAxis0_ExtEnd(unsigned long e, unsigned char side, VemoVec3& sum,
                                               VemoVec3* const unit4) const {
  AveSubAxis0_Half(e, side, true, sum, unit4);
}

// Whole extended edge: as for a standard edge, with the slots of the side used whole.
void VemoPatchObjProjPlane::AveSubAxis0_ExtAll(unsigned long e, unsigned char side, VemoVec3& sum,
                                               VemoVec3* const unit4) const {
  AveSubAxis0_Whole(e, side, true, sum, unit4);
}

void VemoPatchObjProjPlane::AveSubAxis0_Whole(unsigned long e, unsigned char side, bool ext,
                                              VemoVec3& sum, VemoVec3* const unit4) const {
  const VemoTopoN_EdgeSide& es = NetEdge(e).Side[side];
  if (es.SurfaceNo == gVemoNoElement) return NoSurface(sum, unit4);
  const unsigned long f = es.SurfaceNo;
  const unsigned short c = es.UnitNo;
  unsigned char start, end;
  if (ext) {
    AveSubAxis0_ExtAll_InnerNo(f, c, start, end);
  } else {
    AveSubAxis0_StdMain(f, c, start, end);
  }
  unit4[0] = LegInUnit(f, c);
  unit4[1] = UnitOf(NetInner(f, start));
  unit4[2] = UnitOf(NetInner(f, end));
  unit4[3] = LegOutUnit(f, c + 1);
  SumOf(unit4, sum);
}

// The end half lists the start half's vectors in reverse: centre, mid, near, leg.
void VemoPatchObjProjPlane::AveSubAxis0_Half(unsigned long e, unsigned char side, bool endHalf,
                                             VemoVec3& sum, VemoVec3* const unit4) const {
  const VemoTopoN_EdgeSide& es = NetEdge(e).Side[side];
  if (es.SurfaceNo == gVemoNoElement) return NoSurface(sum, unit4);
  const unsigned long f = es.SurfaceNo;
  const unsigned short c = es.UnitNo;
  const bool rev = NetSurface(f).Unit[c].IsRevEdge;
  unsigned char nearNo, midNo, centerNo;
  AveSubAxis0_Half_InnerNo(f, c, endHalf, nearNo, midNo, centerNo);
  const VemoVec3 center = NetOuter(e, VemoElmObjInfo_EdgeOuter::Ext_Center_Pos());
  const VemoVec3 centerVec = centerNo == gVemoNoByte ? kZero : NetInner(f, centerNo) - center;
  const VemoVec3 leg = rev != endHalf ? LegOutUnit(f, c + 1) : LegInUnit(f, c);
  const VemoVec3 nearUnit = UnitOf(NetInner(f, nearNo));
  const VemoVec3 midUnit = UnitOf(NetInner(f, midNo));
  const VemoVec3 centerUnit = UnitOf(centerVec);
  unit4[0] = endHalf ? centerUnit : leg;
  unit4[1] = endHalf ? midUnit : nearUnit;
  unit4[2] = endHalf ? nearUnit : midUnit;
  unit4[3] = endHalf ? leg : centerUnit;
  SumOf(unit4, sum);
}

void VemoPatchObjProjPlane::AveSubAxis0_StdMain(unsigned long s, unsigned short corner,
                                                unsigned char& start, unsigned char& end) const {
  AveSubAxis0_Std_Slots(NetSurface(s).SurfaceType, corner, start, end);
}

// Only a side that does not split its edge has the slots of a standard edge: every side of a
// standard quad, sides 1 and 3 of a U pair, sides 0 and 2 of a V pair.
void VemoPatchObjProjPlane::AveSubAxis0_Std_Slots(unsigned char kind, unsigned short corner,
                                                  unsigned char& start, unsigned char& end) {
  const bool split = VemoElmObjSideRule::IsSplitSide(kind, corner);
  start = split ? gVemoNoByte : VemoElmObjSideRule::StandardSlot(kind, corner, false);
  end = split ? gVemoNoByte : VemoElmObjSideRule::StandardSlot(kind, corner, true);
}

void VemoPatchObjProjPlane::AveSubAxis0_Std_Standard(unsigned short corner, unsigned char& start,
                                                     unsigned char& end) {
  AveSubAxis0_Std_Slots(Kind::Standard, corner, start, end);
}
void VemoPatchObjProjPlane::AveSubAxis0_Std_PairNPolyU(unsigned short corner, unsigned char& start,
                                                       unsigned char& end) {
  AveSubAxis0_Std_Slots(Kind::PairNPolyU, corner, start, end);
}
void VemoPatchObjProjPlane::AveSubAxis0_Std_PairNPolyV(unsigned short corner, unsigned char& start,
                                                       unsigned char& end) {
  AveSubAxis0_Std_Slots(Kind::PairNPolyV, corner, start, end);
}

unsigned char VemoPatchObjProjPlane::CenterInnerNo(unsigned long s, unsigned short corner) const {
  return VemoElmObjSideRule::ExtensionSlot(NetSurface(s).SurfaceType, corner,
                                           VemoElmObjSideRule::kCenter);
}

// A surface that runs along the edge reversed meets the edge's end 0 with its End stations.
void VemoPatchObjProjPlane::AveSubAxis0_ExtStart_InnerNo(unsigned long s, unsigned short corner,
                                                         unsigned char& nearNo,
                                                         unsigned char& midNo,
                                                         unsigned char& centerNo) const {
  AveSubAxis0_Half_InnerNo(s, corner, false, nearNo, midNo, centerNo);
}

void VemoPatchObjProjPlane::AveSubAxis0_ExtEnd_InnerNo(unsigned long s, unsigned short corner,
                                                       unsigned char& centerNo,
                                                       unsigned char& midNo,
                                                       unsigned char& nearNo) const {
  AveSubAxis0_Half_InnerNo(s, corner, true, nearNo, midNo, centerNo);
}

// The near and mid slots come from the side's End stations when the half's edge end is the
// surface's end of the side: the start half of a reversed side, the end half of a forward one.
void VemoPatchObjProjPlane::AveSubAxis0_Half_InnerNo(unsigned long s, unsigned short corner,
                                                     bool endHalf, unsigned char& nearNo,
                                                     unsigned char& midNo,
                                                     unsigned char& centerNo) const {
  centerNo = CenterInnerNo(s, corner);
  if (centerNo == gVemoNoByte) {
    nearNo = midNo = gVemoNoByte;
    return;
  }
  const bool fromEnd = NetSurface(s).Unit[corner].IsRevEdge != endHalf;
  const unsigned char kind = NetSurface(s).SurfaceType;
  nearNo = VemoElmObjSideRule::ExtensionSlot(
      kind, corner, fromEnd ? VemoElmObjSideRule::kEnd : VemoElmObjSideRule::kStart);
  midNo = VemoElmObjSideRule::ExtensionSlot(
      kind, corner, fromEnd ? VemoElmObjSideRule::kEndMid : VemoElmObjSideRule::kStartMid);
}

// The side used whole: a standard quad's two cross vectors, an n-gon side's StartMid and EndMid,
// a pair side's Overlay slots or the slots of the side itself.
void VemoPatchObjProjPlane::AveSubAxis0_ExtAll_InnerNo(unsigned long s, unsigned short corner,
                                                       unsigned char& start,
                                                       unsigned char& end) const {
  const unsigned char kind = NetSurface(s).SurfaceType;
  if (kind == Kind::NPolygon) {
    start = VemoElmObjSideRule::ExtensionSlot(kind, corner, VemoElmObjSideRule::kStartMid);
    end = VemoElmObjSideRule::ExtensionSlot(kind, corner, VemoElmObjSideRule::kEndMid);
    return;
  }
  start = VemoElmObjSideRule::StandardSlot(kind, corner, false);
  end = VemoElmObjSideRule::StandardSlot(kind, corner, true);
}
