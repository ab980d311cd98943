// Test helper: an independent, deliberately plain builder of the topology of a clean face set,
// written from the rules by list scans (rings by searching the corner list, edges and faces by
// scanning), used to check the fast builder's numbering.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "ConvTestMesh.h"
#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoConst.h"

namespace convtest {

// One corner of a face, seen from its vertex: the face, the corner's place in it, and the vertices
// after and before it in face order.
struct RefCorner {
  unsigned long Face;
  unsigned short Unit;
  unsigned long Next;
  unsigned long Prev;
};

// Builds t from a clean mesh m (every vertex used, one fan per vertex, at most two faces per
// edge, distinct corners per face).
inline void RefTopo(const TestMesh& m, VemoTopoN_Object& t) {
  const unsigned long nv = m.Pos.size();
  // Each vertex's corners, in face order and then corner order.
  std::vector<std::vector<RefCorner>> corners(nv);
  for (unsigned long s = 0; s < m.Face.size(); ++s) {
    const auto& f = m.Face[s];
    const unsigned long n = f.size();
    for (unsigned long j = 0; j < n; ++j) {
      corners[f[j]].push_back(
          {s, static_cast<unsigned short>(j), f[(j + 1) % n], f[(j + n - 1) % n]});
    }
  }
  // Rings: search cyclically after the current corner for the first match.
  std::vector<std::vector<RefCorner>> ring(nv);
  std::vector<bool> open(nv);
  for (unsigned long v = 0; v < nv; ++v) {
    const auto& c = corners[v];
    const unsigned long n = c.size();
    // Searches the corners after cur, wrapping round, for the face across one of cur's edges. With
    // wantPrevOfNext it finds the face arriving from the vertex cur leaves to, a step backward
    // round the ring. Without it, it finds the face leaving to the vertex cur arrives from, a step
    // forward.
    auto find = [&](unsigned long cur, bool wantPrevOfNext) -> long {
      for (unsigned long d = 1; d <= n; ++d) {
        const unsigned long i = (cur + d) % n;
        if (i == cur) continue;
        if (wantPrevOfNext ? c[i].Prev == c[cur].Next : c[i].Next == c[cur].Prev) return long(i);
      }
      return -1;
    };
    // Walks backward at most n steps. A corner with no face behind it starts an open ring. Coming
    // back to corner 0 means the ring is closed, and it starts at 0.
    unsigned long start = 0;
    for (unsigned long moves = 0, cur = 0; moves < n; ++moves) {
      const long s = find(cur, true);
      if (s < 0) {
        start = cur;
        break;
      }
      if (s == 0) {
        start = 0;
        break;
      }
      cur = static_cast<unsigned long>(s);
      start = cur;
    }
    ring[v].push_back(c[start]);
    open[v] = true;
    // Walks forward from start. Reaching start again closes the ring, and open is cleared.
    for (unsigned long moves = 0, cur = start; moves < n; ++moves) {
      const long p = find(cur, false);
      if (p < 0) break;
      if (static_cast<unsigned long>(p) == start) {
        open[v] = false;
        break;
      }
      ring[v].push_back(c[p]);
      cur = static_cast<unsigned long>(p);
    }
  }
  // Edges, numbered as first met: vertices in order, ring order, closing edge last.
  std::vector<std::array<unsigned long, 2>> edges;
  // Looks up an edge by its sorted end pair and returns gVemoNoElement when it is absent. Since
  // the key is sorted, (a, b) and (b, a) find the same edge.
  auto edgeOf = [&](unsigned long a, unsigned long b) -> unsigned long {
    const std::array<unsigned long, 2> key = {std::min(a, b), std::max(a, b)};
    for (unsigned long e = 0; e < edges.size(); ++e) {
      if (edges[e] == key) return e;
    }
    return gVemoNoElement;
  };
  // For the quad {0,1,2,3}, vertex 0's ring holds one corner with Next 1 and Prev 3, and the ring
  // is open. Edge 0 is (0,1) and edge 1 is the closing (0,3).
  for (unsigned long v = 0; v < nv; ++v) {
    std::vector<unsigned long> others;
    for (const auto& c : ring[v]) others.push_back(c.Next);
    if (open[v]) others.push_back(ring[v].back().Prev);
    for (unsigned long w : others) {
      if (edgeOf(v, w) == gVemoNoElement) edges.push_back({std::min(v, w), std::max(v, w)});
    }
  }
  // Sizes, then the records.
  std::vector<unsigned short> numConnect(nv);
  // An open ring gets one more connection, the closing one, which has no face.
  for (unsigned long v = 0; v < nv; ++v) numConnect[v] = ring[v].size() + (open[v] ? 1 : 0);
  std::vector<unsigned long> pairEdge;
  std::vector<unsigned short> creaseCount(nv, 0);
  // A pair counts only if both ends are vertices, an edge joins them, and that edge has not been
  // counted yet in either direction. Each such pair adds one crease slot at each end.
  for (const auto& p : m.Crease) {
    unsigned long e = gVemoNoElement;
    if (p[0] < nv && p[1] < nv) e = edgeOf(p[0], p[1]);
    if (e != gVemoNoElement && std::find(pairEdge.begin(), pairEdge.end(), e) == pairEdge.end()) {
      pairEdge.push_back(e);
      ++creaseCount[p[0]];
      ++creaseCount[p[1]];
    }
  }
  std::unique_ptr<bool[]> hasCrease(new bool[nv]);
  // Holds counts only for vertices that have creases, in vertex order.
  std::vector<unsigned short> creaseRow;
  for (unsigned long v = 0; v < nv; ++v) {
    hasCrease[v] = creaseCount[v] != 0;
    if (hasCrease[v]) creaseRow.push_back(creaseCount[v]);
  }
  std::vector<unsigned short> numUnit;
  for (const auto& f : m.Face) numUnit.push_back(static_cast<unsigned short>(f.size()));
  // Value-initialised, so every entry is false.
  std::unique_ptr<bool[]> hasSub(new bool[m.Face.size() + 1]());
  t.Reset(nv, numConnect.data(), hasCrease.get(), creaseRow.size(), creaseRow.data(), edges.size(),
          m.Face.size(), numUnit.data(), hasSub.get(), 0, nullptr);

  for (unsigned long v = 0; v < nv; ++v) {
    VemoTopoN_VertexOne& one = t.Vertex[v];
    one.Pos = m.Pos[v];
    for (unsigned short k = 0; k < one.NumConnect; ++k) {
      // Connection k follows ring corner k to its Next. The extra last connection of an open ring
      // follows the last corner's Prev instead.
      const bool closing = k == ring[v].size();
      const unsigned long w = closing ? ring[v].back().Prev : ring[v][k].Next;
      VemoTopoN_Connect& c = one.Connect[k];
      c.EdgeNo = edgeOf(v, w);
      // The higher-numbered vertex is the edge's second element, so it takes end 1.
      c.EdgeEnd = w < v ? 1 : 0;
      c.SurfaceNo = gVemoNoElement;
      c.UnitNo = gVemoNoShort;
      if (closing) continue;
      // Finds the face that runs from v to w, and the corner in it, by scanning every face. The
      // outer loop stops after the face that matched.
      for (unsigned long s = 0; s < m.Face.size() && c.SurfaceNo == gVemoNoElement; ++s) {
        const auto& f = m.Face[s];
        for (unsigned long j = 0; j < f.size(); ++j) {
          if (f[j] == v && f[(j + 1) % f.size()] == w) {
            c.SurfaceNo = s;
            c.UnitNo = static_cast<unsigned short>(j);
          }
        }
      }
    }
  }
  for (unsigned long e = 0; e < edges.size(); ++e) t.Edge[e].IsSmooth = true;
  for (unsigned long v = 0; v < nv; ++v) {
    for (unsigned short k = 0; k < t.Vertex[v].NumConnect; ++k) {
      const VemoTopoN_Connect& c = t.Vertex[v].Connect[k];
      // Every connection is written before the crease rows below, which read these sides. For edge
      // (0,3) of the quad, side 0 comes from vertex 0's closing connection and has no face, and
      // side 1 comes from vertex 3 with face 0.
      t.Edge[c.EdgeNo].Side[c.EdgeEnd] = {v, k, c.SurfaceNo, c.UnitNo};
      if (c.SurfaceNo != gVemoNoElement) {
        t.Surface[c.SurfaceNo].Unit[c.UnitNo] = {v, k, c.EdgeNo, c.EdgeEnd == 1};
      }
    }
  }
  // The crease slots of each vertex fill in pair order. fill[v] ends at creaseCount[v]. For the
  // pair (3,0), vertex 0 lists connection 1, its closing one, and vertex 3 lists connection 0.
  std::vector<unsigned short> fill(nv, 0);
  for (unsigned long e : pairEdge) {
    t.Edge[e].IsSmooth = false;
    for (int s = 0; s < 2; ++s) {
      const VemoTopoN_EdgeSide& side = t.Edge[e].Side[s];
      t.Vertex[side.VertexNo].CreaseEdConnect[fill[side.VertexNo]++] = side.ConnectNo;
    }
  }
}

}  // namespace convtest
