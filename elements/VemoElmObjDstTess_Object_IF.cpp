// Handle on a tessellated result.
#include "elements/VemoElmObjDstTess_Object_IF.h"

VemoElmObjDstTess_Object_IF::VemoElmObjDstTess_Object_IF() : m_Obj(New()) {}

VemoElmObjDstTess_Object_IF::VemoElmObjDstTess_Object_IF(const VemoElmObjDstTess_Object_IF& other)
    : m_Obj(new VemoElmObjDstTess_Object(other.Object())) {}

// The copy is made before the old object is freed, so a failed copy leaves the handle as it was.
VemoElmObjDstTess_Object_IF& VemoElmObjDstTess_Object_IF::operator=(
    const VemoElmObjDstTess_Object_IF& other) {
  if (&other == this) return *this;
  VemoElmObjDstTess_Object_Base* copy = new VemoElmObjDstTess_Object(other.Object());
  delete &Object();
  m_Obj = copy;
  return *this;
}

// The base has no virtual destructor: the object is deleted as what it is.
VemoElmObjDstTess_Object_IF::~VemoElmObjDstTess_Object_IF() { delete &Object(); }

VemoElmObjDstTess_Object& VemoElmObjDstTess_Object_IF::Object() const {
  return *static_cast<VemoElmObjDstTess_Object*>(m_Obj);
}

VemoElmObjDstTess_Object_Base* VemoElmObjDstTess_Object_IF::New() {
  return new VemoElmObjDstTess_Object();
}
