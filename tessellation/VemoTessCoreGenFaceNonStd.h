// VemoTessCoreGenFaceNonStd: the n-gon generator. An n-gon is cut into n four-sided sub-quads
// around its origin (sub-quad i: the origin, the middle of side i-1, vertex i and the middle of
// side i); each is set up in the scratch surface from the n-gon's half sides and split lines,
// sampled by the standard generator and copied with unit normals into the n-gon result.
#pragma once

#include "foundation/VemoExport.h"
#include "tessellation/VemoTessCoreGenFaceOrient.h"
#include "tessellation/VemoTessCoreInfo0_Surface.h"
#include "tessellation/VemoTessCoreInfo1_SurfaceBez.h"
#include "tessellation/VemoTessCoreInfo1_SurfaceNPoly.h"
#include "tessellation/VemoTessCoreInfo1_SurfaceRect.h"
#include "tessellation/VemoTessCoreInfo1_TessInfo.h"

// Holds pointers to caller-owned records only; copies share them.
class ORVALT_SDK_API VemoTessCoreGenFaceNonStd {
 public:
  VemoTessCoreGenFaceNonStd();

  // Every sub-quad of the n-gon src at level L into row i of result (d x d samples, d = L/2 - 1
  // for even L and (L - 1)/2 for odd L, at (2k + 2)/L or (2k + 1)/L of the sub-quad). tmp is the
  // four-sided scratch, bez the standard generator's scratch and overlay[0] the
  // sub-quad grid (TessType 0); all sized for d rows of d samples. src holds the n-gon as the
  // object side fills it: half sides in pieces 0 and 1, split line i in TessInner[i] from the
  // origin outwards. Needs the Bernstein tables (gVemoTessUtil).
  void ExecNPolygon(const VemoTessCoreInfo0_Surface& src, VemoTessCoreInfo0_Surface& tmp,
                    VemoTessCoreInfo1_SurfaceBez& bez, VemoTessCoreInfo1_SurfaceRect& overlay,
                    VemoTessCoreInfo1_SurfaceNPoly& result, unsigned char L);

  // The sampling of every sub-quad of an n-gon at level L, in both directions.
  static VemoTessCoreInfo1_TessInfo NPolygonTessInfo(unsigned char L) {
    return VemoTessCoreInfo1_TessInfo(L, L % 2 == 0 ? 2 : 1, 2);
  }

 private:
  void ExecNPolygon_Main(const VemoTessCoreInfo1_TessInfo& tess);
  // The sub-quad of corner i in the scratch surface, up to the plain quad.
  void NPolygon_SrcToTmp0(unsigned short i);
  void NPolygon_SrcToTmp0_VertexPos(unsigned short i);
  void NPolygon_SrcToTmp0_Outer(unsigned short i);
  void NPolygon_SrcToTmp0_Param(unsigned short i);
  void NPolygon_Tmp3ToDst(unsigned short i);

  const VemoTessCoreInfo0_Surface* m_Src;
  VemoTessCoreInfo0_Surface* m_Tmp;
  VemoTessCoreInfo1_SurfaceBez* m_Bez;
  VemoTessCoreInfo1_SurfaceRect* m_Overlay;
  VemoTessCoreInfo1_SurfaceNPoly* m_NPoly;
  unsigned char m_Level;
  unsigned char m_Count;
  // The n-gon's orientation, which every sub-quad's normals face.
  VemoTessCoreGenFaceOrient m_Orient;
};
