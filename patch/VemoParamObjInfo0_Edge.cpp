// Scratch Qz rows of the edges: sizing from a topology and deep copies.
#include "patch/VemoParamObjInfo0_Edge.h"

#include "elements/VemoElmObjInfo_SlotCount.h"
#include "elements/VemoElmObjKeep.h"
#include "foundation/VemoConst.h"

namespace {

VemoBezier3 ZeroCubic() {
  const double zero[VemoBezier3::NumCtrl] = {0.0, 0.0, 0.0, 0.0};
  return VemoBezier3(zero);
}

}  // namespace

VemoParamObjInfo0_Edge::VemoParamObjInfo0_Edge() : m_Topo(nullptr), m_NumEdge(0) {}

VemoParamObjInfo0_Edge::VemoParamObjInfo0_Edge(const VemoParamObjInfo0_Edge& other)
    : VemoParamObjInfo0_Edge() {
  Reset(other);
}

VemoParamObjInfo0_Edge& VemoParamObjInfo0_Edge::operator=(const VemoParamObjInfo0_Edge& other) {
  Reset(other);
  return *this;
}

VemoParamObjInfo0_Edge::~VemoParamObjInfo0_Edge() = default;

void VemoParamObjInfo0_Edge::Reset() {
  m_Edge.Reset();
  m_QzAry.Reset();
  m_NumEdge = 0;
  m_Topo = nullptr;
}

// Rows and the table already held are kept when they fit; a failed allocation leaves the part
// empty.
void VemoParamObjInfo0_Edge::Reset(const VemoTopoN_Edge* topo) {
  NumQzInfo counts;
  NumQzAry(topo, counts);
  try {
    VemoElmObjKeep::Size(m_QzAry, counts.Num(), counts.Get());
    VemoElmObjKeep::Fill(m_QzAry, ZeroCubic());
    Aim();
  } catch (...) {
    Reset();
    throw;
  }
  m_Topo = topo;
}

void VemoParamObjInfo0_Edge::Reset(const VemoParamObjInfo0_Edge& other) {
  if (&other == this) return;
  try {
    VemoElmObjKeep::Copy(m_QzAry, other.m_QzAry);
    Aim();
  } catch (...) {
    Reset();
    throw;
  }
  m_Topo = other.m_Topo;
}

void VemoParamObjInfo0_Edge::Aim() {
  const unsigned long n = m_QzAry.NumRow();
  VemoParamObjInfo0_EdgeOne* table = m_Edge.Size(n);
  for (unsigned long e = 0; e < n; ++e) table[e].Qz = m_QzAry[e].Get();
  m_NumEdge = n;
}

// One scratch cubic per frame of a two-sided crease: each side of each piece writes its own.
unsigned short VemoParamObjInfo0_Edge::NumQz(const VemoTopoN_Edge* topo, unsigned long e) {
  return VemoElmObjInfo_SlotCount::NumEdgeAxis((*topo)[e].EdgeType, false);
}

void VemoParamObjInfo0_Edge::NumQzAry(const VemoTopoN_Edge* topo, NumQzInfo& info) {
  const unsigned long n = topo->NumEdge();
  info.Reset(n);
  for (unsigned long e = 0; e < n; ++e) info[e] = NumQz(topo, e);
}
