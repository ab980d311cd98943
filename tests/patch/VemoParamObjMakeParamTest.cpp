// Tests of the parameter maker driver on hand-made patch sources (quad grids with a U, V or UV
// pair, a pentagon ringed by pairs, two triangles sharing an edge): the two sides of every G1
// edge piece and internal curve give the same cubic, the merge follows its rules (checked
// against a reference written here from the raw scratch rows), every value is finite, flat
// meshes have no Qz, and the Q frames, outer points and extension positions are made as named.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "VemoParamTestMesh.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoVecOp.h"
#include "patch/PatchTestFinite.h"
#include "patch/VemoParamObjMakeParam.h"
#include "sdk/VemoSDK_Enable.h"
#include "support/VemoTestCompare.h"

namespace {

using vemoparamtest::Kind;
using vemoparamtest::MeshDesc;
using vemoparamtest::TestMesh;

struct MeshCase {
  std::string name;
  MeshDesc desc;
};

std::vector<MeshCase> Meshes() {
  std::vector<MeshCase> m;
  MeshDesc quads = vemoparamtest::Grid(3, 3, 9, 9, Kind::Standard);
  quads.Crease = {{5, 6}, {1, 5}};
  m.push_back({"quads", quads});
  const char* pairName[] = {"U pair", "V pair", "UV pair"};
  const unsigned char pairKind[] = {Kind::PairNPolyU, Kind::PairNPolyV, Kind::PairNPolyUV};
  for (int k = 0; k < 3; ++k) {
    m.push_back({pairName[k], vemoparamtest::Grid(3, 3, 1, 1, pairKind[k])});
    MeshDesc creased = vemoparamtest::Grid(3, 3, 1, 1, pairKind[k]);
    creased.Crease = {{5, 6}, {6, 10}, {9, 10}, {5, 9}};
    m.push_back({std::string(pairName[k]) + " creased", creased});
  }
  m.push_back({"pentagon", vemoparamtest::PentagonRing()});
  MeshDesc ring = vemoparamtest::PentagonRing();
  ring.Crease = {{0, 1}, {2, 3}, {2, 7}, {1, 6}};
  m.push_back({"pentagon creased", ring});
  m.push_back({"two triangles", vemoparamtest::TwoTriangles()});
  m.push_back({"UV corner", vemoparamtest::UVCorner()});
  return m;
}

// Which pieces of an extended edge (start half, end half, whole) the surface on one side writes.
struct Pieces {
  bool has[3];
};
Pieces PiecesOf(const VemoTopoN_Object& topo, unsigned long e, int side) {
  const VemoTopoN_EdgeSide& es = topo.Edge[e].Side[side];
  if (es.SurfaceNo == gVemoNoElement) return {{false, false, false}};
  const unsigned short u = es.UnitNo;
  switch (topo.Surface[es.SurfaceNo].SurfaceType) {
    case Kind::Standard:
      return {{false, false, true}};
    case Kind::NPolygon:
      return {{true, true, false}};
    case Kind::PairNPolyU:
      return {{u % 2 == 0, u % 2 == 0, true}};
    case Kind::PairNPolyV:
      return {{u % 2 == 1, u % 2 == 1, true}};
    default:
      return {{true, true, true}};
  }
}

VemoBezier3 Neg(const VemoBezier3& a) {
  VemoBezier3 b;
  for (unsigned char c = 0; c < 4; ++c) b[c] = -a[c];
  return b;
}
VemoBezier3 Half(const VemoBezier3& a, const VemoBezier3& b) {
  VemoBezier3 r;
  for (unsigned char c = 0; c < 4; ++c) r[c] = (a[c] - b[c]) * 0.5;
  return r;
}
VemoBezier3 Zero() {
  VemoBezier3 r;
  for (unsigned char c = 0; c < 4; ++c) r[c] = 0.0;
  return r;
}
double Size(const VemoBezier3& a) {
  double s = 0;
  for (unsigned char c = 0; c < 4; ++c) s = std::fmax(s, std::fabs(a[c]));
  return s;
}
double Gap(const VemoBezier3& a, const VemoBezier3& b) {
  double s = 0;
  for (unsigned char c = 0; c < 4; ++c) s = std::fmax(s, std::fabs(a[c] - b[c]));
  return s;
}
bool Same(const VemoBezier3& a, const VemoBezier3& b) { return Gap(a, b) == 0.0; }

// The raw scratch rows of a run (pieces only) and the full result of Exec.
struct Made {
  VemoParamObjInfo0_Object raw;
  VemoElmObjDstGen_Object dst;
};

class VemoParamObjMakeParamTest : public testing::Test {
 protected:
  static void Make(const VemoElmObjSrcParam_Object& src, Made& run) {
    VemoElmObjDstGen_Object scratchDst;
    VemoParamObjMakeParam stage(src);
    run.raw.Reset(&src.Topo);
    VemoParamObjMakeParamTestAccess::RunPieces(stage, scratchDst, run.raw);
    VemoParamObjMakeParam(src).Exec(run.dst);
  }
  VemoSDK_Enable enable;
};

// The two sides of a smooth G1 join give the same function: row b = -row a (the reversed side
// works in the negated frame and stores its cubic reversed), and the merged Qz agrees with each.
TEST_F(VemoParamObjMakeParamTest, G1EdgesAndCurvesPairTheirRowsAndTheMergeKeepsThem) {
  for (const MeshCase& mc : Meshes()) {
    SCOPED_TRACE(mc.name);
    TestMesh mesh(mc.desc, vemoparamtest::kCurved);
    Made run;
    Make(mesh.Src, run);
    const VemoTopoN_Object& topo = mesh.Src.Topo;
    double scale = 0;
    for (unsigned long e = 0; e < topo.Edge.NumEdge(); ++e)
      for (unsigned short k = 0; k < run.raw.Geom.Edge.QzAry()[e].NumV(); ++k)
        scale = std::fmax(scale, Size(run.raw.Geom.Edge[e].Qz[k]));
    ASSERT_GT(scale, 1e-2) << "the field must bend the mesh";
    const double tol = 1e-9 * scale;
    int pairs = 0;
    for (unsigned long e = 0; e < topo.Edge.NumEdge(); ++e) {
      const VemoTopoN_EdgeOne& edge = topo.Edge[e];
      // A crease side drops the y part of its tangent, so only smooth edges must agree.
      if (!edge.IsSmooth) continue;
      const VemoBezier3* row = run.raw.Geom.Edge[e].Qz;
      const VemoElmObjDstGen_EdgeAxis* frame = run.dst.Geom.Edge[e].Axis;
      const bool ext = edge.EdgeType == VemoElmObjInfo_EdgeKind::Ext;
      const Pieces a = PiecesOf(topo, e, 0), b = PiecesOf(topo, e, 1);
      for (int q = 0; q < (ext ? 3 : 1); ++q) {
        if (ext && !(a.has[q] && b.has[q])) continue;
        SCOPED_TRACE(testing::Message() << "edge " << e << " piece " << q);
        ++pairs;
        EXPECT_GT(Size(row[2 * q]), 0.0);
        EXPECT_LE(Gap(row[2 * q], Neg(row[2 * q + 1])), tol);
        EXPECT_LE(Gap(frame[q].Qz, row[2 * q]), tol);
        EXPECT_LE(Gap(frame[q].Qz, Neg(row[2 * q + 1])), tol);
      }
    }
    unsigned long r = 0;
    for (unsigned long s = 0; s < topo.Surface.NumSurface(); ++s) {
      const VemoTopoN_SurfaceOne& surf = topo.Surface[s];
      if (surf.SurfaceType == Kind::Standard) continue;
      const unsigned short curves = surf.SurfaceType == Kind::NPolygon      ? surf.NumSurfaceVertex
                                    : surf.SurfaceType == Kind::PairNPolyUV ? 2
                                                                            : 1;
      for (unsigned short k = 0; k < curves; ++k) {
        SCOPED_TRACE(testing::Message() << "surface " << s << " curve " << k);
        const VemoBezier3* row = run.raw.Geom.NonStdSurface[r].Qz;
        ++pairs;
        EXPECT_GT(Size(row[2 * k]), 0.0);
        EXPECT_LE(Gap(row[2 * k], Neg(row[2 * k + 1])), tol);
        EXPECT_LE(Gap(run.dst.Geom.NonStdSurface[r].Axis[k].Qz, row[2 * k]), tol);
      }
      ++r;
    }
    EXPECT_GT(pairs, 0);
  }
}

// The merge, recomputed from the raw rows: every frame's Qz, including zero where no piece
// wrote (the whole edge between two n-gons, a crease frame whose side wrote no such piece).
void ExpectMerge(const VemoTopoN_Object& topo, const Made& run) {
  for (unsigned long e = 0; e < topo.Edge.NumEdge(); ++e) {
    SCOPED_TRACE(testing::Message() << "edge " << e);
    const VemoTopoN_EdgeOne& edge = topo.Edge[e];
    const VemoBezier3* row = run.raw.Geom.Edge[e].Qz;
    const VemoElmObjDstGen_EdgeAxis* frame = run.dst.Geom.Edge[e].Axis;
    const bool open0 = edge.Side[0].SurfaceNo == gVemoNoElement;
    const bool open1 = edge.Side[1].SurfaceNo == gVemoNoElement;
    std::vector<VemoBezier3> want(run.dst.Geom.Edge.AryAxis()[e].NumV(), Zero());
    if (edge.EdgeType == VemoElmObjInfo_EdgeKind::Std) {
      if (edge.IsSmooth) {
        want[0] = open1 ? row[0] : open0 ? Neg(row[1]) : Half(row[0], row[1]);
      } else if (open1) {
        want[0] = row[0];
      } else if (open0) {
        want[0] = Neg(row[1]);
      } else {
        want[0] = row[0];
        want[1] = Neg(row[1]);
      }
    } else {
      const Pieces a = PiecesOf(topo, e, 0), b = PiecesOf(topo, e, 1);
      for (int q = 0; q < 3; ++q) {
        if (edge.IsSmooth) {
          want[q] = a.has[q] && b.has[q] ? Half(row[2 * q], row[2 * q + 1])
                    : b.has[q]           ? Neg(row[2 * q + 1])
                                         : row[2 * q];
        } else if (open1) {
          if (a.has[q]) want[q] = row[2 * q];
        } else if (open0) {
          if (b.has[q]) want[q] = Neg(row[2 * q + 1]);
        } else {
          if (a.has[q]) want[2 * q] = row[2 * q];
          if (b.has[q]) want[2 * q + 1] = Neg(row[2 * q + 1]);
        }
      }
    }
    for (unsigned long j = 0; j < want.size(); ++j)
      EXPECT_TRUE(Same(frame[j].Qz, want[j])) << "frame " << j;
  }
  unsigned long r = 0;
  for (unsigned long s = 0; s < topo.Surface.NumSurface(); ++s) {
    const VemoTopoN_SurfaceOne& surf = topo.Surface[s];
    if (surf.SurfaceType == Kind::Standard) continue;
    const VemoBezier3* row = run.raw.Geom.NonStdSurface[r].Qz;
    const unsigned short curves = surf.SurfaceType == Kind::NPolygon      ? surf.NumSurfaceVertex
                                  : surf.SurfaceType == Kind::PairNPolyUV ? 2
                                                                          : 1;
    for (unsigned short k = 0; k < curves; ++k)
      EXPECT_TRUE(Same(run.dst.Geom.NonStdSurface[r].Axis[k].Qz, Half(row[2 * k], row[2 * k + 1])))
          << "surface " << s << " curve " << k;
    ++r;
  }
}

TEST_F(VemoParamObjMakeParamTest, MergeFollowsItsRulesOnEveryEdgeState) {
  for (const MeshCase& mc : Meshes()) {
    SCOPED_TRACE(mc.name);
    TestMesh mesh(mc.desc, vemoparamtest::kCurved);
    Made run;
    Make(mesh.Src, run);
    ExpectMerge(mesh.Src.Topo, run);
  }
}

// Between two n-gons no piece writes the whole edge: its frame's Qz is zero, not whatever the
// memory held.
TEST_F(VemoParamObjMakeParamTest, WholeEdgeBetweenTwoNPolygonsHasZeroQz) {
  TestMesh mesh(vemoparamtest::TwoTriangles(), vemoparamtest::kCurved);
  Made run;
  Make(mesh.Src, run);
  const VemoTopoN_Object& topo = mesh.Src.Topo;
  int found = 0;
  for (unsigned long e = 0; e < topo.Edge.NumEdge(); ++e) {
    const VemoTopoN_EdgeOne& edge = topo.Edge[e];
    if (edge.Side[0].SurfaceNo == gVemoNoElement || edge.Side[1].SurfaceNo == gVemoNoElement)
      continue;
    if (topo.Surface[edge.Side[0].SurfaceNo].SurfaceType != Kind::NPolygon ||
        topo.Surface[edge.Side[1].SurfaceNo].SurfaceType != Kind::NPolygon)
      continue;
    ++found;
    ASSERT_TRUE(edge.IsSmooth);
    EXPECT_TRUE(Same(run.dst.Geom.Edge[e].Axis[2].Qz, Zero()));
    EXPECT_GT(Size(run.dst.Geom.Edge[e].Axis[0].Qz), 0.0);
  }
  EXPECT_EQ(found, 1);
}

// A smooth edge with a side without surface (only an exchange object brings one) takes the
// cubic of the side that has a surface, not its average with an unwritten row; an extended one
// asks nothing of the missing side's surface.
TEST_F(VemoParamObjMakeParamTest, SmoothOpenEdgeTakesItsOneSide) {
  const MeshDesc cases[] = {vemoparamtest::Grid(2, 2, 9, 9, Kind::Standard),
                            vemoparamtest::Grid(1, 1, 0, 0, Kind::PairNPolyU)};
  for (const MeshDesc& desc : cases) {
    TestMesh mesh(desc, vemoparamtest::kCurved);
    VemoElmObjSrcParam_Object& src = mesh.Src;
    int open = 0, extended = 0;
    for (unsigned long e = 0; e < src.Topo.Edge.NumEdge(); ++e) {
      VemoTopoN_EdgeOne& edge = src.Topo.Edge[e];
      if (edge.Side[0].SurfaceNo != gVemoNoElement && edge.Side[1].SurfaceNo != gVemoNoElement)
        continue;
      edge.IsSmooth = true;
      ++open;
      if (edge.EdgeType == VemoElmObjInfo_EdgeKind::Ext) ++extended;
    }
    Made run;
    Make(src, run);
    ExpectMerge(src.Topo, run);
    for (unsigned long e = 0; e < src.Topo.Edge.NumEdge(); ++e) {
      const VemoTopoN_EdgeOne& edge = src.Topo.Edge[e];
      if (edge.EdgeType != VemoElmObjInfo_EdgeKind::Std) continue;
      const VemoBezier3* row = run.raw.Geom.Edge[e].Qz;
      if (edge.Side[1].SurfaceNo == gVemoNoElement) {
        EXPECT_TRUE(Same(run.dst.Geom.Edge[e].Axis[0].Qz, row[0]));
      }
      if (edge.Side[0].SurfaceNo == gVemoNoElement) {
        EXPECT_TRUE(Same(run.dst.Geom.Edge[e].Axis[0].Qz, Neg(row[1])));
      }
    }
    EXPECT_GT(open, 0);
    if (desc.Faces.size() == 1) {
      EXPECT_EQ(extended, 2);
    }
  }
}

using patchtest::Finite;

// Every parameter slot and every enabled Qz is finite; on a plane every Qz is zero.
TEST_F(VemoParamObjMakeParamTest, EveryValueIsFiniteAndPlanesHaveNoQz) {
  for (const MeshCase& mc : Meshes()) {
    for (bool flat : {false, true}) {
      SCOPED_TRACE(mc.name + (flat ? ", flat" : ", curved"));
      TestMesh mesh(mc.desc, flat ? vemoparamtest::kFlat : vemoparamtest::kCurved);
      VemoElmObjDstGen_Object dst;
      VemoParamObjMakeParam(mesh.Src).Exec(dst);
      const VemoElmObjDstGen_Geom& g = dst.Geom;
      for (unsigned long s = 0; s < g.Surface.NumSurface(); ++s) {
        ASSERT_EQ(g.Surface.AryParam()[s].NumV(),
                  VemoElmObjDstGen_Surface::NumParam(dst.Topo.Surface[s].SurfaceType,
                                                     dst.Topo.Surface[s].NumSurfaceVertex));
        for (unsigned short k = 0; k < g.Surface.AryParam()[s].NumV(); ++k) {
          const VemoElmObjDstGen_SurfaceParam& p = g.Surface[s].Param[k];
          EXPECT_TRUE(Finite(p.R0) && Finite(p.R1) && Finite(p.S0) && Finite(p.S1))
              << "surface " << s << " slot " << k;
          // Every slot was written by a piece: a side has a length along its own frame.
          EXPECT_GT(std::fabs(p.R0[0]) + std::fabs(p.R0[1]) + std::fabs(p.R0[2]), 1e-3)
              << "surface " << s << " slot " << k;
        }
      }
      double largest = 0;
      for (unsigned long e = 0; e < g.Edge.NumEdge(); ++e) {
        for (unsigned short j = 0; j < g.Edge.AryAxis()[e].NumV(); ++j) {
          const VemoElmObjDstGen_EdgeAxis& a = g.Edge[e].Axis[j];
          if (!a.EnableAxis) continue;
          EXPECT_TRUE(Finite(a.Qz)) << "edge " << e << " frame " << j;
          largest = std::fmax(largest, Size(a.Qz));
        }
      }
      for (unsigned long r = 0; r < g.NonStdSurface.NumNonStdSurface(); ++r) {
        for (unsigned short k = 0; k < g.NonStdSurface[r].NumAxis; ++k) {
          EXPECT_TRUE(Finite(g.NonStdSurface[r].Axis[k].Qz));
          largest = std::fmax(largest, Size(g.NonStdSurface[r].Axis[k].Qz));
        }
      }
      if (flat) {
        EXPECT_LE(largest, 1e-12);
      } else {
        EXPECT_GT(largest, 1e-2);
      }
    }
  }
}

// A quad with two corners at one point, and a vertex on top of another: zero-length sides and
// zero frames still give finite values only.
TEST_F(VemoParamObjMakeParamTest, CoincidentPointsGiveNoNaN) {
  MeshDesc desc = vemoparamtest::Grid(2, 2, 0, 0, Kind::PairNPolyUV);
  desc.Vertex[4] = desc.Vertex[1];
  desc.Vertex[8] = desc.Vertex[5];
  for (const vemoparamtest::Field& field : {vemoparamtest::kCurved, vemoparamtest::kFlat}) {
    TestMesh mesh(desc, field);
    VemoElmObjDstGen_Object dst;
    VemoParamObjMakeParam(mesh.Src).Exec(dst);
    const VemoElmObjDstGen_Geom& g = dst.Geom;
    for (unsigned long s = 0; s < g.Surface.NumSurface(); ++s)
      for (unsigned short k = 0; k < g.Surface.AryParam()[s].NumV(); ++k) {
        const VemoElmObjDstGen_SurfaceParam& p = g.Surface[s].Param[k];
        EXPECT_TRUE(Finite(p.R0) && Finite(p.R1) && Finite(p.S0) && Finite(p.S1));
      }
    for (unsigned long e = 0; e < g.Edge.NumEdge(); ++e)
      for (unsigned short j = 0; j < g.Edge.AryAxis()[e].NumV(); ++j)
        EXPECT_TRUE(Finite(g.Edge[e].Axis[j].Qz)) << "edge " << e << " frame " << j;
    for (unsigned long r = 0; r < g.NonStdSurface.NumNonStdSurface(); ++r)
      for (unsigned short k = 0; k < g.NonStdSurface[r].NumAxis; ++k)
        EXPECT_TRUE(Finite(g.NonStdSurface[r].Axis[k].Qz));
  }
}

using vemotest::Same;

// Q frames (main = the frame's sub axis, sub = unit(main x sub)), the enable flags, the outer
// points and the extension positions (rim centres, radial midpoints, origin; pair centres).
TEST_F(VemoParamObjMakeParamTest, QFramesOuterPointsAndExtensionPositions) {
  MeshDesc ring = vemoparamtest::PentagonRing();
  ring.Crease = {{0, 1}, {2, 3}, {2, 7}, {1, 6}};
  TestMesh mesh(ring, vemoparamtest::kCurved);
  const VemoElmObjSrcParam_Object& src = mesh.Src;
  VemoElmObjDstGen_Object dst;
  VemoParamObjMakeParam(src).Exec(dst);
  int disabled = 0;
  for (unsigned long e = 0; e < src.Topo.Edge.NumEdge(); ++e) {
    for (unsigned short k = 0; k < src.Geom.Edge.AryOuter()[e].NumV(); ++k)
      EXPECT_TRUE(Same(dst.Geom.Edge[e].Outer[k], src.Geom.Edge[e].Outer[k]));
    for (unsigned short j = 0; j < src.Geom.Edge.AryAxis()[e].NumV(); ++j) {
      const VemoElmObjSrcParam_EdgeAxisInfo& f = src.Geom.Edge[e].Axis[j];
      const VemoElmObjDstGen_EdgeAxis& q = dst.Geom.Edge[e].Axis[j];
      EXPECT_EQ(q.EnableAxis, f.EnableAxis);
      if (!f.EnableAxis) {
        ++disabled;
        continue;
      }
      const VemoVec3 sub = VemoVecOp::Cross(f.Axis.MainAxis(), f.Axis.SubAxis()).Normalize();
      EXPECT_TRUE(Same(q.QAxis.MainAxis(), f.Axis.SubAxis()));
      EXPECT_LE((q.QAxis.SubAxis() - sub).Length(), 1e-15);
    }
  }
  EXPECT_GT(disabled, 0);
  unsigned long r = 0;
  for (unsigned long s = 0; s < src.Topo.Surface.NumSurface(); ++s, ++r) {
    const VemoTopoN_SurfaceOne& surf = src.Topo.Surface[s];
    const VemoVec3* inner = src.Geom.Surface[s].Inner;
    const VemoVec3* pos = dst.Geom.NonStdSurface[r].Pos;
    std::vector<unsigned short> from;  // the inner slot of every extension position
    const unsigned short n = surf.NumSurfaceVertex;
    switch (surf.SurfaceType) {
      case Kind::NPolygon:
        for (unsigned short i = 0; i < n; ++i) from.push_back(5 * i + 2);
        for (unsigned short i = 0; i < n; ++i) from.push_back(5 * (n + i) + 3);
        from.push_back(10 * n);
        break;
      case Kind::PairNPolyU:
        from = {2, 9};
        break;
      case Kind::PairNPolyV:
        from = {4, 11};
        break;
      default:
        from = {2, 9, 22, 29};
        break;
    }
    ASSERT_EQ(dst.Geom.NonStdSurface[r].NumPos, from.size());
    for (unsigned short k = 0; k < from.size(); ++k)
      EXPECT_TRUE(Same(pos[k], inner[from[k]])) << "surface " << s << " position " << k;
    for (unsigned short k = 0; k < dst.Geom.NonStdSurface[r].NumAxis; ++k) {
      const VemoAxis2& f = src.Geom.NonStdSurface[r].Axis[k];
      const VemoAxis2& q = dst.Geom.NonStdSurface[r].Axis[k].QAxis;
      EXPECT_TRUE(Same(q.MainAxis(), f.SubAxis()));
      EXPECT_LE((q.SubAxis() - VemoVecOp::Cross(f.MainAxis(), f.SubAxis()).Normalize()).Length(),
                1e-15);
    }
  }
}

// Without the Bernstein tables nothing is computed and the destination is left empty.
TEST(VemoParamObjMakeParamNoTables, LeavesTheDestinationEmpty) {
  TestMesh mesh(vemoparamtest::PentagonRing(), vemoparamtest::kCurved);
  VemoElmObjDstGen_Object dst;
  {
    VemoSDK_Enable enable;
    VemoParamObjMakeParam(mesh.Src).Exec(dst);
    ASSERT_GT(dst.Geom.Edge.NumEdge(), 0u);
  }
  ASSERT_EQ(gVemoTessUtil, nullptr);
  VemoParamObjMakeParam(mesh.Src).Exec(dst);
  EXPECT_EQ(dst.Topo.Edge.NumEdge(), 0u);
  EXPECT_EQ(dst.Geom.Edge.NumEdge(), 0u);
  EXPECT_EQ(dst.Geom.Surface.NumSurface(), 0u);
  EXPECT_EQ(dst.Geom.NonStdSurface.NumNonStdSurface(), 0u);
}

}  // namespace
