// Faces of the input mesh.
#include "elements/VemoElmObjSrcIdxFaceSet_Surface.h"

#include <memory>
#include <utility>

namespace {
VemoElmObjSrcIdxFaceSet_SurfaceOne* NewRecords(unsigned long n) {
  return n == 0 ? nullptr : new VemoElmObjSrcIdxFaceSet_SurfaceOne[n];
}
}  // namespace

VemoElmObjSrcIdxFaceSet_Surface::VemoElmObjSrcIdxFaceSet_Surface()
    : m_Surface(nullptr), m_NumSurface(0) {}

VemoElmObjSrcIdxFaceSet_Surface::VemoElmObjSrcIdxFaceSet_Surface(
    const VemoElmObjSrcIdxFaceSet_Surface& other)
    : VemoElmObjSrcIdxFaceSet_Surface() {
  Reset(other);
}

VemoElmObjSrcIdxFaceSet_Surface& VemoElmObjSrcIdxFaceSet_Surface::operator=(
    const VemoElmObjSrcIdxFaceSet_Surface& other) {
  Reset(other);
  return *this;
}

VemoElmObjSrcIdxFaceSet_Surface::~VemoElmObjSrcIdxFaceSet_Surface() { delete[] m_Surface; }

void VemoElmObjSrcIdxFaceSet_Surface::Reset() {
  delete[] m_Surface;
  m_Surface = nullptr;
  m_NumSurface = 0;
  m_AryVertexNo.Reset();
}

// The new rows and records are made first; swapping the rows in keeps their blocks where they
// are, so the records' row pointers stay valid.
void VemoElmObjSrcIdxFaceSet_Surface::Reset(unsigned long numSurface,
                                            const unsigned short* numSurfaceVertex) {
  VemoJagAry<unsigned long> rows(numSurface, numSurfaceVertex);
  std::unique_ptr<VemoElmObjSrcIdxFaceSet_SurfaceOne[]> records(NewRecords(numSurface));
  for (unsigned long s = 0; s < numSurface; ++s) {
    records[s].VertexNo = rows[s].Get();
    records[s].NumSurfaceVertex = numSurfaceVertex[s];
  }
  delete[] m_Surface;
  m_Surface = records.release();
  m_NumSurface = numSurface;
  m_AryVertexNo.Swap(rows);
}

void VemoElmObjSrcIdxFaceSet_Surface::Reset(const VemoElmObjSrcIdxFaceSet_Surface& other) {
  if (&other == this) return;
  VemoJagAry<unsigned long> rows(other.m_AryVertexNo);
  std::unique_ptr<VemoElmObjSrcIdxFaceSet_SurfaceOne[]> records(NewRecords(other.m_NumSurface));
  for (unsigned long s = 0; s < other.m_NumSurface; ++s) {
    records[s].VertexNo = rows[s].Get();
    records[s].NumSurfaceVertex = other.m_Surface[s].NumSurfaceVertex;
  }
  delete[] m_Surface;
  m_Surface = records.release();
  m_NumSurface = other.m_NumSurface;
  m_AryVertexNo.Swap(rows);
}

void VemoElmObjSrcIdxFaceSet_Surface::Swap(VemoElmObjSrcIdxFaceSet_Surface& other) noexcept {
  m_AryVertexNo.Swap(other.m_AryVertexNo);
  std::swap(m_Surface, other.m_Surface);
  std::swap(m_NumSurface, other.m_NumSurface);
}
