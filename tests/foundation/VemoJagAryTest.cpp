// Tests of the one- and two-level jagged arrays: row layout, zero-length blocks, sizing that
// reads nothing for 0 rows, deep copies and the views.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <new>
#include <ostream>
#include <type_traits>
#include <vector>

#include "foundation/VemoJagAry.h"
#include "foundation/VemoJagAry3.h"

namespace {

// Plain element whose array allocations are counted, so tests can see when a data block is
// made (a zero-length one included) and that every block is freed.
struct Rec {
  // Written by Fill as i * 1000 + j, so a row or element at the wrong place reads back as a wrong
  // number.
  int v;

  // Class-level array new counts every Rec array allocation, zero-byte ones included, and keeps
  // the requested size. Tests compare that size with the total element count times sizeof(Rec).
  static void* operator new[](std::size_t bytes) {
    ++sNew;
    ++sLive;
    sLastBytes = bytes;
    return ::operator new[](bytes);
  }
  // Only a non-null pointer lowers sLive, so deleting the null block of an empty array leaves the
  // count balanced. sLive returns to zero only when every counted block has been freed.
  static void operator delete[](void* p) noexcept {
    if (p != nullptr) --sLive;
    ::operator delete[](p);
  }

  // Number of allocations since SetUp. Tests that want to count only a later step set it back to
  // zero themselves.
  static int sNew;
  // Blocks currently held: it rises on each new[] and falls on each non-null delete[].
  static int sLive;
  // Byte size of the latest allocation, not a running total. SetUp does not clear it, so a test
  // reads it only after an allocation of its own.
  static std::size_t sLastBytes;
};
int Rec::sNew = 0;
int Rec::sLive = 0;
std::size_t Rec::sLastBytes = 0;

// Clears the counters before each test. After the test body, when its local arrays are already
// destroyed, it expects no live block, so every test built on this fixture also checks that each
// block was freed.
class AllocCounted : public ::testing::Test {
 protected:
  void SetUp() override {
    Rec::sNew = 0;
    Rec::sLive = 0;
  }
  void TearDown() override { EXPECT_EQ(Rec::sLive, 0) << "a data block was not freed"; }
};

// Fills element j of row i with a value unique to (i, j).
void Fill(VemoJagAry<Rec>& a) {
  // The bounds come from the array's own NumRow and NumV, so only existing elements are written.
  // For example, row 2, element 1 gets 2001.
  for (unsigned long i = 0; i < a.NumRow(); ++i)
    for (unsigned short j = 0; j < a[i].NumV(); ++j) a[i][j].v = static_cast<int>(i * 1000 + j);
}

// Row and length mismatches are ASSERTs, so a wrong length stops the helper before it indexes past
// a row. An ASSERT here returns only from the helper, not from the calling test.
void ExpectFilled(const VemoJagAry<Rec>& a, const std::vector<unsigned short>& counts) {
  ASSERT_EQ(a.NumRow(), counts.size());
  for (unsigned long i = 0; i < a.NumRow(); ++i) {
    ASSERT_EQ(a[i].NumV(), counts[i]) << "row " << i;
    for (unsigned short j = 0; j < counts[i]; ++j)
      EXPECT_EQ(a[i][j].v, static_cast<int>(i * 1000 + j)) << "row " << i << " element " << j;
  }
}

// ---------------------------------------------------------------------------------------------
// One-level layout

struct LayoutCase {
  // Used as the test-name suffix and printed by PrintTo, so each case name must be a unique
  // identifier.
  const char* name;
  // Elements per row, in row order.
  std::vector<unsigned short> counts;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class JagAryLayout : public AllocCounted, public ::testing::WithParamInterface<LayoutCase> {};

// Rows lie back to back in one block in row order: the offset of row i is the sum of the
// counts before it, whatever mix of empty and full rows.
TEST_P(JagAryLayout, RowsLieBackToBackInOneBlock) {
  // Local copy, so data() gives a pointer to pass to Reset.
  std::vector<unsigned short> counts = GetParam().counts;
  VemoJagAry<Rec> a;
  a.Reset(counts.size(), counts.data());

  ASSERT_EQ(a.NumRow(), counts.size());
  // Row 0's pointer is taken as the block's base. It must be non-null even in the all-empty case,
  // because a zero-length block is still allocated.
  const Rec* block = a[0].Get();
  ASSERT_NE(block, nullptr);
  // Running sum of earlier counts. For {2, 0, 3} the rows start at 0, 2 and 2, and the total is 5.
  unsigned long offset = 0;
  for (unsigned long i = 0; i < counts.size(); ++i) {
    EXPECT_EQ(a[i].NumV(), counts[i]) << "row " << i;
    EXPECT_EQ(a[i].Get(), block + offset) << "row " << i;
    if (counts[i] != 0) {
      EXPECT_EQ(&a[i][0], block + offset);
      EXPECT_EQ(&a[i][counts[i] - 1], block + offset + counts[i] - 1);
    }
    offset += counts[i];
  }
  // The whole array uses exactly one allocation, however many rows it has.
  EXPECT_EQ(Rec::sNew, 1);
  // The block holds exactly the total element count. In the AllEmpty case the allocation is zero
  // bytes.
  EXPECT_EQ(Rec::sLastBytes, offset * sizeof(Rec));

  // Every element is written and read back through its own row.
  Fill(a);
  ExpectFilled(a, counts);
}

// The cases cover an empty row first, in the middle, last and everywhere, plus a row at the
// unsigned short maximum of 65535.
INSTANTIATE_TEST_SUITE_P(
    Counts, JagAryLayout,
    ::testing::Values(LayoutCase{"OneRow", {5}}, LayoutCase{"MiddleRowEmpty", {2, 0, 3}},
                      LayoutCase{"FirstRowEmpty", {0, 4}}, LayoutCase{"LastRowEmpty", {3, 1, 0}},
                      LayoutCase{"AllOnes", {1, 1, 1, 1}}, LayoutCase{"AllEmpty", {0, 0, 0}},
                      LayoutCase{"FullShortRow", {65535, 2}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST(JagAry, ElementOfALaterRowIsAtItsBlockOffset) {
  unsigned short counts[] = {2, 0, 3};
  VemoJagAry<int> a(3, counts);
  // For {2, 0, 3}, row 2 starts at 2 + 0 = 2, so its element 1 lies at 3.
  EXPECT_EQ(&a[2][1], a[0].Get() + 3);
  EXPECT_EQ(&a[2][0], a[0].Get() + 2);
}

TEST(JagAry, OffsetsBeyondSixteenBitsAreKept) {
  // Two full rows: the third row starts past 65535, which an offset narrowed to the count's
  // width would lose.
  unsigned short counts[] = {65535, 65535, 1};
  // Byte elements keep this block at 131071 bytes. Row 2 starts at 65535 + 65535 = 131070.
  VemoJagAry<unsigned char> a(3, counts);
  EXPECT_EQ(a[2].Get(), a[0].Get() + 131070);
  EXPECT_EQ(a[2].NumV(), 1);
}

// Changing the caller's counts after construction leaves the row lengths alone, so the array keeps
// its own copy of them.
TEST(JagAry, CountsAreNotKept) {
  unsigned short counts[] = {1, 2};
  VemoJagAry<int> a(2, counts);
  counts[0] = 7;
  counts[1] = 9;
  EXPECT_EQ(a[0].NumV(), 1);
  EXPECT_EQ(a[1].NumV(), 2);
  EXPECT_EQ(a[1].Get(), a[0].Get() + 1);
}

TEST(JagAry, ConstArrayGivesConstView) {
  unsigned short counts[] = {1};
  VemoJagAry<int> a(1, counts);
  a[0][0] = 5;
  const VemoJagAry<int>& c = a;
  // These are compile-time checks, so a wrong view type breaks the build. A non-reference decltype
  // means operator[] returns a view by value.
  static_assert(std::is_same_v<decltype(c[0]), VemoJagAry_Base<const int>>);
  static_assert(std::is_same_v<decltype(c[0][0]), const int&>);
  static_assert(std::is_same_v<decltype(c[0].Get()), const int*>);
  static_assert(std::is_same_v<decltype(a[0][0]), int&>);
  EXPECT_EQ(c[0][0], 5);
  EXPECT_EQ(c[0].Get(), a[0].Get());
}

// ---------------------------------------------------------------------------------------------
// One-level sizing and emptying

using JagArySizing = AllocCounted;

TEST_F(JagArySizing, ZeroRowsReadsNoCountsAndAllocatesNothing) {
  VemoJagAry<Rec> a;
  // A null counts pointer would crash if it were read, so this proves the 0-row path skips reading
  // it.
  a.Reset(0, nullptr);  // counts must not be read
  EXPECT_EQ(a.NumRow(), 0u);
  EXPECT_EQ(Rec::sNew, 0);

  VemoJagAry<Rec> b(0, nullptr);
  EXPECT_EQ(b.NumRow(), 0u);
  EXPECT_EQ(Rec::sNew, 0);
}

// Sizing to zero rows must free the earlier block. sLive falls from 1 to 0.
TEST_F(JagArySizing, ZeroRowsFreesWhatWasThere) {
  unsigned short counts[] = {3, 4};
  VemoJagAry<Rec> a(2, counts);
  EXPECT_EQ(Rec::sLive, 1);
  a.Reset(0, nullptr);
  EXPECT_EQ(a.NumRow(), 0u);
  EXPECT_EQ(Rec::sLive, 0);
}

// Three empty rows still cost one zero-byte allocation. Every row then points at that same
// non-null block.
TEST_F(JagArySizing, RowsWithoutElementsShareAZeroLengthBlock) {
  unsigned short counts[] = {0, 0, 0};
  VemoJagAry<Rec> a;
  a.Reset(3, counts);
  EXPECT_EQ(Rec::sNew, 1);
  EXPECT_EQ(Rec::sLastBytes, 0u);
  ASSERT_EQ(a.NumRow(), 3u);
  ASSERT_NE(a[0].Get(), nullptr);
  for (unsigned long i = 0; i < 3; ++i) {
    EXPECT_EQ(a[i].NumV(), 0);
    EXPECT_EQ(a[i].Get(), a[0].Get());
  }
}

// Two allocations in total but one live block: the block from the first sizing is freed. With {1,
// 0, 6}, row 2 starts at 1 + 0 = 1.
TEST_F(JagArySizing, ResizingReplacesTheBlock) {
  unsigned short first[] = {2, 2};
  unsigned short second[] = {1, 0, 6};
  VemoJagAry<Rec> a(2, first);
  a.Reset(3, second);
  EXPECT_EQ(Rec::sNew, 2);
  EXPECT_EQ(Rec::sLive, 1);
  ASSERT_EQ(a.NumRow(), 3u);
  EXPECT_EQ(a[2].NumV(), 6);
  EXPECT_EQ(a[2].Get(), a[0].Get() + 1);
}

// Reset with no arguments frees the block and leaves zero rows.
TEST_F(JagArySizing, ResetEmpties) {
  unsigned short counts[] = {2, 1};
  VemoJagAry<Rec> a(2, counts);
  a.Reset();
  EXPECT_EQ(a.NumRow(), 0u);
  EXPECT_EQ(Rec::sLive, 0);
  a.Reset();  // emptying an empty array is harmless
  EXPECT_EQ(a.NumRow(), 0u);
}

// ---------------------------------------------------------------------------------------------
// One-level deep copies, by each of the three ways of copying

enum class CopyWay { Constructor, Reset, Assign };

// Builds the copy on the heap, so a test can destroy the source first. Reset and Assign start from
// a default-constructed, empty array. The final nullptr is reached only for a value outside the
// enum.
template <class A>
std::unique_ptr<A> CopyOf(const A& src, CopyWay way) {
  switch (way) {
    case CopyWay::Constructor:
      return std::make_unique<A>(src);
    case CopyWay::Reset: {
      auto a = std::make_unique<A>();
      a->Reset(src);
      return a;
    }
    case CopyWay::Assign: {
      auto a = std::make_unique<A>();
      *a = src;
      return a;
    }
  }
  return nullptr;
}

// Copies src into an existing array, replacing what it held.
template <class A>
void CopyInto(A& dst, const A& src, CopyWay way) {
  // Copies into an array that already has contents. The Constructor way cannot apply here, so
  // every way other than Assign goes through Reset.
  if (way == CopyWay::Assign)
    dst = src;
  else
    dst.Reset(src);
}

// An empty name is returned only for a value outside the enum.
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
// Name generator for the instantiations, giving suffixes like Ways/JagAryCopy.X/Reset.
const char* CopyWayParamName(const ::testing::TestParamInfo<CopyWay>& info) {
  return CopyWayName(info.param);
}
void PrintTo(CopyWay way, std::ostream* os) { *os << CopyWayName(way); }

class JagAryCopy : public AllocCounted, public ::testing::WithParamInterface<CopyWay> {};

// The source lives on the heap, so src.reset() frees its block before the copy is read. A pointer
// left in the copy into the source's block would then read freed memory.
TEST_P(JagAryCopy, CopyOutlivesAndIsIndependentOfItsSource) {
  std::vector<unsigned short> counts = {2, 0, 3, 1};
  auto src = std::make_unique<VemoJagAry<Rec>>(counts.size(), counts.data());
  Fill(*src);
  std::unique_ptr<VemoJagAry<Rec>> copy = CopyOf(*src, GetParam());
  EXPECT_NE((*copy)[0].Get(), (*src)[0].Get());

  (*src)[0][0].v = -1;
  // Fill gave element (0, 0) the value 0, and the later write to the source must not reach it.
  EXPECT_EQ((*copy)[0][0].v, 0);
  src.reset();  // the copy must not reach into the freed source
  ExpectFilled(*copy, counts);
  // Row 2 lies after rows of 2 and 0 elements, so it sits at offset 2 in the copy's own block.
  EXPECT_EQ((*copy)[2].Get(), (*copy)[0].Get() + 2);
}

// sNew is cleared after the source is built, so only the copy's allocation is counted. The copy
// has its own zero-byte block, not the source's.
TEST_P(JagAryCopy, CopyOfRowsWithoutElementsHasAZeroLengthBlock) {
  unsigned short counts[] = {0, 0};
  VemoJagAry<Rec> src(2, counts);
  Rec::sNew = 0;
  std::unique_ptr<VemoJagAry<Rec>> copy = CopyOf(src, GetParam());
  EXPECT_EQ(Rec::sNew, 1);
  EXPECT_EQ(Rec::sLastBytes, 0u);
  ASSERT_EQ(copy->NumRow(), 2u);
  EXPECT_EQ((*copy)[1].NumV(), 0);
  EXPECT_NE((*copy)[0].Get(), nullptr);
  EXPECT_NE((*copy)[0].Get(), src[0].Get());
}

// An empty source copies to an empty array with no allocation, not even a zero-length one.
TEST_P(JagAryCopy, CopyOfEmptyArrayAllocatesNothing) {
  VemoJagAry<Rec> src;
  std::unique_ptr<VemoJagAry<Rec>> copy = CopyOf(src, GetParam());
  EXPECT_EQ(copy->NumRow(), 0u);
  EXPECT_EQ(Rec::sNew, 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, JagAryCopy,
                         ::testing::Values(CopyWay::Constructor, CopyWay::Reset, CopyWay::Assign),
                         CopyWayParamName);

// Copying onto itself through Reset and through assignment makes no new allocation and keeps the
// same block. Self-copy has to be recognised, not done by freeing and rebuilding.
TEST_F(JagArySizing, CopyOntoItselfKeepsEverything) {
  std::vector<unsigned short> counts = {3, 0, 2};
  VemoJagAry<Rec> a(counts.size(), counts.data());
  Fill(a);
  const Rec* block = a[0].Get();
  a.Reset(a);
  VemoJagAry<Rec>& alias = a;
  a = alias;
  EXPECT_EQ(Rec::sNew, 1);
  EXPECT_EQ(a[0].Get(), block);
  ExpectFilled(a, counts);
}

// The destination starts with three rows of 4 elements. Two blocks stay live: the source's and the
// destination's new one, so the old destination block was freed. Each loop's dst is destroyed at
// the end of its iteration.
TEST_F(JagArySizing, CopyReplacesPreviousContents) {
  unsigned short old[] = {4, 4, 4};
  std::vector<unsigned short> counts = {1, 2};
  VemoJagAry<Rec> src(counts.size(), counts.data());
  Fill(src);
  for (CopyWay way : {CopyWay::Reset, CopyWay::Assign}) {
    SCOPED_TRACE(CopyWayName(way));
    VemoJagAry<Rec> dst(3, old);
    CopyInto(dst, src, way);
    EXPECT_EQ(Rec::sLive, 2);
    ExpectFilled(dst, counts);
  }
}

// ---------------------------------------------------------------------------------------------
// Two-level layout

struct Layout3Case {
  // Test-name suffix and printed name.
  const char* name;
  std::vector<unsigned short> subCounts;   // sub-rows per row
  std::vector<unsigned short> leafCounts;  // leaves per sub-row, all rows in order
};

void PrintTo(const Layout3Case& c, std::ostream* os) { *os << c.name; }

class JagAry3Layout : public AllocCounted, public ::testing::WithParamInterface<Layout3Case> {};

// Sub-rows of all rows lie back to back in row order, each at the sum of the leaf counts of
// the sub-rows before it.
TEST_P(JagAry3Layout, SubRowsLieBackToBackInOneBlock) {
  // Local copies so data() can be passed to Reset.
  const Layout3Case& c = GetParam();
  std::vector<unsigned short> s = c.subCounts;
  std::vector<unsigned short> l = c.leafCounts;
  VemoJagAry3<Rec> a;
  a.Reset(s.size(), s.data(), l.data());
  ASSERT_EQ(a.NumRow(), s.size());

  // The base is taken from the first sub-row met, because the first row may have no sub-rows.
  const Rec* block = nullptr;
  // k indexes leafCounts as one flat list over all rows. offset is the running leaf total. For
  // Mixed {2, 1}, {1, 0, 4}, the sub-rows start at 0, 1 and 1, and the total is 5.
  unsigned long k = 0;
  unsigned long offset = 0;
  for (unsigned long i = 0; i < s.size(); ++i) {
    ASSERT_EQ(a[i].NumV(), s[i]) << "row " << i;
    for (unsigned short j = 0; j < s[i]; ++j, ++k) {
      if (block == nullptr) block = a[i][j].Get();
      EXPECT_EQ(a[i][j].NumW(), l[k]) << "row " << i << " sub-row " << j;
      EXPECT_EQ(a[i][j].Get(), block + offset) << "row " << i << " sub-row " << j;
      // Each leaf is written its own block offset, so reading the block straight through below
      // gives 0, 1, 2 and so on.
      for (unsigned short m = 0; m < l[k]; ++m) a[i][j][m].v = static_cast<int>(offset + m);
      offset += l[k];
    }
  }
  // Confirms that the case's leaf list has exactly one count per sub-row.
  ASSERT_EQ(k, l.size());
  EXPECT_EQ(Rec::sLastBytes, offset * sizeof(Rec));
  // Written through the views, the block holds 0, 1, 2, ... in order.
  for (unsigned long m = 0; m < offset; ++m) EXPECT_EQ(block[m].v, static_cast<int>(m));
}

// Includes rows without sub-rows, sub-rows without leaves, and one sub-row at 65535 leaves.
INSTANTIATE_TEST_SUITE_P(Counts, JagAry3Layout,
                         ::testing::Values(Layout3Case{"Mixed", {2, 1}, {1, 0, 4}},
                                           Layout3Case{"RowWithoutSubRows", {1, 0, 2}, {3, 2, 5}},
                                           Layout3Case{"FirstRowWithoutSubRows", {0, 3}, {1, 1, 1}},
                                           Layout3Case{"NoLeaves", {2, 2}, {0, 0, 0, 0}},
                                           Layout3Case{"OneBigSubRow", {1}, {65535}}),
                         [](const ::testing::TestParamInfo<Layout3Case>& info) {
                           return info.param.name;
                         });

TEST(JagAry3, LeafOfALaterRowIsAtItsBlockOffset) {
  unsigned short s[] = {2, 1};
  unsigned short l[] = {1, 0, 4};
  VemoJagAry3<int> a;
  a.Reset(2, s, l);
  ASSERT_EQ(a[0].NumV(), 2);
  EXPECT_EQ(a[0][0].NumW(), 1);
  EXPECT_EQ(a[0][1].NumW(), 0);
  ASSERT_EQ(a[1].NumV(), 1);
  EXPECT_EQ(a[1][0].NumW(), 4);
  // Row 1's only sub-row comes after leaf counts 1 and 0, so it starts at 1. Its leaf 3 is at 4.
  EXPECT_EQ(&a[1][0][3], a[0][0].Get() + 4);
}

// A sub-row view kept after the row view it came from is gone still reaches its own leaves.
TEST(JagAry3, SubRowViewOutlivesItsRowView) {
  unsigned short s[] = {2, 1};
  unsigned short l[] = {1, 0, 4};
  VemoJagAry3<int> a;
  a.Reset(2, s, l);

  // auto copies the sub-row view, and the row view a[1] is a temporary gone by the next line.
  auto sub = a[1][0];
  sub[3] = 42;
  EXPECT_EQ(sub.NumW(), 4);
  EXPECT_EQ(a[1][0][3], 42);
  EXPECT_EQ(sub.Get(), a[0][0].Get() + 1);

  // Views of every sub-row gathered first and used afterwards each keep their own sub-row.
  std::vector<VemoJagAry3_Base<int>> views;
  for (unsigned long i = 0; i < 2; ++i)
    for (unsigned short j = 0; j < a[i].NumV(); ++j) views.push_back(a[i][j]);
  ASSERT_EQ(views.size(), 3u);
  EXPECT_EQ(views[0].NumW(), 1);
  EXPECT_EQ(views[1].NumW(), 0);
  EXPECT_EQ(views[2].NumW(), 4);
  views[0][0] = 7;
  EXPECT_EQ(a[0][0][0], 7);
  // views[2] is a[1][0], which got 42 through sub above.
  EXPECT_EQ(views[2][3], 42);
}

TEST(JagAry3, ConstArrayGivesConstViews) {
  unsigned short s[] = {1};
  unsigned short l[] = {2};
  VemoJagAry3<int> a;
  a.Reset(1, s, l);
  a[0][0][1] = 9;
  const VemoJagAry3<int>& c = a;
  // Compile-time checks: every level of a const array hands out const views by value.
  static_assert(std::is_same_v<decltype(c[0]), VemoJagAry3_Mid<const int>>);
  static_assert(std::is_same_v<decltype(c[0][0]), VemoJagAry3_Base<const int>>);
  static_assert(std::is_same_v<decltype(c[0][0][0]), const int&>);
  static_assert(std::is_same_v<decltype(c[0][0].Get()), const int*>);
  static_assert(std::is_same_v<decltype(a[0][0][0]), int&>);
  auto sub = c[0][0];
  EXPECT_EQ(sub[1], 9);
  EXPECT_EQ(sub.Get(), a[0][0].Get());
}

// ---------------------------------------------------------------------------------------------
// Two-level sizing

using JagAry3Sizing = AllocCounted;

TEST_F(JagAry3Sizing, ZeroRowsReadsNoCountsAndAllocatesNothing) {
  VemoJagAry3<Rec> a;
  // Both count pointers are null, so any read of them would crash.
  a.Reset(0, nullptr, nullptr);
  EXPECT_EQ(a.NumRow(), 0u);
  EXPECT_EQ(Rec::sNew, 0);
}

TEST_F(JagAry3Sizing, LeafCountsBeyondTheSubRowsAreNotRead) {
  // Only the first (sum of sub-row counts) leaf counts belong to the array.
  unsigned short s[] = {1, 1};
  // There are two sub-rows, so only 2 + 3 leaves are sized. Reading 60000 as well would make
  // 60005.
  unsigned short l[] = {2, 3, 60000};
  VemoJagAry3<Rec> a;
  a.Reset(2, s, l);
  EXPECT_EQ(Rec::sLastBytes, 5 * sizeof(Rec));
}

// Row 0 has no sub-rows, so l2 gives the two sub-rows of row 1, and sub-row 1 starts 1 leaf after
// sub-row 0. After resizing, one block is live. After Reset(), none is, and a zero-row Reset of an
// empty array stays empty.
TEST_F(JagAry3Sizing, ResizingReplacesAndResetEmpties) {
  unsigned short s1[] = {1};
  unsigned short l1[] = {3};
  unsigned short s2[] = {0, 2};
  unsigned short l2[] = {1, 1};
  VemoJagAry3<Rec> a;
  a.Reset(1, s1, l1);
  a.Reset(2, s2, l2);
  EXPECT_EQ(Rec::sLive, 1);
  ASSERT_EQ(a.NumRow(), 2u);
  EXPECT_EQ(a[0].NumV(), 0);
  EXPECT_EQ(a[1][1].Get(), a[1][0].Get() + 1);
  a.Reset();
  EXPECT_EQ(a.NumRow(), 0u);
  EXPECT_EQ(Rec::sLive, 0);
  a.Reset(0, nullptr, nullptr);
  EXPECT_EQ(a.NumRow(), 0u);
}

// The two-level form of the self-copy check: no new allocation, the same block, and values and
// counts kept.
TEST_F(JagAry3Sizing, CopyOntoItselfKeepsEverything) {
  unsigned short s[] = {1, 1};
  unsigned short l[] = {1, 2};
  VemoJagAry3<Rec> a;
  a.Reset(2, s, l);
  a[1][0][1].v = 11;
  const Rec* block = a[0][0].Get();
  a.Reset(a);
  VemoJagAry3<Rec>& alias = a;
  a = alias;
  EXPECT_EQ(Rec::sNew, 1);
  EXPECT_EQ(a[0][0].Get(), block);
  EXPECT_EQ(a[1][0][1].v, 11);
  EXPECT_EQ(a[1][0].NumW(), 2);
}

// oldS has six sub-rows, so oldL holds six leaf counts. Two live blocks after each copy mean the
// destination's old block was freed.
TEST_F(JagAry3Sizing, CopyReplacesPreviousContents) {
  unsigned short s[] = {1};
  unsigned short l[] = {2};
  unsigned short oldS[] = {3, 3};
  unsigned short oldL[] = {1, 1, 1, 1, 1, 1};
  VemoJagAry3<Rec> src;
  src.Reset(1, s, l);
  src[0][0][1].v = 5;
  for (CopyWay way : {CopyWay::Reset, CopyWay::Assign}) {
    SCOPED_TRACE(CopyWayName(way));
    VemoJagAry3<Rec> dst;
    dst.Reset(2, oldS, oldL);
    CopyInto(dst, src, way);
    EXPECT_EQ(Rec::sLive, 2);
    ASSERT_EQ(dst.NumRow(), 1u);
    ASSERT_EQ(dst[0].NumV(), 1);
    ASSERT_EQ(dst[0][0].NumW(), 2);
    EXPECT_EQ(dst[0][0][1].v, 5);
  }
}

// ---------------------------------------------------------------------------------------------
// Two-level deep copies

class JagAry3Copy : public JagAryCopy {};

// Leaves are numbered 0, 1, 2 and so on in block order through the source, and the copy must read
// back the same sequence after the source is freed.
TEST_P(JagAry3Copy, CopyOutlivesAndIsIndependentOfItsSource) {
  std::vector<unsigned short> s = {2, 0, 3};
  std::vector<unsigned short> l = {1, 0, 2, 4, 1};
  auto src = std::make_unique<VemoJagAry3<Rec>>();
  src->Reset(s.size(), s.data(), l.data());
  int n = 0;
  for (unsigned long i = 0; i < s.size(); ++i)
    for (unsigned short j = 0; j < s[i]; ++j)
      for (unsigned short m = 0; m < (*src)[i][j].NumW(); ++m) (*src)[i][j][m].v = n++;

  std::unique_ptr<VemoJagAry3<Rec>> copy = CopyOf(*src, GetParam());
  // The copy's block differs from the source's. The write of -1 before freeing the source must not
  // show in the copy.
  EXPECT_NE((*copy)[0][0].Get(), (*src)[0][0].Get());
  (*src)[0][0][0].v = -1;
  src.reset();

  ASSERT_EQ(copy->NumRow(), s.size());
  unsigned long k = 0;
  n = 0;
  for (unsigned long i = 0; i < s.size(); ++i) {
    ASSERT_EQ((*copy)[i].NumV(), s[i]);
    for (unsigned short j = 0; j < s[i]; ++j, ++k) {
      ASSERT_EQ((*copy)[i][j].NumW(), l[k]);
      for (unsigned short m = 0; m < l[k]; ++m) EXPECT_EQ((*copy)[i][j][m].v, n++);
    }
  }
  // The flat sub-rows have leaf counts 1, 0, 2, 4 and 1, so row 2's third sub-row starts at 1 + 0
  // + 2 + 4 = 7.
  EXPECT_EQ((*copy)[2][2].Get(), (*copy)[0][0].Get() + 7);
}

// One sub-row with no leaves, plus a row without sub-rows. The copy still makes one zero-byte
// block.
TEST_P(JagAry3Copy, CopyOfSubRowsWithoutLeavesHasAZeroLengthBlock) {
  unsigned short s[] = {1, 0};
  unsigned short l[] = {0};
  VemoJagAry3<Rec> src;
  src.Reset(2, s, l);
  Rec::sNew = 0;
  std::unique_ptr<VemoJagAry3<Rec>> copy = CopyOf(src, GetParam());
  EXPECT_EQ(Rec::sNew, 1);
  EXPECT_EQ(Rec::sLastBytes, 0u);
  ASSERT_EQ(copy->NumRow(), 2u);
  EXPECT_EQ((*copy)[0].NumV(), 1);
  EXPECT_EQ((*copy)[1].NumV(), 0);
  EXPECT_EQ((*copy)[0][0].NumW(), 0);
}

TEST_P(JagAry3Copy, CopyOfEmptyArrayAllocatesNothing) {
  VemoJagAry3<Rec> src;
  std::unique_ptr<VemoJagAry3<Rec>> copy = CopyOf(src, GetParam());
  EXPECT_EQ(copy->NumRow(), 0u);
  EXPECT_EQ(Rec::sNew, 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, JagAry3Copy,
                         ::testing::Values(CopyWay::Constructor, CopyWay::Reset, CopyWay::Assign),
                         CopyWayParamName);

// ---------------------------------------------------------------------------------------------
// Sub-row count list

TEST(JagAry3NumIdxInfo, EmptyListHasNoCounts) {
  // Unlike the arrays, an empty count list holds a null pointer, and so does its copy.
  VemoJagAry3_NumIdxInfo num(0);
  EXPECT_EQ(num.Num(), 0u);
  EXPECT_EQ(num.Get(), nullptr);
  VemoJagAry3_NumIdxInfo copy(num);
  EXPECT_EQ(copy.Num(), 0u);
  EXPECT_EQ(copy.Get(), nullptr);
}

// The copy must keep its own storage. Its values, 65535 included, are read only after the source
// is destroyed.
TEST(JagAry3NumIdxInfo, CopyHasItsOwnCounts) {
  auto src = std::make_unique<VemoJagAry3_NumIdxInfo>(3);
  (*src)[0] = 4;
  (*src)[1] = 0;
  (*src)[2] = 65535;
  VemoJagAry3_NumIdxInfo copy(*src);
  EXPECT_NE(copy.Get(), src->Get());
  src.reset();
  ASSERT_EQ(copy.Num(), 3u);
  EXPECT_EQ(copy[0], 4);
  EXPECT_EQ(copy[1], 0);
  EXPECT_EQ(copy[2], 65535);
}

}  // namespace
