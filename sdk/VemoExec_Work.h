// VemoExec_Work: the working memory of one pipeline driver, every intermediate object its
// operations pass between the stages. It lives as long as the driver, so a repeated call on
// inputs of the same layout finds every array already made and touches no fresh memory; all of
// it is freed when the driver is destroyed.
#pragma once

#include "conversion/VemoLastObjConvShare.h"
#include "elements/VemoElmObjDstGen_Object.h"
#include "elements/VemoElmObjSrcParam_Object.h"
#include "elements/VemoElmObjSrcTess_Object.h"
#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoExport.h"
#include "patch/VemoParamObjInfo0_Object.h"
#include "subdivision/VemoSubdiv2GenObjInfo.h"
#include "subdivision/VemoSubdivObjWork.h"
#include "tessellation/VemoTessObjInfo0_Object.h"
#include "tessellation/VemoTessObjInfo1_Object.h"

// Owns every object below. Not copyable: each driver has a workspace of its own. What an
// operation finds here is left over from an earlier call; every stage overwrites (sizes and
// writes) the objects it is handed, so no result depends on it. Members go in reverse order:
// the last conversion, the tessellation records, the tessellation source, the made parameters,
// the patch source, the network, then the topologies it points at.
class ORVALT_SDK_API VemoExec_Work {
 public:
  VemoExec_Work() = default;
  VemoExec_Work(const VemoExec_Work&) = delete;
  VemoExec_Work& operator=(const VemoExec_Work&) = delete;
  ~VemoExec_Work() = default;

  // Subdivision: the cage topology A, the rebuilt topology B and the patch network over B.
  VemoTopoN_Object A;
  VemoTopoN_Object B;
  VemoSubdiv2GenObjInfo_Object Net;
  // The subdivision driver's own arrays: the levels, the limit points, its working network,
  // the edge samples and scratch rows.
  VemoSubdivObjWork Subdiv;

  // Gen_MkPrm's patch source, between the projection plane and the parameter maker.
  VemoElmObjSrcParam_Object Patch;
  // The made parameters of MakeParam and Gen_MkPrm, converted into the tessellation source, and
  // the parameter maker's Qz scratch (it points at the topology of the patch source it ran on).
  VemoElmObjDstGen_Object Made;
  VemoParamObjInfo0_Object MadeQz;
  // Gen_MkPrm_Tess's tessellation source, between Gen_MkPrm and the tessellation stages.
  VemoElmObjSrcTess_Object Tess;
  // The edge-stage and vertex-stage records of Tessellate.
  VemoTessObjInfo0_Object Info0;
  VemoTessObjInfo1_Object Info1;
  // The last conversion, whose facing step keeps its run and suspect lists between calls.
  VemoLastObjConvShare Last;
};
