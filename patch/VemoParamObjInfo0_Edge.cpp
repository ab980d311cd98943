// Scratch Qz rows of the edges: sizing from a topology and deep copies.
#include "patch/VemoParamObjInfo0_Edge.h"

#include "elements/VemoElmObjInfo_Kind.h"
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

unsigned short VemoParamObjInfo0_Edge::NumQz(const VemoTopoN_Edge* topo, unsigned long e) {
  switch ((*topo)[e].EdgeType) {
    case VemoElmObjInfo_EdgeKind::Std:
      return 2;
    case VemoElmObjInfo_EdgeKind::Ext:
      return 6;
    default:
      return gVemoNoShort;
  }
}

void VemoParamObjInfo0_Edge::NumQzAry(const VemoTopoN_Edge* topo, NumQzInfo& info) {
  const unsigned long n = topo->NumEdge();
  info.Reset(n);
  for (unsigned long e = 0; e < n; ++e) info[e] = NumQz(topo, e);
}
