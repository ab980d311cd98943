// Which limit curves the topology makes single cubics. Five points of a cubic at the parameters
// 0, 1/4, 1/2, 3/4 and 1 have a zero fourth difference: on every test shape, each edge flagged
// cubic must have its limit points so, whatever its proportions; on a cage whose vertices all
// have valence three none is flagged, and there the fourth difference is far from zero. A
// cage of quads of valence four is flagged whole, edges and surfaces.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"
#include "subdivision/VemoSubdivObjInfo1.h"
#include "subdivision/VemoSubdivObjMain.h"
#include "tests/shapes/VemoTestShapeList.h"
#include "tests/shapes/VemoTestShapes.h"
#include "tests/subdivision/VemoSubdivObjPatchTestMesh.h"

namespace {

struct Limits {
  explicit Limits(const shapes::Shape& shape) {
    shapes::Fill(shape, input);
    VemoExec().Input(input, gen);
    VemoSubdivObjMainTestAccess::MakeSubdiv(gen.Object(), a, info);
  }
  // The fourth difference of edge e's five limit points over their polygon's length.
  double FourthDifference(unsigned long e) const {
    const VemoTopoN_EdgeOne& edge = a.Edge[e];
    const VemoVec3* mid = info.Geom.Edge[e].Pos;
    const VemoVec3 p[5] = {a.Vertex[edge.Side[0].VertexNo].Pos, mid[0], mid[1], mid[2],
                           a.Vertex[edge.Side[1].VertexNo].Pos};
    double length = 0.0;
    for (int k = 0; k < 4; ++k) length += (p[k + 1] - p[k]).Length();
    VemoVec3 d = p[0] + p[4];
    VemoVec3 inner = p[1] + p[3];
    inner *= 4.0;
    VemoVec3 middle = p[2];
    middle *= 6.0;
    d += middle;
    d -= inner;
    return length > 0.0 ? d.Length() / length : 0.0;
  }
  unsigned long NumFlagged(const std::vector<unsigned char>& flags) const {
    return static_cast<unsigned long>(
        std::count_if(flags.begin(), flags.end(), [](unsigned char f) { return f != 0; }));
  }

  VemoSDK_Enable enable;
  VemoElmObjSrcIdxFaceSet_Object_IF input;
  VemoElmObjSrcGen_Object_IF gen;
  VemoTopoN_Object a;
  VemoSubdivObjInfo1_Object info;
};

TEST(VemoSubdivObjRegular, EveryEdgeFlaggedCubicHasItsLimitPointsOnOneCubic) {
  unsigned long flagged = 0;
  for (const shapes::Shape& shape : shapes::TestShapes()) {
    SCOPED_TRACE(shape.Name);
    const Limits run(shape);
    ASSERT_EQ(run.info.IsCubicEdge.size(), run.a.Edge.NumEdge());
    for (unsigned long e = 0; e < run.a.Edge.NumEdge(); ++e) {
      if (run.info.IsCubicEdge[e] == 0) continue;
      ++flagged;
      EXPECT_EQ(run.info.IsCubicEdge[e], run.a.Edge[e].IsSmooth ? 1 : 2) << "edge " << e;
      EXPECT_LT(run.FourthDifference(e), 1e-9) << "edge " << e;
    }
  }
  EXPECT_GT(flagged, 1000ul);
}

struct WholeCase {
  shapes::Shape Cage;
  bool AllCubic;  // every edge and surface flagged, or none
};

TEST(VemoSubdivObjRegular, ValenceFourIsCubicEverywhereValenceThreeNowhere) {
  for (const WholeCase& c : {WholeCase{shapes::QuadTorus(8, 6), true},
                             WholeCase{shapes::Jittered(shapes::QuadTorus(8, 6), 0.05), true},
                             WholeCase{shapes::QuadCube(), false}}) {
    SCOPED_TRACE(c.Cage.Name);
    const Limits run(c.Cage);
    const unsigned long numEdge = run.a.Edge.NumEdge();
    const unsigned long numSurface = run.a.Surface.NumSurface();
    EXPECT_EQ(run.NumFlagged(run.info.IsCubicEdge), c.AllCubic ? numEdge : 0ul);
    EXPECT_EQ(run.NumFlagged(run.info.IsCubicSurface), c.AllCubic ? numSurface : 0ul);
    if (c.AllCubic) continue;
    // Not flagged, and rightly: beside a vertex of valence three the curve is no cubic.
    for (unsigned long e = 0; e < numEdge; ++e)
      EXPECT_GT(run.FourthDifference(e), 1e-4) << "edge " << e;
  }
}

}  // namespace
