// Surface part of the patch source: per surface its inner control data (cross-boundary
// vectors and positions) in VemoElmObjInfo_SurfaceInner order.
#pragma once

#include "elements/VemoElmObjCountInfo.h"
#include "elements/VemoElmObjKeepAry.h"
#include "elements/VemoTopoN_Surface.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"
#include "foundation/VemoVec3.h"

// One surface. Plain record: the row pointer points into the owning part's rows.
class ORVALT_SDK_API VemoElmObjSrcParam_SurfaceOne {
 public:
  VemoVec3* Inner;
  unsigned short NumSurfaceVertex;  // the surface's corner count; with its kind, the row length
};

// Owns the inner rows and the records; keeps (does not own) the topology surface part it was
// sized from. Copying is deep (copy constructor, Reset(other), copy assignment): the copy's
// records point into the copy's own rows, and it keeps the source's topology pointer. Copying a
// part onto itself does nothing.
// Sizing keeps the rows and records it holds where the new layout fits (VemoElmObjKeep), so
// an object sized again for the same mesh allocates nothing; Reset() frees them all.
class ORVALT_SDK_API VemoElmObjSrcParam_Surface {
 public:
  using NumInnerInfo = VemoElmObjCountInfo;

  VemoElmObjSrcParam_Surface();
  VemoElmObjSrcParam_Surface(const VemoElmObjSrcParam_Surface& other);
  VemoElmObjSrcParam_Surface& operator=(const VemoElmObjSrcParam_Surface& other);
  ~VemoElmObjSrcParam_Surface();

  VemoElmObjSrcParam_SurfaceOne& operator[](unsigned long s) { return m_Surface[s]; }
  const VemoElmObjSrcParam_SurfaceOne& operator[](unsigned long s) const { return m_Surface[s]; }
  unsigned long& NumSurface() { return m_NumSurface; }
  unsigned long NumSurface() const { return m_NumSurface; }
  // Row s belongs to surface s.
  const VemoJagAry<VemoVec3>& AryInner() const { return m_AryInner; }
  const VemoTopoN_Surface* Topo() const { return m_Topo; }

  void Reset();
  // One inner row per topology surface, sized by NumInnerAry; contents unset. Every record
  // carries its surface's corner count. The topology part is kept as the part's topology.
  void Reset(const VemoTopoN_Surface* topo);
  // Deep copy; does nothing when other is this part.
  void Reset(const VemoElmObjSrcParam_Surface& other);
  // Deep copy that refers to the given topology part instead of the source's.
  void Reset(const VemoElmObjSrcParam_Surface& other, const VemoTopoN_Surface* topo);

  // Row-length rules (see VemoElmObjInfo_SlotCount).
  static unsigned short NumInner(unsigned char surfaceType, unsigned short numSurfaceVertex);
  static void NumInnerAry(const VemoTopoN_Surface* topo, NumInnerInfo& info);

 private:
  const VemoTopoN_Surface* m_Topo;
  VemoJagAry<VemoVec3> m_AryInner;
  VemoElmObjKeepAry<VemoElmObjSrcParam_SurfaceOne> m_Surface;
  unsigned long m_NumSurface;
};
