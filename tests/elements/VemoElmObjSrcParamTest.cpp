// Tests of the patch source: rows sized from a topology by edge and surface kind, the
// extended-side test, the inner slots of every side, and deep copies that outlive their
// source.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <vector>

#include "elements/VemoElmObjInfo_SurfaceInner.h"
#include "elements/VemoElmObjSrcParam_Access.h"
#include "elements/VemoElmObjSrcParam_Object.h"
#include "elements/VemoElmObjSrcParam_Object_IF.h"
#include "foundation/VemoConst.h"
#include "support/VemoTestCompare.h"

namespace {

using vemotest::Same;

// Marks an open side in EdgeSpec; the alias keeps the fixture rows short.
constexpr unsigned long kNone = gVemoNoElement;

// One surface of the fixture topology: kind becomes SurfaceType, corners becomes the unit count
// passed to Reset, and a non-empty subType becomes the surface's sub-type row. An empty subType
// gives the surface no row at all.
struct SurfaceSpec {
  unsigned char kind;
  unsigned short corners;
  std::vector<unsigned char> subType;
};

// One edge of the fixture: kind and smooth become EdgeType and IsSmooth, side0 and side1 name the
// surface on each side. numOuter and numAxis are not written into the topology; they are the row
// lengths the patch source must derive from the other fields.
struct EdgeSpec {
  unsigned char kind;
  bool smooth;
  unsigned long side0, side1;        // surfaces on the two sides, kNone for an open side
  unsigned short numOuter, numAxis;  // expected row lengths
};

// A topology with only the fields the patch source reads set: surface kinds, corner counts and
// sub-type rows; edge kinds, smooth flags and side surfaces; vertex positions. Rings are empty.
VemoTopoN_Object BuildTopo(const std::vector<SurfaceSpec>& surfaces,
                           const std::vector<EdgeSpec>& edges, unsigned long numVertex) {
  // Every vertex gets zero connections, which is why rings stay empty. hasCrease allocates at
  // least one flag, so the array exists even for zero vertices, and the () value-initialises every
  // flag to false.
  std::vector<unsigned short> numConnect(numVertex, 0);
  std::unique_ptr<bool[]> hasCrease(new bool[numVertex == 0 ? 1 : numVertex]());
  std::vector<unsigned short> numUnit, subTypeCounts;
  // One spare flag keeps the array non-empty when the surface list is empty; all flags start
  // false.
  std::unique_ptr<bool[]> hasSubType(new bool[surfaces.size() + 1]());
  // subTypeCounts gets an entry only for surfaces that have a sub-type row, so it is packed rather
  // than indexed by surface. For kSurface, numUnit is {4,5,4,4,4,4} and subTypeCounts is {1,1,2}.
  for (unsigned long s = 0; s < surfaces.size(); ++s) {
    numUnit.push_back(surfaces[s].corners);
    hasSubType[s] = !surfaces[s].subType.empty();
    if (hasSubType[s])
      subTypeCounts.push_back(static_cast<unsigned short>(surfaces[s].subType.size()));
  }
  // Reset lays out the vertex, edge and surface arrays from these counts; the loops below only
  // fill fields inside that layout, so they must run after it.
  VemoTopoN_Object t;
  t.Reset(numVertex, numConnect.data(), hasCrease.get(), 0, nullptr, edges.size(), surfaces.size(),
          numUnit.data(), hasSubType.get(), subTypeCounts.size(), subTypeCounts.data());
  // Both positions come from the vertex index, so every vertex differs. CagePos (v, 1.5, 2.0) is
  // the value ExpectFixtureRows and the vertex accessor test read back.
  for (unsigned long v = 0; v < numVertex; ++v) {
    t.Vertex[v].Pos = VemoVec3(static_cast<double>(v), 0.5, 0.0);
    t.Vertex[v].CagePos = VemoVec3(static_cast<double>(v), 1.5, 2.0);
  }
  // Side vertices wrap by the vertex count. With the 9 edges of kEdge and 7 vertices, edge 6 joins
  // 6 and 0, and edge 7 joins 0 and 1.
  for (unsigned long e = 0; e < edges.size(); ++e) {
    VemoTopoN_EdgeOne& one = t.Edge[e];
    one.EdgeType = edges[e].kind;
    one.IsSmooth = edges[e].smooth;
    // The third field of each side entry carries the surface index from the spec, kNone for an
    // open side.
    one.Side[0] = {e % numVertex, 0, edges[e].side0, 0};
    one.Side[1] = {(e + 1) % numVertex, 0, edges[e].side1, 0};
  }
  // The loop bounds NumSurfaceVertex and NumSubType were set by Reset from numUnit and
  // subTypeCounts. Each sub-type copy therefore reads exactly the bytes of that surface's spec.
  for (unsigned long s = 0; s < surfaces.size(); ++s) {
    VemoTopoN_SurfaceOne& one = t.Surface[s];
    one.SurfaceType = surfaces[s].kind;
    for (unsigned short k = 0; k < one.NumSurfaceVertex; ++k) {
      one.Unit[k] = {(s + k) % numVertex, 0, k, false};
    }
    for (unsigned char k = 0; k < one.NumSubType; ++k) one.SubType[k] = surfaces[s].subType[k];
  }
  // Returned by value; the object under test copies this topology in turn.
  return t;
}

// A quad, a pentagon, a U pair, a quad, a V pair and a UV pair; the standard quad s3 between
// the non-standard surfaces shows that non-standard rows are numbered by running count.
const std::vector<SurfaceSpec> kSurface = {{0, 4, {}}, {1, 5, {}},  {2, 4, {2}},
                                           {0, 4, {}}, {3, 4, {0}}, {4, 4, {1, 2}}};
// Expected inner row lengths by surface: 8 for a standard quad, 51 for the pentagon, 22 for a U or
// V pair, 36 for the UV pair. The non-standard axis rows below follow the same surface order,
// skipping the standard quads s0 and s3.
const unsigned short kInnerLen[] = {8, 51, 22, 8, 22, 36};
// Non-standard rows: s1, s2, s4, s5.
const unsigned short kNonStdAxisLen[] = {5, 1, 1, 2};

// Outer rows are 2 for a standard edge and 5 for an extended one. Axis rows are 1 for a standard
// edge that is smooth or open on one side, and 2 for a standard crease with surfaces on both
// sides. They are 3 for an extended edge that is smooth or open on one side, and 6 for an extended
// crease between two surfaces, as with edge 5 (kind 1, crease, surfaces 1 and 2).
const std::vector<EdgeSpec> kEdge = {
    {0, true, 0, 3, 2, 1},       // standard smooth
    {0, false, 0, 3, 2, 2},      // standard crease, both sides
    {0, false, 0, kNone, 2, 1},  // standard crease, open on side 1
    {0, true, kNone, 0, 2, 1},   // standard smooth, open on side 0
    {1, true, 1, 2, 5, 3},       // extended smooth
    {1, false, 1, 2, 5, 6},      // extended crease, both sides
    {1, false, kNone, 1, 5, 3},  // extended crease, open on side 0
    {1, false, 4, kNone, 5, 3},  // extended crease, open on side 1
    {1, false, 5, 4, 5, 6},      // extended crease between two pairs
};
// More vertices than any surface has corners, so a surface's units do not repeat a vertex.
constexpr unsigned long kNumVertex = 7;

// Encodes row, slot and a tag that names the row kind: 1 outer, 2 and 3 edge main and sub axis, 4
// inner, 5 and 6 non-standard main and sub axis. Every written slot thus holds a value no other
// slot holds.
VemoVec3 Mark(unsigned long row, unsigned short k, double tag) {
  return VemoVec3(static_cast<double>(row), static_cast<double>(k), tag);
}

// Writes a distinct value into every slot of every row, through the records' row pointers.
void FillRows(VemoElmObjSrcParam_Object& obj) {
  // Row lengths come from the row index, but every write goes through the record's own pointer. If
  // two records pointed into overlapping memory, a later write would replace an earlier mark, and
  // ExpectFixtureRows would see it.
  VemoElmObjSrcParam_Geom& g = obj.Geom;
  for (unsigned long e = 0; e < g.Edge.NumEdge(); ++e) {
    for (unsigned short k = 0; k < g.Edge.AryOuter()[e].NumV(); ++k)
      g.Edge[e].Outer[k] = Mark(e, k, 1);
    for (unsigned short k = 0; k < g.Edge.AryAxis()[e].NumV(); ++k) {
      g.Edge[e].Axis[k].Axis = VemoAxis2(Mark(e, k, 2), Mark(e, k, 3));
      // Alternating flags make a copy that drops or defaults EnableAxis fail the check.
      g.Edge[e].Axis[k].EnableAxis = (k % 2) == 1;
    }
  }
  for (unsigned long s = 0; s < g.Surface.NumSurface(); ++s) {
    for (unsigned short k = 0; k < g.Surface.AryInner()[s].NumV(); ++k) {
      g.Surface[s].Inner[k] = Mark(s, k, 4);
    }
  }
  // Non-standard rows are bounded by the record's NumAxis count rather than the row index, the
  // count that copies size from.
  for (unsigned long r = 0; r < g.NonStdSurface.NumNonStdSurface(); ++r) {
    for (unsigned short k = 0; k < g.NonStdSurface[r].NumAxis; ++k) {
      g.NonStdSurface[r].Axis[k] = VemoAxis2(Mark(r, k, 5), Mark(r, k, 6));
    }
  }
}

// Every row has the fixture's length, every record points at its own row in this object, the
// geometry refers to this object's topology, and every slot holds what FillRows wrote.
void ExpectFixtureRows(const VemoElmObjSrcParam_Object& obj) {
  // Checks both views of each row: the index length against the fixture, and the record pointer
  // against the index row's Get(). Index and records must agree slot for slot.
  const VemoElmObjSrcParam_Geom& g = obj.Geom;
  // Comparing with this object's Topo catches a copy whose geometry still refers to the source's
  // topology.
  EXPECT_EQ(g.Edge.Topo(), &obj.Topo.Edge);
  EXPECT_EQ(g.Surface.Topo(), &obj.Topo.Surface);
  // ASSERT rather than EXPECT stops the test before the loops index past a short row index.
  ASSERT_EQ(g.Edge.NumEdge(), kEdge.size());
  ASSERT_EQ(g.Edge.AryOuter().NumRow(), kEdge.size());
  ASSERT_EQ(g.Edge.AryAxis().NumRow(), kEdge.size());
  for (unsigned long e = 0; e < kEdge.size(); ++e) {
    SCOPED_TRACE(testing::Message() << "edge " << e);
    const auto outer = g.Edge.AryOuter()[e];
    const auto axis = g.Edge.AryAxis()[e];
    ASSERT_EQ(outer.NumV(), kEdge[e].numOuter);
    ASSERT_EQ(axis.NumV(), kEdge[e].numAxis);
    EXPECT_EQ(g.Edge[e].Outer, outer.Get());
    EXPECT_EQ(g.Edge[e].Axis, axis.Get());
    for (unsigned short k = 0; k < outer.NumV(); ++k) EXPECT_TRUE(Same(outer[k], Mark(e, k, 1)));
    for (unsigned short k = 0; k < axis.NumV(); ++k) {
      EXPECT_TRUE(Same(axis[k].Axis.MainAxis(), Mark(e, k, 2)));
      EXPECT_TRUE(Same(axis[k].Axis.SubAxis(), Mark(e, k, 3)));
      EXPECT_EQ(axis[k].EnableAxis, (k % 2) == 1);
    }
  }
  ASSERT_EQ(g.Surface.NumSurface(), kSurface.size());
  for (unsigned long s = 0; s < kSurface.size(); ++s) {
    SCOPED_TRACE(testing::Message() << "surface " << s);
    const auto inner = g.Surface.AryInner()[s];
    ASSERT_EQ(inner.NumV(), kInnerLen[s]);
    EXPECT_EQ(g.Surface[s].Inner, inner.Get());
    EXPECT_EQ(g.Surface[s].NumSurfaceVertex, kSurface[s].corners);
    for (unsigned short k = 0; k < inner.NumV(); ++k) EXPECT_TRUE(Same(inner[k], Mark(s, k, 4)));
  }
  // Four rows for s1, s2, s4 and s5: the standard quads add none, so row r is not surface r.
  ASSERT_EQ(g.NonStdSurface.NumNonStdSurface(), 4u);
  for (unsigned long r = 0; r < 4; ++r) {
    SCOPED_TRACE(testing::Message() << "non-standard row " << r);
    const auto axis = g.NonStdSurface.AryAxis()[r];
    ASSERT_EQ(axis.NumV(), kNonStdAxisLen[r]);
    EXPECT_EQ(g.NonStdSurface[r].NumAxis, kNonStdAxisLen[r]);
    EXPECT_EQ(g.NonStdSurface[r].Axis, axis.Get());
    for (unsigned short k = 0; k < axis.NumV(); ++k) {
      EXPECT_TRUE(Same(axis[k].MainAxis(), Mark(r, k, 5)));
      EXPECT_TRUE(Same(axis[k].SubAxis(), Mark(r, k, 6)));
    }
  }
  // The topology travels with the rows, so its vertex data must match the fixture too.
  ASSERT_EQ(obj.Topo.Vertex.NumVertex(), kNumVertex);
  for (unsigned long v = 0; v < kNumVertex; ++v) {
    EXPECT_TRUE(Same(obj.Topo.Vertex[v].CagePos, VemoVec3(static_cast<double>(v), 1.5, 2.0)));
  }
}

// Each test gets a freshly built topology, so a test that changes it cannot affect another.
class VemoElmObjSrcParamRows : public testing::Test {
 protected:
  VemoElmObjSrcParamRows() : topo(BuildTopo(kSurface, kEdge, kNumVertex)) {}
  VemoTopoN_Object topo;
};

TEST_F(VemoElmObjSrcParamRows, SizingGivesEveryRowItsKindsLengthAndOwnSlots) {
  VemoElmObjSrcParam_Object_IF handle;
  // Sizes every row from the topology and copies the topology into the object.
  handle.Object().Reset(topo);
  FillRows(handle.Object());  // overlapping rows would overwrite each other's marks
  ExpectFixtureRows(handle.Object());
  // The object holds its own copy of the topology, not the one it was sized from.
  EXPECT_NE(handle.Object().Geom.Edge.Topo(), &topo.Edge);
}

// The static count rules take a topology part and fill one count per edge or surface, or per
// non-standard surface for the packed axis rows.
TEST_F(VemoElmObjSrcParamRows, CountRulesFillOneCountPerElement) {
  VemoElmObjSrcParam_Edge::NumOuterInfo outer;
  VemoElmObjSrcParam_Edge::NumAxisInfo axis;
  VemoElmObjSrcParam_Edge::NumOuterAry(&topo.Edge, outer);
  VemoElmObjSrcParam_Edge::NumAxisAry(&topo.Edge, axis);
  ASSERT_EQ(outer.Num(), kEdge.size());
  ASSERT_EQ(axis.Num(), kEdge.size());
  for (unsigned long e = 0; e < kEdge.size(); ++e) {
    EXPECT_EQ(outer[e], kEdge[e].numOuter) << "edge " << e;
    EXPECT_EQ(axis[e], kEdge[e].numAxis) << "edge " << e;
    // The single-edge form must agree with the array form for every edge.
    EXPECT_EQ(VemoElmObjSrcParam_Edge::NumAxis(&topo.Edge, e), kEdge[e].numAxis) << "edge " << e;
  }
  VemoElmObjSrcParam_Surface::NumInnerInfo inner;
  VemoElmObjSrcParam_Surface::NumInnerAry(&topo.Surface, inner);
  ASSERT_EQ(inner.Num(), kSurface.size());
  for (unsigned long s = 0; s < kSurface.size(); ++s) EXPECT_EQ(inner[s], kInnerLen[s]);

  VemoElmObjSrcParam_NonStdSurface::NumAxisInfo nonStd;
  VemoElmObjSrcParam_NonStdSurface::NumAxisAry(&topo.Surface, nonStd);
  ASSERT_EQ(nonStd.Num(), 4u);
  EXPECT_EQ(VemoElmObjSrcParam_NonStdSurface::NumNonStd(&topo.Surface), 4u);
  for (unsigned long r = 0; r < 4; ++r) EXPECT_EQ(nonStd[r], kNonStdAxisLen[r]);

  // Unknown kinds give the invalid count.
  EXPECT_EQ(VemoElmObjSrcParam_Edge::NumOuter(7), gVemoNoShort);
  EXPECT_EQ(VemoElmObjSrcParam_Surface::NumInner(7, 4), gVemoNoShort);
  EXPECT_EQ(VemoElmObjSrcParam_NonStdSurface::NumAxis(0, 4), gVemoNoShort);
}

// Reset with no argument clears geometry and topology alike, and the parts' topology pointers fall
// back to null.
TEST_F(VemoElmObjSrcParamRows, ResetEmptiesEverything) {
  VemoElmObjSrcParam_Object obj;
  obj.Reset(topo);
  obj.Reset();
  EXPECT_EQ(obj.Geom.Edge.NumEdge(), 0u);
  EXPECT_EQ(obj.Geom.Edge.AryOuter().NumRow(), 0u);
  EXPECT_EQ(obj.Geom.Edge.Topo(), nullptr);
  EXPECT_EQ(obj.Geom.Surface.NumSurface(), 0u);
  EXPECT_EQ(obj.Geom.Surface.Topo(), nullptr);
  EXPECT_EQ(obj.Geom.NonStdSurface.NumNonStdSurface(), 0u);
  EXPECT_EQ(obj.Topo.Vertex.NumVertex(), 0u);
  EXPECT_EQ(obj.Topo.Surface.NumSurface(), 0u);
}

TEST_F(VemoElmObjSrcParamRows, HandleCopyOutlivesItsSource) {
  // Holding the source in a unique_ptr lets the test free it before the copies are read.
  auto source = std::make_unique<VemoElmObjSrcParam_Object_IF>();
  source->Object().Reset(topo);
  FillRows(source->Object());

  // Exercises both the copy constructor and copy assignment from the same filled source.
  VemoElmObjSrcParam_Object_IF copy(*source);
  VemoElmObjSrcParam_Object_IF assigned;
  assigned = *source;
  source.reset();  // a copy pointing into the source would now read freed memory

  ExpectFixtureRows(copy.Object());
  ExpectFixtureRows(assigned.Object());
  // The two copies must be distinct objects, or the change below would show in both.
  EXPECT_NE(&copy.Object(), &assigned.Object());

  // Changing one copy leaves the other alone.
  copy.Object().Geom.Surface[1].Inner[50] = VemoVec3(-1.0, -1.0, -1.0);
  // Slot 50 is the last of the pentagon's 51 inner slots. Changing it and a vertex in one copy
  // must leave the other copy's values as FillRows wrote them.
  copy.Object().Topo.Vertex[0].CagePos = VemoVec3(-2.0, -2.0, -2.0);
  EXPECT_TRUE(Same(assigned.Object().Geom.Surface[1].Inner[50], Mark(1, 50, 4)));
  EXPECT_TRUE(Same(assigned.Object().Topo.Vertex[0].CagePos, VemoVec3(0.0, 1.5, 2.0)));
}

// Self-copy at every level: object, geometry, edge, surface, non-standard part and handle. A Reset
// that released its own rows before reading the source would lose the marks that ExpectFixtureRows
// checks.
TEST_F(VemoElmObjSrcParamRows, CopyingOntoItselfChangesNothing) {
  VemoElmObjSrcParam_Object_IF handle;
  handle.Object().Reset(topo);
  FillRows(handle.Object());
  VemoElmObjSrcParam_Object& obj = handle.Object();
  obj.Reset(obj);
  obj.Geom.Reset(obj.Geom);
  obj.Geom.Edge.Reset(obj.Geom.Edge);
  obj.Geom.Surface.Reset(obj.Geom.Surface);
  obj.Geom.NonStdSurface.Reset(obj.Geom.NonStdSurface);
  // same aliases handle, so the assignment below is a self-assignment.
  VemoElmObjSrcParam_Object_IF& same = handle;
  handle = same;
  ExpectFixtureRows(handle.Object());
}

// A part copied on its own keeps pointing at the source object's topology, since it has none of
// its own, but it allocates fresh rows.
TEST_F(VemoElmObjSrcParamRows, PartCopyKeepsTheSourcesTopologyAndOwnsItsRows) {
  VemoElmObjSrcParam_Object obj;
  obj.Reset(topo);
  FillRows(obj);
  VemoElmObjSrcParam_Edge edge(obj.Geom.Edge);
  VemoElmObjSrcParam_Surface surface(obj.Geom.Surface);
  EXPECT_EQ(edge.Topo(), &obj.Topo.Edge);
  EXPECT_EQ(surface.Topo(), &obj.Topo.Surface);
  // Edge 4 is extended, so Outer[4] is the last of its 5 slots. Surface 5 is the UV pair, so
  // Inner[35] is the last of its 36 slots.
  EXPECT_NE(edge[4].Outer, obj.Geom.Edge[4].Outer);
  EXPECT_NE(surface[5].Inner, obj.Geom.Surface[5].Inner);
  EXPECT_TRUE(Same(edge[4].Outer[4], Mark(4, 4, 1)));
  EXPECT_TRUE(Same(surface[5].Inner[35], Mark(5, 35, 4)));
}

// Copies size their rows from the records' count words (through the surface kind for inner
// rows), not from the source's row index; they copy only what both rows hold.
TEST_F(VemoElmObjSrcParamRows, CopyTakesRowLengthsFromTheCountWords) {
  VemoElmObjSrcParam_Object obj;
  obj.Reset(topo);
  FillRows(obj);
  // Lowering the count word to 3 must give the copy a 3-slot row; only slots 0 to 2 are copied
  // from the source's 5.
  obj.Geom.NonStdSurface[0].NumAxis = 3;     // the pentagon's row holds 5
  // Only the geometry record's corner count enters the inner-row length. This topology change must
  // have no effect.
  obj.Topo.Surface[1].NumSurfaceVertex = 6;  // not what sizes the copy
  obj.Geom.Surface[1].NumSurfaceVertex = 4;  // pentagon row of 51 read as a 4-gon: 41

  const VemoElmObjSrcParam_NonStdSurface nonStd(obj.Geom.NonStdSurface);
  // Row 0 of the copy takes its length from the edited count word, 3, not from the source's 5-slot
  // row.
  EXPECT_EQ(nonStd.AryAxis()[0].NumV(), 3);
  EXPECT_EQ(nonStd[0].NumAxis, 3);
  EXPECT_TRUE(Same(nonStd[0].Axis[2].MainAxis(), Mark(0, 2, 5)));
  // Row 1 still has its own count of 1, so editing one record leaves the others alone.
  EXPECT_EQ(nonStd.AryAxis()[1].NumV(), 1);

  const VemoElmObjSrcParam_Surface surface(obj.Geom.Surface);
  // The pentagon's inner row read as a 4-gon gives 41 slots. The copy takes slots 0 to 40 from the
  // source's 51, so slot 40 still holds its mark.
  EXPECT_EQ(surface.AryInner()[1].NumV(), 41);
  EXPECT_TRUE(Same(surface[1].Inner[40], Mark(1, 40, 4)));
  // Surface 2, the U pair, keeps its 22 slots.
  EXPECT_EQ(surface.AryInner()[2].NumV(), 22);
}

// The accessor is built from the handle while its object is still empty. It must read through the
// handle at each call to see the later Reset.
TEST_F(VemoElmObjSrcParamRows, VertexAccessorFollowsTheHandlesObject) {
  VemoElmObjSrcParam_Object_IF handle;
  const VemoElmObjSrcParam_Vertex_Access access(handle);
  EXPECT_EQ(access.NumVertex(), 0u);
  handle.Object().Reset(topo);  // bound before the object is filled
  ASSERT_EQ(access.NumVertex(), kNumVertex);
  for (unsigned long v = 0; v < kNumVertex; ++v) {
    EXPECT_TRUE(Same(access.GetCagePos(v), VemoVec3(static_cast<double>(v), 1.5, 2.0)));
  }
}

// --- Extended sides ---

struct ExtendCase {
  // Surface kind under test; 2 is a U pair, 3 a V pair, 4 a UV pair.
  unsigned char kind;
  std::vector<unsigned char> subType;
  bool extended[4];  // sides 0 Bottom, 1 Right, 2 Top, 3 Left
};

// Each case becomes the surface with the same index. For a UV pair the first byte chooses the U
// sides 0 and 2, as for kind 2, and the second byte chooses the V sides 3 and 1, as for kind 3. So
// {0, 1} extends side 0 (U left) and side 1 (V top).
const ExtendCase kExtend[] = {
    {0, {}, {false, false, false, false}},
    {2, {0}, {true, false, false, false}},  // PairU_Left: only side 0
    {2, {1}, {false, false, true, false}},  // PairU_Right: only side 2
    {2, {2}, {true, false, true, false}},   // PairU_All
    {2, {3}, {true, false, true, false}},   // any other byte extends both
    {2, {}, {true, false, true, false}},    // no sub-type row: read as unset
    {3, {0}, {false, false, false, true}},  // PairV_Bottom: only side 3
    {3, {1}, {false, true, false, false}},  // PairV_Top: only side 1
    {3, {2}, {false, true, false, true}},   // PairV_All
    {4, {0, 0}, {true, false, false, true}},
    {4, {1, 1}, {false, true, true, false}},
    {4, {0, 1}, {true, true, false, false}},
    {4, {1, 0}, {false, false, true, true}},
    {4, {2, 2}, {true, true, true, true}},
    {4, {2, 0}, {true, false, true, true}},
    {4, {0}, {true, true, false, true}},    // second byte missing: read as unset
    {5, {}, {false, false, false, false}},  // unknown kind
};

// Every case becomes a 4-corner surface in kExtend order, then a 5-gon is appended at index
// std::size(kExtend). No edges are needed.
TEST(VemoElmObjSrcParamExtend, EverySideOfEveryKindAndSubType) {
  std::vector<SurfaceSpec> surfaces;
  for (const ExtendCase& c : kExtend) {
    surfaces.push_back({c.kind, 4, c.subType});
  }
  // An n-gon of 5 sides: every side is extended.
  surfaces.push_back({1, 5, {}});
  // The extended-side test reads only the topology.
  VemoTopoN_Object topo = BuildTopo(surfaces, {}, 4);
  VemoElmObjSrcParam_Object obj;
  obj.Topo.Reset(topo);

  for (unsigned long s = 0; s < std::size(kExtend); ++s) {
    for (unsigned short side = 0; side < 4; ++side) {
      EXPECT_EQ(obj.IsExtendSmooth(s, side), kExtend[s].extended[side])
          << "case " << s << " (kind " << int(kExtend[s].kind) << ") side " << side;
    }
  }
  const unsigned long ngon = std::size(kExtend);
  // The n-gon has 5 sides, so side 4 is valid here, unlike on the quads.
  for (unsigned short side = 0; side < 5; ++side) EXPECT_TRUE(obj.IsExtendSmooth(ngon, side));

  // The per-kind forms answer the same as the dispatcher for their kind.
  for (unsigned long s = 0; s < std::size(kExtend); ++s) {
    for (unsigned short side = 0; side < 4; ++side) {
      const bool want = kExtend[s].extended[side];
      switch (kExtend[s].kind) {
        case 2:
          EXPECT_EQ(obj.IsExtendSmooth_PairNPolyU(s, side), want);
          break;
        case 3:
          EXPECT_EQ(obj.IsExtendSmooth_PairNPolyV(s, side), want);
          break;
        case 4:
          EXPECT_EQ(obj.IsExtendSmooth_PairNPolyUV(s, side), want);
          break;
        default:
          break;
      }
    }
  }
}

// --- Inner slots of a side ---

using SideFn = unsigned char (*)(unsigned short);
using I = VemoElmObjInfo_SurfaceInner;
using P = VemoElmObjSrcParam_Object;

// Pairs a side function with a side and the slot it must give, as a literal and by name, so a
// renumbering on either side fails.
struct InnerCase {
  const char* name;
  SideFn fn;
  unsigned short side;
  unsigned char expected;  // the slot number, written out
  unsigned char slot;      // the same slot by its name
};

// Standard quads give 2*side for start and 2*side+1 for end. U extension gives slots 0 to 4 on
// side 0 and 7 to 11 on side 2, one per station. UV pairs put U sides at 0 to 4 and 7 to 11, and V
// sides at 20 to 24 and 27 to 31.
const InnerCase kInner[] = {
    {"StdStart Standard", P::StandardInnerNoStart_Vec_Standard, 0, 0, I::Std_BottomStart_Vec()},
    {"StdStart Standard", P::StandardInnerNoStart_Vec_Standard, 1, 2, I::Std_RightStart_Vec()},
    {"StdStart Standard", P::StandardInnerNoStart_Vec_Standard, 2, 4, I::Std_TopStart_Vec()},
    {"StdStart Standard", P::StandardInnerNoStart_Vec_Standard, 3, 6, I::Std_LeftStart_Vec()},
    {"StdEnd Standard", P::StandardInnerNoEnd_Vec_Standard, 0, 1, I::Std_BottomEnd_Vec()},
    {"StdEnd Standard", P::StandardInnerNoEnd_Vec_Standard, 1, 3, I::Std_RightEnd_Vec()},
    {"StdEnd Standard", P::StandardInnerNoEnd_Vec_Standard, 2, 5, I::Std_TopEnd_Vec()},
    {"StdEnd Standard", P::StandardInnerNoEnd_Vec_Standard, 3, 7, I::Std_LeftEnd_Vec()},

    {"StdStart U", P::StandardInnerNoStart_Vec_PairNPolyU, 0, 14,
     I::PairU_OverlayBottomStart_Vec()},
    {"StdStart U", P::StandardInnerNoStart_Vec_PairNPolyU, 1, 5, I::PairU_RightStart_Vec()},
    {"StdStart U", P::StandardInnerNoStart_Vec_PairNPolyU, 2, 16, I::PairU_OverlayTopStart_Vec()},
    {"StdStart U", P::StandardInnerNoStart_Vec_PairNPolyU, 3, 12, I::PairU_LeftStart_Vec()},
    {"StdEnd U", P::StandardInnerNoEnd_Vec_PairNPolyU, 0, 15, I::PairU_OverlayBottomEnd_Vec()},
    {"StdEnd U", P::StandardInnerNoEnd_Vec_PairNPolyU, 1, 6, I::PairU_RightEnd_Vec()},
    {"StdEnd U", P::StandardInnerNoEnd_Vec_PairNPolyU, 2, 17, I::PairU_OverlayTopEnd_Vec()},
    {"StdEnd U", P::StandardInnerNoEnd_Vec_PairNPolyU, 3, 13, I::PairU_LeftEnd_Vec()},

    {"StdStart V", P::StandardInnerNoStart_Vec_PairNPolyV, 0, 0, I::PairV_BottomStart_Vec()},
    {"StdStart V", P::StandardInnerNoStart_Vec_PairNPolyV, 1, 14, I::PairV_OverlayRightStart_Vec()},
    {"StdStart V", P::StandardInnerNoStart_Vec_PairNPolyV, 2, 7, I::PairV_TopStart_Vec()},
    {"StdStart V", P::StandardInnerNoStart_Vec_PairNPolyV, 3, 16, I::PairV_OverlayLeftStart_Vec()},
    {"StdEnd V", P::StandardInnerNoEnd_Vec_PairNPolyV, 0, 1, I::PairV_BottomEnd_Vec()},
    {"StdEnd V", P::StandardInnerNoEnd_Vec_PairNPolyV, 1, 15, I::PairV_OverlayRightEnd_Vec()},
    {"StdEnd V", P::StandardInnerNoEnd_Vec_PairNPolyV, 2, 8, I::PairV_TopEnd_Vec()},
    {"StdEnd V", P::StandardInnerNoEnd_Vec_PairNPolyV, 3, 17, I::PairV_OverlayLeftEnd_Vec()},

    {"StdStart UV", P::StandardInnerNoStart_Vec_PairNPolyUV, 0, 18, I::PairUV_V_BottomStart_Vec()},
    {"StdStart UV", P::StandardInnerNoStart_Vec_PairNPolyUV, 1, 5, I::PairUV_U_RightStart_Vec()},
    {"StdStart UV", P::StandardInnerNoStart_Vec_PairNPolyUV, 2, 25, I::PairUV_V_TopStart_Vec()},
    {"StdStart UV", P::StandardInnerNoStart_Vec_PairNPolyUV, 3, 12, I::PairUV_U_LeftStart_Vec()},
    {"StdEnd UV", P::StandardInnerNoEnd_Vec_PairNPolyUV, 0, 19, I::PairUV_V_BottomEnd_Vec()},
    {"StdEnd UV", P::StandardInnerNoEnd_Vec_PairNPolyUV, 1, 6, I::PairUV_U_RightEnd_Vec()},
    {"StdEnd UV", P::StandardInnerNoEnd_Vec_PairNPolyUV, 2, 26, I::PairUV_V_TopEnd_Vec()},
    {"StdEnd UV", P::StandardInnerNoEnd_Vec_PairNPolyUV, 3, 13, I::PairUV_U_LeftEnd_Vec()},

    {"ExtStart U", P::ExtensionInnerNoStart_Vec_PairNPolyU, 0, 0, I::PairU_BottomStart_Vec()},
    {"ExtStart U", P::ExtensionInnerNoStart_Vec_PairNPolyU, 2, 7, I::PairU_TopStart_Vec()},
    {"ExtStartMid U", P::ExtensionInnerNoStartMid_Vec_PairNPolyU, 0, 1,
     I::PairU_BottomStartMid_Vec()},
    {"ExtStartMid U", P::ExtensionInnerNoStartMid_Vec_PairNPolyU, 2, 8, I::PairU_TopStartMid_Vec()},
    {"ExtCenter U", P::ExtensionInnerNoCenter_Pos_PairNPolyU, 0, 2, I::PairU_BottomCenter_Pos()},
    {"ExtCenter U", P::ExtensionInnerNoCenter_Pos_PairNPolyU, 2, 9, I::PairU_TopCenter_Pos()},
    {"ExtEndMid U", P::ExtensionInnerNoEndMid_Vec_PairNPolyU, 0, 3, I::PairU_BottomEndMid_Vec()},
    {"ExtEndMid U", P::ExtensionInnerNoEndMid_Vec_PairNPolyU, 2, 10, I::PairU_TopEndMid_Vec()},
    {"ExtEnd U", P::ExtensionInnerNoEnd_Vec_PairNPolyU, 0, 4, I::PairU_BottomEnd_Vec()},
    {"ExtEnd U", P::ExtensionInnerNoEnd_Vec_PairNPolyU, 2, 11, I::PairU_TopEnd_Vec()},

    {"ExtStart V", P::ExtensionInnerNoStart_Vec_PairNPolyV, 1, 2, I::PairV_RightStart_Vec()},
    {"ExtStart V", P::ExtensionInnerNoStart_Vec_PairNPolyV, 3, 9, I::PairV_LeftStart_Vec()},
    {"ExtStartMid V", P::ExtensionInnerNoStartMid_Vec_PairNPolyV, 1, 3,
     I::PairV_RightStartMid_Vec()},
    {"ExtStartMid V", P::ExtensionInnerNoStartMid_Vec_PairNPolyV, 3, 10,
     I::PairV_LeftStartMid_Vec()},
    {"ExtCenter V", P::ExtensionInnerNoCenter_Pos_PairNPolyV, 1, 4, I::PairV_RightCenter_Pos()},
    {"ExtCenter V", P::ExtensionInnerNoCenter_Pos_PairNPolyV, 3, 11, I::PairV_LeftCenter_Pos()},
    {"ExtEndMid V", P::ExtensionInnerNoEndMid_Vec_PairNPolyV, 1, 5, I::PairV_RightEndMid_Vec()},
    {"ExtEndMid V", P::ExtensionInnerNoEndMid_Vec_PairNPolyV, 3, 12, I::PairV_LeftEndMid_Vec()},
    {"ExtEnd V", P::ExtensionInnerNoEnd_Vec_PairNPolyV, 1, 6, I::PairV_RightEnd_Vec()},
    {"ExtEnd V", P::ExtensionInnerNoEnd_Vec_PairNPolyV, 3, 13, I::PairV_LeftEnd_Vec()},

    {"ExtStart UV", P::ExtensionInnerNoStart_Vec_PairNPolyUV, 0, 0, I::PairUV_U_BottomStart_Vec()},
    {"ExtStart UV", P::ExtensionInnerNoStart_Vec_PairNPolyUV, 1, 20, I::PairUV_V_RightStart_Vec()},
    {"ExtStart UV", P::ExtensionInnerNoStart_Vec_PairNPolyUV, 2, 7, I::PairUV_U_TopStart_Vec()},
    {"ExtStart UV", P::ExtensionInnerNoStart_Vec_PairNPolyUV, 3, 27, I::PairUV_V_LeftStart_Vec()},
    {"ExtStartMid UV", P::ExtensionInnerNoStartMid_Vec_PairNPolyUV, 0, 1,
     I::PairUV_U_BottomStartMid_Vec()},
    {"ExtStartMid UV", P::ExtensionInnerNoStartMid_Vec_PairNPolyUV, 1, 21,
     I::PairUV_V_RightStartMid_Vec()},
    {"ExtStartMid UV", P::ExtensionInnerNoStartMid_Vec_PairNPolyUV, 2, 8,
     I::PairUV_U_TopStartMid_Vec()},
    {"ExtStartMid UV", P::ExtensionInnerNoStartMid_Vec_PairNPolyUV, 3, 28,
     I::PairUV_V_LeftStartMid_Vec()},
    {"ExtCenter UV", P::ExtensionInnerNoCenter_Pos_PairNPolyUV, 0, 2,
     I::PairUV_U_BottomCenter_Pos()},
    {"ExtCenter UV", P::ExtensionInnerNoCenter_Pos_PairNPolyUV, 1, 22,
     I::PairUV_V_RightCenter_Pos()},
    {"ExtCenter UV", P::ExtensionInnerNoCenter_Pos_PairNPolyUV, 2, 9, I::PairUV_U_TopCenter_Pos()},
    {"ExtCenter UV", P::ExtensionInnerNoCenter_Pos_PairNPolyUV, 3, 29,
     I::PairUV_V_LeftCenter_Pos()},
    {"ExtEndMid UV", P::ExtensionInnerNoEndMid_Vec_PairNPolyUV, 0, 3,
     I::PairUV_U_BottomEndMid_Vec()},
    {"ExtEndMid UV", P::ExtensionInnerNoEndMid_Vec_PairNPolyUV, 1, 23,
     I::PairUV_V_RightEndMid_Vec()},
    {"ExtEndMid UV", P::ExtensionInnerNoEndMid_Vec_PairNPolyUV, 2, 10, I::PairUV_U_TopEndMid_Vec()},
    {"ExtEndMid UV", P::ExtensionInnerNoEndMid_Vec_PairNPolyUV, 3, 30,
     I::PairUV_V_LeftEndMid_Vec()},
    {"ExtEnd UV", P::ExtensionInnerNoEnd_Vec_PairNPolyUV, 0, 4, I::PairUV_U_BottomEnd_Vec()},
    {"ExtEnd UV", P::ExtensionInnerNoEnd_Vec_PairNPolyUV, 1, 24, I::PairUV_V_RightEnd_Vec()},
    {"ExtEnd UV", P::ExtensionInnerNoEnd_Vec_PairNPolyUV, 2, 11, I::PairUV_U_TopEnd_Vec()},
    {"ExtEnd UV", P::ExtensionInnerNoEnd_Vec_PairNPolyUV, 3, 31, I::PairUV_V_LeftEnd_Vec()},
};

// Each call is compared twice, against the literal slot and against the named slot.
TEST(VemoElmObjSrcParamInnerNo, EveryKindAndSideGivesItsNamedSlot) {
  for (const InnerCase& c : kInner) {
    EXPECT_EQ(c.fn(c.side), c.expected) << c.name << " side " << c.side;
    EXPECT_EQ(c.fn(c.side), c.slot) << c.name << " side " << c.side;
  }
}

// A U pair does not split sides 1 or 3, a V pair does not split sides 0 or 2, and side 4 is past a
// quad; each gives the invalid byte.
TEST(VemoElmObjSrcParamInnerNo, SidesAKindDoesNotSplitHaveNoSlot) {
  EXPECT_EQ(P::ExtensionInnerNoStart_Vec_PairNPolyU(1), gVemoNoByte);
  EXPECT_EQ(P::ExtensionInnerNoEnd_Vec_PairNPolyU(3), gVemoNoByte);
  EXPECT_EQ(P::ExtensionInnerNoCenter_Pos_PairNPolyV(0), gVemoNoByte);
  EXPECT_EQ(P::ExtensionInnerNoEndMid_Vec_PairNPolyV(2), gVemoNoByte);
  EXPECT_EQ(P::StandardInnerNoStart_Vec_Standard(4), gVemoNoByte);
}

// Every station of every pair kind: a side the kind splits has a slot, any other side (a whole
// side, or one past 3) has none.
TEST(VemoElmObjSrcParamInnerNo, EveryStationHasSlotsExactlyOnTheSplitSides) {
  // Stations in order: start, start-mid, center, end-mid, end; split marks the sides each kind
  // divides.
  struct {
    const char* kind;
    bool split[4];
    SideFn station[5];
  } kinds[] = {
      {"U",
       {true, false, true, false},
       {P::ExtensionInnerNoStart_Vec_PairNPolyU, P::ExtensionInnerNoStartMid_Vec_PairNPolyU,
        P::ExtensionInnerNoCenter_Pos_PairNPolyU, P::ExtensionInnerNoEndMid_Vec_PairNPolyU,
        P::ExtensionInnerNoEnd_Vec_PairNPolyU}},
      {"V",
       {false, true, false, true},
       {P::ExtensionInnerNoStart_Vec_PairNPolyV, P::ExtensionInnerNoStartMid_Vec_PairNPolyV,
        P::ExtensionInnerNoCenter_Pos_PairNPolyV, P::ExtensionInnerNoEndMid_Vec_PairNPolyV,
        P::ExtensionInnerNoEnd_Vec_PairNPolyV}},
      {"UV",
       {true, true, true, true},
       {P::ExtensionInnerNoStart_Vec_PairNPolyUV, P::ExtensionInnerNoStartMid_Vec_PairNPolyUV,
        P::ExtensionInnerNoCenter_Pos_PairNPolyUV, P::ExtensionInnerNoEndMid_Vec_PairNPolyUV,
        P::ExtensionInnerNoEnd_Vec_PairNPolyUV}},
  };
  for (const auto& k : kinds) {
    for (unsigned short st = 0; st < 5; ++st) {
      // Sides 4 and 5 lie past a quad's four sides and must give no slot.
      for (unsigned short side = 0; side < 6; ++side) {
        // Testing side < 4 first keeps k.split from being read out of range.
        const bool split = side < 4 && k.split[side];
        EXPECT_EQ(k.station[st](side) != gVemoNoByte, split)
            << k.kind << " station " << st << " side " << side;
      }
    }
  }
}

// An n-polygon's side i has five rim slots at 5*i plus the station offset; for example, side 3 at
// end-mid gives 18.
TEST(VemoElmObjSrcParamInnerNo, NPolygonSideIsItsRimGroupWhateverTheSurface) {
  using NFn = unsigned char (*)(unsigned long, unsigned short);
  struct {
    NFn fn;
    unsigned char offset;
    unsigned char (*named)(unsigned short, unsigned short);
  } rim[] = {
      {P::ExtensionInnerNoStart_Vec_NPolygon, 0, I::NPoly_RimLeft_Vec},
      {P::ExtensionInnerNoStartMid_Vec_NPolygon, 1, I::NPoly_RimLeftMid_Vec},
      {P::ExtensionInnerNoCenter_Pos_NPolygon, 2, I::NPoly_RimCenter_Pos},
      {P::ExtensionInnerNoEndMid_Vec_NPolygon, 3, I::NPoly_RimRightMid_Vec},
      {P::ExtensionInnerNoEnd_Vec_NPolygon, 4, I::NPoly_RimRight_Vec},
  };
  // 25 sides, passed as the side count to the named slot functions.
  constexpr unsigned short n = 25;
  for (const auto& r : rim) {
    for (unsigned short i = 0; i < n; ++i) {
      EXPECT_EQ(r.fn(0, i), 5 * i + r.offset) << "side " << i;
      EXPECT_EQ(r.fn(0, i), r.named(i, n)) << "side " << i;
      // Surface 12345 must give the same slot as surface 0, so the surface index does not enter
      // the result.
      EXPECT_EQ(r.fn(12345, i), r.fn(0, i)) << "side " << i;
    }
  }
}

}  // namespace
