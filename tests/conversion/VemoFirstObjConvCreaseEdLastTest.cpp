// Tests of the topology the first conversion builds, read through the generation source's
// accessors: edge numbering, ring order, closing connections, edge sides, smooth flags, and the
// crease rows (white-box, no accessor shows them); with a plain reference builder as oracle.
#include <gtest/gtest.h>

#include <vector>

#include "ConvTestMesh.h"
#include "GenSourceCheck.h"
#include "RefTopo.h"
#include "conversion/VemoFirstObjConvCreaseEd.h"
#include "elements/VemoElmObjSrcGen_Access.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "foundation/VemoConst.h"
#include "shapes/VemoTestShapes.h"

namespace {

using convtest::MakeMesh;
using convtest::TestMesh;

const unsigned long kNone = gVemoNoElement;

class GenTopo : public ::testing::Test {
 protected:
  GenTopo() : m_Vertex(m_Gen), m_Edge(m_Gen) {}

  void Input(const TestMesh& m) {
    convtest::Fill(m, m_Src);
    VemoFirstObjConvCreaseEd().Exec(m_Src.Object(), m_Gen.Object());
  }
  std::vector<unsigned short> CreaseRow(unsigned long v) const {
    const VemoTopoN_VertexOne& one = m_Gen.Object().Vertex[v];
    return std::vector<unsigned short>(one.CreaseEdConnect,
                                       one.CreaseEdConnect + one.NumCreaseEdConnect);
  }
  void ExpectEdge(unsigned long e, unsigned long v0, unsigned long v1, unsigned long s0,
                  unsigned long s1) const {
    EXPECT_EQ(m_Edge.GetVertexNo(e, 0), v0) << "edge " << e;
    EXPECT_EQ(m_Edge.GetVertexNo(e, 1), v1) << "edge " << e;
    EXPECT_EQ(m_Edge.GetSurfaceNo(e, 0), s0) << "edge " << e;
    EXPECT_EQ(m_Edge.GetSurfaceNo(e, 1), s1) << "edge " << e;
  }

  VemoElmObjSrcIdxFaceSet_Object_IF m_Src;
  VemoElmObjSrcGen_Object_IF m_Gen;
  VemoElmObjSrcGen_Vertex_Access m_Vertex;
  VemoElmObjSrcGen_Edge_Access m_Edge;
};

TEST_F(GenTopo, SingleQuadNumbersEdgesByLowerVertexAndClosesEveryRing) {
  Input(MakeMesh(4, {{0, 1, 2, 3}}));
  ASSERT_EQ(m_Vertex.NumVertex(), 4u);
  ASSERT_EQ(m_Edge.NumEdge(), 4u);
  ExpectEdge(0, 0, 1, 0, kNone);
  ExpectEdge(1, 0, 3, kNone, 0);  // the quad runs 3 -> 0: it lies on side 1
  ExpectEdge(2, 1, 2, 0, kNone);
  ExpectEdge(3, 2, 3, 0, kNone);
  for (unsigned long v = 0; v < 4; ++v) {
    EXPECT_EQ(m_Vertex.NumConnect(v), 2);
    EXPECT_EQ(m_Vertex.GetConnect_SurfaceNo(v, 0), 0u);
    EXPECT_EQ(m_Vertex.GetConnect_SurfaceNo(v, 1), kNone);
    EXPECT_EQ(m_Vertex.NumCreaseEdConnect(v), 0);
  }
  for (unsigned long e = 0; e < 4; ++e) EXPECT_TRUE(m_Edge.GetIsSmooth(e));
  EXPECT_TRUE(convtest::CheckGenSource(m_Gen.Object()));
}

TEST_F(GenTopo, QuadWithAllEdgesCreasedHasTwoCreaseConnectionsPerVertex) {
  Input(MakeMesh(4, {{0, 1, 2, 3}}, {{0, 1}, {2, 1}, {2, 3}, {0, 3}}));
  for (unsigned long e = 0; e < 4; ++e) EXPECT_FALSE(m_Edge.GetIsSmooth(e));
  for (unsigned long v = 0; v < 4; ++v) EXPECT_EQ(m_Vertex.NumCreaseEdConnect(v), 2);
  EXPECT_TRUE(convtest::CheckGenSource(m_Gen.Object()));
}

TEST_F(GenTopo, CreasePairMarksItsEdgeAndListsTheSlotAtBothEnds) {
  Input(MakeMesh(4, {{0, 1, 2, 3}}, {{3, 0}}));
  EXPECT_FALSE(m_Edge.GetIsSmooth(1));
  EXPECT_TRUE(m_Edge.GetIsSmooth(0));
  EXPECT_EQ(CreaseRow(0), std::vector<unsigned short>{1});  // its closing connection
  EXPECT_EQ(CreaseRow(3), std::vector<unsigned short>{0});
  EXPECT_TRUE(CreaseRow(1).empty());
  EXPECT_EQ(m_Gen.Object().Vertex.NumAryCreaseEd(), 2u);
}

// A pair whose vertices no edge joins, with an end no face uses, with equal ends, or beyond the
// vertices marks nothing.
TEST_F(GenTopo, PairsOnNoEdgeAreIgnored) {
  Input(MakeMesh(5, {{0, 1, 2, 3}}, {{1, 3}, {0, 4}, {2, 2}, {0, 77}, {kNone, 1}}));
  ASSERT_EQ(m_Edge.NumEdge(), 4u);
  for (unsigned long e = 0; e < 4; ++e) EXPECT_TRUE(m_Edge.GetIsSmooth(e));
  EXPECT_EQ(m_Gen.Object().Vertex.NumAryCreaseEd(), 0u);
}

// A pair listed again, in either direction, adds nothing: three crease connections would make
// subdivision treat the vertex as a corner.
TEST_F(GenTopo, PairListedTwiceCountsItsEdgeOnce) {
  Input(MakeMesh(4, {{0, 1, 2, 3}}, {{0, 1}, {1, 0}, {0, 1}, {1, 2}}));
  EXPECT_EQ(m_Vertex.NumCreaseEdConnect(0), 1);
  EXPECT_EQ(m_Vertex.NumCreaseEdConnect(1), 2);
  EXPECT_EQ(CreaseRow(1), (std::vector<unsigned short>{1, 0}));  // pair order
  EXPECT_TRUE(convtest::CheckGenSource(m_Gen.Object()));
}

TEST_F(GenTopo, ClosedCubeHasThreeConnectionsPerVertexAndTwelveTwoSidedEdges) {
  Input(MakeMesh(shapes::QuadCube()));
  ASSERT_EQ(m_Vertex.NumVertex(), 8u);
  ASSERT_EQ(m_Edge.NumEdge(), 12u);
  for (unsigned long v = 0; v < 8; ++v) {
    EXPECT_EQ(m_Vertex.NumConnect(v), 3);
    for (unsigned short k = 0; k < 3; ++k) EXPECT_NE(m_Vertex.GetConnect_SurfaceNo(v, k), kNone);
  }
  for (unsigned long e = 0; e < 12; ++e) {
    EXPECT_NE(m_Edge.GetSurfaceNo(e, 0), kNone);
    EXPECT_NE(m_Edge.GetSurfaceNo(e, 1), kNone);
  }
  // Vertex 0: first corner (face 0, leaving to 3), then the faces around it in ring order.
  ExpectEdge(0, 0, 3, 0, 5);
  ExpectEdge(1, 0, 1, 2, 0);
  ExpectEdge(2, 0, 4, 5, 2);
  EXPECT_TRUE(convtest::CheckGenSource(m_Gen.Object()));
}

// On a 2 x 2 grid of counterclockwise quads, a boundary vertex's ring starts at the face
// whose leaving edge is on the boundary and ends with the closing connection.
TEST_F(GenTopo, OpenRingStartsAtTheBoundaryFaceAndEndsWithTheClosingConnection) {
  Input(MakeMesh(shapes::QuadGrid(2, 2)));
  ASSERT_EQ(m_Vertex.NumConnect(1), 3);
  EXPECT_EQ(m_Vertex.GetConnect_SurfaceNo(1, 0), 1u);
  EXPECT_EQ(m_Vertex.GetConnect_SurfaceNo(1, 1), 0u);
  EXPECT_EQ(m_Vertex.GetConnect_SurfaceNo(1, 2), kNone);
  // The centre has a closed ring that starts at its first corner in face order.
  ASSERT_EQ(m_Vertex.NumConnect(4), 4);
  EXPECT_EQ(m_Vertex.GetConnect_SurfaceNo(4, 0), 0u);
  EXPECT_EQ(m_Vertex.GetConnect_SurfaceNo(4, 1), 1u);
  EXPECT_EQ(m_Vertex.GetConnect_SurfaceNo(4, 2), 3u);
  EXPECT_EQ(m_Vertex.GetConnect_SurfaceNo(4, 3), 2u);
  ASSERT_EQ(m_Edge.NumEdge(), 12u);
  ExpectEdge(0, 0, 1, 0, kNone);  // vertex 0: leaving edge, then the closing edge
  ExpectEdge(1, 0, 3, kNone, 0);
  ExpectEdge(2, 1, 2, 1, kNone);  // vertex 1 in ring order: 1-2, 1-4 (0-1 is numbered)
  ExpectEdge(3, 1, 4, 0, 1);
  EXPECT_TRUE(convtest::CheckGenSource(m_Gen.Object()));
}

// Counters are wide enough for the stated limits, and more crease connections than a byte
// holds.
TEST_F(GenTopo, VertexWithThreeHundredCreaseEdges) {
  const unsigned long rim = 300;
  std::vector<std::vector<unsigned long>> faces;
  std::vector<std::array<unsigned long, 2>> creases;
  for (unsigned long i = 0; i < rim; ++i) {
    faces.push_back({0, 1 + i, 1 + (i + 1) % rim});
    creases.push_back({0, 1 + i});
    creases.push_back({1 + i, 0});  // listed twice
  }
  Input(MakeMesh(rim + 1, faces, creases));
  EXPECT_EQ(m_Vertex.NumConnect(0), rim);
  EXPECT_EQ(m_Vertex.NumCreaseEdConnect(0), rim);
  EXPECT_EQ(m_Vertex.NumCreaseEdConnect(1), 1);
  EXPECT_TRUE(convtest::CheckGenSource(m_Gen.Object()));
}

TEST_F(GenTopo, VertexWithTheMostCornersGetsTheLongestRing) {
  const unsigned long n = 65534;
  std::vector<std::vector<unsigned long>> faces;
  for (unsigned long i = 0; i < n; ++i) faces.push_back({0, 1 + i, 2 + i});  // an open fan
  Input(MakeMesh(n + 2, faces));
  ASSERT_EQ(m_Vertex.NumVertex(), n + 2);
  EXPECT_EQ(m_Vertex.NumConnect(0), 65535);
  EXPECT_EQ(m_Vertex.GetConnect_SurfaceNo(0, 0), 0u);  // leaves along the boundary edge 0-1
  EXPECT_EQ(m_Vertex.GetConnect_SurfaceNo(0, n - 1), n - 1);
  EXPECT_EQ(m_Vertex.GetConnect_SurfaceNo(0, 65534), kNone);
  EXPECT_EQ(m_Edge.NumEdge(), 2 * n + 1);
}

// The fast builder against the plain one, on clean meshes of every kind of ring.
TEST(GenTopoReference, NumberingMatchesThePlainBuilder) {
  const std::vector<TestMesh> meshes = {
      MakeMesh(4, {{0, 1, 2, 3}}, {{3, 0}}),
      MakeMesh(shapes::QuadGrid(2, 2), {{4, 1}, {3, 4}}),
      MakeMesh(
          6,
          {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 1}, {5, 2, 1}, {5, 3, 2}, {5, 4, 3}, {5, 1, 4}},
          {{0, 1}, {5, 3}, {2, 3}}),
      MakeMesh(7, {{0, 1, 2, 3, 4}, {0, 4, 5}, {4, 3, 6, 5}, {3, 2, 6}}, {{4, 0}, {5, 4}}),
  };
  for (unsigned long i = 0; i < meshes.size(); ++i) {
    VemoElmObjSrcIdxFaceSet_Object_IF src;
    convtest::Fill(meshes[i], src);
    VemoElmObjSrcGen_Object gen;
    VemoFirstObjConvCreaseEd().Exec(src.Object(), gen);
    VemoTopoN_Object ref;
    convtest::RefTopo(meshes[i], ref);
    EXPECT_TRUE(convtest::SameTopo(gen, ref)) << "mesh " << i;
  }
}

}  // namespace
