// Row lengths of the element objects: how many slots an edge or surface row has, given the
// element's kind (and, for an n-gon, its corner count n). Each rule has its one body here;
// every element-object class that offers a count as its own static member forwards to these,
// so all objects size their rows alike. A kind outside the known ones gives gVemoNoShort
// (0xFFFF) from every rule; no argument is otherwise checked.
#pragma once

#include "elements/VemoElmObjInfo_Kind.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoExport.h"

// A row length that grows with the corner count n of an n-gon: PerSide * n + Fixed. Plain record.
class ORVALT_SDK_API VemoElmObjInfo_KindCount {
 public:
  unsigned short PerSide;
  unsigned short Fixed;
};

class ORVALT_SDK_API VemoElmObjInfo_SlotCount {
  using EdgeKind = VemoElmObjInfo_EdgeKind;
  using SurfaceKind = VemoElmObjInfo_SurfaceKind;

 public:
  // Most sides an n-gon can have: its origin slot 10n must fit in one byte.
  static constexpr unsigned short MaxNPolySides = 25;

  // The tables below have one row per edge kind (EdgeKind::NumKind) or surface kind
  // (SurfaceKind::NumKind), in kind order.
  // Outer control points of an edge row: 2 standard, 5 extended.
  static constexpr unsigned short kNumOuter[EdgeKind::NumKind] = {2, 5};
  // Frames of an edge row by kind and [smooth or open]: 2 or 1 standard, 6 or 3 extended.
  static constexpr unsigned short kNumEdgeAxis[EdgeKind::NumKind][2] = {{2, 1}, {6, 3}};
  // Inner slots of a surface row: 8, 10n+1, 22, 22, 36.
  static constexpr VemoElmObjInfo_KindCount kNumInner[SurfaceKind::NumKind] = {
      {0, 8}, {10, 1}, {0, 22}, {0, 22}, {0, 36}};
  // Surface-parameter slots, four per piece: 4, 4n, 12, 12, 20.
  static constexpr VemoElmObjInfo_KindCount kNumParam[SurfaceKind::NumKind] = {
      {0, 4}, {4, 0}, {0, 12}, {0, 12}, {0, 20}};
  // Internal curves of a surface, one frame each in its non-standard row: 0, n, 1, 1, 2.
  static constexpr VemoElmObjInfo_KindCount kNumCurve[SurfaceKind::NumKind] = {
      {0, 0}, {1, 0}, {0, 1}, {0, 1}, {0, 2}};
  // Extension positions of a non-standard row: (none), 2n+1, 2, 2, 4.
  static constexpr VemoElmObjInfo_KindCount kNumExtPos[SurfaceKind::NumKind] = {
      {0, 0}, {2, 1}, {0, 2}, {0, 2}, {0, 4}};

  // Corners of a surface: 4 for the four-sided kinds; 0 marks the n-gon, which has any count of
  // at least 3 other than 4.
  static constexpr unsigned short kNumCorner[SurfaceKind::NumKind] = {4, 0, 4, 4, 4};
  static constexpr bool IsCornerCount(unsigned char surfaceType, unsigned short n) {
    if (surfaceType >= SurfaceKind::NumKind) return false;
    const unsigned short fixed = kNumCorner[surfaceType];
    return fixed != 0 ? n == fixed : n >= 3 && n != 4;
  }

  // Sub-type bytes of a surface, one per split direction of a pair: 0, 0, 1, 1, 2.
  static constexpr unsigned char kNumSubType[SurfaceKind::NumKind] = {0, 0, 1, 1, 2};

  // The row length of table `count` for a surface of kind surfaceType with n corners;
  // gVemoNoShort for an unknown kind.
  static constexpr unsigned short Count(
      const VemoElmObjInfo_KindCount (&count)[SurfaceKind::NumKind], unsigned char surfaceType,
      unsigned short n) {
    if (surfaceType >= SurfaceKind::NumKind) return gVemoNoShort;
    return static_cast<unsigned short>(count[surfaceType].PerSide * n + count[surfaceType].Fixed);
  }

  static constexpr unsigned short NumOuter(unsigned char edgeType) {
    return edgeType < EdgeKind::NumKind ? kNumOuter[edgeType] : gVemoNoShort;
  }

  // Frames of an edge row, one per piece and crease side. A smooth edge, or an open one (a side
  // without a surface), takes the smaller count.
  static constexpr unsigned short NumEdgeAxis(unsigned char edgeType, bool smoothOrOpen) {
    return edgeType < EdgeKind::NumKind ? kNumEdgeAxis[edgeType][smoothOrOpen ? 1 : 0]
                                        : gVemoNoShort;
  }
  // The same from an edge record's fields: a side surface of gVemoNoElement is a missing one.
  static constexpr unsigned short NumEdgeAxis(unsigned char edgeType, bool isSmooth,
                                              unsigned long side0SurfaceNo,
                                              unsigned long side1SurfaceNo) {
    return NumEdgeAxis(
        edgeType, isSmooth || side0SurfaceNo == gVemoNoElement || side1SurfaceNo == gVemoNoElement);
  }

  static constexpr unsigned short NumInner(unsigned char surfaceType, unsigned short n) {
    return Count(kNumInner, surfaceType, n);
  }
  static constexpr unsigned short NumParam(unsigned char surfaceType, unsigned short n) {
    return Count(kNumParam, surfaceType, n);
  }

  // Frames of a non-standard surface row, one per internal curve. A standard surface has no
  // such row and gives gVemoNoShort.
  static constexpr unsigned short NumNonStdAxis(unsigned char surfaceType, unsigned short n) {
    return IsNonStdSurface(surfaceType) ? Count(kNumCurve, surfaceType, n) : gVemoNoShort;
  }

  // Extension positions of a non-standard surface row. A standard surface has no such row and
  // gives gVemoNoShort.
  static constexpr unsigned short NumExtPos(unsigned char surfaceType, unsigned short n) {
    return IsNonStdSurface(surfaceType) ? Count(kNumExtPos, surfaceType, n) : gVemoNoShort;
  }

  // A surface with a non-standard row: any kind but Standard. Non-standard rows are numbered by
  // counting these surfaces in surface order.
  static constexpr bool IsNonStdSurface(unsigned char surfaceType) {
    return surfaceType != VemoElmObjInfo_SurfaceKind::Standard;
  }
};
