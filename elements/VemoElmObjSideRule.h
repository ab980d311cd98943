// VemoElmObjSideRule: which sides of a surface are extended (split at a centre point) and which
// inner slots hold the cross-boundary data of a side. The patch source and the subdivision
// stage's patch network both derive from it, so the rule and the slot tables have one body.
#pragma once

#include "elements/VemoTopoN_Surface.h"
#include "foundation/VemoExport.h"

// No members: a derived class copies, assigns and destroys it with itself. The constructors and
// destructor are protected, so it is only ever a base.
//
// Sides of a four-sided surface: 0 Bottom, 1 Right, 2 Top, 3 Left. The inner-number functions
// are defined for the sides their kind uses (see each group); any other side gives gVemoNoByte.
class ORVALT_SDK_API VemoElmObjSideRule {
 public:
  // Whether side `side` of surface `one` is extended: its edge is split at a centre point and
  // the side has five inner slots. Always for an n-gon, never for a standard surface (or an
  // unknown kind); for a pair surface by its split direction and sub-type bytes. A pair
  // surface without a sub-type byte reads it as unset, which extends both split sides.
  static bool IsExtendSmooth(const VemoTopoN_SurfaceOne& one, unsigned short side);
  // Sub-type byte 0 (PairU_Left): only side 0 is extended, 1 (PairU_Right): only side 2,
  // anything else: both.
  static bool IsExtendSmooth_PairNPolyU(const VemoTopoN_SurfaceOne& one, unsigned short side);
  // Sub-type byte 0 (PairV_Bottom): only side 3 is extended, 1 (PairV_Top): only side 1,
  // anything else: both.
  static bool IsExtendSmooth_PairNPolyV(const VemoTopoN_SurfaceOne& one, unsigned short side);
  // The first sub-type byte rules sides 0 and 2 as for PairNPolyU, the second sides 3 and 1 as
  // for PairNPolyV.
  static bool IsExtendSmooth_PairNPolyUV(const VemoTopoN_SurfaceOne& one, unsigned short side);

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

 protected:
  VemoElmObjSideRule() = default;
  VemoElmObjSideRule(const VemoElmObjSideRule&) = default;
  VemoElmObjSideRule& operator=(const VemoElmObjSideRule&) = default;
  ~VemoElmObjSideRule() = default;

 private:
  // Sub-type byte k of the surface; gVemoNoByte when it has fewer bytes.
  static unsigned char SubTypeByte(const VemoTopoN_SurfaceOne& one, unsigned char k);
};
