// Projection plane: the first sub axes of the internal curves of n-gons and pair surfaces. Each
// is the part across the curve's chord of a direction into the curve's side 0 (away from its
// side 1), from the averages of four unit vectors leaving the curve into each side.
#include <algorithm>

#include "elements/VemoElmObjInfo_EdgeOuter.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_NonStdSurfaceAxis.h"
#include "elements/VemoElmObjInfo_SurfaceInner.h"
#include "patch/VemoPatchObjProjPlane.h"
#include "patch/VemoPatchObjProjPlane_Unit.h"

using Kind = VemoElmObjInfo_SurfaceKind;
using Inner = VemoElmObjInfo_SurfaceInner;
using EdgeOuter = VemoElmObjInfo_EdgeOuter;
using NonStdAxisNo = VemoElmObjInfo_NonStdSurfaceAxis;
using Middle = VemoPatchObjProjPlane::MiddleCurve;

namespace {

const VemoVec3 kZero(0.0, 0.0, 0.0);

// U curves run from the centre of side 0 to that of side 2 (side 0 the left half), V curves
// from side 1 to side 3 (side 0 the bottom half).
const Middle kPairU{0,
                    {{Inner::PairU_ReafBottomStart_Vec(), Inner::PairU_ReafTopEnd_Vec()},
                     {Inner::PairU_ReafBottomEnd_Vec(), Inner::PairU_ReafTopStart_Vec()}}};
const Middle kPairV{1,
                    {{Inner::PairV_ReafRightStart_Vec(), Inner::PairV_ReafLeftEnd_Vec()},
                     {Inner::PairV_ReafRightEnd_Vec(), Inner::PairV_ReafLeftStart_Vec()}}};
const Middle kPairUV_U{0,
                       {{Inner::PairUV_U_ReafBottomStart_Vec(), Inner::PairUV_U_ReafTopEnd_Vec()},
                        {Inner::PairUV_U_ReafBottomEnd_Vec(), Inner::PairUV_U_ReafTopStart_Vec()}}};
const Middle kPairUV_V{1,
                       {{Inner::PairUV_V_ReafRightStart_Vec(), Inner::PairUV_V_ReafLeftEnd_Vec()},
                        {Inner::PairUV_V_ReafRightEnd_Vec(), Inner::PairUV_V_ReafLeftStart_Vec()}}};

VemoVec3 SumOfUnits(const VemoVec3 (&v)[4]) {
  VemoVec3 sum = kZero;
  for (const VemoVec3& one : v) sum += VemoPatchObjProjPlane_Unit::Of(one);
  return sum;
}

}  // namespace

// Every frame starts as the zero pair; a row of an unknown kind stays so.
void VemoPatchObjProjPlane::NonStdSubAxis() {
  const VemoElmObjSrcParam_NonStdSurface& geom = m_Src->Geom.NonStdSurface;
  for (unsigned long r = 0; r < geom.NumNonStdSurface(); ++r) {
    std::fill(geom[r].Axis, geom[r].Axis + geom.AryAxis()[r].NumV(), VemoAxis2(kZero, kZero));
  }
  ForEachNonStdSurface(&VemoPatchObjProjPlane::NonStdSubAxisMain);
}

void VemoPatchObjProjPlane::NonStdSubAxisMain(unsigned long s, unsigned long r) {
  switch (NetSurface(s).SurfaceType) {
    case Kind::NPolygon:
      return NonStdSubAxis_NPolygon(s, r);
    case Kind::PairNPolyU:
      return NonStdSubAxis_PairNPolyU(s, r);
    case Kind::PairNPolyV:
      return NonStdSubAxis_PairNPolyV(s, r);
    case Kind::PairNPolyUV:
      return NonStdSubAxis_PairNPolyUV(s, r);
    default:
      return;
  }
}

// Radial i runs from the centre of side i to the origin.
void VemoPatchObjProjPlane::NonStdSubAxis_NPolygon(unsigned long s, unsigned long r) {
  const unsigned short n = NetSurface(s).NumSurfaceVertex;
  VemoAxis2* const frames = m_Src->Geom.NonStdSurface[r].Axis;
  const VemoVec3 origin = NetInner(s, Inner::NPoly_Origin_Pos(n));
  for (unsigned short i = 0; i < n; ++i) {
    VemoVec3 a0, a1;
    AveSubAxis0_NPolygon(s, i, 0, a0);
    AveSubAxis0_NPolygon(s, i, 1, a1);
    frames[NonStdAxisNo::AxisNo_NPoly(i)].SubAxis() =
        SubAxisOfAverages(origin - SideCenter(s, i), a0, a1);
  }
}

void VemoPatchObjProjPlane::NonStdSubAxis_PairNPolyU(unsigned long s, unsigned long r) {
  m_Src->Geom.NonStdSurface[r].Axis[NonStdAxisNo::AxisNo_PairNPolyU()].SubAxis() =
      MiddleSubAxis(s, kPairU);
}

void VemoPatchObjProjPlane::NonStdSubAxis_PairNPolyV(unsigned long s, unsigned long r) {
  m_Src->Geom.NonStdSurface[r].Axis[NonStdAxisNo::AxisNo_PairNPolyV()].SubAxis() =
      MiddleSubAxis(s, kPairV);
}

void VemoPatchObjProjPlane::NonStdSubAxis_PairNPolyUV(unsigned long s, unsigned long r) {
  NonStdSubAxis_PairNPolyUV_U(s, r);
  NonStdSubAxis_PairNPolyUV_V(s, r);
}

void VemoPatchObjProjPlane::NonStdSubAxis_PairNPolyUV_U(unsigned long s, unsigned long r) {
  m_Src->Geom.NonStdSurface[r].Axis[NonStdAxisNo::AxisNo_PairNPolyUV_U()].SubAxis() =
      MiddleSubAxis(s, kPairUV_U);
}

void VemoPatchObjProjPlane::NonStdSubAxis_PairNPolyUV_V(unsigned long s, unsigned long r) {
  m_Src->Geom.NonStdSurface[r].Axis[NonStdAxisNo::AxisNo_PairNPolyUV_V()].SubAxis() =
      MiddleSubAxis(s, kPairUV_V);
}

// Side 0 (sub-quad i): the leg of side i's edge towards corner i, the radial's left cross
// vectors out and in, and the leg at the origin of radial i - 1. Side 1 (sub-quad i + 1): the
// same towards corner i + 1, with the right cross vectors and radial i + 1.
void VemoPatchObjProjPlane::AveSubAxis0_NPolygon(unsigned long s, unsigned short curve,
                                                 unsigned char side, VemoVec3& sum) const {
  const unsigned short n = NetSurface(s).NumSurfaceVertex;
  const bool right = side != 0;
  const unsigned short next = static_cast<unsigned short>((curve + (right ? 1 : n - 1)) % n);
  const unsigned char out =
      right ? Inner::NPoly_RadRightOut_Vec(curve, n) : Inner::NPoly_RadLeftOut_Vec(curve, n);
  const unsigned char in =
      right ? Inner::NPoly_RadRightIn_Vec(curve, n) : Inner::NPoly_RadLeftIn_Vec(curve, n);
  const VemoVec3 v[4] = {
      LegAtCenter(s, curve, right), NetInner(s, out), NetInner(s, in),
      NetInner(s, Inner::NPoly_RadMidIn_Pos(next, n)) - NetInner(s, Inner::NPoly_Origin_Pos(n))};
  sum = SumOfUnits(v);
}

void VemoPatchObjProjPlane::AveSubAxis0_PairNPolyU(unsigned long s, unsigned char side,
                                                   VemoVec3& sum) const {
  AveSubAxis0_Middle(s, kPairU, side, sum);
}

void VemoPatchObjProjPlane::AveSubAxis0_PairNPolyV(unsigned long s, unsigned char side,
                                                   VemoVec3& sum) const {
  AveSubAxis0_Middle(s, kPairV, side, sum);
}

void VemoPatchObjProjPlane::AveSubAxis0_PairNPolyUV_U(unsigned long s, unsigned char side,
                                                      VemoVec3& sum) const {
  AveSubAxis0_Middle(s, kPairUV_U, side, sum);
}

void VemoPatchObjProjPlane::AveSubAxis0_PairNPolyUV_V(unsigned long s, unsigned char side,
                                                      VemoVec3& sum) const {
  AveSubAxis0_Middle(s, kPairUV_V, side, sum);
}

// Side 0 of the curve holds the first corner of side First and the second corner of side
// First + 2 (corners 0 and 3 for U, 1 and 0 for V); side 1 the two others.
void VemoPatchObjProjPlane::AveSubAxis0_Middle(unsigned long s, const MiddleCurve& curve,
                                               unsigned char side, VemoVec3& sum) const {
  const bool one = side != 0;
  const unsigned short last = static_cast<unsigned short>(curve.First + 2);
  const VemoVec3 v[4] = {LegAtCenter(s, curve.First, one), NetInner(s, curve.Reaf[one][0]),
                         NetInner(s, curve.Reaf[one][1]), LegAtCenter(s, last, !one)};
  sum = SumOfUnits(v);
}

VemoVec3 VemoPatchObjProjPlane::MiddleSubAxis(unsigned long s, const MiddleCurve& curve) const {
  VemoVec3 a0, a1;
  AveSubAxis0_Middle(s, curve, 0, a0);
  AveSubAxis0_Middle(s, curve, 1, a1);
  const unsigned short last = static_cast<unsigned short>(curve.First + 2);
  return SubAxisOfAverages(SideCenter(s, last) - SideCenter(s, curve.First), a0, a1);
}

VemoVec3 VemoPatchObjProjPlane::SideCenter(unsigned long s, unsigned short k) const {
  return NetOuter(NetSurface(s).Unit[k].EdgeNo, EdgeOuter::Ext_Center_Pos());
}

// The side's first corner is its edge's end 0 unless the surface runs along the edge reversed.
VemoVec3 VemoPatchObjProjPlane::LegAtCenter(unsigned long s, unsigned short k, bool toEnd) const {
  const VemoTopoN_SurfaceUnit& unit = NetSurface(s).Unit[k];
  const bool atEnd1 = toEnd != unit.IsRevEdge;
  const unsigned char mid = atEnd1 ? EdgeOuter::Ext_EndMid_Pos() : EdgeOuter::Ext_StartMid_Pos();
  return NetOuter(unit.EdgeNo, mid) - NetOuter(unit.EdgeNo, EdgeOuter::Ext_Center_Pos());
}

VemoVec3 VemoPatchObjProjPlane::SubAxisOfAverages(const VemoVec3& d, const VemoVec3& a0,
                                                  const VemoVec3& a1) {
  return AcrossChord(d, a0.Normalize() - a1.Normalize());
}
