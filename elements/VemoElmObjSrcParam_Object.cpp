// Patch source object: copying, sizing, and the extended sides of its own surfaces.
#include "elements/VemoElmObjSrcParam_Object.h"

// Topo is declared before Geom, so it is copied first; Geom then copies the parts while pointing
// them at this object's Topo instead of the source's.
VemoElmObjSrcParam_Object::VemoElmObjSrcParam_Object(const VemoElmObjSrcParam_Object& other)
    : VemoElmObjSrcParam_Object_Base(), VemoElmObjSideRule(), Topo(other.Topo) {
  Geom.Reset(other.Geom, Topo);
}

VemoElmObjSrcParam_Object& VemoElmObjSrcParam_Object::operator=(
    const VemoElmObjSrcParam_Object& other) {
  Reset(other);
  return *this;
}

// Members go in reverse order: the geometry, then the topology it refers to.
VemoElmObjSrcParam_Object::~VemoElmObjSrcParam_Object() = default;

// Geom is emptied before the Topo its parts point into.
void VemoElmObjSrcParam_Object::Reset() {
  Geom.Reset();
  Topo.Reset();
}

void VemoElmObjSrcParam_Object::Reset(const VemoTopoN_Object& topo) {
  // The caller's topology is copied first, so Geom is sized from, and refers to, this object's
  // copy rather than the argument.
  Topo.Reset(topo);
  Geom.Reset(Topo);
}

void VemoElmObjSrcParam_Object::Reset(const VemoElmObjSrcParam_Object& other) {
  if (&other == this) return;
  Topo.Reset(other.Topo);
  // Rebinds to this object's Topo, not other.Topo, so the copy never refers into the source.
  Geom.Reset(other.Geom, Topo);
}

// The side rule reads the surface's own record.
bool VemoElmObjSrcParam_Object::IsExtendSmooth(unsigned long s, unsigned short side) const {
  // s indexes Topo.Surface with no range test; the three paired variants below read the same
  // record.
  return VemoElmObjSideRule::IsExtendSmooth(Topo.Surface[s], side);
}
bool VemoElmObjSrcParam_Object::IsExtendSmooth_PairNPolyU(unsigned long s,
                                                          unsigned short side) const {
  return VemoElmObjSideRule::IsExtendSmooth_PairNPolyU(Topo.Surface[s], side);
}
bool VemoElmObjSrcParam_Object::IsExtendSmooth_PairNPolyV(unsigned long s,
                                                          unsigned short side) const {
  return VemoElmObjSideRule::IsExtendSmooth_PairNPolyV(Topo.Surface[s], side);
}
bool VemoElmObjSrcParam_Object::IsExtendSmooth_PairNPolyUV(unsigned long s,
                                                           unsigned short side) const {
  return VemoElmObjSideRule::IsExtendSmooth_PairNPolyUV(Topo.Surface[s], side);
}
