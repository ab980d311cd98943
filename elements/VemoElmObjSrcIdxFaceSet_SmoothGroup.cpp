// Smoothing-group values of the input mesh.
#include "elements/VemoElmObjSrcIdxFaceSet_SmoothGroup.h"

#include <algorithm>
#include <utility>

VemoElmObjSrcIdxFaceSet_SmoothGroup::VemoElmObjSrcIdxFaceSet_SmoothGroup() : m_NumSmoothGroup(0) {}

// n values, left unset; New_SmoothGroup makes an array even for n = 0.
VemoElmObjSrcIdxFaceSet_SmoothGroup::VemoElmObjSrcIdxFaceSet_SmoothGroup(unsigned long n)
    : m_SmoothGroup(New_SmoothGroup(n)), m_NumSmoothGroup(n) {}

// The count starts at 0 and the array null, so Reset(other) begins from a valid empty state before
// it copies.
VemoElmObjSrcIdxFaceSet_SmoothGroup::VemoElmObjSrcIdxFaceSet_SmoothGroup(
    const VemoElmObjSrcIdxFaceSet_SmoothGroup& other)
    : VemoElmObjSrcIdxFaceSet_Smooth(other), m_NumSmoothGroup(0) {
  Reset(other);
}

VemoElmObjSrcIdxFaceSet_SmoothGroup& VemoElmObjSrcIdxFaceSet_SmoothGroup::operator=(
    const VemoElmObjSrcIdxFaceSet_SmoothGroup& other) {
  Reset(other);
  return *this;
}

VemoElmObjSrcIdxFaceSet_SmoothGroup::~VemoElmObjSrcIdxFaceSet_SmoothGroup() = default;

char VemoElmObjSrcIdxFaceSet_SmoothGroup::SmoothType() const { return 1; }

unsigned long* VemoElmObjSrcIdxFaceSet_SmoothGroup::New_SmoothGroup(unsigned long n) {
  // new unsigned long[0] yields a non-null zero-length array, so a sized group part always has an
  // array.
  return new unsigned long[n];
}

// Unlike sizing for 0, this leaves the array null.
void VemoElmObjSrcIdxFaceSet_SmoothGroup::Reset() {
  m_SmoothGroup.reset();
  m_NumSmoothGroup = 0;
}

void VemoElmObjSrcIdxFaceSet_SmoothGroup::Reset(unsigned long n) {
  // The new array exists before reset() frees the old one, so a failed allocation keeps the old
  // values.
  m_SmoothGroup.reset(New_SmoothGroup(n));
  m_NumSmoothGroup = n;
}

// The copy has its own array even for 0 values, as sizing gives.
void VemoElmObjSrcIdxFaceSet_SmoothGroup::Reset(const VemoElmObjSrcIdxFaceSet_SmoothGroup& other) {
  if (&other == this) return;
  // The fresh array is filled before the old one is freed. For 0 values std::copy copies nothing,
  // even when other's array is null.
  std::unique_ptr<unsigned long[]> fresh(New_SmoothGroup(other.m_NumSmoothGroup));
  std::copy(other.m_SmoothGroup.get(), other.m_SmoothGroup.get() + other.m_NumSmoothGroup,
            fresh.get());
  m_SmoothGroup = std::move(fresh);
  m_NumSmoothGroup = other.m_NumSmoothGroup;
}
