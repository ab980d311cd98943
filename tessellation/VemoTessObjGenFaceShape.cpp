// Layout of a surface in the tessellated result.
#include "tessellation/VemoTessObjGenFaceShape.h"

#include "elements/VemoElmObjInfo_SlotCount.h"
#include "foundation/VemoConst.h"

// Unlike Of, which goes by the side count alone, this also checks the kind against the corners
// through the slot-count rule, so a surface can have a layout yet not be generated.
bool VemoTessObjGenFaceShape::IsGenerated(const VemoElmObjSrcTess_SurfaceOne& surface) {
  return VemoElmObjInfo_SlotCount::IsCornerCount(surface.SurfaceType, surface.NumSurfaceVertex);
}

unsigned char VemoTessObjGenFaceShape::Level0(const VemoElmObjSrcTess_SurfaceOne& surface,
                                              const VemoTessObjInfo0_Object& info0) {
  // A surface without unit 0 gets level 1, which NPolyGrid turns into 0 points, so the layout
  // stays defined.
  return surface.NumSurfaceVertex > 0 ? info0.Edge[surface.Unit[0].EdgeNo].TessLevel : 1;
}

unsigned char VemoTessObjGenFaceShape::Level1(const VemoElmObjSrcTess_SurfaceOne& surface,
                                              const VemoTessObjInfo0_Object& info0) {
  return surface.NumSurfaceVertex > 1 ? info0.Edge[surface.Unit[1].EdgeNo].TessLevel : 1;
}

unsigned char VemoTessObjGenFaceShape::NumU(unsigned char shape, unsigned char level0,
                                            unsigned char /*level1*/) {
  // With levels 1 to 64 this stays in 0 to 63; for example L0 = 5 gives 4 points along u.
  if (shape == Rect) return static_cast<unsigned char>(level0 - 1);
  if (shape == NPoly) return NPolyGrid(level0);
  return 0;
}

unsigned char VemoTessObjGenFaceShape::NumV(unsigned char shape, unsigned char level0,
                                            unsigned char level1) {
  if (shape == Rect) return static_cast<unsigned char>(level1 - 1);
  // An n-gon's grids are square and level1 is ignored; for example L0 = 6 gives NPolyGrid 2, so
  // each sub-quad is 2 x 2.
  if (shape == NPoly) return NPolyGrid(level0);
  return 0;
}

unsigned short VemoTessObjGenFaceShape::NumEdgeRow(const VemoTessObjInfo0_EdgeOne& edge) {
  // A missing surface on either side makes the edge open.
  const bool open = edge.SurfaceNo[0] == gVemoNoElement || edge.SurfaceNo[1] == gVemoNoElement;
  return (edge.IsSmooth || open) ? 1 : 2;
}
