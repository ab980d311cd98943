// VemoFirstObjConvCreaseEd1: the fold-vertex stage of the first conversion: splits fold vertices,
// where two faces that lie on each other reversed (a two-sided pillow) meet a vertex along both
// of its edges.
#pragma once

#include "conversion/VemoFirstObjConvCreaseEdFan.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object.h"
#include "foundation/VemoExport.h"

// Holds the face sets and corner lists of one run (not owned); copying is refused.
class ORVALT_SDK_API VemoFirstObjConvCreaseEd1 {
 public:
  VemoFirstObjConvCreaseEd1();
  VemoFirstObjConvCreaseEd1(const VemoFirstObjConvCreaseEd1&) = delete;
  VemoFirstObjConvCreaseEd1& operator=(const VemoFirstObjConvCreaseEd1&) = delete;

  // fan holds the corner lists of src. Writes src with its fold vertices split into dst and
  // returns true; returns false and leaves dst untouched when src has no fold vertex. Every
  // fold vertex, in vertex order, gets a copy numbered from the vertex count of src up, and
  // its second corner (in face order) is moved to the copy. Crease pairs are kept.
  bool Exec(const VemoElmObjSrcIdxFaceSet_Object& src, const VemoFirstObjConvCreaseEdFan& fan,
            VemoElmObjSrcIdxFaceSet_Object& dst);

 private:
  // Exactly two corners, the first's previous vertex the second's next and the first's next
  // vertex the second's previous, and the second face the first one read backwards. Two faces
  // that share just the two edges at v (a vertex added on an edge between two faces) are an
  // ordinary part of the surface: v is kept, so that both faces stay joined along both edges.
  bool IsFoldVertex(unsigned long v) const;
  bool IsReversedPair(const VemoFirstObjConvCreaseEdFan::TmpCornerDt& a,
                      const VemoFirstObjConvCreaseEdFan::TmpCornerDt& b) const;
  unsigned long NumFoldVertex() const;
  void AddVertex() const;

  const VemoElmObjSrcIdxFaceSet_Object* m_Src;
  const VemoFirstObjConvCreaseEdFan* m_Fan;
  VemoElmObjSrcIdxFaceSet_Object* m_Dst;
};
