// Last stage of the first conversion: the topology of the generation source.
#include "conversion/VemoFirstObjConvCreaseEdLast.h"

#include <algorithm>

#include "foundation/VemoConst.h"

VemoFirstObjConvCreaseEdLast::VemoFirstObjConvCreaseEdLast()
    : m_Src(nullptr), m_Fan(nullptr), m_Dst(nullptr) {}

void VemoFirstObjConvCreaseEdLast::Exec(const VemoElmObjSrcIdxFaceSet_Object& src,
                                        VemoFirstObjConvCreaseEdFan& fan,
                                        VemoElmObjSrcGen_Object& dst) {
  m_Src = &src;
  m_Fan = &fan;
  m_Dst = &dst;

  // numConnect and isOpen hold one value per vertex from the ring ordering; the sizing, numbering
  // and vertex stages read them.
  boost::scoped_array<unsigned short> numConnect;
  boost::scoped_array<bool> isOpen;
  MakeRing(numConnect, isOpen);

  boost::scoped_array<unsigned long> pairEdge;
  {
    // The map lives only in this block. It is needed while pairs are matched and edges numbered,
    // and it is freed before the remaining stages run.
    VemoFirstObjConvPairMap map;
    MakeCreaseMap(map);
    MakeCreaseEdge(numConnect, isOpen, map, pairEdge);
    // ResetDst must follow MakeCreaseEdge, because the crease row sizes depend on which pairs were
    // marked as edges. It must also precede every write into dst.
    ResetDst(numConnect, pairEdge);
    // numConnect can go once dst is sized, because from here NumRing reads the connection counts
    // stored in dst.
    numConnect.reset();
    ExecEdgeNo(isOpen, map, pairEdge);
  }
  // The order matters: ExecVertex reads edge numbers from the surface units, ExecEdge and
  // ExecSurface read the vertex connections, and ExecCreaseEd reads the edge sides and the
  // numbered pairs.
  ExecVertex(isOpen);
  isOpen.reset();
  ExecEdge();
  ExecSurface();
  ExecCreaseEd(pairEdge);
}

// The ring's corners go first in the row, in ring order; corners outside the fan (none in a
// cleaned face set) keep their order after them.
void VemoFirstObjConvCreaseEdLast::MakeRing(boost::scoped_array<unsigned short>& numConnect,
                                            boost::scoped_array<bool>& isOpen) const {
  const unsigned long numVertex = m_Fan->NumVertex();
  numConnect.reset(new unsigned short[numVertex]);
  isOpen.reset(new bool[numVertex]);
  boost::scoped_array<VemoFirstObjConvCreaseEdFan::TmpCornerDt> ring(
      new VemoFirstObjConvCreaseEdFan::TmpCornerDt[m_Fan->MaxNumCorner()]);
  for (unsigned long v = 0; v < numVertex; ++v) {
    const unsigned short n = m_Fan->NumCorner(v);
    VemoFirstObjConvCreaseEdFan::TmpCornerDt* row = m_Fan->Corner(v);
    m_Fan->BeginFan(v);
    bool open;
    // Corner 0 always lies in some fan. With a cleaned face set, that fan holds every corner of v.
    const unsigned short numRing = m_Fan->CollectFan(0, open);
    unsigned short k = 0;
    // Fan() gives positions in the row as it stands, so the ring is gathered in a separate buffer
    // sized for the largest row.
    for (; k < numRing; ++k) ring[k] = row[m_Fan->Fan()[k]];
    for (unsigned short i = 0; i < n; ++i) {
      if (!m_Fan->IsTaken(i)) ring[k++] = row[i];
    }
    m_Fan->EndFan();
    // The row is overwritten only here, after the walk over its old order has ended.
    std::copy(ring.get(), ring.get() + n, row);
    // An open ring of r corners has r+1 edges at v, so it gets one extra connection, the closing
    // one. For example, a border vertex with 3 corners has 4 connections.
    numConnect[v] = static_cast<unsigned short>(numRing + (open ? 1 : 0));
    isOpen[v] = open;
  }
}

void VemoFirstObjConvCreaseEdLast::MakeCreaseMap(VemoFirstObjConvPairMap& map) const {
  const unsigned long numPair = m_Src->NumCreaseEdge();
  map.Reset(numPair);
  if (numPair == 0) return;
  const VemoElmObjSrcIdxFaceSet_CreaseEdge& crease = *m_Src->CreaseEdge();
  const unsigned long numVertex = m_Src->Vertex.NumVertex();
  for (unsigned long p = 0; p < numPair; ++p) {
    const unsigned long a = crease[p].VertexNo[0];
    const unsigned long b = crease[p].VertexNo[1];
    // A pair with an end out of range, or with both ends equal, can match no edge. It is left out,
    // so the ends given to Value always differ.
    if (a >= numVertex || b >= numVertex || a == b) continue;
    unsigned long& first = map.Value(a, b);
    // Value adds an unseen pair with gVemoNoElement, so only the first listing sets the index. For
    // example, pairs 2 and 5 both naming {3,7} map to 2.
    if (first == gVemoNoElement) first = p;
  }
}

// Every edge around every vertex: the vertex to the next vertex of each ring corner, and to
// the previous vertex of the last one for an open ring.
void VemoFirstObjConvCreaseEdLast::MakeCreaseEdge(
    const boost::scoped_array<unsigned short>& numConnect, const boost::scoped_array<bool>& isOpen,
    const VemoFirstObjConvPairMap& map, boost::scoped_array<unsigned long>& pairEdge) const {
  const unsigned long numPair = m_Src->NumCreaseEdge();
  pairEdge.reset(new unsigned long[numPair]);
  // Every pair starts as no edge. Pairs that are out of range, repeated, or name no edge of the
  // mesh stay that way.
  std::fill(pairEdge.get(), pairEdge.get() + numPair, gVemoNoElement);
  // This is also reached when pairs exist but every one was left out by MakeCreaseMap.
  if (map.IsEmpty()) return;
  for (unsigned long v = 0; v < m_Fan->NumVertex(); ++v) {
    const VemoFirstObjConvCreaseEdFan::TmpCornerDt* row = m_Fan->Corner(v);
    const unsigned short numRing = numConnect[v] - (isOpen[v] ? 1 : 0);
    // k runs one step past the ring, and that step is taken only for an open ring, to visit the
    // closing edge.
    for (unsigned short k = 0; k <= numRing; ++k) {
      if (k == numRing && !isOpen[v]) break;
      const unsigned long w =
          k < numRing ? m_Fan->NextVertexNo(row[k]) : m_Fan->PrevVertexNo(row[numRing - 1]);
      // Each edge is reached from both of its ends; keeping only the lower end looks each edge up
      // once.
      if (w < v) continue;
      const unsigned long p = map.Find(v, w);
      // The 0 only marks the pair as an edge, which the crease row sizing needs before any edge
      // has a number. ExecEdgeNo overwrites it with the edge number.
      if (p != gVemoNoElement) pairEdge[p] = 0;
    }
  }
}

void VemoFirstObjConvCreaseEdLast::ResetDst(
    const boost::scoped_array<unsigned short>& numConnect,
    const boost::scoped_array<unsigned long>& pairEdge) const {
  boost::scoped_array<bool> hasCrease;
  boost::scoped_array<unsigned short> numCrease;
  unsigned long numRow = 0;
  ResetDst_CreaseEd(pairEdge, hasCrease, numCrease, numRow);

  const unsigned long numVertex = m_Fan->NumVertex();
  unsigned long sumConnect = 0;
  for (unsigned long v = 0; v < numVertex; ++v) sumConnect += numConnect[v];

  const unsigned long numSurface = m_Src->Surface.NumSurface();
  boost::scoped_array<unsigned short> numUnit(new unsigned short[numSurface]);
  boost::scoped_array<bool> hasSubType(new bool[numSurface]);
  for (unsigned long s = 0; s < numSurface; ++s) {
    numUnit[s] = m_Src->Surface[s].NumSurfaceVertex;
    hasSubType[s] = false;
  }
  // Every edge has one connection at each end.
  m_Dst->Reset(numVertex, numConnect.get(), hasCrease.get(), numRow, numCrease.get(),
               sumConnect / 2, numSurface, numUnit.get(), hasSubType.get(), 0, nullptr);
}

// Every crease edge adds one slot at each of its ends. The counts go in vertex order, one per
// vertex that has any.
void VemoFirstObjConvCreaseEdLast::ResetDst_CreaseEd(
    const boost::scoped_array<unsigned long>& pairEdge, boost::scoped_array<bool>& hasCrease,
    boost::scoped_array<unsigned short>& numCrease, unsigned long& numRow) const {
  const unsigned long numVertex = m_Fan->NumVertex();
  hasCrease.reset(new bool[numVertex]);
  std::fill(hasCrease.get(), hasCrease.get() + numVertex, false);
  numRow = 0;
  const unsigned long numPair = m_Src->NumCreaseEdge();
  if (numPair == 0) return;

  // The counts start at zero. The count of a vertex becomes the number of crease edges ending at
  // it.
  boost::scoped_array<unsigned short> count(new unsigned short[numVertex]());
  const VemoElmObjSrcIdxFaceSet_CreaseEdge& crease = *m_Src->CreaseEdge();
  for (unsigned long p = 0; p < numPair; ++p) {
    if (pairEdge[p] == gVemoNoElement) continue;
    // Only first listings that are edges are counted, so their ends are in range and a repeated
    // pair adds nothing.
    ++count[crease[p].VertexNo[0]];
    ++count[crease[p].VertexNo[1]];
  }
  // Rows exist only for vertices with a count. For example, crease edges {0,1} and {1,2} give
  // counts 1, 2, 1, so there are three rows with numCrease 1, 2, 1.
  for (unsigned long v = 0; v < numVertex; ++v) {
    if (count[v] != 0) ++numRow;
  }
  numCrease.reset(new unsigned short[numRow]);
  unsigned long row = 0;
  for (unsigned long v = 0; v < numVertex; ++v) {
    if (count[v] == 0) continue;
    hasCrease[v] = true;
    numCrease[row++] = count[v];
  }
}

unsigned short VemoFirstObjConvCreaseEdLast::NumRing(
    unsigned long v, const boost::scoped_array<bool>& isOpen) const {
  // Valid only after ResetDst has stored the connection counts in dst.
  return m_Dst->Vertex[v].NumConnect - (isOpen[v] ? 1 : 0);
}

VemoTopoN_SurfaceUnit& VemoFirstObjConvCreaseEdLast::LeaveUnit(
    const VemoFirstObjConvCreaseEdFan::TmpCornerDt& c) const {
  return m_Dst->Surface[c.SurfaceNo].Unit[c.UnitNo];
}

VemoTopoN_SurfaceUnit& VemoFirstObjConvCreaseEdLast::ArriveUnit(
    const VemoFirstObjConvCreaseEdFan::TmpCornerDt& c) const {
  VemoTopoN_SurfaceOne& one = m_Dst->Surface[c.SurfaceNo];
  // This is the unit before c in its face, wrapping at the start. For example, corner 0 of a quad
  // gives unit 3.
  return one.Unit[c.UnitNo == 0 ? one.NumSurfaceVertex - 1 : c.UnitNo - 1];
}

// Vertices in increasing order, connections in ring order, the closing one last: an edge is
// numbered where it is met first, which is at its lower vertex. A new edge is handed to both
// of its half-edges: the ring corner's leaving one and the one by which the ring's previous
// corner (the corner across the edge) arrives; a closing edge has only the one half-edge.
void VemoFirstObjConvCreaseEdLast::ExecEdgeNo(const boost::scoped_array<bool>& isOpen,
                                              const VemoFirstObjConvPairMap& map,
                                              boost::scoped_array<unsigned long>& pairEdge) const {
  VemoTopoN_Surface& surface = m_Dst->Surface;
  for (unsigned long s = 0; s < surface.NumSurface(); ++s) {
    for (unsigned short j = 0; j < surface[s].NumSurfaceVertex; ++j) {
      // Every unit starts unnumbered; that is how the loop below tells an edge already numbered
      // from its other end.
      surface[s].Unit[j].EdgeNo = gVemoNoElement;
    }
  }
  const bool hasPair = !map.IsEmpty();
  unsigned long numEdge = 0;
  for (unsigned long v = 0; v < m_Fan->NumVertex(); ++v) {
    const VemoFirstObjConvCreaseEdFan::TmpCornerDt* row = m_Fan->Corner(v);
    const unsigned short numRing = NumRing(v, isOpen);
    for (unsigned short k = 0; k < numRing; ++k) {
      VemoTopoN_SurfaceUnit& leave = LeaveUnit(row[k]);
      // This edge was already numbered at its lower vertex, where both of its half-edges got the
      // number.
      if (leave.EdgeNo != gVemoNoElement) continue;
      leave.EdgeNo = numEdge;
      // In ring order, the next vertex of corner k is the previous vertex of corner k-1, so the
      // half-edge by which k-1 arrives lies on this edge. In a closed ring, corner 0 pairs with
      // the last corner. Example with one triangle 0,1,2: vertex 0 numbers edge 0 {0,1} and then
      // its closing edge 1 {0,2}, vertex 1 numbers edge 2 {1,2}, and vertex 2 finds every edge
      // already numbered.
      if (k > 0 || !isOpen[v]) ArriveUnit(row[k > 0 ? k - 1 : numRing - 1]).EdgeNo = numEdge;
      if (hasPair) {
        const unsigned long p = map.Find(v, m_Fan->NextVertexNo(row[k]));
        // This overwrites the 0 mark with the real edge number.
        if (p != gVemoNoElement) pairEdge[p] = numEdge;
      }
      ++numEdge;
    }
    if (!isOpen[v]) continue;
    // The closing edge runs from the previous vertex of the last ring corner to v. Only its
    // arriving half-edge exists, and it was already numbered if that vertex is lower.
    VemoTopoN_SurfaceUnit& arrive = ArriveUnit(row[numRing - 1]);
    if (arrive.EdgeNo != gVemoNoElement) continue;
    arrive.EdgeNo = numEdge;
    if (hasPair) {
      const unsigned long p = map.Find(v, m_Fan->PrevVertexNo(row[numRing - 1]));
      if (p != gVemoNoElement) pairEdge[p] = numEdge;
    }
    ++numEdge;
  }
}

void VemoFirstObjConvCreaseEdLast::ExecVertex(const boost::scoped_array<bool>& isOpen) const {
  for (unsigned long v = 0; v < m_Fan->NumVertex(); ++v) {
    VemoTopoN_VertexOne& one = m_Dst->Vertex[v];
    // Output vertices keep the source vertex numbers.
    one.Pos = m_Src->Vertex[v];
    const VemoFirstObjConvCreaseEdFan::TmpCornerDt* row = m_Fan->Corner(v);
    const unsigned short numRing = NumRing(v, isOpen);
    for (unsigned short k = 0; k < numRing; ++k) {
      VemoTopoN_Connect& connect = one.Connect[k];
      connect.EdgeNo = LeaveUnit(row[k]).EdgeNo;
      // End 0 is the lower vertex, so a connection whose other end is lower sits at end 1.
      connect.EdgeEnd = m_Fan->NextVertexNo(row[k]) < v ? 1 : 0;
      connect.SurfaceNo = row[k].SurfaceNo;
      connect.UnitNo = row[k].UnitNo;
    }
    if (!isOpen[v]) continue;
    VemoTopoN_Connect& closing = one.Connect[numRing];
    closing.EdgeNo = ArriveUnit(row[numRing - 1]).EdgeNo;
    closing.EdgeEnd = m_Fan->PrevVertexNo(row[numRing - 1]) < v ? 1 : 0;
    // The closing connection lies on no face. ExecSurface skips it by this mark.
    closing.SurfaceNo = gVemoNoElement;
    closing.UnitNo = gVemoNoShort;
  }
}

// Side e of an edge is written by the connection whose vertex is end e.
void VemoFirstObjConvCreaseEdLast::ExecEdge() const {
  VemoTopoN_Edge& edge = m_Dst->Edge;
  for (unsigned long e = 0; e < edge.NumEdge(); ++e) {
    edge[e].Side[0].VertexNo = gVemoNoElement;
    edge[e].Side[1].VertexNo = gVemoNoElement;
    // Every edge starts smooth and unset; ExecCreaseEd clears IsSmooth on crease edges.
    edge[e].IsSmooth = true;
    edge[e].EdgeType = gVemoNoByte;
  }
  for (unsigned long v = 0; v < m_Dst->Vertex.NumVertex(); ++v) {
    const VemoTopoN_VertexOne& one = m_Dst->Vertex[v];
    for (unsigned short k = 0; k < one.NumConnect; ++k) {
      const VemoTopoN_Connect& connect = one.Connect[k];
      // Each edge has one connection at each end, so each side is written by exactly one
      // connection. A closing connection leaves its side without a face.
      VemoTopoN_EdgeSide& side = edge[connect.EdgeNo].Side[connect.EdgeEnd];
      side.VertexNo = v;
      side.ConnectNo = k;
      side.SurfaceNo = connect.SurfaceNo;
      side.UnitNo = connect.UnitNo;
    }
  }
}

// The units' edges are set by the numbering; here their vertex, slot and direction.
void VemoFirstObjConvCreaseEdLast::ExecSurface() const {
  VemoTopoN_Surface& surface = m_Dst->Surface;
  for (unsigned long s = 0; s < surface.NumSurface(); ++s) {
    VemoTopoN_SurfaceOne& one = surface[s];
    one.SurfaceType = gVemoNoByte;
    for (unsigned short j = 0; j < one.NumSurfaceVertex; ++j) one.Unit[j].VertexNo = gVemoNoElement;
  }
  for (unsigned long v = 0; v < m_Dst->Vertex.NumVertex(); ++v) {
    const VemoTopoN_VertexOne& one = m_Dst->Vertex[v];
    for (unsigned short k = 0; k < one.NumConnect; ++k) {
      const VemoTopoN_Connect& connect = one.Connect[k];
      // Each ring connection owns exactly one unit, the leaving half-edge of its corner.
      if (connect.SurfaceNo == gVemoNoElement) continue;
      VemoTopoN_SurfaceUnit& unit = surface[connect.SurfaceNo].Unit[connect.UnitNo];
      unit.VertexNo = v;
      unit.ConnectNo = k;
      // The unit's half-edge runs from v to the other end, which is against the edge's direction
      // from end 0 to end 1 when v is end 1.
      unit.IsRevEdge = connect.EdgeEnd == 1;
    }
  }
}

// Pairs in order, side 0 before side 1; a pair listed again has no edge of its own here.
void VemoFirstObjConvCreaseEdLast::ExecCreaseEd(
    const boost::scoped_array<unsigned long>& pairEdge) const {
  const unsigned long numPair = m_Src->NumCreaseEdge();
  if (numPair == 0) return;
  const unsigned long numVertex = m_Dst->Vertex.NumVertex();
  // fill counts, per vertex, the crease slots written so far. ResetDst_CreaseEd sized each row
  // from the same pairs, so fill ends at exactly that size.
  boost::scoped_array<unsigned short> fill(new unsigned short[numVertex]());
  for (unsigned long p = 0; p < numPair; ++p) {
    if (pairEdge[p] == gVemoNoElement) continue;
    VemoTopoN_EdgeOne& edge = m_Dst->Edge[pairEdge[p]];
    edge.IsSmooth = false;
    for (unsigned char s = 0; s < 2; ++s) {
      const unsigned long v = edge.Side[s].VertexNo;
      m_Dst->Vertex[v].CreaseEdConnect[fill[v]++] = edge.Side[s].ConnectNo;
    }
  }
}
