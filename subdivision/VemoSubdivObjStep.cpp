// One Catmull-Clark step with sharp creases.
#include "subdivision/VemoSubdivObjStep.h"

#include "foundation/VemoConst.h"
#include "subdivision/VemoSubdivObjPoint.h"

namespace {

bool IsOpen(const VemoTopoN_EdgeOne& edge) {
  return edge.Side[0].SurfaceNo == gVemoNoElement || edge.Side[1].SurfaceNo == gVemoNoElement;
}

// The rows a step writes its links into, taken once per level: the vertex records, the edge
// records and the corner units. Every quad of a stepped level has four corners and the unit rows
// lie back to back, so the units of quad q start at 4 q.
struct Rows {
  explicit Rows(VemoTopoN_Object& topo)
      : Vertex(topo.Vertex.NumVertex() == 0 ? nullptr : &topo.Vertex[0]),
        Edge(topo.Edge.NumEdge() == 0 ? nullptr : &topo.Edge[0]),
        Unit(topo.Surface.NumSurface() == 0 ? nullptr : topo.Surface[0].Unit) {}

  VemoTopoN_VertexOne* Vertex;
  VemoTopoN_EdgeOne* Edge;
  VemoTopoN_SurfaceUnit* Unit;
};

// Connection k of vertex j (whose ring is `ring`), and what it makes: the side of its edge at
// its end and, when it has a face, the unit at its corner of that face. In a step every side and
// every unit is made by exactly one connection, so the level needs no pass that derives them
// from the rings.
inline void Link(const Rows& rows, VemoTopoN_Connect* ring, unsigned long j, unsigned short k,
                 unsigned long edge, unsigned char end, unsigned long surface,
                 unsigned short unit) {
  VemoTopoN_Connect& c = ring[k];
  c.EdgeNo = edge;
  c.EdgeEnd = end;
  c.SurfaceNo = surface;
  c.UnitNo = unit;
  VemoTopoN_EdgeSide& side = rows.Edge[edge].Side[end];
  side.VertexNo = j;
  side.ConnectNo = k;
  side.SurfaceNo = surface;
  side.UnitNo = unit;
  if (surface == gVemoNoElement) return;
  VemoTopoN_SurfaceUnit& u = rows.Unit[4 * surface + unit];
  u.VertexNo = j;
  u.ConnectNo = k;
  u.EdgeNo = edge;
  u.IsRevEdge = end != 0;
}

// Edge sides and corner units not reached from a ring stay without a vertex. Both loops clear
// four records a round, the constant held once for the four stores.
void ClearSides(VemoTopoN_Object& topo) {
  const unsigned long numEdge = topo.Edge.NumEdge();
  if (numEdge == 0) return;
  VemoTopoN_EdgeOne* edge = &topo.Edge[0];
  VemoTopoN_EdgeOne* const end = edge + numEdge;
  const unsigned long none = gVemoNoElement;
  for (; end - edge >= 4; edge += 4) {
    for (unsigned char i = 0; i < 4; ++i) {
      edge[i].Side[0].VertexNo = none;
      edge[i].Side[1].VertexNo = none;
    }
  }
  for (; edge != end; ++edge) {
    edge->Side[0].VertexNo = none;
    edge->Side[1].VertexNo = none;
  }
}

// The unit rows lie back to back, so the units run from the first surface's row to the end of
// the last one's.
void ClearUnits(VemoTopoN_Object& topo) {
  const unsigned long numSurface = topo.Surface.NumSurface();
  if (numSurface == 0) return;
  const VemoTopoN_SurfaceOne& last = topo.Surface[numSurface - 1];
  VemoTopoN_SurfaceUnit* const end = last.Unit + last.NumSurfaceVertex;
  VemoTopoN_SurfaceUnit* unit = topo.Surface[0].Unit;
  const unsigned long none = gVemoNoElement;
  for (; end - unit >= 4; unit += 4) {
    for (unsigned char i = 0; i < 4; ++i) unit[i].VertexNo = none;
  }
  for (; unit != end; ++unit) unit->VertexNo = none;
}

// The ring of the edge point of edge e. With F1 the face along the edge from end 0 to end 1 (at
// its side i) and F2 the face from end 1 to end 0 (at its side j): the end-0 half, F2's inner
// edge, the end-1 half, F1's inner edge. An open edge keeps its face's two connections and
// closes with the half of the other end. quadEnd(f) is the number after the last quad of face f.
// Inline in the edge loop: one call per edge point would cost as much as the links themselves.
template <class QuadEnd>
inline void EdgeRing(const VemoTopoN_EdgeOne& edge, unsigned long e, const unsigned long* first,
                     const QuadEnd& quadEnd, unsigned long numCorner, const Rows& rows,
                     unsigned long point) {
  const unsigned long half0 = numCorner + 2 * e;
  const unsigned long half1 = half0 + 1;
  const VemoTopoN_EdgeSide& side0 = edge.Side[0];
  const VemoTopoN_EdgeSide& side1 = edge.Side[1];
  VemoTopoN_Connect* const ring = rows.Vertex[point].Connect;
  // The quad of face f at its corner k, and at corner k + 1.
  auto quadAt = [&](unsigned long f, unsigned short k) { return first[f] + k; };
  auto quadAfter = [&](unsigned long f, unsigned short k) {
    const unsigned long next = first[f] + k + 1U;
    return next == quadEnd(f) ? first[f] : next;
  };

  if (side0.SurfaceNo != gVemoNoElement && side1.SurfaceNo != gVemoNoElement) {
    const unsigned long f1 = side0.SurfaceNo, f2 = side1.SurfaceNo;
    const unsigned short i = side0.UnitNo, j = side1.UnitNo;
    Link(rows, ring, point, 0, half0, 1, quadAfter(f2, j), 1);
    Link(rows, ring, point, 1, quadAt(f2, j), 1, quadAt(f2, j), 3);
    Link(rows, ring, point, 2, half1, 0, quadAfter(f1, i), 1);
    Link(rows, ring, point, 3, quadAt(f1, i), 1, quadAt(f1, i), 3);
  } else if (side0.SurfaceNo != gVemoNoElement) {
    const unsigned long f = side0.SurfaceNo;
    const unsigned short i = side0.UnitNo;
    Link(rows, ring, point, 0, half1, 0, quadAfter(f, i), 1);
    Link(rows, ring, point, 1, quadAt(f, i), 1, quadAt(f, i), 3);
    Link(rows, ring, point, 2, half0, 1, gVemoNoElement, gVemoNoShort);
  } else {
    const unsigned long f = side1.SurfaceNo;
    const unsigned short j = side1.UnitNo;
    Link(rows, ring, point, 0, half0, 1, quadAfter(f, j), 1);
    Link(rows, ring, point, 1, quadAt(f, j), 1, quadAt(f, j), 3);
    Link(rows, ring, point, 2, half1, 0, gVemoNoElement, gVemoNoShort);
  }
}

}  // namespace

void VemoSubdivObjStep::Exec(const VemoSubdivObjInfo0_Object& coarse,
                             VemoSubdivObjInfo0_Object& fine, unsigned char step) const {
  VemoSubdivObjSizeRows rows;
  Exec(coarse, fine, step, rows);
}

void VemoSubdivObjStep::Exec(const VemoSubdivObjInfo0_Object& coarse,
                             VemoSubdivObjInfo0_Object& fine, unsigned char step,
                             VemoSubdivObjSizeRows& rows) const {
  Size(coarse, fine, rows);
  const unsigned long* first = rows.First.Data();
  const unsigned long numCorner = fine.Topo.Surface.NumSurface();
  MakeSurface0(coarse, fine, step, first);
  MakeEdge0(coarse, fine, first, numCorner);
  MakeVertex0(coarse, fine, first, numCorner);
}

// Connections: a face point one per corner, an edge point 4 (3 on an open edge), a vertex point
// as many as its old vertex. Crease rows: the edge points of crease edges (2 each), then the
// vertex points of old crease vertices (their old counts), in vertex order. Every new surface is
// a quad without sub-types. rows.First[f] is the number of the first quad (and inner edge) of
// face f, rows.First[nF] the number of quads.
void VemoSubdivObjStep::Size(const VemoSubdivObjInfo0_Object& coarse,
                             VemoSubdivObjInfo0_Object& fine, VemoSubdivObjSizeRows& rows) const {
  const VemoTopoN_Object& ct = coarse.Topo;
  const unsigned long nF = ct.Surface.NumSurface();
  const unsigned long nE = ct.Edge.NumEdge();
  const unsigned long nV = ct.Vertex.NumVertex();
  const unsigned long numVertex = nF + nE + nV;

  rows.First.Reset(nF + 1);
  rows.NumConnect.Reset(numVertex);
  rows.HasCrease.Reset(numVertex);
  rows.CreaseCounts.Reset(nE + nV);
  unsigned short* numConnect = rows.NumConnect.Data();
  bool* hasCrease = rows.HasCrease.Data();
  unsigned short* creaseCounts = rows.CreaseCounts.Data();
  unsigned long numCorner = 0;
  for (unsigned long f = 0; f < nF; ++f) {
    rows.First[f] = numCorner;
    numConnect[f] = ct.Surface[f].NumSurfaceVertex;
    numCorner += numConnect[f];
    hasCrease[f] = false;
  }
  rows.First[nF] = numCorner;
  unsigned long numCrease = 0;
  for (unsigned long e = 0; e < nE; ++e) {
    const VemoTopoN_EdgeOne& edge = ct.Edge[e];
    numConnect[nF + e] = IsOpen(edge) ? 3 : 4;
    hasCrease[nF + e] = !edge.IsSmooth;
    if (!edge.IsSmooth) creaseCounts[numCrease++] = 2;
  }
  for (unsigned long v = 0; v < nV; ++v) {
    const VemoTopoN_VertexOne& vertex = ct.Vertex[v];
    numConnect[nF + nE + v] = vertex.NumConnect;
    hasCrease[nF + nE + v] = vertex.NumCreaseEdConnect != 0;
    if (vertex.NumCreaseEdConnect != 0) creaseCounts[numCrease++] = vertex.NumCreaseEdConnect;
  }
  rows.NumUnit.Reset(numCorner, 4);
  rows.HasSubType.Reset(numCorner, false);

  fine.Reset(numVertex, numConnect, hasCrease, numCrease, creaseCounts, numCorner + 2 * nE,
             numCorner, rows.NumUnit.Data(), rows.HasSubType.Data(), 0, nullptr);
}

// Face points (the mean of the corners, in corner order), the inner edges (smooth, inside a
// face) and the origins of the quads. Face point f: connection k is inner edge s_f + k, leaving
// it as corner 0 of the next quad. A quad's path is its parent's up to the step, its corner at
// the step and unset after it, so only the corner differs between the quads of one face.
void VemoSubdivObjStep::MakeSurface0(const VemoSubdivObjInfo0_Object& coarse,
                                     VemoSubdivObjInfo0_Object& fine, unsigned char step,
                                     const unsigned long* first) const {
  constexpr unsigned char numPath = VemoSubdivObjInfo0_SurfaceOne::NumPath;
  const VemoTopoN_Object& ct = coarse.Topo;
  VemoTopoN_Object& ft = fine.Topo;
  const Rows rows(ft);
  for (unsigned long f = 0; f < ct.Surface.NumSurface(); ++f) {
    const VemoTopoN_SurfaceOne& face = ct.Surface[f];
    const unsigned short n = face.NumSurfaceVertex;
    VemoTopoN_VertexOne& point = rows.Vertex[f];
    point.Pos = VemoSubdivObjPoint::Face(ct, face);
    fine.Geom.Vertex[f].OrgVertexNo = gVemoNoElement;

    const VemoSubdivObjInfo0_SurfaceOne& parent = coarse.Geom.Surface[f];
    unsigned short path[numPath];
    for (unsigned char i = 0; i < numPath; ++i)
      path[i] = i < step ? parent.PathNo[i] : gVemoNoShort;
    const unsigned long org = parent.OrgSurfaceNo;
    const unsigned long s = first[f];
    VemoTopoN_Connect* const ring = point.Connect;
    // The corners of a quad, the common face, in a walk of fixed length.
    const auto corners = [&](auto count) {
      for (unsigned short k = 0; k < count; ++k) {
        VemoTopoN_EdgeOne& inner = rows.Edge[s + k];
        inner.IsSmooth = true;
        inner.EdgeType = 0;
        VemoSubdivObjInfo0_EdgeOne& innerOrg = fine.Geom.Edge[s + k];
        innerOrg.OrgEdgeNo = gVemoNoElement;
        innerOrg.OrgEdgeSubNo = gVemoNoShort;

        ft.Surface[s + k].SurfaceType = 0;
        VemoSubdivObjInfo0_SurfaceOne& quad = fine.Geom.Surface[s + k];
        quad.OrgSurfaceNo = org;
        for (unsigned char i = 0; i < numPath; ++i) quad.PathNo[i] = path[i];
        if (step < numPath) quad.PathNo[step] = k;
        quad.SubdivType = 0;
        Link(rows, ring, f, k, s + k, 0, s + (k + 1U == count ? 0U : k + 1U), 0);
      }
    };
    if (n == 4) {
      corners(VemoSubdivObjPoint::Four());
    } else {
      corners(n);
    }
  }
}

// Edge points (the midpoint of a crease, the mean of the ends and the two new face points on a
// smooth edge), their crease rows (the two halves), their rings and the flags and origins of
// the halves. The quads of face f end where those of face f + 1 start (first has a closing
// entry).
void VemoSubdivObjStep::MakeEdge0(const VemoSubdivObjInfo0_Object& coarse,
                                  VemoSubdivObjInfo0_Object& fine, const unsigned long* first,
                                  unsigned long numCorner) const {
  const VemoTopoN_Object& ct = coarse.Topo;
  VemoTopoN_Object& ft = fine.Topo;
  const Rows rows(ft);
  const unsigned long nF = ct.Surface.NumSurface();
  const VemoTopoN_VertexOne* const facePoint = rows.Vertex;
  const auto facePnt = [facePoint](unsigned long f) -> const VemoVec3& { return facePoint[f].Pos; };
  const auto quadEnd = [first](unsigned long f) { return first[f + 1]; };
  for (unsigned long e = 0; e < ct.Edge.NumEdge(); ++e) {
    const VemoTopoN_EdgeOne& edge = ct.Edge[e];
    VemoTopoN_VertexOne& point = rows.Vertex[nF + e];
    point.Pos = VemoSubdivObjPoint::Edge(ct, edge, facePnt);
    if (!edge.IsSmooth) {
      point.CreaseEdConnect[0] = 0;
      point.CreaseEdConnect[1] = 2;
    }
    fine.Geom.Vertex[nF + e].OrgVertexNo = gVemoNoElement;

    // The halves of an edge inside a face stay inside it; only pieces of a cage edge count.
    const VemoSubdivObjInfo0_EdgeOne& org = coarse.Geom.Edge[e];
    for (unsigned char h = 0; h < 2; ++h) {
      VemoTopoN_EdgeOne& half = rows.Edge[numCorner + 2 * e + h];
      half.IsSmooth = edge.IsSmooth;
      half.EdgeType = 0;
      VemoSubdivObjInfo0_EdgeOne& halfOrg = fine.Geom.Edge[numCorner + 2 * e + h];
      halfOrg.OrgEdgeNo = org.OrgEdgeNo;
      halfOrg.OrgEdgeSubNo = org.OrgEdgeNo == gVemoNoElement
                                 ? gVemoNoShort
                                 : static_cast<unsigned short>(2 * org.OrgEdgeSubNo + h);
    }
    EdgeRing(edge, e, first, quadEnd, numCorner, rows, nF + e);
  }
}

// Vertex points, by the count of crease connections: two take the crease rule, three or more
// keep the position, fewer the smooth rule. The crease rows keep the old slots. Connection k
// follows old connection k, along the half of its edge at this end, as corner 2 of the quad of
// the old face at this corner.
void VemoSubdivObjStep::MakeVertex0(const VemoSubdivObjInfo0_Object& coarse,
                                    VemoSubdivObjInfo0_Object& fine, const unsigned long* first,
                                    unsigned long numCorner) const {
  const VemoTopoN_Object& ct = coarse.Topo;
  VemoTopoN_Object& ft = fine.Topo;
  const Rows rows(ft);
  const unsigned long base = ct.Surface.NumSurface() + ct.Edge.NumEdge();
  const VemoTopoN_VertexOne* const facePoint = rows.Vertex;
  const auto facePnt = [facePoint](unsigned long f) -> const VemoVec3& { return facePoint[f].Pos; };
  const VemoSubdivObjPoint::LevelPos pos{ct.Vertex};
  const auto otherEnd = [&ct, &pos](const VemoTopoN_Connect& c) -> const VemoVec3& {
    return VemoSubdivObjPoint::OtherEnd(ct, c, pos);
  };
  for (unsigned long v = 0; v < ct.Vertex.NumVertex(); ++v) {
    const VemoTopoN_VertexOne& vertex = ct.Vertex[v];
    VemoTopoN_VertexOne& point = rows.Vertex[base + v];
    for (unsigned short i = 0; i < vertex.NumCreaseEdConnect; ++i)
      point.CreaseEdConnect[i] = vertex.CreaseEdConnect[i];
    fine.Geom.Vertex[base + v].OrgVertexNo = coarse.Geom.Vertex[v].OrgVertexNo;
    VemoTopoN_Connect* const ring = point.Connect;
    const unsigned long j = base + v;
    // The ring is linked along the walk that sums it for the point.
    const auto link = [&rows, ring, j, first, numCorner](unsigned short k,
                                                         const VemoTopoN_Connect& c) {
      const unsigned long half = numCorner + 2 * c.EdgeNo + c.EdgeEnd;
      if (c.SurfaceNo == gVemoNoElement) {
        Link(rows, ring, j, k, half, c.EdgeEnd, gVemoNoElement, gVemoNoShort);
      } else {
        Link(rows, ring, j, k, half, c.EdgeEnd, first[c.SurfaceNo] + c.UnitNo, 2);
      }
    };
    point.Pos = VemoSubdivObjPoint::VertexOfRing(vertex, vertex.Pos, facePnt, otherEnd, link);
  }
}

// Kept for callers outside the step, with a first row of one entry per face; fine is a level
// sized by the step. The edge loop uses EdgeRing directly.
void VemoSubdivObjStep::MakeEdgeRing(const VemoTopoN_Object& coarse, unsigned long e,
                                     const unsigned long* first, unsigned long numCorner,
                                     VemoTopoN_Object& fine, unsigned long point) {
  const auto quadEnd = [&coarse, first](unsigned long f) {
    return first[f] + coarse.Surface[f].NumSurfaceVertex;
  };
  EdgeRing(coarse.Edge[e], e, first, quadEnd, numCorner, Rows(fine), point);
}

void VemoSubdivObjStep::MakeTopoEdge(VemoTopoN_Object& topo) {
  ClearSides(topo);
  for (unsigned long j = 0; j < topo.Vertex.NumVertex(); ++j) {
    const VemoTopoN_VertexOne& vertex = topo.Vertex[j];
    for (unsigned short k = 0; k < vertex.NumConnect; ++k) SideOf(topo, j, k, vertex.Connect[k]);
  }
}

void VemoSubdivObjStep::MakeTopoSurface(VemoTopoN_Object& topo) {
  ClearUnits(topo);
  for (unsigned long j = 0; j < topo.Vertex.NumVertex(); ++j) {
    const VemoTopoN_VertexOne& vertex = topo.Vertex[j];
    for (unsigned short k = 0; k < vertex.NumConnect; ++k) UnitOf(topo, j, k, vertex.Connect[k]);
  }
}

void VemoSubdivObjStep::ClearTopoEdgeSurface(VemoTopoN_Object& topo) {
  ClearSides(topo);
  ClearUnits(topo);
}
