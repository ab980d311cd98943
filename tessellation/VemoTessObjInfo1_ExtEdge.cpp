// Mid-normal part of the vertex-stage record.
#include "tessellation/VemoTessObjInfo1_ExtEdge.h"

#include "elements/VemoElmObjKeep.h"
#include "elements/VemoElmObjSideRule.h"
#include "foundation/VemoConst.h"

// Object stays null until an owner passes itself to the sizing Reset or sets the field directly.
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
  m_ExtEdge.Reset();
  m_NumExtEdge = 0;
}

// Rows and records already held are kept when they fit; a failed allocation leaves the part
// empty.
void VemoTessObjInfo1_ExtEdge::Reset(VemoTessObjInfo1_Object* owner, unsigned long n,
                                     const unsigned short* mids) {
  // Reset() does not touch Object, so after a failed sizing the part is empty and Object keeps its
  // earlier value.
  try {
    VemoElmObjKeep::Size(m_AryMidNormal, n, mids);
    Aim(n);
  } catch (...) {
    Reset();
    throw;
  }
  // The owner is recorded only once both the rows and the records are in place.
  Object = owner;
}

void VemoTessObjInfo1_ExtEdge::Reset(const VemoTessObjInfo1_ExtEdge& other) {
  if (&other == this) return;
  try {
    VemoElmObjKeep::Copy(m_AryMidNormal, other.m_AryMidNormal);
    Aim(other.m_NumExtEdge);
  } catch (...) {
    Reset();
    throw;
  }
  // A copy never keeps the source's owner; the vertex-stage record that holds the copy sets Object
  // to itself afterwards.
  Object = nullptr;
}

// SizeZero returns the record storage. Each record points at row r and takes that row's length,
// and the count is set only after the loop finishes.
void VemoTessObjInfo1_ExtEdge::Aim(unsigned long n) {
  VemoTessObjInfo1_ExtEdgeOne* rec = m_ExtEdge.SizeZero(n);
  for (unsigned long r = 0; r < n; ++r) {
    rec[r].MidNormal = m_AryMidNormal[r].Get();
    rec[r].NumMidNormal = m_AryMidNormal[r].NumV();
  }
  m_NumExtEdge = n;
}

unsigned short VemoTessObjInfo1_ExtEdge::NumMidNormal(const VemoElmObjSrcTess_Object& src,
                                                      unsigned long e) {
  // A smooth edge returns 1 before either side's surface is looked at.
  const VemoElmObjSrcTess_EdgeOne& edge = src.Edge[e];
  if (edge.IsSmooth) return 1;
  // If side 0 fails, && skips the test for side 1. A crease with a surface on only one side gives
  // 1, because the missing side returns false at the gVemoNoElement test.
  const bool both = NumMidNormal_Enable(src, edge.Side[0].SurfaceNo, edge.Side[0].UnitNo) &&
                    NumMidNormal_Enable(src, edge.Side[1].SurfaceNo, edge.Side[1].UnitNo);
  return both ? 2 : 1;
}

bool VemoTessObjInfo1_ExtEdge::NumMidNormal_Enable(const VemoElmObjSrcTess_Object& src,
                                                   unsigned long s, unsigned short unit) {
  // This test runs before src.Surface[s] is read, so an edge side with no surface never indexes
  // the surface list.
  if (s == gVemoNoElement) return false;
  return VemoElmObjSideRule::IsSplitSide(src.Surface[s].SurfaceType, unit);
}
