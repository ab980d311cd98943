// Face part of the shared-vertex output mesh.
#include "elements/VemoElmObjDstIdxFaceShare_Surface.h"

#include <algorithm>
#include <utility>

VemoElmObjDstIdxFaceShare_Surface::VemoElmObjDstIdxFaceShare_Surface()
    : m_Start(nullptr), m_NumSurface(0) {}

VemoElmObjDstIdxFaceShare_Surface::VemoElmObjDstIdxFaceShare_Surface(
    const VemoElmObjDstIdxFaceShare_Surface& other)
    : VemoElmObjDstIdxFaceShare_Surface() {
  // Delegation leaves this part empty first, so Reserve finds no kept storage and makes fresh
  // arrays sized to other.
  Reset(other);
}

VemoElmObjDstIdxFaceShare_Surface& VemoElmObjDstIdxFaceShare_Surface::operator=(
    const VemoElmObjDstIdxFaceShare_Surface& other) {
  Reset(other);
  return *this;
}

void VemoElmObjDstIdxFaceShare_Surface::Reset() {
  m_StartAry.Reset();
  m_VertexNo.Reset();
  m_Start = nullptr;
  m_NumSurface = 0;
}

// Rows of three corners each need no starts.
void VemoElmObjDstIdxFaceShare_Surface::Reset(unsigned long numSurface,
                                              unsigned short* const numSurfaceVertex) {
  unsigned long numVertexNo = 0;
  bool isTri = true;
  // One pass totals the corners and tests for all-triangles; with no faces isTri stays true, so no
  // starts are made and the list is never read.
  for (unsigned long s = 0; s < numSurface; ++s) {
    numVertexNo += numSurfaceVertex[s];
    isTri = isTri && numSurfaceVertex[s] == 3;
  }
  Reserve(numSurface, numVertexNo, !isTri);
  // A triangle mesh needs no starts: operator[] finds face s at 3 s.
  if (isTri) return;
  unsigned long start = 0;
  // Starts are running sums: counts {3, 4} give starts 0, 3 and the end 7, so face 1 has 7 - 3 = 4
  // corners.
  for (unsigned long s = 0; s < numSurface; ++s) {
    m_Start[s] = start;
    start += numSurfaceVertex[s];
  }
  m_Start[numSurface] = start;
}

void VemoElmObjDstIdxFaceShare_Surface::Reset_Tri(unsigned long numSurface) {
  Reserve(numSurface, 3 * numSurface, false);
}

void VemoElmObjDstIdxFaceShare_Surface::Reset(const VemoElmObjDstIdxFaceShare_Surface& other) {
  if (&other == this) return;
  const unsigned long num = other.m_NumSurface;
  // Without starts each face has 3 numbers; with them the end start is the total.
  const unsigned long numVertexNo = other.m_Start ? other.m_Start[num] : 3 * num;
  Reserve(num, numVertexNo, other.m_Start != nullptr);
  std::copy(other.m_VertexNo.Get(), other.m_VertexNo.Get() + numVertexNo, m_VertexNo.Get());
  if (m_Start) std::copy(other.m_Start, other.m_Start + num + 1, m_Start);
}

void VemoElmObjDstIdxFaceShare_Surface::Reserve(unsigned long numSurface, unsigned long numVertexNo,
                                                bool hasStart) {
  // Both arrays are made before either is kept, so a failed second allocation leaves the old
  // arrays and counts as they were.
  auto vertexNo = m_VertexNo.Fresh(numVertexNo);
  auto start = hasStart ? m_StartAry.Fresh(numSurface + 1) : nullptr;
  m_VertexNo.Keep(std::move(vertexNo), numVertexNo);
  m_StartAry.Keep(std::move(start), numSurface + 1);
  m_NumSurface = numSurface;
  m_Start = hasStart ? m_StartAry.Get() : nullptr;
}
