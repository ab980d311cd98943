// Face stage of tessellation.
#include "tessellation/VemoTessObjGenFace.h"

#include "tessellation/VemoTessCoreInfo0_SurfacePack.h"
#include "tessellation/VemoTessCoreInfo1_SurfacePack.h"
#include "tessellation/VemoTessObjGenFaceEdge.h"
#include "tessellation/VemoTessObjGenFaceMain.h"
#include "tessellation/VemoTessObjGenFaceNumber.h"
#include "tessellation/VemoTessObjGenFacePre.h"

// Runs the four face-stage steps on the same dst in a fixed order; the core packs are created here
// and live only for this call.
void VemoTessObjGenFace::Exec(const VemoElmObjSrcTess_Object& src,
                              const VemoTessObjInfo0_Object& info0,
                              const VemoTessObjInfo1_Object& info1, VemoElmObjDstTess_Object& dst) {
  // A source with no surfaces only resets dst, and none of the four steps runs.
  if (src.Surface.NumSurface() == 0) {
    dst.Reset();
    return;
  }
  VemoTessCoreInfo0_SurfacePack in;
  VemoTessCoreInfo1_SurfacePack out;
  VemoTessObjGenFacePre().Exec(src, info0, info1, in, out, dst);
  VemoTessObjGenFaceMain().Exec(src, info0, info1, in, out, dst);
  // This step must follow the main step: ExecSurface there sets every corner's NormalIndex to 0,
  // and ExecNormalConnect here overwrites it.
  VemoTessObjGenFaceEdge().Exec(src, info0, info1, dst);
  VemoTessObjGenFaceNumber().Exec(dst);
}
