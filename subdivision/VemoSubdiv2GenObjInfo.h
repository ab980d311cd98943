// The patch network that the subdivision stage builds for the projection-plane stage: outer
// control points per edge and inner slots per surface, over a topology it does not own.
#pragma once

#include "elements/VemoElmObjCountInfo.h"
#include "elements/VemoElmObjSideRule.h"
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
class ORVALT_SDK_API VemoSubdiv2GenObjInfo_Object : public VemoElmObjSideRule {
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

  // Whether side `side` of surface s takes the extended (split) treatment
  // (VemoElmObjSideRule on the surface's record). The inner-number functions come from
  // VemoElmObjSideRule, the same bodies the patch source has.
  bool IsExtendSmooth(unsigned long s, unsigned short side) const;
  bool IsExtendSmooth_PairNPolyU(unsigned long s, unsigned short side) const;
  bool IsExtendSmooth_PairNPolyV(unsigned long s, unsigned short side) const;
  bool IsExtendSmooth_PairNPolyUV(unsigned long s, unsigned short side) const;

  VemoTopoN_Object* Topo;
  VemoSubdiv2GenObjInfo_Geom Geom;
};
