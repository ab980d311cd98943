// VemoParamObjInfo0_Object: the Qz scratch of one run of the parameter maker: the cubics of both
// sides of every edge piece and internal curve, kept until the merge makes one per frame.
#pragma once

#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoExport.h"
#include "patch/VemoParamObjInfo0_Geom.h"

// Keeps (does not own) the topology it was sized from. Copying shares that pointer and copies
// the geometry deeply (copy constructor, Reset(other), copy assignment); copying onto itself
// does nothing.
class ORVALT_SDK_API VemoParamObjInfo0_Object {
 public:
  VemoParamObjInfo0_Object();
  VemoParamObjInfo0_Object(const VemoParamObjInfo0_Object& other);
  VemoParamObjInfo0_Object& operator=(const VemoParamObjInfo0_Object& other);
  ~VemoParamObjInfo0_Object() = default;

  // Topology pointer null, geometry emptied.
  void Reset();
  // Keeps the topology and sizes the geometry from it, every cubic zero.
  void Reset(const VemoTopoN_Object* topo);
  // Deep copy; does nothing when other is this object.
  void Reset(const VemoParamObjInfo0_Object& other);

  const VemoTopoN_Object* Topo;
  VemoParamObjInfo0_Geom Geom;
};
