// Vertex-split stage of the first conversion: non-manifold vertices.
#include "conversion/VemoFirstObjConvCreaseEd3.h"

#include "conversion/VemoFirstObjConvCreaseEdCopy.h"
#include "foundation/VemoConst.h"

VemoFirstObjConvCreaseEd3::VemoFirstObjConvCreaseEd3()
    : m_Src(nullptr), m_Fan(nullptr), m_Dst(nullptr) {}

bool VemoFirstObjConvCreaseEd3::Exec(const VemoElmObjSrcIdxFaceSet_Object& src,
                                     VemoFirstObjConvCreaseEdFan& fan,
                                     VemoElmObjSrcIdxFaceSet_Object& dst) {
  m_Src = &src;
  m_Fan = &fan;
  m_Dst = &dst;
  // BeginFan, CollectFan and EndFan change the walk state held in fan, so counting needs fan
  // non-const as well.
  const unsigned long numAdd = NumAddVertex();
  if (numAdd == 0) return false;
  VemoFirstObjConvCreaseEdCopy::ResetDst(src, src.Vertex.NumVertex() + numAdd, dst);
  // The chains are built from the pair ends of src, which stay unchanged; the ends that get edited
  // are those in dst.
  VemoFirstObjConvPairMap map;
  boost::scoped_array<unsigned long> nextPair;
  MakeCreaseMap(map, nextPair);
  EraseNonManifoldVertex(map, nextPair);
  return true;
}

unsigned long VemoFirstObjConvCreaseEd3::NumAddVertex() const {
  unsigned long num = 0;
  for (unsigned long v = 0; v < m_Src->Vertex.NumVertex(); ++v) {
    const unsigned short n = m_Fan->NumCorner(v);
    // A vertex with no corner or one corner has at most one fan and needs no copy.
    if (n < 2) continue;
    m_Fan->BeginFan(v);
    unsigned long numFan = 0;
    for (unsigned short i = 0; i < n; ++i) {
      if (m_Fan->IsTaken(i)) continue;
      bool isOpen;
      m_Fan->CollectFan(i, isOpen);
      ++numFan;
    }
    m_Fan->EndFan();
    // numFan is at least 1 here, since n is at least 2 and no corner is taken before the loop
    // starts.
    num += numFan - 1;
  }
  return num;
}

// Pairs with an end out of range (no face used it) or with equal ends lie on no edge.
void VemoFirstObjConvCreaseEd3::MakeCreaseMap(VemoFirstObjConvPairMap& map,
                                              boost::scoped_array<unsigned long>& nextPair) const {
  const unsigned long numPair = m_Src->NumCreaseEdge();
  map.Reset(numPair);
  nextPair.reset(new unsigned long[numPair]);
  if (numPair == 0) return;
  const VemoElmObjSrcIdxFaceSet_CreaseEdge& crease = *m_Src->CreaseEdge();
  const unsigned long numVertex = m_Src->Vertex.NumVertex();
  for (unsigned long p = 0; p < numPair; ++p) {
    const unsigned long a = crease[p].VertexNo[0];
    const unsigned long b = crease[p].VertexNo[1];
    nextPair[p] = gVemoNoElement;
    // Such a pair joins no chain, so no copy ever moves its ends.
    if (a >= numVertex || b >= numVertex || a == b) continue;
    // Pushes p on the front of the chain of its vertex pair, so a chain lists later pairs first,
    // and a pair listed twice in src appears twice.
    unsigned long& head = map.Value(a, b);
    nextPair[p] = head;
    head = p;
  }
}

void VemoFirstObjConvCreaseEd3::EraseNonManifoldVertex(
    const VemoFirstObjConvPairMap& map, const boost::scoped_array<unsigned long>& nextPair) const {
  for (unsigned long v = 0; v < m_Src->Vertex.NumVertex(); ++v) {
    const unsigned short n = m_Fan->NumCorner(v);
    if (n < 2) continue;
    m_Fan->BeginFan(v);
    unsigned long numTaken = 0;
    for (unsigned short i = 0; i < n; ++i) {
      if (m_Fan->IsTaken(i)) continue;
      bool isOpen;
      const unsigned short numFan = m_Fan->CollectFan(i, isOpen);
      numTaken += numFan;
      if (numTaken == n) break;  // the last fan keeps the vertex
      // For example, a vertex with six corners in fans of four and two gets a copy for the first
      // fan (numTaken 4) and keeps itself for the second (numTaken 6).
      const unsigned long copy = VemoFirstObjConvCreaseEdCopy::AddVertex(*m_Dst, v);
      EraseNonManifoldVertexOne(v, numFan, copy, map, nextPair);
    }
    // Reached after the break too; it restores the lookup tables before the next vertex begins.
    m_Fan->EndFan();
  }
}

void VemoFirstObjConvCreaseEd3::EraseNonManifoldVertexOne(
    unsigned long v, unsigned short numFan, unsigned long copy, const VemoFirstObjConvPairMap& map,
    const boost::scoped_array<unsigned long>& nextPair) const {
  const VemoFirstObjConvCreaseEdFan::TmpCornerDt* row = m_Fan->Corner(v);
  for (unsigned short k = 0; k < numFan; ++k) {
    // Fan() holds the row positions from the last CollectFan, so this must run before the next fan
    // is collected.
    const VemoFirstObjConvCreaseEdFan::TmpCornerDt& c = row[m_Fan->Fan()[k]];
    m_Dst->Surface[c.SurfaceNo].VertexNo[c.UnitNo] = copy;
    if (map.IsEmpty()) continue;
    // Both edges at each corner are tried, with neighbours read from src; an edge met from two
    // corners of the fan is tried twice, and the second try finds no end still at v.
    EraseNonManifoldVertex_CreaseEd(v, m_Fan->NextVertexNo(c), copy, map, nextPair);
    EraseNonManifoldVertex_CreaseEd(v, m_Fan->PrevVertexNo(c), copy, map, nextPair);
  }
}

void VemoFirstObjConvCreaseEd3::EraseNonManifoldVertex_CreaseEd(
    unsigned long v, unsigned long w, unsigned long copy, const VemoFirstObjConvPairMap& map,
    const boost::scoped_array<unsigned long>& nextPair) const {
  VemoElmObjSrcIdxFaceSet_CreaseEdge& crease = *m_Dst->CreaseEdge();
  for (unsigned long p = map.Find(v, w); p != gVemoNoElement; p = nextPair[p]) {
    unsigned long* end = crease[p].VertexNo;
    // A pair whose end already took a copy from an earlier fan at v no longer holds v and is left
    // as it is.
    if (end[0] == v) {
      end[0] = copy;
    } else if (end[1] == v) {
      end[1] = copy;
    }
  }
}
