// Faces of the input mesh.
#include "elements/VemoElmObjSrcIdxFaceSet_Surface.h"

#include <utility>

VemoElmObjSrcIdxFaceSet_Surface::VemoElmObjSrcIdxFaceSet_Surface() = default;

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

void VemoElmObjSrcIdxFaceSet_Surface::Reset() {
  m_Surface.Reset();
  m_AryVertexNo.Reset();
}

// The new rows and records are made first; swapping the rows in keeps their blocks where they
// are, so the records' row pointers stay valid.
void VemoElmObjSrcIdxFaceSet_Surface::Reset(unsigned long numSurface,
                                            const unsigned short* numSurfaceVertex) {
  // Example: numSurface 2 with numSurfaceVertex {3, 4} gives rows of 3 and 4 slots. Face 0 then
  // points at the first row and records 3 corners.
  VemoJagAry<unsigned long> rows(numSurface, numSurfaceVertex);
  m_Surface.Make(numSurface, [&](VemoElmObjSrcIdxFaceSet_SurfaceOne& one, unsigned long s) {
    one.VertexNo = rows[s].Get();
    one.NumSurfaceVertex = numSurfaceVertex[s];
  });
  // The old rows move into the local and are freed at return, after the records no longer point at
  // them.
  m_AryVertexNo.Swap(rows);
}

void VemoElmObjSrcIdxFaceSet_Surface::Reset(const VemoElmObjSrcIdxFaceSet_Surface& other) {
  if (&other == this) return;
  // The copied records would still point into other's rows. The lambda repoints each record s at
  // row s of this copy.
  VemoJagAry<unsigned long> rows(other.m_AryVertexNo);
  m_Surface.Copy(other.m_Surface, [&](VemoElmObjSrcIdxFaceSet_SurfaceOne& one, unsigned long s) {
    one.VertexNo = rows[s].Get();
  });
  m_AryVertexNo.Swap(rows);
}

void VemoElmObjSrcIdxFaceSet_Surface::Swap(VemoElmObjSrcIdxFaceSet_Surface& other) noexcept {
  // Rows and records are exchanged together, so each record keeps pointing into rows owned by the
  // same part.
  m_AryVertexNo.Swap(other.m_AryVertexNo);
  m_Surface.Swap(other.m_Surface);
}
