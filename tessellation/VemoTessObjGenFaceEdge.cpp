// Vertex and edge output of the face stage.
#include "tessellation/VemoTessObjGenFaceEdge.h"

#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjSideRule.h"
#include "foundation/VemoConst.h"
#include "tessellation/VemoTessObjGenFaceShape.h"

namespace {

const VemoVec3 kZero(0.0, 0.0, 0.0);

// Sub-type byte k of a pair surface; a surface without one counts as split on both sides (2).
unsigned char SubType(const VemoElmObjSrcTess_SurfaceOne& one, unsigned char k) {
  return k < one.NumSubType && one.SubType != nullptr ? one.SubType[k] : 2;
}

}  // namespace

VemoTessObjGenFaceEdge::VemoTessObjGenFaceEdge()
    : m_Src(nullptr), m_Info0(nullptr), m_Info1(nullptr), m_Dst(nullptr) {}

void VemoTessObjGenFaceEdge::Exec(const VemoElmObjSrcTess_Object& src,
                                  const VemoTessObjInfo0_Object& info0,
                                  const VemoTessObjInfo1_Object& info1,
                                  VemoElmObjDstTess_Object& dst) {
  m_Src = &src;
  m_Info0 = &info0;
  m_Info1 = &info1;
  m_Dst = &dst;
  ExecMain();
}

void VemoTessObjGenFaceEdge::ExecMain() {
  ExecVertex();
  ExecNormalConnect();
  ExecOuter();
  ExecInner();
  ExecOrg();
}

void VemoTessObjGenFaceEdge::ExecOuter() {
  ExecOuterMain();
  ExecOuterNormal();
}

void VemoTessObjGenFaceEdge::ExecVertex() {
  for (unsigned long v = 0; v < m_Src->Vertex.NumVertex(); ++v) {
    const VemoElmObjSrcTess_VertexOne& in = m_Src->Vertex[v];
    const VemoTessObjInfo1_VertexOne& sector = m_Info1->Vertex[v];
    VemoElmObjDstTess_VertexOne& out = m_Dst->Vertex[v];
    for (unsigned short k = 0; k < in.NumConnect; ++k) {
      out.Connect[k].EdgeNo = in.Connect[k].EdgeNo;
      out.Connect[k].EdgeEnd = in.Connect[k].EdgeEnd;
      out.Connect[k].SurfaceNo = in.Connect[k].SurfaceNo;
      out.Connect[k].UnitNo = in.Connect[k].UnitNo;
    }
    out.NumConnect = in.NumConnect;
    for (unsigned short k = 0; k < sector.NumNormal; ++k) {
      out.Normal[k].Normal = sector.Normal[k].Normal;
      out.Normal[k].NumSurface = sector.Normal[k].NumSurface;
    }
    out.NumNormal = sector.NumNormal;
    out.StartConnect = sector.StartConnect;
    out.Pos = in.Pos;
  }
}

// Walking each vertex's sectors from the start connection, every corner learns which of its
// vertex's normals it uses.
void VemoTessObjGenFaceEdge::ExecNormalConnect() {
  for (unsigned long v = 0; v < m_Src->Vertex.NumVertex(); ++v) {
    const VemoElmObjSrcTess_VertexOne& in = m_Src->Vertex[v];
    const VemoTessObjInfo1_VertexOne& sector = m_Info1->Vertex[v];
    const unsigned short n = in.NumConnect;
    unsigned short c = sector.StartConnect;
    for (unsigned short k = 0; k < sector.NumNormal; ++k) {
      for (unsigned short f = 0; f < sector.Normal[k].NumSurface; ++f) {
        const VemoElmObjSrcTess_Connect& connect = in.Connect[c];
        if (connect.SurfaceNo != gVemoNoElement) {
          m_Dst->Surface[connect.SurfaceNo].Unit[connect.UnitNo].NormalIndex = k;
        }
        c = static_cast<unsigned short>((c + 1) % n);
      }
    }
  }
}

void VemoTessObjGenFaceEdge::ExecOuterMain() {
  for (unsigned long e = 0; e < m_Src->Edge.NumEdge(); ++e) {
    const VemoElmObjSrcTess_EdgeOne& se = m_Src->Edge[e];
    const VemoTessObjInfo0_EdgeOne& ie = m_Info0->Edge[e];
    VemoElmObjDstTess_EdgeOne& out = m_Dst->Edge[e];
    out.Side[0] = se.Side[0];
    out.Side[1] = se.Side[1];
    for (unsigned short j = 0; j + 1 < ie.TessLevel; ++j) out.Pos[j].Pos = ie.Pos[j];
    out.IsSmooth = se.IsSmooth ? 1 : 0;
    out.TessLevel = ie.TessLevel;
  }
}

// A standard edge, and an extended edge its surfaces do not split, takes its rows from its
// whole-edge lines. A split extended edge takes each row from the half lines of its side and the
// middle normal; on a crease each side is judged on its own, so a side that does not split the
// edge keeps its whole-edge line.
void VemoTessObjGenFaceEdge::ExecOuterNormal() {
  unsigned long r = 0;
  for (unsigned long e = 0; e < m_Src->Edge.NumEdge(); ++e) {
    const VemoTessObjInfo0_EdgeOne& ie = m_Info0->Edge[e];
    const unsigned short rows = VemoTessObjGenFaceShape::NumEdgeRow(ie);
    const bool qualifying = ie.EdgeType == VemoElmObjInfo_EdgeKind::Ext && ie.TessLevel % 2 == 0;
    m_Dst->Edge[e].NumLine = rows;
    switch (ie.NumLine) {
      case 1:
        ExecOuterNormal_SingleEdge(e, 0, 0);
        break;
      case 2:
        ExecOuterNormal_SingleEdge(e, 0, 0);
        ExecOuterNormal_SingleEdge(e, 1, 1);
        break;
      case 3:
        if (IsDualEdge(*m_Src, e))
          ExecOuterNormal_DualEdge(e, 0, 0, 1, r);
        else
          ExecOuterNormal_SingleEdge(e, 0, 2);
        break;
      case 6:
        for (unsigned char side = 0; side < 2; ++side) {
          if (IsDualSide(*m_Src, e, side))
            ExecOuterNormal_DualEdge(e, side, side, 2 + side, r);
          else
            ExecOuterNormal_SingleEdge(e, side, 4 + side);
        }
        break;
      default:  // an edge of unknown kind has no lines
        for (unsigned short row = 0; row < rows; ++row) {
          for (unsigned short j = 0; j + 1 < ie.TessLevel; ++j) {
            m_Dst->Edge[e].Line[row][j].Normal = kZero;
          }
        }
        break;
    }
    if (qualifying) ++r;
  }
}

void VemoTessObjGenFaceEdge::ExecOuterNormal_SingleEdge(unsigned long e, unsigned short row,
                                                        unsigned short line) {
  const VemoTessObjInfo0_EdgeOne& ie = m_Info0->Edge[e];
  VemoElmObjDstTess_EdgeNormal* out = m_Dst->Edge[e].Line[row];
  for (unsigned short j = 0; j + 1 < ie.TessLevel; ++j) out[j].Normal = ie.Line[line][j + 1].Normal;
}

void VemoTessObjGenFaceEdge::ExecOuterNormal_DualEdge(unsigned long e, unsigned short row,
                                                      unsigned short a, unsigned short b,
                                                      unsigned long r) {
  const VemoTessObjInfo0_EdgeOne& ie = m_Info0->Edge[e];
  const unsigned short L = ie.TessLevel;
  const bool even = L % 2 == 0;
  const unsigned short half = L / 2;
  const unsigned short count = even ? half - 1 : half;
  VemoElmObjDstTess_EdgeNormal* out = m_Dst->Edge[e].Line[row];
  for (unsigned short j = 0; j < count; ++j) {
    out[j].Normal = ie.Line[a][j + 1].Normal;
    out[half + j].Normal = ie.Line[b][even ? j + 1 : j].Normal;
  }
  if (even && half >= 1) {
    // A row of one entry holds the normal of the only side that splits the edge.
    const VemoTessObjInfo1_ExtEdgeOne& mid = m_Info1->ExtEdge[r];
    const unsigned short slot = row < mid.NumMidNormal ? row : 0;
    out[half - 1].Normal = mid.NumMidNormal == 0 ? kZero : mid.MidNormal[slot];
  }
}

bool VemoTessObjGenFaceEdge::IsDualSide(const VemoElmObjSrcTess_Object& src, unsigned long e,
                                        unsigned char side) {
  const VemoElmObjSrcTess_EdgeOne& se = src.Edge[e];
  if (se.EdgeType != VemoElmObjInfo_EdgeKind::Ext) return false;
  const unsigned long s = se.Side[side].SurfaceNo;
  if (s == gVemoNoElement) return false;
  const VemoElmObjSrcTess_SurfaceOne& x = src.Surface[s];
  // A surface of an unknown kind counts as splitting the side.
  if (x.SurfaceType >= VemoElmObjInfo_SurfaceKind::NumKind) return true;
  return VemoElmObjSideRule::IsExtendSide(x.SurfaceType, se.Side[side].UnitNo, SubType(x, 0),
                                          SubType(x, 1));
}

bool VemoTessObjGenFaceEdge::IsDualEdge(const VemoElmObjSrcTess_Object& src, unsigned long e) {
  const VemoElmObjSrcTess_EdgeOne& se = src.Edge[e];
  return IsDualSide(src, e, se.Side[0].SurfaceNo != gVemoNoElement ? 0 : 1);
}
