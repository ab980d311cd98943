// Sizing that keeps what an object holds: a jagged array sized or copied again to its own
// layout keeps its block, any other layout gets exactly the rows asked for; a record array keeps
// its block while the count fits and zeroes what it hands out as zeroed; and element parts sized
// big, then small, then big again carry no record field over from an earlier sizing.
#include <gtest/gtest.h>

#include <vector>

#include "elements/VemoElmObjDstTess_Surface.h"
#include "elements/VemoElmObjKeep.h"
#include "elements/VemoElmObjKeepAry.h"
#include "elements/VemoElmObjSrcTess_Vertex.h"
#include "foundation/VemoJagAry.h"
#include "foundation/VemoJagAry3.h"

namespace {

using Keep = VemoElmObjKeep;

std::vector<unsigned short> RowLengths(const VemoJagAry<int>& a) {
  std::vector<unsigned short> n;
  for (unsigned long i = 0; i < a.NumRow(); ++i) n.push_back(a[i].NumV());
  return n;
}

void FillRows(VemoJagAry<int>& a, int base) {
  for (unsigned long i = 0; i < a.NumRow(); ++i)
    for (unsigned short j = 0; j < a[i].NumV(); ++j) a[i][j] = base + int(10 * i + j);
}

struct LayoutCase {
  std::vector<unsigned short> from;
  std::vector<unsigned short> to;
};

class KeepSize_T : public testing::TestWithParam<LayoutCase> {};

// Sizing to another layout gives exactly its rows, back to back; sizing to the same layout
// keeps the block and what it holds.
TEST_P(KeepSize_T, SizingGivesTheAskedRowsAndKeepsTheBlockOfAnUnchangedLayout) {
  const LayoutCase& c = GetParam();
  VemoJagAry<int> a;
  Keep::Size(a, c.from.size(), c.from.data());
  FillRows(a, 7);
  const int* block = a.NumRow() == 0 ? nullptr : a[0].Get();
  Keep::Size(a, c.to.size(), c.to.data());
  ASSERT_EQ(RowLengths(a), c.to);
  for (unsigned long i = 1; i < a.NumRow(); ++i)
    EXPECT_EQ(a[i].Get(), a[i - 1].Get() + c.to[i - 1]);
  if (c.from == c.to && !c.to.empty()) {
    EXPECT_EQ(a[0].Get(), block);
    for (unsigned long i = 0; i < a.NumRow(); ++i)
      for (unsigned short j = 0; j < a[i].NumV(); ++j) EXPECT_EQ(a[i][j], 7 + int(10 * i + j));
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, KeepSize_T,
                         testing::Values(LayoutCase{{3, 1, 4}, {3, 1, 4}},  // same
                                         LayoutCase{{3, 1, 4}, {4, 1, 3}},  // same total
                                         LayoutCase{{3, 1, 4}, {2}},        // smaller
                                         LayoutCase{{2}, {5, 0, 6, 2}},     // bigger
                                         LayoutCase{{3, 1}, {}},            // emptied
                                         LayoutCase{{}, {1, 2}}));

// A copy into an array of the same layout lands in its block; into any other layout it is a
// deep copy with the source's rows; onto itself it changes nothing.
TEST(VemoElmObjKeep, CopiesAreDeepWhateverTheLayoutHeld) {
  const unsigned short big[] = {4, 2, 3};
  const unsigned short small[] = {1};
  VemoJagAry<int> from(3, big);
  FillRows(from, 100);
  for (const unsigned short* held : {big, small}) {
    VemoJagAry<int> a(held == big ? 3 : 1, held);
    FillRows(a, -50);
    Keep::Copy(a, from);
    ASSERT_EQ(RowLengths(a), RowLengths(from));
    EXPECT_NE(a[0].Get(), from[0].Get());
    for (unsigned long i = 0; i < a.NumRow(); ++i)
      for (unsigned short j = 0; j < a[i].NumV(); ++j) EXPECT_EQ(a[i][j], from[i][j]);
  }
  Keep::Copy(from, from);
  EXPECT_EQ(from[2][2], 122);
}

TEST(VemoElmObjKeep, TwoLevelArraysKeepTheirBlockOnlyForTheSameLayout) {
  const unsigned short sub[] = {2, 1};
  const unsigned short leaf[] = {3, 0, 4};
  const unsigned short leaf2[] = {3, 1, 3};
  VemoJagAry3<double> a;
  Keep::Size(a, 2, sub, leaf);
  a[1][0][3] = 2.5;
  const double* block = a[0][0].Get();
  Keep::Size(a, 2, sub, leaf);
  EXPECT_EQ(a[0][0].Get(), block);
  EXPECT_EQ(a[1][0][3], 2.5);
  Keep::Size(a, 2, sub, leaf2);
  EXPECT_EQ(a[0][1].NumW(), 1);
  EXPECT_EQ(a[1][0].NumW(), 3);
  EXPECT_EQ(a[1][0].Get(), a[0][0].Get() + 4);

  VemoJagAry3<double> b;
  Keep::Copy(b, a);
  a[0][1][0] = 9.0;
  Keep::Copy(b, a);
  EXPECT_EQ(b[0][1][0], 9.0);
  EXPECT_NE(b[0][1].Get(), a[0][1].Get());
}

TEST(VemoElmObjKeepAry, KeepsItsBlockWhileTheCountFitsAndZeroesWhatItHandsOutZeroed) {
  struct Rec {
    int* p;
    unsigned short n;
  };
  VemoElmObjKeepAry<Rec> a;
  EXPECT_EQ(a.Size(0), nullptr);
  Rec* first = a.SizeZero(5);
  int x = 0;
  for (int i = 0; i < 5; ++i) first[i] = Rec{&x, 9};
  Rec* again = a.SizeZero(3);
  EXPECT_EQ(again, first);
  EXPECT_EQ(a.Capacity(), 5u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(again[i].p, nullptr);
    EXPECT_EQ(again[i].n, 0);
  }
  EXPECT_EQ(a.Size(5), first);
  a.Size(6);
  EXPECT_EQ(a.Capacity(), 6u);
  a.Reset();
  EXPECT_EQ(a.Get(), nullptr);
  EXPECT_EQ(a.Capacity(), 0u);
}

// A vertex part sized with crease rows, then without, has no crease row left on any vertex;
// sized as before twice more, every record points at its own rows.
TEST(VemoElmObjKeep, AVertexPartSizedAgainCarriesNoCreaseRowOver) {
  VemoElmObjSrcTess_Vertex part;
  const unsigned short connect[] = {3, 4, 3};
  const bool crease[] = {true, false, true};
  const bool none[] = {false, false};
  const unsigned short creaseCounts[] = {2, 2};
  part.Reset(3, connect, crease, 2, creaseCounts);
  ASSERT_NE(part[2].CreaseEdConnect, nullptr);
  part.Reset(2, connect, none, 0, nullptr);
  for (unsigned long v = 0; v < 2; ++v) {
    EXPECT_EQ(part[v].CreaseEdConnect, nullptr);
    EXPECT_EQ(part[v].NumCreaseEdConnect, 0);
  }
  EXPECT_EQ(part.NumAryCreaseEd(), 0u);
  part.Reset(3, connect, crease, 2, creaseCounts);
  part.Reset(3, connect, crease, 2, creaseCounts);
  EXPECT_EQ(part[1].CreaseEdConnect, nullptr);
  EXPECT_EQ(part[2].CreaseEdConnect, part.AryCreaseEd()[1].Get());
  EXPECT_EQ(part.AryConnect().NumRow(), 3u);
}

// A surface part sized with an n-gon, then with quads only, then again with the n-gon: every
// surface without inner edges or origin has none, and the grids point into the part's block.
TEST(VemoElmObjKeep, ASurfacePartSizedBigSmallBigHasNoStalePointer) {
  VemoElmObjDstTess_Surface part;
  const auto sizeWithNGon = [&part]() {
    const unsigned short unit[] = {5, 4};
    const unsigned short tess[] = {5, 1};
    const unsigned short tessPos[] = {4, 4, 4, 4, 4, 9};
    const bool inner[] = {true, false};
    const unsigned short innerEdge[] = {5};
    const unsigned short innerEdgePos[] = {1, 1, 1, 1, 1};
    const bool org[] = {true, false};
    part.Reset(2, unit, tess, tessPos, inner, 1, innerEdge, innerEdgePos, org, 1, nullptr);
  };
  sizeWithNGon();
  ASSERT_NE(part[0].InnerEdge, nullptr);
  ASSERT_NE(part[0].Org, nullptr);
  const unsigned short unit[] = {4, 4, 4};
  const unsigned short tess[] = {1, 1, 1};
  const unsigned short tessPos[] = {9, 9, 4};
  const bool no[] = {false, false, false};
  part.Reset(3, unit, tess, tessPos, no, 0, nullptr, nullptr, no, 0, nullptr);
  for (unsigned long s = 0; s < 3; ++s) {
    EXPECT_EQ(part[s].InnerEdge, nullptr);
    EXPECT_EQ(part[s].Org, nullptr);
    EXPECT_EQ(part[s].InnerTess, part.AryInnerTess()[s].Get());
    EXPECT_EQ(part[s].InnerTess[0].Pos, part.AryInnerTessPos()[s][0].Get());
  }
  sizeWithNGon();
  EXPECT_EQ(part[1].InnerEdge, nullptr);
  EXPECT_EQ(part[1].Org, nullptr);
  EXPECT_EQ(part[0].InnerEdge, part.AryInnerEdge()[0].Get());
  EXPECT_EQ(part[0].Org, part.Org());
  EXPECT_EQ(part[0].InnerTess[4].Pos, part.AryInnerTessPos()[0][4].Get());
}

}  // namespace
