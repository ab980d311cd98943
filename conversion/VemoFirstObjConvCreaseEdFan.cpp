// Corner lists and fan walk of the first conversion.
#include "conversion/VemoFirstObjConvCreaseEdFan.h"

#include <algorithm>

// The lists are built at once, so a new object is ready for Corner, NumCorner and the fan walk.
VemoFirstObjConvCreaseEdFan::VemoFirstObjConvCreaseEdFan(const VemoElmObjSrcIdxFaceSet_Object& src)
    : m_Src(nullptr), m_NumVertex(0), m_MaxNumCorner(0), m_FanVertex(0) {
  Reset(src);
}

void VemoFirstObjConvCreaseEdFan::Reset(const VemoElmObjSrcIdxFaceSet_Object& src) {
  // The old arrays are freed first, so Reset can rebuild the lists for another face set.
  m_Fan.reset();
  m_IsTaken.reset();
  m_ByPrev.reset();
  m_ByNext.reset();
  m_Corner.reset();
  m_Start.reset();

  m_Src = &src;
  m_NumVertex = src.Vertex.NumVertex();
  MakeStart();
  MakeCorner();
  m_ByNext.reset(new unsigned short[m_NumVertex]);
  m_ByPrev.reset(new unsigned short[m_NumVertex]);
  // Both lookups start at gNone; BeginFan sets only the entries of one vertex's neighbours and
  // EndFan puts them back, so each walk costs the corners of its vertex rather than the vertex
  // count.
  std::fill(m_ByNext.get(), m_ByNext.get() + m_NumVertex, gNone);
  std::fill(m_ByPrev.get(), m_ByPrev.get() + m_NumVertex, gNone);
  // Sized by the longest row, since a walk indexes corners within one row only.
  m_IsTaken.reset(new bool[m_MaxNumCorner]);
  m_Fan.reset(new unsigned short[m_MaxNumCorner]);
}

// Row v starts at m_Start[v] and ends at m_Start[v + 1].
void VemoFirstObjConvCreaseEdFan::MakeStart() {
  m_Start.reset(new unsigned long[m_NumVertex + 1]);
  std::fill(m_Start.get(), m_Start.get() + m_NumVertex + 1, 0UL);
  for (unsigned long s = 0; s < m_Src->Surface.NumSurface(); ++s) {
    const VemoElmObjSrcIdxFaceSet_SurfaceOne& one = m_Src->Surface[s];
    // Each count lands one slot up, and the prefix sum below turns the counts into starts: counts
    // 2, 3, 1 give 0, 2, 5, 6.
    for (unsigned short j = 0; j < one.NumSurfaceVertex; ++j) ++m_Start[one.VertexNo[j] + 1];
  }
  m_MaxNumCorner = 0;
  for (unsigned long v = 0; v < m_NumVertex; ++v) {
    // The longest row is taken from the counts before the sum turns them into offsets.
    m_MaxNumCorner = std::max(m_MaxNumCorner, static_cast<unsigned short>(m_Start[v + 1]));
    m_Start[v + 1] += m_Start[v];
  }
}

// A stable counting sort: every row lists its corners in face order. m_Start[v] serves as the
// fill position of row v and is shifted back afterwards.
void VemoFirstObjConvCreaseEdFan::MakeCorner() {
  m_Corner.reset(new TmpCornerDt[m_Start[m_NumVertex]]);
  for (unsigned long s = 0; s < m_Src->Surface.NumSurface(); ++s) {
    const VemoElmObjSrcIdxFaceSet_SurfaceOne& one = m_Src->Surface[s];
    for (unsigned short j = 0; j < one.NumSurfaceVertex; ++j) {
      TmpCornerDt& c = m_Corner[m_Start[one.VertexNo[j]]++];
      c.SurfaceNo = s;
      c.UnitNo = j;
    }
  }
  // After the fill each m_Start[v] holds the end of row v; shifting back turns 2, 5, 6, 6 into 0,
  // 2, 5, 6.
  for (unsigned long v = m_NumVertex; v > 0; --v) m_Start[v] = m_Start[v - 1];
  m_Start[0] = 0;
}

unsigned long VemoFirstObjConvCreaseEdFan::NextVertexNo(const TmpCornerDt& c) const {
  const VemoElmObjSrcIdxFaceSet_SurfaceOne& one = m_Src->Surface[c.SurfaceNo];
  const unsigned short j = c.UnitNo + 1 == one.NumSurfaceVertex ? 0 : c.UnitNo + 1;
  return one.VertexNo[j];
}

unsigned long VemoFirstObjConvCreaseEdFan::PrevVertexNo(const TmpCornerDt& c) const {
  const VemoElmObjSrcIdxFaceSet_SurfaceOne& one = m_Src->Surface[c.SurfaceNo];
  const unsigned short j = c.UnitNo == 0 ? one.NumSurfaceVertex - 1 : c.UnitNo - 1;
  return one.VertexNo[j];
}

void VemoFirstObjConvCreaseEdFan::BeginFan(unsigned long v) {
  m_FanVertex = v;
  const TmpCornerDt* row = Corner(v);
  const unsigned short n = NumCorner(v);
  for (unsigned short i = 0; i < n; ++i) {
    // If two corners share a neighbour, the later corner wins the entry.
    m_ByNext[NextVertexNo(row[i])] = i;
    m_ByPrev[PrevVertexNo(row[i])] = i;
    m_IsTaken[i] = false;
  }
}

void VemoFirstObjConvCreaseEdFan::EndFan() {
  const TmpCornerDt* row = Corner(m_FanVertex);
  const unsigned short n = NumCorner(m_FanVertex);
  for (unsigned short i = 0; i < n; ++i) {
    // Without this reset, a later vertex could find an entry left behind by this one under a
    // neighbour its own corners never set, and join corners that are not adjacent.
    m_ByNext[NextVertexNo(row[i])] = gNone;
    m_ByPrev[PrevVertexNo(row[i])] = gNone;
  }
}

unsigned short VemoFirstObjConvCreaseEdFan::Successor(unsigned short i) const {
  // The corner whose previous vertex is this corner's next one, that is, the face across the edge
  // to the next vertex when it runs the other way along that edge; gNone when there is none.
  return m_ByPrev[NextVertexNo(Corner(m_FanVertex)[i])];
}

unsigned short VemoFirstObjConvCreaseEdFan::Predecessor(unsigned short i) const {
  return m_ByNext[PrevVertexNo(Corner(m_FanVertex)[i])];
}

// At most one move per corner of the vertex.
unsigned short VemoFirstObjConvCreaseEdFan::StartIdx(unsigned short first) const {
  const unsigned short n = NumCorner(m_FanVertex);
  unsigned short cur = first;
  // Walks forward to the open end of the fan, or back to first when the fan closes, so CollectFan
  // starts collecting from that end.
  for (unsigned short move = 0; move < n; ++move) {
    const unsigned short next = Successor(cur);
    if (next == gNone || m_IsTaken[next]) return cur;
    if (next == first) return first;
    cur = next;
  }
  return cur;
}

// Every move takes a free corner, so the walk ends after at most as many moves as the vertex
// has corners.
unsigned short VemoFirstObjConvCreaseEdFan::CollectFan(unsigned short first, bool& isOpen) {
  const unsigned short start = StartIdx(first);
  unsigned short count = 0;
  m_Fan[count++] = start;
  m_IsTaken[start] = true;
  unsigned short cur = start;
  for (;;) {
    const unsigned short prev = Predecessor(cur);
    // Back at start: the fan closes all the way around the vertex.
    if (prev == start) {
      isOpen = false;
      return count;
    }
    // No neighbouring face, or one that is already taken: the fan ends open here.
    if (prev == gNone || m_IsTaken[prev]) {
      isOpen = true;
      return count;
    }
    m_Fan[count++] = prev;
    m_IsTaken[prev] = true;
    cur = prev;
  }
}
