// The patch network that the subdivision stage builds for the projection-plane stage: outer
// control points per edge and inner slots per surface, over a topology it does not own.
#pragma once

#include "elements/VemoElmObjCountInfo.h"
#include "elements/VemoElmObjSrcParam_Surface.h"
#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"
#include "foundation/VemoVec3.h"

// One edge: its first outer control point (VemoElmObjInfo_EdgeOuter order).
class ORVALT_SDK_API VemoSubdiv2GenObjInfo_EdgeOne {
 public:
  VemoVec3* Outer;
};

// Outer control points of every edge: 2 for a standard edge, 5 for an extended one. Keeps (does
// not own) the topology edge part it was sized from. Copying is deep (copy constructor,
// Reset(other), copy assignment): the copy's records point into its own rows and it keeps the
// source's topology pointer; copying onto itself does nothing.
class ORVALT_SDK_API VemoSubdiv2GenObjInfo_Edge {
 public:
  using NumOuterInfo = VemoElmObjCountInfo;

  VemoSubdiv2GenObjInfo_Edge();
  VemoSubdiv2GenObjInfo_Edge(const VemoSubdiv2GenObjInfo_Edge& other);
  VemoSubdiv2GenObjInfo_Edge& operator=(const VemoSubdiv2GenObjInfo_Edge& other);
  ~VemoSubdiv2GenObjInfo_Edge();

  VemoSubdiv2GenObjInfo_EdgeOne& operator[](unsigned long e) { return m_Edge[e]; }
  const VemoSubdiv2GenObjInfo_EdgeOne& operator[](unsigned long e) const { return m_Edge[e]; }
  unsigned long& NumEdge() { return m_NumEdge; }
  unsigned long NumEdge() const { return m_NumEdge; }
  const VemoJagAry<VemoVec3>& AryOuter() const { return m_AryOuter; }
  const VemoTopoN_Edge* Topo() const { return m_Topo; }

  void Reset();
  // One row per topology edge, sized by NumOuterAry; contents unset.
  void Reset(const VemoTopoN_Edge* topo);
  void Reset(const VemoSubdiv2GenObjInfo_Edge& other);

  // Row-length rules (see VemoElmObjInfo_SlotCount).
  static unsigned short NumOuter(unsigned char edgeType);
  static void NumOuterAry(const VemoTopoN_Edge* topo, NumOuterInfo& info);

 private:
  const VemoTopoN_Edge* m_Topo;
  VemoJagAry<VemoVec3> m_AryOuter;
  VemoSubdiv2GenObjInfo_EdgeOne* m_Edge;
  unsigned long m_NumEdge;
};

// The inner slots of every surface follow exactly the sizing, copy and count rules of the patch
// source's surface part, so the network uses that part itself.
using VemoSubdiv2GenObjInfo_SurfaceOne = VemoElmObjSrcParam_SurfaceOne;
using VemoSubdiv2GenObjInfo_Surface = VemoElmObjSrcParam_Surface;

// Both halves of the network. Copying is deep; copying onto itself does nothing.
class ORVALT_SDK_API VemoSubdiv2GenObjInfo_Geom {
 public:
  VemoSubdiv2GenObjInfo_Geom() = default;
  VemoSubdiv2GenObjInfo_Geom(const VemoSubdiv2GenObjInfo_Geom& other) = default;
  VemoSubdiv2GenObjInfo_Geom& operator=(const VemoSubdiv2GenObjInfo_Geom& other) {
    Reset(other);
    return *this;
  }
  ~VemoSubdiv2GenObjInfo_Geom() = default;

  void Reset();
  // The edge half from the topology's edge part, the surface half from its surface part.
  void Reset(const VemoTopoN_Object* topo);
  void Reset(const VemoSubdiv2GenObjInfo_Geom& other);

  VemoSubdiv2GenObjInfo_Edge Edge;
  VemoSubdiv2GenObjInfo_Surface Surface;
};

// The network over a topology it does not own (the patch topology). Copying copies the pointer
// and the halves deeply; copying onto itself does nothing.
//
// Sides of a four-sided surface: 0 Bottom, 1 Right, 2 Top, 3 Left. The inner-number members
// share their tables with the patch source's members of the same names.
class ORVALT_SDK_API VemoSubdiv2GenObjInfo_Object {
 public:
  VemoSubdiv2GenObjInfo_Object() : Topo(nullptr) {}
  VemoSubdiv2GenObjInfo_Object(const VemoSubdiv2GenObjInfo_Object& other) = default;
  VemoSubdiv2GenObjInfo_Object& operator=(const VemoSubdiv2GenObjInfo_Object& other) {
    Reset(other);
    return *this;
  }
  ~VemoSubdiv2GenObjInfo_Object() = default;

  void Reset();
  // Points at the topology and sizes both halves from it.
  void Reset(VemoTopoN_Object* topo);
  void Reset(const VemoSubdiv2GenObjInfo_Object& other);

  // Whether side `side` of surface s takes the extended (split) treatment: every side of an
  // n-gon, no side of a standard surface (or of an unknown kind), and for a pair surface the
  // split sides its sub-type bytes select.
  bool IsExtendSmooth(unsigned long s, unsigned short side) const;
  // Sub-type byte 0 (PairU_Left): only side 0; 1 (PairU_Right): only side 2; else both.
  bool IsExtendSmooth_PairNPolyU(unsigned long s, unsigned short side) const;
  // Sub-type byte 0 (PairV_Bottom): only side 3; 1 (PairV_Top): only side 1; else both.
  bool IsExtendSmooth_PairNPolyV(unsigned long s, unsigned short side) const;
  // Byte 0 rules sides 0 and 2 as for PairNPolyU, byte 1 sides 3 and 1 as for PairNPolyV.
  bool IsExtendSmooth_PairNPolyUV(unsigned long s, unsigned short side) const;

  static unsigned char StandardInnerNoStart_Vec_Standard(unsigned short side);
  static unsigned char StandardInnerNoStart_Vec_PairNPolyU(unsigned short side);
  static unsigned char StandardInnerNoStart_Vec_PairNPolyV(unsigned short side);
  static unsigned char StandardInnerNoStart_Vec_PairNPolyUV(unsigned short side);
  static unsigned char StandardInnerNoEnd_Vec_Standard(unsigned short side);
  static unsigned char StandardInnerNoEnd_Vec_PairNPolyU(unsigned short side);
  static unsigned char StandardInnerNoEnd_Vec_PairNPolyV(unsigned short side);
  static unsigned char StandardInnerNoEnd_Vec_PairNPolyUV(unsigned short side);

  static unsigned char ExtensionInnerNoStart_Vec_PairNPolyU(unsigned short side);
  static unsigned char ExtensionInnerNoStart_Vec_PairNPolyV(unsigned short side);
  static unsigned char ExtensionInnerNoStart_Vec_PairNPolyUV(unsigned short side);
  static unsigned char ExtensionInnerNoStart_Vec_NPolygon(unsigned long s, unsigned short i);
  static unsigned char ExtensionInnerNoStartMid_Vec_PairNPolyU(unsigned short side);
  static unsigned char ExtensionInnerNoStartMid_Vec_PairNPolyV(unsigned short side);
  static unsigned char ExtensionInnerNoStartMid_Vec_PairNPolyUV(unsigned short side);
  static unsigned char ExtensionInnerNoStartMid_Vec_NPolygon(unsigned long s, unsigned short i);
  static unsigned char ExtensionInnerNoCenter_Pos_PairNPolyU(unsigned short side);
  static unsigned char ExtensionInnerNoCenter_Pos_PairNPolyV(unsigned short side);
  static unsigned char ExtensionInnerNoCenter_Pos_PairNPolyUV(unsigned short side);
  static unsigned char ExtensionInnerNoCenter_Pos_NPolygon(unsigned long s, unsigned short i);
  static unsigned char ExtensionInnerNoEndMid_Vec_PairNPolyU(unsigned short side);
  static unsigned char ExtensionInnerNoEndMid_Vec_PairNPolyV(unsigned short side);
  static unsigned char ExtensionInnerNoEndMid_Vec_PairNPolyUV(unsigned short side);
  static unsigned char ExtensionInnerNoEndMid_Vec_NPolygon(unsigned long s, unsigned short i);
  static unsigned char ExtensionInnerNoEnd_Vec_PairNPolyU(unsigned short side);
  static unsigned char ExtensionInnerNoEnd_Vec_PairNPolyV(unsigned short side);
  static unsigned char ExtensionInnerNoEnd_Vec_PairNPolyUV(unsigned short side);
  static unsigned char ExtensionInnerNoEnd_Vec_NPolygon(unsigned long s, unsigned short i);

  VemoTopoN_Object* Topo;
  VemoSubdiv2GenObjInfo_Geom Geom;

 private:
  // Sub-type byte k of surface s; gVemoNoByte when the surface has fewer bytes (which extends
  // both split sides).
  unsigned char SubTypeByte(unsigned long s, unsigned char k) const;
};
