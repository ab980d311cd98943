// Non-standard surface part of the patch source.
#include "elements/VemoElmObjSrcParam_NonStdSurface.h"

#include <algorithm>
#include <memory>

#include "elements/VemoElmObjInfo_SlotCount.h"

VemoElmObjSrcParam_NonStdSurface::VemoElmObjSrcParam_NonStdSurface()
    : m_NonStdSurface(nullptr), m_NumNonStdSurface(0) {}

VemoElmObjSrcParam_NonStdSurface::VemoElmObjSrcParam_NonStdSurface(
    const VemoElmObjSrcParam_NonStdSurface& other)
    : VemoElmObjSrcParam_NonStdSurface() {
  Reset(other);
}

VemoElmObjSrcParam_NonStdSurface& VemoElmObjSrcParam_NonStdSurface::operator=(
    const VemoElmObjSrcParam_NonStdSurface& other) {
  Reset(other);
  return *this;
}

// Records first, then the rows they point into.
VemoElmObjSrcParam_NonStdSurface::~VemoElmObjSrcParam_NonStdSurface() {
  delete[] m_NonStdSurface;
}

void VemoElmObjSrcParam_NonStdSurface::Reset() {
  m_AryAxis.Reset();
  delete[] m_NonStdSurface;
  m_NonStdSurface = nullptr;
  m_NumNonStdSurface = 0;
}

// The new rows and records are made first and put in place last.
void VemoElmObjSrcParam_NonStdSurface::Reset(const VemoTopoN_Surface* topo) {
  NumAxisInfo numAxis;
  NumAxisAry(topo, numAxis);
  const unsigned long num = numAxis.Num();
  VemoJagAry<VemoAxis2> axis(num, numAxis.Get());
  std::unique_ptr<VemoElmObjSrcParam_NonStdSurfaceOne[]> one(
      num == 0 ? nullptr : new VemoElmObjSrcParam_NonStdSurfaceOne[num]);
  for (unsigned long r = 0; r < num; ++r) {
    one[r].Axis = axis[r].Get();
    one[r].NumAxis = numAxis[r];
  }

  m_AryAxis.Swap(axis);
  delete[] m_NonStdSurface;
  m_NonStdSurface = one.release();
  m_NumNonStdSurface = num;
}

// Each copied row takes its length from the source record's count word; only the entries both
// rows have are copied.
void VemoElmObjSrcParam_NonStdSurface::Reset(const VemoElmObjSrcParam_NonStdSurface& other) {
  if (&other == this) return;
  const unsigned long num = other.m_NumNonStdSurface;
  NumAxisInfo numAxis(num);
  for (unsigned long r = 0; r < num; ++r) numAxis[r] = other.m_NonStdSurface[r].NumAxis;
  VemoJagAry<VemoAxis2> axis(num, numAxis.Get());
  std::unique_ptr<VemoElmObjSrcParam_NonStdSurfaceOne[]> one(
      num == 0 ? nullptr : new VemoElmObjSrcParam_NonStdSurfaceOne[num]);
  for (unsigned long r = 0; r < num; ++r) {
    const auto src = other.m_AryAxis[r];
    const auto dst = axis[r];
    std::copy(src.Get(), src.Get() + std::min(src.NumV(), dst.NumV()), dst.Get());
    one[r].Axis = dst.Get();
    one[r].NumAxis = numAxis[r];
  }

  m_AryAxis.Swap(axis);
  delete[] m_NonStdSurface;
  m_NonStdSurface = one.release();
  m_NumNonStdSurface = num;
}

unsigned short VemoElmObjSrcParam_NonStdSurface::NumAxis(unsigned char surfaceType,
                                                         unsigned short numSurfaceVertex) {
  return VemoElmObjInfo_SlotCount::NumNonStdAxis(surfaceType, numSurfaceVertex);
}

void VemoElmObjSrcParam_NonStdSurface::NumAxisAry(const VemoTopoN_Surface* topo,
                                                  NumAxisInfo& info) {
  info.Reset(NumNonStd(topo));
  unsigned long r = 0;
  for (unsigned long s = 0; s < topo->NumSurface(); ++s) {
    const VemoTopoN_SurfaceOne& one = (*topo)[s];
    if (VemoElmObjInfo_SlotCount::IsNonStdSurface(one.SurfaceType)) {
      info[r++] = NumAxis(one.SurfaceType, one.NumSurfaceVertex);
    }
  }
}

unsigned long VemoElmObjSrcParam_NonStdSurface::NumNonStd(const VemoTopoN_Surface* topo) {
  unsigned long num = 0;
  for (unsigned long s = 0; s < topo->NumSurface(); ++s) {
    if (VemoElmObjInfo_SlotCount::IsNonStdSurface((*topo)[s].SurfaceType)) ++num;
  }
  return num;
}
