// VemoTessCoreInfo1_SurfacePack: everything one surface's generation writes: the final grid of a
// four-sided surface, the iso-curve scratch of the standard generator, the n-gon result and the
// sub-quad grids of the non-standard generators.
#pragma once

#include <memory>

#include "foundation/VemoExport.h"
#include "tessellation/VemoTessCoreInfo1_SurfaceBez.h"
#include "tessellation/VemoTessCoreInfo1_SurfaceNPoly.h"
#include "tessellation/VemoTessCoreInfo1_SurfaceRect.h"

// Copying is deep (copy constructor, Reset(other), copy assignment), each member as its own copy
// does; copying onto itself does nothing.
class ORVALT_SDK_API VemoTessCoreInfo1_SurfacePack {
 public:
  static constexpr unsigned short NumRectOverlay = 9;  // VemoElmObjInfo_OverlayType slots

  VemoTessCoreInfo1_SurfacePack();
  VemoTessCoreInfo1_SurfacePack(const VemoTessCoreInfo1_SurfacePack& other);
  VemoTessCoreInfo1_SurfacePack& operator=(const VemoTessCoreInfo1_SurfacePack& other);
  ~VemoTessCoreInfo1_SurfacePack();

  // Rect (type 1) and all RectOverlay grids (type 0) get n rows of counts[i]
  // samples; Bez room for n - 1 curves; NPoly m corners with c1 and c2 (see its Reset).
  void Reset(unsigned short n, const unsigned short* counts, unsigned short m,
             const unsigned short* c1, const unsigned short* c2);
  void Reset();
  void Reset(const VemoTessCoreInfo1_SurfacePack& other);

  VemoTessCoreInfo1_SurfaceRect Rect;
  VemoTessCoreInfo1_SurfaceBez Bez;
  VemoTessCoreInfo1_SurfaceNPoly NPoly;
  std::unique_ptr<VemoTessCoreInfo1_SurfaceRect[]> RectOverlay;
};
