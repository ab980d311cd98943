// Vertex part of the shared-vertex output mesh.
#include "elements/VemoElmObjDstIdxFaceShare_Vertex.h"

#include <algorithm>
#include <memory>

VemoElmObjDstIdxFaceShare_Vertex::VemoElmObjDstIdxFaceShare_Vertex()
    : m_Vertex(nullptr),
      m_NumVertex(0),
      m_SmoothEdgeInnerStart(0),
      m_CreaseEdgeInnerStart(0),
      m_FaceInnerStart(0),
      m_IsNextVertex(nullptr) {}

VemoElmObjDstIdxFaceShare_Vertex::VemoElmObjDstIdxFaceShare_Vertex(
    const VemoElmObjDstIdxFaceShare_Vertex& other)
    : VemoElmObjDstIdxFaceShare_Vertex() {
  Reset(other);
}

VemoElmObjDstIdxFaceShare_Vertex& VemoElmObjDstIdxFaceShare_Vertex::operator=(
    const VemoElmObjDstIdxFaceShare_Vertex& other) {
  Reset(other);
  return *this;
}

VemoElmObjDstIdxFaceShare_Vertex::~VemoElmObjDstIdxFaceShare_Vertex() {
  delete[] m_IsNextVertex;
  delete[] m_Vertex;
}

void VemoElmObjDstIdxFaceShare_Vertex::Reset() {
  delete[] m_IsNextVertex;
  delete[] m_Vertex;
  m_Vertex = nullptr;
  m_NumVertex = 0;
  m_SmoothEdgeInnerStart = 0;
  m_CreaseEdgeInnerStart = 0;
  m_FaceInnerStart = 0;
  m_IsNextVertex = nullptr;
}

// A requested table is made even for no vertices, so that its presence tells the switch.
void VemoElmObjDstIdxFaceShare_Vertex::Reset(unsigned long numVertex,
                                             unsigned long smoothEdgeInnerStart,
                                             unsigned long creaseEdgeInnerStart,
                                             unsigned long faceInnerStart, bool isNextVertex) {
  std::unique_ptr<VemoElmObjDstIdxFaceShare_VertexOne[]> vertex(
      numVertex == 0 ? nullptr : new VemoElmObjDstIdxFaceShare_VertexOne[numVertex]);
  std::unique_ptr<unsigned long[]> table(isNextVertex ? new unsigned long[numVertex] : nullptr);

  delete[] m_IsNextVertex;
  delete[] m_Vertex;
  m_Vertex = vertex.release();
  m_NumVertex = numVertex;
  m_SmoothEdgeInnerStart = smoothEdgeInnerStart;
  m_CreaseEdgeInnerStart = creaseEdgeInnerStart;
  m_FaceInnerStart = faceInnerStart;
  m_IsNextVertex = table.release();
}

void VemoElmObjDstIdxFaceShare_Vertex::Reset(const VemoElmObjDstIdxFaceShare_Vertex& other) {
  if (&other == this) return;
  const unsigned long num = other.m_NumVertex;
  std::unique_ptr<VemoElmObjDstIdxFaceShare_VertexOne[]> vertex(
      num == 0 ? nullptr : new VemoElmObjDstIdxFaceShare_VertexOne[num]);
  std::unique_ptr<unsigned long[]> table(other.m_IsNextVertex ? new unsigned long[num] : nullptr);
  std::copy(other.m_Vertex, other.m_Vertex + num, vertex.get());
  if (table) std::copy(other.m_IsNextVertex, other.m_IsNextVertex + num, table.get());

  delete[] m_IsNextVertex;
  delete[] m_Vertex;
  m_Vertex = vertex.release();
  m_NumVertex = num;
  m_SmoothEdgeInnerStart = other.m_SmoothEdgeInnerStart;
  m_CreaseEdgeInnerStart = other.m_CreaseEdgeInnerStart;
  m_FaceInnerStart = other.m_FaceInnerStart;
  m_IsNextVertex = table.release();
}
