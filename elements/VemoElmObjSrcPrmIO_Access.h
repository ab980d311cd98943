// VemoElmObjSrcPrmIO_*_Access: the client's views of a patch exchange object: its sizing, and
// reading and writing of vertices, edges, surfaces and the frames of non-standard surfaces.
#pragma once

#include "elements/VemoElmObjSrcPrmIO_Object_IF.h"
#include "foundation/VemoAxis2.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoVec3.h"

// Every accessor is bound to one handle and reaches the object through it at every call, so it
// stays valid while the object is reset or overwritten. The accessors do not test numbers. The
// Get and Set members of one field reach the same storage; Set hands out a reference, valid
// until the object is next reset. They own nothing: a copy is bound to the same handle, and
// assignment is not offered.

class ORVALT_SDK_API VemoElmObjSrcPrmIO_Object_Access {
 public:
  explicit VemoElmObjSrcPrmIO_Object_Access(VemoElmObjSrcPrmIO_Object_IF& handle);

  // Empties the exchange object.
  void Reset();
  // Sizes it from the counts, the edge kinds, smooth flags and open flags, and the surface
  // kinds and corner counts; only the corner counts are kept, so the kinds and flags are then
  // written one by one (until then the kinds are 255 and the flags false).
  void Reset(unsigned long numVertex, unsigned long numEdge, unsigned char* const edgeType,
             bool* const isSmooth, bool* const isOpenEdge, unsigned long numSurface,
             unsigned char* const surfaceType, unsigned short* const numSurfaceVertex);

 private:
  VemoElmObjSrcPrmIO_Object_IF& m_Handle;
};

class ORVALT_SDK_API VemoElmObjSrcPrmIO_Vertex_Access {
 public:
  explicit VemoElmObjSrcPrmIO_Vertex_Access(VemoElmObjSrcPrmIO_Object_IF& handle);

  unsigned long NumVertex() const;
  const VemoVec3& GetPos(unsigned long v) const;
  VemoVec3& SetPos(unsigned long v);
  const VemoVec3& GetCagePos(unsigned long v) const;
  VemoVec3& SetCagePos(unsigned long v);

 private:
  VemoElmObjSrcPrmIO_Object_IF& m_Handle;
};

class ORVALT_SDK_API VemoElmObjSrcPrmIO_Edge_Access {
 public:
  explicit VemoElmObjSrcPrmIO_Edge_Access(VemoElmObjSrcPrmIO_Object_IF& handle);

  unsigned long NumEdge() const;
  // The vertex at end 0 or 1 of edge e, and the edge's slot in that vertex's ring.
  unsigned long GetVertexNo(unsigned long e, unsigned char end) const;
  unsigned long& SetVertexNo(unsigned long e, unsigned char end);
  unsigned short GetConnectNo(unsigned long e, unsigned char end) const;
  unsigned short& SetConnectNo(unsigned long e, unsigned char end);
  bool GetIsSmooth(unsigned long e) const;
  bool& SetIsSmooth(unsigned long e);
  unsigned char GetEdgeType(unsigned long e) const;
  unsigned char& SetEdgeType(unsigned long e);
  bool GetIsOpenEdge(unsigned long e) const;
  bool& SetIsOpenEdge(unsigned long e);

  // Outer points of an edge of that kind; slot k in VemoElmObjInfo_EdgeOuter order.
  unsigned short NumOuter(unsigned char edgeType) const;
  const VemoVec3& GetOuter(unsigned long e, unsigned char k) const;
  VemoVec3& SetOuter(unsigned long e, unsigned char k);

  // Frames of an edge of that kind and flags (the last argument is not read); slot k in
  // VemoElmObjInfo_EdgeAxis order.
  unsigned short NumAxis(unsigned char edgeType, bool isSmooth, bool isOpenEdge,
                         unsigned long e) const;
  const VemoAxis2& GetAxis(unsigned long e, unsigned char k) const;
  VemoAxis2& SetAxis(unsigned long e, unsigned char k);
  bool GetEnableAxis(unsigned long e, unsigned char k) const;
  bool& SetEnableAxis(unsigned long e, unsigned char k);

 private:
  VemoElmObjSrcPrmIO_Object_IF& m_Handle;
};

class ORVALT_SDK_API VemoElmObjSrcPrmIO_Surface_Access {
 public:
  explicit VemoElmObjSrcPrmIO_Surface_Access(VemoElmObjSrcPrmIO_Object_IF& handle);

  unsigned long NumSurface() const;
  unsigned short NumSurfaceVertex(unsigned long s) const;
  // The edge from corner k of surface s to the next corner, and whether s runs along it
  // against its stored direction.
  unsigned long GetEdgeNo(unsigned long s, unsigned short k) const;
  unsigned long& SetEdgeNo(unsigned long s, unsigned short k);
  bool GetIsRevEdge(unsigned long s, unsigned short k) const;
  bool& SetIsRevEdge(unsigned long s, unsigned short k);
  unsigned char GetSurfaceType(unsigned long s) const;
  unsigned char& SetSurfaceType(unsigned long s);

  // Inner slots of a surface of that kind and corner count; slot k in
  // VemoElmObjInfo_SurfaceInner order.
  unsigned short NumInner(unsigned char surfaceType, unsigned short numSurfaceVertex) const;
  const VemoVec3& GetInner(unsigned long s, unsigned short k) const;
  VemoVec3& SetInner(unsigned long s, unsigned short k);

 private:
  VemoElmObjSrcPrmIO_Object_IF& m_Handle;
};

// ns counts only the surfaces whose kind is not Standard, in surface order.
class ORVALT_SDK_API VemoElmObjSrcPrmIO_NonStdSurface_Access {
 public:
  explicit VemoElmObjSrcPrmIO_NonStdSurface_Access(VemoElmObjSrcPrmIO_Object_IF& handle);

  unsigned long NumNonStdSurface() const;
  // Internal-curve frames of a surface of that kind and corner count; slot k in
  // VemoElmObjInfo_NonStdSurfaceAxis order.
  unsigned short NumAxis(unsigned char surfaceType, unsigned short numSurfaceVertex) const;
  const VemoAxis2& GetAxis(unsigned long ns, unsigned short k) const;
  VemoAxis2& SetAxis(unsigned long ns, unsigned short k);

 private:
  VemoElmObjSrcPrmIO_Object_IF& m_Handle;
};
