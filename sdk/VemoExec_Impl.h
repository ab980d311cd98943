// VemoExec_Impl: the implementation behind the pipeline driver; its operations work on the
// element objects themselves instead of their client handles, with the driver's workspace for
// every intermediate object.
#pragma once

#include "elements/VemoElmObjDstGen_Object.h"
#include "elements/VemoElmObjDstIdxFaceShare_Object.h"
#include "elements/VemoElmObjDstTess_Object.h"
#include "elements/VemoElmObjSrcGen_Object.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object.h"
#include "elements/VemoElmObjSrcParam_Object.h"
#include "elements/VemoElmObjSrcPrmIO_Object.h"
#include "elements/VemoElmObjSrcTess_Object.h"
#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoExport.h"
#include "sdk/VemoExec_Work.h"
#include "subdivision/VemoSubdiv2GenObjInfo.h"
#include "tessellation/VemoTessObjInfo0_Object.h"
#include "tessellation/VemoTessObjInfo1_Object.h"

// Owns its workspace (VemoExec_Work), which keeps the intermediate objects of the operations
// between calls and is freed with the implementation. A copy gets an empty workspace of its own
// and assignment keeps each side's own: a workspace holds nothing a result depends on, so
// nothing is copied and no two implementations share one.
class ORVALT_SDK_API VemoExec_Impl {
 public:
  VemoExec_Impl() = default;
  VemoExec_Impl(const VemoExec_Impl& /*other*/) {}
  VemoExec_Impl& operator=(const VemoExec_Impl& /*other*/) { return *this; }
  ~VemoExec_Impl() = default;

  // The first conversion: the input mesh src into the generation source dst, which is reset
  // and written whole (left empty when src fails the input check). src is only read.
  void Input(const VemoElmObjSrcIdxFaceSet_Object& src, VemoElmObjSrcGen_Object& dst);

  // The last conversion: the tessellated result src into the shared-vertex mesh dst, reset and
  // written whole, with the IsNextVertex table when asked. src is only read.
  void Output_DstShare(const VemoElmObjDstTess_Object& src, bool isNextVertex,
                       VemoElmObjDstIdxFaceShare_Object& dst);

  // Subdivision, then the projection plane: the generation source src into the patch source
  // dst, reset and written whole; left empty while gVemoTessUtil is null.
  void Generate(const VemoElmObjSrcGen_Object& src, VemoElmObjSrcParam_Object& dst);

  // The parameter maker, then the conversion: the patch source src into the tessellation source
  // dst, reset and written whole (every TessLevel 255, TessFlag 1); left empty while
  // gVemoTessUtil is null.
  void MakeParam(const VemoElmObjSrcParam_Object& src, VemoElmObjSrcTess_Object& dst);
  // Generate and MakeParam through the workspace's patch source; left empty while gVemoTessUtil
  // is null.
  void Gen_MkPrm(const VemoElmObjSrcGen_Object& src, VemoElmObjSrcTess_Object& dst);

  // Patch exchange: the patch source into the exchange object and back; the output is reset
  // and written whole (InputPatch leaves it empty for an inconsistent exchange object).
  void OutputPatch(const VemoElmObjSrcParam_Object& src, VemoElmObjSrcPrmIO_Object& dst);
  void InputPatch(const VemoElmObjSrcPrmIO_Object& src, VemoElmObjSrcParam_Object& dst);

  // The tessellation stages: src at the given levels and flag into dst, reset and written whole;
  // left empty (src untouched) while gVemoTessUtil is null or when levels is null for a source
  // with edges.
  void Tessellate(VemoElmObjSrcTess_Object& src, unsigned char* const levels, bool flag,
                  VemoElmObjDstTess_Object& dst);
  // Gen_MkPrm into the workspace's tessellation source, then Tessellate on it at the given
  // levels (one per edge of src); dst is reset and written whole, left empty as Tessellate
  // leaves it.
  void Gen_MkPrm_Tess(const VemoElmObjSrcGen_Object& src, unsigned char* const levels, bool flag,
                      VemoElmObjDstTess_Object& dst);

 private:
  // The first n levels and the flag into the tessellation source, as given.
  void SetElmObjSrcTess(unsigned long n, unsigned char* const levels, bool flag,
                        VemoElmObjSrcTess_Object& src);
  // The three tessellation stages: edges, vertex normals, faces.
  void TessObjMakeEdge(const VemoElmObjSrcTess_Object& src, VemoTessObjInfo0_Object& info0);
  void TessObjMakeVertex(const VemoElmObjSrcTess_Object& src, const VemoTessObjInfo0_Object& info0,
                         VemoTessObjInfo1_Object& info1);
  void TessObjGenFace(const VemoElmObjSrcTess_Object& src, const VemoTessObjInfo0_Object& info0,
                      const VemoTessObjInfo1_Object& info1, VemoElmObjDstTess_Object& dst);
  // The subdivision driver: the patch network net over b, from src (a is its cage topology).
  void SubdivObjMain(const VemoElmObjSrcGen_Object& src, VemoTopoN_Object& a, VemoTopoN_Object& b,
                     VemoSubdiv2GenObjInfo_Object& net);
  // The projection plane: the patch source dst from the network.
  void PatchObjProjPlane(const VemoSubdiv2GenObjInfo_Object& net, VemoElmObjSrcParam_Object& dst);
  // The parameter maker: the made parameters dst from the patch source.
  void PatchObjMakeParam(const VemoElmObjSrcParam_Object& src, VemoElmObjDstGen_Object& dst);
  // The made parameters into the tessellation source, overwritten whole: every TessLevel 255,
  // TessFlag 1.
  void GenToTess(const VemoElmObjDstGen_Object& src, VemoElmObjSrcTess_Object& dst);

  VemoExec_Work m_Work;
};
