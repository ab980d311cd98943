// VemoTessObjInfo0_Surface: surface part of the edge-stage record: one unit normal per corner
// of every surface.
#pragma once

#include "elements/VemoElmObjKeepAry.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"
#include "foundation/VemoVec3.h"

// One surface. Plain record: CornerNormal points into the owning part's rows.
class ORVALT_SDK_API VemoTessObjInfo0_SurfaceOne {
 public:
  VemoVec3* CornerNormal;  // entry k: the unit normal at the corner where side k starts
  unsigned short NumSide;
  bool IsFlat;  // its corners span no area: VemoTessObjMakeEdge::SurfaceFacing is zero
};

// Owns the corner-normal rows and the records. Copying is deep (copy constructor, Reset(other),
// copy assignment); copying a part onto itself does nothing.
// Sizing keeps the rows and records it holds where the new layout fits (VemoElmObjKeep), so
// an object sized again for the same mesh allocates nothing; Reset() frees them all.
class ORVALT_SDK_API VemoTessObjInfo0_Surface {
 public:
  VemoTessObjInfo0_Surface();
  VemoTessObjInfo0_Surface(const VemoTessObjInfo0_Surface& other);
  VemoTessObjInfo0_Surface& operator=(const VemoTessObjInfo0_Surface& other);
  ~VemoTessObjInfo0_Surface();

  VemoTessObjInfo0_SurfaceOne& operator[](unsigned long s) { return m_Surface[s]; }
  const VemoTessObjInfo0_SurfaceOne& operator[](unsigned long s) const { return m_Surface[s]; }
  unsigned long& NumSurface() { return m_NumSurface; }
  unsigned long NumSurface() const { return m_NumSurface; }
  const VemoJagAry<VemoVec3>& AryCornerNormal() const { return m_AryCornerNormal; }

  void Reset();
  // n records, surface s with sides[s] corner normals (unset). sides is not read for n = 0.
  void Reset(unsigned long n, const unsigned short* sides);
  // Deep copy; does nothing when other is this part.
  void Reset(const VemoTessObjInfo0_Surface& other);

 private:
  void Aim();

  VemoJagAry<VemoVec3> m_AryCornerNormal;
  VemoElmObjKeepAry<VemoTessObjInfo0_SurfaceOne> m_Surface;
  unsigned long m_NumSurface;
};
