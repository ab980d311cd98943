// Face part of the independent-index output mesh.
#include "elements/VemoElmObjDstIdxFaceIndep_Surface.h"

#include <memory>

VemoElmObjDstIdxFaceIndep_Surface::VemoElmObjDstIdxFaceIndep_Surface()
    : m_Surface(nullptr), m_NumSurface(0) {}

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

VemoElmObjDstIdxFaceIndep_Surface::~VemoElmObjDstIdxFaceIndep_Surface() { delete[] m_Surface; }

void VemoElmObjDstIdxFaceIndep_Surface::Reset() {
  delete[] m_Surface;
  m_Surface = nullptr;
  m_NumSurface = 0;
  m_AryPosNo.Reset();
  m_AryNormalNo.Reset();
}

void VemoElmObjDstIdxFaceIndep_Surface::Reset(unsigned long numSurface,
                                              unsigned short* const numSurfaceVertex) {
  VemoJagAry<unsigned long> posNo(numSurface, numSurfaceVertex);
  VemoJagAry<unsigned long> normalNo(numSurface, numSurfaceVertex);
  Adopt(posNo, normalNo, numSurface, numSurfaceVertex);
}

// The corner counts of the copy are its rows' lengths.
void VemoElmObjDstIdxFaceIndep_Surface::Reset(const VemoElmObjDstIdxFaceIndep_Surface& other) {
  if (&other == this) return;
  VemoJagAry<unsigned long> posNo(other.m_AryPosNo);
  VemoJagAry<unsigned long> normalNo(other.m_AryNormalNo);
  std::unique_ptr<unsigned short[]> counts(
      other.m_NumSurface == 0 ? nullptr : new unsigned short[other.m_NumSurface]);
  for (unsigned long s = 0; s < other.m_NumSurface; ++s) {
    counts[s] = other.m_Surface[s].NumSurfaceVertex;
  }
  Adopt(posNo, normalNo, other.m_NumSurface, counts.get());
}

void VemoElmObjDstIdxFaceIndep_Surface::Adopt(VemoJagAry<unsigned long>& posNo,
                                              VemoJagAry<unsigned long>& normalNo,
                                              unsigned long numSurface,
                                              const unsigned short* numSurfaceVertex) {
  std::unique_ptr<VemoElmObjDstIdxFaceIndep_SurfaceOne[]> surface(
      numSurface == 0 ? nullptr : new VemoElmObjDstIdxFaceIndep_SurfaceOne[numSurface]);
  for (unsigned long s = 0; s < numSurface; ++s) {
    surface[s].PosNo = posNo[s].Get();
    surface[s].NormalNo = normalNo[s].Get();
    surface[s].NumSurfaceVertex = numSurfaceVertex[s];
  }

  delete[] m_Surface;
  m_Surface = surface.release();
  m_NumSurface = numSurface;
  m_AryPosNo.Swap(posNo);
  m_AryNormalNo.Swap(normalNo);
}
