// VemoElmObjDstGen_Object: the made parameters of a patch network, a copy of the patch
// source's topology with the edge frames, surface parameters and non-standard frames and
// positions that the parameter maker writes. Internal; converted into the tessellation source.
#pragma once

#include "elements/VemoElmObjDstGen_Geom.h"
#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoExport.h"

// Copying is deep (copy constructor, Reset(other), copy assignment): the copy's geometry
// refers to the copy's own topology. Copying an object onto itself does nothing.
class ORVALT_SDK_API VemoElmObjDstGen_Object {
 public:
  VemoElmObjDstGen_Object() = default;
  VemoElmObjDstGen_Object(const VemoElmObjDstGen_Object& other);
  VemoElmObjDstGen_Object& operator=(const VemoElmObjDstGen_Object& other);
  ~VemoElmObjDstGen_Object();

  void Reset();
  // Copies the topology into its own and sizes the geometry from its own topology.
  void Reset(const VemoTopoN_Object& topo);
  // Deep copy; does nothing when other is this object.
  void Reset(const VemoElmObjDstGen_Object& other);

  VemoTopoN_Object Topo;
  VemoElmObjDstGen_Geom Geom;
};
