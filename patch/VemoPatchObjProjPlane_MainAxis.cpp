// Projection plane: the main axes. A curve is laid into the frame of its chord and first sub
// axis; its main direction is the mean of its end tangents, or for an S-shaped (wavy) curve a
// pair chosen among the end tangents and the tangent at the inflection; where that leaves an end
// leg behind it, the mean of the end tangents in space. The sub axis is then made perpendicular
// to it, and an edge frame's sub axis turned round where the frame's normal faces against the
// surfaces it stands for (and the frame laid again where a cross vector of those surfaces lies
// behind its sub axis).
#include <algorithm>
#include <cmath>

#include "elements/VemoElmObjInfo_EdgeAxis.h"
#include "elements/VemoElmObjInfo_EdgeOuter.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_NonStdSurfaceAxis.h"
#include "elements/VemoElmObjInfo_SlotCount.h"
#include "elements/VemoElmObjInfo_SurfaceInner.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoExactMath.h"
#include "foundation/VemoIndex.h"
#include "foundation/VemoSmoothStep.h"
#include "foundation/VemoVecOp.h"
#include "patch/VemoPatchObjProjPlane.h"
#include "patch/VemoPatchObjProjPlane_Unit.h"

using Axis = VemoElmObjInfo_EdgeAxis;
using Kind = VemoElmObjInfo_SurfaceKind;
using Inner = VemoElmObjInfo_SurfaceInner;
using NonStdAxisNo = VemoElmObjInfo_NonStdSurfaceAxis;

// The centre point of a split edge: every side that carries an internal curve is split.
constexpr unsigned char Center = VemoElmObjInfo_EdgeOuter::Ext_Center_Pos();

namespace {

double Cross2(const VemoVec2& a, const VemoVec2& b) { return a.X() * b.Y() - a.Y() * b.X(); }

// Cosine between a leg and the main direction from which a leg counts as well in front.
constexpr double kFrontCos = 0.02;

// Corners of a surface whose differences a side normal keeps: the most an n-gon has.
constexpr unsigned short kMaxGatheredCorner = VemoElmObjInfo_SlotCount::MaxNPolySides;

// Element (r, c) of the unit linear part of VemoMat3x4::Translation.
constexpr double UnitElement(unsigned char r, unsigned char c) { return r == c ? 1.0 : 0.0; }

// The x and y parts of Tranform(curve, rotation), each formed with the operations that give it
// there (the rows of Multiply(Translation(-curve[0]), rotation), then Point): the plane cubic
// needs neither the matrix's last row nor the points' z parts.
VemoBezier3Line2 PlaneOfCurve(const VemoBezier3Line3& curve, const VemoMat3x4& rotation) {
  const VemoVec3 back = -curve[0];
  double m[2][4];
  for (unsigned char i = 0; i < 2; ++i) {
    for (unsigned char j = 0; j < 3; ++j) {
      m[i][j] = rotation[i][0] * UnitElement(0, j) + rotation[i][1] * UnitElement(1, j) +
                rotation[i][2] * UnitElement(2, j);
    }
    m[i][3] = rotation[i][0] * back[0] + rotation[i][1] * back[1] + rotation[i][2] * back[2] +
              rotation[i][3];
  }
  VemoBezier3Line2 q;
  for (unsigned char k = 0; k < 4; ++k) {
    const VemoVec3& p = curve[k];
    q[k] = VemoVec2(m[0][0] * p[0] + m[0][1] * p[1] + m[0][2] * p[2] + m[0][3],
                    m[1][0] * p[0] + m[1][1] * p[1] + m[1][2] * p[2] + m[1][3]);
  }
  return q;
}

}  // namespace

void VemoPatchObjProjPlane::EdgeMainAxis() {
  const unsigned long numEdge = m_Src->Topo.Edge.NumEdge();
  NormalCache cache;
  std::fill(cache.Surface, cache.Surface + NormalCache::kSize, gVemoNoElement);
  ClearLegUnits();
  StationSet* next = m_PieceStations;
  for (unsigned long e = 0; e < numEdge; ++e) {
    EnterEdgeStations(e, next);
    const VemoTopoN_EdgeOne& one = NetEdge(e);
    const bool nonCrease = one.IsSmooth || one.Side[0].SurfaceNo == gVemoNoElement ||
                           one.Side[1].SurfaceNo == gVemoNoElement;
    if (one.EdgeType != VemoElmObjInfo_EdgeKind::Std &&
        one.EdgeType != VemoElmObjInfo_EdgeKind::Ext)
      continue;
    // Every piece of the edge faces the same two surfaces: their normals once per edge.
    const VemoVec3 normals[2] = {SideNormal(e, 0, cache), SideNormal(e, 1, cache)};
    if (one.EdgeType == VemoElmObjInfo_EdgeKind::Std) {
      if (nonCrease) {
        EdgeMainAxis_StdNonCrease(e, normals);
      } else {
        EdgeMainAxis_StdCrease(e, normals);
      }
    } else {
      if (nonCrease) {
        EdgeMainAxis_ExtNonCreaseStart(e, normals);
        EdgeMainAxis_ExtNonCreaseEnd(e, normals);
        EdgeMainAxis_ExtNonCreaseAll(e, normals);
      } else {
        EdgeMainAxis_ExtCreaseStart(e, normals);
        EdgeMainAxis_ExtCreaseEnd(e, normals);
        EdgeMainAxis_ExtCreaseAll(e, normals);
      }
    }
  }
  m_EdgeStations = nullptr;
}

namespace {

const bool kBoth[2] = {true, true};
const bool kSide0[2] = {true, false};
const bool kSide1[2] = {false, true};

}  // namespace

// A smooth edge's frame stands for both sides, an open edge's for the one with a surface (the
// other adds nothing).
void VemoPatchObjProjPlane::EdgeMainAxis_StdNonCrease(unsigned long e,
                                                      const VemoVec3* const normals) {
  const VemoBezier3Line3 curve = CurveStd(e);
  VemoAxis2& axis = Frames(e)[Axis::Std_NonCrease()].Axis;
  FacingFrame(e, Piece::Std, kBoth, normals, curve, axis);
}

void VemoPatchObjProjPlane::EdgeMainAxis_StdCrease(unsigned long e, const VemoVec3* const normals) {
  CreaseFrames(e, Piece::Std, normals, CurveStd(e), Axis::Std_Crease_Left(),
               Axis::Std_Crease_Right());
}

// The halves of a smooth or open extended edge stand for the sides that split it.
void VemoPatchObjProjPlane::EdgeMainAxis_ExtNonCreaseStart(unsigned long e,
                                                           const VemoVec3* const normals) {
  const bool splits[2] = {SplitsEdge(e, 0), SplitsEdge(e, 1)};
  const VemoBezier3Line3 curve = CurveStart(e);
  VemoAxis2& axis = Frames(e)[Axis::Ext_Start_NonCrease()].Axis;
  FacingFrame(e, Piece::ExtStart, splits, normals, curve, axis);
}

void VemoPatchObjProjPlane::EdgeMainAxis_ExtNonCreaseEnd(unsigned long e,
                                                         const VemoVec3* const normals) {
  const bool splits[2] = {SplitsEdge(e, 0), SplitsEdge(e, 1)};
  const VemoBezier3Line3 curve = CurveEnd(e);
  VemoAxis2& axis = Frames(e)[Axis::Ext_End_NonCrease()].Axis;
  FacingFrame(e, Piece::ExtEnd, splits, normals, curve, axis);
}

void VemoPatchObjProjPlane::EdgeMainAxis_ExtNonCreaseAll(unsigned long e,
                                                         const VemoVec3* const normals) {
  const VemoBezier3Line3 curve = CurveAll(e);
  VemoAxis2& axis = Frames(e)[Axis::Ext_All_NonCrease()].Axis;
  FacingFrame(e, Piece::ExtAll, kBoth, normals, curve, axis);
}

void VemoPatchObjProjPlane::EdgeMainAxis_ExtCreaseStart(unsigned long e,
                                                        const VemoVec3* const normals) {
  EdgeMainAxis_ExtCreaseHalf(e, false, normals);
}

void VemoPatchObjProjPlane::EdgeMainAxis_ExtCreaseEnd(unsigned long e,
                                                      const VemoVec3* const normals) {
  EdgeMainAxis_ExtCreaseHalf(e, true, normals);
}

// A disabled half frame (its side does not split the edge) stays the zero pair.
void VemoPatchObjProjPlane::EdgeMainAxis_ExtCreaseHalf(unsigned long e, bool endHalf,
                                                       const VemoVec3* const normals) {
  const VemoBezier3Line3 curve = endHalf ? CurveEnd(e) : CurveStart(e);
  const unsigned char slots[2][2] = {
      {Axis::Ext_Start_Crease_Left(), Axis::Ext_Start_Crease_Right()},
      {Axis::Ext_End_Crease_Left(), Axis::Ext_End_Crease_Right()}};
  VemoElmObjSrcParam_EdgeAxisInfo* const frames = Frames(e);
  for (unsigned char side = 0; side < 2; ++side) {
    VemoElmObjSrcParam_EdgeAxisInfo& frame = frames[slots[endHalf ? 1 : 0][side]];
    if (!frame.EnableAxis) {
      frame.Axis.MainAxis() = VemoVec3(0.0, 0.0, 0.0);
      continue;
    }
    FacingFrame(e, endHalf ? Piece::ExtEnd : Piece::ExtStart, side == 0 ? kSide0 : kSide1, normals,
                curve, frame.Axis);
  }
}

void VemoPatchObjProjPlane::EdgeMainAxis_ExtCreaseAll(unsigned long e,
                                                      const VemoVec3* const normals) {
  CreaseFrames(e, Piece::ExtAll, normals, CurveAll(e), Axis::Ext_All_Crease_Left(),
               Axis::Ext_All_Crease_Right());
}

void VemoPatchObjProjPlane::CreaseFrames(unsigned long e, Piece piece,
                                         const VemoVec3* const normals,
                                         const VemoBezier3Line3& curve, unsigned char left,
                                         unsigned char right) {
  FacingFrame(e, piece, kSide0, normals, curve, Frames(e)[left].Axis);
  FacingFrame(e, piece, kSide1, normals, curve, Frames(e)[right].Axis);
}

void VemoPatchObjProjPlane::FacingFrame(unsigned long e, Piece piece, const bool* const sides,
                                        const VemoVec3* const normals,
                                        const VemoBezier3Line3& curve, VemoAxis2& axis) const {
  const VemoVec3 normal = SidesNormal(normals, sides);
  FrameProc(curve, axis);
  FaceSides(normal, axis);
  FrontStations(e, piece, sides, normal, curve, axis);
}

// A side-1 frame's sub axis points away from its surface, which runs along the edge reversed, so
// for every frame main x sub is the surface's own normal.
void VemoPatchObjProjPlane::FaceSides(const VemoVec3& normal, VemoAxis2& axis) {
  const VemoVec3 frameNormal = VemoVecOp::Cross(axis.MainAxis(), axis.SubAxis());
  if (VemoVecOp::Dot(frameNormal, normal) < -VemoIndex::NearZero) axis.SubAxis() = -axis.SubAxis();
}

VemoVec3 VemoPatchObjProjPlane::SidesNormal(const VemoVec3* const normals,
                                            const bool* const sides) {
  VemoVec3 normal(0.0, 0.0, 0.0);
  for (unsigned char side = 0; side < 2; ++side) {
    if (sides[side]) normal += normals[side];
  }
  return normal;
}

// The normal of the polygon of the surface's corners (the sum of the cross products of its fan
// of corner differences), scaled by a power of two first so that no product overflows.
VemoVec3 VemoPatchObjProjPlane::SideNormal(unsigned long e, unsigned char side) const {
  const unsigned long f = NetEdge(e).Side[side].SurfaceNo;
  if (f == gVemoNoElement) return VemoVec3(0.0, 0.0, 0.0);
  return SurfaceNormal(f);
}

VemoVec3 VemoPatchObjProjPlane::SideNormal(unsigned long e, unsigned char side,
                                           NormalCache& cache) const {
  const unsigned long f = NetEdge(e).Side[side].SurfaceNo;
  if (f == gVemoNoElement) return VemoVec3(0.0, 0.0, 0.0);
  const unsigned short slot = static_cast<unsigned short>(f % NormalCache::kSize);
  if (cache.Surface[slot] != f) {
    cache.Surface[slot] = f;
    cache.Normal[slot] = SurfaceNormal(f);
  }
  return cache.Normal[slot];
}

VemoVec3 VemoPatchObjProjPlane::SurfaceNormal(unsigned long f) const {
  const VemoTopoN_SurfaceOne& one = NetSurface(f);
  const unsigned short n = one.NumSurfaceVertex;
  auto corner = [&](unsigned short k) {
    const VemoTopoN_EdgeOne& edge = NetEdge(one.Unit[k].EdgeNo);
    return NetPos(edge.Side[one.Unit[k].IsRevEdge ? 1 : 0].VertexNo);
  };
  const VemoVec3 origin = corner(0);
  // The differences are gathered once; past the n-gon's largest corner count they are taken
  // again where needed.
  VemoVec3 diffs[kMaxGatheredCorner];
  const bool gathered = n <= kMaxGatheredCorner;
  double largest = 0.0;
  for (unsigned short k = 1; k < n; ++k) {
    const VemoVec3 d = corner(k) - origin;
    if (gathered) diffs[k] = d;
    largest =
        VemoPatchObjProjPlane_Unit::LargerSize(largest, VemoPatchObjProjPlane_Unit::Largest(d));
  }
  const int scale = VemoPatchObjProjPlane_Unit::Exponent(largest);
  const auto scaled = [&](unsigned short k) {
    return VemoPatchObjProjPlane_Unit::Scaled(gathered ? diffs[k] : corner(k) - origin, scale);
  };
  VemoVec3 normal(0.0, 0.0, 0.0);
  if (n < 3) return VemoPatchObjProjPlane_Unit::Of(normal);
  // Each scaled difference once: the second of one fan triangle is the first of the next.
  VemoVec3 first = scaled(1);
  for (unsigned short k = 1; k + 1 < n; ++k) {
    const VemoVec3 second = scaled(static_cast<unsigned short>(k + 1));
    normal += VemoVecOp::Cross(first, second);
    first = second;
  }
  return VemoPatchObjProjPlane_Unit::Of(normal);
}

void VemoPatchObjProjPlane::NonStdMainAxis() {
  ForEachNonStdSurface(&VemoPatchObjProjPlane::NonStdMainAxisMain);
}

void VemoPatchObjProjPlane::NonStdMainAxisMain(unsigned long s, unsigned long r) {
  switch (NetSurface(s).SurfaceType) {
    case Kind::NPolygon:
      return NonStdMainAxis_NPolygon(s, r);
    case Kind::PairNPolyU:
      return NonStdMainAxis_PairNPolyU(s, r);
    case Kind::PairNPolyV:
      return NonStdMainAxis_PairNPolyV(s, r);
    case Kind::PairNPolyUV:
      // The U curve of a pair split both ways is laid as a U pair's.
      NonStdMainAxis_PairNPolyU(s, r);
      return NonStdMainAxis_PairNPolyUV_V(s, r);
    default:
      return;
  }
}

// Radial i runs from the centre of side i to the origin.
void VemoPatchObjProjPlane::NonStdMainAxis_NPolygon(unsigned long s, unsigned long r) {
  const unsigned short n = NetSurface(s).NumSurfaceVertex;
  VemoAxis2* const frames = m_Src->Geom.NonStdSurface[r].Axis;
  for (unsigned short i = 0; i < n; ++i) {
    const VemoVec3 p[4] = {NetOuter(NetSurface(s).Unit[i].EdgeNo, Center),
                           NetInner(s, Inner::NPoly_RimCenter_Pos(i, n)),
                           NetInner(s, Inner::NPoly_RadMidIn_Pos(i, n)),
                           NetInner(s, Inner::NPoly_Origin_Pos(n))};
    FrameProc(VemoBezier3Line3(p), frames[NonStdAxisNo::AxisNo_NPoly(i)]);
  }
}

// The middle curve from the centre of side 0 to the centre of side 2 (also the U curve of a pair
// split both ways).
void VemoPatchObjProjPlane::NonStdMainAxis_PairNPolyU(unsigned long s, unsigned long r) {
  const VemoVec3 p[4] = {
      NetOuter(NetSurface(s).Unit[0].EdgeNo, Center), NetInner(s, Inner::PairU_BottomCenter_Pos()),
      NetInner(s, Inner::PairU_TopCenter_Pos()), NetOuter(NetSurface(s).Unit[2].EdgeNo, Center)};
  FrameProc(VemoBezier3Line3(p),
            m_Src->Geom.NonStdSurface[r].Axis[NonStdAxisNo::AxisNo_PairNPolyU()]);
}

void VemoPatchObjProjPlane::NonStdMainAxis_PairNPolyV(unsigned long s, unsigned long r) {
  const VemoVec3 p[4] = {
      NetOuter(NetSurface(s).Unit[1].EdgeNo, Center), NetInner(s, Inner::PairV_RightCenter_Pos()),
      NetInner(s, Inner::PairV_LeftCenter_Pos()), NetOuter(NetSurface(s).Unit[3].EdgeNo, Center)};
  FrameProc(VemoBezier3Line3(p),
            m_Src->Geom.NonStdSurface[r].Axis[NonStdAxisNo::AxisNo_PairNPolyV()]);
}

void VemoPatchObjProjPlane::NonStdMainAxis_PairNPolyUV_V(unsigned long s, unsigned long r) {
  const VemoVec3 p[4] = {NetOuter(NetSurface(s).Unit[1].EdgeNo, Center),
                         NetInner(s, Inner::PairUV_V_RightCenter_Pos()),
                         NetInner(s, Inner::PairUV_V_LeftCenter_Pos()),
                         NetOuter(NetSurface(s).Unit[3].EdgeNo, Center)};
  FrameProc(VemoBezier3Line3(p),
            m_Src->Geom.NonStdSurface[r].Axis[NonStdAxisNo::AxisNo_PairNPolyUV_V()]);
}

void VemoPatchObjProjPlane::FrameProc(const VemoBezier3Line3& curve, VemoAxis2& axis) {
  MainAxisProc(curve, axis.SubAxis(), axis.MainAxis());
  CorrectSubAxis(axis.MainAxis(), axis.SubAxis());
}

void VemoPatchObjProjPlane::MainAxisProc(const VemoBezier3Line3& curve, VemoVec3& sub,
                                         VemoVec3& main) {
  // x along the chord, y across it towards the sub axis.
  const VemoAxis2 work(VemoPatchObjProjPlane_Unit::Of(curve[3] - curve[0]), sub);
  // The frame's rotation once, for the curve into the frame and the direction back out.
  const VemoMat3x4 rotation = Rotation(work);
  VemoBezier3Line2 q = PlaneOfCurve(curve, rotation);
  // The direction does not depend on the curve's size; at unit size the near-zero tests judge
  // the curve's shape.
  VemoPatchObjProjPlane_Unit::ToUnitSize(q);
  const VemoVec2 d = MainAxisCore(q);
  main = InvTranform(VemoVec3(d.X(), d.Y(), 0.0), rotation);
  // A curve that bends across the plane of chord and sub axis lies on a line there, and the
  // rules above can leave an end leg behind the direction they give (a U-turn round a thin
  // rim). The mean of its end tangents in space keeps both in front where any direction does.
  // The direction goes over to it smoothly as the nearer leg comes within kFrontCos of square
  // to the direction, and only as far as the mean itself keeps both legs that far in front.
  const VemoVec3 startLeg = curve[1] - curve[0];
  const VemoVec3 endLeg = curve[3] - curve[2];
  // Both legs well in front, tested without roots: the usual case (legs of plain size only, whose
  // squares neither overflow nor underflow; the others take the unit path).
  const auto isWellInFront = [&](const VemoVec3& leg) {
    const double dot = VemoVecOp::Dot(leg, main);
    const double size2 = leg.LengthSquared();
    return dot > 0.0 && size2 > 1e-100 && size2 < 1e100 &&
           dot * dot >= kFrontCos * kFrontCos * size2;
  };
  if (isWellInFront(startLeg) && isWellInFront(endLeg)) return;
  const VemoVec3 start = VemoPatchObjProjPlane_Unit::Of(startLeg);
  const VemoVec3 end = VemoPatchObjProjPlane_Unit::Of(endLeg);
  const double front = std::min(VemoVecOp::Dot(start, main), VemoVecOp::Dot(end, main));
  if (front >= kFrontCos) return;
  const VemoVec3 mean = VemoPatchObjProjPlane_Unit::Of(start + end);
  const double meanFront = std::min(VemoVecOp::Dot(start, mean), VemoVecOp::Dot(end, mean));
  const double w =
      (1.0 - VemoSmoothStep::Of(front / kFrontCos)) * VemoSmoothStep::Of(meanFront / kFrontCos);
  if (w >= 1.0) {
    main = mean;
  } else if (w > 0.0) {
    main =
        VemoPatchObjProjPlane_Unit::Of(VemoVecOp::Scale(main, 1.0 - w) + VemoVecOp::Scale(mean, w));
  }
}

void VemoPatchObjProjPlane::CorrectSubAxis(const VemoVec3& main, VemoVec3& sub) {
  sub = VemoVecOp::Cross(VemoVecOp::Cross(main, sub), main).Normalize();
}

VemoBezier3Line3 VemoPatchObjProjPlane::Tranform(const VemoBezier3Line3& curve,
                                                 const VemoAxis2& axis) {
  return Tranform(curve, Rotation(axis));
}

VemoBezier3Line3 VemoPatchObjProjPlane::Tranform(const VemoBezier3Line3& curve,
                                                 const VemoMat3x4& rotation) {
  const VemoMat3x4 m = SetMatrix_Pos(curve[0], rotation);
  VemoBezier3Line3 local;
  for (unsigned char k = 0; k < 4; ++k) local[k] = curve[k].Point(m);
  return local;
}

VemoVec3 VemoPatchObjProjPlane::InvTranform(const VemoVec3& v, const VemoAxis2& axis) {
  return v.Vector(SetInvMatrix_Vec(axis));
}

VemoVec3 VemoPatchObjProjPlane::InvTranform(const VemoVec3& v, const VemoMat3x4& rotation) {
  return v.Vector(SetInvMatrix_Vec(rotation));
}

VemoMat3x4 VemoPatchObjProjPlane::Rotation(const VemoAxis2& axis) {
  unsigned char status;
  return VemoMat3x4::Rotate(axis, status);
}

VemoMat3x4 VemoPatchObjProjPlane::SetInvMatrix_Vec(const VemoAxis2& axis) {
  unsigned char status;
  return VemoMat3x4::InvRotate(axis, status);
}

// Element (i, j) of InvRotate is world axis i . frame axis j, that of Rotate frame axis j .
// world axis i: the same products summed in the same order, so the transpose is InvRotate's
// matrix bit for bit (the unit matrix of a degenerate pair included).
VemoMat3x4 VemoPatchObjProjPlane::SetInvMatrix_Vec(const VemoMat3x4& rotation) {
  VemoMat3x4 m;
  for (unsigned char i = 0; i < 3; ++i) {
    for (unsigned char j = 0; j < 3; ++j) m[i][j] = rotation[j][i];
    m[i][3] = 0.0;
  }
  return m;
}

VemoMat3x4 VemoPatchObjProjPlane::SetMatrix_Pos(const VemoVec3& origin, const VemoAxis2& axis) {
  return VemoMat3x4::FrameMatrix(origin, axis);
}

// FrameMatrix's product, with the rotation already made.
VemoMat3x4 VemoPatchObjProjPlane::SetMatrix_Pos(const VemoVec3& origin,
                                                const VemoMat3x4& rotation) {
  return VemoMat3x4::Multiply(VemoMat3x4::Translation(-origin), rotation);
}

VemoVec2 VemoPatchObjProjPlane::MainAxisCore(const VemoBezier3Line2& q) {
  return IsWaby(q) ? MainAxis_Wavy(q) : MainAxis_NonWavy(q);
}

// The turn at Q1 and the turn at Q2 have opposite signs (zero counts as positive).
bool VemoPatchObjProjPlane::IsWaby(const VemoBezier3Line2& q) {
  const double z1 = Cross2(q[0] - q[1], q[2] - q[1]);
  const double z2 = Cross2(q[1] - q[2], q[3] - q[2]);
  return (z1 >= 0.0 && z2 < 0.0) || (z1 < 0.0 && z2 >= 0.0);
}

VemoVec2 VemoPatchObjProjPlane::MainAxis_NonWavy(const VemoBezier3Line2& q) {
  return ((q[1] - q[0]).Normalize() + (q[3] - q[2]).Normalize()).Normalize();
}

// The bisector of the curve's extreme tangent directions. The tangent turns one way up to an
// inflection and back after it, so its extremes lie among the end tangents and the tangents at
// the zeros of the curvature; where an inflection reaches an end this is MainAxis_NonWavy's
// result, so the direction follows the curve continuously across the wavy test.
// atan2(y, x) is not 0 and has the sign of y where y is at least 1e-150 in size and x under
// 1e150: then y / x, and so the angle, stays above the least normal number.
int VemoPatchObjProjPlane::AngleSign(const VemoVec2& start, const VemoVec2& v) {
  const double y = Cross2(start, v);
  const double x = start.X() * v.X() + start.Y() * v.Y();
  if (!(std::fabs(y) >= 1e-150 && std::fabs(x) < 1e150)) return 0;
  return y < 0.0 ? -1 : 1;
}

VemoVec2 VemoPatchObjProjPlane::MainAxis_Wavy(const VemoBezier3Line2& q) {
  const VemoVec2 d0 = q[1] - q[0];
  const VemoVec2 d1 = q[2] - q[1];
  const VemoVec2 d2 = q[3] - q[2];
  // The hodograph's quadratic h and, up to a constant factor, its derivative's line; the
  // curvature's sign is that of cross(h, h'), a quadratic with Bernstein values g0, g1, g2.
  const auto tangent = [&](double t) {
    const double s = 1.0 - t;
    VemoVec2 h = d0;
    h *= s * s;
    VemoVec2 m = d1;
    m *= 2.0 * t * s;
    VemoVec2 e = d2;
    e *= t * t;
    return (h + m) + e;
  };
  const auto turn = [&](double t) {
    VemoVec2 a = d1 - d0;
    a *= 1.0 - t;
    VemoVec2 b = d2 - d1;
    b *= t;
    return Cross2(tangent(t), a + b);
  };
  const double g0 = turn(0.0);
  const double g2 = turn(1.0);
  const double g1 = 2.0 * turn(0.5) - 0.5 * (g0 + g2);
  // Zeros of g0 (1 - t)^2 + 2 g1 t (1 - t) + g2 t^2 inside (0, 1).
  double roots[2];
  int numRoot = 0;
  const double a = g0 - 2.0 * g1 + g2;
  const double b = 2.0 * (g1 - g0);
  const double c = g0;
  const auto keep = [&](double t) {
    if (t > 0.0 && t < 1.0) roots[numRoot++] = t;
  };
  const double scale = std::fabs(a) + std::fabs(b) + std::fabs(c);
  if (scale > 0.0) {
    if (std::fabs(a) <= 1e-12 * scale) {
      if (b != 0.0) keep(-c / b);
    } else {
      const double disc = b * b - 4.0 * a * c;
      if (disc >= 0.0) {
        const double r = std::sqrt(disc);
        const double w = -0.5 * (b + (b < 0.0 ? -r : r));
        if (w != 0.0) {
          keep(w / a);
          keep(c / w);
        } else {
          keep(0.0);
        }
      }
    }
  }
  // Angles measured from the start tangent; the extremes over the ends and the zeros. The lower
  // extreme starts at 0 and only goes below it, the upper only above: where the sign of a
  // direction's angle settles a comparison, the angle (an atan2) is not taken.
  const VemoVec2 start = d0.Normalize();
  const VemoVec2 end = d2.Normalize();
  const auto angle = [&](const VemoVec2& v) {
    return std::atan2(Cross2(start, v), start.X() * v.X() + start.Y() * v.Y());
  };
  // A direction and, once taken, its angle.
  struct Extreme {
    VemoVec2 Dir;
    bool Moved;     // Dir has passed the start: the angle lies beyond 0
    bool HasAngle;  // Angle holds the angle of Dir
    double Angle;
  };
  Extreme low{start, false, true, 0.0};
  Extreme high{start, false, true, 0.0};
  const auto angleOf = [&](Extreme& x) {
    if (!x.HasAngle) {
      x.Angle = angle(x.Dir);
      x.HasAngle = true;
    }
    return x.Angle;
  };
  const auto consider = [&](const VemoVec2& v) {
    if (!(v.X() != 0.0 || v.Y() != 0.0)) return;
    const int sign = AngleSign(start, v);
    Extreme phi{v, true, false, 0.0};
    const bool below = sign > 0                 ? false
                       : sign < 0 && !low.Moved ? true
                                                : angleOf(phi) < angleOf(low);
    const bool above = sign < 0                  ? false
                       : sign > 0 && !high.Moved ? true
                                                 : angleOf(phi) > angleOf(high);
    if (below) low = phi;
    if (above) high = phi;
  };
  consider(end);
  for (int k = 0; k < numRoot; ++k) consider(tangent(roots[k]).Normalize());
  return (low.Dir + high.Dir).Normalize();
}
