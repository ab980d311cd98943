// Handle of an input mesh.
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"

VemoElmObjSrcIdxFaceSet_Object_IF::VemoElmObjSrcIdxFaceSet_Object_IF() : m_Obj(New()) {}

// The new handle's object is built by the mesh copy constructor, a deep copy of other's.
VemoElmObjSrcIdxFaceSet_Object_IF::VemoElmObjSrcIdxFaceSet_Object_IF(
    const VemoElmObjSrcIdxFaceSet_Object_IF& other)
    : m_Obj(new VemoElmObjSrcIdxFaceSet_Object(other.Object())) {}

VemoElmObjSrcIdxFaceSet_Object_IF& VemoElmObjSrcIdxFaceSet_Object_IF::operator=(
    const VemoElmObjSrcIdxFaceSet_Object_IF& other) {
  // This handle keeps its own object and copies into it, so accessors bound to this handle still
  // reach the same object.
  if (this != &other) Object().Reset(other.Object());
  return *this;
}

// The empty base has no virtual destructor: delete through the concrete type.
VemoElmObjSrcIdxFaceSet_Object_IF::~VemoElmObjSrcIdxFaceSet_Object_IF() {
  delete static_cast<VemoElmObjSrcIdxFaceSet_Object*>(m_Obj);
}

VemoElmObjSrcIdxFaceSet_Object& VemoElmObjSrcIdxFaceSet_Object_IF::Object() const {
  // The cast is unchecked. m_Obj is set only by New() and the copy constructor, and both make this
  // concrete type.
  return *static_cast<VemoElmObjSrcIdxFaceSet_Object*>(m_Obj);
}

VemoElmObjSrcIdxFaceSet_Object_Base* VemoElmObjSrcIdxFaceSet_Object_IF::New() {
  return new VemoElmObjSrcIdxFaceSet_Object();
}
