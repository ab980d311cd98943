// Parameter maker driver: pieces, copies, Q frames and the merge of the Qz scratch rows.
#include "patch/VemoParamObjMakeParam.h"

#include "elements/VemoElmObjInfo_EdgeAxis.h"
#include "elements/VemoElmObjInfo_EdgeQzTmp.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_NonStdSurfaceAxis.h"
#include "elements/VemoElmObjInfo_NonStdSurfacePos.h"
#include "elements/VemoElmObjInfo_NonStdSurfaceQzTmp.h"
#include "elements/VemoElmObjInfo_SlotCount.h"
#include "elements/VemoElmObjInfo_SurfaceInner.h"
#include "elements/VemoElmObjSideRule.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoTessUtil.h"
#include "foundation/VemoVecOp.h"
#include "patch/VemoParamCoreMakeParam.h"

namespace {

// Pieces of an extended edge, in the order of its scratch rows and of its non-crease frames.
constexpr unsigned char kNumExtPiece = 3;

// Sets each of the NumCtrl control values to 0.0 explicitly, so the zeroed frames and parameters
// do not depend on what VemoBezier3's default constructor leaves.
VemoBezier3 Zero3() {
  VemoBezier3 b;
  for (unsigned char c = 0; c < VemoBezier3::NumCtrl; ++c) b[c] = 0.0;
  return b;
}

// Negates every control value; the merge uses it to carry a cubic written in one direction along
// an edge into a frame that runs the other way.
VemoBezier3 Negated(const VemoBezier3& a) {
  VemoBezier3 b;
  for (unsigned char c = 0; c < VemoBezier3::NumCtrl; ++c) b[c] = -a[c];
  return b;
}

VemoBezier2 Zero2() {
  VemoBezier2 b;
  for (unsigned char c = 0; c < VemoBezier2::NumCtrl; ++c) b[c] = 0.0;
  return b;
}

// Both vectors are zero, so this is no usable frame; PreProc puts it into every frame before any
// frame is made.
VemoAxis2 ZeroAxis() { return VemoAxis2(VemoVec3(0.0, 0.0, 0.0), VemoVec3(0.0, 0.0, 0.0)); }

// The Q frame of a projection-plane frame: main = its sub axis, sub = unit(main x sub).
VemoAxis2 QAxisOf(const VemoAxis2& axis) {
  // Example: main (0,0,1) and sub (1,0,0) give Q main (1,0,0) and, as Q sub, main x sub = (0,1,0),
  // which is already of unit length.
  return VemoAxis2(axis.SubAxis(), VemoVecOp::Cross(axis.MainAxis(), axis.SubAxis()).Normalize());
}

}  // namespace

// m_Dst and m_Info0 stay null outside Exec; only the source pointer and the piece input built from
// it live across runs.
VemoParamObjMakeParam::VemoParamObjMakeParam(const VemoElmObjSrcParam_Object& src)
    : m_Src(&src), m_Dst(nullptr), m_Info0(nullptr), m_ToCore(src), m_FromCore() {}

void VemoParamObjMakeParam::Exec(VemoElmObjDstGen_Object& dst) {
  // This scratch is local to the call, so its rows are freed when the call returns and every run
  // allocates them anew.
  VemoParamObjInfo0_Object scratch;
  Exec(dst, scratch);
}

void VemoParamObjMakeParam::Exec(VemoElmObjDstGen_Object& dst, VemoParamObjInfo0_Object& scratch) {
  if (gVemoTessUtil == nullptr) {
    dst.Reset();
    return;
  }
  // PreProc must run first: it sizes and zeroes dst, which the pieces in ExecMain and every later
  // step write into.
  PreProc(dst);
  // The scratch is sized before the pieces run because the piece output writes both sides' Qz rows
  // into it.
  scratch.Reset(&m_Src->Topo);
  m_Info0 = &scratch;
  // The two merges at the end read the scratch rows the pieces filled, so they must follow
  // ExecMain; the copies and the Q frames read only the source.
  ExecMain();
  Copy_EdgeOuter();
  Copy_NonStdSurfaceExtPos();
  MakeQAxis_Edge();
  MakeQAxis_NonStdSurface();
  MakeQz_Edge();
  MakeQz_NonStdSurface();
  // Cleared so that no pointer to the caller's scratch is kept after the run.
  m_Info0 = nullptr;
}

void VemoParamObjMakeParam::PreProc(VemoElmObjDstGen_Object& dst) {
  dst.Reset(m_Src->Topo);
  m_Dst = &dst;
  VemoElmObjDstGen_Geom& g = dst.Geom;
  // A frame that MakeQAxis_Edge later skips, because its source frame is disabled, keeps exactly
  // these values.
  for (unsigned long e = 0; e < g.Edge.NumEdge(); ++e) {
    for (unsigned short j = 0; j < g.Edge.AryAxis()[e].NumV(); ++j) {
      VemoElmObjDstGen_EdgeAxis& axis = g.Edge[e].Axis[j];
      axis.QAxis = ZeroAxis();
      axis.EnableAxis = false;
      axis.Qz = Zero3();
    }
  }
  // R0 and S1 are quadratics, R1 and S0 cubics; a parameter that no piece writes stays zero.
  for (unsigned long s = 0; s < g.Surface.NumSurface(); ++s) {
    for (unsigned short k = 0; k < g.Surface.AryParam()[s].NumV(); ++k) {
      VemoElmObjDstGen_SurfaceParam& param = g.Surface[s].Param[k];
      param.R0 = Zero2();
      param.R1 = Zero3();
      param.S0 = Zero3();
      param.S1 = Zero2();
    }
  }
  for (unsigned long r = 0; r < g.NonStdSurface.NumNonStdSurface(); ++r) {
    for (unsigned short k = 0; k < g.NonStdSurface[r].NumAxis; ++k) {
      g.NonStdSurface[r].Axis[k].QAxis = ZeroAxis();
      g.NonStdSurface[r].Axis[k].Qz = Zero3();
    }
  }
}

void VemoParamObjMakeParam::ExecMain() {
  // One input record and one output record serve every piece of every surface in turn.
  VemoParamCoreInfo0 in{};
  VemoParamCoreInfo1 out{};
  const VemoTopoN_Surface& surface = m_Src->Topo.Surface;
  // r counts the surfaces whose kind is not Standard, including kinds the switch skips, so it
  // names the right non-standard row: for Standard, NPolygon, Standard, PairNPolyU the n-gon gets
  // row 0 and the pair gets row 1.
  unsigned long r = 0;
  for (unsigned long s = 0; s < surface.NumSurface(); ++s) {
    switch (surface[s].SurfaceType) {
      case VemoElmObjInfo_SurfaceKind::Standard:
        ExecStandard(in, out, s);
        break;
      case VemoElmObjInfo_SurfaceKind::NPolygon:
        ExecNPolygon(in, out, s, r);
        break;
      case VemoElmObjInfo_SurfaceKind::PairNPolyU:
        ExecPairNPolyU(in, out, s, r);
        break;
      case VemoElmObjInfo_SurfaceKind::PairNPolyV:
        ExecPairNPolyV(in, out, s, r);
        break;
      case VemoElmObjInfo_SurfaceKind::PairNPolyUV:
        ExecPairNPolyUV(in, out, s, r);
        break;
      default:
        break;
    }
    if (surface[s].SurfaceType != VemoElmObjInfo_SurfaceKind::Standard) ++r;
  }
}

void VemoParamObjMakeParam::ExecStandard(VemoParamCoreInfo0& in, VemoParamCoreInfo1& out,
                                         unsigned long s) {
  ExecPiece(in, out, s, 0, VemoParamObjPiece::Standard);
}

// One core object serves every sub-quad of the surface.
void VemoParamObjMakeParam::ExecNPolygon(VemoParamCoreInfo0& in, VemoParamCoreInfo1& out,
                                         unsigned long s, unsigned long r) {
  // Example n = 5: pieces i = 0 to 4, one per vertex; piece 0 pairs curve 4 with curve 0 (see
  // VemoParamObjPiece::NPolygon).
  const unsigned short n = m_Src->Topo.Surface[s].NumSurfaceVertex;
  VemoParamCoreMakeParam core;
  for (unsigned short i = 0; i < n; ++i) {
    const VemoParamObjPiece piece = VemoParamObjPiece::NPolygon(i, n);
    m_ToCore.ObjToCore_Piece(s, r, piece, in);
    core.Exec(in, out);
    m_FromCore.ObjFromCore_Piece(s, r, piece, out, *m_Dst, *m_Info0);
  }
}

// The whole piece runs last: where it shares a whole side with a half, its cubic remains.
void VemoParamObjMakeParam::ExecPairNPolyU(VemoParamCoreInfo0& in, VemoParamCoreInfo1& out,
                                           unsigned long s, unsigned long r) {
  ExecPiece(in, out, s, r, VemoParamObjPiece::NPolyU_Left);
  ExecPiece(in, out, s, r, VemoParamObjPiece::NPolyU_Right);
  ExecPiece(in, out, s, r, VemoParamObjPiece::NPolyU_All);
}

void VemoParamObjMakeParam::ExecPairNPolyV(VemoParamCoreInfo0& in, VemoParamCoreInfo1& out,
                                           unsigned long s, unsigned long r) {
  // Same order as the U pair: the bottom and top halves first, then the whole piece last.
  ExecPiece(in, out, s, r, VemoParamObjPiece::NPolyV_Bottom);
  ExecPiece(in, out, s, r, VemoParamObjPiece::NPolyV_Top);
  ExecPiece(in, out, s, r, VemoParamObjPiece::NPolyV_All);
}

void VemoParamObjMakeParam::ExecPairNPolyUV(VemoParamCoreInfo0& in, VemoParamCoreInfo1& out,
                                            unsigned long s, unsigned long r) {
  // The halves of both split directions run before the whole piece, so here too the whole piece
  // writes last.
  ExecPiece(in, out, s, r, VemoParamObjPiece::NPolyUV_U_Left);
  ExecPiece(in, out, s, r, VemoParamObjPiece::NPolyUV_U_Right);
  ExecPiece(in, out, s, r, VemoParamObjPiece::NPolyUV_V_Bottom);
  ExecPiece(in, out, s, r, VemoParamObjPiece::NPolyUV_V_Top);
  ExecPiece(in, out, s, r, VemoParamObjPiece::NPolyUV_All);
}

void VemoParamObjMakeParam::ExecPiece(VemoParamCoreInfo0& in, VemoParamCoreInfo1& out,
                                      unsigned long s, unsigned long r, unsigned char piece) {
  // The same fixed table entry drives both input and output, so the slots that are read match the
  // slots that are written.
  m_ToCore.ObjToCore_Piece(s, r, VemoParamObjPiece::Fixed(piece), in);
  // A fresh core object is made for every piece, unlike the single one that ExecNPolygon reuses.
  VemoParamCoreMakeParam core;
  core.Exec(in, out);
  m_FromCore.ObjFromCore_Piece(s, r, VemoParamObjPiece::Fixed(piece), out, *m_Dst, *m_Info0);
}

void VemoParamObjMakeParam::Copy_EdgeOuter() {
  VemoElmObjDstGen_Edge& dst = m_Dst->Geom.Edge;
  const VemoElmObjSrcParam_Edge& src = m_Src->Geom.Edge;
  // Outer points pass through unchanged; the loop is bounded by dst's per-edge counts, which
  // PreProc set from the source topology.
  for (unsigned long e = 0; e < dst.NumEdge(); ++e) {
    for (unsigned short k = 0; k < dst.AryOuter()[e].NumV(); ++k) {
      dst[e].Outer[k] = src[e].Outer[k];
    }
  }
}

void VemoParamObjMakeParam::Copy_NonStdSurfaceExtPos() {
  const VemoTopoN_Surface& surface = m_Src->Topo.Surface;
  unsigned long r = 0;
  // r advances exactly as it does in ExecMain, once per surface of a kind other than Standard.
  for (unsigned long s = 0; s < surface.NumSurface(); ++s) {
    if (surface[s].SurfaceType == VemoElmObjInfo_SurfaceKind::Standard) continue;
    Copy_NonStdSurfaceExtPosMain(s, r);
    ++r;
  }
}

// An n-gon keeps its rim centres, radial midpoints and origin; a pair the centre of each split
// side.
void VemoParamObjMakeParam::Copy_NonStdSurfaceExtPosMain(unsigned long s, unsigned long r) {
  VemoVec3* pos = m_Dst->Geom.NonStdSurface[r].Pos;
  const VemoVec3* inner = m_Src->Geom.Surface[s].Inner;
  const unsigned short n = m_Src->Topo.Surface[s].NumSurfaceVertex;
  const unsigned char kind = m_Src->Topo.Surface[s].SurfaceType;
  // For n = 4 this writes 9 positions: 4 rim centres, 4 radial midpoints and the origin.
  if (kind == VemoElmObjInfo_SurfaceKind::NPolygon) {
    for (unsigned short i = 0; i < n; ++i) {
      pos[VemoElmObjInfo_NonStdSurfacePos::NPoly_RimCenter(i, n)] =
          inner[VemoElmObjInfo_SurfaceInner::NPoly_RimCenter_Pos(i, n)];
      pos[VemoElmObjInfo_NonStdSurfacePos::NPoly_RadMidIn(i, n)] =
          inner[VemoElmObjInfo_SurfaceInner::NPoly_RadMidIn_Pos(i, n)];
    }
    pos[VemoElmObjInfo_NonStdSurfacePos::NPoly_Origin(n)] =
        inner[VemoElmObjInfo_SurfaceInner::NPoly_Origin_Pos(n)];
    return;
  }
  // Kinds past the known range write nothing here, although Copy_NonStdSurfaceExtPos still gives
  // them a row number.
  if (kind >= VemoElmObjInfo_SurfaceKind::NumKind) return;
  for (unsigned short side = 0; side < 4; ++side) {
    // A side whose kCenterPos entry is gVemoNoByte has no centre position and is skipped.
    const unsigned char slot = VemoElmObjSideRule::kCenterPos[kind][side];
    if (slot == gVemoNoByte) continue;
    pos[slot] = inner[VemoElmObjSideRule::ExtensionSlot(kind, side, VemoElmObjSideRule::kCenter)];
  }
}

void VemoParamObjMakeParam::MakeQAxis_Edge() {
  VemoElmObjDstGen_Edge& dst = m_Dst->Geom.Edge;
  const VemoElmObjSrcParam_Edge& src = m_Src->Geom.Edge;
  for (unsigned long e = 0; e < dst.NumEdge(); ++e) {
    for (unsigned short j = 0; j < dst.AryAxis()[e].NumV(); ++j) {
      VemoElmObjDstGen_EdgeAxis& made = dst[e].Axis[j];
      const VemoElmObjSrcParam_EdgeAxisInfo& frame = src[e].Axis[j];
      made.EnableAxis = false;
      // A disabled source frame keeps the zero frame that PreProc left.
      if (!frame.EnableAxis) continue;
      made.QAxis = QAxisOf(frame.Axis);
      made.EnableAxis = true;
    }
  }
}

void VemoParamObjMakeParam::MakeQAxis_NonStdSurface() {
  VemoElmObjDstGen_NonStdSurface& dst = m_Dst->Geom.NonStdSurface;
  const VemoElmObjSrcParam_NonStdSurface& src = m_Src->Geom.NonStdSurface;
  for (unsigned long r = 0; r < dst.NumNonStdSurface(); ++r) {
    // Internal-curve frames carry no enable flag, so every one of the NumAxis frames gets a Q
    // frame.
    for (unsigned short k = 0; k < dst[r].NumAxis; ++k) {
      dst[r].Axis[k].QAxis = QAxisOf(src[r].Axis[k]);
    }
  }
}

// A surface that uses an edge reversed works in the negated frame, so its cubic enters the
// edge's frames negated. A smooth edge is never taken as open.
void VemoParamObjMakeParam::MakeQz_Edge() {
  const VemoTopoN_Edge& edges = m_Dst->Topo.Edge;
  for (unsigned long e = 0; e < edges.NumEdge(); ++e) {
    const VemoTopoN_EdgeOne& edge = edges[e];
    // Side 1 is tested first below, so an unsmooth edge with no surface on either side takes the
    // isOpen1 branch.
    const bool isOpen0 = edge.Side[0].SurfaceNo == gVemoNoElement;
    const bool isOpen1 = edge.Side[1].SurfaceNo == gVemoNoElement;
    if (edge.EdgeType == VemoElmObjInfo_EdgeKind::Std) {
      // A smooth edge first averages both rows into the left row and then copies that row to its
      // single non-crease frame.
      if (edge.IsSmooth) {
        AveQz_Edge_StdSmooth(e);
        CopyQz_Edge_StdSmooth(e);
      } else if (isOpen1) {
        CopyQz_Edge_StdSmooth(e);
      } else if (isOpen0) {
        CopyQz_Edge_StdOpenEdge1(e);
      } else {
        // Example: side 0 wrote row Left = c and side 1 wrote row Right = d; the left frame gets c
        // and the right frame gets -d.
        CopyQz_Edge_StdCrease(e);
      }
    } else if (edge.EdgeType == VemoElmObjInfo_EdgeKind::Ext) {
      // The flags steer which rows are averaged or copied; on a crease, a frame whose side wrote
      // nothing keeps zero.
      bool start[2], end[2], all[2];
      for (unsigned char side = 0; side < 2; ++side) {
        EnableQz_Edge_Ext(e, side, start[side], end[side], all[side]);
      }
      if (edge.IsSmooth) {
        AveQz_Edge_ExtSmooth(e, start, end, all);
        CopyQz_Edge_ExtSmooth(e);
      } else if (isOpen1) {
        CopyQz_Edge_ExtOpenEdge0(e, start[0], end[0], all[0]);
      } else if (isOpen0) {
        CopyQz_Edge_ExtOpenEdge1(e, start[1], end[1], all[1]);
      } else {
        CopyQz_Edge_ExtCrease(e, start, end, all);
      }
    }
  }
}

// A flag is set exactly when the side's surface wrote that piece's scratch row.
void VemoParamObjMakeParam::EnableQz_Edge_Ext(unsigned long e, unsigned char side, bool& start,
                                              bool& end, bool& all) const {
  start = end = all = false;
  const VemoTopoN_EdgeSide& edgeSide = m_Dst->Topo.Edge[e].Side[side];
  if (edgeSide.SurfaceNo == gVemoNoElement) return;
  const unsigned char kind = m_Dst->Topo.Surface[edgeSide.SurfaceNo].SurfaceType;
  // A split side is cut into start and end halves, so its surface writes both half rows; a whole
  // side writes the all row.
  start = end = VemoElmObjSideRule::IsSplitSide(kind, edgeSide.UnitNo);
  all = VemoElmObjSideRule::IsWholeSide(kind, edgeSide.UnitNo);
}

// Only an exchange object can bring a smooth edge with a side without surface; the side that
// has one then gives the cubic alone instead of being averaged with a row nobody wrote.
void VemoParamObjMakeParam::AveQz_Edge_StdSmooth(unsigned long e) {
  const VemoTopoN_EdgeOne& edge = m_Dst->Topo.Edge[e];
  VemoBezier3* row = m_Info0->Geom.Edge[e].Qz;
  // With no surface on side 1, the left row already holds side 0's cubic alone, so it stays as
  // written.
  if (edge.Side[1].SurfaceNo == gVemoNoElement) return;
  if (edge.Side[0].SurfaceNo == gVemoNoElement) {
    row[VemoElmObjInfo_EdgeQzTmp::Std_Crease_Left()] =
        Negated(row[VemoElmObjInfo_EdgeQzTmp::Std_Crease_Right()]);
    return;
  }
  // With surfaces on both sides, the left row becomes the average of the two cubics, taken in the
  // edge's direction.
  AveQz_EdgeMain(e, VemoElmObjInfo_EdgeQzTmp::Std_Crease_Left(),
                 VemoElmObjInfo_EdgeQzTmp::Std_Crease_Right());
}

void VemoParamObjMakeParam::AveQz_Edge_ExtSmooth(unsigned long e, const bool* start,
                                                 const bool* end, const bool* all) {
  VemoBezier3* row = m_Info0->Geom.Edge[e].Qz;
  // has[q][side] for piece q, where q = 0 is start, 1 is end and 2 is all, with rows 2q (left) and
  // 2q + 1 (right); q = 1 reads rows 2 and 3.
  const bool* has[kNumExtPiece] = {start, end, all};
  for (unsigned char q = 0; q < kNumExtPiece; ++q) {
    const unsigned char left = static_cast<unsigned char>(2 * q);
    const unsigned char right = static_cast<unsigned char>(2 * q + 1);
    // No branch is needed when only side 0 wrote the piece: its left row already stands alone.
    if (has[q][0] && has[q][1]) {
      AveQz_EdgeMain(e, left, right);
    } else if (has[q][1]) {
      row[left] = Negated(row[right]);
    }
  }
}

void VemoParamObjMakeParam::AveQz_EdgeMain(unsigned long e, unsigned char a, unsigned char b) {
  VemoBezier3* row = m_Info0->Geom.Edge[e].Qz;
  for (unsigned char c = 0; c < VemoBezier3::NumCtrl; ++c) {
    // Row b runs the other way, so subtracting it averages a with b negated: controls 4 and -2
    // give (4 - (-2)) * 0.5 = 3, the mean of 4 and 2.
    row[a][c] = (row[a][c] - row[b][c]) * 0.5;
  }
}

// Also the open edge whose surface is on side 0.
void VemoParamObjMakeParam::CopyQz_Edge_StdSmooth(unsigned long e) {
  // Row Left holds the average after AveQz_Edge_StdSmooth, or side 0's own cubic on an edge with
  // no surface on side 1.
  m_Dst->Geom.Edge[e].Axis[VemoElmObjInfo_EdgeAxis::Std_NonCrease()].Qz =
      m_Info0->Geom.Edge[e].Qz[VemoElmObjInfo_EdgeQzTmp::Std_Crease_Left()];
}

void VemoParamObjMakeParam::CopyQz_Edge_StdOpenEdge1(unsigned long e) {
  // Only side 1's surface wrote, and it wrote in the reversed direction; negating the cubic brings
  // it into the edge's direction.
  m_Dst->Geom.Edge[e].Axis[VemoElmObjInfo_EdgeAxis::Std_NonCrease()].Qz =
      Negated(m_Info0->Geom.Edge[e].Qz[VemoElmObjInfo_EdgeQzTmp::Std_Crease_Right()]);
}

void VemoParamObjMakeParam::CopyQz_Edge_StdCrease(unsigned long e) {
  VemoElmObjDstGen_EdgeAxis* axis = m_Dst->Geom.Edge[e].Axis;
  const VemoBezier3* row = m_Info0->Geom.Edge[e].Qz;
  axis[VemoElmObjInfo_EdgeAxis::Std_Crease_Left()].Qz =
      row[VemoElmObjInfo_EdgeQzTmp::Std_Crease_Left()];
  // The right row was written by the surface that runs the edge reversed, so it is negated into
  // the edge's frame.
  axis[VemoElmObjInfo_EdgeAxis::Std_Crease_Right()].Qz =
      Negated(row[VemoElmObjInfo_EdgeQzTmp::Std_Crease_Right()]);
}

void VemoParamObjMakeParam::CopyQz_Edge_ExtSmooth(unsigned long e) {
  VemoElmObjDstGen_EdgeAxis* axis = m_Dst->Geom.Edge[e].Axis;
  const VemoBezier3* row = m_Info0->Geom.Edge[e].Qz;
  // All three left rows are read whatever the flags say; a piece that neither side wrote still
  // holds the zero row from the scratch reset.
  axis[VemoElmObjInfo_EdgeAxis::Ext_Start_NonCrease()].Qz =
      row[VemoElmObjInfo_EdgeQzTmp::Ext_Start_Crease_Left()];
  axis[VemoElmObjInfo_EdgeAxis::Ext_End_NonCrease()].Qz =
      row[VemoElmObjInfo_EdgeQzTmp::Ext_End_Crease_Left()];
  axis[VemoElmObjInfo_EdgeAxis::Ext_All_NonCrease()].Qz =
      row[VemoElmObjInfo_EdgeQzTmp::Ext_All_Crease_Left()];
}

void VemoParamObjMakeParam::CopyQz_Edge_ExtCrease(unsigned long e, const bool* start,
                                                  const bool* end, const bool* all) {
  VemoElmObjDstGen_EdgeAxis* axis = m_Dst->Geom.Edge[e].Axis;
  const VemoBezier3* row = m_Info0->Geom.Edge[e].Qz;
  const bool* has[kNumExtPiece] = {start, end, all};
  for (unsigned char q = 0; q < kNumExtPiece; ++q) {
    const unsigned char left = static_cast<unsigned char>(2 * q);
    const unsigned char right = static_cast<unsigned char>(2 * q + 1);
    // Here crease frames are numbered like the rows: frame 2q takes left row 2q, and frame 2q + 1
    // takes right row 2q + 1 negated.
    if (has[q][0]) axis[left].Qz = row[left];
    if (has[q][1]) axis[right].Qz = Negated(row[right]);
  }
}

void VemoParamObjMakeParam::CopyQz_Edge_ExtOpenEdge0(unsigned long e, bool start, bool end,
                                                     bool all) {
  VemoElmObjDstGen_EdgeAxis* axis = m_Dst->Geom.Edge[e].Axis;
  const VemoBezier3* row = m_Info0->Geom.Edge[e].Qz;
  // Called when side 1 has no surface: non-crease frame q takes side 0's left row 2q, so q = 2
  // (all) reads row 4.
  const bool has[kNumExtPiece] = {start, end, all};
  for (unsigned char q = 0; q < kNumExtPiece; ++q) {
    if (has[q]) axis[q].Qz = row[2 * q];
  }
}

void VemoParamObjMakeParam::CopyQz_Edge_ExtOpenEdge1(unsigned long e, bool start, bool end,
                                                     bool all) {
  VemoElmObjDstGen_EdgeAxis* axis = m_Dst->Geom.Edge[e].Axis;
  const VemoBezier3* row = m_Info0->Geom.Edge[e].Qz;
  const bool has[kNumExtPiece] = {start, end, all};
  for (unsigned char q = 0; q < kNumExtPiece; ++q) {
    // Called when side 0 has no surface: frame q takes side 1's right row 2q + 1, negated; q = 1
    // reads row 3.
    if (has[q]) axis[q].Qz = Negated(row[2 * q + 1]);
  }
}

// Every internal curve k (n of an n-gon, one per split direction of a pair) has frame k and
// the scratch rows 2k and 2k + 1 of its two sides, in every kind.
void VemoParamObjMakeParam::MakeQz_NonStdSurface() {
  const VemoTopoN_Surface& surface = m_Dst->Topo.Surface;
  unsigned long r = 0;
  for (unsigned long s = 0; s < surface.NumSurface(); ++s) {
    const unsigned char kind = surface[s].SurfaceType;
    if (!VemoElmObjInfo_SlotCount::IsNonStdSurface(kind)) continue;
    // An out-of-range kind gives no curves but still advances r below.
    const unsigned short numCurve =
        kind < VemoElmObjInfo_SurfaceKind::NumKind
            ? VemoElmObjInfo_SlotCount::NumNonStdAxis(kind, surface[s].NumSurfaceVertex)
            : 0;
    for (unsigned short k = 0; k < numCurve; ++k) {
      // The average comes first and the copy second, so the copy reads the averaged side-0 row.
      AveQz_NonStdSurfaceMain(r, VemoElmObjInfo_NonStdSurfaceQzTmp::QzNo_Curve(k, 0),
                              VemoElmObjInfo_NonStdSurfaceQzTmp::QzNo_Curve(k, 1));
      CopyQz_NonStdSurfaceMain(r, VemoElmObjInfo_NonStdSurfaceAxis::AxisNo_Curve(k),
                               VemoElmObjInfo_NonStdSurfaceQzTmp::QzNo_Curve(k, 0));
    }
    ++r;
  }
}

void VemoParamObjMakeParam::AveQz_NonStdSurfaceMain(unsigned long r, unsigned short a,
                                                    unsigned short b) {
  // Unlike the edges, there is no one-sided fallback here: the two rows are always averaged.
  VemoBezier3* row = m_Info0->Geom.NonStdSurface[r].Qz;
  for (unsigned char c = 0; c < VemoBezier3::NumCtrl; ++c) {
    row[a][c] = (row[a][c] - row[b][c]) * 0.5;
  }
}

void VemoParamObjMakeParam::CopyQz_NonStdSurfaceMain(unsigned long r, unsigned short axis,
                                                     unsigned short row) {
  m_Dst->Geom.NonStdSurface[r].Axis[axis].Qz = m_Info0->Geom.NonStdSurface[r].Qz[row];
}
