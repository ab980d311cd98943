// Face part of the independent-index output mesh: per face corner a position number and a
// normal number.
#pragma once

#include "elements/VemoElmObjRowRecords.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"

// One face. Plain record: the row pointers point into the owning part's rows and are not owned.
class ORVALT_SDK_API VemoElmObjDstIdxFaceIndep_SurfaceOne {
 public:
  unsigned long* PosNo;     // one position number per corner
  unsigned long* NormalNo;  // one normal number per corner
  unsigned short NumSurfaceVertex;
};

// Owns both number rows of every face (of the same lengths) and the face records. Copying is
// deep (copy constructor, Reset(other), copy assignment): the copy's records point into the
// copy's own rows (VemoElmObjRowRecords). Copying a part onto itself does nothing.
class ORVALT_SDK_API VemoElmObjDstIdxFaceIndep_Surface {
 public:
  VemoElmObjDstIdxFaceIndep_Surface();
  VemoElmObjDstIdxFaceIndep_Surface(const VemoElmObjDstIdxFaceIndep_Surface& other);
  VemoElmObjDstIdxFaceIndep_Surface& operator=(const VemoElmObjDstIdxFaceIndep_Surface& other);
  ~VemoElmObjDstIdxFaceIndep_Surface() = default;

  VemoElmObjDstIdxFaceIndep_SurfaceOne& operator[](unsigned long s) { return m_Surface[s]; }
  const VemoElmObjDstIdxFaceIndep_SurfaceOne& operator[](unsigned long s) const {
    return m_Surface[s];
  }
  unsigned long NumSurface() const { return m_Surface.Num(); }
  const VemoJagAry<unsigned long>& AryPosNo() const { return m_AryPosNo; }
  const VemoJagAry<unsigned long>& AryNormalNo() const { return m_AryNormalNo; }

  void Reset();
  // numSurface faces, face s with numSurfaceVertex[s] corners in both rows (numbers unset); the
  // list is not read for 0 faces. The new arrays are made before the old ones are freed.
  void Reset(unsigned long numSurface, unsigned short* const numSurfaceVertex);
  // Deep copy; does nothing when other is this part.
  void Reset(const VemoElmObjDstIdxFaceIndep_Surface& other);

 private:
  VemoJagAry<unsigned long> m_AryPosNo;
  VemoJagAry<unsigned long> m_AryNormalNo;
  VemoElmObjRowRecords<VemoElmObjDstIdxFaceIndep_SurfaceOne> m_Surface;
};
