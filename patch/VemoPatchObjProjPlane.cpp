// Projection plane: the driver, the copies of the network into the patch source and the
// readers of the network that the frame steps share.
#include "patch/VemoPatchObjProjPlane.h"

#include <algorithm>
#include <memory>

#include "elements/VemoElmObjInfo_EdgeOuter.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjSideRule.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoVecOp.h"
#include "patch/VemoPatchObjProjPlane_Unit.h"

using Outer = VemoElmObjInfo_EdgeOuter;

// The network's topology is copied, the geometry rows are sized from it, then the outer and inner
// points are copied. After that every frame is laid out, sub axes first because the main-axis
// steps read them and the kept stations.
void VemoPatchObjProjPlane::Exec(const VemoSubdiv2GenObjInfo_Object& info,
                                 VemoElmObjSrcParam_Object& src) {
  // A network that subdivision left empty (no topology) gives an empty patch source.
  if (info.Topo == nullptr) {
    // Here src is emptied, and m_Info and m_Src keep whatever they pointed to before.
    src.Reset();
    return;
  }
  const VemoTopoN_Object& topo = *info.Topo;
  src.Topo.Vertex.Reset(topo.Vertex);
  src.Topo.Edge.Reset(topo.Edge);
  src.Topo.Surface.Reset(topo.Surface);
  // Geom is sized from the topology just copied, so its edge and surface rows line up with the
  // network's numbering.
  src.Geom.Reset(src.Topo);
  // Both pointers have to be set before NumPiece and the steps, which read the network and src
  // only through them.
  m_Info = &info;
  m_Src = &src;
  // Left unset: the sub-axis step writes every set the main-axis step reads.
  const std::unique_ptr<StationSet[]> stations(new StationSet[NumPiece()]);
  // The unique_ptr frees the row when Exec returns.
  m_PieceStations = stations.get();

  // The order matters: EdgeMainAxis reads the sub axes and stations that EdgeSubAxis leaves, and
  // NonStdMainAxis reads the sub axes that NonStdSubAxis wrote.
  CopyEdge();
  CopySurface();
  InitEdge();
  EdgeSubAxis();
  EdgeMainAxis();
  NonStdSubAxis();
  NonStdMainAxis();
  // Cleared before the row is freed at scope end, so no pointer to it outlives Exec.
  m_PieceStations = nullptr;
}

unsigned long VemoPatchObjProjPlane::NumPiece() const {
  const unsigned long numEdge = m_Src->Topo.Edge.NumEdge();
  unsigned long n = 0;
  // For example, two standard edges and one extended edge give 1 + 1 + 3 = 5 sets. Edges of any
  // other kind add none.
  for (unsigned long e = 0; e < numEdge; ++e) n += NumPieceOf(NetEdge(e).EdgeType);
  return n;
}

void VemoPatchObjProjPlane::CopyEdge() {
  const VemoSubdiv2GenObjInfo_Edge& from = m_Info->Geom.Edge;
  VemoElmObjSrcParam_Edge& to = m_Src->Geom.Edge;
  for (unsigned long e = 0; e < to.NumEdge(); ++e) {
    // Only the shorter of the two rows is copied, so neither row is read or written past its end.
    const unsigned short n = std::min(from.AryOuter()[e].NumV(), to.AryOuter()[e].NumV());
    std::copy(from[e].Outer, from[e].Outer + n, to[e].Outer);
  }
}

void VemoPatchObjProjPlane::CopySurface() {
  const VemoSubdiv2GenObjInfo_Surface& from = m_Info->Geom.Surface;
  VemoElmObjSrcParam_Surface& to = m_Src->Geom.Surface;
  for (unsigned long s = 0; s < to.NumSurface(); ++s) {
    const unsigned short n = std::min(from.AryInner()[s].NumV(), to.AryInner()[s].NumV());
    std::copy(from[s].Inner, from[s].Inner + n, to[s].Inner);
  }
}

// Every frame starts enabled and zero; the sub-axis and main-axis steps overwrite both axes.
void VemoPatchObjProjPlane::InitEdge() {
  const VemoElmObjSrcParam_Edge& geom = m_Src->Geom.Edge;
  const VemoVec3 zero(0.0, 0.0, 0.0);
  for (unsigned long e = 0; e < geom.NumEdge(); ++e) {
    const unsigned char kind = NetEdge(e).EdgeType;
    // Only standard and extended edges have their frames reset. Edges of other kinds keep what
    // Geom.Reset gave them.
    if (kind != VemoElmObjInfo_EdgeKind::Std && kind != VemoElmObjInfo_EdgeKind::Ext) continue;
    for (unsigned short k = 0; k < geom.AryAxis()[e].NumV(); ++k) {
      geom[e].Axis[k].Axis = VemoAxis2(zero, zero);
      geom[e].Axis[k].EnableAxis = true;
    }
  }
}

void VemoPatchObjProjPlane::ForEachNonStdSurface(
    void (VemoPatchObjProjPlane::*step)(unsigned long, unsigned long)) {
  const VemoTopoN_Surface& surfaces = m_Src->Topo.Surface;
  unsigned long r = 0;
  // r counts only the non-standard surfaces. For example, with kinds Standard, n-gon, Standard,
  // pair, the step runs as (1, 0) and then (3, 1).
  for (unsigned long s = 0; s < surfaces.NumSurface(); ++s) {
    if (surfaces[s].SurfaceType == VemoElmObjInfo_SurfaceKind::Standard) continue;
    (this->*step)(s, r);
    ++r;
  }
}

void VemoPatchObjProjPlane::ClearLegUnits() const {
  // Only the keys are reset; a stale Unit is never read because its key no longer matches.
  std::fill(m_LegUnits.Key, m_LegUnits.Key + LegUnitCache::kSize, LegUnitCache::kFree);
}

bool VemoPatchObjProjPlane::SplitsEdge(unsigned long e, unsigned char side) const {
  const VemoTopoN_EdgeSide& es = NetEdge(e).Side[side];
  // An open side has no surface to ask, so it never splits the edge.
  if (es.SurfaceNo == gVemoNoElement) return false;
  // Whether the side splits the edge depends on the kind of surface and on which side of that
  // surface the edge is.
  return VemoElmObjSideRule::IsSplitSide(NetSurface(es.SurfaceNo).SurfaceType, es.UnitNo);
}

VemoVec3 VemoPatchObjProjPlane::ChordAll(unsigned long e) const {
  const VemoTopoN_EdgeOne& one = NetEdge(e);
  // The chord runs from end 0 to end 1. ChordStart plus ChordEnd gives the same vector through the
  // centre point.
  return NetPos(one.Side[1].VertexNo) - NetPos(one.Side[0].VertexNo);
}

VemoVec3 VemoPatchObjProjPlane::ChordStart(unsigned long e) const {
  return NetOuter(e, Outer::Ext_Center_Pos()) - NetPos(NetEdge(e).Side[0].VertexNo);
}

VemoVec3 VemoPatchObjProjPlane::ChordEnd(unsigned long e) const {
  return NetPos(NetEdge(e).Side[1].VertexNo) - NetOuter(e, Outer::Ext_Center_Pos());
}

VemoBezier3Line3 VemoPatchObjProjPlane::CurveStd(unsigned long e) const {
  const VemoTopoN_EdgeOne& one = NetEdge(e);
  // A standard edge's cubic has end 0, the two standard outer points, then end 1.
  const VemoVec3 p[4] = {NetPos(one.Side[0].VertexNo), NetOuter(e, Outer::Std_Start_Pos()),
                         NetOuter(e, Outer::Std_End_Pos()), NetPos(one.Side[1].VertexNo)};
  return VemoBezier3Line3(p);
}

VemoBezier3Line3 VemoPatchObjProjPlane::CurveStart(unsigned long e) const {
  // The start half runs from end 0 through the start and start-mid outer points to the centre.
  // CurveEnd mirrors it from the centre to end 1.
  const VemoVec3 p[4] = {NetPos(NetEdge(e).Side[0].VertexNo), NetOuter(e, Outer::Ext_Start_Pos()),
                         NetOuter(e, Outer::Ext_StartMid_Pos()),
                         NetOuter(e, Outer::Ext_Center_Pos())};
  return VemoBezier3Line3(p);
}

VemoBezier3Line3 VemoPatchObjProjPlane::CurveEnd(unsigned long e) const {
  const VemoVec3 p[4] = {NetOuter(e, Outer::Ext_Center_Pos()), NetOuter(e, Outer::Ext_EndMid_Pos()),
                         NetOuter(e, Outer::Ext_End_Pos()), NetPos(NetEdge(e).Side[1].VertexNo)};
  return VemoBezier3Line3(p);
}

// The two halves joined into one cubic: the end legs of the halves, doubled.
VemoBezier3Line3 VemoPatchObjProjPlane::CurveAll(unsigned long e) const {
  const VemoTopoN_EdgeOne& one = NetEdge(e);
  const VemoVec3 p0 = NetPos(one.Side[0].VertexNo);
  const VemoVec3 p1 = NetPos(one.Side[1].VertexNo);
  // A cubic split at t = 1/2 has end legs half those of the whole. For example, end 0 at (0,0,0)
  // with Ext_Start at (1,0,0) gives a second control point of (2,0,0).
  const VemoVec3 p[4] = {p0, p0 + VemoVecOp::Scale(NetOuter(e, Outer::Ext_Start_Pos()) - p0, 2.0),
                         p1 + VemoVecOp::Scale(NetOuter(e, Outer::Ext_End_Pos()) - p1, 2.0), p1};
  return VemoBezier3Line3(p);
}

VemoElmObjSrcParam_EdgeAxisInfo* VemoPatchObjProjPlane::Frames(unsigned long e) const {
  // The frames are written in place through this pointer into src's edge row.
  return m_Src->Geom.Edge[e].Axis;
}

VemoVec3 VemoPatchObjProjPlane::AcrossChord(const VemoVec3& d, const VemoVec3& s) {
  return VemoPatchObjProjPlane_Unit::AcrossChord(d, s);
}

// The readers and frame steps in the forms that take what they need themselves.

const VemoVec3& VemoPatchObjProjPlane::Pos(unsigned long v) const { return NetPos(v); }

const VemoTopoN_EdgeOne& VemoPatchObjProjPlane::TopoEdge(unsigned long e) const {
  return NetEdge(e);
}

const VemoTopoN_SurfaceOne& VemoPatchObjProjPlane::TopoSurface(unsigned long s) const {
  return NetSurface(s);
}

VemoVec3 VemoPatchObjProjPlane::Outer(unsigned long e, unsigned char k) const {
  return NetOuter(e, k);
}

VemoVec3 VemoPatchObjProjPlane::Inner(unsigned long s, unsigned char k) const {
  return NetInner(s, k);
}

VemoVec3 VemoPatchObjProjPlane::LegAtEnd(unsigned long e, unsigned char end) const {
  return NetLegAtEnd(e, end);
}

VemoVec3 VemoPatchObjProjPlane::LegIn(unsigned long s, unsigned short k) const {
  unsigned char end;
  // The leg arrives at corner k along the edge of side k - 1, taken from that edge's end at the
  // corner.
  const unsigned long e = LegInEnd(s, k, end).EdgeNo;
  return NetLegAtEnd(e, end);
}

VemoVec3 VemoPatchObjProjPlane::LegOut(unsigned long s, unsigned short k) const {
  unsigned char end;
  // The leg leaves corner k along the edge of side k, taken from that edge's end at the corner.
  const unsigned long e = LegOutEnd(s, k, end).EdgeNo;
  return NetLegAtEnd(e, end);
}

VemoPatchObjProjPlane::EdgeNormals VemoPatchObjProjPlane::EdgeNormalsOf(unsigned long e) const {
  // Both side normals are worked out on every call. The forms that take normals get them once per
  // edge instead.
  return {{SideNormal(e, 0), SideNormal(e, 1)}};
}

void VemoPatchObjProjPlane::EdgeMainAxis_StdNonCrease(unsigned long e) {
  // Each of these wrappers works out the edge's normals and passes them to the form that takes
  // normals.
  EdgeMainAxis_StdNonCrease(e, EdgeNormalsOf(e).Side);
}

void VemoPatchObjProjPlane::EdgeMainAxis_StdCrease(unsigned long e) {
  EdgeMainAxis_StdCrease(e, EdgeNormalsOf(e).Side);
}

void VemoPatchObjProjPlane::EdgeMainAxis_ExtNonCreaseStart(unsigned long e) {
  EdgeMainAxis_ExtNonCreaseStart(e, EdgeNormalsOf(e).Side);
}

void VemoPatchObjProjPlane::EdgeMainAxis_ExtNonCreaseEnd(unsigned long e) {
  EdgeMainAxis_ExtNonCreaseEnd(e, EdgeNormalsOf(e).Side);
}

void VemoPatchObjProjPlane::EdgeMainAxis_ExtNonCreaseAll(unsigned long e) {
  EdgeMainAxis_ExtNonCreaseAll(e, EdgeNormalsOf(e).Side);
}

void VemoPatchObjProjPlane::EdgeMainAxis_ExtCreaseStart(unsigned long e) {
  EdgeMainAxis_ExtCreaseStart(e, EdgeNormalsOf(e).Side);
}

void VemoPatchObjProjPlane::EdgeMainAxis_ExtCreaseEnd(unsigned long e) {
  EdgeMainAxis_ExtCreaseEnd(e, EdgeNormalsOf(e).Side);
}

void VemoPatchObjProjPlane::EdgeMainAxis_ExtCreaseAll(unsigned long e) {
  EdgeMainAxis_ExtCreaseAll(e, EdgeNormalsOf(e).Side);
}

void VemoPatchObjProjPlane::EdgeMainAxis_ExtCreaseHalf(unsigned long e, bool endHalf) {
  EdgeMainAxis_ExtCreaseHalf(e, endHalf, EdgeNormalsOf(e).Side);
}

void VemoPatchObjProjPlane::CreaseFrames(unsigned long e, Piece piece,
                                         const VemoBezier3Line3& curve, unsigned char left,
                                         unsigned char right) {
  CreaseFrames(e, piece, EdgeNormalsOf(e).Side, curve, left, right);
}

void VemoPatchObjProjPlane::FaceSides(unsigned long e, const bool* const sides,
                                      VemoAxis2& axis) const {
  // The sides' summed normal is worked out first and then used to turn the frame round where
  // needed.
  FaceSides(SidesNormal(e, sides), axis);
}

void VemoPatchObjProjPlane::FacingFrame(unsigned long e, Piece piece, const bool* const sides,
                                        const VemoBezier3Line3& curve, VemoAxis2& axis) const {
  FacingFrame(e, piece, sides, EdgeNormalsOf(e).Side, curve, axis);
}

VemoVec3 VemoPatchObjProjPlane::SidesNormal(unsigned long e, const bool* const sides) const {
  return SidesNormal(EdgeNormalsOf(e).Side, sides);
}

void VemoPatchObjProjPlane::FrontStations(unsigned long e, Piece piece, const bool* const sides,
                                          const VemoBezier3Line3& curve, VemoAxis2& axis) const {
  // The sides' summed normal is taken here; the other form takes it ready-made.
  FrontStations(e, piece, sides, SidesNormal(e, sides), curve, axis);
}
