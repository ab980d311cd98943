// The positions of the independent-index output mesh.
#include "elements/VemoElmObjDstIdxFaceIndep_Pos.h"

// Gives the position list deep copying: the copy constructor uses the base's, and assignment and
// Reset(other) share the base's Assign, which ignores a self-copy.
VemoElmObjDstIdxFaceIndep_Pos::VemoElmObjDstIdxFaceIndep_Pos(
    const VemoElmObjDstIdxFaceIndep_Pos& other)
    : VemoElmObjDstIdxFaceIndep_VecList(other) {}

VemoElmObjDstIdxFaceIndep_Pos& VemoElmObjDstIdxFaceIndep_Pos::operator=(
    const VemoElmObjDstIdxFaceIndep_Pos& other) {
  Assign(other);
  return *this;
}

void VemoElmObjDstIdxFaceIndep_Pos::Reset(const VemoElmObjDstIdxFaceIndep_Pos& other) {
  Assign(other);
}
