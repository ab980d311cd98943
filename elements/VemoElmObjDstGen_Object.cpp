// Made-parameters object: topology first, geometry sized from or copied onto it.
#include "elements/VemoElmObjDstGen_Object.h"

VemoElmObjDstGen_Object::VemoElmObjDstGen_Object(const VemoElmObjDstGen_Object& other)
    : Topo(other.Topo) {
  Geom.Reset(other.Geom, Topo);
}

VemoElmObjDstGen_Object& VemoElmObjDstGen_Object::operator=(const VemoElmObjDstGen_Object& other) {
  Reset(other);
  return *this;
}

// Members go in reverse order: the geometry, then the topology it refers to.
VemoElmObjDstGen_Object::~VemoElmObjDstGen_Object() = default;

void VemoElmObjDstGen_Object::Reset() {
  Geom.Reset();
  Topo.Reset();
}

void VemoElmObjDstGen_Object::Reset(const VemoTopoN_Object& topo) {
  Topo.Reset(topo);
  Geom.Reset(Topo);
}

void VemoElmObjDstGen_Object::Reset(const VemoElmObjDstGen_Object& other) {
  if (&other == this) return;
  Topo.Reset(other.Topo);
  Geom.Reset(other.Geom, Topo);
}
