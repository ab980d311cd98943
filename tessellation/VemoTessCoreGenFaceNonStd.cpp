// N-gon generator: sub-quad set-up, the standard generator per corner, the result rows.
#include "tessellation/VemoTessCoreGenFaceNonStd.h"

#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_SurfaceParam.h"
#include "foundation/VemoVecOp.h"
#include "tessellation/VemoTessCoreGenFaceStd.h"

namespace {

using Param = VemoElmObjInfo_SurfaceParam;

// Sides of the sub-quad: 0 origin to the middle of side i-1, 1 on to vertex i, 2 on to the
// middle of side i, 3 back to the origin.
constexpr unsigned char kBottom = 0;
constexpr unsigned char kRight = 1;
constexpr unsigned char kTop = 2;
constexpr unsigned char kLeft = 3;

// The core input already holds a half side's tangents with respect to the half's own parameter
// (the object side halves the edge's tangents once), and a sub-quad side is exactly that half,
// so they are taken as they are. Halving them again makes the sub-quads' cross derivatives too
// short along the rim: the reported normals then stray from the tessellated surface by up to
// 3.5 degrees (1.6 on average) on a smooth tetrahedron at level 16, against 0.7 (0.17).
constexpr double kHalfSideTan = 1.0;

}  // namespace

VemoTessCoreGenFaceNonStd::VemoTessCoreGenFaceNonStd()
    : m_Src(nullptr),
      m_Tmp(nullptr),
      m_Bez(nullptr),
      m_Overlay(nullptr),
      m_NPoly(nullptr),
      m_Level(0),
      m_Count(0) {}

void VemoTessCoreGenFaceNonStd::ExecNPolygon(const VemoTessCoreInfo0_Surface& src,
                                             VemoTessCoreInfo0_Surface& tmp,
                                             VemoTessCoreInfo1_SurfaceBez& bez,
                                             VemoTessCoreInfo1_SurfaceRect& overlay,
                                             VemoTessCoreInfo1_SurfaceNPoly& result,
                                             unsigned char L) {
  result.NumSide = src.NumEdge;
  result.NumTess = L;
  const VemoTessCoreInfo1_TessInfo tess = NPolygonTessInfo(L);
  m_Src = &src;
  m_Tmp = &tmp;
  m_Bez = &bez;
  m_Overlay = &overlay;
  m_NPoly = &result;
  m_Level = L;
  m_Count = tess.Count();
  m_Orient = VemoTessCoreGenFaceOrient(src);
  ExecNPolygon_Main(tess);
}

// Levels 1 and 2 have no sub-quad samples; nothing is set up then.
void VemoTessCoreGenFaceNonStd::ExecNPolygon_Main(const VemoTessCoreInfo1_TessInfo& tess) {
  if (m_Count == 0) return;
  for (unsigned short i = 0; i < m_Src->NumEdge; ++i) {
    NPolygon_SrcToTmp0(i);
    VemoTessCoreGenFaceStd().Exec(*m_Tmp, *m_Bez, *m_Overlay, tess, tess);
    NPolygon_Tmp3ToDst(i);
  }
}

void VemoTessCoreGenFaceNonStd::NPolygon_SrcToTmp0(unsigned short i) {
  m_Tmp->NumEdge = 4;
  NPolygon_SrcToTmp0_VertexPos(i);
  NPolygon_SrcToTmp0_Outer(i);
  NPolygon_SrcToTmp0_Param(i);
  m_Tmp->SurfaceType = VemoElmObjInfo_SurfaceKind::Standard;
  m_Tmp->NumSurfaceSubType = 0;
}

void VemoTessCoreGenFaceNonStd::NPolygon_SrcToTmp0_VertexPos(unsigned short i) {
  const unsigned short n = m_Src->NumEdge;
  const unsigned short c = static_cast<unsigned short>((i + n - 1) % n);
  m_Tmp->VertexPos[0] = m_Src->TessInner[i].EndPos1;
  m_Tmp->VertexPos[1] = m_Src->TessInner[c].EndPos0;
  m_Tmp->VertexPos[2] = m_Src->VertexPos[i];
  m_Tmp->VertexPos[3] = m_Src->TessInner[i].EndPos0;
}

void VemoTessCoreGenFaceNonStd::NPolygon_SrcToTmp0_Outer(unsigned short i) {
  const unsigned short n = m_Src->NumEdge;
  const unsigned short c = static_cast<unsigned short>((i + n - 1) % n);
  const unsigned char d = m_Count;
  const unsigned short half = m_Level / 2;
  const VemoTessCoreInfo0_SurfaceTessInner& lineC = m_Src->TessInner[c];
  const VemoTessCoreInfo0_SurfaceTessInner& lineI = m_Src->TessInner[i];
  const VemoTessCoreInfo0_SurfaceEdgeOne& sideC = m_Src->Edge[c];
  const VemoTessCoreInfo0_SurfaceEdgeOne& sideI = m_Src->Edge[i];
  VemoTessCoreInfo0_SurfaceEdgeOne* out = m_Tmp->Edge.get();

  // Points and tangents, then the cross vectors.
  for (unsigned char k = 0; k < d; ++k) {
    const unsigned char back = static_cast<unsigned char>(d - 1 - k);
    out[kBottom].TessPnt[k].Pos = lineC.TessPntQ[k].Pos;
    out[kBottom].TessPnt[k].Tan[0] = lineC.TessPntQ[k].Tan;
    out[kRight].TessPnt[k].Pos = sideC.TessPnt[half + k].Pos;
    out[kRight].TessPnt[k].Tan[0] = VemoVecOp::Scale(sideC.TessPnt[k].Tan[1], kHalfSideTan);
    out[kTop].TessPnt[k].Pos = sideI.TessPnt[k].Pos;
    out[kTop].TessPnt[k].Tan[0] = VemoVecOp::Scale(sideI.TessPnt[k].Tan[0], kHalfSideTan);
    out[kLeft].TessPnt[k].Pos = lineI.TessPntQ[back].Pos;
    out[kLeft].TessPnt[k].Tan[0] = -lineI.TessPntQ[back].Tan;
  }
  for (unsigned char k = 0; k < d; ++k) {
    const unsigned char back = static_cast<unsigned char>(d - 1 - k);
    out[kBottom].TessQ[0][k].Cross = lineC.TessPntQ[k].Cross;
    out[kRight].TessQ[0][k].Cross = sideC.TessQ[1][k].Cross;
    out[kTop].TessQ[0][k].Cross = sideI.TessQ[0][k].Cross;
    out[kLeft].TessQ[0][k].Cross = -lineI.TessPntQ[back].Cross;
  }

  // Frames: split line i-1 is run from the origin, against its frame, so its frame is reversed
  // (main negated, cross function reversed and negated, second derivative run backwards).
  VemoTessCoreInfo0_SurfaceETypeData& bottom = out[kBottom].ETypeData[0];
  bottom.QAxis = VemoAxis2(-lineC.QAxis.MainAxis(), lineC.QAxis.SubAxis());
  for (unsigned char m = 0; m < 4; ++m) bottom.Qz[m] = -lineC.Qz[3 - m];
  bottom.Diff2[0] = lineC.Diff2[1];
  bottom.Diff2[1] = lineC.Diff2[0];
  out[kRight].ETypeData[0] = sideC.ETypeData[1];
  out[kTop].ETypeData[0] = sideI.ETypeData[0];
  VemoTessCoreInfo0_SurfaceETypeData& left = out[kLeft].ETypeData[0];
  left.QAxis = lineI.QAxis;
  left.Qz = lineI.Qz;
  left.Diff2 = lineI.Diff2;
  for (unsigned char k = 0; k < 4; ++k) out[k].IsSmooth = 1;
  out[kRight].IsSmooth = sideC.IsSmooth;
  out[kTop].IsSmooth = sideI.IsSmooth;
}

void VemoTessCoreGenFaceNonStd::NPolygon_SrcToTmp0_Param(unsigned short i) {
  const unsigned short n = m_Src->NumEdge;
  const unsigned short c = static_cast<unsigned short>((i + n - 1) % n);
  m_Tmp->Param[0] = m_Src->Param[Param::NPoly_RadRight(c, n)];
  m_Tmp->Param[1] = m_Src->Param[Param::NPoly_RimRight(c, n)];
  m_Tmp->Param[2] = m_Src->Param[Param::NPoly_RimLeft(i, n)];
  m_Tmp->Param[3] = m_Src->Param[Param::NPoly_RadLeft(i, n)];
}

// Row i of the result is sub-quad i's grid, [u][v]; the normal is DiffU x DiffV normalised,
// facing the n-gon's side.
void VemoTessCoreGenFaceNonStd::NPolygon_Tmp3ToDst(unsigned short i) {
  VemoTessCoreInfo1_SurfacePosDiff** grid = m_Overlay->TessDiff();
  VemoJagAry3_Mid<VemoTessCoreInfo1_SurfacePosNormal> row = m_NPoly->Ary[i];
  for (unsigned char r = 0; r < m_Count; ++r) {
    VemoJagAry3_Base<VemoTessCoreInfo1_SurfacePosNormal> out = row[r];
    for (unsigned char q = 0; q < m_Count; ++q) {
      const VemoTessCoreInfo1_SurfacePosDiff& p = grid[r][q];
      out[q].Pos = p.Pos;
      out[q].Normal = m_Orient.Normal(p.DiffU, p.DiffV);
    }
  }
}
