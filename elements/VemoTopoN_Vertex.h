// Vertex part of the mesh topology: every vertex's ring of edge connections, its crease
// connections and its two positions.
#pragma once

#include <memory>

#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"
#include "foundation/VemoVec3.h"

// One connection of a vertex: an edge around it and the surface that leaves the vertex along
// that edge. Wide fields first, narrow ones last: 24 bytes without inner padding. The
// constructor takes the fields in their documented order.
class ORVALT_SDK_API VemoTopoN_Connect {
 public:
  VemoTopoN_Connect() = default;  // fields unset
  VemoTopoN_Connect(unsigned long edgeNo, unsigned char edgeEnd, unsigned long surfaceNo,
                    unsigned short unitNo)
      : EdgeNo(edgeNo), SurfaceNo(surfaceNo), UnitNo(unitNo), EdgeEnd(edgeEnd) {}

  unsigned long EdgeNo;
  unsigned long SurfaceNo;  // gVemoNoElement for none
  unsigned short UnitNo;    // the vertex's corner in that surface, gVemoNoShort for none
  unsigned char EdgeEnd;    // 0 when the vertex is end 0 of the edge, 1 when end 1
};

// One vertex. Plain record: the row pointers point into the owning part's arrays and are not
// owned, so copying the record copies the pointers. The two counts sit together after the
// pointers (72 bytes, not 80).
class ORVALT_SDK_API VemoTopoN_VertexOne {
 public:
  VemoTopoN_Connect* Connect;
  unsigned short* CreaseEdConnect;  // slots of the crease connections, or null
  unsigned short NumConnect;
  unsigned short NumCreaseEdConnect;
  VemoVec3 Pos;
  VemoVec3 CagePos;
};

// Owns the connection rows, the vertex records and the crease rows. Copying is deep
// (copy constructor, Reset(other), copy assignment): the copy's records point into the
// copy's own rows. Copying a part onto itself does nothing.
class ORVALT_SDK_API VemoTopoN_Vertex {
 public:
  VemoTopoN_Vertex();
  VemoTopoN_Vertex(const VemoTopoN_Vertex& other);
  VemoTopoN_Vertex& operator=(const VemoTopoN_Vertex& other);
  ~VemoTopoN_Vertex();

  VemoTopoN_VertexOne& operator[](unsigned long v) { return m_Vertex[v]; }
  const VemoTopoN_VertexOne& operator[](unsigned long v) const { return m_Vertex[v]; }
  unsigned long& NumVertex() { return m_NumVertex; }
  unsigned long NumVertex() const { return m_NumVertex; }
  unsigned long NumAryCreaseEd() const { return m_NumAryCreaseEd; }
  const VemoJagAry<VemoTopoN_Connect>& AryConnect() const { return m_AryConnect; }
  const VemoJagAry<unsigned short>& AryCreaseEd() const { return m_AryCreaseEd; }

  void Reset();
  // Sizes the part: numVertex records, vertex v with numConnect[v] connections; the vertices
  // whose hasCrease flag is set take the numCrease rows in vertex order, the n-th of them with
  // creaseCounts[n] slots. The caller sets exactly numCrease flags and writes every field
  // other than the row pointers and counts. No list is read for a count of 0. Arrays that
  // already have the new layout are kept (their contents unset as far as the caller goes).
  void Reset(unsigned long numVertex, const unsigned short* numConnect, const bool* hasCrease,
             unsigned long numCrease, const unsigned short* creaseCounts);
  // Deep copy; does nothing when other is this part. Keeps arrays of the source's layout.
  void Reset(const VemoTopoN_Vertex& other);
  // Exchanges the records and rows of the two parts; the records keep pointing into the rows
  // they came with.
  void Swap(VemoTopoN_Vertex& other) noexcept;

 private:
  // The row pointers and counts of the records, from the held rows.
  void SetRows(VemoTopoN_VertexOne* vertex, unsigned long numVertex,
               const unsigned short* numConnect, const bool* hasCrease,
               const unsigned short* creaseCounts);
  // The records of `other`, their row pointers aimed at the held rows.
  void CopyRecords(const VemoTopoN_Vertex& other, VemoTopoN_VertexOne* vertex);

  VemoJagAry<VemoTopoN_Connect> m_AryConnect;
  std::unique_ptr<VemoTopoN_VertexOne[]> m_Vertex;
  unsigned long m_NumVertex;
  VemoJagAry<unsigned short> m_AryCreaseEd;
  unsigned long m_NumAryCreaseEd;
};
