// Face part of the shared-vertex output mesh: the vertex numbers of every face.
#pragma once

#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"

// One face. Plain record: the row pointer points into the owning part's rows and is not owned.
class ORVALT_SDK_API VemoElmObjDstIdxFaceShare_SurfaceOne {
 public:
  unsigned long* VertexNo;  // one output vertex number per corner
  unsigned short NumSurfaceVertex;
};

// Owns the vertex-number rows and the face records. Copying is deep (copy constructor,
// Reset(other), copy assignment): the copy's records point into the copy's own rows. Copying
// a part onto itself does nothing.
class ORVALT_SDK_API VemoElmObjDstIdxFaceShare_Surface {
 public:
  VemoElmObjDstIdxFaceShare_Surface();
  VemoElmObjDstIdxFaceShare_Surface(const VemoElmObjDstIdxFaceShare_Surface& other);
  VemoElmObjDstIdxFaceShare_Surface& operator=(const VemoElmObjDstIdxFaceShare_Surface& other);
  ~VemoElmObjDstIdxFaceShare_Surface();

  VemoElmObjDstIdxFaceShare_SurfaceOne& operator[](unsigned long s) { return m_Surface[s]; }
  const VemoElmObjDstIdxFaceShare_SurfaceOne& operator[](unsigned long s) const {
    return m_Surface[s];
  }
  unsigned long NumSurface() const { return m_NumSurface; }
  const VemoJagAry<unsigned long>& AryVertexNo() const { return m_AryVertexNo; }

  void Reset();
  // numSurface faces, face s with numSurfaceVertex[s] corners (vertex numbers unset); the list
  // is not read for 0 faces. The new arrays are made before the old ones are freed.
  void Reset(unsigned long numSurface, unsigned short* const numSurfaceVertex);
  // Deep copy; does nothing when other is this part.
  void Reset(const VemoElmObjDstIdxFaceShare_Surface& other);

 private:
  VemoJagAry<unsigned long> m_AryVertexNo;
  VemoElmObjDstIdxFaceShare_SurfaceOne* m_Surface;
  unsigned long m_NumSurface;
};
