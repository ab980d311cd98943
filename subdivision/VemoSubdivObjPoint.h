// VemoSubdivObjPoint: the Catmull-Clark point rules with sharp creases and the limit rules, in
// one place for the whole-level step and for the limits of level 2, which form the points of
// the next level on the fly. Every rule has one order of evaluation, so all callers agree bit
// for bit.
#pragma once

#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoVecOp.h"

struct VemoSubdivObjPoint {
  // The vertex at the other end of connection c.
  static const VemoVec3& OtherEnd(const VemoTopoN_Object& topo, const VemoTopoN_Connect& c) {
    return topo.Vertex[topo.Edge[c.EdgeNo].Side[1 - c.EdgeEnd].VertexNo].Pos;
  }

  // The mean of the corners, summed in corner order.
  static VemoVec3 Face(const VemoTopoN_Object& topo, const VemoTopoN_SurfaceOne& face) {
    const unsigned short n = face.NumSurfaceVertex;
    VemoVec3 sum(0.0, 0.0, 0.0);
    for (unsigned short k = 0; k < n; ++k) sum += topo.Vertex[face.Unit[k].VertexNo].Pos;
    return sum / static_cast<double>(n);
  }

  // The midpoint of a crease; on a smooth edge the mean of its ends and of the new face points
  // of the faces on its sides 0 and 1. facePnt(f) is the new face point of face f.
  template <class FacePnt>
  static VemoVec3 Edge(const VemoTopoN_Object& topo, const VemoTopoN_EdgeOne& edge,
                       const FacePnt& facePnt) {
    const VemoVec3& a = topo.Vertex[edge.Side[0].VertexNo].Pos;
    const VemoVec3& b = topo.Vertex[edge.Side[1].VertexNo].Pos;
    if (!edge.IsSmooth) return VemoVecOp::Scale(b + a, 0.5);
    const VemoVec3& f1 = facePnt(edge.Side[0].SurfaceNo);
    const VemoVec3& f2 = facePnt(edge.Side[1].SurfaceNo);
    return VemoVecOp::Scale((a + b) + (f1 + f2), 0.25);
  }

  // By the count of crease connections: two take the crease rule, three or more keep the
  // position, fewer the smooth rule over the ring (edge ends and new face points in ring order).
  template <class FacePnt>
  static VemoVec3 Vertex(const VemoTopoN_Object& topo, const VemoTopoN_VertexOne& vertex,
                         const FacePnt& facePnt) {
    const unsigned short numCrease = vertex.NumCreaseEdConnect;
    if (numCrease == 2) {
      const VemoVec3& a = OtherEnd(topo, vertex.Connect[vertex.CreaseEdConnect[0]]);
      const VemoVec3& b = OtherEnd(topo, vertex.Connect[vertex.CreaseEdConnect[1]]);
      return VemoVecOp::Scale((VemoVecOp::Scale(vertex.Pos, 6.0) + a) + b, 0.125);
    }
    if (numCrease > 2) return vertex.Pos;
    VemoVec3 sumEdge(0.0, 0.0, 0.0);
    VemoVec3 sumFace(0.0, 0.0, 0.0);
    for (unsigned short k = 0; k < vertex.NumConnect; ++k) {
      const VemoTopoN_Connect& c = vertex.Connect[k];
      sumEdge += OtherEnd(topo, c);
      // Every open edge is a crease, so a smoothed ring has a face at every connection; the
      // test only keeps a malformed ring from reading outside the level.
      if (c.SurfaceNo != gVemoNoElement) sumFace += facePnt(c.SurfaceNo);
    }
    return VertexSmooth(vertex.Pos, vertex.NumConnect, sumEdge, sumFace);
  }

  // The smooth rule from the sums over the ring: sumEdge of the edge ends, sumFace of the new
  // face points. n may reach 65,535: the weights are formed in double, never as n * n in an int.
  static VemoVec3 VertexSmooth(const VemoVec3& pos, unsigned short numConnect,
                               const VemoVec3& sumEdge, const VemoVec3& sumFace) {
    const double n = static_cast<double>(numConnect);
    return VemoVecOp::Scale(pos, n - 2.0) / n + (sumEdge + sumFace) / (n * n);
  }

  // (e1 + (e0 + 4 p)) / 6: p the vertex point, e0 and e1 the edge points of its two crease
  // connections.
  static VemoVec3 LimitCrease(const VemoVec3& p, const VemoVec3& e0, const VemoVec3& e1) {
    return (e1 + (e0 + VemoVecOp::Scale(p, 4.0))) / 6.0;
  }

  // (F + (4 E + n^2 p)) / (n (n + 5)), E and F the sums of the edge points and of the face
  // points around the vertex point p, in ring order. The weights are formed in double.
  static VemoVec3 LimitSmooth(const VemoVec3& p, unsigned short numConnect, const VemoVec3& sumEdge,
                              const VemoVec3& sumFace) {
    const double n = static_cast<double>(numConnect);
    return (sumFace + (VemoVecOp::Scale(sumEdge, 4.0) + VemoVecOp::Scale(p, n * n))) /
           (n * (n + 5.0));
  }

  // The limit of a coarse vertex from the points of the next level: edgePnt(e) and facePnt(f)
  // the edge and face points of coarse edge e and face f; its own vertex point is formed on the
  // way, by Vertex's rule, from the same walk round its ring. Two crease connections take the
  // crease limit, none or one the smooth limit; a corner (three or more) keeps its position.
  template <class EdgePnt, class FacePnt>
  static VemoVec3 LimitOfNext(const VemoTopoN_Object& topo, const VemoTopoN_VertexOne& vertex,
                              const EdgePnt& edgePnt, const FacePnt& facePnt) {
    const unsigned short numCrease = vertex.NumCreaseEdConnect;
    if (numCrease > 2) return vertex.Pos;
    if (numCrease == 2) {
      return LimitCrease(Vertex(topo, vertex, facePnt),
                         edgePnt(vertex.Connect[vertex.CreaseEdConnect[0]].EdgeNo),
                         edgePnt(vertex.Connect[vertex.CreaseEdConnect[1]].EdgeNo));
    }
    VemoVec3 sumEnd(0.0, 0.0, 0.0);
    VemoVec3 sumEdge(0.0, 0.0, 0.0);
    VemoVec3 sumFace(0.0, 0.0, 0.0);
    for (unsigned short k = 0; k < vertex.NumConnect; ++k) {
      const VemoTopoN_Connect& c = vertex.Connect[k];
      sumEnd += OtherEnd(topo, c);
      sumEdge += edgePnt(c.EdgeNo);
      if (c.SurfaceNo != gVemoNoElement) sumFace += facePnt(c.SurfaceNo);
    }
    const VemoVec3 vertexPnt = VertexSmooth(vertex.Pos, vertex.NumConnect, sumEnd, sumFace);
    return LimitSmooth(vertexPnt, vertex.NumConnect, sumEdge, sumFace);
  }
};
