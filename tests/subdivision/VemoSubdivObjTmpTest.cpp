// The temporary mesh around non-standard faces: one open region per n-gon and pair quad, cut
// out of level 3 with its border held as a crease, and its subdivision.
#include <gtest/gtest.h>

#include <string>

#include "SubdivTestMesh.h"
#include "subdivision/VemoSubdivObjFirst.h"
#include "subdivision/VemoSubdivObjTmp.h"

using namespace subdivtest;

namespace {

struct Subdivided {
  VemoElmObjSrcGen_Object Src;
  VemoSubdivObjInfo0_Object Cage;
  VemoSubdivObjInfo0_ObjectTwo Levels, Tmp;

  explicit Subdivided(const Mesh& mesh) {
    Build(mesh, Src);
    VemoSubdivObjFirst().Exec(Src, Cage, Levels, Tmp);
  }
};

// The mesh of a topology: its positions, its faces and its non-smooth edges as creases.
Mesh MeshOf(const VemoTopoN_Object& t) {
  Mesh m;
  for (unsigned long v = 0; v < t.Vertex.NumVertex(); ++v) m.Pos.push_back(t.Vertex[v].Pos);
  for (unsigned long f = 0; f < t.Surface.NumSurface(); ++f) {
    std::vector<unsigned long> face;
    for (unsigned short k = 0; k < t.Surface[f].NumSurfaceVertex; ++k) {
      face.push_back(t.Surface[f].Unit[k].VertexNo);
    }
    m.Face.push_back(face);
  }
  for (unsigned long e = 0; e < t.Edge.NumEdge(); ++e) {
    if (!t.Edge[e].IsSmooth)
      m.Crease.push_back({t.Edge[e].Side[0].VertexNo, t.Edge[e].Side[1].VertexNo});
  }
  return m;
}

struct Block {
  unsigned long Face, N, Vertex, Edge, Surface;
};

// The regions of the cage's non-standard faces, in face order.
std::vector<Block> BlocksOf(const VemoSubdivObjInfo0_Object& cage) {
  std::vector<Block> blocks;
  unsigned long v = 0, e = 0, q = 0;
  for (unsigned long f = 0; f < cage.Topo.Surface.NumSurface(); ++f) {
    if (cage.Geom.Surface[f].SubdivType == 0) continue;
    const unsigned long n = cage.Topo.Surface[f].NumSurfaceVertex;
    blocks.push_back({f, n, v, e, q});
    v += 20 * n + 1;
    e += 36 * n;
    q += 16 * n;
  }
  return blocks;
}

TEST(TmpMesh, NoNonStandardFaceGivesAnEmptyMesh) {
  Subdivided run(shapes::QuadCube());
  EXPECT_EQ(run.Tmp.Obj[0].Topo.Vertex.NumVertex(), 0u);
  EXPECT_EQ(run.Tmp.Obj[0].Topo.Edge.NumEdge(), 0u);
  EXPECT_EQ(run.Tmp.Obj[0].Topo.Surface.NumSurface(), 0u);
  EXPECT_EQ(run.Tmp.Obj[1].Topo.Vertex.NumVertex(), 0u);
  EXPECT_EQ(run.Tmp.Obj[1].Topo.Surface.NumSurface(), 0u);
}

struct Case {
  const char* Name;
  Mesh (*Make)();
  unsigned long Vertex, Edge, Surface;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.Name; }

Mesh PentagonAmongQuads() { return shapes::Flower({2}); }
Mesh LonePentagon() { return shapes::ZigzagNGon(5, 0.2); }
Mesh LoneTriangle() { return shapes::ZigzagNGon(3, 0.1); }
Mesh UVPair() { return shapes::QuadBeside({0, 1}); }
Mesh GridWithNGon() {
  // A 3 x 2 grid whose middle bottom quad is replaced by a pentagon through a new vertex on
  // the open boundary.
  Mesh m = shapes::QuadGrid(3, 2, shapes::Waves(0.3));
  m.Pos.push_back(VemoVec3(1.5, -0.4, 0.0));
  m.Face[1] = {1, 12, 2, 6, 5};
  return m;
}

const Case kCases[] = {
    {"PentagonAmongQuads", PentagonAmongQuads, 101 + 5 * 81, 180 + 5 * 144, 80 + 5 * 64},
    {"LonePentagon", LonePentagon, 101, 180, 80},
    {"LoneTriangle", LoneTriangle, 61, 108, 48},
    {"UVPair", UVPair, 81 + 2 * 101, 144 + 2 * 180, 64 + 2 * 80},
    {"NGonOnTheOpenBoundary", GridWithNGon, 101 + 3 * 81, 180 + 3 * 144, 80 + 3 * 64},
};

class TmpMeshTest : public ::testing::TestWithParam<Case> {
 protected:
  TmpMeshTest() : run(GetParam().Make()) {}
  Subdivided run;
};

TEST_P(TmpMeshTest, CountsOfTheMeshAndItsSubdivision) {
  const VemoTopoN_Object& t = run.Tmp.Obj[0].Topo;
  EXPECT_EQ(t.Vertex.NumVertex(), GetParam().Vertex);
  EXPECT_EQ(t.Edge.NumEdge(), GetParam().Edge);
  EXPECT_EQ(t.Surface.NumSurface(), GetParam().Surface);
  EXPECT_EQ(run.Tmp.Obj[1].Topo.Surface.NumSurface(), 4 * GetParam().Surface);
  unsigned long numCrease = 0;
  for (const Block& b : BlocksOf(run.Cage)) numCrease += 8 * b.N;
  EXPECT_EQ(t.Vertex.NumAryCreaseEd(), numCrease);
}

TEST_P(TmpMeshTest, BothLevelsKeepTheTopologyInvariants) {
  ExpectInvariants(run.Tmp.Obj[0].Topo);
  ExpectInvariants(run.Tmp.Obj[1].Topo);
}

// Every region: the border walk starts at the cage corner with the lowest vertex number, passes
// the other corners in face order every 8 steps and walks the side leaving the first corner
// first; border edge k joins border vertices k and k + 1 and is a crease; inner vertices, edges
// and quads all lie inside the face and keep their level-3 origins.
TEST_P(TmpMeshTest, RegionsFollowTheBorderWalk) {
  const VemoSubdivObjInfo0_Object& tmp = run.Tmp.Obj[0];
  const VemoTopoN_Object& t = tmp.Topo;
  const VemoTopoN_Object& cage = run.Cage.Topo;
  for (const Block& b : BlocksOf(run.Cage)) {
    SCOPED_TRACE(std::string("face ") + std::to_string(b.Face));
    const VemoTopoN_SurfaceOne& face = cage.Surface[b.Face];
    unsigned short first = 0;
    for (unsigned short k = 1; k < b.N; ++k) {
      if (face.Unit[k].VertexNo < face.Unit[first].VertexNo) first = k;
    }
    for (unsigned long i = 0; i < 8 * b.N; ++i) {
      const unsigned long v = b.Vertex + i;
      const unsigned short side = (first + i / 8) % b.N;
      EXPECT_EQ(t.Vertex[v].NumConnect, i % 8 == 0 ? 2 : 3);
      ASSERT_EQ(t.Vertex[v].NumCreaseEdConnect, 2);
      EXPECT_EQ(tmp.Geom.Vertex[v].OrgVertexNo,
                i % 8 == 0 ? face.Unit[side].VertexNo : gVemoNoElement);
      const VemoTopoN_EdgeOne& edge = t.Edge[b.Edge + i];
      EXPECT_EQ(Key(edge.Side[0].VertexNo, edge.Side[1].VertexNo),
                Key(v, b.Vertex + (i + 1) % (8 * b.N)));
      EXPECT_FALSE(edge.IsSmooth);
      EXPECT_EQ(tmp.Geom.Edge[b.Edge + i].OrgEdgeNo, face.Unit[side].EdgeNo);
    }
    for (unsigned long i = 8 * b.N; i < 20 * b.N + 1; ++i) {
      const VemoTopoN_VertexOne& vx = t.Vertex[b.Vertex + i];
      EXPECT_EQ(vx.NumCreaseEdConnect, 0);
      for (unsigned short k = 0; k < vx.NumConnect; ++k) {
        ASSERT_NE(vx.Connect[k].SurfaceNo, gVemoNoElement);
        EXPECT_GE(vx.Connect[k].SurfaceNo, b.Surface);
        EXPECT_LT(vx.Connect[k].SurfaceNo, b.Surface + 16 * b.N);
      }
    }
    for (unsigned long e = b.Edge + 8 * b.N; e < b.Edge + 36 * b.N; ++e)
      EXPECT_TRUE(t.Edge[e].IsSmooth);
    for (unsigned long q = b.Surface; q < b.Surface + 16 * b.N; ++q) {
      EXPECT_EQ(tmp.Geom.Surface[q].OrgSurfaceNo, b.Face);
      for (unsigned short k = 0; k < 4; ++k) {
        EXPECT_GE(t.Surface[q].Unit[k].VertexNo, b.Vertex);
        EXPECT_LT(t.Surface[q].Unit[k].VertexNo, b.Vertex + 20 * b.N + 1);
      }
    }
  }
}

// Every border vertex's ring starts with its outgoing border edge and ends with its incoming
// one, which closes the open fan; between them a non-corner vertex has one inner edge. The two
// crease connections are exactly those border edges.
TEST_P(TmpMeshTest, BorderRingsAndCreaseRowsHoldTheBorderEdges) {
  const VemoTopoN_Object& t = run.Tmp.Obj[0].Topo;
  for (const Block& b : BlocksOf(run.Cage)) {
    SCOPED_TRACE(std::string("face ") + std::to_string(b.Face));
    const unsigned long numBorder = 8 * b.N;
    for (unsigned long i = 0; i < numBorder; ++i) {
      const VemoTopoN_VertexOne& vx = t.Vertex[b.Vertex + i];
      const unsigned short last = static_cast<unsigned short>(vx.NumConnect - 1);
      ASSERT_EQ(vx.NumConnect, i % 8 == 0 ? 2 : 3);
      EXPECT_EQ(vx.Connect[0].EdgeNo, b.Edge + i);
      EXPECT_EQ(vx.Connect[last].EdgeNo, b.Edge + (i + numBorder - 1) % numBorder);
      EXPECT_NE(vx.Connect[0].SurfaceNo, gVemoNoElement);
      EXPECT_EQ(vx.Connect[last].SurfaceNo, gVemoNoElement);
      EXPECT_EQ(vx.Connect[last].UnitNo, gVemoNoShort);
      if (i % 8 != 0) {
        EXPECT_GE(vx.Connect[1].EdgeNo, b.Edge + numBorder);
        EXPECT_LT(vx.Connect[1].EdgeNo, b.Edge + 36 * b.N);
        EXPECT_NE(vx.Connect[1].SurfaceNo, gVemoNoElement);
      }
      ASSERT_EQ(vx.NumCreaseEdConnect, 2);
      EXPECT_EQ(vx.CreaseEdConnect[0], 0);
      EXPECT_EQ(vx.CreaseEdConnect[1], last);
    }
  }
}

// Positions are those of level 3: the level-3 vertex of each temporary vertex is found through
// its corners' quads, whose origins the temporary mesh keeps.
TEST_P(TmpMeshTest, QuadsKeepTheirLevel3OriginsAndPositions) {
  const VemoSubdivObjInfo0_Object& tmp = run.Tmp.Obj[0];
  const VemoSubdivObjInfo0_Object& l3 = run.Levels.Obj[1];
  // Level-3 quads by (origin face, path).
  std::map<std::vector<unsigned long>, unsigned long> byPath;
  for (unsigned long q = 0; q < l3.Topo.Surface.NumSurface(); ++q) {
    const VemoSubdivObjInfo0_SurfaceOne& o = l3.Geom.Surface[q];
    byPath[{o.OrgSurfaceNo, o.PathNo[0], o.PathNo[1], o.PathNo[2]}] = q;
  }
  for (unsigned long q = 0; q < tmp.Topo.Surface.NumSurface(); ++q) {
    const VemoSubdivObjInfo0_SurfaceOne& o = tmp.Geom.Surface[q];
    auto it = byPath.find({o.OrgSurfaceNo, o.PathNo[0], o.PathNo[1], o.PathNo[2]});
    ASSERT_NE(it, byPath.end());
    for (unsigned short k = 0; k < 4; ++k) {
      const VemoVec3& a = tmp.Topo.Vertex[tmp.Topo.Surface[q].Unit[k].VertexNo].Pos;
      const VemoVec3& b = l3.Topo.Vertex[l3.Topo.Surface[it->second].Unit[k].VertexNo].Pos;
      ExpectNear(a, b, 0.0, "quad", q);
    }
  }
}

// The step on the temporary mesh against the reference on the mesh of its topology (whose
// border edges are open, so the reference holds them as creases): each region's cage corners
// follow the crease rule.
TEST_P(TmpMeshTest, SubdivisionAgreesWithTheReference) {
  const VemoSubdivObjInfo0_Object& tmp = run.Tmp.Obj[0];
  const VemoSubdivObjInfo0_Object& fine = run.Tmp.Obj[1];
  const RefMesh ref(MeshOf(tmp.Topo));
  const RefMesh next = ref.Step();
  const VemoTopoN_Object& ct = tmp.Topo;
  const unsigned long nF = ct.Surface.NumSurface(), nE = ct.Edge.NumEdge();
  ASSERT_EQ(fine.Topo.Vertex.NumVertex(), next.M.Pos.size());
  for (unsigned long i = 0; i < fine.Topo.Vertex.NumVertex(); ++i) {
    unsigned long r;
    if (i < nF) {
      r = ref.FacePoint(i);
    } else if (i < nF + nE) {
      r = ref.EdgePoint(ct.Edge[i - nF].Side[0].VertexNo, ct.Edge[i - nF].Side[1].VertexNo);
    } else {
      r = ref.VertexPoint(i - nF - nE);
    }
    ExpectNear(fine.Topo.Vertex[i].Pos, next.M.Pos[r], 1e-12, "vertex", i);
  }
  for (unsigned long q = 0; q < fine.Topo.Surface.NumSurface(); ++q) {
    EXPECT_EQ(fine.Geom.Surface[q].PathNo[3], q % 4);
  }
}

INSTANTIATE_TEST_SUITE_P(Meshes, TmpMeshTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                           return param.param.Name;
                         });

// Exec1 on its own copies the temporary mesh into the pair and subdivides it.
TEST(TmpMesh, Exec1CopiesTheMeshAndSubdividesIt) {
  Subdivided run(shapes::SingleNGon(5));
  VemoSubdivObjInfo0_ObjectTwo pair;
  VemoSubdivObjFirst().Exec1(run.Tmp.Obj[0], pair);
  ASSERT_EQ(pair.Obj[0].Topo.Vertex.NumVertex(), run.Tmp.Obj[0].Topo.Vertex.NumVertex());
  ASSERT_EQ(pair.Obj[1].Topo.Vertex.NumVertex(), run.Tmp.Obj[1].Topo.Vertex.NumVertex());
  for (unsigned long v = 0; v < pair.Obj[1].Topo.Vertex.NumVertex(); ++v) {
    ExpectNear(pair.Obj[1].Topo.Vertex[v].Pos, run.Tmp.Obj[1].Topo.Vertex[v].Pos, 0.0);
  }
}

}  // namespace
