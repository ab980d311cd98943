// Limit-point records: sizing from a topology and deep copies.
#include "subdivision/VemoSubdivObjInfo1.h"

#include <memory>
#include <utility>

#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_SlotCount.h"
#include "elements/VemoTopoN_Rows.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoRow.h"

namespace {

// The pointer at the same offset in the copy's block as p in the source's block.
template <class T>
T* Rebase(T* p, const T* srcBase, T* dstBase) {
  // Null stays null; otherwise the offset from the source block is kept, e.g. p = srcBase + 7
  // gives dstBase + 7.
  return p == nullptr ? nullptr : dstBase + (p - srcBase);
}

template <class T>
const T* BlockOf(const VemoJagAry<T>& ary) {
  // Row 0's start is the base that offsets are taken from; with no rows there is no block and the
  // base is null.
  return ary.NumRow() == 0 ? nullptr : ary[0].Get();
}

template <class T>
T* BlockOf(VemoJagAry<T>& ary) {
  return ary.NumRow() == 0 ? nullptr : ary[0].Get();
}

}  // namespace

// Null pointers and zero counts, so the destructor, Reset and the copy constructor work on a
// freshly made object.
VemoSubdivObjInfo1_Surface::VemoSubdivObjInfo1_Surface()
    : m_Topo(nullptr), m_NumNonStdSurface(0), m_Surface(nullptr), m_NumSurface(0) {}

VemoSubdivObjInfo1_Surface::VemoSubdivObjInfo1_Surface(const VemoSubdivObjInfo1_Surface& other)
    : VemoSubdivObjInfo1_Surface() {
  // The delegated default constructor runs first, so this Reset replaces null rows rather than
  // uninitialised pointers.
  Reset(other);
}

VemoSubdivObjInfo1_Surface& VemoSubdivObjInfo1_Surface::operator=(
    const VemoSubdivObjInfo1_Surface& other) {
  Reset(other);
  return *this;
}

// Only the row block is freed by hand; the three jagged arrays are members and go with their own
// destructors.
VemoSubdivObjInfo1_Surface::~VemoSubdivObjInfo1_Surface() { VemoRow::Free(m_Surface); }

void VemoSubdivObjInfo1_Surface::Reset() {
  VemoRow::Free(m_Surface);
  m_NumSurface = 0;
  m_AryUnit.Reset();
  m_AryRadial.Reset();
  m_AryOrigin.Reset();
  m_NumNonStdSurface = 0;
  m_Topo = nullptr;
}

// A kind past the table gives gVemoNoShort; kPerCorner gives one unit per corner, e.g. kind 1 with
// n = 5 gives 5, kind 3 with n = 5 gives 4, kind 0 gives 1.
unsigned short VemoSubdivObjInfo1_Surface::NumInner(unsigned char surfaceType, unsigned short n) {
  if (surfaceType >= kNumKind) return gVemoNoShort;
  return kNumUnit[surfaceType] == kPerCorner ? n : kNumUnit[surfaceType];
}

unsigned short VemoSubdivObjInfo1_Surface::NumRadial(unsigned char surfaceType, unsigned short n) {
  // Outside the standard kind a surface has as many radial records as units, so unit j can be
  // paired with radial j.
  return surfaceType == VemoElmObjInfo_SurfaceKind::Standard ? gVemoNoShort
                                                             : NumInner(surfaceType, n);
}

unsigned short VemoSubdivObjInfo1_Surface::NumOrigin(unsigned char surfaceType) {
  return surfaceType < kNumKind ? kNumOrigin[surfaceType] : gVemoNoShort;
}

unsigned long VemoSubdivObjInfo1_Surface::NumNonStdSurface(const VemoTopoN_Surface* topo) {
  unsigned long num = 0;
  for (unsigned long s = 0; s < topo->NumSurface(); ++s) {
    if (VemoElmObjInfo_SlotCount::IsNonStdSurface((*topo)[s].SurfaceType)) ++num;
  }
  return num;
}

void VemoSubdivObjInfo1_Surface::NumInnerAry(const VemoTopoN_Surface* topo, NumSumInfo& counts) {
  counts.Reset(topo->NumSurface());
  for (unsigned long s = 0; s < topo->NumSurface(); ++s) {
    counts[s] = NumInner((*topo)[s].SurfaceType, (*topo)[s].NumSurfaceVertex);
  }
}

void VemoSubdivObjInfo1_Surface::NumRadialAry(const VemoTopoN_Surface* topo, NumSumInfo& counts) {
  // Rows are indexed by the running number of non-standard surfaces, not by surface number: kinds
  // {0, 1, 0, 2} give radial rows for surfaces 1 and 3 as rows 0 and 1.
  counts.Reset(NumNonStdSurface(topo));
  unsigned long r = 0;
  for (unsigned long s = 0; s < topo->NumSurface(); ++s) {
    const VemoTopoN_SurfaceOne& one = (*topo)[s];
    if (VemoElmObjInfo_SlotCount::IsNonStdSurface(one.SurfaceType)) {
      counts[r++] = NumRadial(one.SurfaceType, one.NumSurfaceVertex);
    }
  }
}

void VemoSubdivObjInfo1_Surface::NumOriginAry(const VemoTopoN_Surface* topo, NumSumInfo& counts) {
  counts.Reset(NumNonStdSurface(topo));
  unsigned long r = 0;
  for (unsigned long s = 0; s < topo->NumSurface(); ++s) {
    const VemoTopoN_SurfaceOne& one = (*topo)[s];
    if (VemoElmObjInfo_SlotCount::IsNonStdSurface(one.SurfaceType)) {
      counts[r++] = NumOrigin(one.SurfaceType);
    }
  }
}

// Rows in surface order; the non-standard surfaces take the radial and origin rows by their
// running number, and unit j of such a surface points at radial j of its row. Arrays that
// already have the new layout are kept.
void VemoSubdivObjInfo1_Surface::Reset(VemoTopoN_Surface* topo) {
  NumSumInfo unitCounts, radialCounts, originCounts;
  NumInnerAry(topo, unitCounts);
  NumRadialAry(topo, radialCounts);
  NumOriginAry(topo, originCounts);
  const unsigned long numSurface = topo->NumSurface();
  const unsigned long numNonStd = radialCounts.Num();

  // New arrays are built only when the surface count or any row size differs; otherwise the
  // existing storage is reused and only the pointers below are rewritten.
  if (numSurface != m_NumSurface || !VemoTopoN_Rows::Has(m_AryUnit, numSurface, unitCounts.Get()) ||
      !VemoTopoN_Rows::Has(m_AryRadial, numNonStd, radialCounts.Get()) ||
      !VemoTopoN_Rows::Has(m_AryOrigin, numNonStd, originCounts.Get())) {
    VemoJagAry<VemoSubdivObjInfo1_SurfaceUnit> unit(numSurface, unitCounts.Get());
    VemoJagAry<VemoSubdivObjInfo1_SurfaceRadial> radial(numNonStd, radialCounts.Get());
    VemoJagAry<VemoVec3> origin(numNonStd, originCounts.Get());
    std::unique_ptr<VemoSubdivObjInfo1_SurfaceOne[]> rows =
        VemoRow::New<VemoSubdivObjInfo1_SurfaceOne>(numSurface);
    // After the swaps the old arrays sit in the locals and are released when this block ends.
    m_AryUnit.Swap(unit);
    m_AryRadial.Swap(radial);
    m_AryOrigin.Swap(origin);
    VemoRow::Put(m_Surface, std::move(rows));
    m_NumSurface = numSurface;
  }
  // Set even when the storage is kept, since the surface kinds of the new topology may differ.
  m_NumNonStdSurface = numNonStd;
  m_Topo = topo;

  unsigned long r = 0;
  for (unsigned long s = 0; s < numSurface; ++s) {
    const VemoTopoN_SurfaceOne& one = (*topo)[s];
    const unsigned short numUnit = m_AryUnit[s].NumV();
    VemoSubdivObjInfo1_SurfaceOne& row = m_Surface[s];
    // A surface with no units gets a null Unit pointer instead of a pointer into an empty row.
    row.Unit = numUnit == 0 ? nullptr : m_AryUnit[s].Get();
    row.Origin = nullptr;
    const bool nonStd = VemoElmObjInfo_SlotCount::IsNonStdSurface(one.SurfaceType);
    for (unsigned short j = 0; j < numUnit; ++j) {
      // A standard surface leaves every Radial null; j is also checked against the radial row's
      // size, so a shorter row never gives a pointer past its end.
      row.Unit[j].Radial = nonStd && j < m_AryRadial[r].NumV() ? &m_AryRadial[r][j] : nullptr;
    }
    if (nonStd) {
      row.Origin = m_AryOrigin[r].NumV() == 0 ? nullptr : m_AryOrigin[r].Get();
      // r advances only on non-standard surfaces, matching the order in which NumRadialAry and
      // NumOriginAry filled their rows.
      ++r;
    }
  }
}

// The arrays are copied whole; every pointer is moved to the same offset in the copy's arrays.
void VemoSubdivObjInfo1_Surface::Reset(const VemoSubdivObjInfo1_Surface& other) {
  if (&other == this) return;
  // The whole copy is built in locals before any member of this object changes.
  VemoJagAry<VemoSubdivObjInfo1_SurfaceUnit> unit(other.m_AryUnit);
  VemoJagAry<VemoSubdivObjInfo1_SurfaceRadial> radial(other.m_AryRadial);
  VemoJagAry<VemoVec3> origin(other.m_AryOrigin);
  std::unique_ptr<VemoSubdivObjInfo1_SurfaceOne[]> rows =
      VemoRow::New<VemoSubdivObjInfo1_SurfaceOne>(other.m_NumSurface);

  // Old and new block starts; each pointer keeps its offset from one to the other.
  const VemoSubdivObjInfo1_SurfaceUnit* srcUnit = BlockOf(other.m_AryUnit);
  const VemoSubdivObjInfo1_SurfaceRadial* srcRadial = BlockOf(other.m_AryRadial);
  const VemoVec3* srcOrigin = BlockOf(other.m_AryOrigin);
  VemoSubdivObjInfo1_SurfaceUnit* dstUnit = BlockOf(unit);
  VemoSubdivObjInfo1_SurfaceRadial* dstRadial = BlockOf(radial);
  VemoVec3* dstOrigin = BlockOf(origin);

  for (unsigned long s = 0; s < other.m_NumSurface; ++s) {
    rows[s].Unit = Rebase(other.m_Surface[s].Unit, srcUnit, dstUnit);
    rows[s].Origin = Rebase(other.m_Surface[s].Origin, srcOrigin, dstOrigin);
  }
  // Copied units still hold Radial pointers into the source's radial block until they are rebased
  // here.
  for (unsigned long s = 0; s < unit.NumRow(); ++s) {
    for (unsigned short j = 0; j < unit[s].NumV(); ++j) {
      unit[s][j].Radial = Rebase(unit[s][j].Radial, srcRadial, dstRadial);
    }
  }

  m_AryUnit.Swap(unit);
  m_AryRadial.Swap(radial);
  m_AryOrigin.Swap(origin);
  VemoRow::Put(m_Surface, std::move(rows));
  m_NumSurface = other.m_NumSurface;
  m_NumNonStdSurface = other.m_NumNonStdSurface;
  // The topology is shared, not copied; both objects point at the same one.
  m_Topo = other.m_Topo;
}

void VemoSubdivObjInfo1_Geom::Reset() {
  Edge.Reset();
  Surface.Reset();
}

void VemoSubdivObjInfo1_Geom::Reset(VemoTopoN_Object* topo) {
  // The edge part is sized only by count; the surface part keeps a pointer to the topology's
  // surface part.
  Edge.Reset(topo->Edge.NumEdge());
  Surface.Reset(&topo->Surface);
}

void VemoSubdivObjInfo1_Geom::Reset(const VemoSubdivObjInfo1_Geom& other) {
  if (&other == this) return;
  Edge.Reset(other.Edge);
  Surface.Reset(other.Surface);
}

void VemoSubdivObjInfo1_Object::Reset() {
  Topo = nullptr;
  Geom.Reset();
  // The cubic flags are emptied here but not by Reset(topo) below, which leaves them as they were.
  IsCubicEdge.clear();
  IsCubicSurface.clear();
}

void VemoSubdivObjInfo1_Object::Reset(VemoTopoN_Object* topo) {
  Geom.Reset(topo);
  // The pointer is set after both parts are sized from the same topology.
  Topo = topo;
}

void VemoSubdivObjInfo1_Object::Reset(const VemoSubdivObjInfo1_Object& other) {
  if (&other == this) return;
  Geom.Reset(other.Geom);
  Topo = other.Topo;
  // The flag vectors are copied element by element along with the parts.
  IsCubicEdge = other.IsCubicEdge;
  IsCubicSurface = other.IsCubicSurface;
}
