// Catmull-Clark rounds: element counts and orders, topology invariants of every level, and
// positions against the independent reference of the test fixtures.
#include <gtest/gtest.h>

#include <string>

#include "SubdivTestMesh.h"
#include "subdivision/VemoSubdivObjConvLimit.h"
#include "subdivision/VemoSubdivObjFirst.h"
#include "subdivision/VemoSubdivObjStep.h"

using namespace subdivtest;

namespace {

// A named mesh factory; the name labels the instantiated tests through the lambda of
// INSTANTIATE_TEST_SUITE_P and through PrintTo.
struct Case {
  const char* Name;
  Mesh (*Make)();
};

// Lets gtest print a failing parameter by its name instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.Name; }

// An open grid, so the cases include edges with no surface on one side.
Mesh OpenGrid() { return shapes::QuadGrid(3, 2, shapes::Waves(0.4)); }
Mesh Pentagon() { return shapes::Flower(); }

const Case kCases[] = {{"LoneQuad", shapes::LoneQuad},
                       {"Cube", shapes::QuadCube},
                       {"CreasedCube", shapes::CreasedQuadCube},
                       {"Dart", shapes::DartQuadCube},
                       {"ThreeCreaseCorner", shapes::CornerQuadCube},
                       {"OpenGrid", OpenGrid},
                       {"PentagonAmongQuads", Pentagon}};

// Each parameter builds the cage with PreProc into level[0] and then runs three rounds. Round s
// reads level[s] and writes level[s + 1], so a level must be complete before the next round reads
// it. The round index s is what ExpectStepOrder later checks in PathNo[step].
class StepTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    mesh = GetParam().Make();
    Build(mesh, src);
    VemoSubdivObjFirst().PreProc(src, level[0]);
    for (unsigned char s = 0; s < 3; ++s) VemoSubdivObjStep().Exec(level[s], level[s + 1], s);
  }

  Mesh mesh;
  VemoElmObjSrcGen_Object src;
  VemoSubdivObjInfo0_Object level[4];
};

// One new quad and one inner edge come from each corner of each face; for the cube, 6 faces of 4
// corners give 24.
unsigned long NumCorner(const VemoTopoN_Object& t) {
  unsigned long s = 0;
  for (unsigned long f = 0; f < t.Surface.NumSurface(); ++f) s += t.Surface[f].NumSurfaceVertex;
  return s;
}

// The element order of one step: face points, edge points, vertex points; inner edges from the
// face point to the edge point of each side, then the halves of every old edge; one quad per
// corner with corners face point, edge point before, vertex point, edge point after.
void ExpectStepOrder(const VemoSubdivObjInfo0_Object& c, const VemoSubdivObjInfo0_Object& n,
                     unsigned char step) {
  const VemoTopoN_Object& ct = c.Topo;
  const VemoTopoN_Object& nt = n.Topo;
  // Worked on the cube: nF = 6, nE = 12, nV = 8, so the next level has 26 vertices, 24 + 2 * 12 =
  // 48 edges and 24 quads, as the StepCounts row also expects.
  const unsigned long nF = ct.Surface.NumSurface(), nE = ct.Edge.NumEdge(),
                      nV = ct.Vertex.NumVertex();
  const unsigned long S = NumCorner(ct);
  ASSERT_EQ(nt.Vertex.NumVertex(), nF + nE + nV);
  ASSERT_EQ(nt.Edge.NumEdge(), S + 2 * nE);
  ASSERT_EQ(nt.Surface.NumSurface(), S);
  ASSERT_EQ(n.Geom.Vertex.NumVertex(), nF + nE + nV);
  ASSERT_EQ(n.Geom.Edge.NumEdge(), S + 2 * nE);
  ASSERT_EQ(n.Geom.Surface.NumSurface(), S);

  // Running index of face f's first inner edge and first quad, since both are laid out corner by
  // corner in face order.
  unsigned long first = 0;
  for (unsigned long f = 0; f < nF; ++f) {
    const VemoTopoN_SurfaceOne& face = ct.Surface[f];
    const unsigned short m = face.NumSurfaceVertex;
    EXPECT_EQ(n.Geom.Vertex[f].OrgVertexNo, gVemoNoElement);
    for (unsigned short k = 0; k < m; ++k) {
      const VemoTopoN_EdgeOne& inner = nt.Edge[first + k];
      EXPECT_EQ(inner.Side[0].VertexNo, f);
      EXPECT_EQ(inner.Side[1].VertexNo, nF + face.Unit[k].EdgeNo);
      EXPECT_TRUE(inner.IsSmooth);
      EXPECT_EQ(n.Geom.Edge[first + k].OrgEdgeNo, gVemoNoElement);
      EXPECT_EQ(n.Geom.Edge[first + k].OrgEdgeSubNo, gVemoNoShort);

      const VemoTopoN_SurfaceOne& quad = nt.Surface[first + k];
      ASSERT_EQ(quad.NumSurfaceVertex, 4);
      EXPECT_EQ(quad.NumSubType, 0);
      EXPECT_EQ(quad.Unit[0].VertexNo, f);
      // The edge before corner k; adding m keeps the unsigned index from wrapping at k = 0 (m = 4,
      // k = 0 gives Unit[3]).
      EXPECT_EQ(quad.Unit[1].VertexNo, nF + face.Unit[(k + m - 1) % m].EdgeNo);
      EXPECT_EQ(quad.Unit[2].VertexNo, nF + nE + face.Unit[k].VertexNo);
      EXPECT_EQ(quad.Unit[3].VertexNo, nF + face.Unit[k].EdgeNo);
      const VemoSubdivObjInfo0_SurfaceOne& org = n.Geom.Surface[first + k];
      EXPECT_EQ(org.OrgSurfaceNo, c.Geom.Surface[f].OrgSurfaceNo);
      // PathNo[step] records which corner of the parent face the quad came from, while the entries
      // of earlier rounds are inherited unchanged.
      EXPECT_EQ(org.PathNo[step], k);
      for (unsigned char i = 0; i < step; ++i)
        EXPECT_EQ(org.PathNo[i], c.Geom.Surface[f].PathNo[i]);
      EXPECT_EQ(org.SubdivType, 0);
    }
    first += m;
  }
  for (unsigned long e = 0; e < nE; ++e) {
    const VemoTopoN_EdgeOne& old = ct.Edge[e];
    // The halves of old edge e sit after all inner edges: h0 runs from side 0's vertex point to
    // the edge point, h1 from the edge point to side 1's vertex point.
    const VemoTopoN_EdgeOne& h0 = nt.Edge[S + 2 * e];
    const VemoTopoN_EdgeOne& h1 = nt.Edge[S + 2 * e + 1];
    EXPECT_EQ(h0.Side[0].VertexNo, nF + nE + old.Side[0].VertexNo);
    EXPECT_EQ(h0.Side[1].VertexNo, nF + e);
    EXPECT_EQ(h1.Side[0].VertexNo, nF + e);
    EXPECT_EQ(h1.Side[1].VertexNo, nF + nE + old.Side[1].VertexNo);
    EXPECT_EQ(h0.IsSmooth, old.IsSmooth);
    EXPECT_EQ(h1.IsSmooth, old.IsSmooth);
    const VemoSubdivObjInfo0_EdgeOne& org = c.Geom.Edge[e];
    EXPECT_EQ(n.Geom.Edge[S + 2 * e].OrgEdgeNo, org.OrgEdgeNo);
    EXPECT_EQ(n.Geom.Edge[S + 2 * e + 1].OrgEdgeNo, org.OrgEdgeNo);
    if (org.OrgEdgeNo != gVemoNoElement) {
      // Sub-numbers double each round, so the pieces of an original edge stay numbered in order
      // along it; after two rounds they run 0 to 3.
      EXPECT_EQ(n.Geom.Edge[S + 2 * e].OrgEdgeSubNo, 2 * org.OrgEdgeSubNo);
      EXPECT_EQ(n.Geom.Edge[S + 2 * e + 1].OrgEdgeSubNo, 2 * org.OrgEdgeSubNo + 1);
    } else {
      EXPECT_EQ(n.Geom.Edge[S + 2 * e].OrgEdgeSubNo, gVemoNoShort);
      EXPECT_EQ(n.Geom.Edge[S + 2 * e + 1].OrgEdgeSubNo, gVemoNoShort);
    }
    const VemoTopoN_VertexOne& point = nt.Vertex[nF + e];
    // An edge point joins its two halves plus one inner edge for each adjacent face: 4 edges
    // inside the surface, 3 on an open edge.
    const bool open =
        old.Side[0].SurfaceNo == gVemoNoElement || old.Side[1].SurfaceNo == gVemoNoElement;
    EXPECT_EQ(point.NumConnect, open ? 3 : 4);
    if (!old.IsSmooth) {
      // The test expects the crease connections of a crease edge point at ring positions 0 and 2.
      ASSERT_EQ(point.NumCreaseEdConnect, 2);
      EXPECT_EQ(point.CreaseEdConnect[0], 0);
      EXPECT_EQ(point.CreaseEdConnect[1], 2);
    } else {
      EXPECT_EQ(point.NumCreaseEdConnect, 0);
    }
    EXPECT_EQ(n.Geom.Vertex[nF + e].OrgVertexNo, gVemoNoElement);
  }
  for (unsigned long v = 0; v < nV; ++v) {
    const VemoTopoN_VertexOne& old = ct.Vertex[v];
    const VemoTopoN_VertexOne& point = nt.Vertex[nF + nE + v];
    // A vertex point keeps the valence and crease rows of its old vertex, so crease indices carry
    // over unchanged.
    EXPECT_EQ(point.NumConnect, old.NumConnect);
    ASSERT_EQ(point.NumCreaseEdConnect, old.NumCreaseEdConnect);
    for (unsigned short i = 0; i < old.NumCreaseEdConnect; ++i) {
      EXPECT_EQ(point.CreaseEdConnect[i], old.CreaseEdConnect[i]);
    }
    EXPECT_EQ(n.Geom.Vertex[nF + nE + v].OrgVertexNo, c.Geom.Vertex[v].OrgVertexNo);
  }
}

// Positions of `level` against the reference mesh `ref`, through the vertex map of the coarser
// level (engine vertex number to reference vertex number), which is advanced.
void ExpectMatchesReference(const VemoSubdivObjInfo0_Object& coarse,
                            const VemoSubdivObjInfo0_Object& fine, const RefMesh& refCoarse,
                            const RefMesh& refFine, std::vector<unsigned long>& toRef) {
  // next is built in the engine's layout of face points, edge points and then vertex points. For
  // each entry it asks the reference for the matching point. An edge is looked up by its
  // endpoints' reference numbers, because reference edges carry no engine number.
  const VemoTopoN_Object& ct = coarse.Topo;
  const unsigned long nF = ct.Surface.NumSurface(), nE = ct.Edge.NumEdge();
  std::vector<unsigned long> next(fine.Topo.Vertex.NumVertex());
  for (unsigned long i = 0; i < next.size(); ++i) {
    if (i < nF) {
      next[i] = refCoarse.FacePoint(i);
    } else if (i < nF + nE) {
      const VemoTopoN_EdgeOne& e = ct.Edge[i - nF];
      next[i] = refCoarse.EdgePoint(toRef[e.Side[0].VertexNo], toRef[e.Side[1].VertexNo]);
    } else {
      next[i] = refCoarse.VertexPoint(toRef[i - nF - nE]);
    }
    ExpectNear(fine.Topo.Vertex[i].Pos, refFine.M.Pos[next[i]], 1e-12, "vertex", i);
  }
  // After the swap toRef maps the fine level, so calls must come in round order.
  toRef.swap(next);
}

TEST_P(StepTest, CountsAndElementOrderOfEveryStep) {
  for (unsigned char s = 0; s < 3; ++s) {
    SCOPED_TRACE(std::string("step ") + std::to_string(s));
    ExpectStepOrder(level[s], level[s + 1], s);
  }
}

TEST_P(StepTest, EveryLevelKeepsTheTopologyInvariants) {
  for (int l = 0; l < 4; ++l) {
    SCOPED_TRACE(std::string("level ") + std::to_string(l));
    ExpectInvariants(level[l].Topo);
  }
  // Checked on the cage only.
  ExpectLowEnd0(level[0].Topo);
}

TEST_P(StepTest, PositionsAgreeWithTheReferenceInEveryRound) {
  // ref[l] is the mesh after l reference rounds, matching level[l].
  RefMesh ref[4] = {RefMesh(mesh), RefMesh(mesh), RefMesh(mesh), RefMesh(mesh)};
  for (int l = 1; l < 4; ++l) ref[l] = ref[l - 1].Step();
  // Starts as the identity map, which assumes the cage keeps the mesh's vertex numbering.
  std::vector<unsigned long> toRef(mesh.Pos.size());
  for (unsigned long v = 0; v < toRef.size(); ++v) toRef[v] = v;
  for (int l = 0; l < 3; ++l) {
    SCOPED_TRACE(std::string("round ") + std::to_string(l));
    ExpectMatchesReference(level[l], level[l + 1], ref[l], ref[l + 1], toRef);
  }
}

INSTANTIATE_TEST_SUITE_P(Meshes, StepTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                           return param.param.Name;
                         });

struct Counts {
  unsigned long Vertex, Edge, Surface;
};

Counts CountsOf(const VemoTopoN_Object& t) {
  return {t.Vertex.NumVertex(), t.Edge.NumEdge(), t.Surface.NumSurface()};
}

TEST(StepCounts, LoneQuadAndCubeAfterOneStep) {
  struct Row {
    Mesh (*Make)();
    Counts One;
  } rows[] = {{shapes::LoneQuad, {9, 12, 4}}, {shapes::QuadCube, {26, 48, 24}}};
  for (const Row& row : rows) {
    VemoElmObjSrcGen_Object src;
    Build(row.Make(), src);
    VemoSubdivObjInfo0_Object cage, one;
    VemoSubdivObjFirst().PreProc(src, cage);
    VemoSubdivObjStep().Exec(cage, one, 0);
    const Counts got = CountsOf(one.Topo);
    EXPECT_EQ(got.Vertex, row.One.Vertex);
    EXPECT_EQ(got.Edge, row.One.Edge);
    EXPECT_EQ(got.Surface, row.One.Surface);
  }
}

// The corner of a lone quad has two crease connections (its two open edges) and takes the
// crease rule, not the corner rule; face point and edge points are the centre and midpoints.
TEST(StepRules, LoneQuadCornersFollowTheCreaseRule) {
  const Mesh m = shapes::LoneQuad();
  VemoElmObjSrcGen_Object src;
  Build(m, src);
  VemoSubdivObjInfo0_Object cage, one;
  VemoSubdivObjFirst().PreProc(src, cage);
  VemoSubdivObjStep().Exec(cage, one, 0);
  // With a single face, its face point is vertex 0, the edge points are vertices 1 to 4 and the
  // vertex points are vertices 5 to 8.
  ExpectNear(one.Topo.Vertex[0].Pos, (m.Pos[0] + m.Pos[1] + m.Pos[2] + m.Pos[3]) / 4.0, 1e-15);
  for (unsigned long e = 0; e < 4; ++e) {
    const VemoTopoN_EdgeOne& edge = cage.Topo.Edge[e];
    ExpectNear(one.Topo.Vertex[1 + e].Pos,
               (m.Pos[edge.Side[0].VertexNo] + m.Pos[edge.Side[1].VertexNo]) / 2.0, 1e-15);
  }
  for (unsigned long v = 0; v < 4; ++v) {
    const VemoVec3 expect =
        (VemoVecOp::Scale(m.Pos[v], 6.0) + m.Pos[(v + 1) % 4] + m.Pos[(v + 3) % 4]) / 8.0;
    ExpectNear(one.Topo.Vertex[5 + v].Pos, expect, 1e-15, "corner", v);
  }
}

// Three creases at a vertex keep it in place at every level.
TEST(StepRules, ThreeCreaseCornerStaysAtEveryLevel) {
  const Mesh m = shapes::CornerQuadCube();
  VemoElmObjSrcGen_Object src;
  Build(m, src);
  VemoSubdivObjInfo0_Object level[4];
  VemoSubdivObjFirst().PreProc(src, level[0]);
  ASSERT_EQ(level[0].Topo.Vertex[6].NumCreaseEdConnect, 3);
  unsigned long v = 6;
  for (unsigned char s = 0; s < 3; ++s) {
    VemoSubdivObjStep().Exec(level[s], level[s + 1], s);
    // A vertex's point in the next level sits at nF + nE + v of the level being stepped; for cube
    // round 0 this gives 6 + 12 + 6 = 24. The tolerance of 0.0 demands an exact match.
    v += level[s].Topo.Surface.NumSurface() + level[s].Topo.Edge.NumEdge();
    ExpectNear(level[s + 1].Topo.Vertex[v].Pos, m.Pos[6], 0.0, "level", s + 1);
  }
}

// A dart (one crease edge at a vertex) is smoothed as if it had none, while both halves of the
// crease stay creases.
TEST(StepRules, DartIsSmoothedLikeAVertexWithoutCreases) {
  VemoElmObjSrcGen_Object dartSrc, plainSrc;
  Build(shapes::DartQuadCube(), dartSrc);
  Build(shapes::QuadCube(), plainSrc);
  VemoSubdivObjInfo0_Object dartCage, dartOne, plainCage, plainOne;
  VemoSubdivObjFirst().PreProc(dartSrc, dartCage);
  VemoSubdivObjFirst().PreProc(plainSrc, plainCage);
  VemoSubdivObjStep().Exec(dartCage, dartOne, 0);
  VemoSubdivObjStep().Exec(plainCage, plainOne, 0);
  // 6 faces plus 12 edges of the cube cage, so base + v is the vertex point of cage vertex v.
  const unsigned long base = 6 + 12;
  for (unsigned long v : {4UL, 5UL}) {
    ASSERT_EQ(dartCage.Topo.Vertex[v].NumCreaseEdConnect, 1);
    ExpectNear(dartOne.Topo.Vertex[base + v].Pos, plainOne.Topo.Vertex[base + v].Pos, 1e-15, "dart",
               v);
  }
  unsigned long crease = gVemoNoElement;
  for (unsigned long e = 0; e < 12; ++e) {
    if (!dartCage.Topo.Edge[e].IsSmooth) crease = e;
  }
  ASSERT_NE(crease, gVemoNoElement);
  // 24 is S for the cube, so these are the two halves of the crease edge.
  EXPECT_FALSE(dartOne.Topo.Edge[24 + 2 * crease].IsSmooth);
  EXPECT_FALSE(dartOne.Topo.Edge[24 + 2 * crease + 1].IsSmooth);
}

// A vertex of valence 50,000 (n^2 does not fit an int): the smooth vertex rule and the smooth
// limit mask keep their weights exact.
TEST(StepRules, HighValenceVertexKeepsExactWeights) {
  // n squared is 2.5e9, which exceeds the 2147483647 maximum of a 32-bit int.
  const unsigned long n = 50000;
  const Mesh star = shapes::QuadStar(n);
  VemoElmObjSrcGen_Object src;
  Build(star, src);
  VemoSubdivObjInfo0_Object cage, one;
  VemoSubdivObjFirst().PreProc(src, cage);
  ASSERT_EQ(cage.Topo.Vertex[0].NumConnect, n);
  VemoSubdivObjStep().Exec(cage, one, 0);

  // (n - 2)/n v + (sum of edge neighbours + sum of face points)/n^2, in long double.
  long double sum[3] = {0, 0, 0};
  for (unsigned long i = 0; i < n; ++i) {
    // Edge neighbours of the centre sit at the odd positions 1 + 2i; face i's face point is its
    // corner sum divided by 4.
    const VemoVec3& e = star.Pos[1 + 2 * i];
    const auto& face = star.Face[i];
    for (unsigned char c = 0; c < 3; ++c) {
      long double centre = 0;
      for (unsigned long v : face) centre += star.Pos[v][c];
      sum[c] += e[c] + centre / 4;
    }
  }
  // The centre is cage vertex 0, so its vertex point sits right after all face and edge points.
  const unsigned long point = cage.Topo.Surface.NumSurface() + cage.Topo.Edge.NumEdge();
  const long double dn = n;
  for (unsigned char c = 0; c < 3; ++c) {
    const long double expect = (dn - 2) / dn * star.Pos[0][c] + sum[c] / (dn * dn);
    EXPECT_NEAR(one.Topo.Vertex[point].Pos[c], static_cast<double>(expect), 1e-12);
  }

  // The limit of the centre from level 1: (F + 4 E + n^2 v') / (n (n + 5)).
  long double limit[3] = {0, 0, 0};
  const VemoTopoN_VertexOne& vp = one.Topo.Vertex[point];
  for (unsigned short k = 0; k < vp.NumConnect; ++k) {
    const VemoTopoN_Connect& c = vp.Connect[k];
    // The other end of each connected edge is reached through 1 - EdgeEnd. The face point is
    // corner 0 of the adjacent quad, by the corner layout that ExpectStepOrder checks.
    const VemoVec3& e = one.Topo.Vertex[one.Topo.Edge[c.EdgeNo].Side[1 - c.EdgeEnd].VertexNo].Pos;
    const VemoVec3& f = one.Topo.Vertex[one.Topo.Surface[c.SurfaceNo].Unit[0].VertexNo].Pos;
    for (unsigned char i = 0; i < 3; ++i) limit[i] += 4 * static_cast<long double>(e[i]) + f[i];
  }
  // The test then reads the limit from the cage's vertex 0, so ExecMain is expected to write limit
  // positions into its first argument.
  VemoSubdivObjConvLimit().ExecMain(cage, one);
  for (unsigned char i = 0; i < 3; ++i) {
    const long double expect = (limit[i] + dn * dn * vp.Pos[i]) / (dn * (dn + 5));
    EXPECT_NEAR(cage.Topo.Vertex[0].Pos[i], static_cast<double>(expect), 1e-12);
  }
}

}  // namespace
