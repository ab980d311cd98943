// Core input and result copy of the face stage.
#include "tessellation/VemoTessObjGenFaceMain.h"

#include "elements/VemoElmObjInfo_EdgeOuter.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoVecOp.h"
#include "tessellation/VemoTessCoreGenFaceStd.h"
#include "tessellation/VemoTessCoreParamUnit.h"
#include "tessellation/VemoTessObjGenFaceShape.h"

namespace {

using Outer = VemoElmObjInfo_EdgeOuter;
using Shape = VemoTessObjGenFaceShape;

// Zero used for the main axis, cross vectors and frames of a side whose edge has no line to read.
const VemoVec3 kZero(0.0, 0.0, 0.0);

}  // namespace

VemoTessObjGenFaceMain::VemoTessObjGenFaceMain()
    : m_Src(nullptr),
      m_Info0(nullptr),
      m_Info1(nullptr),
      m_In(nullptr),
      m_Out(nullptr),
      m_Dst(nullptr) {}

// The pointers are meaningful only during this call. ExecMain runs before ExecSurface, so where
// both write a grid's NumU and NumV, ExecSurface's counts are the ones left in dst.
void VemoTessObjGenFaceMain::Exec(const VemoElmObjSrcTess_Object& src,
                                  const VemoTessObjInfo0_Object& info0,
                                  const VemoTessObjInfo1_Object& info1,
                                  VemoTessCoreInfo0_SurfacePack& in,
                                  VemoTessCoreInfo1_SurfacePack& out,
                                  VemoElmObjDstTess_Object& dst) {
  m_Src = &src;
  m_Info0 = &info0;
  m_Info1 = &info1;
  m_In = &in;
  m_Out = &out;
  m_Dst = &dst;
  ExecMain();
  ExecSurface();
}

unsigned char VemoTessObjGenFaceMain::StandardLine(unsigned short numLine, bool isRev) {
  switch (numLine) {
    case 1:
      return 0;
    case 2:
      return isRev ? 1 : 0;
    case 3:
      return 2;
    case 6:
      return isRev ? 5 : 4;
    // Any other count yields gVemoNoByte. The side steps read a line only when it is below the
    // edge's NumLine, and otherwise fall back to zeros.
    default:
      return gVemoNoByte;
  }
}

// Every surface by its kind; a surface that is not generated (an unknown kind, or corners that
// do not fit the kind) gets zero points, so the result stays defined.
void VemoTessObjGenFaceMain::ExecMain() {
  // r is the current surface's row among the non-standard surfaces. It is read before the
  // increment at the loop's end and advances for every non-standard surface, generated or not, so
  // rows stay in step.
  unsigned long r = 0;
  for (unsigned long s = 0; s < m_Src->Surface.NumSurface(); ++s) {
    const VemoElmObjSrcTess_SurfaceOne& one = m_Src->Surface[s];
    const bool generated = Shape::IsGenerated(one);
    // A surface that is not generated is switched on gVemoNoByte, which matches no kind, so it
    // lands in FromCore_Zero whatever its type.
    switch (generated ? one.SurfaceType : gVemoNoByte) {
      case VemoElmObjInfo_SurfaceKind::Standard:
        ExecMain_Standard(s);
        break;
      case VemoElmObjInfo_SurfaceKind::NPolygon:
        ExecMain_NPolygon(s, r);
        break;
      case VemoElmObjInfo_SurfaceKind::PairNPolyU:
      case VemoElmObjInfo_SurfaceKind::PairNPolyV:
      case VemoElmObjInfo_SurfaceKind::PairNPolyUV:
        ExecMain_PairNPoly(s, r);
        break;
      default:
        FromCore_Zero(s);
        break;
    }
    if (one.SurfaceType != VemoElmObjInfo_SurfaceKind::Standard) ++r;
  }
}

// ---------------------------------------------------------------------------------------------
// Standard quads

// The generator writes the samples straight into grid 0 of the result: point u + NU v is sample
// [u][v], as FromCore_Rect lays out a core grid.
void VemoTessObjGenFaceMain::ExecMain_Standard(unsigned long s) {
  const VemoElmObjSrcTess_SurfaceOne& one = m_Src->Surface[s];
  const unsigned char levelU = Shape::Level0(one, *m_Info0);
  const unsigned char levelV = Shape::Level1(one, *m_Info0);
  ToCore_Standard(s);
  VemoElmObjDstTess_SurfaceInnerTess& grid = m_Dst->Surface[s].InnerTess[0];
  // TessInfo(level, 1, 1) has Count level - 1 and numerators 1 to level - 1, so level 4 samples at
  // 1/4, 2/4 and 3/4, leaving out the sides. The grid counts match that.
  grid.NumU = static_cast<unsigned char>(levelU - 1);
  grid.NumV = static_cast<unsigned char>(levelV - 1);
  VemoTessCoreGenFaceStd().Exec(m_In->Src, m_Out->Bez, VemoTessCoreInfo1_TessInfo(levelU, 1, 1),
                                VemoTessCoreInfo1_TessInfo(levelV, 1, 1), grid.Pos);
}

void VemoTessObjGenFaceMain::ToCore_Standard(unsigned long s) {
  const VemoElmObjSrcTess_SurfaceOne& one = m_Src->Surface[s];
  VemoTessCoreInfo0_Surface& core = m_In->Src;
  core.NumEdge = one.NumSurfaceVertex;
  for (unsigned char k = 0; k < 4; ++k) core.VertexPos[k] = m_Src->Vertex[one.Unit[k].VertexNo].Pos;
  for (unsigned char k = 0; k < 4; ++k) SideOuter(s, k);
  // Each side's R0 and R1 are scaled by one power of two, so their near-zero test is relative to
  // the side's size and their ratio is unchanged.
  for (unsigned char k = 0; k < 4; ++k) core.Param[k] = VemoTessCoreParamUnit::Of(one.Param[k]);
  core.SurfaceType = one.SurfaceType;
  core.NumSurfaceSubType = one.NumSubType;
  for (unsigned char k = 0; k < one.NumSubType && k < 2; ++k)
    core.SurfaceSubType[k] = one.SubType[k];
}

inline void VemoTessObjGenFaceMain::SideOuter(unsigned long s, unsigned char k) {
  const VemoElmObjSrcTess_SurfaceUnit& unit = m_Src->Surface[s].Unit[k];
  // One line is chosen per side and passed to both steps, so the side's points, tangents, cross
  // vectors and frame all come from the same edge-stage line.
  const unsigned char line = StandardLine(m_Info0->Edge[unit.EdgeNo].NumLine, unit.IsRevEdge);
  SideEdgeTess(s, k, line);
  SideETypeData(s, k, line);
}

// Side points in the side's own direction: a reversed side reads the edge backwards, with the
// tangents and cross vectors negated.
inline void VemoTessObjGenFaceMain::SideEdgeTess(unsigned long s, unsigned char k,
                                                 unsigned char line) {
  const VemoElmObjSrcTess_SurfaceUnit& unit = m_Src->Surface[s].Unit[k];
  const unsigned long e = unit.EdgeNo;
  const bool rev = unit.IsRevEdge;
  const VemoTessObjInfo0_EdgeOne& ie = m_Info0->Edge[e];
  const bool hasLine = line < ie.NumLine;
  const VemoVec3& main = hasLine ? m_Src->Edge[e].Axis[line].QAxis.MainAxis() : kZero;
  VemoTessCoreInfo0_SurfaceEdgeOne& side = m_In->Src.Edge[k];
  const unsigned short h = static_cast<unsigned short>(ie.TessLevel - 1);
  for (unsigned short j = 0; j < h; ++j) {
    // There are h = TessLevel - 1 points, and entries run one ahead of points. Reversed, with
    // TessLevel 4, side point 0 reads edge point 2 and entry 3, and side point 2 reads point 0 and
    // entry 1.
    const unsigned short point = rev ? h - 1 - j : j;
    const unsigned short entry = rev ? h - j : j + 1;
    side.TessPnt[j].Pos = ie.Pos[point];
    SetEdgeTessPntTan(false, 0, main, e, entry, k, j, rev);
    // Without a line the cross vector is zero; on a reversed side it is negated, like the tangent.
    if (!hasLine)
      side.TessQ[0][j].Cross = kZero;
    else if (rev)
      side.TessQ[0][j].Cross = -ie.Line[line][entry].Cross;
    else
      side.TessQ[0][j].Cross = ie.Line[line][entry].Cross;
  }
  side.IsSmooth = m_Src->Edge[e].IsSmooth ? 1 : 0;
}

// The side's frame (reversed for a reversed side: main axis negated, cross function reversed
// and negated) and the second derivative of its cubic in side order.
inline void VemoTessObjGenFaceMain::SideETypeData(unsigned long s, unsigned char k,
                                                  unsigned char line) {
  const VemoElmObjSrcTess_SurfaceUnit& unit = m_Src->Surface[s].Unit[k];
  const unsigned long e = unit.EdgeNo;
  const bool rev = unit.IsRevEdge;
  const VemoElmObjSrcTess_EdgeOne& se = m_Src->Edge[e];
  VemoTessCoreInfo0_SurfaceETypeData& out = m_In->Src.Edge[k].ETypeData[0];
  const bool hasLine = line < m_Info0->Edge[e].NumLine;
  if (hasLine) {
    const VemoElmObjSrcTess_EdgeAxis& axis = se.Axis[line];
    // Reversing keeps the sub axis, negates the main axis, and reads the four Qz values backwards
    // and negated.
    out.QAxis = rev ? VemoAxis2(-axis.QAxis.MainAxis(), axis.QAxis.SubAxis()) : axis.QAxis;
    for (unsigned char m = 0; m < 4; ++m) out.Qz[m] = rev ? -axis.Qz[3 - m] : axis.Qz[m];
  } else {
    out.QAxis = VemoAxis2(kZero, kZero);
    for (unsigned char m = 0; m < 4; ++m) out.Qz[m] = 0.0;
  }

  // p is the edge's cubic control net in side order, with p[0] at the side's start vertex.
  VemoVec3 p[4];
  p[0] = m_Src->Vertex[se.Side[rev ? 1 : 0].VertexNo].Pos;
  p[3] = m_Src->Vertex[se.Side[rev ? 0 : 1].VertexNo].Pos;
  if (se.EdgeType == VemoElmObjInfo_EdgeKind::Std) {
    // A standard edge's outer positions are the inner control points themselves, swapped on a
    // reversed side.
    p[1] = se.Outer[rev ? Outer::Std_End_Pos() : Outer::Std_Start_Pos()];
    p[2] = se.Outer[rev ? Outer::Std_Start_Pos() : Outer::Std_End_Pos()];
  } else if (se.EdgeType == VemoElmObjInfo_EdgeKind::Ext) {
    const VemoVec3& da = se.Outer[rev ? Outer::Ext_End_Pos() : Outer::Ext_Start_Pos()];
    const VemoVec3& db = se.Outer[rev ? Outer::Ext_Start_Pos() : Outer::Ext_End_Pos()];
    // An extended edge stores points halfway from each end vertex toward its control point, hence
    // twice the offset.
    p[1] = p[0] + VemoVecOp::Scale(da - p[0], 2.0);
    p[2] = p[3] + VemoVecOp::Scale(db - p[3], 2.0);
  } else {
    // Any other kind becomes a straight cubic with control points at thirds.
    p[1] = p[0] + VemoVecOp::Scale(p[3] - p[0], 1.0 / 3.0);
    p[2] = p[0] + VemoVecOp::Scale(p[3] - p[0], 2.0 / 3.0);
  }
  const VemoVec3& main = hasLine ? se.Axis[line].QAxis.MainAxis() : kZero;
  VemoVec3 d[3];
  for (unsigned char m = 0; m < 3; ++m) {
    // d is the derivative net, 3 (p[m+1] - p[m]); on a crease each vector gains (d·main) main.
    d[m] = VemoVecOp::Scale(p[m + 1] - p[m], 3.0);
    if (!se.IsSmooth) d[m] += VemoVecOp::Scale(main, VemoVecOp::Dot(d[m], main));
  }
  // Diff2 is 2 (d[m+1] - d[m]) = 6 (p[m+2] - 2 p[m+1] + p[m]). For the straight thirds net on a
  // smooth edge, every d equals p[3] - p[0] and both are zero.
  for (unsigned char m = 0; m < 2; ++m) out.Diff2[m] = VemoVecOp::Scale(d[m + 1] - d[m], 2.0);
}

void VemoTessObjGenFaceMain::ToCore_StandardOuter(unsigned long s, unsigned char k) {
  SideOuter(s, k);
}

void VemoTessObjGenFaceMain::ToCore_StandardEdgeTess(unsigned long s, unsigned char k,
                                                     unsigned char line) {
  SideEdgeTess(s, k, line);
}

void VemoTessObjGenFaceMain::ToCore_StandardETypeData(unsigned long s, unsigned char k,
                                                      unsigned char line) {
  SideETypeData(s, k, line);
}

// Grid 0 of the result: point u + NU v is sample [u][v].
void VemoTessObjGenFaceMain::FromCore_Rect(unsigned long s) {
  const VemoTessCoreInfo1_SurfaceRect& rect = m_Out->Rect;
  // nu and nv are one less than each direction's Num. Output is laid out u fastest, so with nu 3,
  // sample [1][2] lands at point 1 + 3·2 = 7.
  const unsigned char nu = static_cast<unsigned char>(rect.TessInfoU.Num - 1);
  const unsigned char nv = static_cast<unsigned char>(rect.TessInfoV.Num - 1);
  VemoElmObjDstTess_SurfaceInnerTess& grid = m_Dst->Surface[s].InnerTess[0];
  grid.NumU = nu;
  grid.NumV = nv;
  VemoTessCoreInfo1_SurfacePosNormal** samples = rect.TessNormal();
  for (unsigned short v = 0; v < nv; ++v) {
    for (unsigned short u = 0; u < nu; ++u) {
      VemoElmObjDstTess_SurfacePosNormal& point = grid.Pos[u + nu * v];
      point.Pos = samples[u][v].Pos;
      point.Normal = samples[u][v].Normal;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Corner units and counts

void VemoTessObjGenFaceMain::ExecSurface() {
  for (unsigned long s = 0; s < m_Src->Surface.NumSurface(); ++s) {
    const VemoElmObjSrcTess_SurfaceOne& one = m_Src->Surface[s];
    VemoElmObjDstTess_SurfaceOne& out = m_Dst->Surface[s];
    for (unsigned short u = 0; u < one.NumSurfaceVertex; ++u) {
      out.Unit[u].VertexNo = one.Unit[u].VertexNo;
      out.Unit[u].ConnectNo = one.Unit[u].ConnectNo;
      out.Unit[u].EdgeNo = one.Unit[u].EdgeNo;
      out.Unit[u].IsRevEdge = one.Unit[u].IsRevEdge;
      // Reset here; the edge step later sets each corner's index from its vertex's sectors.
      out.Unit[u].NormalIndex = 0;
    }
    out.NumSurfaceVertex = one.NumSurfaceVertex;
    const unsigned char shape = Shape::Of(one);
    const unsigned char level0 = Shape::Level0(one, *m_Info0);
    const unsigned char level1 = Shape::Level1(one, *m_Info0);
    // Every grid of the surface gets the same NumU and NumV, from its shape and two levels.
    out.NumInnerTess = Shape::NumInnerTess(shape, one.NumSurfaceVertex);
    for (unsigned short t = 0; t < out.NumInnerTess; ++t) {
      out.InnerTess[t].NumU = Shape::NumU(shape, level0, level1);
      out.InnerTess[t].NumV = Shape::NumV(shape, level0, level1);
    }
    out.NumInnerEdge = Shape::NumInnerEdge(shape, level0, one.NumSurfaceVertex);
    for (unsigned short t = 0; t < out.NumInnerEdge; ++t) {
      out.InnerEdge[t].NumPos = Shape::NPolyGrid(level0);
    }
  }
}

void VemoTessObjGenFaceMain::ToCore_EdgeTessPnt_SetTan(bool halve, unsigned char piece,
                                                       const VemoVec3& main, unsigned long e,
                                                       unsigned short tan, unsigned short k,
                                                       unsigned short point, bool isRev) {
  SetEdgeTessPntTan(halve, piece, main, e, tan, k, point, isRev);
}
