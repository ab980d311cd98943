// Vertex part of the patch exchange object.
#include "elements/VemoElmObjSrcPrmIO_Vertex.h"

#include <algorithm>
#include <memory>

VemoElmObjSrcPrmIO_Vertex::VemoElmObjSrcPrmIO_Vertex()
    : m_Vertex(nullptr), m_NumVertex(0), m_MaxVertex(0) {}

VemoElmObjSrcPrmIO_Vertex::VemoElmObjSrcPrmIO_Vertex(const VemoElmObjSrcPrmIO_Vertex& other)
    : VemoElmObjSrcPrmIO_Vertex() {
  Reset(other);
}

VemoElmObjSrcPrmIO_Vertex& VemoElmObjSrcPrmIO_Vertex::operator=(
    const VemoElmObjSrcPrmIO_Vertex& other) {
  Reset(other);
  return *this;
}

VemoElmObjSrcPrmIO_Vertex::~VemoElmObjSrcPrmIO_Vertex() { delete[] m_Vertex; }

void VemoElmObjSrcPrmIO_Vertex::Reset() {
  delete[] m_Vertex;
  m_Vertex = nullptr;
  m_NumVertex = 0;
  m_MaxVertex = 0;
}

void VemoElmObjSrcPrmIO_Vertex::Reset(unsigned long numVertex) {
  VemoElmObjSrcPrmIO_VertexOne* vertex =
      numVertex == 0 ? nullptr : new VemoElmObjSrcPrmIO_VertexOne[numVertex];
  delete[] m_Vertex;
  m_Vertex = vertex;
  m_NumVertex = numVertex;
  m_MaxVertex = numVertex;
}

void VemoElmObjSrcPrmIO_Vertex::Reset(const VemoElmObjSrcPrmIO_Vertex& other) {
  if (&other == this) return;
  std::unique_ptr<VemoElmObjSrcPrmIO_VertexOne[]> vertex(
      other.m_MaxVertex == 0 ? nullptr : new VemoElmObjSrcPrmIO_VertexOne[other.m_MaxVertex]);
  std::copy(other.m_Vertex, other.m_Vertex + other.m_MaxVertex, vertex.get());
  delete[] m_Vertex;
  m_Vertex = vertex.release();
  m_NumVertex = other.m_NumVertex;
  m_MaxVertex = other.m_MaxVertex;
}
