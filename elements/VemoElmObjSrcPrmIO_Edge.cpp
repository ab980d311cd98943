// Edge part of the patch exchange object.
#include "elements/VemoElmObjSrcPrmIO_Edge.h"

#include <algorithm>
#include <memory>

#include "elements/VemoElmObjInfo_SlotCount.h"
#include "foundation/VemoConst.h"

VemoElmObjSrcPrmIO_Edge::VemoElmObjSrcPrmIO_Edge() : m_Edge(nullptr), m_NumEdge(0) {}

VemoElmObjSrcPrmIO_Edge::VemoElmObjSrcPrmIO_Edge(const VemoElmObjSrcPrmIO_Edge& other)
    : VemoElmObjSrcPrmIO_Edge() {
  Reset(other);
}

VemoElmObjSrcPrmIO_Edge& VemoElmObjSrcPrmIO_Edge::operator=(const VemoElmObjSrcPrmIO_Edge& other) {
  Reset(other);
  return *this;
}

VemoElmObjSrcPrmIO_Edge::~VemoElmObjSrcPrmIO_Edge() { delete[] m_Edge; }

void VemoElmObjSrcPrmIO_Edge::Reset() {
  m_AryOuter.Reset();
  m_AryAxis.Reset();
  delete[] m_Edge;
  m_Edge = nullptr;
  m_NumEdge = 0;
}

// The new rows and records are made first and put in place last. The fields that the sizing
// arguments describe get the unset marker rather than those arguments, so that a client that
// fills the object sees at once which ones it has not written.
void VemoElmObjSrcPrmIO_Edge::Reset(unsigned long numEdge, unsigned char* const edgeType,
                                    bool* const isSmooth, bool* const isOpenEdge) {
  NumOuterInfo numOuter;
  NumAxisInfo numAxis;
  NumOuterAry(numEdge, edgeType, numOuter);
  NumAxisAry(numEdge, edgeType, isSmooth, isOpenEdge, numAxis);
  VemoJagAry<VemoVec3> outer(numEdge, numOuter.Get());
  VemoJagAry<VemoElmObjSrcPrmIO_EdgeAxisInfo> axis(numEdge, numAxis.Get());
  std::unique_ptr<VemoElmObjSrcPrmIO_EdgeOne[]> edge(
      numEdge == 0 ? nullptr : new VemoElmObjSrcPrmIO_EdgeOne[numEdge]);
  for (unsigned long e = 0; e < numEdge; ++e) {
    VemoElmObjSrcPrmIO_EdgeOne& one = edge[e];
    one.IsSmooth = false;
    one.EdgeType = gVemoNoByte;
    one.IsOpenEdge = false;
    one.Outer = outer[e].Get();
    one.Axis = axis[e].Get();
    for (unsigned short k = 0; k < numAxis[e]; ++k) one.Axis[k].EnableAxis = false;
  }

  m_AryOuter.Swap(outer);
  m_AryAxis.Swap(axis);
  delete[] m_Edge;
  m_Edge = edge.release();
  m_NumEdge = numEdge;
}

void VemoElmObjSrcPrmIO_Edge::Reset(const VemoElmObjSrcPrmIO_Edge& other) {
  if (&other == this) return;
  VemoJagAry<VemoVec3> outer(other.m_AryOuter);
  VemoJagAry<VemoElmObjSrcPrmIO_EdgeAxisInfo> axis(other.m_AryAxis);
  const unsigned long numEdge = other.m_NumEdge;
  std::unique_ptr<VemoElmObjSrcPrmIO_EdgeOne[]> edge(
      numEdge == 0 ? nullptr : new VemoElmObjSrcPrmIO_EdgeOne[numEdge]);
  std::copy(other.m_Edge, other.m_Edge + numEdge, edge.get());
  for (unsigned long e = 0; e < numEdge; ++e) {
    edge[e].Outer = outer[e].Get();
    edge[e].Axis = axis[e].Get();
  }

  m_AryOuter.Swap(outer);
  m_AryAxis.Swap(axis);
  delete[] m_Edge;
  m_Edge = edge.release();
  m_NumEdge = numEdge;
}

unsigned short VemoElmObjSrcPrmIO_Edge::NumOuter(unsigned char edgeType) {
  return VemoElmObjInfo_SlotCount::NumOuter(edgeType);
}

unsigned short VemoElmObjSrcPrmIO_Edge::NumAxis(unsigned char edgeType, bool isSmooth,
                                                bool isOpenEdge, unsigned long) {
  return VemoElmObjInfo_SlotCount::NumEdgeAxis(edgeType, isSmooth || isOpenEdge);
}

void VemoElmObjSrcPrmIO_Edge::NumOuterAry(unsigned long numEdge, unsigned char* const edgeType,
                                          NumOuterInfo& info) {
  info.Reset(numEdge);
  for (unsigned long e = 0; e < numEdge; ++e) info[e] = NumOuter(edgeType[e]);
}

void VemoElmObjSrcPrmIO_Edge::NumAxisAry(unsigned long numEdge, unsigned char* const edgeType,
                                         bool* const isSmooth, bool* const isOpenEdge,
                                         NumAxisInfo& info) {
  info.Reset(numEdge);
  for (unsigned long e = 0; e < numEdge; ++e) {
    info[e] = NumAxis(edgeType[e], isSmooth[e], isOpenEdge[e], e);
  }
}
