// Non-standard surface part of the patch source.
#include "elements/VemoElmObjSrcParam_NonStdSurface.h"

#include <algorithm>

#include "elements/VemoElmObjInfo_SlotCount.h"
#include "elements/VemoElmObjKeep.h"

// The count starts at zero, so an object that was never sized reports no surfaces.
VemoElmObjSrcParam_NonStdSurface::VemoElmObjSrcParam_NonStdSurface() : m_NumNonStdSurface(0) {}

VemoElmObjSrcParam_NonStdSurface::VemoElmObjSrcParam_NonStdSurface(
    const VemoElmObjSrcParam_NonStdSurface& other)
    : VemoElmObjSrcParam_NonStdSurface() {
  Reset(other);
}

VemoElmObjSrcParam_NonStdSurface& VemoElmObjSrcParam_NonStdSurface::operator=(
    const VemoElmObjSrcParam_NonStdSurface& other) {
  Reset(other);
  return *this;
}

VemoElmObjSrcParam_NonStdSurface::~VemoElmObjSrcParam_NonStdSurface() = default;

void VemoElmObjSrcParam_NonStdSurface::Reset() {
  m_AryAxis.Reset();
  m_NonStdSurface.Reset();
  m_NumNonStdSurface = 0;
}

// Rows and records already held are kept when they fit; a failed allocation leaves the part
// empty.
void VemoElmObjSrcParam_NonStdSurface::Reset(const VemoTopoN_Surface* topo) {
  NumAxisInfo numAxis;
  NumAxisAry(topo, numAxis);
  // No source is given, so the frames are left unset; only the rows and records are laid out.
  Take(numAxis, nullptr);
}

// Each copied row takes its length from the source record's count word; only the entries both
// rows have are copied.
void VemoElmObjSrcParam_NonStdSurface::Reset(const VemoElmObjSrcParam_NonStdSurface& other) {
  if (&other == this) return;
  const unsigned long num = other.m_NumNonStdSurface;
  NumAxisInfo numAxis(num);
  // Row lengths come from the source records, so the copy gets the source's layout.
  for (unsigned long r = 0; r < num; ++r) numAxis[r] = other.m_NonStdSurface[r].NumAxis;
  Take(numAxis, &other);
}

void VemoElmObjSrcParam_NonStdSurface::Take(const NumAxisInfo& numAxis,
                                            const VemoElmObjSrcParam_NonStdSurface* from) {
  const unsigned long num = numAxis.Num();
  try {
    VemoElmObjKeep::Size(m_AryAxis, num, numAxis.Get());
    VemoElmObjSrcParam_NonStdSurfaceOne* one = m_NonStdSurface.Size(num);
    for (unsigned long r = 0; r < num; ++r) {
      const auto dst = m_AryAxis[r];
      if (from != nullptr) {
        const auto src = from->m_AryAxis[r];
        // Copies the shorter of the two lengths; e.g. a source row of 3 frames whose record says 4
        // copies 3 and leaves the fourth frame unset.
        std::copy(src.Get(), src.Get() + std::min(src.NumV(), dst.NumV()), dst.Get());
      }
      // Records point into this part's own rows, never into the source's.
      one[r].Axis = dst.Get();
      one[r].NumAxis = numAxis[r];
    }
  } catch (...) {
    // Frees the rows and records and zeroes the count before rethrowing, so the part is left empty
    // rather than half-sized.
    Reset();
    throw;
  }
  // Set only after every row succeeded, so a throw never leaves a count above the rows held.
  m_NumNonStdSurface = num;
}

unsigned short VemoElmObjSrcParam_NonStdSurface::NumAxis(unsigned char surfaceType,
                                                         unsigned short numSurfaceVertex) {
  return VemoElmObjInfo_SlotCount::NumNonStdAxis(surfaceType, numSurfaceVertex);
}

void VemoElmObjSrcParam_NonStdSurface::NumAxisAry(const VemoTopoN_Surface* topo,
                                                  NumAxisInfo& info) {
  // Sized to the exact count first; r then advances only on non-standard surfaces, e.g. four
  // surfaces of which 1 and 3 are non-standard fill info[0] from surface 1 and info[1] from
  // surface 3.
  info.Reset(NumNonStd(topo));
  unsigned long r = 0;
  for (unsigned long s = 0; s < topo->NumSurface(); ++s) {
    const VemoTopoN_SurfaceOne& one = (*topo)[s];
    if (VemoElmObjInfo_SlotCount::IsNonStdSurface(one.SurfaceType)) {
      info[r++] = NumAxis(one.SurfaceType, one.NumSurfaceVertex);
    }
  }
}

unsigned long VemoElmObjSrcParam_NonStdSurface::NumNonStd(const VemoTopoN_Surface* topo) {
  unsigned long num = 0;
  // topo is dereferenced with no null test, here and in NumAxisAry.
  for (unsigned long s = 0; s < topo->NumSurface(); ++s) {
    if (VemoElmObjInfo_SlotCount::IsNonStdSurface((*topo)[s].SurfaceType)) ++num;
  }
  return num;
}
