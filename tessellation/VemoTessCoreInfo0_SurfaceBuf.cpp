// Row buffer of the core input surface.
#include "tessellation/VemoTessCoreInfo0_SurfaceBuf.h"

#include <algorithm>

#include "foundation/VemoRow.h"
#include "tessellation/VemoTessCoreInfo0_Surface.h"

// Starts empty: no rows, no owner, both cross pointers null and no split lines.
VemoTessCoreInfo0_SurfaceBuf::VemoTessCoreInfo0_SurfaceBuf()
    : Owner(nullptr),
      SurfaceSubType{0, 0},
      TessInnerCrossPtr{nullptr, nullptr},
      m_NumTessInner(0) {}

VemoTessCoreInfo0_SurfaceBuf::VemoTessCoreInfo0_SurfaceBuf(
    const VemoTessCoreInfo0_SurfaceBuf& other)
    : VemoTessCoreInfo0_SurfaceBuf() {
  // Delegating first gives every member a defined value before Reset(other) replaces the rows.
  Reset(other);
}

VemoTessCoreInfo0_SurfaceBuf& VemoTessCoreInfo0_SurfaceBuf::operator=(
    const VemoTessCoreInfo0_SurfaceBuf& other) {
  Reset(other);
  return *this;
}

VemoTessCoreInfo0_SurfaceBuf::~VemoTessCoreInfo0_SurfaceBuf() = default;

// Empties every row and pointer; the two SurfaceSubType bytes keep whatever they held.
void VemoTessCoreInfo0_SurfaceBuf::Reset() {
  Owner = nullptr;
  TessPnt.Reset();
  TessQPtr.Reset();
  TessQ.Reset();
  ETypeData.Reset();
  TessInner.reset();
  m_NumTessInner = 0;
  TessPntQ.Reset();
  TessInnerCrossPtr[0] = TessInnerCrossPtr[1] = nullptr;
  TessPntCross.Reset();
}

// Every new row is built in a local first, sized per side by the surface's Max*Ary rules. If an
// allocation throws, the buffer still holds its old rows.
void VemoTessCoreInfo0_SurfaceBuf::Reset(unsigned short n, unsigned char L) {
  VemoJagAry<VemoTessCoreInfo0_SurfaceTessPnt> tessPnt;
  VemoJagAry<VemoTessCoreInfo0_SurfaceTessQ*> tessQPtr;
  VemoJagAry<VemoTessCoreInfo0_SurfaceETypeData> eTypeData;
  VemoJagAry<VemoTessCoreInfo0_SurfaceTessPntQ> tessPntQ;
  VemoJagAry<VemoTessCoreInfo0_SurfaceTessPntCross> tessPntCross;
  {
    VemoTessCoreInfo0_Surface::MaxEdgeTessPntInfo pnt;
    VemoTessCoreInfo0_Surface::MaxAxisInfo axis;
    VemoTessCoreInfo0_Surface::MaxETypeDataInfo eType;
    VemoTessCoreInfo0_Surface::MaxTessInnerQInfo innerQ;
    VemoTessCoreInfo0_Surface::MaxTessInnerCrossInfo cross;
    VemoTessCoreInfo0_Surface::MaxEdgeTessPntAry(n, L, pnt);
    VemoTessCoreInfo0_Surface::MaxAxisAry(n, axis);
    VemoTessCoreInfo0_Surface::MaxETypeDataAry(n, eType);
    VemoTessCoreInfo0_Surface::MaxTessInnerQAry(n, L, innerQ);
    VemoTessCoreInfo0_Surface::MaxTessInnerCrossAry(L, cross);
    tessPnt.Reset(n, pnt.Get());
    tessQPtr.Reset(n, axis.Get());
    eTypeData.Reset(n, eType.Get());
    tessPntQ.Reset(n, innerQ.Get());
    // Always two cross rows, whatever n is.
    tessPntCross.Reset(2, cross.Get());
    std::unique_ptr<VemoTessCoreInfo0_SurfaceTessInner[]> inner =
        VemoRow::NewZero<VemoTessCoreInfo0_SurfaceTessInner>(n);
    VemoTessCoreInfo0_Surface::MaxEdgeTessQ1Info q1;
    VemoTessCoreInfo0_Surface::MaxEdgeTessQ1Ary(n, L, q1);
    // TessQ is reset in place rather than built aside, so it comes last: every other member is
    // still untouched when it may throw.
    TessQ.Reset(n, axis.Get(), q1.Get());  // the last step that can fail
    // The old split-line records move into inner and are freed when the block ends.
    TessInner.swap(inner);
  }
  TessPnt.Swap(tessPnt);
  TessQPtr.Swap(tessQPtr);
  ETypeData.Swap(eTypeData);
  TessPntQ.Swap(tessPntQ);
  TessPntCross.Swap(tessPntCross);
  m_NumTessInner = n;
  SurfaceSubType[0] = SurfaceSubType[1] = 0;
  // The cross pointers are aimed only after the swap. Aimed earlier, they would lead into the
  // locals, which now hold the old rows and are freed on return.
  TessInnerCrossPtr[0] = TessPntCross[0].Get();
  TessInnerCrossPtr[1] = TessPntCross[1].Get();
  Owner = nullptr;
}

void VemoTessCoreInfo0_SurfaceBuf::Reset(const VemoTessCoreInfo0_SurfaceBuf& other) {
  if (&other == this) return;
  VemoJagAry<VemoTessCoreInfo0_SurfaceTessPnt> tessPnt(other.TessPnt);
  VemoJagAry<VemoTessCoreInfo0_SurfaceTessQ*> tessQPtr(other.TessQPtr);
  VemoJagAry<VemoTessCoreInfo0_SurfaceETypeData> eTypeData(other.ETypeData);
  VemoJagAry<VemoTessCoreInfo0_SurfaceTessPntQ> tessPntQ(other.TessPntQ);
  VemoJagAry<VemoTessCoreInfo0_SurfaceTessPntCross> tessPntCross(other.TessPntCross);
  const unsigned short n = other.m_NumTessInner;
  // Split-line records are made zeroed at the source's count, not copied, so no record keeps a
  // pointer into the source's rows.
  std::unique_ptr<VemoTessCoreInfo0_SurfaceTessInner[]> inner =
      VemoRow::NewZero<VemoTessCoreInfo0_SurfaceTessInner>(n);
  // As in Reset(n, L), TessQ is changed in place last, after every allocation that could leave
  // this buffer half changed.
  TessQ.Reset(other.TessQ);  // the last step that can fail
  TessInner.swap(inner);
  TessPnt.Swap(tessPnt);
  TessQPtr.Swap(tessQPtr);
  ETypeData.Swap(eTypeData);
  TessPntQ.Swap(tessPntQ);
  TessPntCross.Swap(tessPntCross);
  m_NumTessInner = n;
  std::copy(other.SurfaceSubType, other.SurfaceSubType + 2, SurfaceSubType);
  // A source emptied by Reset() has no cross rows, so the pointers stay null instead of indexing
  // rows that are not there. A source sized by Reset(n, L) always has two.
  const bool hasCross = TessPntCross.NumRow() == 2;
  TessInnerCrossPtr[0] = hasCross ? TessPntCross[0].Get() : nullptr;
  TessInnerCrossPtr[1] = hasCross ? TessPntCross[1].Get() : nullptr;
  // Owner is not copied, because the source's owner is not this buffer's.
  Owner = nullptr;
}
