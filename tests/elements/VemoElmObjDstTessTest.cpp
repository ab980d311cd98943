// Tessellated result: sizing gives every row its length and aims every record, line pointer,
// grid, inner edge and origin at its own row; deep copies (object, parts, handles) keep every
// pointer inside their own storage and outlive their source.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <type_traits>
#include <vector>

#include "elements/VemoElmObjDstTess_Object.h"
#include "elements/VemoElmObjDstTess_Object_IF.h"

namespace {

using Obj = VemoElmObjDstTess_Object;
using Handle = VemoElmObjDstTess_Object_IF;
using Normal = VemoElmObjDstTess_EdgeNormal;
using PosNormal = VemoElmObjDstTess_SurfacePosNormal;

// The object's base has no virtual functions and the object derives from it, while the handle's
// destructor is virtual, so only handles are deleted through a base type.
static_assert(!std::is_polymorphic_v<VemoElmObjDstTess_Object_Base>);
static_assert(std::is_base_of_v<VemoElmObjDstTess_Object_Base, Obj>);
static_assert(std::has_virtual_destructor_v<Handle>);

// The eighteen sizing arguments, kept as vectors so a case reads as a table row.
struct Sizing {
  // Becomes the test instance name through the generator passed to INSTANTIATE_TEST_SUITE_P, so it
  // may hold only letters, digits and underscores.
  std::string name;
  // The size of numConnect sets the vertex count; numNormal has one entry per vertex as well.
  std::vector<unsigned short> numConnect, numNormal;
  // The size of numEdgePos sets the edge count and numLine has one entry per edge; numLineNormal
  // is flat, one entry per line across all edges in edge order, so its length is the sum of
  // numLine.
  std::vector<unsigned short> numEdgePos, numLine, numLineNormal;
  // The size of numUnit sets the surface count; numInnerTessPos is flat, one entry per grid across
  // all surfaces, so its length is the sum of numInnerTess.
  std::vector<unsigned short> numUnit, numInnerTess, numInnerTessPos;
  // One flag per surface, held as char because std::vector<bool> has no data() pointer; ToBool
  // turns these flags into a bool array.
  std::vector<char> hasInnerEdge;
  // numInnerEdge has one entry per flagged surface only, and numInnerEdgePos is flat, one entry
  // per inner edge across those rows.
  std::vector<unsigned short> numInnerEdge, numInnerEdgePos;
  std::vector<char> hasOrg;

  // One inner-edge row per flagged surface; for Mixed the two entries {5, 6} give 2.
  unsigned long NumAryInnerEdge() const { return numInnerEdge.size(); }
  // The 0UL start makes the sum an unsigned long; Mixed's flags {1, 0, 1} give 2.
  unsigned long NumOrg() const { return std::accumulate(hasOrg.begin(), hasOrg.end(), 0UL); }

  void Apply(Obj& o) const {
    // Both flag arrays are owned here and freed with delete[] when Apply returns.
    std::unique_ptr<bool[]> ie(ToBool(hasInnerEdge)), org(ToBool(hasOrg));
    // The last argument gets NumOrg() zeros: two for Mixed and none for the other cases.
    const std::vector<unsigned short> unused(NumOrg(), 0);
    // The arguments go in the order vertices, edges, surfaces, inner edges, origins; an empty list
    // passes its data() together with a zero count.
    o.Reset(numConnect.size(), numConnect.data(), numNormal.data(), numEdgePos.size(),
            numEdgePos.data(), numLine.data(), numLineNormal.data(), numUnit.size(), numUnit.data(),
            numInnerTess.data(), numInnerTessPos.data(), ie.get(), NumAryInnerEdge(),
            numInnerEdge.data(), numInnerEdgePos.data(), org.get(), NumOrg(), unused.data());
  }

 private:
  // One element more than the flags, so an empty list still gets a one-element allocation; the
  // caller owns it and must free it with delete[].
  static bool* ToBool(const std::vector<char>& v) {
    bool* b = new bool[v.size() + 1];
    for (size_t i = 0; i < v.size(); ++i) b[i] = v[i] != 0;
    return b;
  }
};

// clang-format off
// Rows: vertices (connections, normals); edges (points, lines, normals per line); surfaces
// (corners, grids, points per grid); inner-edge flags, inner edges per row, points per inner
// edge; origin flags.

// One quad at levels 2: one inner point per edge, one grid of one point.
Sizing QuadLevel2() {
  // Four vertices of two connections and one normal each, four edges of one point and one line of
  // one normal each, one surface of four corners, and no inner-edge rows or origins.
  return {"quad_level2",
          {2, 2, 2, 2}, {1, 1, 1, 1},
          {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1},
          {4}, {1}, {1},
          {0}, {}, {},
          {0}};
}

// A pentagon at level 4 (five grids of one point, five inner edges of one point, an origin),
// a quad at level 4 (a 3x3 grid) and a hexagon at level 6 (six grids of four points, six inner
// edges of two points, an origin); the crease edges 1 and 9 have two normal lines.
Sizing Mixed() {
  return {"mixed",
          {2, 3, 3, 2, 2, 2, 2, 3, 2}, {1, 2, 2, 1, 1, 1, 1, 1, 1},
          {3, 3, 3, 3, 3, 3, 3, 3, 5, 5}, {1, 2, 1, 1, 1, 1, 1, 1, 1, 2},
          {3, 3, 3, 3, 3, 3, 3, 3, 3, 5, 5, 5},
          {5, 4, 6}, {5, 1, 6}, {1, 1, 1, 1, 1, 9, 4, 4, 4, 4, 4, 4},
          {1, 0, 1}, {5, 6}, {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2},
          {1, 0, 1}};
}
// clang-format on

// As Mixed but without inner edges or origins: every InnerEdge and Org stays null.
Sizing NoFlags() {
  Sizing s = Mixed();
  s.name = "no_flags";
  // Flags and lists must agree, so with every flag off the row lists are emptied too, and
  // NumAryInnerEdge and NumOrg both become 0.
  s.hasInnerEdge = {0, 0, 0};
  s.numInnerEdge.clear();
  s.numInnerEdgePos.clear();
  s.hasOrg = {0, 0, 0};
  return s;
}

// The bytes of a block of storage.
struct Range {
  // A begin of zero marks an empty range; Holds includes end, so a pointer one past a row's last
  // element counts as inside.
  std::uintptr_t begin = 0, end = 0;
  bool Holds(const void* p) const {
    const auto a = reinterpret_cast<std::uintptr_t>(p);
    return a >= begin && a <= end;
  }
  // Widens the range to cover [b, e]; a zero-length row still adds its start address.
  void Add(const void* b, const void* e) {
    const auto x = reinterpret_cast<std::uintptr_t>(b), y = reinterpret_cast<std::uintptr_t>(e);
    if (begin == 0 || x < begin) begin = x;
    if (y > end) end = y;
  }
};

// The span runs from the lowest row start to the highest row end, so it covers any gaps between
// the rows as well.
template <class T>
Range Block(const VemoJagAry<T>& a) {
  Range r;
  for (unsigned long i = 0; i < a.NumRow(); ++i) r.Add(a[i].Get(), a[i].Get() + a[i].NumV());
  return r;
}

// Same as above, but over every leaf row [i][j], each NumW elements long.
template <class T>
Range Block(const VemoJagAry3<T>& a) {
  Range r;
  for (unsigned long i = 0; i < a.NumRow(); ++i) {
    for (unsigned short j = 0; j < a[i].NumV(); ++j) {
      r.Add(a[i][j].Get(), a[i][j].Get() + a[i][j].NumW());
    }
  }
  return r;
}

// Every pointer of o, found through its records, exactly at its own row, and so inside o's own
// blocks; with a second object given, outside that object's blocks.
void ExpectOwnPointers(const Obj& o, const Obj* other = nullptr) {
  // Tests a pointer against another object's block only when that object is given; a null pointer
  // belongs to no block and is skipped.
  auto outside = [&](const void* p, const Range& r) {
    if (other != nullptr && p != nullptr) {
      EXPECT_FALSE(r.Holds(p)) << "points into the source";
    }
  };
  const auto& V = o.Vertex;
  for (unsigned long v = 0; v < V.NumVertex(); ++v) {
    SCOPED_TRACE("vertex " + std::to_string(v));
    EXPECT_EQ(V[v].Connect, V.AryConnect()[v].Get());
    EXPECT_EQ(V[v].Normal, V.AryNormal()[v].Get());
    EXPECT_TRUE(Block(V.AryConnect()).Holds(V[v].Connect));
    if (other) outside(V[v].Connect, Block(other->Vertex.AryConnect()));
    if (other) outside(V[v].Normal, Block(other->Vertex.AryNormal()));
  }
  const auto& E = o.Edge;
  for (unsigned long e = 0; e < E.NumEdge(); ++e) {
    SCOPED_TRACE("edge " + std::to_string(e));
    EXPECT_EQ(E[e].Pos, E.AryPos()[e].Get());
    EXPECT_EQ(E[e].Line, E.AryLine()[e].Get());
    // Each line pointer of edge e must be the start of the leaf row [e][l] of the normal array.
    for (unsigned short l = 0; l < E.AryLine()[e].NumV(); ++l) {
      EXPECT_EQ(E[e].Line[l], E.AryNormal()[e][l].Get()) << "line " << l;
      EXPECT_TRUE(Block(E.AryNormal()).Holds(E[e].Line[l]));
      if (other) outside(E[e].Line[l], Block(other->Edge.AryNormal()));
    }
    if (other) outside(E[e].Pos, Block(other->Edge.AryPos()));
    if (other) outside(E[e].Line, Block(other->Edge.AryLine()));
  }
  const auto& S = o.Surface;
  // Inner-edge rows and origins are handed out in surface order, only to flagged surfaces, so the
  // n-th non-null InnerEdge must be row n; in Mixed, surfaces 0 and 2 get rows 0 and 1.
  unsigned long row = 0, org = 0;
  for (unsigned long s = 0; s < S.NumSurface(); ++s) {
    SCOPED_TRACE("surface " + std::to_string(s));
    EXPECT_EQ(S[s].Unit, S.AryUnit()[s].Get());
    EXPECT_EQ(S[s].InnerTess, S.AryInnerTess()[s].Get());
    for (unsigned short g = 0; g < S.AryInnerTess()[s].NumV(); ++g) {
      EXPECT_EQ(S[s].InnerTess[g].Pos, S.AryInnerTessPos()[s][g].Get()) << "grid " << g;
      if (other) outside(S[s].InnerTess[g].Pos, Block(other->Surface.AryInnerTessPos()));
    }
    // Stops before indexing past the last row when more records point at rows than there are rows.
    if (S[s].InnerEdge != nullptr) {
      ASSERT_LT(row, S.NumAryInnerEdge());
      EXPECT_EQ(S[s].InnerEdge, S.AryInnerEdge()[row].Get());
      for (unsigned short k = 0; k < S.AryInnerEdge()[row].NumV(); ++k) {
        EXPECT_EQ(S[s].InnerEdge[k].Pos, S.AryInnerEdgePos()[row][k].Get()) << "inner edge " << k;
        if (other) outside(S[s].InnerEdge[k].Pos, Block(other->Surface.AryInnerEdgePos()));
      }
      if (other) outside(S[s].InnerEdge, Block(other->Surface.AryInnerEdge()));
      ++row;
    }
    if (S[s].Org != nullptr) {
      ASSERT_LT(org, S.NumOrg());
      // Origins lie in one flat array: in Mixed, surface 0 gets Org() + 0 and surface 2 gets Org()
      // + 1.
      EXPECT_EQ(S[s].Org, S.Org() + org);
      // Built by hand because origins are a flat array, not a jagged one; skipped when the other
      // object has none, since an empty range would only match null.
      if (other && other->Surface.NumOrg() != 0) {
        Range r;
        r.Add(other->Surface.Org(), other->Surface.Org() + other->Surface.NumOrg());
        outside(S[s].Org, r);
      }
      ++org;
    }
    if (other) outside(S[s].Unit, Block(other->Surface.AryUnit()));
    if (other) outside(S[s].InnerTess, Block(other->Surface.AryInnerTess()));
  }
  // After the walk, both counters must equal the totals, so every row and origin is used by some
  // record.
  EXPECT_EQ(row, S.NumAryInnerEdge()) << "every inner-edge row is handed out";
  EXPECT_EQ(org, S.NumOrg()) << "every origin is handed out";
}

// Visits every field of o reachable through its records, in a fixed order, with f(field).
// Counts that shape the rows are read from the rows, so a record that lost its pointer is
// still visited through what it points at.
template <class O, class F>
void Visit(O& o, F&& f) {
  // The comma operator evaluates left to right, so fields are always visited in the same order;
  // Read's comparisons depend on that order.
  auto vec = [&](auto& p) { f(p.X()), f(p.Y()), f(p.Z()); };
  // A point with its normal: position, normal, then the two indices.
  auto pn = [&](auto& p) { vec(p.Pos), vec(p.Normal), f(p.PosNo), f(p.NormalNo); };
  auto& V = o.Vertex;
  for (unsigned long v = 0; v < V.NumVertex(); ++v) {
    auto& one = V[v];
    f(one.StartConnect), f(one.PosNo), vec(one.Pos);
    for (unsigned short k = 0; k < V.AryConnect()[v].NumV(); ++k) {
      auto& c = one.Connect[k];
      f(c.EdgeNo), f(c.EdgeEnd), f(c.SurfaceNo), f(c.UnitNo);
    }
    for (unsigned short k = 0; k < V.AryNormal()[v].NumV(); ++k) {
      auto& n = one.Normal[k];
      vec(n.Normal), f(n.NumSurface), f(n.NormalNo);
    }
  }
  auto& E = o.Edge;
  for (unsigned long e = 0; e < E.NumEdge(); ++e) {
    auto& one = E[e];
    // Both sides of the edge, each with its four indices.
    for (auto& side : one.Side)
      f(side.VertexNo), f(side.ConnectNo), f(side.SurfaceNo), f(side.UnitNo);
    f(one.NumLine), f(one.IsSmooth), f(one.TessLevel);
    for (unsigned short k = 0; k < E.AryPos()[e].NumV(); ++k)
      vec(one.Pos[k].Pos), f(one.Pos[k].PosNo);
    for (unsigned short l = 0; l < E.AryLine()[e].NumV(); ++l) {
      for (unsigned short k = 0; k < E.AryNormal()[e][l].NumW(); ++k) {
        vec(one.Line[l][k].Normal), f(one.Line[l][k].NormalNo);
      }
    }
  }
  auto& S = o.Surface;
  unsigned long row = 0;
  for (unsigned long s = 0; s < S.NumSurface(); ++s) {
    auto& one = S[s];
    f(one.NumSurfaceVertex), f(one.NumInnerTess), f(one.NumInnerEdge);
    for (unsigned short k = 0; k < S.AryUnit()[s].NumV(); ++k) {
      auto& u = one.Unit[k];
      f(u.VertexNo), f(u.ConnectNo), f(u.EdgeNo), f(u.IsRevEdge), f(u.NormalIndex);
    }
    for (unsigned short g = 0; g < S.AryInnerTess()[s].NumV(); ++g) {
      f(one.InnerTess[g].NumU), f(one.InnerTess[g].NumV);
      for (unsigned short k = 0; k < S.AryInnerTessPos()[s][g].NumW(); ++k)
        pn(one.InnerTess[g].Pos[k]);
    }
    // The same row counter as in ExpectOwnPointers: only surfaces with an InnerEdge use up a row.
    if (one.InnerEdge != nullptr) {
      for (unsigned short g = 0; g < S.AryInnerEdge()[row].NumV(); ++g) {
        f(one.InnerEdge[g].NumPos);
        for (unsigned short k = 0; k < S.AryInnerEdgePos()[row][g].NumW(); ++k)
          pn(one.InnerEdge[g].Pos[k]);
      }
      ++row;
    }
    if (one.Org != nullptr) pn(*one.Org);
  }
  // The eight object-level counters come last, after every part.
  f(o.NumPosNo), f(o.NumNormalNo), f(o.Pos_SmoothEdgeInnerStart), f(o.Normal_SmoothEdgeInnerStart),
      f(o.Pos_CreaseEdgeInnerStart), f(o.Normal_CreaseEdgeInnerStart), f(o.Pos_FaceInnerStart),
      f(o.Normal_FaceInnerStart);
}

// Writes a distinct value (modulo the width of small fields) into every field.
void Fill(Obj& o, double start) {
  // Each visited field gets its position in visit order plus start: with start 1 the first field
  // gets 1, the next 2, and so on.
  double next = start;
  Visit(o, [&](auto& field) {
    using T = std::remove_reference_t<decltype(field)>;
    if constexpr (std::is_same_v<T, bool>) {
      // Bools take the parity: next 1 gives true, next 2 gives false.
      field = static_cast<long>(next) % 2 == 1;
    } else {
      // Cast through unsigned long, so narrow fields wrap modulo their width (an unsigned short at
      // 70000 holds 4464) and doubles get whole numbers.
      field = static_cast<T>(static_cast<unsigned long>(next));
    }
    next += 1;
  });
}

// Each field as a double in visit order, so two objects of the same layout compare with plain
// vector equality.
std::vector<double> Read(const Obj& o) {
  std::vector<double> out;
  Visit(o, [&](const auto& field) { out.push_back(static_cast<double>(field)); });
  return out;
}

// ---------------------------------------------------------------------------------------------
// Sizing

class DstTessSizing : public ::testing::TestWithParam<Sizing> {};

// Counters are set to nonzero values before sizing, so the final loop shows that Reset zeroes them
// rather than leaving them as they were.
TEST_P(DstTessSizing, RowsHaveTheGivenLengthsAndRecordsPointAtThem) {
  const Sizing& c = GetParam();
  Obj o;
  o.NumPosNo = 7;
  o.Normal_FaceInnerStart = 9;
  c.Apply(o);

  ASSERT_EQ(o.Vertex.NumVertex(), c.numConnect.size());
  for (unsigned long v = 0; v < o.Vertex.NumVertex(); ++v) {
    EXPECT_EQ(o.Vertex[v].NumConnect, c.numConnect[v]);
    EXPECT_EQ(o.Vertex.AryConnect()[v].NumV(), c.numConnect[v]);
    EXPECT_EQ(o.Vertex[v].NumNormal, c.numNormal[v]);
    EXPECT_EQ(o.Vertex.AryNormal()[v].NumV(), c.numNormal[v]);
  }
  ASSERT_EQ(o.Edge.NumEdge(), c.numEdgePos.size());
  // Index into the flat numLineNormal list, moving on across edges; at the end it must equal the
  // list's length.
  size_t leaf = 0;
  for (unsigned long e = 0; e < o.Edge.NumEdge(); ++e) {
    EXPECT_EQ(o.Edge.AryPos()[e].NumV(), c.numEdgePos[e]);
    ASSERT_EQ(o.Edge.AryLine()[e].NumV(), c.numLine[e]);
    ASSERT_EQ(o.Edge.AryNormal()[e].NumV(), c.numLine[e]);
    for (unsigned short l = 0; l < c.numLine[e]; ++l) {
      EXPECT_EQ(o.Edge.AryNormal()[e][l].NumW(), c.numLineNormal[leaf++]);
    }
  }
  EXPECT_EQ(leaf, c.numLineNormal.size());
  ASSERT_EQ(o.Surface.NumSurface(), c.numUnit.size());
  // Indices into the flat grid-point list, the flat inner-edge-point list and the inner-edge row
  // list.
  size_t grid = 0, ie = 0, row = 0;
  for (unsigned long s = 0; s < o.Surface.NumSurface(); ++s) {
    SCOPED_TRACE("surface " + std::to_string(s));
    EXPECT_EQ(o.Surface.AryUnit()[s].NumV(), c.numUnit[s]);
    ASSERT_EQ(o.Surface.AryInnerTess()[s].NumV(), c.numInnerTess[s]);
    for (unsigned short g = 0; g < c.numInnerTess[s]; ++g) {
      EXPECT_EQ(o.Surface.AryInnerTessPos()[s][g].NumW(), c.numInnerTessPos[grid++]);
    }
    // A flag set means a non-null record pointer; a flag clear means null.
    EXPECT_EQ(o.Surface[s].InnerEdge != nullptr, c.hasInnerEdge[s] != 0);
    EXPECT_EQ(o.Surface[s].Org != nullptr, c.hasOrg[s] != 0);
    if (c.hasInnerEdge[s]) {
      ASSERT_EQ(o.Surface.AryInnerEdge()[row].NumV(), c.numInnerEdge[row]);
      for (unsigned short k = 0; k < c.numInnerEdge[row]; ++k) {
        EXPECT_EQ(o.Surface.AryInnerEdgePos()[row][k].NumW(), c.numInnerEdgePos[ie++]);
      }
      ++row;
    }
  }
  EXPECT_EQ(grid, c.numInnerTessPos.size());
  EXPECT_EQ(ie, c.numInnerEdgePos.size());
  EXPECT_EQ(o.Surface.NumAryInnerEdge(), c.NumAryInnerEdge());
  EXPECT_EQ(o.Surface.NumOrg(), c.NumOrg());

  ExpectOwnPointers(o);
  for (double x : std::vector<double>{
           double(o.NumPosNo), double(o.NumNormalNo), double(o.Pos_SmoothEdgeInnerStart),
           double(o.Normal_SmoothEdgeInnerStart), double(o.Pos_CreaseEdgeInnerStart),
           double(o.Normal_CreaseEdgeInnerStart), double(o.Pos_FaceInnerStart),
           double(o.Normal_FaceInnerStart)}) {
    EXPECT_EQ(x, 0.0) << "sizing zeroes the counters";
  }
}

// Every row can be written whole and read back: no two rows overlap.
TEST_P(DstTessSizing, EveryFieldKeepsItsOwnValue) {
  Obj o;
  GetParam().Apply(o);
  Fill(o, 1.0);
  const std::vector<double> got = Read(o);
  Obj fresh;
  GetParam().Apply(fresh);
  Fill(fresh, 1.0);
  EXPECT_EQ(got, Read(fresh));
  // The wide fields hold distinct values, so an overlap would show as a repeated value.
  std::vector<double> wide;
  // Fields at least as wide as unsigned long get next without wrapping, so each holds a different
  // value; narrower fields may repeat after wrapping and are left out.
  Visit(o, [&](const auto& field) {
    if constexpr (sizeof(field) >= sizeof(unsigned long)) wide.push_back(double(field));
  });
  std::sort(wide.begin(), wide.end());
  // Once sorted, two fields that share storage would show the later write twice, next to each
  // other.
  EXPECT_EQ(std::adjacent_find(wide.begin(), wide.end()), wide.end());
}

// The layout record of a case, list by list.
void FillLayout(const Sizing& c, VemoElmObjDstTess_Layout& layout) {
  // Sizes the count list to the vector's length, then copies the counts into its storage.
  auto copy = [](const std::vector<unsigned short>& from, VemoElmObjCountInfo& to) {
    to.Reset(from.size());
    std::copy(from.begin(), from.end(), to.Get());
  };
  // The same one-extra allocation as ToBool, returned as an owner that the layout keeps.
  auto flags = [](const std::vector<char>& from) {
    std::unique_ptr<bool[]> to(new bool[from.size() + 1]);
    for (size_t i = 0; i < from.size(); ++i) to[i] = from[i] != 0;
    return to;
  };
  layout.NumVertex = c.numConnect.size();
  copy(c.numConnect, layout.Connect);
  copy(c.numNormal, layout.Normal);
  layout.NumEdge = c.numEdgePos.size();
  copy(c.numEdgePos, layout.Pos);
  copy(c.numLine, layout.Line);
  copy(c.numLineNormal, layout.LineNormal);
  layout.NumSurface = c.numUnit.size();
  copy(c.numUnit, layout.Unit);
  copy(c.numInnerTess, layout.InnerTess);
  copy(c.numInnerTessPos, layout.InnerTessPos);
  layout.HasInnerEdge = flags(c.hasInnerEdge);
  copy(c.numInnerEdge, layout.InnerEdge);
  copy(c.numInnerEdgePos, layout.InnerEdgePos);
  layout.HasOrg = flags(c.hasOrg);
  layout.NumOrg = c.NumOrg();
}

// Sizing from the layout record gives what the counts give: the same rows, every pointer at its
// own row, zeroed counters; and the record matches both results.
TEST_P(DstTessSizing, LayoutSizingEqualsCountSizingAndMatchesIt) {
  const Sizing& c = GetParam();
  VemoElmObjDstTess_Layout layout;
  FillLayout(c, layout);
  Obj byCounts, byLayout;
  // A nonzero counter before layout sizing, to show that this path also zeroes it.
  byLayout.NumNormalNo = 5;
  c.Apply(byCounts);
  byLayout.Reset(layout);
  ExpectOwnPointers(byLayout);
  EXPECT_EQ(byLayout.NumNormalNo, 0u);
  EXPECT_TRUE(layout.Matches(byCounts));
  EXPECT_TRUE(layout.Matches(byLayout));
  Fill(byCounts, 1.0);
  Fill(byLayout, 1.0);
  // Equal reads after equal fills show that Visit met the same row lengths everywhere in both
  // objects.
  EXPECT_EQ(Read(byCounts), Read(byLayout));
}

INSTANTIATE_TEST_SUITE_P(Cases, DstTessSizing, ::testing::Values(QuadLevel2(), Mixed(), NoFlags()),
                         [](const auto& info) { return info.param.name; });

// Any one count off, and the result sized from the case no longer has the record's layout.
struct LayoutChange {
  std::string name;
  // Changes one count of a layout built from Mixed.
  std::function<void(VemoElmObjDstTess_Layout&)> change;
};

class DstTessLayoutChange : public ::testing::TestWithParam<LayoutChange> {};

// The layout matches the freshly sized object first, so the failure after the change comes from
// that one count alone.
TEST_P(DstTessLayoutChange, ResultNoLongerMatches) {
  VemoElmObjDstTess_Layout layout;
  FillLayout(Mixed(), layout);
  Obj o;
  o.Reset(layout);
  ASSERT_TRUE(layout.Matches(o));
  GetParam().change(layout);
  EXPECT_FALSE(layout.Matches(o));
}

// The indices hit Mixed's last entries or its quad: vertex 8, edge 9 (whose two lines become one),
// line-normal 11, surface 1 whose flags are off, the second inner-edge row, the last inner-edge
// point 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, DstTessLayoutChange,
    ::testing::Values(
        LayoutChange{"vertex_count", [](VemoElmObjDstTess_Layout& l) { --l.NumVertex; }},
        LayoutChange{"connections", [](VemoElmObjDstTess_Layout& l) { ++l.Connect[8]; }},
        LayoutChange{"sector_normals", [](VemoElmObjDstTess_Layout& l) { ++l.Normal[2]; }},
        LayoutChange{"edge_count", [](VemoElmObjDstTess_Layout& l) { --l.NumEdge; }},
        LayoutChange{"edge_points", [](VemoElmObjDstTess_Layout& l) { --l.Pos[9]; }},
        LayoutChange{"edge_lines", [](VemoElmObjDstTess_Layout& l) { --l.Line[9]; }},
        LayoutChange{"line_normals", [](VemoElmObjDstTess_Layout& l) { ++l.LineNormal[11]; }},
        LayoutChange{"surface_count", [](VemoElmObjDstTess_Layout& l) { --l.NumSurface; }},
        LayoutChange{"corners", [](VemoElmObjDstTess_Layout& l) { ++l.Unit[1]; }},
        LayoutChange{"grids", [](VemoElmObjDstTess_Layout& l) { ++l.InnerTess[1]; }},
        LayoutChange{"grid_points", [](VemoElmObjDstTess_Layout& l) { ++l.InnerTessPos[11]; }},
        LayoutChange{"inner_edge_flag",
                     [](VemoElmObjDstTess_Layout& l) { l.HasInnerEdge[1] = true; }},
        LayoutChange{"inner_edges", [](VemoElmObjDstTess_Layout& l) { ++l.InnerEdge[1]; }},
        LayoutChange{"inner_edge_points",
                     [](VemoElmObjDstTess_Layout& l) { ++l.InnerEdgePos[10]; }},
        LayoutChange{"origin_flag", [](VemoElmObjDstTess_Layout& l) { l.HasOrg[1] = true; }},
        LayoutChange{"origin_count", [](VemoElmObjDstTess_Layout& l) { --l.NumOrg; }}),
    [](const auto& info) { return info.param.name; });

TEST(DstTessObject, OneQuadAtLevel2HasOnePointPerEdgeAndOneGridPoint) {
  Obj o;
  QuadLevel2().Apply(o);
  EXPECT_EQ(o.Vertex.NumVertex(), 4u);
  EXPECT_EQ(o.Edge.NumEdge(), 4u);
  for (unsigned long e = 0; e < 4; ++e) EXPECT_EQ(o.Edge.AryPos()[e].NumV(), 1);
  EXPECT_EQ(o.Surface.NumSurface(), 1u);
  EXPECT_EQ(o.Surface.AryInnerTessPos()[0][0].NumW(), 1);
  EXPECT_EQ(o.Surface[0].InnerEdge, nullptr);
  EXPECT_EQ(o.Surface[0].Org, nullptr);
  EXPECT_EQ(o.Surface.NumOrg(), 0u);
  EXPECT_EQ(o.Surface.Org(), nullptr);
}

// Data is written before resizing, so QuadLevel2 sizing replaces a filled result; its lack of
// inner edges leaves no rows.
TEST(DstTessObject, ResetEmptiesAndResizingReplaces) {
  Obj o;
  Mixed().Apply(o);
  Fill(o, 3.0);
  QuadLevel2().Apply(o);
  EXPECT_EQ(o.Surface.NumSurface(), 1u);
  EXPECT_EQ(o.Surface.NumAryInnerEdge(), 0u);
  ExpectOwnPointers(o);
  o.Reset();
  EXPECT_EQ(o.Vertex.NumVertex(), 0u);
  EXPECT_EQ(o.Edge.NumEdge(), 0u);
  EXPECT_EQ(o.Surface.NumSurface(), 0u);
  EXPECT_EQ(o.Surface.NumOrg(), 0u);
  // Reset empties even the deepest jagged arrays, not only the record counts.
  EXPECT_EQ(o.Edge.AryNormal().NumRow(), 0u);
  EXPECT_EQ(o.Surface.AryInnerEdgePos().NumRow(), 0u);
}

// ---------------------------------------------------------------------------------------------
// Deep copies

// The ways to copy a result; each must give an object whose pointers are its own.
struct CopyWay {
  const char* name;
  std::function<std::unique_ptr<Obj>(const Obj&)> copy;
};

std::vector<CopyWay> CopyWays() {
  return {
      {"copy_constructor", [](const Obj& s) { return std::make_unique<Obj>(s); }},
      {"reset_from_other",
       [](const Obj& s) {
         // The target is sized and filled first, so Reset(s) must replace rows that already exist.
         auto o = std::make_unique<Obj>();
         QuadLevel2().Apply(*o);  // something to overwrite
         o->Reset(s);
         return o;
       }},
      {"assignment",
       [](const Obj& s) {
         auto o = std::make_unique<Obj>();
         *o = s;
         return o;
       }},
      {"parts",
       [](const Obj& s) {
         auto o = std::make_unique<Obj>();
         // Each part is assigned from a temporary copy of the source's part; the eight counters
         // sit on the object itself, so they are copied by hand below.
         o->Vertex = VemoElmObjDstTess_Vertex(s.Vertex);
         o->Edge = VemoElmObjDstTess_Edge(s.Edge);
         o->Surface = VemoElmObjDstTess_Surface(s.Surface);
         o->NumPosNo = s.NumPosNo, o->NumNormalNo = s.NumNormalNo;
         o->Pos_SmoothEdgeInnerStart = s.Pos_SmoothEdgeInnerStart;
         o->Normal_SmoothEdgeInnerStart = s.Normal_SmoothEdgeInnerStart;
         o->Pos_CreaseEdgeInnerStart = s.Pos_CreaseEdgeInnerStart;
         o->Normal_CreaseEdgeInnerStart = s.Normal_CreaseEdgeInnerStart;
         o->Pos_FaceInnerStart = s.Pos_FaceInnerStart;
         o->Normal_FaceInnerStart = s.Normal_FaceInnerStart;
         return o;
       }},
  };
}

TEST(DstTessCopy, CopiesKeepEveryPointerInTheirOwnStorageAndOutliveTheSource) {
  for (const CopyWay& way : CopyWays()) {
    SCOPED_TRACE(way.name);
    auto source = std::make_unique<Obj>();
    Mixed().Apply(*source);
    Fill(*source, 100.0);
    const std::vector<double> expected = Read(*source);

    std::unique_ptr<Obj> copy = way.copy(*source);
    ExpectOwnPointers(*copy, source.get());
    // Writing the copy leaves the source alone.
    Fill(*copy, 5000.0);
    EXPECT_EQ(Read(*source), expected);
    // Refilling with the source's start restores the expected values, because Fill depends only on
    // the layout.
    Fill(*copy, 100.0);

    source.reset();  // the sanitizer reports any pointer left into the source
    EXPECT_EQ(Read(*copy), expected);
    ExpectOwnPointers(*copy);
  }
}

TEST(DstTessCopy, CopyingOntoItselfChangesNothing) {
  Obj o;
  Mixed().Apply(o);
  Fill(o, 10.0);
  const std::vector<double> before = Read(o);
  // Edge 1 of Mixed has two lines, so this is its second line; self-copies must leave it in the
  // same place.
  const auto* line = o.Edge[1].Line[1];
  o.Reset(o);
  o.Vertex.Reset(o.Vertex);
  o.Edge.Reset(o.Edge);
  o.Surface.Reset(o.Surface);
  Obj& alias = o;
  o = alias;
  EXPECT_EQ(Read(o), before);
  EXPECT_EQ(o.Edge[1].Line[1], line);
  ExpectOwnPointers(o);
}

TEST(DstTessCopy, CopyOfAnEmptyResultIsEmpty) {
  Obj empty;
  // Copying an empty result allocates no origin array, so Org() stays null.
  Obj copy(empty);
  EXPECT_EQ(copy.Vertex.NumVertex(), 0u);
  EXPECT_EQ(copy.Edge.NumEdge(), 0u);
  EXPECT_EQ(copy.Surface.NumSurface(), 0u);
  EXPECT_EQ(copy.Surface.Org(), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Handle

TEST(DstTessHandle, CreatesAnEmptyResult) {
  // A new handle already holds an empty object, so Object() can be called at once.
  Handle h;
  EXPECT_EQ(h.Object().Vertex.NumVertex(), 0u);
  EXPECT_EQ(h.Object().Surface.NumSurface(), 0u);
  EXPECT_EQ(h.Object().NumNormalNo, 0u);
}

TEST(DstTessHandle, CopiesOwnTheirObjectAndOutliveTheSource) {
  auto source = std::make_unique<Handle>();
  Mixed().Apply(source->Object());
  Fill(source->Object(), 42.0);
  const std::vector<double> expected = Read(source->Object());

  Handle copied(*source);
  Handle assigned;
  // The target is sized to another layout first, so the assignment must replace it.
  QuadLevel2().Apply(assigned.Object());
  assigned = *source;
  EXPECT_NE(&copied.Object(), &source->Object());
  EXPECT_NE(&assigned.Object(), &source->Object());
  ExpectOwnPointers(copied.Object(), &source->Object());
  ExpectOwnPointers(assigned.Object(), &source->Object());

  source.reset();
  EXPECT_EQ(Read(copied.Object()), expected);
  EXPECT_EQ(Read(assigned.Object()), expected);

  Handle& alias = assigned;
  // Self-assignment keeps the same object in place rather than making a new one.
  VemoElmObjDstTess_Object* before = &assigned.Object();
  assigned = alias;
  EXPECT_EQ(&assigned.Object(), before);
  EXPECT_EQ(Read(assigned.Object()), expected);
}

}  // namespace
