// Radial curves of n-gons: five-point fits from each side's centre to the origin, the origin
// lift and the turn of the radial curves into one plane at the origin.
#include "subdivision/VemoSubdivObjMakeNPolyEdge.h"

#include <algorithm>
#include <cmath>

#include "elements/VemoElmObjInfo_EdgeOuter.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_SurfaceInner.h"
#include "foundation/VemoVecOp.h"
#include "subdivision/VemoSubdivObjBezierLine.h"
#include "subdivision/VemoSubdivObjUnit.h"

namespace {

using Inner = VemoElmObjInfo_SurfaceInner;
using Outer = VemoElmObjInfo_EdgeOuter;

// Unit vectors of dimensionless sums and cross products of unit vectors.
VemoVec3 Unit(const VemoVec3& v) { return v.Normalize(); }

// The part of v across the unit normal, normalised (zero when v runs along the normal).
VemoVec3 AcrossNormal(const VemoVec3& v, const VemoVec3& normal) {
  return VemoSubdivObjUnit::Of(VemoVecOp::Cross(VemoVecOp::Cross(normal, v), normal), v.Length());
}

bool IsNonZero(const VemoVec3& v) { return v.LengthSquared() > 0.0; }

}  // namespace

void VemoSubdivObjMakeNPolyEdge::Exec(VemoSubdivObjInfo1_Object& info,
                                      VemoSubdivObjTmpMakePatch& samples,
                                      VemoSubdiv2GenObjInfo_Object& net) {
  m_Info = &info;
  m_Sample = &samples;
  m_Gen = &net;
  ExecMain();
  Correct();
}

VemoVec3 VemoSubdivObjMakeNPolyEdge::OrgNormal(const VemoVec3* const inner, unsigned short n) {
  const VemoVec3& o = inner[Inner::NPoly_Origin_Pos(n)];
  // A radial leg counts as zero against the longest of them.
  double ref = 0.0;
  for (unsigned short c = 0; c < n; ++c)
    ref = std::max(ref, (inner[Inner::NPoly_RadMidIn_Pos(c, n)] - o).Length());
  VemoVec3 sum(0.0, 0.0, 0.0);
  for (unsigned short c = 0; c < n; ++c) {
    const unsigned short next = static_cast<unsigned short>((c + 1) % n);
    const VemoVec3 u = VemoSubdivObjUnit::Of(inner[Inner::NPoly_RadMidIn_Pos(c, n)] - o, ref);
    const VemoVec3 w = VemoSubdivObjUnit::Of(inner[Inner::NPoly_RadMidIn_Pos(next, n)] - o, ref);
    sum += Unit(VemoVecOp::Cross(u, w));
  }
  return Unit(sum);
}

void VemoSubdivObjMakeNPolyEdge::ExecMain() {
  const VemoTopoN_Surface& surfaces = m_Info->Topo->Surface;
  for (unsigned long s = 0; s < surfaces.NumSurface(); ++s) {
    if (surfaces[s].SurfaceType == VemoElmObjInfo_SurfaceKind::NPolygon) ExecMain_NPolygon(s);
  }
}

// The fit runs through the radial limit points moved towards the rim by the offset of the
// side's fitted centre from its middle limit point, the offset fading quadratically towards the
// origin; degenerate point sets give the straight segment.
void VemoSubdivObjMakeNPolyEdge::ExecMain_NPolygon(unsigned long s) {
  const VemoTopoN_SurfaceOne& surface = m_Info->Topo->Surface[s];
  const unsigned short n = surface.NumSurfaceVertex;
  if (n == 0) return;
  const VemoSubdivObjInfo1_SurfaceOne& limit = m_Info->Geom.Surface[s];
  const VemoVec3& origin = *limit.Origin;
  VemoVec3* inner = m_Gen->Geom.Surface[s].Inner;
  VemoSubdivObjBezierLine fit;
  VemoVec3 pnt[5];
  for (unsigned short c = 0; c < n; ++c) {
    const unsigned long e = surface.Unit[c].EdgeNo;
    const VemoVec3& centre = m_Gen->Geom.Edge[e].Outer[Outer::Ext_Center_Pos()];
    const VemoVec3 d = centre - m_Info->Geom.Edge[e].Pos[1];
    const VemoVec3* radial = limit.Unit[c].Radial->Pos;
    pnt[0] = centre;
    pnt[1] = radial[0] + VemoVecOp::Scale(d, 9.0 / 16.0);
    pnt[2] = radial[1] + VemoVecOp::Scale(d, 0.25);
    pnt[3] = radial[2] + VemoVecOp::Scale(d, 1.0 / 16.0);
    pnt[4] = origin;
    const VemoBezier3Line3 curve = fit.Exec(pnt);
    inner[Inner::NPoly_RimCenter_Pos(c, n)] = curve[1];
    inner[Inner::NPoly_RadMidIn_Pos(c, n)] = curve[2];
  }
  inner[Inner::NPoly_Origin_Pos(n)] = origin;
}

// An n-gon without an origin normal (collapsed, or its radial legs cancel) is neither lifted
// nor turned: there is no plane to turn into.
void VemoSubdivObjMakeNPolyEdge::Correct() {
  const VemoTopoN_Surface& surfaces = m_Info->Topo->Surface;
  for (unsigned long s = 0; s < surfaces.NumSurface(); ++s) {
    if (surfaces[s].SurfaceType != VemoElmObjInfo_SurfaceKind::NPolygon) continue;
    if (surfaces[s].NumSurfaceVertex == 0) continue;
    const VemoVec3 normal = MakeNormal(s);
    if (!IsNonZero(normal)) continue;
    const double max = GetMax(s, normal);
    const double min = GetMin(s, normal);
    MovePos(s, normal, min, max);
    MoveCtl(s, normal);
  }
}

VemoVec3 VemoSubdivObjMakeNPolyEdge::MakeNormal(unsigned long s) const {
  return OrgNormal(m_Gen->Geom.Surface[s].Inner, m_Info->Topo->Surface[s].NumSurfaceVertex);
}

double VemoSubdivObjMakeNPolyEdge::Height(unsigned long s, const VemoVec3& normal,
                                          unsigned short c) const {
  const unsigned short n = m_Info->Topo->Surface[s].NumSurfaceVertex;
  const VemoVec3* inner = m_Gen->Geom.Surface[s].Inner;
  return VemoVecOp::Dot(normal,
                        inner[Inner::NPoly_RadMidIn_Pos(c, n)] - inner[Inner::NPoly_Origin_Pos(n)]);
}

// Signed, so that the lift follows the radial curves and not the sign of the normal, which
// the winding of the face sets.
double VemoSubdivObjMakeNPolyEdge::GetMax(unsigned long s, const VemoVec3& normal) const {
  double max = 0.0;
  for (unsigned short c = 0; c < m_Info->Topo->Surface[s].NumSurfaceVertex; ++c) {
    const double h = Height(s, normal, c);
    if (std::fabs(h) > std::fabs(max)) max = h;
  }
  return max;
}

// The first of equal magnitudes wins.
double VemoSubdivObjMakeNPolyEdge::GetMin(unsigned long s, const VemoVec3& normal) const {
  double min = 0.0;
  for (unsigned short c = 0; c < m_Info->Topo->Surface[s].NumSurfaceVertex; ++c) {
    const double h = Height(s, normal, c);
    if (c == 0 || std::fabs(h) < std::fabs(min)) min = h;
  }
  return min;
}

void VemoSubdivObjMakeNPolyEdge::MovePos(unsigned long s, const VemoVec3& normal, double min,
                                         double max) {
  const double sum = std::fabs(min) + std::fabs(max);
  const double g = sum > 0.0 ? max / sum : 0.0;
  const unsigned short n = m_Info->Topo->Surface[s].NumSurfaceVertex;
  m_Gen->Geom.Surface[s].Inner[Inner::NPoly_Origin_Pos(n)] +=
      VemoVecOp::Scale(normal, std::fabs(min) * g);
}

// A leg that runs along the normal has no direction across it; it takes the direction of its
// radial chord (origin to side centre) instead, and keeps its place when that has none either.
void VemoSubdivObjMakeNPolyEdge::MoveCtl(unsigned long s, const VemoVec3& normal) {
  const VemoTopoN_SurfaceOne& surface = m_Info->Topo->Surface[s];
  const unsigned short n = surface.NumSurfaceVertex;
  VemoVec3* inner = m_Gen->Geom.Surface[s].Inner;
  const VemoVec3 o = inner[Inner::NPoly_Origin_Pos(n)];
  for (unsigned short c = 0; c < n; ++c) {
    VemoVec3& ctl = inner[Inner::NPoly_RadMidIn_Pos(c, n)];
    const VemoVec3 leg = ctl - o;
    const double len = leg.Length();
    VemoVec3 dir = AcrossNormal(leg, normal);
    if (!IsNonZero(dir) && len > 0.0) {
      const VemoVec3& centre =
          m_Gen->Geom.Edge[surface.Unit[c].EdgeNo].Outer[Outer::Ext_Center_Pos()];
      dir = AcrossNormal(centre - o, normal);
      if (!IsNonZero(dir)) continue;
    }
    ctl = o + VemoVecOp::Scale(dir, len);
  }
}
