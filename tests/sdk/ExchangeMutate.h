// Test helper: single-field corruptions of a patch exchange object, chosen by a caller-given
// source of numbers (a seeded generator in the robustness test, the fuzzer's bytes in the fuzz
// target). Every write stays inside the records and rows the object holds, whatever its counts
// say, so the corruption itself never reads or writes out of bounds.
#pragma once

#include <cmath>
#include <functional>
#include <string>

#include "elements/VemoElmObjSrcPrmIO_Object.h"

namespace exchangetest {

// Returns a number below bound (bound > 0).
using Pick = std::function<unsigned long(unsigned long bound)>;

// A coordinate to write: ordinary, large, tiny, zero or not finite.
inline double PickValue(const Pick& pick) {
  static const double values[] = {0.0,   1.0,    -1.0, 0.5,      1e6,       -1e6, 1e-6, 1e-300,
                                  1e100, -1e100, NAN,  INFINITY, -INFINITY, 3.0,  -0.25};
  return values[pick(sizeof values / sizeof values[0])];
}

inline void PickComponent(const Pick& pick, VemoVec3& v) { v[pick(3)] = PickValue(pick); }

// One corruption; returns what it changed, or an empty string when the object had nothing of
// the chosen kind.
inline std::string Mutate(VemoElmObjSrcPrmIO_Object& io, const Pick& pick) {
  const unsigned long numVertex = io.Vertex.MaxVertex();
  const unsigned long numEdge = io.Edge.AryOuter().NumRow();
  const unsigned long numSurface = io.Surface.AryUnit().NumRow();
  const unsigned long numNonStd = io.NonStdSurface.AryAxis().NumRow();
  const long deltas[] = {-1, 1, 2, 1000};
  const long delta = deltas[pick(4)];
  switch (pick(21)) {
    case 0:
      if (numVertex == 0) return "";
      PickComponent(pick, io.Vertex[pick(numVertex)].Pos);
      return "vertex position";
    case 1:
      if (numVertex == 0) return "";
      PickComponent(pick, io.Vertex[pick(numVertex)].CagePos);
      return "cage position";
    case 2:
      io.Vertex.NumVertex() += delta;
      return "vertex count";
    case 3:
      io.Edge.NumEdge() += delta;
      return "edge count";
    case 4:
      io.Surface.NumSurface() += delta;
      return "surface count";
    case 5:
      io.NonStdSurface.NumNonStdSurface() += delta;
      return "non-standard count";
    default:
      break;
  }
  // The remaining kinds change one record.
  const unsigned long which = pick(15);
  if (which < 8) {
    if (numEdge == 0) return "";
    const unsigned long e = pick(numEdge);
    VemoElmObjSrcPrmIO_EdgeOne& one = io.Edge[e];
    const unsigned short numOuter = io.Edge.AryOuter()[e].NumV();
    const unsigned short numAxis = io.Edge.AryAxis()[e].NumV();
    switch (which) {
      case 0:
        one.End[pick(2)].VertexNo = pick(4) == 0 ? 0xFFFFFFFFUL : pick(numVertex + 2);
        return "edge end vertex";
      case 1:
        one.End[pick(2)].ConnectNo = static_cast<unsigned short>(pick(4) == 0 ? 0xFFFF : pick(10));
        return "edge end slot";
      case 2:
        one.IsSmooth = !one.IsSmooth;
        return "smooth flag";
      case 3:
        one.EdgeType = static_cast<unsigned char>(pick(4) == 0 ? 255 : pick(3));
        return "edge kind";
      case 4:
        one.IsOpenEdge = !one.IsOpenEdge;
        return "open flag";
      case 5:
        if (numOuter == 0) return "";
        PickComponent(pick, one.Outer[pick(numOuter)]);
        return "outer point";
      case 6:
        if (numAxis == 0) return "";
        PickComponent(pick, pick(2) == 0 ? one.Axis[pick(numAxis)].Axis.MainAxis()
                                         : one.Axis[pick(numAxis)].Axis.SubAxis());
        return "edge frame";
      default:
        if (numAxis == 0) return "";
        {
          bool& flag = one.Axis[pick(numAxis)].EnableAxis;
          flag = !flag;
        }
        return "frame flag";
    }
  }
  if (which < 13) {
    if (numSurface == 0) return "";
    const unsigned long s = pick(numSurface);
    VemoElmObjSrcPrmIO_SurfaceOne& one = io.Surface[s];
    const unsigned short numUnit = io.Surface.AryUnit()[s].NumV();
    const unsigned short numInner = io.Surface.AryInner()[s].NumV();
    switch (which) {
      case 8:
        one.SurfaceType = static_cast<unsigned char>(pick(6));
        return "surface kind";
      case 9:
        one.NumSurfaceVertex = static_cast<unsigned short>(pick(30));
        return "corner count";
      case 10:
        if (numUnit == 0) return "";
        one.Unit[pick(numUnit)].EdgeNo = pick(numEdge + 2);
        return "corner edge";
      case 11:
        if (numUnit == 0) return "";
        {
          bool& rev = one.Unit[pick(numUnit)].IsRevEdge;
          rev = !rev;
        }
        return "corner direction";
      default:
        if (numInner == 0) return "";
        PickComponent(pick, one.Inner[pick(numInner)]);
        return "inner value";
    }
  }
  if (numNonStd == 0) return "";
  const unsigned long r = pick(numNonStd);
  VemoElmObjSrcPrmIO_NonStdSurfaceOne& one = io.NonStdSurface[r];
  const unsigned short numAxis = io.NonStdSurface.AryAxis()[r].NumV();
  if (which == 13) {
    one.NumAxis = static_cast<unsigned short>(pick(40));
    return "non-standard frame count";
  }
  if (numAxis == 0) return "";
  PickComponent(
      pick, pick(2) == 0 ? one.Axis[pick(numAxis)].MainAxis() : one.Axis[pick(numAxis)].SubAxis());
  return "non-standard frame";
}

}  // namespace exchangetest
