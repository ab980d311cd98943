// One Catmull-Clark step with sharp creases.
#include "subdivision/VemoSubdivObjStep.h"

#include <memory>
#include <vector>

#include "foundation/VemoConst.h"
#include "foundation/VemoVecOp.h"

namespace {

// Sum of the corner counts of all faces (the new quad count).
unsigned long NumCorner(const VemoTopoN_Surface& surface) {
  unsigned long sum = 0;
  for (unsigned long f = 0; f < surface.NumSurface(); ++f) sum += surface[f].NumSurfaceVertex;
  return sum;
}

bool IsOpen(const VemoTopoN_EdgeOne& edge) {
  return edge.Side[0].SurfaceNo == gVemoNoElement || edge.Side[1].SurfaceNo == gVemoNoElement;
}

VemoTopoN_Connect Connect(unsigned long edge, unsigned char end, unsigned long surface,
                          unsigned short unit) {
  VemoTopoN_Connect c;
  c.EdgeNo = edge;
  c.EdgeEnd = end;
  c.SurfaceNo = surface;
  c.UnitNo = unit;
  return c;
}

// The vertex at the other end of connection c.
const VemoVec3& OtherEnd(const VemoTopoN_Object& topo, const VemoTopoN_Connect& c) {
  return topo.Vertex[topo.Edge[c.EdgeNo].Side[1 - c.EdgeEnd].VertexNo].Pos;
}

}  // namespace

void VemoSubdivObjStep::Exec(const VemoSubdivObjInfo0_Object& coarse,
                             VemoSubdivObjInfo0_Object& fine, unsigned char step) const {
  Size(coarse, fine);
  MakeSurface0(coarse, fine, step);
  MakeEdge0(coarse, fine);
  MakeVertex0(coarse, fine);
  MakeRings(coarse, fine);
  MakeTopoEdge(fine.Topo);
  MakeTopoSurface(fine.Topo);
}

// Connections: a face point one per corner, an edge point 4 (3 on an open edge), a vertex point
// as many as its old vertex. Crease rows: the edge points of crease edges (2 each), then the
// vertex points of old crease vertices (their old counts), in vertex order. Every new surface is
// a quad without sub-types.
void VemoSubdivObjStep::Size(const VemoSubdivObjInfo0_Object& coarse,
                             VemoSubdivObjInfo0_Object& fine) const {
  const VemoTopoN_Object& ct = coarse.Topo;
  const unsigned long nF = ct.Surface.NumSurface();
  const unsigned long nE = ct.Edge.NumEdge();
  const unsigned long nV = ct.Vertex.NumVertex();
  const unsigned long numCorner = NumCorner(ct.Surface);
  const unsigned long numVertex = nF + nE + nV;

  std::vector<unsigned short> numConnect(numVertex);
  std::unique_ptr<bool[]> hasCrease(new bool[numVertex == 0 ? 1 : numVertex]);
  std::vector<unsigned short> creaseCounts;
  creaseCounts.reserve(nE + nV);
  for (unsigned long f = 0; f < nF; ++f) {
    numConnect[f] = ct.Surface[f].NumSurfaceVertex;
    hasCrease[f] = false;
  }
  for (unsigned long e = 0; e < nE; ++e) {
    const VemoTopoN_EdgeOne& edge = ct.Edge[e];
    numConnect[nF + e] = IsOpen(edge) ? 3 : 4;
    hasCrease[nF + e] = !edge.IsSmooth;
    if (!edge.IsSmooth) creaseCounts.push_back(2);
  }
  for (unsigned long v = 0; v < nV; ++v) {
    const VemoTopoN_VertexOne& vertex = ct.Vertex[v];
    numConnect[nF + nE + v] = vertex.NumConnect;
    hasCrease[nF + nE + v] = vertex.NumCreaseEdConnect != 0;
    if (vertex.NumCreaseEdConnect != 0) creaseCounts.push_back(vertex.NumCreaseEdConnect);
  }
  std::vector<unsigned short> numUnit(numCorner, 4);
  std::unique_ptr<bool[]> hasSubType(new bool[numCorner == 0 ? 1 : numCorner]());

  fine.Reset(numVertex, numConnect.data(), hasCrease.get(), creaseCounts.size(),
             creaseCounts.data(), numCorner + 2 * nE, numCorner, numUnit.data(), hasSubType.get(),
             0, nullptr);
}

// Face points (the mean of the corners, in corner order), the inner edges (smooth, inside a
// face) and the origins of the quads.
void VemoSubdivObjStep::MakeSurface0(const VemoSubdivObjInfo0_Object& coarse,
                                     VemoSubdivObjInfo0_Object& fine, unsigned char step) const {
  const VemoTopoN_Object& ct = coarse.Topo;
  VemoTopoN_Object& ft = fine.Topo;
  unsigned long first = 0;
  for (unsigned long f = 0; f < ct.Surface.NumSurface(); ++f) {
    const VemoTopoN_SurfaceOne& face = ct.Surface[f];
    const unsigned short n = face.NumSurfaceVertex;
    VemoVec3 sum(0.0, 0.0, 0.0);
    for (unsigned short k = 0; k < n; ++k) sum += ct.Vertex[face.Unit[k].VertexNo].Pos;
    VemoTopoN_VertexOne& point = ft.Vertex[f];
    point.Pos = sum / static_cast<double>(n);
    point.CagePos = point.Pos;
    fine.Geom.Vertex[f].OrgVertexNo = gVemoNoElement;

    const VemoSubdivObjInfo0_SurfaceOne& parent = coarse.Geom.Surface[f];
    for (unsigned short k = 0; k < n; ++k) {
      VemoTopoN_EdgeOne& inner = ft.Edge[first + k];
      inner.IsSmooth = true;
      inner.EdgeType = 0;
      VemoSubdivObjInfo0_EdgeOne& innerOrg = fine.Geom.Edge[first + k];
      innerOrg.OrgEdgeNo = gVemoNoElement;
      innerOrg.OrgEdgeSubNo = gVemoNoShort;

      ft.Surface[first + k].SurfaceType = 0;
      VemoSubdivObjInfo0_SurfaceOne& quad = fine.Geom.Surface[first + k];
      quad.OrgSurfaceNo = parent.OrgSurfaceNo;
      for (unsigned char i = 0; i < VemoSubdivObjInfo0_SurfaceOne::NumPath; ++i) {
        quad.PathNo[i] = i < step ? parent.PathNo[i] : (i == step ? k : gVemoNoShort);
      }
      quad.SubdivType = 0;
    }
    first += n;
  }
}

// Edge points (the midpoint of a crease, the mean of the ends and the two new face points on a
// smooth edge), their crease rows (the two halves) and the flags and origins of the halves.
void VemoSubdivObjStep::MakeEdge0(const VemoSubdivObjInfo0_Object& coarse,
                                  VemoSubdivObjInfo0_Object& fine) const {
  const VemoTopoN_Object& ct = coarse.Topo;
  VemoTopoN_Object& ft = fine.Topo;
  const unsigned long nF = ct.Surface.NumSurface();
  const unsigned long numCorner = NumCorner(ct.Surface);
  for (unsigned long e = 0; e < ct.Edge.NumEdge(); ++e) {
    const VemoTopoN_EdgeOne& edge = ct.Edge[e];
    const VemoVec3& a = ct.Vertex[edge.Side[0].VertexNo].Pos;
    const VemoVec3& b = ct.Vertex[edge.Side[1].VertexNo].Pos;
    VemoTopoN_VertexOne& point = ft.Vertex[nF + e];
    if (!edge.IsSmooth) {
      point.Pos = VemoVecOp::Scale(b + a, 0.5);
      point.CreaseEdConnect[0] = 0;
      point.CreaseEdConnect[1] = 2;
    } else {
      const VemoVec3& f1 = ft.Vertex[edge.Side[0].SurfaceNo].Pos;
      const VemoVec3& f2 = ft.Vertex[edge.Side[1].SurfaceNo].Pos;
      point.Pos = VemoVecOp::Scale((a + b) + (f1 + f2), 0.25);
    }
    point.CagePos = point.Pos;
    fine.Geom.Vertex[nF + e].OrgVertexNo = gVemoNoElement;

    // The halves of an edge inside a face stay inside it; only pieces of a cage edge count.
    const VemoSubdivObjInfo0_EdgeOne& org = coarse.Geom.Edge[e];
    for (unsigned char h = 0; h < 2; ++h) {
      VemoTopoN_EdgeOne& half = ft.Edge[numCorner + 2 * e + h];
      half.IsSmooth = edge.IsSmooth;
      half.EdgeType = 0;
      VemoSubdivObjInfo0_EdgeOne& halfOrg = fine.Geom.Edge[numCorner + 2 * e + h];
      halfOrg.OrgEdgeNo = org.OrgEdgeNo;
      halfOrg.OrgEdgeSubNo = org.OrgEdgeNo == gVemoNoElement
                                 ? gVemoNoShort
                                 : static_cast<unsigned short>(2 * org.OrgEdgeSubNo + h);
    }
  }
}

// Vertex points, by the count of crease connections: two take the crease rule, three or more
// keep the position, fewer the smooth rule. The crease rows keep the old slots.
void VemoSubdivObjStep::MakeVertex0(const VemoSubdivObjInfo0_Object& coarse,
                                    VemoSubdivObjInfo0_Object& fine) const {
  const VemoTopoN_Object& ct = coarse.Topo;
  VemoTopoN_Object& ft = fine.Topo;
  const unsigned long base = ct.Surface.NumSurface() + ct.Edge.NumEdge();
  for (unsigned long v = 0; v < ct.Vertex.NumVertex(); ++v) {
    const VemoTopoN_VertexOne& vertex = ct.Vertex[v];
    VemoTopoN_VertexOne& point = ft.Vertex[base + v];
    const unsigned short numCrease = vertex.NumCreaseEdConnect;
    if (numCrease == 2) {
      const VemoVec3& a = OtherEnd(ct, vertex.Connect[vertex.CreaseEdConnect[0]]);
      const VemoVec3& b = OtherEnd(ct, vertex.Connect[vertex.CreaseEdConnect[1]]);
      point.Pos = VemoVecOp::Scale((VemoVecOp::Scale(vertex.Pos, 6.0) + a) + b, 0.125);
    } else if (numCrease > 2) {
      point.Pos = vertex.Pos;
    } else {
      // n may reach 65,535: the weights are formed in double, never as n * n in an int.
      const double n = static_cast<double>(vertex.NumConnect);
      VemoVec3 sumEdge(0.0, 0.0, 0.0);
      VemoVec3 sumFace(0.0, 0.0, 0.0);
      for (unsigned short k = 0; k < vertex.NumConnect; ++k) {
        const VemoTopoN_Connect& c = vertex.Connect[k];
        sumEdge += OtherEnd(ct, c);
        // Every open edge is a crease, so a smoothed ring has a face at every connection; the
        // test only keeps a malformed ring from reading outside the level.
        if (c.SurfaceNo != gVemoNoElement) sumFace += ft.Vertex[c.SurfaceNo].Pos;
      }
      point.Pos = VemoVecOp::Scale(vertex.Pos, n - 2.0) / n + (sumEdge + sumFace) / (n * n);
    }
    point.CagePos = point.Pos;
    for (unsigned short i = 0; i < numCrease; ++i)
      point.CreaseEdConnect[i] = vertex.CreaseEdConnect[i];
    fine.Geom.Vertex[base + v].OrgVertexNo = coarse.Geom.Vertex[v].OrgVertexNo;
  }
}

// Connection rings of the face points, edge points and vertex points.
void VemoSubdivObjStep::MakeRings(const VemoSubdivObjInfo0_Object& coarse,
                                  VemoSubdivObjInfo0_Object& fine) const {
  const VemoTopoN_Object& ct = coarse.Topo;
  VemoTopoN_Object& ft = fine.Topo;
  const unsigned long nF = ct.Surface.NumSurface();
  const unsigned long nE = ct.Edge.NumEdge();

  // first[f]: the number of the first quad (and inner edge) of face f.
  std::vector<unsigned long> first(nF);
  unsigned long numCorner = 0;
  for (unsigned long f = 0; f < nF; ++f) {
    first[f] = numCorner;
    numCorner += ct.Surface[f].NumSurfaceVertex;
  }

  // Face point f: connection k is inner edge s_f + k, leaving it as corner 0 of the next quad.
  for (unsigned long f = 0; f < nF; ++f) {
    VemoTopoN_VertexOne& point = ft.Vertex[f];
    const unsigned short n = point.NumConnect;
    for (unsigned short k = 0; k < n; ++k) {
      point.Connect[k] = Connect(first[f] + k, 0, first[f] + (k + 1UL) % n, 0);
    }
  }

  for (unsigned long e = 0; e < nE; ++e) {
    MakeEdgeRing(ct, e, first.data(), numCorner, ft.Vertex[nF + e]);
  }

  // Vertex point: connection k follows old connection k, along the half of its edge at this
  // end, as corner 2 of the quad of the old face at this corner.
  for (unsigned long v = 0; v < ct.Vertex.NumVertex(); ++v) {
    const VemoTopoN_VertexOne& vertex = ct.Vertex[v];
    VemoTopoN_VertexOne& point = ft.Vertex[nF + nE + v];
    for (unsigned short k = 0; k < vertex.NumConnect; ++k) {
      const VemoTopoN_Connect& c = vertex.Connect[k];
      const unsigned long half = numCorner + 2 * c.EdgeNo + c.EdgeEnd;
      point.Connect[k] = c.SurfaceNo == gVemoNoElement
                             ? Connect(half, c.EdgeEnd, gVemoNoElement, gVemoNoShort)
                             : Connect(half, c.EdgeEnd, first[c.SurfaceNo] + c.UnitNo, 2);
    }
  }
}

// The ring of the edge point of edge e. With F1 the face along the edge from end 0 to end 1 (at
// its side i) and F2 the face from end 1 to end 0 (at its side j): the end-0 half, F2's inner
// edge, the end-1 half, F1's inner edge. An open edge keeps its face's two connections and
// closes with the half of the other end.
void VemoSubdivObjStep::MakeEdgeRing(const VemoTopoN_Object& coarse, unsigned long e,
                                     const unsigned long* first, unsigned long numCorner,
                                     VemoTopoN_VertexOne& point) {
  const VemoTopoN_EdgeOne& edge = coarse.Edge[e];
  const unsigned long half0 = numCorner + 2 * e;
  const unsigned long half1 = half0 + 1;
  const VemoTopoN_EdgeSide& side0 = edge.Side[0];
  const VemoTopoN_EdgeSide& side1 = edge.Side[1];
  // The quad of face f at its corner k, and at corner k + 1.
  auto quadAt = [&](unsigned long f, unsigned short k) { return first[f] + k; };
  auto quadAfter = [&](unsigned long f, unsigned short k) {
    return first[f] + (k + 1UL) % coarse.Surface[f].NumSurfaceVertex;
  };

  if (side0.SurfaceNo != gVemoNoElement && side1.SurfaceNo != gVemoNoElement) {
    const unsigned long f1 = side0.SurfaceNo, f2 = side1.SurfaceNo;
    const unsigned short i = side0.UnitNo, j = side1.UnitNo;
    point.Connect[0] = Connect(half0, 1, quadAfter(f2, j), 1);
    point.Connect[1] = Connect(quadAt(f2, j), 1, quadAt(f2, j), 3);
    point.Connect[2] = Connect(half1, 0, quadAfter(f1, i), 1);
    point.Connect[3] = Connect(quadAt(f1, i), 1, quadAt(f1, i), 3);
  } else if (side0.SurfaceNo != gVemoNoElement) {
    const unsigned long f = side0.SurfaceNo;
    const unsigned short i = side0.UnitNo;
    point.Connect[0] = Connect(half1, 0, quadAfter(f, i), 1);
    point.Connect[1] = Connect(quadAt(f, i), 1, quadAt(f, i), 3);
    point.Connect[2] = Connect(half0, 1, gVemoNoElement, gVemoNoShort);
  } else {
    const unsigned long f = side1.SurfaceNo;
    const unsigned short j = side1.UnitNo;
    point.Connect[0] = Connect(half0, 1, quadAfter(f, j), 1);
    point.Connect[1] = Connect(quadAt(f, j), 1, quadAt(f, j), 3);
    point.Connect[2] = Connect(half1, 0, gVemoNoElement, gVemoNoShort);
  }
}

void VemoSubdivObjStep::MakeTopoEdge(VemoTopoN_Object& topo) {
  for (unsigned long e = 0; e < topo.Edge.NumEdge(); ++e) {
    topo.Edge[e].Side[0].VertexNo = gVemoNoElement;
    topo.Edge[e].Side[1].VertexNo = gVemoNoElement;
  }
  for (unsigned long j = 0; j < topo.Vertex.NumVertex(); ++j) {
    const VemoTopoN_VertexOne& vertex = topo.Vertex[j];
    for (unsigned short k = 0; k < vertex.NumConnect; ++k) {
      const VemoTopoN_Connect& c = vertex.Connect[k];
      VemoTopoN_EdgeSide& side = topo.Edge[c.EdgeNo].Side[c.EdgeEnd];
      side.VertexNo = j;
      side.ConnectNo = k;
      side.SurfaceNo = c.SurfaceNo;
      side.UnitNo = c.UnitNo;
    }
  }
}

void VemoSubdivObjStep::MakeTopoSurface(VemoTopoN_Object& topo) {
  for (unsigned long s = 0; s < topo.Surface.NumSurface(); ++s) {
    const VemoTopoN_SurfaceOne& surface = topo.Surface[s];
    for (unsigned short u = 0; u < surface.NumSurfaceVertex; ++u) {
      surface.Unit[u].VertexNo = gVemoNoElement;
    }
  }
  for (unsigned long j = 0; j < topo.Vertex.NumVertex(); ++j) {
    const VemoTopoN_VertexOne& vertex = topo.Vertex[j];
    for (unsigned short k = 0; k < vertex.NumConnect; ++k) {
      const VemoTopoN_Connect& c = vertex.Connect[k];
      if (c.SurfaceNo == gVemoNoElement) continue;
      VemoTopoN_SurfaceUnit& unit = topo.Surface[c.SurfaceNo].Unit[c.UnitNo];
      unit.VertexNo = j;
      unit.ConnectNo = k;
      unit.EdgeNo = c.EdgeNo;
      unit.IsRevEdge = c.EdgeEnd != 0;
    }
  }
}
