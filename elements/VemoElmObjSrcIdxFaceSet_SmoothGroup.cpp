// Smoothing-group values of the input mesh.
#include "elements/VemoElmObjSrcIdxFaceSet_SmoothGroup.h"

#include <algorithm>

VemoElmObjSrcIdxFaceSet_SmoothGroup::VemoElmObjSrcIdxFaceSet_SmoothGroup()
    : m_SmoothGroup(nullptr), m_NumSmoothGroup(0) {}

VemoElmObjSrcIdxFaceSet_SmoothGroup::VemoElmObjSrcIdxFaceSet_SmoothGroup(unsigned long n)
    : m_SmoothGroup(New_SmoothGroup(n)), m_NumSmoothGroup(n) {}

VemoElmObjSrcIdxFaceSet_SmoothGroup::VemoElmObjSrcIdxFaceSet_SmoothGroup(
    const VemoElmObjSrcIdxFaceSet_SmoothGroup& other)
    : VemoElmObjSrcIdxFaceSet_Smooth(other),
      m_SmoothGroup(New_SmoothGroup(other.m_NumSmoothGroup)),
      m_NumSmoothGroup(other.m_NumSmoothGroup) {
  std::copy(other.m_SmoothGroup, other.m_SmoothGroup + m_NumSmoothGroup, m_SmoothGroup);
}

VemoElmObjSrcIdxFaceSet_SmoothGroup& VemoElmObjSrcIdxFaceSet_SmoothGroup::operator=(
    const VemoElmObjSrcIdxFaceSet_SmoothGroup& other) {
  Reset(other);
  return *this;
}

VemoElmObjSrcIdxFaceSet_SmoothGroup::~VemoElmObjSrcIdxFaceSet_SmoothGroup() {
  delete[] m_SmoothGroup;
}

char VemoElmObjSrcIdxFaceSet_SmoothGroup::SmoothType() const { return 1; }

unsigned long* VemoElmObjSrcIdxFaceSet_SmoothGroup::New_SmoothGroup(unsigned long n) {
  return new unsigned long[n];
}

void VemoElmObjSrcIdxFaceSet_SmoothGroup::Reset() {
  delete[] m_SmoothGroup;
  m_SmoothGroup = nullptr;
  m_NumSmoothGroup = 0;
}

void VemoElmObjSrcIdxFaceSet_SmoothGroup::Reset(unsigned long n) {
  unsigned long* fresh = New_SmoothGroup(n);
  delete[] m_SmoothGroup;
  m_SmoothGroup = fresh;
  m_NumSmoothGroup = n;
}

void VemoElmObjSrcIdxFaceSet_SmoothGroup::Reset(const VemoElmObjSrcIdxFaceSet_SmoothGroup& other) {
  if (&other == this) return;
  unsigned long* fresh = New_SmoothGroup(other.m_NumSmoothGroup);
  std::copy(other.m_SmoothGroup, other.m_SmoothGroup + other.m_NumSmoothGroup, fresh);
  delete[] m_SmoothGroup;
  m_SmoothGroup = fresh;
  m_NumSmoothGroup = other.m_NumSmoothGroup;
}
