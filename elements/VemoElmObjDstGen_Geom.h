// Geometry of the made-parameters object: its edge, surface and non-standard surface parts.
#pragma once

#include "elements/VemoElmObjDstGen_Edge.h"
#include "elements/VemoElmObjDstGen_NonStdSurface.h"
#include "elements/VemoElmObjDstGen_Surface.h"
#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoExport.h"

// Copying is deep, part by part (copy constructor, Reset(other), copy assignment), and keeps
// the source's topology pointers; copying onto itself does nothing.
class ORVALT_SDK_API VemoElmObjDstGen_Geom {
 public:
  VemoElmObjDstGen_Geom() = default;
  VemoElmObjDstGen_Geom(const VemoElmObjDstGen_Geom& other);
  VemoElmObjDstGen_Geom& operator=(const VemoElmObjDstGen_Geom& other);
  ~VemoElmObjDstGen_Geom() = default;

  void Reset();
  // Edge part from the topology's edge part, surface and non-standard parts from its surface
  // part.
  void Reset(const VemoTopoN_Object& topo);
  // Deep copy; does nothing when other is this geometry.
  void Reset(const VemoElmObjDstGen_Geom& other);
  // Deep copy that refers to the given topology instead of the source's.
  void Reset(const VemoElmObjDstGen_Geom& other, const VemoTopoN_Object& topo);

  VemoElmObjDstGen_Edge Edge;
  VemoElmObjDstGen_Surface Surface;
  VemoElmObjDstGen_NonStdSurface NonStdSurface;
};
