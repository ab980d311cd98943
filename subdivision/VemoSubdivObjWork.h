// VemoSubdivObjWork: the working memory of the subdivision driver (the cage level, levels 1
// and 2, the part of level 3 and the temporary mesh around the non-standard faces, the limit
// points, the working patch network, the edge samples and the scratch rows). A caller that keeps
// one between runs lets repeated runs on meshes of the same shape reuse every array.
#pragma once

#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoVec3.h"
#include "subdivision/VemoSubdiv2GenObjInfo.h"
#include "subdivision/VemoSubdivObjInfo0.h"
#include "subdivision/VemoSubdivObjInfo1.h"
#include "subdivision/VemoSubdivObjLocal3.h"
#include "subdivision/VemoSubdivObjRecAry.h"
#include "subdivision/VemoSubdivObjSizeRows.h"
#include "subdivision/VemoSubdivObjTmpMakePatch.h"

// Plain holder: every member is overwritten by the next run; nothing in it is read across runs.
// Not copyable (the limit points and the patch network point at its topologies).
class ORVALT_SDK_API VemoSubdivObjWork {
 public:
  VemoSubdivObjWork() = default;
  VemoSubdivObjWork(const VemoSubdivObjWork&) = delete;
  VemoSubdivObjWork& operator=(const VemoSubdivObjWork&) = delete;
  ~VemoSubdivObjWork() = default;

  // Frees every array.
  void Reset();

  // The run works in coordinates relative to this point of the cage's own neighbourhood, so that
  // its sums and differences do not carry the rounding of large absolute coordinates.
  VemoVec3 Origin;
  VemoSubdivObjInfo0_Object Cage;
  VemoSubdivObjInfo0_Object Level1;
  VemoSubdivObjInfo0_Object Level2;
  VemoSubdivObjInfo0_Object Near3;  // the part of level 3 the temporary mesh is cut from
  VemoSubdivObjInfo0_Object Tmp;    // the temporary mesh around the non-standard faces
  VemoSubdivObjLocal3::Work Local3;
  VemoSubdivObjSizeRows Rows;
  VemoSubdivObjPointRows Next;  // the next-level points of level 2 or the temporary mesh

  VemoSubdivObjInfo1_Object Limit;   // the limit points
  VemoSubdiv2GenObjInfo_Object Net;  // the working patch network, on topology A
  VemoTopoN_Object Rebuilt;          // the edge stage's rebuild of topology A
  VemoSubdivObjTmpMakePatch Samples;
  VemoSubdivObjRecAry<unsigned short> NumPnt4;
  VemoSubdivObjRecAry<unsigned short> NumPnt3;
};
