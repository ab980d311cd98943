// Handle of the output mesh.
#include "elements/VemoElmObjDstIdxFaceShare_Object_IF.h"

VemoElmObjDstIdxFaceShare_Object_IF::VemoElmObjDstIdxFaceShare_Object_IF() : m_Obj(New()) {}

VemoElmObjDstIdxFaceShare_Object_IF::VemoElmObjDstIdxFaceShare_Object_IF(
    const VemoElmObjDstIdxFaceShare_Object_IF& other)
    : m_Obj(new VemoElmObjDstIdxFaceShare_Object(other.Object())) {}

VemoElmObjDstIdxFaceShare_Object_IF& VemoElmObjDstIdxFaceShare_Object_IF::operator=(
    const VemoElmObjDstIdxFaceShare_Object_IF& other) {
  if (&other != this) Object().Reset(other.Object());
  return *this;
}

// The base has no virtual destructor, so the object is deleted as what New made.
VemoElmObjDstIdxFaceShare_Object_IF::~VemoElmObjDstIdxFaceShare_Object_IF() { delete &Object(); }

VemoElmObjDstIdxFaceShare_Object& VemoElmObjDstIdxFaceShare_Object_IF::Object() const {
  return static_cast<VemoElmObjDstIdxFaceShare_Object&>(*m_Obj);
}

VemoElmObjDstIdxFaceShare_Object_Base* VemoElmObjDstIdxFaceShare_Object_IF::New() {
  return new VemoElmObjDstIdxFaceShare_Object();
}
