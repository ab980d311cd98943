// Face part of the shared-vertex output mesh: the vertex numbers of every face.
#pragma once

#include "elements/VemoElmObjDstIdxFaceShare_Store.h"
#include "foundation/VemoExport.h"

// One face: its row of vertex numbers (inside the owning part, not owned) and its corner count.
class ORVALT_SDK_API VemoElmObjDstIdxFaceShare_SurfaceOne {
 public:
  unsigned long* VertexNo;  // one output vertex number per corner
  unsigned short NumSurfaceVertex;
};

// Owns the vertex numbers of all faces, back to back in face order. A mesh of triangles only
// (what the last conversion writes) holds nothing else, 3 numbers per face; a mesh with faces
// of other corner counts also holds where each face's row starts. The face records are made on
// demand by operator[], so they take no storage. Sizing keeps the storage it has when the new
// layout fits, so repeated conversions into one mesh take no fresh memory. Copying is deep
// (copy constructor, Reset(other), copy assignment) and copies only what the mesh holds;
// copying a part onto itself does nothing.
class ORVALT_SDK_API VemoElmObjDstIdxFaceShare_Surface {
 public:
  VemoElmObjDstIdxFaceShare_Surface();
  VemoElmObjDstIdxFaceShare_Surface(const VemoElmObjDstIdxFaceShare_Surface& other);
  VemoElmObjDstIdxFaceShare_Surface& operator=(const VemoElmObjDstIdxFaceShare_Surface& other);
  ~VemoElmObjDstIdxFaceShare_Surface() = default;

  // The record of face s, by value: its row and corner count. Writing through VertexNo writes
  // the part (also for a const part, as through a record's row pointer); the row stays valid
  // until the part is sized, copied into or destroyed.
  VemoElmObjDstIdxFaceShare_SurfaceOne operator[](unsigned long s) const {
    unsigned long* const rows = m_VertexNo.Get();
    if (m_Start == nullptr) return {rows + 3 * s, 3};
    return {rows + m_Start[s], static_cast<unsigned short>(m_Start[s + 1] - m_Start[s])};
  }
  unsigned long NumSurface() const { return m_NumSurface; }
  // The rows of all faces back to back in face order (face s of a triangle mesh at 3 s).
  unsigned long* AryVertexNo() { return m_VertexNo.Get(); }
  const unsigned long* AryVertexNo() const { return m_VertexNo.Get(); }

  // Frees everything, the kept storage included.
  void Reset();
  // numSurface faces, face s with numSurfaceVertex[s] corners (vertex numbers unset); the list
  // is not read for 0 faces. Storage that is too small is replaced, the new arrays made before
  // the old ones are freed.
  void Reset(unsigned long numSurface, unsigned short* const numSurfaceVertex);
  // numSurface triangles (vertex numbers unset), sized as above without a list of counts.
  void Reset_Tri(unsigned long numSurface);
  // Deep copy; does nothing when other is this part.
  void Reset(const VemoElmObjDstIdxFaceShare_Surface& other);

 private:
  // Makes the storage hold numVertexNo vertex numbers and, with hasStart, numSurface + 1 row
  // starts; sets the count and shows the starts only with hasStart.
  void Reserve(unsigned long numSurface, unsigned long numVertexNo, bool hasStart);

  VemoElmObjDstIdxFaceShare_Store<unsigned long> m_VertexNo;  // all rows, back to back
  VemoElmObjDstIdxFaceShare_Store<unsigned long> m_StartAry;  // row starts, kept while unused
  unsigned long* m_Start;  // the row starts while faces of other than 3 corners are held, or null
  unsigned long m_NumSurface;
};
