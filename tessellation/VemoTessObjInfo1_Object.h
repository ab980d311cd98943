// VemoTessObjInfo1_Object: the vertex-stage record, filled by VemoTessObjMakeVertex and read by
// the face stage: the sector normals of every vertex and the mid normals of split edges.
#pragma once

#include "elements/VemoElmObjSrcTess_Object.h"
#include "foundation/VemoExport.h"
#include "tessellation/VemoTessObjInfo1_ExtEdge.h"
#include "tessellation/VemoTessObjInfo1_Vertex.h"

// Copying is deep (copy constructor, Reset(other), copy assignment): the copy names the same
// source (not owned) and its ExtEdge part names the copy. Copying an object onto itself does
// nothing.
class ORVALT_SDK_API VemoTessObjInfo1_Object {
 public:
  // Empty, no source; the ExtEdge part names this object.
  VemoTessObjInfo1_Object();
  VemoTessObjInfo1_Object(const VemoTessObjInfo1_Object& other);
  VemoTessObjInfo1_Object& operator=(const VemoTessObjInfo1_Object& other);
  ~VemoTessObjInfo1_Object() = default;

  // Empties both parts, clears SrcTess and re-aims ExtEdge.Object at this object.
  void Reset();
  // SrcTess = src, then the vertex part (numVertex, normals) and the ExtEdge part (numExtEdge,
  // mids) with this object as owner.
  void Reset(const VemoElmObjSrcTess_Object* src, unsigned long numVertex,
             const unsigned short* normals, unsigned long numExtEdge, const unsigned short* mids);
  // Deep copy; does nothing when other is this object.
  void Reset(const VemoTessObjInfo1_Object& other);

  const VemoElmObjSrcTess_Object* SrcTess;
  VemoTessObjInfo1_Vertex Vertex;
  VemoTessObjInfo1_ExtEdge ExtEdge;
};
