// VemoElmObjSrcTess_*_Access: the client's views of a tessellation source (vertex rings and
// positions, edge ends, sides and smoothness; the edge count sizes the level array of
// Tessellate) and its reset.
#pragma once

#include "elements/VemoElmObjSrcTess_Object_IF.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoVec3.h"

// Every accessor is bound to one handle and reaches the object through it at every call, so it
// stays valid while the object is reset or overwritten. The accessors do not test numbers.
// They own nothing: a copy is bound to the same handle, and assignment is not offered.

class ORVALT_SDK_API VemoElmObjSrcTess_Object_Access {
 public:
  explicit VemoElmObjSrcTess_Object_Access(VemoElmObjSrcTess_Object_IF& handle);

  // Empties the tessellation source.
  void Reset();

 private:
  VemoElmObjSrcTess_Object_IF& m_Handle;
};

class ORVALT_SDK_API VemoElmObjSrcTess_Vertex_Access {
 public:
  explicit VemoElmObjSrcTess_Vertex_Access(VemoElmObjSrcTess_Object_IF& handle);

  unsigned long NumVertex() const;
  // Connections of v, one per edge around it (an open fan ends with its closing connection).
  unsigned short NumConnect(unsigned long v) const;
  unsigned short NumCreaseEdConnect(unsigned long v) const;
  // The surface of connection k of v; 0xFFFFFFFF for the closing connection of an open fan.
  unsigned long GetConnect_SurfaceNo(unsigned long v, unsigned short k) const;
  const VemoVec3& GetPos(unsigned long v) const;

 private:
  VemoElmObjSrcTess_Object_IF& m_Handle;
};

class ORVALT_SDK_API VemoElmObjSrcTess_Edge_Access {
 public:
  explicit VemoElmObjSrcTess_Edge_Access(VemoElmObjSrcTess_Object_IF& handle);

  // The edge count: the length of the level array of Tessellate.
  unsigned long NumEdge() const;
  // The vertex at end 0 or 1 of edge e.
  unsigned long GetVertexNo(unsigned long e, unsigned char end) const;
  // The surface on side 0 or 1 of edge e; 0xFFFFFFFF for an open side.
  unsigned long GetSurfaceNo(unsigned long e, unsigned char side) const;
  bool GetIsSmooth(unsigned long e) const;

 private:
  VemoElmObjSrcTess_Object_IF& m_Handle;
};
