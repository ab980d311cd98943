// VemoTessObjMakeVertex: the second tessellation stage. It gives every vertex one unit normal
// per smooth fan (sector) from the corner normals of the edge stage, and every extended edge of
// even level its normals at the middle point, gathered from the split lines beside it.
#pragma once

#include "elements/VemoElmObjSrcTess_Object.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoVec3.h"
#include "tessellation/VemoTessObjInfo0_Object.h"
#include "tessellation/VemoTessObjInfo1_Object.h"

// Holds pointers to the running call's objects only; copies share them.
class ORVALT_SDK_API VemoTessObjMakeVertex {
 public:
  VemoTessObjMakeVertex();

  // The whole stage: info1 is sized from src and info0 and filled; info0 is only read.
  void Exec(const VemoElmObjSrcTess_Object& src, const VemoTessObjInfo0_Object& info0,
            VemoTessObjInfo1_Object& info1);

  // Sectors around vertex v: 1 when its ring has at most one crease edge; else one per crease
  // for a closed fan, and for an open fan one more than the creases strictly inside it (c - 1
  // when both boundary edges are creases, as the boundary always is). Counted from the ring's
  // own edge flags, the ones the sector walk reads, so sizing and walk always agree.
  static unsigned short NumSector(const VemoElmObjSrcTess_Object& src, unsigned long v);

 private:
  // Sizing.
  unsigned long PreProc0() const;
  void PreProc1NormalConnect(VemoElmObjCountInfo& normals) const;
  void PreProc1NormalMid(VemoElmObjCountInfo& mids) const;
  bool IsQualifying(unsigned long e) const;

  // Sectors.
  void ExecVertex();
  void ExecVertex_Start(unsigned long v);
  void ExecVertex_Radial(unsigned long v);
  void ExecVertex_Normal(unsigned long v);
  // The normalised sum of the facings of the count surfaces after connection `first` of v.
  VemoVec3 SectorFacing(unsigned long v, unsigned short first, unsigned short count) const;
  bool IsCreaseConnect(unsigned long v, unsigned short k) const;
  static bool IsClosedFan(const VemoElmObjSrcTess_VertexOne& one);

  // Mid normals.
  void ExecEdge();
  void ExecEdge_Smooth(unsigned long r, const VemoVec3& mid0, const VemoVec3& mid1);
  void ExecEdge_Crease(unsigned long r, const VemoVec3& mid0, const VemoVec3& mid1);
  VemoVec3 ExecEdgeMain(unsigned long e, unsigned char side, const unsigned long* nonStdNo) const;

  const VemoElmObjSrcTess_Object* m_Src;
  const VemoTessObjInfo0_Object* m_Info0;
  VemoTessObjInfo1_Object* m_Info1;
};
