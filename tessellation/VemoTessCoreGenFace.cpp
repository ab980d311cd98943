// Entry of the core face generators.
#include "tessellation/VemoTessCoreGenFace.h"

#include "elements/VemoElmObjInfo_Kind.h"
#include "tessellation/VemoTessCoreGenFaceStd.h"

void VemoTessCoreGenFace::Exec(const VemoTessCoreInfo0_SurfacePack& in,
                               VemoTessCoreInfo1_SurfacePack& out, unsigned char levelU,
                               unsigned char levelV) {
  switch (in.Src.SurfaceType) {
    case VemoElmObjInfo_SurfaceKind::Standard:
      VemoTessCoreGenFaceStd().Exec(in.Src, out.Bez, out.RectUV.get(), out.Rect,
                                    VemoTessCoreInfo1_TessInfo(levelU, 1, 1),
                                    VemoTessCoreInfo1_TessInfo(levelV, 1, 1));
      break;
    // NPolygon (ExecNPolygon) and the pairs in U, V and UV (ExecPairNPolyU, ExecPairNPolyV,
    // ExecPairNPolyUV) are handed to the non-standard generators here once they exist.
    default:
      break;
  }
}
