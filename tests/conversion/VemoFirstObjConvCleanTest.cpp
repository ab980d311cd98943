// Tests of the cleaning stages of the first conversion, each run alone on a face set: vertex
// renumbering and repeated corners, fold vertices, non-manifold edges and non-manifold
// vertices, with the numbering of the copies and the crease pairs that follow them.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "ConvTestMesh.h"
#include "conversion/VemoFirstObjConvCreaseEd0.h"
#include "conversion/VemoFirstObjConvCreaseEd1.h"
#include "conversion/VemoFirstObjConvCreaseEd2.h"
#include "conversion/VemoFirstObjConvCreaseEd3.h"
#include "conversion/VemoFirstObjConvCreaseEdFan.h"
#include "foundation/VemoConst.h"
#include "shapes/VemoTestShapes.h"

namespace {

using convtest::MakeMesh;
using convtest::TestMesh;
using convtest::TestPos;
using Faces = std::vector<std::vector<unsigned long>>;
using Pairs = std::vector<std::array<unsigned long, 2>>;

Faces GetFaces(const VemoElmObjSrcIdxFaceSet_Object& m) {
  Faces faces;
  for (unsigned long s = 0; s < m.Surface.NumSurface(); ++s) {
    const VemoElmObjSrcIdxFaceSet_SurfaceOne& one = m.Surface[s];
    faces.emplace_back(one.VertexNo, one.VertexNo + one.NumSurfaceVertex);
  }
  return faces;
}

Pairs GetPairs(const VemoElmObjSrcIdxFaceSet_Object& m) {
  Pairs pairs;
  for (unsigned long p = 0; p < m.NumCreaseEdge(); ++p) {
    const VemoElmObjSrcIdxFaceSet_CreaseEdgeOne& one = (*m.CreaseEdge())[p];
    pairs.push_back({one.VertexNo[0], one.VertexNo[1]});
  }
  return pairs;
}

void ExpectPos(const VemoElmObjSrcIdxFaceSet_Object& m, unsigned long v, unsigned long of) {
  const VemoVec3 want = TestPos(of);
  EXPECT_EQ(m.Vertex[v].X(), want.X()) << "vertex " << v;
  EXPECT_EQ(m.Vertex[v].Y(), want.Y()) << "vertex " << v;
  EXPECT_EQ(m.Vertex[v].Z(), want.Z()) << "vertex " << v;
}

// Runs one stage on a mesh; the fixture keeps the source alive for the corner lists.
class CleanStep : public ::testing::Test {
 protected:
  const VemoElmObjSrcIdxFaceSet_Object& Src(const TestMesh& m) {
    convtest::Fill(m, m_Src);
    return m_Src.Object();
  }
  template <class Step>
  bool Run(const TestMesh& m) {
    const VemoElmObjSrcIdxFaceSet_Object& src = Src(m);
    VemoFirstObjConvCreaseEdFan fan(src);
    return Step().Exec(src, fan, m_Dst);
  }

  VemoElmObjSrcIdxFaceSet_Object_IF m_Src;
  VemoElmObjSrcIdxFaceSet_Object m_Dst;
};

const Faces kCube = shapes::QuadCube().Face;

// ---- unused vertices and repeated corners ----

TEST_F(CleanStep, UnusedVerticesAreDroppedAndTheRestKeepTheirOrder) {
  const TestMesh m = MakeMesh(6, {{0, 2, 3, 5}}, {{0, 4}, {2, 3}});
  ASSERT_TRUE(VemoFirstObjConvCreaseEd0().Exec(Src(m), m_Dst));
  ASSERT_EQ(m_Dst.Vertex.NumVertex(), 4u);
  const unsigned long old[] = {0, 2, 3, 5};
  for (unsigned long v = 0; v < 4; ++v) ExpectPos(m_Dst, v, old[v]);
  EXPECT_EQ(GetFaces(m_Dst), (Faces{{0, 1, 2, 3}}));
  EXPECT_EQ(GetPairs(m_Dst), (Pairs{{0, gVemoNoElement}, {1, 2}}));
}

// A corner that repeats a vertex of an earlier corner of its face, other than the one just
// before it, gets a copy, numbered after the used vertices in face order.
TEST_F(CleanStep, RepeatedCornersGetCopiesAfterTheUsedVertices) {
  const TestMesh m = MakeMesh(6, {{0, 2, 3, 2}, {5, 4, 2, 4, 3}}, {{3, 2}});
  ASSERT_TRUE(VemoFirstObjConvCreaseEd0().Exec(Src(m), m_Dst));
  ASSERT_EQ(m_Dst.Vertex.NumVertex(), 7u);
  EXPECT_EQ(GetFaces(m_Dst), (Faces{{0, 1, 2, 5}, {4, 3, 1, 6, 2}}));
  ExpectPos(m_Dst, 5, 2);
  ExpectPos(m_Dst, 6, 4);
  EXPECT_EQ(GetPairs(m_Dst), (Pairs{{2, 1}}));
}

// A corner that repeats the vertex of the corner before it (the last corner precedes the
// first) is dropped, and the face has one corner fewer. Copies follow for the repeats that
// remain apart.
TEST_F(CleanStep, RepeatedNeighbourCornersAreDropped) {
  const TestMesh m = MakeMesh(7, {{0, 2, 3, 3}, {5, 4, 2, 4, 5}, {6, 6, 0, 2}}, {{3, 2}});
  ASSERT_TRUE(VemoFirstObjConvCreaseEd0().Exec(Src(m), m_Dst));
  ASSERT_EQ(m_Dst.Vertex.NumVertex(), 7u);
  EXPECT_EQ(GetFaces(m_Dst), (Faces{{0, 1, 2}, {3, 1, 6, 4}, {5, 0, 1}}));
  ExpectPos(m_Dst, 6, 4);
  EXPECT_EQ(GetPairs(m_Dst), (Pairs{{2, 1}}));
}

TEST_F(CleanStep, CleanFaceSetIsNotRewrittenByTheFirstStage) {
  EXPECT_FALSE(VemoFirstObjConvCreaseEd0().Exec(Src(MakeMesh(8, kCube, {{0, 1}})), m_Dst));
  EXPECT_EQ(m_Dst.Vertex.NumVertex(), 0u);
}

// An end beyond the vertices must not survive: a copy made later could take its number.
TEST_F(CleanStep, OutOfRangeCreaseEndIsMarkedMissing) {
  const TestMesh m = MakeMesh(4, {{0, 1, 2, 3}}, {{0, 5}, {gVemoNoElement, 1}, {1, 2}});
  ASSERT_TRUE(VemoFirstObjConvCreaseEd0().Exec(Src(m), m_Dst));
  EXPECT_EQ(GetFaces(m_Dst), (Faces{{0, 1, 2, 3}}));
  EXPECT_EQ(GetPairs(m_Dst), (Pairs{{0, gVemoNoElement}, {gVemoNoElement, 1}, {1, 2}}));
}

// ---- fold vertices ----

TEST_F(CleanStep, PillowComesApartAtItsFoldVertices) {
  const TestMesh m = MakeMesh(4, {{0, 1, 2, 3}, {3, 2, 1, 0}}, {{0, 1}});
  ASSERT_TRUE(Run<VemoFirstObjConvCreaseEd1>(m));
  ASSERT_EQ(m_Dst.Vertex.NumVertex(), 8u);
  EXPECT_EQ(GetFaces(m_Dst), (Faces{{0, 1, 2, 3}, {7, 6, 5, 4}}));
  for (unsigned long v = 0; v < 4; ++v) ExpectPos(m_Dst, 4 + v, v);
  EXPECT_EQ(GetPairs(m_Dst), (Pairs{{0, 1}}));
}

// A pillow that an earlier split has opened in part (vertex 4 is a copy of 2, at its position)
// still lies on itself: its fold vertex 0 comes apart. Vertices 1 and 3 no longer fold.
TEST_F(CleanStep, PillowOpenedInPartComesApartAtItsFoldVertex) {
  TestMesh m = MakeMesh(5, {{0, 1, 2, 3}, {3, 4, 1, 0}});
  m.Pos[4] = m.Pos[2];
  ASSERT_TRUE(Run<VemoFirstObjConvCreaseEd1>(m));
  ASSERT_EQ(m_Dst.Vertex.NumVertex(), 6u);
  EXPECT_EQ(GetFaces(m_Dst), (Faces{{0, 1, 2, 3}, {3, 4, 1, 5}}));
  ExpectPos(m_Dst, 5, 0);
}

TEST_F(CleanStep, TwoCornersThatDoNotFoldAreKept) {
  const struct {
    const char* name;
    Faces faces;
  } cases[] = {
      {"same orientation", {{0, 1, 2, 3}, {0, 1, 4, 5}}},
      {"one edge only", {{0, 1, 2, 3}, {1, 0, 4, 5}}},
      {"closed cube", kCube},
      // Vertex 1 has two corners that fold (the faces meet it along both of its edges), but
      // the faces do not lie on each other: a vertex where only two faces meet.
      {"two quads along two edges", {{0, 1, 2, 3}, {2, 1, 0, 4}}},
      {"pentagon and quad along two edges", {{0, 1, 2, 3, 5}, {2, 1, 0, 4}}},
      {"cube with a vertex on an edge",
       {{0, 3, 2, 1}, {0, 1, 5, 4}, {1, 2, 6, 5}, {3, 0, 4, 7}, {4, 5, 6, 8, 7}, {2, 3, 7, 8, 6}}},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(Run<VemoFirstObjConvCreaseEd1>(MakeMesh(9, c.faces))) << c.name;
  }
}

// ---- non-manifold edges ----

TEST_F(CleanStep, ThirdFaceOnAnEdgeGetsCopiesOfBothEnds) {
  const TestMesh m = MakeMesh(5, {{0, 1, 2}, {1, 0, 3}, {0, 1, 4}});
  ASSERT_TRUE(Run<VemoFirstObjConvCreaseEd2>(m));
  ASSERT_EQ(m_Dst.Vertex.NumVertex(), 7u);
  EXPECT_EQ(GetFaces(m_Dst), (Faces{{0, 1, 2}, {1, 0, 3}, {6, 5, 4}}));
  ExpectPos(m_Dst, 5, 1);
  ExpectPos(m_Dst, 6, 0);
}

TEST_F(CleanStep, FourFacesOnAnEdgeNumberCopiesInFaceOrderHighEndFirst) {
  const TestMesh m = MakeMesh(6, {{0, 1, 2}, {1, 0, 3}, {0, 1, 4}, {1, 0, 5}}, {{1, 0}});
  ASSERT_TRUE(Run<VemoFirstObjConvCreaseEd2>(m));
  ASSERT_EQ(m_Dst.Vertex.NumVertex(), 10u);
  EXPECT_EQ(GetFaces(m_Dst), (Faces{{0, 1, 2}, {1, 0, 3}, {7, 6, 4}, {8, 9, 5}}));
  // The pair still names the edge as its first two faces use it.
  EXPECT_EQ(GetPairs(m_Dst), (Pairs{{1, 0}}));
}

TEST_F(CleanStep, EdgesWithAtMostTwoUsesAreLeftAlone) {
  EXPECT_FALSE(Run<VemoFirstObjConvCreaseEd2>(MakeMesh(4, {{0, 1, 2}, {0, 1, 3}})));
  EXPECT_FALSE(Run<VemoFirstObjConvCreaseEd2>(MakeMesh(8, kCube)));
}

// Three quads along the spine 0-1-2: detaching the third from edge (0, 1) also takes it off
// edge (1, 2), whose use there is no longer live. Counting it live would copy the copy of 1
// and leave a vertex without any corner.
TEST_F(CleanStep, DetachedUseIsNotLiveOnTheNextEdgeOfTheSpine) {
  const TestMesh m = MakeMesh(6, {{0, 1, 2, 3}, {0, 1, 2, 4}, {0, 1, 2, 5}});
  ASSERT_TRUE(Run<VemoFirstObjConvCreaseEd2>(m));
  ASSERT_EQ(m_Dst.Vertex.NumVertex(), 8u);
  EXPECT_EQ(GetFaces(m_Dst), (Faces{{0, 1, 2, 3}, {0, 1, 2, 4}, {7, 6, 2, 5}}));
  std::vector<int> corners(m_Dst.Vertex.NumVertex(), 0);
  for (const auto& f : GetFaces(m_Dst)) {
    for (unsigned long v : f) ++corners[v];
  }
  for (unsigned long v = 0; v < corners.size(); ++v) EXPECT_GT(corners[v], 0) << "vertex " << v;
}

// ---- non-manifold vertices ----

TEST_F(CleanStep, BowTieGivesTheCopyToTheFanOfTheFirstCorner) {
  const TestMesh m =
      MakeMesh(7, {{0, 1, 2}, {0, 2, 3}, {0, 4, 5}, {0, 5, 6}}, {{0, 2}, {2, 0}, {0, 5}, {0, 2}});
  ASSERT_TRUE(Run<VemoFirstObjConvCreaseEd3>(m));
  ASSERT_EQ(m_Dst.Vertex.NumVertex(), 8u);
  EXPECT_EQ(GetFaces(m_Dst), (Faces{{7, 1, 2}, {7, 2, 3}, {0, 4, 5}, {0, 5, 6}}));
  ExpectPos(m_Dst, 7, 0);
  // Every listing of a pair on the copied fan follows the copy; a pair on the other fan stays.
  EXPECT_EQ(GetPairs(m_Dst), (Pairs{{7, 2}, {2, 7}, {0, 5}, {7, 2}}));
}

TEST_F(CleanStep, ThreeFansGiveTwoCopiesInTheOrderFound) {
  const TestMesh m = MakeMesh(7, {{0, 5, 6}, {0, 1, 2}, {0, 3, 4}});
  ASSERT_TRUE(Run<VemoFirstObjConvCreaseEd3>(m));
  ASSERT_EQ(m_Dst.Vertex.NumVertex(), 9u);
  EXPECT_EQ(GetFaces(m_Dst), (Faces{{7, 5, 6}, {8, 1, 2}, {0, 3, 4}}));
}

TEST_F(CleanStep, SingleFansAreLeftAlone) {
  // A closed fan (interior vertex 0) and open fans with one orientation.
  const TestMesh closedFan = MakeMesh(5, {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 1}});
  EXPECT_FALSE(Run<VemoFirstObjConvCreaseEd3>(closedFan));
  EXPECT_FALSE(Run<VemoFirstObjConvCreaseEd3>(MakeMesh(4, {{0, 1, 2}, {0, 2, 3}})));
  EXPECT_FALSE(Run<VemoFirstObjConvCreaseEd3>(MakeMesh(8, kCube)));
}

// Two faces along one edge with the same orientation are not neighbours at its ends.
TEST_F(CleanStep, MixedOrientationAcrossAnEdgeSplitsBothEnds) {
  const TestMesh m = MakeMesh(4, {{0, 1, 2}, {0, 1, 3}});
  ASSERT_TRUE(Run<VemoFirstObjConvCreaseEd3>(m));
  EXPECT_EQ(GetFaces(m_Dst), (Faces{{4, 5, 2}, {0, 1, 3}}));
}

}  // namespace
