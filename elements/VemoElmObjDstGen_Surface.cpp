// Surface part of the made-parameters object.
#include "elements/VemoElmObjDstGen_Surface.h"

#include <memory>

#include "elements/VemoElmObjInfo_SlotCount.h"

VemoElmObjDstGen_Surface::VemoElmObjDstGen_Surface()
    : m_Topo(nullptr), m_Surface(nullptr), m_NumSurface(0) {}

VemoElmObjDstGen_Surface::VemoElmObjDstGen_Surface(const VemoElmObjDstGen_Surface& other)
    : VemoElmObjDstGen_Surface() {
  Reset(other);
}

VemoElmObjDstGen_Surface& VemoElmObjDstGen_Surface::operator=(
    const VemoElmObjDstGen_Surface& other) {
  Reset(other);
  return *this;
}

VemoElmObjDstGen_Surface::~VemoElmObjDstGen_Surface() { delete[] m_Surface; }

void VemoElmObjDstGen_Surface::Reset() {
  m_AryParam.Reset();
  delete[] m_Surface;
  m_Surface = nullptr;
  m_NumSurface = 0;
  m_Topo = nullptr;
}

// The new rows and records are made first and put in place last.
void VemoElmObjDstGen_Surface::Reset(const VemoTopoN_Surface* topo) {
  NumParamInfo numParam;
  NumParamAry(topo, numParam);
  const unsigned long numSurface = topo->NumSurface();
  VemoJagAry<VemoElmObjDstGen_SurfaceParam> param(numSurface, numParam.Get());
  std::unique_ptr<VemoElmObjDstGen_SurfaceOne[]> surface(
      numSurface == 0 ? nullptr : new VemoElmObjDstGen_SurfaceOne[numSurface]);
  for (unsigned long s = 0; s < numSurface; ++s) {
    surface[s].Param = param[s].Get();
    surface[s].NumSurfaceVertex = (*topo)[s].NumSurfaceVertex;
  }

  m_AryParam.Swap(param);
  delete[] m_Surface;
  m_Surface = surface.release();
  m_NumSurface = numSurface;
  m_Topo = topo;
}

void VemoElmObjDstGen_Surface::Reset(const VemoElmObjDstGen_Surface& other) {
  if (&other == this) return;
  Reset(other, other.m_Topo);
}

void VemoElmObjDstGen_Surface::Reset(const VemoElmObjDstGen_Surface& other,
                                     const VemoTopoN_Surface* topo) {
  if (&other == this) {
    m_Topo = topo;
    return;
  }
  VemoJagAry<VemoElmObjDstGen_SurfaceParam> param(other.m_AryParam);
  std::unique_ptr<VemoElmObjDstGen_SurfaceOne[]> surface(
      other.m_NumSurface == 0 ? nullptr : new VemoElmObjDstGen_SurfaceOne[other.m_NumSurface]);
  for (unsigned long s = 0; s < other.m_NumSurface; ++s) {
    surface[s].Param = param[s].Get();
    surface[s].NumSurfaceVertex = other.m_Surface[s].NumSurfaceVertex;
  }

  m_AryParam.Swap(param);
  delete[] m_Surface;
  m_Surface = surface.release();
  m_NumSurface = other.m_NumSurface;
  m_Topo = topo;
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
