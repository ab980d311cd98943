// Surface part of the mesh topology.
#include "elements/VemoTopoN_Surface.h"

#include <memory>
#include <utility>

#include "elements/VemoTopoN_Rows.h"
#include "foundation/VemoRow.h"

VemoTopoN_Surface::VemoTopoN_Surface() : m_NumArySubType(0), m_Surface(nullptr), m_NumSurface(0) {}

VemoTopoN_Surface::VemoTopoN_Surface(const VemoTopoN_Surface& other) : VemoTopoN_Surface() {
  Reset(other);
}

VemoTopoN_Surface& VemoTopoN_Surface::operator=(const VemoTopoN_Surface& other) {
  Reset(other);
  return *this;
}

VemoTopoN_Surface::~VemoTopoN_Surface() = default;

void VemoTopoN_Surface::Reset() {
  m_AryUnit.Reset();
  m_ArySubType.Reset();
  m_NumArySubType = 0;
  m_Surface.reset();
  m_NumSurface = 0;
}

// Every new array is made first; only then are they put in place and the old ones freed, so a
// failed allocation leaves the part as it was. Rows of the same lengths as the ones held are
// kept, so sizing a part of the same shape again allocates nothing.
void VemoTopoN_Surface::Reset(unsigned long numSurface, const unsigned short* numUnit,
                              const bool* hasSubType, unsigned long numSubTypeRow,
                              const unsigned short* subTypeCounts) {
  if (numSurface == m_NumSurface && VemoTopoN_Rows::Has(m_AryUnit, numSurface, numUnit) &&
      VemoTopoN_Rows::Has(m_ArySubType, numSubTypeRow, subTypeCounts)) {
    SetRows(m_Surface.get(), numSurface, numUnit, hasSubType, subTypeCounts);
    m_NumArySubType = numSubTypeRow;
    return;
  }
  VemoJagAry<VemoTopoN_SurfaceUnit> unit(numSurface, numUnit);
  VemoJagAry<unsigned char> subType(numSubTypeRow, subTypeCounts);
  std::unique_ptr<VemoTopoN_SurfaceOne[]> surface = VemoRow::New<VemoTopoN_SurfaceOne>(numSurface);
  m_AryUnit.Swap(unit);
  m_ArySubType.Swap(subType);
  SetRows(surface.get(), numSurface, numUnit, hasSubType, subTypeCounts);
  m_NumArySubType = numSubTypeRow;
  m_Surface = std::move(surface);
  m_NumSurface = numSurface;
}

void VemoTopoN_Surface::SetRows(VemoTopoN_SurfaceOne* surface, unsigned long numSurface,
                                const unsigned short* numUnit, const bool* hasSubType,
                                const unsigned short* subTypeCounts) {
  // The rows lie back to back in the held arrays, each as long as its count: every row starts
  // where the one before it ends.
  VemoTopoN_SurfaceUnit* unit = m_AryUnit.NumRow() == 0 ? nullptr : m_AryUnit[0].Get();
  unsigned char* subType = m_ArySubType.NumRow() == 0 ? nullptr : m_ArySubType[0].Get();
  // Without sub-type rows no flag is set (the caller sets exactly as many as there are rows), so
  // none is read.
  const bool anySubType = m_ArySubType.NumRow() != 0;
  unsigned long row = 0;
  for (unsigned long s = 0; s < numSurface; ++s) {
    VemoTopoN_SurfaceOne& one = surface[s];
    one.Unit = unit;
    one.NumSurfaceVertex = numUnit[s];
    unit += numUnit[s];
    one.SubType = nullptr;
    one.NumSubType = 0;
    if (anySubType && hasSubType[s]) {
      one.SubType = subType;
      one.NumSubType = static_cast<unsigned char>(subTypeCounts[row]);
      subType += subTypeCounts[row];
      ++row;
    }
  }
}

// The rows are copied whole; every surface keeps the sub-type row of its source surface. Rows
// of the source's layout are kept and copied into.
void VemoTopoN_Surface::Reset(const VemoTopoN_Surface& other) {
  if (&other == this) return;
  if (other.m_NumSurface == m_NumSurface && VemoTopoN_Rows::Same(other.m_AryUnit, m_AryUnit) &&
      VemoTopoN_Rows::Same(other.m_ArySubType, m_ArySubType)) {
    VemoTopoN_Rows::Copy(other.m_AryUnit, m_AryUnit);
    VemoTopoN_Rows::Copy(other.m_ArySubType, m_ArySubType);
    CopyRecords(other, m_Surface.get());
    m_NumArySubType = other.m_NumArySubType;
    return;
  }
  VemoJagAry<VemoTopoN_SurfaceUnit> unit(other.m_AryUnit);
  VemoJagAry<unsigned char> subType(other.m_ArySubType);
  std::unique_ptr<VemoTopoN_SurfaceOne[]> surface =
      VemoRow::New<VemoTopoN_SurfaceOne>(other.m_NumSurface);
  m_AryUnit.Swap(unit);
  m_ArySubType.Swap(subType);
  CopyRecords(other, surface.get());
  m_NumArySubType = other.m_NumArySubType;
  m_Surface = std::move(surface);
  m_NumSurface = other.m_NumSurface;
}

void VemoTopoN_Surface::CopyRecords(const VemoTopoN_Surface& other, VemoTopoN_SurfaceOne* surface) {
  for (unsigned long s = 0; s < other.m_NumSurface; ++s) {
    const VemoTopoN_SurfaceOne& src = other.m_Surface[s];
    VemoTopoN_SurfaceOne& one = surface[s];
    one.Unit = m_AryUnit[s].Get();
    one.NumSurfaceVertex = src.NumSurfaceVertex;
    one.SurfaceType = src.SurfaceType;
    one.SubType = nullptr;
    one.NumSubType = 0;
    if (src.SubType != nullptr) {
      // The copy keeps exactly the row its source points at (a row may be empty).
      one.SubType = m_ArySubType[0].Get() + (src.SubType - other.m_ArySubType[0].Get());
      one.NumSubType = src.NumSubType;
    }
  }
}

void VemoTopoN_Surface::Swap(VemoTopoN_Surface& other) noexcept {
  m_AryUnit.Swap(other.m_AryUnit);
  m_ArySubType.Swap(other.m_ArySubType);
  std::swap(m_NumArySubType, other.m_NumArySubType);
  m_Surface.swap(other.m_Surface);
  std::swap(m_NumSurface, other.m_NumSurface);
}
