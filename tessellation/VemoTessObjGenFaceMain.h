// VemoTessObjGenFaceMain: the middle step of the face stage. For every surface it fills the core
// input from the source and the edge-stage record (side points, tangents, cross vectors and piece
// frames, all taken from the edge stage, so neighbours are built from the same samples), runs the
// core generator and copies its grid into the tessellated result; then it copies every surface's
// corner units and writes its grid and inner-edge counts.
#pragma once

#include "elements/VemoElmObjDstTess_Object.h"
#include "elements/VemoElmObjSrcTess_Object.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoVec3.h"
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
  void FromCore_Rect(unsigned long s);

  // The edge-stage tangent `tan` of edge e, negated when reversed, halved when asked, and on a
  // crease edge without its component along main, into point `point` of side k, piece `piece`.
  void ToCore_EdgeTessPnt_SetTan(bool halve, unsigned char piece, const VemoVec3& main,
                                 unsigned long e, unsigned short tan, unsigned char k,
                                 unsigned short point, bool isRev);

  const VemoElmObjSrcTess_Object* m_Src;
  const VemoTessObjInfo0_Object* m_Info0;
  const VemoTessObjInfo1_Object* m_Info1;
  VemoTessCoreInfo0_SurfacePack* m_In;
  VemoTessCoreInfo1_SurfacePack* m_Out;
  VemoElmObjDstTess_Object* m_Dst;
};
