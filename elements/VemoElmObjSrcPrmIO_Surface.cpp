// Surface part of the patch exchange object.
#include "elements/VemoElmObjSrcPrmIO_Surface.h"

#include <algorithm>
#include <memory>

#include "elements/VemoElmObjInfo_SlotCount.h"
#include "foundation/VemoConst.h"

VemoElmObjSrcPrmIO_Surface::VemoElmObjSrcPrmIO_Surface() : m_Surface(nullptr), m_NumSurface(0) {}

VemoElmObjSrcPrmIO_Surface::VemoElmObjSrcPrmIO_Surface(const VemoElmObjSrcPrmIO_Surface& other)
    : VemoElmObjSrcPrmIO_Surface() {
  Reset(other);
}

VemoElmObjSrcPrmIO_Surface& VemoElmObjSrcPrmIO_Surface::operator=(
    const VemoElmObjSrcPrmIO_Surface& other) {
  Reset(other);
  return *this;
}

VemoElmObjSrcPrmIO_Surface::~VemoElmObjSrcPrmIO_Surface() { delete[] m_Surface; }

void VemoElmObjSrcPrmIO_Surface::Reset() {
  m_AryUnit.Reset();
  m_AryInner.Reset();
  delete[] m_Surface;
  m_Surface = nullptr;
  m_NumSurface = 0;
}

// The new rows and records are made first and put in place last. As on the edges, the kind
// gets the unset marker and the flags false, not the sizing arguments.
void VemoElmObjSrcPrmIO_Surface::Reset(unsigned long numSurface, unsigned char* const surfaceType,
                                       unsigned short* const numSurfaceVertex) {
  NumInnerInfo numInner;
  NumInnerAry(numSurface, surfaceType, numSurfaceVertex, numInner);
  VemoJagAry<VemoElmObjSrcPrmIO_SurfaceUnit> unit(numSurface, numSurfaceVertex);
  VemoJagAry<VemoVec3> inner(numSurface, numInner.Get());
  std::unique_ptr<VemoElmObjSrcPrmIO_SurfaceOne[]> surface(
      numSurface == 0 ? nullptr : new VemoElmObjSrcPrmIO_SurfaceOne[numSurface]);
  for (unsigned long s = 0; s < numSurface; ++s) {
    VemoElmObjSrcPrmIO_SurfaceOne& one = surface[s];
    one.Unit = unit[s].Get();
    one.NumSurfaceVertex = numSurfaceVertex[s];
    one.SurfaceType = gVemoNoByte;
    one.Inner = inner[s].Get();
    for (unsigned short k = 0; k < numSurfaceVertex[s]; ++k) one.Unit[k].IsRevEdge = false;
  }

  m_AryUnit.Swap(unit);
  m_AryInner.Swap(inner);
  delete[] m_Surface;
  m_Surface = surface.release();
  m_NumSurface = numSurface;
}

void VemoElmObjSrcPrmIO_Surface::Reset(const VemoElmObjSrcPrmIO_Surface& other) {
  if (&other == this) return;
  VemoJagAry<VemoElmObjSrcPrmIO_SurfaceUnit> unit(other.m_AryUnit);
  VemoJagAry<VemoVec3> inner(other.m_AryInner);
  const unsigned long numSurface = other.m_NumSurface;
  std::unique_ptr<VemoElmObjSrcPrmIO_SurfaceOne[]> surface(
      numSurface == 0 ? nullptr : new VemoElmObjSrcPrmIO_SurfaceOne[numSurface]);
  std::copy(other.m_Surface, other.m_Surface + numSurface, surface.get());
  for (unsigned long s = 0; s < numSurface; ++s) {
    surface[s].Unit = unit[s].Get();
    surface[s].Inner = inner[s].Get();
  }

  m_AryUnit.Swap(unit);
  m_AryInner.Swap(inner);
  delete[] m_Surface;
  m_Surface = surface.release();
  m_NumSurface = numSurface;
}

unsigned short VemoElmObjSrcPrmIO_Surface::NumInner(unsigned char surfaceType,
                                                    unsigned short numSurfaceVertex) {
  return VemoElmObjInfo_SlotCount::NumInner(surfaceType, numSurfaceVertex);
}

void VemoElmObjSrcPrmIO_Surface::NumInnerAry(unsigned long numSurface,
                                             unsigned char* const surfaceType,
                                             unsigned short* const numSurfaceVertex,
                                             NumInnerInfo& info) {
  info.Reset(numSurface);
  for (unsigned long s = 0; s < numSurface; ++s) {
    info[s] = NumInner(surfaceType[s], numSurfaceVertex[s]);
  }
}
