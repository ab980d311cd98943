// VemoElmObjSrcIdxFaceSet_Surface: the faces of the input mesh, one row of corner vertex
// numbers per face.
#pragma once

#include "elements/VemoElmObjRowRecords.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"

// One face. Plain record: VertexNo points into the owning part's rows and is not owned.
class ORVALT_SDK_API VemoElmObjSrcIdxFaceSet_SurfaceOne {
 public:
  unsigned long* VertexNo;  // the face's corner vertex numbers, in face order
  unsigned short NumSurfaceVertex;
};

// Owns the corner rows and the face records. Copying is deep (copy constructor, Reset(other),
// copy assignment): the copy's records point into the copy's own rows (VemoElmObjRowRecords).
// Copying onto itself does nothing.
class ORVALT_SDK_API VemoElmObjSrcIdxFaceSet_Surface {
 public:
  VemoElmObjSrcIdxFaceSet_Surface();
  VemoElmObjSrcIdxFaceSet_Surface(const VemoElmObjSrcIdxFaceSet_Surface& other);
  VemoElmObjSrcIdxFaceSet_Surface& operator=(const VemoElmObjSrcIdxFaceSet_Surface& other);
  ~VemoElmObjSrcIdxFaceSet_Surface() = default;

  void Reset();
  // numSurface faces, face s with numSurfaceVertex[s] corners (unset); the list is not read
  // for 0 faces. The new arrays are made before the old ones are freed.
  void Reset(unsigned long numSurface, const unsigned short* numSurfaceVertex);
  // Deep copy; does nothing when other is this part.
  void Reset(const VemoElmObjSrcIdxFaceSet_Surface& other);
  // Exchanges the contents of two parts; the rows stay where they are, so the records' row
  // pointers remain valid.
  void Swap(VemoElmObjSrcIdxFaceSet_Surface& other) noexcept;

  VemoElmObjSrcIdxFaceSet_SurfaceOne& operator[](unsigned long s) { return m_Surface[s]; }
  const VemoElmObjSrcIdxFaceSet_SurfaceOne& operator[](unsigned long s) const {
    return m_Surface[s];
  }
  unsigned long& NumSurface() { return m_Surface.Num(); }
  unsigned long NumSurface() const { return m_Surface.Num(); }

 private:
  // Declared first so that it is destroyed last: records, then the rows.
  VemoJagAry<unsigned long> m_AryVertexNo;
  VemoElmObjRowRecords<VemoElmObjSrcIdxFaceSet_SurfaceOne> m_Surface;
};
