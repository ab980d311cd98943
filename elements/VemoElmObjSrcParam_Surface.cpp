// Surface part of the patch source.
#include "elements/VemoElmObjSrcParam_Surface.h"

#include <algorithm>
#include "elements/VemoElmObjInfo_SlotCount.h"
#include "elements/VemoElmObjKeep.h"

VemoElmObjSrcParam_Surface::VemoElmObjSrcParam_Surface() : m_Topo(nullptr), m_NumSurface(0) {}

VemoElmObjSrcParam_Surface::VemoElmObjSrcParam_Surface(const VemoElmObjSrcParam_Surface& other)
    : VemoElmObjSrcParam_Surface() {
  Reset(other);
}

VemoElmObjSrcParam_Surface& VemoElmObjSrcParam_Surface::operator=(
    const VemoElmObjSrcParam_Surface& other) {
  Reset(other);
  return *this;
}

VemoElmObjSrcParam_Surface::~VemoElmObjSrcParam_Surface() = default;

void VemoElmObjSrcParam_Surface::Reset() {
  m_AryInner.Reset();
  m_Surface.Reset();
  m_NumSurface = 0;
  m_Topo = nullptr;
}

// Rows and records already held are kept when they fit; a failed allocation leaves the part
// empty.
void VemoElmObjSrcParam_Surface::Reset(const VemoTopoN_Surface* topo) {
  NumInnerInfo numInner;
  NumInnerAry(topo, numInner);
  const unsigned long numSurface = topo->NumSurface();
  try {
    VemoElmObjKeep::Size(m_AryInner, numSurface, numInner.Get());
    VemoElmObjSrcParam_SurfaceOne* surface = m_Surface.Size(numSurface);
    for (unsigned long s = 0; s < numSurface; ++s) {
      surface[s].Inner = m_AryInner[s].Get();
      surface[s].NumSurfaceVertex = (*topo)[s].NumSurfaceVertex;
    }
  } catch (...) {
    Reset();
    throw;
  }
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
    numInner[s] =
        hasKind ? NumInner((*other.m_Topo)[s].SurfaceType, word) : other.m_AryInner[s].NumV();
  }
  try {
    VemoElmObjKeep::Size(m_AryInner, numSurface, numInner.Get());
    VemoElmObjSrcParam_SurfaceOne* surface = m_Surface.Size(numSurface);
    for (unsigned long s = 0; s < numSurface; ++s) {
      const auto src = other.m_AryInner[s];
      const auto dst = m_AryInner[s];
      std::copy(src.Get(), src.Get() + std::min(src.NumV(), dst.NumV()), dst.Get());
      surface[s].Inner = dst.Get();
      surface[s].NumSurfaceVertex = other.m_Surface[s].NumSurfaceVertex;
    }
  } catch (...) {
    Reset();
    throw;
  }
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
