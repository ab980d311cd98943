// VemoElmObjDstIdxFaceIndep_VecList: the vector list that the separate position and normal
// lists of the independent-index output mesh share: an owned array of VemoVec3, its count and
// the first number of its inner block.
#pragma once

#include <memory>

#include "foundation/VemoExport.h"
#include "foundation/VemoVec3.h"

// Used only as the base of VemoElmObjDstIdxFaceIndep_Pos and VemoElmObjDstIdxFaceIndep_Normal,
// which name its count and start; construction, copying and destruction are theirs. Copying is
// deep; copying a list onto itself does nothing.
class ORVALT_SDK_API VemoElmObjDstIdxFaceIndep_VecList {
 public:
  VemoVec3& operator[](unsigned long i) { return m_Vec[i]; }
  const VemoVec3& operator[](unsigned long i) const { return m_Vec[i]; }

  void Reset();
  // count vectors (unset) and the inner start; the new array is made before the old one is freed.
  void Reset(unsigned long count, unsigned long innerStart);

 protected:
  VemoElmObjDstIdxFaceIndep_VecList();
  VemoElmObjDstIdxFaceIndep_VecList(const VemoElmObjDstIdxFaceIndep_VecList& other);
  VemoElmObjDstIdxFaceIndep_VecList& operator=(const VemoElmObjDstIdxFaceIndep_VecList&) = delete;
  ~VemoElmObjDstIdxFaceIndep_VecList();

  // Deep copy; does nothing when other is this list.
  void Assign(const VemoElmObjDstIdxFaceIndep_VecList& other);
  unsigned long Num() const { return m_Num; }
  unsigned long InnerStart() const { return m_InnerStart; }

 private:
  std::unique_ptr<VemoVec3[]> m_Vec;
  unsigned long m_Num;
  unsigned long m_InnerStart;
};
