// Vertex part of the shared-vertex output mesh.
#include "elements/VemoElmObjDstIdxFaceShare_Vertex.h"

#include <algorithm>
#include <utility>

VemoElmObjDstIdxFaceShare_Vertex::VemoElmObjDstIdxFaceShare_Vertex()
    : m_NumVertex(0),
      m_SmoothEdgeInnerStart(0),
      m_CreaseEdgeInnerStart(0),
      m_FaceInnerStart(0),
      m_IsNextVertex(nullptr) {}

VemoElmObjDstIdxFaceShare_Vertex::VemoElmObjDstIdxFaceShare_Vertex(
    const VemoElmObjDstIdxFaceShare_Vertex& other)
    : VemoElmObjDstIdxFaceShare_Vertex() {
  // Delegation leaves this part empty, so Reserve makes fresh arrays sized to other.
  Reset(other);
}

VemoElmObjDstIdxFaceShare_Vertex& VemoElmObjDstIdxFaceShare_Vertex::operator=(
    const VemoElmObjDstIdxFaceShare_Vertex& other) {
  Reset(other);
  return *this;
}

void VemoElmObjDstIdxFaceShare_Vertex::Reset() {
  m_Table.Reset();
  m_Vertex.Reset();
  m_NumVertex = 0;
  m_SmoothEdgeInnerStart = 0;
  m_CreaseEdgeInnerStart = 0;
  m_FaceInnerStart = 0;
  m_IsNextVertex = nullptr;
}

void VemoElmObjDstIdxFaceShare_Vertex::Reset(unsigned long numVertex,
                                             unsigned long smoothEdgeInnerStart,
                                             unsigned long creaseEdgeInnerStart,
                                             unsigned long faceInnerStart, bool isNextVertex) {
  // The block starts are stored only after Reserve returns, so a failed allocation leaves them
  // unchanged.
  Reserve(numVertex, isNextVertex);
  m_SmoothEdgeInnerStart = smoothEdgeInnerStart;
  m_CreaseEdgeInnerStart = creaseEdgeInnerStart;
  m_FaceInnerStart = faceInnerStart;
}

void VemoElmObjDstIdxFaceShare_Vertex::Reset(const VemoElmObjDstIdxFaceShare_Vertex& other) {
  if (&other == this) return;
  const unsigned long num = other.m_NumVertex;
  // The table is asked for exactly when other shows one; with it, 0 vertices still give this part
  // a table.
  Reserve(num, other.m_IsNextVertex != nullptr);
  std::copy(other.m_Vertex.Get(), other.m_Vertex.Get() + num, m_Vertex.Get());
  if (m_IsNextVertex) std::copy(other.m_IsNextVertex, other.m_IsNextVertex + num, m_IsNextVertex);
  m_SmoothEdgeInnerStart = other.m_SmoothEdgeInnerStart;
  m_CreaseEdgeInnerStart = other.m_CreaseEdgeInnerStart;
  m_FaceInnerStart = other.m_FaceInnerStart;
}

// A requested table is made even for no vertices, so that its presence tells the switch.
void VemoElmObjDstIdxFaceShare_Vertex::Reserve(unsigned long numVertex, bool isNextVertex) {
  // Both arrays are made before either is kept: if the table's allocation throws, the records,
  // count and table pointer stay as they were.
  auto vertex = m_Vertex.Fresh(numVertex);
  // With mustExist a table is made when none is kept even for numVertex 0, an array of no entries,
  // so m_IsNextVertex is non-null.
  auto table = isNextVertex ? m_Table.Fresh(numVertex, true) : nullptr;
  m_Vertex.Keep(std::move(vertex), numVertex);
  m_Table.Keep(std::move(table), numVertex);
  m_NumVertex = numVertex;
  // Without the table the kept storage is hidden, not freed, for a later sizing that asks for it.
  m_IsNextVertex = isNextVertex ? m_Table.Get() : nullptr;
}
