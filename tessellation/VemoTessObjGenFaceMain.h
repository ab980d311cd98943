// VemoTessObjGenFaceMain: the middle step of the face stage. For every surface it fills the core
// input from the source and the edge-stage record (side points, tangents, cross vectors and piece
// frames, all taken from the edge stage, so neighbours are built from the same samples) and runs
// the core generator, which writes a standard quad's samples straight into the tessellated
// result; the other kinds' grids are copied over. Then it copies every surface's corner units and
// writes its grid and inner-edge counts.
#pragma once

#include "elements/VemoElmObjDstTess_Object.h"
#include "elements/VemoElmObjSrcTess_Object.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoVec3.h"
#include "foundation/VemoVecOp.h"
#include "tessellation/VemoTessCoreInfo0_SurfacePack.h"
#include "tessellation/VemoTessCoreInfo1_SurfacePack.h"
#include "tessellation/VemoTessObjInfo0_Object.h"
#include "tessellation/VemoTessObjInfo1_Object.h"

// Holds pointers to the running call's objects only; copies share them.
class ORVALT_SDK_API VemoTessObjGenFaceMain {
 public:
  VemoTessObjGenFaceMain();

  void Exec(const VemoElmObjSrcTess_Object& src, const VemoTessObjInfo0_Object& info0,
            const VemoTessObjInfo1_Object& info1, VemoTessCoreInfo0_SurfacePack& in,
            VemoTessCoreInfo1_SurfacePack& out, VemoElmObjDstTess_Object& dst);

  // The line a four-sided surface reads from an edge with numLine lines: 0 (1 line), its side's
  // line (2 lines), the whole-edge line (3 lines) or its side's whole-edge line (6 lines);
  // 255 for an edge without lines.
  static unsigned char StandardLine(unsigned short numLine, bool isRev);

 private:
  void ExecMain();
  void ExecSurface();

  void ExecMain_Standard(unsigned long s);
  void ToCore_Standard(unsigned long s);
  void ToCore_StandardOuter(unsigned long s, unsigned char k);
  void ToCore_StandardEdgeTess(unsigned long s, unsigned char k, unsigned char line);
  void ToCore_StandardETypeData(unsigned long s, unsigned char k, unsigned char line);
  // The same three, inline in the four-sided surface's side loop.
  void SideOuter(unsigned long s, unsigned char k);
  void SideEdgeTess(unsigned long s, unsigned char k, unsigned char line);
  void SideETypeData(unsigned long s, unsigned char k, unsigned char line);
  // The pair generator's grid into the result.
  void FromCore_Rect(unsigned long s);

  // N-gons (VemoTessObjGenFaceMainNPoly.cpp); r is the running number among the non-standard
  // surfaces.
  void ExecMain_NPolygon(unsigned long s, unsigned long r);
  void ToCore_NPolygon(unsigned long s, unsigned long r);
  void ToCore_NPolygonInnerQ(unsigned long s, unsigned long r, unsigned short a);
  void FromCore_NPolygon(unsigned long s);
  // Zero positions and normals in every grid of surface s (a kind that is not generated).
  void FromCore_Zero(unsigned long s);

  // Side steps shared by the non-standard surfaces. Mode 2 fills pieces 0 and 1 (the halves
  // that begin at the side's start corner and end at its end corner), mode 3 also piece 2 (the
  // whole side), from the edge-stage lines lines[0..2]; every piece is in side order.
  void ToCore_NonStdEdgeTess(unsigned long s, unsigned short k, unsigned char mode,
                             const unsigned char* lines);
  // The frames of the start half (piece 0), the end half (piece 1) and the whole side
  // (piece 2) of side k, from edge-stage line l, in side order.
  void ToCore_NonStdETypeData_Start(unsigned long s, unsigned short k, unsigned char l);
  void ToCore_NonStdETypeData_End(unsigned long s, unsigned short k, unsigned char l);
  void ToCore_NonStdETypeData_All(unsigned long s, unsigned short k, unsigned char l);
  // Half 0 (Start) or 1 (End) into the record of the same number.
  void ToCore_NonStdETypeData_Half(unsigned long s, unsigned short k, unsigned char l,
                                   unsigned char half);
  // Frame of line l of edge e (reversed for a reversed side) and the second derivative of the
  // piece cubic p into `out`; on a crease the cubic's derivative net gains its part along the
  // stored main axis, as on a four-sided side.
  void ToCore_NonStdETypeData(unsigned long e, bool isRev, unsigned char l, const VemoVec3* p,
                              VemoTessCoreInfo0_SurfaceETypeData& out) const;

  // Pair surfaces (VemoTessObjGenFaceMainPair.cpp); r is the running number among the
  // non-standard surfaces. Extended sides carry all three pieces, the others piece 0.
  void ExecMain_PairNPoly(unsigned long s, unsigned long r);
  void ToCore_PairNPolyU(unsigned long s, unsigned long r);
  void ToCore_PairNPolyV(unsigned long s, unsigned long r);
  void ToCore_PairNPolyUV(unsigned long s, unsigned long r);
  // Corners, sides (extended where the mask bit of the side is set), numParam parameters and
  // the sub-types of surface s.
  void ToCore_PairNPoly(unsigned long s, unsigned char extendedMask, unsigned short numParam);
  void ToCore_PairNPolyOuter(unsigned long s, unsigned short k);
  // Split line a into TessInner[a] and its cross derivatives into TessInnerCross[a].
  void ToCore_PairNPoly_InnerQ(unsigned long s, unsigned long r, unsigned short a);
  void ToCore_PairNPoly_InnerCross(unsigned long s, unsigned long r, unsigned short a);
  // The edge-stage lines of the start half, end half and whole edge of an extended side.
  static void PairLines(unsigned short numLine, bool isRev, unsigned char* lines);

  // The edge-stage tangent `tan` of edge e, negated when reversed, halved when asked, and on a
  // crease edge without its component along main, into point `point` of side k, piece `piece`.
  // SetEdgeTessPntTan is inline: it runs for every side point of every surface, from both
  // source files.
  void ToCore_EdgeTessPnt_SetTan(bool halve, unsigned char piece, const VemoVec3& main,
                                 unsigned long e, unsigned short tan, unsigned short k,
                                 unsigned short point, bool isRev);
  void SetEdgeTessPntTan(bool halve, unsigned char piece, const VemoVec3& main, unsigned long e,
                         unsigned short tan, unsigned short k, unsigned short point, bool isRev) {
    VemoVec3 t = m_Info0->Edge[e].Tan[tan];
    if (isRev) t = -t;
    if (halve) t *= 0.5;
    if (!m_Src->Edge[e].IsSmooth) t -= VemoVecOp::Scale(main, VemoVecOp::Dot(t, main));
    m_In->Src.Edge[k].TessPnt[point].Tan[piece] = t;
  }

  const VemoElmObjSrcTess_Object* m_Src;
  const VemoTessObjInfo0_Object* m_Info0;
  const VemoTessObjInfo1_Object* m_Info1;
  VemoTessCoreInfo0_SurfacePack* m_In;
  VemoTessCoreInfo1_SurfacePack* m_Out;
  VemoElmObjDstTess_Object* m_Dst;
};
