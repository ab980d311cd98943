// VemoElmObjDstIdxFaceIndep_Pos: the positions of the independent-index output mesh, with the
// first number of the inner block.
#pragma once

#include "elements/VemoElmObjDstIdxFaceIndep_VecList.h"
#include "foundation/VemoExport.h"

// Copying is deep (copy constructor, Reset(other), copy assignment); copying onto itself does
// nothing.
class ORVALT_SDK_API VemoElmObjDstIdxFaceIndep_Pos : public VemoElmObjDstIdxFaceIndep_VecList {
 public:
  VemoElmObjDstIdxFaceIndep_Pos() = default;
  VemoElmObjDstIdxFaceIndep_Pos(const VemoElmObjDstIdxFaceIndep_Pos& other);
  VemoElmObjDstIdxFaceIndep_Pos& operator=(const VemoElmObjDstIdxFaceIndep_Pos& other);
  ~VemoElmObjDstIdxFaceIndep_Pos() = default;

  unsigned long NumPos() const { return Num(); }
  unsigned long Pos_InnerStart() const { return InnerStart(); }

  // Reset() and Reset(count, innerStart).
  using VemoElmObjDstIdxFaceIndep_VecList::Reset;
  // Deep copy; does nothing when other is this list.
  void Reset(const VemoElmObjDstIdxFaceIndep_Pos& other);
};
