// What Input leaves out, seen through the whole pipeline (Input, Gen_MkPrm_Tess,
// Output_DstShare): a face that names fewer than three vertices once repeated neighbours are
// dropped, and a vertex that no kept face uses, whatever its coordinates, leave the output of the
// cage without them, bit for bit, crease pairs on them included. A cage of such faces only, or a
// non-finite vertex that a kept face uses, gives an empty result.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "elements/VemoElmObjDstIdxFaceShare_Access.h"
#include "elements/VemoElmObjSrcGen_Access.h"
#include "sdk/VemoSDK_Enable.h"
#include "shapes/VemoTestRun.h"
#include "shapes/VemoTestShapes.h"

namespace {

using shapes::Shape;

const unsigned char kLevels[] = {1, 2, 3, 8};

// The output bits of the cage at every level of kLevels, on one set of handles.
std::vector<std::vector<std::uint64_t>> Run(const Shape& cage) {
  const VemoSDK_Enable enable;
  shapes::Pipeline p(cage);
  std::vector<std::vector<std::uint64_t>> bits;
  for (unsigned char level : kLevels) {
    p.Run(level);
    bits.push_back(shapes::OutputBits(p.out));
  }
  return bits;
}

// Both cages give the same bits at every level, and an output with triangles.
void ExpectSameOutput(const Shape& got, const Shape& want, const std::string& what) {
  const auto a = Run(got), b = Run(want);
  for (size_t k = 0; k < std::size(kLevels); ++k) {
    ASSERT_GT(b[k].size(), 8u) << what << ": the reference gave no output";
    EXPECT_TRUE(a[k] == b[k]) << what << ", level " << int(kLevels[k]);
  }
}

// Input leaves the generation source empty, and the output has no vertex and no triangle.
void ExpectEmpty(const Shape& cage, const std::string& what) {
  const VemoSDK_Enable enable;
  shapes::Pipeline p(cage);
  EXPECT_EQ(VemoElmObjSrcGen_Vertex_Access(p.gen).NumVertex(), 0u) << what;
  EXPECT_EQ(VemoElmObjSrcGen_Edge_Access(p.gen).NumEdge(), 0u) << what;
  p.Run(4);
  EXPECT_EQ(VemoElmObjDstIdxFaceShare_Vertex_Access(p.out).NumVertex(), 0u) << what;
  EXPECT_EQ(VemoElmObjDstIdxFaceShare_Surface_Access(p.out).NumSurface(), 0u) << what;
}

// The grid of GridCollapsed without its collapsed faces.
Shape Grid() {
  Shape m = shapes::GridCollapsed();
  m.Face.resize(4);
  return m;
}

// The cage with one vertex more at number v, the faces and crease pairs renumbered to match.
Shape WithVertexAt(Shape m, unsigned long v, const VemoVec3& pos) {
  m.Pos.insert(m.Pos.begin() + static_cast<long>(v), pos);
  for (auto& face : m.Face)
    for (auto& c : face) c += c >= v ? 1 : 0;
  for (auto& pair : m.Crease)
    for (auto& c : pair) c += c >= v ? 1 : 0;
  return m;
}

// ---- collapsed faces ----

TEST(InputLeavesOut, CollapsedFacesOfTheGrid) {
  ExpectSameOutput(shapes::GridCollapsed(), Grid(), "GridCollapsed");
}

// Each pattern among the grid's faces (a = 4 the centre, b = 5 its neighbour on a grid edge,
// c = 0 a corner across a diagonal that no edge joins) leaves the grid's output, at the end of
// the face list and before the grid's faces.
TEST(InputLeavesOut, TableOfCollapsedPatterns) {
  const struct {
    const char* name;
    std::vector<unsigned long> face;
  } cases[] = {
      {"a a a a", {4, 4, 4, 4}},
      {"a a b b", {4, 4, 5, 5}},
      {"a a a b", {4, 4, 4, 5}},
      {"a b a b", {4, 5, 4, 5}},
      {"a b a b a b", {4, 5, 4, 5, 4, 5}},
      {"b a a, wrapping to b", {5, 4, 4}},
      {"a c c a, across a diagonal", {4, 0, 0, 4}},
      {"a c a c, across a diagonal", {4, 0, 4, 0}},
      {"two corners", {4, 5}},
      {"one corner", {4}},
      {"no corner", {}},
  };
  for (const auto& c : cases) {
    Shape after = Grid();
    after.Face.push_back(c.face);
    ExpectSameOutput(after, Grid(), std::string(c.name) + " after the grid");
    Shape before = Grid();
    before.Face.insert(before.Face.begin(), c.face);
    ExpectSameOutput(before, Grid(), std::string(c.name) + " before the grid");
  }
}

// A crease pair is kept where a grid edge joins its ends and ignored where only a collapsed
// face does (the diagonal 0 4), or where an end is used by collapsed faces alone (vertex 9).
TEST(InputLeavesOut, CreasePairsOnCollapsedFacesOnly) {
  Shape want = Grid();
  want.Crease = {{4, 5}, {1, 4}};
  Shape got = shapes::GridCollapsed();
  got.Pos.push_back(VemoVec3(3, 3, 1));
  got.Face.push_back({4, 0, 4, 0});
  got.Face.push_back({9, 9, 4});
  got.Crease = {{4, 0}, {4, 5}, {9, 4}, {1, 4}, {9, 9}};
  ExpectSameOutput(got, want, "creased");
}

TEST(InputLeavesOut, CageOfCollapsedFacesOnlyGivesAnEmptyResult) {
  Shape cage = Grid();
  cage.Face = {{4, 4, 4, 4}, {4, 4, 5, 5}, {0, 1, 0, 1}, {2, 2, 2}, {3, 6}};
  cage.Crease = {{4, 5}, {0, 1}};
  ExpectEmpty(cage, "collapsed only");
}

// ---- unused vertices ----

// An unused vertex, wherever it is numbered and whatever its coordinates, is dropped: its
// coordinates are never judged. One used by a collapsed face alone is unused too.
TEST(InputLeavesOut, UnusedVertexWithAnyCoordinates) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Shape cube = shapes::CreasedQuadCube();
  for (const VemoVec3& pos : {VemoVec3(nan, inf, -inf), VemoVec3(nan, 0, 0), VemoVec3(0, inf, 0),
                              VemoVec3(0, 0, -inf), VemoVec3(0.5, 0.5, 0.5)}) {
    for (unsigned long v : {0ul, 3ul, 8ul}) {
      ExpectSameOutput(WithVertexAt(cube, v, pos), cube, "unused vertex " + std::to_string(v));
    }
    Shape collapsed = WithVertexAt(cube, 8, pos);
    collapsed.Face.push_back({8, 8, 8});
    collapsed.Face.push_back({8, 2, 2, 8});
    ExpectSameOutput(collapsed, cube, "vertex of collapsed faces only");
  }
}

// A non-finite coordinate at a vertex that a kept face uses still refuses the cage, collapsed
// faces or not.
TEST(InputLeavesOut, UsedNonFiniteVertexGivesAnEmptyResult) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const VemoVec3& pos : {VemoVec3(nan, 0, 0), VemoVec3(0, inf, 0), VemoVec3(0, 0, -inf)}) {
    Shape cage = shapes::GridCollapsed();
    cage.Pos[4] = pos;  // the centre: used by the grid and by the collapsed faces
    ExpectEmpty(cage, "centre");
    cage = shapes::GridCollapsed();
    cage.Pos[8] = pos;  // a corner of the grid
    cage.Pos.push_back(VemoVec3(0, 0, 0));
    ExpectEmpty(cage, "corner");
  }
}

}  // namespace
