// VemoElmObjDstIdxFaceShare_*_Access: the client's read-only views of an output mesh (vertex
// positions, normals, block starts and the IsNextVertex table; the triangles).
#pragma once

#include "elements/VemoElmObjDstIdxFaceShare_Object_IF.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoVec3.h"

// Every accessor is bound to one handle and reaches the object through it at every call, so it
// stays valid while the object is reset or overwritten. The accessors do not test numbers.
// They own nothing: a copy is bound to the same handle, and assignment is not offered.

class ORVALT_SDK_API VemoElmObjDstIdxFaceShare_Vertex_Access {
 public:
  explicit VemoElmObjDstIdxFaceShare_Vertex_Access(VemoElmObjDstIdxFaceShare_Object_IF& handle);

  unsigned long NumVertex() const;
  const VemoVec3& GetPos(unsigned long v) const;
  const VemoVec3& GetNormal(unsigned long v) const;
  // First vertex of the smooth-edge points, of the other edges' points and of the face-interior
  // points; the vertices below the first are the mesh vertices.
  unsigned long GetVertex_SmoothEdgeInnerStart() const;
  unsigned long GetVertex_CreaseEdgeInnerStart() const;
  unsigned long GetVertex_FaceInnerStart() const;
  // The IsNextVertex table was asked for.
  bool GetEnableIsNextVertex() const;
  // The patch-corner vertex that v is next to, or 0xFFFFFFFF; 0xFFFFFFFF for every vertex of a
  // mesh made without the table.
  unsigned long GetIsNextVertex(unsigned long v) const;

 private:
  VemoElmObjDstIdxFaceShare_Object_IF& m_Handle;
};

class ORVALT_SDK_API VemoElmObjDstIdxFaceShare_Surface_Access {
 public:
  explicit VemoElmObjDstIdxFaceShare_Surface_Access(VemoElmObjDstIdxFaceShare_Object_IF& handle);

  unsigned long NumSurface() const;
  // The vertex of corner k (0, 1 or 2) of triangle s.
  unsigned long GetSurfaceVertexNo(unsigned long s, unsigned long k) const;

 private:
  VemoElmObjDstIdxFaceShare_Object_IF& m_Handle;
};
