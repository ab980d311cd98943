// Surface part of the made-parameters object: per surface the cross-boundary functions of
// every patch side, four per piece in VemoElmObjInfo_SurfaceParam order.
#pragma once

#include "elements/VemoElmObjCountInfo.h"
#include "elements/VemoElmObjKeepAry.h"
#include "elements/VemoTopoN_Surface.h"
#include "foundation/VemoBezier.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"

// The cross-boundary functions of one patch side.
class ORVALT_SDK_API VemoElmObjDstGen_SurfaceParam {
 public:
  VemoBezier2 R0;
  VemoBezier3 R1;
  VemoBezier3 S0;
  VemoBezier2 S1;
};

// One surface. Plain record: the row pointer points into the owning part's rows.
class ORVALT_SDK_API VemoElmObjDstGen_SurfaceOne {
 public:
  VemoElmObjDstGen_SurfaceParam* Param;
  unsigned short NumSurfaceVertex;  // the surface's corner count
};

// Owns the parameter rows and the records; keeps (does not own) the topology surface part it
// was sized from. Copying is deep (copy constructor, Reset(other), copy assignment): the
// copy's records point into the copy's own rows, and it keeps the source's topology pointer.
// Copying a part onto itself does nothing.
// Sizing keeps the rows and records it holds where the new layout fits (VemoElmObjKeep), so
// an object sized again for the same mesh allocates nothing; Reset() frees them all.
class ORVALT_SDK_API VemoElmObjDstGen_Surface {
 public:
  using NumParamInfo = VemoElmObjCountInfo;

  VemoElmObjDstGen_Surface();
  VemoElmObjDstGen_Surface(const VemoElmObjDstGen_Surface& other);
  VemoElmObjDstGen_Surface& operator=(const VemoElmObjDstGen_Surface& other);
  ~VemoElmObjDstGen_Surface();

  VemoElmObjDstGen_SurfaceOne& operator[](unsigned long s) { return m_Surface[s]; }
  const VemoElmObjDstGen_SurfaceOne& operator[](unsigned long s) const { return m_Surface[s]; }
  unsigned long& NumSurface() { return m_NumSurface; }
  unsigned long NumSurface() const { return m_NumSurface; }
  // Row s belongs to surface s.
  const VemoJagAry<VemoElmObjDstGen_SurfaceParam>& AryParam() const { return m_AryParam; }
  const VemoTopoN_Surface* Topo() const { return m_Topo; }

  void Reset();
  // One parameter row per topology surface, sized by NumParamAry; contents unset. Every record
  // carries its surface's corner count. The topology part is kept as the part's topology.
  void Reset(const VemoTopoN_Surface* topo);
  // Deep copy; does nothing when other is this part.
  void Reset(const VemoElmObjDstGen_Surface& other);
  // Deep copy that refers to the given topology part instead of the source's.
  void Reset(const VemoElmObjDstGen_Surface& other, const VemoTopoN_Surface* topo);

  // Row-length rules (see VemoElmObjInfo_SlotCount).
  static unsigned short NumParam(unsigned char surfaceType, unsigned short numSurfaceVertex);
  static void NumParamAry(const VemoTopoN_Surface* topo, NumParamInfo& info);

 private:
  // numSurface records pointing at their rows, surface s with corners(s) corners.
  template <class Corners>
  void Aim(unsigned long numSurface, Corners corners);

  const VemoTopoN_Surface* m_Topo;
  VemoJagAry<VemoElmObjDstGen_SurfaceParam> m_AryParam;
  VemoElmObjKeepAry<VemoElmObjDstGen_SurfaceOne> m_Surface;
  unsigned long m_NumSurface;
};
