// VemoTopoN_Rows: row-layout tests and copies on jagged arrays, with which the topology parts
// keep the rows they hold when they are sized or copied to the same layout again.
#pragma once

#include <algorithm>

#include "foundation/VemoJagAry.h"

struct VemoTopoN_Rows {
  // True when `ary` has `rows` rows of the lengths counts[0..rows-1] (counts read only when
  // rows is not 0). The lengths are compared eight rows a round, their differences gathered
  // without a branch, as a layout held again almost always matches.
  template <class T>
  static bool Has(const VemoJagAry<T>& ary, unsigned long rows, const unsigned short* counts) {
    if (ary.NumRow() != rows) return false;
    unsigned long i = 0;
    for (; i + 8 <= rows; i += 8) {
      unsigned int differ = 0;
      for (unsigned char j = 0; j < 8; ++j) differ |= ary[i + j].NumV() ^ counts[i + j];
      if (differ != 0) return false;
    }
    for (; i < rows; ++i) {
      if (ary[i].NumV() != counts[i]) return false;
    }
    return true;
  }

  // True when both arrays have rows of the same lengths.
  template <class T>
  static bool Same(const VemoJagAry<T>& a, const VemoJagAry<T>& b) {
    if (a.NumRow() != b.NumRow()) return false;
    for (unsigned long i = 0; i < a.NumRow(); ++i) {
      if (a[i].NumV() != b[i].NumV()) return false;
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
