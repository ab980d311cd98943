// VemoElmObjEdgeRows: the rows of an edge part sized from a topology edge part: per edge an
// outer row of control points and a frame row, with one record per edge pointing at both. The
// edge parts of the patch source and of the made-parameters object hold one, each with its own
// frame and record types.
#pragma once

#include <type_traits>

#include "elements/VemoElmObjCountInfo.h"
#include "elements/VemoElmObjInfo_SlotCount.h"
#include "elements/VemoElmObjKeep.h"
#include "elements/VemoElmObjKeepAry.h"
#include "elements/VemoTopoN_Edge.h"
#include "foundation/VemoJagAry.h"
#include "foundation/VemoVec3.h"

// AxisT is the frame record; OneT the edge record, with the row pointers `VemoVec3* Outer` and
// `AxisT* Axis`. Owns the rows and the records; keeps (does not own) the topology edge part.
// Copying is deep (copy constructor, Reset(other), copy assignment): the copy's records point
// into the copy's own rows, and it keeps the source's topology pointer. Copying onto itself
// does nothing.
// Sizing keeps the rows and records it holds where the new layout fits (VemoElmObjKeep), so
// an object sized again for the same mesh allocates nothing; Reset() frees them all.
template <class AxisT, class OneT>
class VemoElmObjEdgeRows {
  static_assert(std::is_same_v<decltype(OneT::Outer), VemoVec3*> &&
                    std::is_same_v<decltype(OneT::Axis), AxisT*>,
                "the edge record points at one outer row and one frame row");

 public:
  VemoElmObjEdgeRows() : m_Topo(nullptr), m_NumEdge(0) {}
  VemoElmObjEdgeRows(const VemoElmObjEdgeRows& other) : VemoElmObjEdgeRows() {
    Reset(other, other.m_Topo);
  }
  VemoElmObjEdgeRows& operator=(const VemoElmObjEdgeRows& other) {
    Reset(other);
    return *this;
  }
  ~VemoElmObjEdgeRows() = default;

  OneT& operator[](unsigned long e) { return m_Edge[e]; }
  const OneT& operator[](unsigned long e) const { return m_Edge[e]; }
  unsigned long& NumEdge() { return m_NumEdge; }
  unsigned long NumEdge() const { return m_NumEdge; }
  const VemoJagAry<VemoVec3>& AryOuter() const { return m_AryOuter; }
  const VemoJagAry<AxisT>& AryAxis() const { return m_AryAxis; }
  const VemoTopoN_Edge* Topo() const { return m_Topo; }

  void Reset() {
    m_AryOuter.Reset();
    m_AryAxis.Reset();
    m_Edge.Reset();
    m_NumEdge = 0;
    m_Topo = nullptr;
  }

  // One outer row and one frame row per topology edge, sized by NumOuterAry and NumAxisAry;
  // contents unset. Rows and records already held are kept when they fit (VemoElmObjKeep);
  // a failed allocation leaves the rows empty. The topology part is kept.
  void Reset(const VemoTopoN_Edge* topo) {
    VemoElmObjCountInfo numOuter;
    VemoElmObjCountInfo numAxis;
    NumOuterAry(topo, numOuter);
    NumAxisAry(topo, numAxis);
    const unsigned long numEdge = topo->NumEdge();
    try {
      VemoElmObjKeep::Size(m_AryOuter, numEdge, numOuter.Get());
      VemoElmObjKeep::Size(m_AryAxis, numEdge, numAxis.Get());
      Aim(numEdge, topo);
    } catch (...) {
      Reset();
      throw;
    }
  }

  // Deep copy; does nothing when other is this one.
  void Reset(const VemoElmObjEdgeRows& other) {
    if (&other == this) return;
    Reset(other, other.m_Topo);
  }

  // Deep copy that refers to the given topology part instead of the source's; onto itself it
  // only takes the topology part.
  void Reset(const VemoElmObjEdgeRows& other, const VemoTopoN_Edge* topo) {
    if (&other == this) {
      m_Topo = topo;
      return;
    }
    try {
      VemoElmObjKeep::Copy(m_AryOuter, other.m_AryOuter);
      VemoElmObjKeep::Copy(m_AryAxis, other.m_AryAxis);
      Aim(other.m_NumEdge, topo);
    } catch (...) {
      Reset();
      throw;
    }
  }

  // Row-length rules of the edge rows, from a topology edge part (see VemoElmObjInfo_SlotCount).
  static unsigned short NumAxis(const VemoTopoN_Edge* topo, unsigned long e) {
    const VemoTopoN_EdgeOne& one = (*topo)[e];
    return VemoElmObjInfo_SlotCount::NumEdgeAxis(one.EdgeType, one.IsSmooth, one.Side[0].SurfaceNo,
                                                 one.Side[1].SurfaceNo);
  }
  static void NumOuterAry(const VemoTopoN_Edge* topo, VemoElmObjCountInfo& info) {
    const unsigned long numEdge = topo->NumEdge();
    info.Reset(numEdge);
    for (unsigned long e = 0; e < numEdge; ++e) {
      info[e] = VemoElmObjInfo_SlotCount::NumOuter((*topo)[e].EdgeType);
    }
  }
  static void NumAxisAry(const VemoTopoN_Edge* topo, VemoElmObjCountInfo& info) {
    const unsigned long numEdge = topo->NumEdge();
    info.Reset(numEdge);
    for (unsigned long e = 0; e < numEdge; ++e) info[e] = NumAxis(topo, e);
  }

 private:
  // numEdge records, each pointing at its rows.
  void Aim(unsigned long numEdge, const VemoTopoN_Edge* topo) {
    OneT* edge = m_Edge.Size(numEdge);
    for (unsigned long e = 0; e < numEdge; ++e) {
      edge[e].Outer = m_AryOuter[e].Get();
      edge[e].Axis = m_AryAxis[e].Get();
    }
    m_NumEdge = numEdge;
    m_Topo = topo;
  }

  const VemoTopoN_Edge* m_Topo;
  VemoJagAry<VemoVec3> m_AryOuter;
  VemoJagAry<AxisT> m_AryAxis;
  VemoElmObjKeepAry<OneT> m_Edge;
  unsigned long m_NumEdge;
};
