// Vector list of the independent-index output mesh.
#include "elements/VemoElmObjDstIdxFaceIndep_VecList.h"

#include "foundation/VemoRow.h"

// Holds one owned VemoVec3 array with its count and inner-block start for the position and normal
// lists. Reset gives it a fresh array of count vectors, and Assign copies another list's array,
// count and start.
VemoElmObjDstIdxFaceIndep_VecList::VemoElmObjDstIdxFaceIndep_VecList()
    : m_Num(0), m_InnerStart(0) {}

VemoElmObjDstIdxFaceIndep_VecList::VemoElmObjDstIdxFaceIndep_VecList(
    const VemoElmObjDstIdxFaceIndep_VecList& other)
    : VemoElmObjDstIdxFaceIndep_VecList() {
  Assign(other);
}

VemoElmObjDstIdxFaceIndep_VecList::~VemoElmObjDstIdxFaceIndep_VecList() = default;

void VemoElmObjDstIdxFaceIndep_VecList::Reset() {
  m_Vec.reset();
  // The count and start go back to zero along with the array, so an emptied list reports no
  // vectors and a start of 0.
  m_Num = 0;
  m_InnerStart = 0;
}

void VemoElmObjDstIdxFaceIndep_VecList::Reset(unsigned long count, unsigned long innerStart) {
  m_Vec = VemoRow::New<VemoVec3>(count);
  m_Num = count;
  m_InnerStart = innerStart;
}

void VemoElmObjDstIdxFaceIndep_VecList::Assign(const VemoElmObjDstIdxFaceIndep_VecList& other) {
  if (&other == this) return;
  // The copy is made before it replaces m_Vec, so a failed copy leaves this list unchanged.
  m_Vec = VemoRow::Copy(other.m_Vec.get(), other.m_Num);
  m_Num = other.m_Num;
  m_InnerStart = other.m_InnerStart;
}
