// Vertex stage: sectors of closed and open fans with creases, their start connection and
// normals, fans whose boundary edges a client marked smooth, and the mid normals of extended
// edges; then the face stage's edge rows of extended edges built from them.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "elements/VemoElmObjInfo_Kind.h"
#include "sdk/VemoSDK_Enable.h"
#include "tessellation/TessTestMesh.h"
#include "tessellation/TessTestRun.h"
#include "tessellation/VemoTessObjMakeEdge.h"
#include "tessellation/VemoTessObjMakeVertex.h"

namespace {

using namespace tess_test;
using SK = VemoElmObjInfo_SurfaceKind;

class VertexTest : public ::testing::Test {
 protected:
  VemoSDK_Enable enable;
};

using vemotest::Dist;

// A 2 x 2 grid over a bump: vertex 4 is the closed interior fan, vertex 1 an open one.
QuadMesh Bump() {
  return HeightField(
      2, 2, [](double x, double y) { return 0.3 * std::sin(1.1 * x + 0.4) * std::cos(0.9 * y); });
}

struct Case {
  const char* name;
  std::vector<std::pair<unsigned long, unsigned long>> creases;
  unsigned long vertex;
  unsigned short sectors;
};

// Sectors, walked from the start connection: each crease after the start opens the next one,
// and a sector's normal is the normalised sum of its surfaces' corner normals.
TEST_F(VertexTest, SectorsOfClosedAndOpenFans) {
  const Case cases[] = {
      {"interior, no crease", {}, 4, 1},
      {"interior, one crease", {{4, 5}}, 4, 1},
      {"interior, two creases", {{4, 5}, {3, 4}}, 4, 2},
      {"interior, three creases", {{4, 5}, {1, 4}, {4, 7}}, 4, 3},
      {"interior, four creases", {{4, 5}, {1, 4}, {4, 7}, {3, 4}}, 4, 4},
      {"boundary, its own two edges only", {}, 1, 1},
      {"boundary and one inner crease", {{1, 4}}, 1, 2},
      {"corner of the grid", {}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QuadMesh mesh = Bump();
    mesh.creases = c.creases;
    VemoElmObjSrcTess_Object src;
    Build(mesh, src);
    Stages st;
    st.Run(src, Levels(src, 3));
    const VemoElmObjSrcTess_VertexOne& in = src.Vertex[c.vertex];
    const VemoTessObjInfo1_VertexOne& out = st.info1.Vertex[c.vertex];
    ASSERT_EQ(out.NumNormal, c.sectors);
    EXPECT_EQ(VemoTessObjMakeVertex::NumSector(src, c.vertex), c.sectors);

    const unsigned short n = in.NumConnect;
    const bool closed = in.Connect[n - 1].SurfaceNo != gVemoNoElement;
    auto isCrease = [&](unsigned short k) { return !src.Edge[in.Connect[k].EdgeNo].IsSmooth; };
    unsigned short start = 0;
    if (closed && c.sectors > 1) {
      while (!isCrease(start)) ++start;
    }
    EXPECT_EQ(out.StartConnect, start);

    // Walk again here: connection by connection, a crease (after the first) opens a sector.
    std::vector<std::vector<unsigned short>> sectors(1);
    const unsigned short faces = closed ? n : n - 1;
    for (unsigned short step = 0; step < faces; ++step) {
      const unsigned short k = (start + step) % n;
      if (step > 0 && isCrease(k) && c.sectors > 1) sectors.emplace_back();
      sectors.back().push_back(k);
    }
    ASSERT_EQ(sectors.size(), c.sectors);
    for (unsigned short j = 0; j < c.sectors; ++j) {
      EXPECT_EQ(out.Normal[j].NumSurface, sectors[j].size()) << "sector " << j;
      VemoVec3 sum = V(0, 0, 0);
      for (unsigned short k : sectors[j]) {
        sum += st.info0.Surface[in.Connect[k].SurfaceNo].CornerNormal[in.Connect[k].UnitNo];
      }
      EXPECT_LT(Dist(out.Normal[j].Normal, Unit(sum)), 1e-12) << "sector " << j;
    }
  }
}

// A client may mark boundary edges smooth (an exchange object can): the fan's closing connection
// has no surface and is never read as one, and sizing and walk agree on the sectors whatever
// the crease count says.
TEST_F(VertexTest, OpenFansWithSmoothBoundaryEdgesCountOnlyRealSurfaces) {
  struct Case {
    const char* name;
    bool firstCrease, innerCrease, closingCrease;
    std::vector<unsigned short> faces;  // per sector
  };
  const Case cases[] = {
      {"no crease at all", false, false, false, {2}},
      {"one inner crease", false, true, false, {2}},
      {"first boundary edge and an inner crease", true, true, false, {1, 1}},
      {"both boundary edges and an inner crease", true, true, true, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VemoElmObjSrcTess_Object src;
    Build(Bump(), src);
    const VemoElmObjSrcTess_VertexOne& v = src.Vertex[1];
    const unsigned short n = v.NumConnect;
    ASSERT_EQ(n, 3);
    for (unsigned short k = 0; k < n; ++k) {
      const bool crease = k == 0 ? c.firstCrease : k == n - 1 ? c.closingCrease : c.innerCrease;
      src.Edge[v.Connect[k].EdgeNo].IsSmooth = !crease;
    }
    Stages st;
    st.Run(src, Levels(src, 4));
    const VemoTessObjInfo1_VertexOne& out = st.info1.Vertex[1];
    ASSERT_EQ(out.NumNormal, c.faces.size());
    EXPECT_EQ(out.StartConnect, 0);
    for (unsigned short j = 0; j < out.NumNormal; ++j) {
      EXPECT_EQ(out.Normal[j].NumSurface, c.faces[j]);
      EXPECT_NEAR(Len(out.Normal[j].Normal), 1.0, 1e-12);
    }
    ASSERT_EQ(st.dst.Vertex[1].NumNormal, c.faces.size());
  }
}

// Two quads beside the extended edge (1, 4) (quad 0 on its side 0, quad 1 on its side 1).
struct ExtPair {
  VemoElmObjSrcTess_Object src;
  unsigned long edge = 0;
  ExtPair(unsigned char kind0, unsigned char kind1, bool crease) {
    QuadMesh mesh = HeightField(2, 1, [](double x, double y) { return 0.3 * x * x - 0.2 * y; });
    mesh.kinds = {kind0, kind1};
    mesh.extended = {{1, 4}};
    if (crease) mesh.creases = {{1, 4}};
    Build(mesh, src);
    for (unsigned long e = 0; e < src.Edge.NumEdge(); ++e)
      if (src.Edge[e].EdgeType == VemoElmObjInfo_EdgeKind::Ext) edge = e;
  }
};

// The split lines are not made by this stage yet: the mid normals an n-gon or a pair would hand
// over are written into the edge-stage record by hand, one distinct unit vector per surface.
const VemoVec3 kMid[2] = {Unit(V(0.2, -0.1, 1)), Unit(V(-0.3, 0.2, 1))};

void PutMidNormals(const VemoElmObjSrcTess_Object& src, VemoTessObjInfo0_Object& info0) {
  unsigned long r = 0;
  for (unsigned long s = 0; s < src.Surface.NumSurface(); ++s) {
    if (src.Surface[s].SurfaceType == SK::Standard) continue;
    for (unsigned short a = 0; a < info0.NonStdSurface.AryAxis()[r].NumV(); ++a) {
      info0.NonStdSurface[r].Axis[a].MidNormal[0] = info0.NonStdSurface[r].Axis[a].MidNormal[1] =
          kMid[s];
    }
    ++r;
  }
}

TEST_F(VertexTest, MidNormalsOfExtendedEdges) {
  struct Case {
    const char* name;
    unsigned char kind0, kind1;
    bool crease;
    unsigned char level;
    std::vector<VemoVec3> mids;  // empty: the edge has no mid-normal row
  };
  const Case cases[] = {
      {"smooth between two n-gons",
       SK::NPolygon,
       SK::NPolygon,
       false,
       4,
       {Unit(Add(kMid[0], kMid[1]))}},
      {"crease between two n-gons", SK::NPolygon, SK::NPolygon, true, 4, {kMid[0], kMid[1]}},
      {"smooth, n-gon and standard", SK::NPolygon, SK::Standard, false, 2, {kMid[0]}},
      {"crease, standard and n-gon", SK::Standard, SK::NPolygon, true, 6, {kMid[1]}},
      {"odd level", SK::NPolygon, SK::NPolygon, false, 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExtPair pair(c.kind0, c.kind1, c.crease);
    for (unsigned long e = 0; e < pair.src.Edge.NumEdge(); ++e)
      pair.src.Edge[e].TessLevel = c.level;
    VemoTessObjInfo0_Object info0;
    VemoTessObjMakeEdge().Exec(pair.src, info0);
    PutMidNormals(pair.src, info0);
    VemoTessObjInfo1_Object info1;
    VemoTessObjMakeVertex().Exec(pair.src, info0, info1);
    ASSERT_EQ(info1.ExtEdge.NumExtEdge(), c.mids.empty() ? 0u : 1u);
    EXPECT_EQ(info1.ExtEdge.Object, &info1);
    EXPECT_EQ(info1.SrcTess, &pair.src);
    if (c.mids.empty()) continue;
    ASSERT_EQ(info1.ExtEdge[0].NumMidNormal, c.mids.size());
    for (size_t k = 0; k < c.mids.size(); ++k)
      EXPECT_LT(Dist(info1.ExtEdge[0].MidNormal[k], c.mids[k]), 1e-12);
  }
}

// The result rows of a split extended edge at an even level: its first entries from the start
// half, its middle from the mid normal, its last from the end half. On a crease split by one
// side only, the other side's row keeps its whole-edge line, and the one-entry mid-normal row
// serves the splitting side.
TEST_F(VertexTest, SplitEdgesTakeTheirRowsFromTheHalvesAndTheMiddle) {
  struct Case {
    const char* name;
    unsigned char kind0, kind1;
    bool crease;
  };
  const Case cases[] = {{"smooth between two n-gons", SK::NPolygon, SK::NPolygon, false},
                        {"crease, n-gon and standard", SK::NPolygon, SK::Standard, true},
                        {"crease, standard and n-gon", SK::Standard, SK::NPolygon, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExtPair pair(c.kind0, c.kind1, c.crease);
    for (unsigned long e = 0; e < pair.src.Edge.NumEdge(); ++e) pair.src.Edge[e].TessLevel = 4;
    Stages st;
    VemoTessObjMakeEdge().Exec(pair.src, st.info0);
    PutMidNormals(pair.src, st.info0);
    VemoTessObjMakeVertex().Exec(pair.src, st.info0, st.info1);
    VemoTessObjGenFace().Exec(pair.src, st.info0, st.info1, st.dst);
    const VemoElmObjDstTess_EdgeOne& out = st.dst.Edge[pair.edge];
    const VemoTessObjInfo0_EdgeOne& in = st.info0.Edge[pair.edge];
    ASSERT_EQ(out.NumLine, c.crease ? 2 : 1);
    for (unsigned short row = 0; row < out.NumLine; ++row) {
      const unsigned long s = pair.src.Edge[pair.edge].Side[row].SurfaceNo;
      const bool split = pair.src.Surface[s].SurfaceType == SK::NPolygon;
      if (split) {
        const unsigned short a = c.crease ? row : 0, b = c.crease ? 2 + row : 1;
        EXPECT_LT(Dist(out.Line[row][0].Normal, in.Line[a][1].Normal), 1e-12);
        EXPECT_LT(Dist(out.Line[row][2].Normal, in.Line[b][1].Normal), 1e-12);
        const VemoVec3 mid = c.crease ? kMid[s] : Unit(Add(kMid[0], kMid[1]));
        EXPECT_LT(Dist(out.Line[row][1].Normal, mid), 1e-12);
      } else {
        for (int j = 0; j < 3; ++j) {
          EXPECT_LT(Dist(out.Line[row][j].Normal, in.Line[4 + row][j + 1].Normal), 1e-12);
          EXPECT_NEAR(Len(out.Line[row][j].Normal), 1.0, 1e-12);
        }
      }
    }
  }
}

}  // namespace
