// VemoLastObjConvShareSurface: one surface of a tessellated result seen through the output
// points of its corners, side points, grid points, inner edges and origin.
#pragma once

#include "elements/VemoElmObjDstTess_Object.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoVec3.h"

// A read-only view for the last conversion; it refers to the result and owns nothing, so a copy
// views the same surface. Every point it hands out is an output vertex number (a NormalNo) with
// the position the result holds for it, so cells are split without reading the output back.
// Numbers are not tested: the result must be one the face stage wrote.
class ORVALT_SDK_API VemoLastObjConvShareSurface {
 public:
  // One output point: its vertex number and where the result holds its position.
  struct Point {
    unsigned long No;
    const VemoVec3* Pos;
  };

  // The points of one side in side order (s = 0 next to the side's corner): a reversed side
  // reads the edge's last normal row backwards, a forward side its first row.
  class Side {
   public:
    Side(const VemoElmObjDstTess_EdgeOne& edge, bool isRev)
        : m_Row(isRev ? edge.Line[edge.NumLine - 1] : edge.Line[0]),
          m_Pos(edge.Pos),
          m_First(isRev ? edge.TessLevel - 2 : 0),
          m_Step(isRev ? -1 : 1) {}
    Point operator[](long s) const {
      const long j = m_First + m_Step * s;
      return {m_Row[j].NormalNo, &m_Pos[j].Pos};
    }

   private:
    const VemoElmObjDstTess_EdgeNormal* m_Row;
    const VemoElmObjDstTess_EdgePos* m_Pos;
    long m_First;
    long m_Step;
  };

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
  // Whether only two faces meet at the vertex of corner k: its ring is closed after two
  // connections, so both of its edges lie between this surface and the same other one.
  bool IsTwoFaceCorner(unsigned short k) const {
    const VemoElmObjDstTess_VertexOne& vertex = m_Src.Vertex[V(k)];
    return vertex.NumConnect == 2 && vertex.Connect[1].SurfaceNo != gVemoNoElement;
  }
  // Corner k: the sector normal of its vertex that this surface uses, at the vertex.
  Point C(unsigned short k) const {
    const VemoElmObjDstTess_SurfaceUnit& unit = m_Surface.Unit[k];
    const VemoElmObjDstTess_VertexOne& vertex = m_Src.Vertex[unit.VertexNo];
    return {vertex.Normal[unit.NormalIndex].NormalNo, &vertex.Pos};
  }
  // The points of side k.
  Side E(unsigned short k) const {
    const VemoElmObjDstTess_SurfaceUnit& unit = m_Surface.Unit[k];
    return Side(m_Src.Edge[unit.EdgeNo], unit.IsRevEdge);
  }
  unsigned short NumGrid() const { return m_Surface.NumInnerTess; }
  // Inner grid k (the whole grid of a four-sided surface is grid 0).
  const VemoElmObjDstTess_SurfaceInnerTess& Grid(unsigned short k) const {
    return m_Surface.InnerTess[k];
  }
  // Point (u, v) of grid k, stored u fastest.
  Point P(unsigned short k, unsigned short u, unsigned short v) const {
    const VemoElmObjDstTess_SurfaceInnerTess& g = m_Surface.InnerTess[k];
    return At(g.Pos[u + static_cast<unsigned long>(g.NumU) * v]);
  }
  // Point j of inner edge k, from the origin outwards.
  Point I(unsigned short k, unsigned short j) const { return At(m_Surface.InnerEdge[k].Pos[j]); }
  // The origin of an n-gon, and its normal.
  Point O() const { return At(*m_Surface.Org); }
  const VemoVec3& NormalO() const { return m_Surface.Org->Normal; }

 private:
  static Point At(const VemoElmObjDstTess_SurfacePosNormal& p) { return {p.NormalNo, &p.Pos}; }

  const VemoElmObjDstTess_Object& m_Src;
  const VemoElmObjDstTess_SurfaceOne& m_Surface;
};
