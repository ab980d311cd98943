// Vertex positions of the input mesh.
#include "elements/VemoElmObjSrcIdxFaceSet_Vertex.h"

#include <utility>

#include "foundation/VemoRow.h"

VemoElmObjSrcIdxFaceSet_Vertex::VemoElmObjSrcIdxFaceSet_Vertex() : m_NumVertex(0) {}

// Exactly other's count of positions is copied, so the two parts never share an array.
VemoElmObjSrcIdxFaceSet_Vertex::VemoElmObjSrcIdxFaceSet_Vertex(
    const VemoElmObjSrcIdxFaceSet_Vertex& other)
    : m_Vertex(VemoRow::Copy(other.m_Vertex.get(), other.m_NumVertex)),
      m_NumVertex(other.m_NumVertex) {}

VemoElmObjSrcIdxFaceSet_Vertex& VemoElmObjSrcIdxFaceSet_Vertex::operator=(
    const VemoElmObjSrcIdxFaceSet_Vertex& other) {
  Reset(other);
  return *this;
}

VemoElmObjSrcIdxFaceSet_Vertex::~VemoElmObjSrcIdxFaceSet_Vertex() = default;

void VemoElmObjSrcIdxFaceSet_Vertex::Reset() {
  // Afterwards the array is null and the count is 0, the same state a default-constructed part
  // has.
  m_Vertex.reset();
  m_NumVertex = 0;
}

void VemoElmObjSrcIdxFaceSet_Vertex::Reset(unsigned long n) {
  // The new array is allocated before the assignment frees the old one. A failed allocation keeps
  // the old positions and count.
  m_Vertex = VemoRow::New<VemoVec3>(n);
  m_NumVertex = n;
}

void VemoElmObjSrcIdxFaceSet_Vertex::Reset(const VemoElmObjSrcIdxFaceSet_Vertex& other) {
  if (&other == this) return;
  // The copy is built before the old array is freed, so a failing copy leaves this part unchanged.
  m_Vertex = VemoRow::Copy(other.m_Vertex.get(), other.m_NumVertex);
  m_NumVertex = other.m_NumVertex;
}

void VemoElmObjSrcIdxFaceSet_Vertex::Swap(VemoElmObjSrcIdxFaceSet_Vertex& other) noexcept {
  // The pointer and count swap together so they stay matched. Being noexcept, this lets the mesh's
  // Reset(other) commit without failing.
  std::swap(m_Vertex, other.m_Vertex);
  std::swap(m_NumVertex, other.m_NumVertex);
}
