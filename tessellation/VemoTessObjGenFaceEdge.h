// VemoTessObjGenFaceEdge: the output step of the face stage for vertices and edges: vertices with
// their sector normals, every corner's choice among its vertex's normals, edge points, and one
// normal row per edge (two on a crease with surfaces on both sides).
#pragma once

#include "elements/VemoElmObjDstTess_Object.h"
#include "elements/VemoElmObjSrcTess_Object.h"
#include "foundation/VemoExport.h"
#include "tessellation/VemoTessObjInfo0_Object.h"
#include "tessellation/VemoTessObjInfo1_Object.h"

// Holds pointers to the running call's objects only; copies share them.
class ORVALT_SDK_API VemoTessObjGenFaceEdge {
 public:
  VemoTessObjGenFaceEdge();

  void Exec(const VemoElmObjSrcTess_Object& src, const VemoTessObjInfo0_Object& info0,
            const VemoTessObjInfo1_Object& info1, VemoElmObjDstTess_Object& dst);

  // Whether the surface at side `side` of extended edge e treats that side as split (its
  // normals then come from the half lines and the middle normal).
  static bool IsDualSide(const VemoElmObjSrcTess_Object& src, unsigned long e, unsigned char side);
  // An extended edge whose side 0 (side 1 when side 0 has no surface) is split.
  static bool IsDualEdge(const VemoElmObjSrcTess_Object& src, unsigned long e);

 private:
  void ExecMain();
  void ExecVertex();
  void ExecNormalConnect();
  void ExecOuter();
  void ExecOuterMain();
  void ExecOuterNormal();
  // Row `row` of edge e from the whole line `line`.
  void ExecOuterNormal_SingleEdge(unsigned long e, unsigned short row, unsigned short line);
  // Row `row` of edge e from the half lines a and b and the middle normal of mid-normal row r.
  void ExecOuterNormal_DualEdge(unsigned long e, unsigned short row, unsigned short a,
                                unsigned short b, unsigned long r);
  // The inner edges of n-gons (their split lines' points and normals) and the origins, from
  // the split lines of the edge stage (VemoTessObjGenFaceEdgeNPoly.cpp).
  void ExecInner();
  void ExecOrg();

  const VemoElmObjSrcTess_Object* m_Src;
  const VemoTessObjInfo0_Object* m_Info0;
  const VemoTessObjInfo1_Object* m_Info1;
  VemoElmObjDstTess_Object* m_Dst;
};
