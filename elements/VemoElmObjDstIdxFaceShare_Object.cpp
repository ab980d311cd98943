// Shared-vertex output mesh object: sizing and copying delegate to the two parts.
#include "elements/VemoElmObjDstIdxFaceShare_Object.h"

// Sizes, clears and deep-copies the shared-vertex output mesh by handing each call to its vertex
// part and then its face part. Reset sizes the faces from a list of corner counts, while Reset_Tri
// sizes numSurface triangles without such a list. Both give the vertex part its count, its three
// inner-block starts and whether it holds the IsNextVertex table. The copy constructor builds the
// empty base and copies each part through that part's own copy constructor.
VemoElmObjDstIdxFaceShare_Object::VemoElmObjDstIdxFaceShare_Object(
    const VemoElmObjDstIdxFaceShare_Object& other)
    : VemoElmObjDstIdxFaceShare_Object_Base(), Vertex(other.Vertex), Surface(other.Surface) {}

VemoElmObjDstIdxFaceShare_Object& VemoElmObjDstIdxFaceShare_Object::operator=(
    const VemoElmObjDstIdxFaceShare_Object& other) {
  Reset(other);
  return *this;
}

void VemoElmObjDstIdxFaceShare_Object::Reset() {
  Vertex.Reset();
  Surface.Reset();
}

void VemoElmObjDstIdxFaceShare_Object::Reset(unsigned long numVertex,
                                             unsigned long smoothEdgeInnerStart,
                                             unsigned long creaseEdgeInnerStart,
                                             unsigned long faceInnerStart, bool isNextVertex,
                                             unsigned long numSurface,
                                             unsigned short* const numSurfaceVertex) {
  // If the face sizing throws, the vertex part keeps its new size.
  Vertex.Reset(numVertex, smoothEdgeInnerStart, creaseEdgeInnerStart, faceInnerStart, isNextVertex);
  Surface.Reset(numSurface, numSurfaceVertex);
}

void VemoElmObjDstIdxFaceShare_Object::Reset_Tri(unsigned long numVertex,
                                                 unsigned long smoothEdgeInnerStart,
                                                 unsigned long creaseEdgeInnerStart,
                                                 unsigned long faceInnerStart, bool isNextVertex,
                                                 unsigned long numSurface) {
  Vertex.Reset(numVertex, smoothEdgeInnerStart, creaseEdgeInnerStart, faceInnerStart, isNextVertex);
  // The face part sizes its triangles itself, so no corner-count list is read here.
  Surface.Reset_Tri(numSurface);
}

void VemoElmObjDstIdxFaceShare_Object::Reset(const VemoElmObjDstIdxFaceShare_Object& other) {
  // The self-check saves copying both parts onto themselves.
  if (&other == this) return;
  Vertex.Reset(other.Vertex);
  Surface.Reset(other.Surface);
}
