// Limit-point records: the limit points that the subdivision half of the stage hands to the
// patch half (three points per edge, a 3 x 3 grid per quad or per sub-quad of a non-standard
// face, three radial points per sub-quad and one origin per non-standard face).
#pragma once

#include <vector>

#include "elements/VemoElmObjCountInfo.h"
#include "elements/VemoElmObjSideRule.h"
#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"
#include "foundation/VemoVec3.h"
#include "subdivision/VemoSubdivObjRecAry.h"

// The limit points at 1/4, 1/2 and 3/4 of an edge, from its end 0 to its end 1.
class ORVALT_SDK_API VemoSubdivObjInfo1_EdgeOne {
 public:
  VemoVec3 Pos[3];
};

// One record per edge. Deep copies.
class ORVALT_SDK_API VemoSubdivObjInfo1_Edge
    : public VemoSubdivObjRecAry<VemoSubdivObjInfo1_EdgeOne> {
 public:
  unsigned long& NumEdge() { return Num(); }
  unsigned long NumEdge() const { return Num(); }
};

// Three limit points on the radial line of a sub-quad, element 0 nearest the rim.
class ORVALT_SDK_API VemoSubdivObjInfo1_SurfaceRadial {
 public:
  VemoVec3 Pos[3];
};

// The limit grid of one quad or sub-quad: element 3j + i at u = (i + 1)/4, v = (j + 1)/4 in the
// unit's own parameters (element 4 is its centre); Radial points at its radial record
// (non-standard surfaces only, null otherwise).
class ORVALT_SDK_API VemoSubdivObjInfo1_SurfaceUnit {
 public:
  VemoVec3 Pos[9];
  VemoSubdivObjInfo1_SurfaceRadial* Radial;
};

// The row of one surface: its first unit, and its origin point (non-standard surfaces only,
// null otherwise).
class ORVALT_SDK_API VemoSubdivObjInfo1_SurfaceOne {
 public:
  VemoSubdivObjInfo1_SurfaceUnit* Unit;
  VemoVec3* Origin;
};

// Units, radials and origins of every surface, sized from a topology's surface part (its
// SurfaceType and corner counts). The topology is not owned. Copying is deep and every pointer
// of the copy points into the copy's own arrays; copying onto itself does nothing.
class ORVALT_SDK_API VemoSubdivObjInfo1_Surface {
 public:
  using NumSumInfo = VemoElmObjCountInfo;

  VemoSubdivObjInfo1_Surface();
  VemoSubdivObjInfo1_Surface(const VemoSubdivObjInfo1_Surface& other);
  VemoSubdivObjInfo1_Surface& operator=(const VemoSubdivObjInfo1_Surface& other);
  ~VemoSubdivObjInfo1_Surface();

  void Reset();
  void Reset(VemoTopoN_Surface* topo);
  void Reset(const VemoSubdivObjInfo1_Surface& other);

  VemoSubdivObjInfo1_SurfaceOne& operator[](unsigned long s) { return m_Surface[s]; }
  const VemoSubdivObjInfo1_SurfaceOne& operator[](unsigned long s) const { return m_Surface[s]; }
  unsigned long& NumSurface() { return m_NumSurface; }
  unsigned long NumSurface() const { return m_NumSurface; }
  unsigned long NumNonStdSurface() const { return m_NumNonStdSurface; }
  VemoTopoN_Surface* Topo() const { return m_Topo; }

  // Units per surface: 1 standard, n n-gon, 4 pair; gVemoNoShort for another kind.
  static unsigned short NumInner(unsigned char surfaceType, unsigned short n);
  // Radial records of a non-standard surface: n n-gon, 4 pair; gVemoNoShort for a standard
  // surface or another kind.
  static unsigned short NumRadial(unsigned char surfaceType, unsigned short n);
  // Origin points of a non-standard surface: 1; gVemoNoShort for a standard surface or
  // another kind.
  static unsigned short NumOrigin(unsigned char surfaceType);
  // One count per surface (units), or one per non-standard surface in surface order
  // (radials, origins).
  static void NumInnerAry(const VemoTopoN_Surface* topo, NumSumInfo& counts);
  static void NumRadialAry(const VemoTopoN_Surface* topo, NumSumInfo& counts);
  static void NumOriginAry(const VemoTopoN_Surface* topo, NumSumInfo& counts);
  // Surfaces whose SurfaceType is not Standard.
  static unsigned long NumNonStdSurface(const VemoTopoN_Surface* topo);

 private:
  // Units and origin points per surface kind (VemoElmObjInfo_SurfaceKind, 0 to 4): a standard
  // quad is one unit, an n-gon one per corner (kPerCorner), a pair quad its four sub-quads;
  // every non-standard surface has one origin, a standard one none (gVemoNoShort).
  static constexpr unsigned char kNumKind = VemoElmObjSideRule::kNumKind;
  static constexpr unsigned short kPerCorner = 0;
  static constexpr unsigned short kNumUnit[kNumKind] = {1, kPerCorner, 4, 4, 4};
  static constexpr unsigned short kNumOrigin[kNumKind] = {gVemoNoShort, 1, 1, 1, 1};

  VemoTopoN_Surface* m_Topo;
  VemoJagAry<VemoSubdivObjInfo1_SurfaceUnit> m_AryUnit;
  VemoJagAry<VemoSubdivObjInfo1_SurfaceRadial> m_AryRadial;
  VemoJagAry<VemoVec3> m_AryOrigin;
  unsigned long m_NumNonStdSurface;
  VemoSubdivObjInfo1_SurfaceOne* m_Surface;
  unsigned long m_NumSurface;
};

// Both limit-point parts. Copying is deep; copying onto itself does nothing.
class ORVALT_SDK_API VemoSubdivObjInfo1_Geom {
 public:
  VemoSubdivObjInfo1_Geom() = default;
  VemoSubdivObjInfo1_Geom(const VemoSubdivObjInfo1_Geom& other) = default;
  VemoSubdivObjInfo1_Geom& operator=(const VemoSubdivObjInfo1_Geom& other) {
    Reset(other);
    return *this;
  }
  ~VemoSubdivObjInfo1_Geom() = default;

  void Reset();
  // The edge part sized to the topology's edge count (contents unset), the surface part from
  // its surface part.
  void Reset(VemoTopoN_Object* topo);
  void Reset(const VemoSubdivObjInfo1_Geom& other);

  VemoSubdivObjInfo1_Edge Edge;
  VemoSubdivObjInfo1_Surface Surface;
};

// The limit points and the topology they belong to (not owned). Copying copies the pointer and
// the parts deeply; copying onto itself does nothing.
class ORVALT_SDK_API VemoSubdivObjInfo1_Object {
 public:
  VemoSubdivObjInfo1_Object() : Topo(nullptr) {}
  VemoSubdivObjInfo1_Object(const VemoSubdivObjInfo1_Object& other) = default;
  VemoSubdivObjInfo1_Object& operator=(const VemoSubdivObjInfo1_Object& other) {
    Reset(other);
    return *this;
  }
  ~VemoSubdivObjInfo1_Object() = default;

  void Reset();
  // Points at the topology and sizes both parts from it.
  void Reset(VemoTopoN_Object* topo);
  void Reset(const VemoSubdivObjInfo1_Object& other);

  VemoTopoN_Object* Topo;
  VemoSubdivObjInfo1_Geom Geom;
  // Per edge and per surface of the cage: not 0 where its limit curves are single cubics in the
  // subdivision parameter (VemoSubdivObjRegular), from the cage's topology and crease flags; a
  // cubic edge holds 1 where it is smooth in the cage, 2 where it is sharp.
  std::vector<unsigned char> IsCubicEdge;
  std::vector<unsigned char> IsCubicSurface;
};
