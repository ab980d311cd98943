// Tessellation source: conversion from hand-built made parameters (field by field, levels 255,
// TessFlag 1), deep copies that own their rows and outlive their source, the sizing from
// explicit counts, the count rules and the accessors.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "elements/VemoElmObjDstGen_Object.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjSrcTess_Access.h"
#include "elements/VemoElmObjSrcTess_Object.h"
#include "elements/VemoElmObjSrcTess_Object_IF.h"
#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoConst.h"
#include "support/VemoTestCompare.h"

namespace {

using Tess = VemoElmObjSrcTess_Object;
using Handle = VemoElmObjSrcTess_Object_IF;
using Gen = VemoElmObjDstGen_Object;
using SK = VemoElmObjInfo_SurfaceKind;
using EK = VemoElmObjInfo_EdgeKind;
using vemotest::ExpectAxis;
using vemotest::ExpectVec;

// The sized part base carries no virtual functions, while the handle that owns the object must be
// deleted through its own virtual destructor; either assertion failing stops the build before any
// test runs.
static_assert(!std::is_polymorphic_v<VemoElmObjSrcTess_Object_Base>);
static_assert(std::is_base_of_v<VemoElmObjSrcTess_Object_Base, Tess>);
static_assert(std::has_virtual_destructor_v<Handle>);

// Used below as the surface number on the second side of every edge that has only one surface,
// which is what makes those edges open in the count rules.
constexpr unsigned long kNone = 0xFFFFFFFFUL;

// A quad (surface 0, a pair in V: its sides 1 and 3 are extended) and a pentagon (surface 1)
// sharing the crease edge 1:
//
//   3 ---- 2 ---- 6         quad corners 0 1 2 3, edges 0 1 2 3
//   |  s0  |  s1   \        pentagon corners 2 1 4 5 6, edges 1 (reversed) 4 5 6 7
//   0 ---- 1 ---- 4 - 5
//
// Every other edge is open. Every field that does not shape a row gets a distinct value.
struct HandBuilt {
  // Seven corners of the two faces in the drawing, eight edges around them and two surfaces, one
  // record each in the topology.
  static constexpr unsigned long kNumVertex = 7, kNumEdge = 8, kNumSurface = 2;
  // Row lengths worked out by hand from the kinds above.
  const std::vector<unsigned short> outer = {2, 5, 2, 5, 5, 5, 5, 5};
  // Edge 1 is an extended crease with a surface on both sides, so 6 frames; the standard open
  // edges 0 and 2 get 1 and the extended open edges 3 frames each.
  const std::vector<unsigned short> frames = {1, 6, 1, 3, 3, 3, 3, 3};
  // The pair in V with 4 corners takes 12 parameters and the 5-corner n-gon 20, the same values
  // the surface count rules test expects.
  const std::vector<unsigned short> params = {12, 20};
  // Surface 0 gives row 0 and surface 1 row 1: a pair in V has 1 frame, an n-gon with 5 corners
  // one per corner.
  const std::vector<unsigned short> nonStdFrames = {1, 5};
  // Position counts of the same two rows: 2 for the pair in V, 11 for the pentagon (2n+1 for n =
  // 5).
  const std::vector<unsigned short> nonStdPos = {2, 11};

  VemoTopoN_Object topo;
  Gen gen;
  // Starts at 1 and is raised before each use, so the first value handed out is 2 and no two
  // fields get the same number.
  double next = 1.0;

  // Every call gives a fresh value, so a field copied from the wrong slot reads back a different
  // number.
  double Next() { return next += 1.0; }
  // The three coordinates come from three separate calls; whichever order they run in, all three
  // values differ.
  VemoVec3 NextVec() { return VemoVec3(Next(), Next(), Next()); }

  // The topology must be complete before gen.Reset reads it, and FillGeometry walks only the
  // geometry rows that this Reset has sized.
  HandBuilt() {
    BuildTopology();
    gen.Reset(topo);
    FillGeometry();
  }

  void BuildTopology() {
    // Connection counts per vertex; the crease flags mark vertices 0, 1, 2 and 4, and those four
    // get the crease rows 2, 3, 3 and 2 in that order.
    const unsigned short numConnect[kNumVertex] = {2, 3, 3, 2, 2, 2, 2};
    const bool hasCrease[kNumVertex] = {true, true, true, false, true, false, false};
    const unsigned short creaseCounts[4] = {2, 3, 3, 2};
    const unsigned short numUnit[kNumSurface] = {4, 5};
    // Only surface 0 owns a sub-type row, of length 1, so surface 1 keeps no sub-type row.
    const bool hasSubType[kNumSurface] = {true, false};
    const unsigned short subTypeCounts[1] = {1};
    topo.Reset(kNumVertex, numConnect, hasCrease, 4, creaseCounts, kNumEdge, kNumSurface, numUnit,
               hasSubType, 1, subTypeCounts);

    // Fills every connection and crease slot with its own value so that the field-by-field
    // comparison catches a slot that was shifted or shared.
    for (unsigned long v = 0; v < kNumVertex; ++v) {
      VemoTopoN_VertexOne& one = topo.Vertex[v];
      for (unsigned short k = 0; k < one.NumConnect; ++k) {
        VemoTopoN_Connect& c = one.Connect[k];
        c.EdgeNo = static_cast<unsigned long>(Next());
        // Alternates between 0 and 1, because an edge has only two ends.
        c.EdgeEnd = static_cast<unsigned char>(k % 2);
        c.SurfaceNo = static_cast<unsigned long>(Next());
        c.UnitNo = static_cast<unsigned short>(Next());
      }
      for (unsigned short k = 0; k < one.NumCreaseEdConnect; ++k) {
        one.CreaseEdConnect[k] = static_cast<unsigned short>(Next());
      }
      one.Pos = NextVec();
      one.CagePos = NextVec();
    }

    const unsigned long ends[kNumEdge][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0},
                                             {1, 4}, {4, 5}, {5, 6}, {6, 2}};
    // Surface on side 0 of each edge: the quad's four edges first, then the pentagon's four own
    // edges.
    const unsigned long side0[kNumEdge] = {0, 0, 0, 0, 1, 1, 1, 1};
    for (unsigned long e = 0; e < kNumEdge; ++e) {
      VemoTopoN_EdgeOne& one = topo.Edge[e];
      for (unsigned char s = 0; s < 2; ++s) {
        one.Side[s].VertexNo = ends[e][s];
        one.Side[s].ConnectNo = static_cast<unsigned short>(Next());
        one.Side[s].UnitNo = static_cast<unsigned short>(Next());
      }
      one.Side[0].SurfaceNo = side0[e];
      // Only edge 1 lies between the two faces; every other edge has no second surface.
      one.Side[1].SurfaceNo = e == 1 ? 1 : kNone;
      one.IsSmooth = false;
      // Both standard edges are sides of the quad, so the quad's sides 1 and 3 are extended, and
      // every edge of the pentagon is extended.
      one.EdgeType = (e == 0 || e == 2) ? EK::Std : EK::Ext;
    }

    // The rows have room for five entries; the quad reads only its first four, so the trailing 0
    // in its row is never used.
    const unsigned long corners[kNumSurface][5] = {{0, 1, 2, 3, 0}, {2, 1, 4, 5, 6}};
    const unsigned long edges[kNumSurface][5] = {{0, 1, 2, 3, 0}, {1, 4, 5, 6, 7}};
    const unsigned char kinds[kNumSurface] = {SK::PairNPolyV, SK::NPolygon};
    for (unsigned long s = 0; s < kNumSurface; ++s) {
      VemoTopoN_SurfaceOne& one = topo.Surface[s];
      one.SurfaceType = kinds[s];
      for (unsigned short u = 0; u < one.NumSurfaceVertex; ++u) {
        one.Unit[u].VertexNo = corners[s][u];
        one.Unit[u].ConnectNo = static_cast<unsigned short>(Next());
        one.Unit[u].EdgeNo = edges[s][u];
        // The pentagon walks the shared edge 1 in the opposite direction to the quad, so only its
        // first unit is reversed.
        one.Unit[u].IsRevEdge = s == 1 && u == 0;
      }
      for (unsigned char k = 0; k < one.NumSubType; ++k) {
        one.SubType[k] = static_cast<unsigned char>(Next());
      }
    }
  }

  // Each loop runs to the lengths that gen itself sized rather than to the hand-worked tables, so
  // the tables are checked independently in the tests.
  void FillGeometry() {
    VemoElmObjDstGen_Geom& g = gen.Geom;
    for (unsigned long e = 0; e < g.Edge.NumEdge(); ++e) {
      for (unsigned short k = 0; k < g.Edge.AryOuter()[e].NumV(); ++k)
        g.Edge[e].Outer[k] = NextVec();
      for (unsigned short k = 0; k < g.Edge.AryAxis()[e].NumV(); ++k) {
        VemoElmObjDstGen_EdgeAxis& a = g.Edge[e].Axis[k];
        a.QAxis = VemoAxis2(NextVec(), NextVec());
        a.EnableAxis = k % 2 == 0;
        for (unsigned char m = 0; m < 4; ++m) a.Qz[m] = Next();
      }
    }
    for (unsigned long s = 0; s < g.Surface.NumSurface(); ++s) {
      for (unsigned short k = 0; k < g.Surface.AryParam()[s].NumV(); ++k) {
        VemoElmObjDstGen_SurfaceParam& p = g.Surface[s].Param[k];
        // The comma operator interleaves the two writes; R0 and S1 hold 3 controls, while R1 and
        // S0 below hold 4.
        for (unsigned char m = 0; m < 3; ++m) p.R0[m] = Next(), p.S1[m] = Next();
        for (unsigned char m = 0; m < 4; ++m) p.R1[m] = Next(), p.S0[m] = Next();
      }
    }
    for (unsigned long r = 0; r < g.NonStdSurface.NumNonStdSurface(); ++r) {
      VemoElmObjDstGen_NonStdSurfaceOne& one = g.NonStdSurface[r];
      for (unsigned short k = 0; k < one.NumAxis; ++k) {
        one.Axis[k].QAxis = VemoAxis2(NextVec(), NextVec());
        for (unsigned char m = 0; m < 4; ++m) one.Axis[k].Qz[m] = Next();
      }
      for (unsigned short k = 0; k < one.NumPos; ++k) one.Pos[k] = NextVec();
    }
  }
};

// Compares the first n controls exactly, with no tolerance, because a conversion should copy
// values bit for bit.
template <class A, class B>
void ExpectCurve(const A& a, const B& b, unsigned char n) {
  for (unsigned char m = 0; m < n; ++m) EXPECT_EQ(a[m], b[m]) << "control " << int(m);
}

// Treats all rows as one contiguous span from the start of the first row to the end of the last;
// the end address is included, and an array with no rows holds nothing.
template <class T>
bool InBlock(const T* p, const VemoJagAry<T>& a) {
  if (a.NumRow() == 0) return false;
  const T* begin = a[0].Get();
  const T* end = a[a.NumRow() - 1].Get() + a[a.NumRow() - 1].NumV();
  return p >= begin && p <= end;
}

// t holds everything of g (its topology without cage positions, its geometry without the
// frames' enable flags), row by row and field by field.
void ExpectConverted(const Tess& t, const Gen& g) {
  // Cage positions and the frames' enable flags are not compared here, because the converted
  // object does not carry them.
  const VemoTopoN_Object& T = g.Topo;
  ASSERT_EQ(t.Vertex.NumVertex(), T.Vertex.NumVertex());
  EXPECT_EQ(t.Vertex.NumAryCreaseEd(), T.Vertex.NumAryCreaseEd());
  for (unsigned long v = 0; v < t.Vertex.NumVertex(); ++v) {
    SCOPED_TRACE("vertex " + std::to_string(v));
    const auto& a = t.Vertex[v];
    const auto& b = T.Vertex[v];
    ASSERT_EQ(a.NumConnect, b.NumConnect);
    for (unsigned short k = 0; k < a.NumConnect; ++k) {
      EXPECT_EQ(a.Connect[k].EdgeNo, b.Connect[k].EdgeNo);
      EXPECT_EQ(a.Connect[k].EdgeEnd, b.Connect[k].EdgeEnd);
      EXPECT_EQ(a.Connect[k].SurfaceNo, b.Connect[k].SurfaceNo);
      EXPECT_EQ(a.Connect[k].UnitNo, b.Connect[k].UnitNo);
    }
    ASSERT_EQ(a.NumCreaseEdConnect, b.NumCreaseEdConnect);
    // A vertex without a crease row must keep a null pointer in the copy as well, not an empty row
    // inside the block.
    EXPECT_EQ(a.CreaseEdConnect == nullptr, b.CreaseEdConnect == nullptr);
    for (unsigned short k = 0; k < a.NumCreaseEdConnect; ++k) {
      EXPECT_EQ(a.CreaseEdConnect[k], b.CreaseEdConnect[k]);
    }
    ExpectVec(a.Pos, b.Pos);
  }

  const VemoElmObjDstGen_Geom& G = g.Geom;
  ASSERT_EQ(t.Edge.NumEdge(), T.Edge.NumEdge());
  for (unsigned long e = 0; e < t.Edge.NumEdge(); ++e) {
    SCOPED_TRACE("edge " + std::to_string(e));
    const auto& a = t.Edge[e];
    const auto& b = T.Edge[e];
    for (unsigned char s = 0; s < 2; ++s) {
      EXPECT_EQ(a.Side[s].VertexNo, b.Side[s].VertexNo);
      EXPECT_EQ(a.Side[s].ConnectNo, b.Side[s].ConnectNo);
      EXPECT_EQ(a.Side[s].SurfaceNo, b.Side[s].SurfaceNo);
      EXPECT_EQ(a.Side[s].UnitNo, b.Side[s].UnitNo);
    }
    EXPECT_EQ(a.IsSmooth, b.IsSmooth);
    EXPECT_EQ(a.EdgeType, b.EdgeType);
    // The lengths are asserted first so that the slot loops below never read past a shorter row.
    ASSERT_EQ(t.Edge.AryOuter()[e].NumV(), G.Edge.AryOuter()[e].NumV());
    for (unsigned short k = 0; k < t.Edge.AryOuter()[e].NumV(); ++k) {
      ExpectVec(a.Outer[k], G.Edge[e].Outer[k]);
    }
    ASSERT_EQ(t.Edge.AryAxis()[e].NumV(), G.Edge.AryAxis()[e].NumV());
    for (unsigned short k = 0; k < t.Edge.AryAxis()[e].NumV(); ++k) {
      ExpectAxis(a.Axis[k].QAxis, G.Edge[e].Axis[k].QAxis);
      ExpectCurve(a.Axis[k].Qz, G.Edge[e].Axis[k].Qz, 4);
    }
  }

  ASSERT_EQ(t.Surface.NumSurface(), T.Surface.NumSurface());
  EXPECT_EQ(t.Surface.NumArySubType(), T.Surface.NumArySubType());
  for (unsigned long s = 0; s < t.Surface.NumSurface(); ++s) {
    SCOPED_TRACE("surface " + std::to_string(s));
    const auto& a = t.Surface[s];
    const auto& b = T.Surface[s];
    ASSERT_EQ(a.NumSurfaceVertex, b.NumSurfaceVertex);
    EXPECT_EQ(a.SurfaceType, b.SurfaceType);
    for (unsigned short u = 0; u < a.NumSurfaceVertex; ++u) {
      EXPECT_EQ(a.Unit[u].VertexNo, b.Unit[u].VertexNo);
      EXPECT_EQ(a.Unit[u].ConnectNo, b.Unit[u].ConnectNo);
      EXPECT_EQ(a.Unit[u].EdgeNo, b.Unit[u].EdgeNo);
      EXPECT_EQ(a.Unit[u].IsRevEdge, b.Unit[u].IsRevEdge);
    }
    ASSERT_EQ(a.NumSubType, b.NumSubType);
    EXPECT_EQ(a.SubType == nullptr, b.SubType == nullptr);
    for (unsigned char k = 0; k < a.NumSubType; ++k) EXPECT_EQ(a.SubType[k], b.SubType[k]);
    ASSERT_EQ(t.Surface.AryParam()[s].NumV(), G.Surface.AryParam()[s].NumV());
    for (unsigned short k = 0; k < t.Surface.AryParam()[s].NumV(); ++k) {
      ExpectCurve(a.Param[k].R0, G.Surface[s].Param[k].R0, 3);
      ExpectCurve(a.Param[k].R1, G.Surface[s].Param[k].R1, 4);
      ExpectCurve(a.Param[k].S0, G.Surface[s].Param[k].S0, 4);
      ExpectCurve(a.Param[k].S1, G.Surface[s].Param[k].S1, 3);
    }
  }

  // Rows are matched by running number, which is the same on both sides.
  ASSERT_EQ(t.NonStdSurface.NumNonStdSurface(), G.NonStdSurface.NumNonStdSurface());
  for (unsigned long r = 0; r < t.NonStdSurface.NumNonStdSurface(); ++r) {
    SCOPED_TRACE("non-standard row " + std::to_string(r));
    const auto& a = t.NonStdSurface[r];
    const auto& b = G.NonStdSurface[r];
    ASSERT_EQ(a.NumAxis, b.NumAxis);
    ASSERT_EQ(a.NumPos, b.NumPos);
    for (unsigned short k = 0; k < a.NumAxis; ++k) {
      ExpectAxis(a.Axis[k].QAxis, b.Axis[k].QAxis);
      ExpectCurve(a.Axis[k].Qz, b.Axis[k].Qz, 4);
    }
    for (unsigned short k = 0; k < a.NumPos; ++k) ExpectVec(a.Pos[k], b.Pos[k]);
  }
}

// Every record pointer of t at its own row (and so inside t's own blocks).
void ExpectOwnRows(const Tess& t) {
  for (unsigned long v = 0; v < t.Vertex.NumVertex(); ++v) {
    EXPECT_EQ(t.Vertex[v].Connect, t.Vertex.AryConnect()[v].Get()) << "vertex " << v;
    // Crease rows are numbered only among the vertices that have one, so the row index differs
    // from the vertex index; the test only checks that the pointer lies inside this object's own
    // block.
    if (t.Vertex[v].CreaseEdConnect != nullptr) {
      EXPECT_TRUE(InBlock<unsigned short>(t.Vertex[v].CreaseEdConnect, t.Vertex.AryCreaseEd()));
    }
  }
  for (unsigned long e = 0; e < t.Edge.NumEdge(); ++e) {
    EXPECT_EQ(t.Edge[e].Outer, t.Edge.AryOuter()[e].Get()) << "edge " << e;
    EXPECT_EQ(t.Edge[e].Axis, t.Edge.AryAxis()[e].Get()) << "edge " << e;
    // The edge records themselves form one array that starts at Edge().
    EXPECT_EQ(&t.Edge[e], t.Edge.Edge() + e);
  }
  for (unsigned long s = 0; s < t.Surface.NumSurface(); ++s) {
    EXPECT_EQ(t.Surface[s].Unit, t.Surface.AryUnit()[s].Get()) << "surface " << s;
    EXPECT_EQ(t.Surface[s].Param, t.Surface.AryParam()[s].Get()) << "surface " << s;
    if (t.Surface[s].SubType != nullptr) {
      EXPECT_TRUE(InBlock<unsigned char>(t.Surface[s].SubType, t.Surface.ArySubType()));
    }
  }
  for (unsigned long r = 0; r < t.NonStdSurface.NumNonStdSurface(); ++r) {
    EXPECT_EQ(t.NonStdSurface[r].Axis, t.NonStdSurface.AryAxis()[r].Get()) << "row " << r;
    EXPECT_EQ(t.NonStdSurface[r].Pos, t.NonStdSurface.AryPos()[r].Get()) << "row " << r;
  }
}

// Conversion and sizing put 255 on every edge, whereas a copy keeps whatever levels it was given.
void ExpectAllLevels(const Tess& t, unsigned char level) {
  for (unsigned long e = 0; e < t.Edge.NumEdge(); ++e) {
    EXPECT_EQ(t.Edge[e].TessLevel, level) << "edge " << e;
  }
}

// ---------------------------------------------------------------------------------------------
// Conversion

class SrcTessConversion : public ::testing::Test {
 protected:
  // Built afresh for each test, so no test sees values changed by another.
  HandBuilt m;
};

TEST_F(SrcTessConversion, RowsHaveTheLengthsOfTheKinds) {
  Tess t(m.gen);
  for (unsigned long e = 0; e < HandBuilt::kNumEdge; ++e) {
    EXPECT_EQ(t.Edge.AryOuter()[e].NumV(), m.outer[e]) << "edge " << e;
    EXPECT_EQ(t.Edge.AryAxis()[e].NumV(), m.frames[e]) << "edge " << e;
  }
  for (unsigned long s = 0; s < HandBuilt::kNumSurface; ++s) {
    EXPECT_EQ(t.Surface.AryParam()[s].NumV(), m.params[s]) << "surface " << s;
  }
  // Two non-standard surfaces give two rows: surface 0 takes row 0 and surface 1 takes row 1.
  ASSERT_EQ(t.NonStdSurface.NumNonStdSurface(), 2u);
  for (unsigned long r = 0; r < 2; ++r) {
    EXPECT_EQ(t.NonStdSurface[r].NumAxis, m.nonStdFrames[r]) << "row " << r;
    EXPECT_EQ(t.NonStdSurface[r].NumPos, m.nonStdPos[r]) << "row " << r;
  }
}

TEST_F(SrcTessConversion, CopiesEveryFieldAndSetsLevelsAndFlag) {
  Tess byConstructor(m.gen);
  ExpectConverted(byConstructor, m.gen);
  ExpectOwnRows(byConstructor);
  ExpectAllLevels(byConstructor, 255);
  EXPECT_TRUE(byConstructor.TessFlag);

  // Converting into a levelled, differently sized object overwrites all of it.
  Tess byReset;
  // The first Reset only gives the object rows whose levels and flag can then be changed, so the
  // second Reset has something to overwrite.
  byReset.Reset(m.gen);
  for (unsigned long e = 0; e < byReset.Edge.NumEdge(); ++e) byReset.Edge[e].TessLevel = 3;
  byReset.TessFlag = false;
  byReset.Reset(m.gen);
  ExpectConverted(byReset, m.gen);
  ExpectOwnRows(byReset);
  ExpectAllLevels(byReset, 255);
  EXPECT_TRUE(byReset.TessFlag);
}

TEST_F(SrcTessConversion, ConvertedSourceOwnsItsRows) {
  // A heap copy, so that destroying it after conversion leaves m.gen behind as the reference to
  // compare against.
  auto gen = std::make_unique<Gen>(m.gen);
  Tess t(*gen);
  // Edge 1, the pentagon's crease edge, surface 0's sub-type row and vertex 1's crease row are
  // non-empty rows that would lie inside the source's blocks if they were shared.
  EXPECT_FALSE(InBlock<VemoVec3>(t.Edge[1].Outer, gen->Geom.Edge.AryOuter()));
  EXPECT_FALSE(InBlock<unsigned char>(t.Surface[0].SubType, gen->Topo.Surface.ArySubType()));
  EXPECT_FALSE(
      InBlock<unsigned short>(t.Vertex[1].CreaseEdConnect, gen->Topo.Vertex.AryCreaseEd()));
  gen.reset();  // the sanitizer reports any row still shared with the made parameters
  ExpectConverted(t, m.gen);
}

TEST_F(SrcTessConversion, PartsConvertOnTheirOwn) {
  // Each part is built from its own topology and geometry parts and then assigned into an empty
  // object, with no whole-object conversion involved.
  VemoElmObjSrcTess_Vertex vertex(m.gen.Topo.Vertex);
  VemoElmObjSrcTess_Edge edge(m.gen.Topo.Edge, m.gen.Geom.Edge);
  VemoElmObjSrcTess_Surface surface(m.gen.Topo.Surface, m.gen.Geom.Surface);
  VemoElmObjSrcTess_NonStdSurface nonStd(m.gen.Geom.NonStdSurface);
  Tess t;
  t.Vertex = vertex;
  t.Edge = edge;
  t.Surface = surface;
  t.NonStdSurface = nonStd;
  ExpectConverted(t, m.gen);
  ExpectOwnRows(t);

  // Surface 1 has 20 parameters, so index 7 lies inside the row; Set converts one parameter record
  // by itself.
  const VemoElmObjDstGen_SurfaceParam& p = m.gen.Geom.Surface[1].Param[7];
  const VemoElmObjSrcTess_SurfaceParam q = VemoElmObjSrcTess_Surface::Set(p);
  ExpectCurve(q.R0, p.R0, 3);
  ExpectCurve(q.R1, p.R1, 4);
  ExpectCurve(q.S0, p.S0, 4);
  ExpectCurve(q.S1, p.S1, 3);
}

// A vertex may hold a crease row of length 0 (and a surface a sub-type row of length 0); the
// vertices and surfaces after it must still get their own rows, not their predecessor's.
TEST(SrcTessConversionRows, EmptyRowsDoNotShiftTheRowsAfterThem) {
  // Vertex 0's crease row and surface 0's sub-type row are empty; those are the places where a
  // wrong offset would hand vertex 1 or surface 1 the row meant for vertex 0 or surface 0.
  VemoTopoN_Object topo;
  const unsigned short numConnect[] = {1, 1, 1};
  const bool hasCrease[] = {true, true, true};
  const unsigned short creaseCounts[] = {0, 2, 3};
  const unsigned short numUnit[] = {4, 4, 4};
  const bool hasSubType[] = {true, true, true};
  const unsigned short subTypeCounts[] = {0, 1, 2};
  // Three vertices, three crease rows, no edges, three surfaces and three sub-type rows.
  topo.Reset(3, numConnect, hasCrease, 3, creaseCounts, 0, 3, numUnit, hasSubType, 3,
             subTypeCounts);
  // One counter for both kinds of row, so that every crease slot and every sub-type byte holds its
  // own value starting from 10.
  unsigned short value = 10;
  for (unsigned long v = 0; v < 3; ++v) {
    topo.Vertex[v].Connect[0] = VemoTopoN_Connect{v, 0, v, 0};
    topo.Vertex[v].Pos = VemoVec3(double(v), 0.0, 0.0);
    for (unsigned short k = 0; k < topo.Vertex[v].NumCreaseEdConnect; ++k) {
      topo.Vertex[v].CreaseEdConnect[k] = value++;
    }
  }
  for (unsigned long s = 0; s < 3; ++s) {
    topo.Surface[s].SurfaceType = SK::Standard;
    // Vertex number and edge number s, connection number u, no reversed edge.
    for (unsigned short u = 0; u < 4; ++u) topo.Surface[s].Unit[u] = {s, u, s, false};
    for (unsigned char k = 0; k < topo.Surface[s].NumSubType; ++k) {
      topo.Surface[s].SubType[k] = static_cast<unsigned char>(value++);
    }
  }
  // Converted straight from the topology parts.
  Gen gen;
  // Used only to size the geometry rows that t.Surface.Reset needs; with no edges, the edge part
  // of t stays empty.
  gen.Reset(topo);
  Tess t;
  t.Vertex.Reset(topo.Vertex);
  t.Surface.Reset(topo.Surface, gen.Geom.Surface);
  // The copy must also place each row at its own offset, so both objects get the same checks.
  Tess copy(t);
  for (const Tess* x : {&t, &copy}) {
    for (unsigned long v = 0; v < 3; ++v) {
      ASSERT_EQ(x->Vertex[v].NumCreaseEdConnect, creaseCounts[v]);
      for (unsigned short k = 0; k < creaseCounts[v]; ++k) {
        EXPECT_EQ(x->Vertex[v].CreaseEdConnect[k], topo.Vertex[v].CreaseEdConnect[k])
            << "vertex " << v << " slot " << k;
      }
    }
    for (unsigned long s = 0; s < 3; ++s) {
      ASSERT_EQ(x->Surface[s].NumSubType, subTypeCounts[s]);
      for (unsigned char k = 0; k < subTypeCounts[s]; ++k) {
        EXPECT_EQ(x->Surface[s].SubType[k], topo.Surface[s].SubType[k])
            << "surface " << s << " byte " << int(k);
      }
    }
    ExpectOwnRows(*x);
  }
}

// ---------------------------------------------------------------------------------------------
// Copies

TEST_F(SrcTessConversion, HandleCopiesAreIndependentOfTheirSource) {
  // Kept on the heap so that it can be destroyed while both copies are still alive.
  auto source = std::make_unique<Handle>();
  source->Object().Reset(m.gen);
  for (unsigned long e = 0; e < HandBuilt::kNumEdge; ++e) {
    // Levels 1 to 8 and the cleared flag differ from what conversion would set, so the copies show
    // that they take these values over as they are.
    source->Object().Edge[e].TessLevel = static_cast<unsigned char>(e + 1);
  }
  source->Object().TessFlag = false;

  Handle copied(*source);
  Handle assigned;
  assigned = *source;
  EXPECT_NE(&copied.Object(), &source->Object());
  EXPECT_NE(&assigned.Object(), &source->Object());

  // Changing the source changes neither copy.
  source->Object().Edge[1].Outer[2] = VemoVec3(-1.0, -2.0, -3.0);
  source->Object().Vertex[1].CreaseEdConnect[0] = 0;
  source->Object().Surface[0].SubType[0] = 0;
  source = nullptr;  // destroy the source; the copies are read after it

  for (Handle* h : {&copied, &assigned}) {
    const Tess& t = h->Object();
    ExpectConverted(t, m.gen);
    ExpectOwnRows(t);
    for (unsigned long e = 0; e < HandBuilt::kNumEdge; ++e) {
      // Unlike conversion, copying does not put the levels back to 255.
      EXPECT_EQ(t.Edge[e].TessLevel, e + 1) << "a copy keeps the levels";
    }
    EXPECT_FALSE(t.TessFlag) << "a copy keeps the flag";
  }
}

// Four ways of copying: the copy constructor, Reset from an object, assignment, and the copy
// constructor of a single part.
TEST_F(SrcTessConversion, ObjectAndPartCopiesOwnTheirRows) {
  auto source = std::make_unique<Tess>(m.gen);
  Tess copied(*source);
  Tess reset;
  reset.Reset(*source);
  Tess assigned;
  assigned = *source;
  VemoElmObjSrcTess_Edge edge(source->Edge);
  EXPECT_FALSE(InBlock<VemoVec3>(copied.Edge[1].Outer, source->Edge.AryOuter()));
  EXPECT_FALSE(InBlock<unsigned char>(reset.Surface[0].SubType, source->Surface.ArySubType()));
  source.reset();
  for (const Tess* t : {&copied, &reset, &assigned}) {
    ExpectConverted(*t, m.gen);
    ExpectOwnRows(*t);
  }
  // The part copy's records point into its own rows even after the object it came from has been
  // destroyed.
  EXPECT_EQ(edge.Edge()[1].Outer, edge.AryOuter()[1].Get());
  ExpectVec(edge[1].Outer[4], m.gen.Geom.Edge[1].Outer[4]);
}

TEST_F(SrcTessConversion, CopyingOntoItselfChangesNothing) {
  Handle h;
  Tess& t = h.Object();
  t.Reset(m.gen);
  t.TessFlag = false;
  // Kept so that the test can show the self-copies below did not reallocate edge 1's row.
  const VemoVec3* outer = t.Edge[1].Outer;
  t.Reset(t);
  t.Vertex.Reset(t.Vertex);
  t.Edge.Reset(t.Edge);
  t.Surface.Reset(t.Surface);
  t.NonStdSurface.Reset(t.NonStdSurface);
  Handle& alias = h;
  h = alias;
  // Assigning the handle to itself keeps the same object instead of replacing it.
  EXPECT_EQ(&h.Object(), &t);
  EXPECT_EQ(t.Edge[1].Outer, outer);
  EXPECT_FALSE(t.TessFlag);
  ExpectConverted(t, m.gen);
}

// ---------------------------------------------------------------------------------------------
// Sizing from explicit counts

TEST(SrcTessSizing, FifteenCountsSizeEveryPart) {
  // One count array per row kind; the crease flags mark vertices 0 and 2, so the two crease rows
  // of length 2 and 1 go to them in that order.
  const unsigned short numConnect[] = {2, 3, 1};
  const bool hasCrease[] = {true, false, true};
  const unsigned short creaseCounts[] = {2, 1};
  const unsigned short numOuter[] = {2, 5, 5};
  const unsigned short numAxis[] = {1, 6, 3};
  const unsigned short numUnit[] = {5, 4, 4, 4};
  // Only surfaces 2 and 3 get sub-type rows, of length 2 and 1.
  const bool hasSubType[] = {false, false, true, true};
  const unsigned short subTypeCounts[] = {2, 1};
  // Passed as given; they equal the values the count rules give for these kinds (n-gon 5 gives 20,
  // standard 4, pair in U and V 20, pair in U 12).
  const unsigned short numParam[] = {20, 4, 20, 12};
  const unsigned char kinds[] = {SK::NPolygon, SK::Standard, SK::PairNPolyUV, SK::PairNPolyU};

  HandBuilt m;
  Tess t(m.gen);  // sizing replaces a converted object whole
  t.TessFlag = false;
  // No counts are passed for the non-standard rows; those are derived from the kinds.
  t.Reset(3, numConnect, hasCrease, 2, creaseCounts, 3, numOuter, numAxis, 4, numUnit, hasSubType,
          2, subTypeCounts, numParam, kinds);

  // Sizing sets the flag again even though it was cleared just before.
  EXPECT_TRUE(t.TessFlag);
  ASSERT_EQ(t.Vertex.NumVertex(), 3u);
  EXPECT_EQ(t.Vertex.NumAryCreaseEd(), 2u);
  for (unsigned long v = 0; v < 3; ++v) EXPECT_EQ(t.Vertex[v].NumConnect, numConnect[v]);
  EXPECT_EQ(t.Vertex[0].CreaseEdConnect, t.Vertex.AryCreaseEd()[0].Get());
  EXPECT_EQ(t.Vertex[0].NumCreaseEdConnect, 2);
  EXPECT_EQ(t.Vertex[1].CreaseEdConnect, nullptr);
  EXPECT_EQ(t.Vertex[1].NumCreaseEdConnect, 0);
  EXPECT_EQ(t.Vertex[2].CreaseEdConnect, t.Vertex.AryCreaseEd()[1].Get());
  EXPECT_EQ(t.Vertex[2].NumCreaseEdConnect, 1);

  ASSERT_EQ(t.Edge.NumEdge(), 3u);
  for (unsigned long e = 0; e < 3; ++e) {
    EXPECT_EQ(t.Edge.AryOuter()[e].NumV(), numOuter[e]);
    EXPECT_EQ(t.Edge.AryAxis()[e].NumV(), numAxis[e]);
  }
  ExpectAllLevels(t, 255);

  ASSERT_EQ(t.Surface.NumSurface(), 4u);
  EXPECT_EQ(t.Surface.NumArySubType(), 2u);
  for (unsigned long s = 0; s < 4; ++s) {
    EXPECT_EQ(t.Surface[s].NumSurfaceVertex, numUnit[s]);
    EXPECT_EQ(t.Surface[s].SurfaceType, kinds[s]);
    EXPECT_EQ(t.Surface.AryParam()[s].NumV(), numParam[s]);
  }
  EXPECT_EQ(t.Surface[0].SubType, nullptr);
  EXPECT_EQ(t.Surface[1].SubType, nullptr);
  EXPECT_EQ(t.Surface[2].SubType, t.Surface.ArySubType()[0].Get());
  EXPECT_EQ(t.Surface[2].NumSubType, 2);
  EXPECT_EQ(t.Surface[3].SubType, t.Surface.ArySubType()[1].Get());
  EXPECT_EQ(t.Surface[3].NumSubType, 1);

  // Rows for surfaces 0, 2 and 3, by running number.
  ASSERT_EQ(t.NonStdSurface.NumNonStdSurface(), 3u);
  // The 5-gon takes 5 frames and 11 positions, the pair in U and V 2 and 4, the pair in U 1 and 2.
  const unsigned short frames[] = {5, 2, 1}, pos[] = {11, 4, 2};
  for (unsigned long r = 0; r < 3; ++r) {
    EXPECT_EQ(t.NonStdSurface[r].NumAxis, frames[r]) << "row " << r;
    EXPECT_EQ(t.NonStdSurface[r].NumPos, pos[r]) << "row " << r;
  }
  ExpectOwnRows(t);

  // The copy of a sized object is as sized.
  Tess copy(t);
  ExpectOwnRows(copy);
  EXPECT_EQ(copy.Vertex[1].CreaseEdConnect, nullptr);
  EXPECT_EQ(copy.Surface[3].SubType, copy.Surface.ArySubType()[1].Get());
}

TEST(SrcTessSizing, ResetEmptiesEveryPartAndSetsTheFlag) {
  HandBuilt m;
  Tess t(m.gen);
  t.TessFlag = false;
  t.Reset();
  EXPECT_TRUE(t.TessFlag);
  EXPECT_EQ(t.Vertex.NumVertex(), 0u);
  EXPECT_EQ(t.Vertex.NumAryCreaseEd(), 0u);
  EXPECT_EQ(t.Edge.NumEdge(), 0u);
  // An empty object keeps no edge array at all, not even an empty allocated one.
  EXPECT_EQ(t.Edge.Edge(), nullptr);
  EXPECT_EQ(t.Surface.NumSurface(), 0u);
  EXPECT_EQ(t.Surface.NumArySubType(), 0u);
  EXPECT_EQ(t.NonStdSurface.NumNonStdSurface(), 0u);
  // Copying an object that has no rows gives another empty object.
  Tess copy(t);
  EXPECT_EQ(copy.Edge.NumEdge(), 0u);
}

// ---------------------------------------------------------------------------------------------
// Count rules

TEST(SrcTessCountRules, EdgeRulesFromKindsFlagsAndSides) {
  struct Case {
    unsigned char kind;
    bool smooth;
    // A side with no surface makes the edge open, whether it is side 0 or side 1, as the two open
    // cases below show.
    unsigned long side0, side1;
    unsigned short outer, axis;
  };
  // The last case has an unknown kind; 0xFFFF is the count both rules are expected to give for it.
  const Case cases[] = {
      {EK::Std, true, 0, 1, 2, 1},      {EK::Std, false, 0, 1, 2, 2},
      {EK::Std, false, 0, kNone, 2, 1}, {EK::Ext, true, 0, 1, 5, 3},
      {EK::Ext, false, 0, 1, 5, 6},     {EK::Ext, false, kNone, 1, 5, 3},
      {7, false, 0, 1, 0xFFFF, 0xFFFF},
  };
  const unsigned long n = sizeof(cases) / sizeof(cases[0]);
  std::vector<unsigned char> kinds;
  // A plain bool array, because std::vector<bool> offers no data() pointer to hand to the
  // function.
  std::unique_ptr<bool[]> smooth(new bool[n]);
  // One pair of surface numbers per edge, the shape NumAxisAry expects.
  std::unique_ptr<unsigned long[][2]> sides(new unsigned long[n][2]);
  for (unsigned long i = 0; i < n; ++i) {
    kinds.push_back(cases[i].kind);
    smooth[i] = cases[i].smooth;
    sides[i][0] = cases[i].side0;
    sides[i][1] = cases[i].side1;
  }
  unsigned long(*sideRows)[2] = sides.get();
  const auto outer = VemoElmObjSrcTess_Edge::NumOuterAry(n, kinds.data());
  const auto axis = VemoElmObjSrcTess_Edge::NumAxisAry(n, kinds.data(), smooth.get(), sideRows);
  // The arrays hold an entry for every edge, the unknown kind included.
  ASSERT_EQ(outer.Num(), n);
  ASSERT_EQ(axis.Num(), n);
  for (unsigned long i = 0; i < n; ++i) {
    SCOPED_TRACE("case " + std::to_string(i));
    EXPECT_EQ(VemoElmObjSrcTess_Edge::NumOuter(cases[i].kind), cases[i].outer);
    EXPECT_EQ(VemoElmObjSrcTess_Edge::NumAxis(cases[i].kind, cases[i].smooth, sideRows[i]),
              cases[i].axis);
    EXPECT_EQ(outer[i], cases[i].outer);
    EXPECT_EQ(axis[i], cases[i].axis);
  }
}

TEST(SrcTessCountRules, SurfaceRulesFromKindsAndCorners) {
  // Kind, corners, parameters, non-standard frames and positions (0 for no row).
  struct Case {
    unsigned char kind;
    unsigned short n, param, frames, pos;
  };
  // The last case tests the largest n-gon, with 25 corners: 100 parameters, 25 frames and 51
  // positions.
  const Case cases[] = {
      {SK::NPolygon, 5, 20, 5, 11},    {SK::Standard, 4, 4, 0, 0},
      {SK::NPolygon, 3, 12, 3, 7},     {SK::PairNPolyU, 4, 12, 1, 2},
      {SK::PairNPolyV, 4, 12, 1, 2},   {SK::PairNPolyUV, 4, 20, 2, 4},
      {SK::Standard, 4, 4, 0, 0},      {7, 4, 0xFFFF, 0xFFFF, 0xFFFF},
      {SK::NPolygon, 25, 100, 25, 51},
  };
  const unsigned long n = sizeof(cases) / sizeof(cases[0]);
  std::vector<unsigned char> kinds;
  std::vector<unsigned short> corners;
  for (const Case& c : cases) kinds.push_back(c.kind), corners.push_back(c.n);

  const auto param = VemoElmObjSrcTess_Surface::NumParamAry(n, kinds.data(), corners.data());
  ASSERT_EQ(param.Num(), n);
  for (unsigned long i = 0; i < n; ++i) {
    EXPECT_EQ(param[i], cases[i].param) << "case " << i;
    EXPECT_EQ(VemoElmObjSrcTess_Surface::NumParam(kinds[i], corners[i]), cases[i].param);
  }

  // Every kind other than Standard counts as non-standard, including the unknown kind 7: 9 cases
  // minus 2 standard surfaces give 7 rows.
  EXPECT_EQ(VemoElmObjSrcTess_NonStdSurface::NumNonStdSurfaceLocal(n, kinds.data()), 7u);
  VemoElmObjSrcTess_NonStdSurface::NumAxisInfo frames;
  VemoElmObjSrcTess_NonStdSurface::NumExtPosInfo pos;
  VemoElmObjSrcTess_NonStdSurface::NumAxisAry(n, kinds.data(), corners.data(), frames);
  VemoElmObjSrcTess_NonStdSurface::NumExtPosAry(n, kinds.data(), corners.data(), pos);
  ASSERT_EQ(frames.Num(), 7u);
  ASSERT_EQ(pos.Num(), 7u);
  // Counts only the non-standard cases, so the unknown kind also takes a row, which is expected to
  // hold 0xFFFF frames and positions.
  unsigned long r = 0;  // rows by running number over the non-standard surfaces
  for (unsigned long i = 0; i < n; ++i) {
    if (kinds[i] == SK::Standard) {
      // A standard surface has no row, so there is no entry to compare it with; the frame rule
      // returns 0xFFFF for it, while the case table holds 0.
      EXPECT_EQ(VemoElmObjSrcTess_NonStdSurface::NumAxis(kinds[i], corners[i]), 0xFFFF);
      continue;
    }
    EXPECT_EQ(frames[r], cases[i].frames) << "case " << i;
    EXPECT_EQ(pos[r], cases[i].pos) << "case " << i;
    EXPECT_EQ(VemoElmObjSrcTess_NonStdSurface::NumAxis(kinds[i], corners[i]), cases[i].frames);
    ++r;
  }
}

// ---------------------------------------------------------------------------------------------
// Handle and accessors

TEST(SrcTessHandle, CreatesAnEmptySourceWithTheFlagSet) {
  Handle h;
  // A new handle holds an empty object whose flag is already set.
  EXPECT_TRUE(h.Object().TessFlag);
  EXPECT_EQ(VemoElmObjSrcTess_Vertex_Access(h).NumVertex(), 0u);
  EXPECT_EQ(VemoElmObjSrcTess_Edge_Access(h).NumEdge(), 0u);
}

TEST(SrcTessAccess, ReadsTheCurrentObjectThroughTheHandle) {
  HandBuilt m;
  Handle h;
  // Bound before the object is filled: the accessors see what the handle holds at each call.
  const VemoElmObjSrcTess_Vertex_Access vertex(h);
  const VemoElmObjSrcTess_Edge_Access edge(h);
  VemoElmObjSrcTess_Object_Access object(h);
  h.Object().Reset(m.gen);

  const VemoTopoN_Object& T = m.gen.Topo;
  ASSERT_EQ(vertex.NumVertex(), HandBuilt::kNumVertex);
  for (unsigned long v = 0; v < HandBuilt::kNumVertex; ++v) {
    ASSERT_EQ(vertex.NumConnect(v), T.Vertex[v].NumConnect);
    EXPECT_EQ(vertex.NumCreaseEdConnect(v), T.Vertex[v].NumCreaseEdConnect);
    for (unsigned short k = 0; k < vertex.NumConnect(v); ++k) {
      EXPECT_EQ(vertex.GetConnect_SurfaceNo(v, k), T.Vertex[v].Connect[k].SurfaceNo);
    }
    ExpectVec(vertex.GetPos(v), T.Vertex[v].Pos);
    // The accessor returns a reference into the object, not a copy of the position.
    EXPECT_EQ(&vertex.GetPos(v), &h.Object().Vertex[v].Pos) << "a reference into the object";
  }
  ASSERT_EQ(edge.NumEdge(), HandBuilt::kNumEdge);
  for (unsigned long e = 0; e < HandBuilt::kNumEdge; ++e) {
    for (unsigned char s = 0; s < 2; ++s) {
      EXPECT_EQ(edge.GetVertexNo(e, s), T.Edge[e].Side[s].VertexNo);
      EXPECT_EQ(edge.GetSurfaceNo(e, s), T.Edge[e].Side[s].SurfaceNo);
    }
    EXPECT_EQ(edge.GetIsSmooth(e), T.Edge[e].IsSmooth);
  }
  // Edge 1 is the shared edge, so its second side names surface 1; edge 0 is open, so its second
  // side holds kNone.
  EXPECT_EQ(edge.GetSurfaceNo(1, 1), 1u);
  EXPECT_EQ(edge.GetSurfaceNo(0, 1), kNone);

  h.Object().TessFlag = false;
  // Emptying the object through the object accessor also sets the flag again, and the other
  // accessors see zero counts without being rebound.
  object.Reset();
  EXPECT_EQ(vertex.NumVertex(), 0u);
  EXPECT_EQ(edge.NumEdge(), 0u);
  EXPECT_EQ(h.Object().Surface.NumSurface(), 0u);
  EXPECT_TRUE(h.Object().TessFlag);
}

}  // namespace
