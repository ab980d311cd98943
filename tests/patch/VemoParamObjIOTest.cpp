// Patch exchange: OutputPatch and InputPatch stages on hand-made patch networks (quads, an
// n-gon ringed by pair surfaces, pairs split one and both ways): the rebuilt
// topology against an independent derivation, bit-identical round trips, and a table of corrupt
// exchange objects, each of which must leave the patch source empty (run under the address and
// undefined-behaviour checkers, a read or write outside a row would show).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "elements/VemoElmObjSrcParam_Object.h"
#include "elements/VemoElmObjSrcPrmIO_Object.h"
#include "patch/PatchTestMesh.h"
#include "patch/VemoParamObjFromIO.h"
#include "patch/VemoParamObjToIO.h"

using namespace patchtest;

namespace {

struct MeshCase {
  const char* name;
  Mesh (*make)();
};
const MeshCase kMeshes[] = {
    {"Grid", [] { return shapes::QuadGrid(3, 3); }},
    {"PentaFlower", shapes::FlowerWithLeaf},
    {"UVPair", shapes::UVPairQuad},
    {"VSandwich", shapes::VSandwich},
    {"Polygon25", [] { return shapes::SingleNGon(25); }},
};

class PatchExchangeRoundTrip : public ::testing::TestWithParam<MeshCase> {};

TEST_P(PatchExchangeRoundTrip, InputRebuildsTheTopologyAndOutputGivesTheSameExchangeBack) {
  const Mesh m = GetParam().make();
  const Derived d = Derive(m);
  VemoElmObjSrcPrmIO_Object io;
  FillExchange(m, d, io);

  VemoElmObjSrcParam_Object src;
  VemoParamObjFromIO().Exec(io, src);
  ExpectTopology(m, d, src.Topo);
  for (unsigned long v = 0; v < m.Pos.size(); ++v) {
    EXPECT_TRUE(SameBits(src.Topo.Vertex[v].CagePos, io.Vertex[v].CagePos));
  }

  VemoElmObjSrcPrmIO_Object back;
  VemoParamObjToIO().Exec(src, back);
  ExpectSameExchange(io, back);

  // A second pass through both stages changes nothing either, and the first source is only
  // read by the output stage.
  VemoElmObjSrcParam_Object again;
  VemoParamObjFromIO().Exec(back, again);
  ExpectTopology(m, d, again.Topo);
  VemoElmObjSrcPrmIO_Object twice;
  VemoParamObjToIO().Exec(again, twice);
  ExpectSameExchange(io, twice);
  ExpectTopology(m, d, src.Topo);
}

INSTANTIATE_TEST_SUITE_P(Meshes, PatchExchangeRoundTrip, ::testing::ValuesIn(kMeshes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VemoParamObjToIO, RowsFollowTheEdgeStateAndTheSurfaceKind) {
  const Mesh m = shapes::FlowerWithLeaf();
  const Derived d = Derive(m);
  VemoElmObjSrcPrmIO_Object io;
  FillExchange(m, d, io);
  VemoElmObjSrcParam_Object src;
  VemoParamObjFromIO().Exec(io, src);
  VemoElmObjSrcPrmIO_Object out;
  VemoParamObjToIO().Exec(src, out);

  // A pentagon edge (smooth, extended): 5 outer points, 3 frames; the crease between the first
  // pair and the quad beyond it (extended, both sides): 6 frames; a radial edge between two
  // pairs (standard, smooth): 1; an outer boundary edge (extended, open): 3 and the open flag.
  for (unsigned long e = 0; e < d.EdgeEnd.size(); ++e) {
    const unsigned short outer = out.Edge.AryOuter()[e].NumV();
    const unsigned short frames = out.Edge.AryAxis()[e].NumV();
    EXPECT_EQ(out.Edge[e].IsOpenEdge, d.Open[e]);
    if (d.EdgeType[e] == 0) {
      EXPECT_EQ(outer, 2);
      EXPECT_EQ(frames, d.Smooth[e] || d.Open[e] ? 1 : 2);
    } else {
      EXPECT_EQ(outer, 5);
      EXPECT_EQ(frames, d.Smooth[e] || d.Open[e] ? 3 : 6);
    }
  }
  EXPECT_EQ(out.Edge.AryAxis()[d.Unit[6][0].first].NumV(), 6);
  EXPECT_EQ(out.Surface.AryInner()[0].NumV(), 51);
  ASSERT_EQ(out.NonStdSurface.NumNonStdSurface(), 6u);  // the pentagon and its five pairs
  EXPECT_EQ(out.NonStdSurface[0].NumAxis, 5);
  EXPECT_EQ(out.NonStdSurface[1].NumAxis, 1);
}

TEST(VemoParamObjToIO, OutputTwiceIntoOneObjectGivesTheSecondAlone) {
  VemoElmObjSrcParam_Object big, small;
  {
    const Mesh m = shapes::FlowerWithLeaf();
    VemoElmObjSrcPrmIO_Object io;
    FillExchange(m, Derive(m), io);
    VemoParamObjFromIO().Exec(io, big);
  }
  const Mesh m = shapes::QuadGrid(1, 1);
  const Derived d = Derive(m);
  VemoElmObjSrcPrmIO_Object reference;
  FillExchange(m, d, reference);
  VemoParamObjFromIO().Exec(reference, small);

  VemoElmObjSrcPrmIO_Object reused;
  VemoParamObjToIO().Exec(big, reused);
  VemoParamObjToIO().Exec(small, reused);
  ExpectSameExchange(reference, reused);
}

// ---- Corrupt exchange objects -----------------------------------------------------------------

// One fault each: `pre` edits the derivation before the exchange object is sized and filled
// from it (for faults that need rows of another length), `post` edits the filled object.
struct Corruption {
  const char* name;
  Mesh (*make)();
  std::function<void(Derived&)> pre;
  std::function<void(VemoElmObjSrcPrmIO_Object&, const Derived&)> post;
};

unsigned long FirstEdge(const Derived& d, const std::function<bool(unsigned long)>& want) {
  for (unsigned long e = 0; e < d.EdgeEnd.size(); ++e) {
    if (want(e)) return e;
  }
  ADD_FAILURE() << "no such edge";
  return 0;
}

unsigned long InnerSmoothEdge(const Derived& d) {
  return FirstEdge(d, [&](unsigned long e) { return d.Smooth[e] && d.EdgeType[e] == 1; });
}
unsigned long OpenEdge(const Derived& d) {
  return FirstEdge(d, [&](unsigned long e) { return d.Open[e]; });
}
unsigned long InnerEdge(const Derived& d) {
  return FirstEdge(d, [&](unsigned long e) { return !d.Open[e]; });
}

const Corruption kCorruptions[] = {
    {"VertexNoOutOfRange", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived&) {
       io.Edge[3].End[1].VertexNo = io.Vertex.NumVertex();
     }},
    {"VertexNoMissingMarker", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived&) {
       io.Edge[0].End[0].VertexNo = gVemoNoElement;
     }},
    {"EdgeNoOutOfRange", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived&) {
       io.Surface[2].Unit[1].EdgeNo = io.Edge.NumEdge();
     }},
    {"ConnectNoMissingMarker", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived&) {
       io.Edge[4].End[0].ConnectNo = gVemoNoShort;
     }},
    {"ConnectNoRepeated", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived& d) {
       // Two ends at one vertex in the same slot.
       const unsigned long v = 0;
       io.Edge[d.Ring[v][1].first].End[d.Ring[v][1].second].ConnectNo = 0;
     }},
    {"ConnectNoLeavesAGap", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived& d) {
       const unsigned long v = 0;
       const auto last = d.Ring[v].back();
       io.Edge[last.first].End[last.second].ConnectNo =
           static_cast<unsigned short>(d.Ring[v].size());
     }},
    {"ConnectNoFarOutOfRange", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived&) { io.Edge[2].End[1].ConnectNo = 0xFFFE; }},
    {"RingOutOfRotationOrder", [] { return shapes::QuadGrid(2, 2); }, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived& d) {
       // The centre vertex of a 2 x 2 grid has a closed ring of four: swap slots 0 and 2.
       const unsigned long v = 4;
       const auto a = d.Ring[v][0], b = d.Ring[v][2];
       std::swap(io.Edge[a.first].End[a.second].ConnectNo,
                 io.Edge[b.first].End[b.second].ConnectNo);
     }},
    {"OpenGapNotLast", [] { return shapes::QuadGrid(2, 2); }, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived& d) {
       // A boundary vertex's ring turned by one slot: the closing connection comes first.
       const unsigned long v = 1;
       const unsigned short n = static_cast<unsigned short>(d.Ring[v].size());
       for (unsigned short k = 0; k < n; ++k) {
         io.Edge[d.Ring[v][k].first].End[d.Ring[v][k].second].ConnectNo = (k + 1) % n;
       }
     }},
    {"TwoCornersOnOneEdgeSide", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived& d) {
       const unsigned long e = InnerEdge(d);
       const Corner c = d.Side[1][e];
       io.Surface[c.Face].Unit[c.Unit].IsRevEdge = false;
     }},
    {"CornersDoNotChain", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived& d) {
       // The corner on an open edge moved to the free side: no side is taken twice, but the
       // surface no longer runs round.
       const unsigned long e = OpenEdge(d);
       const unsigned char used = d.Side[0][e].Face != gVemoNoElement ? 0 : 1;
       const Corner c = d.Side[used][e];
       io.Surface[c.Face].Unit[c.Unit].IsRevEdge = used == 0;
     }},
    {"OpenFlagOnAnInnerEdge", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived& d) {
       io.Edge[InnerSmoothEdge(d)].IsOpenEdge = true;
     }},
    {"SmoothEdgeWithAnOpenSide", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived& d) { io.Edge[OpenEdge(d)].IsSmooth = true; }},
    {"OpenFlagMissingOnAnOpenEdge", shapes::FlowerWithLeaf,
     [](Derived& d) { d.Open[OpenEdge(d)] = false; }, nullptr},
    {"EdgeKindUnknown", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived&) { io.Edge[1].EdgeType = 7; }},
    {"EdgeKindDisagreesWithRows", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived& d) {
       io.Edge[FirstEdge(d, [&](unsigned long e) { return d.EdgeType[e] == 0; })].EdgeType = 1;
     }},
    {"ExtendedEdgeThatNoSideSplits", shapes::FlowerWithLeaf,
     [](Derived& d) {
       d.EdgeType[FirstEdge(d, [&](unsigned long e) { return d.EdgeType[e] == 0; })] = 1;
     },
     nullptr},
    {"PairSideOnAStandardEdge", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived&) {
       io.Surface[1].SurfaceType = 3;  // a pair in U read as one in V: same rows
     }},
    {"SurfaceKindUnknown", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived&) { io.Surface[6].SurfaceType = 5; }},
    {"SurfaceKindDisagreesWithRows", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived&) { io.Surface[6].SurfaceType = 2; }},
    {"CornerCountDisagreesWithRows", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived&) { io.Surface[0].NumSurfaceVertex = 6; }},
    {"QuadKindOnAPentagon", shapes::FlowerWithLeaf, [](Derived& d) { d.Kind[0] = 0; }, nullptr},
    {"NPolygonOfFourCorners", [] { return shapes::QuadGrid(1, 1); },
     [](Derived& d) { d.Kind[0] = 1; }, nullptr},
    {"NPolygonAbove25Sides", [] { return shapes::SingleNGon(26); }, nullptr, nullptr},
    {"PairSubTypeUndefined", [] { return shapes::QuadGrid(3, 1); },
     [](Derived& d) {
       // The middle quad called a pair in V with quads across both split sides.
       d.Kind[1] = 3;
       d.EdgeType[d.Unit[1][1].first] = 1;
       d.EdgeType[d.Unit[1][3].first] = 1;
     },
     nullptr},
    {"EdgeCountAboveRows", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived&) { ++io.Edge.NumEdge(); }},
    {"SurfaceCountAboveRows", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived&) { ++io.Surface.NumSurface(); }},
    {"NonStdCountBelowRows", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived&) { --io.NonStdSurface.NumNonStdSurface(); }},
    {"NonStdRowLengthWrong", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived&) { io.NonStdSurface[0].NumAxis = 9; }},
    // The vertex part holds no rows, so a raised count once sent the rebuild past its records.
    {"VertexCountAboveRecords", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived&) { ++io.Vertex.NumVertex(); }},
    // An output vertex without a triangle, and a zero normal, would follow.
    {"VertexThatNoEdgeUses",
     [] {
       Mesh m = shapes::QuadGrid(2, 2);
       m.Pos.push_back(VemoVec3(9, 9, 9));
       return m;
     },
     nullptr, nullptr},
    // Zero normals along the edge would follow from a frame whose flag disagrees.
    {"FrameDisabledOnASmoothEdge", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived& d) {
       io.Edge[InnerSmoothEdge(d)].Axis[0].EnableAxis = false;
     }},
    {"HalfFrameAgainstItsSide", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived&) {
       // The first extended crease with surfaces on both sides: the halves of one side flipped.
       for (unsigned long e = 0; e < io.Edge.NumEdge(); ++e) {
         if (io.Edge.AryAxis()[e].NumV() != 6) continue;
         io.Edge[e].Axis[1].EnableAxis = !io.Edge[e].Axis[1].EnableAxis;
         return;
       }
       ADD_FAILURE() << "no extended crease between two surfaces";
     }},
    {"WholeFrameDisabledOnACrease", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived&) {
       for (unsigned long e = 0; e < io.Edge.NumEdge(); ++e) {
         if (io.Edge.AryAxis()[e].NumV() != 6) continue;
         io.Edge[e].Axis[5].EnableAxis = false;
         return;
       }
       ADD_FAILURE() << "no extended crease between two surfaces";
     }},
    // Non-finite numbers would run into NaN output.
    {"PositionNotFinite", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived&) {
       io.Vertex[2].Pos = VemoVec3(0.0, std::nan(""), 0.0);
     }},
    {"CagePositionNotFinite", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived&) {
       io.Vertex[0].CagePos = VemoVec3(HUGE_VAL, 0.0, 0.0);
     }},
    {"OuterPointNotFinite", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived&) {
       io.Edge[3].Outer[1] = VemoVec3(0.0, 0.0, -HUGE_VAL);
     }},
    {"FrameNotFinite", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived&) {
       io.Edge[1].Axis[0].Axis.SubAxis() = VemoVec3(std::nan(""), 0.0, 0.0);
     }},
    {"InnerValueNotFinite", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived&) {
       io.Surface[0].Inner[0] = VemoVec3(0.0, HUGE_VAL, 0.0);
     }},
    {"NonStdFrameNotFinite", shapes::FlowerWithLeaf, nullptr,
     [](VemoElmObjSrcPrmIO_Object& io, const Derived&) {
       io.NonStdSurface[0].Axis[0].MainAxis() = VemoVec3(0.0, 0.0, std::nan(""));
     }},
    {"BoundaryQuadKindedAsPair", [] { return shapes::QuadGrid(3, 1); },
     [](Derived& d) {
       // The first quad called a pair in U, with nothing across both of its split sides.
       d.Kind[0] = 2;
       d.EdgeType[d.Unit[0][0].first] = 1;
       d.EdgeType[d.Unit[0][2].first] = 1;
     },
     nullptr},
};

class PatchExchangeCorrupt : public ::testing::TestWithParam<Corruption> {};

TEST_P(PatchExchangeCorrupt, LeavesThePatchSourceEmpty) {
  const Corruption& c = GetParam();
  const Mesh m = c.make();
  Derived d = Derive(m);
  if (c.pre) c.pre(d);
  VemoElmObjSrcPrmIO_Object io;
  FillExchange(m, d, io);
  if (c.post) c.post(io, d);

  // The patch source holds an earlier network, which must go.
  VemoElmObjSrcParam_Object dst;
  {
    const Mesh other = shapes::QuadGrid(2, 2);
    VemoElmObjSrcPrmIO_Object valid;
    FillExchange(other, Derive(other), valid);
    VemoParamObjFromIO().Exec(valid, dst);
    ASSERT_EQ(dst.Topo.Vertex.NumVertex(), 9u);
  }
  VemoParamObjFromIO().Exec(io, dst);
  EXPECT_EQ(dst.Topo.Vertex.NumVertex(), 0u);
  EXPECT_EQ(dst.Topo.Edge.NumEdge(), 0u);
  EXPECT_EQ(dst.Topo.Surface.NumSurface(), 0u);
  EXPECT_EQ(dst.Geom.Edge.NumEdge(), 0u);
  EXPECT_EQ(dst.Geom.NonStdSurface.NumNonStdSurface(), 0u);
}

INSTANTIATE_TEST_SUITE_P(OneFaultEach, PatchExchangeCorrupt, ::testing::ValuesIn(kCorruptions),
                         [](const auto& info) { return std::string(info.param.name); });

// The bases of the corrupt cases are themselves accepted.
TEST(PatchExchangeCorrupt, TheUncorruptedBasesAreAccepted) {
  for (Mesh (*make)() : {shapes::FlowerWithLeaf, +[] { return shapes::QuadGrid(2, 2); },
                         +[] { return shapes::QuadGrid(3, 1); }}) {
    const Mesh m = make();
    VemoElmObjSrcPrmIO_Object io;
    FillExchange(m, Derive(m), io);
    VemoElmObjSrcParam_Object dst;
    VemoParamObjFromIO().Exec(io, dst);
    EXPECT_EQ(dst.Topo.Vertex.NumVertex(), m.Pos.size());
  }
}

TEST(VemoParamObjFromIO, SubTypesFollowTheSurfacesAcrossTheSplitSides) {
  struct Case {
    Mesh m;
    unsigned long face;
    std::vector<unsigned char> want;
  };
  const Case cases[] = {
      {shapes::FlowerWithLeaf(), 2, {2}},  // n-gon across side 0, side 2 open: both sides extended
      {shapes::FlowerWithLeaf(), 1, {0}},  // n-gon across side 0, a quad across side 2: PairU_Left
      {shapes::QuadGrid(1, 1), 0, {}},     // a standard quad has no sub-type row
      {shapes::UVPairQuad(), 0, {0, 1}},   // U byte first: n-gon at side 0; V byte: n-gon at side 1
      {shapes::VSandwich(), 0, {2}},       // triangles across sides 1 and 3
  };
  for (const Case& c : cases) {
    const Derived d = Derive(c.m);
    VemoElmObjSrcPrmIO_Object io;
    FillExchange(c.m, d, io);
    VemoElmObjSrcParam_Object src;
    VemoParamObjFromIO().Exec(io, src);
    ASSERT_EQ(src.Topo.Surface.NumSurface(), c.m.Face.size());
    const auto& one = src.Topo.Surface[c.face];
    ASSERT_EQ(one.NumSubType, c.want.size());
    for (unsigned char k = 0; k < one.NumSubType; ++k) EXPECT_EQ(one.SubType[k], c.want[k]);
  }
}

// (An unused vertex is refused: see VertexThatNoEdgeUses.)
TEST(VemoParamObjFromIO, CreaseRowsComeOutSorted) {
  // A closed fan of five triangles round vertex 0. Its ring is turned by
  // four slots (any turn of a closed ring is a valid ring) so that the crease edges, which come
  // in edge order, end at vertex 0 in slots 4, 1, 3.
  const Mesh m = shapes::FlatTriangleFan(5);
  Derived d = Derive(m);
  ASSERT_EQ(d.Ring[0].size(), 5u);
  // The derivation numbers these edges in ring order; creases on slots 0, 2, 4.
  for (unsigned short k = 1; k < 5; ++k) ASSERT_GT(d.Ring[0][k].first, d.Ring[0][k - 1].first);
  for (unsigned short k : {0, 2, 4}) d.Smooth[d.Ring[0][k].first] = false;
  auto ring = d.Ring[0];
  auto surf = d.RingSurface[0];
  for (unsigned short k = 0; k < 5; ++k) {
    d.Ring[0][(k + 4) % 5] = ring[k];
    d.RingSurface[0][(k + 4) % 5] = surf[k];
  }
  for (unsigned short k = 0; k < 5; ++k) d.ConnectNo[d.Ring[0][k].second][d.Ring[0][k].first] = k;
  VemoElmObjSrcPrmIO_Object io;
  FillExchange(m, d, io);
  std::vector<unsigned short> inEdgeOrder;
  for (unsigned long e = 0; e < d.EdgeEnd.size(); ++e) {
    if (!d.Smooth[e] && d.EdgeEnd[e].first == 0) inEdgeOrder.push_back(io.Edge[e].End[0].ConnectNo);
  }
  ASSERT_EQ(inEdgeOrder, (std::vector<unsigned short>{4, 1, 3}));

  VemoElmObjSrcParam_Object src;
  VemoParamObjFromIO().Exec(io, src);
  ASSERT_EQ(src.Topo.Vertex.NumVertex(), 6u);
  ASSERT_EQ(src.Topo.Vertex[0].NumCreaseEdConnect, 3);
  EXPECT_EQ(src.Topo.Vertex[0].CreaseEdConnect[0], 1);
  EXPECT_EQ(src.Topo.Vertex[0].CreaseEdConnect[1], 3);
  EXPECT_EQ(src.Topo.Vertex[0].CreaseEdConnect[2], 4);
  ExpectTopology(m, d, src.Topo);
}

}  // namespace
