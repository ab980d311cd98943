// Vertex part of the vertex-stage record.
#include "tessellation/VemoTessObjInfo1_Vertex.h"

#include "elements/VemoElmObjKeep.h"

// The count starts at zero, so a part that has not been sized is empty.
VemoTessObjInfo1_Vertex::VemoTessObjInfo1_Vertex() : m_NumVertex(0) {}

VemoTessObjInfo1_Vertex::VemoTessObjInfo1_Vertex(const VemoTessObjInfo1_Vertex& other)
    : VemoTessObjInfo1_Vertex() {
  Reset(other);
}

VemoTessObjInfo1_Vertex& VemoTessObjInfo1_Vertex::operator=(const VemoTessObjInfo1_Vertex& other) {
  Reset(other);
  return *this;
}

VemoTessObjInfo1_Vertex::~VemoTessObjInfo1_Vertex() = default;

void VemoTessObjInfo1_Vertex::Reset() {
  m_AryNormal.Reset();
  m_Vertex.Reset();
  m_NumVertex = 0;
}

// Rows and records already held are kept when they fit; a failed allocation leaves the part
// empty.
void VemoTessObjInfo1_Vertex::Reset(unsigned long n, const unsigned short* normals) {
  try {
    // Row v gets normals[v] entries. NumNormal below is read from the same array, so it matches
    // the row length.
    VemoElmObjKeep::Size(m_AryNormal, n, normals);
    VemoTessObjInfo1_VertexOne* vertex = m_Vertex.SizeZero(n);
    for (unsigned long v = 0; v < n; ++v) {
      vertex[v].Normal = m_AryNormal[v].Get();
      vertex[v].NumNormal = normals[v];
    }
  } catch (...) {
    // Freeing everything keeps the rows and records from disagreeing after an allocation fails.
    Reset();
    throw;
  }
  m_NumVertex = n;
}

void VemoTessObjInfo1_Vertex::Reset(const VemoTessObjInfo1_Vertex& other) {
  if (&other == this) return;
  const unsigned long n = other.m_NumVertex;
  try {
    VemoElmObjKeep::Copy(m_AryNormal, other.m_AryNormal);
    // Size is used rather than SizeZero because the loop overwrites every record whole.
    VemoTessObjInfo1_VertexOne* vertex = m_Vertex.Size(n);
    for (unsigned long v = 0; v < n; ++v) {
      vertex[v] = other.m_Vertex[v];
      // The whole record, StartConnect included, is copied first. Its Normal still points into
      // other's rows, so it is aimed at this part's own row.
      vertex[v].Normal = m_AryNormal[v].Get();
    }
  } catch (...) {
    Reset();
    throw;
  }
  // The count is set only after every record is in place.
  m_NumVertex = n;
}
