// VemoFirstObjConvCreaseEd0: the first cleaning stage of the first conversion: leaves out the faces
// of fewer than three vertices, drops the vertices that no other face uses, renumbers the rest in
// their order, drops a corner that repeats its neighbour's vertex and gives every face distinct
// corners.
#pragma once

#include <boost/scoped_array.hpp>

#include "elements/VemoElmObjSrcIdxFaceSet_Object.h"
#include "foundation/VemoExport.h"

// Holds the two face sets of one run (not owned); copying is refused.
class ORVALT_SDK_API VemoFirstObjConvCreaseEd0 {
 public:
  VemoFirstObjConvCreaseEd0();
  VemoFirstObjConvCreaseEd0(const VemoFirstObjConvCreaseEd0&) = delete;
  VemoFirstObjConvCreaseEd0& operator=(const VemoFirstObjConvCreaseEd0&) = delete;

  // Writes the cleaned copy of src into dst and returns true; returns false and leaves dst
  // untouched when src is already clean (every face of three vertices or more, every vertex
  // used, no face with a repeated vertex, every crease-pair end in range). A face of fewer than
  // three vertices is left out (VemoFirstObjConvCreaseEdCheck::IsKeepSurface) and the others
  // keep their order; a vertex that only such faces use is unused. A crease-pair end that no
  // kept face uses, or that is out of range, becomes gVemoNoElement. A corner that repeats the
  // vertex of the corner before it (cyclically) is dropped, so a b c c becomes the triangle
  // a b c; a kept face names three vertices, so it keeps at least 3 corners. A kept corner that
  // repeats a vertex of an earlier kept corner of its face gets a copy of that vertex, numbered
  // after the used vertices in face order. dst may have no face at all.
  bool Exec(const VemoElmObjSrcIdxFaceSet_Object& src, VemoElmObjSrcIdxFaceSet_Object& dst);

 private:
  // The new number of every vertex, gVemoNoElement for one no kept face uses; returns the used
  // count.
  unsigned long MakeMap(boost::scoped_array<unsigned long>& map) const;
  unsigned long NumRepeatUnit() const;
  // Some face is left out or drops a corner.
  bool HasDrop() const;
  bool IsInRangeCreaseEd() const;
  void ResetDst(unsigned long capacity) const;
  void ResetDst_Vertex(const boost::scoped_array<unsigned long>& map, unsigned long numUsed) const;
  void ResetDst_Surface(const boost::scoped_array<unsigned long>& map) const;
  void ResetDst_CreaseEd(const boost::scoped_array<unsigned long>& map) const;
  void SplitRepeatUnit() const;

  // Corner j of the face is kept and repeats the vertex of an earlier kept corner.
  static bool IsRepeatKeepUnit(const VemoElmObjSrcIdxFaceSet_SurfaceOne& one, unsigned short j);

  const VemoElmObjSrcIdxFaceSet_Object* m_Src;
  VemoElmObjSrcIdxFaceSet_Object* m_Dst;
};
