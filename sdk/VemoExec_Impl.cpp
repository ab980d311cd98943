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

void VemoExec_Impl::Input(const VemoElmObjSrcIdxFaceSet_Object& src, VemoElmObjSrcGen_Object& dst) {
  // A converter is made per call, so Input uses nothing from the workspace.
  VemoFirstObjConvCreaseEd().Exec(src, dst);
}

void VemoExec_Impl::Output_DstShare(const VemoElmObjDstTess_Object& src, bool isNextVertex,
                                    VemoElmObjDstIdxFaceShare_Object& dst) {
  m_Work.Last.Exec(src, isNextVertex, dst);
}

// The topologies and the network stay in the workspace; the network points at its B.
void VemoExec_Impl::Generate(const VemoElmObjSrcGen_Object& src, VemoElmObjSrcParam_Object& dst) {
  // Subdivision evaluates through the Bernstein tables, which exist only while a VemoSDK_Enable
  // lives.
  if (gVemoTessUtil == nullptr) {
    // Resetting before returning keeps dst from holding a patch source left from an earlier call.
    dst.Reset();
    return;
  }
  SubdivObjMain(src, m_Work.A, m_Work.B, m_Work.Net);
  // This must run after SubdivObjMain: the projection plane reads the network just rebuilt, and
  // running it first would read the previous call's network.
  PatchObjProjPlane(m_Work.Net, dst);
}

void VemoExec_Impl::MakeParam(const VemoElmObjSrcParam_Object& src, VemoElmObjSrcTess_Object& dst) {
  // The core computation samples through the Bernstein tables, which exist only while a
  // VemoSDK_Enable lives.
  if (gVemoTessUtil == nullptr) {
    dst.Reset();
    return;
  }
  // m_Work.Made is overwritten here before GenToTess builds dst from it, so an earlier call's
  // parameters never reach dst.
  PatchObjMakeParam(src, m_Work.Made);
  GenToTess(m_Work.Made, dst);
}

// Every intermediate object is the workspace's and keeps its arrays for the next call.
void VemoExec_Impl::Gen_MkPrm(const VemoElmObjSrcGen_Object& src, VemoElmObjSrcTess_Object& dst) {
  // The check is made once here because the helpers below, unlike Generate and MakeParam, do not
  // check the tables themselves.
  if (gVemoTessUtil == nullptr) {
    dst.Reset();
    return;
  }
  SubdivObjMain(src, m_Work.A, m_Work.B, m_Work.Net);
  // The patch source goes into m_Work.Patch rather than a client object and is read at once by the
  // parameter maker.
  PatchObjProjPlane(m_Work.Net, m_Work.Patch);
  PatchObjMakeParam(m_Work.Patch, m_Work.Made);
  GenToTess(m_Work.Made, dst);
}

void VemoExec_Impl::PatchObjMakeParam(const VemoElmObjSrcParam_Object& src,
                                      VemoElmObjDstGen_Object& dst) {
  // The maker is built per call from src; m_Work.MadeQz is the scratch it keeps between calls.
  VemoParamObjMakeParam(src).Exec(dst, m_Work.MadeQz);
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
  // m_Work.Subdiv is the subdivision driver's scratch, kept between calls like the other workspace
  // members.
  VemoSubdivObjMain().Exec(src, a, b, net, m_Work.Subdiv);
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
    // No level has been written yet, so src is untouched on this path.
    dst.Reset();
    return;
  }
  // Levels and flag must be in src before the edge stage reads them; with no edges and null levels
  // the loop reads nothing.
  SetElmObjSrcTess(src.Edge.NumEdge(), levels, flag, src);
  // The stages run in this order because each reads the info objects the earlier ones filled:
  // edges into Info0, vertices from Info0 into Info1, faces from both.
  TessObjMakeEdge(src, m_Work.Info0);
  TessObjMakeVertex(src, m_Work.Info0, m_Work.Info1);
  TessObjGenFace(src, m_Work.Info0, m_Work.Info1, dst);
}

void VemoExec_Impl::Gen_MkPrm_Tess(const VemoElmObjSrcGen_Object& src, unsigned char* const levels,
                                   bool flag, VemoElmObjDstTess_Object& dst) {
  // m_Work.Tess is mutable, so Tessellate can write the levels into it; if the tables are missing,
  // Gen_MkPrm resets it and Tessellate then resets dst as well.
  Gen_MkPrm(src, m_Work.Tess);
  Tessellate(m_Work.Tess, levels, flag, dst);
}

void VemoExec_Impl::SetElmObjSrcTess(unsigned long n, unsigned char* const levels, bool flag,
                                     VemoElmObjSrcTess_Object& src) {
  // For example, n = 3 with levels {4, 70, 0} stores 4, 70 and 0 unchanged.
  for (unsigned long e = 0; e < n; ++e) src.Edge[e].TessLevel = levels[e];
  // The flag is stored even when n is 0.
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
