// Non-standard surface part of the patch source: per surface of a kind other than Standard
// (numbered by their running count in surface order) the projection-plane frames of its
// internal curves.
#pragma once

#include "elements/VemoElmObjCountInfo.h"
#include "elements/VemoElmObjKeepAry.h"
#include "elements/VemoTopoN_Surface.h"
#include "foundation/VemoAxis2.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"

// One non-standard surface. Plain record: the row pointer points into the owning part's rows.
class ORVALT_SDK_API VemoElmObjSrcParam_NonStdSurfaceOne {
 public:
  VemoAxis2* Axis;  // VemoElmObjInfo_NonStdSurfaceAxis order
  unsigned short NumAxis;
};

// Owns the frame rows and the records. Copying is deep (copy constructor, Reset(other), copy
// assignment): the copy's records point into the copy's own rows. Copying a part onto itself
// does nothing.
// Sizing keeps the rows and records it holds where the new layout fits (VemoElmObjKeep), so
// an object sized again for the same mesh allocates nothing; Reset() frees them all.
class ORVALT_SDK_API VemoElmObjSrcParam_NonStdSurface {
 public:
  using NumAxisInfo = VemoElmObjCountInfo;

  VemoElmObjSrcParam_NonStdSurface();
  VemoElmObjSrcParam_NonStdSurface(const VemoElmObjSrcParam_NonStdSurface& other);
  VemoElmObjSrcParam_NonStdSurface& operator=(const VemoElmObjSrcParam_NonStdSurface& other);
  ~VemoElmObjSrcParam_NonStdSurface();

  // r is the running number of the non-standard surface, not its surface number.
  VemoElmObjSrcParam_NonStdSurfaceOne& operator[](unsigned long r) { return m_NonStdSurface[r]; }
  const VemoElmObjSrcParam_NonStdSurfaceOne& operator[](unsigned long r) const {
    return m_NonStdSurface[r];
  }
  unsigned long& NumNonStdSurface() { return m_NumNonStdSurface; }
  unsigned long NumNonStdSurface() const { return m_NumNonStdSurface; }
  // Row r belongs to non-standard surface r.
  const VemoJagAry<VemoAxis2>& AryAxis() const { return m_AryAxis; }

  void Reset();
  // One frame row per non-standard surface of the topology part, sized by NumAxisAry; contents
  // unset. Every record carries its row length.
  void Reset(const VemoTopoN_Surface* topo);
  // Deep copy; does nothing when other is this part.
  void Reset(const VemoElmObjSrcParam_NonStdSurface& other);

  // Row-length rules (see VemoElmObjInfo_SlotCount).
  static unsigned short NumAxis(unsigned char surfaceType, unsigned short numSurfaceVertex);
  static void NumAxisAry(const VemoTopoN_Surface* topo, NumAxisInfo& info);
  // Number of surfaces whose kind is not Standard.
  static unsigned long NumNonStd(const VemoTopoN_Surface* topo);

 private:
  // Rows of numAxis frames with records pointing at them; with from, the entries both rows
  // have copied from it.
  void Take(const NumAxisInfo& numAxis, const VemoElmObjSrcParam_NonStdSurface* from);

  VemoJagAry<VemoAxis2> m_AryAxis;
  VemoElmObjKeepAry<VemoElmObjSrcParam_NonStdSurfaceOne> m_NonStdSurface;
  unsigned long m_NumNonStdSurface;
};
