// Output mesh objects: sizing of the shared-vertex mesh (block starts, the IsNextVertex table
// switch, face rows), reading it through the handle's accessors, deep copies that keep every
// row pointer in their own storage, and the independent-index form.
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "elements/VemoElmObjDstIdxFaceIndep_Object.h"
#include "elements/VemoElmObjDstIdxFaceShare_Access.h"
#include "elements/VemoElmObjDstIdxFaceShare_Object.h"
#include "elements/VemoElmObjDstIdxFaceShare_Object_IF.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoVec3.h"

static_assert(std::has_virtual_destructor_v<VemoElmObjDstIdxFaceShare_Object_IF>,
              "handles are polymorphic for their destructor");
static_assert(
    std::is_base_of_v<VemoElmObjDstIdxFaceShare_Object_Base, VemoElmObjDstIdxFaceShare_Object>);
static_assert(std::is_empty_v<VemoElmObjDstIdxFaceShare_Object_Base>);
// The position and normal lists share one implementation but cannot stand in for each other.
static_assert(!std::is_constructible_v<VemoElmObjDstIdxFaceIndep_Pos,
                                       const VemoElmObjDstIdxFaceIndep_Normal&>);
static_assert(
    !std::is_assignable_v<VemoElmObjDstIdxFaceIndep_Pos&, const VemoElmObjDstIdxFaceIndep_Normal&>);

namespace {

// A small mesh: 4 mesh vertices, 3 smooth-edge points, 2 other edge points, 3 face points;
// 4 triangles and (to show the rows are general) one quad.
constexpr unsigned long kNumVertex = 12;
constexpr unsigned long kSmoothStart = 4;
constexpr unsigned long kCreaseStart = 7;
constexpr unsigned long kFaceStart = 9;
constexpr unsigned long kNumFace = 5;
unsigned short kCorners[kNumFace] = {3, 3, 4, 3, 3};

double Salt(unsigned long v, double salt) { return static_cast<double>(v) + salt; }

// A handle with its two accessors, as a client holds them.
class Output {
 public:
  Output() : vertex(handle), surface(handle) {}

  // Sizes the mesh as the last conversion does and writes every field with values unique to
  // it; the table entries are corner vertices for some points and the marker for the rest.
  void SizeAndFill(bool table, double salt) {
    handle.Object().Reset(kNumVertex, kSmoothStart, kCreaseStart, kFaceStart, table, kNumFace,
                          kCorners);
    VemoElmObjDstIdxFaceShare_Object& o = handle.Object();
    for (unsigned long v = 0; v < kNumVertex; ++v) {
      o.Vertex[v].Pos = VemoVec3(Salt(v, salt), 1.0, 2.0);
      o.Vertex[v].Normal = VemoVec3(0.0, 0.0, Salt(v, salt));
      if (table) o.Vertex.IsNextVertex()[v] = v % 3 == 0 ? v / 3 : gVemoNoElement;
    }
    for (unsigned long s = 0; s < kNumFace; ++s) {
      for (unsigned short k = 0; k < kCorners[s]; ++k) o.Surface[s].VertexNo[k] = 10 * s + k;
    }
  }

  VemoElmObjDstIdxFaceShare_Object_IF handle;
  VemoElmObjDstIdxFaceShare_Vertex_Access vertex;
  VemoElmObjDstIdxFaceShare_Surface_Access surface;
};

void ExpectFilled(const Output& out, bool table, double salt) {
  ASSERT_EQ(out.vertex.NumVertex(), kNumVertex);
  EXPECT_EQ(out.vertex.GetVertex_SmoothEdgeInnerStart(), kSmoothStart);
  EXPECT_EQ(out.vertex.GetVertex_CreaseEdgeInnerStart(), kCreaseStart);
  EXPECT_EQ(out.vertex.GetVertex_FaceInnerStart(), kFaceStart);
  EXPECT_EQ(out.vertex.GetEnableIsNextVertex(), table);
  for (unsigned long v = 0; v < kNumVertex; ++v) {
    SCOPED_TRACE(testing::Message() << "vertex " << v);
    EXPECT_EQ(out.vertex.GetPos(v).X(), Salt(v, salt));
    EXPECT_EQ(out.vertex.GetNormal(v).Z(), Salt(v, salt));
    const unsigned long link = table && v % 3 == 0 ? v / 3 : gVemoNoElement;
    EXPECT_EQ(out.vertex.GetIsNextVertex(v), link);
  }
  ASSERT_EQ(out.surface.NumSurface(), kNumFace);
  for (unsigned long s = 0; s < kNumFace; ++s) {
    for (unsigned short k = 0; k < kCorners[s]; ++k) {
      EXPECT_EQ(out.surface.GetSurfaceVertexNo(s, k), 10 * s + k) << "face " << s;
    }
  }
}

// Every face record points at its own row, of its corner count, the rows back to back.
void ExpectFacesOwned(const VemoElmObjDstIdxFaceShare_Surface& part) {
  ASSERT_EQ(part.NumSurface(), kNumFace);
  unsigned long start = 0;
  for (unsigned long s = 0; s < kNumFace; ++s) {
    EXPECT_EQ(part[s].VertexNo, part.AryVertexNo() + start) << "face " << s;
    EXPECT_EQ(part[s].NumSurfaceVertex, kCorners[s]);
    start += kCorners[s];
  }
}

// ---------------------------------------------------------------------------------------------
// Shared-vertex output mesh

TEST(VemoElmObjDstIdxFaceShare, NewHandleIsEmpty) {
  Output out;
  EXPECT_EQ(out.vertex.NumVertex(), 0u);
  EXPECT_EQ(out.vertex.GetVertex_SmoothEdgeInnerStart(), 0u);
  EXPECT_EQ(out.vertex.GetVertex_CreaseEdgeInnerStart(), 0u);
  EXPECT_EQ(out.vertex.GetVertex_FaceInnerStart(), 0u);
  EXPECT_FALSE(out.vertex.GetEnableIsNextVertex());
  EXPECT_EQ(out.surface.NumSurface(), 0u);
}

// Sizing with and without the table: the starts and rows are the same, and without the table
// every vertex reads as linked to no corner.
TEST(VemoElmObjDstIdxFaceShare, SizingWithAndWithoutTheTable) {
  for (bool table : {true, false}) {
    SCOPED_TRACE(table ? "with table" : "without table");
    Output out;
    out.SizeAndFill(table, 0.5);
    ExpectFilled(out, table, 0.5);
    ExpectFacesOwned(out.handle.Object().Surface);
    EXPECT_EQ(out.handle.Object().Vertex.IsNextVertex() != nullptr, table);
  }
}

TEST(VemoElmObjDstIdxFaceShare, ResizingSwitchesTheTable) {
  Output out;
  out.SizeAndFill(true, 0.0);
  // Sizing again without the table drops the old one.
  out.handle.Object().Vertex.Reset(kNumVertex, 1, 2, 3, false);
  EXPECT_FALSE(out.vertex.GetEnableIsNextVertex());
  for (unsigned long v = 0; v < kNumVertex; ++v)
    EXPECT_EQ(out.vertex.GetIsNextVertex(v), gVemoNoElement);
  EXPECT_EQ(out.vertex.GetVertex_FaceInnerStart(), 3u);

  // No vertices with the switch set: an empty table, which still counts as asked for.
  out.handle.Object().Reset(0, 0, 0, 0, true, 0, nullptr);
  EXPECT_EQ(out.vertex.NumVertex(), 0u);
  EXPECT_TRUE(out.vertex.GetEnableIsNextVertex());
  EXPECT_EQ(out.surface.NumSurface(), 0u);

  out.handle.Object().Reset();
  EXPECT_FALSE(out.vertex.GetEnableIsNextVertex());
  EXPECT_EQ(out.vertex.NumVertex(), 0u);
  EXPECT_EQ(out.vertex.GetVertex_CreaseEdgeInnerStart(), 0u);
}

TEST(VemoElmObjDstIdxFaceShare, HandleCopyOwnsItsOwnObject) {
  for (bool table : {true, false}) {
    SCOPED_TRACE(table ? "with table" : "without table");
    auto source = std::make_unique<Output>();
    source->SizeAndFill(table, 0.25);

    Output copy;
    VemoElmObjDstIdxFaceShare_Object_IF copied(source->handle);
    copy.handle = copied;
    const VemoElmObjDstIdxFaceShare_Object& c = copy.handle.Object();
    const VemoElmObjDstIdxFaceShare_Object& s = source->handle.Object();
    ASSERT_NE(&c, &s);
    ExpectFacesOwned(c.Surface);
    for (unsigned long f = 0; f < kNumFace; ++f)
      EXPECT_NE(c.Surface[f].VertexNo, s.Surface[f].VertexNo);
    EXPECT_NE(&c.Vertex[0], &s.Vertex[0]);
    if (table) {
      EXPECT_NE(c.Vertex.IsNextVertex(), s.Vertex.IsNextVertex());
    }

    // Writing the copy leaves the source as it was.
    copy.handle.Object().Surface[0].VertexNo[0] = 999;
    EXPECT_EQ(source->surface.GetSurfaceVertexNo(0, 0), 0u);
    copy.handle.Object().Surface[0].VertexNo[0] = 0;

    // Both copies outlive their source.
    source.reset();
    ExpectFilled(copy, table, 0.25);
    Output second;
    second.handle = copied;
    ExpectFilled(second, table, 0.25);
  }
}

TEST(VemoElmObjDstIdxFaceShare, SelfCopiesChangeNothing) {
  Output out;
  out.SizeAndFill(true, 1.0);
  VemoElmObjDstIdxFaceShare_Object_IF& alias = out.handle;
  out.handle = alias;
  ExpectFilled(out, true, 1.0);
  VemoElmObjDstIdxFaceShare_Object& o = out.handle.Object();
  o.Reset(o);
  o.Vertex.Reset(o.Vertex);
  o.Surface.Reset(o.Surface);
  ExpectFilled(out, true, 1.0);
  ExpectFacesOwned(o.Surface);
}

TEST(VemoElmObjDstIdxFaceShare, AccessorsFollowTheObjectAcrossResets) {
  Output out;
  out.SizeAndFill(false, 0.0);
  out.handle.Object().Reset(2, 1, 1, 2, true, 1, kCorners);
  EXPECT_EQ(out.vertex.NumVertex(), 2u);
  EXPECT_TRUE(out.vertex.GetEnableIsNextVertex());
  EXPECT_EQ(out.surface.NumSurface(), 1u);
  out.SizeAndFill(true, 2.0);
  ExpectFilled(out, true, 2.0);
}

// A mesh sized smaller, as triangles only and without the table, reads like a new mesh of that
// size in the storage the larger one had; sized large again, with rows of mixed corner counts
// and the table, it reads as filled. Copies of the shrunk mesh hold only what it holds.
TEST(VemoElmObjDstIdxFaceShare, SizingKeepsTheStorageThatFits) {
  Output out;
  out.SizeAndFill(true, 0.5);
  VemoElmObjDstIdxFaceShare_Object& o = out.handle.Object();
  const VemoElmObjDstIdxFaceShare_VertexOne* const records = &o.Vertex[0];
  const unsigned long* const rows = o.Surface.AryVertexNo();
  const unsigned long* const table = o.Vertex.IsNextVertex();

  for (bool asTri : {true, false}) {
    SCOPED_TRACE(asTri ? "sized as triangles" : "sized by corner counts");
    unsigned short three[2] = {3, 3};
    if (asTri) {
      o.Reset_Tri(3, 1, 2, 2, false, 2);
    } else {
      o.Reset(3, 1, 2, 2, false, 2, three);
    }
    EXPECT_EQ(&o.Vertex[0], records);
    EXPECT_EQ(o.Surface.AryVertexNo(), rows);
    ASSERT_EQ(out.vertex.NumVertex(), 3u);
    EXPECT_EQ(out.vertex.GetVertex_SmoothEdgeInnerStart(), 1u);
    EXPECT_EQ(out.vertex.GetVertex_FaceInnerStart(), 2u);
    EXPECT_FALSE(out.vertex.GetEnableIsNextVertex());
    for (unsigned long v = 0; v < 3; ++v) EXPECT_EQ(out.vertex.GetIsNextVertex(v), gVemoNoElement);
    ASSERT_EQ(out.surface.NumSurface(), 2u);
    for (unsigned long s = 0; s < 2; ++s) {
      EXPECT_EQ(o.Surface[s].VertexNo, rows + 3 * s);
      EXPECT_EQ(o.Surface[s].NumSurfaceVertex, 3u);
      for (unsigned short k = 0; k < 3; ++k) o.Surface[s].VertexNo[k] = 7 * s + k;
    }
    for (unsigned long v = 0; v < 3; ++v) o.Vertex[v].Pos = VemoVec3(-1.0 * v, 0.0, 0.0);

    const VemoElmObjDstIdxFaceShare_Object copy(o);
    ASSERT_EQ(copy.Vertex.NumVertex(), 3u);
    EXPECT_FALSE(copy.Vertex.EnableIsNextVertex());
    EXPECT_EQ(copy.Vertex.Vertex_CreaseEdgeInnerStart(), 2u);
    EXPECT_EQ(copy.Vertex[2].Pos.X(), -2.0);
    ASSERT_EQ(copy.Surface.NumSurface(), 2u);
    for (unsigned long s = 0; s < 2; ++s) {
      EXPECT_EQ(copy.Surface[s].NumSurfaceVertex, 3u);
      for (unsigned short k = 0; k < 3; ++k) EXPECT_EQ(copy.Surface[s].VertexNo[k], 7 * s + k);
    }

    out.SizeAndFill(true, 3.0);
    EXPECT_EQ(&o.Vertex[0], records);
    EXPECT_EQ(o.Surface.AryVertexNo(), rows);
    EXPECT_EQ(o.Vertex.IsNextVertex(), table);
    ExpectFilled(out, true, 3.0);
    ExpectFacesOwned(o.Surface);
  }

  // Larger than the storage: new storage, read as filled.
  unsigned short many[2 * kNumFace];
  for (unsigned long s = 0; s < 2 * kNumFace; ++s) many[s] = kCorners[s % kNumFace];
  o.Reset(4 * kNumVertex, 1, 2, 3, true, 2 * kNumFace, many);
  ASSERT_EQ(out.vertex.NumVertex(), 4 * kNumVertex);
  ASSERT_EQ(out.surface.NumSurface(), 2 * kNumFace);
  for (unsigned long v = 0; v < 4 * kNumVertex; ++v) o.Vertex.IsNextVertex()[v] = v;
  unsigned long start = 0;
  for (unsigned long s = 0; s < 2 * kNumFace; ++s) {
    EXPECT_EQ(o.Surface[s].VertexNo, o.Surface.AryVertexNo() + start);
    EXPECT_EQ(o.Surface[s].NumSurfaceVertex, many[s]);
    for (unsigned short k = 0; k < many[s]; ++k) o.Surface[s].VertexNo[k] = s;
    start += many[s];
  }
  for (unsigned long v = 0; v < 4 * kNumVertex; ++v) EXPECT_EQ(out.vertex.GetIsNextVertex(v), v);
  for (unsigned long s = 0; s < 2 * kNumFace; ++s)
    EXPECT_EQ(out.surface.GetSurfaceVertexNo(s, 2), s);

  o.Reset();
  EXPECT_EQ(o.Surface.AryVertexNo(), nullptr);
  EXPECT_EQ(o.Vertex.IsNextVertex(), nullptr);
  EXPECT_EQ(out.surface.NumSurface(), 0u);
}

// ---------------------------------------------------------------------------------------------
// Independent-index output mesh

TEST(VemoElmObjDstIdxFaceIndep, SizingAndDeepCopies) {
  auto source = std::make_unique<VemoElmObjDstIdxFaceIndep_Object>();
  source->Reset(6, 4, 9, 5, kNumFace, kCorners);
  VemoElmObjDstIdxFaceIndep_Object& o = *source;
  ASSERT_EQ(o.Pos.NumPos(), 6u);
  EXPECT_EQ(o.Pos.Pos_InnerStart(), 4u);
  ASSERT_EQ(o.Normal.NumNormal(), 9u);
  EXPECT_EQ(o.Normal.Normal_InnerStart(), 5u);
  ASSERT_EQ(o.Surface.NumSurface(), kNumFace);
  for (unsigned long i = 0; i < 6; ++i) o.Pos[i] = VemoVec3(static_cast<double>(i), 0.0, 0.0);
  for (unsigned long i = 0; i < 9; ++i) o.Normal[i] = VemoVec3(0.0, static_cast<double>(i), 0.0);
  for (unsigned long s = 0; s < kNumFace; ++s) {
    EXPECT_EQ(o.Surface[s].NumSurfaceVertex, kCorners[s]);
    EXPECT_EQ(o.Surface[s].PosNo, o.Surface.AryPosNo()[s].Get());
    EXPECT_EQ(o.Surface[s].NormalNo, o.Surface.AryNormalNo()[s].Get());
    EXPECT_EQ(o.Surface.AryPosNo()[s].NumV(), kCorners[s]);
    EXPECT_EQ(o.Surface.AryNormalNo()[s].NumV(), kCorners[s]);
    for (unsigned short k = 0; k < kCorners[s]; ++k) {
      o.Surface[s].PosNo[k] = 10 * s + k;
      o.Surface[s].NormalNo[k] = 100 * s + k;
    }
  }

  VemoElmObjDstIdxFaceIndep_Object copy(o);
  VemoElmObjDstIdxFaceIndep_Object assigned;
  assigned.Reset(1, 0, 1, 0, 1, kCorners);
  assigned = o;
  source.reset();

  for (const VemoElmObjDstIdxFaceIndep_Object* c : {&copy, &assigned}) {
    ASSERT_EQ(c->Pos.NumPos(), 6u);
    EXPECT_EQ(c->Pos.Pos_InnerStart(), 4u);
    ASSERT_EQ(c->Normal.NumNormal(), 9u);
    EXPECT_EQ(c->Normal.Normal_InnerStart(), 5u);
    for (unsigned long i = 0; i < 6; ++i) EXPECT_EQ(c->Pos[i].X(), static_cast<double>(i));
    for (unsigned long i = 0; i < 9; ++i) EXPECT_EQ(c->Normal[i].Y(), static_cast<double>(i));
    ASSERT_EQ(c->Surface.NumSurface(), kNumFace);
    for (unsigned long s = 0; s < kNumFace; ++s) {
      EXPECT_EQ(c->Surface[s].PosNo, c->Surface.AryPosNo()[s].Get());
      EXPECT_EQ(c->Surface[s].NormalNo, c->Surface.AryNormalNo()[s].Get());
      EXPECT_EQ(c->Surface[s].NumSurfaceVertex, kCorners[s]);
      for (unsigned short k = 0; k < kCorners[s]; ++k) {
        EXPECT_EQ(c->Surface[s].PosNo[k], 10 * s + k);
        EXPECT_EQ(c->Surface[s].NormalNo[k], 100 * s + k);
      }
    }
  }

  VemoElmObjDstIdxFaceIndep_Object& alias = copy;
  copy = alias;
  copy.Pos.Reset(copy.Pos);
  EXPECT_EQ(copy.Pos.NumPos(), 6u);
  EXPECT_EQ(copy.Surface[4].NormalNo[2], 402u);

  copy.Reset();
  EXPECT_EQ(copy.Pos.NumPos(), 0u);
  EXPECT_EQ(copy.Normal.Normal_InnerStart(), 0u);
  EXPECT_EQ(copy.Surface.NumSurface(), 0u);
}

}  // namespace
