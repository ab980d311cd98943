// Surface part of the patch source.
#include "elements/VemoElmObjSrcParam_Surface.h"

#include <algorithm>
#include <memory>

#include "elements/VemoElmObjInfo_SlotCount.h"

VemoElmObjSrcParam_Surface::VemoElmObjSrcParam_Surface()
    : m_Topo(nullptr), m_Surface(nullptr), m_NumSurface(0) {}

VemoElmObjSrcParam_Surface::VemoElmObjSrcParam_Surface(const VemoElmObjSrcParam_Surface& other)
    : VemoElmObjSrcParam_Surface() {
  Reset(other);
}

VemoElmObjSrcParam_Surface& VemoElmObjSrcParam_Surface::operator=(
    const VemoElmObjSrcParam_Surface& other) {
  Reset(other);
  return *this;
}

VemoElmObjSrcParam_Surface::~VemoElmObjSrcParam_Surface() { delete[] m_Surface; }

void VemoElmObjSrcParam_Surface::Reset() {
  m_AryInner.Reset();
  delete[] m_Surface;
  m_Surface = nullptr;
  m_NumSurface = 0;
  m_Topo = nullptr;
}

// The new rows and records are made first and put in place last.
void VemoElmObjSrcParam_Surface::Reset(const VemoTopoN_Surface* topo) {
  NumInnerInfo numInner;
  NumInnerAry(topo, numInner);
  const unsigned long numSurface = topo->NumSurface();
  VemoJagAry<VemoVec3> inner(numSurface, numInner.Get());
  std::unique_ptr<VemoElmObjSrcParam_SurfaceOne[]> surface(
      numSurface == 0 ? nullptr : new VemoElmObjSrcParam_SurfaceOne[numSurface]);
  for (unsigned long s = 0; s < numSurface; ++s) {
    surface[s].Inner = inner[s].Get();
    surface[s].NumSurfaceVertex = (*topo)[s].NumSurfaceVertex;
  }

  m_AryInner.Swap(inner);
  delete[] m_Surface;
  m_Surface = surface.release();
  m_NumSurface = numSurface;
  m_Topo = topo;
}

void VemoElmObjSrcParam_Surface::Reset(const VemoElmObjSrcParam_Surface& other) {
  if (&other == this) return;
  Reset(other, other.m_Topo);
}

// Each copied row takes its length from the source record's corner count through the surface's
// kind in the source's topology; a surface the source's topology does not hold (no topology, or
// one emptied since) keeps its row length. Only the entries both rows have are copied, so a
// source whose topology changed kind after sizing is never read past its rows.
void VemoElmObjSrcParam_Surface::Reset(const VemoElmObjSrcParam_Surface& other,
                                       const VemoTopoN_Surface* topo) {
  if (&other == this) {
    m_Topo = topo;
    return;
  }
  const unsigned long numSurface = other.m_NumSurface;
  NumInnerInfo numInner(numSurface);
  for (unsigned long s = 0; s < numSurface; ++s) {
    const unsigned short word = other.m_Surface[s].NumSurfaceVertex;
    const bool hasKind = other.m_Topo != nullptr && s < other.m_Topo->NumSurface();
    numInner[s] = hasKind ? NumInner((*other.m_Topo)[s].SurfaceType, word)
                          : other.m_AryInner[s].NumV();
  }
  VemoJagAry<VemoVec3> inner(numSurface, numInner.Get());
  std::unique_ptr<VemoElmObjSrcParam_SurfaceOne[]> surface(
      numSurface == 0 ? nullptr : new VemoElmObjSrcParam_SurfaceOne[numSurface]);
  for (unsigned long s = 0; s < numSurface; ++s) {
    const auto src = other.m_AryInner[s];
    const auto dst = inner[s];
    std::copy(src.Get(), src.Get() + std::min(src.NumV(), dst.NumV()), dst.Get());
    surface[s].Inner = dst.Get();
    surface[s].NumSurfaceVertex = other.m_Surface[s].NumSurfaceVertex;
  }

  m_AryInner.Swap(inner);
  delete[] m_Surface;
  m_Surface = surface.release();
  m_NumSurface = numSurface;
  m_Topo = topo;
}

unsigned short VemoElmObjSrcParam_Surface::NumInner(unsigned char surfaceType,
                                                    unsigned short numSurfaceVertex) {
  return VemoElmObjInfo_SlotCount::NumInner(surfaceType, numSurfaceVertex);
}

void VemoElmObjSrcParam_Surface::NumInnerAry(const VemoTopoN_Surface* topo, NumInnerInfo& info) {
  const unsigned long numSurface = topo->NumSurface();
  info.Reset(numSurface);
  for (unsigned long s = 0; s < numSurface; ++s) {
    const VemoTopoN_SurfaceOne& one = (*topo)[s];
    info[s] = NumInner(one.SurfaceType, one.NumSurfaceVertex);
  }
}
