// VemoFirstObjConvCreaseEdCopy: the copy rule shared by the splitting stages of the first
// conversion: a face set copied with spare room for vertex copies, and the appending of a copy.
#pragma once

#include "elements/VemoElmObjSrcIdxFaceSet_Object.h"
#include "foundation/VemoExport.h"

// Holds nothing; its operations are static.
class ORVALT_SDK_API VemoFirstObjConvCreaseEdCopy {
 public:
  // Sizes dst for capacity vertices with the faces and corner counts of src, smoothing kind 0
  // and the crease pairs of src (none when src has no crease pairs), then copies the positions,
  // the corners and the pairs. The vertex count of dst is that of src until copies are added;
  // capacity is at least that count.
  static void ResetDst(const VemoElmObjSrcIdxFaceSet_Object& src, unsigned long capacity,
                       VemoElmObjSrcIdxFaceSet_Object& dst);

  // Appends a copy of vertex v of dst (same position) and returns its number. The room was
  // made by ResetDst.
  static unsigned long AddVertex(VemoElmObjSrcIdxFaceSet_Object& dst, unsigned long v);
};
