// Core output pack.
#include "tessellation/VemoTessCoreInfo1_SurfacePack.h"

namespace {

// Null when the source has no overlays, as after Reset(). Otherwise each of the n grids is made
// empty and then deep-copied from the source grid of the same index.
std::unique_ptr<VemoTessCoreInfo1_SurfaceRect[]> CopyGrids(
    const std::unique_ptr<VemoTessCoreInfo1_SurfaceRect[]>& from, unsigned short n) {
  if (!from) return nullptr;
  std::unique_ptr<VemoTessCoreInfo1_SurfaceRect[]> to(new VemoTessCoreInfo1_SurfaceRect[n]);
  for (unsigned short k = 0; k < n; ++k) to[k].Reset(from[k]);
  return to;
}

}  // namespace

VemoTessCoreInfo1_SurfacePack::VemoTessCoreInfo1_SurfacePack() = default;

VemoTessCoreInfo1_SurfacePack::VemoTessCoreInfo1_SurfacePack(
    const VemoTessCoreInfo1_SurfacePack& other)
    : Rect(other.Rect),
      Bez(other.Bez),
      NPoly(other.NPoly),
      RectOverlay(CopyGrids(other.RectOverlay, NumRectOverlay)) {}

VemoTessCoreInfo1_SurfacePack& VemoTessCoreInfo1_SurfacePack::operator=(
    const VemoTessCoreInfo1_SurfacePack& other) {
  Reset(other);
  return *this;
}

VemoTessCoreInfo1_SurfacePack::~VemoTessCoreInfo1_SurfacePack() = default;

void VemoTessCoreInfo1_SurfacePack::Reset(unsigned short n, const unsigned short* counts,
                                          unsigned short m, const unsigned short* c1,
                                          const unsigned short* c2) {
  // Rect holds normals for the final grid; the overlays below hold points with derivatives.
  Rect.Reset(VemoTessCoreInfo1_SurfaceRect::TypeNormal, n, counts);
  Bez.Reset(static_cast<unsigned char>(n));
  NPoly.Reset(m, c1, c2);
  // The overlays are built aside and swapped in last, so a failed allocation keeps the old ones.
  std::unique_ptr<VemoTessCoreInfo1_SurfaceRect[]> overlay(
      new VemoTessCoreInfo1_SurfaceRect[NumRectOverlay]);
  for (unsigned short k = 0; k < NumRectOverlay; ++k) {
    overlay[k].Reset(VemoTessCoreInfo1_SurfaceRect::TypeDiff, n, counts);
  }
  RectOverlay.swap(overlay);
}

void VemoTessCoreInfo1_SurfacePack::Reset() {
  Rect.Reset();
  Bez.Reset();
  // Dropping the array frees all NumRectOverlay grids at once.
  RectOverlay.reset();
  NPoly.Reset();
}

void VemoTessCoreInfo1_SurfacePack::Reset(const VemoTessCoreInfo1_SurfacePack& other) {
  if (&other == this) return;
  // The whole source is copied into a local first, so any allocation failure happens before this
  // pack changes. The members then take their data from the copy, and the old overlays leave with
  // it.
  VemoTessCoreInfo1_SurfacePack copy(other);
  Rect.Reset(copy.Rect);
  Bez.Reset(copy.Bez);
  NPoly.Reset(copy.NPoly);
  RectOverlay.swap(copy.RectOverlay);
}
