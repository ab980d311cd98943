// Non-standard surface part of the tessellation source: per surface of a kind other than
// Standard (numbered by their running count in surface order) the made frames of its internal
// curves with their cross functions, and its extension positions.
#pragma once

#include "elements/VemoElmObjCountInfo.h"
#include "elements/VemoElmObjDstGen_NonStdSurface.h"
#include "elements/VemoElmObjNonStdSurfaceRows.h"
#include "foundation/VemoAxis2.h"
#include "foundation/VemoBezier.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"
#include "foundation/VemoVec3.h"

// The made frame of one internal curve and its cross function.
class ORVALT_SDK_API VemoElmObjSrcTess_NonStdSurfaceAxis {
 public:
  VemoAxis2 QAxis;
  VemoBezier3 Qz;
};

// One non-standard surface. Plain record: the row pointers point into the owning part's rows.
class ORVALT_SDK_API VemoElmObjSrcTess_NonStdSurfaceOne {
 public:
  VemoElmObjSrcTess_NonStdSurfaceAxis* Axis;  // VemoElmObjInfo_NonStdSurfaceAxis order
  unsigned short NumAxis;
  VemoVec3* Pos;  // VemoElmObjInfo_NonStdSurfacePos order
  unsigned short NumPos;
};

// Owns (in a VemoElmObjNonStdSurfaceRows) the frame rows, the position rows and the records.
// Copying is deep (copy constructor, Reset(other), copy assignment): the copy's records point
// into the copy's own rows. Copying a part onto itself does nothing.
class ORVALT_SDK_API VemoElmObjSrcTess_NonStdSurface {
 public:
  using NumAxisInfo = VemoElmObjCountInfo;
  using NumExtPosInfo = VemoElmObjCountInfo;

  VemoElmObjSrcTess_NonStdSurface();
  explicit VemoElmObjSrcTess_NonStdSurface(const VemoElmObjDstGen_NonStdSurface& gen);
  VemoElmObjSrcTess_NonStdSurface(const VemoElmObjSrcTess_NonStdSurface& other);
  VemoElmObjSrcTess_NonStdSurface& operator=(const VemoElmObjSrcTess_NonStdSurface& other);
  ~VemoElmObjSrcTess_NonStdSurface();

  // r is the running number of the non-standard surface, not its surface number.
  VemoElmObjSrcTess_NonStdSurfaceOne& operator[](unsigned long r) { return m_Rows[r]; }
  const VemoElmObjSrcTess_NonStdSurfaceOne& operator[](unsigned long r) const { return m_Rows[r]; }
  unsigned long& NumNonStdSurface() { return m_Rows.NumNonStdSurface(); }
  unsigned long NumNonStdSurface() const { return m_Rows.NumNonStdSurface(); }
  // Row r of AryAxis / AryPos belongs to non-standard surface r.
  const VemoJagAry<VemoElmObjSrcTess_NonStdSurfaceAxis>& AryAxis() const {
    return m_Rows.AryAxis();
  }
  const VemoJagAry<VemoVec3>& AryPos() const { return m_Rows.AryPos(); }

  void Reset();
  // One frame row and one position row per surface whose kind is not Standard, sized from the
  // kinds and corner counts of the numSurface surfaces by NumAxisAry and NumExtPosAry; every
  // record points at its rows and holds their lengths.
  void Reset(unsigned long numSurface, const unsigned char* surfaceType,
             const unsigned short* numSurfaceVertex);
  // Conversion: the frames (frame and cross function) and positions of the made part.
  void Reset(const VemoElmObjDstGen_NonStdSurface& gen);
  // Deep copy; does nothing when other is this part.
  void Reset(const VemoElmObjSrcTess_NonStdSurface& other);

  // Row-length rules (see VemoElmObjInfo_SlotCount). The array forms give one count per
  // non-standard surface, in surface order.
  static unsigned short NumAxis(unsigned char surfaceType, unsigned short numSurfaceVertex);
  static void NumAxisAry(unsigned long numSurface, const unsigned char* surfaceType,
                         const unsigned short* numSurfaceVertex, NumAxisInfo& info);
  static void NumExtPosAry(unsigned long numSurface, const unsigned char* surfaceType,
                           const unsigned short* numSurfaceVertex, NumExtPosInfo& info);
  // Number of surfaces whose kind is not Standard.
  static unsigned long NumNonStdSurfaceLocal(unsigned long numSurface,
                                             const unsigned char* surfaceType);

 private:
  using Rows = VemoElmObjNonStdSurfaceRows<VemoElmObjSrcTess_NonStdSurfaceAxis,
                                           VemoElmObjSrcTess_NonStdSurfaceOne>;
  Rows m_Rows;
};
