// Handle of a patch source.
#include "elements/VemoElmObjSrcParam_Object_IF.h"

// Every handle gets its object at construction, so Object() has a pointer to dereference from the
// start.
VemoElmObjSrcParam_Object_IF::VemoElmObjSrcParam_Object_IF() : m_Obj(New()) {}

VemoElmObjSrcParam_Object_IF::VemoElmObjSrcParam_Object_IF(
    const VemoElmObjSrcParam_Object_IF& other)
    : m_Obj(new VemoElmObjSrcParam_Object(other.Object())) {}

VemoElmObjSrcParam_Object_IF& VemoElmObjSrcParam_Object_IF::operator=(
    const VemoElmObjSrcParam_Object_IF& other) {
  // Reuses this handle's object; the pointer itself is never swapped.
  if (this != &other) Object().Reset(other.Object());
  return *this;
}

// The empty base has no virtual destructor: delete through the concrete type.
VemoElmObjSrcParam_Object_IF::~VemoElmObjSrcParam_Object_IF() {
  delete static_cast<VemoElmObjSrcParam_Object*>(m_Obj);
}

VemoElmObjSrcParam_Object& VemoElmObjSrcParam_Object_IF::Object() const {
  // Const handle yet a writable object: the handle's constness does not reach the object.
  return *static_cast<VemoElmObjSrcParam_Object*>(m_Obj);
}

VemoElmObjSrcParam_Object_Base* VemoElmObjSrcParam_Object_IF::New() {
  return new VemoElmObjSrcParam_Object();
}
