// The patch network of the subdivision stage: sizing, deep copies, extended sides and the
// inner slots of a side.
#include "subdivision/VemoSubdiv2GenObjInfo.h"

#include <algorithm>
#include <memory>

#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_OverlayType.h"
#include "elements/VemoElmObjInfo_SlotCount.h"
#include "elements/VemoElmObjSrcParam_Object.h"
#include "foundation/VemoConst.h"

using Overlay = VemoElmObjInfo_OverlayType;
using SrcParam = VemoElmObjSrcParam_Object;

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

VemoSubdiv2GenObjInfo_Edge::~VemoSubdiv2GenObjInfo_Edge() { delete[] m_Edge; }

void VemoSubdiv2GenObjInfo_Edge::Reset() {
  m_AryOuter.Reset();
  delete[] m_Edge;
  m_Edge = nullptr;
  m_NumEdge = 0;
  m_Topo = nullptr;
}

// The new rows and records are made first and put in place last.
void VemoSubdiv2GenObjInfo_Edge::Reset(const VemoTopoN_Edge* topo) {
  NumOuterInfo numOuter;
  NumOuterAry(topo, numOuter);
  const unsigned long numEdge = topo->NumEdge();
  VemoJagAry<VemoVec3> outer(numEdge, numOuter.Get());
  std::unique_ptr<VemoSubdiv2GenObjInfo_EdgeOne[]> edge(
      numEdge == 0 ? nullptr : new VemoSubdiv2GenObjInfo_EdgeOne[numEdge]);
  for (unsigned long e = 0; e < numEdge; ++e) edge[e].Outer = outer[e].Get();

  m_AryOuter.Swap(outer);
  delete[] m_Edge;
  m_Edge = edge.release();
  m_NumEdge = numEdge;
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
  std::unique_ptr<VemoSubdiv2GenObjInfo_EdgeOne[]> edge(
      numEdge == 0 ? nullptr : new VemoSubdiv2GenObjInfo_EdgeOne[numEdge]);
  for (unsigned long e = 0; e < numEdge; ++e) {
    const auto src = other.m_AryOuter[e];
    const auto dst = outer[e];
    std::copy(src.Get(), src.Get() + std::min(src.NumV(), dst.NumV()), dst.Get());
    edge[e].Outer = dst.Get();
  }

  m_AryOuter.Swap(outer);
  delete[] m_Edge;
  m_Edge = edge.release();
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

unsigned char VemoSubdiv2GenObjInfo_Object::SubTypeByte(unsigned long s, unsigned char k) const {
  const VemoTopoN_SurfaceOne& one = Topo->Surface[s];
  return k < one.NumSubType ? one.SubType[k] : gVemoNoByte;
}

bool VemoSubdiv2GenObjInfo_Object::IsExtendSmooth(unsigned long s, unsigned short side) const {
  switch (Topo->Surface[s].SurfaceType) {
    case VemoElmObjInfo_SurfaceKind::NPolygon:
      return true;
    case VemoElmObjInfo_SurfaceKind::PairNPolyU:
      return IsExtendSmooth_PairNPolyU(s, side);
    case VemoElmObjInfo_SurfaceKind::PairNPolyV:
      return IsExtendSmooth_PairNPolyV(s, side);
    case VemoElmObjInfo_SurfaceKind::PairNPolyUV:
      return IsExtendSmooth_PairNPolyUV(s, side);
    default:
      return false;
  }
}

bool VemoSubdiv2GenObjInfo_Object::IsExtendSmooth_PairNPolyU(unsigned long s,
                                                             unsigned short side) const {
  switch (side) {
    case 0:
      return SubTypeByte(s, 0) != Overlay::PairU_Right();
    case 2:
      return SubTypeByte(s, 0) != Overlay::PairU_Left();
    default:
      return false;
  }
}

bool VemoSubdiv2GenObjInfo_Object::IsExtendSmooth_PairNPolyV(unsigned long s,
                                                             unsigned short side) const {
  switch (side) {
    case 3:
      return SubTypeByte(s, 0) != Overlay::PairV_Top();
    case 1:
      return SubTypeByte(s, 0) != Overlay::PairV_Bottom();
    default:
      return false;
  }
}

bool VemoSubdiv2GenObjInfo_Object::IsExtendSmooth_PairNPolyUV(unsigned long s,
                                                              unsigned short side) const {
  switch (side) {
    case 0:
      return SubTypeByte(s, 0) != Overlay::PairU_Right();
    case 2:
      return SubTypeByte(s, 0) != Overlay::PairU_Left();
    case 3:
      return SubTypeByte(s, 1) != Overlay::PairV_Top();
    case 1:
      return SubTypeByte(s, 1) != Overlay::PairV_Bottom();
    default:
      return true;
  }
}

// The slot numbers are the patch source's.
unsigned char VemoSubdiv2GenObjInfo_Object::StandardInnerNoStart_Vec_Standard(unsigned short side) {
  return SrcParam::StandardInnerNoStart_Vec_Standard(side);
}
unsigned char VemoSubdiv2GenObjInfo_Object::StandardInnerNoStart_Vec_PairNPolyU(
    unsigned short side) {
  return SrcParam::StandardInnerNoStart_Vec_PairNPolyU(side);
}
unsigned char VemoSubdiv2GenObjInfo_Object::StandardInnerNoStart_Vec_PairNPolyV(
    unsigned short side) {
  return SrcParam::StandardInnerNoStart_Vec_PairNPolyV(side);
}
unsigned char VemoSubdiv2GenObjInfo_Object::StandardInnerNoStart_Vec_PairNPolyUV(
    unsigned short side) {
  return SrcParam::StandardInnerNoStart_Vec_PairNPolyUV(side);
}
unsigned char VemoSubdiv2GenObjInfo_Object::StandardInnerNoEnd_Vec_Standard(unsigned short side) {
  return SrcParam::StandardInnerNoEnd_Vec_Standard(side);
}
unsigned char VemoSubdiv2GenObjInfo_Object::StandardInnerNoEnd_Vec_PairNPolyU(unsigned short side) {
  return SrcParam::StandardInnerNoEnd_Vec_PairNPolyU(side);
}
unsigned char VemoSubdiv2GenObjInfo_Object::StandardInnerNoEnd_Vec_PairNPolyV(unsigned short side) {
  return SrcParam::StandardInnerNoEnd_Vec_PairNPolyV(side);
}
unsigned char VemoSubdiv2GenObjInfo_Object::StandardInnerNoEnd_Vec_PairNPolyUV(
    unsigned short side) {
  return SrcParam::StandardInnerNoEnd_Vec_PairNPolyUV(side);
}
unsigned char VemoSubdiv2GenObjInfo_Object::ExtensionInnerNoStart_Vec_PairNPolyU(
    unsigned short side) {
  return SrcParam::ExtensionInnerNoStart_Vec_PairNPolyU(side);
}
unsigned char VemoSubdiv2GenObjInfo_Object::ExtensionInnerNoStart_Vec_PairNPolyV(
    unsigned short side) {
  return SrcParam::ExtensionInnerNoStart_Vec_PairNPolyV(side);
}
unsigned char VemoSubdiv2GenObjInfo_Object::ExtensionInnerNoStart_Vec_PairNPolyUV(
    unsigned short side) {
  return SrcParam::ExtensionInnerNoStart_Vec_PairNPolyUV(side);
}
unsigned char VemoSubdiv2GenObjInfo_Object::ExtensionInnerNoStart_Vec_NPolygon(unsigned long s,
                                                                               unsigned short i) {
  return SrcParam::ExtensionInnerNoStart_Vec_NPolygon(s, i);
}
unsigned char VemoSubdiv2GenObjInfo_Object::ExtensionInnerNoStartMid_Vec_PairNPolyU(
    unsigned short side) {
  return SrcParam::ExtensionInnerNoStartMid_Vec_PairNPolyU(side);
}
unsigned char VemoSubdiv2GenObjInfo_Object::ExtensionInnerNoStartMid_Vec_PairNPolyV(
    unsigned short side) {
  return SrcParam::ExtensionInnerNoStartMid_Vec_PairNPolyV(side);
}
unsigned char VemoSubdiv2GenObjInfo_Object::ExtensionInnerNoStartMid_Vec_PairNPolyUV(
    unsigned short side) {
  return SrcParam::ExtensionInnerNoStartMid_Vec_PairNPolyUV(side);
}
unsigned char VemoSubdiv2GenObjInfo_Object::ExtensionInnerNoStartMid_Vec_NPolygon(
    unsigned long s, unsigned short i) {
  return SrcParam::ExtensionInnerNoStartMid_Vec_NPolygon(s, i);
}
unsigned char VemoSubdiv2GenObjInfo_Object::ExtensionInnerNoCenter_Pos_PairNPolyU(
    unsigned short side) {
  return SrcParam::ExtensionInnerNoCenter_Pos_PairNPolyU(side);
}
unsigned char VemoSubdiv2GenObjInfo_Object::ExtensionInnerNoCenter_Pos_PairNPolyV(
    unsigned short side) {
  return SrcParam::ExtensionInnerNoCenter_Pos_PairNPolyV(side);
}
unsigned char VemoSubdiv2GenObjInfo_Object::ExtensionInnerNoCenter_Pos_PairNPolyUV(
    unsigned short side) {
  return SrcParam::ExtensionInnerNoCenter_Pos_PairNPolyUV(side);
}
unsigned char VemoSubdiv2GenObjInfo_Object::ExtensionInnerNoCenter_Pos_NPolygon(unsigned long s,
                                                                                unsigned short i) {
  return SrcParam::ExtensionInnerNoCenter_Pos_NPolygon(s, i);
}
unsigned char VemoSubdiv2GenObjInfo_Object::ExtensionInnerNoEndMid_Vec_PairNPolyU(
    unsigned short side) {
  return SrcParam::ExtensionInnerNoEndMid_Vec_PairNPolyU(side);
}
unsigned char VemoSubdiv2GenObjInfo_Object::ExtensionInnerNoEndMid_Vec_PairNPolyV(
    unsigned short side) {
  return SrcParam::ExtensionInnerNoEndMid_Vec_PairNPolyV(side);
}
unsigned char VemoSubdiv2GenObjInfo_Object::ExtensionInnerNoEndMid_Vec_PairNPolyUV(
    unsigned short side) {
  return SrcParam::ExtensionInnerNoEndMid_Vec_PairNPolyUV(side);
}
unsigned char VemoSubdiv2GenObjInfo_Object::ExtensionInnerNoEndMid_Vec_NPolygon(unsigned long s,
                                                                                unsigned short i) {
  return SrcParam::ExtensionInnerNoEndMid_Vec_NPolygon(s, i);
}
unsigned char VemoSubdiv2GenObjInfo_Object::ExtensionInnerNoEnd_Vec_PairNPolyU(
    unsigned short side) {
  return SrcParam::ExtensionInnerNoEnd_Vec_PairNPolyU(side);
}
unsigned char VemoSubdiv2GenObjInfo_Object::ExtensionInnerNoEnd_Vec_PairNPolyV(
    unsigned short side) {
  return SrcParam::ExtensionInnerNoEnd_Vec_PairNPolyV(side);
}
unsigned char VemoSubdiv2GenObjInfo_Object::ExtensionInnerNoEnd_Vec_PairNPolyUV(
    unsigned short side) {
  return SrcParam::ExtensionInnerNoEnd_Vec_PairNPolyUV(side);
}
unsigned char VemoSubdiv2GenObjInfo_Object::ExtensionInnerNoEnd_Vec_NPolygon(unsigned long s,
                                                                             unsigned short i) {
  return SrcParam::ExtensionInnerNoEnd_Vec_NPolygon(s, i);
}
