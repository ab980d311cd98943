// Tests of the mesh topology records: sizing hands rows out in order, deep copies own their
// rows and survive their source, and a copied mesh keeps every cross-reference.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoConst.h"

namespace {

constexpr unsigned long kNone = gVemoNoElement;
constexpr unsigned short kNoCorner = gVemoNoShort;

// An L of three quads on a 3 x 3 grid with the top-right quad missing; vertex v sits at column
// v % 3, row v / 3, and vertex 8 is unused so there are 8 vertices:
//
//   6 --e4-- 7
//   |   q2   |
//   3 --e2-- 4 --e3-- 5
//   |   q0   |   q1   |
//   0 --e0-- 1 --e1-- 2
//
// Vertex 4 is on the boundary with three faces, so it has four connections. Edges e3 and e9
// are creases, so vertices 4, 5 and 7 (not the first ones) have crease rows; q1 and q2 (not
// the first surface) have sub-type rows.
struct EdgeEnds {
  unsigned long v0, v1;
};
const EdgeEnds kEdge[] = {{0, 1}, {1, 2}, {3, 4}, {4, 5}, {6, 7},
                          {0, 3}, {1, 4}, {2, 5}, {3, 6}, {4, 7}};
constexpr unsigned long kNumEdge = 10;

// Rings in rotation order; an open fan starts at the edge with no surface on its far side and
// ends with the closing connection.
const std::vector<std::vector<VemoTopoN_Connect>> kRing = {
    {{0, 0, 0, 0}, {5, 0, kNone, kNoCorner}},
    {{1, 0, 1, 0}, {6, 0, 0, 1}, {0, 1, kNone, kNoCorner}},
    {{7, 0, 1, 1}, {1, 1, kNone, kNoCorner}},
    {{5, 1, 0, 3}, {2, 0, 2, 0}, {8, 0, kNone, kNoCorner}},
    {{9, 0, 2, 1}, {2, 1, 0, 2}, {6, 1, 1, 3}, {3, 0, kNone, kNoCorner}},
    {{3, 1, 1, 2}, {7, 1, kNone, kNoCorner}},
    {{8, 1, 2, 3}, {4, 0, kNone, kNoCorner}},
    {{4, 1, 2, 2}, {9, 1, kNone, kNoCorner}},
};
const std::vector<std::vector<unsigned long>> kFace = {{0, 1, 4, 3}, {1, 2, 5, 4}, {3, 4, 7, 6}};
const std::vector<std::vector<unsigned short>> kCrease = {{}, {}, {}, {}, {0, 3}, {0}, {}, {1}};
const std::vector<std::vector<unsigned char>> kSubType = {{}, {1}, {2, 0}};
const unsigned char kSurfaceType[] = {0, 2, 4};

bool IsCrease(unsigned long e) { return e == 3 || e == 9; }

struct Sizes {
  std::vector<unsigned short> numConnect, creaseCounts, numUnit, subTypeCounts;
  std::unique_ptr<bool[]> hasCrease, hasSubType;
};

Sizes LShapeSizes() {
  Sizes s;
  s.hasCrease = std::make_unique<bool[]>(kRing.size());
  for (unsigned long v = 0; v < kRing.size(); ++v) {
    s.numConnect.push_back(static_cast<unsigned short>(kRing[v].size()));
    s.hasCrease[v] = !kCrease[v].empty();
    if (s.hasCrease[v]) s.creaseCounts.push_back(static_cast<unsigned short>(kCrease[v].size()));
  }
  s.hasSubType = std::make_unique<bool[]>(kFace.size());
  for (unsigned long f = 0; f < kFace.size(); ++f) {
    s.numUnit.push_back(static_cast<unsigned short>(kFace[f].size()));
    s.hasSubType[f] = !kSubType[f].empty();
    if (s.hasSubType[f]) s.subTypeCounts.push_back(static_cast<unsigned short>(kSubType[f].size()));
  }
  return s;
}

void SizeLShape(VemoTopoN_Object& t) {
  Sizes s = LShapeSizes();
  t.Reset(s.numConnect.size(), s.numConnect.data(), s.hasCrease.get(), s.creaseCounts.size(),
          s.creaseCounts.data(), kNumEdge, s.numUnit.size(), s.numUnit.data(), s.hasSubType.get(),
          s.subTypeCounts.size(), s.subTypeCounts.data());
}

// Writes every field the way a topology builder does: rings from the table, edge sides from
// the rings, corners by looking up the ring slot of each face's connection.
void FillLShape(VemoTopoN_Object& t) {
  for (unsigned long v = 0; v < kRing.size(); ++v) {
    VemoTopoN_VertexOne& one = t.Vertex[v];
    for (unsigned short k = 0; k < one.NumConnect; ++k) {
      const VemoTopoN_Connect& c = kRing[v][k];
      one.Connect[k] = c;
      VemoTopoN_EdgeSide& side = t.Edge[c.EdgeNo].Side[c.EdgeEnd];
      side.VertexNo = v;
      side.ConnectNo = k;
      side.SurfaceNo = c.SurfaceNo;
      side.UnitNo = c.UnitNo;
    }
    for (unsigned short n = 0; n < one.NumCreaseEdConnect; ++n)
      one.CreaseEdConnect[n] = kCrease[v][n];
    one.Pos = VemoVec3(static_cast<double>(v % 3), static_cast<double>(v / 3), 0.0);
    one.CagePos = VemoVec3(static_cast<double>(v % 3), static_cast<double>(v / 3), 1.0);
  }
  for (unsigned long e = 0; e < kNumEdge; ++e) {
    t.Edge[e].IsSmooth = !IsCrease(e);
    t.Edge[e].EdgeType = e == 6 ? 1 : 0;
  }
  for (unsigned long f = 0; f < kFace.size(); ++f) {
    VemoTopoN_SurfaceOne& one = t.Surface[f];
    one.SurfaceType = kSurfaceType[f];
    for (unsigned short j = 0; j < one.NumSurfaceVertex; ++j) {
      const unsigned long v = kFace[f][j];
      for (unsigned short k = 0; k < kRing[v].size(); ++k) {
        if (kRing[v][k].SurfaceNo != f) continue;
        one.Unit[j].VertexNo = v;
        one.Unit[j].ConnectNo = k;
        one.Unit[j].EdgeNo = kRing[v][k].EdgeNo;
        one.Unit[j].IsRevEdge = kRing[v][k].EdgeEnd == 1;
      }
    }
    for (unsigned char n = 0; n < one.NumSubType; ++n) one.SubType[n] = kSubType[f][n];
  }
}

// Every record pointer points at the right row of the object's own arrays.
void ExpectOwnRows(const VemoTopoN_Object& t) {
  const VemoTopoN_Vertex& vx = t.Vertex;
  ASSERT_EQ(vx.AryConnect().NumRow(), vx.NumVertex());
  ASSERT_EQ(vx.AryCreaseEd().NumRow(), vx.NumAryCreaseEd());
  unsigned long row = 0;
  for (unsigned long v = 0; v < vx.NumVertex(); ++v) {
    EXPECT_EQ(vx[v].Connect, vx.AryConnect()[v].Get()) << "vertex " << v;
    EXPECT_EQ(vx[v].NumConnect, vx.AryConnect()[v].NumV()) << "vertex " << v;
    if (vx[v].NumCreaseEdConnect == 0) {
      EXPECT_EQ(vx[v].CreaseEdConnect, nullptr) << "vertex " << v;
      continue;
    }
    ASSERT_LT(row, vx.NumAryCreaseEd());
    EXPECT_EQ(vx[v].CreaseEdConnect, vx.AryCreaseEd()[row].Get()) << "vertex " << v;
    EXPECT_EQ(vx[v].NumCreaseEdConnect, vx.AryCreaseEd()[row].NumV()) << "vertex " << v;
    ++row;
  }
  EXPECT_EQ(row, vx.NumAryCreaseEd());

  const VemoTopoN_Surface& sf = t.Surface;
  ASSERT_EQ(sf.AryUnit().NumRow(), sf.NumSurface());
  ASSERT_EQ(sf.ArySubType().NumRow(), sf.NumArySubType());
  row = 0;
  for (unsigned long f = 0; f < sf.NumSurface(); ++f) {
    EXPECT_EQ(sf[f].Unit, sf.AryUnit()[f].Get()) << "surface " << f;
    EXPECT_EQ(sf[f].NumSurfaceVertex, sf.AryUnit()[f].NumV()) << "surface " << f;
    if (sf[f].NumSubType == 0) {
      EXPECT_EQ(sf[f].SubType, nullptr) << "surface " << f;
      continue;
    }
    ASSERT_LT(row, sf.NumArySubType());
    EXPECT_EQ(sf[f].SubType, sf.ArySubType()[row].Get()) << "surface " << f;
    EXPECT_EQ(sf[f].NumSubType, sf.ArySubType()[row].NumV()) << "surface " << f;
    ++row;
  }
  EXPECT_EQ(row, sf.NumArySubType());
}

// Rings, edge sides and corners refer to one another consistently.
void ExpectCrossReferences(const VemoTopoN_Object& t) {
  for (unsigned long v = 0; v < t.Vertex.NumVertex(); ++v) {
    for (unsigned short k = 0; k < t.Vertex[v].NumConnect; ++k) {
      const VemoTopoN_Connect& c = t.Vertex[v].Connect[k];
      const VemoTopoN_EdgeSide& side = t.Edge[c.EdgeNo].Side[c.EdgeEnd];
      EXPECT_EQ(side.VertexNo, v);
      EXPECT_EQ(side.ConnectNo, k);
      EXPECT_EQ(side.SurfaceNo, c.SurfaceNo);
      EXPECT_EQ(side.UnitNo, c.UnitNo);
    }
  }
  for (unsigned long f = 0; f < t.Surface.NumSurface(); ++f) {
    for (unsigned short j = 0; j < t.Surface[f].NumSurfaceVertex; ++j) {
      const VemoTopoN_SurfaceUnit& u = t.Surface[f].Unit[j];
      const VemoTopoN_Connect& c = t.Vertex[u.VertexNo].Connect[u.ConnectNo];
      EXPECT_EQ(c.SurfaceNo, f);
      EXPECT_EQ(c.UnitNo, j);
      EXPECT_EQ(c.EdgeNo, u.EdgeNo);
      EXPECT_EQ(c.EdgeEnd == 1, u.IsRevEdge);
    }
  }
}

// Every field holds what FillLShape wrote.
void ExpectLShape(const VemoTopoN_Object& t) {
  ASSERT_EQ(t.Vertex.NumVertex(), kRing.size());
  ASSERT_EQ(t.Vertex.NumAryCreaseEd(), 3u);
  for (unsigned long v = 0; v < kRing.size(); ++v) {
    const VemoTopoN_VertexOne& one = t.Vertex[v];
    ASSERT_EQ(one.NumConnect, kRing[v].size()) << "vertex " << v;
    for (unsigned short k = 0; k < one.NumConnect; ++k) {
      EXPECT_EQ(one.Connect[k].EdgeNo, kRing[v][k].EdgeNo);
      EXPECT_EQ(one.Connect[k].EdgeEnd, kRing[v][k].EdgeEnd);
      EXPECT_EQ(one.Connect[k].SurfaceNo, kRing[v][k].SurfaceNo);
      EXPECT_EQ(one.Connect[k].UnitNo, kRing[v][k].UnitNo);
    }
    ASSERT_EQ(one.NumCreaseEdConnect, kCrease[v].size()) << "vertex " << v;
    for (unsigned short n = 0; n < one.NumCreaseEdConnect; ++n)
      EXPECT_EQ(one.CreaseEdConnect[n], kCrease[v][n]) << "vertex " << v;
    EXPECT_EQ(one.Pos.X(), static_cast<double>(v % 3));
    EXPECT_EQ(one.Pos.Y(), static_cast<double>(v / 3));
    EXPECT_EQ(one.Pos.Z(), 0.0);
    EXPECT_EQ(one.CagePos.Z(), 1.0);
  }
  ASSERT_EQ(t.Edge.NumEdge(), kNumEdge);
  for (unsigned long e = 0; e < kNumEdge; ++e) {
    EXPECT_EQ(t.Edge[e].Side[0].VertexNo, kEdge[e].v0) << "edge " << e;
    EXPECT_EQ(t.Edge[e].Side[1].VertexNo, kEdge[e].v1) << "edge " << e;
    EXPECT_EQ(t.Edge[e].IsSmooth, !IsCrease(e)) << "edge " << e;
    EXPECT_EQ(t.Edge[e].EdgeType, e == 6 ? 1 : 0) << "edge " << e;
  }
  ASSERT_EQ(t.Surface.NumSurface(), kFace.size());
  ASSERT_EQ(t.Surface.NumArySubType(), 2u);
  for (unsigned long f = 0; f < kFace.size(); ++f) {
    const VemoTopoN_SurfaceOne& one = t.Surface[f];
    ASSERT_EQ(one.NumSurfaceVertex, kFace[f].size());
    EXPECT_EQ(one.SurfaceType, kSurfaceType[f]);
    for (unsigned short j = 0; j < one.NumSurfaceVertex; ++j)
      EXPECT_EQ(one.Unit[j].VertexNo, kFace[f][j]) << "surface " << f << " corner " << j;
    ASSERT_EQ(one.NumSubType, kSubType[f].size()) << "surface " << f;
    for (unsigned char n = 0; n < one.NumSubType; ++n) EXPECT_EQ(one.SubType[n], kSubType[f][n]);
  }
  ExpectCrossReferences(t);
}

// No record of a points into any array of b.
void ExpectNoSharedRows(const VemoTopoN_Object& a, const VemoTopoN_Object& b) {
  for (unsigned long v = 0; v < a.Vertex.NumVertex(); ++v) {
    EXPECT_NE(a.Vertex[v].Connect, b.Vertex[v].Connect);
    if (a.Vertex[v].CreaseEdConnect != nullptr) {
      EXPECT_NE(a.Vertex[v].CreaseEdConnect, b.Vertex[v].CreaseEdConnect);
    }
  }
  EXPECT_NE(&a.Edge[0], &b.Edge[0]);
  for (unsigned long f = 0; f < a.Surface.NumSurface(); ++f) {
    EXPECT_NE(a.Surface[f].Unit, b.Surface[f].Unit);
    if (a.Surface[f].SubType != nullptr) {
      EXPECT_NE(a.Surface[f].SubType, b.Surface[f].SubType);
    }
  }
}

void ExpectEmpty(const VemoTopoN_Object& t) {
  EXPECT_EQ(t.Vertex.NumVertex(), 0u);
  EXPECT_EQ(t.Vertex.NumAryCreaseEd(), 0u);
  EXPECT_EQ(t.Vertex.AryConnect().NumRow(), 0u);
  EXPECT_EQ(t.Vertex.AryCreaseEd().NumRow(), 0u);
  EXPECT_EQ(t.Edge.NumEdge(), 0u);
  EXPECT_EQ(t.Surface.NumSurface(), 0u);
  EXPECT_EQ(t.Surface.NumArySubType(), 0u);
  EXPECT_EQ(t.Surface.AryUnit().NumRow(), 0u);
  EXPECT_EQ(t.Surface.ArySubType().NumRow(), 0u);
}

// ---------------------------------------------------------------------------------------------
// Sizing

TEST(TopoNSizing, RowsGoToTheirElementsAndFlaggedRowsInOrder) {
  VemoTopoN_Object t;
  SizeLShape(t);
  ExpectOwnRows(t);

  // Crease rows go to vertices 4, 5, 7 in that order with their own counts.
  const unsigned short creaseCount[] = {0, 0, 0, 0, 2, 1, 0, 1};
  for (unsigned long v = 0; v < 8; ++v)
    EXPECT_EQ(t.Vertex[v].NumCreaseEdConnect, creaseCount[v]) << "vertex " << v;
  EXPECT_EQ(t.Vertex[4].CreaseEdConnect, t.Vertex.AryCreaseEd()[0].Get());
  EXPECT_EQ(t.Vertex[5].CreaseEdConnect, t.Vertex.AryCreaseEd()[1].Get());
  EXPECT_EQ(t.Vertex[7].CreaseEdConnect, t.Vertex.AryCreaseEd()[2].Get());
  EXPECT_EQ(t.Vertex[4].NumConnect, 4);

  EXPECT_EQ(t.Edge.NumEdge(), kNumEdge);

  EXPECT_EQ(t.Surface[0].SubType, nullptr);
  EXPECT_EQ(t.Surface[1].SubType, t.Surface.ArySubType()[0].Get());
  EXPECT_EQ(t.Surface[1].NumSubType, 1);
  EXPECT_EQ(t.Surface[2].SubType, t.Surface.ArySubType()[1].Get());
  EXPECT_EQ(t.Surface[2].NumSubType, 2);

  // Filled through the pointers that sizing set, the object is the whole mesh.
  FillLShape(t);
  ExpectLShape(t);
}

TEST(TopoNSizing, WithoutCreaseOrSubTypeRowsEveryRowPointerIsNull) {
  unsigned short numConnect[] = {2, 3, 2};
  bool noFlags[] = {false, false, false};
  unsigned short numUnit[] = {3};
  VemoTopoN_Object t;
  t.Reset(3, numConnect, noFlags, 0, nullptr, 3, 1, numUnit, noFlags, 0, nullptr);
  for (unsigned long v = 0; v < 3; ++v) {
    EXPECT_EQ(t.Vertex[v].CreaseEdConnect, nullptr);
    EXPECT_EQ(t.Vertex[v].NumCreaseEdConnect, 0);
  }
  EXPECT_EQ(t.Vertex.NumAryCreaseEd(), 0u);
  EXPECT_EQ(t.Surface[0].SubType, nullptr);
  EXPECT_EQ(t.Surface[0].NumSubType, 0);
  ExpectOwnRows(t);
}

TEST(TopoNSizing, ZeroCountsReadNoListsAndLeaveTheObjectEmpty) {
  VemoTopoN_Object t;
  SizeLShape(t);
  FillLShape(t);
  t.Reset(0, nullptr, nullptr, 0, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  ExpectEmpty(t);
  VemoTopoN_Object copy(t);
  ExpectEmpty(copy);
}

TEST(TopoNSizing, ResizingReplacesTheOldArrays) {
  VemoTopoN_Object t;
  SizeLShape(t);
  FillLShape(t);
  unsigned short numConnect[] = {1, 1};
  bool hasCrease[] = {false, true};
  unsigned short creaseCounts[] = {1};
  unsigned short numUnit[] = {5};
  bool hasSubType[] = {true};
  unsigned short subTypeCounts[] = {2};
  t.Reset(2, numConnect, hasCrease, 1, creaseCounts, 1, 1, numUnit, hasSubType, 1, subTypeCounts);
  EXPECT_EQ(t.Vertex.NumVertex(), 2u);
  EXPECT_EQ(t.Edge.NumEdge(), 1u);
  EXPECT_EQ(t.Surface.NumSurface(), 1u);
  EXPECT_EQ(t.Vertex[1].NumCreaseEdConnect, 1);
  EXPECT_EQ(t.Surface[0].NumSurfaceVertex, 5);
  EXPECT_EQ(t.Surface[0].NumSubType, 2);
  ExpectOwnRows(t);
}

// Sizing to the layout the object already has keeps every array (no fresh memory on repeated
// runs), and the records still point at the right rows, crease and sub-type rows following the
// new flags even when other elements carry them.
TEST(TopoNSizing, SameLayoutKeepsTheArrays) {
  VemoTopoN_Object t;
  SizeLShape(t);
  FillLShape(t);
  const VemoTopoN_Connect* connect = t.Vertex.AryConnect()[0].Get();
  const unsigned short* crease = t.Vertex.AryCreaseEd()[0].Get();
  const VemoTopoN_SurfaceUnit* unit = t.Surface.AryUnit()[0].Get();
  const VemoTopoN_EdgeOne* edge = &t.Edge[0];

  SizeLShape(t);
  EXPECT_EQ(t.Vertex.AryConnect()[0].Get(), connect);
  EXPECT_EQ(t.Vertex.AryCreaseEd()[0].Get(), crease);
  EXPECT_EQ(t.Surface.AryUnit()[0].Get(), unit);
  EXPECT_EQ(&t.Edge[0], edge);
  ExpectOwnRows(t);
  FillLShape(t);
  ExpectLShape(t);

  // The same row lengths with the crease rows on vertices 1, 2, 3 and the sub-type rows on
  // surfaces 0 and 1.
  Sizes s = LShapeSizes();
  for (unsigned long v = 0; v < kRing.size(); ++v) s.hasCrease[v] = v >= 1 && v <= 3;
  for (unsigned long f = 0; f < kFace.size(); ++f) s.hasSubType[f] = f <= 1;
  t.Reset(s.numConnect.size(), s.numConnect.data(), s.hasCrease.get(), s.creaseCounts.size(),
          s.creaseCounts.data(), kNumEdge - 1, s.numUnit.size(), s.numUnit.data(),
          s.hasSubType.get(), s.subTypeCounts.size(), s.subTypeCounts.data());
  EXPECT_EQ(t.Vertex.AryConnect()[0].Get(), connect);
  EXPECT_EQ(&t.Edge[0], edge);
  EXPECT_EQ(t.Edge.NumEdge(), kNumEdge - 1);
  ExpectOwnRows(t);
  EXPECT_EQ(t.Vertex[4].CreaseEdConnect, nullptr);
  EXPECT_EQ(t.Vertex[1].CreaseEdConnect, t.Vertex.AryCreaseEd()[0].Get());
  EXPECT_EQ(t.Vertex[3].NumCreaseEdConnect, 1);
  EXPECT_EQ(t.Surface[2].SubType, nullptr);
  EXPECT_EQ(t.Surface[0].SubType, t.Surface.ArySubType()[0].Get());
  EXPECT_EQ(t.Surface[1].NumSubType, 2);

  // A larger edge count and other row lengths take new arrays.
  SizeLShape(t);
  t.Edge.Reset(2 * kNumEdge);
  EXPECT_EQ(t.Edge.NumEdge(), 2 * kNumEdge);
  ExpectOwnRows(t);
}

// Row lengths are compared several rows at a time: a layout that differs from the held one in
// a single row, anywhere among rows that fill whole rounds or leave a tail, is not taken for the
// held layout, in the vertex and the surface part alike, whether the part is sized or copied.
TEST(TopoNSizing, LayoutDifferingInOneRowIsNotTheHeldOne) {
  for (unsigned long n = 2; n <= 27; ++n) {
    for (unsigned long p = 0; p < n; ++p) {
      const std::vector<unsigned short> held(n, 4);
      std::vector<unsigned short> other(held);
      other[p] = 3;
      const std::unique_ptr<bool[]> noFlags(new bool[n]());
      VemoTopoN_Object t;
      t.Reset(n, held.data(), noFlags.get(), 0, nullptr, 0, n, held.data(), noFlags.get(), 0,
              nullptr);
      t.Reset(n, other.data(), noFlags.get(), 0, nullptr, 0, n, other.data(), noFlags.get(), 0,
              nullptr);
      VemoTopoN_Object copy;
      copy.Reset(n, held.data(), noFlags.get(), 0, nullptr, 0, n, held.data(), noFlags.get(), 0,
                 nullptr);
      copy.Reset(t);
      for (const VemoTopoN_Object* o : {&t, &copy}) {
        for (unsigned long i = 0; i < n; ++i) {
          ASSERT_EQ(o->Vertex.AryConnect()[i].NumV(), other[i]) << n << " rows, row " << i;
          ASSERT_EQ(o->Vertex[i].NumConnect, other[i]);
          ASSERT_EQ(o->Surface.AryUnit()[i].NumV(), other[i]) << n << " rows, row " << i;
          ASSERT_EQ(o->Surface[i].NumSurfaceVertex, other[i]);
        }
        ExpectOwnRows(*o);
      }
    }
  }
}

// A copy into an object of the source's layout reuses the target's arrays and is a whole,
// independent copy.
TEST(TopoNCopyRows, CopyIntoTheSameLayoutKeepsTheTargetsArrays) {
  VemoTopoN_Object src;
  SizeLShape(src);
  FillLShape(src);
  VemoTopoN_Object dst;
  SizeLShape(dst);
  const VemoTopoN_Connect* connect = dst.Vertex.AryConnect()[0].Get();
  const VemoTopoN_SurfaceUnit* unit = dst.Surface.AryUnit()[0].Get();
  dst.Reset(src);
  EXPECT_EQ(dst.Vertex.AryConnect()[0].Get(), connect);
  EXPECT_EQ(dst.Surface.AryUnit()[0].Get(), unit);
  ExpectOwnRows(dst);
  ExpectLShape(dst);
  src.Vertex[4].Connect[0].EdgeNo = 3;
  src.Surface[2].SubType[1] = 9;
  src.Reset();
  ExpectLShape(dst);
}

// Swap hands the arrays over as they are: the records still point into the rows they came with.
TEST(TopoNSwap, SwapExchangesTheArraysWithoutACopy) {
  VemoTopoN_Object full;
  SizeLShape(full);
  FillLShape(full);
  const VemoTopoN_Connect* connect = full.Vertex.AryConnect()[0].Get();
  const VemoTopoN_SurfaceUnit* unit = full.Surface.AryUnit()[0].Get();
  const VemoTopoN_EdgeOne* edge = &full.Edge[0];
  VemoTopoN_Object empty;
  empty.Swap(full);
  ExpectEmpty(full);
  EXPECT_EQ(empty.Vertex.AryConnect()[0].Get(), connect);
  EXPECT_EQ(empty.Surface.AryUnit()[0].Get(), unit);
  EXPECT_EQ(&empty.Edge[0], edge);
  ExpectOwnRows(empty);
  ExpectLShape(empty);
  full.Swap(empty);
  ExpectEmpty(empty);
  ExpectOwnRows(full);
  ExpectLShape(full);
}

TEST(TopoNSizing, ResetEmptiesEveryPart) {
  VemoTopoN_Object t;
  SizeLShape(t);
  FillLShape(t);
  t.Reset();
  ExpectEmpty(t);
}

// ---------------------------------------------------------------------------------------------
// Deep copies

enum class CopyWay { Constructor, Reset, Assign };

const char* CopyWayName(CopyWay way) {
  switch (way) {
    case CopyWay::Constructor:
      return "Constructor";
    case CopyWay::Reset:
      return "Reset";
    case CopyWay::Assign:
      return "Assign";
  }
  return "";
}
void PrintTo(CopyWay way, std::ostream* os) { *os << CopyWayName(way); }

std::unique_ptr<VemoTopoN_Object> CopyOf(const VemoTopoN_Object& src, CopyWay way) {
  switch (way) {
    case CopyWay::Constructor:
      return std::make_unique<VemoTopoN_Object>(src);
    case CopyWay::Reset: {
      auto t = std::make_unique<VemoTopoN_Object>();
      t->Reset(src);
      return t;
    }
    case CopyWay::Assign: {
      auto t = std::make_unique<VemoTopoN_Object>();
      *t = src;
      return t;
    }
  }
  return nullptr;
}

class TopoNCopy : public ::testing::TestWithParam<CopyWay> {
 protected:
  void SetUp() override {
    m_Src = std::make_unique<VemoTopoN_Object>();
    SizeLShape(*m_Src);
    FillLShape(*m_Src);
  }
  std::unique_ptr<VemoTopoN_Object> m_Src;
};

TEST_P(TopoNCopy, CopyOwnsItsRowsAndOutlivesTheSource) {
  std::unique_ptr<VemoTopoN_Object> copy = CopyOf(*m_Src, GetParam());
  ExpectNoSharedRows(*copy, *m_Src);
  m_Src.reset();  // the copy must not reach into the freed source
  ExpectOwnRows(*copy);
  ExpectLShape(*copy);
}

TEST_P(TopoNCopy, CopyIsIndependentOfTheSource) {
  std::unique_ptr<VemoTopoN_Object> copy = CopyOf(*m_Src, GetParam());
  m_Src->Vertex[4].Connect[3].EdgeNo = 99;
  m_Src->Vertex[5].CreaseEdConnect[0] = 99;
  m_Src->Edge[6].EdgeType = 0;
  m_Src->Surface[2].SubType[1] = 99;
  m_Src->Surface[1].Unit[0].VertexNo = 99;
  ExpectLShape(*copy);
}

// The boundary vertex with three faces and the inner edge between two faces, read in a copy.
TEST_P(TopoNCopy, BoundaryVertexAndInnerEdgeKeepTheirShape) {
  std::unique_ptr<VemoTopoN_Object> copy = CopyOf(*m_Src, GetParam());
  m_Src.reset();
  const VemoTopoN_Object& t = *copy;

  const VemoTopoN_VertexOne& v4 = t.Vertex[4];
  ASSERT_EQ(v4.NumConnect, 4);
  const VemoTopoN_Connect& closing = v4.Connect[3];
  EXPECT_EQ(closing.SurfaceNo, gVemoNoElement);
  EXPECT_EQ(closing.UnitNo, gVemoNoShort);
  const VemoTopoN_EdgeSide& open = t.Edge[closing.EdgeNo].Side[closing.EdgeEnd];
  EXPECT_EQ(open.VertexNo, 4u);
  EXPECT_EQ(open.SurfaceNo, gVemoNoElement);

  const VemoTopoN_EdgeOne& inner = t.Edge[6];
  ASSERT_NE(inner.Side[0].SurfaceNo, gVemoNoElement);
  ASSERT_NE(inner.Side[1].SurfaceNo, gVemoNoElement);
  const VemoTopoN_SurfaceUnit& along =
      t.Surface[inner.Side[0].SurfaceNo].Unit[inner.Side[0].UnitNo];
  const VemoTopoN_SurfaceUnit& against =
      t.Surface[inner.Side[1].SurfaceNo].Unit[inner.Side[1].UnitNo];
  EXPECT_EQ(along.EdgeNo, 6u);
  EXPECT_FALSE(along.IsRevEdge);
  EXPECT_EQ(against.EdgeNo, 6u);
  EXPECT_TRUE(against.IsRevEdge);
}

TEST_P(TopoNCopy, CopyOfAnEmptyObjectIsEmpty) {
  VemoTopoN_Object empty;
  ExpectEmpty(*CopyOf(empty, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Ways, TopoNCopy,
                         ::testing::Values(CopyWay::Constructor, CopyWay::Reset, CopyWay::Assign),
                         [](const ::testing::TestParamInfo<CopyWay>& info) {
                           return CopyWayName(info.param);
                         });

class TopoNCopyInto : public ::testing::Test {
 protected:
  void SetUp() override {
    SizeLShape(m_Src);
    FillLShape(m_Src);
  }
  VemoTopoN_Object m_Src;
};

TEST_F(TopoNCopyInto, CopyReplacesPreviousContents) {
  for (bool assign : {false, true}) {
    SCOPED_TRACE(assign ? "Assign" : "Reset");
    // A target with a different shape: crease and sub-type rows on its first elements.
    unsigned short numConnect[] = {3};
    bool yes[] = {true};
    unsigned short three[] = {3};
    VemoTopoN_Object dst;
    dst.Reset(1, numConnect, yes, 1, three, 4, 1, three, yes, 1, three);
    if (assign)
      dst = m_Src;
    else
      dst.Reset(m_Src);
    ExpectOwnRows(dst);
    ExpectLShape(dst);
  }
}

TEST_F(TopoNCopyInto, EmptyCopyEmptiesTheTarget) {
  VemoTopoN_Object empty;
  m_Src.Reset(empty);
  ExpectEmpty(m_Src);
}

TEST_F(TopoNCopyInto, CopyOntoItselfKeepsEverything) {
  const VemoTopoN_Connect* connect = m_Src.Vertex[4].Connect;
  const unsigned char* subType = m_Src.Surface[2].SubType;
  const VemoTopoN_EdgeOne* edge = &m_Src.Edge[0];
  m_Src.Reset(m_Src);
  m_Src.Vertex.Reset(m_Src.Vertex);
  m_Src.Edge.Reset(m_Src.Edge);
  m_Src.Surface.Reset(m_Src.Surface);
  VemoTopoN_Object& alias = m_Src;
  m_Src = alias;
  EXPECT_EQ(m_Src.Vertex[4].Connect, connect);
  EXPECT_EQ(m_Src.Surface[2].SubType, subType);
  EXPECT_EQ(&m_Src.Edge[0], edge);
  ExpectOwnRows(m_Src);
  ExpectLShape(m_Src);
}

// Each part copies on its own as the object does, keeping the source's row hand-out.
TEST_F(TopoNCopyInto, PartsCopyOnTheirOwn) {
  auto vertex = std::make_unique<VemoTopoN_Vertex>(m_Src.Vertex);
  auto edge = std::make_unique<VemoTopoN_Edge>(m_Src.Edge);
  auto surface = std::make_unique<VemoTopoN_Surface>(m_Src.Surface);
  m_Src.Reset();
  VemoTopoN_Object t;
  t.Vertex = *vertex;
  t.Edge = *edge;
  t.Surface = *surface;
  vertex.reset();
  edge.reset();
  surface.reset();
  ExpectOwnRows(t);
  ExpectLShape(t);
}

}  // namespace

// A flagged element may own an empty row; a copy must still give every later element its own
// row, not the row of the one before it.
TEST(TopoNCopyRows, EmptyCreaseAndSubTypeRowsKeepTheirPlace) {
  VemoTopoN_Object topo;
  const unsigned short connects[3] = {2, 2, 2};
  const bool hasCrease[3] = {true, false, true};
  const unsigned short creaseCounts[2] = {0, 2};
  const unsigned short corners[3] = {4, 4, 4};
  const bool hasSub[3] = {true, true, false};
  const unsigned short subCounts[2] = {0, 2};
  topo.Reset(3, connects, hasCrease, 2, creaseCounts, 0, 3, corners, hasSub, 2, subCounts);
  topo.Vertex[2].CreaseEdConnect[0] = 7;
  topo.Vertex[2].CreaseEdConnect[1] = 9;
  topo.Surface[1].SubType[0] = 1;
  topo.Surface[1].SubType[1] = 2;

  const VemoTopoN_Object copy(topo);
  EXPECT_EQ(copy.Vertex[0].NumCreaseEdConnect, 0);
  ASSERT_EQ(copy.Vertex[2].NumCreaseEdConnect, 2);
  EXPECT_EQ(copy.Vertex[2].CreaseEdConnect[0], 7);
  EXPECT_EQ(copy.Vertex[2].CreaseEdConnect[1], 9);
  EXPECT_EQ(copy.Vertex[1].CreaseEdConnect, nullptr);
  ASSERT_EQ(copy.Surface[1].NumSubType, 2);
  EXPECT_EQ(copy.Surface[1].SubType[0], 1);
  EXPECT_EQ(copy.Surface[1].SubType[1], 2);
  EXPECT_EQ(copy.Surface[2].SubType, nullptr);
}

// The plain records keep their fields in an order of their own (wide first, so no padding),
// while their constructors take the fields in the documented order: every value must land in
// the field it is given for, also at the extremes of each field's width.
TEST(TopoNRecords, ConstructorsFillTheNamedFields) {
  struct Values {
    unsigned long wideA, wideB;
    unsigned short narrow;
    unsigned char small;
  };
  const Values table[] = {
      {3, 11, 5, 1}, {kNone, 0, kNoCorner, 0}, {0, kNone, 0, 1}, {~0UL, 1, 0xFFFE, 1}};
  for (const Values& x : table) {
    const VemoTopoN_Connect c(x.wideA, x.small, x.wideB, x.narrow);
    EXPECT_EQ(c.EdgeNo, x.wideA);
    EXPECT_EQ(c.EdgeEnd, x.small);
    EXPECT_EQ(c.SurfaceNo, x.wideB);
    EXPECT_EQ(c.UnitNo, x.narrow);

    const VemoTopoN_EdgeSide side(x.wideA, x.narrow, x.wideB, static_cast<unsigned short>(x.small));
    EXPECT_EQ(side.VertexNo, x.wideA);
    EXPECT_EQ(side.ConnectNo, x.narrow);
    EXPECT_EQ(side.SurfaceNo, x.wideB);
    EXPECT_EQ(side.UnitNo, x.small);

    const VemoTopoN_SurfaceUnit unit(x.wideA, x.narrow, x.wideB, x.small != 0);
    EXPECT_EQ(unit.VertexNo, x.wideA);
    EXPECT_EQ(unit.ConnectNo, x.narrow);
    EXPECT_EQ(unit.EdgeNo, x.wideB);
    EXPECT_EQ(unit.IsRevEdge, x.small != 0);
  }
}

// Every subdivision level is made of these records, so their size is the level's memory: two
// element numbers and the narrow fields after them, with no padding in between.
TEST(TopoNRecords, RecordsCarryNoInnerPadding) {
  constexpr size_t kWide = sizeof(unsigned long);
  EXPECT_LE(sizeof(VemoTopoN_Connect), 3 * kWide);
  EXPECT_LE(sizeof(VemoTopoN_EdgeSide), 3 * kWide);
  EXPECT_LE(sizeof(VemoTopoN_SurfaceUnit), 3 * kWide);
  EXPECT_LE(sizeof(VemoTopoN_EdgeOne), 2 * sizeof(VemoTopoN_EdgeSide) + kWide);
  EXPECT_LE(sizeof(VemoTopoN_VertexOne), 3 * kWide + 2 * sizeof(VemoVec3));
  EXPECT_LE(sizeof(VemoTopoN_SurfaceOne), 3 * kWide);
}
