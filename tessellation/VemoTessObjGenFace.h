// VemoTessObjGenFace: the third and last tessellation stage. From the source and the two
// working records it writes the tessellated result: sizing, the inner grid of every surface,
// vertices and edges with their normals, and the numbering of every output point.
#pragma once

#include "elements/VemoElmObjDstTess_Object.h"
#include "elements/VemoElmObjSrcTess_Object.h"
#include "foundation/VemoExport.h"
#include "tessellation/VemoTessObjInfo0_Object.h"
#include "tessellation/VemoTessObjInfo1_Object.h"

// No data.
class ORVALT_SDK_API VemoTessObjGenFace {
 public:
  // dst is reset and written whole; a source without surfaces gives an empty result. The core
  // packs live on this call's stack.
  void Exec(const VemoElmObjSrcTess_Object& src, const VemoTessObjInfo0_Object& info0,
            const VemoTessObjInfo1_Object& info1, VemoElmObjDstTess_Object& dst);
};
