// VemoTopoN_Rows: row-layout tests and copies on jagged arrays, with which the topology parts
// keep the rows they hold when they are sized or copied to the same layout again.
#pragma once

#include <algorithm>

#include "foundation/VemoJagAry.h"

struct VemoTopoN_Rows {
  // True when `ary` has `rows` rows of the lengths counts[0..rows-1] (counts read only when
  // rows is not 0).
  template <class T>
  static bool Has(const VemoJagAry<T>& ary, unsigned long rows, const unsigned short* counts) {
    if (ary.NumRow() != rows) return false;
    return SameLengths(
        rows, [&ary](unsigned long i) { return ary[i].NumV(); },
        [counts](unsigned long i) { return counts[i]; });
  }

  // True when both arrays have rows of the same lengths.
  template <class T>
  static bool Same(const VemoJagAry<T>& a, const VemoJagAry<T>& b) {
    if (a.NumRow() != b.NumRow()) return false;
    return SameLengths(
        a.NumRow(), [&a](unsigned long i) { return a[i].NumV(); },
        [&b](unsigned long i) { return b[i].NumV(); });
  }

  // True when lengthA(i) == lengthB(i) for every row i below rows. The lengths are compared
  // eight rows a round, their differences gathered without a branch, as a layout held again
  // almost always matches.
  template <class LengthA, class LengthB>
  static bool SameLengths(unsigned long rows, const LengthA& lengthA, const LengthB& lengthB) {
    unsigned long i = 0;
    for (; i + 8 <= rows; i += 8) {
      unsigned int differ = 0;
      for (unsigned char j = 0; j < 8; ++j) differ |= lengthA(i + j) ^ lengthB(i + j);
      if (differ != 0) return false;
    }
    for (; i < rows; ++i) {
      if (lengthA(i) != lengthB(i)) return false;
    }
    return true;
  }

  // Copies the elements of `from` into `to`, which has the same layout (rows lie back to back).
  template <class T>
  static void Copy(const VemoJagAry<T>& from, VemoJagAry<T>& to) {
    const unsigned long rows = from.NumRow();
    if (rows == 0) return;
    const auto last = from[rows - 1];
    std::copy(from[0].Get(), last.Get() + last.NumV(), to[0].Get());
  }
};
