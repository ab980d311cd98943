// VemoLastObjConvShareSurface: one surface of a tessellated result seen through the output
// vertex numbers of its corners, side points, grid points, inner edges and origin.
#pragma once

#include "elements/VemoElmObjDstTess_Object.h"
#include "foundation/VemoExport.h"

// A read-only view for the last conversion; it refers to the result and owns nothing, so a copy
// views the same surface. Every number it hands out is an output vertex number (a NormalNo).
// Numbers are not tested: the result must be one the face stage wrote.
class ORVALT_SDK_API VemoLastObjConvShareSurface {
 public:
  VemoLastObjConvShareSurface(const VemoElmObjDstTess_Object& src, unsigned long s)
      : m_Src(src), m_Surface(src.Surface[s]) {}

  unsigned short NumSide() const { return m_Surface.NumSurfaceVertex; }
  // Any side count but 4 makes an n-gon.
  bool IsNPoly() const { return m_Surface.NumSurfaceVertex != 4; }
  // An n-gon of odd level (level 1 included). Told by the level, not by the inner-edge count,
  // which is 0 at level 2 as well.
  bool IsOddNPoly() const { return IsNPoly() && Level0() % 2 == 1; }
  // The level of side 0 (1 for a surface without sides).
  unsigned char Level0() const { return NumSide() == 0 ? 1 : Level(0); }
  // Only an n-gon of even level from 4 has an inner-edge row.
  bool HasInnerEdgeRow() const { return m_Surface.InnerEdge != nullptr; }

  unsigned short Prev(unsigned short k) const {
    return k == 0 ? static_cast<unsigned short>(NumSide() - 1) : static_cast<unsigned short>(k - 1);
  }
  unsigned short Next(unsigned short k) const {
    return k + 1 == NumSide() ? 0 : static_cast<unsigned short>(k + 1);
  }

  // The level of the edge of side k.
  unsigned char Level(unsigned short k) const {
    return m_Src.Edge[m_Surface.Unit[k].EdgeNo].TessLevel;
  }
  // The vertex of corner k in the tessellation source.
  unsigned long V(unsigned short k) const { return m_Surface.Unit[k].VertexNo; }
  // Corner k: the sector normal of its vertex that this surface uses.
  unsigned long C(unsigned short k) const {
    const VemoElmObjDstTess_SurfaceUnit& unit = m_Surface.Unit[k];
    return m_Src.Vertex[unit.VertexNo].Normal[unit.NormalIndex].NormalNo;
  }
  // Point s of side k in side order (s = 0 next to corner k): a reversed side reads the edge's
  // last normal row backwards, a forward side its first row.
  unsigned long E(unsigned short k, unsigned short s) const {
    const VemoElmObjDstTess_SurfaceUnit& unit = m_Surface.Unit[k];
    const VemoElmObjDstTess_EdgeOne& edge = m_Src.Edge[unit.EdgeNo];
    if (unit.IsRevEdge) return edge.Line[edge.NumLine - 1][edge.TessLevel - 2 - s].NormalNo;
    return edge.Line[0][s].NormalNo;
  }
  // Inner grid k (the whole grid of a four-sided surface is grid 0).
  const VemoElmObjDstTess_SurfaceInnerTess& Grid(unsigned short k) const {
    return m_Surface.InnerTess[k];
  }
  // Point (u, v) of grid k, stored u fastest.
  unsigned long P(unsigned short k, unsigned short u, unsigned short v) const {
    const VemoElmObjDstTess_SurfaceInnerTess& g = m_Surface.InnerTess[k];
    return g.Pos[u + static_cast<unsigned long>(g.NumU) * v].NormalNo;
  }
  // Point j of inner edge k, from the origin outwards.
  unsigned long I(unsigned short k, unsigned short j) const {
    return m_Surface.InnerEdge[k].Pos[j].NormalNo;
  }
  // The origin of an n-gon.
  unsigned long O() const { return m_Surface.Org->NormalNo; }

 private:
  const VemoElmObjDstTess_Object& m_Src;
  const VemoElmObjDstTess_SurfaceOne& m_Surface;
};
