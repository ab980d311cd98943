// Surfaces the face stage does not generate (an unknown kind, or an n-gon kind on four corners)
// keep the layout their side count gives, with zero positions and normals, so the tessellated
// result and the shared-vertex output built from it stay fully defined; their neighbours are
// generated as usual.
#include <gtest/gtest.h>

#include <vector>

#include "TessTestMesh.h"
#include "TessTestRun.h"
#include "conversion/VemoLastObjConvShare.h"
#include "elements/VemoElmObjDstIdxFaceShare_Object.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "sdk/VemoSDK_Enable.h"

namespace {

using namespace tess_test;

TEST(FaceUnknownKind, GetsAZeroGridOfItsSideCountAndADefinedOutput) {
  const VemoSDK_Enable enable;
  for (unsigned char kind : {static_cast<unsigned char>(7), VemoElmObjInfo_SurfaceKind::NPolygon}) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    QuadMesh m = FlatGrid(2, 1);
    m.kinds = {VemoElmObjInfo_SurfaceKind::Standard, kind};
    VemoElmObjSrcTess_Object src;
    Build(m, src);
    Stages st;
    st.Run(src, Levels(src, 4));
    const VemoElmObjDstTess_SurfaceOne& good = st.dst.Surface[0];
    const VemoElmObjDstTess_SurfaceOne& zero = st.dst.Surface[1];
    ASSERT_EQ(zero.NumInnerTess, 1);
    ASSERT_EQ(zero.InnerTess[0].NumU, 3);
    ASSERT_EQ(zero.InnerTess[0].NumV, 3);
    EXPECT_EQ(zero.InnerEdge, nullptr);
    EXPECT_EQ(zero.Org, nullptr);
    for (int k = 0; k < 9; ++k) {
      EXPECT_EQ(zero.InnerTess[0].Pos[k].Pos.Length(), 0.0);
      EXPECT_EQ(zero.InnerTess[0].Pos[k].Normal.Length(), 0.0);
      EXPECT_NEAR(good.InnerTess[0].Pos[k].Normal.Z(), 1.0, 1e-12);
    }
    VemoElmObjDstIdxFaceShare_Object out;
    VemoLastObjConvShare().Exec(st.dst, true, out);
    ASSERT_EQ(out.Vertex.NumVertex(), st.dst.NumNormalNo);
    ASSERT_EQ(out.Surface.NumSurface(), 2u * 2 * 16);
    for (unsigned long f = 0; f < out.Surface.NumSurface(); ++f) {
      for (int k = 0; k < 3; ++k) EXPECT_LT(out.Surface[f].VertexNo[k], out.Vertex.NumVertex());
    }
  }
}

}  // namespace
