// Pair generator UV: five runs, the U and V directions each joined and blended, and their
// Boolean sum U + V - All.
#include "tessellation/VemoTessCoreGenFacePair.h"

namespace {

using Rect = VemoTessCoreInfo1_SurfaceRect;

// Grids of a UV pair (VemoElmObjInfo_OverlayType): the four halves, the whole quad, the two
// joined directions and the two direction results.
constexpr unsigned char kLeft = 0, kRight = 1, kBottom = 2, kTop = 3, kAll = 4;
constexpr unsigned char kTmpU0 = 5, kTmpV0 = 6, kTmpU1 = 7, kTmpV1 = 8;

}  // namespace

void VemoTessCoreGenFacePair::ExecPairNPolyUV(const VemoTessCoreInfo0_Surface& src,
                                              VemoTessCoreInfo0_Surface& tmp,
                                              VemoTessCoreInfo1_SurfaceBez& bez, Rect* overlay,
                                              Rect& rect, unsigned char L0, unsigned char L1) {
  Store(src, tmp, bez, overlay, rect, L0, L1);
  const unsigned char su = src.SurfaceSubType[0];
  const unsigned char sv = src.SurfaceSubType[1];
  if (su > 2 || sv > 2) {
    ClearDst();
    return;
  }
  // Left, Right, Bottom, Top and All, with the parameters of slots 0, 4, 8, 12 and 16 on.
  const unsigned char dirs[5] = {DirU, DirU, DirV, DirV, DirU};
  const unsigned char runs[5] = {0, 1, 0, 1, 2};
  for (unsigned char g = 0; g < 5; ++g) {
    SrcToTmp0(dirs[g], runs[g], static_cast<unsigned char>(4 * g), dirs[g] == DirU ? 0 : 1);
    RunStd(g, dirs[g], runs[g]);
  }
  PairNPolyUV_Tmp3ToDstA(DirU, su, kTmpU0, kTmpU1);
  PairNPolyUV_Tmp3ToDstA(DirV, sv, kTmpV0, kTmpV1);
  PairNPolyUV_Tmp3ToDstB();
}

void VemoTessCoreGenFacePair::PairNPolyUV_Tmp3ToDstA(unsigned char dir, unsigned char s,
                                                     unsigned char joined, unsigned char result) {
  const unsigned char first = dir == DirU ? kLeft : kBottom;
  const unsigned char line = dir == DirU ? 0 : 1;
  if (s == 2) {
    Joint(dir, line, m_Overlay[first], m_Overlay[first + 1], m_Overlay[result]);
    return;
  }
  Joint(dir, line, m_Overlay[first], m_Overlay[first + 1], m_Overlay[joined]);
  Blend(dir, s, m_Overlay[joined], m_Overlay[kAll], m_Overlay[result]);
}

void VemoTessCoreGenFacePair::PairNPolyUV_Tmp3ToDstB() {
  for (unsigned char i = 0; i + 1 < m_L0; ++i) {
    for (unsigned char j = 0; j + 1 < m_L1; ++j) {
      const VemoTessCoreInfo1_SurfacePosDiff& u = m_Overlay[kTmpU1].TessDiff()[i][j];
      const VemoTessCoreInfo1_SurfacePosDiff& v = m_Overlay[kTmpV1].TessDiff()[i][j];
      const VemoTessCoreInfo1_SurfacePosDiff& a = m_Overlay[kAll].TessDiff()[i][j];
      VemoTessCoreInfo1_SurfacePosNormal& to = m_Rect->TessNormal()[i][j];
      to.Pos = u.Pos + v.Pos - a.Pos;
      const VemoVec3 du = u.DiffU + v.DiffU - a.DiffU;
      const VemoVec3 dv = u.DiffV + v.DiffV - a.DiffV;
      to.Normal = m_Orient.Normal(du, dv);
    }
  }
}
