// Vertex part of the patch exchange object: the limit and cage position of every vertex.
#pragma once

#include <memory>

#include "foundation/VemoExport.h"
#include "foundation/VemoVec3.h"

// One vertex, plain record.
class ORVALT_SDK_API VemoElmObjSrcPrmIO_VertexOne {
 public:
  VemoVec3 Pos;
  VemoVec3 CagePos;
};

// Owns the vertex records. NumVertex is the client's to edit; MaxVertex, the number of records
// held, is not, so patch input can tell a count raised past the records. Copying is deep (copy
// constructor, Reset(other), copy assignment: the records held and the count as it stands);
// copying a part onto itself does nothing.
class ORVALT_SDK_API VemoElmObjSrcPrmIO_Vertex {
 public:
  VemoElmObjSrcPrmIO_Vertex();
  VemoElmObjSrcPrmIO_Vertex(const VemoElmObjSrcPrmIO_Vertex& other);
  VemoElmObjSrcPrmIO_Vertex& operator=(const VemoElmObjSrcPrmIO_Vertex& other);
  ~VemoElmObjSrcPrmIO_Vertex();

  VemoElmObjSrcPrmIO_VertexOne& operator[](unsigned long v) { return m_Vertex[v]; }
  const VemoElmObjSrcPrmIO_VertexOne& operator[](unsigned long v) const { return m_Vertex[v]; }
  unsigned long& NumVertex() { return m_NumVertex; }
  unsigned long NumVertex() const { return m_NumVertex; }
  unsigned long MaxVertex() const { return m_MaxVertex; }

  void Reset();
  // numVertex records, unset (none for 0); the old records are freed after.
  void Reset(unsigned long numVertex);
  // Deep copy; does nothing when other is this part.
  void Reset(const VemoElmObjSrcPrmIO_Vertex& other);

 private:
  std::unique_ptr<VemoElmObjSrcPrmIO_VertexOne[]> m_Vertex;
  unsigned long m_NumVertex;
  unsigned long m_MaxVertex;
};
