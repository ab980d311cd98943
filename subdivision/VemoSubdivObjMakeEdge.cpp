// Edge control points: fit, fold tests, tangent planes, clamps and the split of extended edges.
#include "subdivision/VemoSubdivObjMakeEdge.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "elements/VemoElmObjInfo_EdgeOuter.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoIndex.h"
#include "foundation/VemoVecOp.h"
#include "subdivision/VemoSubdivObjBezierLine.h"
#include "subdivision/VemoSubdivObjChordSpeed.h"
#include "subdivision/VemoSubdivObjConvTopo.h"
#include "subdivision/VemoSubdivObjSpeedModel.h"
#include "subdivision/VemoSubdivObjUnit.h"
#include "subdivision/VemoSubdivObjWhiten.h"

namespace {

using Outer = VemoElmObjInfo_EdgeOuter;

// A clamped leg makes cosine exactly 0.25 with its chord: 0.25 c + sqrt(0.9375) n.
constexpr double kClampCos = 0.25;
const double kClampSin = std::sqrt(0.9375);
// A leg closer than this (as a cosine) to the direction straight back from its chord doubles
// its side back on itself.
constexpr double kStraightBackCos = 0.9;
// Legs further than this (as a cosine) from a vertex's tangent plane fold it.
constexpr double kFoldCos = 0.3;
// Two faces whose sides are turned further apart than this (cosine of 135 degrees) lie folded
// over each other.
constexpr double kFoldedFacesCos = -0.7071067811865476;
// Two crease legs closer than this (unit vectors) count as one direction.
constexpr double kSameDir = 0.001;
// A straightening move longer than this share of the vertex's shortest leg is not made.
constexpr double kFarMove = 0.25;
// Samples whose chord is shorter than this share of their polygon turn back.
constexpr double kHairpin = 0.3;
constexpr double kNearZero = VemoIndex::NearZero;
constexpr double kTwoPi = 6.283185307179586;

// Unit vectors of dimensionless sums and cross products of unit vectors.
VemoVec3 Unit(const VemoVec3& v) { return v.Normalize(); }

}  // namespace

void VemoSubdivObjMakeEdge::Exec(VemoSubdivObjInfo1_Object& info, VemoTopoN_Object& topo,
                                 VemoSubdiv2GenObjInfo_Object& gen) {
  m_Info = &info;
  m_Topo = &topo;
  m_Gen = &gen;
  ExecMain();
  UnsmoothProc();
  Correct();
  PostProc();
  ConvNonStandard();
}

VemoVec3& VemoSubdivObjMakeEdge::Ctl(const VemoTopoN_Connect& c) const {
  return m_Gen->Geom.Edge[c.EdgeNo]
      .Outer[c.EdgeEnd == 0 ? Outer::Std_Start_Pos() : Outer::Std_End_Pos()];
}

VemoVec3 VemoSubdivObjMakeEdge::Leg(const VemoTopoN_Object& pos, unsigned long v,
                                    unsigned short k) const {
  return Ctl(Ring().Vertex[v].Connect[k]) - pos.Vertex[v].Pos;
}

// A leg counts as zero when it is negligible against its chord.
VemoVec3 VemoSubdivObjMakeEdge::UnitLeg(unsigned long v, unsigned short k) const {
  const VemoTopoN_Connect& c = Ring().Vertex[v].Connect[k];
  const VemoVec3& w = Net().Vertex[Net().Edge[c.EdgeNo].Side[1 - c.EdgeEnd].VertexNo].Pos;
  return VemoSubdivObjUnit::Of(Leg(Net(), v, k), (w - Net().Vertex[v].Pos).Length());
}

double VemoSubdivObjMakeEdge::LongestLeg(unsigned long v) const {
  double best = 0.0;
  for (unsigned short k = 0; k < Ring().Vertex[v].NumConnect; ++k)
    best = std::max(best, Leg(Net(), v, k).Length());
  return best;
}

unsigned short VemoSubdivObjMakeEdge::NumFan(unsigned long v) const {
  const VemoTopoN_VertexOne& vx = Ring().Vertex[v];
  if (vx.NumConnect == 0) return 0;
  return vx.Connect[vx.NumConnect - 1].SurfaceNo == gVemoNoElement
             ? static_cast<unsigned short>(vx.NumConnect - 1)
             : vx.NumConnect;
}

bool VemoSubdivObjMakeEdge::IsTwoFaceFan(unsigned long v) const {
  const VemoTopoN_VertexOne& vx = Ring().Vertex[v];
  return vx.NumConnect == 2 && vx.Connect[1].SurfaceNo != gVemoNoElement;
}

VemoVec3 VemoSubdivObjMakeEdge::InPlane(const VemoVec3& leg, const VemoVec3& normal) {
  const double len = leg.Length();
  return VemoVecOp::Scale(
      VemoSubdivObjUnit::Of(VemoVecOp::Cross(VemoVecOp::Cross(normal, leg), normal), len), len);
}

// Edges are fitted two at a time where both are cubic or both are not: the two fits run side by
// side (VemoSubdivObjBezierLine's paired forms), and each edge then goes on alone.
void VemoSubdivObjMakeEdge::ExecMain() {
  const VemoTopoN_Object& a = Net();
  VemoSubdivObjBezierLine fit;
  m_IsCageSharp.assign(a.Edge.NumEdge(), 0);
  struct EdgeFit {
    VemoVec3 Pnt[5];
    double Reference[3];
    const double* Ref;
    bool IsCubic;
  };
  for (unsigned long e0 = 0; e0 < a.Edge.NumEdge(); e0 += 2) {
    const unsigned char num = e0 + 1 < a.Edge.NumEdge() ? 2 : 1;
    EdgeFit f[2];
    for (unsigned char j = 0; j < num; ++j) {
      const unsigned long e = e0 + j;
      const VemoTopoN_EdgeOne& edge = a.Edge[e];
      m_IsCageSharp[e] = edge.IsSmooth ? 0 : 1;
      const VemoSubdivObjInfo1_EdgeOne& limit = m_Info->Geom.Edge[e];
      VemoVec3* pnt = f[j].Pnt;
      pnt[0] = a.Vertex[edge.Side[0].VertexNo].Pos;
      pnt[1] = limit.Pos[0];
      pnt[2] = limit.Pos[1];
      pnt[3] = limit.Pos[2];
      pnt[4] = a.Vertex[edge.Side[1].VertexNo].Pos;
      f[j].IsCubic = IsCubic(e);
      // A cubic fit takes the sample parameters: whether the edge has reference parameters then
      // decides only the hairpin pass below, where it is asked last.
      f[j].Ref = !f[j].IsCubic && MakeReference(edge, f[j].Reference) ? f[j].Reference : nullptr;
    }
    VemoBezier3Line3 curves[2];
    double middles[2];
    if (num == 2 && f[0].IsCubic && f[1].IsCubic) {
      fit.ExecCubic(f[0].Pnt, f[1].Pnt, curves);
      middles[0] = middles[1] = VemoSubdivObjBezierLine::kSampleParam[1];
    } else if (num == 2 && !f[0].IsCubic && !f[1].IsCubic) {
      double param[2][3];
      fit.Exec(f[0].Pnt, f[1].Pnt, f[0].Ref, f[1].Ref, curves, param);
      middles[0] = param[0][1];
      middles[1] = param[1][1];
    } else {
      for (unsigned char j = 0; j < num; ++j) {
        curves[j] = f[j].IsCubic ? fit.ExecCubic(f[j].Pnt) : fit.Exec(f[j].Pnt, f[j].Ref);
        middles[j] = fit.Param[1];
      }
    }
    for (unsigned char j = 0; j < num; ++j) {
      const unsigned long e = e0 + j;
      const VemoTopoN_EdgeOne& edge = a.Edge[e];
      const VemoVec3* pnt = f[j].Pnt;
      const double* const ref = f[j].Ref;
      const bool isCubic = f[j].IsCubic;
      VemoBezier3Line3 curve = curves[j];
      double middle = middles[j];
      // Chord lengths change under an affine map: on a flattened cage they can leave an end leg
      // far behind its chord, where the clamp would turn it and make the edge a crease. Such a
      // fit is made again with the lengths measured in the frame of the edge's neighbourhood,
      // and taken where it keeps moving along its chord in that frame.
      if (!isCubic && edge.IsSmooth && IsClampedFit(curve)) {
        VemoSubdivObjWhiten white;
        if (MakeWhiten(edge, a, white)) {
          const VemoBezier3Line3 other = fit.Exec(pnt, ref, white);
          if (white.IsSound(other[0], other[1], other[2], other[3])) {
            curve = other;
            middle = fit.Param[1];
          }
        }
      }
      double reference[3];
      const bool isHairpin = isCubic
                                 ? edge.IsSmooth && IsHairpin(pnt) && MakeReference(edge, reference)
                                 : ref != nullptr && edge.IsSmooth && IsHairpin(pnt);
      if (isHairpin) ThroughMiddle(curve, pnt[2], middle);
      VemoVec3* outer = m_Gen->Geom.Edge[e].Outer;
      outer[Outer::Std_Start_Pos()] = curve[1];
      outer[Outer::Std_End_Pos()] = curve[2];
    }
  }
}

bool VemoSubdivObjMakeEdge::IsCubic(unsigned long e) const {
  return e < m_Info->IsCubicEdge.size() && m_Info->IsCubicEdge[e] != 0;
}

// Samples whose chord is short against their polygon: the curve turns back on itself, as round
// the tip of a knife edge. Only smooth edges with reference parameters are passed through their
// middle sample: there its parameter comes from the end valences, while chord lengths round a tip
// say little about it.
bool VemoSubdivObjMakeEdge::IsHairpin(const VemoVec3* const pnt) {
  // The 1-norms bound the polygon from above: a chord clear of their share needs no more roots.
  double norm1 = 0.0;
  for (unsigned char k = 1; k < 5; ++k) norm1 += VemoVecOp::Norm1(pnt[k] - pnt[k - 1]);
  const double chord = (pnt[4] - pnt[0]).Length();
  if (!(chord < kHairpin * norm1)) return false;
  return chord < kHairpin * VemoSubdivObjUnit::PolygonLength(pnt, 5);
}

// Moves both inner controls by one vector so that the cubic passes through the middle sample at
// its parameter t. The fit spreads its miss over the three samples; at a hairpin the middle one
// is the tip, where the surface's normal turns fastest, and a miss there sinks the tip below the
// limit's by more than the tip's radius.
void VemoSubdivObjMakeEdge::ThroughMiddle(VemoBezier3Line3& c, const VemoVec3& middle, double t) {
  const double w = 3.0 * (1.0 - t) * t;
  if (!(w > 0.0)) return;
  const VemoVec3 shift = (middle - c.Pos(t)) / w;
  c[1] += shift;
  c[2] += shift;
}

// Not sound along its chord, with an end leg the clamp would turn.
bool VemoSubdivObjMakeEdge::IsClampedFit(const VemoBezier3Line3& c) {
  if (VemoSubdivObjChordSpeed::IsSound(c[0], c[1], c[2], c[3])) return false;
  const VemoVec3 chord = c[3] - c[0];
  const double l = chord.Length();
  if (!(l > 0.0)) return false;
  auto Cos = [&](const VemoVec3& leg) {
    const double n = leg.Length();
    return n > 0.0 ? VemoVecOp::Dot(leg, chord) / (n * l) : 1.0;
  };
  return Cos(c[1] - c[0]) < kClampCos || -Cos(c[2] - c[3]) < kClampCos;
}

// The ends of the edge and their neighbours in the rings, at the positions of pos.
bool VemoSubdivObjMakeEdge::MakeWhiten(const VemoTopoN_EdgeOne& edge, const VemoTopoN_Object& pos,
                                       VemoSubdivObjWhiten& white) const {
  for (unsigned char s = 0; s < 2; ++s) white.AddVertexRing(Ring(), pos, edge.Side[s].VertexNo);
  return white.Finish();
}

// A smooth edge between two vertices without creases whose faces are all quads has the
// reference parameters of its end valences. A crease or open edge has the sample parameters:
// its limit curve follows the crease rules alone, a cubic B-spline in the subdivision parameter
// whatever the faces beside it, and near a crease end (a dart) it stays close to one. Chord
// lengths there mislead wherever the speed changes along the curve, as on a crease pulled far
// out by a long crease edge beside a short one.
bool VemoSubdivObjMakeEdge::MakeReference(const VemoTopoN_EdgeOne& edge, double* const t) const {
  if (!edge.IsSmooth) {
    std::copy(VemoSubdivObjBezierLine::kSampleParam, VemoSubdivObjBezierLine::kSampleParam + 3, t);
    return true;
  }
  const VemoTopoN_VertexOne& v0 = Ring().Vertex[edge.Side[0].VertexNo];
  const VemoTopoN_VertexOne& v1 = Ring().Vertex[edge.Side[1].VertexNo];
  if (!VemoSubdivObjSpeedModel::IsQuadFan(Ring(), v0) ||
      !VemoSubdivObjSpeedModel::IsQuadFan(Ring(), v1))
    return false;
  VemoSubdivObjSpeedModel::Fractions(v0.NumConnect, v1.NumConnect, t);
  return true;
}

void VemoSubdivObjMakeEdge::UnsmoothProc() {
  UnsmoothMain();
  PostUnsmoothProc();
}

// Every test runs on the legs as the first clamp left them; a failed test marks fold edges.
void VemoSubdivObjMakeEdge::UnsmoothMain() {
  for (unsigned long v = 0; v < Ring().Vertex.NumVertex(); ++v) {
    PreUnsmoothProc(v);
    const unsigned short k = Ring().Vertex[v].NumCreaseEdConnect;
    bool pass = true;
    if (k <= 1) {
      UnitLegRow row;
      FillUnitLegs(v, row);
      pass = CheckCrease0(v, MakeNormal0(v, row), row);
    } else if (k == 2) {
      pass = CheckCrease2(v);
    }
    if (!pass) SetUnsmooth(v);
    if (pass && k <= 1 && IsFoldedTwoFaceFan(v)) SetUnsmoothBoth(v);
  }
}

void VemoSubdivObjMakeEdge::PostUnsmoothProc() {
  VemoSubdivObjConvTopo().Exec(*m_Info->Topo, *m_Topo);
  m_Info->Topo = m_Topo;
}

void VemoSubdivObjMakeEdge::PreUnsmoothProc(unsigned long v) { ClampLegs(v, Net(), true); }

// The last clamp measures legs and chords from T's positions, those from before the correction
// moved the vertices.
void VemoSubdivObjMakeEdge::PostProcMain(unsigned long v) { ClampLegs(v, Ring(), false); }

void VemoSubdivObjMakeEdge::PostProc() {
  for (unsigned long v = 0; v < Ring().Vertex.NumVertex(); ++v) PostProcMain(v);
}

// A leg whose direction makes cosine below 0.25 with its chord is turned, in the plane of leg
// and chord, to cosine 0.25, its length kept. A leg of length 0 has no direction and stays, and
// so does the leg of a smooth edge whose cubic keeps moving along its chord (a stretched or
// flattened cage turns sound legs far from their chords), and that at the end of a crease whose
// limit curve itself leaves the vertex turned back (IsTurnedBack).
void VemoSubdivObjMakeEdge::ClampLegs(unsigned long v, const VemoTopoN_Object& pos, bool isMark) {
  const VemoTopoN_VertexOne& vx = Ring().Vertex[v];
  const VemoVec3& p = pos.Vertex[v].Pos;
  for (unsigned short k = 0; k < vx.NumConnect; ++k) {
    const VemoTopoN_Connect& c = vx.Connect[k];
    const VemoVec3& w = pos.Vertex[pos.Edge[c.EdgeNo].Side[1 - c.EdgeEnd].VertexNo].Pos;
    VemoVec3& ctl = Ctl(c);
    const VemoVec3 leg = ctl - p;
    const double l = leg.Length();
    if (!(l > 0.0)) continue;
    const VemoVec3 chord = VemoSubdivObjUnit::Of(w - p, l);
    const VemoVec3 t = leg / l;
    if (!(VemoVecOp::Dot(t, chord) < kClampCos)) continue;
    if (Net().Edge[c.EdgeNo].IsSmooth && IsSoundCubic(c, p, w)) continue;
    if (IsTurnedBack(c, p, chord, t)) continue;
    const VemoVec3 n = Unit(VemoVecOp::Cross(VemoVecOp::Cross(chord, t), chord));
    VemoVec3 dir = VemoVecOp::Scale(chord, kClampCos);
    dir += VemoVecOp::Scale(n, kClampSin);
    ctl = p + VemoVecOp::Scale(dir, l);
    if (isMark) Net().Edge[c.EdgeNo].IsSmooth = false;
  }
}

// The crease rules alone make the limit curve of a crease, and its fit at the sample parameters
// follows that curve. At the end of a crease (a vertex with no other sharp edge of the cage)
// whose other end is pulled far out by a long crease edge, the curve leaves the end turned back,
// away from its chord, and hooks round: the fitted leg points the way the limit leaves, and
// clamped it would pull the cubic a quarter of the edge off the curve and fold the faces beside
// it. The leg is kept where the curve's first sample past the vertex lies at least as far behind
// the chord's normal plane as the clamp would turn the leg in front of it (cosine -0.25), and
// the leg itself is not turned almost straight back (cosine above -0.9): a side that doubles
// back on itself is a hairpin that the patches beside it cannot follow, and it is clamped. Before
// a fit (no flags yet) every edge counts as smooth; after it the flags cover every edge.
bool VemoSubdivObjMakeEdge::IsTurnedBack(const VemoTopoN_Connect& c, const VemoVec3& p,
                                         const VemoVec3& chord, const VemoVec3& t) const {
  if (c.EdgeNo >= m_IsCageSharp.size() || m_IsCageSharp[c.EdgeNo] == 0) return false;
  if (!(VemoVecOp::Dot(t, chord) > -kStraightBackCos)) return false;
  const VemoTopoN_EdgeOne& edge = Ring().Edge[c.EdgeNo];
  const VemoTopoN_VertexOne& vx = Ring().Vertex[edge.Side[c.EdgeEnd].VertexNo];
  for (unsigned short k = 0; k < vx.NumConnect; ++k) {
    const unsigned long e = vx.Connect[k].EdgeNo;
    if (e != c.EdgeNo && m_IsCageSharp[e] != 0) return false;
  }
  const VemoVec3 toSample = m_Info->Geom.Edge[c.EdgeNo].Pos[c.EdgeEnd == 0 ? 0 : 2] - p;
  return VemoVecOp::Dot(toSample, chord) < -kClampCos * toSample.Length();
}

// The cubic of the connection's edge, from the vertex at p to the other end at w.
bool VemoSubdivObjMakeEdge::IsSoundCubic(const VemoTopoN_Connect& c, const VemoVec3& p,
                                         const VemoVec3& w) const {
  const VemoVec3* outer = m_Gen->Geom.Edge[c.EdgeNo].Outer;
  const VemoVec3& o0 = outer[Outer::Std_Start_Pos()];
  const VemoVec3& o1 = outer[Outer::Std_End_Pos()];
  return c.EdgeEnd == 0 ? VemoSubdivObjChordSpeed::IsSound(p, o0, o1, w)
                        : VemoSubdivObjChordSpeed::IsSound(w, o0, o1, p);
}

// The normalised sum of the unit normals of the fan's faces, from consecutive unit legs. Where
// that normal leaves a leg out of its plane, the normal of the summed cross products of
// consecutive legs is taken if it holds every leg: a flattened fan's thin faces cancel in the
// first, while the second is the plane that an affine map of the legs carries along.
VemoVec3 VemoSubdivObjMakeEdge::MakeNormal0(unsigned long v) const {
  UnitLegRow row;
  FillUnitLegs(v, row);
  return MakeNormal0(v, row);
}

void VemoSubdivObjMakeEdge::FillUnitLegs(unsigned long v, UnitLegRow& row) const {
  const unsigned short total = Ring().Vertex[v].NumConnect;
  row.Num = std::min(total, UnitLegRow::kRoom);
  for (unsigned short k = 0; k < row.Num; ++k) row.Leg[k] = UnitLeg(v, k);
}

VemoVec3 VemoSubdivObjMakeEdge::MakeNormal0(unsigned long v, const UnitLegRow& row) const {
  const unsigned short total = Ring().Vertex[v].NumConnect;
  const unsigned short fan = NumFan(v);
  VemoVec3 sum(0.0, 0.0, 0.0);
  for (unsigned short j = 0; j < fan; ++j) {
    const VemoVec3 t0 = UnitLeg(row, v, j);
    const VemoVec3 t1 = UnitLeg(row, v, static_cast<unsigned short>((j + 1) % total));
    sum += Unit(VemoVecOp::Cross(t0, t1));
  }
  const VemoVec3 normal = Unit(sum);
  if (CheckCrease0(v, normal, row)) return normal;
  VemoVec3 area(0.0, 0.0, 0.0);
  const double unit = LongestLeg(v);
  if (!(unit > 0.0)) return normal;
  for (unsigned short j = 0; j < fan; ++j) {
    const VemoVec3 l0 = Leg(Net(), v, j) / unit;
    const VemoVec3 l1 = Leg(Net(), v, static_cast<unsigned short>((j + 1) % total)) / unit;
    area += VemoVecOp::Cross(l0, l1);
  }
  const VemoVec3 plane = VemoSubdivObjUnit::Of(area, 1.0);
  return CheckCrease0(v, plane, row) ? plane : normal;
}

bool VemoSubdivObjMakeEdge::CheckCrease0(unsigned long v, const VemoVec3& normal) const {
  UnitLegRow row;
  FillUnitLegs(v, row);
  return CheckCrease0(v, normal, row);
}

bool VemoSubdivObjMakeEdge::CheckCrease0(unsigned long v, const VemoVec3& normal,
                                         const UnitLegRow& row) const {
  for (unsigned short k = 0; k < Ring().Vertex[v].NumConnect; ++k) {
    const double d = VemoVecOp::Dot(UnitLeg(row, v, k), normal);
    if (!(-kFoldCos < d && d < kFoldCos)) return false;
  }
  return true;
}

// A crease passes when its legs are one direction, a straight line, or open wide enough that
// the leg further from the bisector's plane stays within 0.3 of it.
bool VemoSubdivObjMakeEdge::CheckCrease2(unsigned long v) const {
  const VemoTopoN_VertexOne& vx = Ring().Vertex[v];
  const VemoVec3 r0 = Leg(Net(), v, vx.CreaseEdConnect[0]);
  const VemoVec3 r1 = Leg(Net(), v, vx.CreaseEdConnect[1]);
  const VemoVec3 u0 = UnitLeg(v, vx.CreaseEdConnect[0]);
  const VemoVec3 u1 = UnitLeg(v, vx.CreaseEdConnect[1]);
  if ((u1 - u0).Length() < kSameDir) return true;
  const VemoVec3 sum = u0 + u1;
  const double len = sum.Length();
  if (len < kNearZero) return true;
  const VemoVec3 m = sum / len;
  const bool isLeg1 = std::fabs(VemoVecOp::Dot(r1, m)) > std::fabs(VemoVecOp::Dot(r0, m));
  const double d = VemoVecOp::Dot(isLeg1 ? u1 : u0, m);
  return -kFoldCos < d && d < kFoldCos;
}

// The legs of a vertex where only two faces meet are shared by both faces, and the fan normals
// of the two cancel whatever their bend: only the faces' own sides (the vector areas of their
// corners) tell whether they lie folded over each other.
bool VemoSubdivObjMakeEdge::IsFoldedTwoFaceFan(unsigned long v) const {
  if (!IsTwoFaceFan(v)) return false;
  const VemoTopoN_VertexOne& vx = Ring().Vertex[v];
  VemoVec3 side[2];
  for (unsigned char j = 0; j < 2; ++j) {
    const VemoTopoN_SurfaceOne& face = Ring().Surface[vx.Connect[j].SurfaceNo];
    side[j] =
        VemoVecOp::AreaFacing(face.NumSurfaceVertex, [&](unsigned short k) -> const VemoVec3& {
          return Net().Vertex[face.Unit[k].VertexNo].Pos;
        });
  }
  return VemoVecOp::Dot(side[0], side[1]) < kFoldedFacesCos;
}

// Both edges of a vertex where only two faces meet, folded over each other, become creases: each
// face then keeps a sector of its own at the vertex and along both edges, as the two faces of
// any other fold edge do.
void VemoSubdivObjMakeEdge::SetUnsmoothBoth(unsigned long v) {
  const VemoTopoN_VertexOne& vx = Ring().Vertex[v];
  for (unsigned short k = 0; k < 2; ++k) Net().Edge[vx.Connect[k].EdgeNo].IsSmooth = false;
}

// Marks the edge between two consecutive faces of the fan that turn against each other or
// bend by more than asin(0.3). A face whose legs are (nearly) parallel, the sine of their angle
// negligible, has no normal and is skipped.
void VemoSubdivObjMakeEdge::SetUnsmooth(unsigned long v) {
  const VemoTopoN_VertexOne& vx = Ring().Vertex[v];
  const unsigned short total = vx.NumConnect;
  if (total == 0) return;
  const bool isOpen = vx.Connect[total - 1].SurfaceNo == gVemoNoElement;
  const int pairs = isOpen ? total - 2 : total;
  if (pairs <= 0) return;
  // Marks move no leg: each face normal is formed once and carried to the next pair.
  VemoVec3 l1 = Leg(Net(), v, static_cast<unsigned short>(1 % total));
  VemoVec3 f0 = VemoSubdivObjUnit::OfCross(Leg(Net(), v, 0), l1);
  for (int j = 0; j < pairs; ++j) {
    const VemoVec3 l2 = Leg(Net(), v, static_cast<unsigned short>((j + 2) % total));
    const VemoVec3 f1 = VemoSubdivObjUnit::OfCross(l1, l2);
    if (f0.LengthSquared() != 0.0 && f1.LengthSquared() != 0.0 &&
        (VemoVecOp::Dot(f0, f1) <= 0.0 || VemoVecOp::Cross(f0, f1).Length() >= kFoldCos)) {
      Net().Edge[vx.Connect[(j + 1) % total].EdgeNo].IsSmooth = false;
    }
    l1 = l2;
    f0 = f1;
  }
}

// A vertex where only two faces meet has a single line through it whether its two edges are
// creases or not: the fan normals of its two faces cancel, so its legs are made one line as a
// crease's are, and the faces' corners there open straight. A crease whose two legs fold into a
// V (they fail the two-crease fold test, even once the bent fans beside it are marked) keeps its
// vertex and legs as a corner does: straightening it would move the vertex off its limit point by
// up to half a leg and swing the long leg of a thin fan across its neighbours.
void VemoSubdivObjMakeEdge::Correct() {
  for (unsigned long v = 0; v < Ring().Vertex.NumVertex(); ++v) {
    const VemoTopoN_VertexOne& vx = Ring().Vertex[v];
    const unsigned short k = vx.NumCreaseEdConnect;
    const bool twoFace = k <= 1 && IsTwoFaceFan(v);
    if (k <= 1 && !twoFace) {
      const VemoVec3 normal = MakeNormal0(v);
      double min;
      double max;
      GetMinMax0(v, normal, min, max);
      MoveVertex(v, normal, min, max);
      MoveCtl0(v, normal);
    } else if (k == 2 && !CheckCrease2(v)) {
      MoveCtl1(v);
    } else if (k <= 2) {
      const unsigned short a = twoFace ? 0 : vx.CreaseEdConnect[0];
      const unsigned short b = twoFace ? 1 : vx.CreaseEdConnect[1];
      VemoVec3 normal;
      double min;
      double max;
      GetMinMax2(v, a, b, normal, min, max);
      const bool isLevel = IsLevel(v, max);
      if (!isLevel && !IsFarMove(v, min, max)) MoveVertex(v, normal, min, max);
      if (!isLevel) MoveCtl2(v, a, b, normal);
      MoveCtl1(v);
    } else {
      MoveCtl1(v);
    }
  }
}

// The signed leg height of smallest size (the first on ties).
double VemoSubdivObjMakeEdge::GetMin0(unsigned long v, const VemoVec3& normal) const {
  double min;
  double max;
  GetMinMax0(v, normal, min, max);
  return min;
}

// The signed leg height of largest size (the first on ties), so that the vertex moves the way
// its legs bend and not the way the normal points, which the winding of the faces sets.
double VemoSubdivObjMakeEdge::GetMax0(unsigned long v, const VemoVec3& normal) const {
  double min;
  double max;
  GetMinMax0(v, normal, min, max);
  return max;
}

void VemoSubdivObjMakeEdge::GetMinMax0(unsigned long v, const VemoVec3& normal, double& min,
                                       double& max) const {
  min = 0.0;
  max = 0.0;
  for (unsigned short k = 0; k < Ring().Vertex[v].NumConnect; ++k) {
    const double d = VemoVecOp::Dot(Leg(Net(), v, k), normal);
    if (k == 0 || std::fabs(d) < std::fabs(min)) min = d;
    if (std::fabs(d) > std::fabs(max)) max = d;
  }
}

// The normal is the normalised sum of the two legs a and b; min and max are their signed
// heights along it, max the larger in size.
void VemoSubdivObjMakeEdge::GetMinMax2(unsigned long v, unsigned short a, unsigned short b,
                                       VemoVec3& normal, double& min, double& max) const {
  const VemoVec3 r0 = Leg(Net(), v, a);
  const VemoVec3 r1 = Leg(Net(), v, b);
  const VemoVec3 u0 = UnitLeg(v, a);
  const VemoVec3 u1 = UnitLeg(v, b);
  normal = VemoVec3(0.0, 0.0, 0.0);
  normal += u0;
  normal += u1;
  const double len = normal.Length();
  if ((u1 - u0).Length() < kSameDir || len < kNearZero) {
    min = 0.0;
    max = 0.0;
    return;
  }
  normal /= len;
  const double d0 = VemoVecOp::Dot(r0, normal);
  const double d1 = VemoVecOp::Dot(r1, normal);
  if (std::fabs(d1) > std::fabs(d0)) {
    min = d0;
    max = d1;
  } else {
    min = d1;
    max = d0;
  }
}

bool VemoSubdivObjMakeEdge::IsLevel(unsigned long v, double max) const {
  return VemoSubdivObjUnit::IsTiny(std::fabs(max), LongestLeg(v));
}

// The straightening move |min| max / (|min| + |max|) against the shortest leg of v. A move of
// more than a quarter of it turns that leg by up to 14 degrees and takes the vertex as far off
// its limit point: where the fit bent one crease leg far from the crease's tangent (the crease
// turns sharply in the cage, beside a pole), the move swings the short legs of the fan across
// one another and the faces there fold. Such a vertex keeps its limit point; its crease legs
// are still made one line.
bool VemoSubdivObjMakeEdge::IsFarMove(unsigned long v, double min, double max) const {
  const double f = std::fabs(min) * (max / (std::fabs(min) + std::fabs(max)));
  double shortest = std::numeric_limits<double>::infinity();
  for (unsigned short k = 0; k < Ring().Vertex[v].NumConnect; ++k)
    shortest = std::min(shortest, Leg(Net(), v, k).Length());
  return std::fabs(f) > kFarMove * shortest;
}

void VemoSubdivObjMakeEdge::MoveVertex(unsigned long v, const VemoVec3& normal, double min,
                                       double max) {
  if (IsLevel(v, max)) return;
  const double f = std::fabs(min) * (max / (std::fabs(min) + std::fabs(max)));
  Net().Vertex[v].Pos += VemoVecOp::Scale(normal, f);
}

void VemoSubdivObjMakeEdge::MoveCtl0(unsigned long v, const VemoVec3& normal) {
  const VemoVec3& p = Net().Vertex[v].Pos;
  for (unsigned short k = 0; k < Ring().Vertex[v].NumConnect; ++k) {
    VemoVec3& ctl = Ctl(Ring().Vertex[v].Connect[k]);
    ctl = p + InPlane(ctl - p, normal);
  }
}

void VemoSubdivObjMakeEdge::MoveCtl2(unsigned long v, unsigned short a, unsigned short b,
                                     const VemoVec3& normal) {
  const VemoTopoN_VertexOne& vx = Ring().Vertex[v];
  const VemoVec3& p = Net().Vertex[v].Pos;
  for (const unsigned short k : {a, b}) {
    VemoVec3& ctl = Ctl(vx.Connect[k]);
    ctl = p + InPlane(ctl - p, normal);
  }
}

// Each crease sector (from one crease connection to the next in ring order; the open gap of an
// open fan is no sector) gets the normalised sum of its face normals, and the legs strictly
// inside it are turned into that plane and kept between its crease legs; the crease legs stay.
void VemoSubdivObjMakeEdge::MoveCtl1(unsigned long v) {
  const VemoTopoN_VertexOne& vx = Ring().Vertex[v];
  const unsigned short total = vx.NumConnect;
  const unsigned short numCrease = vx.NumCreaseEdConnect;
  if (total == 0 || numCrease == 0) return;
  const bool isOpen = vx.Connect[total - 1].SurfaceNo == gVemoNoElement;
  const unsigned short sectors = isOpen ? static_cast<unsigned short>(numCrease - 1) : numCrease;
  const VemoVec3& p = Net().Vertex[v].Pos;
  for (unsigned short i = 0; i < sectors; ++i) {
    const unsigned short a = vx.CreaseEdConnect[i];
    const unsigned short b = vx.CreaseEdConnect[(i + 1) % numCrease];
    VemoVec3 sum(0.0, 0.0, 0.0);
    unsigned short j = a;
    // The sum reads the legs before any is moved: each is formed once.
    VemoVec3 u = UnitLeg(v, j);
    do {
      const unsigned short next = static_cast<unsigned short>((j + 1) % total);
      const VemoVec3 uNext = UnitLeg(v, next);
      const VemoVec3 c = VemoVecOp::Cross(u, uNext);
      if (c.Length() > kNearZero) sum += Unit(c);
      u = uNext;
      j = next;
    } while (j != b);
    const double len = sum.Length();
    if (!(len > kNearZero)) continue;
    const VemoVec3 normal = sum / len;
    for (j = static_cast<unsigned short>((a + 1) % total); j != b;
         j = static_cast<unsigned short>((j + 1) % total)) {
      VemoVec3& ctl = Ctl(vx.Connect[j]);
      ctl = p + InPlane(ctl - p, normal);
    }
    KeepInSector(v, a, b, normal);
  }
}

// The angle of connection k's leg about the unit normal, from the unit in-plane direction x,
// in [0, 2 pi); -1 for a leg without an in-plane direction.
double VemoSubdivObjMakeEdge::SectorAngle(unsigned long v, unsigned short k, const VemoVec3& x,
                                          const VemoVec3& normal) const {
  const VemoVec3 leg = Leg(Net(), v, k);
  const double cx = VemoVecOp::Dot(leg, x);
  const double cy = VemoVecOp::Dot(leg, VemoVecOp::Cross(normal, x));
  const double l = leg.Length();
  if (!(l > 0.0) || !(std::hypot(cx, cy) > kNearZero * l)) return -1.0;
  const double t = std::atan2(cy, cx);
  return t < 0.0 ? t + kTwoPi : t;
}

// The legs strictly inside a sector, in its plane, have to leave the vertex between its crease
// legs a and b. At a pole whose thin sector's crease legs the fit made one line (the limit's
// crease there is a hairpin, its legs short), the long legs next to them still point along
// their chords, beyond the crease legs, and the faces beside the thin sector fold over it.
// Each run of legs beyond a crease leg, with the inner legs crowded within one even spacing of
// the sector (its angle over its faces) of that crease leg, is spread evenly between the crease
// leg and the next inner leg, the lengths going over from the crease leg's to that leg's. A
// sector whose legs all lie inside is left as it is.
void VemoSubdivObjMakeEdge::KeepInSector(unsigned long v, unsigned short a, unsigned short b,
                                         const VemoVec3& normal) {
  const VemoTopoN_VertexOne& vx = Ring().Vertex[v];
  const unsigned short total = vx.NumConnect;
  const VemoVec3& p = Net().Vertex[v].Pos;
  const VemoVec3 la = InPlane(Leg(Net(), v, a), normal);
  if (!(la.Length() > 0.0)) return;
  const VemoVec3 x = la / la.Length();
  const VemoVec3 y = VemoVecOp::Cross(normal, x);
  const double span = SectorAngle(v, b, x, normal);
  if (!(span > 0.0)) return;
  auto Next = [&](unsigned short j) { return static_cast<unsigned short>((j + 1) % total); };
  auto Prev = [&](unsigned short j) {
    return static_cast<unsigned short>((j + total - 1) % total);
  };
  auto Angle = [&](unsigned short j) { return SectorAngle(v, j, x, normal); };
  auto IsIn = [&](unsigned short j) {
    const double t = Angle(j);
    return t > 0.0 && t < span;
  };
  const unsigned short numInner = static_cast<unsigned short>((b + total - a - 1) % total);
  unsigned short endA = Next(a);
  unsigned short numA = 0;
  while (endA != b && !IsIn(endA)) {
    endA = Next(endA);
    ++numA;
  }
  if (endA == b) return;
  unsigned short endB = Prev(b);
  unsigned short numB = 0;
  while (endB != endA && !IsIn(endB)) {
    endB = Prev(endB);
    ++numB;
  }
  if (numA == 0 && numB == 0) return;
  const double even = span / (numInner + 1);
  if (numA > 0) {
    while (endA != endB && Angle(endA) < even) {
      endA = Next(endA);
      ++numA;
    }
  }
  if (numB > 0) {
    while (endB != endA && span - Angle(endB) < even) {
      endB = Prev(endB);
      ++numB;
    }
  }
  // Leg j at angle t, its length the fraction f of the way from l0 to l1.
  auto Place = [&](unsigned short j, double t, double l0, double l1, double f) {
    VemoVec3 dir = VemoVecOp::Scale(x, std::cos(t));
    dir += VemoVecOp::Scale(y, std::sin(t));
    Ctl(vx.Connect[j]) = p + VemoVecOp::Scale(dir, l0 + (l1 - l0) * f);
  };
  const double lenA = Leg(Net(), v, a).Length();
  const double lenB = Leg(Net(), v, b).Length();
  const double tA = Angle(endA);
  const double tB = Angle(endB);
  const double lA = Leg(Net(), v, endA).Length();
  const double lB = Leg(Net(), v, endB).Length();
  unsigned short j = Next(a);
  for (unsigned short i = 1; i <= numA; ++i, j = Next(j)) {
    const double f = static_cast<double>(i) / (numA + 1);
    Place(j, tA * f, lenA, lA, f);
  }
  j = Prev(b);
  for (unsigned short i = 1; i <= numB; ++i, j = Prev(j)) {
    const double f = static_cast<double>(i) / (numB + 1);
    Place(j, span - (span - tB) * f, lenB, lB, f);
  }
}

void VemoSubdivObjMakeEdge::ConvNonStandard() {
  const VemoTopoN_Object& a = Net();
  for (unsigned long e = 0; e < a.Edge.NumEdge(); ++e) {
    const VemoTopoN_EdgeOne& edge = a.Edge[e];
    if (edge.EdgeType != VemoElmObjInfo_EdgeKind::Ext) continue;
    const VemoVec3& v0 = a.Vertex[edge.Side[0].VertexNo].Pos;
    const VemoVec3& v1 = a.Vertex[edge.Side[1].VertexNo].Pos;
    VemoVec3* outer = m_Gen->Geom.Edge[e].Outer;
    const VemoVec3 o0 = outer[0];
    const VemoVec3 o1 = outer[1];
    const VemoVec3 m01 = VemoVecOp::Scale(v0 + o0, 0.5);
    const VemoVec3 m23 = VemoVecOp::Scale(v1 + o1, 0.5);
    const VemoVec3 m12 = VemoVecOp::Scale(o1 + o0, 0.5);
    const VemoVec3 sa = VemoVecOp::Scale(m01 + m12, 0.5);
    const VemoVec3 sb = VemoVecOp::Scale(m23 + m12, 0.5);
    outer[Outer::Ext_Start_Pos()] = m01;
    outer[Outer::Ext_StartMid_Pos()] = sa;
    outer[Outer::Ext_Center_Pos()] = VemoVecOp::Scale(sb + sa, 0.5);
    outer[Outer::Ext_EndMid_Pos()] = sb;
    outer[Outer::Ext_End_Pos()] = m23;
  }
}
