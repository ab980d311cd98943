// Accessors of an input mesh; each call goes through the handle's current object.
#include "elements/VemoElmObjSrcIdxFaceSet_Access.h"

VemoElmObjSrcIdxFaceSet_Object_Access::VemoElmObjSrcIdxFaceSet_Object_Access(
    VemoElmObjSrcIdxFaceSet_Object_IF& handle)
    : m_Handle(handle) {}

// Forwards straight to the object's sizing with no checks of its own, so numSurfaceVertex must
// hold numSurface counts, and a non-null numSmooth must point to an unsigned long.
void VemoElmObjSrcIdxFaceSet_Object_Access::Reset(unsigned long numVertex, unsigned long numSurface,
                                                  const unsigned short* numSurfaceVertex,
                                                  char smoothType, const void* numSmooth) {
  m_Handle.Object().Reset(numVertex, numSurface, numSurfaceVertex, smoothType, numSmooth);
}

// After this every position, corner and crease reference handed out earlier is dangling, and each
// count reads 0.
void VemoElmObjSrcIdxFaceSet_Object_Access::Reset() { m_Handle.Object().Reset(); }

VemoElmObjSrcIdxFaceSet_Vertex_Access::VemoElmObjSrcIdxFaceSet_Vertex_Access(
    VemoElmObjSrcIdxFaceSet_Object_IF& handle)
    : m_Handle(handle) {}

unsigned long VemoElmObjSrcIdxFaceSet_Vertex_Access::NumVertex() const {
  return m_Handle.Object().Vertex.NumVertex();
}

// v is not tested against NumVertex(). The reference points into the current position array and
// dies when the mesh is next sized or copied into.
VemoVec3& VemoElmObjSrcIdxFaceSet_Vertex_Access::Set(unsigned long v) {
  return m_Handle.Object().Vertex[v];
}

VemoElmObjSrcIdxFaceSet_Surface_Access::VemoElmObjSrcIdxFaceSet_Surface_Access(
    VemoElmObjSrcIdxFaceSet_Object_IF& handle)
    : m_Handle(handle) {}

unsigned long VemoElmObjSrcIdxFaceSet_Surface_Access::NumSurface() const {
  return m_Handle.Object().Surface.NumSurface();
}

// Returns the corner count stored in the face record at sizing; a face sized with 4 corners
// returns 4.
unsigned short VemoElmObjSrcIdxFaceSet_Surface_Access::NumSurfaceVertex(unsigned long s) const {
  return m_Handle.Object().Surface[s].NumSurfaceVertex;
}

// k must be below NumSurfaceVertex(s). The reference points into face s's row of the corner
// arrays, not into the record.
unsigned long& VemoElmObjSrcIdxFaceSet_Surface_Access::Set(unsigned long s, unsigned short k) {
  return m_Handle.Object().Surface[s].VertexNo[k];
}

VemoElmObjSrcIdxFaceSet_CreaseEdge_Access::VemoElmObjSrcIdxFaceSet_CreaseEdge_Access(
    VemoElmObjSrcIdxFaceSet_Object_IF& handle)
    : m_Handle(handle) {}

// Goes through the object's CreaseEdge(), so a mesh holding smoothing groups, the plain base or no
// smoothing object at all reports 0 here.
unsigned long VemoElmObjSrcIdxFaceSet_CreaseEdge_Access::NumCreaseEdge() const {
  return m_Handle.Object().NumCreaseEdge();
}

// Only valid for a pair below NumCreaseEdge(), which is 0 unless the mesh holds crease pairs,
// so the crease object exists whenever this is called within its preconditions.
unsigned long& VemoElmObjSrcIdxFaceSet_CreaseEdge_Access::Set(unsigned long e, unsigned char end) {
  return (*m_Handle.Object().CreaseEdge())[e].VertexNo[end];
}
