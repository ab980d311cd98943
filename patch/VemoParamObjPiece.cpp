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

// Corner at vertex k of the surface; surface side k starts at vertex k, as Standard's side 0 runs
// from V(0) to V(1).
constexpr VemoParamObjPiece_Corner V(unsigned short k) {
  return VemoParamObjPiece_Corner{VemoParamObjPiece_Corner::Vertex, k};
}
// Corner at the centre of surface side k, where that side is cut into a start half and an end half
// and an internal curve ends.
constexpr VemoParamObjPiece_Corner M(unsigned short k) {
  // Centre corners appear only in pieces that cut a side, never in Standard or in the whole pair
  // pieces, which use the four vertices.
  return VemoParamObjPiece_Corner{VemoParamObjPiece_Corner::Center, k};
}

// A side on the edge of surface side `unit`.
constexpr VemoParamObjPiece_Side Edge(unsigned char kind, unsigned short unit, unsigned char cross0,
                                      unsigned char cross1, bool isDouble = false) {
  // Fields that a side on an edge does not use are zero. The table sets isDouble only in the whole
  // pieces of the pair kinds, on sides whose cross-vector slots are the halves' own. Kind
  // WholeByType is left for EdgeSideKind to settle per edge, while every whole outer side of a UV
  // piece is WholeExt.
  return VemoParamObjPiece_Side{kind, unit, 0, {0, 0}, 0, {cross0, cross1}, isDouble};
}
// A side on an internal curve with frame `axis` and middle control points in0, in1.
constexpr VemoParamObjPiece_Side Curve(unsigned char kind, unsigned short axis, unsigned char in0,
                                       unsigned char in1, unsigned short qzRow,
                                       unsigned char cross0, unsigned char cross1) {
  // A curve side names no surface side (unit 0) and is never doubled. The two halves on either
  // side of one curve share its frame and inner points but name different scratch rows and cross
  // slots; the first half runs the curve forward and the second reversed, as NPolyU_Left and
  // NPolyU_Right do.
  return VemoParamObjPiece_Side{kind, 0, axis, {in0, in1}, qzRow, {cross0, cross1}, false};
}

// Each entry holds a flag (false only for Standard here), four corners, four sides and four
// parameter slots in the sides' order. Side k runs from corner k to corner k + 1 (mod 4): in
// NPolyU_Left, side 0 is the start half of bottom side 0 from V(0) to M(0), side 1 the U curve
// from M(0) to M(2), side 2 the end half of top side 2 from M(2) to V(3), and side 3 the left side
// 3 from V(3) back to V(0).
const VemoParamObjPiece kFixed[VemoParamObjPiece::NumFixed] = {
    // Standard: the whole surface.
    {false,
     {V(0), V(1), V(2), V(3)},
     {Edge(VemoParamObjPiece_Side::WholeByType, 0,
           VemoElmObjInfo_SurfaceInner::Std_BottomStart_Vec(),
           VemoElmObjInfo_SurfaceInner::Std_BottomEnd_Vec()),
      Edge(VemoParamObjPiece_Side::WholeByType, 1,
           VemoElmObjInfo_SurfaceInner::Std_RightStart_Vec(),
           VemoElmObjInfo_SurfaceInner::Std_RightEnd_Vec()),
      Edge(VemoParamObjPiece_Side::WholeByType, 2, VemoElmObjInfo_SurfaceInner::Std_TopStart_Vec(),
           VemoElmObjInfo_SurfaceInner::Std_TopEnd_Vec()),
      Edge(VemoParamObjPiece_Side::WholeByType, 3, VemoElmObjInfo_SurfaceInner::Std_LeftStart_Vec(),
           VemoElmObjInfo_SurfaceInner::Std_LeftEnd_Vec())},
     {VemoElmObjInfo_SurfaceParam::Std_Bottom(), VemoElmObjInfo_SurfaceParam::Std_Right(),
      VemoElmObjInfo_SurfaceParam::Std_Top(), VemoElmObjInfo_SurfaceParam::Std_Left()}},
    // NPolyU_Left: corners 0 and 3, the U curve forward.
    {true,
     {V(0), M(0), M(2), V(3)},
     {Edge(VemoParamObjPiece_Side::StartHalf, 0,
           VemoElmObjInfo_SurfaceInner::PairU_BottomStart_Vec(),
           VemoElmObjInfo_SurfaceInner::PairU_BottomStartMid_Vec()),
      Curve(VemoParamObjPiece_Side::CurveForward,
            VemoElmObjInfo_NonStdSurfaceAxis::AxisNo_PairNPolyU(),
            VemoElmObjInfo_SurfaceInner::PairU_BottomCenter_Pos(),
            VemoElmObjInfo_SurfaceInner::PairU_TopCenter_Pos(),
            VemoElmObjInfo_NonStdSurfaceQzTmp::QzNo_PairNPolyU_Left(),
            VemoElmObjInfo_SurfaceInner::PairU_ReafBottomStart_Vec(),
            VemoElmObjInfo_SurfaceInner::PairU_ReafTopEnd_Vec()),
      Edge(VemoParamObjPiece_Side::EndHalf, 2, VemoElmObjInfo_SurfaceInner::PairU_TopEndMid_Vec(),
           VemoElmObjInfo_SurfaceInner::PairU_TopEnd_Vec()),
      Edge(VemoParamObjPiece_Side::WholeByType, 3,
           VemoElmObjInfo_SurfaceInner::PairU_LeftStart_Vec(),
           VemoElmObjInfo_SurfaceInner::PairU_LeftEnd_Vec())},
     {VemoElmObjInfo_SurfaceParam::PairU_Start_Bottom(),
      VemoElmObjInfo_SurfaceParam::PairU_Start_Right(),
      VemoElmObjInfo_SurfaceParam::PairU_Start_Top(),
      VemoElmObjInfo_SurfaceParam::PairU_Start_Left()}},
    // NPolyU_Right: corners 1 and 2, the U curve reversed.
    {true,
     {M(0), V(1), V(2), M(2)},
     {Edge(VemoParamObjPiece_Side::EndHalf, 0,
           VemoElmObjInfo_SurfaceInner::PairU_BottomEndMid_Vec(),
           VemoElmObjInfo_SurfaceInner::PairU_BottomEnd_Vec()),
      Edge(VemoParamObjPiece_Side::WholeByType, 1,
           VemoElmObjInfo_SurfaceInner::PairU_RightStart_Vec(),
           VemoElmObjInfo_SurfaceInner::PairU_RightEnd_Vec()),
      Edge(VemoParamObjPiece_Side::StartHalf, 2, VemoElmObjInfo_SurfaceInner::PairU_TopStart_Vec(),
           VemoElmObjInfo_SurfaceInner::PairU_TopStartMid_Vec()),
      Curve(VemoParamObjPiece_Side::CurveReversed,
            VemoElmObjInfo_NonStdSurfaceAxis::AxisNo_PairNPolyU(),
            VemoElmObjInfo_SurfaceInner::PairU_BottomCenter_Pos(),
            VemoElmObjInfo_SurfaceInner::PairU_TopCenter_Pos(),
            VemoElmObjInfo_NonStdSurfaceQzTmp::QzNo_PairNPolyU_Right(),
            VemoElmObjInfo_SurfaceInner::PairU_ReafTopStart_Vec(),
            VemoElmObjInfo_SurfaceInner::PairU_ReafBottomEnd_Vec())},
     {VemoElmObjInfo_SurfaceParam::PairU_End_Bottom(),
      VemoElmObjInfo_SurfaceParam::PairU_End_Right(), VemoElmObjInfo_SurfaceParam::PairU_End_Top(),
      VemoElmObjInfo_SurfaceParam::PairU_End_Left()}},
    // NPolyU_All: the whole surface; the unsplit sides reuse the halves' doubled vectors.
    {true,
     {V(0), V(1), V(2), V(3)},
     {Edge(VemoParamObjPiece_Side::WholeExt, 0,
           VemoElmObjInfo_SurfaceInner::PairU_OverlayBottomStart_Vec(),
           VemoElmObjInfo_SurfaceInner::PairU_OverlayBottomEnd_Vec()),
      Edge(VemoParamObjPiece_Side::WholeByType, 1,
           VemoElmObjInfo_SurfaceInner::PairU_RightStart_Vec(),
           VemoElmObjInfo_SurfaceInner::PairU_RightEnd_Vec(), true),
      Edge(VemoParamObjPiece_Side::WholeExt, 2,
           VemoElmObjInfo_SurfaceInner::PairU_OverlayTopStart_Vec(),
           VemoElmObjInfo_SurfaceInner::PairU_OverlayTopEnd_Vec()),
      Edge(VemoParamObjPiece_Side::WholeByType, 3,
           VemoElmObjInfo_SurfaceInner::PairU_LeftStart_Vec(),
           VemoElmObjInfo_SurfaceInner::PairU_LeftEnd_Vec(), true)},
     {VemoElmObjInfo_SurfaceParam::PairU_All_Bottom(),
      VemoElmObjInfo_SurfaceParam::PairU_All_Right(), VemoElmObjInfo_SurfaceParam::PairU_All_Top(),
      VemoElmObjInfo_SurfaceParam::PairU_All_Left()}},
    // NPolyV_Bottom: corners 0 and 1, the V curve forward.
    {true,
     {V(0), V(1), M(1), M(3)},
     {Edge(VemoParamObjPiece_Side::WholeByType, 0,
           VemoElmObjInfo_SurfaceInner::PairV_BottomStart_Vec(),
           VemoElmObjInfo_SurfaceInner::PairV_BottomEnd_Vec()),
      Edge(VemoParamObjPiece_Side::StartHalf, 1,
           VemoElmObjInfo_SurfaceInner::PairV_RightStart_Vec(),
           VemoElmObjInfo_SurfaceInner::PairV_RightStartMid_Vec()),
      Curve(VemoParamObjPiece_Side::CurveForward,
            VemoElmObjInfo_NonStdSurfaceAxis::AxisNo_PairNPolyV(),
            VemoElmObjInfo_SurfaceInner::PairV_RightCenter_Pos(),
            VemoElmObjInfo_SurfaceInner::PairV_LeftCenter_Pos(),
            VemoElmObjInfo_NonStdSurfaceQzTmp::QzNo_PairNPolyV_Bottom(),
            VemoElmObjInfo_SurfaceInner::PairV_ReafRightStart_Vec(),
            VemoElmObjInfo_SurfaceInner::PairV_ReafLeftEnd_Vec()),
      Edge(VemoParamObjPiece_Side::EndHalf, 3, VemoElmObjInfo_SurfaceInner::PairV_LeftEndMid_Vec(),
           VemoElmObjInfo_SurfaceInner::PairV_LeftEnd_Vec())},
     {VemoElmObjInfo_SurfaceParam::PairV_Start_Bottom(),
      VemoElmObjInfo_SurfaceParam::PairV_Start_Right(),
      VemoElmObjInfo_SurfaceParam::PairV_Start_Top(),
      VemoElmObjInfo_SurfaceParam::PairV_Start_Left()}},
    // NPolyV_Top: corners 2 and 3, the V curve reversed.
    {true,
     {M(3), M(1), V(2), V(3)},
     {Curve(VemoParamObjPiece_Side::CurveReversed,
            VemoElmObjInfo_NonStdSurfaceAxis::AxisNo_PairNPolyV(),
            VemoElmObjInfo_SurfaceInner::PairV_RightCenter_Pos(),
            VemoElmObjInfo_SurfaceInner::PairV_LeftCenter_Pos(),
            VemoElmObjInfo_NonStdSurfaceQzTmp::QzNo_PairNPolyV_Top(),
            VemoElmObjInfo_SurfaceInner::PairV_ReafLeftStart_Vec(),
            VemoElmObjInfo_SurfaceInner::PairV_ReafRightEnd_Vec()),
      Edge(VemoParamObjPiece_Side::EndHalf, 1, VemoElmObjInfo_SurfaceInner::PairV_RightEndMid_Vec(),
           VemoElmObjInfo_SurfaceInner::PairV_RightEnd_Vec()),
      Edge(VemoParamObjPiece_Side::WholeByType, 2,
           VemoElmObjInfo_SurfaceInner::PairV_TopStart_Vec(),
           VemoElmObjInfo_SurfaceInner::PairV_TopEnd_Vec()),
      Edge(VemoParamObjPiece_Side::StartHalf, 3, VemoElmObjInfo_SurfaceInner::PairV_LeftStart_Vec(),
           VemoElmObjInfo_SurfaceInner::PairV_LeftStartMid_Vec())},
     {VemoElmObjInfo_SurfaceParam::PairV_End_Bottom(),
      VemoElmObjInfo_SurfaceParam::PairV_End_Right(), VemoElmObjInfo_SurfaceParam::PairV_End_Top(),
      VemoElmObjInfo_SurfaceParam::PairV_End_Left()}},
    // NPolyV_All.
    {true,
     {V(0), V(1), V(2), V(3)},
     {Edge(VemoParamObjPiece_Side::WholeByType, 0,
           VemoElmObjInfo_SurfaceInner::PairV_BottomStart_Vec(),
           VemoElmObjInfo_SurfaceInner::PairV_BottomEnd_Vec(), true),
      Edge(VemoParamObjPiece_Side::WholeExt, 1,
           VemoElmObjInfo_SurfaceInner::PairV_OverlayRightStart_Vec(),
           VemoElmObjInfo_SurfaceInner::PairV_OverlayRightEnd_Vec()),
      Edge(VemoParamObjPiece_Side::WholeByType, 2,
           VemoElmObjInfo_SurfaceInner::PairV_TopStart_Vec(),
           VemoElmObjInfo_SurfaceInner::PairV_TopEnd_Vec(), true),
      Edge(VemoParamObjPiece_Side::WholeExt, 3,
           VemoElmObjInfo_SurfaceInner::PairV_OverlayLeftStart_Vec(),
           VemoElmObjInfo_SurfaceInner::PairV_OverlayLeftEnd_Vec())},
     {VemoElmObjInfo_SurfaceParam::PairV_All_Bottom(),
      VemoElmObjInfo_SurfaceParam::PairV_All_Right(), VemoElmObjInfo_SurfaceParam::PairV_All_Top(),
      VemoElmObjInfo_SurfaceParam::PairV_All_Left()}},
    // NPolyUV_U_Left.
    {true,
     {V(0), M(0), M(2), V(3)},
     {Edge(VemoParamObjPiece_Side::StartHalf, 0,
           VemoElmObjInfo_SurfaceInner::PairUV_U_BottomStart_Vec(),
           VemoElmObjInfo_SurfaceInner::PairUV_U_BottomStartMid_Vec()),
      Curve(VemoParamObjPiece_Side::CurveForward,
            VemoElmObjInfo_NonStdSurfaceAxis::AxisNo_PairNPolyUV_U(),
            VemoElmObjInfo_SurfaceInner::PairUV_U_BottomCenter_Pos(),
            VemoElmObjInfo_SurfaceInner::PairUV_U_TopCenter_Pos(),
            VemoElmObjInfo_NonStdSurfaceQzTmp::QzNo_PairNPolyUV_U_Left(),
            VemoElmObjInfo_SurfaceInner::PairUV_U_ReafBottomStart_Vec(),
            VemoElmObjInfo_SurfaceInner::PairUV_U_ReafTopEnd_Vec()),
      Edge(VemoParamObjPiece_Side::EndHalf, 2,
           VemoElmObjInfo_SurfaceInner::PairUV_U_TopEndMid_Vec(),
           VemoElmObjInfo_SurfaceInner::PairUV_U_TopEnd_Vec()),
      Edge(VemoParamObjPiece_Side::WholeExt, 3,
           VemoElmObjInfo_SurfaceInner::PairUV_U_LeftStart_Vec(),
           VemoElmObjInfo_SurfaceInner::PairUV_U_LeftEnd_Vec())},
     {VemoElmObjInfo_SurfaceParam::PairUV_U_Start_Bottom(),
      VemoElmObjInfo_SurfaceParam::PairUV_U_Start_Right(),
      VemoElmObjInfo_SurfaceParam::PairUV_U_Start_Top(),
      VemoElmObjInfo_SurfaceParam::PairUV_U_Start_Left()}},
    // NPolyUV_U_Right.
    {true,
     {M(0), V(1), V(2), M(2)},
     {Edge(VemoParamObjPiece_Side::EndHalf, 0,
           VemoElmObjInfo_SurfaceInner::PairUV_U_BottomEndMid_Vec(),
           VemoElmObjInfo_SurfaceInner::PairUV_U_BottomEnd_Vec()),
      Edge(VemoParamObjPiece_Side::WholeExt, 1,
           VemoElmObjInfo_SurfaceInner::PairUV_U_RightStart_Vec(),
           VemoElmObjInfo_SurfaceInner::PairUV_U_RightEnd_Vec()),
      Edge(VemoParamObjPiece_Side::StartHalf, 2,
           VemoElmObjInfo_SurfaceInner::PairUV_U_TopStart_Vec(),
           VemoElmObjInfo_SurfaceInner::PairUV_U_TopStartMid_Vec()),
      Curve(VemoParamObjPiece_Side::CurveReversed,
            VemoElmObjInfo_NonStdSurfaceAxis::AxisNo_PairNPolyUV_U(),
            VemoElmObjInfo_SurfaceInner::PairUV_U_BottomCenter_Pos(),
            VemoElmObjInfo_SurfaceInner::PairUV_U_TopCenter_Pos(),
            VemoElmObjInfo_NonStdSurfaceQzTmp::QzNo_PairNPolyUV_U_Right(),
            VemoElmObjInfo_SurfaceInner::PairUV_U_ReafTopStart_Vec(),
            VemoElmObjInfo_SurfaceInner::PairUV_U_ReafBottomEnd_Vec())},
     {VemoElmObjInfo_SurfaceParam::PairUV_U_End_Bottom(),
      VemoElmObjInfo_SurfaceParam::PairUV_U_End_Right(),
      VemoElmObjInfo_SurfaceParam::PairUV_U_End_Top(),
      VemoElmObjInfo_SurfaceParam::PairUV_U_End_Left()}},
    // NPolyUV_V_Bottom.
    {true,
     {V(0), V(1), M(1), M(3)},
     {Edge(VemoParamObjPiece_Side::WholeExt, 0,
           VemoElmObjInfo_SurfaceInner::PairUV_V_BottomStart_Vec(),
           VemoElmObjInfo_SurfaceInner::PairUV_V_BottomEnd_Vec()),
      Edge(VemoParamObjPiece_Side::StartHalf, 1,
           VemoElmObjInfo_SurfaceInner::PairUV_V_RightStart_Vec(),
           VemoElmObjInfo_SurfaceInner::PairUV_V_RightStartMid_Vec()),
      Curve(VemoParamObjPiece_Side::CurveForward,
            VemoElmObjInfo_NonStdSurfaceAxis::AxisNo_PairNPolyUV_V(),
            VemoElmObjInfo_SurfaceInner::PairUV_V_RightCenter_Pos(),
            VemoElmObjInfo_SurfaceInner::PairUV_V_LeftCenter_Pos(),
            VemoElmObjInfo_NonStdSurfaceQzTmp::QzNo_PairNPolyUV_V_Bottom(),
            VemoElmObjInfo_SurfaceInner::PairUV_V_ReafRightStart_Vec(),
            VemoElmObjInfo_SurfaceInner::PairUV_V_ReafLeftEnd_Vec()),
      Edge(VemoParamObjPiece_Side::EndHalf, 3,
           VemoElmObjInfo_SurfaceInner::PairUV_V_LeftEndMid_Vec(),
           VemoElmObjInfo_SurfaceInner::PairUV_V_LeftEnd_Vec())},
     {VemoElmObjInfo_SurfaceParam::PairUV_V_Start_Bottom(),
      VemoElmObjInfo_SurfaceParam::PairUV_V_Start_Right(),
      VemoElmObjInfo_SurfaceParam::PairUV_V_Start_Top(),
      VemoElmObjInfo_SurfaceParam::PairUV_V_Start_Left()}},
    // NPolyUV_V_Top.
    {true,
     {M(3), M(1), V(2), V(3)},
     {Curve(VemoParamObjPiece_Side::CurveReversed,
            VemoElmObjInfo_NonStdSurfaceAxis::AxisNo_PairNPolyUV_V(),
            VemoElmObjInfo_SurfaceInner::PairUV_V_RightCenter_Pos(),
            VemoElmObjInfo_SurfaceInner::PairUV_V_LeftCenter_Pos(),
            VemoElmObjInfo_NonStdSurfaceQzTmp::QzNo_PairNPolyUV_V_Top(),
            VemoElmObjInfo_SurfaceInner::PairUV_V_ReafLeftStart_Vec(),
            VemoElmObjInfo_SurfaceInner::PairUV_V_ReafRightEnd_Vec()),
      Edge(VemoParamObjPiece_Side::EndHalf, 1,
           VemoElmObjInfo_SurfaceInner::PairUV_V_RightEndMid_Vec(),
           VemoElmObjInfo_SurfaceInner::PairUV_V_RightEnd_Vec()),
      Edge(VemoParamObjPiece_Side::WholeExt, 2,
           VemoElmObjInfo_SurfaceInner::PairUV_V_TopStart_Vec(),
           VemoElmObjInfo_SurfaceInner::PairUV_V_TopEnd_Vec()),
      Edge(VemoParamObjPiece_Side::StartHalf, 3,
           VemoElmObjInfo_SurfaceInner::PairUV_V_LeftStart_Vec(),
           VemoElmObjInfo_SurfaceInner::PairUV_V_LeftStartMid_Vec())},
     {VemoElmObjInfo_SurfaceParam::PairUV_V_End_Bottom(),
      VemoElmObjInfo_SurfaceParam::PairUV_V_End_Right(),
      VemoElmObjInfo_SurfaceParam::PairUV_V_End_Top(),
      VemoElmObjInfo_SurfaceParam::PairUV_V_End_Left()}},
    // NPolyUV_All: the halves' whole-side vectors, doubled.
    {true,
     {V(0), V(1), V(2), V(3)},
     {Edge(VemoParamObjPiece_Side::WholeExt, 0,
           VemoElmObjInfo_SurfaceInner::PairUV_V_BottomStart_Vec(),
           VemoElmObjInfo_SurfaceInner::PairUV_V_BottomEnd_Vec(), true),
      Edge(VemoParamObjPiece_Side::WholeExt, 1,
           VemoElmObjInfo_SurfaceInner::PairUV_U_RightStart_Vec(),
           VemoElmObjInfo_SurfaceInner::PairUV_U_RightEnd_Vec(), true),
      Edge(VemoParamObjPiece_Side::WholeExt, 2,
           VemoElmObjInfo_SurfaceInner::PairUV_V_TopStart_Vec(),
           VemoElmObjInfo_SurfaceInner::PairUV_V_TopEnd_Vec(), true),
      Edge(VemoParamObjPiece_Side::WholeExt, 3,
           VemoElmObjInfo_SurfaceInner::PairUV_U_LeftStart_Vec(),
           VemoElmObjInfo_SurfaceInner::PairUV_U_LeftEnd_Vec(), true)},
     {VemoElmObjInfo_SurfaceParam::PairUV_All_Bottom(),
      VemoElmObjInfo_SurfaceParam::PairUV_All_Right(),
      VemoElmObjInfo_SurfaceParam::PairUV_All_Top(),
      VemoElmObjInfo_SurfaceParam::PairUV_All_Left()}},
};

}  // namespace

// kind indexes kFixed directly, so the fixed piece constants have to follow the table's order:
// Standard, the three U pieces, the three V pieces, then the five UV pieces. The reference points
// to a static entry, so it stays valid for the program's lifetime.
const VemoParamObjPiece& VemoParamObjPiece::Fixed(unsigned char kind) { return kFixed[kind]; }

// Side 0 runs back along curve p = i-1 from the origin, side 1 is the end half of side p, side
// 2 the start half of side i, side 3 runs along curve i to the origin. Slot numbers are one
// byte wide and wrap as the vocabulary's do.
VemoParamObjPiece VemoParamObjPiece::NPolygon(unsigned short i, unsigned short n) {
  // Adding n - 1 before taking the remainder keeps p in range at i = 0: n = 5 gives p = (0 + 4) %
  // 5 = 4, and i = 3 gives p = 2.
  const unsigned short p = static_cast<unsigned short>((i + n - 1) % n);
  // The piece around vertex i takes the end half of rim side p, which ends at vertex i, and the
  // start half of rim side i. Its curve sides name scratch rows End(p) and Start(i), so each curve
  // k is named from one side by piece k and from the other by piece k + 1: for n = 5, curve 4 is
  // named by pieces 4 and 0. Its flag is false, as in Standard, and its origin corner always uses
  // index 0.
  return VemoParamObjPiece{
      false,
      {VemoParamObjPiece_Corner{VemoParamObjPiece_Corner::Origin, 0}, M(p), V(i), M(i)},
      {Curve(VemoParamObjPiece_Side::CurveReversed,
             VemoElmObjInfo_NonStdSurfaceAxis::AxisNo_NPoly(p),
             VemoElmObjInfo_SurfaceInner::NPoly_RimCenter_Pos(p, n),
             VemoElmObjInfo_SurfaceInner::NPoly_RadMidIn_Pos(p, n),
             VemoElmObjInfo_NonStdSurfaceQzTmp::QzNo_NPoly_End(p),
             VemoElmObjInfo_SurfaceInner::NPoly_RadRightIn_Vec(p, n),
             VemoElmObjInfo_SurfaceInner::NPoly_RadRightOut_Vec(p, n)),
       Edge(VemoParamObjPiece_Side::EndHalf, p,
            VemoElmObjInfo_SurfaceInner::NPoly_RimRightMid_Vec(p, n),
            VemoElmObjInfo_SurfaceInner::NPoly_RimRight_Vec(p, n)),
       Edge(VemoParamObjPiece_Side::StartHalf, i,
            VemoElmObjInfo_SurfaceInner::NPoly_RimLeft_Vec(i, n),
            VemoElmObjInfo_SurfaceInner::NPoly_RimLeftMid_Vec(i, n)),
       Curve(VemoParamObjPiece_Side::CurveForward,
             VemoElmObjInfo_NonStdSurfaceAxis::AxisNo_NPoly(i),
             VemoElmObjInfo_SurfaceInner::NPoly_RimCenter_Pos(i, n),
             VemoElmObjInfo_SurfaceInner::NPoly_RadMidIn_Pos(i, n),
             VemoElmObjInfo_NonStdSurfaceQzTmp::QzNo_NPoly_Start(i),
             VemoElmObjInfo_SurfaceInner::NPoly_RadLeftOut_Vec(i, n),
             VemoElmObjInfo_SurfaceInner::NPoly_RadLeftIn_Vec(i, n))},
      {VemoElmObjInfo_SurfaceParam::NPoly_RadRight(p, n),
       VemoElmObjInfo_SurfaceParam::NPoly_RimRight(p, n),
       VemoElmObjInfo_SurfaceParam::NPoly_RimLeft(i, n),
       VemoElmObjInfo_SurfaceParam::NPoly_RadLeft(i, n)}};
}

// Only a WholeByType side depends on the edge: a whole side on a Std edge becomes WholeStd and on
// an Ext edge WholeExt, while halves, WholeExt and curve kinds return unchanged. Standard's side 0
// on an Ext edge thus becomes WholeExt.
unsigned char VemoParamObjPiece::EdgeSideKind(unsigned char kind, unsigned char edgeType) {
  if (kind != VemoParamObjPiece_Side::WholeByType) return kind;
  switch (edgeType) {
    case VemoElmObjInfo_EdgeKind::Std:
      return VemoParamObjPiece_Side::WholeStd;
    case VemoElmObjInfo_EdgeKind::Ext:
      return VemoParamObjPiece_Side::WholeExt;
    // Any other edge type gives NoSide, for which the frame and row lookups below return
    // gVemoNoByte.
    default:
      return VemoParamObjPiece_Side::NoSide;
  }
}

// rev means that the piece side runs against the edge: a surface's start half then covers the
// edge's end, so StartHalf with rev gives Ext_End_NonCrease and EndHalf with rev gives
// Ext_Start_NonCrease.
unsigned char VemoParamObjPiece::NonCreaseAxisNo(unsigned char kind, bool rev) {
  switch (kind) {
    case VemoParamObjPiece_Side::StartHalf:
      return rev ? VemoElmObjInfo_EdgeAxis::Ext_End_NonCrease()
                 : VemoElmObjInfo_EdgeAxis::Ext_Start_NonCrease();
    case VemoParamObjPiece_Side::EndHalf:
      return rev ? VemoElmObjInfo_EdgeAxis::Ext_Start_NonCrease()
                 : VemoElmObjInfo_EdgeAxis::Ext_End_NonCrease();
    // A whole side has one non-crease frame, so rev does not change the result.
    case VemoParamObjPiece_Side::WholeExt:
      return VemoElmObjInfo_EdgeAxis::Ext_All_NonCrease();
    // WholeStd is the only kind that maps to a Std edge frame; every other edge kind lands on the
    // frames of an extended edge.
    case VemoParamObjPiece_Side::WholeStd:
      return VemoElmObjInfo_EdgeAxis::Std_NonCrease();
    // Curve sides and NoSide have no edge frame.
    default:
      return gVemoNoByte;
  }
}

// Besides swapping halves as NonCreaseAxisNo does, rev picks the Right crease frame and forward
// picks the Left one, so on a crease each of the two surfaces gets its own frame: StartHalf with
// rev gives Ext_End_Crease_Right.
unsigned char VemoParamObjPiece::CreaseAxisNo(unsigned char kind, bool rev) {
  switch (kind) {
    case VemoParamObjPiece_Side::StartHalf:
      return rev ? VemoElmObjInfo_EdgeAxis::Ext_End_Crease_Right()
                 : VemoElmObjInfo_EdgeAxis::Ext_Start_Crease_Left();
    case VemoParamObjPiece_Side::EndHalf:
      return rev ? VemoElmObjInfo_EdgeAxis::Ext_Start_Crease_Right()
                 : VemoElmObjInfo_EdgeAxis::Ext_End_Crease_Left();
    case VemoParamObjPiece_Side::WholeExt:
      return rev ? VemoElmObjInfo_EdgeAxis::Ext_All_Crease_Right()
                 : VemoElmObjInfo_EdgeAxis::Ext_All_Crease_Left();
    case VemoParamObjPiece_Side::WholeStd:
      return rev ? VemoElmObjInfo_EdgeAxis::Std_Crease_Right()
                 : VemoElmObjInfo_EdgeAxis::Std_Crease_Left();
    default:
      return gVemoNoByte;
  }
}

// The same choice as CreaseAxisNo, but into the edge's scratch rows: the forward side fills a Left
// row and the reversed side a Right row. MakeQz_Edge relies on this, either negating Right rows
// before they enter a frame or averaging them as (Left - Right) * 0.5.
unsigned char VemoParamObjPiece::EdgeQzNo(unsigned char kind, bool rev) {
  switch (kind) {
    case VemoParamObjPiece_Side::StartHalf:
      return rev ? VemoElmObjInfo_EdgeQzTmp::Ext_End_Crease_Right()
                 : VemoElmObjInfo_EdgeQzTmp::Ext_Start_Crease_Left();
    case VemoParamObjPiece_Side::EndHalf:
      return rev ? VemoElmObjInfo_EdgeQzTmp::Ext_Start_Crease_Right()
                 : VemoElmObjInfo_EdgeQzTmp::Ext_End_Crease_Left();
    case VemoParamObjPiece_Side::WholeExt:
      return rev ? VemoElmObjInfo_EdgeQzTmp::Ext_All_Crease_Right()
                 : VemoElmObjInfo_EdgeQzTmp::Ext_All_Crease_Left();
    case VemoParamObjPiece_Side::WholeStd:
      return rev ? VemoElmObjInfo_EdgeQzTmp::Std_Crease_Right()
                 : VemoElmObjInfo_EdgeQzTmp::Std_Crease_Left();
    default:
      return gVemoNoByte;
  }
}

// True exactly when MakeQz_Edge writes the edge's non-crease frames: the edge is smooth or has a
// side without surface. Only an unsmooth edge with surfaces on both sides uses crease frames.
bool VemoParamObjPiece::IsNonCrease(const VemoTopoN_EdgeOne& edge) {
  return edge.IsSmooth || edge.Side[0].SurfaceNo == gVemoNoElement ||
         edge.Side[1].SurfaceNo == gVemoNoElement;
}
