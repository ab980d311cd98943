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
         m_Fan->NextVertexNo(row[0]) == m_Fan->PrevVertexNo(row[1]);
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
