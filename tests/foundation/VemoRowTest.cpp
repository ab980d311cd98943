// Tests of the owned rows: none for 0 values, one allocation otherwise, zeroing on request, and
// deep copies with storage of their own.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/VemoRow.h"

namespace {

// Plain record whose array allocations are counted and come back filled with 0xAB bytes, so a
// row that should be zeroed cannot pass by luck.
struct Cell {
  int a;
  double b;

  static void* operator new[](std::size_t bytes) {
    ++sNew;
    void* p = ::operator new[](bytes);
    std::memset(p, 0xAB, bytes);
    return p;
  }
  static void operator delete[](void* p) noexcept { ::operator delete[](p); }

  static int sNew;
};
int Cell::sNew = 0;

struct RowCase {
  std::string name;
  unsigned long n;
};

class RowSizes : public ::testing::TestWithParam<RowCase> {};

TEST_P(RowSizes, NewMakesOneRowOrNone) {
  const unsigned long n = GetParam().n;
  const int before = Cell::sNew;
  std::unique_ptr<Cell[]> row = VemoRow::New<Cell>(n);
  EXPECT_EQ(row == nullptr, n == 0);
  EXPECT_EQ(Cell::sNew - before, n == 0 ? 0 : 1);
}

TEST_P(RowSizes, NewZeroZeroesEveryValue) {
  const unsigned long n = GetParam().n;
  std::unique_ptr<Cell[]> row = VemoRow::NewZero<Cell>(n);
  EXPECT_EQ(row == nullptr, n == 0);
  for (unsigned long i = 0; i < n; ++i) {
    EXPECT_EQ(row[i].a, 0) << i;
    EXPECT_EQ(row[i].b, 0.0) << i;
  }
}

TEST_P(RowSizes, CopyHasTheValuesInItsOwnStorageAndOutlivesTheSource) {
  const unsigned long n = GetParam().n;
  std::vector<Cell> values(n);
  for (unsigned long i = 0; i < n; ++i) values[i] = Cell{static_cast<int>(i) - 3, 0.5 * i};
  auto source = std::make_unique<std::vector<Cell>>(values);
  std::unique_ptr<Cell[]> copy = VemoRow::Copy(source->data(), n);
  EXPECT_EQ(copy == nullptr, n == 0);
  if (n != 0) {
    EXPECT_NE(copy.get(), source->data());
  }
  source.reset();
  for (unsigned long i = 0; i < n; ++i) {
    EXPECT_EQ(copy[i].a, values[i].a) << i;
    EXPECT_EQ(copy[i].b, values[i].b) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RowSizes,
                         ::testing::Values(RowCase{"empty", 0}, RowCase{"one", 1},
                                           RowCase{"several", 7}),
                         [](const auto& info) { return info.param.name; });

TEST(Row, CopyOfNoValuesReadsNothing) { EXPECT_EQ(VemoRow::Copy<Cell>(nullptr, 0), nullptr); }

}  // namespace
