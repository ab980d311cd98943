// Surface part of the mesh topology.
#include "elements/VemoTopoN_Surface.h"

#include <memory>

VemoTopoN_Surface::VemoTopoN_Surface()
    : m_NumArySubType(0), m_Surface(nullptr), m_NumSurface(0) {}

VemoTopoN_Surface::VemoTopoN_Surface(const VemoTopoN_Surface& other) : VemoTopoN_Surface() {
  Reset(other);
}

VemoTopoN_Surface& VemoTopoN_Surface::operator=(const VemoTopoN_Surface& other) {
  Reset(other);
  return *this;
}

VemoTopoN_Surface::~VemoTopoN_Surface() { delete[] m_Surface; }

void VemoTopoN_Surface::Reset() {
  m_AryUnit.Reset();
  m_ArySubType.Reset();
  m_NumArySubType = 0;
  delete[] m_Surface;
  m_Surface = nullptr;
  m_NumSurface = 0;
}

// Every new array is made first; only then are they put in place and the old ones freed, so a
// failed allocation leaves the part as it was.
void VemoTopoN_Surface::Reset(unsigned long numSurface, const unsigned short* numUnit,
                              const bool* hasSubType, unsigned long numSubTypeRow,
                              const unsigned short* subTypeCounts) {
  VemoJagAry<VemoTopoN_SurfaceUnit> unit(numSurface, numUnit);
  VemoJagAry<unsigned char> subType(numSubTypeRow, subTypeCounts);
  std::unique_ptr<VemoTopoN_SurfaceOne[]> surface(
      numSurface == 0 ? nullptr : new VemoTopoN_SurfaceOne[numSurface]);

  unsigned long row = 0;
  for (unsigned long s = 0; s < numSurface; ++s) {
    VemoTopoN_SurfaceOne& one = surface[s];
    one.Unit = unit[s].Get();
    one.NumSurfaceVertex = numUnit[s];
    one.SubType = nullptr;
    one.NumSubType = 0;
    if (hasSubType[s]) {
      one.SubType = subType[row].Get();
      one.NumSubType = static_cast<unsigned char>(subTypeCounts[row]);
      ++row;
    }
  }

  m_AryUnit.Swap(unit);
  m_ArySubType.Swap(subType);
  m_NumArySubType = numSubTypeRow;
  delete[] m_Surface;
  m_Surface = surface.release();
  m_NumSurface = numSurface;
}

// The rows are copied whole; every surface keeps the sub-type row of its source surface.
void VemoTopoN_Surface::Reset(const VemoTopoN_Surface& other) {
  if (&other == this) return;
  VemoJagAry<VemoTopoN_SurfaceUnit> unit(other.m_AryUnit);
  VemoJagAry<unsigned char> subType(other.m_ArySubType);
  std::unique_ptr<VemoTopoN_SurfaceOne[]> surface(
      other.m_NumSurface == 0 ? nullptr : new VemoTopoN_SurfaceOne[other.m_NumSurface]);

  for (unsigned long s = 0; s < other.m_NumSurface; ++s) {
    const VemoTopoN_SurfaceOne& src = other.m_Surface[s];
    VemoTopoN_SurfaceOne& one = surface[s];
    one.Unit = unit[s].Get();
    one.NumSurfaceVertex = src.NumSurfaceVertex;
    one.SurfaceType = src.SurfaceType;
    one.SubType = nullptr;
    one.NumSubType = 0;
    if (src.SubType != nullptr) {
      // The copy keeps exactly the row its source points at (a row may be empty).
      one.SubType = subType[0].Get() + (src.SubType - other.m_ArySubType[0].Get());
      one.NumSubType = src.NumSubType;
    }
  }

  m_AryUnit.Swap(unit);
  m_ArySubType.Swap(subType);
  m_NumArySubType = other.m_NumArySubType;
  delete[] m_Surface;
  m_Surface = surface.release();
  m_NumSurface = other.m_NumSurface;
}
