// Implementation of the pipeline driver's operations.
#include "sdk/VemoExec_Impl.h"

#include "conversion/VemoFirstObjConvCreaseEd.h"
#include "conversion/VemoLastObjConvShare.h"
#include "foundation/VemoTessUtil.h"
#include "patch/VemoParamObjFromIO.h"
#include "patch/VemoParamObjMakeParam.h"
#include "patch/VemoParamObjToIO.h"
#include "patch/VemoPatchObjProjPlane.h"
#include "subdivision/VemoSubdivObjMain.h"
#include "tessellation/VemoTessObjGenFace.h"
#include "tessellation/VemoTessObjMakeEdge.h"
#include "tessellation/VemoTessObjMakeVertex.h"

void VemoExec_Impl::Input(const VemoElmObjSrcIdxFaceSet_Object& src,
                          VemoElmObjSrcGen_Object& dst) {
  VemoFirstObjConvCreaseEd().Exec(src, dst);
}

void VemoExec_Impl::Output_DstShare(const VemoElmObjDstTess_Object& src, bool isNextVertex,
                                    VemoElmObjDstIdxFaceShare_Object& dst) {
  VemoLastObjConvShare().Exec(src, isNextVertex, dst);
}

void VemoExec_Impl::Generate(const VemoElmObjSrcGen_Object& src, VemoElmObjSrcParam_Object& dst) {
  // Subdivision evaluates through the Bernstein tables, which exist only while a VemoSDK_Enable
  // lives.
  if (gVemoTessUtil == nullptr) {
    dst.Reset();
    return;
  }
  // Destroyed in reverse: the network, then b, then a.
  VemoTopoN_Object a;
  VemoTopoN_Object b;
  VemoSubdiv2GenObjInfo_Object net;
  SubdivObjMain(src, a, b, net);
  PatchObjProjPlane(net, dst);
}

void VemoExec_Impl::MakeParam(const VemoElmObjSrcParam_Object& src,
                              VemoElmObjSrcTess_Object& dst) {
  // The core computation samples through the Bernstein tables, which exist only while a
  // VemoSDK_Enable lives.
  if (gVemoTessUtil == nullptr) {
    dst.Reset();
    return;
  }
  VemoElmObjDstGen_Object made;
  PatchObjMakeParam(src, made);
  GenToTess(made, dst);
}

// At most the two topologies and the network live together, then the patch source, then the
// made parameters.
void VemoExec_Impl::Gen_MkPrm(const VemoElmObjSrcGen_Object& src, VemoElmObjSrcTess_Object& dst) {
  if (gVemoTessUtil == nullptr) {
    dst.Reset();
    return;
  }
  VemoTopoN_Object a;
  VemoTopoN_Object b;
  VemoSubdiv2GenObjInfo_Object net;
  SubdivObjMain(src, a, b, net);
  VemoElmObjSrcParam_Object patch;
  PatchObjProjPlane(net, patch);
  a.Reset();
  b.Reset();
  VemoElmObjDstGen_Object made;
  PatchObjMakeParam(patch, made);
  net.Reset();
  patch.Reset();
  GenToTess(made, dst);
}

void VemoExec_Impl::PatchObjMakeParam(const VemoElmObjSrcParam_Object& src,
                                      VemoElmObjDstGen_Object& dst) {
  VemoParamObjMakeParam(src).Exec(dst);
}

void VemoExec_Impl::GenToTess(const VemoElmObjDstGen_Object& src, VemoElmObjSrcTess_Object& dst) {
  dst.Reset(src);
}

void VemoExec_Impl::OutputPatch(const VemoElmObjSrcParam_Object& src,
                                VemoElmObjSrcPrmIO_Object& dst) {
  VemoParamObjToIO().Exec(src, dst);
}

void VemoExec_Impl::InputPatch(const VemoElmObjSrcPrmIO_Object& src,
                               VemoElmObjSrcParam_Object& dst) {
  VemoParamObjFromIO().Exec(src, dst);
}

void VemoExec_Impl::SubdivObjMain(const VemoElmObjSrcGen_Object& src, VemoTopoN_Object& a,
                                  VemoTopoN_Object& b, VemoSubdiv2GenObjInfo_Object& net) {
  VemoSubdivObjMain().Exec(src, a, b, net);
}

void VemoExec_Impl::PatchObjProjPlane(const VemoSubdiv2GenObjInfo_Object& net,
                                      VemoElmObjSrcParam_Object& dst) {
  VemoPatchObjProjPlane().Exec(net, dst);
}

void VemoExec_Impl::Tessellate(VemoElmObjSrcTess_Object& src, unsigned char* const levels,
                               bool flag, VemoElmObjDstTess_Object& dst) {
  // The stages evaluate through the Bernstein tables, which exist only while a VemoSDK_Enable
  // lives; without a level array there is nothing to tessellate at.
  if (gVemoTessUtil == nullptr || (levels == nullptr && src.Edge.NumEdge() != 0)) {
    dst.Reset();
    return;
  }
  SetElmObjSrcTess(src.Edge.NumEdge(), levels, flag, src);
  // Destroyed in reverse: info1, then info0.
  VemoTessObjInfo0_Object info0;
  TessObjMakeEdge(src, info0);
  VemoTessObjInfo1_Object info1;
  TessObjMakeVertex(src, info0, info1);
  TessObjGenFace(src, info0, info1, dst);
}

// The made parameters are freed inside Gen_MkPrm, before the tessellation stages start, so at
// most the tessellation source, the stages' working records and the result live together.
void VemoExec_Impl::Gen_MkPrm_Tess(const VemoElmObjSrcGen_Object& src, unsigned char* const levels,
                                   bool flag, VemoElmObjDstTess_Object& dst) {
  VemoElmObjSrcTess_Object tess;
  Gen_MkPrm(src, tess);
  Tessellate(tess, levels, flag, dst);
}

void VemoExec_Impl::SetElmObjSrcTess(unsigned long n, unsigned char* const levels, bool flag,
                                     VemoElmObjSrcTess_Object& src) {
  for (unsigned long e = 0; e < n; ++e) src.Edge[e].TessLevel = levels[e];
  src.TessFlag = flag;
}

void VemoExec_Impl::TessObjMakeEdge(const VemoElmObjSrcTess_Object& src,
                                    VemoTessObjInfo0_Object& info0) {
  VemoTessObjMakeEdge().Exec(src, info0);
}

void VemoExec_Impl::TessObjMakeVertex(const VemoElmObjSrcTess_Object& src,
                                      const VemoTessObjInfo0_Object& info0,
                                      VemoTessObjInfo1_Object& info1) {
  VemoTessObjMakeVertex().Exec(src, info0, info1);
}

void VemoExec_Impl::TessObjGenFace(const VemoElmObjSrcTess_Object& src,
                                   const VemoTessObjInfo0_Object& info0,
                                   const VemoTessObjInfo1_Object& info1,
                                   VemoElmObjDstTess_Object& dst) {
  VemoTessObjGenFace().Exec(src, info0, info1, dst);
}
