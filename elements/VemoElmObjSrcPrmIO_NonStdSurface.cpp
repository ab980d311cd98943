// Non-standard surface part of the patch exchange object.
#include "elements/VemoElmObjSrcPrmIO_NonStdSurface.h"

#include "elements/VemoElmObjInfo_SlotCount.h"

VemoElmObjSrcPrmIO_NonStdSurface::VemoElmObjSrcPrmIO_NonStdSurface() = default;

VemoElmObjSrcPrmIO_NonStdSurface::VemoElmObjSrcPrmIO_NonStdSurface(
    const VemoElmObjSrcPrmIO_NonStdSurface& other)
    : VemoElmObjSrcPrmIO_NonStdSurface() {
  // Default-constructs first so that Reset(other) starts from an empty part.
  Reset(other);
}

VemoElmObjSrcPrmIO_NonStdSurface& VemoElmObjSrcPrmIO_NonStdSurface::operator=(
    const VemoElmObjSrcPrmIO_NonStdSurface& other) {
  // Goes through Reset(other), which returns at once on self-assignment.
  Reset(other);
  return *this;
}

void VemoElmObjSrcPrmIO_NonStdSurface::Reset() {
  m_NonStdSurface.Reset();
  m_AryAxis.Reset();
}

// Points a record at its row and gives it the row length; rows and records are one per
// non-standard surface.
static void PointRecord(VemoJagAry<VemoAxis2>& axis, VemoElmObjSrcPrmIO_NonStdSurfaceOne& one,
                        unsigned long r) {
  // Row r and record r both belong to non-standard surface r, not to surface r.
  one.Axis = axis[r].Get();
  // The count is taken from the row's own length, so it always matches the row the record points
  // into.
  one.NumAxis = axis[r].NumV();
}

void VemoElmObjSrcPrmIO_NonStdSurface::Reset(unsigned long numSurface,
                                             unsigned char* const surfaceType,
                                             const unsigned short* const numSurfaceVertex) {
  NumAxisInfo numAxis;
  // This yields one count per non-standard surface only. If IsNonStdSurface selects surfaces 1 and
  // 3 of four, num is 2: record 0 belongs to surface 1 and record 1 to surface 3.
  NumAxisAry(numSurface, surfaceType, numSurfaceVertex, numAxis);
  const unsigned long num = numAxis.Num();
  // The rows are built locally and swapped in last, so the old rows stay in place until the new
  // ones are complete.
  VemoJagAry<VemoAxis2> axis(num, numAxis.Get());
  m_NonStdSurface.Make(num, [&](VemoElmObjSrcPrmIO_NonStdSurfaceOne& one, unsigned long r) {
    PointRecord(axis, one, r);
  });
  m_AryAxis.Swap(axis);
}

void VemoElmObjSrcPrmIO_NonStdSurface::Reset(const VemoElmObjSrcPrmIO_NonStdSurface& other) {
  if (&other == this) return;
  VemoJagAry<VemoAxis2> axis(other.m_AryAxis);
  m_NonStdSurface.Copy(other.m_NonStdSurface, [&](VemoElmObjSrcPrmIO_NonStdSurfaceOne& one,
                                                  unsigned long r) { PointRecord(axis, one, r); });
  m_AryAxis.Swap(axis);
}

unsigned short VemoElmObjSrcPrmIO_NonStdSurface::NumAxis(unsigned char surfaceType,
                                                         unsigned short numSurfaceVertex) {
  // The count depends on both the kind and the corner count of the surface.
  return VemoElmObjInfo_SlotCount::NumNonStdAxis(surfaceType, numSurfaceVertex);
}

void VemoElmObjSrcPrmIO_NonStdSurface::NumAxisAry(unsigned long numSurface,
                                                  unsigned char* const surfaceType,
                                                  const unsigned short* const numSurfaceVertex,
                                                  NumAxisInfo& info) {
  // A first pass counts the qualifying surfaces to size info. The loop below applies the same
  // test, so r never passes that size.
  info.Reset(NumNonStd(numSurface, surfaceType));
  unsigned long r = 0;
  for (unsigned long s = 0; s < numSurface; ++s) {
    if (VemoElmObjInfo_SlotCount::IsNonStdSurface(surfaceType[s])) {
      // r advances only on a non-standard surface, which packs the counts in surface order with
      // standard surfaces skipped.
      info[r++] = NumAxis(surfaceType[s], numSurfaceVertex[s]);
    }
  }
}

unsigned long VemoElmObjSrcPrmIO_NonStdSurface::NumNonStd(unsigned long numSurface,
                                                          unsigned char* const surfaceType) {
  // Returns 0 for numSurface 0 without reading surfaceType.
  unsigned long num = 0;
  for (unsigned long s = 0; s < numSurface; ++s) {
    if (VemoElmObjInfo_SlotCount::IsNonStdSurface(surfaceType[s])) ++num;
  }
  return num;
}
