// Edge part of the mesh topology: both sides of every edge, its smoothness and its kind.
#pragma once

#include <memory>

#include "foundation/VemoExport.h"

// One end of an edge, and the surface that runs along the edge starting at that end.
// The wide fields go first and the narrow ones last, so the record carries no padding between
// them (24 bytes, not 32); the constructor takes the fields in their documented order.
class ORVALT_SDK_API VemoTopoN_EdgeSide {
 public:
  VemoTopoN_EdgeSide() = default;  // fields unset
  VemoTopoN_EdgeSide(unsigned long vertexNo, unsigned short connectNo, unsigned long surfaceNo,
                     unsigned short unitNo)
      : VertexNo(vertexNo), SurfaceNo(surfaceNo), ConnectNo(connectNo), UnitNo(unitNo) {}

  unsigned long VertexNo;
  unsigned long SurfaceNo;   // gVemoNoElement for none: the edge is open on this side
  unsigned short ConnectNo;  // slot of the edge in that vertex's connection row
  unsigned short UnitNo;     // corner of this end's vertex in that surface, gVemoNoShort for none
};

// One edge, plain record.
class ORVALT_SDK_API VemoTopoN_EdgeOne {
 public:
  VemoTopoN_EdgeSide Side[2];  // indexed by the end
  bool IsSmooth;               // false for a crease
  unsigned char EdgeType;      // 0 standard, 1 extended
};

// Owns the edge records. Copying is deep (copy constructor, Reset(other), copy assignment);
// copying a part onto itself does nothing.
class ORVALT_SDK_API VemoTopoN_Edge {
 public:
  VemoTopoN_Edge();
  VemoTopoN_Edge(const VemoTopoN_Edge& other);
  VemoTopoN_Edge& operator=(const VemoTopoN_Edge& other);
  ~VemoTopoN_Edge();

  VemoTopoN_EdgeOne& operator[](unsigned long e) { return m_Edge[e]; }
  const VemoTopoN_EdgeOne& operator[](unsigned long e) const { return m_Edge[e]; }
  unsigned long& NumEdge() { return m_NumEdge; }
  unsigned long NumEdge() const { return m_NumEdge; }

  void Reset();
  // numEdge records, every field unset; the array is kept while numEdge fits it, else the old
  // records are freed after the new ones are made.
  void Reset(unsigned long numEdge);
  // Deep copy (into the kept array where it fits); does nothing when other is this part.
  void Reset(const VemoTopoN_Edge& other);
  // Exchanges the records (and their arrays) of the two parts.
  void Swap(VemoTopoN_Edge& other) noexcept;

 private:
  std::unique_ptr<VemoTopoN_EdgeOne[]> m_Edge;
  unsigned long m_NumEdge;
  unsigned long m_CapEdge;  // records in m_Edge
};
