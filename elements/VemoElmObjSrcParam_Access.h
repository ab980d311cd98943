// VemoElmObjSrcParam_Vertex_Access: the client's read-only view of a patch source's vertices
// (their count and cage positions).
#pragma once

#include "elements/VemoElmObjSrcParam_Object_IF.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoVec3.h"

// Bound to one handle; every call reaches the object through it, so the view stays valid while
// the object is reset or overwritten. Vertex numbers are not tested. It owns nothing: a copy is
// bound to the same handle, and assignment is not offered.
class ORVALT_SDK_API VemoElmObjSrcParam_Vertex_Access {
 public:
  explicit VemoElmObjSrcParam_Vertex_Access(VemoElmObjSrcParam_Object_IF& handle);

  unsigned long NumVertex() const;
  // The cage position of vertex v.
  const VemoVec3& GetCagePos(unsigned long v) const;

 private:
  VemoElmObjSrcParam_Object_IF& m_Handle;
};
