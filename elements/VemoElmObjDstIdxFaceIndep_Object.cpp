// Independent-index output mesh object: sizing and copying delegate to the three parts.
#include "elements/VemoElmObjDstIdxFaceIndep_Object.h"

// Sizes, clears and deep-copies the independent-index mesh by handing each call to its position,
// normal and face parts, in that order. The parts share no state: each holds its own arrays and
// counts.
VemoElmObjDstIdxFaceIndep_Object::VemoElmObjDstIdxFaceIndep_Object(
    const VemoElmObjDstIdxFaceIndep_Object& other)
    : Pos(other.Pos), Normal(other.Normal), Surface(other.Surface) {}

VemoElmObjDstIdxFaceIndep_Object& VemoElmObjDstIdxFaceIndep_Object::operator=(
    const VemoElmObjDstIdxFaceIndep_Object& other) {
  Reset(other);
  return *this;
}

void VemoElmObjDstIdxFaceIndep_Object::Reset() {
  Pos.Reset();
  Normal.Reset();
  Surface.Reset();
}

void VemoElmObjDstIdxFaceIndep_Object::Reset(unsigned long numPos, unsigned long posInnerStart,
                                             unsigned long numNormal,
                                             unsigned long normalInnerStart,
                                             unsigned long numSurface,
                                             unsigned short* const numSurfaceVertex) {
  // If a later part's sizing throws, the parts before it keep their new sizes.
  Pos.Reset(numPos, posInnerStart);
  Normal.Reset(numNormal, normalInnerStart);
  Surface.Reset(numSurface, numSurfaceVertex);
}

void VemoElmObjDstIdxFaceIndep_Object::Reset(const VemoElmObjDstIdxFaceIndep_Object& other) {
  // The self-check saves three part copies, although each part also ignores a self-copy.
  if (&other == this) return;
  Pos.Reset(other.Pos);
  Normal.Reset(other.Normal);
  Surface.Reset(other.Surface);
}
