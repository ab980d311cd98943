// VemoElmObjDstTess_Layout: the row layout of a tessellated result, the counts that its sizing
// Reset takes, in one record: the face stage fills it once, sizes the result from it, and tests
// with it whether a result used again already has that layout.
#pragma once

#include <memory>

#include "elements/VemoElmObjCountInfo.h"
#include "foundation/VemoExport.h"

class VemoElmObjDstTess_Object;

// Plain counts with their lists; the lists are owned. Copying is deleted: the record lives for
// one sizing step.
class ORVALT_SDK_API VemoElmObjDstTess_Layout {
 public:
  VemoElmObjDstTess_Layout();
  VemoElmObjDstTess_Layout(const VemoElmObjDstTess_Layout&) = delete;
  VemoElmObjDstTess_Layout& operator=(const VemoElmObjDstTess_Layout&) = delete;
  ~VemoElmObjDstTess_Layout();

  // True when dst holds exactly this layout, row by row: the same counts, the same row
  // lengths, and inner edges and origins on the same surfaces.
  bool Matches(const VemoElmObjDstTess_Object& dst) const;

  unsigned long NumVertex;
  VemoElmObjCountInfo Connect;  // connections per vertex
  VemoElmObjCountInfo Normal;   // sector normals per vertex
  unsigned long NumEdge;
  VemoElmObjCountInfo Pos;         // inner points per edge
  VemoElmObjCountInfo Line;        // normal lines per edge
  VemoElmObjCountInfo LineNormal;  // normals per line, all lines in edge order
  unsigned long NumSurface;
  VemoElmObjCountInfo Unit;              // corners per surface
  VemoElmObjCountInfo InnerTess;         // grids per surface
  VemoElmObjCountInfo InnerTessPos;      // points per grid, all grids in surface order
  std::unique_ptr<bool[]> HasInnerEdge;  // per surface; InnerEdge has one row per flag set
  VemoElmObjCountInfo InnerEdge;         // inner edges per surface that has them
  VemoElmObjCountInfo InnerEdgePos;      // points per inner edge, in order
  std::unique_ptr<bool[]> HasOrg;        // per surface; NumOrg flags set
  unsigned long NumOrg;
};
