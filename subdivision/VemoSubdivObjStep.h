// VemoSubdivObjStep: one Catmull-Clark step with sharp creases, from a level to a complete new
// level (positions, topology and origins) in the fixed element order that later stages read by
// index: face points, edge points, vertex points; inner edges, then the two halves of every old
// edge; one quad per face corner, face by face.
#pragma once

#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoExport.h"
#include "subdivision/VemoSubdivObjInfo0.h"
#include "subdivision/VemoSubdivObjSizeRows.h"

// No data members; copying copies nothing.
class ORVALT_SDK_API VemoSubdivObjStep {
 public:
  // Sizes `fine` from `coarse` and fills it; `step` (0, 1, 2 on the cage levels, 3 on the
  // temporary mesh) is the PathNo entry the new quads set. `rows` is scratch for the sizing.
  void Exec(const VemoSubdivObjInfo0_Object& coarse, VemoSubdivObjInfo0_Object& fine,
            unsigned char step, VemoSubdivObjSizeRows& rows) const;
  // The same with scratch rows of its own.
  void Exec(const VemoSubdivObjInfo0_Object& coarse, VemoSubdivObjInfo0_Object& fine,
            unsigned char step) const;

  // Edge sides from the connection rings: every connection k of vertex j writes the side of its
  // edge at its end flag (vertex j, slot k, its face and corner).
  static void MakeTopoEdge(VemoTopoN_Object& topo);
  // Corner units from the rings: every connection with a face writes the unit at its corner
  // (vertex j, slot k, its edge, IsRevEdge = its end flag).
  static void MakeTopoSurface(VemoTopoN_Object& topo);
  // Both of the above as the rings are written: first every edge side and corner unit without
  // a vertex, then, for each connection written in vertex and slot order, the side and unit it
  // makes.
  static void ClearTopoEdgeSurface(VemoTopoN_Object& topo);
  static void MakeTopoConnect(VemoTopoN_Object& topo, unsigned long j, unsigned short k) {
    const VemoTopoN_Connect& c = topo.Vertex[j].Connect[k];
    SideOf(topo, j, k, c);
    UnitOf(topo, j, k, c);
  }
  // The same for connection c, already written, of a level whose surfaces are all quads with
  // their unit rows back to back from `units` (a stepped level, the part of level 3, the
  // temporary mesh): the unit of quad q at corner u is units[4 q + u], found without the quad's
  // record.
  static void MakeQuadConnect(VemoTopoN_Object& topo, VemoTopoN_SurfaceUnit* units, unsigned long j,
                              unsigned short k, const VemoTopoN_Connect& c) {
    SideOf(topo, j, k, c);
    if (c.SurfaceNo != gVemoNoElement) SetUnit(units[4 * c.SurfaceNo + c.UnitNo], j, k, c);
  }
  // Where a level of quads only has its unit rows start, for MakeQuadConnect.
  static VemoTopoN_SurfaceUnit* QuadUnits(VemoTopoN_Object& topo) {
    return topo.Surface.NumSurface() == 0 ? nullptr : topo.Surface[0].Unit;
  }

 private:
  // The edge side that connection c (slot k of vertex j) makes.
  static void SideOf(VemoTopoN_Object& topo, unsigned long j, unsigned short k,
                     const VemoTopoN_Connect& c) {
    VemoTopoN_EdgeSide& side = topo.Edge[c.EdgeNo].Side[c.EdgeEnd];
    side.VertexNo = j;
    side.ConnectNo = k;
    side.SurfaceNo = c.SurfaceNo;
    side.UnitNo = c.UnitNo;
  }
  // The corner unit that connection c makes, when it has a face.
  static void UnitOf(VemoTopoN_Object& topo, unsigned long j, unsigned short k,
                     const VemoTopoN_Connect& c) {
    if (c.SurfaceNo != gVemoNoElement) SetUnit(topo.Surface[c.SurfaceNo].Unit[c.UnitNo], j, k, c);
  }
  static void SetUnit(VemoTopoN_SurfaceUnit& unit, unsigned long j, unsigned short k,
                      const VemoTopoN_Connect& c) {
    unit.VertexNo = j;
    unit.ConnectNo = k;
    unit.EdgeNo = c.EdgeNo;
    unit.IsRevEdge = c.EdgeEnd != 0;
  }

  void Size(const VemoSubdivObjInfo0_Object& coarse, VemoSubdivObjInfo0_Object& fine,
            VemoSubdivObjSizeRows& rows) const;
  // Each of the three writes its points, their rings and, from the rings, the edge sides and
  // corner units they make, and the flags and origins of the new elements.
  void MakeSurface0(const VemoSubdivObjInfo0_Object& coarse, VemoSubdivObjInfo0_Object& fine,
                    unsigned char step, const unsigned long* first) const;
  void MakeEdge0(const VemoSubdivObjInfo0_Object& coarse, VemoSubdivObjInfo0_Object& fine,
                 const unsigned long* first, unsigned long numCorner) const;
  void MakeVertex0(const VemoSubdivObjInfo0_Object& coarse, VemoSubdivObjInfo0_Object& fine,
                   const unsigned long* first, unsigned long numCorner) const;

  static void MakeEdgeRing(const VemoTopoN_Object& coarse, unsigned long e,
                           const unsigned long* first, unsigned long numCorner,
                           VemoTopoN_Object& fine, unsigned long point);
};
