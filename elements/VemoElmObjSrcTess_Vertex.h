// Vertex part of the tessellation source: every vertex's ring of connections, its crease
// connections and its position (the cage position is not carried).
#pragma once

#include "elements/VemoElmObjKeepAry.h"
#include "elements/VemoTopoN_Vertex.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"
#include "foundation/VemoVec3.h"

// One connection of a vertex, as in the topology.
class ORVALT_SDK_API VemoElmObjSrcTess_Connect {
 public:
  VemoElmObjSrcTess_Connect() = default;  // fields unset
  explicit VemoElmObjSrcTess_Connect(const VemoTopoN_Connect& c)
      : EdgeNo(c.EdgeNo), EdgeEnd(c.EdgeEnd), SurfaceNo(c.SurfaceNo), UnitNo(c.UnitNo) {}
  VemoElmObjSrcTess_Connect(const VemoElmObjSrcTess_Connect&) = default;
  VemoElmObjSrcTess_Connect& operator=(const VemoElmObjSrcTess_Connect&) = default;

  unsigned long EdgeNo;
  unsigned char EdgeEnd;    // 0 when the vertex is end 0 of the edge, 1 when end 1
  unsigned long SurfaceNo;  // gVemoNoElement for none
  unsigned short UnitNo;    // the vertex's corner in that surface, gVemoNoShort for none
};

// One vertex. Plain record: the row pointers point into the owning part's arrays.
class ORVALT_SDK_API VemoElmObjSrcTess_VertexOne {
 public:
  VemoElmObjSrcTess_Connect* Connect;
  unsigned short NumConnect;
  unsigned short* CreaseEdConnect;  // slots of the crease connections, or null
  unsigned short NumCreaseEdConnect;
  VemoVec3 Pos;
};

// Owns the connection rows, the vertex records and the crease rows. Copying is deep (copy
// constructor, Reset(other), copy assignment): the copy's records point into the copy's own
// rows. Copying a part onto itself does nothing.
// Sizing keeps the rows and records it holds where the new layout fits (VemoElmObjKeep), so
// an object sized again for the same mesh allocates nothing; Reset() frees them all.
class ORVALT_SDK_API VemoElmObjSrcTess_Vertex {
 public:
  VemoElmObjSrcTess_Vertex();
  explicit VemoElmObjSrcTess_Vertex(const VemoTopoN_Vertex& topo);
  VemoElmObjSrcTess_Vertex(const VemoElmObjSrcTess_Vertex& other);
  VemoElmObjSrcTess_Vertex& operator=(const VemoElmObjSrcTess_Vertex& other);
  ~VemoElmObjSrcTess_Vertex();

  VemoElmObjSrcTess_VertexOne& operator[](unsigned long v) { return m_Vertex[v]; }
  const VemoElmObjSrcTess_VertexOne& operator[](unsigned long v) const { return m_Vertex[v]; }
  unsigned long& NumVertex() { return m_NumVertex; }
  unsigned long NumVertex() const { return m_NumVertex; }
  unsigned long NumAryCreaseEd() const { return m_NumAryCreaseEd; }
  const VemoJagAry<VemoElmObjSrcTess_Connect>& AryConnect() const { return m_AryConnect; }
  const VemoJagAry<unsigned short>& AryCreaseEd() const { return m_AryCreaseEd; }

  void Reset();
  // Sizes the part as the topology's vertex part: numVertex records, vertex v with
  // numConnect[v] connections; the vertices whose hasCrease flag is set take the numCrease rows
  // in vertex order, the n-th of them with creaseCounts[n] slots. The caller sets exactly
  // numCrease flags and writes every field other than the row pointers and counts. No list is
  // read for a count of 0.
  void Reset(unsigned long numVertex, const unsigned short* numConnect, const bool* hasCrease,
             unsigned long numCrease, const unsigned short* creaseCounts);
  // Conversion from the topology's vertex part: rings, crease rows and positions.
  void Reset(const VemoTopoN_Vertex& topo);
  // Deep copy; does nothing when other is this part.
  void Reset(const VemoElmObjSrcTess_Vertex& other);

 private:
  VemoJagAry<VemoElmObjSrcTess_Connect> m_AryConnect;
  VemoElmObjKeepAry<VemoElmObjSrcTess_VertexOne> m_Vertex;
  unsigned long m_NumVertex;
  unsigned long m_NumAryCreaseEd;
  VemoJagAry<unsigned short> m_AryCreaseEd;
};
