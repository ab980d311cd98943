// Patch exchange object: sizing and copying delegate to the four parts.
#include "elements/VemoElmObjSrcPrmIO_Object.h"

// Each part is copy-constructed from other's matching part. The base is default-constructed, not
// copied.
VemoElmObjSrcPrmIO_Object::VemoElmObjSrcPrmIO_Object(const VemoElmObjSrcPrmIO_Object& other)
    : VemoElmObjSrcPrmIO_Object_Base(),
      Vertex(other.Vertex),
      Edge(other.Edge),
      Surface(other.Surface),
      NonStdSurface(other.NonStdSurface) {}

VemoElmObjSrcPrmIO_Object& VemoElmObjSrcPrmIO_Object::operator=(
    const VemoElmObjSrcPrmIO_Object& other) {
  // Goes through Reset(other), which skips the work on self-assignment.
  Reset(other);
  return *this;
}

void VemoElmObjSrcPrmIO_Object::Reset() {
  Vertex.Reset();
  Edge.Reset();
  Surface.Reset();
  NonStdSurface.Reset();
}

void VemoElmObjSrcPrmIO_Object::Reset(unsigned long numVertex, unsigned long numEdge,
                                      unsigned char* const edgeType, bool* const isSmooth,
                                      bool* const isOpenEdge, unsigned long numSurface,
                                      unsigned char* const surfaceType,
                                      unsigned short* const numSurfaceVertex) {
  Vertex.Reset(numVertex);
  Edge.Reset(numEdge, edgeType, isSmooth, isOpenEdge);
  // The same kind and corner lists size both Surface and NonStdSurface. As a result,
  // NonStdSurface's records follow exactly the non-standard surfaces counted here.
  Surface.Reset(numSurface, surfaceType, numSurfaceVertex);
  NonStdSurface.Reset(numSurface, surfaceType, numSurfaceVertex);
}

void VemoElmObjSrcPrmIO_Object::Reset(const VemoElmObjSrcPrmIO_Object& other) {
  // The object-level check spares all four parts. Each part's Reset(other) also checks for itself.
  if (&other == this) return;
  Vertex.Reset(other.Vertex);
  Edge.Reset(other.Edge);
  Surface.Reset(other.Surface);
  NonStdSurface.Reset(other.NonStdSurface);
}
