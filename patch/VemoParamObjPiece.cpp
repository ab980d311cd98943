// Piece tables of the parameter maker: corners, sides, cross-vector slots and parameter slots
// of the thirteen piece kinds, and the frame and scratch-row numbers of edge sides.
#include "patch/VemoParamObjPiece.h"

#include "elements/VemoElmObjInfo_EdgeAxis.h"
#include "elements/VemoElmObjInfo_EdgeQzTmp.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_NonStdSurfaceAxis.h"
#include "elements/VemoElmObjInfo_NonStdSurfaceQzTmp.h"
#include "elements/VemoElmObjInfo_SurfaceInner.h"
#include "elements/VemoElmObjInfo_SurfaceParam.h"
#include "foundation/VemoConst.h"

namespace {

using C = VemoParamObjPiece_Corner;
using S = VemoParamObjPiece_Side;
using SI = VemoElmObjInfo_SurfaceInner;
using SP = VemoElmObjInfo_SurfaceParam;
using NA = VemoElmObjInfo_NonStdSurfaceAxis;
using NQ = VemoElmObjInfo_NonStdSurfaceQzTmp;
using EA = VemoElmObjInfo_EdgeAxis;
using EQ = VemoElmObjInfo_EdgeQzTmp;

constexpr C V(unsigned short k) { return C{C::Vertex, k}; }
constexpr C M(unsigned short k) { return C{C::Center, k}; }

// A side on the edge of surface side `unit`.
constexpr S Edge(unsigned char kind, unsigned short unit, unsigned char cross0,
                 unsigned char cross1, bool isDouble = false) {
  return S{kind, unit, 0, {0, 0}, 0, {cross0, cross1}, isDouble};
}
// A side on an internal curve with frame `axis` and middle control points in0, in1.
constexpr S Curve(unsigned char kind, unsigned short axis, unsigned char in0, unsigned char in1,
                  unsigned short qzRow, unsigned char cross0, unsigned char cross1) {
  return S{kind, 0, axis, {in0, in1}, qzRow, {cross0, cross1}, false};
}

const VemoParamObjPiece kFixed[VemoParamObjPiece::NumFixed] = {
    // Standard: the whole surface.
    {false,
     {V(0), V(1), V(2), V(3)},
     {Edge(S::WholeByType, 0, SI::Std_BottomStart_Vec(), SI::Std_BottomEnd_Vec()),
      Edge(S::WholeByType, 1, SI::Std_RightStart_Vec(), SI::Std_RightEnd_Vec()),
      Edge(S::WholeByType, 2, SI::Std_TopStart_Vec(), SI::Std_TopEnd_Vec()),
      Edge(S::WholeByType, 3, SI::Std_LeftStart_Vec(), SI::Std_LeftEnd_Vec())},
     {SP::Std_Bottom(), SP::Std_Right(), SP::Std_Top(), SP::Std_Left()}},
    // NPolyU_Left: corners 0 and 3, the U curve forward.
    {true,
     {V(0), M(0), M(2), V(3)},
     {Edge(S::StartHalf, 0, SI::PairU_BottomStart_Vec(), SI::PairU_BottomStartMid_Vec()),
      Curve(S::CurveForward, NA::AxisNo_PairNPolyU(), SI::PairU_BottomCenter_Pos(),
            SI::PairU_TopCenter_Pos(), NQ::QzNo_PairNPolyU_Left(), SI::PairU_ReafBottomStart_Vec(),
            SI::PairU_ReafTopEnd_Vec()),
      Edge(S::EndHalf, 2, SI::PairU_TopEndMid_Vec(), SI::PairU_TopEnd_Vec()),
      Edge(S::WholeByType, 3, SI::PairU_LeftStart_Vec(), SI::PairU_LeftEnd_Vec())},
     {SP::PairU_Start_Bottom(), SP::PairU_Start_Right(), SP::PairU_Start_Top(),
      SP::PairU_Start_Left()}},
    // NPolyU_Right: corners 1 and 2, the U curve reversed.
    {true,
     {M(0), V(1), V(2), M(2)},
     {Edge(S::EndHalf, 0, SI::PairU_BottomEndMid_Vec(), SI::PairU_BottomEnd_Vec()),
      Edge(S::WholeByType, 1, SI::PairU_RightStart_Vec(), SI::PairU_RightEnd_Vec()),
      Edge(S::StartHalf, 2, SI::PairU_TopStart_Vec(), SI::PairU_TopStartMid_Vec()),
      Curve(S::CurveReversed, NA::AxisNo_PairNPolyU(), SI::PairU_BottomCenter_Pos(),
            SI::PairU_TopCenter_Pos(), NQ::QzNo_PairNPolyU_Right(), SI::PairU_ReafTopStart_Vec(),
            SI::PairU_ReafBottomEnd_Vec())},
     {SP::PairU_End_Bottom(), SP::PairU_End_Right(), SP::PairU_End_Top(), SP::PairU_End_Left()}},
    // NPolyU_All: the whole surface; the unsplit sides reuse the halves' doubled vectors.
    {true,
     {V(0), V(1), V(2), V(3)},
     {Edge(S::WholeExt, 0, SI::PairU_OverlayBottomStart_Vec(), SI::PairU_OverlayBottomEnd_Vec()),
      Edge(S::WholeByType, 1, SI::PairU_RightStart_Vec(), SI::PairU_RightEnd_Vec(), true),
      Edge(S::WholeExt, 2, SI::PairU_OverlayTopStart_Vec(), SI::PairU_OverlayTopEnd_Vec()),
      Edge(S::WholeByType, 3, SI::PairU_LeftStart_Vec(), SI::PairU_LeftEnd_Vec(), true)},
     {SP::PairU_All_Bottom(), SP::PairU_All_Right(), SP::PairU_All_Top(), SP::PairU_All_Left()}},
    // NPolyV_Bottom: corners 0 and 1, the V curve forward.
    {true,
     {V(0), V(1), M(1), M(3)},
     {Edge(S::WholeByType, 0, SI::PairV_BottomStart_Vec(), SI::PairV_BottomEnd_Vec()),
      Edge(S::StartHalf, 1, SI::PairV_RightStart_Vec(), SI::PairV_RightStartMid_Vec()),
      Curve(S::CurveForward, NA::AxisNo_PairNPolyV(), SI::PairV_RightCenter_Pos(),
            SI::PairV_LeftCenter_Pos(), NQ::QzNo_PairNPolyV_Bottom(),
            SI::PairV_ReafRightStart_Vec(), SI::PairV_ReafLeftEnd_Vec()),
      Edge(S::EndHalf, 3, SI::PairV_LeftEndMid_Vec(), SI::PairV_LeftEnd_Vec())},
     {SP::PairV_Start_Bottom(), SP::PairV_Start_Right(), SP::PairV_Start_Top(),
      SP::PairV_Start_Left()}},
    // NPolyV_Top: corners 2 and 3, the V curve reversed.
    {true,
     {M(3), M(1), V(2), V(3)},
     {Curve(S::CurveReversed, NA::AxisNo_PairNPolyV(), SI::PairV_RightCenter_Pos(),
            SI::PairV_LeftCenter_Pos(), NQ::QzNo_PairNPolyV_Top(), SI::PairV_ReafLeftStart_Vec(),
            SI::PairV_ReafRightEnd_Vec()),
      Edge(S::EndHalf, 1, SI::PairV_RightEndMid_Vec(), SI::PairV_RightEnd_Vec()),
      Edge(S::WholeByType, 2, SI::PairV_TopStart_Vec(), SI::PairV_TopEnd_Vec()),
      Edge(S::StartHalf, 3, SI::PairV_LeftStart_Vec(), SI::PairV_LeftStartMid_Vec())},
     {SP::PairV_End_Bottom(), SP::PairV_End_Right(), SP::PairV_End_Top(), SP::PairV_End_Left()}},
    // NPolyV_All.
    {true,
     {V(0), V(1), V(2), V(3)},
     {Edge(S::WholeByType, 0, SI::PairV_BottomStart_Vec(), SI::PairV_BottomEnd_Vec(), true),
      Edge(S::WholeExt, 1, SI::PairV_OverlayRightStart_Vec(), SI::PairV_OverlayRightEnd_Vec()),
      Edge(S::WholeByType, 2, SI::PairV_TopStart_Vec(), SI::PairV_TopEnd_Vec(), true),
      Edge(S::WholeExt, 3, SI::PairV_OverlayLeftStart_Vec(), SI::PairV_OverlayLeftEnd_Vec())},
     {SP::PairV_All_Bottom(), SP::PairV_All_Right(), SP::PairV_All_Top(), SP::PairV_All_Left()}},
    // NPolyUV_U_Left.
    {true,
     {V(0), M(0), M(2), V(3)},
     {Edge(S::StartHalf, 0, SI::PairUV_U_BottomStart_Vec(), SI::PairUV_U_BottomStartMid_Vec()),
      Curve(S::CurveForward, NA::AxisNo_PairNPolyUV_U(), SI::PairUV_U_BottomCenter_Pos(),
            SI::PairUV_U_TopCenter_Pos(), NQ::QzNo_PairNPolyUV_U_Left(),
            SI::PairUV_U_ReafBottomStart_Vec(), SI::PairUV_U_ReafTopEnd_Vec()),
      Edge(S::EndHalf, 2, SI::PairUV_U_TopEndMid_Vec(), SI::PairUV_U_TopEnd_Vec()),
      Edge(S::WholeExt, 3, SI::PairUV_U_LeftStart_Vec(), SI::PairUV_U_LeftEnd_Vec())},
     {SP::PairUV_U_Start_Bottom(), SP::PairUV_U_Start_Right(), SP::PairUV_U_Start_Top(),
      SP::PairUV_U_Start_Left()}},
    // NPolyUV_U_Right.
    {true,
     {M(0), V(1), V(2), M(2)},
     {Edge(S::EndHalf, 0, SI::PairUV_U_BottomEndMid_Vec(), SI::PairUV_U_BottomEnd_Vec()),
      Edge(S::WholeExt, 1, SI::PairUV_U_RightStart_Vec(), SI::PairUV_U_RightEnd_Vec()),
      Edge(S::StartHalf, 2, SI::PairUV_U_TopStart_Vec(), SI::PairUV_U_TopStartMid_Vec()),
      Curve(S::CurveReversed, NA::AxisNo_PairNPolyUV_U(), SI::PairUV_U_BottomCenter_Pos(),
            SI::PairUV_U_TopCenter_Pos(), NQ::QzNo_PairNPolyUV_U_Right(),
            SI::PairUV_U_ReafTopStart_Vec(), SI::PairUV_U_ReafBottomEnd_Vec())},
     {SP::PairUV_U_End_Bottom(), SP::PairUV_U_End_Right(), SP::PairUV_U_End_Top(),
      SP::PairUV_U_End_Left()}},
    // NPolyUV_V_Bottom.
    {true,
     {V(0), V(1), M(1), M(3)},
     {Edge(S::WholeExt, 0, SI::PairUV_V_BottomStart_Vec(), SI::PairUV_V_BottomEnd_Vec()),
      Edge(S::StartHalf, 1, SI::PairUV_V_RightStart_Vec(), SI::PairUV_V_RightStartMid_Vec()),
      Curve(S::CurveForward, NA::AxisNo_PairNPolyUV_V(), SI::PairUV_V_RightCenter_Pos(),
            SI::PairUV_V_LeftCenter_Pos(), NQ::QzNo_PairNPolyUV_V_Bottom(),
            SI::PairUV_V_ReafRightStart_Vec(), SI::PairUV_V_ReafLeftEnd_Vec()),
      Edge(S::EndHalf, 3, SI::PairUV_V_LeftEndMid_Vec(), SI::PairUV_V_LeftEnd_Vec())},
     {SP::PairUV_V_Start_Bottom(), SP::PairUV_V_Start_Right(), SP::PairUV_V_Start_Top(),
      SP::PairUV_V_Start_Left()}},
    // NPolyUV_V_Top.
    {true,
     {M(3), M(1), V(2), V(3)},
     {Curve(S::CurveReversed, NA::AxisNo_PairNPolyUV_V(), SI::PairUV_V_RightCenter_Pos(),
            SI::PairUV_V_LeftCenter_Pos(), NQ::QzNo_PairNPolyUV_V_Top(),
            SI::PairUV_V_ReafLeftStart_Vec(), SI::PairUV_V_ReafRightEnd_Vec()),
      Edge(S::EndHalf, 1, SI::PairUV_V_RightEndMid_Vec(), SI::PairUV_V_RightEnd_Vec()),
      Edge(S::WholeExt, 2, SI::PairUV_V_TopStart_Vec(), SI::PairUV_V_TopEnd_Vec()),
      Edge(S::StartHalf, 3, SI::PairUV_V_LeftStart_Vec(), SI::PairUV_V_LeftStartMid_Vec())},
     {SP::PairUV_V_End_Bottom(), SP::PairUV_V_End_Right(), SP::PairUV_V_End_Top(),
      SP::PairUV_V_End_Left()}},
    // NPolyUV_All: the halves' whole-side vectors, doubled.
    {true,
     {V(0), V(1), V(2), V(3)},
     {Edge(S::WholeExt, 0, SI::PairUV_V_BottomStart_Vec(), SI::PairUV_V_BottomEnd_Vec(), true),
      Edge(S::WholeExt, 1, SI::PairUV_U_RightStart_Vec(), SI::PairUV_U_RightEnd_Vec(), true),
      Edge(S::WholeExt, 2, SI::PairUV_V_TopStart_Vec(), SI::PairUV_V_TopEnd_Vec(), true),
      Edge(S::WholeExt, 3, SI::PairUV_U_LeftStart_Vec(), SI::PairUV_U_LeftEnd_Vec(), true)},
     {SP::PairUV_All_Bottom(), SP::PairUV_All_Right(), SP::PairUV_All_Top(),
      SP::PairUV_All_Left()}},
};

}  // namespace

const VemoParamObjPiece& VemoParamObjPiece::Fixed(unsigned char kind) { return kFixed[kind]; }

// Side 0 runs back along curve p = i-1 from the origin, side 1 is the end half of side p, side
// 2 the start half of side i, side 3 runs along curve i to the origin. Slot numbers are one
// byte wide and wrap as the vocabulary's do.
VemoParamObjPiece VemoParamObjPiece::NPolygon(unsigned short i, unsigned short n) {
  const unsigned short p = static_cast<unsigned short>((i + n - 1) % n);
  return VemoParamObjPiece{
      false,
      {C{C::Origin, 0}, M(p), V(i), M(i)},
      {Curve(S::CurveReversed, NA::AxisNo_NPoly(p), SI::NPoly_RimCenter_Pos(p, n),
             SI::NPoly_RadMidIn_Pos(p, n), NQ::QzNo_NPoly_End(p), SI::NPoly_RadRightIn_Vec(p, n),
             SI::NPoly_RadRightOut_Vec(p, n)),
       Edge(S::EndHalf, p, SI::NPoly_RimRightMid_Vec(p, n), SI::NPoly_RimRight_Vec(p, n)),
       Edge(S::StartHalf, i, SI::NPoly_RimLeft_Vec(i, n), SI::NPoly_RimLeftMid_Vec(i, n)),
       Curve(S::CurveForward, NA::AxisNo_NPoly(i), SI::NPoly_RimCenter_Pos(i, n),
             SI::NPoly_RadMidIn_Pos(i, n), NQ::QzNo_NPoly_Start(i), SI::NPoly_RadLeftOut_Vec(i, n),
             SI::NPoly_RadLeftIn_Vec(i, n))},
      {SP::NPoly_RadRight(p, n), SP::NPoly_RimRight(p, n), SP::NPoly_RimLeft(i, n),
       SP::NPoly_RadLeft(i, n)}};
}

unsigned char VemoParamObjPiece::EdgeSideKind(unsigned char kind, unsigned char edgeType) {
  if (kind != S::WholeByType) return kind;
  switch (edgeType) {
    case VemoElmObjInfo_EdgeKind::Std:
      return S::WholeStd;
    case VemoElmObjInfo_EdgeKind::Ext:
      return S::WholeExt;
    default:
      return S::NoSide;
  }
}

unsigned char VemoParamObjPiece::NonCreaseAxisNo(unsigned char kind, bool rev) {
  switch (kind) {
    case S::StartHalf:
      return rev ? EA::Ext_End_NonCrease() : EA::Ext_Start_NonCrease();
    case S::EndHalf:
      return rev ? EA::Ext_Start_NonCrease() : EA::Ext_End_NonCrease();
    case S::WholeExt:
      return EA::Ext_All_NonCrease();
    case S::WholeStd:
      return EA::Std_NonCrease();
    default:
      return gVemoNoByte;
  }
}

unsigned char VemoParamObjPiece::CreaseAxisNo(unsigned char kind, bool rev) {
  switch (kind) {
    case S::StartHalf:
      return rev ? EA::Ext_End_Crease_Right() : EA::Ext_Start_Crease_Left();
    case S::EndHalf:
      return rev ? EA::Ext_Start_Crease_Right() : EA::Ext_End_Crease_Left();
    case S::WholeExt:
      return rev ? EA::Ext_All_Crease_Right() : EA::Ext_All_Crease_Left();
    case S::WholeStd:
      return rev ? EA::Std_Crease_Right() : EA::Std_Crease_Left();
    default:
      return gVemoNoByte;
  }
}

unsigned char VemoParamObjPiece::EdgeQzNo(unsigned char kind, bool rev) {
  switch (kind) {
    case S::StartHalf:
      return rev ? EQ::Ext_End_Crease_Right() : EQ::Ext_Start_Crease_Left();
    case S::EndHalf:
      return rev ? EQ::Ext_Start_Crease_Right() : EQ::Ext_End_Crease_Left();
    case S::WholeExt:
      return rev ? EQ::Ext_All_Crease_Right() : EQ::Ext_All_Crease_Left();
    case S::WholeStd:
      return rev ? EQ::Std_Crease_Right() : EQ::Std_Crease_Left();
    default:
      return gVemoNoByte;
  }
}

bool VemoParamObjPiece::IsNonCrease(const VemoTopoN_EdgeOne& edge) {
  return edge.IsSmooth || edge.Side[0].SurfaceNo == gVemoNoElement ||
         edge.Side[1].SurfaceNo == gVemoNoElement;
}
