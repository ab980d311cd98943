// VemoParamObjInfo0_Edge: the parameter maker's scratch Qz cubics of the edges, one row per
// edge holding the cubic of every edge piece as seen from each of the edge's two sides, until
// the merge turns them into one cubic per frame.
#pragma once

#include "elements/VemoElmObjCountInfo.h"
#include "elements/VemoElmObjKeepAry.h"
#include "elements/VemoTopoN_Edge.h"
#include "foundation/VemoBezier.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"

// One edge's row. Plain record: the pointer points into the owning part's rows.
class ORVALT_SDK_API VemoParamObjInfo0_EdgeOne {
 public:
  // The edge's first cubic; cubic 2p + s is piece p (0 start half, 1 end half, 2 whole edge; a
  // standard edge has only its whole edge, p = 0) seen from edge side s, numbered as
  // VemoElmObjInfo_EdgeQzTmp. Every cubic runs in the edge's stored direction.
  VemoBezier3* Qz;
};

// Owns the rows and the row table; keeps (does not own) the topology edge part it was sized
// from. Copying is deep (copy constructor, Reset(other), copy assignment): the copy's records
// point into the copy's own rows and it keeps the source's topology pointer. Copying a part
// onto itself does nothing.
// Sizing keeps the rows and records it holds where the new layout fits (VemoElmObjKeep), so
// an object sized again for the same mesh allocates nothing; Reset() frees them all.
class ORVALT_SDK_API VemoParamObjInfo0_Edge {
 public:
  using NumQzInfo = VemoElmObjCountInfo;

  VemoParamObjInfo0_Edge();
  VemoParamObjInfo0_Edge(const VemoParamObjInfo0_Edge& other);
  VemoParamObjInfo0_Edge& operator=(const VemoParamObjInfo0_Edge& other);
  ~VemoParamObjInfo0_Edge();

  VemoParamObjInfo0_EdgeOne& operator[](unsigned long e) { return m_Edge[e]; }
  const VemoParamObjInfo0_EdgeOne& operator[](unsigned long e) const { return m_Edge[e]; }
  unsigned long& NumEdge() { return m_NumEdge; }
  unsigned long NumEdge() const { return m_NumEdge; }
  // Row e belongs to edge e.
  const VemoJagAry<VemoBezier3>& QzAry() const { return m_QzAry; }
  const VemoTopoN_Edge* Topo() const { return m_Topo; }

  // Frees everything; counts 0, topology pointer null.
  void Reset();
  // One row per topology edge, NumQz cubics long, every cubic zero (so a cubic that no piece
  // writes reads as zero). The topology part is kept as the part's topology.
  void Reset(const VemoTopoN_Edge* topo);
  // Deep copy; does nothing when other is this part.
  void Reset(const VemoParamObjInfo0_Edge& other);

  // Cubics of edge e's row: 2 for EdgeType 0, 6 for EdgeType 1, gVemoNoShort otherwise.
  static unsigned short NumQz(const VemoTopoN_Edge* topo, unsigned long e);
  // One NumQz per edge, in edge order.
  static void NumQzAry(const VemoTopoN_Edge* topo, NumQzInfo& info);

 private:
  // One table entry per row, pointing into it.
  void Aim();

  const VemoTopoN_Edge* m_Topo;
  VemoJagAry<VemoBezier3> m_QzAry;
  VemoElmObjKeepAry<VemoParamObjInfo0_EdgeOne> m_Edge;
  unsigned long m_NumEdge;
};
