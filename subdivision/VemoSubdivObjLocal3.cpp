// The part of level 3 around the non-standard cage faces, made from level 2.
#include "subdivision/VemoSubdivObjLocal3.h"

#include "foundation/VemoConst.h"
#include "subdivision/VemoSubdivObjStep.h"

void VemoSubdivObjLocal3::Exec(const VemoSubdivObjInfo0_Object& cage,
                               const VemoSubdivObjInfo0_Object& level2,
                               VemoSubdivObjInfo0_Object& near3, Work& work) const {
  if (!Select(cage, level2, work)) {
    near3.Reset(0, nullptr, nullptr, 0, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    return;
  }
  Fill(level2, work);
  VemoSubdivObjStep().Exec(work.Near2, near3, 2, work.Rows);
}

// The vertex point of a level-2 vertex reads its whole ring, and the edge point of an edge the
// quads on both sides, so the part holds every quad that touches a corner of a non-standard
// face; the rings of those corners, and of the level-3 points on the borders of the faces, are
// then whole.
bool VemoSubdivObjLocal3::Select(const VemoSubdivObjInfo0_Object& cage,
                                 const VemoSubdivObjInfo0_Object& level2, Work& work) const {
  const VemoTopoN_Object& topo = level2.Topo;
  const unsigned long numVertex = topo.Vertex.NumVertex();
  const unsigned long numEdge = topo.Edge.NumEdge();
  const unsigned long numSurface = topo.Surface.NumSurface();
  if (numSurface == 0) return false;
  // Level 2 is a stepped level: every surface is a quad, the unit rows back to back.
  const VemoTopoN_SurfaceUnit* const units = topo.Surface[0].Unit;
  constexpr unsigned short kCorners = 4;
  work.InRegion.Reset(numVertex, false);
  bool* const inRegion = work.InRegion.Data();
  bool any = false;
  for (unsigned long q = 0; q < numSurface; ++q) {
    if (cage.Geom.Surface[level2.Geom.Surface[q].OrgSurfaceNo].SubdivType == 0) continue;
    any = true;
    const VemoTopoN_SurfaceUnit* const quad = topo.Surface[q].Unit;
    for (unsigned short k = 0; k < kCorners; ++k) inRegion[quad[k].VertexNo] = true;
  }
  if (!any) return false;

  // Part elements are first marked with 0 and counted, then numbered in level-2 order; the
  // part's edges take their flags as they are numbered, once each.
  work.VertexMap.Reset(numVertex, gVemoNoElement);
  work.EdgeMap.Reset(numEdge, gVemoNoElement);
  work.SurfaceMap.Reset(numSurface, gVemoNoElement);
  unsigned long* const vertexMap = work.VertexMap.Data();
  unsigned long* const edgeMap = work.EdgeMap.Data();
  unsigned long* const surfaceMap = work.SurfaceMap.Data();
  unsigned long numPartSurface = 0, numPartEdge = 0;
  for (unsigned long q = 0; q < numSurface; ++q) {
    const VemoTopoN_SurfaceUnit* const quad = units + kCorners * q;
    if (!inRegion[quad[0].VertexNo] && !inRegion[quad[1].VertexNo] && !inRegion[quad[2].VertexNo] &&
        !inRegion[quad[3].VertexNo]) {
      continue;
    }
    surfaceMap[q] = numPartSurface++;
    for (unsigned short k = 0; k < kCorners; ++k) {
      vertexMap[quad[k].VertexNo] = 0;
      unsigned long& edge = edgeMap[quad[k].EdgeNo];
      if (edge == gVemoNoElement) ++numPartEdge;
      edge = 0;
    }
  }
  unsigned long numPartVertex = 0;
  for (unsigned long v = 0; v < numVertex; ++v) {
    if (vertexMap[v] != gVemoNoElement) vertexMap[v] = numPartVertex++;
  }
  VemoTopoN_Edge& partEdge = work.Near2.Topo.Edge;
  partEdge.Reset(numPartEdge);
  VemoTopoN_EdgeOne* const partEdges = numPartEdge == 0 ? nullptr : &partEdge[0];
  unsigned long t = 0;
  for (unsigned long e = 0; e < numEdge; ++e) {
    if (edgeMap[e] == gVemoNoElement) continue;
    edgeMap[e] = t;
    partEdges[t].IsSmooth = IsSmooth(level2, e, work);
    partEdges[t].EdgeType = 0;
    ++t;
  }
  Size(level2, numPartVertex, numPartEdge, numPartSurface, work);
  return true;
}

bool VemoSubdivObjLocal3::IsSmooth(const VemoSubdivObjInfo0_Object& level2, unsigned long e,
                                   const Work& work) {
  const VemoTopoN_EdgeOne& edge = level2.Topo.Edge[e];
  if (!edge.IsSmooth) return false;
  for (unsigned char side = 0; side < 2; ++side) {
    const unsigned long q = edge.Side[side].SurfaceNo;
    if (q == gVemoNoElement || work.SurfaceMap[q] == gVemoNoElement) return false;
  }
  return true;
}

// A part vertex keeps the connections of its level-2 ring whose edges lie in the part, and is
// a crease vertex with those of them whose part edges are creases.
void VemoSubdivObjLocal3::Size(const VemoSubdivObjInfo0_Object& level2, unsigned long numVertex,
                               unsigned long numEdge, unsigned long numSurface, Work& work) const {
  const VemoTopoN_Object& topo = level2.Topo;
  const VemoTopoN_Edge& partEdge = work.Near2.Topo.Edge;
  VemoSubdivObjSizeRows& rows = work.Rows;
  rows.NumConnect.Reset(numVertex);
  rows.HasCrease.Reset(numVertex);
  rows.CreaseCounts.Reset(numVertex);
  unsigned long numCrease = 0;
  for (unsigned long v = 0; v < topo.Vertex.NumVertex(); ++v) {
    const unsigned long t = work.VertexMap[v];
    if (t == gVemoNoElement) continue;
    const VemoTopoN_VertexOne& vertex = topo.Vertex[v];
    unsigned short numConnect = 0, numCreaseConnect = 0;
    for (unsigned short k = 0; k < vertex.NumConnect; ++k) {
      const unsigned long e = vertex.Connect[k].EdgeNo;
      if (work.EdgeMap[e] == gVemoNoElement) continue;
      ++numConnect;
      if (!partEdge[work.EdgeMap[e]].IsSmooth) ++numCreaseConnect;
    }
    rows.NumConnect[t] = numConnect;
    rows.HasCrease[t] = numCreaseConnect != 0;
    if (numCreaseConnect != 0) rows.CreaseCounts[numCrease++] = numCreaseConnect;
  }
  rows.NumUnit.Reset(numSurface, 4);
  rows.HasSubType.Reset(numSurface, false);
  // The edge part is sized and flagged already.
  VemoSubdivObjInfo0_Object& part = work.Near2;
  part.Topo.Vertex.Reset(numVertex, rows.NumConnect.Data(), rows.HasCrease.Data(), numCrease,
                         rows.CreaseCounts.Data());
  part.Topo.Surface.Reset(numSurface, rows.NumUnit.Data(), rows.HasSubType.Data(), 0, nullptr);
  part.Geom.Reset(numVertex, numEdge, numSurface);
}

// Rings in level-2 order, faces outside the part dropped; edge sides and corner units from the
// rings, so every edge and quad keeps its orientation and corner order. The ends of a part
// edge and the corners of a part quad are part vertices that keep it in their rings, so every
// side and unit is written and none is cleared first.
void VemoSubdivObjLocal3::Fill(const VemoSubdivObjInfo0_Object& level2, Work& work) const {
  const VemoTopoN_Object& topo = level2.Topo;
  VemoSubdivObjInfo0_Object& part = work.Near2;
  VemoTopoN_SurfaceUnit* const units = VemoSubdivObjStep::QuadUnits(part.Topo);
  const unsigned long* const vertexMap = work.VertexMap.Data();
  const unsigned long* const edgeMap = work.EdgeMap.Data();
  const unsigned long* const surfaceMap = work.SurfaceMap.Data();
  for (unsigned long v = 0; v < topo.Vertex.NumVertex(); ++v) {
    const unsigned long t = vertexMap[v];
    if (t == gVemoNoElement) continue;
    const VemoTopoN_VertexOne& from = topo.Vertex[v];
    VemoTopoN_VertexOne& to = part.Topo.Vertex[t];
    to.Pos = from.Pos;
    part.Geom.Vertex[t].OrgVertexNo = level2.Geom.Vertex[v].OrgVertexNo;
    VemoTopoN_Connect* const row = to.Connect;
    unsigned short* const creaseRow = to.CreaseEdConnect;
    const VemoTopoN_Connect* const ring = from.Connect;
    const unsigned short n = from.NumConnect;
    unsigned short kk = 0, numCrease = 0;
    for (unsigned short k = 0; k < n; ++k) {
      const VemoTopoN_Connect& c = ring[k];
      const unsigned long edge = edgeMap[c.EdgeNo];
      if (edge == gVemoNoElement) continue;
      const unsigned long face =
          c.SurfaceNo == gVemoNoElement ? gVemoNoElement : surfaceMap[c.SurfaceNo];
      VemoTopoN_Connect& into = row[kk];
      into.EdgeNo = edge;
      into.EdgeEnd = c.EdgeEnd;
      into.SurfaceNo = face;
      into.UnitNo = face == gVemoNoElement ? gVemoNoShort : c.UnitNo;
      VemoSubdivObjStep::MakeQuadConnect(part.Topo, units, t, kk, into);
      if (!part.Topo.Edge[edge].IsSmooth) creaseRow[numCrease++] = kk;
      ++kk;
    }
  }
  const unsigned long numEdge = topo.Edge.NumEdge();
  const VemoSubdivObjInfo0_EdgeOne* const edgeFrom = level2.Geom.Edge.Data();
  VemoSubdivObjInfo0_EdgeOne* const edgeTo = part.Geom.Edge.Data();
  for (unsigned long e = 0; e < numEdge; ++e) {
    const unsigned long t = edgeMap[e];
    if (t == gVemoNoElement) continue;
    edgeTo[t] = edgeFrom[e];
  }
  const unsigned long numSurface = topo.Surface.NumSurface();
  const VemoSubdivObjInfo0_SurfaceOne* const surfaceFrom = level2.Geom.Surface.Data();
  VemoSubdivObjInfo0_SurfaceOne* const surfaceTo = part.Geom.Surface.Data();
  for (unsigned long q = 0; q < numSurface; ++q) {
    const unsigned long t = surfaceMap[q];
    if (t == gVemoNoElement) continue;
    part.Topo.Surface[t].SurfaceType = 0;
    surfaceTo[t] = surfaceFrom[q];
  }
}
