// Core input surface: sizing rules, sizing and copying.
#include "tessellation/VemoTessCoreInfo0_Surface.h"

#include <algorithm>

#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_SlotCount.h"
#include "elements/VemoElmObjSideRule.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoRow.h"

namespace {}  // namespace

// An empty record: no sides, no arrays, no pointers, with SurfaceType set to gVemoNoByte until a
// copy or caller fills it.
VemoTessCoreInfo0_Surface::VemoTessCoreInfo0_Surface()
    : NumEdge(0),
      SurfaceType(gVemoNoByte),
      NumSurfaceSubType(0),
      SurfaceSubType(nullptr),
      TessInner(nullptr),
      TessInnerCross(nullptr),
      MaxNumEdge(0),
      MaxTess(0) {}

// Delegating to the default constructor first gives Reset(other) a consistent empty record to
// resize from.
VemoTessCoreInfo0_Surface::VemoTessCoreInfo0_Surface(const VemoTessCoreInfo0_Surface& other)
    : VemoTessCoreInfo0_Surface() {
  Reset(other);
}

VemoTessCoreInfo0_Surface& VemoTessCoreInfo0_Surface::operator=(
    const VemoTessCoreInfo0_Surface& other) {
  // Reset(other) returns at once on self-assignment; otherwise it resizes and re-aims, so no
  // pointer here is left referring into other's buffer.
  Reset(other);
  return *this;
}

VemoTessCoreInfo0_Surface::~VemoTessCoreInfo0_Surface() = default;

// Points each side's views (TessPnt, the TessQ row table, ETypeData, TessInner's TessPntQ) and the
// record's SurfaceSubType, TessInner and TessInnerCross into Buf. It must run after every
// Buf.Reset. It loops to MaxNumEdge rather than NumEdge, so every allocated side is aimed.
void VemoTessCoreInfo0_Surface::Aim() {
  Buf.Owner = this;
  for (unsigned short k = 0; k < MaxNumEdge; ++k) {
    VemoTessCoreInfo0_SurfaceEdgeOne& side = Edge[k];
    side.TessPnt = Buf.TessPnt[k].Get();
    // Each entry p of this pointer table is set to the start of row p of the side's TessQ rows,
    // and the side then takes the table itself.
    VemoJagAry_Base<VemoTessCoreInfo0_SurfaceTessQ*> q = Buf.TessQPtr[k];
    VemoJagAry3_Mid<VemoTessCoreInfo0_SurfaceTessQ> rows = Buf.TessQ[k];
    for (unsigned short p = 0; p < q.NumV(); ++p) q[p] = rows[p].Get();
    side.TessQ = q.Get();
    side.ETypeData = Buf.ETypeData[k].Get();
    Buf.TessInner[k].TessPntQ = Buf.TessPntQ[k].Get();
  }
  SurfaceSubType = Buf.SurfaceSubType;
  TessInner = Buf.TessInner.get();
  TessInnerCross = Buf.TessInnerCrossPtr;
}

// Edge and VertexPos are zero-filled for n sides and Param value-initialized with MaxParam(n)
// entries. MaxNumEdge is set before Aim because Aim's loop uses it. NumEdge is not changed here.
void VemoTessCoreInfo0_Surface::Reset(unsigned short n, unsigned char L) {
  std::unique_ptr<VemoTessCoreInfo0_SurfaceEdgeOne[]> edge =
      VemoRow::NewZero<VemoTessCoreInfo0_SurfaceEdgeOne>(n);
  const unsigned short numParam = MaxParam(n);
  std::unique_ptr<VemoElmObjSrcTess_SurfaceParam[]> param(
      new VemoElmObjSrcTess_SurfaceParam[numParam]());
  std::unique_ptr<VemoVec3[]> vertexPos = VemoRow::NewZero<VemoVec3>(n);
  Buf.Reset(n, L);
  Edge.swap(edge);
  Param.swap(param);
  VertexPos.swap(vertexPos);
  MaxTess = L;
  MaxNumEdge = n;
  Aim();
}

// Frees every array and clears the pointers and maxima. NumEdge, SurfaceType and NumSurfaceSubType
// keep their values.
void VemoTessCoreInfo0_Surface::Reset() {
  Edge.reset();
  Param.reset();
  VertexPos.reset();
  Buf.Reset();
  SurfaceSubType = nullptr;
  TessInner = nullptr;
  TessInnerCross = nullptr;
  MaxNumEdge = 0;
  MaxTess = 0;
}

// Sized like the source, then every row (through the buffer's copy) and every field copied; the
// pointers are aimed into this record's own buffer.
void VemoTessCoreInfo0_Surface::Reset(const VemoTessCoreInfo0_Surface& other) {
  // Without this early return, Reset(n, L) would discard the very arrays about to be copied.
  if (&other == this) return;
  Reset(other.MaxNumEdge, other.MaxTess);
  // Aim runs again after the buffer copy, so every view points at this record's buffer whatever
  // storage the copy left.
  Buf.Reset(other.Buf);
  Aim();
  // The fields that live outside Buf are copied per side. TessInner's TessPntQ is not copied; it
  // keeps the pointer Aim gave it into this buffer.
  for (unsigned short k = 0; k < MaxNumEdge; ++k) {
    Edge[k].IsSmooth = other.Edge[k].IsSmooth;
    VertexPos[k] = other.VertexPos[k];
    const VemoTessCoreInfo0_SurfaceTessInner& in = other.TessInner[k];
    VemoTessCoreInfo0_SurfaceTessInner& out = TessInner[k];
    out.QAxis = in.QAxis;
    out.Qz = in.Qz;
    out.Diff2 = in.Diff2;
    out.EndPos0 = in.EndPos0;
    out.EndPos1 = in.EndPos1;
  }
  // Both Param arrays hold MaxParam(MaxNumEdge) entries, because this record was just sized from
  // other's MaxNumEdge.
  std::copy(other.Param.get(), other.Param.get() + MaxParam(MaxNumEdge), Param.get());
  NumEdge = other.NumEdge;
  SurfaceType = other.SurfaceType;
  NumSurfaceSubType = other.NumSurfaceSubType;
}

unsigned char VemoTessCoreInfo0_Surface::NumSurfaceSubTypeOf(unsigned char surfaceType) {
  // An out-of-range surface type gives gVemoNoByte instead of indexing past the table.
  return surfaceType < VemoElmObjInfo_SurfaceKind::NumKind
             ? VemoElmObjInfo_SlotCount::kNumSubType[surfaceType]
             : gVemoNoByte;
}

// One frame per internal curve; none for a standard surface.
unsigned short VemoTessCoreInfo0_Surface::NumAxis(unsigned char surfaceType, unsigned short n) {
  // An out-of-range type again gives gVemoNoByte, widened to unsigned short.
  return surfaceType < VemoElmObjInfo_SurfaceKind::NumKind
             ? VemoElmObjInfo_SlotCount::Count(VemoElmObjInfo_SlotCount::kNumCurve, surfaceType, n)
             : gVemoNoByte;
}

unsigned short VemoTessCoreInfo0_Surface::MaxParam(unsigned short n) {
  // Never fewer than 20 entries: n = 3 gives max(12, 20) = 20, and n = 6 gives 24.
  const unsigned short fourN = static_cast<unsigned short>(4 * n);
  return std::max<unsigned short>(fourN, 20);
}

unsigned short VemoTessCoreInfo0_Surface::NumParam(unsigned char surfaceType, unsigned short n) {
  return VemoElmObjInfo_SlotCount::NumParam(surfaceType, n);
}

unsigned char VemoTessCoreInfo0_Surface::NumTess(unsigned char surfaceType, unsigned short /*n*/,
                                                 const unsigned char* levels, unsigned short k) {
  // A standard surface has no inner curves, so its level is 0. Curve k otherwise takes the level
  // of the side it runs along, or gVemoNoByte if there is none.
  if (surfaceType == VemoElmObjInfo_SurfaceKind::Standard) return 0;
  const unsigned char side = VemoElmObjSideRule::CurveAlongSide(surfaceType, k);
  return side == gVemoNoByte ? gVemoNoByte : levels[side];
}

void VemoTessCoreInfo0_Surface::NumEdgeTessPntAry(unsigned short n, const unsigned char* levels,
                                                  NumEdgeTessPntInfo& info) {
  info.Reset(n);
  for (unsigned short k = 0; k < n; ++k) info[k] = NumEdgeTessPnt(levels[k]);
}

void VemoTessCoreInfo0_Surface::NumTessInnerAry(unsigned char surfaceType, unsigned short n,
                                                const unsigned char* levels,
                                                NumTessInnerInfo& info) {
  // For an unknown surface type, info is sized to gVemoNoByte entries, each set to 254.
  if (surfaceType >= VemoElmObjInfo_SurfaceKind::NumKind) {
    info.Reset(gVemoNoByte);
    for (unsigned short k = 0; k < gVemoNoByte; ++k) info[k] = 254;
    return;
  }
  const unsigned short lines = NumAxis(surfaceType, n);
  info.Reset(lines);
  for (unsigned short k = 0; k < lines; ++k) {
    info[k] = NumInnerCtlPnt(NumTess(surfaceType, n, levels, k));
  }
}

void VemoTessCoreInfo0_Surface::MaxEdgeTessPntAry(unsigned short n, unsigned char L,
                                                  MaxEdgeTessPntInfo& info) {
  info.Reset(n);
  for (unsigned short k = 0; k < n; ++k) info[k] = NumInnerCtlPnt(L);
}

void VemoTessCoreInfo0_Surface::MaxAxisAry(unsigned short n, MaxAxisInfo& info) {
  info.Reset(n);
  // Room for three frames per side; MaxETypeDataAry reuses the same bound.
  for (unsigned short k = 0; k < n; ++k) info[k] = 3;
}

void VemoTessCoreInfo0_Surface::MaxETypeDataAry(unsigned short n, MaxETypeDataInfo& info) {
  MaxAxisAry(n, info);
}

void VemoTessCoreInfo0_Surface::MaxEdgeTessQ1Ary(unsigned short n, unsigned char L,
                                                 MaxEdgeTessQ1Info& info) {
  // Three rows per side, each sized for level L: n = 4 gives 12 rows.
  info.Reset(3UL * n);
  for (unsigned long k = 0; k < 3UL * n; ++k) info[k] = NumInnerCtlPnt(L);
}

void VemoTessCoreInfo0_Surface::MaxTessInnerQAry(unsigned short n, unsigned char L,
                                                 MaxTessInnerQInfo& info) {
  MaxEdgeTessPntAry(n, L, info);
}

void VemoTessCoreInfo0_Surface::MaxTessInnerCrossAry(unsigned char L, MaxTessInnerCrossInfo& info) {
  // Two cross rows, both sized for level L.
  info.Reset(2);
  info[0] = info[1] = NumInnerCtlPnt(L);
}
