// Edge part of the patch source.
#include "elements/VemoElmObjSrcParam_Edge.h"

#include <memory>

#include "elements/VemoElmObjInfo_SlotCount.h"

VemoElmObjSrcParam_Edge::VemoElmObjSrcParam_Edge()
    : m_Topo(nullptr), m_Edge(nullptr), m_NumEdge(0) {}

VemoElmObjSrcParam_Edge::VemoElmObjSrcParam_Edge(const VemoElmObjSrcParam_Edge& other)
    : VemoElmObjSrcParam_Edge() {
  Reset(other);
}

VemoElmObjSrcParam_Edge& VemoElmObjSrcParam_Edge::operator=(const VemoElmObjSrcParam_Edge& other) {
  Reset(other);
  return *this;
}

VemoElmObjSrcParam_Edge::~VemoElmObjSrcParam_Edge() { delete[] m_Edge; }

void VemoElmObjSrcParam_Edge::Reset() {
  m_AryOuter.Reset();
  m_AryAxis.Reset();
  delete[] m_Edge;
  m_Edge = nullptr;
  m_NumEdge = 0;
  m_Topo = nullptr;
}

// Points every record at its two rows; rows and records are one per edge.
static void PointRecords(VemoJagAry<VemoVec3>& outer,
                         VemoJagAry<VemoElmObjSrcParam_EdgeAxisInfo>& axis,
                         VemoElmObjSrcParam_EdgeOne* edge, unsigned long numEdge) {
  for (unsigned long e = 0; e < numEdge; ++e) {
    edge[e].Outer = outer[e].Get();
    edge[e].Axis = axis[e].Get();
  }
}

// The new rows and records are made first and put in place last.
void VemoElmObjSrcParam_Edge::Reset(const VemoTopoN_Edge* topo) {
  NumOuterInfo numOuter;
  NumAxisInfo numAxis;
  NumOuterAry(topo, numOuter);
  NumAxisAry(topo, numAxis);
  const unsigned long numEdge = topo->NumEdge();
  VemoJagAry<VemoVec3> outer(numEdge, numOuter.Get());
  VemoJagAry<VemoElmObjSrcParam_EdgeAxisInfo> axis(numEdge, numAxis.Get());
  std::unique_ptr<VemoElmObjSrcParam_EdgeOne[]> edge(
      numEdge == 0 ? nullptr : new VemoElmObjSrcParam_EdgeOne[numEdge]);
  PointRecords(outer, axis, edge.get(), numEdge);

  m_AryOuter.Swap(outer);
  m_AryAxis.Swap(axis);
  delete[] m_Edge;
  m_Edge = edge.release();
  m_NumEdge = numEdge;
  m_Topo = topo;
}

void VemoElmObjSrcParam_Edge::Reset(const VemoElmObjSrcParam_Edge& other) {
  if (&other == this) return;
  Reset(other, other.m_Topo);
}

void VemoElmObjSrcParam_Edge::Reset(const VemoElmObjSrcParam_Edge& other,
                                    const VemoTopoN_Edge* topo) {
  if (&other == this) {
    m_Topo = topo;
    return;
  }
  VemoJagAry<VemoVec3> outer(other.m_AryOuter);
  VemoJagAry<VemoElmObjSrcParam_EdgeAxisInfo> axis(other.m_AryAxis);
  std::unique_ptr<VemoElmObjSrcParam_EdgeOne[]> edge(
      other.m_NumEdge == 0 ? nullptr : new VemoElmObjSrcParam_EdgeOne[other.m_NumEdge]);
  PointRecords(outer, axis, edge.get(), other.m_NumEdge);

  m_AryOuter.Swap(outer);
  m_AryAxis.Swap(axis);
  delete[] m_Edge;
  m_Edge = edge.release();
  m_NumEdge = other.m_NumEdge;
  m_Topo = topo;
}

unsigned short VemoElmObjSrcParam_Edge::NumOuter(unsigned char edgeType) {
  return VemoElmObjInfo_SlotCount::NumOuter(edgeType);
}

unsigned short VemoElmObjSrcParam_Edge::NumAxis(const VemoTopoN_Edge* topo, unsigned long e) {
  const VemoTopoN_EdgeOne& one = (*topo)[e];
  return VemoElmObjInfo_SlotCount::NumEdgeAxis(one.EdgeType, one.IsSmooth, one.Side[0].SurfaceNo,
                                               one.Side[1].SurfaceNo);
}

void VemoElmObjSrcParam_Edge::NumOuterAry(const VemoTopoN_Edge* topo, NumOuterInfo& info) {
  const unsigned long numEdge = topo->NumEdge();
  info.Reset(numEdge);
  for (unsigned long e = 0; e < numEdge; ++e) info[e] = NumOuter((*topo)[e].EdgeType);
}

void VemoElmObjSrcParam_Edge::NumAxisAry(const VemoTopoN_Edge* topo, NumAxisInfo& info) {
  const unsigned long numEdge = topo->NumEdge();
  info.Reset(numEdge);
  for (unsigned long e = 0; e < numEdge; ++e) info[e] = NumAxis(topo, e);
}
