// Core input and result copy of the face stage: n-gons, the half-side steps that the
// non-standard surfaces share, and the zero grids of surfaces that are not generated.
#include "elements/VemoElmObjInfo_EdgeOuter.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_NonStdSurfacePos.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoVecOp.h"
#include "tessellation/VemoTessCoreGenFace.h"
#include "tessellation/VemoTessCoreParamUnit.h"
#include "tessellation/VemoTessObjGenFaceMain.h"
#include "tessellation/VemoTessObjGenFaceShape.h"
#include "tessellation/VemoTessObjMakeEdge.h"

namespace {

using Outer = VemoElmObjInfo_EdgeOuter;
using NPos = VemoElmObjInfo_NonStdSurfacePos;
using Shape = VemoTessObjGenFaceShape;

const VemoVec3 kZero(0.0, 0.0, 0.0);

// Interior points of a half side: L/2 - 1 for even L, (L - 1)/2 for odd L.
unsigned short HalfCount(unsigned char L) { return Shape::NPolyGrid(L); }

}  // namespace

void VemoTessObjGenFaceMain::ExecMain_NPolygon(unsigned long s, unsigned long r) {
  const unsigned char level = Shape::Level0(m_Src->Surface[s], *m_Info0);
  ToCore_NPolygon(s, r);
  VemoTessCoreGenFace().Exec(*m_In, *m_Out, level, level);
  FromCore_NPolygon(s);
}

void VemoTessObjGenFaceMain::ToCore_NPolygon(unsigned long s, unsigned long r) {
  const VemoElmObjSrcTess_SurfaceOne& one = m_Src->Surface[s];
  VemoTessCoreInfo0_Surface& core = m_In->Src;
  const unsigned short n = one.NumSurfaceVertex;
  core.NumEdge = n;
  for (unsigned short k = 0; k < n; ++k)
    core.VertexPos[k] = m_Src->Vertex[one.Unit[k].VertexNo].Pos;
  for (unsigned short k = 0; k < n; ++k) {
    const VemoElmObjSrcTess_SurfaceUnit& unit = one.Unit[k];
    const bool rev = unit.IsRevEdge;
    unsigned char lines[3] = {gVemoNoByte, gVemoNoByte, gVemoNoByte};
    switch (m_Info0->Edge[unit.EdgeNo].NumLine) {
      case 3:
        lines[0] = rev ? 1 : 0;
        lines[1] = rev ? 0 : 1;
        break;
      case 6:
        lines[0] = rev ? 3 : 0;
        lines[1] = rev ? 1 : 2;
        break;
      default:
        break;
    }
    ToCore_NonStdEdgeTess(s, k, 2, lines);
    ToCore_NonStdETypeData_Start(s, k, lines[0]);
    ToCore_NonStdETypeData_End(s, k, lines[1]);
  }
  const unsigned short numParam = m_Src->Surface.AryParam()[s].NumV();
  for (unsigned short p = 0; p < numParam && p < VemoTessCoreInfo0_Surface::MaxParam(n); ++p)
    core.Param[p] = VemoTessCoreParamUnit::Of(one.Param[p]);
  core.SurfaceType = one.SurfaceType;
  core.NumSurfaceSubType = 0;
  for (unsigned short a = 0; a < n; ++a) ToCore_NPolygonInnerQ(s, r, a);
}

// Side k in side order: points of the whole side; piece 0 the half at the start corner, piece 1
// the half at the end corner (each tangent halved to the half's own parameter), piece 2 the
// whole side. Every cross vector lies at the edge point of the tangent of the same sample.
void VemoTessObjGenFaceMain::ToCore_NonStdEdgeTess(unsigned long s, unsigned short k,
                                                   unsigned char mode, const unsigned char* lines) {
  const VemoElmObjSrcTess_SurfaceUnit& unit = m_Src->Surface[s].Unit[k];
  const unsigned long e = unit.EdgeNo;
  const bool rev = unit.IsRevEdge;
  const VemoTessObjInfo0_EdgeOne& ie = m_Info0->Edge[e];
  const unsigned char L = ie.TessLevel;
  const bool even = L % 2 == 0;
  const unsigned short h = static_cast<unsigned short>(L - 1);
  const unsigned short f = HalfCount(L);
  const unsigned short half = L / 2;
  VemoTessCoreInfo0_SurfaceEdgeOne& side = m_In->Src.Edge[k];
  const unsigned char pieces = mode == 3 ? 3 : 2;

  for (unsigned short j = 0; j < h; ++j) side.TessPnt[j].Pos = ie.Pos[rev ? h - 1 - j : j];
  for (unsigned char p = 0; p < pieces; ++p) {
    const unsigned char line = lines[p];
    const bool hasLine = line < ie.NumLine;
    const VemoVec3& main = hasLine ? m_Src->Edge[e].Axis[line].QAxis.MainAxis() : kZero;
    const unsigned short count = p == 2 ? h : f;
    for (unsigned short j = 0; j < count; ++j) {
      unsigned short tan, entry;
      if (!rev) {
        tan = static_cast<unsigned short>(p == 1 ? half + 1 + j : j + 1);
        entry = static_cast<unsigned short>(p == 1 && !even ? j : j + 1);
      } else if (p == 0) {
        tan = static_cast<unsigned short>(h - j);
        entry = static_cast<unsigned short>(even ? f - j : f - 1 - j);
      } else if (p == 1) {
        tan = static_cast<unsigned short>(h - half - j);
        entry = static_cast<unsigned short>(f - j);
      } else {
        tan = static_cast<unsigned short>(h - j);
        entry = static_cast<unsigned short>(h - j);
      }
      // Halves take the tangent with respect to their own parameter (half the whole edge's);
      // the whole edge (piece 2, pairs only) keeps it: halved, a pair's blended normals lean
      // off the tessellated surface by 0.43 degrees on a two-ring prism against 0.06.
      SetEdgeTessPntTan(p != 2, p, main, e, tan, k, j, rev);
      const VemoVec3 cross = hasLine ? ie.Line[line][entry].Cross : kZero;
      side.TessQ[p][j].Cross = rev ? -cross : cross;
    }
  }
  side.IsSmooth = m_Src->Edge[e].IsSmooth ? 1 : 0;
}

// The half frames are kept in side order: piece 0 is the half at the side's start corner also
// on a reversed side (where that half is the edge's end half), like the side's points.
void VemoTessObjGenFaceMain::ToCore_NonStdETypeData_Start(unsigned long s, unsigned short k,
                                                          unsigned char l) {
  ToCore_NonStdETypeData_Half(s, k, l, 0);
}

void VemoTessObjGenFaceMain::ToCore_NonStdETypeData_End(unsigned long s, unsigned short k,
                                                        unsigned char l) {
  ToCore_NonStdETypeData_Half(s, k, l, 1);
}

void VemoTessObjGenFaceMain::ToCore_NonStdETypeData_Half(unsigned long s, unsigned short k,
                                                         unsigned char l, unsigned char half) {
  const VemoElmObjSrcTess_SurfaceUnit& unit = m_Src->Surface[s].Unit[k];
  const VemoBezier3Line3 c = VemoTessObjMakeEdge::SideHalf(*m_Src, s, k, half);
  const VemoVec3 p[4] = {c[0], c[1], c[2], c[3]};
  ToCore_NonStdETypeData(unit.EdgeNo, unit.IsRevEdge, l, p, m_In->Src.Edge[k].ETypeData[half]);
}

// The whole side: an extended edge's cubic runs through the doubled legs of its halves.
void VemoTessObjGenFaceMain::ToCore_NonStdETypeData_All(unsigned long s, unsigned short k,
                                                        unsigned char l) {
  const VemoElmObjSrcTess_SurfaceUnit& unit = m_Src->Surface[s].Unit[k];
  VemoBezier3Line3 c = VemoTessObjMakeEdge::Edge_BezPosOf(*m_Src, unit.EdgeNo);
  if (unit.IsRevEdge) c = c.Trans();
  const VemoVec3 p[4] = {c[0], c[1], c[2], c[3]};
  ToCore_NonStdETypeData(unit.EdgeNo, unit.IsRevEdge, l, p, m_In->Src.Edge[k].ETypeData[2]);
}

void VemoTessObjGenFaceMain::ToCore_NonStdETypeData(unsigned long e, bool isRev, unsigned char l,
                                                    const VemoVec3* p,
                                                    VemoTessCoreInfo0_SurfaceETypeData& out) const {
  const VemoElmObjSrcTess_EdgeOne& se = m_Src->Edge[e];
  const bool hasLine = l < m_Info0->Edge[e].NumLine;
  if (hasLine) {
    const VemoElmObjSrcTess_EdgeAxis& axis = se.Axis[l];
    out.QAxis = isRev ? VemoAxis2(-axis.QAxis.MainAxis(), axis.QAxis.SubAxis()) : axis.QAxis;
    for (unsigned char m = 0; m < 4; ++m) out.Qz[m] = isRev ? -axis.Qz[3 - m] : axis.Qz[m];
  } else {
    out.QAxis = VemoAxis2(kZero, kZero);
    for (unsigned char m = 0; m < 4; ++m) out.Qz[m] = 0.0;
  }
  const VemoVec3& main = hasLine ? se.Axis[l].QAxis.MainAxis() : kZero;
  VemoVec3 d[3];
  for (unsigned char m = 0; m < 3; ++m) {
    d[m] = VemoVecOp::Scale(p[m + 1] - p[m], 3.0);
    if (!se.IsSmooth) d[m] += VemoVecOp::Scale(main, VemoVecOp::Dot(d[m], main));
  }
  for (unsigned char m = 0; m < 2; ++m) out.Diff2[m] = VemoVecOp::Scale(d[m + 1] - d[m], 2.0);
}

// Split line a from the origin outwards, with its frame for the line run from the middle of
// side a to the origin.
void VemoTessObjGenFaceMain::ToCore_NPolygonInnerQ(unsigned long s, unsigned long r,
                                                   unsigned short a) {
  const VemoElmObjSrcTess_SurfaceOne& one = m_Src->Surface[s];
  const unsigned short n = one.NumSurfaceVertex;
  const unsigned short d = HalfCount(Shape::Level0(one, *m_Info0));
  const VemoTessObjInfo0_NonStdSurfaceOne& lines = m_Info0->NonStdSurface[r];
  const VemoElmObjSrcTess_NonStdSurfaceOne& ns = m_Src->NonStdSurface[r];
  VemoTessCoreInfo0_SurfaceTessInner& inner = m_In->Src.TessInner[a];
  for (unsigned short i = 0; i < d; ++i) {
    inner.TessPntQ[i].Pos = lines.AxisPos[a][i];
    inner.TessPntQ[i].Tan = VemoVecOp::Scale(lines.AxisTanCross[a][i + 1].Tan, 1.0 / 3.0);
    inner.TessPntQ[i].Cross = lines.AxisTanCross[a][i + 1].Cross;
  }
  inner.QAxis = ns.Axis[a].QAxis;
  inner.Qz = ns.Axis[a].Qz;
  const VemoVec3 p[4] = {VemoTessObjMakeEdge::EdgeMiddle(*m_Src, one.Unit[a].EdgeNo),
                         ns.Pos[NPos::NPoly_RimCenter(a, n)], ns.Pos[NPos::NPoly_RadMidIn(a, n)],
                         ns.Pos[NPos::NPoly_Origin(n)]};
  VemoVec3 dn[3];
  for (unsigned char m = 0; m < 3; ++m) dn[m] = VemoVecOp::Scale(p[m + 1] - p[m], 3.0);
  for (unsigned char m = 0; m < 2; ++m) inner.Diff2[m] = VemoVecOp::Scale(dn[m + 1] - dn[m], 2.0);
  inner.EndPos0 = p[0];
  inner.EndPos1 = p[3];
}

// Grid j is corner j's sub-quad: point u + d v is its sample [u][v].
void VemoTessObjGenFaceMain::FromCore_NPolygon(unsigned long s) {
  const VemoTessCoreInfo1_SurfaceNPoly& result = m_Out->NPoly;
  const unsigned short d = HalfCount(result.NumTess);
  VemoElmObjDstTess_SurfaceOne& out = m_Dst->Surface[s];
  for (unsigned short j = 0; j < m_Src->Surface[s].NumSurfaceVertex; ++j) {
    VemoElmObjDstTess_SurfaceInnerTess& grid = out.InnerTess[j];
    grid.NumU = grid.NumV = static_cast<unsigned char>(d);
    for (unsigned short v = 0; v < d; ++v) {
      for (unsigned short u = 0; u < d; ++u) {
        const VemoTessCoreInfo1_SurfacePosNormal& sample = result.Ary[j][u][v];
        grid.Pos[u + d * v].Pos = sample.Pos;
        grid.Pos[u + d * v].Normal = sample.Normal;
      }
    }
  }
}

void VemoTessObjGenFaceMain::FromCore_Zero(unsigned long s) {
  const VemoElmObjDstTess_Surface& surfaces = m_Dst->Surface;
  VemoElmObjDstTess_SurfaceOne& out = m_Dst->Surface[s];
  for (unsigned short g = 0; g < surfaces.AryInnerTess()[s].NumV(); ++g) {
    const unsigned short count = surfaces.AryInnerTessPos()[s][g].NumW();
    for (unsigned short k = 0; k < count; ++k) {
      out.InnerTess[g].Pos[k].Pos = kZero;
      out.InnerTess[g].Pos[k].Normal = kZero;
    }
  }
}
