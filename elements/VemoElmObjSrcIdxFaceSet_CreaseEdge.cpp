// Crease pairs of the input mesh.
#include "elements/VemoElmObjSrcIdxFaceSet_CreaseEdge.h"

#include "foundation/VemoRow.h"

VemoElmObjSrcIdxFaceSet_CreaseEdge::VemoElmObjSrcIdxFaceSet_CreaseEdge() : m_NumCreaseEdge(0) {}

// The pair array from VemoRow::New and its count are set together, so operator[] is valid for
// every e below n.
VemoElmObjSrcIdxFaceSet_CreaseEdge::VemoElmObjSrcIdxFaceSet_CreaseEdge(unsigned long n)
    : m_CreaseEdge(VemoRow::New<VemoElmObjSrcIdxFaceSet_CreaseEdgeOne>(n)), m_NumCreaseEdge(n) {}

// The base part holds nothing. The pairs are copied deeply, exactly other's count of them, so the
// two objects never share an array.
VemoElmObjSrcIdxFaceSet_CreaseEdge::VemoElmObjSrcIdxFaceSet_CreaseEdge(
    const VemoElmObjSrcIdxFaceSet_CreaseEdge& other)
    : VemoElmObjSrcIdxFaceSet_Smooth(other),
      m_CreaseEdge(VemoRow::Copy(other.m_CreaseEdge.get(), other.m_NumCreaseEdge)),
      m_NumCreaseEdge(other.m_NumCreaseEdge) {}

// Goes through Reset(other), which returns early when other is this object, so self-assignment
// keeps the pairs.
VemoElmObjSrcIdxFaceSet_CreaseEdge& VemoElmObjSrcIdxFaceSet_CreaseEdge::operator=(
    const VemoElmObjSrcIdxFaceSet_CreaseEdge& other) {
  Reset(other);
  return *this;
}

VemoElmObjSrcIdxFaceSet_CreaseEdge::~VemoElmObjSrcIdxFaceSet_CreaseEdge() = default;

// Kind 0 is the value the mesh's CreaseEdge() tests before it casts the smoothing object to this
// type.
char VemoElmObjSrcIdxFaceSet_CreaseEdge::SmoothType() const { return 0; }

VemoElmObjSrcIdxFaceSet_CreaseEdgeOne* VemoElmObjSrcIdxFaceSet_CreaseEdge::New_CreaseEdgeOne(
    unsigned long n) {
  // release() hands the array out of the unique_ptr, so the caller must free it with delete[].
  return VemoRow::New<VemoElmObjSrcIdxFaceSet_CreaseEdgeOne>(n).release();
}

void VemoElmObjSrcIdxFaceSet_CreaseEdge::Reset() {
  m_CreaseEdge.reset();
  m_NumCreaseEdge = 0;
}

void VemoElmObjSrcIdxFaceSet_CreaseEdge::Reset(unsigned long n) {
  // The new array is allocated before the assignment frees the old one. A failed allocation leaves
  // the old pairs and count in place.
  m_CreaseEdge = VemoRow::New<VemoElmObjSrcIdxFaceSet_CreaseEdgeOne>(n);
  m_NumCreaseEdge = n;
}

void VemoElmObjSrcIdxFaceSet_CreaseEdge::Reset(const VemoElmObjSrcIdxFaceSet_CreaseEdge& other) {
  if (&other == this) return;
  // The copy is built before the old array is freed, so a failing copy leaves this object
  // unchanged.
  m_CreaseEdge = VemoRow::Copy(other.m_CreaseEdge.get(), other.m_NumCreaseEdge);
  m_NumCreaseEdge = other.m_NumCreaseEdge;
}
