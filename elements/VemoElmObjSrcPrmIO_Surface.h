// Surface part of the patch exchange object: per surface its corner units (edge and
// direction), its kind and its inner slots.
#pragma once

#include "elements/VemoElmObjCountInfo.h"
#include "elements/VemoElmObjRowRecords.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"
#include "foundation/VemoVec3.h"

// One corner of a surface: the edge from this corner to the next and its direction.
class ORVALT_SDK_API VemoElmObjSrcPrmIO_SurfaceUnit {
 public:
  VemoElmObjSrcPrmIO_SurfaceUnit() = default;
  VemoElmObjSrcPrmIO_SurfaceUnit(const VemoElmObjSrcPrmIO_SurfaceUnit&) = default;
  VemoElmObjSrcPrmIO_SurfaceUnit& operator=(const VemoElmObjSrcPrmIO_SurfaceUnit&) = default;

  unsigned long EdgeNo;
  bool IsRevEdge;  // the surface runs along the edge from end 1 to end 0
};

// One surface. Plain record: the row pointers point into the owning part's rows.
class ORVALT_SDK_API VemoElmObjSrcPrmIO_SurfaceOne {
 public:
  VemoElmObjSrcPrmIO_SurfaceUnit* Unit;  // one per corner, in face order
  unsigned short NumSurfaceVertex;
  unsigned char SurfaceType;  // 0 Standard, 1 NPolygon, 2 PairNPolyU, 3 PairNPolyV, 4 PairNPolyUV
  VemoVec3* Inner;            // VemoElmObjInfo_SurfaceInner order
};

// Owns the unit rows, the inner rows and the records. Copying is deep (copy constructor,
// Reset(other), copy assignment): the copy's records point into the copy's own rows
// (VemoElmObjRowRecords). Copying a part onto itself does nothing.
class ORVALT_SDK_API VemoElmObjSrcPrmIO_Surface {
 public:
  using NumInnerInfo = VemoElmObjCountInfo;

  VemoElmObjSrcPrmIO_Surface();
  VemoElmObjSrcPrmIO_Surface(const VemoElmObjSrcPrmIO_Surface& other);
  VemoElmObjSrcPrmIO_Surface& operator=(const VemoElmObjSrcPrmIO_Surface& other);
  ~VemoElmObjSrcPrmIO_Surface() = default;

  VemoElmObjSrcPrmIO_SurfaceOne& operator[](unsigned long s) { return m_Surface[s]; }
  const VemoElmObjSrcPrmIO_SurfaceOne& operator[](unsigned long s) const { return m_Surface[s]; }
  unsigned long& NumSurface() { return m_Surface.Num(); }
  unsigned long NumSurface() const { return m_Surface.Num(); }
  // Row s of AryUnit / AryInner belongs to surface s.
  const VemoJagAry<VemoElmObjSrcPrmIO_SurfaceUnit>& AryUnit() const { return m_AryUnit; }
  const VemoJagAry<VemoVec3>& AryInner() const { return m_AryInner; }

  void Reset();
  // numSurface records with numSurfaceVertex[s] units and an inner row sized by the count rule
  // from the kind and the corner count. NumSurfaceVertex is stored; the kinds size the rows
  // only: every SurfaceType is 255 and every unit's IsRevEdge false until they are written;
  // edge numbers and inner slots are unset. No list is read for 0 surfaces.
  void Reset(unsigned long numSurface, unsigned char* const surfaceType,
             unsigned short* const numSurfaceVertex);
  // Deep copy; does nothing when other is this part.
  void Reset(const VemoElmObjSrcPrmIO_Surface& other);

  // Row-length rules (see VemoElmObjInfo_SlotCount).
  static unsigned short NumInner(unsigned char surfaceType, unsigned short numSurfaceVertex);
  static void NumInnerAry(unsigned long numSurface, unsigned char* const surfaceType,
                          unsigned short* const numSurfaceVertex, NumInnerInfo& info);

 private:
  VemoJagAry<VemoElmObjSrcPrmIO_SurfaceUnit> m_AryUnit;
  VemoJagAry<VemoVec3> m_AryInner;
  VemoElmObjRowRecords<VemoElmObjSrcPrmIO_SurfaceOne> m_Surface;
};
