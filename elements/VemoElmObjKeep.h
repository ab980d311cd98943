// VemoElmObjKeep: sizing of jagged arrays that keeps what the array already holds. An element
// object sized again to the layout it has (the same cage on the same handles) keeps its blocks
// and touches no fresh memory; any other layout gets new blocks. Kept contents count as unset,
// as a fresh block's are: the stage that fills the object writes them.
#pragma once

#include <algorithm>

#include "elements/VemoElmObjCountInfo.h"
#include "elements/VemoTopoN_Rows.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"
#include "foundation/VemoJagAry3.h"

class ORVALT_SDK_API VemoElmObjKeep {
 public:
  // Whether a has rows rows with counts[i] elements in row i (counts not read for 0 rows).
  template <class T>
  static bool SameLayout(const VemoJagAry<T>& a, unsigned long rows, const unsigned short* counts) {
    return VemoTopoN_Rows::Has(a, rows, counts);
  }
  // Whether a and b have the same row lengths.
  template <class T, class U>
  static bool SameLayout(const VemoJagAry<T>& a, const VemoJagAry<U>& b) {
    if (a.NumRow() != b.NumRow()) return false;
    return VemoTopoN_Rows::SameLengths(
        a.NumRow(), [&a](unsigned long i) { return a[i].NumV(); },
        [&b](unsigned long i) { return b[i].NumV(); });
  }
  // Whether a has rows rows with subCounts[i] sub-rows in row i, whose leaf counts are
  // leafCounts in order.
  template <class T>
  static bool SameLayout(const VemoJagAry3<T>& a, unsigned long rows,
                         const unsigned short* subCounts, const unsigned short* leafCounts) {
    if (a.NumRow() != rows) return false;
    unsigned long k = 0;
    for (unsigned long i = 0; i < rows; ++i) {
      VemoJagAry3_Mid<const T> row = a[i];
      if (row.NumV() != subCounts[i]) return false;
      for (unsigned short j = 0; j < row.NumV(); ++j, ++k) {
        if (row[j].NumW() != leafCounts[k]) return false;
      }
    }
    return true;
  }
  template <class T>
  static bool SameLayout(const VemoJagAry3<T>& a, const VemoJagAry3<T>& b) {
    if (a.NumRow() != b.NumRow()) return false;
    for (unsigned long i = 0; i < a.NumRow(); ++i) {
      VemoJagAry3_Mid<const T> x = a[i];
      VemoJagAry3_Mid<const T> y = b[i];
      if (x.NumV() != y.NumV()) return false;
      for (unsigned short j = 0; j < x.NumV(); ++j) {
        if (x[j].NumW() != y[j].NumW()) return false;
      }
    }
    return true;
  }

  // Sizes a as VemoJagAry::Reset(rows, counts) does, keeping its blocks when the layout is
  // already that one. The old blocks are freed before new ones are made, so the heap holds one
  // set at a time; a failed allocation leaves a empty.
  template <class T>
  static void Size(VemoJagAry<T>& a, unsigned long rows, const unsigned short* counts) {
    if (SameLayout(a, rows, counts)) return;
    a.Reset();
    a.Reset(rows, counts);
  }
  template <class T>
  static void Size(VemoJagAry3<T>& a, unsigned long rows, const unsigned short* subCounts,
                   const unsigned short* leafCounts) {
    if (SameLayout(a, rows, subCounts, leafCounts)) return;
    a.Reset();
    a.Reset(rows, subCounts, leafCounts);
  }
  // Sizes a with the row lengths of like.
  template <class T, class U>
  static void SizeLike(VemoJagAry<T>& a, const VemoJagAry<U>& like) {
    if (SameLayout(a, like)) return;
    a.Reset();
    if (like.NumRow() == 0) return;
    VemoElmObjCountInfo counts(like.NumRow());
    for (unsigned long i = 0; i < like.NumRow(); ++i) counts[i] = like[i].NumV();
    a.Reset(like.NumRow(), counts.Get());
  }
  // Sizes a with the row lengths of from and makes every element by conv(to, from).
  template <class T, class U, class Conv>
  static void Convert(VemoJagAry<T>& a, const VemoJagAry<U>& from, Conv conv) {
    SizeLike(a, from);
    // The rows lie back to back in row order in both arrays: one pass over the block.
    const unsigned long rows = from.NumRow();
    if (rows == 0) return;
    const VemoJagAry_Base<const U> last = from[rows - 1];
    const U* src = from[0].Get();
    const U* const end = last.Get() + last.NumV();
    T* dst = a[0].Get();
    for (; src != end; ++src, ++dst) conv(*dst, *src);
  }
  // Every element of a set to value.
  template <class T>
  static void Fill(VemoJagAry<T>& a, const T& value) {
    for (unsigned long i = 0; i < a.NumRow(); ++i) {
      VemoJagAry_Base<T> row = a[i];
      std::fill(row.Get(), row.Get() + row.NumV(), value);
    }
  }
  // Deep copies, into the blocks a holds when the layouts agree; nothing when from is a.
  template <class T>
  static void Copy(VemoJagAry<T>& a, const VemoJagAry<T>& from) {
    if (Retaken(a, from)) return;
    VemoTopoN_Rows::Copy(from, a);  // the block in one go
  }
  template <class T>
  static void Copy(VemoJagAry3<T>& a, const VemoJagAry3<T>& from) {
    if (Retaken(a, from)) return;
    for (unsigned long i = 0; i < from.NumRow(); ++i) {
      VemoJagAry3_Mid<const T> src = from[i];
      VemoJagAry3_Mid<T> dst = a[i];
      for (unsigned short j = 0; j < src.NumV(); ++j) {
        std::copy(src[j].Get(), src[j].Get() + src[j].NumW(), dst[j].Get());
      }
    }
  }

 private:
  // The copy steps that need no element copy: nothing onto itself, and a plain deep copy into
  // fresh blocks (the old ones freed first) when the layouts differ. True when the copy is done.
  template <class A>
  static bool Retaken(A& a, const A& from) {
    if (&a == &from) return true;
    if (SameLayout(a, from)) return false;
    a.Reset();
    a.Reset(from);
    return true;
  }
};
