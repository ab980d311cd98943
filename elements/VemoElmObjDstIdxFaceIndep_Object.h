// VemoElmObjDstIdxFaceIndep_Object: an output mesh with separate position and normal lists,
// every face corner naming one of each. No handle creates it and no operation fills it.
#pragma once

#include "elements/VemoElmObjDstIdxFaceIndep_Normal.h"
#include "elements/VemoElmObjDstIdxFaceIndep_Pos.h"
#include "elements/VemoElmObjDstIdxFaceIndep_Surface.h"
#include "foundation/VemoExport.h"

// Copying is deep, part by part (copy constructor, Reset(other), copy assignment); copying an
// object onto itself does nothing.
class ORVALT_SDK_API VemoElmObjDstIdxFaceIndep_Object {
 public:
  VemoElmObjDstIdxFaceIndep_Object() = default;
  VemoElmObjDstIdxFaceIndep_Object(const VemoElmObjDstIdxFaceIndep_Object& other);
  VemoElmObjDstIdxFaceIndep_Object& operator=(const VemoElmObjDstIdxFaceIndep_Object& other);
  ~VemoElmObjDstIdxFaceIndep_Object() = default;

  void Reset();
  // The position list from (numPos, posInnerStart), the normal list from (numNormal,
  // normalInnerStart), the faces from (numSurface, numSurfaceVertex).
  void Reset(unsigned long numPos, unsigned long posInnerStart, unsigned long numNormal,
             unsigned long normalInnerStart, unsigned long numSurface,
             unsigned short* const numSurfaceVertex);
  // Deep copy; does nothing when other is this object.
  void Reset(const VemoElmObjDstIdxFaceIndep_Object& other);

  VemoElmObjDstIdxFaceIndep_Pos Pos;
  VemoElmObjDstIdxFaceIndep_Normal Normal;
  VemoElmObjDstIdxFaceIndep_Surface Surface;
};
