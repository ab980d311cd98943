// VemoElmObjSrcPrmIO_Object: the patch exchange object, the library's one exchange form for a
// patch network: what OutputPatch writes and InputPatch reads, and what the client fills or
// edits in between.
#pragma once

#include "elements/VemoElmObjSrcPrmIO_Edge.h"
#include "elements/VemoElmObjSrcPrmIO_NonStdSurface.h"
#include "elements/VemoElmObjSrcPrmIO_Object_Base.h"
#include "elements/VemoElmObjSrcPrmIO_Surface.h"
#include "elements/VemoElmObjSrcPrmIO_Vertex.h"
#include "foundation/VemoExport.h"

// Vertex, edge, surface and non-standard surface parts, in that order. Copying is deep, part by
// part (copy constructor, Reset(other), copy assignment); copying an object onto itself does
// nothing.
class ORVALT_SDK_API VemoElmObjSrcPrmIO_Object : public VemoElmObjSrcPrmIO_Object_Base {
 public:
  VemoElmObjSrcPrmIO_Object() = default;
  VemoElmObjSrcPrmIO_Object(const VemoElmObjSrcPrmIO_Object& other);
  VemoElmObjSrcPrmIO_Object& operator=(const VemoElmObjSrcPrmIO_Object& other);
  ~VemoElmObjSrcPrmIO_Object() = default;

  void Reset();
  // Sizes every part: numVertex vertices; numEdge edges whose rows follow their kind and both
  // flags; numSurface surfaces whose rows follow their kind and corner count, and one frame row
  // per surface of a kind other than Standard. Only the corner counts are kept: the kinds stay
  // 255 and the flags false until the client or OutputPatch writes them.
  void Reset(unsigned long numVertex, unsigned long numEdge, unsigned char* const edgeType,
             bool* const isSmooth, bool* const isOpenEdge, unsigned long numSurface,
             unsigned char* const surfaceType, unsigned short* const numSurfaceVertex);
  // Deep copy; does nothing when other is this object.
  void Reset(const VemoElmObjSrcPrmIO_Object& other);

  VemoElmObjSrcPrmIO_Vertex Vertex;
  VemoElmObjSrcPrmIO_Edge Edge;
  VemoElmObjSrcPrmIO_Surface Surface;
  VemoElmObjSrcPrmIO_NonStdSurface NonStdSurface;
};
