// Cage preparation: the copy of the generation source with creases and open edges non-smooth,
// crease rows that list exactly those connections, and the classification of faces and edges.
#include <gtest/gtest.h>

#include <vector>

#include "SubdivTestMesh.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "subdivision/VemoSubdivObjCage.h"
#include "subdivision/VemoSubdivObjStep.h"

using namespace subdivtest;
using Kind = VemoElmObjInfo_SurfaceKind;

namespace {

// Builds the generation source from `mesh` with `Build`, then runs the cage step into a fresh
// object and returns the cage by value; the classification tests that need no hand-made crease
// rows use it.
VemoSubdivObjInfo0_Object CageOf(const Mesh& mesh) {
  VemoElmObjSrcGen_Object src;
  Build(mesh, src);
  VemoSubdivObjInfo0_Object cage;
  VemoSubdivObjCage().Exec(src, cage);
  return cage;
}

// The cage of a hand-built source whose crease rows are replaced by `rows`.
VemoSubdivObjInfo0_Object CageOf(const Mesh& mesh,
                                 const std::map<unsigned long, std::vector<unsigned short>>& rows) {
  // Same as the overload above, but `BuildByHand` takes the crease rows from `rows` (vertex number
  // to the connection slots listed for it), so tests can feed rows that disagree with the smooth
  // flags.
  VemoElmObjSrcGen_Object src;
  BuildByHand(mesh, src, rows);
  VemoSubdivObjInfo0_Object cage;
  VemoSubdivObjCage().Exec(src, cage);
  return cage;
}

// Linear search for the edge whose `Key` of its two end vertices equals `Key(a, b)`; gives
// `gVemoNoElement` when no edge matches.
unsigned long EdgeOf(const VemoTopoN_Object& t, unsigned long a, unsigned long b) {
  for (unsigned long e = 0; e < t.Edge.NumEdge(); ++e) {
    if (Key(t.Edge[e].Side[0].VertexNo, t.Edge[e].Side[1].VertexNo) == Key(a, b)) return e;
  }
  return gVemoNoElement;
}

// Gives the index of edge `e` in the connection list of vertex `v`, the same slot numbers that
// `CreaseEdConnect` holds, or `gVemoNoShort` when `v` has no such edge.
unsigned short SlotOf(const VemoTopoN_Object& t, unsigned long v, unsigned long e) {
  for (unsigned short k = 0; k < t.Vertex[v].NumConnect; ++k) {
    if (t.Vertex[v].Connect[k].EdgeNo == e) return k;
  }
  return gVemoNoShort;
}

// An edge is open when one of its two sides has no face.
bool IsOpen(const VemoTopoN_EdgeOne& e) {
  return e.Side[0].SurfaceNo == gVemoNoElement || e.Side[1].SurfaceNo == gVemoNoElement;
}

TEST(CageCopy, KeepsTheSourceTopologyAndNumbersEveryElementByItself) {
  const Mesh mesh = shapes::Flower({1, 3});
  VemoElmObjSrcGen_Object src;
  Build(mesh, src);
  VemoSubdivObjInfo0_Object cage;
  VemoSubdivObjCage().Exec(src, cage);
  const VemoTopoN_Object& t = cage.Topo;
  ASSERT_EQ(t.Vertex.NumVertex(), src.Vertex.NumVertex());
  ASSERT_EQ(t.Edge.NumEdge(), src.Edge.NumEdge());
  ASSERT_EQ(t.Surface.NumSurface(), src.Surface.NumSurface());
  for (unsigned long v = 0; v < t.Vertex.NumVertex(); ++v) {
    ASSERT_EQ(t.Vertex[v].NumConnect, src.Vertex[v].NumConnect);
    for (unsigned short k = 0; k < t.Vertex[v].NumConnect; ++k) {
      EXPECT_EQ(t.Vertex[v].Connect[k].EdgeNo, src.Vertex[v].Connect[k].EdgeNo);
      EXPECT_EQ(t.Vertex[v].Connect[k].SurfaceNo, src.Vertex[v].Connect[k].SurfaceNo);
    }
    // A tolerance of 0.0 demands that positions come through the copy exactly, not merely close.
    ExpectNear(t.Vertex[v].Pos, mesh.Pos[v], 0.0);
    // Every cage element maps back to the source element with its own number; `OrgEdgeSubNo` is 0
    // for every edge.
    EXPECT_EQ(cage.Geom.Vertex[v].OrgVertexNo, v);
  }
  for (unsigned long e = 0; e < t.Edge.NumEdge(); ++e) {
    EXPECT_EQ(cage.Geom.Edge[e].OrgEdgeNo, e);
    EXPECT_EQ(cage.Geom.Edge[e].OrgEdgeSubNo, 0);
  }
  for (unsigned long s = 0; s < t.Surface.NumSurface(); ++s) {
    EXPECT_EQ(cage.Geom.Surface[s].OrgSurfaceNo, s);
  }
  ExpectInvariants(t);
  ExpectLowEnd0(t);
}

// A closed all-quad mesh has no n-gons, so no edge is extended. Its only non-smooth edges are the
// four of the input crease loop 4-5-6-7.
TEST(CageClassification, ClosedQuadMeshIsStandardWithOnlyItsInputCreases) {
  const VemoSubdivObjInfo0_Object cage = CageOf(shapes::CreasedQuadCube());
  const VemoTopoN_Object& t = cage.Topo;
  unsigned long numCrease = 0;
  for (unsigned long e = 0; e < t.Edge.NumEdge(); ++e) {
    EXPECT_EQ(t.Edge[e].EdgeType, 0);
    if (!t.Edge[e].IsSmooth) ++numCrease;
  }
  EXPECT_EQ(numCrease, 4u);
  for (unsigned long e : {EdgeOf(t, 4, 5), EdgeOf(t, 5, 6), EdgeOf(t, 6, 7), EdgeOf(t, 7, 4)}) {
    EXPECT_FALSE(t.Edge[e].IsSmooth);
  }
  for (unsigned long s = 0; s < t.Surface.NumSurface(); ++s) {
    EXPECT_EQ(cage.Geom.Surface[s].SubdivType, 0);
    EXPECT_EQ(t.Surface[s].SurfaceType, Kind::Standard);
    EXPECT_EQ(t.Surface[s].NumSubType, 0);
  }
}

TEST(CageClassification, OpenEdgesBecomeCreasesListedAtBothEnds) {
  const VemoSubdivObjInfo0_Object cage = CageOf(shapes::QuadGrid(3, 2));
  const VemoTopoN_Object& t = cage.Topo;
  // An edge is smooth exactly when it is not open, so every open edge becomes a crease.
  for (unsigned long e = 0; e < t.Edge.NumEdge(); ++e)
    EXPECT_EQ(t.Edge[e].IsSmooth, !IsOpen(t.Edge[e]));
  for (unsigned long v = 0; v < t.Vertex.NumVertex(); ++v) {
    const VemoTopoN_VertexOne& vx = t.Vertex[v];
    // The test treats a vertex as on the boundary when its last connection slot has no face.
    const bool boundary = vx.Connect[vx.NumConnect - 1].SurfaceNo == gVemoNoElement;
    if (!boundary) {
      EXPECT_EQ(vx.NumCreaseEdConnect, 0);
      continue;
    }
    // A boundary vertex lists exactly its two open edges, at slots 0 and NumConnect - 1. A corner
    // of the grid with two connections lists slots 0 and 1; a mid-side vertex with three lists 0
    // and 2.
    ASSERT_EQ(vx.NumCreaseEdConnect, 2) << "vertex " << v;
    EXPECT_EQ(vx.CreaseEdConnect[0], 0);
    EXPECT_EQ(vx.CreaseEdConnect[1], vx.NumConnect - 1);
  }
  ExpectInvariants(t);
}

// A pentagon among quads: the pentagon is an n-gon; a quad that has it across side 0 is a U
// pair, one that has it across side 3 a V pair; both have their other split side open, so their
// byte is 2. The pentagon's edges and the neighbours' outer (split) sides are extended.
TEST(CageClassification, PentagonAmongQuads) {
  // Petals 1 and 4 face the pentagon across side 3, so they are V pairs; the other petals face it
  // across side 0 and are U pairs.
  const std::set<unsigned long> rotated = {1, 4};
  const Mesh mesh = shapes::Flower(rotated);
  const VemoSubdivObjInfo0_Object cage = CageOf(mesh);
  const VemoTopoN_Object& t = cage.Topo;
  EXPECT_EQ(cage.Geom.Surface[0].SubdivType, 1);
  EXPECT_EQ(t.Surface[0].SurfaceType, Kind::NPolygon);
  EXPECT_EQ(t.Surface[0].NumSubType, 0);
  for (unsigned long k = 0; k < 5; ++k) {
    const VemoTopoN_SurfaceOne& quad = t.Surface[1 + k];
    EXPECT_EQ(cage.Geom.Surface[1 + k].SubdivType, 2);
    EXPECT_EQ(quad.SurfaceType, rotated.count(k) ? Kind::PairNPolyV : Kind::PairNPolyU) << k;
    ASSERT_EQ(quad.NumSubType, 1);
    EXPECT_EQ(quad.SubType[0], 2);
  }
  for (unsigned long e = 0; e < t.Edge.NumEdge(); ++e) {
    const unsigned long a = t.Edge[e].Side[0].VertexNo, b = t.Edge[e].Side[1].VertexNo;
    // Pentagon corners are vertices 0 to 4 and rim vertices are 5 and up. A spoke joining the two,
    // such as 2-7, is the only edge left unextended.
    const bool pentagonEdge = a < 5 && b < 5;
    const bool outerEdge = a >= 5 && b >= 5;
    EXPECT_EQ(t.Edge[e].EdgeType, pentagonEdge || outerEdge ? 1 : 0) << a << "-" << b;
  }
}

// A quad with pentagons across some sides and quads across the others.
struct BesideCase {
  // Sides of quad 0 that have a pentagon across them; the other sides face quads.
  std::set<unsigned short> NGonSides;
  // Expected `SurfaceType` of quad 0.
  unsigned char Kind;
  // Expected sub-type bytes of quad 0, in order.
  std::vector<unsigned char> SubType;
  // Sides of quad 0 whose edges are expected to have `EdgeType` 1.
  std::set<unsigned short> ExtendedSides;
};

class CageBesideTest : public ::testing::TestWithParam<BesideCase> {};

TEST_P(CageBesideTest, KindSubTypesAndEdgeKinds) {
  const BesideCase& c = GetParam();
  const VemoSubdivObjInfo0_Object cage = CageOf(shapes::QuadBeside(c.NGonSides));
  const VemoTopoN_Object& t = cage.Topo;
  const VemoTopoN_SurfaceOne& quad = t.Surface[0];
  EXPECT_EQ(cage.Geom.Surface[0].SubdivType, 2);
  EXPECT_EQ(quad.SurfaceType, c.Kind);
  ASSERT_EQ(quad.NumSubType, c.SubType.size());
  for (unsigned char i = 0; i < quad.NumSubType; ++i)
    EXPECT_EQ(quad.SubType[i], c.SubType[i]) << int(i);
  for (unsigned short side = 0; side < 4; ++side) {
    EXPECT_EQ(t.Edge[quad.Unit[side].EdgeNo].EdgeType, c.ExtendedSides.count(side) ? 1 : 0) << side;
    // Every side of quad 0 has a face across it in these shapes, and that face is a pentagon
    // exactly on the listed sides.
    const unsigned long across = VemoSubdivObjCage::FaceAcross(t, 0, side);
    ASSERT_NE(across, gVemoNoElement);
    EXPECT_EQ(t.Surface[across].SurfaceType,
              c.NGonSides.count(side) ? Kind::NPolygon : Kind::Standard);
  }
}

// In these cases the U byte covers sides 0 and 2 and the V byte covers sides 3 and 1. A byte is 0
// when only side 0 (or 3) faces an n-gon, 1 for side 2 (or 1) alone, and 2 for both. For example,
// {0, 2, 1} gives U 2 and V 1. Both sides of each paired axis are extended.
INSTANTIATE_TEST_SUITE_P(
    Sides, CageBesideTest,
    ::testing::Values(BesideCase{{0, 1}, Kind::PairNPolyUV, {0, 1}, {0, 1, 2, 3}},
                      BesideCase{{2, 3}, Kind::PairNPolyUV, {1, 0}, {0, 1, 2, 3}},
                      BesideCase{{0, 2, 1}, Kind::PairNPolyUV, {2, 1}, {0, 1, 2, 3}},
                      BesideCase{{0}, Kind::PairNPolyU, {0}, {0, 2}},
                      BesideCase{{2}, Kind::PairNPolyU, {1}, {0, 2}},
                      BesideCase{{0, 2}, Kind::PairNPolyU, {2}, {0, 2}},
                      BesideCase{{1}, Kind::PairNPolyV, {1}, {1, 3}},
                      BesideCase{{3}, Kind::PairNPolyV, {0}, {1, 3}}));

// A lone triangle counts as an n-gon; its three edges are both extended and, being open,
// non-smooth.
TEST(CageClassification, TriangleIsAnNGon) {
  const VemoSubdivObjInfo0_Object cage = CageOf(shapes::SingleNGon(3));
  EXPECT_EQ(cage.Geom.Surface[0].SubdivType, 1);
  EXPECT_EQ(cage.Topo.Surface[0].SurfaceType, Kind::NPolygon);
  for (unsigned long e = 0; e < 3; ++e) {
    EXPECT_EQ(cage.Topo.Edge[e].EdgeType, 1);
    EXPECT_FALSE(cage.Topo.Edge[e].IsSmooth);
  }
  ExpectInvariants(cage.Topo);
}

// The crease rows are sized from the connections actually marked non-smooth, whatever the
// source's rows hold: a slot listed twice, a crease edge missing from the rows, and a row entry
// on an edge flagged smooth all give rows that list exactly the cage's non-smooth connections.
TEST(CageCreaseRows, FollowTheMarkedConnectionsNotTheSourceCounts) {
  VemoElmObjSrcGen_Object plain;
  // This source is built with no crease rows and serves only to read edge numbers and slots. The
  // cages below are rebuilt from the same shape, so these numbers stay valid for them.
  BuildByHand(shapes::DartQuadCube(), plain, {});
  const unsigned long e45 = EdgeOf(plain, 4, 5), e56 = EdgeOf(plain, 5, 6);
  const unsigned short at4 = SlotOf(plain, 4, e45), at5 = SlotOf(plain, 5, e45);
  const unsigned short at5b = SlotOf(plain, 5, e56), at6 = SlotOf(plain, 6, e56);

  // Each row set feeds a different inconsistency into the source's crease rows.
  struct Row {
    const char* Name;
    std::map<unsigned long, std::vector<unsigned short>> Rows;
  } rows[] = {
      {"slot listed twice", {{4, {at4, at4}}}},
      {"crease without rows", {{4, {}}, {5, {}}}},
      {"row entry on a smooth edge", {{6, {at6}}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    const VemoSubdivObjInfo0_Object cage = CageOf(shapes::DartQuadCube(), row.Rows);
    const VemoTopoN_Object& t = cage.Topo;
    ExpectInvariants(t);
    // Whatever the rows say, e45 is a crease and vertex 4 lists it once, even when its row names
    // that slot twice or is empty.
    EXPECT_FALSE(t.Edge[e45].IsSmooth);
    ASSERT_EQ(t.Vertex[4].NumCreaseEdConnect, 1);
    EXPECT_EQ(t.Vertex[4].CreaseEdConnect[0], at4);
    // The test expects e56 to be non-smooth exactly when the rows hold an entry for vertex 6.
    const bool e56Crease = row.Rows.count(6) != 0;
    EXPECT_EQ(t.Edge[e56].IsSmooth, !e56Crease);
    ASSERT_EQ(t.Vertex[5].NumCreaseEdConnect, e56Crease ? 2 : 1);
    ASSERT_EQ(t.Vertex[6].NumCreaseEdConnect, e56Crease ? 1 : 0);
    if (e56Crease) {
      // Vertex 5 then lists both of its crease edges, in either order.
      EXPECT_TRUE(
          (t.Vertex[5].CreaseEdConnect[0] == at5 && t.Vertex[5].CreaseEdConnect[1] == at5b) ||
          (t.Vertex[5].CreaseEdConnect[0] == at5b && t.Vertex[5].CreaseEdConnect[1] == at5));
    }
  }
}

// A boundary vertex whose source row lists one open edge twice would be sized for three crease
// connections and taken for a corner; it has two and follows the crease rule.
TEST(CageCreaseRows, BoundaryVertexWithARepeatedSlotIsNoCorner) {
  const Mesh grid = shapes::QuadGrid(3, 2, shapes::Waves(0.4));
  VemoElmObjSrcGen_Object plain;
  BuildByHand(grid, plain, {});
  // Vertex 1 sits mid-way along the bottom boundary with three connections; its open edges are at
  // slots 0 and 2.
  ASSERT_EQ(plain.Vertex[1].NumConnect, 3);
  // The row lists slot 0 twice, so it holds three entries for only two crease connections.
  const VemoSubdivObjInfo0_Object cage = CageOf(grid, {{1, {0, 0, 2}}});
  ExpectInvariants(cage.Topo);
  ASSERT_EQ(cage.Topo.Vertex[1].NumCreaseEdConnect, 2);
  VemoSubdivObjInfo0_Object one;
  VemoSubdivObjStep().Exec(cage, one, 0);
  // This index assumes level 1 numbers face points first, then edge points, then vertex points,
  // which makes cage vertex 1's vertex point NumSurface + NumEdge + 1.
  const unsigned long point = cage.Topo.Surface.NumSurface() + cage.Topo.Edge.NumEdge() + 1;
  // This is the crease rule (p0 + 6 p1 + p2) / 8. Had vertex 1 been taken for a corner, its point
  // would have stayed at grid.Pos[1].
  const VemoVec3 expect = (VemoVecOp::Scale(grid.Pos[1], 6.0) + grid.Pos[0] + grid.Pos[2]) / 8.0;
  ExpectNear(one.Topo.Vertex[point].Pos, expect, 1e-15);
}

}  // namespace
