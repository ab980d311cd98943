// Tests of the whole first conversion: the input check (invalid meshes give an empty result,
// run under the sanitizers), faces of fewer than three vertices left out, the invariants of the
// result on a table of meshes and on random face soups, a clean result passed through again, two
// conversions into one object, and the repaired cases (spine of three quads, repeated corners,
// duplicated crease pairs). A corner that repeats its neighbour's vertex is dropped, and a face
// naming fewer than three vertices is left out; the checks compare against the input with those
// corners and faces dropped, an independent reference written here.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ConvTestMesh.h"
#include "GenSourceCheck.h"
#include "RefTopo.h"
#include "conversion/VemoFirstObjConvCreaseEd.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "foundation/VemoConst.h"
#include "shapes/VemoTestShapes.h"

namespace {

using convtest::MakeMesh;
using convtest::TestMesh;

void Convert(const TestMesh& m, VemoElmObjSrcGen_Object& gen) {
  VemoElmObjSrcIdxFaceSet_Object_IF src;
  convtest::Fill(m, src);
  VemoFirstObjConvCreaseEd().Exec(src.Object(), gen);
}

bool IsEmpty(const VemoElmObjSrcGen_Object& gen) {
  return gen.Vertex.NumVertex() == 0 && gen.Edge.NumEdge() == 0 && gen.Surface.NumSurface() == 0;
}

const TestMesh kQuad = MakeMesh(4, {{0, 1, 2, 3}}, {{0, 1}});

// The input with every corner dropped whose vertex is that of the corner before it
// (cyclically); a face of one vertex keeps none.
TestMesh DropRepeatedNeighbours(TestMesh m) {
  for (auto& face : m.Face) {
    std::vector<unsigned long> kept;
    const size_t n = face.size();
    for (size_t j = 0; j < n; ++j) {
      if (face[j] != face[(j + n - 1) % n]) kept.push_back(face[j]);
    }
    face = kept;
  }
  return m;
}

// The input without its faces that name fewer than three distinct vertices.
TestMesh WithoutCollapsedFaces(TestMesh m) {
  std::vector<std::vector<unsigned long>> kept;
  for (const auto& face : m.Face) {
    if (std::set<unsigned long>(face.begin(), face.end()).size() >= 3) kept.push_back(face);
  }
  m.Face = kept;
  return m;
}

// ---- the input check ----

TEST(FirstConvInput, InvalidMeshGivesAnEmptyResult) {
  std::vector<unsigned long> gon26;
  for (unsigned long v = 0; v < 26; ++v) gon26.push_back(v);
  std::vector<unsigned long> alternate26;  // left out, but over the limit first
  for (unsigned long j = 0; j < 26; ++j) alternate26.push_back(j % 2);
  std::vector<std::vector<unsigned long>> tooBusy;
  for (unsigned long i = 0; i < 65535; ++i) tooBusy.push_back({0, 1 + i, 2 + i});
  const struct {
    const char* name;
    TestMesh mesh;
  } cases[] = {
      {"26 corners", MakeMesh(26, {gon26})},
      {"26 corners on two vertices", MakeMesh(4, {{0, 1, 2, 3}, alternate26})},
      {"collapsed face naming no vertex", MakeMesh(4, {{0, 1, 2, 3}, {4, 4, 4}})},
      {"26 corners once repeats are dropped", MakeMesh(27, {[] {
                                                         std::vector<unsigned long> f;
                                                         for (unsigned long v = 0; v < 26; ++v)
                                                           f.push_back(v);
                                                         f.push_back(25);
                                                         return f;
                                                       }()})},
      {"corner at vertex count", MakeMesh(4, {{0, 1, 2, 4}})},
      {"corner at the marker", MakeMesh(4, {{0, 1, gVemoNoElement}})},
      {"corner far beyond", MakeMesh(4, {{0, 1UL << 40, 2}})},
      {"bad face after good ones", MakeMesh(5, {{0, 1, 2}, {1, 3, 2}, {2, 3, 9}})},
      {"65,535 corners at a vertex", MakeMesh(65537, tooBusy)},
  };
  for (const auto& c : cases) {
    VemoElmObjSrcGen_Object gen;
    Convert(kQuad, gen);  // something to overwrite
    ASSERT_FALSE(IsEmpty(gen));
    Convert(c.mesh, gen);
    EXPECT_TRUE(IsEmpty(gen)) << c.name;
  }
}

TEST(FirstConvInput, NeverSizedMeshGivesAnEmptyResult) {
  VemoElmObjSrcIdxFaceSet_Object empty;
  VemoElmObjSrcGen_Object gen;
  Convert(kQuad, gen);
  VemoFirstObjConvCreaseEd().Exec(empty, gen);
  EXPECT_TRUE(IsEmpty(gen));
}

TEST(FirstConvInput, TwentyFiveCornersAreAccepted) {
  std::vector<unsigned long> gon;
  for (unsigned long v = 0; v < 25; ++v) gon.push_back(v);
  VemoElmObjSrcGen_Object gen;
  Convert(MakeMesh(25, {gon}), gen);
  EXPECT_EQ(gen.Vertex.NumVertex(), 25u);
  EXPECT_EQ(gen.Edge.NumEdge(), 25u);
  EXPECT_TRUE(convtest::CheckGenSource(gen));
}

// Corners are counted once the repeated neighbours are dropped: 28 written, 25 kept.
TEST(FirstConvInput, TwentyFiveKeptCornersOfMoreWrittenAreAccepted) {
  std::vector<unsigned long> gon;
  for (unsigned long v = 0; v < 25; ++v) {
    gon.push_back(v);
    if (v % 10 == 0) gon.push_back(v);
  }
  ASSERT_EQ(gon.size(), 28u);
  VemoElmObjSrcGen_Object gen;
  Convert(MakeMesh(25, {gon}), gen);
  ASSERT_EQ(gen.Surface.NumSurface(), 1u);
  EXPECT_EQ(gen.Surface[0].NumSurfaceVertex, 25);
  EXPECT_EQ(gen.Vertex.NumVertex(), 25u);
  EXPECT_TRUE(convtest::CheckGenSource(gen));
}

// A face that names fewer than three vertices once repeated neighbours are dropped has no area
// and no edge of its own: it is left out, wherever it stands, and the rest converts as without
// it. Crease pairs that only such a face joins, or whose end only such faces use, are ignored.
TEST(FirstConvInput, CollapsedFacesAreLeftOut) {
  const TestMesh base = MakeMesh(6, {{0, 1, 2, 3}, {1, 0, 4}}, {{0, 1}, {2, 3}});
  const std::vector<std::vector<unsigned long>> collapsed = {
      {2, 2, 2, 2},       {2, 2, 3, 3}, {1, 1, 1, 2}, {0, 2, 0, 2},
      {0, 2, 0, 2, 0, 2}, {1, 0, 1},    {3, 3, 2},    {0, 5, 5, 0},
      {5, 5, 5},          {0, 1},       {5},          {}};
  VemoElmObjSrcGen_Object want;
  Convert(base, want);
  ASSERT_TRUE(convtest::CheckGenSource(want));
  for (const auto& face : collapsed) {
    for (size_t at : {size_t(0), size_t(1), size_t(2)}) {
      TestMesh m = base;
      m.Face.insert(m.Face.begin() + static_cast<long>(at), face);
      m.Crease.push_back({0, 2});  // joined by the collapsed 0 2 0 2 alone
      m.Crease.push_back({0, 5});  // vertex 5 is used by collapsed faces alone
      VemoElmObjSrcGen_Object got;
      Convert(kQuad, got);  // something to overwrite
      Convert(m, got);
      EXPECT_TRUE(convtest::SameTopo(want, got))
          << "face " << ::testing::PrintToString(face) << " at " << at;
    }
  }
}

// A mesh whose every face is left out gives an empty result, also over an earlier one.
TEST(FirstConvInput, MeshOfCollapsedFacesOnlyGivesAnEmptyResult) {
  VemoElmObjSrcGen_Object gen;
  Convert(kQuad, gen);
  ASSERT_FALSE(IsEmpty(gen));
  Convert(MakeMesh(4, {{0, 0, 0, 0}, {1, 1, 2, 2}, {3, 1, 3, 1}, {2, 3}}, {{1, 2}}), gen);
  EXPECT_TRUE(IsEmpty(gen));
}

// A face kept as the triangle it merges to, the wrap from the last corner to the first
// included, next to one of fewer vertices that is left out.
TEST(FirstConvInput, MergedFacesOfThreeVerticesAreKept) {
  VemoElmObjSrcGen_Object got, want;
  Convert(MakeMesh(4, {{0, 1, 2, 0}, {2, 2, 1, 1}, {0, 0, 2, 3, 3}}), got);
  Convert(MakeMesh(4, {{1, 2, 0}, {0, 2, 3}}), want);  // the first kept corner leads
  EXPECT_TRUE(convtest::SameTopo(want, got));
  ASSERT_EQ(got.Surface.NumSurface(), 2u);
  EXPECT_TRUE(convtest::CheckGenSource(got));
}

// Pairs that name no vertex are dropped; the rest of the mesh converts as without them.
TEST(FirstConvInput, CreasePairsOutOfRangeAreIgnored) {
  const TestMesh plain = MakeMesh(4, {{0, 1, 2, 3}}, {{2, 3}});
  TestMesh bad = plain;
  bad.Crease = {{0, 4}, {2, 3}, {99, 0}, {1, gVemoNoElement}, {1UL << 40, 1}};
  VemoElmObjSrcGen_Object want, got;
  Convert(plain, want);
  Convert(bad, got);
  EXPECT_TRUE(convtest::SameTopo(want, got));
  EXPECT_FALSE(got.Edge[3].IsSmooth);
}

// The pillow's copies take the numbers 4 to 7; a pair (5, 4) given for a mesh of four
// vertices must not come to name the copies' edge.
TEST(FirstConvInput, PairOutOfRangeNeverNamesALaterCopy) {
  VemoElmObjSrcGen_Object gen;
  Convert(MakeMesh(4, {{0, 1, 2, 3}, {3, 2, 1, 0}}, {{5, 4}}), gen);
  ASSERT_EQ(gen.Vertex.NumVertex(), 8u);
  for (unsigned long e = 0; e < gen.Edge.NumEdge(); ++e) EXPECT_TRUE(gen.Edge[e].IsSmooth);
}

// A mesh never given crease pairs, or sized with another smoothing kind, reads as having none.
TEST(FirstConvInput, OtherSmoothingKindsReadAsNoCreasePairs) {
  const TestMesh plain = MakeMesh(4, {{0, 1, 2, 3}});
  VemoElmObjSrcGen_Object want;
  Convert(plain, want);
  for (char kind : {char(1), char(5), char(-1)}) {
    TestMesh m = plain;
    m.SmoothType = kind;
    m.Crease = {{0, 1}};  // sizes the smoothing object; not written as pairs
    VemoElmObjSrcGen_Object got;
    Convert(m, got);
    EXPECT_TRUE(convtest::SameTopo(want, got)) << "kind " << int(kind);
  }
  VemoElmObjSrcIdxFaceSet_Object_IF src;
  unsigned short four = 4;
  VemoElmObjSrcIdxFaceSet_Object& obj = src.Object();
  obj.Reset(4, 1, &four, 0, nullptr);  // kind 0, null count: no pairs
  for (unsigned long v = 0; v < 4; ++v) obj.Vertex[v] = plain.Pos[v];
  for (unsigned short j = 0; j < 4; ++j) obj.Surface[0].VertexNo[j] = j;
  VemoElmObjSrcGen_Object got;
  VemoFirstObjConvCreaseEd().Exec(obj, got);
  EXPECT_TRUE(convtest::SameTopo(want, got));
}

// ---- invariants ----

// The checks every result must pass: invariants, faithfulness to the input, the plain
// builder's numbering on the cleaned mesh, and no change when the clean mesh goes through
// again.
// A mesh with faces of fewer than three vertices must give the result of the mesh without them
// (an empty one when no face is left), which is then checked in full, so that no random soup
// goes unchecked.
::testing::AssertionResult CheckConversion(const TestMesh& m) {
  VemoElmObjSrcGen_Object gen;
  Convert(m, gen);
  const TestMesh valid = WithoutCollapsedFaces(m);
  if (valid.Face.size() != m.Face.size()) {
    if (valid.Face.empty()) {
      if (IsEmpty(gen)) return ::testing::AssertionSuccess();
      return ::testing::AssertionFailure() << "a mesh of collapsed faces only gave a result";
    }
    VemoElmObjSrcGen_Object want;
    Convert(valid, want);
    ::testing::AssertionResult r = convtest::SameTopo(want, gen);
    if (!r) return r << " (against the mesh without its collapsed faces)";
    return CheckConversion(valid) << " (without the collapsed faces)";
  }
  const TestMesh kept = DropRepeatedNeighbours(m);
  ::testing::AssertionResult r = convtest::CheckGenSource(gen);
  if (!r) return r << " (invariants)";
  r = convtest::CheckAgainstInput(gen, kept);
  if (!r) return r << " (against input)";
  const TestMesh clean = convtest::FromTopo(gen);
  VemoTopoN_Object ref;
  convtest::RefTopo(clean, ref);
  r = convtest::SameTopo(gen, ref);
  if (!r) return r << " (against the plain builder)";
  VemoElmObjSrcGen_Object again;
  Convert(clean, again);
  r = convtest::SameTopo(gen, again);
  if (!r) return r << " (clean mesh converted again)";
  return ::testing::AssertionSuccess();
}

struct NamedMesh {
  std::string name;
  TestMesh mesh;
};

std::vector<NamedMesh> MeshTable() {
  std::vector<NamedMesh> t;
  t.push_back({"quad", MakeMesh(4, {{0, 1, 2, 3}}, {{3, 0}})});
  t.push_back({"cube", MakeMesh(shapes::QuadCube(), {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {1, 0}})});
  t.push_back({"unused vertices", MakeMesh(6, {{0, 2, 3, 5}}, {{0, 4}, {2, 3}})});
  t.push_back({"pillow", MakeMesh(4, {{0, 1, 2, 3}, {3, 2, 1, 0}}, {{0, 1}, {2, 3}})});
  t.push_back({"bow-tie", MakeMesh(7, {{0, 1, 2}, {0, 2, 3}, {0, 4, 5}, {0, 5, 6}},
                                   {{0, 2}, {0, 5}, {2, 0}})});
  t.push_back({"three on an edge", MakeMesh(5, {{0, 1, 2}, {1, 0, 3}, {0, 1, 4}}, {{0, 1}})});
  t.push_back({"book of five",
               MakeMesh(7, {{0, 1, 2}, {1, 0, 3}, {0, 1, 4}, {1, 0, 5}, {0, 1, 6}}, {{1, 0}})});
  t.push_back({"spine", MakeMesh(6, {{0, 1, 2, 3}, {0, 1, 2, 4}, {0, 1, 2, 5}}, {{1, 2}})});
  t.push_back(
      {"pole", MakeMesh(5, {{1, 2, 0, 0}, {2, 3, 0, 0}, {3, 4, 0, 0}, {4, 1, 0, 0}}, {{0, 1}})});
  t.push_back({"flipped face", MakeMesh(4, {{0, 1, 2}, {0, 3, 1}, {1, 3, 2}, {2, 0, 3}})});
  t.push_back({"mobius", MakeMesh(8, {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 0, 7}})});
  t.push_back({"cubes at a vertex", MakeMesh(shapes::CubesAtAVertex(), {{6, 7}, {6, 8}})});
  t.push_back({"n-gons", MakeMesh(7, {{0, 1, 2, 3, 4}, {0, 4, 5}, {4, 3, 6, 5}, {3, 2, 6}},
                                  {{4, 0}, {5, 4}, {4, 0}})});
  t.push_back({"fold on a stem",
               MakeMesh(11, {{0, 1, 2, 3}, {0, 3, 4, 1}, {0, 5, 6}, {1, 7, 8}, {3, 9, 10}},
                        {{0, 1}, {1, 2}})});
  t.push_back({"two faces one way", MakeMesh(4, {{0, 1, 2}, {0, 1, 3}}, {{0, 1}})});
  t.push_back({"torus", MakeMesh(shapes::QuadTorus(4, 4), {{0, 4}, {4, 8}, {8, 12}, {12, 0}})});
  return t;
}

TEST(FirstConvInvariant, TableOfMeshes) {
  for (const NamedMesh& m : MeshTable()) EXPECT_TRUE(CheckConversion(m.mesh)) << m.name;
}

TEST(FirstConvInvariant, RandomFaceSoups) {
  for (unsigned int seed = 1; seed <= 3000; ++seed) {
    ASSERT_TRUE(CheckConversion(convtest::RandomSoup(seed))) << "seed " << seed;
  }
  for (unsigned int seed = 1; seed <= 300; ++seed) {
    ASSERT_TRUE(CheckConversion(convtest::RandomSoup(seed, 40, 60))) << "large seed " << seed;
  }
}

// ---- repaired cases ----

// Detaching the third quad from edge (0, 1) also takes it off edge (1, 2): every vertex
// keeps a corner and the three quads come apart.
TEST(FirstConvRepair, SpineOfThreeQuadsLeavesNoVertexWithoutCorner) {
  VemoElmObjSrcGen_Object gen;
  Convert(MakeMesh(6, {{0, 1, 2, 3}, {0, 1, 2, 4}, {0, 1, 2, 5}}), gen);
  EXPECT_EQ(gen.Vertex.NumVertex(), 12u);
  EXPECT_EQ(gen.Edge.NumEdge(), 12u);
  EXPECT_TRUE(convtest::CheckGenSource(gen));
}

// A quad with a collapsed edge (the usual way to write a triangle among quads) is the
// triangle: the repeated corner is dropped, wherever it falls in the corner list. (A copy of
// the repeated vertex used to tear such faces away from their neighbours.)
TEST(FirstConvRepair, QuadWithACollapsedEdgeIsATriangle) {
  for (const std::vector<unsigned long>& face : std::vector<std::vector<unsigned long>>{
           {0, 1, 2, 2}, {0, 0, 1, 2}, {2, 0, 1, 2}, {0, 1, 1, 1, 2}}) {
    VemoElmObjSrcGen_Object gen;
    const TestMesh m = MakeMesh(3, {face}, {{2, 1}});
    Convert(m, gen);
    ASSERT_EQ(gen.Vertex.NumVertex(), 3u);
    ASSERT_EQ(gen.Surface[0].NumSurfaceVertex, 3);
    EXPECT_EQ(gen.Edge.NumEdge(), 3u);
    EXPECT_TRUE(convtest::CheckGenSource(gen));
    EXPECT_TRUE(convtest::CheckAgainstInput(gen, MakeMesh(3, {{0, 1, 2}})));
    unsigned long numCrease = 0;
    for (unsigned long e = 0; e < gen.Edge.NumEdge(); ++e) {
      if (gen.Edge[e].IsSmooth) continue;
      ++numCrease;
      EXPECT_EQ(gen.Edge[e].Side[0].VertexNo, 1u);
      EXPECT_EQ(gen.Edge[e].Side[1].VertexNo, 2u);
    }
    EXPECT_EQ(numCrease, 1u);
  }
}

// Repeats at corners that are not neighbours keep the copy rule: the later corner gets a copy.
TEST(FirstConvRepair, RepeatApartGetsACopy) {
  VemoElmObjSrcGen_Object gen;
  const TestMesh m = MakeMesh(4, {{0, 1, 2, 2, 1, 3}});
  Convert(m, gen);
  ASSERT_EQ(gen.Vertex.NumVertex(), 5u);
  ASSERT_EQ(gen.Surface[0].NumSurfaceVertex, 5);
  EXPECT_EQ(gen.Surface[0].Unit[3].VertexNo, 4u);
  EXPECT_EQ(gen.Vertex[4].Pos.X(), m.Pos[1].X());
  EXPECT_TRUE(convtest::CheckGenSource(gen));
  EXPECT_TRUE(convtest::CheckAgainstInput(gen, DropRepeatedNeighbours(m)));
}

// Two quads that meet at vertex 0 along both of its edges, with faces touching 0, 1 and 3: the
// vertex split gives the two quads the copies 11, 12 and 13, and there 11 is a vertex where
// only the two quads meet. They do not lie on each other, so they stay joined along both edges.
TEST(FirstConvRepair, TwoQuadsLeftByTheVertexSplitStayJoined) {
  const TestMesh m = MakeMesh(11, {{0, 1, 2, 3}, {0, 3, 4, 1}, {0, 5, 6}, {1, 7, 8}, {3, 9, 10}});
  VemoElmObjSrcGen_Object gen;
  Convert(m, gen);
  ASSERT_EQ(gen.Vertex.NumVertex(), 14u);
  const std::vector<std::vector<unsigned long>> want = {
      {11, 12, 2, 13}, {11, 13, 4, 12}, {0, 5, 6}, {1, 7, 8}, {3, 9, 10}};
  EXPECT_EQ(convtest::FromTopo(gen).Face, want);
  EXPECT_TRUE(CheckConversion(m));
}

// A pillow with a triangle at each corner: only the vertex split isolates the pillow, at the
// copies 12 to 15, which then fold and are split in turn until the two quads have come apart.
TEST(FirstConvRepair, PillowLeftByTheVertexSplitIsSplitToo) {
  const TestMesh m =
      MakeMesh(12, {{0, 1, 2, 3}, {3, 2, 1, 0}, {0, 4, 5}, {1, 6, 7}, {2, 8, 9}, {3, 10, 11}});
  VemoElmObjSrcGen_Object gen;
  Convert(m, gen);
  ASSERT_EQ(gen.Vertex.NumVertex(), 20u);
  const convtest::TestMesh got = convtest::FromTopo(gen);
  for (unsigned long a : got.Face[0]) {
    for (unsigned long b : got.Face[1]) EXPECT_NE(a, b);
  }
  EXPECT_TRUE(CheckConversion(m));
}

// A pillow with a triangle at corner 0 only: vertices 1 to 3 fold at once; the vertex split
// then isolates the pillow's part at 0, which is split too, though its second face already
// names copies.
TEST(FirstConvRepair, PillowOpenedInPartComesApart) {
  const TestMesh m = MakeMesh(6, {{0, 1, 2, 3}, {3, 2, 1, 0}, {0, 4, 5}});
  VemoElmObjSrcGen_Object gen;
  Convert(m, gen);
  const convtest::TestMesh got = convtest::FromTopo(gen);
  for (unsigned long a : got.Face[0]) {
    for (unsigned long b : got.Face[1]) EXPECT_NE(a, b);
  }
  EXPECT_TRUE(CheckConversion(m));
}

// ---- one generation source, two conversions ----

TEST(FirstConvInvariant, SecondConversionReplacesTheFirst) {
  const std::vector<NamedMesh> table = MeshTable();
  for (unsigned long i = 0; i + 1 < table.size(); ++i) {
    const TestMesh& first = table[i].mesh;
    const TestMesh& second = table[i + 1].mesh;
    VemoElmObjSrcGen_Object reused, fresh;
    Convert(first, reused);
    Convert(second, reused);
    Convert(second, fresh);
    EXPECT_TRUE(convtest::SameTopo(reused, fresh))
        << table[i].name << " then " << table[i + 1].name;
    EXPECT_TRUE(convtest::CheckGenSource(reused));
  }
}

}  // namespace
