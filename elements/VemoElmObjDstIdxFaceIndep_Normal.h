// VemoElmObjDstIdxFaceIndep_Normal: the normals of the independent-index output mesh, with the
// first number of the inner block.
#pragma once

#include "elements/VemoElmObjDstIdxFaceIndep_VecList.h"
#include "foundation/VemoExport.h"

// Copying is deep (copy constructor, Reset(other), copy assignment); copying onto itself does
// nothing.
class ORVALT_SDK_API VemoElmObjDstIdxFaceIndep_Normal : public VemoElmObjDstIdxFaceIndep_VecList {
 public:
  VemoElmObjDstIdxFaceIndep_Normal() = default;
  VemoElmObjDstIdxFaceIndep_Normal(const VemoElmObjDstIdxFaceIndep_Normal& other);
  VemoElmObjDstIdxFaceIndep_Normal& operator=(const VemoElmObjDstIdxFaceIndep_Normal& other);
  ~VemoElmObjDstIdxFaceIndep_Normal() = default;

  unsigned long NumNormal() const { return Num(); }
  unsigned long Normal_InnerStart() const { return InnerStart(); }

  // Reset() and Reset(count, innerStart).
  using VemoElmObjDstIdxFaceIndep_VecList::Reset;
  // Deep copy; does nothing when other is this list.
  void Reset(const VemoElmObjDstIdxFaceIndep_Normal& other);
};
