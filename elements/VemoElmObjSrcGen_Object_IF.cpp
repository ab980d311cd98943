// Handle of a generation source.
#include "elements/VemoElmObjSrcGen_Object_IF.h"

VemoElmObjSrcGen_Object_IF::VemoElmObjSrcGen_Object_IF() : m_Obj(New()) {}

VemoElmObjSrcGen_Object_IF::VemoElmObjSrcGen_Object_IF(const VemoElmObjSrcGen_Object_IF& other)
    : m_Obj(new VemoElmObjSrcGen_Object(other.Object())) {}

VemoElmObjSrcGen_Object_IF& VemoElmObjSrcGen_Object_IF::operator=(
    const VemoElmObjSrcGen_Object_IF& other) {
  if (this != &other) Object().Reset(other.Object());
  return *this;
}

// The empty base has no virtual destructor: delete through the concrete type.
VemoElmObjSrcGen_Object_IF::~VemoElmObjSrcGen_Object_IF() {
  delete static_cast<VemoElmObjSrcGen_Object*>(m_Obj);
}

VemoElmObjSrcGen_Object& VemoElmObjSrcGen_Object_IF::Object() const {
  return *static_cast<VemoElmObjSrcGen_Object*>(m_Obj);
}

VemoElmObjSrcGen_Object_Base* VemoElmObjSrcGen_Object_IF::New() {
  return new VemoElmObjSrcGen_Object();
}
