// VemoTessObjMakeEdge: the first tessellation stage. It sizes the edge-stage record and cuts
// every edge at its level into inner points, tangents and normal lines (cross vectors and unit
// normals, one line per piece and crease side), then gives every surface corner a normal. Every
// later stage takes edge points and normals from here, so neighbouring patches share them.
#pragma once

#include "elements/VemoElmObjSrcTess_Object.h"
#include "foundation/VemoBezier.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoTessUtil.h"
#include "tessellation/VemoTessCoreInfo0_Edge.h"
#include "tessellation/VemoTessCoreInfo1_Edge.h"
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

  // The middle point of edge e, where split lines meet it: the joint D2 of an extended edge's
  // half cubics; the cubic's value at 1/2 for a standard edge (not split by the pipeline).
  static VemoVec3 EdgeMiddle(const VemoElmObjSrcTess_Object& src, unsigned long e);
  // Side k of surface s as a cubic in side order: an extended edge's half cubics (half 0 at
  // the side's start corner, half 1 at its end corner), or the halves of a standard edge's cubic
  // split at its middle.
  // The whole cubic of edge e in edge order (an extended edge's through the doubled legs of its
  // halves).
  static VemoBezier3Line3 Edge_BezPosOf(const VemoElmObjSrcTess_Object& src, unsigned long e);
  static VemoBezier3Line3 SideHalf(const VemoElmObjSrcTess_Object& src, unsigned long s,
                                   unsigned short k, unsigned char half);
  // The side surface s faces: the unit vector area of its corner polygon
  // (VemoTessCoreGenFaceOrient); zero where its corners span no area.
  static VemoVec3 SurfaceFacing(const VemoElmObjSrcTess_Object& src, unsigned long s);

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
  // IsFlat of every surface record.
  void MarkFlatSurface();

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
  // The normalised sum of two unit normals of surface s; where they cancel, the side s faces.
  VemoVec3 SumOrFacing(const VemoVec3& a, const VemoVec3& b, unsigned long s) const;

  // Split lines of non-standard surfaces: points, tangents and cross vectors along every line,
  // sampled at the line's level (VemoTessObjMakeEdgeNonStd.cpp).
  void ExecNonStdSurface_Main();
  unsigned char NumTess(unsigned long s, unsigned short line) const;
  // The working levels of the edges of units 0 and 1 of surface s.
  unsigned char Level0(unsigned long s) const;
  unsigned char Level1(unsigned long s) const;
  VemoBezier3Line3 NonStdSurface_BezPos(unsigned long s, unsigned long r,
                                        unsigned short line) const;
  VemoBezier3Line3 NonStdSurface_BezPos_NPolygon(unsigned long s, unsigned long r,
                                                 unsigned short line) const;
  VemoBezier3Line3 NonStdSurface_BezPos_PairNPolyU(unsigned long s, unsigned long r) const;
  VemoBezier3Line3 NonStdSurface_BezPos_PairNPolyV(unsigned long s, unsigned long r) const;
  VemoBezier3Line3 NonStdSurface_BezPos_PairNPolyUV(unsigned long s, unsigned long r,
                                                    unsigned short line) const;
  static VemoBezier2Line3 NonStdSurface_BezTan(const VemoBezier3Line3& c);
  // The line's cross function for the line run from its start (the source frame's function
  // reversed and negated).
  VemoBezier3 NonStdSurface_BezCross(unsigned long r, unsigned short line) const;
  // Cross = -main + q(i/n) sub of the source frame, for `count` entries sampled like the
  // tangents (numerator i(j) over n), and a zero CrossDiff.
  void ExecNonStdSurface_Core(unsigned long s, unsigned long r, unsigned short line,
                              const VemoBezier3& q);
  // The numerator and level of entry j's tangent and cross vector on line `line` of surface s.
  void NonStdSurface_TanTess(unsigned long s, unsigned short line, unsigned short j,
                             unsigned char& i, unsigned char& n) const;

  // The derivative across a pair surface's split line (VemoTessObjMakeEdgePair.cpp): the
  // line's input for the cross generator, the generator, and CrossDiff = 3 legs per entry.
  void ExecNonStdSurface_Main_PairNPoly(unsigned long s, unsigned long r, unsigned short line,
                                        const VemoBezier3& q);
  void SetCoreSrc(unsigned long s, unsigned long r, unsigned short line, const VemoBezier3& q,
                  VemoTessCoreInfo0_Edge& in, VemoTessCoreInfo1_Edge& cross) const;
  void SetCoreDst(unsigned long r, unsigned short line, const VemoTessCoreInfo1_Edge& cross);

  // Corner normals.
  void CorrectSurfaceVertex();
  void CorrectSurfaceVertexMain0(unsigned long s);
  VemoVec3 GetInfo0_CorrectSurfaceVertex(unsigned long s, unsigned short u, bool atEnd) const;
  // The derivative of side u of surface s pointing away from the corner at its start (atEnd
  // false) or at its end.
  VemoVec3 CornerTangent(unsigned long s, unsigned short u, bool atEnd) const;
  // Corner k's normal (prev its previous side) from its two side tangents where the edge
  // normals' sum `normal` lies behind them; `normal` elsewhere.
  VemoVec3 CornerByTangents(unsigned long s, unsigned short prev, unsigned short k,
                            const VemoVec3& normal) const;
  // Mid normals of the split lines of non-standard surface s (running number r), for even
  // levels: the normals at the middles of the edges each line joins.
  void CorrectSurfaceVertex_NPolygon(unsigned long s, unsigned long r);
  void CorrectSurfaceVertex_PairNPolyU(unsigned long s, unsigned long r);
  void CorrectSurfaceVertex_PairNPolyV(unsigned long s, unsigned long r);
  void CorrectSurfaceVertex_PairNPolyUV(unsigned long s, unsigned long r);
  void CorrectSurfaceVertex_PairLine(unsigned long s, unsigned long r, unsigned short line,
                                     unsigned char level, unsigned short u);
  // The normal at the middle of side u's edge, half = half its level.
  VemoVec3 CorrectSurfaceVertexMain1(unsigned long s, unsigned short u, unsigned short half) const;

  const VemoElmObjSrcTess_Object* m_Src;
  VemoTessObjInfo0_Object* m_Info0;
  const VemoTessUtil* m_Tu;
};
