// Vertex positions of the input mesh.
#include "elements/VemoElmObjSrcIdxFaceSet_Vertex.h"

#include <algorithm>
#include <utility>

namespace {
VemoVec3* NewPositions(unsigned long n) { return n == 0 ? nullptr : new VemoVec3[n]; }
}  // namespace

VemoElmObjSrcIdxFaceSet_Vertex::VemoElmObjSrcIdxFaceSet_Vertex()
    : m_Vertex(nullptr), m_NumVertex(0) {}

VemoElmObjSrcIdxFaceSet_Vertex::VemoElmObjSrcIdxFaceSet_Vertex(
    const VemoElmObjSrcIdxFaceSet_Vertex& other)
    : m_Vertex(NewPositions(other.m_NumVertex)), m_NumVertex(other.m_NumVertex) {
  std::copy(other.m_Vertex, other.m_Vertex + m_NumVertex, m_Vertex);
}

VemoElmObjSrcIdxFaceSet_Vertex& VemoElmObjSrcIdxFaceSet_Vertex::operator=(
    const VemoElmObjSrcIdxFaceSet_Vertex& other) {
  Reset(other);
  return *this;
}

VemoElmObjSrcIdxFaceSet_Vertex::~VemoElmObjSrcIdxFaceSet_Vertex() { delete[] m_Vertex; }

void VemoElmObjSrcIdxFaceSet_Vertex::Reset() {
  delete[] m_Vertex;
  m_Vertex = nullptr;
  m_NumVertex = 0;
}

void VemoElmObjSrcIdxFaceSet_Vertex::Reset(unsigned long n) {
  VemoVec3* fresh = NewPositions(n);
  delete[] m_Vertex;
  m_Vertex = fresh;
  m_NumVertex = n;
}

void VemoElmObjSrcIdxFaceSet_Vertex::Reset(const VemoElmObjSrcIdxFaceSet_Vertex& other) {
  if (&other == this) return;
  VemoVec3* fresh = NewPositions(other.m_NumVertex);
  std::copy(other.m_Vertex, other.m_Vertex + other.m_NumVertex, fresh);
  delete[] m_Vertex;
  m_Vertex = fresh;
  m_NumVertex = other.m_NumVertex;
}

void VemoElmObjSrcIdxFaceSet_Vertex::Swap(VemoElmObjSrcIdxFaceSet_Vertex& other) noexcept {
  std::swap(m_Vertex, other.m_Vertex);
  std::swap(m_NumVertex, other.m_NumVertex);
}
