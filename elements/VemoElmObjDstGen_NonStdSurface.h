// Non-standard surface part of the made-parameters object: per surface of a kind other than
// Standard (numbered by their running count in surface order) the made frames of its internal
// curves with their cross functions, and its extension positions.
#pragma once

#include "elements/VemoElmObjCountInfo.h"
#include "elements/VemoElmObjNonStdSurfaceRows.h"
#include "elements/VemoTopoN_Surface.h"
#include "foundation/VemoAxis2.h"
#include "foundation/VemoBezier.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"
#include "foundation/VemoVec3.h"

// The made frame of one internal curve and its cross function.
class ORVALT_SDK_API VemoElmObjDstGen_NonStdSurfaceAxis {
 public:
  VemoAxis2 QAxis;
  VemoBezier3 Qz;
};

// One non-standard surface. Plain record: the row pointers point into the owning part's rows.
class ORVALT_SDK_API VemoElmObjDstGen_NonStdSurfaceOne {
 public:
  VemoElmObjDstGen_NonStdSurfaceAxis* Axis;  // VemoElmObjInfo_NonStdSurfaceAxis order
  unsigned short NumAxis;
  VemoVec3* Pos;  // VemoElmObjInfo_NonStdSurfacePos order
  unsigned short NumPos;
};

// Owns (in a VemoElmObjNonStdSurfaceRows) the frame rows, the position rows and the records.
// Copying is deep (copy constructor, Reset(other), copy assignment): the copy's records point
// into the copy's own rows. Copying a part onto itself does nothing.
class ORVALT_SDK_API VemoElmObjDstGen_NonStdSurface {
 public:
  using NumAxisInfo = VemoElmObjCountInfo;
  using NumExtPosInfo = VemoElmObjCountInfo;

  VemoElmObjDstGen_NonStdSurface();
  VemoElmObjDstGen_NonStdSurface(const VemoElmObjDstGen_NonStdSurface& other);
  VemoElmObjDstGen_NonStdSurface& operator=(const VemoElmObjDstGen_NonStdSurface& other);
  ~VemoElmObjDstGen_NonStdSurface();

  // r is the running number of the non-standard surface, not its surface number.
  VemoElmObjDstGen_NonStdSurfaceOne& operator[](unsigned long r) { return m_Rows[r]; }
  const VemoElmObjDstGen_NonStdSurfaceOne& operator[](unsigned long r) const { return m_Rows[r]; }
  unsigned long& NumNonStdSurface() { return m_Rows.NumNonStdSurface(); }
  unsigned long NumNonStdSurface() const { return m_Rows.NumNonStdSurface(); }
  // Row r of AryAxis / AryPos belongs to non-standard surface r.
  const VemoJagAry<VemoElmObjDstGen_NonStdSurfaceAxis>& AryAxis() const { return m_Rows.AryAxis(); }
  const VemoJagAry<VemoVec3>& AryPos() const { return m_Rows.AryPos(); }

  void Reset();
  // One frame row and one position row per non-standard surface of the topology part, sized by
  // NumAxisAry and NumExtPosAry; contents unset.
  void Reset(const VemoTopoN_Surface* topo);
  // Deep copy; does nothing when other is this part.
  void Reset(const VemoElmObjDstGen_NonStdSurface& other);

  // Row-length rules (see VemoElmObjInfo_SlotCount).
  static unsigned short NumAxis(unsigned char surfaceType, unsigned short numSurfaceVertex);
  static void NumAxisAry(const VemoTopoN_Surface* topo, NumAxisInfo& info);
  static void NumExtPosAry(const VemoTopoN_Surface* topo, NumExtPosInfo& info);
  // Number of surfaces whose kind is not Standard.
  static unsigned long NumNonStdSurfaceLocal(const VemoTopoN_Surface* topo);

 private:
  using Rows = VemoElmObjNonStdSurfaceRows<VemoElmObjDstGen_NonStdSurfaceAxis,
                                           VemoElmObjDstGen_NonStdSurfaceOne>;
  Rows m_Rows;
};
