// VemoElmObjDstIdxFaceShare_Object: the shared-vertex output mesh of triangles that
// Output_DstShare writes and the client reads, its vertex part and its face part.
#pragma once

#include "elements/VemoElmObjDstIdxFaceShare_Object_Base.h"
#include "elements/VemoElmObjDstIdxFaceShare_Surface.h"
#include "elements/VemoElmObjDstIdxFaceShare_Vertex.h"
#include "foundation/VemoExport.h"

// Sizing keeps the parts' storage where the new layout fits. Copying is deep, part by part
// (copy constructor, Reset(other), copy assignment); copying an object onto itself does nothing.
class ORVALT_SDK_API VemoElmObjDstIdxFaceShare_Object
    : public VemoElmObjDstIdxFaceShare_Object_Base {
 public:
  VemoElmObjDstIdxFaceShare_Object() = default;
  VemoElmObjDstIdxFaceShare_Object(const VemoElmObjDstIdxFaceShare_Object& other);
  VemoElmObjDstIdxFaceShare_Object& operator=(const VemoElmObjDstIdxFaceShare_Object& other);
  ~VemoElmObjDstIdxFaceShare_Object() = default;

  void Reset();
  // The vertex part's sizing from the first five arguments, then the face part's.
  void Reset(unsigned long numVertex, unsigned long smoothEdgeInnerStart,
             unsigned long creaseEdgeInnerStart, unsigned long faceInnerStart, bool isNextVertex,
             unsigned long numSurface, unsigned short* const numSurfaceVertex);
  // The same for a mesh of numSurface triangles, without a list of corner counts.
  void Reset_Tri(unsigned long numVertex, unsigned long smoothEdgeInnerStart,
                 unsigned long creaseEdgeInnerStart, unsigned long faceInnerStart,
                 bool isNextVertex, unsigned long numSurface);
  // Deep copy; does nothing when other is this object.
  void Reset(const VemoElmObjDstIdxFaceShare_Object& other);

  VemoElmObjDstIdxFaceShare_Vertex Vertex;
  VemoElmObjDstIdxFaceShare_Surface Surface;
};
