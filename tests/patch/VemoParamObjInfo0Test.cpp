// Tests of the parameter maker's Qz scratch: row lengths by edge and surface kind, rows that
// start at zero, running numbers of the non-standard rows, and deep copies.
#include <gtest/gtest.h>

#include "VemoParamTestMesh.h"
#include "foundation/VemoConst.h"
#include "patch/VemoParamObjInfo0_Object.h"

namespace {

using vemoparamtest::Kind;
using vemoparamtest::TestMesh;

// Every row has the length its kind names, every record points into this object's rows, and
// every cubic is zero.
void ExpectSizedFrom(const VemoParamObjInfo0_Object& qz, const VemoTopoN_Object& topo) {
  // The object keeps the address of the topology it was reset from, not a copy of it, and its edge
  // part likewise points at the topology's edge part.
  EXPECT_EQ(qz.Topo, &topo);
  const VemoParamObjInfo0_Edge& edge = qz.Geom.Edge;
  ASSERT_EQ(edge.NumEdge(), topo.Edge.NumEdge());
  EXPECT_EQ(edge.Topo(), &topo.Edge);
  for (unsigned long e = 0; e < edge.NumEdge(); ++e) {
    // Extended edges get six cubics; any other edge kind is expected to get two.
    const unsigned short n = topo.Edge[e].EdgeType == VemoElmObjInfo_EdgeKind::Ext ? 6 : 2;
    ASSERT_EQ(edge.QzAry()[e].NumV(), n) << "edge " << e;
    // Each record's pointer must be the start of its own row in this object's row array, so
    // records never point into another object's storage.
    EXPECT_EQ(edge[e].Qz, edge.QzAry()[e].Get());
    for (unsigned short k = 0; k < n; ++k)
      for (unsigned char c = 0; c < 4; ++c) EXPECT_EQ(edge[e].Qz[k][c], 0.0);
  }
  const VemoParamObjInfo0_NonStdSurface& ns = qz.Geom.NonStdSurface;
  // Non-standard rows are numbered in surface order with standard surfaces skipped, so r is the
  // row of the r-th non-standard surface.
  unsigned long r = 0;
  for (unsigned long s = 0; s < topo.Surface.NumSurface(); ++s) {
    const VemoTopoN_SurfaceOne& one = topo.Surface[s];
    if (one.SurfaceType == Kind::Standard) continue;
    ASSERT_LT(r, ns.NumNonStdSurface());
    // An n-gon gets two cubics per corner (seven corners give 14), a pair in both U and V gets
    // four, and a pair in U or V alone gets two.
    const unsigned short n = one.SurfaceType == Kind::NPolygon      ? 2 * one.NumSurfaceVertex
                             : one.SurfaceType == Kind::PairNPolyUV ? 4
                                                                    : 2;
    EXPECT_EQ(ns[r].NumQz, n) << "surface " << s;
    ASSERT_EQ(ns.QzAry()[r].NumV(), n);
    EXPECT_EQ(ns[r].Qz, ns.QzAry()[r].Get());
    for (unsigned short k = 0; k < n; ++k)
      for (unsigned char c = 0; c < 4; ++c) EXPECT_EQ(ns[r].Qz[k][c], 0.0);
    ++r;
  }
  // There are no rows beyond those that belong to non-standard surfaces.
  EXPECT_EQ(ns.NumNonStdSurface(), r);
}

TEST(VemoParamObjInfo0, QuadMeshHasTwoCubicsPerEdgeAndNoNonStandardRow) {
  TestMesh mesh(vemoparamtest::Grid(2, 2, 9, 9, Kind::Standard), vemoparamtest::kCurved);
  VemoParamObjInfo0_Object qz;
  qz.Reset(&mesh.Src.Topo);
  // An all-standard grid leaves the non-standard part empty, so only edge rows carry cubics.
  EXPECT_EQ(qz.Geom.NonStdSurface.NumNonStdSurface(), 0u);
  ExpectSizedFrom(qz, mesh.Src.Topo);
}

// Pentagon row 10, UV row 4, U and V rows 2; extended edges 6, standard edges 2.
TEST(VemoParamObjInfo0, PentagonRingSizesEveryRowByKind) {
  TestMesh mesh(vemoparamtest::PentagonRing(), vemoparamtest::kCurved);
  VemoParamObjInfo0_Object qz;
  qz.Reset(&mesh.Src.Topo);
  ASSERT_EQ(qz.Geom.NonStdSurface.NumNonStdSurface(), 6u);
  // Row 0 is the pentagon: 2 × 5 corners = 10 cubics.
  EXPECT_EQ(qz.Geom.NonStdSurface[0].NumQz, 10);
  EXPECT_EQ(qz.Geom.NonStdSurface[1].NumQz, 4);
  ExpectSizedFrom(qz, mesh.Src.Topo);
}

TEST(VemoParamObjInfo0, CountRules) {
  EXPECT_EQ(VemoParamObjInfo0_NonStdSurface::NumQz(Kind::NPolygon, 7), 14);
  EXPECT_EQ(VemoParamObjInfo0_NonStdSurface::NumQz(Kind::PairNPolyU, 4), 2);
  EXPECT_EQ(VemoParamObjInfo0_NonStdSurface::NumQz(Kind::PairNPolyV, 4), 2);
  EXPECT_EQ(VemoParamObjInfo0_NonStdSurface::NumQz(Kind::PairNPolyUV, 4), 4);
  // A standard surface and the unknown kind 7 both yield gVemoNoShort, marking "no row".
  EXPECT_EQ(VemoParamObjInfo0_NonStdSurface::NumQz(Kind::Standard, 4), gVemoNoShort);
  EXPECT_EQ(VemoParamObjInfo0_NonStdSurface::NumQz(7, 4), gVemoNoShort);
  TestMesh mesh(vemoparamtest::Grid(1, 1, 0, 0, Kind::Standard), vemoparamtest::kCurved);
  // The edge kind is changed after the mesh is built, so the edge count rule reads the kind from
  // the edge part it is handed and returns gVemoNoShort for an unknown kind.
  mesh.Src.Topo.Edge[0].EdgeType = 7;
  EXPECT_EQ(VemoParamObjInfo0_Edge::NumQz(&mesh.Src.Topo.Edge, 0), gVemoNoShort);
}

TEST(VemoParamObjInfo0, CopiesAreDeepAndKeepTheTopology) {
  TestMesh mesh(vemoparamtest::PentagonRing(), vemoparamtest::kCurved);
  VemoParamObjInfo0_Object qz;
  qz.Reset(&mesh.Src.Topo);
  // Each row is tagged with a value unique to it (10 + e for edges, 100 + r for non-standard
  // rows), so copies can be checked row by row.
  for (unsigned long e = 0; e < qz.Geom.Edge.NumEdge(); ++e) qz.Geom.Edge[e].Qz[1][2] = 10.0 + e;
  for (unsigned long r = 0; r < qz.Geom.NonStdSurface.NumNonStdSurface(); ++r)
    qz.Geom.NonStdSurface[r].Qz[1][3] = 100.0 + r;

  VemoParamObjInfo0_Object copy(qz);
  VemoParamObjInfo0_Object assigned;
  assigned = qz;
  for (const VemoParamObjInfo0_Object* c : {&copy, &assigned}) {
    // Both copies share the source's topology pointer rather than duplicating the topology.
    EXPECT_EQ(c->Topo, &mesh.Src.Topo);
    ASSERT_EQ(c->Geom.Edge.NumEdge(), qz.Geom.Edge.NumEdge());
    for (unsigned long e = 0; e < qz.Geom.Edge.NumEdge(); ++e) {
      // Unequal pointers show the rows were duplicated, while each copy's records still point into
      // the copy's own row array.
      EXPECT_NE(c->Geom.Edge[e].Qz, qz.Geom.Edge[e].Qz);
      EXPECT_EQ(c->Geom.Edge[e].Qz, c->Geom.Edge.QzAry()[e].Get());
      EXPECT_EQ(c->Geom.Edge[e].Qz[1][2], 10.0 + e);
    }
    ASSERT_EQ(c->Geom.NonStdSurface.NumNonStdSurface(), 6u);
    for (unsigned long r = 0; r < 6; ++r) {
      EXPECT_EQ(c->Geom.NonStdSurface[r].NumQz, qz.Geom.NonStdSurface[r].NumQz);
      EXPECT_NE(c->Geom.NonStdSurface[r].Qz, qz.Geom.NonStdSurface[r].Qz);
      EXPECT_EQ(c->Geom.NonStdSurface[r].Qz[1][3], 100.0 + r);
    }
  }
  VemoParamObjInfo0_Object& self = assigned;
  // Self-assignment must keep the rows intact: row 5 still holds 100 + 5 = 105.
  assigned = self;
  EXPECT_EQ(assigned.Geom.NonStdSurface[5].Qz[1][3], 105.0);

  // Reset with no argument empties both parts and clears both topology pointers.
  qz.Reset();
  EXPECT_EQ(qz.Topo, nullptr);
  EXPECT_EQ(qz.Geom.Edge.NumEdge(), 0u);
  EXPECT_EQ(qz.Geom.Edge.Topo(), nullptr);
  EXPECT_EQ(qz.Geom.NonStdSurface.NumNonStdSurface(), 0u);
  // After the source is emptied, edge 3 of the copy still holds 10 + 3 = 13.
  EXPECT_EQ(copy.Geom.Edge[3].Qz[1][2], 13.0);  // the copy outlives its source's rows
}

}  // namespace
