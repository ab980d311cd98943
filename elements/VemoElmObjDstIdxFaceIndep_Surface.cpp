// Face part of the independent-index output mesh.
#include "elements/VemoElmObjDstIdxFaceIndep_Surface.h"

VemoElmObjDstIdxFaceIndep_Surface::VemoElmObjDstIdxFaceIndep_Surface() = default;

VemoElmObjDstIdxFaceIndep_Surface::VemoElmObjDstIdxFaceIndep_Surface(
    const VemoElmObjDstIdxFaceIndep_Surface& other)
    : VemoElmObjDstIdxFaceIndep_Surface() {
  Reset(other);
}

VemoElmObjDstIdxFaceIndep_Surface& VemoElmObjDstIdxFaceIndep_Surface::operator=(
    const VemoElmObjDstIdxFaceIndep_Surface& other) {
  Reset(other);
  return *this;
}

void VemoElmObjDstIdxFaceIndep_Surface::Reset() {
  m_Surface.Reset();
  m_AryPosNo.Reset();
  m_AryNormalNo.Reset();
}

// The new rows and records are made first, the rows swapped in last (their blocks stay where
// they are, so the records' row pointers stay valid).
void VemoElmObjDstIdxFaceIndep_Surface::Reset(unsigned long numSurface,
                                              unsigned short* const numSurfaceVertex) {
  VemoJagAry<unsigned long> posNo(numSurface, numSurfaceVertex);
  VemoJagAry<unsigned long> normalNo(numSurface, numSurfaceVertex);
  m_Surface.Make(numSurface, [&](VemoElmObjDstIdxFaceIndep_SurfaceOne& one, unsigned long s) {
    one.PosNo = posNo[s].Get();
    one.NormalNo = normalNo[s].Get();
    one.NumSurfaceVertex = numSurfaceVertex[s];
  });
  m_AryPosNo.Swap(posNo);
  m_AryNormalNo.Swap(normalNo);
}

void VemoElmObjDstIdxFaceIndep_Surface::Reset(const VemoElmObjDstIdxFaceIndep_Surface& other) {
  if (&other == this) return;
  VemoJagAry<unsigned long> posNo(other.m_AryPosNo);
  VemoJagAry<unsigned long> normalNo(other.m_AryNormalNo);
  m_Surface.Copy(other.m_Surface, [&](VemoElmObjDstIdxFaceIndep_SurfaceOne& one, unsigned long s) {
    one.PosNo = posNo[s].Get();
    one.NormalNo = normalNo[s].Get();
  });
  m_AryPosNo.Swap(posNo);
  m_AryNormalNo.Swap(normalNo);
}
