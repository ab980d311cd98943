// VemoParamObjPiece: the tables that cut every surface kind into four-sided core pieces for the
// parameter maker: per piece its corners, what each side lies on (a part of an edge or an
// internal curve, and in which direction), the inner slots of its cross vectors, and the
// parameter slots its results go to; and per kind of edge side the outer points, frames and
// scratch rows it uses. The piece input and the piece output read the same tables.
#pragma once

#include "elements/VemoElmObjInfo_EdgeAxis.h"
#include "elements/VemoElmObjInfo_EdgeOuter.h"
#include "elements/VemoElmObjInfo_EdgeQzTmp.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoTopoN_Edge.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoExport.h"

// One corner of a piece. Plain record.
class ORVALT_SDK_API VemoParamObjPiece_Corner {
 public:
  enum : unsigned char {
    Vertex,  // the vertex at surface corner Unit
    Center,  // the centre of the edge of surface side Unit
    Origin   // the origin of an n-gon
  };
  unsigned char Kind;
  unsigned short Unit;
};

// One side of a piece. Plain record.
class ORVALT_SDK_API VemoParamObjPiece_Side {
 public:
  enum : unsigned char {
    StartHalf,      // from a surface corner to the centre of an extended edge
    EndHalf,        // from the centre of an extended edge to a surface corner
    WholeExt,       // a whole extended edge, its two halves taken as one cubic
    WholeStd,       // a whole standard edge
    WholeByType,    // a whole edge, standard or extended by its EdgeType
    CurveForward,   // an internal curve in its own direction
    CurveReversed,  // an internal curve against it
    NoSide = 0xFF   // what WholeByType gives on an edge of another kind
  };
  unsigned char Kind;
  unsigned short Unit;          // edge sides: the surface side whose edge the side lies on
  unsigned short Axis;          // curve sides: the curve's frame in the non-standard row
  unsigned char CurveInner[2];  // curve sides: inner slots of the curve's middle control points
  unsigned short QzRow;         // curve sides: the non-standard scratch row of this side
  unsigned char Cross[2];       // inner slots of the cross vectors at 1/3 and 2/3
  bool IsCrossDouble;           // those two vectors are doubled

  bool IsCurve() const { return Kind == CurveForward || Kind == CurveReversed; }
  bool IsHalf() const { return Kind == StartHalf || Kind == EndHalf; }
};

class ORVALT_SDK_API VemoParamObjPiece {
  using PieceSide = VemoParamObjPiece_Side;
  using Axis = VemoElmObjInfo_EdgeAxis;
  using QzTmp = VemoElmObjInfo_EdgeQzTmp;
  using Outer = VemoElmObjInfo_EdgeOuter;

 public:
  static constexpr unsigned char NumSide = 4;

  // The tables of edge sides, indexed by side kind (StartHalf to WholeStd) and [rev]: whether
  // the surface runs against the edge.
  static constexpr unsigned char NumEdgeSideKind = PieceSide::WholeStd + 1;
  // The side kind a whole side takes on an edge of each edge kind.
  static constexpr unsigned char kWholeByType[VemoElmObjInfo_EdgeKind::NumKind] = {
      PieceSide::WholeStd, PieceSide::WholeExt};
  // The outer control points at the side's start and end, in the surface's direction. A whole
  // extended side doubles them against its corners.
  static constexpr unsigned char kOuterNo[NumEdgeSideKind][2][2] = {
      {{Outer::Ext_Start_Pos(), Outer::Ext_StartMid_Pos()},
       {Outer::Ext_End_Pos(), Outer::Ext_EndMid_Pos()}},
      {{Outer::Ext_EndMid_Pos(), Outer::Ext_End_Pos()},
       {Outer::Ext_StartMid_Pos(), Outer::Ext_Start_Pos()}},
      {{Outer::Ext_Start_Pos(), Outer::Ext_End_Pos()},
       {Outer::Ext_End_Pos(), Outer::Ext_Start_Pos()}},
      {{Outer::Std_Start_Pos(), Outer::Std_End_Pos()},
       {Outer::Std_End_Pos(), Outer::Std_Start_Pos()}}};
  static constexpr unsigned char kNonCreaseAxisNo[NumEdgeSideKind][2] = {
      {Axis::Ext_Start_NonCrease(), Axis::Ext_End_NonCrease()},
      {Axis::Ext_End_NonCrease(), Axis::Ext_Start_NonCrease()},
      {Axis::Ext_All_NonCrease(), Axis::Ext_All_NonCrease()},
      {Axis::Std_NonCrease(), Axis::Std_NonCrease()}};
  // On a crease the side runs along the edge's left side, or reversed along its right side.
  static constexpr unsigned char kCreaseAxisNo[NumEdgeSideKind][2] = {
      {Axis::Ext_Start_Crease_Left(), Axis::Ext_End_Crease_Right()},
      {Axis::Ext_End_Crease_Left(), Axis::Ext_Start_Crease_Right()},
      {Axis::Ext_All_Crease_Left(), Axis::Ext_All_Crease_Right()},
      {Axis::Std_Crease_Left(), Axis::Std_Crease_Right()}};
  static constexpr unsigned char kEdgeQzNo[NumEdgeSideKind][2] = {
      {QzTmp::Ext_Start_Crease_Left(), QzTmp::Ext_End_Crease_Right()},
      {QzTmp::Ext_End_Crease_Left(), QzTmp::Ext_Start_Crease_Right()},
      {QzTmp::Ext_All_Crease_Left(), QzTmp::Ext_All_Crease_Right()},
      {QzTmp::Std_Crease_Left(), QzTmp::Std_Crease_Right()}};
  // The pieces of fixed shape, in the order the driver runs them per surface kind.
  enum : unsigned char {
    Standard,
    NPolyU_Left,
    NPolyU_Right,
    NPolyU_All,
    NPolyV_Bottom,
    NPolyV_Top,
    NPolyV_All,
    NPolyUV_U_Left,
    NPolyUV_U_Right,
    NPolyUV_V_Bottom,
    NPolyUV_V_Top,
    NPolyUV_All,
    NumFixed
  };

  // The piece of a fixed kind (below NumFixed).
  static const VemoParamObjPiece& Fixed(unsigned char kind);
  // Sub-quad i of an n-gon: corners origin, centre of side i-1, vertex i, centre of side i.
  static VemoParamObjPiece NPolygon(unsigned short i, unsigned short n);

  // The side kind a whole side takes on an edge of kind edgeType (NoSide for an unknown one);
  // other kinds unchanged.
  static constexpr unsigned char EdgeSideKind(unsigned char kind, unsigned char edgeType) {
    if (kind != PieceSide::WholeByType) return kind;
    if (edgeType >= VemoElmObjInfo_EdgeKind::NumKind) return PieceSide::NoSide;
    return kWholeByType[edgeType];
  }
  // The frame of an edge side: on a smooth or open edge, and on a crease edge with surfaces on
  // both sides (where each side has its own frame); rev: the surface runs against the edge.
  // gVemoNoByte for a kind that is not an edge side.
  static constexpr unsigned char NonCreaseAxisNo(unsigned char kind, bool rev) {
    return kind < NumEdgeSideKind ? kNonCreaseAxisNo[kind][rev ? 1 : 0] : gVemoNoByte;
  }
  static constexpr unsigned char CreaseAxisNo(unsigned char kind, bool rev) {
    return kind < NumEdgeSideKind ? kCreaseAxisNo[kind][rev ? 1 : 0] : gVemoNoByte;
  }
  // The edge's scratch Qz row that an edge side writes.
  static constexpr unsigned char EdgeQzNo(unsigned char kind, bool rev) {
    return kind < NumEdgeSideKind ? kEdgeQzNo[kind][rev ? 1 : 0] : gVemoNoByte;
  }
  // Smooth, or open (a side without surface): one frame per piece.
  static bool IsNonCrease(const VemoTopoN_EdgeOne& edge);

  // Halves of a pair surface on a crease edge take the whole edge's frame when theirs is
  // disabled.
  bool IsPair;
  VemoParamObjPiece_Corner Corner[NumSide];
  VemoParamObjPiece_Side Side[NumSide];
  unsigned char Param[NumSide];  // surface-parameter slots of sides 0 to 3
};
