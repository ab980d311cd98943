// Tests of the record array whose records point into their part's rows: made records are aimed
// by the part, copies keep every other field and are re-aimed at the copying part's rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "elements/VemoElmObjRowRecords.h"
#include "foundation/VemoJagAry.h"

namespace {

// A record with one row pointer and a field of its own.
struct One {
  double* Row;
  unsigned short NumRow;
  int Tag;
};

// A part: rows of doubles and one record per row.
struct Part {
  VemoJagAry<double> Rows;
  VemoElmObjRowRecords<One> Records;

  void Size(unsigned long n, const unsigned short* counts) {
    VemoJagAry<double> rows(n, counts);
    Records.Make(n, [&](One& one, unsigned long i) {
      one.Row = rows[i].Get();
      one.NumRow = counts[i];
      one.Tag = static_cast<int>(10 * i);
    });
    Rows.Swap(rows);
  }
  void CopyFrom(const Part& other) {
    VemoJagAry<double> rows(other.Rows);
    Records.Copy(other.Records, [&](One& one, unsigned long i) {
      // The copy still holds the source's pointer here: the offset in the source's block names
      // the row.
      EXPECT_EQ(one.Row, other.Rows[i].Get());
      one.Row = rows[i].Get();
    });
    Rows.Swap(rows);
  }
};

struct RecordCase {
  std::string name;
  std::vector<unsigned short> counts;
};

class RowRecords : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RowRecords, MadeRecordsPointAtTheirRows) {
  const auto& counts = GetParam().counts;
  Part p;
  p.Size(counts.size(), counts.data());
  ASSERT_EQ(p.Records.Num(), counts.size());
  EXPECT_EQ(p.Records.Get() == nullptr, counts.empty());
  for (unsigned long i = 0; i < counts.size(); ++i) {
    EXPECT_EQ(p.Records[i].Row, p.Rows[i].Get());
    EXPECT_EQ(p.Records[i].NumRow, counts[i]);
  }
}

TEST_P(RowRecords, CopiesKeepTheirFieldsAndPointIntoTheirOwnRows) {
  const auto& counts = GetParam().counts;
  auto source = std::make_unique<Part>();
  source->Size(counts.size(), counts.data());
  for (unsigned long i = 0; i < counts.size(); ++i) {
    source->Records[i].Tag = static_cast<int>(i) + 100;
    for (unsigned short k = 0; k < counts[i]; ++k) source->Records[i].Row[k] = i + 0.25 * k;
  }
  Part copy;
  const unsigned short held[] = {5};
  copy.Size(1, held);  // the records it holds are replaced
  copy.CopyFrom(*source);
  source.reset();
  ASSERT_EQ(copy.Records.Num(), counts.size());
  for (unsigned long i = 0; i < counts.size(); ++i) {
    const One& one = copy.Records[i];
    EXPECT_EQ(one.Row, copy.Rows[i].Get());
    EXPECT_EQ(one.NumRow, counts[i]);
    EXPECT_EQ(one.Tag, static_cast<int>(i) + 100);
    for (unsigned short k = 0; k < counts[i]; ++k) EXPECT_EQ(one.Row[k], i + 0.25 * k);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RowRecords,
                         ::testing::Values(RecordCase{"none", {}}, RecordCase{"one", {3}},
                                           RecordCase{"with_empty_rows", {2, 0, 4, 0}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
