// Quad piece input: corners, sides and cross vectors of one core piece from the patch source.
#include "patch/VemoParamObjToCore.h"

#include "elements/VemoElmObjInfo_EdgeAxis.h"
#include "elements/VemoElmObjInfo_EdgeOuter.h"
#include "elements/VemoElmObjInfo_SurfaceInner.h"

namespace {

// Flips both the main and the sub axis of a frame, so that a frame stored in the edge's or curve's
// own direction points along the surface when the surface runs against it.
VemoAxis2 Negated(const VemoAxis2& a) { return VemoAxis2(-a.MainAxis(), -a.SubAxis()); }

// corner + 2 (point - corner): the control point of the two halves joined into one cubic.
VemoVec3 Doubled(const VemoVec3& corner, const VemoVec3& point) {
  // Example: corner (1,0,0) and point (2,1,0) give leg (1,1,0), doubled to (2,2,0), and the result
  // (3,2,0).
  VemoVec3 leg = point - corner;
  leg *= 2.0;
  return corner + leg;
}

}  // namespace

// Only a pointer to src is kept and every method reads through m_Src, so src must outlive this
// object.
VemoParamObjToCore::VemoParamObjToCore(const VemoElmObjSrcParam_Object& src) : m_Src(&src) {}

// The piece index r is read only by curve sides, through NonStdSurface[r]; the standard piece is
// given 0.
void VemoParamObjToCore::ObjToCore_Standard(unsigned long s, VemoParamCoreInfo0& in) const {
  ObjToCore_Piece(s, 0, VemoParamObjPiece::Fixed(VemoParamObjPiece::Standard), in);
}

void VemoParamObjToCore::ObjToCore_NPolygon(unsigned long s, unsigned short i, unsigned long r,
                                            VemoParamCoreInfo0& in) const {
  // The n-gon piece is built by value on each call from i and the surface's vertex count.
  ObjToCore_Piece(s, r, VemoParamObjPiece::NPolygon(i, m_Src->Topo.Surface[s].NumSurfaceVertex),
                  in);
}

void VemoParamObjToCore::ObjToCore_NPolyU_Left(unsigned long s, unsigned long r,
                                               VemoParamCoreInfo0& in) const {
  ObjToCore_Piece(s, r, VemoParamObjPiece::Fixed(VemoParamObjPiece::NPolyU_Left), in);
}
void VemoParamObjToCore::ObjToCore_NPolyU_Right(unsigned long s, unsigned long r,
                                                VemoParamCoreInfo0& in) const {
  ObjToCore_Piece(s, r, VemoParamObjPiece::Fixed(VemoParamObjPiece::NPolyU_Right), in);
}
void VemoParamObjToCore::ObjToCore_NPolyU_All(unsigned long s, unsigned long r,
                                              VemoParamCoreInfo0& in) const {
  ObjToCore_Piece(s, r, VemoParamObjPiece::Fixed(VemoParamObjPiece::NPolyU_All), in);
}
void VemoParamObjToCore::ObjToCore_NPolyV_Bottom(unsigned long s, unsigned long r,
                                                 VemoParamCoreInfo0& in) const {
  ObjToCore_Piece(s, r, VemoParamObjPiece::Fixed(VemoParamObjPiece::NPolyV_Bottom), in);
}
void VemoParamObjToCore::ObjToCore_NPolyV_Top(unsigned long s, unsigned long r,
                                              VemoParamCoreInfo0& in) const {
  ObjToCore_Piece(s, r, VemoParamObjPiece::Fixed(VemoParamObjPiece::NPolyV_Top), in);
}
void VemoParamObjToCore::ObjToCore_NPolyV_All(unsigned long s, unsigned long r,
                                              VemoParamCoreInfo0& in) const {
  ObjToCore_Piece(s, r, VemoParamObjPiece::Fixed(VemoParamObjPiece::NPolyV_All), in);
}
void VemoParamObjToCore::ObjToCore_NPolyUV_U_Left(unsigned long s, unsigned long r,
                                                  VemoParamCoreInfo0& in) const {
  ObjToCore_Piece(s, r, VemoParamObjPiece::Fixed(VemoParamObjPiece::NPolyUV_U_Left), in);
}
void VemoParamObjToCore::ObjToCore_NPolyUV_U_Right(unsigned long s, unsigned long r,
                                                   VemoParamCoreInfo0& in) const {
  ObjToCore_Piece(s, r, VemoParamObjPiece::Fixed(VemoParamObjPiece::NPolyUV_U_Right), in);
}
void VemoParamObjToCore::ObjToCore_NPolyUV_V_Bottom(unsigned long s, unsigned long r,
                                                    VemoParamCoreInfo0& in) const {
  ObjToCore_Piece(s, r, VemoParamObjPiece::Fixed(VemoParamObjPiece::NPolyUV_V_Bottom), in);
}
void VemoParamObjToCore::ObjToCore_NPolyUV_V_Top(unsigned long s, unsigned long r,
                                                 VemoParamCoreInfo0& in) const {
  ObjToCore_Piece(s, r, VemoParamObjPiece::Fixed(VemoParamObjPiece::NPolyUV_V_Top), in);
}
void VemoParamObjToCore::ObjToCore_NPolyUV_All(unsigned long s, unsigned long r,
                                               VemoParamCoreInfo0& in) const {
  ObjToCore_Piece(s, r, VemoParamObjPiece::Fixed(VemoParamObjPiece::NPolyUV_All), in);
}

void VemoParamObjToCore::ObjToCore_Piece(unsigned long s, unsigned long r,
                                         const VemoParamObjPiece& piece,
                                         VemoParamCoreInfo0& in) const {
  // The order is required: the vertex step fills in.Pos, the edge step reads in.Pos to double
  // whole extended sides, and the surface step reads both in.Pos and in.Side[].Outer to build the
  // cross vectors.
  ObjToCore_Vertex(s, piece, in);
  ObjToCore_Edge(s, r, piece, in);
  ObjToCore_Surface(s, piece, in);
}

void VemoParamObjToCore::ObjToCore_Vertex(unsigned long s, const VemoParamObjPiece& piece,
                                          VemoParamCoreInfo0& in) const {
  const VemoTopoN_SurfaceOne& surface = m_Src->Topo.Surface[s];
  for (unsigned char k = 0; k < VemoParamObjPiece::NumSide; ++k) {
    const VemoParamObjPiece_Corner& c = piece.Corner[k];
    switch (c.Kind) {
      case VemoParamObjPiece_Corner::Vertex:
        // Unit indexes the surface's own units, and the corner takes that unit's vertex position
        // from the topology.
        in.Pos[k] = m_Src->Topo.Vertex[surface.Unit[c.Unit].VertexNo].Pos;
        break;
      case VemoParamObjPiece_Corner::Center:
        in.Pos[k] = m_Src->Geom.Edge[surface.Unit[c.Unit].EdgeNo]
                        .Outer[VemoElmObjInfo_EdgeOuter::Ext_Center_Pos()];
        break;
      // Origin, and any kind value besides Vertex and Center, takes the n-gon origin point stored
      // among the surface's inner points.
      default:
        in.Pos[k] =
            m_Src->Geom.Surface[s]
                .Inner[VemoElmObjInfo_SurfaceInner::NPoly_Origin_Pos(surface.NumSurfaceVertex)];
        break;
    }
  }
}

void VemoParamObjToCore::ObjToCore_Edge(unsigned long s, unsigned long r,
                                        const VemoParamObjPiece& piece,
                                        VemoParamCoreInfo0& in) const {
  for (unsigned char k = 0; k < VemoParamObjPiece::NumSide; ++k) {
    const VemoParamObjPiece_Side& side = piece.Side[k];
    if (side.IsCurve()) {
      CurveSide(s, r, side, in.Side[k]);
    } else {
      // Side k runs from corner k to corner k+1, wrapping so that side 3 ends at corner 0; these
      // two corners are what WholeExt doubles against.
      EdgeSide(s, piece.IsPair, side, in.Pos[k], in.Pos[(k + 1) % VemoParamObjPiece::NumSide],
               in.Side[k]);
    }
  }
}

void VemoParamObjToCore::EdgeSide(unsigned long s, bool isPair, const VemoParamObjPiece_Side& side,
                                  const VemoVec3& a, const VemoVec3& b,
                                  VemoParamCoreInfo0_SideOne& out) const {
  const VemoTopoN_SurfaceUnit& unit = m_Src->Topo.Surface[s].Unit[side.Unit];
  const VemoTopoN_EdgeOne& edge = m_Src->Topo.Edge[unit.EdgeNo];
  const VemoElmObjSrcParam_EdgeOne& geom = m_Src->Geom.Edge[unit.EdgeNo];
  const bool rev = unit.IsRevEdge;
  const VemoVec3* o = geom.Outer;
  // IsSmooth is written before the kind check, so a side that turns out to be NoSide gets only
  // this field, and its Outer and Axis keep whatever they held.
  out.IsSmooth = edge.IsSmooth;
  const unsigned char kind = VemoParamObjPiece::EdgeSideKind(side.Kind, edge.EdgeType);
  // NoSide (0xFF), and the curve kinds, lie past WholeStd and return here.
  if (kind >= VemoParamObjPiece::NumEdgeSideKind) return;
  const unsigned char* outerNo = VemoParamObjPiece::kOuterNo[kind][rev ? 1 : 0];
  // For WholeExt the table gives the half-edge control points, which sit against the corners;
  // doubling them against a and b turns the two halves into the control points of a single cubic.
  if (kind == VemoParamObjPiece_Side::WholeExt) {
    out.Outer[0] = Doubled(a, o[outerNo[0]]);
    out.Outer[1] = Doubled(b, o[outerNo[1]]);
  } else {
    out.Outer[0] = o[outerNo[0]];
    out.Outer[1] = o[outerNo[1]];
  }
  const bool isCrease = !VemoParamObjPiece::IsNonCrease(edge);
  // A crease edge has a left and a right frame per side, so rev chooses between them; a smooth or
  // open edge has a single frame per side kind.
  unsigned char j = isCrease ? VemoParamObjPiece::CreaseAxisNo(kind, rev)
                             : VemoParamObjPiece::NonCreaseAxisNo(kind, rev);
  // A half side of a pair surface on a crease falls back to the whole extended edge's crease
  // frame, left or right by rev, when its own half frame has EnableAxis off.
  if (isPair && isCrease && side.IsHalf() && !geom.Axis[j].EnableAxis) {
    j = rev ? VemoElmObjInfo_EdgeAxis::Ext_All_Crease_Right()
            : VemoElmObjInfo_EdgeAxis::Ext_All_Crease_Left();
  }
  // The stored frame follows the edge, so it is negated when the surface runs against the edge.
  out.Axis = rev ? Negated(geom.Axis[j].Axis) : geom.Axis[j].Axis;
}

void VemoParamObjToCore::CurveSide(unsigned long s, unsigned long r,
                                   const VemoParamObjPiece_Side& side,
                                   VemoParamCoreInfo0_SideOne& out) const {
  const VemoVec3* inner = m_Src->Geom.Surface[s].Inner;
  const VemoAxis2& axis = m_Src->Geom.NonStdSurface[r].Axis[side.Axis];
  const bool rev = side.Kind == VemoParamObjPiece_Side::CurveReversed;
  // A reversed curve swaps its two inner slots, so Outer[0] is always the control point nearer the
  // side's start in the piece's direction.
  out.Outer[0] = inner[side.CurveInner[rev ? 1 : 0]];
  out.Outer[1] = inner[side.CurveInner[rev ? 0 : 1]];
  out.Axis = rev ? Negated(axis) : axis;
  // An internal curve lies inside the surface, so its side is marked smooth.
  out.IsSmooth = true;
}

void VemoParamObjToCore::ObjToCore_Surface(unsigned long s, const VemoParamObjPiece& piece,
                                           VemoParamCoreInfo0& in) const {
  const VemoVec3* inner = m_Src->Geom.Surface[s].Inner;
  for (unsigned char k = 0; k < VemoParamObjPiece::NumSide; ++k) {
    const VemoParamObjPiece_Side& side = piece.Side[k];
    const unsigned char next = (k + 1) % VemoParamObjPiece::NumSide;
    // NumSide - 1 is added rather than 1 subtracted to avoid unsigned wrap: at k = 0 this gives (0
    // + 3) % 4 = 3.
    const unsigned char prev = (k + VemoParamObjPiece::NumSide - 1) % VemoParamObjPiece::NumSide;
    VemoVec3* cross = in.CrossVec[k];
    // Side prev ends at corner k, so its Outer[1] minus Pos[k] is the tangent at corner k along
    // that side, pointing back into it.
    cross[0] = in.Side[prev].Outer[1] - in.Pos[k];
    for (unsigned char m = 0; m < 2; ++m) {
      // The middle cross vectors are inner points of the surface, read directly from the slots the
      // piece names.
      cross[1 + m] = inner[side.Cross[m]];
      if (side.IsCrossDouble) cross[1 + m] *= 2.0;
    }
    // Side next starts at corner next, so this is its start tangent, measured from that corner;
    // for k = 0, next is 1.
    cross[3] = in.Side[next].Outer[0] - in.Pos[next];
  }
}
