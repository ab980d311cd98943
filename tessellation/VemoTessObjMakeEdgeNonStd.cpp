// Edge stage of tessellation: split lines of non-standard surfaces and their mid normals.
//
// An n-gon's line k runs from its origin to the middle of side k; a pair's line from the middle
// of one side to the middle of the opposite side. The face stage builds the sub-quads on both
// sides of a line from these samples, so neighbouring sub-quads share them exactly.
#include <algorithm>

#include "elements/VemoElmObjInfo_EdgeOuter.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_NonStdSurfacePos.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoVecOp.h"
#include "tessellation/VemoTessObjMakeEdge.h"

namespace {

using Outer = VemoElmObjInfo_EdgeOuter;
using NPos = VemoElmObjInfo_NonStdSurfacePos;

const VemoVec3 kZero(0.0, 0.0, 0.0);

}  // namespace

// ---------------------------------------------------------------------------------------------
// Edge middles and half sides

VemoVec3 VemoTessObjMakeEdge::EdgeMiddle(const VemoElmObjSrcTess_Object& src, unsigned long e) {
  const VemoElmObjSrcTess_EdgeOne& se = src.Edge[e];
  if (se.EdgeType == VemoElmObjInfo_EdgeKind::Ext) return se.Outer[Outer::Ext_Center_Pos()];
  const VemoBezier3Line3 c = Edge_BezPosOf(src, e);
  return VemoVecOp::Scale(c[0] + VemoVecOp::Scale(c[1] + c[2], 3.0) + c[3], 0.125);
}

VemoBezier3Line3 VemoTessObjMakeEdge::SideHalf(const VemoElmObjSrcTess_Object& src, unsigned long s,
                                               unsigned short k, unsigned char half) {
  const VemoElmObjSrcTess_SurfaceOne& one = src.Surface[s];
  const VemoElmObjSrcTess_SurfaceUnit& unit = one.Unit[k];
  const VemoElmObjSrcTess_EdgeOne& se = src.Edge[unit.EdgeNo];
  // The edge's own half (0 start, 1 end) that this half of the side is.
  const bool edgeEnd = (half == 1) != static_cast<bool>(unit.IsRevEdge);
  VemoBezier3Line3 c;
  if (se.EdgeType == VemoElmObjInfo_EdgeKind::Ext) {
    const VemoVec3* d = se.Outer;
    c[0] = src.Vertex[se.Side[0].VertexNo].Pos;
    c[1] = d[0];
    c[2] = d[1];
    c[3] = d[2];
    if (edgeEnd) {
      c[0] = d[2];
      c[1] = d[3];
      c[2] = d[4];
      c[3] = src.Vertex[se.Side[1].VertexNo].Pos;
    }
  } else {
    // de Casteljau at the middle of the whole cubic.
    const VemoBezier3Line3 w = Edge_BezPosOf(src, unit.EdgeNo);
    const VemoVec3 a = VemoVecOp::Scale(w[0] + w[1], 0.5), b = VemoVecOp::Scale(w[1] + w[2], 0.5);
    const VemoVec3 e = VemoVecOp::Scale(w[2] + w[3], 0.5);
    const VemoVec3 ab = VemoVecOp::Scale(a + b, 0.5), be = VemoVecOp::Scale(b + e, 0.5);
    const VemoVec3 m = VemoVecOp::Scale(ab + be, 0.5);
    if (edgeEnd) {
      c[0] = m, c[1] = be, c[2] = e, c[3] = w[3];
    } else {
      c[0] = w[0], c[1] = a, c[2] = ab, c[3] = m;
    }
  }
  // In side order: a reversed side runs the edge's half backwards.
  return unit.IsRevEdge ? c.Trans() : c;
}

// ---------------------------------------------------------------------------------------------
// Split lines

void VemoTessObjMakeEdge::ExecNonStdSurface_Main() {
  const VemoTessUtil& tu = *m_Tu;
  VemoTessObjInfo0_NonStdSurface& part = m_Info0->NonStdSurface;
  unsigned long r = 0;
  for (unsigned long s = 0; s < m_Src->Surface.NumSurface(); ++s) {
    const VemoElmObjSrcTess_SurfaceOne& one = m_Src->Surface[s];
    if (one.SurfaceType == VemoElmObjInfo_SurfaceKind::Standard) continue;
    const unsigned short lines = part.AryAxis()[r].NumV();
    for (unsigned short a = 0; a < lines && a < m_Src->NonStdSurface[r].NumAxis; ++a) {
      const VemoBezier3Line3 d = NonStdSurface_BezPos(s, r, a);
      const VemoBezier2Line3 dt = NonStdSurface_BezTan(d);
      const unsigned short count = part.AryPos()[r][a].NumW();
      const bool oddNPoly =
          one.SurfaceType == VemoElmObjInfo_SurfaceKind::NPolygon && Level0(s) % 2 == 1;
      const unsigned char c = NumTess(s, a);
      const unsigned char level =
          (one.SurfaceType == VemoElmObjInfo_SurfaceKind::NPolygon && c == 0) ? 1 : c;
      for (unsigned short j = 0; j < count; ++j) {
        unsigned char i, n;
        if (oddNPoly) {
          n = Level0(s);
          i = static_cast<unsigned char>(std::min<unsigned short>(2 * j + 1, n));
        } else {
          n = level;
          i = static_cast<unsigned char>(j + 1);
        }
        part[r].AxisPos[a][j] = tu.LineD3.Pos(d, i, n);
        NonStdSurface_TanTess(s, a, j, i, n);
        part[r].AxisTanCross[a][j].Tan = tu.LineD2.Pos(dt, i, n);
      }
      const VemoBezier3 q = NonStdSurface_BezCross(r, a);
      ExecNonStdSurface_Core(s, r, a, q);
      // The derivative across a pair's line (CrossDiff); an n-gon's lines keep the zero vector.
      if (one.SurfaceType != VemoElmObjInfo_SurfaceKind::NPolygon)
        ExecNonStdSurface_Main_PairNPoly(s, r, a, q);
    }
    ++r;
  }
}

unsigned char VemoTessObjMakeEdge::Level0(unsigned long s) const {
  const VemoElmObjSrcTess_SurfaceOne& one = m_Src->Surface[s];
  return one.NumSurfaceVertex > 0 ? m_Info0->Edge[one.Unit[0].EdgeNo].TessLevel : 1;
}

unsigned char VemoTessObjMakeEdge::Level1(unsigned long s) const {
  const VemoElmObjSrcTess_SurfaceOne& one = m_Src->Surface[s];
  return one.NumSurfaceVertex > 1 ? m_Info0->Edge[one.Unit[1].EdgeNo].TessLevel : Level0(s);
}

unsigned char VemoTessObjMakeEdge::NumTess(unsigned long s, unsigned short line) const {
  return VemoTessObjInfo0_NonStdSurface::NumTess(m_Src->Surface[s].SurfaceType, Level0(s),
                                                 Level1(s), line);
}

// An n-gon of odd level L has no point at the middle of a half side: its sub-quads sample both
// directions at the odd numerators 1, 3, .. over L, as far from a split line as the rim points
// are from the side's middle. Its lines are sampled there too (entry 0 at the centre, then
// 1/L, 3/L, .., the tangent of entry j + 1 where point j is), so every iso-curve of a sub-quad
// starts on its split line at its own parameter. Sampled at the even numerators instead, the
// curves start 1/L further out and the grids near the origin fold: on a pyramid of twelve
// triangles the fan around each triangle's origin faces backwards at level 3, and the normals of
// a smooth tetrahedron at level 15 stray up to 2.2 degrees (0.50 on average) from its triangles,
// against 1.6 (0.33). Every other line is sampled at j over its own level, a pair's from its
// first inner sample.
void VemoTessObjMakeEdge::NonStdSurface_TanTess(unsigned long s, unsigned short line,
                                                unsigned short j, unsigned char& i,
                                                unsigned char& n) const {
  const bool nPoly = m_Src->Surface[s].SurfaceType == VemoElmObjInfo_SurfaceKind::NPolygon;
  if (nPoly && Level0(s) % 2 == 1) {
    n = Level0(s);
    i = static_cast<unsigned char>(j == 0 ? 0 : std::min<unsigned short>(2 * j - 1, n));
    return;
  }
  const unsigned char c = NumTess(s, line);
  n = (nPoly && c == 0) ? 1 : c;
  i = static_cast<unsigned char>(nPoly ? j : j + 1);
}

VemoBezier3Line3 VemoTessObjMakeEdge::NonStdSurface_BezPos(unsigned long s, unsigned long r,
                                                           unsigned short line) const {
  switch (m_Src->Surface[s].SurfaceType) {
    case VemoElmObjInfo_SurfaceKind::NPolygon:
      return NonStdSurface_BezPos_NPolygon(s, r, line);
    case VemoElmObjInfo_SurfaceKind::PairNPolyU:
      return NonStdSurface_BezPos_PairNPolyU(s, r);
    case VemoElmObjInfo_SurfaceKind::PairNPolyV:
      return NonStdSurface_BezPos_PairNPolyV(s, r);
    case VemoElmObjInfo_SurfaceKind::PairNPolyUV:
      return NonStdSurface_BezPos_PairNPolyUV(s, r, line);
    default: {
      VemoBezier3Line3 c;
      c[0] = c[1] = c[2] = c[3] = kZero;
      return c;
    }
  }
}

// From the origin through the two inner points of radial line k to the middle of side k.
VemoBezier3Line3 VemoTessObjMakeEdge::NonStdSurface_BezPos_NPolygon(unsigned long s,
                                                                    unsigned long r,
                                                                    unsigned short line) const {
  const VemoElmObjSrcTess_SurfaceOne& one = m_Src->Surface[s];
  const VemoVec3* e = m_Src->NonStdSurface[r].Pos;
  const unsigned short n = one.NumSurfaceVertex;
  VemoBezier3Line3 c;
  c[0] = e[NPos::NPoly_Origin(n)];
  c[1] = e[NPos::NPoly_RadMidIn(line, n)];
  c[2] = e[NPos::NPoly_RimCenter(line, n)];
  c[3] = EdgeMiddle(*m_Src, one.Unit[line].EdgeNo);
  return c;
}

// Pair lines run from the middle of side `from` through E[i1], E[i0] to the middle of side `to`.
namespace {

VemoBezier3Line3 PairLine(const VemoElmObjSrcTess_Object& src, unsigned long s, unsigned long r,
                          unsigned short from, unsigned char i1, unsigned char i0,
                          unsigned short to) {
  const VemoElmObjSrcTess_SurfaceOne& one = src.Surface[s];
  const VemoVec3* e = src.NonStdSurface[r].Pos;
  VemoBezier3Line3 c;
  c[0] = VemoTessObjMakeEdge::EdgeMiddle(src, one.Unit[from].EdgeNo);
  c[1] = e[i1];
  c[2] = e[i0];
  c[3] = VemoTessObjMakeEdge::EdgeMiddle(src, one.Unit[to].EdgeNo);
  return c;
}

}  // namespace

VemoBezier3Line3 VemoTessObjMakeEdge::NonStdSurface_BezPos_PairNPolyU(unsigned long s,
                                                                      unsigned long r) const {
  return PairLine(*m_Src, s, r, 2, 1, 0, 0);
}

VemoBezier3Line3 VemoTessObjMakeEdge::NonStdSurface_BezPos_PairNPolyV(unsigned long s,
                                                                      unsigned long r) const {
  return PairLine(*m_Src, s, r, 3, 1, 0, 1);
}

VemoBezier3Line3 VemoTessObjMakeEdge::NonStdSurface_BezPos_PairNPolyUV(unsigned long s,
                                                                       unsigned long r,
                                                                       unsigned short line) const {
  return line == 0 ? PairLine(*m_Src, s, r, 2, 1, 0, 0) : PairLine(*m_Src, s, r, 3, 3, 2, 1);
}

// The true derivative of the line: its control differences times 3.
VemoBezier2Line3 VemoTessObjMakeEdge::NonStdSurface_BezTan(const VemoBezier3Line3& c) {
  VemoBezier2Line3 t;
  for (unsigned char k = 0; k < 3; ++k) t[k] = VemoVecOp::Scale(c[k + 1] - c[k], 3.0);
  return t;
}

VemoBezier3 VemoTessObjMakeEdge::NonStdSurface_BezCross(unsigned long r,
                                                        unsigned short line) const {
  const VemoBezier3& qz = m_Src->NonStdSurface[r].Axis[line].Qz;
  VemoBezier3 q;
  for (unsigned char k = 0; k < 4; ++k) q[k] = -qz[3 - k];
  return q;
}

void VemoTessObjMakeEdge::ExecNonStdSurface_Core(unsigned long s, unsigned long r,
                                                 unsigned short line, const VemoBezier3& q) {
  const VemoTessUtil& tu = *m_Tu;
  VemoTessObjInfo0_NonStdSurface& part = m_Info0->NonStdSurface;
  const VemoAxis2& axis = m_Src->NonStdSurface[r].Axis[line].QAxis;
  const VemoVec3 main = -axis.MainAxis();
  const VemoVec3& sub = axis.SubAxis();
  const unsigned short count = part.AryTanCross()[r][line].NumW();
  for (unsigned short j = 0; j < count; ++j) {
    unsigned char i, n;
    NonStdSurface_TanTess(s, line, j, i, n);
    VemoTessObjInfo0_NonStdSurfaceTanCross& tc = part[r].AxisTanCross[line][j];
    tc.Cross = main + VemoVecOp::Scale(sub, tu.LineD3.Pos(q, i, n));
    tc.CrossDiff = kZero;
  }
}

// ---------------------------------------------------------------------------------------------
// Mid normals

void VemoTessObjMakeEdge::CorrectSurfaceVertex_NPolygon(unsigned long s, unsigned long r) {
  const unsigned char level = Level0(s);
  if (level % 2 != 0) return;
  VemoTessObjInfo0_NonStdSurfaceAxis* axis = m_Info0->NonStdSurface[r].Axis;
  const unsigned short lines = m_Info0->NonStdSurface.AryAxis()[r].NumV();
  for (unsigned short k = 0; k < lines && k < m_Src->Surface[s].NumSurfaceVertex; ++k) {
    axis[k].MidNormal[0] = CorrectSurfaceVertexMain1(s, k, level / 2);
  }
}

void VemoTessObjMakeEdge::CorrectSurfaceVertex_PairNPolyU(unsigned long s, unsigned long r) {
  CorrectSurfaceVertex_PairLine(s, r, 0, Level0(s), 0);
}

void VemoTessObjMakeEdge::CorrectSurfaceVertex_PairNPolyV(unsigned long s, unsigned long r) {
  CorrectSurfaceVertex_PairLine(s, r, 0, Level1(s), 1);
}

void VemoTessObjMakeEdge::CorrectSurfaceVertex_PairNPolyUV(unsigned long s, unsigned long r) {
  CorrectSurfaceVertex_PairLine(s, r, 0, Level0(s), 0);
  CorrectSurfaceVertex_PairLine(s, r, 1, Level1(s), 1);
}

// Line `line` joins the middles of sides u and u + 2: slot 0 takes side u's, slot 1 the other's.
void VemoTessObjMakeEdge::CorrectSurfaceVertex_PairLine(unsigned long s, unsigned long r,
                                                        unsigned short line, unsigned char level,
                                                        unsigned short u) {
  if (level % 2 != 0 || m_Info0->NonStdSurface.AryAxis()[r].NumV() <= line) return;
  VemoTessObjInfo0_NonStdSurfaceAxis& axis = m_Info0->NonStdSurface[r].Axis[line];
  axis.MidNormal[0] = CorrectSurfaceVertexMain1(s, u, level / 2);
  axis.MidNormal[1] = CorrectSurfaceVertexMain1(s, static_cast<unsigned short>(u + 2), level / 2);
}

// Both entries lie at the middle of the edge: the last of the start half and the first of the
// end half, of the surface's own side on a crease; where they cancel (the halves of a piece that
// folds there), the side the surface faces. An edge that is not extended has no halves.
VemoVec3 VemoTessObjMakeEdge::CorrectSurfaceVertexMain1(unsigned long s, unsigned short u,
                                                        unsigned short half) const {
  const VemoElmObjSrcTess_SurfaceUnit& unit = m_Src->Surface[s].Unit[u];
  const unsigned long e = unit.EdgeNo;
  const VemoTessObjInfo0_EdgeOne& ie = m_Info0->Edge[e];
  unsigned short l1, l2;
  if (ie.NumLine == 3) {
    l1 = 0, l2 = 1;
  } else if (ie.NumLine == 6) {
    l1 = unit.IsRevEdge ? 1 : 0;
    l2 = unit.IsRevEdge ? 3 : 2;
  } else {
    return kZero;
  }
  if (half >= m_Info0->Edge.AryNormal()[e][l1].NumW()) return kZero;
  return SumOrFacing(ie.Line[l1][half].Normal, ie.Line[l2][0].Normal, s);
}
