// Vertex part of the tessellated result: every vertex with its connection ring, one normal per
// smooth fan sector and its output numbers.
#pragma once

#include "elements/VemoElmObjKeepAry.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"
#include "foundation/VemoVec3.h"

// One connection of a vertex, copied from the tessellation source.
class ORVALT_SDK_API VemoElmObjDstTess_Connect {
 public:
  unsigned long EdgeNo;
  unsigned char EdgeEnd;    // 0 when the vertex is end 0 of the edge, 1 when end 1
  unsigned long SurfaceNo;  // gVemoNoElement for none
  unsigned short UnitNo;    // the vertex's corner in that surface, gVemoNoShort for none
};

// The normal of one smooth fan sector of a vertex.
class ORVALT_SDK_API VemoElmObjDstTess_VertexNormal {
 public:
  VemoVec3 Normal;
  unsigned short NumSurface;  // surfaces of the sector
  unsigned long NormalNo;
};

// One vertex. Plain record: the row pointers point into the owning part's arrays.
class ORVALT_SDK_API VemoElmObjDstTess_VertexOne {
 public:
  VemoElmObjDstTess_Connect* Connect;
  unsigned short NumConnect;
  VemoElmObjDstTess_VertexNormal* Normal;
  unsigned short NumNormal;     // one per smooth fan sector
  unsigned short StartConnect;  // the connection at which sector 0 begins
  VemoVec3 Pos;
  unsigned long PosNo;
};

// Owns the connection rows, the sector-normal rows and the vertex records. Copying is deep
// (copy constructor, Reset(other), copy assignment): the copy's records point into the copy's
// own rows. Copying a part onto itself does nothing.
// Sizing keeps the rows and records it holds where the new layout fits (VemoElmObjKeep), so
// an object sized again for the same mesh allocates nothing; Reset() frees them all.
class ORVALT_SDK_API VemoElmObjDstTess_Vertex {
 public:
  VemoElmObjDstTess_Vertex();
  VemoElmObjDstTess_Vertex(const VemoElmObjDstTess_Vertex& other);
  VemoElmObjDstTess_Vertex& operator=(const VemoElmObjDstTess_Vertex& other);
  ~VemoElmObjDstTess_Vertex();

  VemoElmObjDstTess_VertexOne& operator[](unsigned long v) { return m_Vertex[v]; }
  const VemoElmObjDstTess_VertexOne& operator[](unsigned long v) const { return m_Vertex[v]; }
  unsigned long& NumVertex() { return m_NumVertex; }
  unsigned long NumVertex() const { return m_NumVertex; }
  const VemoJagAry<VemoElmObjDstTess_Connect>& AryConnect() const { return m_AryConnect; }
  const VemoJagAry<VemoElmObjDstTess_VertexNormal>& AryNormal() const { return m_AryNormal; }

  void Reset();
  // numVertex records, vertex v with numConnect[v] connections and numNormal[v] sector normals;
  // every field but the row pointers and their counts is left for the face stage. No list is
  // read for a count of 0.
  void Reset(unsigned long numVertex, const unsigned short* numConnect,
             const unsigned short* numNormal);
  // Deep copy; does nothing when other is this part.
  void Reset(const VemoElmObjDstTess_Vertex& other);

 private:
  VemoJagAry<VemoElmObjDstTess_Connect> m_AryConnect;
  VemoJagAry<VemoElmObjDstTess_VertexNormal> m_AryNormal;
  VemoElmObjKeepAry<VemoElmObjDstTess_VertexOne> m_Vertex;
  unsigned long m_NumVertex;
};
