// Cross-edge smoothness of the inner vectors: the check at the stations of every smooth edge and
// the move of both sides' vectors into the mean tangent plane.
#include "subdivision/VemoSubdivObjMakeInner.h"

#include <algorithm>
#include <cmath>

#include "elements/VemoElmObjInfo_EdgeOuter.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoTessUtil.h"
#include "foundation/VemoVecOp.h"
#include "subdivision/VemoSubdivObjUnit.h"

namespace {

using Outer = VemoElmObjInfo_EdgeOuter;

// The check bounds how far each stored vector leaves the mean tangent plane, as a fraction of
// the larger of its own length and the edge's derivative at the station (the patch's local size
// there, so that a short cross vector is judged against the edge it leaves).
constexpr double kPlaneBound = 0.35;
constexpr unsigned char kNumStd = 2;
constexpr unsigned char kNumExt = 5;
constexpr unsigned char kCenter = 2;

VemoVec3 Unit(const VemoVec3& v) { return v.Normalize(); }

// The edge's derivative d at a station, passed through VemoVecOp::PlainOrScaled once for the
// normals of both sides, and its length (that of the scaled vector where d is plain).
struct Derivative {
  explicit Derivative(const VemoVec3& d)
      : Scaled(VemoVecOp::PlainOrScaled(d)),
        ScaledLength(Scaled.Length()),
        Length(VemoVecOp::IsPlain(d) ? ScaledLength : d.Length()) {}
  VemoVec3 Scaled;
  double ScaledLength;
  double Length;
};

// The unit normal of the surface spanned by the edge's derivative d and a cross vector.
VemoVec3 SideNormal(const Derivative& d, const VemoVec3& v) {
  return VemoSubdivObjUnit::OfCross(d.Scaled, d.ScaledLength, v);
}
// The same, and the cross vector's length.
VemoVec3 SideNormal(const Derivative& d, const VemoVec3& v, double& vLength) {
  return VemoSubdivObjUnit::OfCross(d.Scaled, d.ScaledLength, v, vLength);
}

// dLength, vLength: the lengths of the edge's derivative and of v.
bool IsNearPlane(double dLength, const VemoVec3& v, double vLength, const VemoVec3& n) {
  return std::fabs(VemoVecOp::Dot(v, n)) < kPlaneBound * std::max(vLength, dLength);
}

}  // namespace

// A failed check makes the edge a crease and leaves its vectors; a crease or open edge is never
// read.
void VemoSubdivObjMakeInner::CorrectEdge() {
  VemoTopoN_Edge& edges = m_Gen->Topo->Edge;
  for (unsigned long e = 0; e < edges.NumEdge(); ++e) {
    VemoTopoN_EdgeOne& edge = edges[e];
    if (!edge.IsSmooth) continue;
    if (edge.Side[0].SurfaceNo == gVemoNoElement || edge.Side[1].SurfaceNo == gVemoNoElement) {
      continue;
    }
    const bool isExt = IsExtensionCheck(e);
    VemoVec3 normal[kNumStd];
    const bool pass = isExt ? CheckEdgeExtension(e) : CheckEdgeStandard(e, normal);
    if (!pass) {
      edge.IsSmooth = false;
      continue;
    }
    if (isExt) {
      CorrectEdgeExtension(e);
    } else {
      CorrectEdgeStandard(e, normal);
    }
  }
}

// By the side-0 surface: an n-gon, or a pair side that takes the split treatment.
bool VemoSubdivObjMakeInner::IsExtensionCheck(unsigned long e) const {
  const VemoTopoN_EdgeSide& side = m_Gen->Topo->Edge[e].Side[0];
  return m_Gen->IsExtendSmooth(side.SurfaceNo, side.UnitNo);
}

unsigned char VemoSubdivObjMakeInner::SlotStandard(unsigned long s, unsigned short c,
                                                   unsigned char station) const {
  return VemoSubdiv2GenObjInfo_Object::StandardSlot(m_Gen->Topo->Surface[s].SurfaceType, c,
                                                    station != 0);
}

unsigned char VemoSubdivObjMakeInner::SlotExtension(unsigned long s, unsigned short c,
                                                    unsigned char station) const {
  return VemoSubdiv2GenObjInfo_Object::ExtensionSlot(m_Gen->Topo->Surface[s].SurfaceType, c,
                                                     station);
}

// The control differences of the whole-edge cubic from the side-0 vertex to the side-1 vertex;
// an extended edge's inner controls come back from its halves by doubling their end legs.
VemoBezier2Line3 VemoSubdivObjMakeInner::GetDiffCurve(unsigned long e, bool isExt) const {
  const VemoTopoN_Object& topo = *m_Gen->Topo;
  const VemoTopoN_EdgeOne& edge = topo.Edge[e];
  const VemoVec3* outer = m_Gen->Geom.Edge[e].Outer;
  const VemoVec3& b0 = topo.Vertex[edge.Side[0].VertexNo].Pos;
  const VemoVec3& b3 = topo.Vertex[edge.Side[1].VertexNo].Pos;
  VemoVec3 b1 = outer[Outer::Std_Start_Pos()];
  VemoVec3 b2 = outer[Outer::Std_End_Pos()];
  if (isExt) {
    b1 = b0 + VemoVecOp::Scale(outer[Outer::Ext_Start_Pos()] - b0, 2.0);
    b2 = b3 + VemoVecOp::Scale(outer[Outer::Ext_End_Pos()] - b3, 2.0);
  }
  VemoBezier2Line3 diff;
  diff[0] = b1 - b0;
  diff[1] = b2 - b1;
  diff[2] = b3 - b2;
  return diff;
}

VemoVec3 VemoSubdivObjMakeInner::GetDiff_Standard(unsigned long e, unsigned char station) const {
  const bool isExt = m_Gen->Topo->Edge[e].EdgeType != VemoElmObjInfo_EdgeKind::Std;
  return gVemoTessUtil->LineD2.Pos(GetDiffCurve(e, isExt), static_cast<unsigned char>(station + 1),
                                   kNumStd + 1);
}

VemoVec3 VemoSubdivObjMakeInner::GetDiff_Extension(unsigned long e, unsigned char station) const {
  return gVemoTessUtil->LineD2.Pos(GetDiffCurve(e, true), static_cast<unsigned char>(station + 1),
                                   kNumExt + 1);
}

VemoVec3 VemoSubdivObjMakeInner::GetVec_Extension(unsigned long e, unsigned long s,
                                                  unsigned char slot, unsigned char station) const {
  const VemoVec3& value = m_Gen->Geom.Surface[s].Inner[slot];
  if (station != kCenter) return value;
  return value - m_Gen->Geom.Edge[e].Outer[Outer::Ext_Center_Pos()];
}

void VemoSubdivObjMakeInner::SetVec_Extension(unsigned long e, unsigned long s, unsigned char slot,
                                              unsigned char station, const VemoVec3& vec) {
  VemoVec3& value = m_Gen->Geom.Surface[s].Inner[slot];
  value = station != kCenter ? vec : vec + m_Gen->Geom.Edge[e].Outer[Outer::Ext_Center_Pos()];
}

// Both stations are checked whatever the first one found. A side whose kind has no slot for
// the station cannot be matched and fails.
bool VemoSubdivObjMakeInner::CheckEdgeStandard(unsigned long e) const {
  VemoVec3 normal[kNumStd];
  return CheckEdgeStandard(e, normal);
}

// The edge's derivative curve is formed once for both stations.
bool VemoSubdivObjMakeInner::CheckEdgeStandard(unsigned long e, VemoVec3* const normal) const {
  const VemoTopoN_EdgeOne& edge = m_Gen->Topo->Edge[e];
  const unsigned long s0 = edge.Side[0].SurfaceNo;
  const unsigned long s1 = edge.Side[1].SurfaceNo;
  const VemoBezier2Line3 diff = GetDiffCurve(e, edge.EdgeType != VemoElmObjInfo_EdgeKind::Std);
  bool pass = true;
  for (unsigned char i = 0; i < kNumStd; ++i) {
    const unsigned char slotA = SlotStandard(s0, edge.Side[0].UnitNo, i);
    const unsigned char slotB =
        SlotStandard(s1, edge.Side[1].UnitNo, static_cast<unsigned char>(kNumStd - 1 - i));
    if (slotA == gVemoNoByte || slotB == gVemoNoByte) {
      pass = false;
      continue;
    }
    const VemoVec3 d =
        gVemoTessUtil->LineD2.Pos(diff, static_cast<unsigned char>(i + 1), kNumStd + 1);
    const bool r = CheckCore(d, m_Gen->Geom.Surface[s0].Inner[slotA],
                             m_Gen->Geom.Surface[s1].Inner[slotB], normal[i]);
    pass = pass & r;
  }
  return pass;
}

void VemoSubdivObjMakeInner::CorrectEdgeStandard(unsigned long e) {
  const VemoTopoN_EdgeOne& edge = m_Gen->Topo->Edge[e];
  const unsigned long s0 = edge.Side[0].SurfaceNo;
  const unsigned long s1 = edge.Side[1].SurfaceNo;
  for (unsigned char i = 0; i < kNumStd; ++i) {
    const unsigned char slotA = SlotStandard(s0, edge.Side[0].UnitNo, i);
    const unsigned char slotB =
        SlotStandard(s1, edge.Side[1].UnitNo, static_cast<unsigned char>(kNumStd - 1 - i));
    VemoVec3 vA = m_Gen->Geom.Surface[s0].Inner[slotA];
    VemoVec3 vB = m_Gen->Geom.Surface[s1].Inner[slotB];
    CorrectCore(GetDiff_Standard(e, i), vA, vB);
    m_Gen->Geom.Surface[s0].Inner[slotA] = vA;
    m_Gen->Geom.Surface[s1].Inner[slotB] = vB;
  }
}

// The stations of one surface write other slots than those the next station reads; an edge
// with one surface on both sides is moved as CorrectEdgeStandard(e) moves it.
void VemoSubdivObjMakeInner::CorrectEdgeStandard(unsigned long e, const VemoVec3* const normal) {
  const VemoTopoN_EdgeOne& edge = m_Gen->Topo->Edge[e];
  const unsigned long s0 = edge.Side[0].SurfaceNo;
  const unsigned long s1 = edge.Side[1].SurfaceNo;
  if (s0 == s1) {
    CorrectEdgeStandard(e);
    return;
  }
  for (unsigned char i = 0; i < kNumStd; ++i) {
    const unsigned char slotA = SlotStandard(s0, edge.Side[0].UnitNo, i);
    const unsigned char slotB =
        SlotStandard(s1, edge.Side[1].UnitNo, static_cast<unsigned char>(kNumStd - 1 - i));
    IntoPlane(normal[i], m_Gen->Geom.Surface[s0].Inner[slotA],
              m_Gen->Geom.Surface[s1].Inner[slotB]);
  }
}

// All five stations are checked whatever the earlier ones found.
bool VemoSubdivObjMakeInner::CheckEdgeExtension(unsigned long e) const {
  const VemoTopoN_EdgeOne& edge = m_Gen->Topo->Edge[e];
  const unsigned long s0 = edge.Side[0].SurfaceNo;
  const unsigned long s1 = edge.Side[1].SurfaceNo;
  bool pass = true;
  for (unsigned char i = 0; i < kNumExt; ++i) {
    const unsigned char j = static_cast<unsigned char>(kNumExt - 1 - i);
    const unsigned char slotA = SlotExtension(s0, edge.Side[0].UnitNo, i);
    const unsigned char slotB = SlotExtension(s1, edge.Side[1].UnitNo, j);
    if (slotA == gVemoNoByte || slotB == gVemoNoByte) {
      pass = false;
      continue;
    }
    const bool r = CheckCore(GetDiff_Extension(e, i), GetVec_Extension(e, s0, slotA, i),
                             GetVec_Extension(e, s1, slotB, j));
    pass = pass & r;
  }
  return pass;
}

void VemoSubdivObjMakeInner::CorrectEdgeExtension(unsigned long e) {
  const VemoTopoN_EdgeOne& edge = m_Gen->Topo->Edge[e];
  const unsigned long s0 = edge.Side[0].SurfaceNo;
  const unsigned long s1 = edge.Side[1].SurfaceNo;
  for (unsigned char i = 0; i < kNumExt; ++i) {
    const unsigned char j = static_cast<unsigned char>(kNumExt - 1 - i);
    const unsigned char slotA = SlotExtension(s0, edge.Side[0].UnitNo, i);
    const unsigned char slotB = SlotExtension(s1, edge.Side[1].UnitNo, j);
    VemoVec3 vA = GetVec_Extension(e, s0, slotA, i);
    VemoVec3 vB = GetVec_Extension(e, s1, slotB, j);
    CorrectCore(GetDiff_Extension(e, i), vA, vB);
    SetVec_Extension(e, s0, slotA, i, vA);
    SetVec_Extension(e, s1, slotB, j, vB);
  }
}

// vB points into the surface on the other side, so the two surface normals are nA and -nB.
VemoVec3 VemoSubdivObjMakeInner::MeanNormal(const VemoVec3& d, const VemoVec3& vA,
                                            const VemoVec3& vB) {
  const Derivative derivative(d);
  return Unit(SideNormal(derivative, vA) - SideNormal(derivative, vB));
}

// Both vectors must stay near the mean plane. Two surfaces that leave the edge
// in one direction (folded onto each other: both normals exist but their mean does not) share
// no tangent plane and fail; a side whose vector has no normal (zero, or along the edge) leaves
// the plane to the other side.
bool VemoSubdivObjMakeInner::CheckCore(const VemoVec3& d, const VemoVec3& vA, const VemoVec3& vB) {
  VemoVec3 n;
  return CheckCore(d, vA, vB, n);
}

bool VemoSubdivObjMakeInner::CheckCore(const VemoVec3& d, const VemoVec3& vA, const VemoVec3& vB,
                                       VemoVec3& n) {
  const Derivative derivative(d);
  double lengthA;
  double lengthB;
  const VemoVec3 nA = SideNormal(derivative, vA, lengthA);
  const VemoVec3 nB = SideNormal(derivative, vB, lengthB);
  n = Unit(nA - nB);
  const bool isFolded =
      nA.LengthSquared() > 0.0 && nB.LengthSquared() > 0.0 && n.LengthSquared() == 0.0;
  if (isFolded) return false;
  return IsNearPlane(derivative.Length, vA, lengthA, n) &&
         IsNearPlane(derivative.Length, vB, lengthB, n);
}

void VemoSubdivObjMakeInner::CorrectCore(const VemoVec3& d, VemoVec3& vA, VemoVec3& vB) {
  IntoPlane(MeanNormal(d, vA, vB), vA, vB);
}

void VemoSubdivObjMakeInner::IntoPlane(const VemoVec3& n, VemoVec3& vA, VemoVec3& vB) {
  const double lA = vA.Length();
  const double lB = vB.Length();
  const VemoVec3 pA = vA - VemoVecOp::Scale(n, VemoVecOp::Dot(vA, n));
  const VemoVec3 pB = vB - VemoVecOp::Scale(n, VemoVecOp::Dot(vB, n));
  vA = VemoVecOp::Scale(VemoSubdivObjUnit::Of(pA, lA), lA);
  vB = VemoVecOp::Scale(VemoSubdivObjUnit::Of(pB, lB), lB);
}
