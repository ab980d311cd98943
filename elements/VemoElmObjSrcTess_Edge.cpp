// Edge part of the tessellation source.
#include "elements/VemoElmObjSrcTess_Edge.h"

#include "elements/VemoElmObjInfo_SlotCount.h"
#include "elements/VemoElmObjSrcTess_RowAim.h"
#include "foundation/VemoConst.h"

namespace {

// Records start zeroed, so a field no one has written yet reads as 0 or null.
VemoElmObjSrcTess_EdgeOne* NewRecords(unsigned long n) {
  return n == 0 ? nullptr : new VemoElmObjSrcTess_EdgeOne[n]();
}

}  // namespace

VemoElmObjSrcTess_Edge::VemoElmObjSrcTess_Edge() : m_NumEdge(0) {}

VemoElmObjSrcTess_Edge::VemoElmObjSrcTess_Edge(const VemoTopoN_Edge& topo,
                                               const VemoElmObjDstGen_Edge& gen)
    : VemoElmObjSrcTess_Edge() {
  Reset(topo, gen);
}

VemoElmObjSrcTess_Edge::VemoElmObjSrcTess_Edge(const VemoElmObjSrcTess_Edge& other)
    : VemoElmObjSrcTess_Edge() {
  Reset(other);
}

VemoElmObjSrcTess_Edge& VemoElmObjSrcTess_Edge::operator=(const VemoElmObjSrcTess_Edge& other) {
  Reset(other);
  return *this;
}

VemoElmObjSrcTess_Edge::~VemoElmObjSrcTess_Edge() = default;

void VemoElmObjSrcTess_Edge::Reset() {
  m_Edge.reset();
  m_AryOuter.Reset();
  m_AryAxis.Reset();
  m_NumEdge = 0;
}

// Every new array is made first; only then are they put in place and the old ones freed.
void VemoElmObjSrcTess_Edge::Reset(unsigned long numEdge, const unsigned short* numOuter,
                                   const unsigned short* numAxis) {
  boost::scoped_array<VemoElmObjSrcTess_EdgeOne> edge(NewRecords(numEdge));
  VemoJagAry<VemoVec3> outer(numEdge, numOuter);
  VemoJagAry<VemoElmObjSrcTess_EdgeAxis> axis(numEdge, numAxis);

  for (unsigned long e = 0; e < numEdge; ++e) {
    VemoElmObjSrcTess_EdgeOne& one = edge[e];
    one.EdgeType = gVemoNoByte;
    one.Outer = outer[e].Get();
    one.Axis = axis[e].Get();
    one.TessLevel = gVemoNoByte;
  }

  m_Edge.swap(edge);
  m_AryOuter.Swap(outer);
  m_AryAxis.Swap(axis);
  m_NumEdge = numEdge;
}

void VemoElmObjSrcTess_Edge::Reset(const VemoTopoN_Edge& topo, const VemoElmObjDstGen_Edge& gen) {
  const unsigned long numEdge = topo.NumEdge();
  boost::scoped_array<VemoElmObjSrcTess_EdgeOne> edge(NewRecords(numEdge));
  VemoJagAry<VemoVec3> outer(gen.AryOuter());
  const VemoJagAry<VemoElmObjDstGen_EdgeAxis>& genAxis = gen.AryAxis();
  VemoJagAry<VemoElmObjSrcTess_EdgeAxis> axis;
  {
    NumAxisInfo counts = VemoElmObjSrcTess_RowAim::RowCounts(genAxis);
    axis.Reset(counts.Num(), counts.Get());
  }

  for (unsigned long e = 0; e < genAxis.NumRow(); ++e) {
    VemoJagAry_Base<const VemoElmObjDstGen_EdgeAxis> from = genAxis[e];
    VemoJagAry_Base<VemoElmObjSrcTess_EdgeAxis> to = axis[e];
    for (unsigned short k = 0; k < from.NumV(); ++k) {
      to[k].QAxis = from[k].QAxis;
      to[k].Qz = from[k].Qz;
    }
  }
  for (unsigned long e = 0; e < numEdge; ++e) {
    const VemoTopoN_EdgeOne& src = topo[e];
    VemoElmObjSrcTess_EdgeOne& one = edge[e];
    one.Side[0] = src.Side[0];
    one.Side[1] = src.Side[1];
    one.IsSmooth = src.IsSmooth;
    one.EdgeType = src.EdgeType;
    one.Outer = outer[e].Get();
    one.Axis = axis[e].Get();
    one.TessLevel = gVemoNoByte;
  }

  m_Edge.swap(edge);
  m_AryOuter.Swap(outer);
  m_AryAxis.Swap(axis);
  m_NumEdge = numEdge;
}

void VemoElmObjSrcTess_Edge::Reset(const VemoElmObjSrcTess_Edge& other) {
  if (&other == this) return;
  boost::scoped_array<VemoElmObjSrcTess_EdgeOne> edge(NewRecords(other.m_NumEdge));
  VemoJagAry<VemoVec3> outer(other.m_AryOuter);
  VemoJagAry<VemoElmObjSrcTess_EdgeAxis> axis(other.m_AryAxis);

  for (unsigned long e = 0; e < other.m_NumEdge; ++e) {
    VemoElmObjSrcTess_EdgeOne& one = edge[e];
    one = other.m_Edge[e];
    one.Outer = outer[e].Get();
    one.Axis = axis[e].Get();
  }

  m_Edge.swap(edge);
  m_AryOuter.Swap(outer);
  m_AryAxis.Swap(axis);
  m_NumEdge = other.m_NumEdge;
}

unsigned short VemoElmObjSrcTess_Edge::NumOuter(unsigned char edgeType) {
  return VemoElmObjInfo_SlotCount::NumOuter(edgeType);
}

unsigned short VemoElmObjSrcTess_Edge::NumAxis(unsigned char edgeType, bool isSmooth,
                                               const unsigned long* sideSurfaceNo) {
  return VemoElmObjInfo_SlotCount::NumEdgeAxis(edgeType, isSmooth, sideSurfaceNo[0],
                                               sideSurfaceNo[1]);
}

VemoElmObjSrcTess_Edge::NumOuterInfo VemoElmObjSrcTess_Edge::NumOuterAry(
    unsigned long numEdge, const unsigned char* edgeType) {
  NumOuterInfo info(numEdge);
  for (unsigned long e = 0; e < numEdge; ++e) info[e] = NumOuter(edgeType[e]);
  return info;
}

VemoElmObjSrcTess_Edge::NumAxisInfo VemoElmObjSrcTess_Edge::NumAxisAry(
    unsigned long numEdge, const unsigned char* edgeType, const bool* isSmooth,
    const unsigned long (*sideSurfaceNo)[2]) {
  NumAxisInfo info(numEdge);
  for (unsigned long e = 0; e < numEdge; ++e) {
    info[e] = NumAxis(edgeType[e], isSmooth[e], sideSurfaceNo[e]);
  }
  return info;
}
