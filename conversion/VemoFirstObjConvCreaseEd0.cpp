// First cleaning stage of the first conversion: faces left out, unused vertices, dropped and
// repeated corners.
#include "conversion/VemoFirstObjConvCreaseEd0.h"

#include "conversion/VemoFirstObjConvCreaseEdCheck.h"
#include "conversion/VemoFirstObjConvCreaseEdCopy.h"
#include "foundation/VemoConst.h"

// Both pointers stay null until Exec sets them; every helper below reads the face sets through
// them, so no helper may run before Exec.
VemoFirstObjConvCreaseEd0::VemoFirstObjConvCreaseEd0() : m_Src(nullptr), m_Dst(nullptr) {}

// Returns false and leaves dst untouched when the stage would change nothing: every vertex is
// used, no face repeats a kept vertex, no face or corner is dropped, and every crease end names a
// vertex. The caller then reads src directly.
bool VemoFirstObjConvCreaseEd0::Exec(const VemoElmObjSrcIdxFaceSet_Object& src,
                                     VemoElmObjSrcIdxFaceSet_Object& dst) {
  m_Src = &src;
  m_Dst = &dst;
  boost::scoped_array<unsigned long> map;
  const unsigned long numUsed = MakeMap(map);
  const unsigned long numRepeat = NumRepeatUnit();
  if (numUsed == src.Vertex.NumVertex() && numRepeat == 0 && !HasDrop() && IsInRangeCreaseEd()) {
    return false;
  }

  // The capacity counts one extra vertex for each repeated corner, so SplitRepeatUnit can append
  // its copies after the numUsed kept vertices.
  ResetDst(numUsed + numRepeat);
  ResetDst_Vertex(map, numUsed);
  ResetDst_Surface(map);
  ResetDst_CreaseEd(map);
  map.reset();
  SplitRepeatUnit();
  return true;
}

// First pass marks with 0 every vertex that a kept face touches; second pass numbers the marked
// vertices in their old order. Example: with four vertices and kept faces using 0, 2 and 3, the
// map is 0→0, 1→none, 2→1, 3→2, and the result is 3.
unsigned long VemoFirstObjConvCreaseEd0::MakeMap(boost::scoped_array<unsigned long>& map) const {
  const unsigned long numVertex = m_Src->Vertex.NumVertex();
  map.reset(new unsigned long[numVertex]);
  for (unsigned long v = 0; v < numVertex; ++v) map[v] = gVemoNoElement;
  for (unsigned long s = 0; s < m_Src->Surface.NumSurface(); ++s) {
    const VemoElmObjSrcIdxFaceSet_SurfaceOne& one = m_Src->Surface[s];
    if (!VemoFirstObjConvCreaseEdCheck::IsKeepSurface(one)) continue;
    for (unsigned short j = 0; j < one.NumSurfaceVertex; ++j) map[one.VertexNo[j]] = 0;
  }
  unsigned long numUsed = 0;
  for (unsigned long v = 0; v < numVertex; ++v) {
    if (map[v] == 0) map[v] = numUsed++;
  }
  return numUsed;
}

// Starts at the second corner, since the first kept corner of a face cannot repeat an earlier one.
unsigned long VemoFirstObjConvCreaseEd0::NumRepeatUnit() const {
  unsigned long num = 0;
  for (unsigned long s = 0; s < m_Src->Surface.NumSurface(); ++s) {
    const VemoElmObjSrcIdxFaceSet_SurfaceOne& one = m_Src->Surface[s];
    if (!VemoFirstObjConvCreaseEdCheck::IsKeepSurface(one)) continue;
    for (unsigned short j = 1; j < one.NumSurfaceVertex; ++j) {
      if (IsRepeatKeepUnit(one, j)) ++num;
    }
  }
  return num;
}

// True as soon as any face is left out or loses a corner.
bool VemoFirstObjConvCreaseEd0::HasDrop() const {
  using Check = VemoFirstObjConvCreaseEdCheck;
  for (unsigned long s = 0; s < m_Src->Surface.NumSurface(); ++s) {
    const VemoElmObjSrcIdxFaceSet_SurfaceOne& one = m_Src->Surface[s];
    if (!Check::IsKeepSurface(one) || Check::NumKeepUnit(one) != one.NumSurfaceVertex) return true;
  }
  return false;
}

// An out-of-range end alone is enough to make the stage run, so ResetDst_CreaseEd can rewrite that
// end as gVemoNoElement.
bool VemoFirstObjConvCreaseEd0::IsInRangeCreaseEd() const {
  const VemoElmObjSrcIdxFaceSet_CreaseEdge* crease = m_Src->CreaseEdge();
  const unsigned long numVertex = m_Src->Vertex.NumVertex();
  for (unsigned long p = 0; p < m_Src->NumCreaseEdge(); ++p) {
    const VemoElmObjSrcIdxFaceSet_CreaseEdgeOne& pair = (*crease)[p];
    if (pair.VertexNo[0] >= numVertex || pair.VertexNo[1] >= numVertex) return false;
  }
  return true;
}

// numUnit holds the kept corner count of each kept face, in face order. The crease pair count
// stays the same, because pairs are rewritten rather than removed.
void VemoFirstObjConvCreaseEd0::ResetDst(unsigned long capacity) const {
  using Check = VemoFirstObjConvCreaseEdCheck;
  const unsigned long numSurface = m_Src->Surface.NumSurface();
  unsigned long numPair = m_Src->NumCreaseEdge();
  boost::scoped_array<unsigned short> numUnit(new unsigned short[numSurface]);
  unsigned long numKeep = 0;
  for (unsigned long s = 0; s < numSurface; ++s) {
    const VemoElmObjSrcIdxFaceSet_SurfaceOne& one = m_Src->Surface[s];
    if (Check::IsKeepSurface(one))
      numUnit[numKeep++] = static_cast<unsigned short>(Check::NumKeepUnit(one));
  }
  m_Dst->Reset(capacity, numKeep, numUnit.get(), 0, &numPair);
}

// Each used vertex moves to its new number. The count is then set to numUsed, below the capacity,
// leaving room for the copies.
void VemoFirstObjConvCreaseEd0::ResetDst_Vertex(const boost::scoped_array<unsigned long>& map,
                                                unsigned long numUsed) const {
  for (unsigned long v = 0; v < m_Src->Vertex.NumVertex(); ++v) {
    if (map[v] != gVemoNoElement) m_Dst->Vertex[map[v]] = m_Src->Vertex[v];
  }
  m_Dst->Vertex.NumVertex() = numUsed;
}

// Kept faces are visited in the same order as in ResetDst, so face numKeep matches the corner
// count it was sized with.
void VemoFirstObjConvCreaseEd0::ResetDst_Surface(
    const boost::scoped_array<unsigned long>& map) const {
  unsigned long numKeep = 0;
  for (unsigned long s = 0; s < m_Src->Surface.NumSurface(); ++s) {
    const VemoElmObjSrcIdxFaceSet_SurfaceOne& from = m_Src->Surface[s];
    if (!VemoFirstObjConvCreaseEdCheck::IsKeepSurface(from)) continue;
    unsigned long* to = m_Dst->Surface[numKeep++].VertexNo;
    for (unsigned short j = 0; j < from.NumSurfaceVertex; ++j) {
      if (!VemoFirstObjConvCreaseEdCheck::IsDropUnit(from, j)) *to++ = map[from.VertexNo[j]];
    }
  }
}

// An end past the source vertex count becomes gVemoNoElement. An end at an unused vertex gets the
// map's gVemoNoElement too.
void VemoFirstObjConvCreaseEd0::ResetDst_CreaseEd(
    const boost::scoped_array<unsigned long>& map) const {
  const unsigned long numPair = m_Src->NumCreaseEdge();
  if (numPair == 0) return;
  const VemoElmObjSrcIdxFaceSet_CreaseEdge& from = *m_Src->CreaseEdge();
  VemoElmObjSrcIdxFaceSet_CreaseEdge& to = *m_Dst->CreaseEdge();
  const unsigned long numVertex = m_Src->Vertex.NumVertex();
  for (unsigned long p = 0; p < numPair; ++p) {
    for (unsigned char end = 0; end < 2; ++end) {
      const unsigned long v = from[p].VertexNo[end];
      to[p].VertexNo[end] = v < numVertex ? map[v] : gVemoNoElement;
    }
  }
}

// Faces in order, kept corners in order: the copies follow the used vertices in that order.
// The first corner of a vertex keeps it, so a later repeat still finds it unchanged.
void VemoFirstObjConvCreaseEd0::SplitRepeatUnit() const {
  for (unsigned long s = 0; s < m_Dst->Surface.NumSurface(); ++s) {
    VemoElmObjSrcIdxFaceSet_SurfaceOne& one = m_Dst->Surface[s];
    for (unsigned short j = 1; j < one.NumSurfaceVertex; ++j) {
      if (IsRepeatKeepUnit(one, j)) {
        // Example: the face a b a c becomes a b a' c, where a' is a new vertex numbered after
        // every kept vertex.
        one.VertexNo[j] = VemoFirstObjConvCreaseEdCopy::AddVertex(*m_Dst, one.VertexNo[j]);
      }
    }
  }
}

// A kept corner repeats when an earlier kept corner of the same face names the same vertex.
// Dropped corners on either side are ignored, so a a b a counts only its last corner.
bool VemoFirstObjConvCreaseEd0::IsRepeatKeepUnit(const VemoElmObjSrcIdxFaceSet_SurfaceOne& one,
                                                 unsigned short j) {
  using Check = VemoFirstObjConvCreaseEdCheck;
  if (Check::IsDropUnit(one, j)) return false;
  for (unsigned short i = 0; i < j; ++i) {
    if (one.VertexNo[i] == one.VertexNo[j] && !Check::IsDropUnit(one, i)) return true;
  }
  return false;
}
