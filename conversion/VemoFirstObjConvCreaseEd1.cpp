// Fold-vertex stage of the first conversion: fold vertices.
#include "conversion/VemoFirstObjConvCreaseEd1.h"

#include "conversion/VemoFirstObjConvCreaseEdCopy.h"

VemoFirstObjConvCreaseEd1::VemoFirstObjConvCreaseEd1()
    : m_Src(nullptr), m_Fan(nullptr), m_Dst(nullptr) {}

bool VemoFirstObjConvCreaseEd1::Exec(const VemoElmObjSrcIdxFaceSet_Object& src,
                                     const VemoFirstObjConvCreaseEdFan& fan,
                                     VemoElmObjSrcIdxFaceSet_Object& dst) {
  m_Src = &src;
  m_Fan = &fan;
  m_Dst = &dst;
  const unsigned long numFold = NumFoldVertex();
  if (numFold == 0) return false;
  VemoFirstObjConvCreaseEdCopy::ResetDst(src, src.Vertex.NumVertex() + numFold, dst);
  AddVertex();
  return true;
}

bool VemoFirstObjConvCreaseEd1::IsFoldVertex(unsigned long v) const {
  if (m_Fan->NumCorner(v) != 2) return false;
  const VemoFirstObjConvCreaseEdFan::TmpCornerDt* row = m_Fan->Corner(v);
  return m_Fan->PrevVertexNo(row[0]) == m_Fan->NextVertexNo(row[1]) &&
         m_Fan->NextVertexNo(row[0]) == m_Fan->PrevVertexNo(row[1]) &&
         IsReversedPair(row[0], row[1]);
}

// Read forwards from corner a and backwards from corner b, both faces name the same points.
// Points, not vertex numbers: a copy made by an earlier split keeps the position of its vertex,
// so a pillow that a split has already opened in part still counts as one.
bool VemoFirstObjConvCreaseEd1::IsReversedPair(
    const VemoFirstObjConvCreaseEdFan::TmpCornerDt& a,
    const VemoFirstObjConvCreaseEdFan::TmpCornerDt& b) const {
  const VemoElmObjSrcIdxFaceSet_SurfaceOne& fa = m_Src->Surface[a.SurfaceNo];
  const VemoElmObjSrcIdxFaceSet_SurfaceOne& fb = m_Src->Surface[b.SurfaceNo];
  const unsigned short n = fa.NumSurfaceVertex;
  if (fb.NumSurfaceVertex != n) return false;
  unsigned short ja = a.UnitNo;
  unsigned short jb = b.UnitNo;
  for (unsigned short k = 0; k < n; ++k) {
    const VemoVec3& pa = m_Src->Vertex[fa.VertexNo[ja]];
    const VemoVec3& pb = m_Src->Vertex[fb.VertexNo[jb]];
    if (pa.X() != pb.X() || pa.Y() != pb.Y() || pa.Z() != pb.Z()) return false;
    ja = ja + 1 == n ? 0 : static_cast<unsigned short>(ja + 1);
    jb = jb == 0 ? static_cast<unsigned short>(n - 1) : static_cast<unsigned short>(jb - 1);
  }
  return true;
}

unsigned long VemoFirstObjConvCreaseEd1::NumFoldVertex() const {
  unsigned long num = 0;
  for (unsigned long v = 0; v < m_Src->Vertex.NumVertex(); ++v) {
    if (IsFoldVertex(v)) ++num;
  }
  return num;
}

void VemoFirstObjConvCreaseEd1::AddVertex() const {
  for (unsigned long v = 0; v < m_Src->Vertex.NumVertex(); ++v) {
    if (!IsFoldVertex(v)) continue;
    const VemoFirstObjConvCreaseEdFan::TmpCornerDt& second = m_Fan->Corner(v)[1];
    m_Dst->Surface[second.SurfaceNo].VertexNo[second.UnitNo] =
        VemoFirstObjConvCreaseEdCopy::AddVertex(*m_Dst, v);
  }
}
