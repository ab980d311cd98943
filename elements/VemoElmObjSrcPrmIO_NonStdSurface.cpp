// Non-standard surface part of the patch exchange object.
#include "elements/VemoElmObjSrcPrmIO_NonStdSurface.h"

#include <memory>

#include "elements/VemoElmObjInfo_SlotCount.h"

VemoElmObjSrcPrmIO_NonStdSurface::VemoElmObjSrcPrmIO_NonStdSurface()
    : m_NonStdSurface(nullptr), m_NumNonStdSurface(0) {}

VemoElmObjSrcPrmIO_NonStdSurface::VemoElmObjSrcPrmIO_NonStdSurface(
    const VemoElmObjSrcPrmIO_NonStdSurface& other)
    : VemoElmObjSrcPrmIO_NonStdSurface() {
  Reset(other);
}

VemoElmObjSrcPrmIO_NonStdSurface& VemoElmObjSrcPrmIO_NonStdSurface::operator=(
    const VemoElmObjSrcPrmIO_NonStdSurface& other) {
  Reset(other);
  return *this;
}

// The records go first, then the rows (the jagged array member frees its block and index).
VemoElmObjSrcPrmIO_NonStdSurface::~VemoElmObjSrcPrmIO_NonStdSurface() { delete[] m_NonStdSurface; }

void VemoElmObjSrcPrmIO_NonStdSurface::Reset() {
  delete[] m_NonStdSurface;
  m_NonStdSurface = nullptr;
  m_NumNonStdSurface = 0;
  m_AryAxis.Reset();
}

// Points every record at its row and gives it the row length; rows and records are one per
// non-standard surface.
static void PointRecords(VemoJagAry<VemoAxis2>& axis, VemoElmObjSrcPrmIO_NonStdSurfaceOne* one,
                         unsigned long num) {
  for (unsigned long r = 0; r < num; ++r) {
    one[r].Axis = axis[r].Get();
    one[r].NumAxis = axis[r].NumV();
  }
}

void VemoElmObjSrcPrmIO_NonStdSurface::Reset(unsigned long numSurface,
                                             unsigned char* const surfaceType,
                                             const unsigned short* const numSurfaceVertex) {
  NumAxisInfo numAxis;
  NumAxisAry(numSurface, surfaceType, numSurfaceVertex, numAxis);
  const unsigned long num = numAxis.Num();
  VemoJagAry<VemoAxis2> axis(num, numAxis.Get());
  std::unique_ptr<VemoElmObjSrcPrmIO_NonStdSurfaceOne[]> one(
      num == 0 ? nullptr : new VemoElmObjSrcPrmIO_NonStdSurfaceOne[num]);
  PointRecords(axis, one.get(), num);

  delete[] m_NonStdSurface;
  m_NonStdSurface = one.release();
  m_NumNonStdSurface = num;
  m_AryAxis.Swap(axis);
}

void VemoElmObjSrcPrmIO_NonStdSurface::Reset(const VemoElmObjSrcPrmIO_NonStdSurface& other) {
  if (&other == this) return;
  VemoJagAry<VemoAxis2> axis(other.m_AryAxis);
  const unsigned long num = other.m_NumNonStdSurface;
  std::unique_ptr<VemoElmObjSrcPrmIO_NonStdSurfaceOne[]> one(
      num == 0 ? nullptr : new VemoElmObjSrcPrmIO_NonStdSurfaceOne[num]);
  PointRecords(axis, one.get(), num);

  delete[] m_NonStdSurface;
  m_NonStdSurface = one.release();
  m_NumNonStdSurface = num;
  m_AryAxis.Swap(axis);
}

unsigned short VemoElmObjSrcPrmIO_NonStdSurface::NumAxis(unsigned char surfaceType,
                                                         unsigned short numSurfaceVertex) {
  return VemoElmObjInfo_SlotCount::NumNonStdAxis(surfaceType, numSurfaceVertex);
}

void VemoElmObjSrcPrmIO_NonStdSurface::NumAxisAry(unsigned long numSurface,
                                                  unsigned char* const surfaceType,
                                                  const unsigned short* const numSurfaceVertex,
                                                  NumAxisInfo& info) {
  info.Reset(NumNonStd(numSurface, surfaceType));
  unsigned long r = 0;
  for (unsigned long s = 0; s < numSurface; ++s) {
    if (VemoElmObjInfo_SlotCount::IsNonStdSurface(surfaceType[s])) {
      info[r++] = NumAxis(surfaceType[s], numSurfaceVertex[s]);
    }
  }
}

unsigned long VemoElmObjSrcPrmIO_NonStdSurface::NumNonStd(unsigned long numSurface,
                                                          unsigned char* const surfaceType) {
  unsigned long num = 0;
  for (unsigned long s = 0; s < numSurface; ++s) {
    if (VemoElmObjInfo_SlotCount::IsNonStdSurface(surfaceType[s])) ++num;
  }
  return num;
}
