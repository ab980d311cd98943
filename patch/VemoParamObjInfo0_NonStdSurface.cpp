// Scratch Qz rows of the internal curves: sizing from a topology and deep copies.
#include "patch/VemoParamObjInfo0_NonStdSurface.h"

#include "elements/VemoElmObjInfo_SlotCount.h"
#include "elements/VemoElmObjKeep.h"
#include "foundation/VemoConst.h"

VemoParamObjInfo0_NonStdSurface::VemoParamObjInfo0_NonStdSurface() : m_NumNonStdSurface(0) {}

VemoParamObjInfo0_NonStdSurface::VemoParamObjInfo0_NonStdSurface(
    const VemoParamObjInfo0_NonStdSurface& other)
    : VemoParamObjInfo0_NonStdSurface() {
  Reset(other);
}

VemoParamObjInfo0_NonStdSurface& VemoParamObjInfo0_NonStdSurface::operator=(
    const VemoParamObjInfo0_NonStdSurface& other) {
  Reset(other);
  return *this;
}

VemoParamObjInfo0_NonStdSurface::~VemoParamObjInfo0_NonStdSurface() = default;

void VemoParamObjInfo0_NonStdSurface::Reset() {
  m_NonStdSurface.Reset();
  m_QzAry.Reset();
  m_NumNonStdSurface = 0;
}

// Rows and the table already held are kept when they fit; a failed allocation leaves the part
// empty.
void VemoParamObjInfo0_NonStdSurface::Reset(const VemoTopoN_Surface* topo) {
  NumQzInfo counts;
  // The counts are computed before the try block, so only sizing, filling and aiming are undone on
  // failure.
  NumQzAry(topo, counts);
  const double zero[VemoBezier3::NumCtrl] = {0.0, 0.0, 0.0, 0.0};
  try {
    VemoElmObjKeep::Size(m_QzAry, counts.Num(), counts.Get());
    // Every cubic starts at zero, so any cubic no piece writes reads as zero.
    VemoElmObjKeep::Fill(m_QzAry, VemoBezier3(zero));
    Aim();
  } catch (...) {
    // On failure everything is freed before the exception is passed on, so the part is never left
    // half sized.
    Reset();
    throw;
  }
}

void VemoParamObjInfo0_NonStdSurface::Reset(const VemoParamObjInfo0_NonStdSurface& other) {
  if (&other == this) return;
  try {
    VemoElmObjKeep::Copy(m_QzAry, other.m_QzAry);
    Aim();
  } catch (...) {
    Reset();
    throw;
  }
}

void VemoParamObjInfo0_NonStdSurface::Aim() {
  const unsigned long n = m_QzAry.NumRow();
  VemoParamObjInfo0_NonStdSurfaceOne* table = m_NonStdSurface.Size(n);
  // Aim must run after every resize or copy, because each entry holds a pointer into its own row
  // and that row's length.
  for (unsigned long r = 0; r < n; ++r) {
    table[r].Qz = m_QzAry[r].Get();
    table[r].NumQz = m_QzAry[r].NumV();
  }
  m_NumNonStdSurface = n;
}

unsigned long VemoParamObjInfo0_NonStdSurface::NumNonStd(const VemoTopoN_Surface* topo) {
  unsigned long n = 0;
  // This counts the rows: row r belongs to the r-th non-standard surface in surface order.
  for (unsigned long s = 0; s < topo->NumSurface(); ++s) {
    if (VemoElmObjInfo_SlotCount::IsNonStdSurface((*topo)[s].SurfaceType)) ++n;
  }
  return n;
}

// Two scratch cubics per internal curve, one for each of its sides.
unsigned short VemoParamObjInfo0_NonStdSurface::NumQz(unsigned char surfaceType, unsigned short n) {
  const unsigned short numCurve = VemoElmObjInfo_SlotCount::NumNonStdAxis(surfaceType, n);
  // gVemoNoShort passes through without being doubled. For example, 3 internal curves give 6
  // cubics.
  return numCurve == gVemoNoShort ? gVemoNoShort : static_cast<unsigned short>(2 * numCurve);
}

void VemoParamObjInfo0_NonStdSurface::NumQzAry(const VemoTopoN_Surface* topo, NumQzInfo& info) {
  info.Reset(NumNonStd(topo));
  unsigned long r = 0;
  for (unsigned long s = 0; s < topo->NumSurface(); ++s) {
    const VemoTopoN_SurfaceOne& one = (*topo)[s];
    if (!VemoElmObjInfo_SlotCount::IsNonStdSurface(one.SurfaceType)) continue;
    // r advances only on non-standard surfaces, so it ends equal to the count passed to
    // info.Reset.
    info[r++] = NumQz(one.SurfaceType, one.NumSurfaceVertex);
  }
}
