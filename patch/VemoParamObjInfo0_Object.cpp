// Qz scratch object: a topology pointer and the scratch geometry sized from it.
#include "patch/VemoParamObjInfo0_Object.h"

VemoParamObjInfo0_Object::VemoParamObjInfo0_Object() : Topo(nullptr) {}

VemoParamObjInfo0_Object::VemoParamObjInfo0_Object(const VemoParamObjInfo0_Object& other)
    : Topo(other.Topo), Geom(other.Geom) {}

VemoParamObjInfo0_Object& VemoParamObjInfo0_Object::operator=(
    const VemoParamObjInfo0_Object& other) {
  // Goes through Reset(other), so assigning an object to itself leaves both its topology pointer
  // and its geometry as they were.
  Reset(other);
  return *this;
}

void VemoParamObjInfo0_Object::Reset() {
  Topo = nullptr;
  Geom.Reset();
}

void VemoParamObjInfo0_Object::Reset(const VemoTopoN_Object* topo) {
  Topo = topo;
  Geom.Reset(topo);
}

void VemoParamObjInfo0_Object::Reset(const VemoParamObjInfo0_Object& other) {
  // Only the topology pointer is shared here; the topology it points to is never copied.
  if (&other == this) return;
  Geom.Reset(other.Geom);
  Topo = other.Topo;
}
