// Edge part of the made-parameters object; its rows, sizing and copies are VemoElmObjEdgeRows'.
#include "elements/VemoElmObjDstGen_Edge.h"

#include "elements/VemoElmObjInfo_SlotCount.h"

VemoElmObjDstGen_Edge::VemoElmObjDstGen_Edge() = default;

// Copy construction is handed whole to the rows' copy constructor; the part holds nothing else
// that needs copying.
VemoElmObjDstGen_Edge::VemoElmObjDstGen_Edge(const VemoElmObjDstGen_Edge& other)
    : m_Rows(other.m_Rows) {}

VemoElmObjDstGen_Edge& VemoElmObjDstGen_Edge::operator=(const VemoElmObjDstGen_Edge& other) {
  // Assignment takes the same path as Reset(other), so both copying routes give the same result.
  Reset(other);
  return *this;
}

VemoElmObjDstGen_Edge::~VemoElmObjDstGen_Edge() = default;

void VemoElmObjDstGen_Edge::Reset() { m_Rows.Reset(); }

void VemoElmObjDstGen_Edge::Reset(const VemoTopoN_Edge* topo) { m_Rows.Reset(topo); }

void VemoElmObjDstGen_Edge::Reset(const VemoElmObjDstGen_Edge& other) {
  m_Rows.Reset(other.m_Rows);
}

void VemoElmObjDstGen_Edge::Reset(const VemoElmObjDstGen_Edge& other, const VemoTopoN_Edge* topo) {
  m_Rows.Reset(other.m_Rows, topo);
}

// Depends on the edge type alone, so unlike NumAxis it needs no topology or edge number.
unsigned short VemoElmObjDstGen_Edge::NumOuter(unsigned char edgeType) {
  return VemoElmObjInfo_SlotCount::NumOuter(edgeType);
}

// The frame count of edge e comes from the rows' rule, which reads the topology edge rather than a
// bare type.
unsigned short VemoElmObjDstGen_Edge::NumAxis(const VemoTopoN_Edge* topo, unsigned long e) {
  return Rows::NumAxis(topo, e);
}

void VemoElmObjDstGen_Edge::NumOuterAry(const VemoTopoN_Edge* topo, NumOuterInfo& info) {
  Rows::NumOuterAry(topo, info);
}

void VemoElmObjDstGen_Edge::NumAxisAry(const VemoTopoN_Edge* topo, NumAxisInfo& info) {
  Rows::NumAxisAry(topo, info);
}
