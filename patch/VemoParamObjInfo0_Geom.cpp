// Scratch Qz geometry: every operation goes to the edge part, then the non-standard part.
#include "patch/VemoParamObjInfo0_Geom.h"

VemoParamObjInfo0_Geom::VemoParamObjInfo0_Geom(const VemoParamObjInfo0_Geom& other)
    : Edge(other.Edge), NonStdSurface(other.NonStdSurface) {}

VemoParamObjInfo0_Geom& VemoParamObjInfo0_Geom::operator=(const VemoParamObjInfo0_Geom& other) {
  Reset(other);
  return *this;
}

void VemoParamObjInfo0_Geom::Reset() {
  Edge.Reset();
  NonStdSurface.Reset();
}

void VemoParamObjInfo0_Geom::Reset(const VemoTopoN_Object* topo) {
  // topo must point to a topology. Each part keeps a pointer to the sub-part it was sized from.
  Edge.Reset(&topo->Edge);
  NonStdSurface.Reset(&topo->Surface);
}

void VemoParamObjInfo0_Geom::Reset(const VemoParamObjInfo0_Geom& other) {
  // Without this test, a self-copy would copy each part onto itself.
  if (&other == this) return;
  Edge.Reset(other.Edge);
  NonStdSurface.Reset(other.NonStdSurface);
}
