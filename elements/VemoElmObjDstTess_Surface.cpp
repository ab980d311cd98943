// Surface part of the tessellated result.
#include "elements/VemoElmObjDstTess_Surface.h"

#include <algorithm>
#include <memory>

namespace {

// Records and origins start zeroed, so a field the face stage has not written yet reads as 0.
template <class T>
T* NewZeroed(unsigned long n) {
  return n == 0 ? nullptr : new T[n]();
}

}  // namespace

VemoElmObjDstTess_Surface::VemoElmObjDstTess_Surface()
    : m_NumAryInnerEdge(0), m_Org(nullptr), m_NumOrg(0), m_Surface(nullptr), m_NumSurface(0) {}

VemoElmObjDstTess_Surface::VemoElmObjDstTess_Surface(const VemoElmObjDstTess_Surface& other)
    : VemoElmObjDstTess_Surface() {
  Reset(other);
}

VemoElmObjDstTess_Surface& VemoElmObjDstTess_Surface::operator=(
    const VemoElmObjDstTess_Surface& other) {
  Reset(other);
  return *this;
}

VemoElmObjDstTess_Surface::~VemoElmObjDstTess_Surface() {
  delete[] m_Surface;
  delete[] m_Org;
}

void VemoElmObjDstTess_Surface::Reset() {
  m_AryUnit.Reset();
  m_AryInnerTess.Reset();
  m_AryInnerTessPos.Reset();
  m_AryInnerEdge.Reset();
  m_AryInnerEdgePos.Reset();
  m_NumAryInnerEdge = 0;
  delete[] m_Org;
  m_Org = nullptr;
  m_NumOrg = 0;
  delete[] m_Surface;
  m_Surface = nullptr;
  m_NumSurface = 0;
}

void VemoElmObjDstTess_Surface::AimRows(VemoJagAry<VemoElmObjDstTess_SurfaceInnerTess>& rec,
                                        VemoJagAry3<VemoElmObjDstTess_SurfacePosNormal>& pos) {
  for (unsigned long i = 0; i < rec.NumRow(); ++i) {
    VemoJagAry_Base<VemoElmObjDstTess_SurfaceInnerTess> row = rec[i];
    VemoJagAry3_Mid<VemoElmObjDstTess_SurfacePosNormal> points = pos[i];
    for (unsigned short j = 0; j < row.NumV(); ++j) row[j].Pos = points[j].Get();
  }
}

void VemoElmObjDstTess_Surface::AimRows(VemoJagAry<VemoElmObjDstTess_SurfaceInnerEdge>& rec,
                                        VemoJagAry3<VemoElmObjDstTess_SurfacePosNormal>& pos) {
  for (unsigned long i = 0; i < rec.NumRow(); ++i) {
    VemoJagAry_Base<VemoElmObjDstTess_SurfaceInnerEdge> row = rec[i];
    VemoJagAry3_Mid<VemoElmObjDstTess_SurfacePosNormal> points = pos[i];
    for (unsigned short j = 0; j < row.NumV(); ++j) row[j].Pos = points[j].Get();
  }
}

template <class SizeGrid, class SizeInnerEdge>
void VemoElmObjDstTess_Surface::ResetPos(SizeGrid sizeGrid, SizeInnerEdge sizeInnerEdge) {
  sizeGrid(m_AryInnerTessPos);
  try {
    sizeInnerEdge(m_AryInnerEdgePos);
  } catch (...) {
    Reset();
    throw;
  }
}

// Every other new array is made first; the two point blocks go in place last, and nothing after
// them can fail. The point pointers are aimed once the blocks are in their final place.
void VemoElmObjDstTess_Surface::Reset(unsigned long numSurface, const unsigned short* numUnit,
                                      const unsigned short* numInnerTess,
                                      const unsigned short* numInnerTessPos,
                                      const bool* hasInnerEdge, unsigned long numAryInnerEdge,
                                      const unsigned short* numInnerEdge,
                                      const unsigned short* numInnerEdgePos, const bool* hasOrg,
                                      unsigned long numOrg, const unsigned short* /*unused*/) {
  VemoJagAry<VemoElmObjDstTess_SurfaceUnit> unit(numSurface, numUnit);
  VemoJagAry<VemoElmObjDstTess_SurfaceInnerTess> innerTess(numSurface, numInnerTess);
  VemoJagAry<VemoElmObjDstTess_SurfaceInnerEdge> innerEdge(numAryInnerEdge, numInnerEdge);
  std::unique_ptr<VemoElmObjDstTess_SurfacePosNormal[]> org(
      NewZeroed<VemoElmObjDstTess_SurfacePosNormal>(numOrg));
  std::unique_ptr<VemoElmObjDstTess_SurfaceOne[]> surface(
      NewZeroed<VemoElmObjDstTess_SurfaceOne>(numSurface));
  ResetPos(
      [&](VemoJagAry3<VemoElmObjDstTess_SurfacePosNormal>& pos) {
        pos.Reset(numSurface, numInnerTess, numInnerTessPos);
      },
      [&](VemoJagAry3<VemoElmObjDstTess_SurfacePosNormal>& pos) {
        pos.Reset(numAryInnerEdge, numInnerEdge, numInnerEdgePos);
      });

  AimRows(innerTess, m_AryInnerTessPos);
  AimRows(innerEdge, m_AryInnerEdgePos);
  unsigned long row = 0;
  unsigned long o = 0;
  for (unsigned long s = 0; s < numSurface; ++s) {
    VemoElmObjDstTess_SurfaceOne& one = surface[s];
    one.Unit = unit[s].Get();
    one.InnerTess = innerTess[s].Get();
    one.InnerEdge = nullptr;
    one.Org = nullptr;
    if (hasInnerEdge[s]) one.InnerEdge = innerEdge[row++].Get();
    if (hasOrg[s]) one.Org = org.get() + o++;
  }

  m_AryUnit.Swap(unit);
  m_AryInnerTess.Swap(innerTess);
  m_AryInnerEdge.Swap(innerEdge);
  m_NumAryInnerEdge = numAryInnerEdge;
  delete[] m_Org;
  m_Org = org.release();
  m_NumOrg = numOrg;
  delete[] m_Surface;
  m_Surface = surface.release();
  m_NumSurface = numSurface;
}

// Rows copied whole, then every pointer re-aimed at the copy's own arrays: the grid and
// inner-edge records at their point rows, the surface records at their rows, the inner-edge rows
// and origins handed in surface order to the surfaces that have them in other.
void VemoElmObjDstTess_Surface::Reset(const VemoElmObjDstTess_Surface& other) {
  if (&other == this) return;
  VemoJagAry<VemoElmObjDstTess_SurfaceUnit> unit(other.m_AryUnit);
  VemoJagAry<VemoElmObjDstTess_SurfaceInnerTess> innerTess(other.m_AryInnerTess);
  VemoJagAry<VemoElmObjDstTess_SurfaceInnerEdge> innerEdge(other.m_AryInnerEdge);
  std::unique_ptr<VemoElmObjDstTess_SurfacePosNormal[]> org(
      NewZeroed<VemoElmObjDstTess_SurfacePosNormal>(other.m_NumOrg));
  std::copy(other.m_Org, other.m_Org + other.m_NumOrg, org.get());
  std::unique_ptr<VemoElmObjDstTess_SurfaceOne[]> surface(
      NewZeroed<VemoElmObjDstTess_SurfaceOne>(other.m_NumSurface));
  ResetPos(
      [&](VemoJagAry3<VemoElmObjDstTess_SurfacePosNormal>& pos) {
        pos.Reset(other.m_AryInnerTessPos);
      },
      [&](VemoJagAry3<VemoElmObjDstTess_SurfacePosNormal>& pos) {
        pos.Reset(other.m_AryInnerEdgePos);
      });

  AimRows(innerTess, m_AryInnerTessPos);
  AimRows(innerEdge, m_AryInnerEdgePos);
  unsigned long row = 0;
  unsigned long o = 0;
  for (unsigned long s = 0; s < other.m_NumSurface; ++s) {
    const VemoElmObjDstTess_SurfaceOne& src = other.m_Surface[s];
    VemoElmObjDstTess_SurfaceOne& one = surface[s];
    one = src;
    one.Unit = unit[s].Get();
    one.InnerTess = innerTess[s].Get();
    if (src.InnerEdge != nullptr) one.InnerEdge = innerEdge[row++].Get();
    if (src.Org != nullptr) one.Org = org.get() + o++;
  }

  m_AryUnit.Swap(unit);
  m_AryInnerTess.Swap(innerTess);
  m_AryInnerEdge.Swap(innerEdge);
  m_NumAryInnerEdge = other.m_NumAryInnerEdge;
  delete[] m_Org;
  m_Org = org.release();
  m_NumOrg = other.m_NumOrg;
  delete[] m_Surface;
  m_Surface = surface.release();
  m_NumSurface = other.m_NumSurface;
}
