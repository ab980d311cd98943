// Generation source: sizing and filling a hand-built single quad through the handle, reading it
// back through the accessors (closing connections, open sides, crease flags), and deep copies.
#include <gtest/gtest.h>

#include <type_traits>

#include "elements/VemoElmObjSrcGen_Access.h"
#include "elements/VemoElmObjSrcGen_Object.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoConst.h"

static_assert(std::is_base_of_v<VemoTopoN_Object, VemoElmObjSrcGen_Object>,
              "the generation source is read and written as a topology");
static_assert(std::has_virtual_destructor_v<VemoElmObjSrcGen_Object_IF>,
              "handles are polymorphic for their destructor");

namespace {

// One quad 0-1-2-3 with edges e0 (0,1), e1 (1,2), e2 (2,3), e3 (0,3), end 0 the lower vertex.
// Every vertex has an open fan: connection 0 leaves along the face, connection 1 closes it.
// With crease set, every edge is listed as a crease and every vertex has both connections as
// crease connections.
void BuildSingleQuad(VemoTopoN_Object& t, bool crease) {
  const unsigned short numConnect[4] = {2, 2, 2, 2};
  const bool hasCrease[4] = {crease, crease, crease, crease};
  const unsigned short creaseCounts[4] = {2, 2, 2, 2};
  const unsigned short numUnit[1] = {4};
  const bool hasSubType[1] = {false};
  t.Reset(4, numConnect, hasCrease, crease ? 4 : 0, creaseCounts, 4, 1, numUnit, hasSubType, 0,
          nullptr);

  // leaving[v] is the edge along which the face leaves v, arriving[v] the one it comes in by.
  const unsigned long leaving[4] = {0, 1, 2, 3};
  const unsigned long arriving[4] = {3, 0, 1, 2};
  const unsigned long ends[4][2] = {{0, 1}, {1, 2}, {2, 3}, {0, 3}};
  auto endOf = [&](unsigned long e, unsigned long v) -> unsigned char {
    return ends[e][0] == v ? 0 : 1;
  };
  for (unsigned long v = 0; v < 4; ++v) {
    VemoTopoN_VertexOne& one = t.Vertex[v];
    one.Pos = VemoVec3(v == 1 || v == 2 ? 1.0 : 0.0, v >= 2 ? 1.0 : 0.0, 0.25 * v);
    one.Connect[0] = {leaving[v], endOf(leaving[v], v), 0, static_cast<unsigned short>(v)};
    one.Connect[1] = {arriving[v], endOf(arriving[v], v), gVemoNoElement, gVemoNoShort};
    if (crease) {
      one.CreaseEdConnect[0] = 0;
      one.CreaseEdConnect[1] = 1;
    }
  }
  for (unsigned long e = 0; e < 4; ++e) {
    VemoTopoN_EdgeOne& edge = t.Edge[e];
    edge.IsSmooth = !crease;
    for (unsigned char s = 0; s < 2; ++s) {
      const unsigned long v = ends[e][s];
      const bool leaves = leaving[v] == e;
      edge.Side[s] = {v, static_cast<unsigned short>(leaves ? 0 : 1), leaves ? 0 : gVemoNoElement,
                      leaves ? static_cast<unsigned short>(v) : gVemoNoShort};
    }
  }
  VemoTopoN_SurfaceOne& face = t.Surface[0];
  for (unsigned short k = 0; k < 4; ++k) {
    face.Unit[k] = {k, 0, leaving[k], endOf(leaving[k], k) == 1};
  }
}

// A handle with its three accessors, as a client holds them.
class GenSource {
 public:
  GenSource() : object(handle), vertex(handle), edge(handle) {}

  VemoElmObjSrcGen_Object_IF handle;
  VemoElmObjSrcGen_Object_Access object;
  VemoElmObjSrcGen_Vertex_Access vertex;
  VemoElmObjSrcGen_Edge_Access edge;
};

void ExpectSingleQuad(const GenSource& g, bool crease) {
  ASSERT_EQ(g.vertex.NumVertex(), 4u);
  ASSERT_EQ(g.edge.NumEdge(), 4u);
  for (unsigned long v = 0; v < 4; ++v) {
    SCOPED_TRACE(v);
    EXPECT_EQ(g.vertex.NumConnect(v), 2u);
    EXPECT_EQ(g.vertex.NumCreaseEdConnect(v), crease ? 2u : 0u);
    EXPECT_EQ(g.vertex.GetConnect_SurfaceNo(v, 0), 0u);
    EXPECT_EQ(g.vertex.GetConnect_SurfaceNo(v, 1), 0xFFFFFFFFUL);  // the closing connection
    EXPECT_EQ(g.vertex.GetPos(v).Z(), 0.25 * v);
  }
  const unsigned long ends[4][2] = {{0, 1}, {1, 2}, {2, 3}, {0, 3}};
  for (unsigned long e = 0; e < 4; ++e) {
    SCOPED_TRACE(e);
    EXPECT_EQ(g.edge.GetVertexNo(e, 0), ends[e][0]);
    EXPECT_EQ(g.edge.GetVertexNo(e, 1), ends[e][1]);
    EXPECT_EQ(g.edge.GetIsSmooth(e), !crease);
    // The face runs along e3 from 3 to 0, against its stored direction: it is on side 1 there.
    const unsigned char faceSide = e == 3 ? 1 : 0;
    EXPECT_EQ(g.edge.GetSurfaceNo(e, faceSide), 0u);
    EXPECT_EQ(g.edge.GetSurfaceNo(e, 1 - faceSide), 0xFFFFFFFFUL);
  }
}

class GenSourceQuad : public ::testing::TestWithParam<bool> {};

}  // namespace

TEST(GenSource, NewHandleIsEmpty) {
  GenSource g;
  EXPECT_EQ(g.vertex.NumVertex(), 0u);
  EXPECT_EQ(g.edge.NumEdge(), 0u);
  EXPECT_EQ(g.handle.Object().Surface.NumSurface(), 0u);
}

TEST_P(GenSourceQuad, AccessorsReadTheHandBuiltTopology) {
  GenSource g;
  BuildSingleQuad(g.handle.Object(), GetParam());
  ExpectSingleQuad(g, GetParam());
}

TEST_P(GenSourceQuad, CopiedHandleOutlivesAndIgnoresItsSource) {
  GenSource dst;
  {
    GenSource src;
    BuildSingleQuad(src.handle.Object(), GetParam());
    VemoElmObjSrcGen_Object_IF copy(src.handle);
    EXPECT_NE(&copy.Object(), &src.handle.Object());
    dst.handle = copy;
    src.handle.Object().Vertex[0].Connect[1].SurfaceNo = 5;
    src.handle.Object().Edge[0].IsSmooth = GetParam();
    src.object.Reset();
  }
  ExpectSingleQuad(dst, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Crease, GenSourceQuad, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "AllCrease" : "NoCrease";
                         });

TEST(GenSource, CopyPointsIntoItsOwnRows) {
  VemoElmObjSrcGen_Object src;
  BuildSingleQuad(src, true);
  VemoElmObjSrcGen_Object copy(src);
  for (unsigned long v = 0; v < 4; ++v) {
    EXPECT_EQ(copy.Vertex[v].Connect, copy.Vertex.AryConnect()[v].Get());
    EXPECT_EQ(copy.Vertex[v].CreaseEdConnect, copy.Vertex.AryCreaseEd()[v].Get());
    EXPECT_NE(copy.Vertex[v].Connect, src.Vertex[v].Connect);
  }
  EXPECT_EQ(copy.Surface[0].Unit, copy.Surface.AryUnit()[0].Get());
  EXPECT_EQ(copy.Surface[0].Unit[3].IsRevEdge, true);
}

TEST(GenSource, AssignmentKeepsTheObjectAndSelfCopyChangesNothing) {
  GenSource g;
  BuildSingleQuad(g.handle.Object(), false);
  VemoElmObjSrcGen_Object* before = &g.handle.Object();
  VemoElmObjSrcGen_Object_IF& same = g.handle;
  g.handle = same;
  EXPECT_EQ(&g.handle.Object(), before);
  VemoElmObjSrcGen_Object& obj = g.handle.Object();
  VemoElmObjSrcGen_Object& alias = obj;
  obj.Reset(alias);
  obj = alias;
  ExpectSingleQuad(g, false);
}

TEST(GenSource, AccessorsBoundEarlierSeeLaterContents) {
  GenSource g;
  EXPECT_EQ(g.vertex.NumVertex(), 0u);
  BuildSingleQuad(g.handle.Object(), true);
  ExpectSingleQuad(g, true);
  g.object.Reset();
  EXPECT_EQ(g.vertex.NumVertex(), 0u);
  EXPECT_EQ(g.edge.NumEdge(), 0u);
  EXPECT_EQ(g.handle.Object().Surface.NumSurface(), 0u);
}
