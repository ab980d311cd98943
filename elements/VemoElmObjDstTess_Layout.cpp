// Row layout of the tessellated result.
#include "elements/VemoElmObjDstTess_Layout.h"

#include "elements/VemoElmObjDstTess_Object.h"

VemoElmObjDstTess_Layout::VemoElmObjDstTess_Layout()
    : NumVertex(0), NumEdge(0), NumSurface(0), NumOrg(0) {}

VemoElmObjDstTess_Layout::~VemoElmObjDstTess_Layout() = default;

bool VemoElmObjDstTess_Layout::Matches(const VemoElmObjDstTess_Object& dst) const {
  const VemoElmObjDstTess_Vertex& vertex = dst.Vertex;
  // Each part's count must equal both the layout's count and the row count of every jagged array
  // before rows are read by index.
  if (vertex.NumVertex() != NumVertex || vertex.AryConnect().NumRow() != NumVertex ||
      vertex.AryNormal().NumRow() != NumVertex) {
    return false;
  }
  for (unsigned long v = 0; v < NumVertex; ++v) {
    if (vertex.AryConnect()[v].NumV() != Connect[v] || vertex.AryNormal()[v].NumV() != Normal[v]) {
      return false;
    }
  }
  const VemoElmObjDstTess_Edge& edge = dst.Edge;
  if (edge.NumEdge() != NumEdge || edge.AryPos().NumRow() != NumEdge ||
      edge.AryLine().NumRow() != NumEdge || edge.AryNormal().NumRow() != NumEdge) {
    return false;
  }
  // k walks LineNormal across the lines of all edges: Line {1, 2} checks LineNormal[0] for edge 0
  // and LineNormal[1], [2] for edge 1.
  unsigned long k = 0;
  for (unsigned long e = 0; e < NumEdge; ++e) {
    if (edge.AryPos()[e].NumV() != Pos[e] || edge.AryLine()[e].NumV() != Line[e]) return false;
    for (unsigned short l = 0; l < Line[e]; ++l) {
      if (edge.AryNormal()[e][l].NumW() != LineNormal[k++]) return false;
    }
  }
  const VemoElmObjDstTess_Surface& surface = dst.Surface;
  if (surface.NumSurface() != NumSurface || surface.AryUnit().NumRow() != NumSurface ||
      surface.AryInnerTess().NumRow() != NumSurface ||
      surface.AryInnerTessPos().NumRow() != NumSurface ||
      surface.NumAryInnerEdge() != InnerEdge.Num() ||
      surface.AryInnerEdge().NumRow() != InnerEdge.Num() ||
      surface.AryInnerEdgePos().NumRow() != InnerEdge.Num() || surface.NumOrg() != NumOrg) {
    return false;
  }
  // g walks InnerTessPos across the grids of all surfaces, r the inner-edge rows and q
  // InnerEdgePos across their points.
  unsigned long g = 0, r = 0, q = 0;
  for (unsigned long s = 0; s < NumSurface; ++s) {
    if (surface.AryUnit()[s].NumV() != Unit[s] ||
        surface.AryInnerTess()[s].NumV() != InnerTess[s]) {
      return false;
    }
    for (unsigned short t = 0; t < InnerTess[s]; ++t) {
      if (surface.AryInnerTessPos()[s][t].NumW() != InnerTessPos[g++]) return false;
    }
    // Presence of inner edges and origin is read from whether the surface record's pointers are
    // set.
    if ((surface[s].InnerEdge != nullptr) != HasInnerEdge[s]) return false;
    if ((surface[s].Org != nullptr) != HasOrg[s]) return false;
    // A surface without inner edges has no row, so r is not advanced: HasInnerEdge {false, true,
    // true} checks rows 0 and 1 for surfaces 1 and 2.
    if (!HasInnerEdge[s]) continue;
    if (surface.AryInnerEdge()[r].NumV() != InnerEdge[r]) return false;
    for (unsigned short t = 0; t < InnerEdge[r]; ++t) {
      if (surface.AryInnerEdgePos()[r][t].NumW() != InnerEdgePos[q++]) return false;
    }
    ++r;
  }
  // Every count, row length and flag matched.
  return true;
}
