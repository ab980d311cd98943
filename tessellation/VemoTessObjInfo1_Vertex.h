// VemoTessObjInfo1_Vertex: vertex part of the vertex-stage record: one unit normal per smooth
// fan (sector) around every vertex, with the number of surfaces in it.
#pragma once

#include "elements/VemoElmObjKeepAry.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"
#include "foundation/VemoVec3.h"

// The normal of one sector.
class ORVALT_SDK_API VemoTessObjInfo1_VertexNormal {
 public:
  VemoVec3 Normal;
  unsigned short NumSurface;
};

// One vertex. Plain record: Normal points into the owning part's rows.
class ORVALT_SDK_API VemoTessObjInfo1_VertexOne {
 public:
  VemoTessObjInfo1_VertexNormal* Normal;
  unsigned short NumNormal;
  unsigned short StartConnect;  // the connection at which sector 0 begins
};

// Owns the normal rows and the records. Copying is deep (copy constructor, Reset(other), copy
// assignment); copying a part onto itself does nothing.
// Sizing keeps the rows and records it holds where the new layout fits (VemoElmObjKeep), so
// an object sized again for the same mesh allocates nothing; Reset() frees them all.
class ORVALT_SDK_API VemoTessObjInfo1_Vertex {
 public:
  VemoTessObjInfo1_Vertex();
  VemoTessObjInfo1_Vertex(const VemoTessObjInfo1_Vertex& other);
  VemoTessObjInfo1_Vertex& operator=(const VemoTessObjInfo1_Vertex& other);
  ~VemoTessObjInfo1_Vertex();

  VemoTessObjInfo1_VertexOne& operator[](unsigned long v) { return m_Vertex[v]; }
  const VemoTessObjInfo1_VertexOne& operator[](unsigned long v) const { return m_Vertex[v]; }
  unsigned long& NumVertex() { return m_NumVertex; }
  unsigned long NumVertex() const { return m_NumVertex; }
  const VemoJagAry<VemoTessObjInfo1_VertexNormal>& AryNormal() const { return m_AryNormal; }

  void Reset();
  // n records, vertex v with normals[v] sector normals; StartConnect is left for the vertex
  // stage. normals is not read for n = 0.
  void Reset(unsigned long n, const unsigned short* normals);
  // Deep copy; does nothing when other is this part.
  void Reset(const VemoTessObjInfo1_Vertex& other);

 private:
  VemoJagAry<VemoTessObjInfo1_VertexNormal> m_AryNormal;
  VemoElmObjKeepAry<VemoTessObjInfo1_VertexOne> m_Vertex;
  unsigned long m_NumVertex;
};
