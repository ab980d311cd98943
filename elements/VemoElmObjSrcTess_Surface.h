// Surface part of the tessellation source: the corners, kind and sub-types of every surface and
// the cross-boundary functions of every patch side.
#pragma once

#include "elements/VemoElmObjCountInfo.h"
#include "elements/VemoElmObjDstGen_Surface.h"
#include "elements/VemoElmObjKeepAry.h"
#include "elements/VemoTopoN_Surface.h"
#include "foundation/VemoBezier.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"

// One corner of a surface, as in the topology.
class ORVALT_SDK_API VemoElmObjSrcTess_SurfaceUnit {
 public:
  VemoElmObjSrcTess_SurfaceUnit() = default;  // fields unset
  explicit VemoElmObjSrcTess_SurfaceUnit(const VemoTopoN_SurfaceUnit& u)
      : VertexNo(u.VertexNo), ConnectNo(u.ConnectNo), EdgeNo(u.EdgeNo), IsRevEdge(u.IsRevEdge) {}
  VemoElmObjSrcTess_SurfaceUnit(const VemoElmObjSrcTess_SurfaceUnit&) = default;
  VemoElmObjSrcTess_SurfaceUnit& operator=(const VemoElmObjSrcTess_SurfaceUnit&) = default;

  unsigned long VertexNo;
  unsigned short ConnectNo;  // slot, in the vertex's ring, of the edge to the next corner
  unsigned long EdgeNo;
  bool IsRevEdge;  // the surface runs along the edge from end 1 to end 0
};

// The cross-boundary functions of one patch side.
class ORVALT_SDK_API VemoElmObjSrcTess_SurfaceParam {
 public:
  VemoBezier2 R0;
  VemoBezier3 R1;
  VemoBezier3 S0;
  VemoBezier2 S1;
};

// One surface. Plain record: the row pointers point into the owning part's rows.
class ORVALT_SDK_API VemoElmObjSrcTess_SurfaceOne {
 public:
  VemoElmObjSrcTess_SurfaceUnit* Unit;
  unsigned short NumSurfaceVertex;
  unsigned char SurfaceType;  // 0 Standard, 1 NPolygon, 2 PairNPolyU, 3 PairNPolyV, 4 PairNPolyUV
  unsigned char* SubType;     // the surface's sub-type row, or null
  unsigned char NumSubType;
  VemoElmObjSrcTess_SurfaceParam* Param;  // VemoElmObjInfo_SurfaceParam order
};

// Owns the corner rows, the sub-type rows, the surface records and the parameter rows. Copying
// is deep (copy constructor, Reset(other), copy assignment): the copy's records point into the
// copy's own rows. Copying a part onto itself does nothing.
// Sizing keeps the rows and records it holds where the new layout fits (VemoElmObjKeep), so
// an object sized again for the same mesh allocates nothing; Reset() frees them all.
class ORVALT_SDK_API VemoElmObjSrcTess_Surface {
 public:
  using NumParamInfo = VemoElmObjCountInfo;

  VemoElmObjSrcTess_Surface();
  VemoElmObjSrcTess_Surface(const VemoTopoN_Surface& topo, const VemoElmObjDstGen_Surface& gen);
  VemoElmObjSrcTess_Surface(const VemoElmObjSrcTess_Surface& other);
  VemoElmObjSrcTess_Surface& operator=(const VemoElmObjSrcTess_Surface& other);
  ~VemoElmObjSrcTess_Surface();

  VemoElmObjSrcTess_SurfaceOne& operator[](unsigned long s) { return m_Surface[s]; }
  const VemoElmObjSrcTess_SurfaceOne& operator[](unsigned long s) const { return m_Surface[s]; }
  unsigned long& NumSurface() { return m_NumSurface; }
  unsigned long NumSurface() const { return m_NumSurface; }
  unsigned long NumArySubType() const { return m_NumArySubType; }
  // Row s of AryUnit / AryParam belongs to surface s.
  const VemoJagAry<VemoElmObjSrcTess_SurfaceUnit>& AryUnit() const { return m_AryUnit; }
  const VemoJagAry<unsigned char>& ArySubType() const { return m_ArySubType; }
  const VemoJagAry<VemoElmObjSrcTess_SurfaceParam>& AryParam() const { return m_AryParam; }

  void Reset();
  // numSurface records, surface s with numUnit[s] corners and numParam[s] parameters; the
  // surfaces whose hasSubType flag is set take the numSubTypeRow rows in surface order, the
  // n-th of them with subTypeCounts[n] bytes. Every record points at its rows and has
  // SurfaceType 255 (unset). The caller sets exactly numSubTypeRow flags. No list is read for a
  // count of 0.
  void Reset(unsigned long numSurface, const unsigned short* numUnit, const bool* hasSubType,
             unsigned long numSubTypeRow, const unsigned short* subTypeCounts,
             const unsigned short* numParam);
  // Conversion: corners, kinds and sub-types from the topology surfaces, parameters from the
  // made surfaces.
  void Reset(const VemoTopoN_Surface& topo, const VemoElmObjDstGen_Surface& gen);
  // Deep copy; does nothing when other is this part.
  void Reset(const VemoElmObjSrcTess_Surface& other);

  // The tessellation form of one made parameter: R0, R1, S0 and S1 copied.
  static VemoElmObjSrcTess_SurfaceParam Set(const VemoElmObjDstGen_SurfaceParam& param);

  // Row-length rules (see VemoElmObjInfo_SlotCount); the array form returns one count per
  // surface.
  static unsigned short NumParam(unsigned char surfaceType, unsigned short numSurfaceVertex);
  static NumParamInfo NumParamAry(unsigned long numSurface, const unsigned char* surfaceType,
                                  const unsigned short* numSurfaceVertex);

 private:
  VemoJagAry<VemoElmObjSrcTess_SurfaceUnit> m_AryUnit;
  VemoJagAry<unsigned char> m_ArySubType;
  unsigned long m_NumArySubType;
  VemoElmObjKeepAry<VemoElmObjSrcTess_SurfaceOne> m_Surface;
  VemoJagAry<VemoElmObjSrcTess_SurfaceParam> m_AryParam;
  unsigned long m_NumSurface;
};
