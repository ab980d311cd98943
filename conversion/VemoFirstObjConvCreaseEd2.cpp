// Edge-split stage of the first conversion: non-manifold edges.
#include "conversion/VemoFirstObjConvCreaseEd2.h"

#include <algorithm>

#include "conversion/VemoFirstObjConvCreaseEdCopy.h"

// The pointers stay null until Exec binds the face sets and corner lists of one run.
VemoFirstObjConvCreaseEd2::VemoFirstObjConvCreaseEd2()
    : m_Src(nullptr), m_Fan(nullptr), m_Dst(nullptr) {}

bool VemoFirstObjConvCreaseEd2::Exec(const VemoElmObjSrcIdxFaceSet_Object& src,
                                     const VemoFirstObjConvCreaseEdFan& fan,
                                     VemoElmObjSrcIdxFaceSet_Object& dst) {
  m_Src = &src;
  m_Fan = &fan;
  m_Dst = &dst;
  const unsigned long numVertex = src.Vertex.NumVertex();
  // One counter per vertex, zeroed once here: NumAddVertex and EraseNonManifoldEdge both need
  // every counter at zero when they start a vertex, and each leaves them at zero.
  boost::scoped_array<unsigned long> count(new unsigned long[numVertex]);
  std::fill(count.get(), count.get() + numVertex, 0UL);
  const unsigned long numAdd = NumAddVertex(count);
  if (numAdd == 0) return false;
  // Room for every copy: each detached use takes two copies, and an edge with k uses detaches at
  // most k - 2, so an edge with 5 uses reserves 6 copies.
  VemoFirstObjConvCreaseEdCopy::ResetDst(src, numVertex + numAdd, dst);
  EraseNonManifoldEdge(count);
  return true;
}

// Only neighbours above low are counted, so each edge is counted from its lower end alone; if
// three faces share edge (2, 7), each gives a corner of 2 whose next or previous vertex is 7, and
// count[7] reaches 3.
void VemoFirstObjConvCreaseEd2::CountUse(unsigned long low,
                                         boost::scoped_array<unsigned long>& count) const {
  const VemoFirstObjConvCreaseEdFan::TmpCornerDt* row = m_Fan->Corner(low);
  for (unsigned short i = 0; i < m_Fan->NumCorner(low); ++i) {
    const unsigned long next = m_Fan->NextVertexNo(row[i]);
    const unsigned long prev = m_Fan->PrevVertexNo(row[i]);
    if (next > low) ++count[next];
    if (prev > low) ++count[prev];
  }
}

void VemoFirstObjConvCreaseEd2::ClearUse(unsigned long low,
                                         boost::scoped_array<unsigned long>& count) const {
  // Neighbours below low are zeroed too, which changes nothing: their counters were cleared when
  // their own lower vertex was done.
  const VemoFirstObjConvCreaseEdFan::TmpCornerDt* row = m_Fan->Corner(low);
  for (unsigned short i = 0; i < m_Fan->NumCorner(low); ++i) {
    count[m_Fan->NextVertexNo(row[i])] = 0;
    count[m_Fan->PrevVertexNo(row[i])] = 0;
  }
}

// Each edge is counted at its first use; its counter is then cleared so that it is not
// counted again. Only counters above low are raised, and each is cleared at its first use, so
// every counter is zero again when the vertex is done.
unsigned long VemoFirstObjConvCreaseEd2::NumAddVertex(
    boost::scoped_array<unsigned long>& count) const {
  unsigned long num = 0;
  for (unsigned long low = 0; low < m_Src->Vertex.NumVertex(); ++low) {
    CountUse(low, count);
    const VemoFirstObjConvCreaseEdFan::TmpCornerDt* row = m_Fan->Corner(low);
    for (unsigned short i = 0; i < m_Fan->NumCorner(low); ++i) {
      const unsigned long high[2] = {m_Fan->NextVertexNo(row[i]), m_Fan->PrevVertexNo(row[i])};
      for (unsigned long h : high) {
        // For example, count[h] of 4 reserves 4 copies, two for each of the two uses beyond the
        // second.
        if (h > low && count[h] > 2) num += 2 * (count[h] - 2);
        if (h > low) count[h] = 0;
      }
    }
  }
  return num;
}

void VemoFirstObjConvCreaseEd2::EraseNonManifoldEdge(
    boost::scoped_array<unsigned long>& count) const {
  // Each corner of low yields at most two uses, its next and its previous edge, so this buffer
  // holds the uses of any vertex.
  boost::scoped_array<TmpAB_VertexUnit> use(new TmpAB_VertexUnit[2UL * m_Fan->MaxNumCorner()]);
  for (unsigned long low = 0; low < m_Src->Vertex.NumVertex(); ++low) {
    const unsigned long num = GetNonManifoldUse(low, count, use.get());
    unsigned long first = 0;
    // After the sort by H, each run of equal VertexNo holds the uses of one edge.
    while (first < num) {
      unsigned long last = first + 1;
      while (last < num && use[last].VertexNo == use[first].VertexNo) ++last;
      EraseNonManifoldEdgeMain(low, use.get() + first, last - first);
      first = last;
    }
  }
}

unsigned long VemoFirstObjConvCreaseEd2::GetNonManifoldUse(
    unsigned long low, boost::scoped_array<unsigned long>& count, TmpAB_VertexUnit* use) const {
  CountUse(low, count);
  unsigned long num = 0;
  const VemoFirstObjConvCreaseEdFan::TmpCornerDt* row = m_Fan->Corner(low);
  for (unsigned short i = 0; i < m_Fan->NumCorner(low); ++i) {
    const VemoFirstObjConvCreaseEdFan::TmpCornerDt& c = row[i];
    const unsigned short n = m_Src->Surface[c.SurfaceNo].NumSurfaceVertex;
    const unsigned long next = m_Fan->NextVertexNo(c);
    const unsigned long prev = m_Fan->PrevVertexNo(c);
    if (next > low && count[next] > 2) {
      // j is the corner of H, the one after the corner of L; LowUnitNo keeps the corner of L.
      const unsigned short j = c.UnitNo + 1 == n ? 0 : c.UnitNo + 1;
      use[num++] = TmpAB_VertexUnit{next, c.SurfaceNo, j, c.UnitNo};
    }
    if (prev > low && count[prev] > 2) {
      const unsigned short j = c.UnitNo == 0 ? n - 1 : c.UnitNo - 1;
      use[num++] = TmpAB_VertexUnit{prev, c.SurfaceNo, j, c.UnitNo};
    }
  }
  ClearUse(low, count);
  // Stable, so the uses of each edge keep the face order of the corner row of low, and the first
  // two uses are those of the earliest faces.
  std::stable_sort(use, use + num, [](const TmpAB_VertexUnit& a, const TmpAB_VertexUnit& b) {
    return a.VertexNo < b.VertexNo;
  });
  return num;
}

void VemoFirstObjConvCreaseEd2::EraseNonManifoldEdgeMain(unsigned long low,
                                                         const TmpAB_VertexUnit* use,
                                                         unsigned long num) const {
  // A use stops being live when an earlier detachment, at this vertex or a lower one, moved one of
  // its corners to a copy; with fewer than three live uses left, the edge needs nothing.
  unsigned long numLive = 0;
  for (unsigned long u = 0; u < num; ++u) {
    if (IsLive(low, use[u])) ++numLive;
  }
  if (numLive < 3) return;
  unsigned long seen = 0;
  for (unsigned long u = 0; u < num; ++u) {
    // The first two live uses keep the edge; every later live use is detached.
    if (!IsLive(low, use[u]) || ++seen <= 2) continue;
    unsigned long* corner = m_Dst->Surface[use[u].SurfaceNo].VertexNo;
    // Two fresh copies per use, so two detached faces of one edge are not joined to each other
    // along it.
    corner[use[u].UnitNo] = VemoFirstObjConvCreaseEdCopy::AddVertex(*m_Dst, use[u].VertexNo);
    corner[use[u].LowUnitNo] = VemoFirstObjConvCreaseEdCopy::AddVertex(*m_Dst, low);
  }
}

bool VemoFirstObjConvCreaseEd2::IsLive(unsigned long low, const TmpAB_VertexUnit& use) const {
  // Reads dst, which this pass changes, while the use itself was gathered from the unchanged src.
  const unsigned long* corner = m_Dst->Surface[use.SurfaceNo].VertexNo;
  return corner[use.UnitNo] == use.VertexNo && corner[use.LowUnitNo] == low;
}
