// VemoElmObjSrcIdxFaceSet_*_Access: the client's accessors of an input mesh: sizing, vertex
// positions, face corners and crease pairs.
#pragma once

#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoVec3.h"

// Every accessor is bound to one handle and reaches the object through it at every call, so it
// stays valid while the object is reset or overwritten. The accessors do not test numbers;
// references they hand out are valid until the object is next sized. They own nothing: a copy
// is bound to the same handle, and assignment is not offered.

class ORVALT_SDK_API VemoElmObjSrcIdxFaceSet_Object_Access {
 public:
  explicit VemoElmObjSrcIdxFaceSet_Object_Access(VemoElmObjSrcIdxFaceSet_Object_IF& handle);

  // Sizes the mesh; see VemoElmObjSrcIdxFaceSet_Object::Reset. A null numSmooth means 0.
  void Reset(unsigned long numVertex, unsigned long numSurface,
             const unsigned short* numSurfaceVertex, char smoothType, const void* numSmooth);
  // Empties the mesh.
  void Reset();

 private:
  VemoElmObjSrcIdxFaceSet_Object_IF& m_Handle;
};

class ORVALT_SDK_API VemoElmObjSrcIdxFaceSet_Vertex_Access {
 public:
  explicit VemoElmObjSrcIdxFaceSet_Vertex_Access(VemoElmObjSrcIdxFaceSet_Object_IF& handle);

  unsigned long NumVertex() const;
  // The position of vertex v.
  VemoVec3& Set(unsigned long v);

 private:
  VemoElmObjSrcIdxFaceSet_Object_IF& m_Handle;
};

class ORVALT_SDK_API VemoElmObjSrcIdxFaceSet_Surface_Access {
 public:
  explicit VemoElmObjSrcIdxFaceSet_Surface_Access(VemoElmObjSrcIdxFaceSet_Object_IF& handle);

  unsigned long NumSurface() const;
  unsigned short NumSurfaceVertex(unsigned long s) const;
  // The vertex number of corner k of face s.
  unsigned long& Set(unsigned long s, unsigned short k);

 private:
  VemoElmObjSrcIdxFaceSet_Object_IF& m_Handle;
};

class ORVALT_SDK_API VemoElmObjSrcIdxFaceSet_CreaseEdge_Access {
 public:
  explicit VemoElmObjSrcIdxFaceSet_CreaseEdge_Access(VemoElmObjSrcIdxFaceSet_Object_IF& handle);

  // Number of crease pairs; 0 when the mesh has no smoothing object or one of another kind.
  unsigned long NumCreaseEdge() const;
  // The vertex number of end 0 or 1 of crease pair e; e below NumCreaseEdge().
  unsigned long& Set(unsigned long e, unsigned char end);

 private:
  VemoElmObjSrcIdxFaceSet_Object_IF& m_Handle;
};
