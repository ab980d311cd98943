// Geometry of the patch source: sizing and copying delegate to the three parts.
#include "elements/VemoElmObjSrcParam_Geom.h"

// Each part uses its own copy constructor; the surface part keeps the source's topology pointer.
VemoElmObjSrcParam_Geom::VemoElmObjSrcParam_Geom(const VemoElmObjSrcParam_Geom& other)
    : Edge(other.Edge), Surface(other.Surface), NonStdSurface(other.NonStdSurface) {}

VemoElmObjSrcParam_Geom& VemoElmObjSrcParam_Geom::operator=(const VemoElmObjSrcParam_Geom& other) {
  // Reset(other) makes self-assignment a no-op.
  Reset(other);
  return *this;
}

void VemoElmObjSrcParam_Geom::Reset() {
  Edge.Reset();
  Surface.Reset();
  NonStdSurface.Reset();
}

void VemoElmObjSrcParam_Geom::Reset(const VemoTopoN_Object& topo) {
  Edge.Reset(&topo.Edge);
  Surface.Reset(&topo.Surface);
  // The non-standard part is sized from the topology's surface part, since its rows cover a subset
  // of the surfaces.
  NonStdSurface.Reset(&topo.Surface);
}

void VemoElmObjSrcParam_Geom::Reset(const VemoElmObjSrcParam_Geom& other) {
  if (&other == this) return;
  Edge.Reset(other.Edge);
  Surface.Reset(other.Surface);
  NonStdSurface.Reset(other.NonStdSurface);
}

void VemoElmObjSrcParam_Geom::Reset(const VemoElmObjSrcParam_Geom& other,
                                    const VemoTopoN_Object& topo) {
  Edge.Reset(other.Edge, &topo.Edge);
  Surface.Reset(other.Surface, &topo.Surface);
  // The non-standard part holds no topology pointer, so a plain copy is all it needs.
  NonStdSurface.Reset(other.NonStdSurface);
}
