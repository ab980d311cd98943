// Face part of the shared-vertex output mesh.
#include "elements/VemoElmObjDstIdxFaceShare_Surface.h"

#include <memory>

VemoElmObjDstIdxFaceShare_Surface::VemoElmObjDstIdxFaceShare_Surface()
    : m_Surface(nullptr), m_NumSurface(0) {}

VemoElmObjDstIdxFaceShare_Surface::VemoElmObjDstIdxFaceShare_Surface(
    const VemoElmObjDstIdxFaceShare_Surface& other)
    : VemoElmObjDstIdxFaceShare_Surface() {
  Reset(other);
}

VemoElmObjDstIdxFaceShare_Surface& VemoElmObjDstIdxFaceShare_Surface::operator=(
    const VemoElmObjDstIdxFaceShare_Surface& other) {
  Reset(other);
  return *this;
}

// The records go first, then the rows (the jagged array member frees its block and index).
VemoElmObjDstIdxFaceShare_Surface::~VemoElmObjDstIdxFaceShare_Surface() { delete[] m_Surface; }

void VemoElmObjDstIdxFaceShare_Surface::Reset() {
  delete[] m_Surface;
  m_Surface = nullptr;
  m_NumSurface = 0;
  m_AryVertexNo.Reset();
}

void VemoElmObjDstIdxFaceShare_Surface::Reset(unsigned long numSurface,
                                              unsigned short* const numSurfaceVertex) {
  VemoJagAry<unsigned long> vertexNo(numSurface, numSurfaceVertex);
  std::unique_ptr<VemoElmObjDstIdxFaceShare_SurfaceOne[]> surface(
      numSurface == 0 ? nullptr : new VemoElmObjDstIdxFaceShare_SurfaceOne[numSurface]);
  for (unsigned long s = 0; s < numSurface; ++s) {
    surface[s].VertexNo = vertexNo[s].Get();
    surface[s].NumSurfaceVertex = numSurfaceVertex[s];
  }

  delete[] m_Surface;
  m_Surface = surface.release();
  m_NumSurface = numSurface;
  m_AryVertexNo.Swap(vertexNo);
}

void VemoElmObjDstIdxFaceShare_Surface::Reset(const VemoElmObjDstIdxFaceShare_Surface& other) {
  if (&other == this) return;
  VemoJagAry<unsigned long> vertexNo(other.m_AryVertexNo);
  const unsigned long num = other.m_NumSurface;
  std::unique_ptr<VemoElmObjDstIdxFaceShare_SurfaceOne[]> surface(
      num == 0 ? nullptr : new VemoElmObjDstIdxFaceShare_SurfaceOne[num]);
  for (unsigned long s = 0; s < num; ++s) {
    surface[s].VertexNo = vertexNo[s].Get();
    surface[s].NumSurfaceVertex = other.m_Surface[s].NumSurfaceVertex;
  }

  delete[] m_Surface;
  m_Surface = surface.release();
  m_NumSurface = num;
  m_AryVertexNo.Swap(vertexNo);
}
