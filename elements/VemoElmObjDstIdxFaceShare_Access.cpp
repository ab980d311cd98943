// Accessors of the output mesh.
#include "elements/VemoElmObjDstIdxFaceShare_Access.h"

#include "foundation/VemoConst.h"

// Read-only accessors over the shared-vertex output mesh. Each getter forwards to the vertex part
// or the face part of m_Handle.Object(): the vertex accessor gives positions, normals, the three
// inner-block starts and IsNextVertex entries, and the surface accessor gives the triangle count
// and the corner vertex numbers. Indices go straight to the parts' operator[], so v, s and k must
// be in range.
VemoElmObjDstIdxFaceShare_Vertex_Access::VemoElmObjDstIdxFaceShare_Vertex_Access(
    VemoElmObjDstIdxFaceShare_Object_IF& handle)
    : m_Handle(handle) {}

unsigned long VemoElmObjDstIdxFaceShare_Vertex_Access::NumVertex() const {
  // NumVertex is the upper bound of v for every vertex getter below.
  return m_Handle.Object().Vertex.NumVertex();
}

const VemoVec3& VemoElmObjDstIdxFaceShare_Vertex_Access::GetPos(unsigned long v) const {
  return m_Handle.Object().Vertex[v].Pos;
}

const VemoVec3& VemoElmObjDstIdxFaceShare_Vertex_Access::GetNormal(unsigned long v) const {
  return m_Handle.Object().Vertex[v].Normal;
}

unsigned long VemoElmObjDstIdxFaceShare_Vertex_Access::GetVertex_SmoothEdgeInnerStart() const {
  return m_Handle.Object().Vertex.Vertex_SmoothEdgeInnerStart();
}

unsigned long VemoElmObjDstIdxFaceShare_Vertex_Access::GetVertex_CreaseEdgeInnerStart() const {
  return m_Handle.Object().Vertex.Vertex_CreaseEdgeInnerStart();
}

unsigned long VemoElmObjDstIdxFaceShare_Vertex_Access::GetVertex_FaceInnerStart() const {
  return m_Handle.Object().Vertex.Vertex_FaceInnerStart();
}

bool VemoElmObjDstIdxFaceShare_Vertex_Access::GetEnableIsNextVertex() const {
  return m_Handle.Object().Vertex.EnableIsNextVertex();
}

// Without the table no vertex is linked to a corner, which is what the missing marker says.
unsigned long VemoElmObjDstIdxFaceShare_Vertex_Access::GetIsNextVertex(unsigned long v) const {
  // The table pointer is read again at every call, so a mesh sized again with or without the table
  // shows the change at once.
  const unsigned long* table = m_Handle.Object().Vertex.IsNextVertex();
  return table == nullptr ? gVemoNoElement : table[v];
}

VemoElmObjDstIdxFaceShare_Surface_Access::VemoElmObjDstIdxFaceShare_Surface_Access(
    VemoElmObjDstIdxFaceShare_Object_IF& handle)
    : m_Handle(handle) {}

// NumSurface is the upper bound of s in GetSurfaceVertexNo.
unsigned long VemoElmObjDstIdxFaceShare_Surface_Access::NumSurface() const {
  return m_Handle.Object().Surface.NumSurface();
}

unsigned long VemoElmObjDstIdxFaceShare_Surface_Access::GetSurfaceVertexNo(unsigned long s,
                                                                           unsigned long k) const {
  // s selects the face record first, and k then indexes that record's VertexNo row.
  return m_Handle.Object().Surface[s].VertexNo[k];
}
