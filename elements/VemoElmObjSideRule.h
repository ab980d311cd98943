// VemoElmObjSideRule: which sides of a surface are extended (split at a centre point) and which
// inner slots hold the cross-boundary data of a side. The patch source and the subdivision
// stage's patch network both derive from it, so the rule and the slot tables have one body.
#pragma once

#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_SurfaceInner.h"
#include "elements/VemoTopoN_Surface.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoExport.h"

// No members: a derived class copies, assigns and destroys it with itself. The constructors and
// destructor are protected, so it is only ever a base.
//
// Sides of a four-sided surface: 0 Bottom, 1 Right, 2 Top, 3 Left. The inner-number functions
// are defined for the sides their kind uses (see each group); any other side gives gVemoNoByte.
class ORVALT_SDK_API VemoElmObjSideRule {
  using Inner = VemoElmObjInfo_SurfaceInner;
  static constexpr unsigned char kNo = gVemoNoByte;

 public:
  // The tables below are indexed by surface kind (VemoElmObjInfo_SurfaceKind, 0 to 4) and side
  // (0 to 3); kNo (gVemoNoByte) marks a side the kind does not have in that form.
  static constexpr unsigned char kNumKind = 5;

  // The Start and End cross-vector slots of each side used whole. For a split side of a pair
  // kind these are its Overlay slots, or the slots of the other half's side; an n-gon has none.
  static constexpr unsigned char kStandardStart[kNumKind][4] = {
      {Inner::Std_BottomStart_Vec(), Inner::Std_RightStart_Vec(), Inner::Std_TopStart_Vec(),
       Inner::Std_LeftStart_Vec()},
      {kNo, kNo, kNo, kNo},
      {Inner::PairU_OverlayBottomStart_Vec(), Inner::PairU_RightStart_Vec(),
       Inner::PairU_OverlayTopStart_Vec(), Inner::PairU_LeftStart_Vec()},
      {Inner::PairV_BottomStart_Vec(), Inner::PairV_OverlayRightStart_Vec(),
       Inner::PairV_TopStart_Vec(), Inner::PairV_OverlayLeftStart_Vec()},
      {Inner::PairUV_V_BottomStart_Vec(), Inner::PairUV_U_RightStart_Vec(),
       Inner::PairUV_V_TopStart_Vec(), Inner::PairUV_U_LeftStart_Vec()}};
  static constexpr unsigned char kStandardEnd[kNumKind][4] = {
      {Inner::Std_BottomEnd_Vec(), Inner::Std_RightEnd_Vec(), Inner::Std_TopEnd_Vec(),
       Inner::Std_LeftEnd_Vec()},
      {kNo, kNo, kNo, kNo},
      {Inner::PairU_OverlayBottomEnd_Vec(), Inner::PairU_RightEnd_Vec(),
       Inner::PairU_OverlayTopEnd_Vec(), Inner::PairU_LeftEnd_Vec()},
      {Inner::PairV_BottomEnd_Vec(), Inner::PairV_OverlayRightEnd_Vec(), Inner::PairV_TopEnd_Vec(),
       Inner::PairV_OverlayLeftEnd_Vec()},
      {Inner::PairUV_V_BottomEnd_Vec(), Inner::PairUV_U_RightEnd_Vec(),
       Inner::PairUV_V_TopEnd_Vec(), Inner::PairUV_U_LeftEnd_Vec()}};

  // The five slots of a split side lie one after another from its Start slot, in the order of
  // these stations.
  enum Station : unsigned char { kStart, kStartMid, kCenter, kEndMid, kEnd, kNumStation };
  // The Start slot of each split side of a pair kind. An n-gon splits every side i, and its
  // side i starts at rim group i (Inner::NPoly_RimLeft_Vec(i, 0)), so its row is not used.
  static constexpr unsigned char kSplitStart[kNumKind][4] = {
      {kNo, kNo, kNo, kNo},
      {kNo, kNo, kNo, kNo},
      {Inner::PairU_BottomStart_Vec(), kNo, Inner::PairU_TopStart_Vec(), kNo},
      {kNo, Inner::PairV_RightStart_Vec(), kNo, Inner::PairV_LeftStart_Vec()},
      {Inner::PairUV_U_BottomStart_Vec(), Inner::PairUV_V_RightStart_Vec(),
       Inner::PairUV_U_TopStart_Vec(), Inner::PairUV_V_LeftStart_Vec()}};

  // The slot of the Start (isEnd false) or End cross vector of side `side` used whole by a
  // surface of kind `kind`; gVemoNoByte for an n-gon, an unknown kind or a side outside 0 to 3.
  static constexpr unsigned char StandardSlot(unsigned char kind, unsigned short side, bool isEnd) {
    if (kind >= kNumKind || side >= 4) return kNo;
    return isEnd ? kStandardEnd[kind][side] : kStandardStart[kind][side];
  }
  // The slot of station `station` on split side `side` of a surface of kind `kind`;
  // gVemoNoByte for a side the kind does not split, a standard surface or an unknown kind.
  static constexpr unsigned char ExtensionSlot(unsigned char kind, unsigned short side,
                                               unsigned char station) {
    if (station >= kNumStation) return kNo;
    if (kind == VemoElmObjInfo_SurfaceKind::NPolygon)
      return static_cast<unsigned char>(Inner::NPoly_RimLeft_Vec(side, 0) + station);
    if (kind >= kNumKind || side >= 4 || kSplitStart[kind][side] == kNo) return kNo;
    return static_cast<unsigned char>(kSplitStart[kind][side] + station);
  }

  // The fixed-name forms of the rules and tables, one per kind.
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
