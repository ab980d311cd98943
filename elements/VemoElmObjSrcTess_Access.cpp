// Views of a tessellation source; each call goes through the handle's current object.
#include "elements/VemoElmObjSrcTess_Access.h"

// Only a reference to the handle is stored, so the handle must outlive this view.
VemoElmObjSrcTess_Object_Access::VemoElmObjSrcTess_Object_Access(
    VemoElmObjSrcTess_Object_IF& handle)
    : m_Handle(handle) {}

// Resets whatever object the handle holds at the time of the call.
void VemoElmObjSrcTess_Object_Access::Reset() { m_Handle.Object().Reset(); }

VemoElmObjSrcTess_Vertex_Access::VemoElmObjSrcTess_Vertex_Access(
    VemoElmObjSrcTess_Object_IF& handle)
    : m_Handle(handle) {}

unsigned long VemoElmObjSrcTess_Vertex_Access::NumVertex() const {
  // The object is fetched through the handle on every call, so the view always reads the handle's
  // current object.
  const VemoElmObjSrcTess_Object& obj = m_Handle.Object();
  return obj.Vertex.NumVertex();
}

unsigned short VemoElmObjSrcTess_Vertex_Access::NumConnect(unsigned long v) const {
  // v must be below NumVertex(); no bound is checked here.
  return m_Handle.Object().Vertex[v].NumConnect;
}

unsigned short VemoElmObjSrcTess_Vertex_Access::NumCreaseEdConnect(unsigned long v) const {
  return m_Handle.Object().Vertex[v].NumCreaseEdConnect;
}

unsigned long VemoElmObjSrcTess_Vertex_Access::GetConnect_SurfaceNo(unsigned long v,
                                                                    unsigned short k) const {
  // k selects an entry of vertex v's Connect row and must be below that vertex's NumConnect.
  return m_Handle.Object().Vertex[v].Connect[k].SurfaceNo;
}

const VemoVec3& VemoElmObjSrcTess_Vertex_Access::GetPos(unsigned long v) const {
  return m_Handle.Object().Vertex[v].Pos;
}

VemoElmObjSrcTess_Edge_Access::VemoElmObjSrcTess_Edge_Access(VemoElmObjSrcTess_Object_IF& handle)
    : m_Handle(handle) {}

unsigned long VemoElmObjSrcTess_Edge_Access::NumEdge() const {
  const VemoElmObjSrcTess_Object& obj = m_Handle.Object();
  return obj.Edge.NumEdge();
}

unsigned long VemoElmObjSrcTess_Edge_Access::GetVertexNo(unsigned long e, unsigned char end) const {
  // end indexes the edge's Side pair, the same pair GetSurfaceNo reads its surface number from.
  return m_Handle.Object().Edge[e].Side[end].VertexNo;
}

unsigned long VemoElmObjSrcTess_Edge_Access::GetSurfaceNo(unsigned long e,
                                                          unsigned char side) const {
  // side indexes the same Side pair as GetVertexNo, so one index gives both a vertex number and a
  // surface number.
  return m_Handle.Object().Edge[e].Side[side].SurfaceNo;
}

bool VemoElmObjSrcTess_Edge_Access::GetIsSmooth(unsigned long e) const {
  // Reads the flag as stored on edge e.
  return m_Handle.Object().Edge[e].IsSmooth;
}
