// Handle on a tessellation source.
#include "elements/VemoElmObjSrcTess_Object_IF.h"

VemoElmObjSrcTess_Object_IF::VemoElmObjSrcTess_Object_IF() : m_Obj(New()) {}

VemoElmObjSrcTess_Object_IF::VemoElmObjSrcTess_Object_IF(const VemoElmObjSrcTess_Object_IF& other)
    : m_Obj(new VemoElmObjSrcTess_Object(other.Object())) {}

// The copy is made before the old object is freed, so a failed copy leaves the handle as it was.
VemoElmObjSrcTess_Object_IF& VemoElmObjSrcTess_Object_IF::operator=(
    const VemoElmObjSrcTess_Object_IF& other) {
  if (&other == this) return *this;
  VemoElmObjSrcTess_Object_Base* copy = new VemoElmObjSrcTess_Object(other.Object());
  delete &Object();
  m_Obj = copy;
  return *this;
}

// The base has no virtual destructor: the object is deleted as what it is.
VemoElmObjSrcTess_Object_IF::~VemoElmObjSrcTess_Object_IF() { delete &Object(); }

VemoElmObjSrcTess_Object& VemoElmObjSrcTess_Object_IF::Object() const {
  return *static_cast<VemoElmObjSrcTess_Object*>(m_Obj);
}

VemoElmObjSrcTess_Object_Base* VemoElmObjSrcTess_Object_IF::New() {
  return new VemoElmObjSrcTess_Object();
}
