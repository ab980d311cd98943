// Entry of the core face generators.
#include "tessellation/VemoTessCoreGenFace.h"

#include "elements/VemoElmObjInfo_Kind.h"
#include "tessellation/VemoTessCoreGenFaceNonStd.h"
#include "tessellation/VemoTessCoreGenFacePair.h"
#include "tessellation/VemoTessCoreGenFaceStd.h"

// Chooses the generator from in.Src.SurfaceType. Each generator is a fresh temporary, so nothing
// is kept from one surface to the next.
void VemoTessCoreGenFace::Exec(VemoTessCoreInfo0_SurfacePack& in,
                               VemoTessCoreInfo1_SurfacePack& out, unsigned char levelU,
                               unsigned char levelV) {
  switch (in.Src.SurfaceType) {
    case VemoElmObjInfo_SurfaceKind::Standard:
      // Both directions use the plain sampling {level, 1, 1}, so out.Rect gets level - 1 interior
      // samples each way.
      VemoTessCoreGenFaceStd().Exec(in.Src, out.Bez, out.Rect,
                                    VemoTessCoreInfo1_TessInfo(levelU, 1, 1),
                                    VemoTessCoreInfo1_TessInfo(levelV, 1, 1));
      break;
    case VemoElmObjInfo_SurfaceKind::NPolygon:
      // An n-gon is sampled at levelU alone, and levelV is ignored. It gets only the first overlay
      // grid as the sub-quad scratch.
      VemoTessCoreGenFaceNonStd().ExecNPolygon(in.Src, in.Tmp, out.Bez, out.RectOverlay[0],
                                               out.NPoly, levelU);
      break;
    case VemoElmObjInfo_SurfaceKind::PairNPolyU:
      // The pair generators get the whole overlay array, not one grid. They write halves and the
      // whole quad into grids 0 to 2 and join them in grid 3.
      VemoTessCoreGenFacePair().ExecPairNPolyU(in.Src, in.Tmp, out.Bez, out.RectOverlay.get(),
                                               out.Rect, levelU, levelV);
      break;
    case VemoElmObjInfo_SurfaceKind::PairNPolyV:
      VemoTessCoreGenFacePair().ExecPairNPolyV(in.Src, in.Tmp, out.Bez, out.RectOverlay.get(),
                                               out.Rect, levelU, levelV);
      break;
    case VemoElmObjInfo_SurfaceKind::PairNPolyUV:
      VemoTessCoreGenFacePair().ExecPairNPolyUV(in.Src, in.Tmp, out.Bez, out.RectOverlay.get(),
                                                out.Rect, levelU, levelV);
      break;
    // Any other kind leaves out as it was.
    default:
      break;
  }
}
