// VemoSubdivObjPoint: the Catmull-Clark point rules with sharp creases and the limit rules, in
// one place for the whole-level step and for the limits of level 2, which form the points of
// the next level on the fly. Every rule has one order of evaluation, so all callers agree bit
// for bit.
#pragma once

#include <type_traits>

#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoVecOp.h"

struct VemoSubdivObjPoint {
  // The positions a rule reads, vertex by vertex: the level's own (Pos of its records) or a row
  // of them laid out by vertex number.
  struct LevelPos {
    const VemoTopoN_Vertex& Vertex;
    const VemoVec3& operator()(unsigned long v) const { return Vertex[v].Pos; }
  };
  struct RowPos {
    const VemoVec3* Row;
    const VemoVec3& operator()(unsigned long v) const { return Row[v]; }
  };

  // The position at the other end of a connection, through the level's edge records.
  template <class Pos>
  struct EndPos {
    const VemoTopoN_Object& Topo;
    const Pos& At;
    const VemoVec3& operator()(const VemoTopoN_Connect& c) const { return OtherEnd(Topo, c, At); }
  };

  // The vertex at the other end of connection c.
  static const VemoVec3& OtherEnd(const VemoTopoN_Object& topo, const VemoTopoN_Connect& c) {
    return OtherEnd(topo, c, LevelPos{topo.Vertex});
  }
  template <class Pos>
  static const VemoVec3& OtherEnd(const VemoTopoN_Object& topo, const VemoTopoN_Connect& c,
                                  const Pos& pos) {
    // The end flag is 0 or 1, so the other end is the flag with its bit flipped.
    return pos(topo.Edge[c.EdgeNo].Side[c.EdgeEnd ^ 1U].VertexNo);
  }

  // The mean of the corners, summed in corner order.
  static VemoVec3 Face(const VemoTopoN_Object& topo, const VemoTopoN_SurfaceOne& face) {
    return Face(face, LevelPos{topo.Vertex});
  }
  // A quad, the common face, takes the same sums in a walk of fixed length.
  template <class Pos>
  static VemoVec3 Face(const VemoTopoN_SurfaceOne& face, const Pos& pos) {
    const unsigned short n = face.NumSurfaceVertex;
    VemoVec3 sum(0.0, 0.0, 0.0);
    if (n == 4) {
      for (unsigned short k = 0; k < 4; ++k) sum += pos(face.Unit[k].VertexNo);
      return sum / 4.0;
    }
    for (unsigned short k = 0; k < n; ++k) sum += pos(face.Unit[k].VertexNo);
    return sum / static_cast<double>(n);
  }

  // The midpoint of a crease; on a smooth edge the mean of its ends and of the new face points
  // of the faces on its sides 0 and 1. facePnt(f) is the new face point of face f.
  template <class FacePnt>
  static VemoVec3 Edge(const VemoTopoN_Object& topo, const VemoTopoN_EdgeOne& edge,
                       const FacePnt& facePnt) {
    return Edge(edge, facePnt, LevelPos{topo.Vertex});
  }
  template <class FacePnt, class Pos>
  static VemoVec3 Edge(const VemoTopoN_EdgeOne& edge, const FacePnt& facePnt, const Pos& pos) {
    const VemoVec3& a = pos(edge.Side[0].VertexNo);
    const VemoVec3& b = pos(edge.Side[1].VertexNo);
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
    return Vertex(topo, vertex, vertex.Pos, facePnt, LevelPos{topo.Vertex});
  }
  // The same with the positions read through pos, `at` being the vertex's own.
  template <class FacePnt, class Pos>
  static VemoVec3 Vertex(const VemoTopoN_Object& topo, const VemoTopoN_VertexOne& vertex,
                         const VemoVec3& at, const FacePnt& facePnt, const Pos& pos) {
    return VertexOfRing(vertex, at, facePnt, EndPos<Pos>{topo, pos});
  }
  // The same with the other end of a connection c read as otherEnd(c).
  template <class FacePnt, class OtherEnd>
  static VemoVec3 VertexOfRing(const VemoTopoN_VertexOne& vertex, const VemoVec3& at,
                               const FacePnt& facePnt, const OtherEnd& otherEnd) {
    return VertexOfRing(vertex, at, facePnt, otherEnd,
                        [](unsigned short /*k*/, const VemoTopoN_Connect& /*c*/) {});
  }
  // The same, with each(k, c) called once for every connection k of the ring, in ring order:
  // within the smooth rule's walk, which then serves the caller's pass over the ring too, or
  // in a walk of its own before the crease rule.
  template <class FacePnt, class OtherEnd, class Each>
  static VemoVec3 VertexOfRing(const VemoTopoN_VertexOne& vertex, const VemoVec3& at,
                               const FacePnt& facePnt, const OtherEnd& otherEnd, const Each& each) {
    const unsigned short numCrease = vertex.NumCreaseEdConnect;
    if (numCrease >= 2) {
      for (unsigned short k = 0; k < vertex.NumConnect; ++k) each(k, vertex.Connect[k]);
      if (numCrease > 2) return at;
      const VemoVec3& a = otherEnd(vertex.Connect[vertex.CreaseEdConnect[0]]);
      const VemoVec3& b = otherEnd(vertex.Connect[vertex.CreaseEdConnect[1]]);
      return VemoVecOp::Scale((VemoVecOp::Scale(at, 6.0) + a) + b, 0.125);
    }
    if (vertex.NumConnect == 4)
      return VertexSmoothRing(vertex, Four(), at, facePnt, otherEnd, each);
    return VertexSmoothRing(vertex, vertex.NumConnect, at, facePnt, otherEnd, each);
  }
  // The smooth rule's walk round a ring of n connections. The common ring of four takes a count
  // known when it is compiled: the same sums and weights, in a walk of fixed length.
  using Four = std::integral_constant<unsigned short, 4>;
  template <class Count, class FacePnt, class OtherEnd, class Each>
  static VemoVec3 VertexSmoothRing(const VemoTopoN_VertexOne& vertex, Count n, const VemoVec3& at,
                                   const FacePnt& facePnt, const OtherEnd& otherEnd,
                                   const Each& each) {
    VemoVec3 sumEdge(0.0, 0.0, 0.0);
    VemoVec3 sumFace(0.0, 0.0, 0.0);
    for (unsigned short k = 0; k < n; ++k) {
      const VemoTopoN_Connect& c = vertex.Connect[k];
      sumEdge += otherEnd(c);
      // Every open edge is a crease, so a smoothed ring has a face at every connection; the
      // test only keeps a malformed ring from reading outside the level.
      if (c.SurfaceNo != gVemoNoElement) sumFace += facePnt(c.SurfaceNo);
      each(k, c);
    }
    return VertexSmooth(at, n, sumEdge, sumFace);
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
    return LimitOfNext(topo, vertex, vertex.Pos, edgePnt, facePnt, LevelPos{topo.Vertex});
  }
  // The same with the positions read through pos, `at` being the vertex's own.
  template <class EdgePnt, class FacePnt, class Pos>
  static VemoVec3 LimitOfNext(const VemoTopoN_Object& topo, const VemoTopoN_VertexOne& vertex,
                              const VemoVec3& at, const EdgePnt& edgePnt, const FacePnt& facePnt,
                              const Pos& pos) {
    const auto ringEdgePnt = [&edgePnt](const VemoTopoN_Connect& c) -> const VemoVec3& {
      return edgePnt(c.EdgeNo);
    };
    return LimitOfRing(vertex, at, ringEdgePnt, facePnt, EndPos<Pos>{topo, pos});
  }
  // The same with the edge point and the other end of a connection c read as edgePnt(c) and
  // otherEnd(c).
  template <class EdgePnt, class FacePnt, class OtherEnd>
  static VemoVec3 LimitOfRing(const VemoTopoN_VertexOne& vertex, const VemoVec3& at,
                              const EdgePnt& edgePnt, const FacePnt& facePnt,
                              const OtherEnd& otherEnd) {
    const unsigned short numCrease = vertex.NumCreaseEdConnect;
    if (numCrease > 2) return at;
    if (numCrease == 2) {
      return LimitCrease(VertexOfRing(vertex, at, facePnt, otherEnd),
                         edgePnt(vertex.Connect[vertex.CreaseEdConnect[0]]),
                         edgePnt(vertex.Connect[vertex.CreaseEdConnect[1]]));
    }
    if (vertex.NumConnect == 4)
      return LimitSmoothRing(vertex, Four(), at, edgePnt, facePnt, otherEnd);
    return LimitSmoothRing(vertex, vertex.NumConnect, at, edgePnt, facePnt, otherEnd);
  }
  // The smooth limit's walk round a ring of n connections, a ring of four with its count known
  // when it is compiled.
  template <class Count, class EdgePnt, class FacePnt, class OtherEnd>
  static VemoVec3 LimitSmoothRing(const VemoTopoN_VertexOne& vertex, Count n, const VemoVec3& at,
                                  const EdgePnt& edgePnt, const FacePnt& facePnt,
                                  const OtherEnd& otherEnd) {
    VemoVec3 sumEnd(0.0, 0.0, 0.0);
    VemoVec3 sumEdge(0.0, 0.0, 0.0);
    VemoVec3 sumFace(0.0, 0.0, 0.0);
    for (unsigned short k = 0; k < n; ++k) {
      const VemoTopoN_Connect& c = vertex.Connect[k];
      sumEnd += otherEnd(c);
      sumEdge += edgePnt(c);
      if (c.SurfaceNo != gVemoNoElement) sumFace += facePnt(c.SurfaceNo);
    }
    const VemoVec3 vertexPnt = VertexSmooth(at, n, sumEnd, sumFace);
    return LimitSmooth(vertexPnt, n, sumEdge, sumFace);
  }
};
