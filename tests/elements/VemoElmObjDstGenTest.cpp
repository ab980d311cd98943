// Tests of the made-parameters object: rows sized from a topology by edge and surface kind,
// non-standard rows numbered by running count, and deep copies independent of their source.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "elements/VemoElmObjDstGen_Object.h"
#include "foundation/VemoConst.h"
#include "support/VemoTestCompare.h"

namespace {

using vemotest::Same;

// The tests compare surface numbers against this, which is the value Pentagon and the fixtures put
// in a side or connection with no face.
constexpr unsigned long kNone = gVemoNoElement;
constexpr unsigned short kNoCorner = gVemoNoShort;

// One pentagon, fully linked: edge i runs from vertex i to vertex i+1 with the pentagon on
// side 0 and nothing on side 1; every vertex has the face's connection and the closing one.
// Its edges are extended (they border an n-gon) and open, so each has 5 outer points and 3
// frames.
VemoTopoN_Object Pentagon() {
  // One value serves as the vertex count, the edge count and the pentagon's corner count.
  constexpr unsigned long n = 5;
  const unsigned short numConnect[n] = {2, 2, 2, 2, 2};
  const bool noCrease[n] = {};
  const unsigned short numUnit[1] = {n};
  const bool noSubType[1] = {};
  VemoTopoN_Object t;
  // Sizes the pentagon as 5 vertices with 2 connections each, 5 edges and 1 surface of 5 units;
  // the all-false arrays mark no crease and no sub-type.
  t.Reset(n, numConnect, noCrease, 0, nullptr, n, 1, numUnit, noSubType, 0, nullptr);
  for (unsigned long v = 0; v < n; ++v) {
    // Wraps below zero: for v = 0, (0 + 5 - 1) % 5 gives 4, so vertex 0's closing connection
    // reaches vertex 4.
    const unsigned long prev = (v + n - 1) % n;
    // The third field is the surface number, 0 here: the pentagon's connection, at corner v.
    t.Vertex[v].Connect[0] = {v, 0, 0, static_cast<unsigned short>(v)};
    // kNone in the surface slot is what the pentagon test reads back from vertex 3 to check that
    // the rings were copied.
    t.Vertex[v].Connect[1] = {prev, 1, kNone, kNoCorner};
    t.Vertex[v].Pos = VemoVec3(static_cast<double>(v), 0.0, 0.0);
    t.Vertex[v].CagePos = t.Vertex[v].Pos;
    VemoTopoN_EdgeOne& e = t.Edge[v];
    e.Side[0] = {v, 0, 0, static_cast<unsigned short>(v)};
    // The side-1 record names the edge's end vertex, (v + 1) % 5, so edge 4 closes the ring back
    // to vertex 0.
    e.Side[1] = {(v + 1) % n, 1, kNone, kNoCorner};
    // Open edges are also set as creases, which matches the open-crease fixture rows, each with 3
    // frames for kind 1.
    e.IsSmooth = false;
    e.EdgeType = 1;
    t.Surface[0].Unit[v] = {v, 0, v, false};
  }
  // Kind 1 with 5 corners is the non-standard surface that the pentagon test expects to get 20
  // parameters, 5 frames and 11 positions.
  t.Surface[0].SurfaceType = 1;
  return t;
}

struct SurfaceSpec {
  unsigned char kind;
  unsigned short corners;
  // The fixture's values give 4 parameters per corner for kinds 0 and 1 (5 corners give 20), and
  // for kind 1 one frame per corner and 2 × corners + 1 positions (3 corners give 12, 3 and 7).
  unsigned short numParam, numAxis, numPos;  // expected row lengths (no non-standard row: 0)
};

struct EdgeSpec {
  unsigned char kind;
  bool smooth;
  unsigned long side0, side1;
  // In the fixture, kind 0 has 2 outer points and kind 1 has 5; a crease with surfaces on both
  // sides doubles the frames (1 to 2, 3 to 6).
  unsigned short numOuter, numAxis;  // expected row lengths
};

// Only the fields the sizing reads are set: kinds, corner counts, smooth flags, side surfaces.
VemoTopoN_Object BuildTopo(const std::vector<SurfaceSpec>& surfaces,
                           const std::vector<EdgeSpec>& edges) {
  std::vector<unsigned short> numUnit;
  for (const SurfaceSpec& s : surfaces) numUnit.push_back(s.corners);
  // The trailing () sets every flag to false; the extra element keeps the allocation non-empty
  // when no surfaces are given.
  std::unique_ptr<bool[]> noSubType(new bool[surfaces.size() + 1]());
  VemoTopoN_Object t;
  // Zero vertices and null connection arrays: the sizing reads only edges and surfaces, so no
  // vertex is built.
  t.Reset(0, nullptr, nullptr, 0, nullptr, edges.size(), surfaces.size(), numUnit.data(),
          noSubType.get(), 0, nullptr);
  for (unsigned long e = 0; e < edges.size(); ++e) {
    t.Edge[e].EdgeType = edges[e].kind;
    t.Edge[e].IsSmooth = edges[e].smooth;
    // Only the surface slot is filled; the other side fields stay 0 because the sizing does not
    // read them.
    t.Edge[e].Side[0] = {0, 0, edges[e].side0, 0};
    t.Edge[e].Side[1] = {0, 0, edges[e].side1, 0};
  }
  for (unsigned long s = 0; s < surfaces.size(); ++s) t.Surface[s].SurfaceType = surfaces[s].kind;
  return t;
}

// Surfaces 1, 2, 4, 5 and 6 are non-zero kinds, so the non-standard rows 0 to 4 belong to them in
// that order; surfaces 0 and 3 get none.
const std::vector<SurfaceSpec> kSurface = {
    {0, 4, 4, 0, 0},  {1, 5, 20, 5, 11}, {2, 4, 12, 1, 2}, {0, 4, 4, 0, 0},
    {3, 4, 12, 1, 2}, {4, 4, 20, 2, 4},  {1, 3, 12, 3, 7},
};

// The side numbers are indices into kSurface, and kNone marks the open side.
const std::vector<EdgeSpec> kEdge = {
    {0, true, 0, 3, 2, 1},       // standard smooth
    {0, false, 0, 3, 2, 2},      // standard crease between two surfaces
    {0, false, 0, kNone, 2, 1},  // standard crease, open
    {1, true, 1, 2, 5, 3},       // extended smooth between two surfaces
    {1, false, 1, 2, 5, 6},      // extended crease between two surfaces
    {1, false, kNone, 4, 5, 3},  // extended crease, open on side 0
    {1, false, 5, kNone, 5, 3},  // extended crease, open on side 1
};

// The row and slot go in x and y, and the tag in z tells apart the fields written into the same
// row and slot.
VemoVec3 Mark(unsigned long row, unsigned short k, double tag) {
  return VemoVec3(static_cast<double>(row), static_cast<double>(k), tag);
}

// A scalar mark unique to (row, slot, field, control point).
double Num(unsigned long row, unsigned short k, int field, int c) {
  // For example, row 4, slot 5, field 1, control point 3 gives 4000000 + 5000 + 10 + 3 = 4005013;
  // values stay distinct while slots stay below 1000 and control points below 10.
  return static_cast<double>(row) * 1e6 + k * 1e3 + field * 10 + c;
}

template <class Bezier>
void MarkBezier(Bezier& b, unsigned long row, unsigned short k, int field) {
  for (unsigned char c = 0; c < Bezier::NumCtrl; ++c) b[c] = Num(row, k, field, c);
}

template <class Bezier>
bool SameBezier(const Bezier& b, unsigned long row, unsigned short k, int field) {
  for (unsigned char c = 0; c < Bezier::NumCtrl; ++c) {
    if (b[c] != Num(row, k, field, c)) return false;
  }
  return true;
}

// Writes a distinct value into every field of every slot, through the records' row pointers.
void FillRows(VemoElmObjDstGen_Object& obj) {
  VemoElmObjDstGen_Geom& g = obj.Geom;
  for (unsigned long e = 0; e < g.Edge.NumEdge(); ++e) {
    // Loops run to each row's own length from AryOuter and AryAxis, so a row sized wrongly shows
    // up as a mismatch in ExpectFixtureRows and not as a write past the fixture length.
    for (unsigned short k = 0; k < g.Edge.AryOuter()[e].NumV(); ++k)
      g.Edge[e].Outer[k] = Mark(e, k, 1);
    for (unsigned short k = 0; k < g.Edge.AryAxis()[e].NumV(); ++k) {
      VemoElmObjDstGen_EdgeAxis& a = g.Edge[e].Axis[k];
      a.QAxis = VemoAxis2(Mark(e, k, 2), Mark(e, k, 3));
      // The flag alternates so that a copy which loses it, or sets it to one value, fails the
      // check.
      a.EnableAxis = (k % 2) == 0;
      MarkBezier(a.Qz, e, k, 1);
    }
  }
  for (unsigned long s = 0; s < g.Surface.NumSurface(); ++s) {
    for (unsigned short k = 0; k < g.Surface.AryParam()[s].NumV(); ++k) {
      VemoElmObjDstGen_SurfaceParam& p = g.Surface[s].Param[k];
      MarkBezier(p.R0, s, k, 2);
      MarkBezier(p.R1, s, k, 3);
      MarkBezier(p.S0, s, k, 4);
      MarkBezier(p.S1, s, k, 5);
    }
  }
  for (unsigned long r = 0; r < g.NonStdSurface.NumNonStdSurface(); ++r) {
    VemoElmObjDstGen_NonStdSurfaceOne& one = g.NonStdSurface[r];
    // The records' own counts bound these loops, unlike the edge and surface rows, so
    // ExpectFixtureRows also checks that those counts equal the row lengths.
    for (unsigned short k = 0; k < one.NumAxis; ++k) {
      one.Axis[k].QAxis = VemoAxis2(Mark(r, k, 4), Mark(r, k, 5));
      MarkBezier(one.Axis[k].Qz, r, k, 6);
    }
    for (unsigned short k = 0; k < one.NumPos; ++k) one.Pos[k] = Mark(r, k, 6);
  }
}

// Every row has the fixture's length, every record points at its own row in this object and
// carries its counts, the geometry refers to this object's topology, and every field holds what
// FillRows wrote.
void ExpectFixtureRows(const VemoElmObjDstGen_Object& obj) {
  const VemoElmObjDstGen_Geom& g = obj.Geom;
  EXPECT_EQ(g.Edge.Topo(), &obj.Topo.Edge);
  EXPECT_EQ(g.Surface.Topo(), &obj.Topo.Surface);
  ASSERT_EQ(g.Edge.NumEdge(), kEdge.size());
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
      EXPECT_TRUE(Same(axis[k].QAxis.MainAxis(), Mark(e, k, 2)));
      EXPECT_TRUE(Same(axis[k].QAxis.SubAxis(), Mark(e, k, 3)));
      EXPECT_EQ(axis[k].EnableAxis, (k % 2) == 0);
      EXPECT_TRUE(SameBezier(axis[k].Qz, e, k, 1));
    }
  }
  ASSERT_EQ(g.Surface.NumSurface(), kSurface.size());
  // r counts only the non-standard surfaces passed so far, which makes it the row index of the
  // next one.
  unsigned long r = 0;
  for (unsigned long s = 0; s < kSurface.size(); ++s) {
    SCOPED_TRACE(testing::Message() << "surface " << s);
    const auto param = g.Surface.AryParam()[s];
    ASSERT_EQ(param.NumV(), kSurface[s].numParam);
    EXPECT_EQ(g.Surface[s].Param, param.Get());
    EXPECT_EQ(g.Surface[s].NumSurfaceVertex, kSurface[s].corners);
    for (unsigned short k = 0; k < param.NumV(); ++k) {
      EXPECT_TRUE(SameBezier(param[k].R0, s, k, 2));
      EXPECT_TRUE(SameBezier(param[k].R1, s, k, 3));
      EXPECT_TRUE(SameBezier(param[k].S0, s, k, 4));
      EXPECT_TRUE(SameBezier(param[k].S1, s, k, 5));
    }
    // Kind-0 surfaces own no non-standard row, so r does not advance for them.
    if (kSurface[s].kind == 0) continue;
    // The non-standard rows follow the non-standard surfaces in surface order.
    ASSERT_LT(r, g.NonStdSurface.NumNonStdSurface());
    const VemoElmObjDstGen_NonStdSurfaceOne& one = g.NonStdSurface[r];
    const auto axis = g.NonStdSurface.AryAxis()[r];
    const auto pos = g.NonStdSurface.AryPos()[r];
    ASSERT_EQ(axis.NumV(), kSurface[s].numAxis);
    ASSERT_EQ(pos.NumV(), kSurface[s].numPos);
    EXPECT_EQ(one.NumAxis, kSurface[s].numAxis);
    EXPECT_EQ(one.NumPos, kSurface[s].numPos);
    EXPECT_EQ(one.Axis, axis.Get());
    EXPECT_EQ(one.Pos, pos.Get());
    for (unsigned short k = 0; k < axis.NumV(); ++k) {
      EXPECT_TRUE(Same(axis[k].QAxis.MainAxis(), Mark(r, k, 4)));
      EXPECT_TRUE(Same(axis[k].QAxis.SubAxis(), Mark(r, k, 5)));
      EXPECT_TRUE(SameBezier(axis[k].Qz, r, k, 6));
    }
    for (unsigned short k = 0; k < pos.NumV(); ++k) EXPECT_TRUE(Same(pos[k], Mark(r, k, 6)));
    ++r;
  }
  // No non-standard row may remain beyond those owned by non-zero kinds.
  EXPECT_EQ(g.NonStdSurface.NumNonStdSurface(), r);
}

TEST(VemoElmObjDstGenPentagon, OneParamRowOf20AndANonStdRowOf5FramesAnd11Positions) {
  VemoElmObjDstGen_Object obj;
  obj.Reset(Pentagon());
  const VemoElmObjDstGen_Geom& g = obj.Geom;

  ASSERT_EQ(g.Surface.NumSurface(), 1u);
  // 4 parameters for each of the 5 corners.
  EXPECT_EQ(g.Surface.AryParam()[0].NumV(), 20);
  EXPECT_EQ(g.Surface[0].NumSurfaceVertex, 5);

  ASSERT_EQ(g.NonStdSurface.NumNonStdSurface(), 1u);
  EXPECT_EQ(g.NonStdSurface.AryAxis()[0].NumV(), 5);
  EXPECT_EQ(g.NonStdSurface.AryPos()[0].NumV(), 11);
  EXPECT_EQ(g.NonStdSurface[0].NumAxis, 5);
  EXPECT_EQ(g.NonStdSurface[0].NumPos, 11);

  ASSERT_EQ(g.Edge.NumEdge(), 5u);
  for (unsigned long e = 0; e < 5; ++e) {
    EXPECT_EQ(g.Edge.AryOuter()[e].NumV(), 5) << "edge " << e;
    EXPECT_EQ(g.Edge.AryAxis()[e].NumV(), 3) << "edge " << e;  // open: one frame per piece
  }
  // The topology is the object's own copy, with the pentagon's rings.
  EXPECT_EQ(g.Edge.Topo(), &obj.Topo.Edge);
  // A copy that dropped the ring data would not keep kNone on vertex 3's closing connection.
  EXPECT_EQ(obj.Topo.Vertex[3].Connect[1].SurfaceNo, kNone);
}

TEST(VemoElmObjDstGenCounts, EdgeFramesByKindSmoothnessAndSides) {
  const VemoTopoN_Object topo = BuildTopo(kSurface, kEdge);
  VemoElmObjDstGen_Edge::NumOuterInfo outer;
  VemoElmObjDstGen_Edge::NumAxisInfo axis;
  VemoElmObjDstGen_Edge::NumOuterAry(&topo.Edge, outer);
  VemoElmObjDstGen_Edge::NumAxisAry(&topo.Edge, axis);
  ASSERT_EQ(outer.Num(), kEdge.size());
  ASSERT_EQ(axis.Num(), kEdge.size());
  for (unsigned long e = 0; e < kEdge.size(); ++e) {
    EXPECT_EQ(VemoElmObjDstGen_Edge::NumAxis(&topo.Edge, e), kEdge[e].numAxis) << "edge " << e;
    EXPECT_EQ(axis[e], kEdge[e].numAxis) << "edge " << e;
    EXPECT_EQ(outer[e], kEdge[e].numOuter) << "edge " << e;
  }
  // Kind 7 appears in no fixture row, and the count comes back as the no-value marker.
  EXPECT_EQ(VemoElmObjDstGen_Edge::NumOuter(7), gVemoNoShort);
}

TEST(VemoElmObjDstGenCounts, NonStdRowsAreNumberedByRunningCount) {
  const VemoTopoN_Object topo = BuildTopo(kSurface, kEdge);
  VemoElmObjDstGen_NonStdSurface::NumAxisInfo axis;
  VemoElmObjDstGen_NonStdSurface::NumExtPosInfo pos;
  VemoElmObjDstGen_NonStdSurface::NumAxisAry(&topo.Surface, axis);
  VemoElmObjDstGen_NonStdSurface::NumExtPosAry(&topo.Surface, pos);
  VemoElmObjDstGen_Surface::NumParamInfo param;
  VemoElmObjDstGen_Surface::NumParamAry(&topo.Surface, param);

  // Five of the seven fixture surfaces have a non-zero kind.
  EXPECT_EQ(VemoElmObjDstGen_NonStdSurface::NumNonStdSurfaceLocal(&topo.Surface), 5u);
  ASSERT_EQ(axis.Num(), 5u);
  ASSERT_EQ(pos.Num(), 5u);
  ASSERT_EQ(param.Num(), kSurface.size());
  unsigned long r = 0;
  for (unsigned long s = 0; s < kSurface.size(); ++s) {
    EXPECT_EQ(param[s], kSurface[s].numParam) << "surface " << s;
    if (kSurface[s].kind == 0) continue;
    EXPECT_EQ(axis[r], kSurface[s].numAxis) << "surface " << s;
    EXPECT_EQ(pos[r], kSurface[s].numPos) << "surface " << s;
    ++r;
  }
  // A standard (kind 0) surface has no non-standard frames, so its count is the no-value marker.
  EXPECT_EQ(VemoElmObjDstGen_NonStdSurface::NumAxis(0, 4), gVemoNoShort);
  EXPECT_EQ(VemoElmObjDstGen_Surface::NumParam(7, 4), gVemoNoShort);
}

class VemoElmObjDstGenCopy : public testing::Test {
 protected:
  VemoElmObjDstGenCopy() : topo(BuildTopo(kSurface, kEdge)) {}
  VemoTopoN_Object topo;
};

TEST_F(VemoElmObjDstGenCopy, SizingGivesEveryRowItsOwnSlots) {
  VemoElmObjDstGen_Object obj;
  obj.Reset(topo);
  // FillRows fills rows in order, so if two rows shared slots the later marks would replace the
  // earlier ones.
  FillRows(obj);  // overlapping rows would overwrite each other's marks
  ExpectFixtureRows(obj);
  // The object keeps its own topology instead of pointing into the fixture's.
  EXPECT_NE(obj.Geom.Edge.Topo(), &topo.Edge);
}

TEST_F(VemoElmObjDstGenCopy, CopiesOutliveAndIgnoreTheirSource) {
  auto source = std::make_unique<VemoElmObjDstGen_Object>();
  source->Reset(topo);
  FillRows(*source);

  VemoElmObjDstGen_Object constructed(*source);
  VemoElmObjDstGen_Object reset;
  // The pentagon sizes differ from the fixture's, so any row left over from it would fail
  // ExpectFixtureRows.
  reset.Reset(Pentagon());  // overwritten whole by the copy
  reset.Reset(*source);
  VemoElmObjDstGen_Object assigned;
  assigned = *source;

  // Changes to the source after copying reach none of the copies.
  source->Geom.Edge[4].Axis[5].Qz[3] = -1.0;
  source->Geom.Surface[1].Param[19].S1[2] = -1.0;
  source->Geom.NonStdSurface[4].Pos[6] = VemoVec3(-1.0, -1.0, -1.0);
  // The fixture edge 0 is smooth, so the copies must still read true after this change.
  source->Topo.Edge[0].IsSmooth = false;
  source.reset();  // a copy pointing into the source would now read freed memory

  for (const VemoElmObjDstGen_Object* copy : {&constructed, &reset, &assigned}) {
    ExpectFixtureRows(*copy);
    EXPECT_TRUE(copy->Topo.Edge[0].IsSmooth);
  }
}

TEST_F(VemoElmObjDstGenCopy, CopyingOntoItselfChangesNothing) {
  VemoElmObjDstGen_Object obj;
  obj.Reset(topo);
  FillRows(obj);
  // Each level resets from itself: the object, the geometry and each part; then the object is
  // assigned to itself through a reference, and the marks must all survive.
  obj.Reset(obj);
  obj.Geom.Reset(obj.Geom);
  obj.Geom.Edge.Reset(obj.Geom.Edge);
  obj.Geom.Surface.Reset(obj.Geom.Surface);
  obj.Geom.NonStdSurface.Reset(obj.Geom.NonStdSurface);
  VemoElmObjDstGen_Object& same = obj;
  obj = same;
  ExpectFixtureRows(obj);
}

TEST_F(VemoElmObjDstGenCopy, PartCopiesKeepTheSourcesTopology) {
  VemoElmObjDstGen_Object obj;
  obj.Reset(topo);
  FillRows(obj);
  // Copying the geometry alone copies no topology, so its rows point at obj.Topo while they hold
  // their own slots.
  const VemoElmObjDstGen_Geom geom(obj.Geom);
  EXPECT_EQ(geom.Edge.Topo(), &obj.Topo.Edge);
  EXPECT_EQ(geom.Surface.Topo(), &obj.Topo.Surface);
  EXPECT_NE(geom.Edge[4].Axis, obj.Geom.Edge[4].Axis);
  // Non-standard row 1 belongs to surface 2, the second non-zero kind.
  EXPECT_NE(geom.NonStdSurface[1].Pos, obj.Geom.NonStdSurface[1].Pos);
  EXPECT_TRUE(SameBezier(geom.Edge[4].Axis[5].Qz, 4, 5, 1));
}

TEST_F(VemoElmObjDstGenCopy, ResetEmptiesEverything) {
  VemoElmObjDstGen_Object obj;
  obj.Reset(topo);
  // Clearing drops the topology link as well as the rows, so Topo() returns null.
  obj.Reset();
  EXPECT_EQ(obj.Geom.Edge.NumEdge(), 0u);
  EXPECT_EQ(obj.Geom.Edge.AryAxis().NumRow(), 0u);
  EXPECT_EQ(obj.Geom.Edge.Topo(), nullptr);
  EXPECT_EQ(obj.Geom.Surface.NumSurface(), 0u);
  EXPECT_EQ(obj.Geom.Surface.Topo(), nullptr);
  EXPECT_EQ(obj.Geom.NonStdSurface.NumNonStdSurface(), 0u);
  EXPECT_EQ(obj.Geom.NonStdSurface.AryPos().NumRow(), 0u);
  EXPECT_EQ(obj.Topo.Edge.NumEdge(), 0u);
  // Copying an empty object must give an empty object.
  const VemoElmObjDstGen_Object copy(obj);
  EXPECT_EQ(copy.Geom.Surface.NumSurface(), 0u);
}

}  // namespace
