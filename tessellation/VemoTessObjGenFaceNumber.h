// VemoTessObjGenFaceNumber: the numbering step of the face stage. It hands every output point
// of the tessellated result one position number and one normal number per normal, in the order
// vertices; points of smooth edges; points of the other edges; surface interiors; n-gon inner
// edges; n-gon origins; and records where each block starts.
#pragma once

#include "elements/VemoElmObjDstTess_Object.h"
#include "foundation/VemoExport.h"

// Holds a pointer to the result only; copies share it.
class ORVALT_SDK_API VemoTessObjGenFaceNumber {
 public:
  VemoTessObjGenFaceNumber();

  // Numbers every point of dst, as sized: the counts are the rows of dst itself.
  void Exec(VemoElmObjDstTess_Object& dst);
  void ExecMain();

 private:
  void ExecVertex();
  void ExecSmoothOuter();
  void ExecCreaseOuter();
  void ExecOuter(bool smooth);
  void ExecInner();
  void ExecInnerEdge();
  void ExecOrg();
  void Number(VemoElmObjDstTess_SurfacePosNormal& point);

  VemoElmObjDstTess_Object* m_Dst;
};
