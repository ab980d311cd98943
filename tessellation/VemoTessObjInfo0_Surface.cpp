// Surface part of the edge-stage record.
#include "tessellation/VemoTessObjInfo0_Surface.h"

#include "elements/VemoElmObjKeep.h"

// The count starts at zero, so Aim and the copy loops do nothing for a part that has not been
// sized.
VemoTessObjInfo0_Surface::VemoTessObjInfo0_Surface() : m_NumSurface(0) {}

VemoTessObjInfo0_Surface::VemoTessObjInfo0_Surface(const VemoTessObjInfo0_Surface& other)
    : VemoTessObjInfo0_Surface() {
  Reset(other);
}

VemoTessObjInfo0_Surface& VemoTessObjInfo0_Surface::operator=(
    const VemoTessObjInfo0_Surface& other) {
  Reset(other);
  return *this;
}

VemoTessObjInfo0_Surface::~VemoTessObjInfo0_Surface() = default;

void VemoTessObjInfo0_Surface::Reset() {
  m_AryCornerNormal.Reset();
  m_Surface.Reset();
  m_NumSurface = 0;
}

// Every record is aimed again at its row and takes its length from that row. This must run after
// the rows are sized or copied, because a record's pointer only holds for the row storage it was
// taken from.
void VemoTessObjInfo0_Surface::Aim() {
  for (unsigned long s = 0; s < m_NumSurface; ++s) {
    m_Surface[s].CornerNormal = m_AryCornerNormal[s].Get();
    m_Surface[s].NumSide = m_AryCornerNormal[s].NumV();
  }
}

// Rows and records already held are kept when they fit; a failed allocation leaves the part
// empty.
void VemoTessObjInfo0_Surface::Reset(unsigned long n, const unsigned short* sides) {
  try {
    VemoElmObjKeep::Size(m_AryCornerNormal, n, sides);
    m_Surface.SizeZero(n);
  } catch (...) {
    // Freeing everything before rethrowing means the caller sees an empty part, never one with
    // rows and records of different sizes.
    Reset();
    throw;
  }
  // The count is set only after both allocations succeed, so Aim never walks past what exists.
  m_NumSurface = n;
  Aim();
}

void VemoTessObjInfo0_Surface::Reset(const VemoTessObjInfo0_Surface& other) {
  if (&other == this) return;
  try {
    VemoElmObjKeep::Copy(m_AryCornerNormal, other.m_AryCornerNormal);
    m_Surface.SizeZero(other.m_NumSurface);
  } catch (...) {
    Reset();
    throw;
  }
  m_NumSurface = other.m_NumSurface;
  Aim();
  // Aim sets only CornerNormal and NumSide, so IsFlat is copied separately, after the records
  // exist.
  for (unsigned long s = 0; s < m_NumSurface; ++s) m_Surface[s].IsFlat = other.m_Surface[s].IsFlat;
}
