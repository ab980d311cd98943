// Mid-normal part of the vertex-stage record.
#include "tessellation/VemoTessObjInfo1_ExtEdge.h"

#include "elements/VemoElmObjInfo_Kind.h"
#include "foundation/VemoConst.h"

VemoTessObjInfo1_ExtEdge::VemoTessObjInfo1_ExtEdge() : Object(nullptr), m_NumExtEdge(0) {}

VemoTessObjInfo1_ExtEdge::VemoTessObjInfo1_ExtEdge(const VemoTessObjInfo1_ExtEdge& other)
    : VemoTessObjInfo1_ExtEdge() {
  Reset(other);
}

VemoTessObjInfo1_ExtEdge& VemoTessObjInfo1_ExtEdge::operator=(
    const VemoTessObjInfo1_ExtEdge& other) {
  Reset(other);
  return *this;
}

VemoTessObjInfo1_ExtEdge::~VemoTessObjInfo1_ExtEdge() = default;

void VemoTessObjInfo1_ExtEdge::Reset() {
  m_AryMidNormal.Reset();
  m_ExtEdge.reset();
  m_NumExtEdge = 0;
}

void VemoTessObjInfo1_ExtEdge::Reset(VemoTessObjInfo1_Object* owner, unsigned long n,
                                     const unsigned short* mids) {
  VemoJagAry<VemoVec3> ary(n, mids);
  std::unique_ptr<VemoTessObjInfo1_ExtEdgeOne[]> rec(n == 0 ? nullptr
                                                            : new VemoTessObjInfo1_ExtEdgeOne[n]());
  for (unsigned long r = 0; r < n; ++r) {
    rec[r].MidNormal = ary[r].Get();
    rec[r].NumMidNormal = mids[r];
  }
  m_AryMidNormal.Swap(ary);
  m_ExtEdge.swap(rec);
  m_NumExtEdge = n;
  Object = owner;
}

void VemoTessObjInfo1_ExtEdge::Reset(const VemoTessObjInfo1_ExtEdge& other) {
  if (&other == this) return;
  const unsigned long n = other.m_NumExtEdge;
  VemoJagAry<VemoVec3> ary(other.m_AryMidNormal);
  std::unique_ptr<VemoTessObjInfo1_ExtEdgeOne[]> rec(n == 0 ? nullptr
                                                            : new VemoTessObjInfo1_ExtEdgeOne[n]());
  for (unsigned long r = 0; r < n; ++r) {
    rec[r].MidNormal = ary[r].Get();
    rec[r].NumMidNormal = other.m_ExtEdge[r].NumMidNormal;
  }
  m_AryMidNormal.Swap(ary);
  m_ExtEdge.swap(rec);
  m_NumExtEdge = n;
  Object = nullptr;
}

unsigned short VemoTessObjInfo1_ExtEdge::NumMidNormal(const VemoElmObjSrcTess_Object& src,
                                                      unsigned long e) {
  const VemoElmObjSrcTess_EdgeOne& edge = src.Edge[e];
  if (edge.IsSmooth) return 1;
  const bool both = NumMidNormal_Enable(src, edge.Side[0].SurfaceNo, edge.Side[0].UnitNo) &&
                    NumMidNormal_Enable(src, edge.Side[1].SurfaceNo, edge.Side[1].UnitNo);
  return both ? 2 : 1;
}

bool VemoTessObjInfo1_ExtEdge::NumMidNormal_Enable(const VemoElmObjSrcTess_Object& src,
                                                   unsigned long s, unsigned short unit) {
  using SK = VemoElmObjInfo_SurfaceKind;
  if (s == gVemoNoElement) return false;
  switch (src.Surface[s].SurfaceType) {
    case SK::NPolygon:
    case SK::PairNPolyUV:
      return true;
    case SK::PairNPolyU:
      return unit == 0 || unit == 2;
    case SK::PairNPolyV:
      return unit == 1 || unit == 3;
    default:
      return false;
  }
}
