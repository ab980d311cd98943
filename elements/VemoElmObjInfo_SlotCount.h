// Row lengths of the element objects: how many slots an edge or surface row has, given the
// element's kind (and, for an n-gon, its corner count n). Each rule has its one body here;
// every element-object class that offers a count as its own static member forwards to these,
// so all objects size their rows alike. A kind outside the known ones gives gVemoNoShort
// (0xFFFF) from every rule; no argument is otherwise checked.
#pragma once

#include "elements/VemoElmObjInfo_Kind.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoExport.h"

class ORVALT_SDK_API VemoElmObjInfo_SlotCount {
 public:
  // Most sides an n-gon can have: its origin slot 10n must fit in one byte.
  static constexpr unsigned short MaxNPolySides = 25;

  // Outer control points of an edge row: 2 standard, 5 extended.
  static constexpr unsigned short NumOuter(unsigned char edgeType) {
    switch (edgeType) {
      case VemoElmObjInfo_EdgeKind::Std:
        return 2;
      case VemoElmObjInfo_EdgeKind::Ext:
        return 5;
      default:
        return gVemoNoShort;
    }
  }

  // Frames of an edge row, one per piece and crease side: 1 or 2 standard, 3 or 6 extended. A
  // smooth edge, or an open one (a side without a surface), takes the smaller count.
  static constexpr unsigned short NumEdgeAxis(unsigned char edgeType, bool smoothOrOpen) {
    switch (edgeType) {
      case VemoElmObjInfo_EdgeKind::Std:
        return smoothOrOpen ? 1 : 2;
      case VemoElmObjInfo_EdgeKind::Ext:
        return smoothOrOpen ? 3 : 6;
      default:
        return gVemoNoShort;
    }
  }
  // The same from an edge record's fields: a side surface of gVemoNoElement is a missing one.
  static constexpr unsigned short NumEdgeAxis(unsigned char edgeType, bool isSmooth,
                                              unsigned long side0SurfaceNo,
                                              unsigned long side1SurfaceNo) {
    return NumEdgeAxis(
        edgeType, isSmooth || side0SurfaceNo == gVemoNoElement || side1SurfaceNo == gVemoNoElement);
  }

  // Inner slots of a surface row: 8, 10n+1, 22, 22, 36.
  static constexpr unsigned short NumInner(unsigned char surfaceType, unsigned short n) {
    switch (surfaceType) {
      case VemoElmObjInfo_SurfaceKind::Standard:
        return 8;
      case VemoElmObjInfo_SurfaceKind::NPolygon:
        return static_cast<unsigned short>(10 * n + 1);
      case VemoElmObjInfo_SurfaceKind::PairNPolyU:
        return 22;
      case VemoElmObjInfo_SurfaceKind::PairNPolyV:
        return 22;
      case VemoElmObjInfo_SurfaceKind::PairNPolyUV:
        return 36;
      default:
        return gVemoNoShort;
    }
  }

  // Surface-parameter slots, four per piece: 4, 4n, 12, 12, 20.
  static constexpr unsigned short NumParam(unsigned char surfaceType, unsigned short n) {
    switch (surfaceType) {
      case VemoElmObjInfo_SurfaceKind::Standard:
        return 4;
      case VemoElmObjInfo_SurfaceKind::NPolygon:
        return static_cast<unsigned short>(4 * n);
      case VemoElmObjInfo_SurfaceKind::PairNPolyU:
        return 12;
      case VemoElmObjInfo_SurfaceKind::PairNPolyV:
        return 12;
      case VemoElmObjInfo_SurfaceKind::PairNPolyUV:
        return 20;
      default:
        return gVemoNoShort;
    }
  }

  // Frames of a non-standard surface row, one per internal curve: n, 1, 1, 2. A standard
  // surface has no such row and gives gVemoNoShort.
  static constexpr unsigned short NumNonStdAxis(unsigned char surfaceType, unsigned short n) {
    switch (surfaceType) {
      case VemoElmObjInfo_SurfaceKind::NPolygon:
        return n;
      case VemoElmObjInfo_SurfaceKind::PairNPolyU:
        return 1;
      case VemoElmObjInfo_SurfaceKind::PairNPolyV:
        return 1;
      case VemoElmObjInfo_SurfaceKind::PairNPolyUV:
        return 2;
      default:
        return gVemoNoShort;
    }
  }

  // Extension positions of a non-standard surface row: 2n+1, 2, 2, 4. A standard surface has no
  // such row and gives gVemoNoShort.
  static constexpr unsigned short NumExtPos(unsigned char surfaceType, unsigned short n) {
    switch (surfaceType) {
      case VemoElmObjInfo_SurfaceKind::NPolygon:
        return static_cast<unsigned short>(2 * n + 1);
      case VemoElmObjInfo_SurfaceKind::PairNPolyU:
        return 2;
      case VemoElmObjInfo_SurfaceKind::PairNPolyV:
        return 2;
      case VemoElmObjInfo_SurfaceKind::PairNPolyUV:
        return 4;
      default:
        return gVemoNoShort;
    }
  }

  // A surface with a non-standard row: any kind but Standard. Non-standard rows are numbered by
  // counting these surfaces in surface order.
  static constexpr bool IsNonStdSurface(unsigned char surfaceType) {
    return surfaceType != VemoElmObjInfo_SurfaceKind::Standard;
  }
};
