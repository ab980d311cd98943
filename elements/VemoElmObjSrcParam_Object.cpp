// Patch source object: copying, sizing, extended sides and the inner slots of a side.
#include "elements/VemoElmObjSrcParam_Object.h"

#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_OverlayType.h"
#include "elements/VemoElmObjInfo_SurfaceInner.h"
#include "foundation/VemoConst.h"

using Inner = VemoElmObjInfo_SurfaceInner;
using Overlay = VemoElmObjInfo_OverlayType;

VemoElmObjSrcParam_Object::VemoElmObjSrcParam_Object(const VemoElmObjSrcParam_Object& other)
    : VemoElmObjSrcParam_Object_Base(), Topo(other.Topo) {
  Geom.Reset(other.Geom, Topo);
}

VemoElmObjSrcParam_Object& VemoElmObjSrcParam_Object::operator=(
    const VemoElmObjSrcParam_Object& other) {
  Reset(other);
  return *this;
}

// Members go in reverse order: the geometry, then the topology it refers to.
VemoElmObjSrcParam_Object::~VemoElmObjSrcParam_Object() = default;

void VemoElmObjSrcParam_Object::Reset() {
  Geom.Reset();
  Topo.Reset();
}

void VemoElmObjSrcParam_Object::Reset(const VemoTopoN_Object& topo) {
  Topo.Reset(topo);
  Geom.Reset(Topo);
}

void VemoElmObjSrcParam_Object::Reset(const VemoElmObjSrcParam_Object& other) {
  if (&other == this) return;
  Topo.Reset(other.Topo);
  Geom.Reset(other.Geom, Topo);
}

// A pair surface without its sub-type byte reads as unset, which extends both split sides,
// rather than reading through the missing row.
unsigned char VemoElmObjSrcParam_Object::SubTypeByte(unsigned long s, unsigned char k) const {
  const VemoTopoN_SurfaceOne& one = Topo.Surface[s];
  return k < one.NumSubType ? one.SubType[k] : gVemoNoByte;
}

bool VemoElmObjSrcParam_Object::IsExtendSmooth(unsigned long s, unsigned short side) const {
  switch (Topo.Surface[s].SurfaceType) {
    case VemoElmObjInfo_SurfaceKind::NPolygon: return true;
    case VemoElmObjInfo_SurfaceKind::PairNPolyU: return IsExtendSmooth_PairNPolyU(s, side);
    case VemoElmObjInfo_SurfaceKind::PairNPolyV: return IsExtendSmooth_PairNPolyV(s, side);
    case VemoElmObjInfo_SurfaceKind::PairNPolyUV: return IsExtendSmooth_PairNPolyUV(s, side);
    default: return false;  // Standard, or a kind this object does not know
  }
}

bool VemoElmObjSrcParam_Object::IsExtendSmooth_PairNPolyU(unsigned long s,
                                                          unsigned short side) const {
  const unsigned char sub = SubTypeByte(s, 0);
  switch (side) {
    case 0: return sub != Overlay::PairU_Right();
    case 2: return sub != Overlay::PairU_Left();
    default: return false;
  }
}

bool VemoElmObjSrcParam_Object::IsExtendSmooth_PairNPolyV(unsigned long s,
                                                          unsigned short side) const {
  const unsigned char sub = SubTypeByte(s, 0);
  switch (side) {
    case 3: return sub != Overlay::PairV_Top();
    case 1: return sub != Overlay::PairV_Bottom();
    default: return false;
  }
}

bool VemoElmObjSrcParam_Object::IsExtendSmooth_PairNPolyUV(unsigned long s,
                                                           unsigned short side) const {
  switch (side) {
    case 0: return SubTypeByte(s, 0) != Overlay::PairU_Right();
    case 2: return SubTypeByte(s, 0) != Overlay::PairU_Left();
    case 3: return SubTypeByte(s, 1) != Overlay::PairV_Top();
    case 1: return SubTypeByte(s, 1) != Overlay::PairV_Bottom();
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

constexpr unsigned char kNone = gVemoNoByte;  // a side the kind does not split

unsigned char VemoElmObjSrcParam_Object::StandardInnerNoStart_Vec_Standard(unsigned short side) {
  return BySide(side, Inner::Std_BottomStart_Vec(), Inner::Std_RightStart_Vec(),
                Inner::Std_TopStart_Vec(), Inner::Std_LeftStart_Vec());
}
unsigned char VemoElmObjSrcParam_Object::StandardInnerNoStart_Vec_PairNPolyU(unsigned short side) {
  return BySide(side, Inner::PairU_OverlayBottomStart_Vec(), Inner::PairU_RightStart_Vec(),
                Inner::PairU_OverlayTopStart_Vec(), Inner::PairU_LeftStart_Vec());
}
unsigned char VemoElmObjSrcParam_Object::StandardInnerNoStart_Vec_PairNPolyV(unsigned short side) {
  return BySide(side, Inner::PairV_BottomStart_Vec(), Inner::PairV_OverlayRightStart_Vec(),
                Inner::PairV_TopStart_Vec(), Inner::PairV_OverlayLeftStart_Vec());
}
unsigned char VemoElmObjSrcParam_Object::StandardInnerNoStart_Vec_PairNPolyUV(
    unsigned short side) {
  return BySide(side, Inner::PairUV_V_BottomStart_Vec(), Inner::PairUV_U_RightStart_Vec(),
                Inner::PairUV_V_TopStart_Vec(), Inner::PairUV_U_LeftStart_Vec());
}

unsigned char VemoElmObjSrcParam_Object::StandardInnerNoEnd_Vec_Standard(unsigned short side) {
  return BySide(side, Inner::Std_BottomEnd_Vec(), Inner::Std_RightEnd_Vec(),
                Inner::Std_TopEnd_Vec(), Inner::Std_LeftEnd_Vec());
}
unsigned char VemoElmObjSrcParam_Object::StandardInnerNoEnd_Vec_PairNPolyU(unsigned short side) {
  return BySide(side, Inner::PairU_OverlayBottomEnd_Vec(), Inner::PairU_RightEnd_Vec(),
                Inner::PairU_OverlayTopEnd_Vec(), Inner::PairU_LeftEnd_Vec());
}
unsigned char VemoElmObjSrcParam_Object::StandardInnerNoEnd_Vec_PairNPolyV(unsigned short side) {
  return BySide(side, Inner::PairV_BottomEnd_Vec(), Inner::PairV_OverlayRightEnd_Vec(),
                Inner::PairV_TopEnd_Vec(), Inner::PairV_OverlayLeftEnd_Vec());
}
unsigned char VemoElmObjSrcParam_Object::StandardInnerNoEnd_Vec_PairNPolyUV(unsigned short side) {
  return BySide(side, Inner::PairUV_V_BottomEnd_Vec(), Inner::PairUV_U_RightEnd_Vec(),
                Inner::PairUV_V_TopEnd_Vec(), Inner::PairUV_U_LeftEnd_Vec());
}

unsigned char VemoElmObjSrcParam_Object::ExtensionInnerNoStart_Vec_PairNPolyU(
    unsigned short side) {
  return BySide(side, Inner::PairU_BottomStart_Vec(), kNone, Inner::PairU_TopStart_Vec(), kNone);
}
unsigned char VemoElmObjSrcParam_Object::ExtensionInnerNoStart_Vec_PairNPolyV(
    unsigned short side) {
  return BySide(side, kNone, Inner::PairV_RightStart_Vec(), kNone, Inner::PairV_LeftStart_Vec());
}
unsigned char VemoElmObjSrcParam_Object::ExtensionInnerNoStart_Vec_PairNPolyUV(
    unsigned short side) {
  return BySide(side, Inner::PairUV_U_BottomStart_Vec(), Inner::PairUV_V_RightStart_Vec(),
                Inner::PairUV_U_TopStart_Vec(), Inner::PairUV_V_LeftStart_Vec());
}
unsigned char VemoElmObjSrcParam_Object::ExtensionInnerNoStart_Vec_NPolygon(unsigned long,
                                                                           unsigned short i) {
  return Inner::NPoly_RimLeft_Vec(i, 0);
}

unsigned char VemoElmObjSrcParam_Object::ExtensionInnerNoStartMid_Vec_PairNPolyU(
    unsigned short side) {
  return BySide(side, Inner::PairU_BottomStartMid_Vec(), kNone, Inner::PairU_TopStartMid_Vec(),
                kNone);
}
unsigned char VemoElmObjSrcParam_Object::ExtensionInnerNoStartMid_Vec_PairNPolyV(
    unsigned short side) {
  return BySide(side, kNone, Inner::PairV_RightStartMid_Vec(), kNone,
                Inner::PairV_LeftStartMid_Vec());
}
unsigned char VemoElmObjSrcParam_Object::ExtensionInnerNoStartMid_Vec_PairNPolyUV(
    unsigned short side) {
  return BySide(side, Inner::PairUV_U_BottomStartMid_Vec(), Inner::PairUV_V_RightStartMid_Vec(),
                Inner::PairUV_U_TopStartMid_Vec(), Inner::PairUV_V_LeftStartMid_Vec());
}
unsigned char VemoElmObjSrcParam_Object::ExtensionInnerNoStartMid_Vec_NPolygon(unsigned long,
                                                                              unsigned short i) {
  return Inner::NPoly_RimLeftMid_Vec(i, 0);
}

unsigned char VemoElmObjSrcParam_Object::ExtensionInnerNoCenter_Pos_PairNPolyU(
    unsigned short side) {
  return BySide(side, Inner::PairU_BottomCenter_Pos(), kNone, Inner::PairU_TopCenter_Pos(),
                kNone);
}
unsigned char VemoElmObjSrcParam_Object::ExtensionInnerNoCenter_Pos_PairNPolyV(
    unsigned short side) {
  return BySide(side, kNone, Inner::PairV_RightCenter_Pos(), kNone,
                Inner::PairV_LeftCenter_Pos());
}
unsigned char VemoElmObjSrcParam_Object::ExtensionInnerNoCenter_Pos_PairNPolyUV(
    unsigned short side) {
  return BySide(side, Inner::PairUV_U_BottomCenter_Pos(), Inner::PairUV_V_RightCenter_Pos(),
                Inner::PairUV_U_TopCenter_Pos(), Inner::PairUV_V_LeftCenter_Pos());
}
unsigned char VemoElmObjSrcParam_Object::ExtensionInnerNoCenter_Pos_NPolygon(unsigned long,
                                                                            unsigned short i) {
  return Inner::NPoly_RimCenter_Pos(i, 0);
}

unsigned char VemoElmObjSrcParam_Object::ExtensionInnerNoEndMid_Vec_PairNPolyU(
    unsigned short side) {
  return BySide(side, Inner::PairU_BottomEndMid_Vec(), kNone, Inner::PairU_TopEndMid_Vec(),
                kNone);
}
unsigned char VemoElmObjSrcParam_Object::ExtensionInnerNoEndMid_Vec_PairNPolyV(
    unsigned short side) {
  return BySide(side, kNone, Inner::PairV_RightEndMid_Vec(), kNone,
                Inner::PairV_LeftEndMid_Vec());
}
unsigned char VemoElmObjSrcParam_Object::ExtensionInnerNoEndMid_Vec_PairNPolyUV(
    unsigned short side) {
  return BySide(side, Inner::PairUV_U_BottomEndMid_Vec(), Inner::PairUV_V_RightEndMid_Vec(),
                Inner::PairUV_U_TopEndMid_Vec(), Inner::PairUV_V_LeftEndMid_Vec());
}
unsigned char VemoElmObjSrcParam_Object::ExtensionInnerNoEndMid_Vec_NPolygon(unsigned long,
                                                                            unsigned short i) {
  return Inner::NPoly_RimRightMid_Vec(i, 0);
}

unsigned char VemoElmObjSrcParam_Object::ExtensionInnerNoEnd_Vec_PairNPolyU(unsigned short side) {
  return BySide(side, Inner::PairU_BottomEnd_Vec(), kNone, Inner::PairU_TopEnd_Vec(), kNone);
}
unsigned char VemoElmObjSrcParam_Object::ExtensionInnerNoEnd_Vec_PairNPolyV(unsigned short side) {
  return BySide(side, kNone, Inner::PairV_RightEnd_Vec(), kNone, Inner::PairV_LeftEnd_Vec());
}
unsigned char VemoElmObjSrcParam_Object::ExtensionInnerNoEnd_Vec_PairNPolyUV(
    unsigned short side) {
  return BySide(side, Inner::PairUV_U_BottomEnd_Vec(), Inner::PairUV_V_RightEnd_Vec(),
                Inner::PairUV_U_TopEnd_Vec(), Inner::PairUV_V_LeftEnd_Vec());
}
unsigned char VemoElmObjSrcParam_Object::ExtensionInnerNoEnd_Vec_NPolygon(unsigned long,
                                                                         unsigned short i) {
  return Inner::NPoly_RimRight_Vec(i, 0);
}
