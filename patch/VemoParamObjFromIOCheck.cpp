// Checks of patch input: each check reads only fields that the checks before it have found in
// range, so a corrupt exchange object is refused without a read outside its rows.
#include "patch/VemoParamObjFromIOCheck.h"

#include <cmath>

#include "elements/VemoElmObjInfo_EdgeAxis.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_SlotCount.h"
#include "elements/VemoElmObjSideRule.h"
#include "foundation/VemoConst.h"

using SlotCount = VemoElmObjInfo_SlotCount;
using Kind = VemoElmObjInfo_SurfaceKind;

// The checks are joined with &&, so each one runs only after every earlier one has passed. Later
// checks index rows by the numbers that earlier checks have bounded. For example, CheckRings
// indexes numEnd by VertexNo only after CheckEdgeRows has checked VertexNo against the vertex
// count. CheckFans needs both tables filled by CheckRings and CheckUnits, and CheckEdgeSides and
// CheckSubTypes need the side table.
bool VemoParamObjFromIOCheck::Exec(const VemoElmObjSrcPrmIO_Object& io) {
  m_Io = &io;
  const bool ok = CheckCounts() && CheckEdgeRows() && CheckSurfaceRows() && CheckFinite() &&
                  CheckRings() && CheckUnits() && CheckEdgeSides() && CheckFans() &&
                  CheckSubTypes();
  // The working tables are emptied and m_Io is nulled whatever the outcome, so no pointer to io is
  // held after the call returns.
  m_RingStart.clear();
  m_Ring.clear();
  m_Side.clear();
  m_Io = nullptr;
  return ok;
}

bool VemoParamObjFromIOCheck::CheckCounts() const {
  const unsigned long numEdge = m_Io->Edge.NumEdge();
  const unsigned long numSurface = m_Io->Surface.NumSurface();
  // Each part's row count must equal its element count, so later checks can read row e or row s
  // for any element number in range.
  return m_Io->Vertex.NumVertex() <= m_Io->Vertex.MaxVertex() &&
         m_Io->Edge.AryOuter().NumRow() == numEdge && m_Io->Edge.AryAxis().NumRow() == numEdge &&
         m_Io->Surface.AryUnit().NumRow() == numSurface &&
         m_Io->Surface.AryInner().NumRow() == numSurface &&
         m_Io->NonStdSurface.AryAxis().NumRow() == m_Io->NonStdSurface.NumNonStdSurface();
}

bool VemoParamObjFromIOCheck::CheckEdgeRows() const {
  const VemoElmObjSrcPrmIO_Edge& edges = m_Io->Edge;
  const unsigned long numVertex = m_Io->Vertex.NumVertex();
  for (unsigned long e = 0; e < edges.NumEdge(); ++e) {
    const VemoElmObjSrcPrmIO_EdgeOne& one = edges[e];
    if (one.EdgeType != VemoElmObjInfo_EdgeKind::Std &&
        one.EdgeType != VemoElmObjInfo_EdgeKind::Ext) {
      return false;
    }
    // The row lengths are compared with the lengths that the kind, and the smooth and open flags,
    // call for. The frame loop in CheckEnableAxis then stays within the row.
    if (edges.AryOuter()[e].NumV() != SlotCount::NumOuter(one.EdgeType)) return false;
    if (edges.AryAxis()[e].NumV() !=
        SlotCount::NumEdgeAxis(one.EdgeType, one.IsSmooth || one.IsOpenEdge)) {
      return false;
    }
    for (unsigned char j = 0; j < 2; ++j) {
      // CheckRings relies on this bound on VertexNo to index its per-vertex tables.
      if (one.End[j].VertexNo >= numVertex || one.End[j].ConnectNo == gVemoNoShort) return false;
    }
  }
  return true;
}

bool VemoParamObjFromIOCheck::CheckSurfaceRows() const {
  const VemoElmObjSrcPrmIO_Surface& surfaces = m_Io->Surface;
  const VemoElmObjSrcPrmIO_NonStdSurface& nonStd = m_Io->NonStdSurface;
  // r counts the non-standard surfaces seen so far. The internal-curve rows are matched to these
  // surfaces in surface order.
  unsigned long r = 0;
  for (unsigned long s = 0; s < surfaces.NumSurface(); ++s) {
    const VemoElmObjSrcPrmIO_SurfaceOne& one = surfaces[s];
    const unsigned short n = one.NumSurfaceVertex;
    if (!SlotCount::IsCornerCount(one.SurfaceType, n) || n > SlotCount::MaxNPolySides) return false;
    if (surfaces.AryUnit()[s].NumV() != n) return false;
    if (surfaces.AryInner()[s].NumV() != SlotCount::NumInner(one.SurfaceType, n)) return false;
    if (!SlotCount::IsNonStdSurface(one.SurfaceType)) continue;
    // This test comes before row r is read, so an extra non-standard surface is refused rather
    // than read past the rows.
    if (r >= nonStd.NumNonStdSurface()) return false;
    const unsigned short numAxis = SlotCount::NumNonStdAxis(one.SurfaceType, n);
    if (nonStd.AryAxis()[r].NumV() != numAxis || nonStd[r].NumAxis != numAxis) return false;
    ++r;
  }
  // Every internal-curve row must be claimed. For example, three non-standard surfaces with four
  // rows is refused.
  return r == nonStd.NumNonStdSurface();
}

namespace {

bool IsFinite(const VemoVec3& v) {
  // std::isfinite rejects both NaN and the infinities.
  return std::isfinite(v.X()) && std::isfinite(v.Y()) && std::isfinite(v.Z());
}
bool IsFinite(const VemoAxis2& a) { return IsFinite(a.MainAxis()) && IsFinite(a.SubAxis()); }

// Every value in the rows of a jagged array.
template <class T, class Get>
bool IsFiniteRows(const VemoJagAry<T>& rows, Get get) {
  for (unsigned long r = 0; r < rows.NumRow(); ++r) {
    const auto row = rows[r];
    for (unsigned short k = 0; k < row.NumV(); ++k) {
      if (!IsFinite(get(row[k]))) return false;
    }
  }
  return true;
}

}  // namespace

bool VemoParamObjFromIOCheck::CheckFinite() const {
  const VemoElmObjSrcPrmIO_Vertex& vertices = m_Io->Vertex;
  for (unsigned long v = 0; v < vertices.NumVertex(); ++v) {
    if (!IsFinite(vertices[v].Pos) || !IsFinite(vertices[v].CagePos)) return false;
  }
  // This is used for the rows whose elements IsFinite accepts as they stand.
  const auto same = [](const auto& x) -> const auto& { return x; };
  return IsFiniteRows(m_Io->Edge.AryOuter(), same) &&
         IsFiniteRows(
             m_Io->Edge.AryAxis(),
             [](const VemoElmObjSrcPrmIO_EdgeAxisInfo& f) -> const VemoAxis2& { return f.Axis; }) &&
         IsFiniteRows(m_Io->Surface.AryInner(), same) &&
         IsFiniteRows(m_Io->NonStdSurface.AryAxis(), same);
}

bool VemoParamObjFromIOCheck::CheckRings() {
  const VemoElmObjSrcPrmIO_Edge& edges = m_Io->Edge;
  const unsigned long numVertex = m_Io->Vertex.NumVertex();
  // Per vertex the number of edge ends at it and its largest connection slot plus one.
  std::vector<unsigned long> numEnd(numVertex, 0);
  std::vector<unsigned long> ringLength(numVertex, 0);
  for (unsigned long e = 0; e < edges.NumEdge(); ++e) {
    for (unsigned char j = 0; j < 2; ++j) {
      const VemoElmObjSrcPrmIO_EdgeEnd& end = edges[e].End[j];
      // As a worked case, ends at slots 0, 1 and 2 give numEnd 3 and ringLength 3. Slots 0 and 2
      // give 2 against 3, which is a gap. Slots 0 and 0 give 2 against 1, which is a repeat.
      ++numEnd[end.VertexNo];
      // The sum is done in unsigned long, so adding 1 cannot wrap an unsigned short slot number.
      if (end.ConnectNo + 1UL > ringLength[end.VertexNo])
        ringLength[end.VertexNo] = end.ConnectNo + 1UL;
    }
  }
  m_RingStart.assign(numVertex + 1, 0);
  for (unsigned long v = 0; v < numVertex; ++v) {
    if (numEnd[v] == 0) return false;              // a vertex no edge uses
    if (numEnd[v] != ringLength[v]) return false;  // a repeated slot, or a gap
    // The prefix sums give each ring's start. For example, lengths 3 and 2 give starts 0, 3 and 5,
    // and the last entry is the size of the table.
    m_RingStart[v + 1] = m_RingStart[v] + ringLength[v];
  }
  m_Ring.assign(m_RingStart[numVertex], Slot{gVemoNoElement, 0});
  for (unsigned long e = 0; e < edges.NumEdge(); ++e) {
    for (unsigned char j = 0; j < 2; ++j) {
      const VemoElmObjSrcPrmIO_EdgeEnd& end = edges[e].End[j];
      Slot& slot = m_Ring[m_RingStart[end.VertexNo] + end.ConnectNo];
      // This catches repeats that the count test misses. Slots 0, 0 and 2 give numEnd 3 and
      // ringLength 3, yet two ends land in slot 0.
      if (slot.EdgeNo != gVemoNoElement) return false;
      slot.EdgeNo = e;
      slot.EdgeEnd = j;
    }
  }
  return true;
}

bool VemoParamObjFromIOCheck::CheckUnits() {
  const VemoElmObjSrcPrmIO_Edge& edges = m_Io->Edge;
  const VemoElmObjSrcPrmIO_Surface& surfaces = m_Io->Surface;
  // Side 2e is walked in the edge's stored direction, and side 2e + 1 is walked reversed.
  m_Side.assign(2 * edges.NumEdge(), Corner{gVemoNoElement, gVemoNoShort});
  for (unsigned long s = 0; s < surfaces.NumSurface(); ++s) {
    const unsigned short n = surfaces[s].NumSurfaceVertex;
    const auto units = surfaces.AryUnit()[s];
    for (unsigned short k = 0; k < n; ++k) {
      const unsigned long e = units[k].EdgeNo;
      // e is bounded here before it indexes m_Side or the edge rows.
      if (e >= edges.NumEdge()) return false;
      Corner& taken = m_Side[2 * e + (units[k].IsRevEdge ? 1 : 0)];
      // Two corners on one edge side would be two surfaces walking the edge the same way, so they
      // are refused.
      if (taken.SurfaceNo != gVemoNoElement) return false;
      taken = Corner{s, k};
    }
    // Corner k runs from the start of its edge (in the surface's direction) to its end, where
    // corner k + 1 starts.
    for (unsigned short k = 0; k < n; ++k) {
      const auto& here = units[k];
      const auto& next = units[(k + 1) % n];
      // A corner ends at End[1] of its edge, or at End[0] when it walks the edge reversed. The
      // next corner must start where this one ends.
      const unsigned long arrive = edges[here.EdgeNo].End[here.IsRevEdge ? 0 : 1].VertexNo;
      const unsigned long leave = edges[next.EdgeNo].End[next.IsRevEdge ? 1 : 0].VertexNo;
      if (arrive != leave) return false;
    }
  }
  return true;
}

bool VemoParamObjFromIOCheck::CheckEdgeSides() const {
  const VemoElmObjSrcPrmIO_Edge& edges = m_Io->Edge;
  const VemoElmObjSrcPrmIO_Surface& surfaces = m_Io->Surface;
  for (unsigned long e = 0; e < edges.NumEdge(); ++e) {
    const VemoElmObjSrcPrmIO_EdgeOne& one = edges[e];
    bool used[2];
    bool splits[2] = {false, false};
    for (unsigned char j = 0; j < 2; ++j) {
      const Corner& c = m_Side[2 * e + j];
      used[j] = c.SurfaceNo != gVemoNoElement;
      if (used[j]) {
        splits[j] = VemoElmObjSideRule::IsSplitSide(surfaces[c.SurfaceNo].SurfaceType, c.UnitNo);
      }
    }
    // An edge with no surface on either side is refused.
    if (!used[0] && !used[1]) return false;
    const bool open = !used[0] || !used[1];
    // IsOpenEdge must be set exactly when one side is free.
    if (one.IsOpenEdge != open) return false;
    if (open && one.IsSmooth) return false;
    const unsigned char kind =
        splits[0] || splits[1] ? VemoElmObjInfo_EdgeKind::Ext : VemoElmObjInfo_EdgeKind::Std;
    if (one.EdgeType != kind) return false;
    if (!CheckEnableAxis(e, splits)) return false;
  }
  return true;
}

// Every frame is enabled, but for the half frames of an extended crease edge with surfaces on
// both sides: there the halves of a side are enabled exactly when that side splits the edge.
bool VemoParamObjFromIOCheck::CheckEnableAxis(unsigned long e, const bool* splits) const {
  using Axis = VemoElmObjInfo_EdgeAxis;
  const VemoElmObjSrcPrmIO_EdgeOne& one = m_Io->Edge[e];
  const bool halves =
      one.EdgeType == VemoElmObjInfo_EdgeKind::Ext && !one.IsSmooth && !one.IsOpenEdge;
  for (unsigned short k = 0; k < m_Io->Edge.AryAxis()[e].NumV(); ++k) {
    bool want = true;
    // The two whole-edge crease frames stay enabled. The left start and end halves follow side 0,
    // and every other half frame follows side 1.
    if (halves && k != Axis::Ext_All_Crease_Left() && k != Axis::Ext_All_Crease_Right()) {
      want = k == Axis::Ext_Start_Crease_Left() || k == Axis::Ext_End_Crease_Left() ? splits[0]
                                                                                    : splits[1];
    }
    if (one.Axis[k].EnableAxis != want) return false;
  }
  return true;
}

bool VemoParamObjFromIOCheck::CheckFans() const {
  const VemoElmObjSrcPrmIO_Surface& surfaces = m_Io->Surface;
  const unsigned long numVertex = m_Io->Vertex.NumVertex();
  for (unsigned long v = 0; v < numVertex; ++v) {
    const unsigned long first = m_RingStart[v];
    // The ring of v is m_Ring[first .. first + n), as laid out by CheckRings.
    const unsigned long n = m_RingStart[v + 1] - first;
    for (unsigned long k = 0; k < n; ++k) {
      const Slot& slot = m_Ring[first + k];
      // The side index equals the end at v. A corner on side 0 starts at End[0], so the surface
      // found there is the one leaving v along this edge.
      const Corner& leaving = m_Side[2 * slot.EdgeNo + slot.EdgeEnd];
      if (leaving.SurfaceNo == gVemoNoElement) {
        // Only the last slot may lack a surface. The one gap of a boundary vertex must close the
        // ring.
        if (k != n - 1) return false;  // a gap before the end of the ring
        continue;
      }
      // The surface arrives at v along the edge of its previous corner, at the end that corner's
      // direction reaches.
      const unsigned short m = surfaces[leaving.SurfaceNo].NumSurfaceVertex;
      // The previous corner is (UnitNo + m - 1) % m. For example, corner 0 of a quad gives corner
      // 3.
      const auto& prev = surfaces.AryUnit()[leaving.SurfaceNo][(leaving.UnitNo + m - 1) % m];
      // The modulo wraps the last slot to slot 0, so an interior fan must close on itself.
      const Slot& next = m_Ring[first + (k + 1) % n];
      if (prev.EdgeNo != next.EdgeNo || (prev.IsRevEdge ? 0 : 1) != next.EdgeEnd) return false;
    }
  }
  return true;
}

const VemoParamObjFromIOCheck::Corner& VemoParamObjFromIOCheck::Across(unsigned long s,
                                                                       unsigned short k) const {
  const auto& unit = m_Io->Surface.AryUnit()[s][k];
  // The corner across takes the other edge side from the one this corner took in CheckUnits.
  return m_Side[2 * unit.EdgeNo + (unit.IsRevEdge ? 0 : 1)];
}

bool VemoParamObjFromIOCheck::FacesNPolygon(unsigned long s, unsigned short k) const {
  const Corner& across = Across(s, k);
  // A free side counts as facing no n-gon.
  return across.SurfaceNo != gVemoNoElement &&
         m_Io->Surface[across.SurfaceNo].SurfaceType == Kind::NPolygon;
}

bool VemoParamObjFromIOCheck::CheckSubTypes() const {
  const VemoElmObjSrcPrmIO_Surface& surfaces = m_Io->Surface;
  for (unsigned long s = 0; s < surfaces.NumSurface(); ++s) {
    const unsigned char kind = surfaces[s].SurfaceType;
    // A UV pair must pass both tests: sides 0 and 2 for U, and sides 3 and 1 for V.
    const bool splitU = kind == Kind::PairNPolyU || kind == Kind::PairNPolyUV;
    const bool splitV = kind == Kind::PairNPolyV || kind == Kind::PairNPolyUV;
    if (splitU && !FacesNPolygon(s, 0) && !FacesNPolygon(s, 2)) return false;
    if (splitV && !FacesNPolygon(s, 3) && !FacesNPolygon(s, 1)) return false;
  }
  return true;
}
