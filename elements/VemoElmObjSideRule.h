// VemoElmObjSideRule: which sides of a surface split their edge and are extended (split at a
// centre point), which inner slots hold the cross-boundary data of a side, and which internal
// curve a split side meets. The patch source and the subdivision stage's patch network derive
// from it, and the parameter maker and tessellation read its tables, so every per-kind side
// rule has one body.
#pragma once

#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_NonStdSurfaceAxis.h"
#include "elements/VemoElmObjInfo_NonStdSurfacePos.h"
#include "elements/VemoElmObjInfo_OverlayType.h"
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
  using Overlay = VemoElmObjInfo_OverlayType;
  using CurveAxis = VemoElmObjInfo_NonStdSurfaceAxis;
  using ExtPos = VemoElmObjInfo_NonStdSurfacePos;
  static constexpr unsigned char kNo = gVemoNoByte;

 public:
  // The tables below are indexed by surface kind (VemoElmObjInfo_SurfaceKind, 0 to 4) and side
  // (0 to 3); kNo (gVemoNoByte) marks a side the kind does not have in that form.
  static constexpr unsigned char kNumKind = VemoElmObjInfo_SurfaceKind::NumKind;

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

  // Whether side `side` of a surface of kind `kind` splits its edge at a centre point (the rule
  // that makes the edge extended): every side of an n-gon, the sides of a pair kind that have
  // split slots, no side of a standard surface or of an unknown kind.
  static constexpr bool IsSplitSide(unsigned char kind, unsigned short side) {
    if (kind == VemoElmObjInfo_SurfaceKind::NPolygon) return true;
    return kind < kNumKind && side < 4 && kSplitStart[kind][side] != kNo;
  }
  // Whether side `side` is also used whole, with the two cross vectors of the whole side: every
  // side of a four-sided kind, none of an n-gon.
  static constexpr bool IsWholeSide(unsigned char kind, unsigned short side) {
    return StandardSlot(kind, side, false) != kNo;
  }

  // A split side of a pair kind is not extended when the sub-type byte that rules it names the
  // half across from it: the byte of each side (the first rules the U-split sides, the second the
  // V-split sides of a pair split both ways) and the sub-type that turns the side off.
  static constexpr unsigned char kSubTypeByte[kNumKind][4] = {
      {kNo, kNo, kNo, kNo}, {kNo, kNo, kNo, kNo}, {0, kNo, 0, kNo}, {kNo, 0, kNo, 0}, {0, 1, 0, 1}};
  static constexpr unsigned char kSubTypeOff[4] = {Overlay::PairU_Right(), Overlay::PairV_Bottom(),
                                                   Overlay::PairU_Left(), Overlay::PairV_Top()};
  // Whether side `side` of a surface of kind `kind` with sub-type bytes sub0, sub1 (gVemoNoByte
  // when missing, which extends the side) is extended.
  static constexpr bool IsExtendSide(unsigned char kind, unsigned short side, unsigned char sub0,
                                     unsigned char sub1) {
    if (!IsSplitSide(kind, side)) return false;
    if (kind == VemoElmObjInfo_SurfaceKind::NPolygon) return true;
    return (kSubTypeByte[kind][side] == 0 ? sub0 : sub1) != kSubTypeOff[side];
  }

  // The internal curve that split side `side` of a pair kind meets at its centre (its frame in
  // the non-standard row), kNo for a side that is not split; end 0 of the curve lies on sides 0
  // and 1, end 1 on sides 2 and 3. Side i of an n-gon meets curve i at its end 0.
  static constexpr unsigned char kSplitCurve[kNumKind][4] = {
      {kNo, kNo, kNo, kNo},
      {kNo, kNo, kNo, kNo},
      {CurveAxis::AxisNo_PairNPolyU(), kNo, CurveAxis::AxisNo_PairNPolyU(), kNo},
      {kNo, CurveAxis::AxisNo_PairNPolyV(), kNo, CurveAxis::AxisNo_PairNPolyV()},
      {CurveAxis::AxisNo_PairNPolyUV_U(), CurveAxis::AxisNo_PairNPolyUV_V(),
       CurveAxis::AxisNo_PairNPolyUV_U(), CurveAxis::AxisNo_PairNPolyUV_V()}};
  static constexpr unsigned char SplitCurve(unsigned char kind, unsigned short side) {
    if (kind == VemoElmObjInfo_SurfaceKind::NPolygon)
      return side < kNo ? static_cast<unsigned char>(CurveAxis::AxisNo_NPoly(side)) : kNo;
    return kind < kNumKind && side < 4 ? kSplitCurve[kind][side] : kNo;
  }
  static constexpr unsigned char SplitCurveEnd(unsigned char kind, unsigned short side) {
    return kind == VemoElmObjInfo_SurfaceKind::NPolygon || side < 2 ? 0 : 1;
  }

  // The slot in the non-standard row's extension positions that keeps the centre point of each
  // split side of a pair kind; kNo for a side that is not split. An n-gon keeps rim centre i at
  // ExtPos::NPoly_RimCenter(i, n), so its row is not used.
  static constexpr unsigned char kCenterPos[kNumKind][4] = {
      {kNo, kNo, kNo, kNo},
      {kNo, kNo, kNo, kNo},
      {ExtPos::PairU_BottomCenter(), kNo, ExtPos::PairU_TopCenter(), kNo},
      {kNo, ExtPos::PairV_RightCenter(), kNo, ExtPos::PairV_LeftCenter()},
      {ExtPos::PairUV_U_BottomCenter(), ExtPos::PairUV_V_RightCenter(),
       ExtPos::PairUV_U_TopCenter(), ExtPos::PairUV_V_LeftCenter()}};

  // The side that internal curve k runs alongside, whose edge's level the curve's samples
  // follow: the U curve of a pair (from side 0 to side 2) runs alongside side 1, the V curve
  // alongside side 0. Every radial line of an n-gon follows side 0 (its row is not used). kNo
  // for a curve the kind does not have.
  static constexpr unsigned char kCurveAlongSide[kNumKind][2] = {
      {kNo, kNo}, {kNo, kNo}, {1, kNo}, {0, kNo}, {1, 0}};
  static constexpr unsigned char CurveAlongSide(unsigned char kind, unsigned short k) {
    if (kind == VemoElmObjInfo_SurfaceKind::NPolygon) return 0;
    return kind < kNumKind && k < 2 ? kCurveAlongSide[kind][k] : kNo;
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

// The Center station of a split side is its centre control point.
static_assert(
    [] {
      using Kind = VemoElmObjInfo_SurfaceKind;
      using Inner = VemoElmObjInfo_SurfaceInner;
      const unsigned char centers[8][3] = {
          {Kind::PairNPolyU, 0, Inner::PairU_BottomCenter_Pos()},
          {Kind::PairNPolyU, 2, Inner::PairU_TopCenter_Pos()},
          {Kind::PairNPolyV, 1, Inner::PairV_RightCenter_Pos()},
          {Kind::PairNPolyV, 3, Inner::PairV_LeftCenter_Pos()},
          {Kind::PairNPolyUV, 0, Inner::PairUV_U_BottomCenter_Pos()},
          {Kind::PairNPolyUV, 1, Inner::PairUV_V_RightCenter_Pos()},
          {Kind::PairNPolyUV, 2, Inner::PairUV_U_TopCenter_Pos()},
          {Kind::PairNPolyUV, 3, Inner::PairUV_V_LeftCenter_Pos()}};
      for (const auto& c : centers) {
        if (VemoElmObjSideRule::ExtensionSlot(c[0], c[1], VemoElmObjSideRule::kCenter) != c[2])
          return false;
      }
      return true;
    }(),
    "the Center station is the centre slot of every split side");
