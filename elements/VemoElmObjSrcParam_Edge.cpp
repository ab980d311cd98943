// Edge part of the patch source; its rows, sizing and copies are VemoElmObjEdgeRows'.
#include "elements/VemoElmObjSrcParam_Edge.h"

#include "elements/VemoElmObjInfo_SlotCount.h"

VemoElmObjSrcParam_Edge::VemoElmObjSrcParam_Edge() = default;

// The copy is deep through the copy of VemoElmObjEdgeRows.
VemoElmObjSrcParam_Edge::VemoElmObjSrcParam_Edge(const VemoElmObjSrcParam_Edge& other)
    : m_Rows(other.m_Rows) {}

VemoElmObjSrcParam_Edge& VemoElmObjSrcParam_Edge::operator=(const VemoElmObjSrcParam_Edge& other) {
  Reset(other);
  return *this;
}

VemoElmObjSrcParam_Edge::~VemoElmObjSrcParam_Edge() = default;

void VemoElmObjSrcParam_Edge::Reset() { m_Rows.Reset(); }

// Sizes the rows from the given topology's edges; the rows themselves do the sizing.
void VemoElmObjSrcParam_Edge::Reset(const VemoTopoN_Edge* topo) { m_Rows.Reset(topo); }

void VemoElmObjSrcParam_Edge::Reset(const VemoElmObjSrcParam_Edge& other) {
  m_Rows.Reset(other.m_Rows);
}

void VemoElmObjSrcParam_Edge::Reset(const VemoElmObjSrcParam_Edge& other,
                                    const VemoTopoN_Edge* topo) {
  // Passes both the source rows and the topology to the rows' own Reset, which decides how they
  // combine.
  m_Rows.Reset(other.m_Rows, topo);
}

unsigned short VemoElmObjSrcParam_Edge::NumOuter(unsigned char edgeType) {
  // This count depends only on the edge type. It is looked up in VemoElmObjInfo_SlotCount, not
  // read from stored rows.
  return VemoElmObjInfo_SlotCount::NumOuter(edgeType);
}

unsigned short VemoElmObjSrcParam_Edge::NumAxis(const VemoTopoN_Edge* topo, unsigned long e) {
  // Static, so a caller can size an edge from the topology alone, before any rows exist.
  return Rows::NumAxis(topo, e);
}

void VemoElmObjSrcParam_Edge::NumOuterAry(const VemoTopoN_Edge* topo, NumOuterInfo& info) {
  // Fills info for the whole topology in one call through Rows, without touching this part's rows.
  Rows::NumOuterAry(topo, info);
}

void VemoElmObjSrcParam_Edge::NumAxisAry(const VemoTopoN_Edge* topo, NumAxisInfo& info) {
  Rows::NumAxisAry(topo, info);
}
