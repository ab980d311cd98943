// VemoElmObjSrcTess_RowAim: the helper of the tessellation source's copies and conversions that
// aims a copy's record pointers into its own rows.
#pragma once

#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"

class ORVALT_SDK_API VemoElmObjSrcTess_RowAim {
 public:
  // Where p, a pointer into the block of from (or null), lies in the block of to, an array of
  // the same layout; null stays null. A copied record thus keeps exactly the row it had.
  template <class T>
  static T* Reaim(const T* p, const VemoJagAry<T>& from, VemoJagAry<T>& to) {
    if (p == nullptr || to.NumRow() == 0) return nullptr;
    return to[0].Get() + (p - from[0].Get());
  }
};
