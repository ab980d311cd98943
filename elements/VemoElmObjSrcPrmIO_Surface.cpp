// Surface part of the patch exchange object.
#include "elements/VemoElmObjSrcPrmIO_Surface.h"

#include "elements/VemoElmObjInfo_SlotCount.h"
#include "foundation/VemoConst.h"

VemoElmObjSrcPrmIO_Surface::VemoElmObjSrcPrmIO_Surface() = default;

// Default-constructs first so that Reset(other) starts from empty rows.
VemoElmObjSrcPrmIO_Surface::VemoElmObjSrcPrmIO_Surface(const VemoElmObjSrcPrmIO_Surface& other)
    : VemoElmObjSrcPrmIO_Surface() {
  Reset(other);
}

VemoElmObjSrcPrmIO_Surface& VemoElmObjSrcPrmIO_Surface::operator=(
    const VemoElmObjSrcPrmIO_Surface& other) {
  // Goes through Reset(other), which returns at once on self-assignment.
  Reset(other);
  return *this;
}

void VemoElmObjSrcPrmIO_Surface::Reset() {
  m_AryUnit.Reset();
  m_AryInner.Reset();
  m_Surface.Reset();
}

// The new rows and records are made first and put in place last. As on the edges, the kind
// gets the unset marker and the flags false, not the sizing arguments.
void VemoElmObjSrcPrmIO_Surface::Reset(unsigned long numSurface, unsigned char* const surfaceType,
                                       unsigned short* const numSurfaceVertex) {
  NumInnerInfo numInner;
  // Inner counts come from the kind and the corner count of each surface.
  NumInnerAry(numSurface, surfaceType, numSurfaceVertex, numInner);
  // Row s holds one unit per corner. For example, corner counts {4, 3} give rows of 4 and 3 units.
  VemoJagAry<VemoElmObjSrcPrmIO_SurfaceUnit> unit(numSurface, numSurfaceVertex);
  VemoJagAry<VemoVec3> inner(numSurface, numInner.Get());
  // Records point into the local rows, which become the part's rows through the swaps below.
  m_Surface.Make(numSurface, [&](VemoElmObjSrcPrmIO_SurfaceOne& one, unsigned long s) {
    one.Unit = unit[s].Get();
    // The corner count is the only sizing argument stored in the record.
    one.NumSurfaceVertex = numSurfaceVertex[s];
    one.SurfaceType = gVemoNoByte;
    one.Inner = inner[s].Get();
    // Only IsRevEdge is set here; EdgeNo is left unset for the client or the writer to fill.
    for (unsigned short k = 0; k < numSurfaceVertex[s]; ++k) one.Unit[k].IsRevEdge = false;
  });
  // The old rows end up in the locals and are freed on return.
  m_AryUnit.Swap(unit);
  m_AryInner.Swap(inner);
}

void VemoElmObjSrcPrmIO_Surface::Reset(const VemoElmObjSrcPrmIO_Surface& other) {
  if (&other == this) return;
  VemoJagAry<VemoElmObjSrcPrmIO_SurfaceUnit> unit(other.m_AryUnit);
  VemoJagAry<VemoVec3> inner(other.m_AryInner);
  // The records come over from other, then Unit and Inner are repointed at the fresh rows.
  // NumSurfaceVertex keeps other's value, which matches those rows.
  m_Surface.Copy(other.m_Surface, [&](VemoElmObjSrcPrmIO_SurfaceOne& one, unsigned long s) {
    one.Unit = unit[s].Get();
    one.Inner = inner[s].Get();
  });
  m_AryUnit.Swap(unit);
  m_AryInner.Swap(inner);
}

unsigned short VemoElmObjSrcPrmIO_Surface::NumInner(unsigned char surfaceType,
                                                    unsigned short numSurfaceVertex) {
  return VemoElmObjInfo_SlotCount::NumInner(surfaceType, numSurfaceVertex);
}

void VemoElmObjSrcPrmIO_Surface::NumInnerAry(unsigned long numSurface,
                                             unsigned char* const surfaceType,
                                             unsigned short* const numSurfaceVertex,
                                             NumInnerInfo& info) {
  // With numSurface 0 the loop never runs and neither list is read.
  info.Reset(numSurface);
  for (unsigned long s = 0; s < numSurface; ++s) {
    info[s] = NumInner(surfaceType[s], numSurfaceVertex[s]);
  }
}
