// Edge part of the made-parameters object.
#include "elements/VemoElmObjDstGen_Edge.h"

#include <memory>

#include "elements/VemoElmObjInfo_SlotCount.h"

VemoElmObjDstGen_Edge::VemoElmObjDstGen_Edge()
    : m_Topo(nullptr), m_Edge(nullptr), m_NumEdge(0) {}

VemoElmObjDstGen_Edge::VemoElmObjDstGen_Edge(const VemoElmObjDstGen_Edge& other)
    : VemoElmObjDstGen_Edge() {
  Reset(other);
}

VemoElmObjDstGen_Edge& VemoElmObjDstGen_Edge::operator=(const VemoElmObjDstGen_Edge& other) {
  Reset(other);
  return *this;
}

VemoElmObjDstGen_Edge::~VemoElmObjDstGen_Edge() { delete[] m_Edge; }

void VemoElmObjDstGen_Edge::Reset() {
  m_AryOuter.Reset();
  m_AryAxis.Reset();
  delete[] m_Edge;
  m_Edge = nullptr;
  m_NumEdge = 0;
  m_Topo = nullptr;
}

// Points every record at its two rows; rows and records are one per edge.
static void PointRecords(VemoJagAry<VemoVec3>& outer, VemoJagAry<VemoElmObjDstGen_EdgeAxis>& axis,
                         VemoElmObjDstGen_EdgeOne* edge, unsigned long numEdge) {
  for (unsigned long e = 0; e < numEdge; ++e) {
    edge[e].Outer = outer[e].Get();
    edge[e].Axis = axis[e].Get();
  }
}

// The new rows and records are made first and put in place last.
void VemoElmObjDstGen_Edge::Reset(const VemoTopoN_Edge* topo) {
  NumOuterInfo numOuter;
  NumAxisInfo numAxis;
  NumOuterAry(topo, numOuter);
  NumAxisAry(topo, numAxis);
  const unsigned long numEdge = topo->NumEdge();
  VemoJagAry<VemoVec3> outer(numEdge, numOuter.Get());
  VemoJagAry<VemoElmObjDstGen_EdgeAxis> axis(numEdge, numAxis.Get());
  std::unique_ptr<VemoElmObjDstGen_EdgeOne[]> edge(
      numEdge == 0 ? nullptr : new VemoElmObjDstGen_EdgeOne[numEdge]);
  PointRecords(outer, axis, edge.get(), numEdge);

  m_AryOuter.Swap(outer);
  m_AryAxis.Swap(axis);
  delete[] m_Edge;
  m_Edge = edge.release();
  m_NumEdge = numEdge;
  m_Topo = topo;
}

void VemoElmObjDstGen_Edge::Reset(const VemoElmObjDstGen_Edge& other) {
  if (&other == this) return;
  Reset(other, other.m_Topo);
}

void VemoElmObjDstGen_Edge::Reset(const VemoElmObjDstGen_Edge& other, const VemoTopoN_Edge* topo) {
  if (&other == this) {
    m_Topo = topo;
    return;
  }
  VemoJagAry<VemoVec3> outer(other.m_AryOuter);
  VemoJagAry<VemoElmObjDstGen_EdgeAxis> axis(other.m_AryAxis);
  std::unique_ptr<VemoElmObjDstGen_EdgeOne[]> edge(
      other.m_NumEdge == 0 ? nullptr : new VemoElmObjDstGen_EdgeOne[other.m_NumEdge]);
  PointRecords(outer, axis, edge.get(), other.m_NumEdge);

  m_AryOuter.Swap(outer);
  m_AryAxis.Swap(axis);
  delete[] m_Edge;
  m_Edge = edge.release();
  m_NumEdge = other.m_NumEdge;
  m_Topo = topo;
}

unsigned short VemoElmObjDstGen_Edge::NumOuter(unsigned char edgeType) {
  return VemoElmObjInfo_SlotCount::NumOuter(edgeType);
}

unsigned short VemoElmObjDstGen_Edge::NumAxis(const VemoTopoN_Edge* topo, unsigned long e) {
  const VemoTopoN_EdgeOne& one = (*topo)[e];
  return VemoElmObjInfo_SlotCount::NumEdgeAxis(one.EdgeType, one.IsSmooth, one.Side[0].SurfaceNo,
                                               one.Side[1].SurfaceNo);
}

void VemoElmObjDstGen_Edge::NumOuterAry(const VemoTopoN_Edge* topo, NumOuterInfo& info) {
  const unsigned long numEdge = topo->NumEdge();
  info.Reset(numEdge);
  for (unsigned long e = 0; e < numEdge; ++e) info[e] = NumOuter((*topo)[e].EdgeType);
}

void VemoElmObjDstGen_Edge::NumAxisAry(const VemoTopoN_Edge* topo, NumAxisInfo& info) {
  const unsigned long numEdge = topo->NumEdge();
  info.Reset(numEdge);
  for (unsigned long e = 0; e < numEdge; ++e) info[e] = NumAxis(topo, e);
}
