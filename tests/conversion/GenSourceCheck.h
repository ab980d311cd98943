// Test helper: the invariants every generation source (and every topology built like one)
// must keep, checked from the records alone, a comparison of two topologies, and the check
// that a result still describes its input mesh.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "ConvTestMesh.h"
#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoConst.h"

namespace convtest {

// Every vertex has at least one corner, and all of its corners lie in its one ring: each
// connection's surface arrives along the next connection's edge; an open ring ends with the
// one connection without surface. Every edge has distinct ends, end 0 < end 1, is met once in
// each end's ring and used by at most one face per direction; the connections sum to twice the
// edge count; edges are numbered by lower vertex and no two join the same vertices. Surface
// units, edge sides and connections agree. Crease rows list exactly the connections of the
// non-smooth edges, each once.
inline ::testing::AssertionResult CheckGenSource(const VemoTopoN_Object& t) {
  const unsigned long nv = t.Vertex.NumVertex();
  const unsigned long ne = t.Edge.NumEdge();
  const unsigned long ns = t.Surface.NumSurface();
  std::vector<unsigned long> numUnit(nv, 0);
  std::vector<int> edgeUse(ne * 2, 0);

  for (unsigned long s = 0; s < ns; ++s) {
    const VemoTopoN_SurfaceOne& f = t.Surface[s];
    const unsigned short n = f.NumSurfaceVertex;
    if (n < 3)
      return ::testing::AssertionFailure() << "surface " << s << " has " << n << " corners";
    std::set<unsigned long> corners;
    for (unsigned short j = 0; j < n; ++j) {
      const VemoTopoN_SurfaceUnit& u = f.Unit[j];
      const unsigned long next = f.Unit[(j + 1) % n].VertexNo;
      if (u.VertexNo >= nv || u.EdgeNo >= ne) {
        return ::testing::AssertionFailure() << "surface " << s << " unit " << j << " unset";
      }
      if (!corners.insert(u.VertexNo).second) {
        return ::testing::AssertionFailure() << "surface " << s << " repeats vertex " << u.VertexNo;
      }
      ++numUnit[u.VertexNo];
      const VemoTopoN_EdgeOne& e = t.Edge[u.EdgeNo];
      const unsigned char side = u.IsRevEdge ? 1 : 0;
      if (e.Side[side].VertexNo != u.VertexNo || e.Side[1 - side].VertexNo != next ||
          e.Side[side].SurfaceNo != s || e.Side[side].UnitNo != j) {
        return ::testing::AssertionFailure()
               << "surface " << s << " unit " << j << " disagrees with edge " << u.EdgeNo;
      }
      if (++edgeUse[u.EdgeNo * 2 + side] > 1) {
        return ::testing::AssertionFailure()
               << "edge " << u.EdgeNo << " side " << int(side) << " used twice";
      }
      const VemoTopoN_VertexOne& v = t.Vertex[u.VertexNo];
      if (u.ConnectNo >= v.NumConnect) {
        return ::testing::AssertionFailure() << "surface " << s << " unit " << j << " slot";
      }
      const VemoTopoN_Connect& c = v.Connect[u.ConnectNo];
      if (c.SurfaceNo != s || c.UnitNo != j || c.EdgeNo != u.EdgeNo || c.EdgeEnd != side) {
        return ::testing::AssertionFailure()
               << "surface " << s << " unit " << j << " disagrees with its connection";
      }
    }
  }

  unsigned long sumConnect = 0;
  unsigned long numCreaseRow = 0;
  for (unsigned long vi = 0; vi < nv; ++vi) {
    const VemoTopoN_VertexOne& v = t.Vertex[vi];
    const unsigned short nc = v.NumConnect;
    sumConnect += nc;
    if (numUnit[vi] == 0)
      return ::testing::AssertionFailure() << "vertex " << vi << " has no corner";
    if (nc == 0) return ::testing::AssertionFailure() << "vertex " << vi << " has no ring";
    const bool open = v.Connect[nc - 1].SurfaceNo == gVemoNoElement;
    if (numUnit[vi] != static_cast<unsigned long>(nc - (open ? 1 : 0))) {
      return ::testing::AssertionFailure()
             << "vertex " << vi << ": " << numUnit[vi] << " corners but ring of " << nc
             << (open ? " (open)" : "");
    }
    std::set<unsigned long> ringEdges;
    std::vector<unsigned short> crease;
    for (unsigned short k = 0; k < nc; ++k) {
      const VemoTopoN_Connect& c = v.Connect[k];
      if (c.EdgeNo >= ne) return ::testing::AssertionFailure() << "vertex " << vi << " slot " << k;
      if (!ringEdges.insert(c.EdgeNo).second) {
        return ::testing::AssertionFailure()
               << "vertex " << vi << " meets edge " << c.EdgeNo << " twice";
      }
      const VemoTopoN_EdgeSide& side = t.Edge[c.EdgeNo].Side[c.EdgeEnd];
      if (c.EdgeEnd > 1 || side.VertexNo != vi || side.ConnectNo != k ||
          side.SurfaceNo != c.SurfaceNo || side.UnitNo != c.UnitNo) {
        return ::testing::AssertionFailure()
               << "vertex " << vi << " slot " << k << " disagrees with its edge";
      }
      if (!t.Edge[c.EdgeNo].IsSmooth) crease.push_back(k);
      if (c.SurfaceNo == gVemoNoElement) {
        if (k != nc - 1 || c.UnitNo != gVemoNoShort) {
          return ::testing::AssertionFailure()
                 << "vertex " << vi << " slot " << k << " has no surface";
        }
        continue;
      }
      // The surface leaving along this edge arrives along the next one in the ring.
      const VemoTopoN_SurfaceOne& f = t.Surface[c.SurfaceNo];
      const unsigned short n = f.NumSurfaceVertex;
      const unsigned long arrive = f.Unit[(c.UnitNo + n - 1) % n].EdgeNo;
      if (arrive != v.Connect[(k + 1) % nc].EdgeNo) {
        return ::testing::AssertionFailure()
               << "vertex " << vi << " slot " << k << " out of ring order";
      }
    }
    std::vector<unsigned short> row(v.CreaseEdConnect, v.CreaseEdConnect + v.NumCreaseEdConnect);
    std::sort(row.begin(), row.end());
    if (row != crease) {
      return ::testing::AssertionFailure()
             << "vertex " << vi << " crease row differs from its crease edges";
    }
    if (v.NumCreaseEdConnect != 0) ++numCreaseRow;
  }
  if (numCreaseRow != t.Vertex.NumAryCreaseEd()) {
    return ::testing::AssertionFailure() << "crease row count";
  }
  if (sumConnect != 2 * ne) {
    return ::testing::AssertionFailure() << "connections " << sumConnect << " != 2 * " << ne;
  }

  std::set<std::pair<unsigned long, unsigned long>> ends;
  unsigned long lastLow = 0;
  for (unsigned long e = 0; e < ne; ++e) {
    const VemoTopoN_EdgeOne& edge = t.Edge[e];
    const unsigned long a = edge.Side[0].VertexNo;
    const unsigned long b = edge.Side[1].VertexNo;
    if (!(a < b && b < nv))
      return ::testing::AssertionFailure() << "edge " << e << " ends " << a << ", " << b;
    if (a < lastLow)
      return ::testing::AssertionFailure() << "edge " << e << " out of lower-vertex order";
    lastLow = a;
    if (!ends.insert({a, b}).second)
      return ::testing::AssertionFailure() << "edge " << e << " doubled";
    if (edge.Side[0].SurfaceNo == gVemoNoElement && edge.Side[1].SurfaceNo == gVemoNoElement) {
      return ::testing::AssertionFailure() << "edge " << e << " has no surface";
    }
  }
  return ::testing::AssertionSuccess();
}

// The result keeps the faces of its input in order with their corner counts, and every corner
// sits at the position of the input corner it came from.
inline ::testing::AssertionResult CheckAgainstInput(const VemoTopoN_Object& t, const TestMesh& m) {
  if (t.Surface.NumSurface() != m.Face.size()) {
    return ::testing::AssertionFailure() << "surface count " << t.Surface.NumSurface();
  }
  for (unsigned long s = 0; s < m.Face.size(); ++s) {
    const VemoTopoN_SurfaceOne& f = t.Surface[s];
    if (f.NumSurfaceVertex != m.Face[s].size())
      return ::testing::AssertionFailure() << "surface " << s;
    for (unsigned short j = 0; j < f.NumSurfaceVertex; ++j) {
      const VemoVec3& got = t.Vertex[f.Unit[j].VertexNo].Pos;
      const VemoVec3& want = m.Pos[m.Face[s][j]];
      if (got.X() != want.X() || got.Y() != want.Y() || got.Z() != want.Z()) {
        return ::testing::AssertionFailure() << "surface " << s << " corner " << j << " moved";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Field by field, crease rows compared as sets (their order follows the input's pair order).
inline ::testing::AssertionResult SameTopo(const VemoTopoN_Object& a, const VemoTopoN_Object& b) {
  if (a.Vertex.NumVertex() != b.Vertex.NumVertex() || a.Edge.NumEdge() != b.Edge.NumEdge() ||
      a.Surface.NumSurface() != b.Surface.NumSurface() ||
      a.Vertex.NumAryCreaseEd() != b.Vertex.NumAryCreaseEd()) {
    return ::testing::AssertionFailure() << "counts differ";
  }
  for (unsigned long v = 0; v < a.Vertex.NumVertex(); ++v) {
    const VemoTopoN_VertexOne& x = a.Vertex[v];
    const VemoTopoN_VertexOne& y = b.Vertex[v];
    if (x.NumConnect != y.NumConnect || x.NumCreaseEdConnect != y.NumCreaseEdConnect ||
        x.Pos.X() != y.Pos.X() || x.Pos.Y() != y.Pos.Y() || x.Pos.Z() != y.Pos.Z()) {
      return ::testing::AssertionFailure() << "vertex " << v;
    }
    for (unsigned short k = 0; k < x.NumConnect; ++k) {
      const VemoTopoN_Connect& p = x.Connect[k];
      const VemoTopoN_Connect& q = y.Connect[k];
      if (p.EdgeNo != q.EdgeNo || p.EdgeEnd != q.EdgeEnd || p.SurfaceNo != q.SurfaceNo ||
          p.UnitNo != q.UnitNo) {
        return ::testing::AssertionFailure() << "vertex " << v << " slot " << k;
      }
    }
    std::multiset<unsigned short> cx(x.CreaseEdConnect, x.CreaseEdConnect + x.NumCreaseEdConnect);
    std::multiset<unsigned short> cy(y.CreaseEdConnect, y.CreaseEdConnect + y.NumCreaseEdConnect);
    if (cx != cy) return ::testing::AssertionFailure() << "vertex " << v << " crease row";
  }
  for (unsigned long e = 0; e < a.Edge.NumEdge(); ++e) {
    const VemoTopoN_EdgeOne& x = a.Edge[e];
    const VemoTopoN_EdgeOne& y = b.Edge[e];
    if (x.IsSmooth != y.IsSmooth) return ::testing::AssertionFailure() << "edge " << e << " smooth";
    for (int s = 0; s < 2; ++s) {
      if (x.Side[s].VertexNo != y.Side[s].VertexNo || x.Side[s].ConnectNo != y.Side[s].ConnectNo ||
          x.Side[s].SurfaceNo != y.Side[s].SurfaceNo || x.Side[s].UnitNo != y.Side[s].UnitNo) {
        return ::testing::AssertionFailure() << "edge " << e << " side " << s;
      }
    }
  }
  for (unsigned long s = 0; s < a.Surface.NumSurface(); ++s) {
    const VemoTopoN_SurfaceOne& x = a.Surface[s];
    const VemoTopoN_SurfaceOne& y = b.Surface[s];
    if (x.NumSurfaceVertex != y.NumSurfaceVertex)
      return ::testing::AssertionFailure() << "surface " << s;
    for (unsigned short j = 0; j < x.NumSurfaceVertex; ++j) {
      const VemoTopoN_SurfaceUnit& p = x.Unit[j];
      const VemoTopoN_SurfaceUnit& q = y.Unit[j];
      if (p.VertexNo != q.VertexNo || p.ConnectNo != q.ConnectNo || p.EdgeNo != q.EdgeNo ||
          p.IsRevEdge != q.IsRevEdge) {
        return ::testing::AssertionFailure() << "surface " << s << " unit " << j;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace convtest
