// VemoElmObjSrcParam_Object: the patch source, a topology with limit and cage positions and the
// control data of the cubic patches on it; it also tells which sides of a surface are extended
// and which inner slots hold the cross-boundary data of a side.
#pragma once

#include "elements/VemoElmObjSrcParam_Geom.h"
#include "elements/VemoElmObjSrcParam_Object_Base.h"
#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoExport.h"

// Topo: Pos is the limit position, CagePos the cage position; IsSmooth, EdgeType, SurfaceType
// and the sub-type rows are set. Copying is deep (copy constructor, Reset(other), copy
// assignment): the copy's geometry refers to the copy's own topology. Copying an object onto
// itself does nothing.
//
// Sides of a four-sided surface: 0 Bottom, 1 Right, 2 Top, 3 Left. The inner-number functions
// are defined for the sides their kind uses (see each group); any other side gives gVemoNoByte.
class ORVALT_SDK_API VemoElmObjSrcParam_Object : public VemoElmObjSrcParam_Object_Base {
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

  // Whether side `side` of surface s is extended: its edge is split at a centre point and the
  // side has five inner slots. Always for an n-gon, never for a standard surface (or an unknown
  // kind); for a pair surface by its split direction and sub-type bytes.
  bool IsExtendSmooth(unsigned long s, unsigned short side) const;
  // Sub-type byte 0: only side 0 is extended, 1: only side 2, anything else: both.
  bool IsExtendSmooth_PairNPolyU(unsigned long s, unsigned short side) const;
  // Sub-type byte 0: only side 3 is extended, 1: only side 1, anything else: both.
  bool IsExtendSmooth_PairNPolyV(unsigned long s, unsigned short side) const;
  // The first sub-type byte rules sides 0 and 2 as for PairNPolyU, the second sides 3 and 1 as
  // for PairNPolyV.
  bool IsExtendSmooth_PairNPolyUV(unsigned long s, unsigned short side) const;

  // The two cross-vector slots of a side used whole (sides 0 to 3). For a split side of a pair
  // surface these are its Overlay slots, or the slots of the other half's side.
  static unsigned char StandardInnerNoStart_Vec_Standard(unsigned short side);
  static unsigned char StandardInnerNoStart_Vec_PairNPolyU(unsigned short side);
  static unsigned char StandardInnerNoStart_Vec_PairNPolyV(unsigned short side);
  static unsigned char StandardInnerNoStart_Vec_PairNPolyUV(unsigned short side);
  static unsigned char StandardInnerNoEnd_Vec_Standard(unsigned short side);
  static unsigned char StandardInnerNoEnd_Vec_PairNPolyU(unsigned short side);
  static unsigned char StandardInnerNoEnd_Vec_PairNPolyV(unsigned short side);
  static unsigned char StandardInnerNoEnd_Vec_PairNPolyUV(unsigned short side);

  // The five slots of a split side: PairNPolyU sides 0 and 2, PairNPolyV sides 1 and 3,
  // PairNPolyUV sides 0 to 3, NPolygon every side i (the surface number does not matter).
  static unsigned char ExtensionInnerNoStart_Vec_PairNPolyU(unsigned short side);
  static unsigned char ExtensionInnerNoStart_Vec_PairNPolyV(unsigned short side);
  static unsigned char ExtensionInnerNoStart_Vec_PairNPolyUV(unsigned short side);
  static unsigned char ExtensionInnerNoStart_Vec_NPolygon(unsigned long s, unsigned short i);
  static unsigned char ExtensionInnerNoStartMid_Vec_PairNPolyU(unsigned short side);
  static unsigned char ExtensionInnerNoStartMid_Vec_PairNPolyV(unsigned short side);
  static unsigned char ExtensionInnerNoStartMid_Vec_PairNPolyUV(unsigned short side);
  static unsigned char ExtensionInnerNoStartMid_Vec_NPolygon(unsigned long s, unsigned short i);
  static unsigned char ExtensionInnerNoCenter_Pos_PairNPolyU(unsigned short side);
  static unsigned char ExtensionInnerNoCenter_Pos_PairNPolyV(unsigned short side);
  static unsigned char ExtensionInnerNoCenter_Pos_PairNPolyUV(unsigned short side);
  static unsigned char ExtensionInnerNoCenter_Pos_NPolygon(unsigned long s, unsigned short i);
  static unsigned char ExtensionInnerNoEndMid_Vec_PairNPolyU(unsigned short side);
  static unsigned char ExtensionInnerNoEndMid_Vec_PairNPolyV(unsigned short side);
  static unsigned char ExtensionInnerNoEndMid_Vec_PairNPolyUV(unsigned short side);
  static unsigned char ExtensionInnerNoEndMid_Vec_NPolygon(unsigned long s, unsigned short i);
  static unsigned char ExtensionInnerNoEnd_Vec_PairNPolyU(unsigned short side);
  static unsigned char ExtensionInnerNoEnd_Vec_PairNPolyV(unsigned short side);
  static unsigned char ExtensionInnerNoEnd_Vec_PairNPolyUV(unsigned short side);
  static unsigned char ExtensionInnerNoEnd_Vec_NPolygon(unsigned long s, unsigned short i);

  VemoTopoN_Object Topo;
  VemoElmObjSrcParam_Geom Geom;

 private:
  // Sub-type byte k of surface s; gVemoNoByte when the surface has fewer bytes.
  unsigned char SubTypeByte(unsigned long s, unsigned char k) const;
};
