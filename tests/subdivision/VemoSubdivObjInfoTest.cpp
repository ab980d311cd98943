// Subdivision records: level records, limit-point records, the patch network and the edge
// samples: sizing by kind, deep copies that point into their own storage, extended sides.
#include <gtest/gtest.h>

#include <memory>

#include "SubdivTestMesh.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "subdivision/VemoSubdiv2GenObjInfo.h"
#include "subdivision/VemoSubdivObjCage.h"
#include "subdivision/VemoSubdivObjInfo0.h"
#include "subdivision/VemoSubdivObjInfo1.h"
#include "subdivision/VemoSubdivObjTmpMakePatch.h"

using namespace subdivtest;
using Kind = VemoElmObjInfo_SurfaceKind;

namespace {

// Builds a generic source from the test mesh, runs the cage step on it to fill a level record, and
// returns that record by value.
VemoSubdivObjInfo0_Object CageOf(const Mesh& mesh) {
  VemoElmObjSrcGen_Object src;
  Build(mesh, src);
  VemoSubdivObjInfo0_Object cage;
  VemoSubdivObjCage().Exec(src, cage);
  return cage;
}

TEST(LevelRecords, SizingAndDeepCopies) {
  // The flower cage has 10 vertices, 15 edges and 6 surfaces, so edge 3, vertex 2 and surface 1
  // used below are all in range.
  VemoSubdivObjInfo0_Object level = CageOf(shapes::Flower());
  EXPECT_EQ(level.Geom.Vertex.NumVertex(), 10u);
  EXPECT_EQ(level.Geom.Edge.NumEdge(), 15u);
  EXPECT_EQ(level.Geom.Surface.NumSurface(), 6u);

  // Each field changed on the copy is read back from the original afterwards, so a copy that
  // shared arrays with its source would fail one of the checks below.
  VemoSubdivObjInfo0_Object copy(level);
  copy.Geom.Edge[3].OrgEdgeNo = 99;
  copy.Topo.Vertex[2].Pos = VemoVec3(7, 7, 7);
  copy.Geom.Surface[1].PathNo[3] = 5;
  EXPECT_EQ(level.Geom.Edge[3].OrgEdgeNo, 3u);
  EXPECT_NEAR(level.Topo.Vertex[2].Pos.X(), shapes::Flower().Pos[2].X(), 0.0);
  // The connection arrays are at different addresses, so the copy's vertex rows point into its own
  // storage.
  EXPECT_NE(copy.Topo.Vertex[2].Connect, level.Topo.Vertex[2].Connect);

  VemoSubdivObjInfo0_ObjectTwo pair;
  // Slot 0 holds the untouched level and slot 1 the edited copy, so the checks after assignment
  // can tell the two slots apart.
  pair.Obj[0].Reset(level);
  pair.Obj[1].Reset(copy);
  VemoSubdivObjInfo0_ObjectTwo pairCopy;
  pairCopy = pair;
  const VemoSubdivObjInfo0_ObjectTwo& samePair = pairCopy;
  pairCopy = samePair;  // copying onto itself keeps the contents
  // Slot 1 still carries the copy's edits (99 and 5) after both the plain assignment and the
  // self-assignment.
  EXPECT_EQ(pairCopy.Obj[1].Geom.Edge[3].OrgEdgeNo, 99u);
  EXPECT_EQ(pairCopy.Obj[1].Geom.Surface[1].PathNo[3], 5);
  EXPECT_EQ(pairCopy.Obj[0].Topo.Surface[0].SurfaceType, Kind::NPolygon);

  // Reset without an argument empties both the geometric and the topological vertex rows.
  level.Reset();
  EXPECT_EQ(level.Geom.Vertex.NumVertex(), 0u);
  EXPECT_EQ(level.Topo.Vertex.NumVertex(), 0u);
}

// One parameter row: which surface of which mesh is inspected, how many units it must have, and
// whether it has an origin and per-unit radials.
struct LimitCase {
  const char* Name;
  Mesh (*Make)();
  unsigned long Surface;  // the surface looked at
  unsigned short Units;
  bool NonStd;
};

// Lets GoogleTest print a parameter by its name instead of its raw bytes.
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.Name; }

Mesh Pentagon() { return shapes::Flower(); }
Mesh UV() { return shapes::QuadBeside({0, 1}); }
Mesh Quads() { return shapes::QuadGrid(2, 1); }

class LimitRecordTest : public ::testing::TestWithParam<LimitCase> {};

// Units per surface (1 standard, n n-gon, 4 pair), one radial per unit and one origin for a
// non-standard surface; a copy holds the same points in its own arrays.
TEST_P(LimitRecordTest, RowsByKindAndCopies) {
  const LimitCase& c = GetParam();
  VemoSubdivObjInfo0_Object cage = CageOf(c.Make());
  VemoTopoN_Surface& topo = cage.Topo.Surface;
  // The record lives on the heap so it can be destroyed before the copy is read, which shows that
  // the copy does not point into it.
  auto record = std::make_unique<VemoSubdivObjInfo1_Surface>();
  record->Reset(&topo);
  ASSERT_EQ(record->NumSurface(), topo.NumSurface());
  // The count held by the record must equal the static count worked out from the topology alone.
  EXPECT_EQ(record->NumNonStdSurface(), VemoSubdivObjInfo1_Surface::NumNonStdSurface(&topo));
  const VemoTopoN_SurfaceOne& s = topo[c.Surface];
  EXPECT_EQ(VemoSubdivObjInfo1_Surface::NumInner(s.SurfaceType, s.NumSurfaceVertex), c.Units);
  VemoSubdivObjInfo1_SurfaceOne& row = (*record)[c.Surface];
  EXPECT_EQ(row.Origin != nullptr, c.NonStd);
  for (unsigned short u = 0; u < c.Units; ++u) {
    EXPECT_EQ(row.Unit[u].Radial != nullptr, c.NonStd);
    // Each unit has nine grid points, and tagging them (u, k, 1) lets the copy be checked point by
    // point.
    for (int k = 0; k < 9; ++k) row.Unit[u].Pos[k] = VemoVec3(u, k, 1);
    if (c.NonStd) {
      for (int k = 0; k < 3; ++k) row.Unit[u].Radial->Pos[k] = VemoVec3(u, k, 2);
      if (u > 0) {
        // Radials of one surface sit next to each other in one array; for example, unit 2's radial
        // is unit 1's plus one.
        EXPECT_EQ(row.Unit[u].Radial, row.Unit[u - 1].Radial + 1);
      }
    }
  }
  if (c.NonStd) *row.Origin = VemoVec3(3, 3, 3);

  // The copy is taken before the source is freed, so every read below goes through the copy alone.
  VemoSubdivObjInfo1_Surface copy(*record);
  record.reset();
  const VemoSubdivObjInfo1_SurfaceOne& got = copy[c.Surface];
  for (unsigned short u = 0; u < c.Units; ++u) {
    for (int k = 0; k < 9; ++k) ExpectNear(got.Unit[u].Pos[k], VemoVec3(u, k, 1), 0.0);
    if (c.NonStd) {
      for (int k = 0; k < 3; ++k) ExpectNear(got.Unit[u].Radial->Pos[k], VemoVec3(u, k, 2), 0.0);
    }
  }
  if (c.NonStd) ExpectNear(*got.Origin, VemoVec3(3, 3, 3), 0.0);
}

// Expected units are 5 for the pentagon, 4 for each pair kind and 1 for the standard quad, which
// alone has no origin or radials; the name lambda uses each case's Name as the test suffix.
INSTANTIATE_TEST_SUITE_P(Kinds, LimitRecordTest,
                         ::testing::Values(LimitCase{"Pentagon", Pentagon, 0, 5, true},
                                           LimitCase{"PairU", Pentagon, 1, 4, true},
                                           LimitCase{"PairUV", UV, 0, 4, true},
                                           LimitCase{"Standard", Quads, 1, 1, false}),
                         [](const ::testing::TestParamInfo<LimitCase>& param) {
                           return param.param.Name;
                         });

TEST(LimitRecords, EmptyAndStandardOnlyTopologies) {
  VemoTopoN_Object empty;
  VemoSubdivObjInfo1_Object record;
  // An empty topology gives zero rows of every kind, and the record still keeps the pointer it was
  // given.
  record.Reset(&empty);
  EXPECT_EQ(record.Topo, &empty);
  EXPECT_EQ(record.Geom.Surface.NumSurface(), 0u);
  EXPECT_EQ(record.Geom.Surface.NumNonStdSurface(), 0u);
  EXPECT_EQ(record.Geom.Edge.NumEdge(), 0u);

  // A 2 by 2 quad grid has only standard surfaces, four in all, so it has no non-standard rows and
  // no radials.
  VemoSubdivObjInfo0_Object cage = CageOf(shapes::QuadGrid(2, 2));
  record.Reset(&cage.Topo);
  EXPECT_EQ(record.Geom.Surface.NumNonStdSurface(), 0u);
  EXPECT_EQ(record.Geom.Edge.NumEdge(), cage.Topo.Edge.NumEdge());
  VemoSubdivObjInfo1_Surface::NumSumInfo radials;
  VemoSubdivObjInfo1_Surface::NumRadialAry(&cage.Topo.Surface, radials);
  EXPECT_EQ(radials.Num(), 0u);
  VemoSubdivObjInfo1_Object copy(record);
  const auto& same = copy;
  copy = same;
  // The copy and the self-assignment keep pointing at the cage's topology; only the rows belong to
  // the copy.
  EXPECT_EQ(copy.Topo, &cage.Topo);
  EXPECT_EQ(copy.Geom.Surface.NumSurface(), 4u);
  record.Reset();
  EXPECT_EQ(record.Topo, nullptr);
}

TEST(LimitRecords, CountRulesOfUnknownKinds) {
  // Kind 7 is not a known kind and gives gVemoNoShort. A standard surface has no radials or
  // origin, an n-gon has one radial per vertex, a V pair has four radials and a UV pair one
  // origin.
  EXPECT_EQ(VemoSubdivObjInfo1_Surface::NumInner(7, 4), gVemoNoShort);
  EXPECT_EQ(VemoSubdivObjInfo1_Surface::NumRadial(Kind::Standard, 4), gVemoNoShort);
  EXPECT_EQ(VemoSubdivObjInfo1_Surface::NumRadial(Kind::NPolygon, 7), 7);
  EXPECT_EQ(VemoSubdivObjInfo1_Surface::NumRadial(Kind::PairNPolyV, 4), 4);
  EXPECT_EQ(VemoSubdivObjInfo1_Surface::NumOrigin(Kind::Standard), gVemoNoShort);
  EXPECT_EQ(VemoSubdivObjInfo1_Surface::NumOrigin(Kind::PairNPolyUV), 1);
}

// Inner slots: 8 standard, 10n + 1 n-gon, 22 single pair, 36 UV pair; outer points 2 or 5.
TEST(PatchNetwork, RowLengthsFollowTheKinds) {
  VemoSubdivObjInfo0_Object pent = CageOf(shapes::Flower());
  VemoSubdivObjInfo0_Object uv = CageOf(shapes::QuadBeside({0, 1}));
  VemoSubdiv2GenObjInfo_Object net;
  net.Reset(&pent.Topo);
  EXPECT_EQ(net.Topo, &pent.Topo);
  // The pentagon takes 10 * 5 + 1 = 51 inner slots, and the single pair surface 1 takes 22.
  EXPECT_EQ(net.Geom.Surface.AryInner()[0].NumV(), 51);
  EXPECT_EQ(net.Geom.Surface[0].NumSurfaceVertex, 5);
  EXPECT_EQ(net.Geom.Surface.AryInner()[1].NumV(), 22);
  for (unsigned long e = 0; e < pent.Topo.Edge.NumEdge(); ++e) {
    // An edge of type 1 carries 5 outer points, and every other edge carries 2.
    EXPECT_EQ(net.Geom.Edge.AryOuter()[e].NumV(), pent.Topo.Edge[e].EdgeType == 1 ? 5 : 2);
  }
  net.Reset(&uv.Topo);
  EXPECT_EQ(net.Geom.Surface.AryInner()[0].NumV(), 36);
  EXPECT_EQ(net.Geom.Surface.AryInner()[3].NumV(), 8);  // the quad across side 2
  EXPECT_EQ(VemoSubdiv2GenObjInfo_Edge::NumOuter(9), gVemoNoShort);
}

// A copy owns rows of the source's lengths with the same points, and outlives its source.
TEST(PatchNetwork, CopiesOwnTheirRows) {
  // A single 7-gon needs 10 * 7 + 1 = 71 inner slots; each of its 7 edges is filled with 5 outer
  // points, matching the row length asserted on the copy.
  VemoSubdivObjInfo0_Object cage = CageOf(shapes::SingleNGon(7));
  auto net = std::make_unique<VemoSubdiv2GenObjInfo_Object>();
  net->Reset(&cage.Topo);
  for (unsigned short k = 0; k < 71; ++k) net->Geom.Surface[0].Inner[k] = VemoVec3(k, 0, 0);
  for (unsigned long e = 0; e < 7; ++e) {
    for (unsigned short k = 0; k < 5; ++k) net->Geom.Edge[e].Outer[k] = VemoVec3(e, k, 0);
  }
  // Copying before the source is freed means each point checked below must come from the copy's
  // own rows.
  VemoSubdiv2GenObjInfo_Object copy(*net);
  net.reset();
  EXPECT_EQ(copy.Topo, &cage.Topo);
  ASSERT_EQ(copy.Geom.Surface.AryInner()[0].NumV(), 71);
  for (unsigned short k = 0; k < 71; ++k)
    ExpectNear(copy.Geom.Surface[0].Inner[k], VemoVec3(k, 0, 0), 0.0);
  for (unsigned long e = 0; e < 7; ++e) {
    ASSERT_EQ(copy.Geom.Edge.AryOuter()[e].NumV(), 5);
    for (unsigned short k = 0; k < 5; ++k)
      ExpectNear(copy.Geom.Edge[e].Outer[k], VemoVec3(e, k, 0), 0.0);
  }
  const auto& same = copy;
  copy = same;
  EXPECT_EQ(copy.Geom.Edge.NumEdge(), 7u);
  // Reset clears both the topology pointer and the surface rows.
  copy.Reset();
  EXPECT_EQ(copy.Topo, nullptr);
  EXPECT_EQ(copy.Geom.Surface.NumSurface(), 0u);
}

// A split side is extended exactly when the face across it is an n-gon or missing.
struct ExtendCase {
  // The sides of surface 0 in QuadBeside that get an n-gon neighbour, and the extension result
  // expected on each of its four sides.
  std::set<unsigned short> NGonSides;
  bool Extended[4];
};

class ExtendSmoothTest : public ::testing::TestWithParam<ExtendCase> {};

TEST_P(ExtendSmoothTest, FollowsTheSubTypeBytes) {
  VemoSubdivObjInfo0_Object cage = CageOf(shapes::QuadBeside(GetParam().NGonSides));
  VemoSubdiv2GenObjInfo_Object net;
  net.Reset(&cage.Topo);
  for (unsigned short side = 0; side < 4; ++side) {
    EXPECT_EQ(net.IsExtendSmooth(0, side), GetParam().Extended[side]) << "side " << side;
  }
  // Every side of an n-gon, no side of a standard quad.
  for (unsigned long s = 1; s < cage.Topo.Surface.NumSurface(); ++s) {
    for (unsigned short side = 0; side < cage.Topo.Surface[s].NumSurfaceVertex; ++side) {
      EXPECT_EQ(net.IsExtendSmooth(s, side), cage.Topo.Surface[s].SurfaceType == Kind::NPolygon);
    }
  }
}

// In every case only the listed n-gon sides are extended; for example, {0, 2} gives sides 0 and 2
// and leaves 1 and 3 plain.
INSTANTIATE_TEST_SUITE_P(Pairs, ExtendSmoothTest,
                         ::testing::Values(ExtendCase{{0}, {true, false, false, false}},
                                           ExtendCase{{2}, {false, false, true, false}},
                                           ExtendCase{{0, 2}, {true, false, true, false}},
                                           ExtendCase{{1}, {false, true, false, false}},
                                           ExtendCase{{3}, {false, false, false, true}},
                                           ExtendCase{{0, 1}, {true, true, false, false}},
                                           ExtendCase{{2, 3}, {false, false, true, true}},
                                           ExtendCase{{0, 1, 2, 3}, {true, true, true, true}}));

TEST(PatchNetwork, InnerSlotNumbers) {
  using Net = VemoSubdiv2GenObjInfo_Object;
  // A standard quad keeps two vector slots per side, so side s starts at slot 2s; the other two
  // tables are fixed per side as given.
  const unsigned char stdStart[4] = {0, 2, 4, 6};
  const unsigned char uvCenter[4] = {2, 22, 9, 29};
  const unsigned char uEnd[4] = {15, 6, 17, 13};
  for (unsigned short side = 0; side < 4; ++side) {
    EXPECT_EQ(Net::StandardInnerNoStart_Vec_Standard(side), stdStart[side]);
    EXPECT_EQ(Net::ExtensionInnerNoCenter_Pos_PairNPolyUV(side), uvCenter[side]);
    EXPECT_EQ(Net::StandardInnerNoEnd_Vec_PairNPolyU(side), uEnd[side]);
  }
  EXPECT_EQ(Net::ExtensionInnerNoStart_Vec_PairNPolyV(3), 9);
  for (unsigned short i = 0; i < 25; ++i) {
    // For a 4-gon, unit i's centre slot is 5i + 2 and its End vector slot is 5i + 4; for example,
    // i = 3 gives 17 and 19.
    EXPECT_EQ(Net::ExtensionInnerNoCenter_Pos_NPolygon(4, i), 5 * i + 2);
    EXPECT_EQ(Net::ExtensionInnerNoEnd_Vec_NPolygon(4, i), 5 * i + 4);
  }
}

TEST(EdgeSamples, SizingAndCopies) {
  const unsigned short pnt4[3] = {3, 7, 3}, pnt3[3] = {2, 5, 2};
  // There are three edges: the k/4 sample rows have lengths 3, 7 and 3, and the k/3 rows have
  // lengths 2, 5 and 2.
  VemoSubdivObjTmpMakePatch samples(3, pnt4, pnt3);
  EXPECT_EQ(samples.EdgePnt4[1].NumV(), 7);
  EXPECT_EQ(samples.EdgePnt3[1].NumV(), 5);
  // Index 6 is the last of row 1's seven points.
  samples.EdgePnt4[1][6] = VemoVec3(1, 2, 3);
  VemoSubdivObjTmpMakePatch copy(samples);
  // Resetting the source empties its rows while the copy still holds the written point, so the
  // copy owns its storage.
  samples.Reset();
  EXPECT_EQ(samples.EdgePnt4.NumRow(), 0u);
  ExpectNear(copy.EdgePnt4[1][6], VemoVec3(1, 2, 3), 0.0);
  EXPECT_EQ(copy.EdgePnt3[2].NumV(), 2);
}

}  // namespace
