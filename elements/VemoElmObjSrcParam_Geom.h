// Geometry of the patch source: its edge, surface and non-standard surface parts.
#pragma once

#include "elements/VemoElmObjSrcParam_Edge.h"
#include "elements/VemoElmObjSrcParam_NonStdSurface.h"
#include "elements/VemoElmObjSrcParam_Surface.h"
#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoExport.h"

// Copying is deep, part by part (copy constructor, Reset(other), copy assignment), and keeps
// the source's topology pointers; copying onto itself does nothing.
class ORVALT_SDK_API VemoElmObjSrcParam_Geom {
 public:
  VemoElmObjSrcParam_Geom() = default;
  VemoElmObjSrcParam_Geom(const VemoElmObjSrcParam_Geom& other);
  VemoElmObjSrcParam_Geom& operator=(const VemoElmObjSrcParam_Geom& other);
  ~VemoElmObjSrcParam_Geom() = default;

  void Reset();
  // Edge part from the topology's edge part, surface and non-standard parts from its surface
  // part.
  void Reset(const VemoTopoN_Object& topo);
  // Deep copy; does nothing when other is this geometry.
  void Reset(const VemoElmObjSrcParam_Geom& other);
  // Deep copy that refers to the given topology instead of the source's.
  void Reset(const VemoElmObjSrcParam_Geom& other, const VemoTopoN_Object& topo);

  VemoElmObjSrcParam_Edge Edge;
  VemoElmObjSrcParam_Surface Surface;
  VemoElmObjSrcParam_NonStdSurface NonStdSurface;
};
