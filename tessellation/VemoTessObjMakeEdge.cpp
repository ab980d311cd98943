// Edge stage of tessellation: edge lines and corner normals.
#include "tessellation/VemoTessObjMakeEdge.h"

#include <memory>

#include "elements/VemoElmObjInfo_EdgeOuter.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjSideRule.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoLane2.h"
#include "foundation/VemoRow.h"
#include "foundation/VemoSmoothStep.h"
#include "foundation/VemoVecOp.h"
#include "tessellation/VemoTessCoreGenFaceOrient.h"
#include "tessellation/VemoTessObjLevel.h"

namespace {

using Outer = VemoElmObjInfo_EdgeOuter;

const VemoVec3 kZero(0.0, 0.0, 0.0);

// Role of a line of an extended edge: 0 start half, 1 end half, 2 whole edge.
unsigned short ExtRole(unsigned short numLine, unsigned short line) {
  return numLine == 6 ? line / 2 : line;
}

// The inner samples 1 .. n - 1 of segment b at i/n into out[0 .. n - 2], as table.Pos gives each
// (the same products and sums in the same order), two samples at a time in vector lanes.
template <class Table, unsigned char D>
void PosPairs(const Table& table, const VemoBezierSegment<VemoVec3, D>& b, unsigned char n,
              VemoVec3* out) {
  using VemoLane2::Lane2;
  unsigned char i = 1;
  for (; i + 1 < n; i += 2) {
    const double* const wa = table.At(i, n).W;
    const double* const wb = table.At(static_cast<unsigned char>(i + 1), n).W;
    Lane2 r[3];
    for (unsigned char x = 0; x < 3; ++x) {
      r[x] = VemoLane2::Both(b[0][x]) * Lane2{wa[0], wb[0]};
      for (unsigned char k = 1; k <= D; ++k)
        r[x] = r[x] + VemoLane2::Both(b[k][x]) * Lane2{wa[k], wb[k]};
    }
    out[i - 1] = VemoLane2::LaneVec(r, 0);
    out[i] = VemoLane2::LaneVec(r, 1);
  }
  if (i < n) out[i - 1] = table.Pos(b, i, n);
}

}  // namespace

VemoTessObjMakeEdge::VemoTessObjMakeEdge() : m_Src(nullptr), m_Info0(nullptr), m_Tu(nullptr) {}

void VemoTessObjMakeEdge::Exec(const VemoElmObjSrcTess_Object& src,
                               VemoTessObjInfo0_Object& info0) {
  m_Src = &src;
  m_Info0 = &info0;
  m_Tu = gVemoTessUtil;
  const unsigned long numEdge = src.Edge.NumEdge();
  const std::unique_ptr<unsigned char[]> levels = VemoRow::New<unsigned char>(numEdge);
  VemoTessObjLevel::Make(src, levels.get());

  PreProc(levels.get());
  MarkFlatSurface();
  ExecEdge_Main(levels.get());
  ExecNonStdSurface_Main();
  CorrectSurfaceVertex();
}

// ---------------------------------------------------------------------------------------------
// Sizing

void VemoTessObjMakeEdge::PreProc(const unsigned char* levels) {
  VemoElmObjCountInfo pos, tan, lines, entries, sides, axes, points;
  PreProc_Edge0(levels, pos, tan, lines);
  PreProc_Edge1(levels, lines, entries);
  PreProc_Surface(sides);
  PreProc_NonStdSurface0(axes);
  PreProc_NonStdSurface1(levels, points);
  m_Info0->Reset(m_Src->Edge.NumEdge(), pos.Get(), tan.Get(), lines.Get(), entries.Get(),
                 m_Src->Surface.NumSurface(), sides.Get(), axes.Num(), axes.Get(), points.Get(),
                 axes.Get(), points.Get(), axes.Get());
  ClearNonStdSurface();
}

void VemoTessObjMakeEdge::PreProc_Edge0(const unsigned char* levels, VemoElmObjCountInfo& pos,
                                        VemoElmObjCountInfo& tan, VemoElmObjCountInfo& lines) {
  const unsigned long n = m_Src->Edge.NumEdge();
  VemoTessObjInfo0_Edge::NumPosAry(n, levels, pos);
  VemoTessObjInfo0_Edge::NumTanAry(n, levels, tan);
  lines.Reset(n);
  for (unsigned long e = 0; e < n; ++e) {
    const VemoElmObjSrcTess_EdgeOne& one = m_Src->Edge[e];
    const unsigned long side[2] = {one.Side[0].SurfaceNo, one.Side[1].SurfaceNo};
    lines[e] = VemoTessObjInfo0_Edge::NumAxis(one.EdgeType, one.IsSmooth, side);
  }
}

void VemoTessObjMakeEdge::PreProc_Edge1(const unsigned char* levels,
                                        const VemoElmObjCountInfo& lines,
                                        VemoElmObjCountInfo& entries) {
  unsigned long total = 0;
  for (unsigned long e = 0; e < lines.Num(); ++e) total += lines[e];
  entries.Reset(total);
  unsigned long k = 0;
  for (unsigned long e = 0; e < lines.Num(); ++e) {
    const VemoElmObjSrcTess_EdgeOne& one = m_Src->Edge[e];
    const unsigned long side[2] = {one.Side[0].SurfaceNo, one.Side[1].SurfaceNo};
    for (unsigned short l = 0; l < lines[e]; ++l) {
      entries[k++] =
          VemoTessObjInfo0_Edge::NumNormal(levels[e], one.EdgeType, one.IsSmooth, side, l);
    }
  }
}

void VemoTessObjMakeEdge::PreProc_Surface(VemoElmObjCountInfo& sides) {
  const unsigned long n = m_Src->Surface.NumSurface();
  sides.Reset(n);
  for (unsigned long s = 0; s < n; ++s) sides[s] = m_Src->Surface[s].NumSurfaceVertex;
}

void VemoTessObjMakeEdge::PreProc_NonStdSurface0(VemoElmObjCountInfo& axes) {
  const unsigned long numSurface = m_Src->Surface.NumSurface();
  unsigned long numNonStd = 0;
  for (unsigned long s = 0; s < numSurface; ++s) {
    if (m_Src->Surface[s].SurfaceType != VemoElmObjInfo_SurfaceKind::Standard) ++numNonStd;
  }
  axes.Reset(numNonStd);
  unsigned long r = 0;
  for (unsigned long s = 0; s < numSurface; ++s) {
    const VemoElmObjSrcTess_SurfaceOne& one = m_Src->Surface[s];
    if (one.SurfaceType == VemoElmObjInfo_SurfaceKind::Standard) continue;
    const unsigned short lines =
        VemoTessObjInfo0_NonStdSurface::NumAxis(one.SurfaceType, one.NumSurfaceVertex);
    axes[r++] = lines == gVemoNoShort ? 0 : lines;
  }
}

void VemoTessObjMakeEdge::PreProc_NonStdSurface1(const unsigned char* levels,
                                                 VemoElmObjCountInfo& points) {
  unsigned long total = 0;
  const unsigned long numSurface = m_Src->Surface.NumSurface();
  for (unsigned long s = 0; s < numSurface; ++s) {
    const VemoElmObjSrcTess_SurfaceOne& one = m_Src->Surface[s];
    if (one.SurfaceType == VemoElmObjInfo_SurfaceKind::Standard) continue;
    const unsigned short lines =
        VemoTessObjInfo0_NonStdSurface::NumAxis(one.SurfaceType, one.NumSurfaceVertex);
    if (lines != gVemoNoShort) total += lines;
  }
  points.Reset(total);
  unsigned long k = 0;
  for (unsigned long s = 0; s < numSurface; ++s) {
    const VemoElmObjSrcTess_SurfaceOne& one = m_Src->Surface[s];
    if (one.SurfaceType == VemoElmObjInfo_SurfaceKind::Standard) continue;
    const unsigned short lines =
        VemoTessObjInfo0_NonStdSurface::NumAxis(one.SurfaceType, one.NumSurfaceVertex);
    if (lines == gVemoNoShort) continue;
    const unsigned char level0 = levels[one.Unit[0].EdgeNo];
    const unsigned char level1 = one.NumSurfaceVertex > 1 ? levels[one.Unit[1].EdgeNo] : level0;
    for (unsigned short a = 0; a < lines; ++a) {
      points[k++] = VemoTessObjInfo0_NonStdSurface::NumPosLine(one.SurfaceType, level0, level1, a);
    }
  }
}

// Every edge line and corner asks whether its surfaces span an area: each surface's facing is
// made once here.
void VemoTessObjMakeEdge::MarkFlatSurface() {
  for (unsigned long s = 0; s < m_Src->Surface.NumSurface(); ++s)
    m_Info0->Surface[s].IsFlat = VemoVecOp::IsZero(SurfaceFacing(*m_Src, s));
}

void VemoTessObjMakeEdge::ClearNonStdSurface() {
  VemoTessObjInfo0_NonStdSurface& part = m_Info0->NonStdSurface;
  for (unsigned long r = 0; r < part.NumNonStdSurface(); ++r) {
    const unsigned short lines = part.AryAxis()[r].NumV();
    for (unsigned short a = 0; a < lines; ++a) {
      part[r].Axis[a].MidNormal[0] = part[r].Axis[a].MidNormal[1] = kZero;
      const unsigned short count = part.AryPos()[r][a].NumW();
      for (unsigned short j = 0; j < count; ++j) {
        part[r].AxisPos[a][j] = kZero;
        VemoTessObjInfo0_NonStdSurfaceTanCross& tc = part[r].AxisTanCross[a][j];
        tc.Tan = tc.Cross = tc.CrossDiff = kZero;
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Edge lines

void VemoTessObjMakeEdge::ExecEdge_Main(const unsigned char* levels) {
  const VemoTessUtil& tu = *m_Tu;
  for (unsigned long e = 0; e < m_Src->Edge.NumEdge(); ++e) {
    const VemoElmObjSrcTess_EdgeOne& se = m_Src->Edge[e];
    VemoTessObjInfo0_EdgeOne& ie = m_Info0->Edge[e];
    const unsigned char L = levels[e];
    ie.NumLine = m_Info0->Edge.AryLine()[e].NumV();
    ie.EdgeType = se.EdgeType;
    ie.TessLevel = L;
    ie.IsSmooth = se.IsSmooth ? 1 : 0;
    ie.SurfaceNo[0] = se.Side[0].SurfaceNo;
    ie.SurfaceNo[1] = se.Side[1].SurfaceNo;

    const VemoBezier3Line3 c = Edge_BezPos(e);
    const VemoBezier2Line3 t = Edge_BezTan(c);
    // Inner samples i and i + 1 of the cubic and of its derivative two at a time.
    PosPairs(tu.LineD3, c, L, ie.Pos);
    ie.Tan[0] = t[0];
    PosPairs(tu.LineD2, t, L, ie.Tan + 1);
    if (L > 0) ie.Tan[L] = t[2];

    Edge_EnableInfo enable[2] = {{false, false, false}, {false, false, false}};
    if (se.EdgeType == VemoElmObjInfo_EdgeKind::Ext) Edge_EnableCross_Ext(e, enable);
    for (unsigned short l = 0; l < ie.NumLine; ++l) {
      VemoBezier3 q;
      if (Edge_BezCross(e, l, enable, q)) {
        Edge_ExecCross(e, l, q);
      } else {
        const unsigned short count = m_Info0->Edge.AryNormal()[e][l].NumW();
        for (unsigned short j = 0; j < count; ++j)
          ie.Line[l][j].Cross = ie.Line[l][j].Normal = kZero;
      }
    }
  }
}

// A standard edge takes its two outer points; an extended edge's whole cubic runs through the
// doubled legs of its two half cubics. An edge of any other kind is taken straight.
VemoBezier3Line3 VemoTessObjMakeEdge::Edge_BezPos(unsigned long e) const {
  return Edge_BezPosOf(*m_Src, e);
}

VemoBezier3Line3 VemoTessObjMakeEdge::Edge_BezPosOf(const VemoElmObjSrcTess_Object& src,
                                                    unsigned long e) {
  const VemoElmObjSrcTess_EdgeOne& se = src.Edge[e];
  VemoBezier3Line3 c;
  c[0] = src.Vertex[se.Side[0].VertexNo].Pos;
  c[3] = src.Vertex[se.Side[1].VertexNo].Pos;
  if (se.EdgeType == VemoElmObjInfo_EdgeKind::Std) {
    c[1] = se.Outer[Outer::Std_Start_Pos()];
    c[2] = se.Outer[Outer::Std_End_Pos()];
  } else if (se.EdgeType == VemoElmObjInfo_EdgeKind::Ext) {
    c[1] = c[0] + VemoVecOp::Scale(se.Outer[Outer::Ext_Start_Pos()] - c[0], 2.0);
    c[2] = c[3] + VemoVecOp::Scale(se.Outer[Outer::Ext_End_Pos()] - c[3], 2.0);
  } else {
    c[1] = c[0] + VemoVecOp::Scale(c[3] - c[0], 1.0 / 3.0);
    c[2] = c[0] + VemoVecOp::Scale(c[3] - c[0], 2.0 / 3.0);
  }
  return c;
}

// The control differences, not multiplied by 3.
VemoBezier2Line3 VemoTessObjMakeEdge::Edge_BezTan(const VemoBezier3Line3& c) {
  VemoBezier2Line3 t;
  for (unsigned char k = 0; k < 3; ++k) t[k] = c[k + 1] - c[k];
  return t;
}

void VemoTessObjMakeEdge::Edge_EnableCross_Ext(unsigned long e, Edge_EnableInfo* info) const {
  const VemoElmObjSrcTess_EdgeOne& se = m_Src->Edge[e];
  for (unsigned char s = 0; s < 2; ++s) {
    Edge_EnableInfo& en = info[s];
    en.EnableStart = en.EnableEnd = en.EnableAll = false;
    if (se.Side[s].SurfaceNo == gVemoNoElement) continue;
    const unsigned short u = se.Side[s].UnitNo;
    const unsigned char kind = m_Src->Surface[se.Side[s].SurfaceNo].SurfaceType;
    en.EnableStart = en.EnableEnd = VemoElmObjSideRule::IsSplitSide(kind, u);
    en.EnableAll = VemoElmObjSideRule::IsWholeSide(kind, u);
  }
}

bool VemoTessObjMakeEdge::Edge_BezCross(unsigned long e, unsigned short line,
                                        const Edge_EnableInfo* info, VemoBezier3& q) const {
  const VemoElmObjSrcTess_EdgeOne& se = m_Src->Edge[e];
  const unsigned short numLine = m_Info0->Edge[e].NumLine;
  if (se.EdgeType != VemoElmObjInfo_EdgeKind::Std && se.EdgeType != VemoElmObjInfo_EdgeKind::Ext)
    return false;
  auto enabled = [line, numLine](const Edge_EnableInfo& en) {
    switch (ExtRole(numLine, line)) {
      case 0:
        return en.EnableStart;
      case 1:
        return en.EnableEnd;
      default:
        return en.EnableAll;
    }
  };
  // A two-sided crease has a line per side; otherwise either side's need enables the line. The
  // cross function of a line no side needs may never have been made, so it is not read.
  const bool on = se.EdgeType == VemoElmObjInfo_EdgeKind::Std ||
                  (numLine == 6 ? enabled(info[line % 2]) : enabled(info[0]) || enabled(info[1]));
  if (on) q = se.Axis[line].Qz;
  return on;
}

void VemoTessObjMakeEdge::GetCrossTess(unsigned char edgeType, unsigned short numLine,
                                       unsigned short line, unsigned char level, unsigned short j,
                                       unsigned char& n, unsigned char& i, unsigned char& t) {
  n = level;
  i = static_cast<unsigned char>(j);
  t = static_cast<unsigned char>(j);
  if (edgeType != VemoElmObjInfo_EdgeKind::Ext) return;
  switch (ExtRole(numLine, line)) {
    case 0:  // start half: its own parameter runs twice as fast
      i = static_cast<unsigned char>(2 * j);
      break;
    case 1:  // end half: starts at the edge middle (the sample after it for an odd level)
      if (level % 2 == 0) {
        i = static_cast<unsigned char>(2 * j);
        t = static_cast<unsigned char>(j + level / 2);
      } else {
        i = static_cast<unsigned char>(2 * j + 1);
        t = static_cast<unsigned char>(j + level / 2 + 1);
      }
      break;
    default:
      break;
  }
}

// Cross = main + q(i/n) sub of the line's frame; normal = tangent x cross, normalised. The points
// go two at a time in vector lanes (VemoLane2), each as one alone; a pair whose normals are
// not plain takes them from UnitCross, as does a last odd point.
void VemoTessObjMakeEdge::Edge_ExecCross(unsigned long e, unsigned short line,
                                         const VemoBezier3& q) {
  using VemoLane2::Lane2;
  const VemoTessUtil& tu = *m_Tu;
  const VemoElmObjSrcTess_EdgeOne& se = m_Src->Edge[e];
  VemoTessObjInfo0_EdgeOne& ie = m_Info0->Edge[e];
  const VemoVec3& main = se.Axis[line].QAxis.MainAxis();
  const VemoVec3& sub = se.Axis[line].QAxis.SubAxis();
  VemoTessObjInfo0_EdgeNormal* row = ie.Line[line];
  const unsigned short count = m_Info0->Edge.AryNormal()[e][line].NumW();
  // Between surfaces that span no area there is no tangent plane: the normals stay zero, whatever
  // directions the rounding of the frame would give.
  bool flat = true;
  for (const VemoTopoN_EdgeSide& side : se.Side) {
    if (side.SurfaceNo == gVemoNoElement) continue;
    flat = flat && m_Info0->Surface[side.SurfaceNo].IsFlat;
  }
  const VemoVec3 zero(0.0, 0.0, 0.0);
  unsigned short j = 0;
  for (; j + 1 < count; j += 2) {
    unsigned char n[2], i[2], t[2];
    for (unsigned char l = 0; l < 2; ++l) {
      GetCrossTess(se.EdgeType, ie.NumLine, line, ie.TessLevel, static_cast<unsigned short>(j + l),
                   n[l], i[l], t[l]);
    }
    const Lane2 qv = Lane2{tu.LineD3.Pos(q, i[0], n[0]), tu.LineD3.Pos(q, i[1], n[1])};
    Lane2 cross[3];
    for (unsigned char x = 0; x < 3; ++x) {
      cross[x] = VemoLane2::Both(main[x]) + VemoLane2::Both(sub[x]) * qv;
    }
    row[j].Cross = VemoLane2::LaneVec(cross, 0);
    row[j + 1].Cross = VemoLane2::LaneVec(cross, 1);
    if (flat) {
      row[j].Normal = row[j + 1].Normal = zero;
      continue;
    }
    Lane2 tan[3], unit[3];
    VemoLane2::Lay(ie.Tan[t[0]], ie.Tan[t[1]], tan);
    const unsigned odd = VemoLane2::UnitCross(tan, cross, unit);
    for (unsigned char l = 0; l < 2; ++l) {
      unsigned char status;
      row[j + l].Normal = (odd >> l) & 1u
                              ? VemoVecOp::UnitCross(ie.Tan[t[l]], row[j + l].Cross, status)
                              : VemoLane2::LaneVec(unit, l);
    }
  }
  for (; j < count; ++j) {
    unsigned char n, i, t;
    GetCrossTess(se.EdgeType, ie.NumLine, line, ie.TessLevel, j, n, i, t);
    VemoVec3 cross = main + VemoVecOp::Scale(sub, tu.LineD3.Pos(q, i, n));
    unsigned char status;
    row[j].Normal = flat ? zero : VemoVecOp::UnitCross(ie.Tan[t], cross, status);
    row[j].Cross = cross;
  }
}

VemoVec3 VemoTessObjMakeEdge::SurfaceFacing(const VemoElmObjSrcTess_Object& src, unsigned long s) {
  const VemoElmObjSrcTess_SurfaceOne& one = src.Surface[s];
  return VemoVecOp::AreaFacing(one.NumSurfaceVertex, [&](unsigned short k) -> const VemoVec3& {
    return src.Vertex[one.Unit[k].VertexNo].Pos;
  });
}

// ---------------------------------------------------------------------------------------------
// Corner normals

// Every surface's corner normals, then, for a non-standard surface, the mid normals of its split
// lines (which read the same edge lines).
void VemoTessObjMakeEdge::CorrectSurfaceVertex() {
  unsigned long r = 0;
  for (unsigned long s = 0; s < m_Src->Surface.NumSurface(); ++s) {
    CorrectSurfaceVertexMain0(s);
    switch (m_Src->Surface[s].SurfaceType) {
      case VemoElmObjInfo_SurfaceKind::Standard:
        continue;
      case VemoElmObjInfo_SurfaceKind::NPolygon:
        CorrectSurfaceVertex_NPolygon(s, r);
        break;
      case VemoElmObjInfo_SurfaceKind::PairNPolyU:
        CorrectSurfaceVertex_PairNPolyU(s, r);
        break;
      case VemoElmObjInfo_SurfaceKind::PairNPolyV:
        CorrectSurfaceVertex_PairNPolyV(s, r);
        break;
      case VemoElmObjInfo_SurfaceKind::PairNPolyUV:
        CorrectSurfaceVertex_PairNPolyUV(s, r);
        break;
      default:
        break;
    }
    ++r;
  }
}

// The corner where side k starts: the normalised sum of the normal at the end of the previous
// side and the normal at the start of side k. Where they cancel (the two sides of a corner whose
// patch folds there, as at a reflex corner, give opposite normals) the corner takes the side the
// surface faces. A surface whose corners span no area (they lie on one segment or meet at one
// point) has no tangent plane at its corners: its corner normals are zero, whatever directions
// the rounding of its edge lines' cross vectors would give.
void VemoTessObjMakeEdge::CorrectSurfaceVertexMain0(unsigned long s) {
  const unsigned short n = m_Src->Surface[s].NumSurfaceVertex;
  VemoVec3* row = m_Info0->Surface[s].CornerNormal;
  if (m_Info0->Surface[s].IsFlat) {
    const VemoVec3 facing = SurfaceFacing(*m_Src, s);
    for (unsigned short k = 0; k < n; ++k) row[k] = facing;
    return;
  }
  for (unsigned short k = 0; k < n; ++k) {
    const unsigned short prev = static_cast<unsigned short>((k + n - 1) % n);
    row[k] = CornerByTangents(s, prev, k,
                              SumOrFacing(GetInfo0_CorrectSurfaceVertex(s, prev, true),
                                          GetInfo0_CorrectSurfaceVertex(s, k, false), s));
  }
}

namespace {

// The cosine of the corner's angle, the edge normals' part against the tangents' cross product
// and that cross product's part along the facing over which a thin corner goes over to the cross
// product.
constexpr double kCornerWindow = 0.05;

}  // namespace

// At a thin corner, whose two sides leave it almost together (a sliver at a pole, a crease
// pulled far out beside it), the cross vectors of the edge lines can fall on the far side of the
// other side's tangent: both edge normals then tilt far out of the corner's tangent plane, or
// turn to its back. The two side tangents still span that plane. Where they make an acute angle
// and open the way the surface faces (their cross product along its facing, so no reflex
// corner), and the edge normals point against their cross product, the corner takes that cross
// product. Every other corner keeps the edge normals' sum: near a straight angle the tangents'
// cross product turns with the smallest bend of either side and tells no side. The corner goes
// over from the sum to the cross product smoothly as each of the three tests is passed by more,
// so that no corner normal jumps when the cage moves a hair.
VemoVec3 VemoTessObjMakeEdge::CornerByTangents(unsigned long s, unsigned short prev,
                                               unsigned short k, const VemoVec3& normal) const {
  const VemoVec3 a = CornerTangent(s, k, false);
  const VemoVec3 b = CornerTangent(s, prev, true);
  // Only an acute corner can take the tangents' cross product, so the others skip it.
  const double ab = VemoVecOp::Dot(a, b);
  if (!(ab > 0.0)) return normal;
  unsigned char status;
  const VemoVec3 c = VemoVecOp::UnitCross(a, b, status);
  const double against = -VemoVecOp::Dot(c, normal);
  if (status != 0 || !(against > 0.0)) return normal;
  const double faces = VemoVecOp::Dot(c, SurfaceFacing(*m_Src, s));
  if (!(faces > 0.0)) return normal;
  // Each of the three tests goes over smoothly, so that the corner normal follows the cage.
  const double w = VemoSmoothStep::Of(ab / (a.Length() * b.Length()) / kCornerWindow) *
                   VemoSmoothStep::Of(against / kCornerWindow) *
                   VemoSmoothStep::Of(faces / kCornerWindow);
  if (w >= 1.0) return c;
  return (VemoVecOp::Scale(normal, 1.0 - w) + VemoVecOp::Scale(c, w)).Normalize(status);
}

VemoVec3 VemoTessObjMakeEdge::CornerTangent(unsigned long s, unsigned short u, bool atEnd) const {
  const VemoElmObjSrcTess_SurfaceUnit& x = m_Src->Surface[s].Unit[u];
  const VemoTessObjInfo0_EdgeOne& ie = m_Info0->Edge[x.EdgeNo];
  // The edge's own end 1 is the corner at the side's end unless the side runs against the edge.
  return atEnd != x.IsRevEdge ? -ie.Tan[ie.TessLevel] : ie.Tan[0];
}

VemoVec3 VemoTessObjMakeEdge::SumOrFacing(const VemoVec3& a, const VemoVec3& b,
                                          unsigned long s) const {
  unsigned char status;
  const VemoVec3 n = (a + b).Normalize(status);
  return status == 0 ? n : SurfaceFacing(*m_Src, s);
}

// The edge normal at the start or end of side u of surface s. An n-gon reads its half lines,
// whose entries run to half the level; every other surface reads the whole-edge line of its side.
VemoVec3 VemoTessObjMakeEdge::GetInfo0_CorrectSurfaceVertex(unsigned long s, unsigned short u,
                                                            bool atEnd) const {
  const VemoElmObjSrcTess_SurfaceOne& x = m_Src->Surface[s];
  const unsigned long e = x.Unit[u].EdgeNo;
  const bool rev = x.Unit[u].IsRevEdge;
  const VemoTessObjInfo0_EdgeOne& ie = m_Info0->Edge[e];
  const bool nPoly = x.SurfaceType == VemoElmObjInfo_SurfaceKind::NPolygon;
  unsigned short line;
  switch (ie.NumLine) {
    case 1:
      line = 0;
      break;
    case 2:
      line = rev ? 1 : 0;
      break;
    case 3:
      if (!nPoly)
        line = 2;
      else
        line = (atEnd != rev) ? 1 : 0;
      break;
    case 6:
      if (!nPoly)
        line = rev ? 5 : 4;
      else if (!atEnd)
        line = rev ? 3 : 0;
      else
        line = rev ? 1 : 2;
      break;
    default:
      return kZero;
  }
  const bool half = nPoly && ie.NumLine >= 3;
  const unsigned short b = half ? ie.TessLevel / 2 : ie.TessLevel;
  const unsigned short i = (atEnd != rev) ? b : 0;
  return ie.Line[line][i].Normal;
}
