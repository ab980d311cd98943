// VemoParamObjPiece: the tables that cut every surface kind into four-sided core pieces for the
// parameter maker: per piece its corners, what each side lies on (a part of an edge or an
// internal curve, and in which direction), the inner slots of its cross vectors, and the
// parameter slots its results go to. The piece input and the piece output read the same table.
#pragma once

#include "elements/VemoTopoN_Edge.h"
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
 public:
  static constexpr unsigned char NumSide = 4;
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

  // The side kind a whole side takes on an edge of kind edgeType; other kinds unchanged.
  static unsigned char EdgeSideKind(unsigned char kind, unsigned char edgeType);
  // The frame of an edge side: on a smooth or open edge, and on a crease edge with surfaces on
  // both sides (where each side has its own frame); rev: the surface runs against the edge.
  static unsigned char NonCreaseAxisNo(unsigned char kind, bool rev);
  static unsigned char CreaseAxisNo(unsigned char kind, bool rev);
  // The edge's scratch Qz row that an edge side writes.
  static unsigned char EdgeQzNo(unsigned char kind, bool rev);
  // Smooth, or open (a side without surface): one frame per piece.
  static bool IsNonCrease(const VemoTopoN_EdgeOne& edge);

  // Halves of a pair surface on a crease edge take the whole edge's frame when theirs is
  // disabled.
  bool IsPair;
  VemoParamObjPiece_Corner Corner[NumSide];
  VemoParamObjPiece_Side Side[NumSide];
  unsigned char Param[NumSide];  // surface-parameter slots of sides 0 to 3
};
