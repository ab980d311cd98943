// Crease pairs of the input mesh.
#include "elements/VemoElmObjSrcIdxFaceSet_CreaseEdge.h"

#include <algorithm>

VemoElmObjSrcIdxFaceSet_CreaseEdge::VemoElmObjSrcIdxFaceSet_CreaseEdge()
    : m_CreaseEdge(nullptr), m_NumCreaseEdge(0) {}

VemoElmObjSrcIdxFaceSet_CreaseEdge::VemoElmObjSrcIdxFaceSet_CreaseEdge(unsigned long n)
    : m_CreaseEdge(New_CreaseEdgeOne(n)), m_NumCreaseEdge(n) {}

VemoElmObjSrcIdxFaceSet_CreaseEdge::VemoElmObjSrcIdxFaceSet_CreaseEdge(
    const VemoElmObjSrcIdxFaceSet_CreaseEdge& other)
    : VemoElmObjSrcIdxFaceSet_Smooth(other),
      m_CreaseEdge(New_CreaseEdgeOne(other.m_NumCreaseEdge)),
      m_NumCreaseEdge(other.m_NumCreaseEdge) {
  std::copy(other.m_CreaseEdge, other.m_CreaseEdge + m_NumCreaseEdge, m_CreaseEdge);
}

VemoElmObjSrcIdxFaceSet_CreaseEdge& VemoElmObjSrcIdxFaceSet_CreaseEdge::operator=(
    const VemoElmObjSrcIdxFaceSet_CreaseEdge& other) {
  Reset(other);
  return *this;
}

VemoElmObjSrcIdxFaceSet_CreaseEdge::~VemoElmObjSrcIdxFaceSet_CreaseEdge() { delete[] m_CreaseEdge; }

char VemoElmObjSrcIdxFaceSet_CreaseEdge::SmoothType() const { return 0; }

VemoElmObjSrcIdxFaceSet_CreaseEdgeOne* VemoElmObjSrcIdxFaceSet_CreaseEdge::New_CreaseEdgeOne(
    unsigned long n) {
  return n == 0 ? nullptr : new VemoElmObjSrcIdxFaceSet_CreaseEdgeOne[n];
}

void VemoElmObjSrcIdxFaceSet_CreaseEdge::Reset() {
  delete[] m_CreaseEdge;
  m_CreaseEdge = nullptr;
  m_NumCreaseEdge = 0;
}

void VemoElmObjSrcIdxFaceSet_CreaseEdge::Reset(unsigned long n) {
  VemoElmObjSrcIdxFaceSet_CreaseEdgeOne* fresh = New_CreaseEdgeOne(n);
  delete[] m_CreaseEdge;
  m_CreaseEdge = fresh;
  m_NumCreaseEdge = n;
}

void VemoElmObjSrcIdxFaceSet_CreaseEdge::Reset(const VemoElmObjSrcIdxFaceSet_CreaseEdge& other) {
  if (&other == this) return;
  VemoElmObjSrcIdxFaceSet_CreaseEdgeOne* fresh = New_CreaseEdgeOne(other.m_NumCreaseEdge);
  std::copy(other.m_CreaseEdge, other.m_CreaseEdge + other.m_NumCreaseEdge, fresh);
  delete[] m_CreaseEdge;
  m_CreaseEdge = fresh;
  m_NumCreaseEdge = other.m_NumCreaseEdge;
}
