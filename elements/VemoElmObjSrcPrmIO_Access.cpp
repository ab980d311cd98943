// Accessors of the patch exchange object.
#include "elements/VemoElmObjSrcPrmIO_Access.h"

// ---- object

VemoElmObjSrcPrmIO_Object_Access::VemoElmObjSrcPrmIO_Object_Access(
    VemoElmObjSrcPrmIO_Object_IF& handle)
    : m_Handle(handle) {}

// Goes through the handle on every call, so it empties whatever object the handle holds now.
void VemoElmObjSrcPrmIO_Object_Access::Reset() { m_Handle.Object().Reset(); }

void VemoElmObjSrcPrmIO_Object_Access::Reset(unsigned long numVertex, unsigned long numEdge,
                                             unsigned char* const edgeType, bool* const isSmooth,
                                             bool* const isOpenEdge, unsigned long numSurface,
                                             unsigned char* const surfaceType,
                                             unsigned short* const numSurfaceVertex) {
  // The counts and array pointers are passed on as given, with no test of sizes or null pointers
  // here.
  m_Handle.Object().Reset(numVertex, numEdge, edgeType, isSmooth, isOpenEdge, numSurface,
                          surfaceType, numSurfaceVertex);
}

// ---- vertices

VemoElmObjSrcPrmIO_Vertex_Access::VemoElmObjSrcPrmIO_Vertex_Access(
    VemoElmObjSrcPrmIO_Object_IF& handle)
    : m_Handle(handle) {}

unsigned long VemoElmObjSrcPrmIO_Vertex_Access::NumVertex() const {
  // Read live from the object, so after a Reset the count changes with it and a v held from before
  // may be out of range.
  return m_Handle.Object().Vertex.NumVertex();
}

const VemoVec3& VemoElmObjSrcPrmIO_Vertex_Access::GetPos(unsigned long v) const {
  // v is used as an index with no test; it must be below NumVertex().
  return m_Handle.Object().Vertex[v].Pos;
}

VemoVec3& VemoElmObjSrcPrmIO_Vertex_Access::SetPos(unsigned long v) {
  // Same storage as GetPos; e.g. SetPos(2) = p stores p where GetPos(2) then reads it.
  return m_Handle.Object().Vertex[v].Pos;
}

const VemoVec3& VemoElmObjSrcPrmIO_Vertex_Access::GetCagePos(unsigned long v) const {
  // CagePos is a field of its own, separate from Pos, so setting one leaves the other untouched.
  return m_Handle.Object().Vertex[v].CagePos;
}

VemoVec3& VemoElmObjSrcPrmIO_Vertex_Access::SetCagePos(unsigned long v) {
  return m_Handle.Object().Vertex[v].CagePos;
}

// ---- edges

VemoElmObjSrcPrmIO_Edge_Access::VemoElmObjSrcPrmIO_Edge_Access(VemoElmObjSrcPrmIO_Object_IF& handle)
    : m_Handle(handle) {}

unsigned long VemoElmObjSrcPrmIO_Edge_Access::NumEdge() const {
  // Live count as for NumVertex; e must be below it in every edge member.
  return m_Handle.Object().Edge.NumEdge();
}

unsigned long VemoElmObjSrcPrmIO_Edge_Access::GetVertexNo(unsigned long e,
                                                          unsigned char end) const {
  // end picks an entry of End by plain indexing, with no test that it is 0 or 1.
  return m_Handle.Object().Edge[e].End[end].VertexNo;
}

unsigned long& VemoElmObjSrcPrmIO_Edge_Access::SetVertexNo(unsigned long e, unsigned char end) {
  return m_Handle.Object().Edge[e].End[end].VertexNo;
}

unsigned short VemoElmObjSrcPrmIO_Edge_Access::GetConnectNo(unsigned long e,
                                                            unsigned char end) const {
  // Read from the same End entry as GetVertexNo(e, end), so the pair describes one end of the
  // edge.
  return m_Handle.Object().Edge[e].End[end].ConnectNo;
}

unsigned short& VemoElmObjSrcPrmIO_Edge_Access::SetConnectNo(unsigned long e, unsigned char end) {
  return m_Handle.Object().Edge[e].End[end].ConnectNo;
}

bool VemoElmObjSrcPrmIO_Edge_Access::GetIsSmooth(unsigned long e) const {
  return m_Handle.Object().Edge[e].IsSmooth;
}

bool& VemoElmObjSrcPrmIO_Edge_Access::SetIsSmooth(unsigned long e) {
  return m_Handle.Object().Edge[e].IsSmooth;
}

unsigned char VemoElmObjSrcPrmIO_Edge_Access::GetEdgeType(unsigned long e) const {
  return m_Handle.Object().Edge[e].EdgeType;
}

unsigned char& VemoElmObjSrcPrmIO_Edge_Access::SetEdgeType(unsigned long e) {
  // Writing a kind through this reference runs no object code, so rows sized at Reset from the
  // earlier kind keep their length.
  return m_Handle.Object().Edge[e].EdgeType;
}

bool VemoElmObjSrcPrmIO_Edge_Access::GetIsOpenEdge(unsigned long e) const {
  return m_Handle.Object().Edge[e].IsOpenEdge;
}

bool& VemoElmObjSrcPrmIO_Edge_Access::SetIsOpenEdge(unsigned long e) {
  return m_Handle.Object().Edge[e].IsOpenEdge;
}

unsigned short VemoElmObjSrcPrmIO_Edge_Access::NumOuter(unsigned char edgeType) const {
  // A static rule: it reads neither the handle nor any edge, so it may be asked for any kind;
  // NumOuter(GetEdgeType(e)) bounds k in GetOuter(e, k).
  return VemoElmObjSrcPrmIO_Edge::NumOuter(edgeType);
}

const VemoVec3& VemoElmObjSrcPrmIO_Edge_Access::GetOuter(unsigned long e, unsigned char k) const {
  // k is not tested against NumOuter; it indexes Outer directly.
  return m_Handle.Object().Edge[e].Outer[k];
}

VemoVec3& VemoElmObjSrcPrmIO_Edge_Access::SetOuter(unsigned long e, unsigned char k) {
  return m_Handle.Object().Edge[e].Outer[k];
}

unsigned short VemoElmObjSrcPrmIO_Edge_Access::NumAxis(unsigned char edgeType, bool isSmooth,
                                                       bool isOpenEdge, unsigned long e) const {
  // The rule gets e as passed, alongside the kind and both flags.
  return VemoElmObjSrcPrmIO_Edge::NumAxis(edgeType, isSmooth, isOpenEdge, e);
}

const VemoAxis2& VemoElmObjSrcPrmIO_Edge_Access::GetAxis(unsigned long e, unsigned char k) const {
  // Axis[k] is a record of a frame and its EnableAxis flag; GetAxis and GetEnableAxis with the
  // same e and k read the two fields of one record.
  return m_Handle.Object().Edge[e].Axis[k].Axis;
}

VemoAxis2& VemoElmObjSrcPrmIO_Edge_Access::SetAxis(unsigned long e, unsigned char k) {
  return m_Handle.Object().Edge[e].Axis[k].Axis;
}

bool VemoElmObjSrcPrmIO_Edge_Access::GetEnableAxis(unsigned long e, unsigned char k) const {
  return m_Handle.Object().Edge[e].Axis[k].EnableAxis;
}

bool& VemoElmObjSrcPrmIO_Edge_Access::SetEnableAxis(unsigned long e, unsigned char k) {
  return m_Handle.Object().Edge[e].Axis[k].EnableAxis;
}

// ---- surfaces

VemoElmObjSrcPrmIO_Surface_Access::VemoElmObjSrcPrmIO_Surface_Access(
    VemoElmObjSrcPrmIO_Object_IF& handle)
    : m_Handle(handle) {}

unsigned long VemoElmObjSrcPrmIO_Surface_Access::NumSurface() const {
  // Live count; s must be below it in every surface member.
  return m_Handle.Object().Surface.NumSurface();
}

unsigned short VemoElmObjSrcPrmIO_Surface_Access::NumSurfaceVertex(unsigned long s) const {
  // There is no setter: the corner count comes only from the numSurfaceVertex array given to
  // Reset.
  return m_Handle.Object().Surface[s].NumSurfaceVertex;
}

unsigned long VemoElmObjSrcPrmIO_Surface_Access::GetEdgeNo(unsigned long s,
                                                           unsigned short k) const {
  // k runs over the corners of s, below NumSurfaceVertex(s).
  return m_Handle.Object().Surface[s].Unit[k].EdgeNo;
}

unsigned long& VemoElmObjSrcPrmIO_Surface_Access::SetEdgeNo(unsigned long s, unsigned short k) {
  return m_Handle.Object().Surface[s].Unit[k].EdgeNo;
}

bool VemoElmObjSrcPrmIO_Surface_Access::GetIsRevEdge(unsigned long s, unsigned short k) const {
  return m_Handle.Object().Surface[s].Unit[k].IsRevEdge;
}

bool& VemoElmObjSrcPrmIO_Surface_Access::SetIsRevEdge(unsigned long s, unsigned short k) {
  return m_Handle.Object().Surface[s].Unit[k].IsRevEdge;
}

unsigned char VemoElmObjSrcPrmIO_Surface_Access::GetSurfaceType(unsigned long s) const {
  return m_Handle.Object().Surface[s].SurfaceType;
}

unsigned char& VemoElmObjSrcPrmIO_Surface_Access::SetSurfaceType(unsigned long s) {
  // Writing the kind runs no object code, so the Inner row keeps the length it got at Reset.
  return m_Handle.Object().Surface[s].SurfaceType;
}

unsigned short VemoElmObjSrcPrmIO_Surface_Access::NumInner(unsigned char surfaceType,
                                                           unsigned short numSurfaceVertex) const {
  // Static rule; NumInner(GetSurfaceType(s), NumSurfaceVertex(s)) bounds k in GetInner(s, k).
  return VemoElmObjSrcPrmIO_Surface::NumInner(surfaceType, numSurfaceVertex);
}

const VemoVec3& VemoElmObjSrcPrmIO_Surface_Access::GetInner(unsigned long s,
                                                            unsigned short k) const {
  // k indexes Inner directly with no test.
  return m_Handle.Object().Surface[s].Inner[k];
}

VemoVec3& VemoElmObjSrcPrmIO_Surface_Access::SetInner(unsigned long s, unsigned short k) {
  return m_Handle.Object().Surface[s].Inner[k];
}

// ---- non-standard surfaces

VemoElmObjSrcPrmIO_NonStdSurface_Access::VemoElmObjSrcPrmIO_NonStdSurface_Access(
    VemoElmObjSrcPrmIO_Object_IF& handle)
    : m_Handle(handle) {}

unsigned long VemoElmObjSrcPrmIO_NonStdSurface_Access::NumNonStdSurface() const {
  // ns in GetAxis and SetAxis must be below this count.
  return m_Handle.Object().NonStdSurface.NumNonStdSurface();
}

unsigned short VemoElmObjSrcPrmIO_NonStdSurface_Access::NumAxis(
    unsigned char surfaceType, unsigned short numSurfaceVertex) const {
  // Static rule like NumInner; it bounds k in GetAxis(ns, k) for the surface that ns stands for.
  return VemoElmObjSrcPrmIO_NonStdSurface::NumAxis(surfaceType, numSurfaceVertex);
}

const VemoAxis2& VemoElmObjSrcPrmIO_NonStdSurface_Access::GetAxis(unsigned long ns,
                                                                  unsigned short k) const {
  // ns is a running number: e.g. if only surfaces 1 and 3 are non-standard, GetAxis(1, k) reads a
  // frame of surface 3.
  return m_Handle.Object().NonStdSurface[ns].Axis[k];
}

VemoAxis2& VemoElmObjSrcPrmIO_NonStdSurface_Access::SetAxis(unsigned long ns, unsigned short k) {
  return m_Handle.Object().NonStdSurface[ns].Axis[k];
}
