// VemoTessCoreInfo0_SurfacePack: the core input of one surface's generation: the surface being
// generated and a four-sided scratch surface into which the non-standard generators copy one
// sub-quad at a time.
#pragma once

#include "foundation/VemoExport.h"
#include "tessellation/VemoTessCoreInfo0_Surface.h"

// Copying is deep, member by member (the compiler's copy calls the surfaces' deep copies).
class ORVALT_SDK_API VemoTessCoreInfo0_SurfacePack {
 public:
  VemoTessCoreInfo0_Surface Src;
  VemoTessCoreInfo0_Surface Tmp;  // destroyed before Src
};
