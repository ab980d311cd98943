// VemoParamObjInfo0_Geom: the parameter maker's scratch Qz cubics, the edge rows and the rows of
// the internal curves of the non-standard surfaces.
#pragma once

#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoExport.h"
#include "patch/VemoParamObjInfo0_Edge.h"
#include "patch/VemoParamObjInfo0_NonStdSurface.h"

// Copying is deep, part by part (copy constructor, Reset(other), copy assignment), edge part
// first; copying onto itself does nothing.
class ORVALT_SDK_API VemoParamObjInfo0_Geom {
 public:
  VemoParamObjInfo0_Geom() = default;
  VemoParamObjInfo0_Geom(const VemoParamObjInfo0_Geom& other);
  VemoParamObjInfo0_Geom& operator=(const VemoParamObjInfo0_Geom& other);
  ~VemoParamObjInfo0_Geom() = default;

  void Reset();
  // Edge part from the topology's edge part, non-standard part from its surface part; every
  // cubic zero.
  void Reset(const VemoTopoN_Object* topo);
  // Deep copy; does nothing when other is this geometry.
  void Reset(const VemoParamObjInfo0_Geom& other);

  VemoParamObjInfo0_Edge Edge;
  VemoParamObjInfo0_NonStdSurface NonStdSurface;
};
