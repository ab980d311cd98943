// Vertex part of the patch exchange object.
#include "elements/VemoElmObjSrcPrmIO_Vertex.h"

#include "foundation/VemoRow.h"

// An empty part holds no records and has both counts 0.
VemoElmObjSrcPrmIO_Vertex::VemoElmObjSrcPrmIO_Vertex() : m_NumVertex(0), m_MaxVertex(0) {}

VemoElmObjSrcPrmIO_Vertex::VemoElmObjSrcPrmIO_Vertex(const VemoElmObjSrcPrmIO_Vertex& other)
    : VemoElmObjSrcPrmIO_Vertex() {
  Reset(other);
}

VemoElmObjSrcPrmIO_Vertex& VemoElmObjSrcPrmIO_Vertex::operator=(
    const VemoElmObjSrcPrmIO_Vertex& other) {
  Reset(other);
  return *this;
}

VemoElmObjSrcPrmIO_Vertex::~VemoElmObjSrcPrmIO_Vertex() = default;

void VemoElmObjSrcPrmIO_Vertex::Reset() {
  // Frees the records and zeroes both counts, so MaxVertex again tells that none are held.
  m_Vertex.reset();
  m_NumVertex = 0;
  m_MaxVertex = 0;
}

void VemoElmObjSrcPrmIO_Vertex::Reset(unsigned long numVertex) {
  // The new array is made before the unique_ptr assignment frees the old one.
  m_Vertex = VemoRow::New<VemoElmObjSrcPrmIO_VertexOne>(numVertex);
  m_NumVertex = numVertex;
  // MaxVertex records how many records are held. NumVertex starts equal to it but the client may
  // change it.
  m_MaxVertex = numVertex;
}

void VemoElmObjSrcPrmIO_Vertex::Reset(const VemoElmObjSrcPrmIO_Vertex& other) {
  if (&other == this) return;
  // Copies all other.m_MaxVertex records held, not just other.m_NumVertex of them, and keeps
  // other's count as it stands.
  m_Vertex = VemoRow::Copy(other.m_Vertex.get(), other.m_MaxVertex);
  m_NumVertex = other.m_NumVertex;
  m_MaxVertex = other.m_MaxVertex;
}
