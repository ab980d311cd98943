// The patch network of the subdivision stage: sizing, deep copies and the extended sides of
// its surfaces.
#include "subdivision/VemoSubdiv2GenObjInfo.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "elements/VemoElmObjInfo_SlotCount.h"
#include "elements/VemoTopoN_Rows.h"
#include "foundation/VemoRow.h"

VemoSubdiv2GenObjInfo_Edge::VemoSubdiv2GenObjInfo_Edge()
    : m_Topo(nullptr), m_Edge(nullptr), m_NumEdge(0) {}

VemoSubdiv2GenObjInfo_Edge::VemoSubdiv2GenObjInfo_Edge(const VemoSubdiv2GenObjInfo_Edge& other)
    : VemoSubdiv2GenObjInfo_Edge() {
  Reset(other);
}

VemoSubdiv2GenObjInfo_Edge& VemoSubdiv2GenObjInfo_Edge::operator=(
    const VemoSubdiv2GenObjInfo_Edge& other) {
  Reset(other);
  return *this;
}

VemoSubdiv2GenObjInfo_Edge::~VemoSubdiv2GenObjInfo_Edge() { VemoRow::Free(m_Edge); }

void VemoSubdiv2GenObjInfo_Edge::Reset() {
  m_AryOuter.Reset();
  VemoRow::Free(m_Edge);
  m_NumEdge = 0;
  m_Topo = nullptr;
}

// The new rows and records are made first and put in place last; rows of the new layout are
// kept.
void VemoSubdiv2GenObjInfo_Edge::Reset(const VemoTopoN_Edge* topo) {
  NumOuterInfo numOuter;
  NumOuterAry(topo, numOuter);
  const unsigned long numEdge = topo->NumEdge();
  if (numEdge != m_NumEdge || !VemoTopoN_Rows::Has(m_AryOuter, numEdge, numOuter.Get())) {
    VemoJagAry<VemoVec3> outer(numEdge, numOuter.Get());
    std::unique_ptr<VemoSubdiv2GenObjInfo_EdgeOne[]> edge =
        VemoRow::New<VemoSubdiv2GenObjInfo_EdgeOne>(numEdge);
    m_AryOuter.Swap(outer);
    VemoRow::Put(m_Edge, std::move(edge));
    m_NumEdge = numEdge;
  }
  for (unsigned long e = 0; e < numEdge; ++e) m_Edge[e].Outer = m_AryOuter[e].Get();
  m_Topo = topo;
}

// Each copied row takes its length from the edge's kind in the source's topology (a source
// without a topology keeps its row lengths); only the entries both rows have are copied, so a
// source whose kinds changed after sizing is never read past its rows.
void VemoSubdiv2GenObjInfo_Edge::Reset(const VemoSubdiv2GenObjInfo_Edge& other) {
  if (&other == this) return;
  const unsigned long numEdge = other.m_NumEdge;
  NumOuterInfo numOuter(numEdge);
  for (unsigned long e = 0; e < numEdge; ++e) {
    numOuter[e] = other.m_Topo == nullptr ? other.m_AryOuter[e].NumV()
                                          : NumOuter((*other.m_Topo)[e].EdgeType);
  }
  VemoJagAry<VemoVec3> outer(numEdge, numOuter.Get());
  std::unique_ptr<VemoSubdiv2GenObjInfo_EdgeOne[]> edge =
      VemoRow::New<VemoSubdiv2GenObjInfo_EdgeOne>(numEdge);
  for (unsigned long e = 0; e < numEdge; ++e) {
    const auto src = other.m_AryOuter[e];
    const auto dst = outer[e];
    std::copy(src.Get(), src.Get() + std::min(src.NumV(), dst.NumV()), dst.Get());
    edge[e].Outer = dst.Get();
  }

  m_AryOuter.Swap(outer);
  VemoRow::Put(m_Edge, std::move(edge));
  m_NumEdge = numEdge;
  m_Topo = other.m_Topo;
}

unsigned short VemoSubdiv2GenObjInfo_Edge::NumOuter(unsigned char edgeType) {
  return VemoElmObjInfo_SlotCount::NumOuter(edgeType);
}

void VemoSubdiv2GenObjInfo_Edge::NumOuterAry(const VemoTopoN_Edge* topo, NumOuterInfo& info) {
  const unsigned long numEdge = topo->NumEdge();
  info.Reset(numEdge);
  for (unsigned long e = 0; e < numEdge; ++e) info[e] = NumOuter((*topo)[e].EdgeType);
}

void VemoSubdiv2GenObjInfo_Geom::Reset() {
  Edge.Reset();
  Surface.Reset();
}

void VemoSubdiv2GenObjInfo_Geom::Reset(const VemoTopoN_Object* topo) {
  Edge.Reset(&topo->Edge);
  Surface.Reset(&topo->Surface);
}

void VemoSubdiv2GenObjInfo_Geom::Reset(const VemoSubdiv2GenObjInfo_Geom& other) {
  if (&other == this) return;
  Edge.Reset(other.Edge);
  Surface.Reset(other.Surface);
}

void VemoSubdiv2GenObjInfo_Object::Reset() {
  Topo = nullptr;
  Geom.Reset();
}

void VemoSubdiv2GenObjInfo_Object::Reset(VemoTopoN_Object* topo) {
  Geom.Reset(topo);
  Topo = topo;
}

void VemoSubdiv2GenObjInfo_Object::Reset(const VemoSubdiv2GenObjInfo_Object& other) {
  if (&other == this) return;
  Geom.Reset(other.Geom);
  Topo = other.Topo;
}

// The side rule reads the surface's record in the topology.
bool VemoSubdiv2GenObjInfo_Object::IsExtendSmooth(unsigned long s, unsigned short side) const {
  return VemoElmObjSideRule::IsExtendSmooth(Topo->Surface[s], side);
}
bool VemoSubdiv2GenObjInfo_Object::IsExtendSmooth_PairNPolyU(unsigned long s,
                                                             unsigned short side) const {
  return VemoElmObjSideRule::IsExtendSmooth_PairNPolyU(Topo->Surface[s], side);
}
bool VemoSubdiv2GenObjInfo_Object::IsExtendSmooth_PairNPolyV(unsigned long s,
                                                             unsigned short side) const {
  return VemoElmObjSideRule::IsExtendSmooth_PairNPolyV(Topo->Surface[s], side);
}
bool VemoSubdiv2GenObjInfo_Object::IsExtendSmooth_PairNPolyUV(unsigned long s,
                                                              unsigned short side) const {
  return VemoElmObjSideRule::IsExtendSmooth_PairNPolyUV(Topo->Surface[s], side);
}
