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

  // True when every face keeps at most 25 corners, every corner names a vertex below the vertex
  // count, no vertex has more than 65,534 corners, and the vertex and corner counts leave
  // every number below the missing-value marker. Corners are counted as kept (see
  // IsDropUnit); the corners of a face that is left out (see IsKeepSurface) count for no
  // vertex. Crease pairs are not tested: a pair with an end out of range is ignored later.
  static bool Exec(const VemoElmObjSrcIdxFaceSet_Object& src);

  // The face names at least three distinct vertices. One that names fewer (a a a a, a a b b,
  // a b a b, a face written with fewer than three corners) has no area and no edge of its own:
  // the conversion leaves it out and goes on with the other faces. Dropping repeated
  // neighbours never removes the last corner of a vertex unless the face has one vertex only,
  // so the count is the same before and after the drop.
  static bool IsKeepSurface(const VemoElmObjSrcIdxFaceSet_SurfaceOne& one);

  // Corner j repeats the vertex of the corner before it (cyclically): the corner is dropped, so
  // that a quad written as a b c c is the triangle a b c. A face whose corners are all one
  // vertex drops them all.
  static bool IsDropUnit(const VemoElmObjSrcIdxFaceSet_SurfaceOne& one, unsigned short j) {
    const unsigned short n = one.NumSurfaceVertex;
    return one.VertexNo[j] == one.VertexNo[j == 0 ? n - 1 : j - 1];
  }
  // The corners of the face that are not dropped.
  static unsigned long NumKeepUnit(const VemoElmObjSrcIdxFaceSet_SurfaceOne& one);

 private:
  static bool IsValidSurface(const VemoElmObjSrcIdxFaceSet_Object& src);
  static bool IsValidNumUnit(const VemoElmObjSrcIdxFaceSet_Object& src);
};
