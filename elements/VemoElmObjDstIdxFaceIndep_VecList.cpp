// Vector list of the independent-index output mesh.
#include "elements/VemoElmObjDstIdxFaceIndep_VecList.h"

#include <algorithm>
#include <memory>

VemoElmObjDstIdxFaceIndep_VecList::VemoElmObjDstIdxFaceIndep_VecList()
    : m_Vec(nullptr), m_Num(0), m_InnerStart(0) {}

VemoElmObjDstIdxFaceIndep_VecList::VemoElmObjDstIdxFaceIndep_VecList(
    const VemoElmObjDstIdxFaceIndep_VecList& other)
    : VemoElmObjDstIdxFaceIndep_VecList() {
  Assign(other);
}

VemoElmObjDstIdxFaceIndep_VecList::~VemoElmObjDstIdxFaceIndep_VecList() { delete[] m_Vec; }

void VemoElmObjDstIdxFaceIndep_VecList::Reset() {
  delete[] m_Vec;
  m_Vec = nullptr;
  m_Num = 0;
  m_InnerStart = 0;
}

void VemoElmObjDstIdxFaceIndep_VecList::Reset(unsigned long count, unsigned long innerStart) {
  VemoVec3* vec = count == 0 ? nullptr : new VemoVec3[count];
  delete[] m_Vec;
  m_Vec = vec;
  m_Num = count;
  m_InnerStart = innerStart;
}

void VemoElmObjDstIdxFaceIndep_VecList::Assign(const VemoElmObjDstIdxFaceIndep_VecList& other) {
  if (&other == this) return;
  std::unique_ptr<VemoVec3[]> vec(other.m_Num == 0 ? nullptr : new VemoVec3[other.m_Num]);
  std::copy(other.m_Vec, other.m_Vec + other.m_Num, vec.get());
  delete[] m_Vec;
  m_Vec = vec.release();
  m_Num = other.m_Num;
  m_InnerStart = other.m_InnerStart;
}
