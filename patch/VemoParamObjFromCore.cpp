// Piece output: parameters into the made-parameters object, Qz cubics into the scratch rows.
#include "patch/VemoParamObjFromCore.h"

#include "foundation/VemoConst.h"

namespace {}  // namespace

// A standard surface has no non-standard row, so it passes 0 as r; r is read only for sides the
// piece table marks as lying on an internal curve, in the second loop of ObjFromCore_Qz.
void VemoParamObjFromCore::ObjFromCore_Standard(unsigned long s, const VemoParamCoreInfo1& out,
                                                VemoElmObjDstGen_Object& dst,
                                                VemoParamObjInfo0_Object& qz) const {
  ObjFromCore_Piece(s, 0, VemoParamObjPiece::Fixed(VemoParamObjPiece::Standard), out, dst, qz);
}

// The table for sub-quad i is built from the vertex count of surface s in dst's topology, so that
// topology must already hold surface s.
void VemoParamObjFromCore::ObjFromCore_NPolygon(unsigned long s, unsigned short i, unsigned long r,
                                                const VemoParamCoreInfo1& out,
                                                VemoElmObjDstGen_Object& dst,
                                                VemoParamObjInfo0_Object& qz) const {
  ObjFromCore_Piece(s, r, VemoParamObjPiece::NPolygon(i, dst.Topo.Surface[s].NumSurfaceVertex), out,
                    dst, qz);
}

// Each fixed-table entry point differs from the others only in the piece table it selects;
// everything else goes through ObjFromCore_Piece.
void VemoParamObjFromCore::ObjFromCore_NPolyU_Left(unsigned long s, unsigned long r,
                                                   const VemoParamCoreInfo1& out,
                                                   VemoElmObjDstGen_Object& dst,
                                                   VemoParamObjInfo0_Object& qz) const {
  ObjFromCore_Piece(s, r, VemoParamObjPiece::Fixed(VemoParamObjPiece::NPolyU_Left), out, dst, qz);
}
void VemoParamObjFromCore::ObjFromCore_NPolyU_Right(unsigned long s, unsigned long r,
                                                    const VemoParamCoreInfo1& out,
                                                    VemoElmObjDstGen_Object& dst,
                                                    VemoParamObjInfo0_Object& qz) const {
  ObjFromCore_Piece(s, r, VemoParamObjPiece::Fixed(VemoParamObjPiece::NPolyU_Right), out, dst, qz);
}
void VemoParamObjFromCore::ObjFromCore_NPolyU_All(unsigned long s, unsigned long r,
                                                  const VemoParamCoreInfo1& out,
                                                  VemoElmObjDstGen_Object& dst,
                                                  VemoParamObjInfo0_Object& qz) const {
  ObjFromCore_Piece(s, r, VemoParamObjPiece::Fixed(VemoParamObjPiece::NPolyU_All), out, dst, qz);
}
void VemoParamObjFromCore::ObjFromCore_NPolyV_Bottom(unsigned long s, unsigned long r,
                                                     const VemoParamCoreInfo1& out,
                                                     VemoElmObjDstGen_Object& dst,
                                                     VemoParamObjInfo0_Object& qz) const {
  ObjFromCore_Piece(s, r, VemoParamObjPiece::Fixed(VemoParamObjPiece::NPolyV_Bottom), out, dst, qz);
}
void VemoParamObjFromCore::ObjFromCore_NPolyV_Top(unsigned long s, unsigned long r,
                                                  const VemoParamCoreInfo1& out,
                                                  VemoElmObjDstGen_Object& dst,
                                                  VemoParamObjInfo0_Object& qz) const {
  ObjFromCore_Piece(s, r, VemoParamObjPiece::Fixed(VemoParamObjPiece::NPolyV_Top), out, dst, qz);
}
void VemoParamObjFromCore::ObjFromCore_NPolyV_All(unsigned long s, unsigned long r,
                                                  const VemoParamCoreInfo1& out,
                                                  VemoElmObjDstGen_Object& dst,
                                                  VemoParamObjInfo0_Object& qz) const {
  ObjFromCore_Piece(s, r, VemoParamObjPiece::Fixed(VemoParamObjPiece::NPolyV_All), out, dst, qz);
}
void VemoParamObjFromCore::ObjFromCore_NPolyUV_U_Left(unsigned long s, unsigned long r,
                                                      const VemoParamCoreInfo1& out,
                                                      VemoElmObjDstGen_Object& dst,
                                                      VemoParamObjInfo0_Object& qz) const {
  ObjFromCore_Piece(s, r, VemoParamObjPiece::Fixed(VemoParamObjPiece::NPolyUV_U_Left), out, dst,
                    qz);
}
void VemoParamObjFromCore::ObjFromCore_NPolyUV_U_Right(unsigned long s, unsigned long r,
                                                       const VemoParamCoreInfo1& out,
                                                       VemoElmObjDstGen_Object& dst,
                                                       VemoParamObjInfo0_Object& qz) const {
  ObjFromCore_Piece(s, r, VemoParamObjPiece::Fixed(VemoParamObjPiece::NPolyUV_U_Right), out, dst,
                    qz);
}
void VemoParamObjFromCore::ObjFromCore_NPolyUV_V_Bottom(unsigned long s, unsigned long r,
                                                        const VemoParamCoreInfo1& out,
                                                        VemoElmObjDstGen_Object& dst,
                                                        VemoParamObjInfo0_Object& qz) const {
  ObjFromCore_Piece(s, r, VemoParamObjPiece::Fixed(VemoParamObjPiece::NPolyUV_V_Bottom), out, dst,
                    qz);
}
void VemoParamObjFromCore::ObjFromCore_NPolyUV_V_Top(unsigned long s, unsigned long r,
                                                     const VemoParamCoreInfo1& out,
                                                     VemoElmObjDstGen_Object& dst,
                                                     VemoParamObjInfo0_Object& qz) const {
  ObjFromCore_Piece(s, r, VemoParamObjPiece::Fixed(VemoParamObjPiece::NPolyUV_V_Top), out, dst, qz);
}
void VemoParamObjFromCore::ObjFromCore_NPolyUV_All(unsigned long s, unsigned long r,
                                                   const VemoParamCoreInfo1& out,
                                                   VemoElmObjDstGen_Object& dst,
                                                   VemoParamObjInfo0_Object& qz) const {
  ObjFromCore_Piece(s, r, VemoParamObjPiece::Fixed(VemoParamObjPiece::NPolyUV_All), out, dst, qz);
}

// The two steps write to separate targets: the parameters go into dst.Geom, the cubics into
// qz.Geom. The second step reads only dst.Topo, so neither step sees what the other writes.
void VemoParamObjFromCore::ObjFromCore_Piece(unsigned long s, unsigned long r,
                                             const VemoParamObjPiece& piece,
                                             const VemoParamCoreInfo1& out,
                                             VemoElmObjDstGen_Object& dst,
                                             VemoParamObjInfo0_Object& qz) const {
  ObjFromCore_Param(s, piece, out, dst);
  ObjFromCore_Qz(s, r, piece, out, dst, qz);
}

// Only the four cross-boundary functions are copied. Any other member of the returned parameter
// keeps whatever its default construction gives it.
VemoElmObjDstGen_SurfaceParam VemoParamObjFromCore::Set(const VemoParamCoreInfo1_SurfaceOne& one) {
  VemoElmObjDstGen_SurfaceParam param;
  param.R0 = one.R0;
  param.R1 = one.R1;
  param.S0 = one.S0;
  param.S1 = one.S1;
  return param;
}

void VemoParamObjFromCore::ObjFromCore_Param(unsigned long s, const VemoParamObjPiece& piece,
                                             const VemoParamCoreInfo1& out,
                                             VemoElmObjDstGen_Object& dst) const {
  // Side k of the core output goes to slot piece.Param[k] of surface s's row, so the table maps
  // core side order onto the surface's parameter order. If two sides named the same slot, the side
  // with the larger k would be the one kept.
  VemoElmObjDstGen_SurfaceParam* row = dst.Geom.Surface[s].Param;
  for (unsigned char k = 0; k < VemoParamObjPiece::NumSide; ++k) {
    row[piece.Param[k]] = Set(out.Side[k].SurfaceOne);
  }
}

void VemoParamObjFromCore::ObjFromCore_Qz(unsigned long s, unsigned long r,
                                          const VemoParamObjPiece& piece,
                                          const VemoParamCoreInfo1& out,
                                          const VemoElmObjDstGen_Object& dst,
                                          VemoParamObjInfo0_Object& qz) const {
  const VemoTopoN_SurfaceOne& surface = dst.Topo.Surface[s];
  for (unsigned char k = 0; k < VemoParamObjPiece::NumSide; ++k) {
    const VemoParamObjPiece_Side& side = piece.Side[k];
    // Sides on internal curves go to the non-standard surface rows, so this loop skips them and
    // the second loop writes them.
    if (side.IsCurve()) continue;
    const VemoTopoN_SurfaceUnit& unit = surface.Unit[side.Unit];
    // The row depends on both the side's kind in the table and the type of the edge it lies on.
    // The same table side can therefore land in different rows on edges of different types.
    const unsigned char kind =
        VemoParamObjPiece::EdgeSideKind(side.Kind, dst.Topo.Edge[unit.EdgeNo].EdgeType);
    const unsigned char row = VemoParamObjPiece::EdgeQzNo(kind, unit.IsRevEdge);
    // gVemoNoByte marks a side with no Qz row on this edge, which includes an edge of unknown
    // kind; such a side writes nothing.
    if (row == gVemoNoByte) continue;
    // A unit that runs against its edge stores the cubic through Trans, so every cubic in the
    // edge's row is read in the edge's own direction whichever surface wrote it.
    qz.Geom.Edge[unit.EdgeNo].Qz[row] = unit.IsRevEdge ? out.Side[k].Qz.Trans() : out.Side[k].Qz;
  }
  for (unsigned char k = 0; k < VemoParamObjPiece::NumSide; ++k) {
    const VemoParamObjPiece_Side& side = piece.Side[k];
    if (!side.IsCurve()) continue;
    // The table gives the curve's row in non-standard surface r. A side marked CurveReversed is
    // reversed through Trans so the stored cubic follows the curve's direction.
    qz.Geom.NonStdSurface[r].Qz[side.QzRow] = side.Kind == VemoParamObjPiece_Side::CurveReversed
                                                  ? out.Side[k].Qz.Trans()
                                                  : out.Side[k].Qz;
  }
}
