// VemoFirstObjConvCreaseEdCheck: the test that decides whether a client's input mesh can be
// converted at all; the first conversion turns a mesh that fails it into an empty result.
#pragma once

#include "elements/VemoElmObjSrcIdxFaceSet_Object.h"
#include "foundation/VemoExport.h"

// Holds nothing; its operations are static.
class ORVALT_SDK_API VemoFirstObjConvCreaseEdCheck {
 public:
  // Most corners a face may have: the slot numbers of later stages hold 25 sides.
  static constexpr unsigned short gMaxSurfaceVertex = 25;
  // Most corners a vertex may have: its ring holds one connection more, in 16 bits.
  static constexpr unsigned long gMaxVertexUnit = 65534;

  // True when every face has 3 to 25 corners, every corner names a vertex below the vertex
  // count, no vertex has more than 65,534 corners, and the vertex and corner counts leave
  // every number below the missing-value marker. Crease pairs are not tested: a pair with an
  // end out of range is ignored later.
  static bool Exec(const VemoElmObjSrcIdxFaceSet_Object& src);

 private:
  static bool IsValidSurface(const VemoElmObjSrcIdxFaceSet_Object& src);
  static bool IsValidNumUnit(const VemoElmObjSrcIdxFaceSet_Object& src);
};
