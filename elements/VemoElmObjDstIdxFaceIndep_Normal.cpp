// The normals of the independent-index output mesh.
#include "elements/VemoElmObjDstIdxFaceIndep_Normal.h"

// Gives the normal list deep copying: construction uses the base's copy constructor, while
// assignment and Reset(other) both go through the base's Assign, which skips a self-copy.
VemoElmObjDstIdxFaceIndep_Normal::VemoElmObjDstIdxFaceIndep_Normal(
    const VemoElmObjDstIdxFaceIndep_Normal& other)
    : VemoElmObjDstIdxFaceIndep_VecList(other) {}

VemoElmObjDstIdxFaceIndep_Normal& VemoElmObjDstIdxFaceIndep_Normal::operator=(
    const VemoElmObjDstIdxFaceIndep_Normal& other) {
  Assign(other);
  return *this;
}

void VemoElmObjDstIdxFaceIndep_Normal::Reset(const VemoElmObjDstIdxFaceIndep_Normal& other) {
  Assign(other);
}
