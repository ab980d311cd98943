// VemoSubdivObjRegular: where the cage's topology alone makes a limit curve one cubic in its
// subdivision parameter. Around a regular vertex (valence four among quads, or on a straight
// crease or a boundary with two quads on each side) the surface is a bicubic B-spline, with the
// crease rules standing for mirrored points; a crease's own curve is a cubic B-spline wherever
// both ends take the crease rule. Such curves are fitted at their sample parameters, exactly,
// whatever the positions.
#pragma once

#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoConst.h"

struct VemoSubdivObjRegular {
  // The end of a smooth edge (connection k of vx) around which the surface is a bicubic
  // B-spline along the edge: the two faces beside the edge are quads, and the vertex has four
  // connections and no crease, or lies on a straight crease (four connections, the crease ones
  // opposite) or on a boundary (three connections, the edge the middle one). The other faces at
  // the vertex may be any polygons: after one step they are quads of valence four.
  static bool IsRegularEnd(const VemoTopoN_Object& topo, const VemoTopoN_VertexOne& vx,
                           unsigned short k, bool allQuads) {
    const unsigned short n = vx.NumConnect;
    if (n == 0 || k >= n) return false;
    const bool closed = vx.Connect[n - 1].SurfaceNo != gVemoNoElement;
    const auto isQuad = [&](unsigned short j) {
      const unsigned long f = vx.Connect[j].SurfaceNo;
      return f != gVemoNoElement && topo.Surface[f].NumSurfaceVertex == 4;
    };
    for (unsigned short j = 0; j < n; ++j) {
      const bool beside = j == k || (j + 1U == n ? 0U : j + 1U) == k;
      if ((beside || allQuads) && vx.Connect[j].SurfaceNo != gVemoNoElement && !isQuad(j))
        return false;
    }
    if (!isQuad(k) || !isQuad(static_cast<unsigned short>(k == 0 ? n - 1 : k - 1))) return false;
    if (vx.NumCreaseEdConnect == 0) return closed && n == 4;
    if (vx.NumCreaseEdConnect != 2) return false;
    const unsigned short a = vx.CreaseEdConnect[0], b = vx.CreaseEdConnect[1];
    if (closed) return n == 4 && (a + 2 == b || b + 2 == a);
    return n == 3 && k == 1;
  }

  // The connection of vx along edge e.
  static unsigned short ConnectOf(const VemoTopoN_VertexOne& vx, unsigned long e) {
    for (unsigned short k = 0; k < vx.NumConnect; ++k)
      if (vx.Connect[k].EdgeNo == e) return k;
    return gVemoNoShort;
  }

  // An edge whose limit curve is one cubic: a sharp edge between two vertices that take the
  // crease or the corner rule (a cubic B-spline, a corner standing for a mirrored point), or a
  // smooth edge between two regular ends.
  static bool IsCubicEdge(const VemoTopoN_Object& topo, unsigned long e) {
    const VemoTopoN_EdgeOne& edge = topo.Edge[e];
    const VemoTopoN_VertexOne& v0 = topo.Vertex[edge.Side[0].VertexNo];
    const VemoTopoN_VertexOne& v1 = topo.Vertex[edge.Side[1].VertexNo];
    if (!edge.IsSmooth) return v0.NumCreaseEdConnect >= 2 && v1.NumCreaseEdConnect >= 2;
    return IsRegularEnd(topo, v0, ConnectOf(v0, e), false) &&
           IsRegularEnd(topo, v1, ConnectOf(v1, e), false);
  }

  // A quad whose limit patch is one bicubic: every side a cubic edge (isCubicEdge, per edge as
  // IsCubicEdge gives it) and every corner a regular end of each of its smooth edges, with
  // only quads around it.
  static bool IsCubicSurface(const VemoTopoN_Object& topo, const VemoTopoN_SurfaceOne& surface,
                             const unsigned char* isCubicEdge) {
    return IsCubicSurfaceOf(surface, isCubicEdge, [&topo](unsigned long v) {
      return IsRegularCorner(topo, topo.Vertex[v]);
    });
  }
  // The same with the corner test of every vertex done once (isRegularCorner, per vertex as
  // RegularCorners gives it).
  static bool IsCubicSurface(const VemoTopoN_SurfaceOne& surface, const unsigned char* isCubicEdge,
                             const unsigned char* isRegularCorner) {
    return IsCubicSurfaceOf(surface, isCubicEdge,
                            [isRegularCorner](unsigned long v) { return isRegularCorner[v] != 0; });
  }
  // Per vertex 1 when every smooth edge of it is a regular end with only quads around it, else 0.
  static void RegularCorners(const VemoTopoN_Object& topo, unsigned char* isRegularCorner) {
    for (unsigned long v = 0; v < topo.Vertex.NumVertex(); ++v)
      isRegularCorner[v] = IsRegularCorner(topo, topo.Vertex[v]) ? 1 : 0;
  }

 private:
  template <class Corner>
  static bool IsCubicSurfaceOf(const VemoTopoN_SurfaceOne& surface,
                               const unsigned char* isCubicEdge, const Corner& isRegularCorner) {
    if (surface.NumSurfaceVertex != 4) return false;
    for (unsigned short c = 0; c < 4; ++c) {
      if (isCubicEdge[surface.Unit[c].EdgeNo] == 0) return false;
    }
    for (unsigned short c = 0; c < 4; ++c) {
      if (!isRegularCorner(surface.Unit[c].VertexNo)) return false;
    }
    return true;
  }

  // Only quads around the vertex, and four connections without a crease, or on a straight
  // crease (the crease connections opposite), or on a boundary (three connections, the two
  // boundary edges its creases): every smooth edge of it is then a regular end.
  static bool IsRegularCorner(const VemoTopoN_Object& topo, const VemoTopoN_VertexOne& vx) {
    const unsigned short n = vx.NumConnect;
    if (n == 0) return false;
    const bool closed = vx.Connect[n - 1].SurfaceNo != gVemoNoElement;
    const unsigned short c = vx.NumCreaseEdConnect;
    if (!(c == 0 && closed && n == 4) && !(c == 2 && n == (closed ? 4 : 3))) return false;
    for (unsigned short j = 0; j < n; ++j) {
      const unsigned long f = vx.Connect[j].SurfaceNo;
      if (f == gVemoNoElement) {
        if (j != n - 1) return false;
      } else if (topo.Surface[f].NumSurfaceVertex != 4) {
        return false;
      }
    }
    if (c == 0) return true;
    const unsigned short a = vx.CreaseEdConnect[0], b = vx.CreaseEdConnect[1];
    return closed ? (a + 2 == b || b + 2 == a) : ((a == 0 && b == 2) || (a == 2 && b == 0));
  }
};
