// VemoTessObjMakeEdge: the first tessellation stage. It sizes the edge-stage record and cuts
// every edge at its level into inner points, tangents and normal lines (cross vectors and unit
// normals, one line per piece and crease side), then gives every surface corner a normal. Every
// later stage takes edge points and normals from here, so neighbouring patches share them.
#pragma once

#include "elements/VemoElmObjSrcTess_Object.h"
#include "foundation/VemoBezier.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoTessUtil.h"
#include "tessellation/VemoTessObjInfo0_Object.h"

// Holds pointers to the running call's objects only; copies share them.
class ORVALT_SDK_API VemoTessObjMakeEdge {
 public:
  // Which normal lines the surface on one side of an extended edge needs.
  class ORVALT_SDK_API Edge_EnableInfo {
   public:
    bool EnableStart;
    bool EnableEnd;
    bool EnableAll;
  };

  VemoTessObjMakeEdge();

  // The whole stage: info0 is sized from src and filled. The levels used are those of
  // VemoTessObjLevel (clamped, equal on opposite sides); they are kept in info0's edge records.
  // Needs the Bernstein tables (gVemoTessUtil).
  void Exec(const VemoElmObjSrcTess_Object& src, VemoTessObjInfo0_Object& info0);

 private:
  // Sizing from the working levels.
  void PreProc(const unsigned char* levels);
  void PreProc_Edge0(const unsigned char* levels, VemoElmObjCountInfo& pos,
                     VemoElmObjCountInfo& tan, VemoElmObjCountInfo& lines);
  void PreProc_Edge1(const unsigned char* levels, const VemoElmObjCountInfo& lines,
                     VemoElmObjCountInfo& entries);
  void PreProc_Surface(VemoElmObjCountInfo& sides);
  void PreProc_NonStdSurface0(VemoElmObjCountInfo& axes);
  void PreProc_NonStdSurface1(const unsigned char* levels, VemoElmObjCountInfo& points);
  // The non-standard rows hold zero vectors until their split lines are made.
  void ClearNonStdSurface();

  // Edge lines.
  void ExecEdge_Main(const unsigned char* levels);
  VemoBezier3Line3 Edge_BezPos(unsigned long e) const;
  static VemoBezier2Line3 Edge_BezTan(const VemoBezier3Line3& c);
  void Edge_EnableCross_Ext(unsigned long e, Edge_EnableInfo* info) const;
  bool Edge_BezCross(unsigned long e, unsigned short line, const Edge_EnableInfo* info,
                     VemoBezier3& q) const;
  static void GetCrossTess(unsigned char edgeType, unsigned short numLine, unsigned short line,
                           unsigned char level, unsigned short j, unsigned char& n,
                           unsigned char& i, unsigned char& t);
  void Edge_ExecCross(unsigned long e, unsigned short line, const VemoBezier3& q);

  // Corner normals.
  void CorrectSurfaceVertex();
  void CorrectSurfaceVertexMain0(unsigned long s);
  VemoVec3 GetInfo0_CorrectSurfaceVertex(unsigned long s, unsigned short u, bool atEnd) const;

  const VemoElmObjSrcTess_Object* m_Src;
  VemoTessObjInfo0_Object* m_Info0;
  const VemoTessUtil* m_Tu;
};
