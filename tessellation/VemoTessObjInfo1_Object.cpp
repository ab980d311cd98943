// Vertex-stage record.
#include "tessellation/VemoTessObjInfo1_Object.h"

// The ExtEdge part is aimed at this object from construction, so ExtEdge.Object is never null
// inside a constructed object.
VemoTessObjInfo1_Object::VemoTessObjInfo1_Object() : SrcTess(nullptr) { ExtEdge.Object = this; }

VemoTessObjInfo1_Object::VemoTessObjInfo1_Object(const VemoTessObjInfo1_Object& other)
    : SrcTess(other.SrcTess), Vertex(other.Vertex), ExtEdge(other.ExtEdge) {
  ExtEdge.Object = this;
}

VemoTessObjInfo1_Object& VemoTessObjInfo1_Object::operator=(const VemoTessObjInfo1_Object& other) {
  Reset(other);
  return *this;
}

void VemoTessObjInfo1_Object::Reset() {
  SrcTess = nullptr;
  Vertex.Reset();
  ExtEdge.Reset();
  // ExtEdge.Reset() leaves Object unchanged, so it is aimed at this object again here.
  ExtEdge.Object = this;
}

void VemoTessObjInfo1_Object::Reset(const VemoElmObjSrcTess_Object* src, unsigned long numVertex,
                                    const unsigned short* normals, unsigned long numExtEdge,
                                    const unsigned short* mids) {
  // SrcTess is set before the parts are sized. If either part throws, SrcTess already names src.
  SrcTess = src;
  Vertex.Reset(numVertex, normals);
  ExtEdge.Reset(this, numExtEdge, mids);
}

void VemoTessObjInfo1_Object::Reset(const VemoTessObjInfo1_Object& other) {
  if (&other == this) return;
  SrcTess = other.SrcTess;
  Vertex.Reset(other.Vertex);
  ExtEdge.Reset(other.ExtEdge);
  // Needed because ExtEdge.Reset(other) has just set Object to null.
  ExtEdge.Object = this;
}
