// Tests of the subdivision driver on quad meshes: the shape of the patch network and its two
// topologies, the edge samples, tangent-plane continuity across every edge left smooth, flat
// grids, degenerate meshes (no NaN or infinity anywhere), and a mesh with a quad beside a face
// that is not a quad.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "elements/VemoElmObjInfo_EdgeOuter.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "foundation/VemoConst.h"
#include "sdk/VemoSDK_Enable.h"
#include "subdivision/VemoSubdivObjMain.h"
#include "tests/subdivision/VemoSubdivObjPatchTestMesh.h"

namespace {

using namespace vemo_patch_test;

// The driver's outputs for one mesh.
struct DriverRun {
  explicit DriverRun(const Shape& m) {
    ToSource(m, gen);
    VemoSubdivObjMain().Exec(gen.Object(), a, b, net);
  }
  VemoSDK_Enable enable;
  VemoElmObjSrcGen_Object_IF gen;
  VemoTopoN_Object a;
  VemoTopoN_Object b;
  VemoSubdiv2GenObjInfo_Object net;
};

// The whole cubic of edge e of the network.
VemoBezier3Line3 EdgeCubic(const VemoSubdiv2GenObjInfo_Object& net, unsigned long e) {
  const VemoTopoN_Object& topo = *net.Topo;
  VemoBezier3Line3 c;
  c[0] = topo.Vertex[topo.Edge[e].Side[0].VertexNo].Pos;
  c[1] = net.Geom.Edge[e].Outer[0];
  c[2] = net.Geom.Edge[e].Outer[1];
  c[3] = topo.Vertex[topo.Edge[e].Side[1].VertexNo].Pos;
  return c;
}

struct NamedMesh {
  std::string name;
  Shape mesh;
};

std::vector<NamedMesh> QuadMeshes() {
  std::vector<NamedMesh> list;
  list.push_back({"FlatGrid", shapes::QuadGrid(4, 3)});
  list.push_back({"Cube", shapes::BitCube(0.0, 1.0)});
  list.push_back({"SmallCube", shapes::BitCube(0.0, 0.01)});
  list.push_back({"Torus", shapes::TorusByRings(8, 6, 3.0, 1.0)});
  list.push_back({"BigTorus", shapes::TorusByRings(12, 8, 300.0, 100.0)});
  list.push_back({"Bumps", shapes::Mapped(shapes::QuadGrid(5, 5), [](double i, double j) {
                    return VemoVec3(i, j, 0.4 * std::sin(1.3 * i) * std::cos(0.9 * j));
                  })});
  list.push_back({"Saddle", shapes::Mapped(shapes::QuadGrid(4, 4), [](double i, double j) {
                    return VemoVec3(i, j, 0.15 * (i - 2.0) * (j - 2.0));
                  })});
  Shape creased = shapes::BitCube(0.0, 2.0);
  creased.Crease = {{0, 1}, {1, 3}, {3, 2}, {2, 0}};
  list.push_back({"CreasedCube", creased});
  Shape spike = shapes::QuadGrid(4, 4);
  spike.Pos[12] = VemoVec3(2.0, 2.0, 3.0);
  list.push_back({"Spike", spike});
  Shape folded = shapes::Mapped(shapes::QuadGrid(4, 4), [](double i, double j) {
    const double y = j - 2.0;
    const double a = 160.0 * kPi / 180.0;
    return y <= 0.0 ? VemoVec3(i, y, 0.0) : VemoVec3(i, y * std::cos(a), y * std::sin(a));
  });
  list.push_back({"SharpFold", folded});
  return list;
}

class MainQuadTest : public ::testing::TestWithParam<NamedMesh> {};

// 2 outer points and 3 + 2 samples per edge, 8 inner slots per surface, the network on B, B a
// rebuild of A whose crease rows follow the final flags, A with the cage level's crease rows.
TEST_P(MainQuadTest, NetworkHasTheShapeOfAQuadMesh) {
  DriverRun run(GetParam().mesh);
  ASSERT_EQ(run.net.Topo, &run.b);
  VemoTopoN_Object cageA;
  VemoSubdivObjInfo1_Object info;
  VemoSubdivObjMainTestAccess::MakeSubdiv(run.gen.Object(), cageA, info);

  const unsigned long numEdge = run.a.Edge.NumEdge();
  ASSERT_EQ(run.b.Edge.NumEdge(), numEdge);
  ASSERT_EQ(run.net.Geom.Edge.NumEdge(), numEdge);
  ASSERT_EQ(run.net.Geom.Surface.NumSurface(), run.a.Surface.NumSurface());
  for (unsigned long e = 0; e < numEdge; ++e) {
    EXPECT_EQ(run.b.Edge[e].EdgeType, 0);
    EXPECT_EQ(run.net.Geom.Edge.AryOuter()[e].NumV(), 2);
    EXPECT_EQ(run.b.Edge[e].IsSmooth, run.a.Edge[e].IsSmooth);
    // Smooth flags only ever go from 1 to 0.
    if (!cageA.Edge[e].IsSmooth) {
      EXPECT_FALSE(run.a.Edge[e].IsSmooth);
    }
  }
  for (unsigned long s = 0; s < run.a.Surface.NumSurface(); ++s) {
    EXPECT_EQ(run.net.Geom.Surface.AryInner()[s].NumV(), 8);
  }
  for (unsigned long v = 0; v < run.a.Vertex.NumVertex(); ++v) {
    EXPECT_EQ(Dist(run.b.Vertex[v].Pos, run.a.Vertex[v].Pos), 0.0);
    // A keeps the cage level's crease rows.
    ASSERT_EQ(run.a.Vertex[v].NumCreaseEdConnect, cageA.Vertex[v].NumCreaseEdConnect);
    for (unsigned short k = 0; k < run.a.Vertex[v].NumCreaseEdConnect; ++k) {
      EXPECT_EQ(run.a.Vertex[v].CreaseEdConnect[k], cageA.Vertex[v].CreaseEdConnect[k]);
    }
    // B lists, in ring order, exactly the connections whose edges are creases now.
    std::vector<unsigned short> expected;
    for (unsigned short k = 0; k < run.b.Vertex[v].NumConnect; ++k) {
      if (!run.b.Edge[run.b.Vertex[v].Connect[k].EdgeNo].IsSmooth) expected.push_back(k);
    }
    ASSERT_EQ(run.b.Vertex[v].NumCreaseEdConnect, expected.size()) << "vertex " << v;
    for (unsigned short k = 0; k < expected.size(); ++k) {
      EXPECT_EQ(run.b.Vertex[v].CreaseEdConnect[k], expected[k]);
    }
  }

  // Samples: 3 at k/4 and 2 at k/3 of every edge's cubic.
  std::vector<unsigned short> n4(numEdge), n3(numEdge);
  VemoSubdivObjMainTestAccess::TmpMakePatchParam(run.net, n4.data(), n3.data());
  VemoSubdivObjMain::TmpMakePatch samples(numEdge, n4.data(), n3.data());
  VemoSubdivObjMainTestAccess::GenTmpMakePatch(samples, run.net);
  for (unsigned long e = 0; e < numEdge; ++e) {
    ASSERT_EQ(n4[e], 3);
    ASSERT_EQ(n3[e], 2);
    const VemoBezier3Line3 c = EdgeCubic(run.net, e);
    for (unsigned short k = 0; k < 3; ++k) {
      EXPECT_LT(Dist(samples.EdgePnt4[e][k], c.Pos((k + 1) / 4.0)), 1e-12);
    }
    for (unsigned short k = 0; k < 2; ++k) {
      EXPECT_LT(Dist(samples.EdgePnt3[e][k], c.Pos((k + 1) / 3.0)), 1e-12);
    }
  }
}

// On every edge left smooth the two sides' vectors and the edge tangent are coplanar at both
// stations. Side 0 meets the edge at its Start slot (2c) where side 1 has its End slot (2c + 1).
TEST_P(MainQuadTest, SmoothEdgesAreTangentPlaneContinuous) {
  DriverRun run(GetParam().mesh);
  const VemoTopoN_Object& topo = run.b;
  unsigned long numSmooth = 0;
  for (unsigned long e = 0; e < topo.Edge.NumEdge(); ++e) {
    const VemoTopoN_EdgeOne& edge = topo.Edge[e];
    if (!edge.IsSmooth) continue;
    ++numSmooth;
    const VemoBezier3Line3 c = EdgeCubic(run.net, e);
    const VemoVec3* in0 = run.net.Geom.Surface[edge.Side[0].SurfaceNo].Inner;
    const VemoVec3* in1 = run.net.Geom.Surface[edge.Side[1].SurfaceNo].Inner;
    for (unsigned char i = 0; i < 2; ++i) {
      const VemoVec3 d = c.Diff((i + 1) / 3.0);
      const VemoVec3& vA = in0[2 * edge.Side[0].UnitNo + i];
      const VemoVec3& vB = in1[2 * edge.Side[1].UnitNo + 1 - i];
      const double scale = d.Length() * vA.Length() * vB.Length();
      if (scale == 0.0) continue;
      EXPECT_LT(std::fabs(Det(d, vA, vB)) / scale, 1e-9) << "edge " << e << " station " << int(i);
    }
  }
  if (GetParam().name != "SharpFold") {
    EXPECT_GT(numSmooth, 0u);
  }
}

// Every number of the network and of both topologies is finite.
void ExpectFinite(const DriverRun& run) {
  for (unsigned long v = 0; v < run.a.Vertex.NumVertex(); ++v) {
    EXPECT_TRUE(IsFinite(run.a.Vertex[v].Pos)) << "vertex " << v;
    EXPECT_TRUE(IsFinite(run.b.Vertex[v].Pos)) << "vertex " << v;
  }
  for (unsigned long e = 0; e < run.net.Geom.Edge.NumEdge(); ++e) {
    for (unsigned short k = 0; k < run.net.Geom.Edge.AryOuter()[e].NumV(); ++k) {
      EXPECT_TRUE(IsFinite(run.net.Geom.Edge[e].Outer[k])) << "edge " << e;
    }
  }
  for (unsigned long s = 0; s < run.net.Geom.Surface.NumSurface(); ++s) {
    for (unsigned short k = 0; k < run.net.Geom.Surface.AryInner()[s].NumV(); ++k) {
      EXPECT_TRUE(IsFinite(run.net.Geom.Surface[s].Inner[k])) << "surface " << s << " slot " << k;
    }
  }
}

TEST_P(MainQuadTest, NetworkIsFinite) { ExpectFinite(DriverRun(GetParam().mesh)); }

INSTANTIATE_TEST_SUITE_P(Meshes, MainQuadTest, ::testing::ValuesIn(QuadMeshes()),
                         [](const ::testing::TestParamInfo<NamedMesh>& param) {
                           return param.param.name;
                         });

// A flat grid: every position, outer point and inner vector stays in the plane, no flag
// changes, interior vertices keep their limit positions, and every inner vector points into its
// surface. (Boundary vertices slide within the plane: the crease rule makes the boundary
// curve's two legs at each of them collinear.)
TEST(VemoSubdivObjMain, FlatGridStaysFlat) {
  DriverRun run(shapes::QuadGrid(4, 4));
  VemoTopoN_Object limitA;
  VemoSubdivObjInfo1_Object info;
  VemoSubdivObjMainTestAccess::MakeSubdiv(run.gen.Object(), limitA, info);
  for (unsigned long v = 0; v < run.b.Vertex.NumVertex(); ++v) {
    EXPECT_EQ(run.b.Vertex[v].Pos.Z(), 0.0);
    const unsigned long i = v % 5;
    const unsigned long j = v / 5;
    if (i > 0 && i < 4 && j > 0 && j < 4) {
      EXPECT_LT(Dist(run.b.Vertex[v].Pos, limitA.Vertex[v].Pos), 1e-12) << "vertex " << v;
    }
  }
  for (unsigned long e = 0; e < run.b.Edge.NumEdge(); ++e) {
    const VemoTopoN_EdgeOne& edge = run.b.Edge[e];
    EXPECT_EQ(edge.IsSmooth, limitA.Edge[e].IsSmooth);
    const bool isOpen =
        edge.Side[0].SurfaceNo == gVemoNoElement || edge.Side[1].SurfaceNo == gVemoNoElement;
    EXPECT_EQ(edge.IsSmooth, !isOpen);
    for (unsigned char k = 0; k < 2; ++k)
      EXPECT_NEAR(run.net.Geom.Edge[e].Outer[k].Z(), 0.0, 1e-12);
  }
  for (unsigned long s = 0; s < run.b.Surface.NumSurface(); ++s) {
    const VemoTopoN_SurfaceOne& f = run.b.Surface[s];
    VemoVec3 centre(0, 0, 0);
    for (unsigned short k = 0; k < 4; ++k) centre += run.b.Vertex[f.Unit[k].VertexNo].Pos;
    centre /= 4.0;
    for (unsigned short side = 0; side < 4; ++side) {
      const VemoVec3& p = run.b.Vertex[f.Unit[side].VertexNo].Pos;
      const VemoVec3& q = run.b.Vertex[f.Unit[(side + 1) % 4].VertexNo].Pos;
      const VemoVec3 mid = VemoVecOp::Scale(p + q, 0.5);
      for (unsigned char i = 0; i < 2; ++i) {
        const VemoVec3& vec = run.net.Geom.Surface[s].Inner[2 * side + i];
        EXPECT_NEAR(vec.Z(), 0.0, 1e-12);
        EXPECT_GT(VemoVecOp::Dot(vec, centre - mid), 0.0) << "surface " << s << " side " << side;
      }
    }
  }
}

// Quad meshes with coincident vertices and collapsed quads give finite numbers everywhere.
std::vector<NamedMesh> DegenerateMeshes() {
  std::vector<NamedMesh> list;
  Shape pair = shapes::QuadGrid(3, 3);
  pair.Pos[5] = pair.Pos[6];
  list.push_back({"TwoCoincidentVertices", pair});
  Shape point = shapes::QuadGrid(3, 3);
  point.Pos[6] = point.Pos[9] = point.Pos[10] = point.Pos[5];
  list.push_back({"QuadCollapsedToAPoint", point});
  Shape line = shapes::QuadGrid(3, 3);
  line.Pos[9] = line.Pos[5];
  line.Pos[10] = line.Pos[6];
  list.push_back({"QuadCollapsedToASegment", line});
  Shape bow = shapes::QuadGrid(3, 3);
  bow.Pos[10] = bow.Pos[5];
  list.push_back({"OppositeCornersCoincide", bow});
  Shape cube = shapes::BitCube(0.0, 1.0);
  cube.Pos[1] = cube.Pos[0];
  list.push_back({"CubeWithAnEdgeCollapsed", cube});
  Shape all = shapes::BitCube(0.0, 1.0);
  for (VemoVec3& p : all.Pos) p = VemoVec3(0.5, -2.0, 3.0);
  list.push_back({"CubeAtOnePoint", all});
  Shape flatCube = shapes::BitCube(0.0, 1.0);
  for (VemoVec3& p : flatCube.Pos) p.Z() = 0.0;
  list.push_back({"CubePressedFlat", flatCube});
  list.push_back({"SingleQuad", shapes::QuadGrid(1, 1)});
  list.push_back({"Strip", shapes::QuadGrid(5, 1)});
  Shape tiny = shapes::Scaled(shapes::QuadGrid(2, 2), 1e-7);
  list.push_back({"BelowTheNearZeroLength", tiny});
  return list;
}

class MainDegenerateTest : public ::testing::TestWithParam<NamedMesh> {};

TEST_P(MainDegenerateTest, NetworkIsFinite) {
  DriverRun run(GetParam().mesh);
  ASSERT_EQ(run.net.Topo, &run.b);
  EXPECT_GT(run.net.Geom.Surface.NumSurface(), 0u);
  ExpectFinite(run);
}

INSTANTIATE_TEST_SUITE_P(Meshes, MainDegenerateTest, ::testing::ValuesIn(DegenerateMeshes()),
                         [](const ::testing::TestParamInfo<NamedMesh>& param) {
                           return param.param.name;
                         });

// A sheet folded flat onto itself (the second quad lies on the first, so the two leave their
// shared edge in one direction) gets a crease there, as a sheet folded almost flat does.
TEST(VemoSubdivObjMain, SheetFoldedOntoItselfGetsACrease) {
  for (double gap : {0.0, 0.01}) {
    Shape m = shapes::QuadGrid(2, 1);
    m.Pos[2] = m.Pos[0] + VemoVec3(0.0, 0.0, gap);
    m.Pos[5] = m.Pos[3] + VemoVec3(0.0, 0.0, gap);
    DriverRun run(m);
    const unsigned long fold = FindEdge(run.b, 1, 4);
    ASSERT_NE(fold, gVemoNoElement);
    EXPECT_FALSE(run.b.Edge[fold].IsSmooth) << "gap " << gap;
    ExpectFinite(run);
  }
}

// A quad beside a face with other than four corners becomes a pair surface split towards it;
// on a flat mesh its whole row of inner data is finite and lies in the mesh's plane.
TEST(VemoSubdivObjMain, MeshWithAPairSurfaceGetsAFullNetwork) {
  Shape m = shapes::QuadGrid(2, 1);
  m.Pos.push_back(VemoVec3(1.0, 2.0, 0.0));
  m.Face.push_back({4, 5, 6});  // a triangle on the top side of the second quad
  DriverRun run(m);
  ASSERT_EQ(run.net.Topo, &run.b);
  ASSERT_EQ(run.b.Surface.NumSurface(), 3u);
  EXPECT_EQ(run.b.Surface[0].SurfaceType, VemoElmObjInfo_SurfaceKind::Standard);
  ASSERT_EQ(run.b.Surface[1].SurfaceType, VemoElmObjInfo_SurfaceKind::PairNPolyU);
  ASSERT_EQ(run.net.Geom.Surface.AryInner()[1].NumV(), 22);
  for (unsigned char k = 0; k < 22; ++k) {
    const VemoVec3& v = run.net.Geom.Surface[1].Inner[k];
    EXPECT_TRUE(IsFinite(v)) << "slot " << int(k);
    EXPECT_NEAR(v.Z(), 0.0, 1e-12) << "slot " << int(k);
  }
}

// A source without faces gives an empty network on B.
TEST(VemoSubdivObjMain, EmptySourceGivesAnEmptyNetwork) {
  DriverRun run(Shape{});
  EXPECT_EQ(run.net.Topo, &run.b);
  EXPECT_EQ(run.net.Geom.Edge.NumEdge(), 0u);
  EXPECT_EQ(run.net.Geom.Surface.NumSurface(), 0u);
}

// Outputs of an earlier run are replaced, not appended to.
TEST(VemoSubdivObjMain, OutputsAreResetFirst) {
  DriverRun run(shapes::BitCube(0.0, 1.0));
  VemoElmObjSrcGen_Object_IF grid;
  ToSource(shapes::QuadGrid(1, 1), grid);
  VemoSubdivObjMain().Exec(grid.Object(), run.a, run.b, run.net);
  EXPECT_EQ(run.net.Topo, &run.b);
  EXPECT_EQ(run.b.Surface.NumSurface(), 1u);
  EXPECT_EQ(run.net.Geom.Edge.NumEdge(), 4u);
  ExpectFinite(run);
}

}  // namespace
