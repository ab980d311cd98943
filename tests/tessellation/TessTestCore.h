// Core input made by hand for the tests of the core face generators: the input and output packs
// sized for four sides at every level, and the core input of the bilinear patch over four corners.
#pragma once

#include <vector>

#include "elements/VemoElmObjInfo_Kind.h"
#include "foundation/VemoVecOp.h"
#include "tessellation/VemoTessCoreInfo0_SurfacePack.h"
#include "tessellation/VemoTessCoreInfo1_SurfacePack.h"

namespace tess_test {

// Both packs, with room for four sides (and the scratch quad) at levels up to 64.
struct CorePacks {
  VemoTessCoreInfo0_SurfacePack in;
  VemoTessCoreInfo1_SurfacePack out;

  CorePacks() {
    in.Src.Reset(4, 64);
    in.Tmp.Reset(4, 64);
    std::vector<unsigned short> counts(64, 64), c1(4, 64), c2(256, 64);
    out.Reset(64, counts.data(), 4, c1.data(), c2.data());
  }
};

// A standard core surface at levels u and v holding the bilinear patch over corners p (corner k
// starts side k): straight sides, the bilinear cross derivatives into the patch as cross vectors
// and the parameters R0 = 1, R1 = 0, S0 = 1/3, S1 = 0, so that every inner control point lies a
// third of the way along the bilinear iso-line; Qz = 0 (the frames' axes go unused), no second
// derivative, smooth sides.
inline void BilinearQuad(VemoTessCoreInfo0_Surface& s, const VemoVec3 (&p)[4], unsigned char levelU,
                         unsigned char levelV) {
  auto mix = [](const VemoVec3& a, const VemoVec3& b, double t) {
    return a + VemoVecOp::Scale(b - a, t);
  };
  s.NumEdge = 4;
  s.SurfaceType = VemoElmObjInfo_SurfaceKind::Standard;
  s.NumSurfaceSubType = 0;
  for (int k = 0; k < 4; ++k) {
    const VemoVec3 &a = p[k], &b = p[(k + 1) % 4];
    const unsigned char level = k % 2 == 0 ? levelU : levelV;
    s.VertexPos[k] = a;
    for (int m = 0; m + 1 < level; ++m) {
      const double t = (m + 1.0) / level;
      // Sides run 0: +u, 1: +v, 2: -u, 3: -v.
      VemoVec3 q;
      switch (k) {
        case 0:
          q = mix(p[3] - p[0], p[2] - p[1], t);
          break;
        case 1:
          q = -mix(p[1] - p[0], p[2] - p[3], t);
          break;
        case 2:
          q = -mix(p[2] - p[1], p[3] - p[0], t);
          break;
        default:
          q = mix(p[2] - p[3], p[1] - p[0], t);
          break;
      }
      s.Edge[k].TessPnt[m].Pos = mix(a, b, t);
      s.Edge[k].TessPnt[m].Tan[0] = (b - a) / 3.0;
      s.Edge[k].TessQ[0][m].Cross = q;
    }
    VemoTessCoreInfo0_SurfaceETypeData& frame = s.Edge[k].ETypeData[0];
    frame.QAxis = VemoAxis2((b - a).Normalize(), VemoVec3(0, 0, 1));
    for (int c = 0; c < 4; ++c) frame.Qz[c] = 0;
    frame.Diff2[0] = frame.Diff2[1] = VemoVec3(0, 0, 0);
    s.Edge[k].IsSmooth = 1;
    VemoElmObjSrcTess_SurfaceParam& r = s.Param[k];
    for (int c = 0; c < 3; ++c) r.R0[c] = 1, r.S1[c] = 0;
    for (int c = 0; c < 4; ++c) r.R1[c] = 0, r.S0[c] = 1 / 3.0;
  }
}

}  // namespace tess_test
