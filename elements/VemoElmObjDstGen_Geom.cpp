// Geometry of the made-parameters object: sizing and copying delegate to the three parts.
#include "elements/VemoElmObjDstGen_Geom.h"

// Each part copies itself deeply; the geometry has no state of its own beyond its three parts.
VemoElmObjDstGen_Geom::VemoElmObjDstGen_Geom(const VemoElmObjDstGen_Geom& other)
    : Edge(other.Edge), Surface(other.Surface), NonStdSurface(other.NonStdSurface) {}

VemoElmObjDstGen_Geom& VemoElmObjDstGen_Geom::operator=(const VemoElmObjDstGen_Geom& other) {
  Reset(other);
  return *this;
}

void VemoElmObjDstGen_Geom::Reset() {
  Edge.Reset();
  Surface.Reset();
  NonStdSurface.Reset();
}

// The non-standard part is also sized from the surface part, since its rows are counted from the
// kinds of the surfaces.
void VemoElmObjDstGen_Geom::Reset(const VemoTopoN_Object& topo) {
  Edge.Reset(&topo.Edge);
  Surface.Reset(&topo.Surface);
  NonStdSurface.Reset(&topo.Surface);
}

void VemoElmObjDstGen_Geom::Reset(const VemoElmObjDstGen_Geom& other) {
  // The self check is made here, before any part is reset, so no part is ever reset from itself.
  if (&other == this) return;
  Edge.Reset(other.Edge);
  Surface.Reset(other.Surface);
  NonStdSurface.Reset(other.NonStdSurface);
}

void VemoElmObjDstGen_Geom::Reset(const VemoElmObjDstGen_Geom& other,
                                  const VemoTopoN_Object& topo) {
  Edge.Reset(other.Edge, &topo.Edge);
  Surface.Reset(other.Surface, &topo.Surface);
  // The non-standard part has no Reset that takes a topology, so it is copied as it stands.
  NonStdSurface.Reset(other.NonStdSurface);
}
