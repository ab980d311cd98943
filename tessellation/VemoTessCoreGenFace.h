// VemoTessCoreGenFace: the entry of the core face generators; it hands one surface's core input
// to the generator of its kind.
#pragma once

#include "foundation/VemoExport.h"
#include "tessellation/VemoTessCoreInfo0_SurfacePack.h"
#include "tessellation/VemoTessCoreInfo1_SurfacePack.h"

// No data.
class ORVALT_SDK_API VemoTessCoreGenFace {
 public:
  // A standard surface is sampled at {levelU, 1, 1} x {levelV, 1, 1} into out.Rect, an n-gon
  // at levelU into out.NPoly (in.Tmp is its scratch), a pair at levelU x levelV into out.Rect
  // (in.Tmp and out.RectOverlay its scratch). Any other kind writes nothing here.
  void Exec(VemoTessCoreInfo0_SurfacePack& in, VemoTessCoreInfo1_SurfacePack& out,
            unsigned char levelU, unsigned char levelV);
  void Exec(VemoTessCoreInfo0_SurfacePack& in, VemoTessCoreInfo1_SurfacePack& out,
            unsigned char level) {
    Exec(in, out, level, level);
  }
};
