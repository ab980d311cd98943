// Tessellation source object: sizing, conversion and copying delegate to the four parts.
#include "elements/VemoElmObjSrcTess_Object.h"

// Every part starts default-constructed and therefore empty. Only TessFlag needs a value.
VemoElmObjSrcTess_Object::VemoElmObjSrcTess_Object() : TessFlag(true) {}

VemoElmObjSrcTess_Object::VemoElmObjSrcTess_Object(const VemoElmObjDstGen_Object& gen)
    : VemoElmObjSrcTess_Object() {
  // The default constructor runs first, so TessFlag is true even though the conversion sets it
  // again.
  Reset(gen);
}

// Each part is copy-constructed in declaration order, and each part's copy constructor is deep.
// The empty base needs nothing from other.
VemoElmObjSrcTess_Object::VemoElmObjSrcTess_Object(const VemoElmObjSrcTess_Object& other)
    : VemoElmObjSrcTess_Object_Base(),
      Vertex(other.Vertex),
      Edge(other.Edge),
      Surface(other.Surface),
      NonStdSurface(other.NonStdSurface),
      TessFlag(other.TessFlag) {}

VemoElmObjSrcTess_Object& VemoElmObjSrcTess_Object::operator=(
    const VemoElmObjSrcTess_Object& other) {
  // Reset(other) holds the self-assignment check.
  Reset(other);
  return *this;
}

void VemoElmObjSrcTess_Object::Reset() {
  // The parts are emptied in the reverse of their declaration order, the same order the destructor
  // uses.
  NonStdSurface.Reset();
  Surface.Reset();
  Edge.Reset();
  Vertex.Reset();
  TessFlag = true;
}

void VemoElmObjSrcTess_Object::Reset(unsigned long numVertex, const unsigned short* numConnect,
                                     const bool* hasCrease, unsigned long numCrease,
                                     const unsigned short* creaseCounts, unsigned long numEdge,
                                     const unsigned short* numOuter, const unsigned short* numAxis,
                                     unsigned long numSurface, const unsigned short* numUnit,
                                     const bool* hasSubType, unsigned long numSubTypeRow,
                                     const unsigned short* subTypeCounts,
                                     const unsigned short* numParam,
                                     const unsigned char* surfaceType) {
  // Each part is sized on its own with no rollback. If a later part throws, the parts sized before
  // it stay sized.
  Vertex.Reset(numVertex, numConnect, hasCrease, numCrease, creaseCounts);
  Edge.Reset(numEdge, numOuter, numAxis);
  Surface.Reset(numSurface, numUnit, hasSubType, numSubTypeRow, subTypeCounts, numParam);
  // numUnit is also the corner count for the non-standard part, so a surface's corner count is the
  // same in both parts.
  NonStdSurface.Reset(numSurface, surfaceType, numUnit);
  // The kinds that number the non-standard rows are the surfaces' own.
  for (unsigned long s = 0; s < numSurface; ++s) Surface[s].SurfaceType = surfaceType[s];
  // TessFlag is set only after every part has been sized.
  TessFlag = true;
}

void VemoElmObjSrcTess_Object::Reset(const VemoElmObjDstGen_Object& gen) {
  // Each part converts from its own slice of gen; the edge and surface parts read both the
  // topology and the geometry.
  Vertex.Reset(gen.Topo.Vertex);
  Edge.Reset(gen.Topo.Edge, gen.Geom.Edge);
  Surface.Reset(gen.Topo.Surface, gen.Geom.Surface);
  NonStdSurface.Reset(gen.Geom.NonStdSurface);
  TessFlag = true;
}

void VemoElmObjSrcTess_Object::Reset(const VemoElmObjSrcTess_Object& other) {
  // A self-copy returns before any part is touched.
  if (&other == this) return;
  Vertex.Reset(other.Vertex);
  Edge.Reset(other.Edge);
  Surface.Reset(other.Surface);
  NonStdSurface.Reset(other.NonStdSurface);
  // The flag is copied last, after every part copy has succeeded.
  TessFlag = other.TessFlag;
}
