// Handle of the patch exchange object.
#include "elements/VemoElmObjSrcPrmIO_Object_IF.h"

VemoElmObjSrcPrmIO_Object_IF::VemoElmObjSrcPrmIO_Object_IF() : m_Obj(New()) {}

VemoElmObjSrcPrmIO_Object_IF::VemoElmObjSrcPrmIO_Object_IF(
    const VemoElmObjSrcPrmIO_Object_IF& other)
    : m_Obj(new VemoElmObjSrcPrmIO_Object(other.Object())) {}

VemoElmObjSrcPrmIO_Object_IF& VemoElmObjSrcPrmIO_Object_IF::operator=(
    const VemoElmObjSrcPrmIO_Object_IF& other) {
  if (&other != this) Object().Reset(other.Object());
  return *this;
}

// The base has no virtual destructor, so the object is deleted as what New made.
VemoElmObjSrcPrmIO_Object_IF::~VemoElmObjSrcPrmIO_Object_IF() { delete &Object(); }

VemoElmObjSrcPrmIO_Object& VemoElmObjSrcPrmIO_Object_IF::Object() const {
  return static_cast<VemoElmObjSrcPrmIO_Object&>(*m_Obj);
}

VemoElmObjSrcPrmIO_Object_Base* VemoElmObjSrcPrmIO_Object_IF::New() {
  return new VemoElmObjSrcPrmIO_Object();
}
