// Edge stage: points, tangents, cross vectors and normals of every line against an independent
// evaluation of the edge's cubic and cross function, the lines of extended edges (their
// sampling and which side enables which), corner normals, the working levels, and the sizing of
// the split lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "elements/VemoElmObjInfo_Kind.h"
#include "foundation/VemoVecOp.h"
#include "sdk/VemoSDK_Enable.h"
#include "tessellation/TessTestMesh.h"
#include "tessellation/TessTestRun.h"
#include "tessellation/VemoTessObjMakeEdge.h"

namespace {

using namespace tess_test;
using SK = VemoElmObjInfo_SurfaceKind;

class EdgeTest : public ::testing::Test {
 protected:
  VemoSDK_Enable enable;

  void MakeEdges(VemoElmObjSrcTess_Object& src, const std::vector<unsigned char>& levels) {
    for (unsigned long e = 0; e < src.Edge.NumEdge(); ++e) src.Edge[e].TessLevel = levels[e];
    VemoTessObjMakeEdge().Exec(src, info0);
  }

  VemoTessObjInfo0_Object info0;
};

using vemotest::Dist;

// The edge's whole cubic, in its stored direction.
std::array<VemoVec3, 4> EdgeCubic(const VemoElmObjSrcTess_Object& src, unsigned long e) {
  const VemoElmObjSrcTess_EdgeOne& se = src.Edge[e];
  const VemoVec3 p0 = src.Vertex[se.Side[0].VertexNo].Pos, p3 = src.Vertex[se.Side[1].VertexNo].Pos;
  if (se.EdgeType == VemoElmObjInfo_EdgeKind::Std) return {p0, se.Outer[0], se.Outer[1], p3};
  return {p0, Add(p0, Mul(Sub(se.Outer[0], p0), 2)), Add(p3, Mul(Sub(se.Outer[4], p3), 2)), p3};
}

VemoVec3 CubicAt(const std::array<VemoVec3, 4>& c, double t) {
  const auto w = B3(t);
  VemoVec3 r = V(0, 0, 0);
  for (int k = 0; k < 4; ++k) r += Mul(c[k], w[k]);
  return r;
}

// A third of the derivative: the control differences as a quadratic.
VemoVec3 TangentAt(const std::array<VemoVec3, 4>& c, double t) {
  const double s = 1 - t;
  return Add(Add(Mul(Sub(c[1], c[0]), s * s), Mul(Sub(c[2], c[1]), 2 * t * s)),
             Mul(Sub(c[3], c[2]), t * t));
}

double ScalarAt(const VemoBezier3& q, double t) {
  const auto w = B3(t);
  return q[0] * w[0] + q[1] * w[1] + q[2] * w[2] + q[3] * w[3];
}

TEST_F(EdgeTest, PointsAndTangentsFollowTheEdgeCubic) {
  VemoElmObjSrcTess_Object src;
  Build(Torus(4, 3), src);
  for (unsigned char level : {1, 2, 5, 64}) {
    SCOPED_TRACE("level " + std::to_string(level));
    MakeEdges(src, Levels(src, level));
    for (unsigned long e = 0; e < src.Edge.NumEdge(); ++e) {
      const auto c = EdgeCubic(src, e);
      const VemoTessObjInfo0_EdgeOne& ie = info0.Edge[e];
      ASSERT_EQ(info0.Edge.AryPos()[e].NumV(), level - 1);
      ASSERT_EQ(info0.Edge.AryTan()[e].NumV(), level + 1);
      for (int k = 0; k + 1 < level; ++k)
        EXPECT_LT(Dist(ie.Pos[k], CubicAt(c, (k + 1.0) / level)), 1e-12);
      for (int k = 0; k <= level; ++k)
        EXPECT_LT(Dist(ie.Tan[k], TangentAt(c, double(k) / level)), 1e-12);
      // The end tangents are the end legs exactly.
      const VemoVec3 t0 = Sub(c[1], c[0]), t2 = Sub(c[3], c[2]);
      EXPECT_EQ(ie.Tan[0].X(), t0.X());
      EXPECT_EQ(ie.Tan[level].Z(), t2.Z());
    }
  }
}

// Whole-edge lines: cross = M + q(j/L) S of the line's frame, normal = unit(tangent x cross).
TEST_F(EdgeTest, WholeLinesHoldCrossVectorsAndUnitNormals) {
  QuadMesh mesh =
      HeightField(3, 2, [](double x, double y) { return 0.4 * std::sin(x) * std::cos(y); });
  mesh.creases = {{1, 5}, {5, 6}};
  VemoElmObjSrcTess_Object src;
  Build(mesh, src);
  for (unsigned char level : {1, 3, 8}) {
    SCOPED_TRACE("level " + std::to_string(level));
    MakeEdges(src, Levels(src, level));
    for (unsigned long e = 0; e < src.Edge.NumEdge(); ++e) {
      const VemoElmObjSrcTess_EdgeOne& se = src.Edge[e];
      const VemoTessObjInfo0_EdgeOne& ie = info0.Edge[e];
      const bool twoSided = !se.IsSmooth && se.Side[0].SurfaceNo != gVemoNoElement &&
                            se.Side[1].SurfaceNo != gVemoNoElement;
      ASSERT_EQ(ie.NumLine, twoSided ? 2 : 1);
      for (unsigned short l = 0; l < ie.NumLine; ++l) {
        ASSERT_EQ(info0.Edge.AryNormal()[e][l].NumW(), level + 1);
        for (int j = 0; j <= level; ++j) {
          const VemoVec3 cross =
              Add(se.Axis[l].QAxis.MainAxis(),
                  Mul(se.Axis[l].QAxis.SubAxis(), ScalarAt(se.Axis[l].Qz, double(j) / level)));
          EXPECT_LT(Dist(ie.Line[l][j].Cross, cross), 1e-12);
          EXPECT_LT(Dist(ie.Line[l][j].Normal, Unit(Cross(ie.Tan[j], cross))), 1e-12);
        }
      }
    }
  }
}

// Two quads beside the extended edge (1, 4): quad 0 on its side 0, quad 1 on its side 1, with the
// given kinds.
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

bool IsZeroLine(const VemoTessObjInfo0_Object& info0, unsigned long e, unsigned short l) {
  const unsigned short n = info0.Edge.AryNormal()[e][l].NumW();
  for (unsigned short j = 0; j < n; ++j) {
    if (Len(info0.Edge[e].Line[l][j].Normal) != 0 || Len(info0.Edge[e].Line[l][j].Cross) != 0)
      return false;
  }
  return true;
}

// Which normal lines each side's surface needs: an n-gon its halves, a standard quad the whole
// edge. On a two-sided crease each line belongs to one side.
TEST_F(EdgeTest, ExtendedEdgesEnableTheLinesTheirSidesNeed) {
  struct Case {
    const char* name;
    unsigned char kind0, kind1;
    bool crease;
    std::vector<bool> enabled;
  };
  const Case cases[] = {
      {"smooth, n-gon | standard", SK::NPolygon, SK::Standard, false, {true, true, true}},
      {"smooth, standard | standard", SK::Standard, SK::Standard, false, {false, false, true}},
      {"smooth, n-gon | n-gon", SK::NPolygon, SK::NPolygon, false, {true, true, false}},
      {"crease, n-gon | standard",
       SK::NPolygon,
       SK::Standard,
       true,
       {true, false, true, false, false, true}},
      {"crease, standard | n-gon",
       SK::Standard,
       SK::NPolygon,
       true,
       {false, true, false, true, true, false}},
      {"crease, UV pair | U pair at side 1",
       SK::PairNPolyUV,
       SK::PairNPolyU,
       true,
       {true, false, true, false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExtPair pair(c.kind0, c.kind1, c.crease);
    MakeEdges(pair.src, Levels(pair.src, 5));
    const VemoTessObjInfo0_EdgeOne& ie = info0.Edge[pair.edge];
    ASSERT_EQ(ie.NumLine, c.enabled.size());
    for (unsigned short l = 0; l < ie.NumLine; ++l) {
      EXPECT_EQ(!IsZeroLine(info0, pair.edge, l), c.enabled[l]) << "line " << l;
    }
  }
}

// Half lines at level 5 hold L/2 + 1 = 3 entries: the start half evaluates its cross function at
// 0, 2/5, 4/5 with tangents 0, 1, 2, the end half at 1/5, 3/5, 5/5 with tangents 3, 4, 5; at an
// even level the end half starts at the middle. The whole line has L + 1.
TEST_F(EdgeTest, HalfLinesSampleTheirOwnHalf) {
  ExtPair pair(SK::NPolygon, SK::Standard, false);
  const VemoElmObjSrcTess_EdgeOne& se = pair.src.Edge[pair.edge];
  for (unsigned char level : {1, 4, 5}) {
    SCOPED_TRACE("level " + std::to_string(level));
    MakeEdges(pair.src, Levels(pair.src, level));
    const VemoTessObjInfo0_EdgeOne& ie = info0.Edge[pair.edge];
    const int half = level / 2;
    struct Line {
      unsigned short line;
      int entries, firstNumer, numerStep, firstTan;
    };
    const Line lines[] = {{0, half + 1, 0, 2, 0},
                          {1, half + 1, level % 2, 2, half + level % 2},
                          {2, level + 1, 0, 1, 0}};
    for (const Line& l : lines) {
      ASSERT_EQ(info0.Edge.AryNormal()[pair.edge][l.line].NumW(), l.entries);
      for (int j = 0; j < l.entries; ++j) {
        const double t = double(l.firstNumer + l.numerStep * j) / level;
        const VemoAxis2& a = se.Axis[l.line].QAxis;
        const VemoVec3 cross = Add(a.MainAxis(), Mul(a.SubAxis(), ScalarAt(se.Axis[l.line].Qz, t)));
        EXPECT_LT(Dist(ie.Line[l.line][j].Cross, cross), 1e-12)
            << "line " << l.line << " entry " << j;
        EXPECT_LT(Dist(ie.Line[l.line][j].Normal, Unit(Cross(ie.Tan[l.firstTan + j], cross))),
                  1e-12);
      }
    }
  }
}

TEST_F(EdgeTest, AnOpenStandardEdgeHasOneEnabledLine) {
  VemoElmObjSrcTess_Object src;
  Build(FlatGrid(1, 1), src);
  MakeEdges(src, Levels(src, 3));
  for (unsigned long e = 0; e < 4; ++e) {
    ASSERT_EQ(info0.Edge[e].NumLine, 1);
    EXPECT_FALSE(IsZeroLine(info0, e, 0));
    EXPECT_EQ(info0.Edge[e].IsSmooth, 0);
  }
}

// The corner where side k starts: the normalised sum of the normal at the end of side k - 1 and
// at the start of side k, each read from the side's own line in the side's direction.
TEST_F(EdgeTest, CornerNormalsJoinTheEdgeNormalsAtTheCorner) {
  QuadMesh mesh =
      HeightField(3, 3, [](double x, double y) { return 0.5 * std::sin(x) * std::sin(0.7 * y); });
  mesh.creases = {{5, 6}, {6, 10}};
  VemoElmObjSrcTess_Object src;
  Build(mesh, src);
  for (unsigned char level : {1, 4}) {
    MakeEdges(src, Levels(src, level));
    for (unsigned long s = 0; s < src.Surface.NumSurface(); ++s) {
      auto endNormal = [&](int side, bool atEnd) {
        const VemoElmObjSrcTess_SurfaceUnit& u = src.Surface[s].Unit[side];
        const VemoTessObjInfo0_EdgeOne& ie = info0.Edge[u.EdgeNo];
        const int line = ie.NumLine == 2 && u.IsRevEdge ? 1 : 0;
        const bool edgeEnd = atEnd != u.IsRevEdge;
        return ie.Line[line][edgeEnd ? level : 0].Normal;
      };
      for (int k = 0; k < 4; ++k) {
        const VemoVec3 want = Unit(Add(endNormal((k + 3) % 4, true), endNormal(k, false)));
        EXPECT_LT(Dist(info0.Surface[s].CornerNormal[k], want), 1e-12)
            << "surface " << s << " corner " << k;
      }
    }
  }
}

// Each surface is marked flat exactly where its facing is zero: a quad of a grid whose corners
// are pulled onto one point spans no area, and its edge lines and corners take zero normals.
TEST_F(EdgeTest, SurfacesWithoutAreaAreMarkedFlat) {
  VemoElmObjSrcTess_Object src;
  Build(FlatGrid(2, 2), src);
  const VemoElmObjSrcTess_SurfaceOne& one = src.Surface[0];
  const VemoVec3 at = src.Vertex[one.Unit[0].VertexNo].Pos;
  for (unsigned short k = 1; k < one.NumSurfaceVertex; ++k)
    src.Vertex[one.Unit[k].VertexNo].Pos = at;
  MakeEdges(src, Levels(src, 3));
  unsigned long numFlat = 0;
  for (unsigned long s = 0; s < src.Surface.NumSurface(); ++s) {
    const bool flat = VemoVecOp::IsZero(VemoTessObjMakeEdge::SurfaceFacing(src, s));
    EXPECT_EQ(info0.Surface[s].IsFlat, flat) << "surface " << s;
    if (!flat) continue;
    ++numFlat;
    for (unsigned short k = 0; k < src.Surface[s].NumSurfaceVertex; ++k)
      EXPECT_TRUE(VemoVecOp::IsZero(info0.Surface[s].CornerNormal[k])) << "surface " << s;
  }
  EXPECT_GE(numFlat, 1u);
  EXPECT_FALSE(info0.Surface[src.Surface.NumSurface() - 1].IsFlat);
}

// The working levels: each clamped into 1..64, every set of edges that must share a level raised
// to its largest; the source keeps its own.
TEST_F(EdgeTest, WorkingLevelsAreClampedAndShared) {
  VemoElmObjSrcTess_Object src;
  Build(FlatGrid(1, 2),
        src);  // a column of two quads: edges (0,1) (1,3) (2,3) (0,2) (3,5) (4,5) (2,4)
  const std::vector<unsigned char> given = {7, 0, 255, 1, 2, 3, 9};
  MakeEdges(src, given);
  const unsigned char want[] = {64, 1, 64, 1, 9, 64, 9};
  for (unsigned long e = 0; e < 7; ++e) {
    EXPECT_EQ(info0.Edge[e].TessLevel, want[e]) << "edge " << e;
    EXPECT_EQ(src.Edge[e].TessLevel, given[e]);
    EXPECT_EQ(info0.Edge.AryPos()[e].NumV(), want[e] - 1);
  }
}

// Split lines of an n-gon hold (L0 + 1)/2 points: an odd level writes L0/2 + 1 of them. A pair's
// line holds its level less one.
TEST_F(EdgeTest, SplitLinesAreSizedForEveryLevel) {
  struct Case {
    unsigned char kind, level;
    unsigned short lines, entries;
  };
  const Case cases[] = {{SK::NPolygon, 1, 4, 1},   {SK::NPolygon, 4, 4, 2},
                        {SK::NPolygon, 5, 4, 3},   {SK::NPolygon, 64, 4, 32},
                        {SK::PairNPolyU, 1, 1, 0}, {SK::PairNPolyV, 6, 1, 5},
                        {SK::PairNPolyUV, 3, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " level " + std::to_string(c.level));
    QuadMesh mesh = FlatGrid(1, 1);
    mesh.kinds = {c.kind};
    VemoElmObjSrcTess_Object src;
    Build(mesh, src);
    MakeEdges(src, Levels(src, c.level));
    ASSERT_EQ(info0.NonStdSurface.NumNonStdSurface(), 1u);
    ASSERT_EQ(info0.NonStdSurface.AryAxis()[0].NumV(), c.lines);
    for (unsigned short a = 0; a < c.lines; ++a) {
      EXPECT_EQ(info0.NonStdSurface.AryPos()[0][a].NumW(), c.entries);
      EXPECT_EQ(info0.NonStdSurface.AryTanCross()[0][a].NumW(), c.entries);
    }
  }
}

TEST_F(EdgeTest, AStandardMeshHasNoSplitLines) {
  VemoElmObjSrcTess_Object src;
  Build(Cube(true), src);
  MakeEdges(src, Levels(src, 3));
  EXPECT_EQ(info0.NonStdSurface.NumNonStdSurface(), 0u);
  EXPECT_EQ(info0.Surface.NumSurface(), 6u);
  for (unsigned long s = 0; s < 6; ++s) EXPECT_EQ(info0.Surface[s].NumSide, 4);
}

// The lines of an n-gon run from its origin through E[n + k], E[k] to the middle of side k. An
// even level L samples line k at its own level L/2; an odd level at the sub-quads' samples
// 1/L, 3/L, .., 1 (the tangent-cross entries at the centre, then where the points before them
// lie). The mid normals of an even level are the edge normals at the side middles.
TEST_F(EdgeTest, SplitLinesOfAnNGonSampleTheirCurve) {
  QuadMesh mesh = FlatGrid(1, 1);
  mesh.kinds = {SK::NPolygon};
  mesh.extended = {{0, 1}, {1, 3}, {3, 2}, {2, 0}};
  VemoElmObjSrcTess_Object src;
  Build(mesh, src);
  VemoElmObjSrcTess_NonStdSurfaceOne& ns = src.NonStdSurface[0];
  const VemoVec3 origin = V(0.45, 0.55, 0.2);
  for (unsigned short k = 0; k < 4; ++k) {
    const VemoVec3 mid = src.Edge[src.Surface[0].Unit[k].EdgeNo].Outer[2];
    ns.Pos[4 + k] = Add(origin, V(0.1 * k, 0.0, 0.3));
    ns.Pos[k] = Add(origin, Mul(Sub(mid, origin), 0.6));
  }
  ns.Pos[8] = origin;
  for (unsigned char L : {1, 2, 4, 5, 6, 7}) {
    SCOPED_TRACE("level " + std::to_string(L));
    MakeEdges(src, Levels(src, L));
    const VemoTessObjInfo0_NonStdSurfaceOne& lines = info0.NonStdSurface[0];
    for (unsigned short k = 0; k < 4; ++k) {
      const VemoVec3 mid = src.Edge[src.Surface[0].Unit[k].EdgeNo].Outer[2];
      const std::array<VemoVec3, 4> d = {origin, ns.Pos[4 + k], ns.Pos[k], mid};
      const unsigned short count = info0.NonStdSurface.AryPos()[0][k].NumW();
      ASSERT_EQ(count, (L + 1) / 2);
      for (unsigned short j = 0; j < count; ++j) {
        const double at = L % 2 == 1 ? (2.0 * j + 1) / L : (j + 1) / (L / 2.0);
        const double tan = L % 2 == 1 ? (j == 0 ? 0.0 : (2.0 * j - 1) / L) : j / (L / 2.0);
        EXPECT_LT(Dist(lines.AxisPos[k][j], CubicAt(d, at)), 1e-14) << k << " " << j;
        EXPECT_LT(Dist(lines.AxisTanCross[k][j].Tan, Mul(TangentAt(d, tan), 3)), 1e-13);
        EXPECT_EQ(lines.AxisTanCross[k][j].CrossDiff.Length(), 0.0);
      }
      EXPECT_LT(Dist(lines.AxisPos[k][count - 1], mid), 1e-15);
      if (L % 2 == 0) {
        EXPECT_NEAR(std::fabs(lines.Axis[k].MidNormal[0].Z()), 1.0, 1e-12);
      }
    }
  }
}

}  // namespace
