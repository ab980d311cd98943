// Non-standard surface part of the patch exchange object: per surface of a kind other than
// Standard (numbered by their running count in surface order) the frames of its internal
// curves.
#pragma once

#include "elements/VemoElmObjCountInfo.h"
#include "elements/VemoElmObjRowRecords.h"
#include "foundation/VemoAxis2.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"

// One non-standard surface. Plain record: the row pointer points into the owning part's rows.
class ORVALT_SDK_API VemoElmObjSrcPrmIO_NonStdSurfaceOne {
 public:
  VemoAxis2* Axis;  // VemoElmObjInfo_NonStdSurfaceAxis order
  unsigned short NumAxis;
};

// Owns the frame rows and the records. Copying is deep (copy constructor, Reset(other), copy
// assignment): the copy's records point into the copy's own rows (VemoElmObjRowRecords). Copying a
// part onto itself does nothing.
class ORVALT_SDK_API VemoElmObjSrcPrmIO_NonStdSurface {
 public:
  using NumAxisInfo = VemoElmObjCountInfo;

  VemoElmObjSrcPrmIO_NonStdSurface();
  VemoElmObjSrcPrmIO_NonStdSurface(const VemoElmObjSrcPrmIO_NonStdSurface& other);
  VemoElmObjSrcPrmIO_NonStdSurface& operator=(const VemoElmObjSrcPrmIO_NonStdSurface& other);
  ~VemoElmObjSrcPrmIO_NonStdSurface() = default;

  // r is the running number of the non-standard surface, not its surface number.
  VemoElmObjSrcPrmIO_NonStdSurfaceOne& operator[](unsigned long r) { return m_NonStdSurface[r]; }
  const VemoElmObjSrcPrmIO_NonStdSurfaceOne& operator[](unsigned long r) const {
    return m_NonStdSurface[r];
  }
  unsigned long& NumNonStdSurface() { return m_NonStdSurface.Num(); }
  unsigned long NumNonStdSurface() const { return m_NonStdSurface.Num(); }
  // Row r belongs to non-standard surface r.
  const VemoJagAry<VemoAxis2>& AryAxis() const { return m_AryAxis; }

  void Reset();
  // One frame row per surface whose kind is not Standard, sized by NumAxisAry from the kinds
  // and corner counts; contents unset. Every record carries its row length. No list is read
  // for 0 surfaces.
  void Reset(unsigned long numSurface, unsigned char* const surfaceType,
             const unsigned short* const numSurfaceVertex);
  // Deep copy; does nothing when other is this part.
  void Reset(const VemoElmObjSrcPrmIO_NonStdSurface& other);

  // Row-length rules (see VemoElmObjInfo_SlotCount).
  static unsigned short NumAxis(unsigned char surfaceType, unsigned short numSurfaceVertex);
  // One count per non-standard surface, in surface order.
  static void NumAxisAry(unsigned long numSurface, unsigned char* const surfaceType,
                         const unsigned short* const numSurfaceVertex, NumAxisInfo& info);
  // Number of surfaces whose kind is not Standard.
  static unsigned long NumNonStd(unsigned long numSurface, unsigned char* const surfaceType);

 private:
  VemoJagAry<VemoAxis2> m_AryAxis;
  VemoElmObjRowRecords<VemoElmObjSrcPrmIO_NonStdSurfaceOne> m_NonStdSurface;
};
