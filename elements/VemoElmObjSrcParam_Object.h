// VemoElmObjSrcParam_Object: the patch source, a topology with limit and cage positions and the
// control data of the cubic patches on it; it also tells which sides of a surface are extended
// and which inner slots hold the cross-boundary data of a side.
#pragma once

#include "elements/VemoElmObjSideRule.h"
#include "elements/VemoElmObjSrcParam_Geom.h"
#include "elements/VemoElmObjSrcParam_Object_Base.h"
#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoExport.h"

// Topo: Pos is the limit position, CagePos the cage position; IsSmooth, EdgeType, SurfaceType
// and the sub-type rows are set. Copying is deep (copy constructor, Reset(other), copy
// assignment): the copy's geometry refers to the copy's own topology. Copying an object onto
// itself does nothing.
class ORVALT_SDK_API VemoElmObjSrcParam_Object : public VemoElmObjSrcParam_Object_Base,
                                                 public VemoElmObjSideRule {
 public:
  VemoElmObjSrcParam_Object() = default;
  VemoElmObjSrcParam_Object(const VemoElmObjSrcParam_Object& other);
  VemoElmObjSrcParam_Object& operator=(const VemoElmObjSrcParam_Object& other);
  ~VemoElmObjSrcParam_Object();

  void Reset();
  // Copies the topology into its own and sizes the geometry from its own topology.
  void Reset(const VemoTopoN_Object& topo);
  // Deep copy; does nothing when other is this object.
  void Reset(const VemoElmObjSrcParam_Object& other);

  // Whether side `side` of surface s is extended (VemoElmObjSideRule on the surface's record).
  // The inner-number functions come from VemoElmObjSideRule.
  bool IsExtendSmooth(unsigned long s, unsigned short side) const;
  bool IsExtendSmooth_PairNPolyU(unsigned long s, unsigned short side) const;
  bool IsExtendSmooth_PairNPolyV(unsigned long s, unsigned short side) const;
  bool IsExtendSmooth_PairNPolyUV(unsigned long s, unsigned short side) const;

  VemoTopoN_Object Topo;
  VemoElmObjSrcParam_Geom Geom;
};
