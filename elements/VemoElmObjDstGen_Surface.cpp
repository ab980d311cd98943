// Surface part of the made-parameters object.
#include "elements/VemoElmObjDstGen_Surface.h"

#include "elements/VemoElmObjInfo_SlotCount.h"
#include "elements/VemoElmObjKeep.h"

// Builds and copies the surface part of the made-parameters object: one row of cross-boundary
// parameter sets per topology surface, plus one record per surface that points at its row and
// carries its corner count. Sizing from a topology first works out each surface's row length
// through NumParamAry, then sizes the rows through VemoElmObjKeep, then Aim re-points the records
// at the rows. Copying copies the rows the same way and re-points the records at the copy's own
// rows. m_Topo is set only after both steps succeed. If either step throws, the part is reset to
// empty and the exception is rethrown.
VemoElmObjDstGen_Surface::VemoElmObjDstGen_Surface() : m_Topo(nullptr), m_NumSurface(0) {}

VemoElmObjDstGen_Surface::VemoElmObjDstGen_Surface(const VemoElmObjDstGen_Surface& other)
    : VemoElmObjDstGen_Surface() {
  // The delegated default constructor leaves m_Topo null and the count at 0, so Reset(other)
  // starts from an empty part.
  Reset(other);
}

VemoElmObjDstGen_Surface& VemoElmObjDstGen_Surface::operator=(
    const VemoElmObjDstGen_Surface& other) {
  Reset(other);
  return *this;
}

VemoElmObjDstGen_Surface::~VemoElmObjDstGen_Surface() = default;

void VemoElmObjDstGen_Surface::Reset() {
  m_AryParam.Reset();
  m_Surface.Reset();
  m_NumSurface = 0;
  m_Topo = nullptr;
}

// Rows and records already held are kept when they fit; a failed allocation leaves the part
// empty.
void VemoElmObjDstGen_Surface::Reset(const VemoTopoN_Surface* topo) {
  NumParamInfo numParam;
  NumParamAry(topo, numParam);
  const unsigned long numSurface = topo->NumSurface();
  try {
    VemoElmObjKeep::Size(m_AryParam, numSurface, numParam.Get());
    Aim(numSurface, [topo](unsigned long s) { return (*topo)[s].NumSurfaceVertex; });
  } catch (...) {
    Reset();
    throw;
  }
  m_Topo = topo;
}

void VemoElmObjDstGen_Surface::Reset(const VemoElmObjDstGen_Surface& other) {
  if (&other == this) return;
  Reset(other, other.m_Topo);
}

void VemoElmObjDstGen_Surface::Reset(const VemoElmObjDstGen_Surface& other,
                                     const VemoTopoN_Surface* topo) {
  // A self-copy keeps the rows and records as they are and only takes the new topology pointer.
  if (&other == this) {
    m_Topo = topo;
    return;
  }
  try {
    VemoElmObjKeep::Copy(m_AryParam, other.m_AryParam);
    Aim(other.m_NumSurface, [&other](unsigned long s) { return other[s].NumSurfaceVertex; });
  } catch (...) {
    Reset();
    throw;
  }
  m_Topo = topo;
}

template <class Corners>
void VemoElmObjDstGen_Surface::Aim(unsigned long numSurface, Corners corners) {
  VemoElmObjDstGen_SurfaceOne* surface = m_Surface.Size(numSurface);
  for (unsigned long s = 0; s < numSurface; ++s) {
    // Records are aimed only after m_AryParam has been sized or copied, because each record takes
    // the address of its row.
    surface[s].Param = m_AryParam[s].Get();
    surface[s].NumSurfaceVertex = corners(s);
  }
  m_NumSurface = numSurface;
}

unsigned short VemoElmObjDstGen_Surface::NumParam(unsigned char surfaceType,
                                                  unsigned short numSurfaceVertex) {
  return VemoElmObjInfo_SlotCount::NumParam(surfaceType, numSurfaceVertex);
}

void VemoElmObjDstGen_Surface::NumParamAry(const VemoTopoN_Surface* topo, NumParamInfo& info) {
  const unsigned long numSurface = topo->NumSurface();
  info.Reset(numSurface);
  for (unsigned long s = 0; s < numSurface; ++s) {
    const VemoTopoN_SurfaceOne& one = (*topo)[s];
    info[s] = NumParam(one.SurfaceType, one.NumSurfaceVertex);
  }
}
