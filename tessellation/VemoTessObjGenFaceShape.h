// VemoTessObjGenFaceShape: the one rule that decides how a surface is laid out in the
// tessellated result (its grids, points per grid, inner edges and origin); sizing, filling and
// numbering all follow it, so they can never disagree.
#pragma once

#include "elements/VemoElmObjSrcTess_Object.h"
#include "foundation/VemoExport.h"
#include "tessellation/VemoTessObjInfo0_Object.h"

class ORVALT_SDK_API VemoTessObjGenFaceShape {
 public:
  // A four-sided surface: one grid of (L0 - 1)(L1 - 1) points.
  static constexpr unsigned char Rect = 0;
  // Any other side count: n grids of d x d points, n inner edges of d points when L0 is even
  // and d > 0, and an origin.
  static constexpr unsigned char NPoly = 1;

  // The layout goes by the side count alone, as the numbering and the last conversion read it,
  // so a surface whose kind does not fit its corners (or is unknown) still has a complete,
  // defined layout; its points are then zero.
  static unsigned char Of(const VemoElmObjSrcTess_SurfaceOne& surface) {
    return surface.NumSurfaceVertex == 4 ? Rect : NPoly;
  }
  // Whether the surface is generated: a Standard or pair kind on four sides, an NPolygon on
  // three or more sides other than four.
  static bool IsGenerated(const VemoElmObjSrcTess_SurfaceOne& surface);

  // The levels of the edges of units 0 and 1 (1 for a surface without such a unit).
  static unsigned char Level0(const VemoElmObjSrcTess_SurfaceOne& surface,
                              const VemoTessObjInfo0_Object& info0);
  static unsigned char Level1(const VemoElmObjSrcTess_SurfaceOne& surface,
                              const VemoTessObjInfo0_Object& info0);

  // The grid size of each sub-quad of an n-gon: L0/2 - 1 for even L0, (L0 - 1)/2 for odd L0.
  static unsigned char NPolyGrid(unsigned char level0) {
    return static_cast<unsigned char>(level0 % 2 == 0 ? (level0 == 0 ? 0 : level0 / 2 - 1)
                                                      : (level0 - 1) / 2);
  }

  static unsigned short NumInnerTess(unsigned char shape, unsigned short numSide) {
    return shape == NPoly ? numSide : 1;
  }
  // The u and v counts of each grid.
  static unsigned char NumU(unsigned char shape, unsigned char level0, unsigned char level1);
  static unsigned char NumV(unsigned char shape, unsigned char level0, unsigned char level1);
  static bool HasInnerEdge(unsigned char shape, unsigned char level0) {
    return shape == NPoly && level0 % 2 == 0 && NPolyGrid(level0) > 0;
  }
  static unsigned short NumInnerEdge(unsigned char shape, unsigned char level0,
                                     unsigned short numSide) {
    return HasInnerEdge(shape, level0) ? numSide : 0;
  }
  static bool HasOrg(unsigned char shape) { return shape == NPoly; }

  // Normal rows of an edge in the result: 1 for a smooth or open edge, else 2 (one per side).
  static unsigned short NumEdgeRow(const VemoTessObjInfo0_EdgeOne& edge);
};
