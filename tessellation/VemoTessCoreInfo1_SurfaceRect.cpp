// Rectangular core result grid.
#include "tessellation/VemoTessCoreInfo1_SurfaceRect.h"

// No grid and TessType 255 until Reset(type, n, counts).
VemoTessCoreInfo1_SurfaceRect::VemoTessCoreInfo1_SurfaceRect() : TessType(TypeNone), NumRow(0) {}

VemoTessCoreInfo1_SurfaceRect::VemoTessCoreInfo1_SurfaceRect(
    const VemoTessCoreInfo1_SurfaceRect& other)
    : VemoTessCoreInfo1_Surface(other),
      TessType(other.TessType),
      TessInfoU(other.TessInfoU),
      TessInfoV(other.TessInfoV),
      NumRow(other.NumRow) {
  // Only the grid the source holds is copied; a source with neither grid yields none.
  if (other.m_AryDiff) m_AryDiff.reset(new VemoTessCoreInfo1_SurfacePosAry_Diff(*other.m_AryDiff));
  if (other.m_AryNormal) {
    m_AryNormal.reset(new VemoTessCoreInfo1_SurfacePosAry_Normal(*other.m_AryNormal));
  }
}

VemoTessCoreInfo1_SurfaceRect& VemoTessCoreInfo1_SurfaceRect::operator=(
    const VemoTessCoreInfo1_SurfaceRect& other) {
  Reset(other);
  return *this;
}

VemoTessCoreInfo1_SurfaceRect::~VemoTessCoreInfo1_SurfaceRect() = default;

void VemoTessCoreInfo1_SurfaceRect::Reset(unsigned char type, unsigned short n,
                                          const unsigned short* counts) {
  // The new grid is built before the old one is freed, so a throwing construction keeps the old
  // grid. A type other than 0 or 1 builds nothing, and the swaps then free both old grids.
  std::unique_ptr<VemoTessCoreInfo1_SurfacePosAry_Diff> diff;
  std::unique_ptr<VemoTessCoreInfo1_SurfacePosAry_Normal> normal;
  if (type == TypeDiff) diff.reset(new VemoTessCoreInfo1_SurfacePosAry_Diff(n, counts));
  if (type == TypeNormal) normal.reset(new VemoTessCoreInfo1_SurfacePosAry_Normal(n, counts));
  m_AryDiff.swap(diff);
  m_AryNormal.swap(normal);
  TessType = type;
  // Both samplings go back to their default values.
  TessInfoU = VemoTessCoreInfo1_TessInfo();
  TessInfoV = VemoTessCoreInfo1_TessInfo();
  NumRow = static_cast<unsigned char>(n);
}

void VemoTessCoreInfo1_SurfaceRect::Reset() {
  m_AryDiff.reset();
  m_AryNormal.reset();
  TessType = TypeNone;
  TessInfoU = VemoTessCoreInfo1_TessInfo();
  TessInfoV = VemoTessCoreInfo1_TessInfo();
  NumRow = 0;
}

// TessType and the samplings stay, so after this TessType still names a type while TessDiff and
// TessNormal return null.
void VemoTessCoreInfo1_SurfaceRect::Reset_AryTess() {
  m_AryDiff.reset();
  m_AryNormal.reset();
}

void VemoTessCoreInfo1_SurfaceRect::Reset(const VemoTessCoreInfo1_SurfaceRect& other) {
  if (&other == this) return;
  // Copied into a local first. The swaps give this the copy's grids, and the old grids are freed
  // with the local on return. Row pointers stay valid because they lead into samples owned by the
  // holder that moves.
  VemoTessCoreInfo1_SurfaceRect copy(other);
  m_AryDiff.swap(copy.m_AryDiff);
  m_AryNormal.swap(copy.m_AryNormal);
  TessType = other.TessType;
  TessInfoU = other.TessInfoU;
  TessInfoV = other.TessInfoV;
  NumRow = other.NumRow;
}
