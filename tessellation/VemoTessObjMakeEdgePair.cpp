// Edge stage of tessellation: the derivative across the split lines of pair surfaces.
#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_SurfaceParam.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoVecOp.h"
#include "tessellation/VemoTessCoreGenEdgeCross.h"
#include "tessellation/VemoTessObjLevel.h"
#include "tessellation/VemoTessObjMakeEdge.h"

namespace {

using Param = VemoElmObjInfo_SurfaceParam;

// The cross vector of the half that owns the line's cross-boundary functions is -main + q sub
// of the line's frame (the line's Cross entries, and the cross vectors that half's own side
// uses), so the generator takes the frame with its main axis negated and its sub axis as stored.
// Negating the sub axis too leans the normals along a UV pair's middle lines off the surface:
// 3.3 degrees on a cube with two fans of triangles against 0.26 with the sub axis kept.
constexpr double kSubOfLine = 1.0;

// The parameter slots of the two halves that meet along each line of a pair kind, by kind and
// line: the first half runs the line the other way; the second is the half whose side the line
// is, run from the line's start (the centre of side 2 of a U line, of side 3 of a V line), the
// second half of its direction. gVemoNoByte for a line the kind does not have.
class LineHalves {
 public:
  unsigned char First;
  unsigned char Second;
};
constexpr unsigned char kNo = gVemoNoByte;
constexpr LineHalves kLineHalves[VemoElmObjInfo_SurfaceKind::NumKind][2] = {
    {{kNo, kNo}, {kNo, kNo}},
    {{kNo, kNo}, {kNo, kNo}},
    {{Param::PairU_Start_Right(), Param::PairU_End_Left()}, {kNo, kNo}},
    {{Param::PairV_Start_Top(), Param::PairV_End_Bottom()}, {kNo, kNo}},
    {{Param::PairUV_U_Start_Right(), Param::PairUV_U_End_Left()},
     {Param::PairUV_V_Start_Top(), Param::PairUV_V_End_Bottom()}}};

// The first half's functions along its side of the line, which runs the other way: reversed
// into the line's order they give, with the line's own frame and tangents, that half's leg
// negated, so it points into the second half as the second half's does.
void FirstHalfFunctions(const VemoElmObjSrcTess_SurfaceOne& one, unsigned short line,
                        VemoTessCoreInfo0_Edge& in) {
  const VemoElmObjSrcTess_SurfaceParam& p = one.Param[kLineHalves[one.SurfaceType][line].First];
  in.R0 = p.R0.Trans();
  in.R1 = p.R1.Trans();
  in.S0 = p.S0.Trans();
  in.S1 = p.S1.Trans();
}

}  // namespace

void VemoTessObjMakeEdge::ExecNonStdSurface_Main_PairNPoly(unsigned long s, unsigned long r,
                                                           unsigned short line,
                                                           const VemoBezier3& q) {
  const unsigned char kind = m_Src->Surface[s].SurfaceType;
  if (kind >= VemoElmObjInfo_SurfaceKind::NumKind || line >= 2 ||
      kLineHalves[kind][line].Second == kNo)
    return;  // not a line of a pair kind
  const unsigned char c = NumTess(s, line);
  if (c < 2) return;
  VemoTessCoreInfo0_Edge in;
  VemoTessCoreInfo1_Edge cross;
  cross.Reset(c);
  SetCoreSrc(s, r, line, q, in, cross);
  VemoTessCoreGenEdgeCross gen;
  gen.Exec(in, cross);
  // The halves on either side of the line are joined with tangent planes in common, not with
  // equal derivatives: their legs across the line differ by a multiple of its tangent (on a
  // mirror-symmetric pair they are each other's mirror images, about 0.5 % of the leg apart).
  // One half alone would make the blended normals of sub-types 0 and 1 depend on which corner
  // the face starts at (up to 3e-3 on a creased cube with two fans); their mean does not.
  VemoVec3 second[VemoTessObjLevel::MaxLevel];
  for (unsigned char j = 0; j + 1 < c; ++j) second[j] = cross[j].Cross;
  FirstHalfFunctions(m_Src->Surface[s], line, in);
  gen.Exec(in, cross);
  for (unsigned char j = 0; j + 1 < c; ++j) {
    cross[j].Cross = VemoVecOp::Scale(cross[j].Cross + second[j], 0.5);
  }
  SetCoreDst(r, line, cross);
}

void VemoTessObjMakeEdge::SetCoreSrc(unsigned long s, unsigned long r, unsigned short line,
                                     const VemoBezier3& q, VemoTessCoreInfo0_Edge& in,
                                     VemoTessCoreInfo1_Edge& cross) const {
  const VemoElmObjSrcTess_SurfaceOne& one = m_Src->Surface[s];
  const VemoAxis2& axis = m_Src->NonStdSurface[r].Axis[line].QAxis;
  in.NumTess = NumTess(s, line);
  in.QAxis = VemoAxis2(-axis.MainAxis(), VemoVecOp::Scale(axis.SubAxis(), kSubOfLine));
  in.Qz = q;
  const VemoElmObjSrcTess_SurfaceParam& p = one.Param[kLineHalves[one.SurfaceType][line].Second];
  in.R0 = p.R0;
  in.R1 = p.R1;
  in.S0 = p.S0;
  in.S1 = p.S1;
  const VemoTessObjInfo0_NonStdSurfaceTanCross* tc = m_Info0->NonStdSurface[r].AxisTanCross[line];
  for (unsigned char j = 0; j + 1 < in.NumTess; ++j) cross[j].Tan = tc[j].Tan;
  cross.NumTess = in.NumTess;
}

// The leg is a third of the true derivative across the line.
void VemoTessObjMakeEdge::SetCoreDst(unsigned long r, unsigned short line,
                                     const VemoTessCoreInfo1_Edge& cross) {
  VemoTessObjInfo0_NonStdSurfaceTanCross* tc = m_Info0->NonStdSurface[r].AxisTanCross[line];
  for (unsigned char j = 0; j + 1 < cross.NumTess; ++j) {
    tc[j].CrossDiff = VemoVecOp::Scale(cross[j].Cross, 3.0);
  }
}
