// Edge part of the tessellation source.
#include "elements/VemoElmObjSrcTess_Edge.h"

#include "elements/VemoElmObjInfo_SlotCount.h"
#include "elements/VemoElmObjKeep.h"
#include "elements/VemoElmObjRowRecords.h"
#include "foundation/VemoConst.h"

// Only the edge count is set here; the records and the two row arrays start as their own
// default-constructed members.
VemoElmObjSrcTess_Edge::VemoElmObjSrcTess_Edge() : m_NumEdge(0) {}

VemoElmObjSrcTess_Edge::VemoElmObjSrcTess_Edge(const VemoTopoN_Edge& topo,
                                               const VemoElmObjDstGen_Edge& gen)
    : VemoElmObjSrcTess_Edge() {
  // The constructor first delegates to the default one, so m_NumEdge is 0 and every member exists
  // before Reset runs; if Reset throws, it has already emptied the part and the exception leaves
  // the constructor.
  Reset(topo, gen);
}

VemoElmObjSrcTess_Edge::VemoElmObjSrcTess_Edge(const VemoElmObjSrcTess_Edge& other)
    : VemoElmObjSrcTess_Edge() {
  // The copy goes through Reset(other); its self-copy check can never fire here.
  Reset(other);
}

VemoElmObjSrcTess_Edge& VemoElmObjSrcTess_Edge::operator=(const VemoElmObjSrcTess_Edge& other) {
  // Self-assignment reaches Reset(other), which returns at once, so the part stays unchanged.
  Reset(other);
  return *this;
}

VemoElmObjSrcTess_Edge::~VemoElmObjSrcTess_Edge() = default;

void VemoElmObjSrcTess_Edge::Reset() {
  m_Edge.Reset();
  m_AryOuter.Reset();
  m_AryAxis.Reset();
  m_NumEdge = 0;
}

// Rows and records already held are kept when they fit; a failed allocation leaves the part
// empty.
void VemoElmObjSrcTess_Edge::Reset(unsigned long numEdge, const unsigned short* numOuter,
                                   const unsigned short* numAxis) {
  // Any throw from sizing is caught, the part is emptied and the exception is rethrown. m_NumEdge
  // is written only after the block succeeds, so the count never exceeds the rows actually held.
  try {
    VemoElmObjKeep::Size(m_AryOuter, numEdge, numOuter);
    VemoElmObjKeep::Size(m_AryAxis, numEdge, numAxis);
    // SizeZero gives zeroed records, which is why Side and IsSmooth need no write in the loop.
    VemoElmObjSrcTess_EdgeOne* edge = m_Edge.SizeZero(numEdge);
    for (unsigned long e = 0; e < numEdge; ++e) {
      VemoElmObjSrcTess_EdgeOne& one = edge[e];
      one.EdgeType = gVemoNoByte;
      // The row pointers are taken from rows already sized above. This is why both Size calls must
      // come before the records are filled.
      one.Outer = m_AryOuter[e].Get();
      one.Axis = m_AryAxis[e].Get();
      one.TessLevel = gVemoNoByte;
    }
  } catch (...) {
    Reset();
    throw;
  }
  m_NumEdge = numEdge;
}

// Every field of every record is written.
void VemoElmObjSrcTess_Edge::Reset(const VemoTopoN_Edge& topo, const VemoElmObjDstGen_Edge& gen) {
  // The edge count comes from the topology alone. The loop then indexes row e of both made arrays
  // for every topology edge.
  const unsigned long numEdge = topo.NumEdge();
  try {
    VemoElmObjKeep::Copy(m_AryOuter, gen.AryOuter());
    // Only QAxis and Qz cross over from each made frame.
    VemoElmObjKeep::Convert(
        m_AryAxis, gen.AryAxis(),
        [](VemoElmObjSrcTess_EdgeAxis& to, const VemoElmObjDstGen_EdgeAxis& from) {
          to.QAxis = from.QAxis;
          to.Qz = from.Qz;
        });
    // Plain Size is enough here because the loop writes every field of every record.
    VemoElmObjSrcTess_EdgeOne* edge = m_Edge.Size(numEdge);
    for (unsigned long e = 0; e < numEdge; ++e) {
      const VemoTopoN_EdgeOne& src = topo[e];
      VemoElmObjSrcTess_EdgeOne& one = edge[e];
      one.Side[0] = src.Side[0];
      one.Side[1] = src.Side[1];
      one.IsSmooth = src.IsSmooth;
      one.EdgeType = src.EdgeType;
      one.Outer = m_AryOuter[e].Get();
      one.Axis = m_AryAxis[e].Get();
      // The level is reset to unset whatever the made edge held.
      one.TessLevel = gVemoNoByte;
    }
  } catch (...) {
    Reset();
    throw;
  }
  m_NumEdge = numEdge;
}

// Rows copied whole; records copied by the rule of VemoElmObjRowRecords.
void VemoElmObjSrcTess_Edge::Reset(const VemoElmObjSrcTess_Edge& other) {
  // A self-copy returns with the part unchanged.
  if (&other == this) return;
  try {
    VemoElmObjKeep::Copy(m_AryOuter, other.m_AryOuter);
    VemoElmObjKeep::Copy(m_AryAxis, other.m_AryAxis);
    // CopyAimed copies each record and then calls the lambda with its index. The lambda re-points
    // Outer and Axis at row e of this part's own rows, because the copied pointers still lead into
    // other's rows.
    VemoElmObjRowRecords<VemoElmObjSrcTess_EdgeOne>::CopyAimed(
        m_Edge.Size(other.m_NumEdge), other.m_Edge.Get(), other.m_NumEdge,
        [this](VemoElmObjSrcTess_EdgeOne& one, unsigned long e) {
          one.Outer = m_AryOuter[e].Get();
          one.Axis = m_AryAxis[e].Get();
        });
  } catch (...) {
    Reset();
    throw;
  }
  m_NumEdge = other.m_NumEdge;
}

// The outer-point count depends on the edge kind alone.
unsigned short VemoElmObjSrcTess_Edge::NumOuter(unsigned char edgeType) {
  return VemoElmObjInfo_SlotCount::NumOuter(edgeType);
}

unsigned short VemoElmObjSrcTess_Edge::NumAxis(unsigned char edgeType, bool isSmooth,
                                               const unsigned long* sideSurfaceNo) {
  // sideSurfaceNo must hold at least two entries, one for each side.
  return VemoElmObjInfo_SlotCount::NumEdgeAxis(edgeType, isSmooth, sideSurfaceNo[0],
                                               sideSurfaceNo[1]);
}

VemoElmObjSrcTess_Edge::NumOuterInfo VemoElmObjSrcTess_Edge::NumOuterAry(
    unsigned long numEdge, const unsigned char* edgeType) {
  // There is one count per edge, in edge order; with numEdge 3, info[0] to info[2] are filled from
  // edgeType[0] to edgeType[2].
  NumOuterInfo info(numEdge);
  for (unsigned long e = 0; e < numEdge; ++e) info[e] = NumOuter(edgeType[e]);
  return info;
}

VemoElmObjSrcTess_Edge::NumAxisInfo VemoElmObjSrcTess_Edge::NumAxisAry(
    unsigned long numEdge, const unsigned char* edgeType, const bool* isSmooth,
    const unsigned long (*sideSurfaceNo)[2]) {
  NumAxisInfo info(numEdge);
  for (unsigned long e = 0; e < numEdge; ++e) {
    // sideSurfaceNo[e] is the pair of edge e and decays to a pointer to its two entries.
    info[e] = NumAxis(edgeType[e], isSmooth[e], sideSurfaceNo[e]);
  }
  return info;
}
