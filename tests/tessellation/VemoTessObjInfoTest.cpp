// Working records of the edge and vertex stages: the count rules, sizing, deep copies that own
// their rows (every pointer aimed into the copy), and the back pointer of the vertex record.
#include <gtest/gtest.h>

#include <vector>

#include "elements/VemoElmObjInfo_Kind.h"
#include "foundation/VemoConst.h"
#include "tessellation/TessTestMesh.h"
#include "tessellation/VemoTessObjInfo0_Object.h"
#include "tessellation/VemoTessObjInfo1_Object.h"

namespace {

using EK = VemoElmObjInfo_EdgeKind;
using SK = VemoElmObjInfo_SurfaceKind;
using Edge = VemoTessObjInfo0_Edge;
// Marks a missing neighbour: an edge side with no surface beside it, or no surface at all when
// passed as a surface number.
constexpr unsigned long kNone = gVemoNoElement;

// Positions are the level's interior points and tangents its ends as well, so level L gives L − 1
// positions and L + 1 tangents (64 gives 63 and 65).
TEST(TessObjInfo0, EdgeCountRules) {
  // `both` has a surface on each side; `open` has one on side 0 only.
  const unsigned long both[2] = {0, 1}, open[2] = {0, kNone};
  EXPECT_EQ(Edge::NumPos(1), 0);
  EXPECT_EQ(Edge::NumTan(1), 2);
  EXPECT_EQ(Edge::NumPos(64), 63);
  EXPECT_EQ(Edge::NumTan(64), 65);

  // One edge setup and the entry count the code should give for each of its lines.
  struct Case {
    unsigned char kind;
    bool smooth;
    const unsigned long* sides;
    unsigned char level;
    std::vector<unsigned short> entries;  // one per line
  };
  // Traced rules: a standard edge has one line of L + 1 entries if smooth or open, else one per
  // side. An extended edge adds two halves of L/2 + 1 before each whole line, so level 5 on two
  // sides gives halves of 3 and wholes of 6.
  const Case cases[] = {
      {EK::Std, true, both, 1, {2}},
      {EK::Std, false, open, 4, {5}},
      {EK::Std, false, both, 3, {4, 4}},
      {EK::Ext, true, both, 1, {1, 1, 2}},
      {EK::Ext, false, open, 4, {3, 3, 5}},
      {EK::Ext, false, both, 5, {3, 3, 3, 3, 6, 6}},
      {7, true, both, 4, {}},  // an unknown kind has no lines
  };
  // The line count must match the table. Each listed line must have its count, and the first index
  // past the end must give 0.
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " level " + std::to_string(c.level));
    ASSERT_EQ(Edge::NumAxis(c.kind, c.smooth, c.sides), c.entries.size());
    for (unsigned short l = 0; l < c.entries.size(); ++l) {
      EXPECT_EQ(Edge::NumNormal(c.level, c.kind, c.smooth, c.sides, l), c.entries[l]);
    }
    // An index one past the last line still returns, and returns 0.
    EXPECT_EQ(Edge::NumNormal(c.level, c.kind, c.smooth, c.sides,
                              static_cast<unsigned short>(c.entries.size())),
              0);
  }

  // Edge 0 is an extended, non-smooth, two-sided edge at level 5, and edge 1 a smooth standard one
  // at level 2. The total holds one sum per edge: 24 for edge 0 and 3 for edge 1.
  const unsigned char levels[2] = {5, 2};
  const unsigned char kinds[2] = {EK::Ext, EK::Std};
  const bool smooth[2] = {false, true};
  const unsigned long sides[2][2] = {{0, 1}, {0, 1}};
  Edge::NumNormal1Info total;
  Edge::NumNormal1Ary(2, levels, kinds, smooth, sides, total);
  EXPECT_EQ(total[0], 3 + 3 + 3 + 3 + 6 + 6);
  EXPECT_EQ(total[1], 3);
}

// Split lines: an n-gon's hold (L0 + 1)/2 entries (an odd level writes L0/2 + 1), a pair's its
// level less one.
TEST(TessObjInfo0, SplitLineCountRules) {
  using NS = VemoTessObjInfo0_NonStdSurface;
  // An n-gon has one axis per side and a pair has two. A standard surface gets the "no value"
  // short.
  EXPECT_EQ(NS::NumAxis(SK::NPolygon, 7), 7);
  EXPECT_EQ(NS::NumAxis(SK::PairNPolyUV, 4), 2);
  EXPECT_EQ(NS::NumAxis(SK::Standard, 4), gVemoNoShort);
  EXPECT_EQ(NS::NumPos(5, SK::NPolygon), 3);
  EXPECT_EQ(NS::NumPos(4, SK::NPolygon), 2);
  EXPECT_EQ(NS::NumPos(1, SK::NPolygon), 1);
  // Level 0 still gives an n-gon one entry, while a pair's count stops at 0 instead of wrapping
  // below it.
  EXPECT_EQ(NS::NumPos(0, SK::NPolygon), 1);
  EXPECT_EQ(NS::NumPos(0, SK::PairNPolyU), 0);
  EXPECT_EQ(NS::NumPos(6, SK::PairNPolyV), 5);
  // For a pair, axis 0 runs at the second level and axis 1 at the first. An axis past the pair's
  // two has no level.
  EXPECT_EQ(NS::NumTess(SK::PairNPolyUV, 3, 8, 0), 8);
  EXPECT_EQ(NS::NumTess(SK::PairNPolyUV, 3, 8, 1), 3);
  EXPECT_EQ(NS::NumTess(SK::PairNPolyUV, 3, 8, 2), gVemoNoByte);
  EXPECT_EQ(NS::NumPosLine(SK::PairNPolyUV, 3, 8, 0), 7);
  // The n-gon's line follows its first level, (9 + 1)/2 = 5; the second level plays no part.
  EXPECT_EQ(NS::NumPosLine(SK::NPolygon, 9, 2, 3), 5);
  const unsigned char levels[2][2] = {{3, 8}, {5, 5}};
  const unsigned char kinds[2] = {SK::PairNPolyUV, SK::NPolygon};
  const unsigned short sides[2] = {4, 6};
  NS::NumPos1Info total;
  NS::NumPos1Ary(2, levels, kinds, sides, total);
  // Pair: axis 0 at level 8 gives 7 and axis 1 at level 3 gives 2. The six-sided n-gon at level 5
  // gives 3 per axis.
  EXPECT_EQ(total[0], 7 + 2);
  EXPECT_EQ(total[1], 6 * 3);
}

// A record sized by hand, filled with distinct values, copied: the copy holds the same values in
// rows of its own, and outlives its source.
TEST(TessObjInfo0, CopiesOwnTheirRows) {
  // Edge 0 takes lines of 4 and 4 and edge 1 lines of 1, 1 and 2. This matches the standard
  // two-sided level 3 and extended smooth level 1 rules above.
  const unsigned short pos[2] = {2, 0}, tan[2] = {4, 2}, lines[2] = {2, 3},
                       entries[5] = {4, 4, 1, 1, 2};
  const unsigned short sides[1] = {4};
  // The one non-standard surface has two axes of 3 and 1 points. The same counts size each of its
  // row groups.
  const unsigned short axes[1] = {2}, points[2] = {3, 1};
  auto object = std::make_unique<VemoTessObjInfo0_Object>();
  object->Reset(2, pos, tan, lines, entries, 1, sides, 1, axes, points, axes, points, axes);
  double next = 1;
  // Every call yields a new vector, starting at (2, −2, 4), so a row copied from the wrong place
  // would show a different number.
  auto vec = [&] {
    next += 1;
    return VemoVec3(next, -next, 2 * next);
  };
  for (unsigned long e = 0; e < 2; ++e) {
    VemoTessObjInfo0_EdgeOne& one = object->Edge[e];
    one.NumLine = lines[e];
    one.TessLevel = static_cast<unsigned char>(3 - e);
    for (unsigned short k = 0; k < pos[e]; ++k) one.Pos[k] = vec();
    for (unsigned short k = 0; k < tan[e]; ++k) one.Tan[k] = vec();
    // Line widths are read back from the record so the fill stays within what Reset sized.
    for (unsigned short l = 0; l < lines[e]; ++l)
      for (unsigned short j = 0; j < object->Edge.AryNormal()[e][l].NumW(); ++j)
        one.Line[l][j] = {vec(), vec()};
  }
  for (int k = 0; k < 4; ++k) object->Surface[0].CornerNormal[k] = vec();
  object->Surface[0].IsFlat = true;
  for (unsigned short a = 0; a < 2; ++a) {
    object->NonStdSurface[0].Axis[a].MidNormal[0] = vec();
    for (unsigned short j = 0; j < points[a]; ++j) {
      object->NonStdSurface[0].AxisPos[a][j] = vec();
      object->NonStdSurface[0].AxisTanCross[a][j] = {vec(), vec(), vec()};
    }
  }

  // `want` is a third, independent copy. The source is destroyed before any check, so a copy still
  // aiming into it would read freed rows.
  VemoTessObjInfo0_Object copy(*object);
  VemoTessObjInfo0_Object assigned;
  assigned = *object;
  assigned = assigned;  // copying onto itself changes nothing
  const VemoTessObjInfo0_Object want(*object);
  object.reset();
  for (const VemoTessObjInfo0_Object* c : {&copy, &assigned}) {
    ASSERT_EQ(c->Edge.NumEdge(), 2u);
    for (unsigned long e = 0; e < 2; ++e) {
      const VemoTessObjInfo0_EdgeOne& a = c->Edge[e];
      const VemoTessObjInfo0_EdgeOne& b = want.Edge[e];
      EXPECT_EQ(a.NumLine, b.NumLine);
      EXPECT_EQ(a.TessLevel, b.TessLevel);
      // Pointer equality shows each row view aims into the copy's own storage, not into `want`'s
      // or the freed source's.
      EXPECT_EQ(a.Pos, c->Edge.AryPos()[e].Get());
      EXPECT_EQ(a.Line, c->Edge.AryLine()[e].Get());
      for (unsigned short k = 0; k < pos[e]; ++k) EXPECT_EQ(a.Pos[k].X(), b.Pos[k].X());
      for (unsigned short k = 0; k < tan[e]; ++k) EXPECT_EQ(a.Tan[k].Z(), b.Tan[k].Z());
      for (unsigned short l = 0; l < lines[e]; ++l) {
        EXPECT_EQ(a.Line[l], c->Edge.AryNormal()[e][l].Get());
        for (unsigned short j = 0; j < c->Edge.AryNormal()[e][l].NumW(); ++j) {
          EXPECT_EQ(a.Line[l][j].Cross.Y(), b.Line[l][j].Cross.Y());
          EXPECT_EQ(a.Line[l][j].Normal.X(), b.Line[l][j].Normal.X());
        }
      }
    }
    // The side count comes from Reset alone; the fill never set it.
    EXPECT_EQ(c->Surface[0].NumSide, 4);
    EXPECT_EQ(c->Surface[0].CornerNormal[3].Y(), want.Surface[0].CornerNormal[3].Y());
    EXPECT_TRUE(c->Surface[0].IsFlat);
    const VemoTessObjInfo0_NonStdSurfaceOne& ns = c->NonStdSurface[0];
    EXPECT_EQ(ns.Axis, c->NonStdSurface.AryAxis()[0].Get());
    for (unsigned short a = 0; a < 2; ++a) {
      EXPECT_EQ(ns.AxisPos[a], c->NonStdSurface.AryPos()[0][a].Get());
      EXPECT_EQ(ns.AxisTanCross[a], c->NonStdSurface.AryTanCross()[0][a].Get());
      EXPECT_EQ(ns.Axis[a].MidNormal[0].Z(), want.NonStdSurface[0].Axis[a].MidNormal[0].Z());
      for (unsigned short j = 0; j < points[a]; ++j) {
        EXPECT_EQ(ns.AxisPos[a][j].X(), want.NonStdSurface[0].AxisPos[a][j].X());
        EXPECT_EQ(ns.AxisTanCross[a][j].CrossDiff.Y(),
                  want.NonStdSurface[0].AxisTanCross[a][j].CrossDiff.Y());
      }
    }
  }
  // Reset with no arguments empties the edge, surface and non-standard surface parts.
  copy.Reset();
  EXPECT_EQ(copy.Edge.NumEdge(), 0u);
  EXPECT_EQ(copy.Surface.NumSurface(), 0u);
  EXPECT_EQ(copy.NonStdSurface.NumNonStdSurface(), 0u);
}

// The vertex-stage record names its source and its ExtEdge part names the record; a copy names
// the same source and itself.
TEST(TessObjInfo1, CopiesAimTheirExtEdgePartAtThemselves) {
  VemoElmObjSrcTess_Object src;
  const unsigned short normals[3] = {1, 3, 2}, mids[2] = {1, 2};
  VemoTessObjInfo1_Object info;
  // The back pointer is set at construction, before any Reset.
  EXPECT_EQ(info.ExtEdge.Object, &info);
  EXPECT_EQ(info.SrcTess, nullptr);
  info.Reset(&src, 3, normals, 2, mids);
  for (unsigned long v = 0; v < 3; ++v) {
    ASSERT_EQ(info.Vertex[v].NumNormal, normals[v]);
    // Vertex 2 gets 7, the value checked after copying.
    info.Vertex[v].StartConnect = static_cast<unsigned short>(v + 5);
    for (unsigned short k = 0; k < normals[v]; ++k)
      info.Vertex[v].Normal[k] = {VemoVec3(v, k, 1), k};
  }
  info.ExtEdge[1].MidNormal[1] = VemoVec3(7, 8, 9);
  EXPECT_EQ(info.ExtEdge.Object, &info);

  // The intermediate copy is destroyed before the checks, so `assigned` must carry its own back
  // pointer and rows.
  auto copy = std::make_unique<VemoTessObjInfo1_Object>(info);
  VemoTessObjInfo1_Object assigned;
  assigned = *copy;
  copy.reset();
  EXPECT_EQ(assigned.SrcTess, &src);
  EXPECT_EQ(assigned.ExtEdge.Object, &assigned);
  ASSERT_EQ(assigned.ExtEdge.NumExtEdge(), 2u);
  EXPECT_EQ(assigned.ExtEdge[1].NumMidNormal, 2);
  EXPECT_EQ(assigned.ExtEdge[1].MidNormal, assigned.ExtEdge.AryMidNormal()[1].Get());
  EXPECT_EQ(assigned.ExtEdge[1].MidNormal[1].Y(), 8);
  EXPECT_EQ(assigned.Vertex[2].StartConnect, 7);
  EXPECT_EQ(assigned.Vertex[1].Normal[2].Normal.Y(), 2);
  EXPECT_EQ(assigned.Vertex[1].Normal, assigned.Vertex.AryNormal()[1].Get());
  // A part copied on its own is not inside any record, so its back pointer is null.
  VemoTessObjInfo1_ExtEdge part(assigned.ExtEdge);
  EXPECT_EQ(part.Object, nullptr);
  // Reset drops the source but leaves the back pointer on its own record.
  assigned.Reset();
  EXPECT_EQ(assigned.SrcTess, nullptr);
  EXPECT_EQ(assigned.ExtEdge.Object, &assigned);
  EXPECT_EQ(assigned.Vertex.NumVertex(), 0u);
}

// Which surfaces split an edge at which side, and how many mid normals an edge has.
TEST(TessObjInfo1, MidNormalRules) {
  tess_test::QuadMesh mesh = tess_test::FlatGrid(2, 1);
  // One n-gon beside a U pair, with one edge made extended.
  mesh.kinds = {SK::NPolygon, SK::PairNPolyU};
  mesh.extended = {{1, 4}};
  VemoElmObjSrcTess_Object src;
  tess_test::Build(mesh, src);
  using X = VemoTessObjInfo1_ExtEdge;
  EXPECT_FALSE(X::NumMidNormal_Enable(src, kNone, 0));
  // The n-gon splits at every side, and the U pair only at sides 0 and 2.
  for (unsigned short u = 0; u < 4; ++u) {
    EXPECT_TRUE(X::NumMidNormal_Enable(src, 0, u));
    EXPECT_EQ(X::NumMidNormal_Enable(src, 1, u), u == 0 || u == 2);
  }
  unsigned long e = 0;
  while (src.Edge[e].EdgeType != EK::Ext) ++e;
  EXPECT_EQ(X::NumMidNormal(src, e), 1);  // smooth
  src.Edge[e].IsSmooth = false;
  EXPECT_EQ(X::NumMidNormal(src, e), 1);  // the U pair uses the edge at its side 3: no split
  // As a V pair the surface now splits the shared side too, raising the count to 2.
  src.Surface[1].SurfaceType = SK::PairNPolyV;
  EXPECT_EQ(X::NumMidNormal(src, e), 2);
}

}  // namespace
