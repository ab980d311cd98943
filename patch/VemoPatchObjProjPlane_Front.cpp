// Projection plane: edge frames whose cross functions stay finite. A side's cross function
// writes the cross vector at each station as its sub component times sub + q (main x sub), so q
// passes through infinity where the sub component changes sign between two stations whose parts
// across the main axis turn less than a right angle from one to the other.
#include <cmath>
#include <limits>

#include "foundation/VemoConst.h"
#include "foundation/VemoIndex.h"
#include "foundation/VemoVecOp.h"
#include "patch/VemoPatchObjProjPlane.h"
#include "patch/VemoPatchObjProjPlane_Unit.h"

namespace {

// A sub part at least this large: the product of two of them stays a normal number.
constexpr double kClearlyInFront = 1e-150;

}  // namespace

void VemoPatchObjProjPlane::Stations(unsigned long e, Piece piece, const bool* const sides,
                                     StationSet& st) const {
  VemoVec3 sum;
  for (unsigned char side = 0; side < 2; ++side) {
    VemoVec3* const row = st[side];
    if (!sides[side]) {
      for (unsigned char i = 0; i < kNumStation; ++i) row[i] = VemoVec3(0.0, 0.0, 0.0);
      continue;
    }
    if (m_EdgeStations == nullptr) {
      AveSubAxis0(e, side, piece, sum, row);
    } else if (NetEdge(e).Side[side].SurfaceNo == gVemoNoElement) {
      // A side without a surface, which the sub axis of an open piece leaves out.
      for (unsigned char i = 0; i < kNumStation; ++i) row[i] = VemoVec3(0.0, 0.0, 0.0);
    } else {
      const VemoVec3* const kept = m_EdgeStations[PieceSlot(piece)][side];
      for (unsigned char i = 0; i < kNumStation; ++i) row[i] = kept[i];
    }
    if (side == 1) {
      for (unsigned char i = 0; i < kNumStation; ++i) row[i] = -row[i];
    }
  }
}

// Two neighbouring stations a right angle or more apart across the main axis (a flat reflex
// corner, where the leg lies behind the edge in the frame's plane) may lie on different sides of
// the sub axis: the cross function turns the one behind round, q stays near zero there, and the
// normal keeps facing the frame's. Two stations less than a right angle apart must lie on the
// same side, and neither on the axis.
bool VemoPatchObjProjPlane::IsStationBehind(const VemoAxis2& axis, const StationSet& st) {
  const VemoVec3 third = VemoVecOp::Cross(axis.MainAxis(), axis.SubAxis());
  for (unsigned char side = 0; side < 2; ++side) {
    // Every station clearly in front of the sub axis (the usual case): each product of two
    // neighbours' sub parts is then above zero, and no pair of the side can lie behind.
    bool inFront = true;
    for (unsigned char i = 0; i < kNumStation; ++i)
      inFront = inFront && VemoVecOp::Dot(st[side][i], axis.SubAxis()) >= kClearlyInFront;
    if (inFront) continue;
    for (unsigned char i = 0; i + 1 < kNumStation; ++i) {
      const VemoVec3& a = st[side][i];
      const VemoVec3& b = st[side][i + 1];
      if (VemoVecOp::IsZero(a) || VemoVecOp::IsZero(b)) continue;
      const double yy = VemoVecOp::Dot(a, axis.SubAxis()) * VemoVecOp::Dot(b, axis.SubAxis());
      const double zz = VemoVecOp::Dot(a, third) * VemoVecOp::Dot(b, third);
      if (yy <= 0.0 && yy + zz > 0.0) return true;
    }
  }
  return false;
}

double VemoPatchObjProjPlane::FrontMargin(const VemoVec3& sub, const StationSet& st) {
  double margin = std::numeric_limits<double>::infinity();
  for (unsigned char side = 0; side < 2; ++side) {
    for (unsigned char i = 0; i < kNumStation; ++i) {
      if (!VemoVecOp::IsZero(st[side][i]))
        margin = std::fmin(margin, VemoVecOp::Dot(st[side][i], sub));
    }
  }
  return margin;
}

// The first sub axes tried: each station, and for each two stations the direction across the
// chord that puts both equally far in front (across their difference); the best of them puts
// the hindmost station furthest in front. A straight edge's best lies among them exactly.
void VemoPatchObjProjPlane::FrontStations(unsigned long e, Piece piece, const bool* const sides,
                                          const VemoVec3& normal, const VemoBezier3Line3& curve,
                                          VemoAxis2& axis) const {
  StationSet st;
  Stations(e, piece, sides, st);
  if (!IsStationBehind(axis, st)) return;
  const VemoVec3* flat[2 * kNumStation];
  unsigned char n = 0;
  for (unsigned char side = 0; side < 2; ++side) {
    for (unsigned char i = 0; i < kNumStation; ++i) {
      if (!VemoVecOp::IsZero(st[side][i])) flat[n++] = &st[side][i];
    }
  }
  const VemoVec3 chord = VemoPatchObjProjPlane_Unit::Of(curve[3] - curve[0]);
  VemoAxis2 best = axis;
  double bestMargin = VemoIndex::NearZero;
  auto tryFirstSub = [&](const VemoVec3& s) {
    VemoAxis2 a(VemoVec3(0.0, 0.0, 0.0), AcrossChord(chord, s));
    FrameProc(curve, a);
    const VemoVec3 third = VemoVecOp::Cross(a.MainAxis(), a.SubAxis());
    if (VemoVecOp::Dot(third, normal) < -VemoIndex::NearZero) return;
    const double margin = FrontMargin(a.SubAxis(), st);
    if (margin > bestMargin) {
      best = a;
      bestMargin = margin;
    }
  };
  for (unsigned char i = 0; i < n; ++i) {
    tryFirstSub(*flat[i]);
    for (unsigned char j = static_cast<unsigned char>(i + 1); j < n; ++j) {
      VemoVec3 s = VemoVecOp::Cross(chord, *flat[i] - *flat[j]);
      if (VemoVecOp::Dot(s, *flat[i] + *flat[j]) < 0.0) s = -s;
      tryFirstSub(s);
    }
  }
  axis = best;
}
