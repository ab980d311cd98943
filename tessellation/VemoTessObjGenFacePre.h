// VemoTessObjGenFacePre: the sizing step of the face stage: the core input and output packs for
// the largest side count and level of the source, and every row of the tessellated result.
#pragma once

#include "elements/VemoElmObjDstTess_Layout.h"
#include "elements/VemoElmObjDstTess_Object.h"
#include "elements/VemoElmObjSrcTess_Object.h"
#include "foundation/VemoExport.h"
#include "tessellation/VemoTessCoreInfo0_SurfacePack.h"
#include "tessellation/VemoTessCoreInfo1_SurfacePack.h"
#include "tessellation/VemoTessObjInfo0_Object.h"
#include "tessellation/VemoTessObjInfo1_Object.h"

// Holds pointers to the running call's objects only; copies share them.
class ORVALT_SDK_API VemoTessObjGenFacePre {
 public:
  VemoTessObjGenFacePre();

  // Sizes both packs and resets dst to the layout of every vertex, edge and surface. A dst that
  // already has exactly that layout keeps its rows (the later steps rewrite every field), so a
  // result object used again is not moved to fresh memory.
  void Exec(const VemoElmObjSrcTess_Object& src, const VemoTessObjInfo0_Object& info0,
            const VemoTessObjInfo1_Object& info1, VemoTessCoreInfo0_SurfacePack& in,
            VemoTessCoreInfo1_SurfacePack& out, VemoElmObjDstTess_Object& dst);

 private:
  void PreProcTmp0_CoreInfo0(VemoTessCoreInfo0_SurfacePack& in);
  void PreProcTmp1(VemoTessCoreInfo1_SurfacePack& out);
  // Each fills its share of the result's layout.
  void PreProcDst1Vertex(VemoElmObjDstTess_Layout& layout) const;
  void PreProcDst1Edge(VemoElmObjDstTess_Layout& layout) const;
  void PreProcDst0Surface(VemoElmObjDstTess_Layout& layout) const;
  void PreProcDst1Surface(VemoElmObjDstTess_Layout& layout) const;

  const VemoElmObjSrcTess_Object* m_Src;
  const VemoTessObjInfo0_Object* m_Info0;
  const VemoTessObjInfo1_Object* m_Info1;
  unsigned short m_MaxNumSide;
  unsigned char m_MaxLevel;
};
