// VemoElmObjSrcGen_*_Access: the client's read-only views of a generation source (vertex
// rings and positions, edge ends, sides and smoothness) and its reset.
#pragma once

#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoVec3.h"

// Every accessor is bound to one handle and reaches the object through it at every call, so it
// stays valid while the object is reset or overwritten. The accessors do not test numbers.
// They own nothing: a copy is bound to the same handle, and assignment is not offered.

class ORVALT_SDK_API VemoElmObjSrcGen_Object_Access {
 public:
  explicit VemoElmObjSrcGen_Object_Access(VemoElmObjSrcGen_Object_IF& handle);

  // Empties the generation source.
  void Reset();

 private:
  VemoElmObjSrcGen_Object_IF& m_Handle;
};

class ORVALT_SDK_API VemoElmObjSrcGen_Vertex_Access {
 public:
  explicit VemoElmObjSrcGen_Vertex_Access(VemoElmObjSrcGen_Object_IF& handle);

  unsigned long NumVertex() const;
  // Connections of v, one per edge around it (an open fan ends with its closing connection).
  unsigned short NumConnect(unsigned long v) const;
  unsigned short NumCreaseEdConnect(unsigned long v) const;
  // The surface of connection k of v; 0xFFFFFFFF for the closing connection of an open fan.
  unsigned long GetConnect_SurfaceNo(unsigned long v, unsigned short k) const;
  const VemoVec3& GetPos(unsigned long v) const;

 private:
  VemoElmObjSrcGen_Object_IF& m_Handle;
};

class ORVALT_SDK_API VemoElmObjSrcGen_Edge_Access {
 public:
  explicit VemoElmObjSrcGen_Edge_Access(VemoElmObjSrcGen_Object_IF& handle);

  unsigned long NumEdge() const;
  // The vertex at end 0 or 1 of edge e.
  unsigned long GetVertexNo(unsigned long e, unsigned char end) const;
  // The surface on side 0 or 1 of edge e; 0xFFFFFFFF for an open side.
  unsigned long GetSurfaceNo(unsigned long e, unsigned char side) const;
  bool GetIsSmooth(unsigned long e) const;

 private:
  VemoElmObjSrcGen_Object_IF& m_Handle;
};
