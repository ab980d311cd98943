// View of a patch source's vertices; each call goes through the handle's current object.
#include "elements/VemoElmObjSrcParam_Access.h"

VemoElmObjSrcParam_Vertex_Access::VemoElmObjSrcParam_Vertex_Access(
    VemoElmObjSrcParam_Object_IF& handle)
    : m_Handle(handle) {}

unsigned long VemoElmObjSrcParam_Vertex_Access::NumVertex() const {
  const VemoElmObjSrcParam_Object& obj = m_Handle.Object();
  return obj.Topo.Vertex.NumVertex();
}

const VemoVec3& VemoElmObjSrcParam_Vertex_Access::GetCagePos(unsigned long v) const {
  return m_Handle.Object().Topo.Vertex[v].CagePos;
}
