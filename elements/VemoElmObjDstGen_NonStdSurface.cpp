// Non-standard surface part of the made-parameters object.
#include "elements/VemoElmObjDstGen_NonStdSurface.h"

#include <memory>

#include "elements/VemoElmObjInfo_SlotCount.h"

VemoElmObjDstGen_NonStdSurface::VemoElmObjDstGen_NonStdSurface()
    : m_NonStdSurface(nullptr), m_NumNonStdSurface(0) {}

VemoElmObjDstGen_NonStdSurface::VemoElmObjDstGen_NonStdSurface(
    const VemoElmObjDstGen_NonStdSurface& other)
    : VemoElmObjDstGen_NonStdSurface() {
  Reset(other);
}

VemoElmObjDstGen_NonStdSurface& VemoElmObjDstGen_NonStdSurface::operator=(
    const VemoElmObjDstGen_NonStdSurface& other) {
  Reset(other);
  return *this;
}

VemoElmObjDstGen_NonStdSurface::~VemoElmObjDstGen_NonStdSurface() { delete[] m_NonStdSurface; }

void VemoElmObjDstGen_NonStdSurface::Reset() {
  m_AryAxis.Reset();
  m_AryPos.Reset();
  delete[] m_NonStdSurface;
  m_NonStdSurface = nullptr;
  m_NumNonStdSurface = 0;
}

// Points every record at its two rows and takes the rows' lengths as its counts.
static void PointRecords(VemoJagAry<VemoElmObjDstGen_NonStdSurfaceAxis>& axis,
                         VemoJagAry<VemoVec3>& pos, VemoElmObjDstGen_NonStdSurfaceOne* one,
                         unsigned long num) {
  for (unsigned long r = 0; r < num; ++r) {
    one[r].Axis = axis[r].Get();
    one[r].NumAxis = axis[r].NumV();
    one[r].Pos = pos[r].Get();
    one[r].NumPos = pos[r].NumV();
  }
}

// The new rows and records are made first and put in place last.
void VemoElmObjDstGen_NonStdSurface::Reset(const VemoTopoN_Surface* topo) {
  NumAxisInfo numAxis;
  NumExtPosInfo numPos;
  NumAxisAry(topo, numAxis);
  NumExtPosAry(topo, numPos);
  const unsigned long num = numAxis.Num();
  VemoJagAry<VemoElmObjDstGen_NonStdSurfaceAxis> axis(num, numAxis.Get());
  VemoJagAry<VemoVec3> pos(num, numPos.Get());
  std::unique_ptr<VemoElmObjDstGen_NonStdSurfaceOne[]> one(
      num == 0 ? nullptr : new VemoElmObjDstGen_NonStdSurfaceOne[num]);
  PointRecords(axis, pos, one.get(), num);

  m_AryAxis.Swap(axis);
  m_AryPos.Swap(pos);
  delete[] m_NonStdSurface;
  m_NonStdSurface = one.release();
  m_NumNonStdSurface = num;
}

void VemoElmObjDstGen_NonStdSurface::Reset(const VemoElmObjDstGen_NonStdSurface& other) {
  if (&other == this) return;
  VemoJagAry<VemoElmObjDstGen_NonStdSurfaceAxis> axis(other.m_AryAxis);
  VemoJagAry<VemoVec3> pos(other.m_AryPos);
  const unsigned long num = other.m_NumNonStdSurface;
  std::unique_ptr<VemoElmObjDstGen_NonStdSurfaceOne[]> one(
      num == 0 ? nullptr : new VemoElmObjDstGen_NonStdSurfaceOne[num]);
  PointRecords(axis, pos, one.get(), num);

  m_AryAxis.Swap(axis);
  m_AryPos.Swap(pos);
  delete[] m_NonStdSurface;
  m_NonStdSurface = one.release();
  m_NumNonStdSurface = num;
}

unsigned short VemoElmObjDstGen_NonStdSurface::NumAxis(unsigned char surfaceType,
                                                       unsigned short numSurfaceVertex) {
  return VemoElmObjInfo_SlotCount::NumNonStdAxis(surfaceType, numSurfaceVertex);
}

void VemoElmObjDstGen_NonStdSurface::NumAxisAry(const VemoTopoN_Surface* topo,
                                                NumAxisInfo& info) {
  info.Reset(NumNonStdSurfaceLocal(topo));
  unsigned long r = 0;
  for (unsigned long s = 0; s < topo->NumSurface(); ++s) {
    const VemoTopoN_SurfaceOne& one = (*topo)[s];
    if (VemoElmObjInfo_SlotCount::IsNonStdSurface(one.SurfaceType)) {
      info[r++] = NumAxis(one.SurfaceType, one.NumSurfaceVertex);
    }
  }
}

void VemoElmObjDstGen_NonStdSurface::NumExtPosAry(const VemoTopoN_Surface* topo,
                                                  NumExtPosInfo& info) {
  info.Reset(NumNonStdSurfaceLocal(topo));
  unsigned long r = 0;
  for (unsigned long s = 0; s < topo->NumSurface(); ++s) {
    const VemoTopoN_SurfaceOne& one = (*topo)[s];
    if (VemoElmObjInfo_SlotCount::IsNonStdSurface(one.SurfaceType)) {
      info[r++] = VemoElmObjInfo_SlotCount::NumExtPos(one.SurfaceType, one.NumSurfaceVertex);
    }
  }
}

unsigned long VemoElmObjDstGen_NonStdSurface::NumNonStdSurfaceLocal(const VemoTopoN_Surface* topo) {
  unsigned long num = 0;
  for (unsigned long s = 0; s < topo->NumSurface(); ++s) {
    if (VemoElmObjInfo_SlotCount::IsNonStdSurface((*topo)[s].SurfaceType)) ++num;
  }
  return num;
}
