// Face stage and the whole tessellation of quad meshes: counts and numbering at levels 1 to 8,
// nesting of levels, unit normals, flat meshes, invariance under face order, corner rotation and
// vertex renumbering, agreement of the reported normals with the tessellated surface, sectors of
// creased vertices, levels out of range or unequal on opposite sides, and the empty source.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "sdk/VemoSDK_Enable.h"
#include "tessellation/TessTestMesh.h"
#include "tessellation/TessTestRun.h"

namespace {

using namespace tess_test;

class FaceTest : public ::testing::Test {
 protected:
  VemoSDK_Enable enable;
};

struct MeshCase {
  const char* name;
  std::function<QuadMesh()> make;
};

using vemotest::Dist;

double AngleDeg(const VemoVec3& a, const VemoVec3& b) {
  const double c = std::min(1.0, std::max(-1.0, Dot(Unit(a), Unit(b))));
  return std::acos(c) * 180.0 / vemotest::kPi;
}

// ---------------------------------------------------------------------------------------------
// Counts and numbering

// What the mesh alone says the result holds: edges by kind, normal rows, sectors per vertex
// (1 with at most one crease, c for a closed fan, c - 1 for an open one).
struct Reckoning {
  unsigned long numVertex = 0, numFace = 0, smoothEdges = 0, otherEdges = 0, otherRows = 0;
  std::vector<unsigned short> sectors;
  unsigned long numSector = 0;
};

Reckoning Reckon(const QuadMesh& m) {
  Reckoning r;
  r.numVertex = m.numVertex;
  r.numFace = m.quads.size();
  std::map<std::pair<unsigned long, unsigned long>, int> faces;
  for (const auto& q : m.quads)
    for (int k = 0; k < 4; ++k)
      ++faces[{std::min(q[k], q[(k + 1) % 4]), std::max(q[k], q[(k + 1) % 4])}];
  std::set<std::pair<unsigned long, unsigned long>> crease;
  for (const auto& c : m.creases)
    crease.insert({std::min(c.first, c.second), std::max(c.first, c.second)});
  std::vector<int> creaseAt(m.numVertex, 0);
  std::vector<bool> open(m.numVertex, false);
  for (const auto& f : faces) {
    const bool boundary = f.second == 1;
    if (boundary || crease.count(f.first)) {
      ++r.otherEdges;
      r.otherRows += boundary ? 1 : 2;
      ++creaseAt[f.first.first];
      ++creaseAt[f.first.second];
    } else {
      ++r.smoothEdges;
    }
    if (boundary) open[f.first.first] = open[f.first.second] = true;
  }
  for (unsigned long v = 0; v < m.numVertex; ++v) {
    const int c = creaseAt[v];
    r.sectors.push_back(static_cast<unsigned short>(c <= 1 ? 1 : open[v] ? c - 1 : c));
    r.numSector += r.sectors.back();
  }
  return r;
}

const MeshCase kCountMeshes[] = {
    {"cube", [] { return SphereCube(); }},
    {"open grid", [] { return FlatGrid(3, 2, 0.2); }},
    {"creased cube", [] { return Cube(true); }},
    {"grid with a crease line",
     [] {
       QuadMesh m = FlatGrid(3, 3);
       m.creases = {{1, 5}, {5, 9}, {9, 13}, {5, 6}};
       return m;
     }},
};

TEST_F(FaceTest, CountsAndStartNumbersFollowTheNumberingOrderAtLevels1To8) {
  for (const MeshCase& mc : kCountMeshes) {
    const QuadMesh mesh = mc.make();
    const Reckoning ref = Reckon(mesh);
    VemoElmObjSrcTess_Object src;
    Build(mesh, src);
    for (unsigned char level = 1; level <= 8; ++level) {
      SCOPED_TRACE(std::string(mc.name) + " level " + std::to_string(level));
      Stages st;
      st.Run(src, Levels(src, level));
      const VemoElmObjDstTess_Object& dst = st.dst;
      const unsigned long h = level - 1;

      ASSERT_EQ(dst.Vertex.NumVertex(), ref.numVertex);
      for (unsigned long v = 0; v < ref.numVertex; ++v) {
        EXPECT_EQ(dst.Vertex[v].NumNormal, ref.sectors[v]) << "vertex " << v;
      }
      unsigned long smooth = 0, other = 0, rows = 0;
      for (unsigned long e = 0; e < dst.Edge.NumEdge(); ++e) {
        const VemoElmObjDstTess_EdgeOne& one = dst.Edge[e];
        EXPECT_EQ(dst.Edge.AryPos()[e].NumV(), h);
        for (unsigned short l = 0; l < one.NumLine; ++l)
          EXPECT_EQ(dst.Edge.AryNormal()[e][l].NumW(), h);
        (one.IsSmooth ? smooth : other) += 1;
        if (!one.IsSmooth) rows += one.NumLine;
      }
      EXPECT_EQ(smooth, ref.smoothEdges);
      EXPECT_EQ(other, ref.otherEdges);
      EXPECT_EQ(rows, ref.otherRows);
      for (unsigned long s = 0; s < dst.Surface.NumSurface(); ++s) {
        ASSERT_EQ(dst.Surface[s].NumInnerTess, 1);
        EXPECT_EQ(dst.Surface[s].InnerTess[0].NumU, h);
        EXPECT_EQ(dst.Surface[s].InnerTess[0].NumV, h);
        EXPECT_EQ(dst.Surface[s].NumInnerEdge, 0);
        EXPECT_EQ(dst.Surface[s].Org, nullptr);
      }

      // The blocks start where the reckoning says and follow one another.
      const unsigned long posSmooth = ref.numVertex, normalSmooth = ref.numSector;
      const unsigned long posOther = posSmooth + ref.smoothEdges * h;
      const unsigned long normalOther = normalSmooth + ref.smoothEdges * h;
      const unsigned long posFace = posOther + ref.otherEdges * h;
      const unsigned long normalFace = normalOther + ref.otherRows * h;
      EXPECT_EQ(dst.Pos_SmoothEdgeInnerStart, posSmooth);
      EXPECT_EQ(dst.Normal_SmoothEdgeInnerStart, normalSmooth);
      EXPECT_EQ(dst.Pos_CreaseEdgeInnerStart, posOther);
      EXPECT_EQ(dst.Normal_CreaseEdgeInnerStart, normalOther);
      EXPECT_EQ(dst.Pos_FaceInnerStart, posFace);
      EXPECT_EQ(dst.Normal_FaceInnerStart, normalFace);
      EXPECT_EQ(dst.NumPosNo, posFace + ref.numFace * h * h);
      EXPECT_EQ(dst.NumNormalNo, normalFace + ref.numFace * h * h);

      // Walking the result in numbering order hands out every number exactly once, in order.
      unsigned long p = 0, n = 0;
      for (unsigned long v = 0; v < dst.Vertex.NumVertex(); ++v) {
        EXPECT_EQ(dst.Vertex[v].PosNo, p++);
        for (unsigned short k = 0; k < dst.Vertex[v].NumNormal; ++k)
          EXPECT_EQ(dst.Vertex[v].Normal[k].NormalNo, n++);
      }
      for (int smoothPass = 1; smoothPass >= 0; --smoothPass) {
        for (unsigned long e = 0; e < dst.Edge.NumEdge(); ++e) {
          const VemoElmObjDstTess_EdgeOne& one = dst.Edge[e];
          if ((one.IsSmooth != 0) != (smoothPass == 1)) continue;
          for (unsigned long j = 0; j < h; ++j) EXPECT_EQ(one.Pos[j].PosNo, p++);
          for (unsigned short l = 0; l < one.NumLine; ++l)
            for (unsigned long j = 0; j < h; ++j) EXPECT_EQ(one.Line[l][j].NormalNo, n++);
        }
      }
      for (unsigned long s = 0; s < dst.Surface.NumSurface(); ++s) {
        const VemoElmObjDstTess_SurfaceInnerTess& g = dst.Surface[s].InnerTess[0];
        for (int k = 0; k < g.NumU * g.NumV; ++k) {
          EXPECT_EQ(g.Pos[k].PosNo, p++);
          EXPECT_EQ(g.Pos[k].NormalNo, n++);
        }
      }
      EXPECT_EQ(p, dst.NumPosNo);
      EXPECT_EQ(n, dst.NumNormalNo);
    }
  }
}

TEST_F(FaceTest, OneQuadAtLevel1HasItsCornersOnly) {
  VemoElmObjSrcTess_Object src;
  Build(FlatGrid(1, 1), src);
  Stages st;
  st.Run(src, Levels(src, 1));
  const VemoElmObjDstTess_Object& dst = st.dst;
  ASSERT_EQ(dst.Vertex.NumVertex(), 4u);
  for (unsigned long v = 0; v < 4; ++v) {
    EXPECT_EQ(dst.Vertex[v].PosNo, v);
    ASSERT_EQ(dst.Vertex[v].NumNormal, 1);
    EXPECT_EQ(dst.Vertex[v].Normal[0].NormalNo, v);
  }
  EXPECT_EQ(dst.Surface[0].InnerTess[0].NumU, 0);
  EXPECT_EQ(dst.Surface[0].InnerTess[0].NumV, 0);
  for (unsigned long start :
       {dst.Pos_SmoothEdgeInnerStart, dst.Normal_SmoothEdgeInnerStart, dst.Pos_CreaseEdgeInnerStart,
        dst.Normal_CreaseEdgeInnerStart, dst.Pos_FaceInnerStart, dst.Normal_FaceInnerStart,
        dst.NumPosNo, dst.NumNormalNo}) {
    EXPECT_EQ(start, 4u);
  }
}

// ---------------------------------------------------------------------------------------------
// Geometry

const MeshCase kShapeMeshes[] = {
    {"flat grid", [] { return FlatGrid(3, 2, 0.25); }},
    {"torus", [] { return Torus(6, 4, 2.0, 1.0); }},
    {"height field",
     [] {
       return HeightField(4, 3,
                          [](double x, double y) { return 0.6 * std::sin(x) * std::cos(0.8 * y); });
     }},
    {"creased cube", [] { return Cube(true); }},
    {"cube", [] { return SphereCube(); }},
};

// Every edge point and grid point at level L is the point of the doubled index at level 2L.
TEST_F(FaceTest, LevelLNestsInLevel2L) {
  for (const MeshCase& mc : kShapeMeshes) {
    VemoElmObjSrcTess_Object src;
    Build(mc.make(), src);
    for (unsigned char level : {1, 2, 3, 5, 8, 13, 32}) {
      SCOPED_TRACE(std::string(mc.name) + " level " + std::to_string(level));
      Stages a, b;
      a.Run(src, Levels(src, level));
      b.Run(src, Levels(src, static_cast<unsigned char>(2 * level)));
      for (unsigned long v = 0; v < a.dst.Vertex.NumVertex(); ++v) {
        for (unsigned short k = 0; k < a.dst.Vertex[v].NumNormal; ++k) {
          EXPECT_LT(Dist(a.dst.Vertex[v].Normal[k].Normal, b.dst.Vertex[v].Normal[k].Normal),
                    1e-12);
        }
      }
      for (unsigned long e = 0; e < a.dst.Edge.NumEdge(); ++e) {
        const VemoElmObjDstTess_EdgeOne& ea = a.dst.Edge[e];
        const VemoElmObjDstTess_EdgeOne& eb = b.dst.Edge[e];
        for (int j = 0; j + 1 < level; ++j) {
          EXPECT_LT(Dist(ea.Pos[j].Pos, eb.Pos[2 * j + 1].Pos), 1e-12)
              << "edge " << e << " point " << j;
          for (unsigned short l = 0; l < ea.NumLine; ++l) {
            EXPECT_LT(Dist(ea.Line[l][j].Normal, eb.Line[l][2 * j + 1].Normal), 1e-12);
          }
        }
      }
      for (unsigned long s = 0; s < a.dst.Surface.NumSurface(); ++s) {
        const VemoElmObjDstTess_SurfaceInnerTess& ga = a.dst.Surface[s].InnerTess[0];
        const VemoElmObjDstTess_SurfaceInnerTess& gb = b.dst.Surface[s].InnerTess[0];
        for (int v = 0; v < ga.NumV; ++v) {
          for (int u = 0; u < ga.NumU; ++u) {
            const auto& pa = ga.Pos[u + ga.NumU * v];
            const auto& pb = gb.Pos[(2 * u + 1) + gb.NumU * (2 * v + 1)];
            EXPECT_LT(Dist(pa.Pos, pb.Pos), 1e-12)
                << "surface " << s << " (" << u << ", " << v << ")";
            EXPECT_LT(Dist(pa.Normal, pb.Normal), 1e-12);
          }
        }
      }
    }
  }
}

TEST_F(FaceTest, EveryNormalHasUnitLength) {
  for (const MeshCase& mc : kShapeMeshes) {
    VemoElmObjSrcTess_Object src;
    Build(mc.make(), src);
    for (unsigned char level : {1, 2, 3, 4, 7, 8, 64}) {
      SCOPED_TRACE(std::string(mc.name) + " level " + std::to_string(level));
      Stages st;
      st.Run(src, Levels(src, level));
      for (const OutPoint& p : Points(st.dst)) EXPECT_NEAR(Len(p.normal), 1.0, 1e-12);
    }
  }
}

// A flat mesh in a tilted plane, with cross vectors that are not square to the edges: every
// normal of every block is the plane's normal.
TEST_F(FaceTest, NormalsOfAFlatMeshAreThePlaneNormal) {
  const VemoVec3 r0 = Unit(V(1, 2, 2)), r1 = Unit(Cross(V(0, 0, 1), r0)), r2 = Cross(r0, r1);
  const QuadMesh flat = Moved(FlatGrid(4, 3, 0.3), r0, r1, r2, V(0.5, -2, 3));
  for (const bool creased : {false, true}) {
    QuadMesh mesh = flat;
    if (creased) mesh.creases = {{6, 7}, {7, 12}, {7, 8}};
    VemoElmObjSrcTess_Object src;
    Build(mesh, src);
    const VemoVec3 normal = V(r0.Z(), r1.Z(), r2.Z());  // the image of (0, 0, 1)
    for (unsigned char level : {1, 2, 5, 8}) {
      SCOPED_TRACE(std::string(creased ? "creased" : "smooth") + " level " + std::to_string(level));
      Stages st;
      st.Run(src, Levels(src, level));
      for (const OutPoint& p : Points(st.dst)) EXPECT_LT(Dist(p.normal, normal), 1e-12);
    }
  }
}

// Reordering the faces, rotating each face's corner list and renumbering the vertices (which
// turns edges around) describes the same surfaces: the set of (position, normal) pairs stays.
TEST_F(FaceTest, FaceOrderCornerRotationAndVertexNumbersLeaveTheOutputUnchanged) {
  const MeshCase meshes[] = {
      {"torus", [] { return Torus(5, 4, 2.0, 1.0); }},
      {"height field with creases",
       [] {
         QuadMesh m = HeightField(4, 3, [](double x, double y) { return 0.5 * std::sin(x + y); });
         m.creases = {{6, 7}, {7, 8}, {7, 12}};
         return m;
       }},
  };
  for (const MeshCase& mc : meshes) {
    SCOPED_TRACE(mc.name);
    const QuadMesh mesh = mc.make();
    const unsigned long nf = mesh.quads.size();
    std::vector<unsigned long> order(nf), vertexOf(mesh.numVertex);
    std::vector<int> rot(nf);
    for (unsigned long f = 0; f < nf; ++f)
      order[f] = (f * 7 + 3) % nf, rot[f] = static_cast<int>(f % 4);
    for (unsigned long v = 0; v < mesh.numVertex; ++v) vertexOf[v] = mesh.numVertex - 1 - v;
    ASSERT_EQ(std::set<unsigned long>(order.begin(), order.end()).size(), nf);
    const QuadMesh other = Reordered(mesh, order, rot, vertexOf);

    VemoElmObjSrcTess_Object a, b;
    Build(mesh, a);
    Build(other, b);
    // Levels by edge position, so each edge keeps its level; the two directions differ.
    auto levelsOf = [](const VemoElmObjSrcTess_Object& src) {
      std::vector<unsigned char> levels;
      for (unsigned long e = 0; e < src.Edge.NumEdge(); ++e) {
        const VemoVec3 d = Sub(src.Vertex[src.Edge[e].Side[0].VertexNo].Pos,
                               src.Vertex[src.Edge[e].Side[1].VertexNo].Pos);
        levels.push_back(std::fabs(d.X()) > std::fabs(d.Y()) ? 5 : 3);
      }
      return levels;
    };
    Stages sa, sb;
    sa.Run(a, levelsOf(a));
    sb.Run(b, levelsOf(b));
    std::vector<OutPoint> pa = Points(sa.dst), pb = Points(sb.dst);
    ASSERT_EQ(pa.size(), pb.size());
    std::vector<bool> used(pb.size(), false);
    for (const OutPoint& p : pa) {
      bool found = false;
      for (size_t k = 0; k < pb.size() && !found; ++k) {
        if (!used[k] && Dist(p.pos, pb[k].pos) < 1e-12 && Dist(p.normal, pb[k].normal) < 1e-12) {
          used[k] = found = true;
        }
      }
      EXPECT_TRUE(found) << "(" << p.pos.X() << ", " << p.pos.Y() << ", " << p.pos.Z() << ")";
    }
  }
}

// Every reported interior normal against the normal of the tessellated surface itself, taken
// from its positions at level 64 by central differences. The derivative factors of the cross
// cubics and of the iso-curves decide this: with factors one below the derivative's own (2 for
// a cubic's slope, 1 for a quadratic's, none on an iso-curve's differences) the normals lean off
// the surface by up to 1.3 degrees on this torus and 2.3 on this height field; with the true
// derivatives they stay within 0.005 degrees.
TEST_F(FaceTest, ReportedNormalsAreTheNormalsOfTheTessellatedSurface) {
  struct Case {
    const char* name;
    QuadMesh mesh;
    int cols;  // faces per row, to tell the boundary ring of an open grid
    bool open;
  };
  const Case cases[] = {
      {"torus", Torus(5, 4, 2.5, 1.2), 0, false},
      {"bumpy height field",
       HeightField(6, 6,
                   [](double x, double y) { return 1.2 * std::sin(1.3 * x) * std::cos(1.1 * y); }),
       6, true},
  };
  for (const Case& c : cases) {
    VemoElmObjSrcTess_Object src;
    Build(c.mesh, src);
    Stages fine;
    fine.Run(src, Levels(src, 64));
    for (unsigned char level : {4, 8, 16}) {
      SCOPED_TRACE(std::string(c.name) + " level " + std::to_string(level));
      Stages st;
      st.Run(src, Levels(src, level));
      double worst = 0;
      const int step = 64 / level;
      for (unsigned long s = 0; s < st.dst.Surface.NumSurface(); ++s) {
        // The faces along an open boundary sit on crease sides, whose own rules are not at issue.
        const int i = c.open ? static_cast<int>(s) % c.cols : 1,
                  j = c.open ? static_cast<int>(s) / c.cols : 1;
        if (c.open && (i == 0 || j == 0 || i == c.cols - 1 || j == c.cols - 1)) continue;
        const VemoElmObjDstTess_SurfaceInnerTess& g = st.dst.Surface[s].InnerTess[0];
        const VemoElmObjDstTess_SurfaceInnerTess& f = fine.dst.Surface[s].InnerTess[0];
        auto at = [&](int u, int v) { return f.Pos[u + f.NumU * v].Pos; };
        for (int v = 0; v < g.NumV; ++v) {
          for (int u = 0; u < g.NumU; ++u) {
            const int fu = (u + 1) * step - 1, fv = (v + 1) * step - 1;
            const VemoVec3 surface =
                Cross(Sub(at(fu + 1, fv), at(fu - 1, fv)), Sub(at(fu, fv + 1), at(fu, fv - 1)));
            worst = std::max(worst, AngleDeg(surface, g.Pos[u + g.NumU * v].Normal));
          }
        }
      }
      EXPECT_LT(worst, 0.02);
    }
  }
}

// Edge points are the edge's own cubic at (j + 1)/L, computed once per edge: the result holds
// them once and every patch beside the edge is built from them.
TEST_F(FaceTest, EdgePointsLieOnTheEdgeCubic) {
  VemoElmObjSrcTess_Object src;
  Build(Torus(4, 3), src);
  Stages st;
  st.Run(src, Levels(src, 7));
  for (unsigned long e = 0; e < src.Edge.NumEdge(); ++e) {
    const VemoElmObjSrcTess_EdgeOne& se = src.Edge[e];
    const VemoVec3 c[4] = {src.Vertex[se.Side[0].VertexNo].Pos, se.Outer[0], se.Outer[1],
                           src.Vertex[se.Side[1].VertexNo].Pos};
    for (int j = 0; j < 6; ++j) {
      const auto w = B3((j + 1) / 7.0);
      VemoVec3 p = V(0, 0, 0);
      for (int k = 0; k < 4; ++k) p += Mul(c[k], w[k]);
      EXPECT_LT(Dist(st.dst.Edge[e].Pos[j].Pos, p), 1e-12);
    }
  }
}

// Every corner of a creased cube uses the sector normal of its own face, and each crease edge
// carries one row per side with that side's face normal.
TEST_F(FaceTest, CreasedCornersAndEdgesTakeTheirOwnFacesNormals) {
  const QuadMesh mesh = Cube(true);
  VemoElmObjSrcTess_Object src;
  Build(mesh, src);
  Stages st;
  st.Run(src, Levels(src, 4));
  auto faceNormal = [&](unsigned long f) {
    const Patch& p = mesh.patch[f];
    return Unit(Cross(Sub(p.P[3][0], p.P[0][0]), Sub(p.P[0][3], p.P[0][0])));
  };
  for (unsigned long f = 0; f < mesh.quads.size(); ++f) {
    for (int k = 0; k < 4; ++k) {
      const VemoElmObjDstTess_SurfaceUnit& unit = st.dst.Surface[f].Unit[k];
      const VemoElmObjDstTess_VertexOne& vertex = st.dst.Vertex[unit.VertexNo];
      ASSERT_LT(unit.NormalIndex, vertex.NumNormal);
      EXPECT_LT(Dist(vertex.Normal[unit.NormalIndex].Normal, faceNormal(f)), 1e-12);
    }
  }
  for (unsigned long e = 0; e < st.dst.Edge.NumEdge(); ++e) {
    const VemoElmObjDstTess_EdgeOne& one = st.dst.Edge[e];
    ASSERT_EQ(one.NumLine, 2);
    for (int s = 0; s < 2; ++s)
      for (int j = 0; j < 3; ++j)
        EXPECT_LT(Dist(one.Line[s][j].Normal, faceNormal(one.Side[s].SurfaceNo)), 1e-12);
  }
}

// ---------------------------------------------------------------------------------------------
// Levels

// Opposite sides of a quad given different levels take the larger, through the whole strip of
// quads they link; levels outside 1..64 are clamped. The source keeps what it was given.
TEST_F(FaceTest, LevelsAreClampedAndEqualOnOppositeSides) {
  VemoElmObjSrcTess_Object src;
  Build(FlatGrid(2, 1), src);  // two quads side by side: three vertical edges, four horizontal
  // Edge order of the builder: quad 0: (0,1) (1,4) (3,4) (0,3); quad 1: (1,2) (2,5) (4,5).
  const std::vector<unsigned char> given = {0, 200, 3, 9, 5, 40, 2};
  Stages st;
  st.Run(src, given);
  const unsigned char want[] = {3, 64, 3, 64, 5, 64, 5};
  for (unsigned long e = 0; e < 7; ++e) {
    EXPECT_EQ(src.Edge[e].TessLevel, given[e]) << "edge " << e;
    EXPECT_EQ(st.info0.Edge[e].TessLevel, want[e]) << "edge " << e;
    EXPECT_EQ(st.dst.Edge[e].TessLevel, want[e]) << "edge " << e;
  }
  EXPECT_EQ(st.dst.Surface[0].InnerTess[0].NumU, 2);
  EXPECT_EQ(st.dst.Surface[0].InnerTess[0].NumV, 63);
  EXPECT_EQ(st.dst.Surface[1].InnerTess[0].NumU, 4);
  EXPECT_EQ(st.dst.Surface[1].InnerTess[0].NumV, 63);
  for (const OutPoint& p : Points(st.dst)) EXPECT_LT(Dist(p.normal, V(0, 0, 1)), 1e-12);
}

TEST_F(FaceTest, AQuadAtLevels3And2HasAGridOf2By1) {
  VemoElmObjSrcTess_Object src;
  Build(FlatGrid(1, 1), src);
  std::vector<unsigned char> levels(4);
  for (int k = 0; k < 4; ++k) levels[src.Surface[0].Unit[k].EdgeNo] = k % 2 == 0 ? 3 : 2;
  Stages st;
  st.Run(src, levels);
  const VemoElmObjDstTess_SurfaceInnerTess& g = st.dst.Surface[0].InnerTess[0];
  ASSERT_EQ(g.NumU, 2);
  ASSERT_EQ(g.NumV, 1);
  EXPECT_LT(Dist(g.Pos[0].Pos, V(1 / 3.0, 0.5, 0)), 1e-12);
  EXPECT_LT(Dist(g.Pos[1].Pos, V(2 / 3.0, 0.5, 0)), 1e-12);
}

// A result object used again for a source of the same layout keeps its rows; everything in it
// is written anew, so it equals a fresh result, numbers included.
TEST_F(FaceTest, AReusedResultEqualsAFreshOne) {
  VemoElmObjSrcTess_Object first, second;
  Build(Torus(5, 4, 2.0, 1.0), first);
  Build(Torus(5, 4, 3.0, 0.6), second);
  Stages reused, fresh;
  reused.Run(first, Levels(first, 6));
  const VemoElmObjDstTess_SurfacePosNormal* rows = reused.dst.Surface[0].InnerTess[0].Pos;
  reused.Run(second, Levels(second, 6));
  fresh.Run(second, Levels(second, 6));
  EXPECT_EQ(reused.dst.Surface[0].InnerTess[0].Pos, rows);  // the same rows, not new ones
  const auto a = Points(reused.dst), b = Points(fresh.dst);
  ASSERT_EQ(a.size(), b.size());
  for (size_t k = 0; k < a.size(); ++k) {
    EXPECT_EQ(Dist(a[k].pos, b[k].pos), 0);
    EXPECT_EQ(Dist(a[k].normal, b[k].normal), 0);
    EXPECT_EQ(a[k].posNo, b[k].posNo);
    EXPECT_EQ(a[k].normalNo, b[k].normalNo);
  }
  for (unsigned long start :
       {reused.dst.NumPosNo - fresh.dst.NumPosNo, reused.dst.NumNormalNo - fresh.dst.NumNormalNo,
        reused.dst.Pos_CreaseEdgeInnerStart - fresh.dst.Pos_CreaseEdgeInnerStart,
        reused.dst.Normal_FaceInnerStart - fresh.dst.Normal_FaceInnerStart}) {
    EXPECT_EQ(start, 0u);
  }
}

// A source without surfaces gives an empty result, overwriting an earlier one.
TEST_F(FaceTest, AnEmptySourceGivesAnEmptyResult) {
  VemoElmObjSrcTess_Object src;
  Build(FlatGrid(2, 2), src);
  Stages st;
  st.Run(src, Levels(src, 4));
  ASSERT_GT(st.dst.NumPosNo, 0u);
  VemoElmObjSrcTess_Object empty;
  st.Run(empty, {});
  EXPECT_EQ(st.dst.Vertex.NumVertex(), 0u);
  EXPECT_EQ(st.dst.Edge.NumEdge(), 0u);
  EXPECT_EQ(st.dst.Surface.NumSurface(), 0u);
  EXPECT_EQ(st.dst.NumPosNo, 0u);
  EXPECT_EQ(st.dst.NumNormalNo, 0u);
}

}  // namespace
