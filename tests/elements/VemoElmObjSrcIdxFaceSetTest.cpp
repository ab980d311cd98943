// Input mesh: sizing by smoothing kind, the crease-edge view of every kind, replacement of the
// smoothing object, and deep copies of the object and of its handle.
#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "elements/VemoElmObjSrcIdxFaceSet_Access.h"
#include "elements/VemoElmObjSrcIdxFaceSet_CreaseEdge.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Smooth.h"
#include "elements/VemoElmObjSrcIdxFaceSet_SmoothGroup.h"

// The input mesh deletes its smoothing object through the base.
static_assert(std::has_virtual_destructor_v<VemoElmObjSrcIdxFaceSet_Smooth>,
              "smoothing objects are deleted through their base");
// The copies below are made and assigned through handles as well as directly through objects, so
// the handle has to be destroyable polymorphically.
static_assert(std::has_virtual_destructor_v<VemoElmObjSrcIdxFaceSet_Object_IF>,
              "handles are polymorphic for their destructor");

namespace {

// The smoothing kind the tests expect back for any requested kind other than 0 or 1. The cases use
// 5, 7 and -3, and all of them read back as this value.
constexpr char kPlain = static_cast<char>(-1);

// A handle with its four accessors, as a client holds them.
class InputMesh {
 public:
  // Members are built in declaration order, so the handle exists before each accessor binds to it.
  // Moving the handle below the accessors would hand them an unbuilt object.
  InputMesh() : object(handle), vertex(handle), surface(handle), crease(handle) {}

  VemoElmObjSrcIdxFaceSet_Object_IF handle;
  VemoElmObjSrcIdxFaceSet_Object_Access object;
  VemoElmObjSrcIdxFaceSet_Vertex_Access vertex;
  VemoElmObjSrcIdxFaceSet_Surface_Access surface;
  VemoElmObjSrcIdxFaceSet_CreaseEdge_Access crease;
};

// A quad and a triangle on five vertices, with the crease pairs given.
void FillQuadAndTriangle(InputMesh& m, const std::vector<std::vector<unsigned long>>& pairs) {
  const unsigned short corners[2] = {4, 3};
  const unsigned long numPairs = pairs.size();
  // The arguments are 5 vertices, 2 surfaces with 4 and 3 corners, and kind 0 (crease edges) with
  // a count of pairs. With the pairs {{0,1},{2,4}}, this sizes two crease pairs.
  m.object.Reset(5, 2, corners, 0, &numPairs);
  for (unsigned long v = 0; v < 5; ++v) {
    // Each vertex v sits at (v, 2v, -v), so a position identifies its slot. For example, vertex 4
    // is at (4, 8, -4).
    m.vertex.Set(v) = VemoVec3(static_cast<double>(v), 2.0 * v, -1.0 * v);
  }
  // The triangle's fourth entry is never written, because the loop below stops at its 3 corners.
  const unsigned long faces[2][4] = {{0, 1, 2, 3}, {1, 4, 2, 0}};
  for (unsigned long s = 0; s < 2; ++s) {
    for (unsigned short k = 0; k < corners[s]; ++k) m.surface.Set(s, k) = faces[s][k];
  }
  // Each inner vector must hold at least two entries, since indices 0 and 1 are read without a
  // check.
  for (unsigned long e = 0; e < numPairs; ++e) {
    m.crease.Set(e, 0) = pairs[e][0];
    m.crease.Set(e, 1) = pairs[e][1];
  }
}

// One sizing case: the requested kind, whether a count is passed, and the smoothing kind and
// crease-pair count expected back.
struct SizingCase {
  const char* name;
  char kind;
  bool withCount;       // pass the address of a count of 3, or null
  char smoothType;      // expected kind of the smoothing object
  unsigned long pairs;  // expected crease pairs seen through the accessor
};

class InputMeshSizing : public ::testing::TestWithParam<SizingCase> {};

}  // namespace

TEST_P(InputMeshSizing, SizesPartsAndSmoothingByKind) {
  const SizingCase& c = GetParam();
  InputMesh m;
  const unsigned short corners[3] = {4, 3, 7};
  const unsigned long count = 3;
  // The count pointer stands for the crease-pair count with kind 0 and the group count with kind
  // 1. Passing null must still give a smoothing object, just with nothing in it.
  m.object.Reset(6, 3, corners, c.kind, c.withCount ? &count : nullptr);

  EXPECT_EQ(m.vertex.NumVertex(), 6u);
  ASSERT_EQ(m.surface.NumSurface(), 3u);
  for (unsigned long s = 0; s < 3; ++s) EXPECT_EQ(m.surface.NumSurfaceVertex(s), corners[s]);

  const VemoElmObjSrcIdxFaceSet_Object& obj = m.handle.Object();
  ASSERT_NE(obj.Smooth(), nullptr);
  EXPECT_EQ(obj.Smooth()->SmoothType(), c.smoothType);
  EXPECT_EQ(m.crease.NumCreaseEdge(), c.pairs);
  // Only the crease-edge kind exposes a crease-edge array. Every other kind returns null here.
  EXPECT_EQ(obj.CreaseEdge() != nullptr, c.smoothType == 0);
  if (c.smoothType == 1) {
    EXPECT_EQ(
        static_cast<const VemoElmObjSrcIdxFaceSet_SmoothGroup*>(obj.Smooth())->NumSmoothGroup(),
        c.withCount ? count : 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, InputMeshSizing,
                         ::testing::Values(SizingCase{"CreaseEdges", 0, true, 0, 3},
                                           SizingCase{"CreaseEdgesNullCount", 0, false, 0, 0},
                                           // Other kinds have no crease pairs: the view reads none
                                           // instead of reinterpreting their storage.
                                           SizingCase{"SmoothGroups", 1, true, 1, 0},
                                           SizingCase{"SmoothGroupsNullCount", 1, false, 1, 0},
                                           SizingCase{"PlainKind5", 5, true, kPlain, 0},
                                           SizingCase{"PlainNegativeKind", -3, false, kPlain, 0}),
                         [](const ::testing::TestParamInfo<SizingCase>& info) {
                           return info.param.name;
                         });

TEST(InputMesh, EveryCornerAndPositionHasItsOwnSlot) {
  InputMesh m;
  FillQuadAndTriangle(m, {{0, 1}, {2, 4}});
  const unsigned long faces[2][4] = {{0, 1, 2, 3}, {1, 4, 2, 0}};
  for (unsigned long s = 0; s < 2; ++s) {
    for (unsigned short k = 0; k < m.surface.NumSurfaceVertex(s); ++k) {
      EXPECT_EQ(m.surface.Set(s, k), faces[s][k]) << s << "," << k;
    }
  }
  for (unsigned long v = 0; v < 5; ++v) {
    EXPECT_EQ(m.vertex.Set(v).Y(), 2.0 * v);
    EXPECT_EQ(m.vertex.Set(v).Z(), -1.0 * v);
  }
  ASSERT_EQ(m.crease.NumCreaseEdge(), 2u);
  EXPECT_EQ(m.crease.Set(1, 0), 2u);
  EXPECT_EQ(m.crease.Set(1, 1), 4u);
}

// Each sizing replaces the smoothing object whatever the kinds; the leak checker fails the run
// when an earlier one (or its array) is not freed, and the sanitizer catches a delete through
// the wrong type.
TEST(InputMesh, SizingAgainReplacesTheSmoothingObject) {
  InputMesh m;
  const unsigned short corners[1] = {4};
  const unsigned long two = 2, five = 5;
  // Each step switches kind or count against the previous one, so every replacement is exercised
  // across types. That includes kind 0 and kind 1 with a null count, at steps 4 and 6.
  const char kinds[] = {0, 1, 7, 0, 0, 1, 1};
  const unsigned long* counts[] = {&two, &five, &two, &five, nullptr, &two, nullptr};
  for (unsigned i = 0; i < sizeof kinds; ++i) {
    m.object.Reset(4, 1, corners, kinds[i], counts[i]);
    const VemoElmObjSrcIdxFaceSet_Smooth* smooth = m.handle.Object().Smooth();
    ASSERT_NE(smooth, nullptr);
    EXPECT_EQ(smooth->SmoothType(), kinds[i] <= 1 ? kinds[i] : kPlain) << i;
    // Pairs are only expected for kind 0 with a count. Step 3 (kind 0, five) expects 5, while step
    // 4 (kind 0, null) expects 0.
    const unsigned long pairs = kinds[i] == 0 && counts[i] != nullptr ? *counts[i] : 0;
    EXPECT_EQ(m.crease.NumCreaseEdge(), pairs) << i;
  }
}

TEST(InputMesh, EmptyingFreesEverything) {
  InputMesh m;
  FillQuadAndTriangle(m, {{0, 1}});
  // With no arguments, the reset empties both parts and drops the smoothing object.
  m.object.Reset();
  EXPECT_EQ(m.vertex.NumVertex(), 0u);
  EXPECT_EQ(m.surface.NumSurface(), 0u);
  EXPECT_EQ(m.handle.Object().Smooth(), nullptr);
  EXPECT_EQ(m.crease.NumCreaseEdge(), 0u);  // no smoothing object reads as no pairs
}

TEST(InputMesh, ResetSmoothLeavesThePartsAndDropsThePairs) {
  InputMesh m;
  FillQuadAndTriangle(m, {{0, 1}, {1, 2}});
  // Only the smoothing object goes; the vertex and surface parts keep what they held.
  m.handle.Object().Reset_Smooth();
  EXPECT_EQ(m.handle.Object().Smooth(), nullptr);
  EXPECT_EQ(m.handle.Object().CreaseEdge(), nullptr);
  EXPECT_EQ(m.crease.NumCreaseEdge(), 0u);
  EXPECT_EQ(m.vertex.NumVertex(), 5u);
  EXPECT_EQ(m.surface.Set(1, 1), 4u);
}

TEST(InputMesh, AccessorsFollowTheObjectAcrossResets) {
  InputMesh m;
  FillQuadAndTriangle(m, {{0, 1}});
  const unsigned short corners[3] = {3, 3, 3};
  const unsigned long four = 4;
  // The reset is called on the object itself rather than through an accessor. Accessors bound to
  // the handle must still see the new sizes.
  m.handle.Object().Reset(7, 3, corners, 0, &four);
  EXPECT_EQ(m.vertex.NumVertex(), 7u);
  EXPECT_EQ(m.surface.NumSurface(), 3u);
  EXPECT_EQ(m.crease.NumCreaseEdge(), 4u);
}

// Copies through the handle and through the object: the copy owns its own arrays, so changing
// or destroying the source leaves it intact.
class InputMeshCopy : public ::testing::Test {
 protected:
  // Three pairs are filled so that pair 2, {3, 0}, can be checked after copying.
  void SetUp() override { FillQuadAndTriangle(src, {{0, 1}, {2, 4}, {3, 0}}); }

  static void ExpectFilled(InputMesh& m) {
    ASSERT_EQ(m.vertex.NumVertex(), 5u);
    ASSERT_EQ(m.surface.NumSurface(), 2u);
    ASSERT_EQ(m.surface.NumSurfaceVertex(1), 3u);
    EXPECT_EQ(m.surface.Set(1, 1), 4u);
    EXPECT_EQ(m.vertex.Set(4).X(), 4.0);
    ASSERT_EQ(m.crease.NumCreaseEdge(), 3u);
    EXPECT_EQ(m.crease.Set(2, 0), 3u);
    EXPECT_EQ(m.crease.Set(2, 1), 0u);
  }

  // This writes exactly the slots that ExpectFilled checks, so any copy that shares storage with
  // the source would fail there.
  static void Scribble(InputMesh& m) {
    m.vertex.Set(4) = VemoVec3(-9, -9, -9);
    m.surface.Set(1, 1) = 99;
    m.crease.Set(2, 0) = 77;
  }

  InputMesh src;
};

TEST_F(InputMeshCopy, CopiedHandleOwnsItsOwnObject) {
  InputMesh dst;
  {
    // The intermediate copy is destroyed at the end of this scope, before dst is checked. Dst must
    // therefore hold nothing borrowed from it.
    VemoElmObjSrcIdxFaceSet_Object_IF copy(src.handle);
    EXPECT_NE(&copy.Object(), &src.handle.Object());
    dst.handle = copy;
  }
  Scribble(src);
  // Emptying the source after scribbling it means dst has to survive both a change to the source
  // and its freeing.
  src.object.Reset();
  ExpectFilled(dst);
}

TEST_F(InputMeshCopy, CopyHasItsOwnPairsRowsAndPositions) {
  VemoElmObjSrcIdxFaceSet_Object copy(src.handle.Object());
  const VemoElmObjSrcIdxFaceSet_Object& orig = src.handle.Object();
  ASSERT_NE(copy.CreaseEdge(), nullptr);
  // Comparing the addresses of the first pair shows the pair array was allocated anew and not
  // shared.
  EXPECT_NE(&(*copy.CreaseEdge())[0], &(*orig.CreaseEdge())[0]);
  EXPECT_NE(copy.Surface[0].VertexNo, orig.Surface[0].VertexNo);
  EXPECT_NE(&copy.Vertex[0], &orig.Vertex[0]);
  // The copy's face records point into its own rows, back to back.
  EXPECT_EQ(copy.Surface[1].VertexNo, copy.Surface[0].VertexNo + 4);
  Scribble(src);
  EXPECT_EQ((*copy.CreaseEdge())[2].VertexNo[0], 3u);
  EXPECT_EQ(copy.Surface[1].VertexNo[1], 4u);
}

TEST_F(InputMeshCopy, AssignmentReplacesTheTargetsContents) {
  InputMesh dst;
  const unsigned short corners[1] = {5};
  const unsigned long one = 1;
  // Before the assignment, dst holds other sizes and kind 1 with one group. The assignment must
  // replace the parts and also change the smoothing kind to crease edges.
  dst.object.Reset(9, 1, corners, 1, &one);
  VemoElmObjSrcIdxFaceSet_Object* before = &dst.handle.Object();
  dst.handle = src.handle;
  EXPECT_EQ(&dst.handle.Object(), before);  // the handle keeps its object, now a copy
  Scribble(src);
  ExpectFilled(dst);
}

TEST_F(InputMeshCopy, SelfAssignmentAndSelfResetChangeNothing) {
  VemoElmObjSrcIdxFaceSet_Object_IF& same = src.handle;
  // Self-assignment is made through a reference alias, and afterwards the contents must be
  // unchanged.
  src.handle = same;
  ExpectFilled(src);
  VemoElmObjSrcIdxFaceSet_Object& obj = src.handle.Object();
  VemoElmObjSrcIdxFaceSet_Object& alias = obj;
  // Resetting from itself must not free the source before reading it.
  obj.Reset(alias);
  obj = alias;
  ExpectFilled(src);
}

TEST_F(InputMeshCopy, KindsWithoutPairsCopyAsTheirOwnKind) {
  const unsigned short corners[1] = {3};
  const unsigned long two = 2;
  src.object.Reset(3, 1, corners, 1, &two);
  // The cast holds because kind 1 was asked for. With a count of 2, groups 0 and 1 are valid.
  auto& groups = *static_cast<VemoElmObjSrcIdxFaceSet_SmoothGroup*>(src.handle.Object().Smooth());
  groups[0] = 11;
  groups[1] = 12;
  VemoElmObjSrcIdxFaceSet_Object_IF copy(src.handle);
  const VemoElmObjSrcIdxFaceSet_Smooth* smooth = copy.Object().Smooth();
  ASSERT_NE(smooth, nullptr);
  ASSERT_EQ(smooth->SmoothType(), 1);
  const auto& copied = *static_cast<const VemoElmObjSrcIdxFaceSet_SmoothGroup*>(smooth);
  ASSERT_EQ(copied.NumSmoothGroup(), 2u);
  EXPECT_EQ(copied[1], 12u);
  // A group-kind copy reads as having no crease pairs, rather than reinterpreting its group
  // storage.
  EXPECT_EQ(copy.Object().NumCreaseEdge(), 0u);

  // Kind 5 with a null count must still copy as the plain kind.
  src.object.Reset(3, 1, corners, 5, nullptr);
  VemoElmObjSrcIdxFaceSet_Object plain(src.handle.Object());
  ASSERT_NE(plain.Smooth(), nullptr);
  EXPECT_EQ(plain.Smooth()->SmoothType(), kPlain);
}

TEST(InputMeshCopyEmpty, EmptyObjectCopiesToEmpty) {
  // A default handle holds an empty object, and its copy must also be empty, with no smoothing
  // object.
  VemoElmObjSrcIdxFaceSet_Object_IF empty;
  VemoElmObjSrcIdxFaceSet_Object_IF copy(empty);
  EXPECT_EQ(copy.Object().Vertex.NumVertex(), 0u);
  EXPECT_EQ(copy.Object().Surface.NumSurface(), 0u);
  EXPECT_EQ(copy.Object().Smooth(), nullptr);
}

TEST(InputMeshCreaseEdge, SizingAndCopying) {
  VemoElmObjSrcIdxFaceSet_CreaseEdge none(0);
  EXPECT_EQ(none.NumCreaseEdge(), 0u);
  // A request for zero pairs allocates nothing and gives null.
  EXPECT_EQ(VemoElmObjSrcIdxFaceSet_CreaseEdge::New_CreaseEdgeOne(0), nullptr);

  VemoElmObjSrcIdxFaceSet_CreaseEdge pairs(2);
  pairs[0].VertexNo[0] = 1;
  pairs[1].VertexNo[1] = 8;
  VemoElmObjSrcIdxFaceSet_CreaseEdge copy;
  copy = pairs;
  // Resizing the source to 5 after the assignment must leave the copy's 2 pairs as they were.
  pairs.Reset(5);
  ASSERT_EQ(copy.NumCreaseEdge(), 2u);
  EXPECT_EQ(copy[0].VertexNo[0], 1u);
  EXPECT_EQ(copy[1].VertexNo[1], 8u);
  // A self reset keeps the pairs, as with the object's self reset above.
  copy.Reset(copy);
  EXPECT_EQ(copy[1].VertexNo[1], 8u);
  copy.Reset();
  EXPECT_EQ(copy.NumCreaseEdge(), 0u);
}
