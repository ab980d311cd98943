// Patch exchange object: row lengths from a table of edge and surface kinds (through the
// accessors' count members, by writing and reading back every slot, and through the record
// pointers), running numbers of the non-standard rows, the unset markers after sizing, and deep
// copies of the handle and the object.
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <vector>

#include "elements/VemoElmObjSrcPrmIO_Access.h"
#include "elements/VemoElmObjSrcPrmIO_Object.h"
#include "elements/VemoElmObjSrcPrmIO_Object_IF.h"
#include "foundation/VemoAxis2.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoVec3.h"
#include "support/VemoTestCompare.h"

static_assert(std::has_virtual_destructor_v<VemoElmObjSrcPrmIO_Object_IF>,
              "handles are polymorphic for their destructor");
static_assert(std::is_base_of_v<VemoElmObjSrcPrmIO_Object_Base, VemoElmObjSrcPrmIO_Object>);
static_assert(std::is_empty_v<VemoElmObjSrcPrmIO_Object_Base>);

namespace {

using vemotest::ExpectAxis;
using vemotest::ExpectVec;

// Edge sizing input and the row lengths it must give, written out here independently of the
// library's rules: outer points 2 / 5, frames 1 / 3 for a smooth or open edge, else 2 / 6.
struct EdgeCase {
  unsigned char kind;
  bool smooth;
  bool open;
  unsigned short numOuter;
  unsigned short numAxis;
};
const EdgeCase kEdges[] = {
    {0, true, false, 2, 1},   // standard smooth
    {0, false, true, 2, 1},   // standard open crease
    {0, false, false, 2, 2},  // standard crease with both sides
    {0, true, true, 2, 1},    // standard smooth and open
    {1, true, false, 5, 3},   // extended smooth
    {1, false, false, 5, 6},  // extended crease with both sides
    {1, false, true, 5, 3},   // extended open
    {0, false, false, 2, 2},
};

// Surface sizing input and the row lengths: inner slots 8, 10n+1, 22, 22, 36; internal-curve
// frames n, 1, 1, 2 for the non-standard kinds (0 marks "no non-standard row").
struct SurfaceCase {
  unsigned char kind;
  unsigned short corners;
  unsigned short numInner;
  unsigned short numAxis;
};
const SurfaceCase kSurfaces[] = {
    {1, 5, 51, 5},     // pentagon
    {0, 4, 8, 0},      // quad
    {1, 3, 31, 3},     // triangle n-gon
    {2, 4, 22, 1},     // pair in U
    {0, 4, 8, 0},      // quad
    {3, 4, 22, 1},     // pair in V
    {4, 4, 36, 2},     // pair in U and V
    {1, 25, 251, 25},  // the largest n-gon
    {0, 4, 8, 0},      // quad
};
constexpr unsigned long kNumEdge = sizeof(kEdges) / sizeof(kEdges[0]);
constexpr unsigned long kNumSurface = sizeof(kSurfaces) / sizeof(kSurfaces[0]);
constexpr unsigned long kNumVertex = 7;

// The surfaces of kSurfaces that own a non-standard row, in row order.
std::vector<unsigned long> NonStdSurfaces() {
  std::vector<unsigned long> rows;
  for (unsigned long s = 0; s < kNumSurface; ++s) {
    if (kSurfaces[s].kind != 0) rows.push_back(s);
  }
  return rows;
}

// Values unique to every slot, so that two rows sharing storage read back wrong.
VemoVec3 Tag(unsigned long a, unsigned long b, double c) {
  return VemoVec3(static_cast<double>(a), static_cast<double>(b), c);
}
VemoAxis2 TagAxis(unsigned long a, unsigned long b, double c) {
  return VemoAxis2(Tag(a, b, c), Tag(b, a, -c));
}

// A handle with its five accessors, as a client holds them.
class Exchange {
 public:
  Exchange() : object(handle), vertex(handle), edge(handle), surface(handle), nonStd(handle) {}

  // Sizes the object from the two tables.
  void SizeFromTables() {
    unsigned char edgeType[kNumEdge];
    bool isSmooth[kNumEdge];
    bool isOpen[kNumEdge];
    for (unsigned long e = 0; e < kNumEdge; ++e) {
      edgeType[e] = kEdges[e].kind;
      isSmooth[e] = kEdges[e].smooth;
      isOpen[e] = kEdges[e].open;
    }
    unsigned char surfaceType[kNumSurface];
    unsigned short corners[kNumSurface];
    for (unsigned long s = 0; s < kNumSurface; ++s) {
      surfaceType[s] = kSurfaces[s].kind;
      corners[s] = kSurfaces[s].corners;
    }
    object.Reset(kNumVertex, kNumEdge, edgeType, isSmooth, isOpen, kNumSurface, surfaceType,
                 corners);
  }

  VemoElmObjSrcPrmIO_Object_IF handle;
  VemoElmObjSrcPrmIO_Object_Access object;
  VemoElmObjSrcPrmIO_Vertex_Access vertex;
  VemoElmObjSrcPrmIO_Edge_Access edge;
  VemoElmObjSrcPrmIO_Surface_Access surface;
  VemoElmObjSrcPrmIO_NonStdSurface_Access nonStd;
};

// Writes every field and every slot of every row of an object sized from the tables, each with
// a value unique to it; salt makes the contents of two objects differ.
void FillAll(Exchange& x, double salt) {
  for (unsigned long v = 0; v < kNumVertex; ++v) {
    x.vertex.SetPos(v) = Tag(v, 0, salt);
    x.vertex.SetCagePos(v) = Tag(v, 1, salt);
  }
  for (unsigned long e = 0; e < kNumEdge; ++e) {
    const EdgeCase& c = kEdges[e];
    for (unsigned char end = 0; end < 2; ++end) {
      x.edge.SetVertexNo(e, end) = 100 * e + end;
      x.edge.SetConnectNo(e, end) = static_cast<unsigned short>(10 * e + end);
    }
    x.edge.SetIsSmooth(e) = c.smooth;
    x.edge.SetEdgeType(e) = c.kind;
    x.edge.SetIsOpenEdge(e) = c.open;
    for (unsigned char k = 0; k < c.numOuter; ++k) x.edge.SetOuter(e, k) = Tag(e, k, salt);
    for (unsigned char k = 0; k < c.numAxis; ++k) {
      x.edge.SetAxis(e, k) = TagAxis(e, k, salt);
      x.edge.SetEnableAxis(e, k) = (e + k) % 2 == 0;
    }
  }
  for (unsigned long s = 0; s < kNumSurface; ++s) {
    const SurfaceCase& c = kSurfaces[s];
    x.surface.SetSurfaceType(s) = c.kind;
    for (unsigned short k = 0; k < c.corners; ++k) {
      x.surface.SetEdgeNo(s, k) = 1000 * s + k;
      x.surface.SetIsRevEdge(s, k) = (s + k) % 2 == 1;
    }
    for (unsigned short k = 0; k < c.numInner; ++k) x.surface.SetInner(s, k) = Tag(s, k, salt);
  }
  const std::vector<unsigned long> rows = NonStdSurfaces();
  for (unsigned long r = 0; r < rows.size(); ++r) {
    for (unsigned short k = 0; k < kSurfaces[rows[r]].numAxis; ++k) {
      x.nonStd.SetAxis(r, k) = TagAxis(r, k, salt);
    }
  }
}

// Reads back everything FillAll wrote.
void ExpectAll(const Exchange& x, double salt) {
  ASSERT_EQ(x.vertex.NumVertex(), kNumVertex);
  ASSERT_EQ(x.edge.NumEdge(), kNumEdge);
  ASSERT_EQ(x.surface.NumSurface(), kNumSurface);
  for (unsigned long v = 0; v < kNumVertex; ++v) {
    SCOPED_TRACE(testing::Message() << "vertex " << v);
    ExpectVec(x.vertex.GetPos(v), Tag(v, 0, salt));
    ExpectVec(x.vertex.GetCagePos(v), Tag(v, 1, salt));
  }
  for (unsigned long e = 0; e < kNumEdge; ++e) {
    SCOPED_TRACE(testing::Message() << "edge " << e);
    const EdgeCase& c = kEdges[e];
    for (unsigned char end = 0; end < 2; ++end) {
      EXPECT_EQ(x.edge.GetVertexNo(e, end), 100 * e + end);
      EXPECT_EQ(x.edge.GetConnectNo(e, end), 10 * e + end);
    }
    EXPECT_EQ(x.edge.GetIsSmooth(e), c.smooth);
    EXPECT_EQ(x.edge.GetEdgeType(e), c.kind);
    EXPECT_EQ(x.edge.GetIsOpenEdge(e), c.open);
    for (unsigned char k = 0; k < c.numOuter; ++k)
      ExpectVec(x.edge.GetOuter(e, k), Tag(e, k, salt));
    for (unsigned char k = 0; k < c.numAxis; ++k) {
      ExpectAxis(x.edge.GetAxis(e, k), TagAxis(e, k, salt));
      EXPECT_EQ(x.edge.GetEnableAxis(e, k), (e + k) % 2 == 0);
    }
  }
  for (unsigned long s = 0; s < kNumSurface; ++s) {
    SCOPED_TRACE(testing::Message() << "surface " << s);
    const SurfaceCase& c = kSurfaces[s];
    EXPECT_EQ(x.surface.NumSurfaceVertex(s), c.corners);
    EXPECT_EQ(x.surface.GetSurfaceType(s), c.kind);
    for (unsigned short k = 0; k < c.corners; ++k) {
      EXPECT_EQ(x.surface.GetEdgeNo(s, k), 1000 * s + k);
      EXPECT_EQ(x.surface.GetIsRevEdge(s, k), (s + k) % 2 == 1);
    }
    for (unsigned short k = 0; k < c.numInner; ++k)
      ExpectVec(x.surface.GetInner(s, k), Tag(s, k, salt));
  }
  const std::vector<unsigned long> rows = NonStdSurfaces();
  ASSERT_EQ(x.nonStd.NumNonStdSurface(), rows.size());
  for (unsigned long r = 0; r < rows.size(); ++r) {
    SCOPED_TRACE(testing::Message() << "non-standard row " << r);
    for (unsigned short k = 0; k < kSurfaces[rows[r]].numAxis; ++k) {
      ExpectAxis(x.nonStd.GetAxis(r, k), TagAxis(r, k, salt));
    }
  }
}

// Every record points at its own row of its own part, and the row has the length of the table.
void ExpectRowsOwnedAndSized(const VemoElmObjSrcPrmIO_Object& o) {
  for (unsigned long e = 0; e < kNumEdge; ++e) {
    SCOPED_TRACE(testing::Message() << "edge " << e);
    EXPECT_EQ(o.Edge[e].Outer, o.Edge.AryOuter()[e].Get());
    EXPECT_EQ(o.Edge[e].Axis, o.Edge.AryAxis()[e].Get());
    EXPECT_EQ(o.Edge.AryOuter()[e].NumV(), kEdges[e].numOuter);
    EXPECT_EQ(o.Edge.AryAxis()[e].NumV(), kEdges[e].numAxis);
  }
  for (unsigned long s = 0; s < kNumSurface; ++s) {
    SCOPED_TRACE(testing::Message() << "surface " << s);
    EXPECT_EQ(o.Surface[s].Unit, o.Surface.AryUnit()[s].Get());
    EXPECT_EQ(o.Surface[s].Inner, o.Surface.AryInner()[s].Get());
    EXPECT_EQ(o.Surface.AryUnit()[s].NumV(), kSurfaces[s].corners);
    EXPECT_EQ(o.Surface.AryInner()[s].NumV(), kSurfaces[s].numInner);
  }
  const std::vector<unsigned long> rows = NonStdSurfaces();
  for (unsigned long r = 0; r < rows.size(); ++r) {
    SCOPED_TRACE(testing::Message() << "non-standard row " << r);
    EXPECT_EQ(o.NonStdSurface[r].Axis, o.NonStdSurface.AryAxis()[r].Get());
    EXPECT_EQ(o.NonStdSurface[r].NumAxis, kSurfaces[rows[r]].numAxis);
    EXPECT_EQ(o.NonStdSurface.AryAxis()[r].NumV(), kSurfaces[rows[r]].numAxis);
  }
}

// ---------------------------------------------------------------------------------------------
// Sizing

TEST(VemoElmObjSrcPrmIO, NewHandleIsEmpty) {
  Exchange x;
  EXPECT_EQ(x.vertex.NumVertex(), 0u);
  EXPECT_EQ(x.edge.NumEdge(), 0u);
  EXPECT_EQ(x.surface.NumSurface(), 0u);
  EXPECT_EQ(x.nonStd.NumNonStdSurface(), 0u);
}

TEST(VemoElmObjSrcPrmIO, CountMembersFollowTheRowRules) {
  Exchange x;
  for (unsigned long e = 0; e < kNumEdge; ++e) {
    SCOPED_TRACE(testing::Message() << "edge case " << e);
    const EdgeCase& c = kEdges[e];
    EXPECT_EQ(x.edge.NumOuter(c.kind), c.numOuter);
    // The edge number is not read: any value gives the same count.
    EXPECT_EQ(x.edge.NumAxis(c.kind, c.smooth, c.open, e), c.numAxis);
    EXPECT_EQ(x.edge.NumAxis(c.kind, c.smooth, c.open, gVemoNoElement), c.numAxis);
  }
  for (unsigned long s = 0; s < kNumSurface; ++s) {
    SCOPED_TRACE(testing::Message() << "surface case " << s);
    const SurfaceCase& c = kSurfaces[s];
    EXPECT_EQ(x.surface.NumInner(c.kind, c.corners), c.numInner);
    if (c.kind != 0) {
      EXPECT_EQ(x.nonStd.NumAxis(c.kind, c.corners), c.numAxis);
    }
  }
  // A standard surface has no frame row, and an unknown kind no count at all.
  EXPECT_EQ(x.nonStd.NumAxis(0, 4), gVemoNoShort);
  EXPECT_EQ(x.edge.NumOuter(7), gVemoNoShort);
  EXPECT_EQ(x.edge.NumAxis(7, true, false, 0), gVemoNoShort);
  EXPECT_EQ(x.surface.NumInner(7, 4), gVemoNoShort);
  EXPECT_EQ(x.nonStd.NumAxis(7, 4), gVemoNoShort);
}

TEST(VemoElmObjSrcPrmIO, SizingGivesEveryRowItsLength) {
  Exchange x;
  x.SizeFromTables();
  EXPECT_EQ(x.vertex.NumVertex(), kNumVertex);
  EXPECT_EQ(x.edge.NumEdge(), kNumEdge);
  EXPECT_EQ(x.surface.NumSurface(), kNumSurface);
  EXPECT_EQ(x.nonStd.NumNonStdSurface(), NonStdSurfaces().size());
  for (unsigned long s = 0; s < kNumSurface; ++s) {
    EXPECT_EQ(x.surface.NumSurfaceVertex(s), kSurfaces[s].corners) << "surface " << s;
  }
  ExpectRowsOwnedAndSized(x.handle.Object());
}

// Rows that overlapped, or were short, would read back another slot's value (or run past the
// block, which the address checker reports).
TEST(VemoElmObjSrcPrmIO, EverySlotOfEveryRowHoldsItsOwnValue) {
  Exchange x;
  x.SizeFromTables();
  FillAll(x, 0.5);
  ExpectAll(x, 0.5);
}

TEST(VemoElmObjSrcPrmIO, NonStandardRowsAreNumberedByRunningCount) {
  // n-gon, quad, n-gon: rows 0 and 1 belong to surfaces 0 and 2.
  Exchange x;
  unsigned char surfaceType[3] = {1, 0, 1};
  unsigned short corners[3] = {5, 4, 3};
  x.object.Reset(0, 0, nullptr, nullptr, nullptr, 3, surfaceType, corners);
  ASSERT_EQ(x.nonStd.NumNonStdSurface(), 2u);
  const VemoElmObjSrcPrmIO_NonStdSurface& part = x.handle.Object().NonStdSurface;
  EXPECT_EQ(part[0].NumAxis, 5u);
  EXPECT_EQ(part[1].NumAxis, 3u);
  EXPECT_EQ(part.AryAxis()[0].NumV(), 5u);
  EXPECT_EQ(part.AryAxis()[1].NumV(), 3u);

  // The table's rows follow the same count: its pair in U and V (surface 6, after the quads 1
  // and 4) is row 4, and the 25-gon after it row 5.
  x.SizeFromTables();
  EXPECT_EQ(x.handle.Object().NonStdSurface[4].NumAxis, 2u);
  EXPECT_EQ(x.handle.Object().NonStdSurface[5].NumAxis, 25u);
  EXPECT_EQ(VemoElmObjSrcPrmIO_NonStdSurface::NumNonStd(3, surfaceType), 2u);
}

TEST(VemoElmObjSrcPrmIO, SizingLeavesKindsUnsetAndFlagsFalse) {
  Exchange x;
  x.SizeFromTables();
  for (unsigned long e = 0; e < kNumEdge; ++e) {
    SCOPED_TRACE(testing::Message() << "edge " << e);
    EXPECT_EQ(x.edge.GetEdgeType(e), gVemoNoByte);
    EXPECT_FALSE(x.edge.GetIsSmooth(e));
    EXPECT_FALSE(x.edge.GetIsOpenEdge(e));
    for (unsigned char k = 0; k < kEdges[e].numAxis; ++k) EXPECT_FALSE(x.edge.GetEnableAxis(e, k));
  }
  for (unsigned long s = 0; s < kNumSurface; ++s) {
    SCOPED_TRACE(testing::Message() << "surface " << s);
    EXPECT_EQ(x.surface.GetSurfaceType(s), gVemoNoByte);
    for (unsigned short k = 0; k < kSurfaces[s].corners; ++k) {
      EXPECT_FALSE(x.surface.GetIsRevEdge(s, k));
    }
  }
  // Written one by one, the kind is what was set.
  x.edge.SetEdgeType(4) = 1;
  x.surface.SetSurfaceType(6) = 4;
  EXPECT_EQ(x.edge.GetEdgeType(4), 1u);
  EXPECT_EQ(x.surface.GetSurfaceType(6), 4u);

  // Sizing again after filling marks the fields unset again.
  FillAll(x, 1.0);
  x.SizeFromTables();
  EXPECT_EQ(x.edge.GetEdgeType(4), gVemoNoByte);
  EXPECT_FALSE(x.edge.GetIsSmooth(0));
  EXPECT_EQ(x.surface.GetSurfaceType(6), gVemoNoByte);
}

TEST(VemoElmObjSrcPrmIO, ResetEmptiesAndAccessorsFollowTheObject) {
  Exchange x;
  x.SizeFromTables();
  x.object.Reset();
  EXPECT_EQ(x.vertex.NumVertex(), 0u);
  EXPECT_EQ(x.edge.NumEdge(), 0u);
  EXPECT_EQ(x.surface.NumSurface(), 0u);
  EXPECT_EQ(x.nonStd.NumNonStdSurface(), 0u);

  // Accessors bound before a reset read the new sizes without being rebound.
  unsigned char edgeType[1] = {1};
  bool isSmooth[1] = {false};
  bool isOpen[1] = {false};
  unsigned char surfaceType[1] = {4};
  unsigned short corners[1] = {4};
  x.object.Reset(2, 1, edgeType, isSmooth, isOpen, 1, surfaceType, corners);
  EXPECT_EQ(x.vertex.NumVertex(), 2u);
  EXPECT_EQ(x.edge.NumEdge(), 1u);
  EXPECT_EQ(x.nonStd.NumNonStdSurface(), 1u);
  EXPECT_EQ(x.handle.Object().Edge.AryAxis()[0].NumV(), 6u);
  EXPECT_EQ(x.handle.Object().Surface.AryInner()[0].NumV(), 36u);
}

// ---------------------------------------------------------------------------------------------
// Copies

TEST(VemoElmObjSrcPrmIO, HandleCopyOwnsItsOwnObject) {
  auto source = std::make_unique<Exchange>();
  source->SizeFromTables();
  FillAll(*source, 0.25);

  VemoElmObjSrcPrmIO_Object_IF copy(source->handle);
  ASSERT_NE(&copy.Object(), &source->handle.Object());
  const VemoElmObjSrcPrmIO_Object& c = copy.Object();
  const VemoElmObjSrcPrmIO_Object& s = source->handle.Object();
  ExpectRowsOwnedAndSized(c);
  for (unsigned long e = 0; e < kNumEdge; ++e) EXPECT_NE(c.Edge[e].Outer, s.Edge[e].Outer);
  for (unsigned long k = 0; k < kNumSurface; ++k) EXPECT_NE(c.Surface[k].Inner, s.Surface[k].Inner);
  EXPECT_NE(c.NonStdSurface[0].Axis, s.NonStdSurface[0].Axis);

  // Writing the copy leaves the source as it was.
  VemoElmObjSrcPrmIO_Edge_Access copyEdge(copy);
  copyEdge.SetOuter(0, 0) = VemoVec3(-1.0, -1.0, -1.0);
  ExpectVec(source->edge.GetOuter(0, 0), Tag(0, 0, 0.25));
  copyEdge.SetOuter(0, 0) = Tag(0, 0, 0.25);

  // The copy outlives its source.
  source.reset();
  Exchange reader;
  reader.handle = copy;
  ExpectAll(reader, 0.25);
}

TEST(VemoElmObjSrcPrmIO, AssignmentReplacesTheTargetsContents) {
  Exchange a;
  a.SizeFromTables();
  FillAll(a, 2.0);
  Exchange b;
  unsigned char surfaceType[2] = {1, 1};
  unsigned short corners[2] = {6, 7};
  b.object.Reset(1, 0, nullptr, nullptr, nullptr, 2, surfaceType, corners);

  b.handle = a.handle;
  ExpectAll(b, 2.0);
  EXPECT_NE(&b.handle.Object(), &a.handle.Object());
  ExpectRowsOwnedAndSized(b.handle.Object());

  // Assigning a handle to itself, or resetting an object from itself, changes nothing.
  VemoElmObjSrcPrmIO_Object_IF& alias = b.handle;
  b.handle = alias;
  ExpectAll(b, 2.0);
  VemoElmObjSrcPrmIO_Object& object = b.handle.Object();
  object.Reset(object);
  ExpectAll(b, 2.0);
  ExpectRowsOwnedAndSized(object);
}

TEST(VemoElmObjSrcPrmIO, PartsCopyDeeplyAndIgnoreSelfCopies) {
  Exchange x;
  x.SizeFromTables();
  FillAll(x, 3.0);
  const VemoElmObjSrcPrmIO_Object& o = x.handle.Object();

  VemoElmObjSrcPrmIO_Edge edge(o.Edge);
  VemoElmObjSrcPrmIO_Surface surface(o.Surface);
  VemoElmObjSrcPrmIO_NonStdSurface nonStd;
  nonStd = o.NonStdSurface;
  VemoElmObjSrcPrmIO_Vertex vertex;
  vertex.Reset(o.Vertex);

  ASSERT_EQ(edge.NumEdge(), kNumEdge);
  for (unsigned long e = 0; e < kNumEdge; ++e) {
    EXPECT_EQ(edge[e].Outer, edge.AryOuter()[e].Get());
    EXPECT_EQ(edge[e].EdgeType, kEdges[e].kind);
    ExpectVec(edge[e].Outer[kEdges[e].numOuter - 1], Tag(e, kEdges[e].numOuter - 1, 3.0));
  }
  ASSERT_EQ(surface.NumSurface(), kNumSurface);
  EXPECT_EQ(surface[7].NumSurfaceVertex, 25u);
  ExpectVec(surface[7].Inner[250], Tag(7, 250, 3.0));
  ASSERT_EQ(nonStd.NumNonStdSurface(), NonStdSurfaces().size());
  EXPECT_EQ(nonStd[0].Axis, nonStd.AryAxis()[0].Get());
  ASSERT_EQ(vertex.NumVertex(), kNumVertex);
  ExpectVec(vertex[kNumVertex - 1].CagePos, Tag(kNumVertex - 1, 1, 3.0));

  edge.Reset(edge);
  VemoElmObjSrcPrmIO_Surface& alias = surface;
  surface = alias;
  EXPECT_EQ(edge.NumEdge(), kNumEdge);
  EXPECT_EQ(surface.NumSurface(), kNumSurface);
  ExpectVec(edge[4].Outer[2], Tag(4, 2, 3.0));
}

}  // namespace
