// Surface part of the tessellated result: the corners of every surface, its inner grids (one
// per sub-quad of an n-gon), the inner edges and origins of n-gons, with output numbers.
#pragma once

#include "elements/VemoElmObjKeepAry.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"
#include "foundation/VemoJagAry3.h"
#include "foundation/VemoVec3.h"

// One corner of a surface: the tessellation source's corner unit and the sector normal of the
// corner's vertex that this surface uses.
class ORVALT_SDK_API VemoElmObjDstTess_SurfaceUnit {
 public:
  unsigned long VertexNo;
  unsigned short ConnectNo;
  unsigned long EdgeNo;
  bool IsRevEdge;
  unsigned short NormalIndex;
};

// One output point with its normal and both output numbers.
class ORVALT_SDK_API VemoElmObjDstTess_SurfacePosNormal {
 public:
  VemoVec3 Pos;
  VemoVec3 Normal;
  unsigned long PosNo;
  unsigned long NormalNo;
};

// One inner grid: NumU by NumV points, row by row, at Pos (inside the owning part).
class ORVALT_SDK_API VemoElmObjDstTess_SurfaceInnerTess {
 public:
  unsigned char NumU;
  unsigned char NumV;
  VemoElmObjDstTess_SurfacePosNormal* Pos;
};

// One inner edge of an n-gon: NumPos points at Pos (inside the owning part).
class ORVALT_SDK_API VemoElmObjDstTess_SurfaceInnerEdge {
 public:
  unsigned char NumPos;
  VemoElmObjDstTess_SurfacePosNormal* Pos;
};

// One surface. Plain record: every pointer points into the owning part's arrays.
class ORVALT_SDK_API VemoElmObjDstTess_SurfaceOne {
 public:
  VemoElmObjDstTess_SurfaceUnit* Unit;
  unsigned short NumSurfaceVertex;
  VemoElmObjDstTess_SurfaceInnerTess* InnerTess;
  unsigned short NumInnerTess;                    // n for an n-gon, else 1
  VemoElmObjDstTess_SurfaceInnerEdge* InnerEdge;  // null for a surface without inner edges
  unsigned short NumInnerEdge;
  VemoElmObjDstTess_SurfacePosNormal* Org;  // null but for an n-gon
};

// Owns the corner rows, the grid records and points, the inner-edge records and points, the
// origins and the surface records. Copying is deep (copy constructor, Reset(other), copy
// assignment): every pointer of the copy points into the copy's own arrays. Copying a part onto
// itself does nothing.
// Sizing keeps the rows and records it holds where the new layout fits (VemoElmObjKeep), so
// an object sized again for the same mesh allocates nothing; Reset() frees them all.
class ORVALT_SDK_API VemoElmObjDstTess_Surface {
 public:
  VemoElmObjDstTess_Surface();
  VemoElmObjDstTess_Surface(const VemoElmObjDstTess_Surface& other);
  VemoElmObjDstTess_Surface& operator=(const VemoElmObjDstTess_Surface& other);
  ~VemoElmObjDstTess_Surface();

  VemoElmObjDstTess_SurfaceOne& operator[](unsigned long s) { return m_Surface[s]; }
  const VemoElmObjDstTess_SurfaceOne& operator[](unsigned long s) const { return m_Surface[s]; }
  unsigned long& NumSurface() { return m_NumSurface; }
  unsigned long NumSurface() const { return m_NumSurface; }
  // Rows of inner edges: one per surface that has inner edges.
  unsigned long NumAryInnerEdge() const { return m_NumAryInnerEdge; }
  unsigned long NumOrg() const { return m_NumOrg; }
  const VemoElmObjDstTess_SurfacePosNormal* Org() const { return m_Org.Get(); }
  const VemoJagAry<VemoElmObjDstTess_SurfaceUnit>& AryUnit() const { return m_AryUnit; }
  const VemoJagAry<VemoElmObjDstTess_SurfaceInnerTess>& AryInnerTess() const {
    return m_AryInnerTess;
  }
  const VemoJagAry3<VemoElmObjDstTess_SurfacePosNormal>& AryInnerTessPos() const {
    return m_AryInnerTessPos;
  }
  const VemoJagAry<VemoElmObjDstTess_SurfaceInnerEdge>& AryInnerEdge() const {
    return m_AryInnerEdge;
  }
  const VemoJagAry3<VemoElmObjDstTess_SurfacePosNormal>& AryInnerEdgePos() const {
    return m_AryInnerEdgePos;
  }

  void Reset();
  // numSurface records, surface s with numUnit[s] corners and numInnerTess[s] grids;
  // numInnerTessPos lists the points of every grid, all grids in surface order. The surfaces
  // whose hasInnerEdge flag is set take the numAryInnerEdge inner-edge rows in surface order,
  // the n-th of them with numInnerEdge[n] inner edges; numInnerEdgePos lists the points of every
  // inner edge in order. The surfaces whose hasOrg flag is set take the numOrg origins in order.
  // The last list is not read. Sets every row pointer; the face stage writes the rest. The
  // caller sets exactly numAryInnerEdge and numOrg flags. No list is read for a count of 0.
  void Reset(unsigned long numSurface, const unsigned short* numUnit,
             const unsigned short* numInnerTess, const unsigned short* numInnerTessPos,
             const bool* hasInnerEdge, unsigned long numAryInnerEdge,
             const unsigned short* numInnerEdge, const unsigned short* numInnerEdgePos,
             const bool* hasOrg, unsigned long numOrg, const unsigned short* unused);
  // Deep copy; does nothing when other is this part.
  void Reset(const VemoElmObjDstTess_Surface& other);

 private:
  // Aims record j of row i of rec at the point row (i, j) of pos.
  static void AimRows(VemoJagAry<VemoElmObjDstTess_SurfaceInnerTess>& rec,
                      VemoJagAry3<VemoElmObjDstTess_SurfacePosNormal>& pos);
  static void AimRows(VemoJagAry<VemoElmObjDstTess_SurfaceInnerEdge>& rec,
                      VemoJagAry3<VemoElmObjDstTess_SurfacePosNormal>& pos);

  VemoJagAry<VemoElmObjDstTess_SurfaceUnit> m_AryUnit;
  VemoJagAry<VemoElmObjDstTess_SurfaceInnerTess> m_AryInnerTess;
  VemoJagAry3<VemoElmObjDstTess_SurfacePosNormal> m_AryInnerTessPos;
  VemoJagAry<VemoElmObjDstTess_SurfaceInnerEdge> m_AryInnerEdge;
  VemoJagAry3<VemoElmObjDstTess_SurfacePosNormal> m_AryInnerEdgePos;
  unsigned long m_NumAryInnerEdge;
  VemoElmObjKeepAry<VemoElmObjDstTess_SurfacePosNormal> m_Org;
  unsigned long m_NumOrg;
  VemoElmObjKeepAry<VemoElmObjDstTess_SurfaceOne> m_Surface;
  unsigned long m_NumSurface;
};
