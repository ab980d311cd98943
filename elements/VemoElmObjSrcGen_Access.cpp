// Views of a generation source; each call goes through the handle's current object.
#include "elements/VemoElmObjSrcGen_Access.h"

// Only a reference to the handle is kept, so the handle must outlive this accessor.
VemoElmObjSrcGen_Object_Access::VemoElmObjSrcGen_Object_Access(VemoElmObjSrcGen_Object_IF& handle)
    : m_Handle(handle) {}

// The call forwards to whatever object the handle holds at this moment.
void VemoElmObjSrcGen_Object_Access::Reset() { m_Handle.Object().Reset(); }

VemoElmObjSrcGen_Vertex_Access::VemoElmObjSrcGen_Vertex_Access(VemoElmObjSrcGen_Object_IF& handle)
    : m_Handle(handle) {}

// The count is as of this call, and a later reset of the object can change it.
unsigned long VemoElmObjSrcGen_Vertex_Access::NumVertex() const {
  const VemoElmObjSrcGen_Object& obj = m_Handle.Object();
  return obj.Vertex.NumVertex();
}

// v is used unchecked as an index and must be below NumVertex().
unsigned short VemoElmObjSrcGen_Vertex_Access::NumConnect(unsigned long v) const {
  return m_Handle.Object().Vertex[v].NumConnect;
}

unsigned short VemoElmObjSrcGen_Vertex_Access::NumCreaseEdConnect(unsigned long v) const {
  return m_Handle.Object().Vertex[v].NumCreaseEdConnect;
}

// k indexes v's connections unchecked and must be below NumConnect(v).
unsigned long VemoElmObjSrcGen_Vertex_Access::GetConnect_SurfaceNo(unsigned long v,
                                                                   unsigned short k) const {
  return m_Handle.Object().Vertex[v].Connect[k].SurfaceNo;
}

const VemoVec3& VemoElmObjSrcGen_Vertex_Access::GetPos(unsigned long v) const {
  return m_Handle.Object().Vertex[v].Pos;
}

VemoElmObjSrcGen_Edge_Access::VemoElmObjSrcGen_Edge_Access(VemoElmObjSrcGen_Object_IF& handle)
    : m_Handle(handle) {}

unsigned long VemoElmObjSrcGen_Edge_Access::NumEdge() const {
  const VemoElmObjSrcGen_Object& obj = m_Handle.Object();
  return obj.Edge.NumEdge();
}

// end indexes the edge's Side row unchecked. The header allows only 0 or 1.
unsigned long VemoElmObjSrcGen_Edge_Access::GetVertexNo(unsigned long e, unsigned char end) const {
  return m_Handle.Object().Edge[e].Side[end].VertexNo;
}

unsigned long VemoElmObjSrcGen_Edge_Access::GetSurfaceNo(unsigned long e,
                                                         unsigned char side) const {
  return m_Handle.Object().Edge[e].Side[side].SurfaceNo;
}

bool VemoElmObjSrcGen_Edge_Access::GetIsSmooth(unsigned long e) const {
  return m_Handle.Object().Edge[e].IsSmooth;
}
