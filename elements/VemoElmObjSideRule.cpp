// The side rule: extended sides and the inner slots of a side.
#include "elements/VemoElmObjSideRule.h"

#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_OverlayType.h"
#include "elements/VemoElmObjInfo_SurfaceInner.h"
#include "foundation/VemoConst.h"

using Inner = VemoElmObjInfo_SurfaceInner;
using Overlay = VemoElmObjInfo_OverlayType;

// A pair surface without its sub-type byte reads it as unset, which extends both split sides,
// rather than reading through the missing row.
unsigned char VemoElmObjSideRule::SubTypeByte(const VemoTopoN_SurfaceOne& one,
                                              unsigned char k) {
  return k < one.NumSubType ? one.SubType[k] : gVemoNoByte;
}

bool VemoElmObjSideRule::IsExtendSmooth(const VemoTopoN_SurfaceOne& one, unsigned short side) {
  switch (one.SurfaceType) {
    case VemoElmObjInfo_SurfaceKind::NPolygon: return true;
    case VemoElmObjInfo_SurfaceKind::PairNPolyU: return IsExtendSmooth_PairNPolyU(one, side);
    case VemoElmObjInfo_SurfaceKind::PairNPolyV: return IsExtendSmooth_PairNPolyV(one, side);
    case VemoElmObjInfo_SurfaceKind::PairNPolyUV: return IsExtendSmooth_PairNPolyUV(one, side);
    default: return false;  // Standard, or a kind this rule does not know
  }
}

bool VemoElmObjSideRule::IsExtendSmooth_PairNPolyU(const VemoTopoN_SurfaceOne& one,
                                                   unsigned short side) {
  const unsigned char sub = SubTypeByte(one, 0);
  switch (side) {
    case 0: return sub != Overlay::PairU_Right();
    case 2: return sub != Overlay::PairU_Left();
    default: return false;
  }
}

bool VemoElmObjSideRule::IsExtendSmooth_PairNPolyV(const VemoTopoN_SurfaceOne& one,
                                                   unsigned short side) {
  const unsigned char sub = SubTypeByte(one, 0);
  switch (side) {
    case 3: return sub != Overlay::PairV_Top();
    case 1: return sub != Overlay::PairV_Bottom();
    default: return false;
  }
}

bool VemoElmObjSideRule::IsExtendSmooth_PairNPolyUV(const VemoTopoN_SurfaceOne& one,
                                                    unsigned short side) {
  switch (side) {
    case 0: return SubTypeByte(one, 0) != Overlay::PairU_Right();
    case 2: return SubTypeByte(one, 0) != Overlay::PairU_Left();
    case 3: return SubTypeByte(one, 1) != Overlay::PairV_Top();
    case 1: return SubTypeByte(one, 1) != Overlay::PairV_Bottom();
    default: return true;
  }
}

// The slot of a side given per side 0 to 3; gVemoNoByte for a side outside them.
static unsigned char BySide(unsigned short side, unsigned char bottom, unsigned char right,
                            unsigned char top, unsigned char left) {
  switch (side) {
    case 0: return bottom;
    case 1: return right;
    case 2: return top;
    case 3: return left;
    default: return gVemoNoByte;
  }
}

unsigned char VemoElmObjSideRule::StandardInnerNoStart_Vec_Standard(unsigned short side) {
  return BySide(side, Inner::Std_BottomStart_Vec(), Inner::Std_RightStart_Vec(),
                Inner::Std_TopStart_Vec(), Inner::Std_LeftStart_Vec());
}
unsigned char VemoElmObjSideRule::StandardInnerNoStart_Vec_PairNPolyU(unsigned short side) {
  return BySide(side, Inner::PairU_OverlayBottomStart_Vec(), Inner::PairU_RightStart_Vec(),
                Inner::PairU_OverlayTopStart_Vec(), Inner::PairU_LeftStart_Vec());
}
unsigned char VemoElmObjSideRule::StandardInnerNoStart_Vec_PairNPolyV(unsigned short side) {
  return BySide(side, Inner::PairV_BottomStart_Vec(), Inner::PairV_OverlayRightStart_Vec(),
                Inner::PairV_TopStart_Vec(), Inner::PairV_OverlayLeftStart_Vec());
}
unsigned char VemoElmObjSideRule::StandardInnerNoStart_Vec_PairNPolyUV(
    unsigned short side) {
  return BySide(side, Inner::PairUV_V_BottomStart_Vec(), Inner::PairUV_U_RightStart_Vec(),
                Inner::PairUV_V_TopStart_Vec(), Inner::PairUV_U_LeftStart_Vec());
}

unsigned char VemoElmObjSideRule::StandardInnerNoEnd_Vec_Standard(unsigned short side) {
  return BySide(side, Inner::Std_BottomEnd_Vec(), Inner::Std_RightEnd_Vec(),
                Inner::Std_TopEnd_Vec(), Inner::Std_LeftEnd_Vec());
}
unsigned char VemoElmObjSideRule::StandardInnerNoEnd_Vec_PairNPolyU(unsigned short side) {
  return BySide(side, Inner::PairU_OverlayBottomEnd_Vec(), Inner::PairU_RightEnd_Vec(),
                Inner::PairU_OverlayTopEnd_Vec(), Inner::PairU_LeftEnd_Vec());
}
unsigned char VemoElmObjSideRule::StandardInnerNoEnd_Vec_PairNPolyV(unsigned short side) {
  return BySide(side, Inner::PairV_BottomEnd_Vec(), Inner::PairV_OverlayRightEnd_Vec(),
                Inner::PairV_TopEnd_Vec(), Inner::PairV_OverlayLeftEnd_Vec());
}
unsigned char VemoElmObjSideRule::StandardInnerNoEnd_Vec_PairNPolyUV(unsigned short side) {
  return BySide(side, Inner::PairUV_V_BottomEnd_Vec(), Inner::PairUV_U_RightEnd_Vec(),
                Inner::PairUV_V_TopEnd_Vec(), Inner::PairUV_U_LeftEnd_Vec());
}

namespace {

// The five slots of a split side lie one after another from its Start slot, in the order of
// these stations (VemoElmObjInfo_SurfaceInner); an n-gon's side i is its rim group i.
enum Station : unsigned char { kStart, kStartMid, kCenter, kEndMid, kEnd };

constexpr unsigned char kNone = gVemoNoByte;  // a side the kind does not split

// The Start slot of every split side of a pair kind, per side 0 to 3.
constexpr unsigned char kSplitPairU[4] = {Inner::PairU_BottomStart_Vec(), kNone,
                                          Inner::PairU_TopStart_Vec(), kNone};
constexpr unsigned char kSplitPairV[4] = {kNone, Inner::PairV_RightStart_Vec(), kNone,
                                          Inner::PairV_LeftStart_Vec()};
constexpr unsigned char kSplitPairUV[4] = {
    Inner::PairUV_U_BottomStart_Vec(), Inner::PairUV_V_RightStart_Vec(),
    Inner::PairUV_U_TopStart_Vec(), Inner::PairUV_V_LeftStart_Vec()};

// The slot of station st on a side of a pair kind; gVemoNoByte for a side the kind does not
// split or a side outside 0 to 3.
unsigned char Split(const unsigned char (&start)[4], unsigned short side, Station st) {
  if (side >= 4 || start[side] == kNone) return gVemoNoByte;
  return static_cast<unsigned char>(start[side] + st);
}

// The slot of station st on side i of an n-gon.
unsigned char SplitNPolygon(unsigned short i, Station st) {
  return static_cast<unsigned char>(Inner::NPoly_RimLeft_Vec(i, 0) + st);
}

}  // namespace

unsigned char VemoElmObjSideRule::ExtensionInnerNoStart_Vec_PairNPolyU(unsigned short side) {
  return Split(kSplitPairU, side, kStart);
}
unsigned char VemoElmObjSideRule::ExtensionInnerNoStart_Vec_PairNPolyV(unsigned short side) {
  return Split(kSplitPairV, side, kStart);
}
unsigned char VemoElmObjSideRule::ExtensionInnerNoStart_Vec_PairNPolyUV(
    unsigned short side) {
  return Split(kSplitPairUV, side, kStart);
}
unsigned char VemoElmObjSideRule::ExtensionInnerNoStart_Vec_NPolygon(unsigned long,
                                                                            unsigned short i) {
  return SplitNPolygon(i, kStart);
}

unsigned char VemoElmObjSideRule::ExtensionInnerNoStartMid_Vec_PairNPolyU(
    unsigned short side) {
  return Split(kSplitPairU, side, kStartMid);
}
unsigned char VemoElmObjSideRule::ExtensionInnerNoStartMid_Vec_PairNPolyV(
    unsigned short side) {
  return Split(kSplitPairV, side, kStartMid);
}
unsigned char VemoElmObjSideRule::ExtensionInnerNoStartMid_Vec_PairNPolyUV(
    unsigned short side) {
  return Split(kSplitPairUV, side, kStartMid);
}
unsigned char VemoElmObjSideRule::ExtensionInnerNoStartMid_Vec_NPolygon(unsigned long,
                                                                               unsigned short i) {
  return SplitNPolygon(i, kStartMid);
}

unsigned char VemoElmObjSideRule::ExtensionInnerNoCenter_Pos_PairNPolyU(
    unsigned short side) {
  return Split(kSplitPairU, side, kCenter);
}
unsigned char VemoElmObjSideRule::ExtensionInnerNoCenter_Pos_PairNPolyV(
    unsigned short side) {
  return Split(kSplitPairV, side, kCenter);
}
unsigned char VemoElmObjSideRule::ExtensionInnerNoCenter_Pos_PairNPolyUV(
    unsigned short side) {
  return Split(kSplitPairUV, side, kCenter);
}
unsigned char VemoElmObjSideRule::ExtensionInnerNoCenter_Pos_NPolygon(unsigned long,
                                                                             unsigned short i) {
  return SplitNPolygon(i, kCenter);
}

unsigned char VemoElmObjSideRule::ExtensionInnerNoEndMid_Vec_PairNPolyU(
    unsigned short side) {
  return Split(kSplitPairU, side, kEndMid);
}
unsigned char VemoElmObjSideRule::ExtensionInnerNoEndMid_Vec_PairNPolyV(
    unsigned short side) {
  return Split(kSplitPairV, side, kEndMid);
}
unsigned char VemoElmObjSideRule::ExtensionInnerNoEndMid_Vec_PairNPolyUV(
    unsigned short side) {
  return Split(kSplitPairUV, side, kEndMid);
}
unsigned char VemoElmObjSideRule::ExtensionInnerNoEndMid_Vec_NPolygon(unsigned long,
                                                                             unsigned short i) {
  return SplitNPolygon(i, kEndMid);
}

unsigned char VemoElmObjSideRule::ExtensionInnerNoEnd_Vec_PairNPolyU(unsigned short side) {
  return Split(kSplitPairU, side, kEnd);
}
unsigned char VemoElmObjSideRule::ExtensionInnerNoEnd_Vec_PairNPolyV(unsigned short side) {
  return Split(kSplitPairV, side, kEnd);
}
unsigned char VemoElmObjSideRule::ExtensionInnerNoEnd_Vec_PairNPolyUV(unsigned short side) {
  return Split(kSplitPairUV, side, kEnd);
}
unsigned char VemoElmObjSideRule::ExtensionInnerNoEnd_Vec_NPolygon(unsigned long,
                                                                          unsigned short i) {
  return SplitNPolygon(i, kEnd);
}
