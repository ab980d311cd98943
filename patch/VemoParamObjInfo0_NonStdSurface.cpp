// Scratch Qz rows of the internal curves: sizing from a topology and deep copies.
#include "patch/VemoParamObjInfo0_NonStdSurface.h"

#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_SlotCount.h"
#include "foundation/VemoConst.h"

VemoParamObjInfo0_NonStdSurface::VemoParamObjInfo0_NonStdSurface()
    : m_NonStdSurface(nullptr), m_NumNonStdSurface(0) {}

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

VemoParamObjInfo0_NonStdSurface::~VemoParamObjInfo0_NonStdSurface() { delete[] m_NonStdSurface; }

void VemoParamObjInfo0_NonStdSurface::Reset() {
  delete[] m_NonStdSurface;
  m_NonStdSurface = nullptr;
  m_QzAry.Reset();
  m_NumNonStdSurface = 0;
}

void VemoParamObjInfo0_NonStdSurface::Reset(const VemoTopoN_Surface* topo) {
  NumQzInfo counts;
  NumQzAry(topo, counts);
  VemoJagAry<VemoBezier3> rows(counts.Num(), counts.Get());
  for (unsigned long r = 0; r < rows.NumRow(); ++r) {
    const VemoJagAry_Base<VemoBezier3> row = rows[r];
    for (unsigned short k = 0; k < row.NumV(); ++k) {
      for (unsigned char c = 0; c < VemoBezier3::NumCtrl; ++c) row[k][c] = 0.0;
    }
  }
  Install(rows);
}

void VemoParamObjInfo0_NonStdSurface::Reset(const VemoParamObjInfo0_NonStdSurface& other) {
  if (&other == this) return;
  VemoJagAry<VemoBezier3> rows(other.m_QzAry);
  Install(rows);
}

// The table is made before anything is freed; swapping the arrays keeps the rows where they
// are, so the table's pointers stay valid.
void VemoParamObjInfo0_NonStdSurface::Install(VemoJagAry<VemoBezier3>& rows) {
  const unsigned long n = rows.NumRow();
  VemoParamObjInfo0_NonStdSurfaceOne* table =
      n == 0 ? nullptr : new VemoParamObjInfo0_NonStdSurfaceOne[n];
  for (unsigned long r = 0; r < n; ++r) {
    table[r].Qz = rows[r].Get();
    table[r].NumQz = rows[r].NumV();
  }
  m_QzAry.Swap(rows);
  delete[] m_NonStdSurface;
  m_NonStdSurface = table;
  m_NumNonStdSurface = n;
}

unsigned long VemoParamObjInfo0_NonStdSurface::NumNonStd(const VemoTopoN_Surface* topo) {
  unsigned long n = 0;
  for (unsigned long s = 0; s < topo->NumSurface(); ++s) {
    if (VemoElmObjInfo_SlotCount::IsNonStdSurface((*topo)[s].SurfaceType)) ++n;
  }
  return n;
}

unsigned short VemoParamObjInfo0_NonStdSurface::NumQz(unsigned char surfaceType, unsigned short n) {
  switch (surfaceType) {
    case VemoElmObjInfo_SurfaceKind::NPolygon:
      return static_cast<unsigned short>(2 * n);
    case VemoElmObjInfo_SurfaceKind::PairNPolyU:
      return 2;
    case VemoElmObjInfo_SurfaceKind::PairNPolyV:
      return 2;
    case VemoElmObjInfo_SurfaceKind::PairNPolyUV:
      return 4;
    default:
      return gVemoNoShort;
  }
}

void VemoParamObjInfo0_NonStdSurface::NumQzAry(const VemoTopoN_Surface* topo, NumQzInfo& info) {
  info.Reset(NumNonStd(topo));
  unsigned long r = 0;
  for (unsigned long s = 0; s < topo->NumSurface(); ++s) {
    const VemoTopoN_SurfaceOne& one = (*topo)[s];
    if (!VemoElmObjInfo_SlotCount::IsNonStdSurface(one.SurfaceType)) continue;
    info[r++] = NumQz(one.SurfaceType, one.NumSurfaceVertex);
  }
}
