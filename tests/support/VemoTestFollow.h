// Whether an output follows its cage: the cage translated far from the origin, every vertex moved
// a hair at random, or every corner list reversed, run through the pipeline (Input,
// Gen_MkPrm_Tess with every edge at one level, Output_DstShare) and compared with the output of
// the cage as a set of points with normals (counts, gap, worst normal change), with the limits
// an output that follows its cage keeps.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "elements/VemoElmObjDstIdxFaceShare_Access.h"
#include "foundation/VemoVecOp.h"
#include "sdk/VemoSDK_Enable.h"
#include "shapes/VemoTestRun.h"
#include "shapes/VemoTestShapes.h"
#include "support/VemoTestCompare.h"
#include "support/VemoTestPointGrid.h"

namespace vemotest {

// The direction of the translations: a unit vector along no axis and in no coordinate plane.
inline const VemoVec3 kFollowDirection = VemoVec3(0.6, -0.48, 0.64);

// The bounding-box diagonal of the cage.
inline double Diagonal(const shapes::Shape& shape) { return 2.0 * shape.Size(); }

// The translation by `diagonals` bounding-box diagonals along kFollowDirection.
inline VemoVec3 TranslationOf(const shapes::Shape& shape, double diagonals) {
  return VemoVecOp::Scale(kFollowDirection, diagonals * Diagonal(shape));
}

// Every position translated by TranslationOf(shape, diagonals).
inline shapes::Shape Translated(shapes::Shape shape, double diagonals) {
  const VemoVec3 t = TranslationOf(shape, diagonals);
  shape.Name += "Translated";
  for (VemoVec3& p : shape.Pos) p += t;
  return shape;
}

// Every position moved by its own seeded random vector of length fraction * diagonal, of a
// direction uniform over the sphere.
inline shapes::Shape Moved(shapes::Shape shape, double fraction, unsigned seed) {
  const double length = fraction * Diagonal(shape);
  std::mt19937 rng(seed);
  std::normal_distribution<double> normal(0.0, 1.0);
  shape.Name += "Moved";
  for (VemoVec3& p : shape.Pos) {
    VemoVec3 d(0, 0, 0);
    while (!(d.Length() > 1e-6)) d = VemoVec3(normal(rng), normal(rng), normal(rng));
    p += VemoVecOp::Scale(d, length / d.Length());
  }
  return shape;
}

// A shared-vertex output: every vertex's position and normal, and the triangle count.
struct FollowOutput {
  std::vector<VemoVec3> Pos;
  std::vector<VemoVec3> Normal;
  unsigned long NumTriangle = 0;
};

// The outputs of the cage at each level, every edge at that level.
inline std::vector<FollowOutput> FollowOutputs(const shapes::Shape& shape,
                                               const std::vector<int>& levels) {
  const VemoSDK_Enable enable;
  shapes::Pipeline run(shape);
  std::vector<FollowOutput> outputs;
  for (int level : levels) {
    run.Run(static_cast<unsigned char>(level));
    FollowOutput o;
    for (const auto& [pos, normal] : run.Points()) {
      o.Pos.push_back(pos);
      o.Normal.push_back(normal);
    }
    o.NumTriangle = VemoElmObjDstIdxFaceShare_Surface_Access(run.out).NumSurface();
    outputs.push_back(std::move(o));
  }
  return outputs;
}

// The angle between two normals in degrees: 0 between two zero normals, 180 between a zero
// normal and another, and 180 where either is not finite.
inline double NormalAngleDeg(const VemoVec3& a, const VemoVec3& b) {
  const bool zeroA = a.Length() == 0, zeroB = b.Length() == 0;
  if (zeroA || zeroB) return zeroA && zeroB ? 0.0 : 180.0;
  const double deg =
      std::atan2(VemoVecOp::Cross(a, b).Length(), VemoVecOp::Dot(a, b)) * 180.0 / kPi;
  return deg <= 180.0 ? deg : 180.0;
}

// How far one output is from another.
struct FollowFigures {
  unsigned long NumVertex[2] = {0, 0};
  unsigned long NumTriangle[2] = {0, 0};
  double Gap = 0.0;       // largest distance to the nearest vertex of the other, both ways / diag
  double WorstDeg = 0.0;  // worst normal change over both ways (degrees)
  bool SameCounts() const {
    return NumVertex[0] == NumVertex[1] && NumTriangle[0] == NumTriangle[1];
  }
};

namespace detail {

// From every vertex of `from` to the vertices of `to` (in grid): the largest nearest distance,
// and for each vertex the smallest normal change to a vertex of `to` within its nearest distance
// and `slack` (crease points carry one normal per sector at one position), the worst of them.
inline void FollowOneWay(const std::vector<VemoVec3>& from, const std::vector<VemoVec3>& fromN,
                         const PointGrid& grid, const std::vector<VemoVec3>& toN, double slack,
                         double& gap, double& worstDeg) {
  for (std::size_t i = 0; i < from.size(); ++i) {
    const double d = grid.Nearest(from[i]);
    gap = std::max(gap, d <= std::numeric_limits<double>::max() ? d : HUGE_VAL);
    double best = 180.0;
    grid.ForEachWithin(from[i], d + slack, [&](unsigned j) {
      best = std::min(best, NormalAngleDeg(fromN[i], toN[j]));
    });
    worstDeg = std::max(worstDeg, best);
  }
}

}  // namespace detail

// Output b against output a, with `shift` subtracted from b's positions and, for a cage of
// reversed corner lists, b's normals negated.
inline FollowFigures CompareFollow(const FollowOutput& a, const FollowOutput& b,
                                   const VemoVec3& shift, bool negateNormals) {
  FollowFigures f;
  f.NumVertex[0] = a.Pos.size();
  f.NumVertex[1] = b.Pos.size();
  f.NumTriangle[0] = a.NumTriangle;
  f.NumTriangle[1] = b.NumTriangle;
  std::vector<VemoVec3> bPos = b.Pos, bNormal = b.Normal;
  for (VemoVec3& p : bPos) p -= shift;
  if (negateNormals) {
    for (VemoVec3& n : bNormal) n = -n;
  }
  if (a.Pos.empty() || bPos.empty()) {
    f.Gap = a.Pos.empty() && bPos.empty() ? 0.0 : HUGE_VAL;
    f.WorstDeg = f.Gap == 0.0 ? 0.0 : 180.0;
    return f;
  }
  VemoVec3 lo = a.Pos[0], hi = a.Pos[0];
  for (const VemoVec3& p : a.Pos) {
    for (unsigned char k = 0; k < 3; ++k)
      lo[k] = std::min(lo[k], p[k]), hi[k] = std::max(hi[k], p[k]);
  }
  const double diag = (hi - lo).Length();
  const double slack = 1e-9 * diag;
  double gap = 0.0;
  detail::FollowOneWay(a.Pos, a.Normal, PointGrid(bPos), bNormal, slack, gap, f.WorstDeg);
  detail::FollowOneWay(bPos, bNormal, PointGrid(a.Pos), a.Normal, slack, gap, f.WorstDeg);
  f.Gap = diag > 0 ? gap / diag : (gap == 0 ? 0.0 : HUGE_VAL);
  return f;
}

// What was done to the cage: translated by Amount diagonals, every vertex moved by Amount of
// the diagonal, or every corner list reversed.
struct FollowTransform {
  enum Kind { Translate, Move, Reverse };
  Kind What = Reverse;
  double Amount = 0.0;

  // "translate 1e+06", "move 1e-08", "reverse".
  std::string Label() const {
    if (What == Reverse) return "reverse";
    char text[32];
    std::snprintf(text, sizeof text, "%s %.0e", What == Translate ? "translate" : "move", Amount);
    return text;
  }
  shapes::Shape Apply(const shapes::Shape& shape) const {
    if (What == Translate) return Translated(shape, Amount);
    if (What == Move) return Moved(shape, Amount, 36);
    return shapes::Reversed(shape);
  }
  // The translation to subtract from the transformed output.
  VemoVec3 Shift(const shapes::Shape& shape) const {
    return What == Translate ? TranslationOf(shape, Amount) : VemoVec3(0, 0, 0);
  }
  // An output that follows its cage: the same counts under a translation or a move, the gap
  // within 1e-8 of the diagonal and the normals within 1e-3 degrees under a translation, within
  // 20 times the move and 1e6 times the move in degrees under a move, and within 1e-9 and 1e-6
  // degrees with the corner lists reversed.
  bool CountsMustMatch() const { return What != Reverse; }
  double GapLimit() const { return What == Translate ? 1e-8 : What == Move ? 20.0 * Amount : 1e-9; }
  double DegLimit() const { return What == Translate ? 1e-3 : What == Move ? 1e6 * Amount : 1e-6; }
  bool Passes(const FollowFigures& f) const {
    return (!CountsMustMatch() || f.SameCounts()) && f.Gap <= GapLimit() &&
           f.WorstDeg <= DegLimit();
  }
};

// The transforms of one kind, in the order the tools print them.
inline std::vector<FollowTransform> FollowTransforms(FollowTransform::Kind kind) {
  if (kind == FollowTransform::Translate) return {{kind, 1e3}, {kind, 1e6}};
  if (kind == FollowTransform::Move) return {{kind, 1e-10}, {kind, 1e-8}, {kind, 1e-6}};
  return {{kind, 0.0}};
}

}  // namespace vemotest
