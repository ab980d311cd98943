// VemoElmObjSrcGen_Object: the generation source, the cleaned mesh that Input writes and the
// generating operations read: exactly a mesh topology whose positions are the input positions.
#pragma once

#include "elements/VemoElmObjSrcGen_Object_Base.h"
#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoExport.h"

// A topology (vertex, edge and surface parts, in that order) with the sizing and copying of
// VemoTopoN_Object; it can be passed wherever a topology is read or written. Copying is deep
// (copy constructor, Reset(other), copy assignment); copying onto itself does nothing.
class ORVALT_SDK_API VemoElmObjSrcGen_Object : public VemoElmObjSrcGen_Object_Base,
                                               public VemoTopoN_Object {
 public:
  VemoElmObjSrcGen_Object() = default;
  VemoElmObjSrcGen_Object(const VemoElmObjSrcGen_Object& other);
  VemoElmObjSrcGen_Object& operator=(const VemoElmObjSrcGen_Object& other);
  ~VemoElmObjSrcGen_Object() = default;

  // Reset() and the eleven-argument sizing Reset of the topology.
  using VemoTopoN_Object::Reset;
  // Deep copy of the three parts; does nothing when other is this object.
  void Reset(const VemoElmObjSrcGen_Object& other);
};
