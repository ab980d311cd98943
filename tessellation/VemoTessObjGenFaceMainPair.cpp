// Core input of the face stage for pair surfaces: four sides (the extended ones with their two
// halves and the whole edge), the parameters of the halves and the whole quad, the sub-types,
// and the split lines with the derivatives across them.
#include "elements/VemoElmObjInfo_EdgeOuter.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_NonStdSurfacePos.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoVecOp.h"
#include "tessellation/VemoTessCoreGenFace.h"
#include "tessellation/VemoTessCoreParamUnit.h"
#include "tessellation/VemoTessObjGenFaceMain.h"
#include "tessellation/VemoTessObjGenFaceShape.h"

namespace {

using Outer = VemoElmObjInfo_EdgeOuter;
using NPos = VemoElmObjInfo_NonStdSurfacePos;
using Shape = VemoTessObjGenFaceShape;

// Extended sides: a U pair's 0 and 2, a V pair's 1 and 3, all four of a UV pair.
constexpr unsigned char kSidesU = 0x5;
constexpr unsigned char kSidesV = 0xA;
constexpr unsigned char kSidesUV = 0xF;

// Split line a of a pair runs in U (from side 0 to side 2) on a U pair and as line 0 of a UV
// pair; its level is that of the sides it crosses.
bool IsLineU(const VemoElmObjSrcTess_SurfaceOne& one, unsigned short a) {
  return one.SurfaceType == VemoElmObjInfo_SurfaceKind::PairNPolyU ||
         (one.SurfaceType == VemoElmObjInfo_SurfaceKind::PairNPolyUV && a == 0);
}
unsigned char LineLevel(const VemoElmObjSrcTess_SurfaceOne& one,
                        const VemoTessObjInfo0_Object& info0, unsigned short a) {
  return IsLineU(one, a) ? Shape::Level1(one, info0) : Shape::Level0(one, info0);
}

}  // namespace

void VemoTessObjGenFaceMain::ExecMain_PairNPoly(unsigned long s, unsigned long r) {
  const VemoElmObjSrcTess_SurfaceOne& one = m_Src->Surface[s];
  switch (one.SurfaceType) {
    case VemoElmObjInfo_SurfaceKind::PairNPolyU:
      ToCore_PairNPolyU(s, r);
      break;
    case VemoElmObjInfo_SurfaceKind::PairNPolyV:
      ToCore_PairNPolyV(s, r);
      break;
    default:
      ToCore_PairNPolyUV(s, r);
      break;
  }
  VemoTessCoreGenFace().Exec(*m_In, *m_Out, Shape::Level0(one, *m_Info0),
                             Shape::Level1(one, *m_Info0));
  FromCore_Rect(s);
}

void VemoTessObjGenFaceMain::ToCore_PairNPolyU(unsigned long s, unsigned long r) {
  ToCore_PairNPoly(s, kSidesU, 12);
  ToCore_PairNPoly_InnerQ(s, r, 0);
  ToCore_PairNPoly_InnerCross(s, r, 0);
}

void VemoTessObjGenFaceMain::ToCore_PairNPolyV(unsigned long s, unsigned long r) {
  ToCore_PairNPoly(s, kSidesV, 12);
  ToCore_PairNPoly_InnerQ(s, r, 0);
  ToCore_PairNPoly_InnerCross(s, r, 0);
}

void VemoTessObjGenFaceMain::ToCore_PairNPolyUV(unsigned long s, unsigned long r) {
  ToCore_PairNPoly(s, kSidesUV, 20);
  for (unsigned short a = 0; a < 2; ++a) {
    ToCore_PairNPoly_InnerQ(s, r, a);
    ToCore_PairNPoly_InnerCross(s, r, a);
  }
}

void VemoTessObjGenFaceMain::ToCore_PairNPoly(unsigned long s, unsigned char extendedMask,
                                              unsigned short numParam) {
  const VemoElmObjSrcTess_SurfaceOne& one = m_Src->Surface[s];
  VemoTessCoreInfo0_Surface& core = m_In->Src;
  core.NumEdge = one.NumSurfaceVertex;
  for (unsigned short k = 0; k < 4; ++k) {
    core.VertexPos[k] = m_Src->Vertex[one.Unit[k].VertexNo].Pos;
  }
  for (unsigned short k = 0; k < 4; ++k) {
    if (extendedMask & (1u << k))
      ToCore_PairNPolyOuter(s, k);
    else
      ToCore_StandardOuter(s, static_cast<unsigned char>(k));
  }
  for (unsigned short p = 0; p < numParam; ++p)
    core.Param[p] = VemoTessCoreParamUnit::Of(one.Param[p]);
  core.SurfaceType = one.SurfaceType;
  core.NumSurfaceSubType = one.NumSubType;
  // A missing sub-type byte reads as unset, which the generators answer with zero points.
  for (unsigned char k = 0; k < 2; ++k) {
    core.SurfaceSubType[k] = k < one.NumSubType ? one.SubType[k] : gVemoNoByte;
  }
}

void VemoTessObjGenFaceMain::PairLines(unsigned short numLine, bool isRev, unsigned char* lines) {
  static const unsigned char kSmooth[2][3] = {{0, 1, 2}, {1, 0, 2}};
  static const unsigned char kCrease[2][3] = {{0, 2, 4}, {3, 1, 5}};
  for (unsigned char p = 0; p < 3; ++p) {
    lines[p] = numLine == 3 ? kSmooth[isRev][p] : numLine == 6 ? kCrease[isRev][p] : gVemoNoByte;
  }
}

void VemoTessObjGenFaceMain::ToCore_PairNPolyOuter(unsigned long s, unsigned short k) {
  const VemoElmObjSrcTess_SurfaceUnit& unit = m_Src->Surface[s].Unit[k];
  unsigned char lines[3];
  PairLines(m_Info0->Edge[unit.EdgeNo].NumLine, unit.IsRevEdge, lines);
  ToCore_NonStdEdgeTess(s, k, 3, lines);
  ToCore_NonStdETypeData_Start(s, k, lines[0]);
  ToCore_NonStdETypeData_End(s, k, lines[1]);
  ToCore_NonStdETypeData_All(s, k, lines[2]);
}

// A U line runs from the centre of side 0 (EndPos0) to the centre of side 2 (EndPos1), a V line
// from side 1 to side 3; its points, from the edge stage, run the other way.
void VemoTessObjGenFaceMain::ToCore_PairNPoly_InnerQ(unsigned long s, unsigned long r,
                                                     unsigned short a) {
  const VemoElmObjSrcTess_SurfaceOne& one = m_Src->Surface[s];
  const bool lineU = IsLineU(one, a);
  const unsigned char level = LineLevel(one, *m_Info0, a);
  const VemoTessObjInfo0_NonStdSurfaceOne& line = m_Info0->NonStdSurface[r];
  VemoTessCoreInfo0_SurfaceTessInner& inner = m_In->Src.TessInner[a];
  for (unsigned short k = 0; k + 1 < level; ++k) {
    inner.TessPntQ[k].Pos = line.AxisPos[a][k];
    inner.TessPntQ[k].Tan = VemoVecOp::Scale(line.AxisTanCross[a][k].Tan, 1.0 / 3.0);
    inner.TessPntQ[k].Cross = line.AxisTanCross[a][k].Cross;
  }
  const VemoElmObjSrcTess_NonStdSurfaceAxis& axis = m_Src->NonStdSurface[r].Axis[a];
  inner.QAxis = axis.QAxis;
  inner.Qz = axis.Qz;

  const VemoVec3* e = m_Src->NonStdSurface[r].Pos;
  const unsigned short from = lineU ? 0 : 1;
  const unsigned char i1 = lineU ? NPos::PairU_BottomCenter()
                           : one.SurfaceType == VemoElmObjInfo_SurfaceKind::PairNPolyUV
                               ? NPos::PairUV_V_RightCenter()
                               : NPos::PairV_RightCenter();
  const unsigned char i2 = lineU ? NPos::PairU_TopCenter()
                           : one.SurfaceType == VemoElmObjInfo_SurfaceKind::PairNPolyUV
                               ? NPos::PairUV_V_LeftCenter()
                               : NPos::PairV_LeftCenter();
  VemoVec3 p[4];
  p[0] = m_Src->Edge[one.Unit[from].EdgeNo].Outer[Outer::Ext_Center_Pos()];
  p[1] = e[i1];
  p[2] = e[i2];
  p[3] = m_Src->Edge[one.Unit[from + 2].EdgeNo].Outer[Outer::Ext_Center_Pos()];
  VemoVec3 d[3];
  for (unsigned char m = 0; m < 3; ++m) d[m] = VemoVecOp::Scale(p[m + 1] - p[m], 3.0);
  for (unsigned char m = 0; m < 2; ++m) inner.Diff2[m] = VemoVecOp::Scale(d[m + 1] - d[m], 2.0);
  inner.EndPos0 = p[0];
  inner.EndPos1 = p[3];
}

void VemoTessObjGenFaceMain::ToCore_PairNPoly_InnerCross(unsigned long s, unsigned long r,
                                                         unsigned short a) {
  const unsigned char level = LineLevel(m_Src->Surface[s], *m_Info0, a);
  const VemoTessObjInfo0_NonStdSurfaceOne& line = m_Info0->NonStdSurface[r];
  for (unsigned short k = 0; k + 1 < level; ++k) {
    m_In->Src.TessInnerCross[a][k].Cross = line.AxisTanCross[a][k].CrossDiff;
  }
}
