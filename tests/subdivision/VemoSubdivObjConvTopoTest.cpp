// Topology rebuild: a copy whose crease rows follow the current smooth flags.
#include <gtest/gtest.h>

#include "SubdivTestMesh.h"
#include "subdivision/VemoSubdivObjCage.h"
#include "subdivision/VemoSubdivObjConvTopo.h"

using namespace subdivtest;

namespace {

bool Lists(const VemoTopoN_VertexOne& v, unsigned short slot) {
  for (unsigned short i = 0; i < v.NumCreaseEdConnect; ++i) {
    if (v.CreaseEdConnect[i] == slot) return true;
  }
  return false;
}

// Clearing the smooth flag of one interior edge gives both its ends a crease row with that
// edge's slot; everything else is copied.
TEST(ConvTopo, CreaseRowsFollowTheSmoothFlags) {
  VemoElmObjSrcGen_Object src;
  Build(shapes::Flower({2}), src);
  VemoSubdivObjInfo0_Object cage;
  VemoSubdivObjCage().Exec(src, cage);
  VemoTopoN_Object& a = cage.Topo;
  unsigned long inner = gVemoNoElement;
  for (unsigned long e = 0; e < a.Edge.NumEdge() && inner == gVemoNoElement; ++e) {
    if (a.Edge[e].IsSmooth && a.Vertex[a.Edge[e].Side[0].VertexNo].NumCreaseEdConnect == 0)
      inner = e;
  }
  ASSERT_NE(inner, gVemoNoElement);
  a.Edge[inner].IsSmooth = false;
  for (unsigned long v = 0; v < a.Vertex.NumVertex(); ++v) a.Vertex[v].CagePos = VemoVec3(v, 0, 0);

  VemoTopoN_Object b;
  VemoSubdivObjConvTopo().Exec(a, b);
  ExpectInvariants(b);
  for (unsigned char end = 0; end < 2; ++end) {
    const VemoTopoN_EdgeSide& side = a.Edge[inner].Side[end];
    EXPECT_TRUE(Lists(b.Vertex[side.VertexNo], side.ConnectNo)) << "end " << int(end);
  }
  for (unsigned long v = 0; v < a.Vertex.NumVertex(); ++v) {
    ExpectNear(b.Vertex[v].Pos, a.Vertex[v].Pos, 0.0);
    ExpectNear(b.Vertex[v].CagePos, a.Vertex[v].CagePos, 0.0);
  }
  for (unsigned long e = 0; e < a.Edge.NumEdge(); ++e) {
    EXPECT_EQ(b.Edge[e].IsSmooth, a.Edge[e].IsSmooth);
    EXPECT_EQ(b.Edge[e].EdgeType, a.Edge[e].EdgeType);
  }
  for (unsigned long s = 0; s < a.Surface.NumSurface(); ++s) {
    EXPECT_EQ(b.Surface[s].SurfaceType, a.Surface[s].SurfaceType);
    ASSERT_EQ(b.Surface[s].NumSubType, a.Surface[s].NumSubType);
    for (unsigned char i = 0; i < a.Surface[s].NumSubType; ++i) {
      EXPECT_EQ(b.Surface[s].SubType[i], a.Surface[s].SubType[i]);
    }
  }

  // Rebuilding a topology into itself gives the same result.
  VemoSubdivObjConvTopo().Exec(a, a);
  ExpectInvariants(a);
  EXPECT_EQ(a.Vertex.NumAryCreaseEd(), b.Vertex.NumAryCreaseEd());
}

}  // namespace
