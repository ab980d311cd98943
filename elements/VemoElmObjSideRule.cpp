// The side rule: extended sides and the inner slots of a side.
#include "elements/VemoElmObjSideRule.h"

#include "elements/VemoElmObjInfo_Kind.h"

using Kind = VemoElmObjInfo_SurfaceKind;

// A pair surface without its sub-type byte reads it as unset, which extends both split sides,
// rather than reading through the missing row.
unsigned char VemoElmObjSideRule::SubTypeByte(const VemoTopoN_SurfaceOne& one, unsigned char k) {
  // Byte k is read only when k is below NumSubType, so a surface with fewer bytes never indexes
  // past its SubType row. Example: a PairNPolyUV surface with NumSubType 1 gets gVemoNoByte for
  // byte 1, which rules its sides 1 and 3 through kSubTypeByte.
  return k < one.NumSubType ? one.SubType[k] : gVemoNoByte;
}

// The kind comes from the surface's own SurfaceType, so the header tables decide the result. Both
// bytes are always fetched, and IsExtendSide picks one by kSubTypeByte[kind][side]. Example:
// PairNPolyU side 0 uses byte 0 and is off only when that byte equals kSubTypeOff[0],
// Overlay::PairU_Right().
bool VemoElmObjSideRule::IsExtendSmooth(const VemoTopoN_SurfaceOne& one, unsigned short side) {
  return IsExtendSide(one.SurfaceType, side, SubTypeByte(one, 0), SubTypeByte(one, 1));
}
// The kind is fixed and one.SurfaceType is ignored, so sides 1 and 3 always give false because
// kSplitStart has no slot for them.
bool VemoElmObjSideRule::IsExtendSmooth_PairNPolyU(const VemoTopoN_SurfaceOne& one,
                                                   unsigned short side) {
  return IsExtendSide(Kind::PairNPolyU, side, SubTypeByte(one, 0), SubTypeByte(one, 1));
}
// The kind is fixed as PairNPolyV: side 1 is off when byte 0 equals Overlay::PairV_Bottom(), and
// side 3 when it equals Overlay::PairV_Top(). Sides 0 and 2 give false.
bool VemoElmObjSideRule::IsExtendSmooth_PairNPolyV(const VemoTopoN_SurfaceOne& one,
                                                   unsigned short side) {
  return IsExtendSide(Kind::PairNPolyV, side, SubTypeByte(one, 0), SubTypeByte(one, 1));
}
// Sides 0 and 2 test byte 0, and sides 1 and 3 test byte 1, against the same kSubTypeOff entries
// as the single-direction kinds.
bool VemoElmObjSideRule::IsExtendSmooth_PairNPolyUV(const VemoTopoN_SurfaceOne& one,
                                                    unsigned short side) {
  return IsExtendSide(Kind::PairNPolyUV, side, SubTypeByte(one, 0), SubTypeByte(one, 1));
}

// Every side from 0 to 3 of a standard surface has a slot, and a side of 4 or more gives
// gVemoNoByte.
unsigned char VemoElmObjSideRule::StandardInnerNoStart_Vec_Standard(unsigned short side) {
  return StandardSlot(Kind::Standard, side, false);
}
// A split side still has whole-side slots. Example: side 0 gives PairU_OverlayBottomStart_Vec(),
// not the split Start slot PairU_BottomStart_Vec().
unsigned char VemoElmObjSideRule::StandardInnerNoStart_Vec_PairNPolyU(unsigned short side) {
  return StandardSlot(Kind::PairNPolyU, side, false);
}
unsigned char VemoElmObjSideRule::StandardInnerNoStart_Vec_PairNPolyV(unsigned short side) {
  return StandardSlot(Kind::PairNPolyV, side, false);
}
unsigned char VemoElmObjSideRule::StandardInnerNoStart_Vec_PairNPolyUV(unsigned short side) {
  return StandardSlot(Kind::PairNPolyUV, side, false);
}
// isEnd true selects the kStandardEnd row, and otherwise the lookup and range checks match the
// Start forms.
unsigned char VemoElmObjSideRule::StandardInnerNoEnd_Vec_Standard(unsigned short side) {
  return StandardSlot(Kind::Standard, side, true);
}
unsigned char VemoElmObjSideRule::StandardInnerNoEnd_Vec_PairNPolyU(unsigned short side) {
  return StandardSlot(Kind::PairNPolyU, side, true);
}
unsigned char VemoElmObjSideRule::StandardInnerNoEnd_Vec_PairNPolyV(unsigned short side) {
  return StandardSlot(Kind::PairNPolyV, side, true);
}
unsigned char VemoElmObjSideRule::StandardInnerNoEnd_Vec_PairNPolyUV(unsigned short side) {
  return StandardSlot(Kind::PairNPolyUV, side, true);
}
// Station kStart is 0, so the slot is kSplitStart itself, for example PairU_BottomStart_Vec() for
// side 0. Sides 1 and 3 give gVemoNoByte.
unsigned char VemoElmObjSideRule::ExtensionInnerNoStart_Vec_PairNPolyU(unsigned short side) {
  return ExtensionSlot(Kind::PairNPolyU, side, kStart);
}
unsigned char VemoElmObjSideRule::ExtensionInnerNoStart_Vec_PairNPolyV(unsigned short side) {
  return ExtensionSlot(Kind::PairNPolyV, side, kStart);
}
unsigned char VemoElmObjSideRule::ExtensionInnerNoStart_Vec_PairNPolyUV(unsigned short side) {
  return ExtensionSlot(Kind::PairNPolyUV, side, kStart);
}
// The surface number is not read. The slot is NPoly_RimLeft_Vec(i, 0) plus the station, with no
// check on i against 4.
unsigned char VemoElmObjSideRule::ExtensionInnerNoStart_Vec_NPolygon(unsigned long,
                                                                     unsigned short i) {
  return ExtensionSlot(Kind::NPolygon, i, kStart);
}
// kStartMid is 1, so the slot is one past the split Start slot. Example: PairNPolyV side 1 gives
// PairV_RightStart_Vec() + 1.
unsigned char VemoElmObjSideRule::ExtensionInnerNoStartMid_Vec_PairNPolyU(unsigned short side) {
  return ExtensionSlot(Kind::PairNPolyU, side, kStartMid);
}
unsigned char VemoElmObjSideRule::ExtensionInnerNoStartMid_Vec_PairNPolyV(unsigned short side) {
  return ExtensionSlot(Kind::PairNPolyV, side, kStartMid);
}
unsigned char VemoElmObjSideRule::ExtensionInnerNoStartMid_Vec_PairNPolyUV(unsigned short side) {
  return ExtensionSlot(Kind::PairNPolyUV, side, kStartMid);
}
unsigned char VemoElmObjSideRule::ExtensionInnerNoStartMid_Vec_NPolygon(unsigned long,
                                                                        unsigned short i) {
  return ExtensionSlot(Kind::NPolygon, i, kStartMid);
}
// kCenter is 2. The header's static_assert checks that this slot equals the side's centre position
// slot for every split side of the pair kinds, so this form names a position rather than a vector.
unsigned char VemoElmObjSideRule::ExtensionInnerNoCenter_Pos_PairNPolyU(unsigned short side) {
  return ExtensionSlot(Kind::PairNPolyU, side, kCenter);
}
unsigned char VemoElmObjSideRule::ExtensionInnerNoCenter_Pos_PairNPolyV(unsigned short side) {
  return ExtensionSlot(Kind::PairNPolyV, side, kCenter);
}
unsigned char VemoElmObjSideRule::ExtensionInnerNoCenter_Pos_PairNPolyUV(unsigned short side) {
  return ExtensionSlot(Kind::PairNPolyUV, side, kCenter);
}
unsigned char VemoElmObjSideRule::ExtensionInnerNoCenter_Pos_NPolygon(unsigned long,
                                                                      unsigned short i) {
  return ExtensionSlot(Kind::NPolygon, i, kCenter);
}
// kEndMid is 3, the fourth of the five consecutive slots from the side's Start slot.
unsigned char VemoElmObjSideRule::ExtensionInnerNoEndMid_Vec_PairNPolyU(unsigned short side) {
  return ExtensionSlot(Kind::PairNPolyU, side, kEndMid);
}
unsigned char VemoElmObjSideRule::ExtensionInnerNoEndMid_Vec_PairNPolyV(unsigned short side) {
  return ExtensionSlot(Kind::PairNPolyV, side, kEndMid);
}
unsigned char VemoElmObjSideRule::ExtensionInnerNoEndMid_Vec_PairNPolyUV(unsigned short side) {
  return ExtensionSlot(Kind::PairNPolyUV, side, kEndMid);
}
unsigned char VemoElmObjSideRule::ExtensionInnerNoEndMid_Vec_NPolygon(unsigned long,
                                                                      unsigned short i) {
  return ExtensionSlot(Kind::NPolygon, i, kEndMid);
}
// kEnd is 4, the last of the side's five slots. Unsplit sides give gVemoNoByte.
unsigned char VemoElmObjSideRule::ExtensionInnerNoEnd_Vec_PairNPolyU(unsigned short side) {
  return ExtensionSlot(Kind::PairNPolyU, side, kEnd);
}
unsigned char VemoElmObjSideRule::ExtensionInnerNoEnd_Vec_PairNPolyV(unsigned short side) {
  return ExtensionSlot(Kind::PairNPolyV, side, kEnd);
}
unsigned char VemoElmObjSideRule::ExtensionInnerNoEnd_Vec_PairNPolyUV(unsigned short side) {
  return ExtensionSlot(Kind::PairNPolyUV, side, kEnd);
}
// The slot is rim group i's first slot plus 4.
unsigned char VemoElmObjSideRule::ExtensionInnerNoEnd_Vec_NPolygon(unsigned long,
                                                                   unsigned short i) {
  return ExtensionSlot(Kind::NPolygon, i, kEnd);
}
