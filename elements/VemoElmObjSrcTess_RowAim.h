// VemoElmObjSrcTess_RowAim: helpers of the tessellation source's copies and conversions that
// size a copy's rows like the source's and aim the copy's record pointers into its own rows.
#pragma once

#include "elements/VemoElmObjCountInfo.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"

class ORVALT_SDK_API VemoElmObjSrcTess_RowAim {
 public:
  // The row lengths of a jagged array, one per row.
  template <class T>
  static VemoElmObjCountInfo RowCounts(const VemoJagAry<T>& ary) {
    VemoElmObjCountInfo counts(ary.NumRow());
    for (unsigned long i = 0; i < ary.NumRow(); ++i) counts[i] = ary[i].NumV();
    return counts;
  }

  // Where p, a pointer into the block of from (or null), lies in the block of to, an array of
  // the same layout; null stays null. A copied record thus keeps exactly the row it had.
  template <class T>
  static T* Reaim(const T* p, const VemoJagAry<T>& from, VemoJagAry<T>& to) {
    if (p == nullptr || to.NumRow() == 0) return nullptr;
    return to[0].Get() + (p - from[0].Get());
  }
};
