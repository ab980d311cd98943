// Scratch Qz rows of the edges: sizing from a topology and deep copies.
#include "patch/VemoParamObjInfo0_Edge.h"

#include "elements/VemoElmObjInfo_Kind.h"
#include "foundation/VemoConst.h"

namespace {

void ZeroRows(VemoJagAry<VemoBezier3>& rows) {
  for (unsigned long e = 0; e < rows.NumRow(); ++e) {
    const VemoJagAry_Base<VemoBezier3> row = rows[e];
    for (unsigned short k = 0; k < row.NumV(); ++k) {
      for (unsigned char c = 0; c < VemoBezier3::NumCtrl; ++c) row[k][c] = 0.0;
    }
  }
}

}  // namespace

VemoParamObjInfo0_Edge::VemoParamObjInfo0_Edge() : m_Topo(nullptr), m_Edge(nullptr), m_NumEdge(0) {}

VemoParamObjInfo0_Edge::VemoParamObjInfo0_Edge(const VemoParamObjInfo0_Edge& other)
    : VemoParamObjInfo0_Edge() {
  Reset(other);
}

VemoParamObjInfo0_Edge& VemoParamObjInfo0_Edge::operator=(const VemoParamObjInfo0_Edge& other) {
  Reset(other);
  return *this;
}

VemoParamObjInfo0_Edge::~VemoParamObjInfo0_Edge() { delete[] m_Edge; }

void VemoParamObjInfo0_Edge::Reset() {
  delete[] m_Edge;
  m_Edge = nullptr;
  m_QzAry.Reset();
  m_NumEdge = 0;
  m_Topo = nullptr;
}

void VemoParamObjInfo0_Edge::Reset(const VemoTopoN_Edge* topo) {
  NumQzInfo counts;
  NumQzAry(topo, counts);
  VemoJagAry<VemoBezier3> rows(counts.Num(), counts.Get());
  ZeroRows(rows);
  Install(rows);
  m_Topo = topo;
}

void VemoParamObjInfo0_Edge::Reset(const VemoParamObjInfo0_Edge& other) {
  if (&other == this) return;
  VemoJagAry<VemoBezier3> rows(other.m_QzAry);
  Install(rows);
  m_Topo = other.m_Topo;
}

// The table is made before anything is freed; swapping the arrays keeps the rows where they
// are, so the table's pointers stay valid.
void VemoParamObjInfo0_Edge::Install(VemoJagAry<VemoBezier3>& rows) {
  const unsigned long n = rows.NumRow();
  VemoParamObjInfo0_EdgeOne* table = n == 0 ? nullptr : new VemoParamObjInfo0_EdgeOne[n];
  for (unsigned long e = 0; e < n; ++e) table[e].Qz = rows[e].Get();
  m_QzAry.Swap(rows);
  delete[] m_Edge;
  m_Edge = table;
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
