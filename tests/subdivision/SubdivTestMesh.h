// Test fixtures of the subdivision tests on the shared cages: builders of generation sources
// (through Input, or by hand) and the topology invariants; the Catmull-Clark reference is the
// shared one (support/VemoTestRefMesh.h).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "elements/VemoElmObjSrcGen_Object.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "foundation/VemoConst.h"
#include "sdk/VemoExec.h"
#include "shapes/VemoTestShapes.h"
#include "support/VemoTestCompare.h"
#include "support/VemoTestRefMesh.h"

namespace subdivtest {

using vemotest::Key;
using vemotest::Pair;
// The independent Catmull-Clark reference with sharp creases.
using vemotest::RefMesh;

// The cages of these tests are the shared ones (shapes::Shape), creases as vertex pairs.
using Mesh = shapes::Shape;

using vemotest::ExpectNear;

// ---- Generation source ---------------------------------------------------------------------

// Builds a generation source by hand from a manifold face set: end 0 of every edge is its lower
// vertex, edges are numbered as first met in face order, every ring starts at its open side (if
// any), crease pairs are non-smooth and listed in the crease rows in ring order. `rows`
// replaces the crease rows of the listed vertices, to build sources that Input never makes.
inline void BuildByHand(const Mesh& mesh, VemoElmObjSrcGen_Object& src,
                        const std::map<unsigned long, std::vector<unsigned short>>& rows) {
  const unsigned long numVertex = mesh.Pos.size();
  const unsigned long numFace = mesh.Face.size();
  std::map<Pair, unsigned long> edgeNo;
  std::vector<Pair> edgeEnds;
  // Directed corner a -> b of face f at corner k.
  std::map<Pair, std::pair<unsigned long, unsigned short>> directed;
  for (unsigned long f = 0; f < numFace; ++f) {
    const auto& face = mesh.Face[f];
    for (unsigned short k = 0; k < face.size(); ++k) {
      const unsigned long a = face[k], b = face[(k + 1) % face.size()];
      if (!edgeNo.count(Key(a, b))) {
        edgeNo[Key(a, b)] = edgeEnds.size();
        edgeEnds.push_back(Key(a, b));
      }
      directed[Pair(a, b)] = {f, k};
    }
  }
  std::set<Pair> creases;
  for (const auto& p : mesh.Crease) creases.insert(Key(p[0], p[1]));

  // Rings: (edge, face, corner) in rotation order.
  struct Conn {
    unsigned long Edge, Face;
    unsigned short Corner;
    unsigned long Other;
  };
  std::vector<std::vector<Conn>> ring(numVertex);
  for (unsigned long v = 0; v < numVertex; ++v) {
    std::vector<std::pair<unsigned long, unsigned long>> out;  // (other end, face)
    for (const auto& d : directed) {
      if (d.first.first == v) out.push_back({d.first.second, d.second.first});
    }
    if (out.empty()) continue;
    // Start at the outgoing edge with no face coming back along it, if any.
    unsigned long start = out[0].first;
    for (const auto& o : out) {
      if (!directed.count(Pair(o.first, v))) start = o.first;
    }
    unsigned long b = start;
    for (std::size_t guard = 0; guard <= out.size(); ++guard) {
      auto it = directed.find(Pair(v, b));
      if (it == directed.end()) {
        ring[v].push_back({edgeNo[Key(v, b)], gVemoNoElement, gVemoNoShort, b});
        break;
      }
      const unsigned long f = it->second.first;
      const unsigned short k = it->second.second;
      ring[v].push_back({edgeNo[Key(v, b)], f, k, b});
      const auto& face = mesh.Face[f];
      b = face[(k + face.size() - 1) % face.size()];
      if (b == start) break;
    }
  }

  std::vector<unsigned short> numConnect(numVertex);
  std::vector<char> hasCreaseChar(numVertex);
  std::vector<std::vector<unsigned short>> creaseRow(numVertex);
  for (unsigned long v = 0; v < numVertex; ++v) {
    numConnect[v] = ring[v].size();
    for (unsigned short k = 0; k < ring[v].size(); ++k) {
      if (creases.count(edgeEnds[ring[v][k].Edge])) creaseRow[v].push_back(k);
    }
    auto over = rows.find(v);
    if (over != rows.end()) creaseRow[v] = over->second;
  }
  std::unique_ptr<bool[]> hasCrease(new bool[numVertex + 1]);
  std::vector<unsigned short> creaseCounts;
  for (unsigned long v = 0; v < numVertex; ++v) {
    hasCrease[v] = !creaseRow[v].empty();
    if (hasCrease[v]) creaseCounts.push_back(creaseRow[v].size());
  }
  std::vector<unsigned short> numUnit(numFace);
  for (unsigned long f = 0; f < numFace; ++f) numUnit[f] = mesh.Face[f].size();
  std::unique_ptr<bool[]> hasSubType(new bool[numFace + 1]());
  src.Reset(numVertex, numConnect.data(), hasCrease.get(), creaseCounts.size(), creaseCounts.data(),
            edgeEnds.size(), numFace, numUnit.data(), hasSubType.get(), 0, nullptr);

  for (unsigned long v = 0; v < numVertex; ++v) {
    VemoTopoN_VertexOne& vertex = src.Vertex[v];
    vertex.Pos = mesh.Pos[v];
    vertex.CagePos = mesh.Pos[v];
    for (unsigned short k = 0; k < ring[v].size(); ++k) {
      const Conn& c = ring[v][k];
      VemoTopoN_Connect& to = vertex.Connect[k];
      to.EdgeNo = c.Edge;
      to.EdgeEnd = v < c.Other ? 0 : 1;
      to.SurfaceNo = c.Face;
      to.UnitNo = c.Corner;
      VemoTopoN_EdgeSide& side = src.Edge[c.Edge].Side[to.EdgeEnd];
      side.VertexNo = v;
      side.ConnectNo = k;
      side.SurfaceNo = c.Face;
      side.UnitNo = c.Corner;
      if (c.Face != gVemoNoElement) {
        VemoTopoN_SurfaceUnit& unit = src.Surface[c.Face].Unit[c.Corner];
        unit.VertexNo = v;
        unit.ConnectNo = k;
        unit.EdgeNo = c.Edge;
        unit.IsRevEdge = to.EdgeEnd != 0;
      }
    }
    for (unsigned short i = 0; i < creaseRow[v].size(); ++i) {
      vertex.CreaseEdConnect[i] = creaseRow[v][i];
    }
  }
  for (unsigned long e = 0; e < edgeEnds.size(); ++e) {
    src.Edge[e].IsSmooth = !creases.count(edgeEnds[e]);
    src.Edge[e].EdgeType = 0;
  }
  for (unsigned long f = 0; f < numFace; ++f) src.Surface[f].SurfaceType = 0;
}

// Builds the generation source as a client does: the face set with its crease pairs through
// the input accessors, then Input.
inline void Build(const Mesh& mesh, VemoElmObjSrcGen_Object& src) {
  VemoElmObjSrcIdxFaceSet_Object_IF input;
  shapes::Fill(mesh, input);
  VemoElmObjSrcGen_Object_IF gen;
  VemoExec().Input(input, gen);
  src.Reset(gen.Object());
  ASSERT_EQ(src.Vertex.NumVertex(), mesh.Pos.size());
  ASSERT_EQ(src.Surface.NumSurface(), mesh.Face.size());
}

// ---- Topology invariants -------------------------------------------------------------------

// Rings, edge sides, corner units and crease rows agree. With `ringOrderRows` the crease rows
// must list the non-smooth connections in ring order, otherwise as a set.
inline void ExpectInvariants(const VemoTopoN_Object& t, bool ringOrderRows = true) {
  unsigned long sumConnect = 0;
  for (unsigned long v = 0; v < t.Vertex.NumVertex(); ++v) {
    const VemoTopoN_VertexOne& vx = t.Vertex[v];
    const unsigned short m = vx.NumConnect;
    sumConnect += m;
    ASSERT_GT(m, 0u) << "vertex " << v;
    std::set<unsigned long> edges;
    std::vector<unsigned short> nonSmooth;
    for (unsigned short k = 0; k < m; ++k) {
      const VemoTopoN_Connect& c = vx.Connect[k];
      ASSERT_LT(c.EdgeNo, t.Edge.NumEdge());
      ASSERT_LE(c.EdgeEnd, 1);
      EXPECT_TRUE(edges.insert(c.EdgeNo).second) << "vertex " << v << " lists an edge twice";
      const VemoTopoN_EdgeSide& side = t.Edge[c.EdgeNo].Side[c.EdgeEnd];
      EXPECT_EQ(side.VertexNo, v);
      EXPECT_EQ(side.ConnectNo, k);
      EXPECT_EQ(side.SurfaceNo, c.SurfaceNo);
      EXPECT_EQ(side.UnitNo, c.UnitNo);
      if (!t.Edge[c.EdgeNo].IsSmooth) nonSmooth.push_back(k);
      if (c.SurfaceNo == gVemoNoElement) {
        EXPECT_EQ(k, m - 1) << "only the last connection of vertex " << v << " may close a fan";
        EXPECT_EQ(c.UnitNo, gVemoNoShort);
        continue;
      }
      ASSERT_LT(c.SurfaceNo, t.Surface.NumSurface());
      const VemoTopoN_SurfaceOne& s = t.Surface[c.SurfaceNo];
      ASSERT_LT(c.UnitNo, s.NumSurfaceVertex);
      const VemoTopoN_SurfaceUnit& u = s.Unit[c.UnitNo];
      EXPECT_EQ(u.VertexNo, v);
      EXPECT_EQ(u.ConnectNo, k);
      EXPECT_EQ(u.EdgeNo, c.EdgeNo);
      EXPECT_EQ(u.IsRevEdge, c.EdgeEnd != 0);
      // The next connection is the edge by which this surface arrives at the vertex.
      const VemoTopoN_SurfaceUnit& prev =
          s.Unit[(c.UnitNo + s.NumSurfaceVertex - 1) % s.NumSurfaceVertex];
      EXPECT_EQ(prev.EdgeNo, vx.Connect[(k + 1) % m].EdgeNo) << "ring order at vertex " << v;
    }
    if (vx.Connect[m - 1].SurfaceNo == gVemoNoElement) {
      // An open fan starts with the edge that has no surface on its other side.
      const VemoTopoN_Connect& c0 = vx.Connect[0];
      EXPECT_EQ(t.Edge[c0.EdgeNo].Side[1 - c0.EdgeEnd].SurfaceNo, gVemoNoElement);
    }
    std::vector<unsigned short> row(vx.CreaseEdConnect, vx.CreaseEdConnect + vx.NumCreaseEdConnect);
    if (!ringOrderRows) std::sort(row.begin(), row.end());
    EXPECT_EQ(row, nonSmooth) << "crease row of vertex " << v;
    EXPECT_EQ(vx.CreaseEdConnect == nullptr, vx.NumCreaseEdConnect == 0);
  }
  EXPECT_EQ(sumConnect, 2 * t.Edge.NumEdge());
  for (unsigned long e = 0; e < t.Edge.NumEdge(); ++e) {
    const VemoTopoN_EdgeOne& ed = t.Edge[e];
    ASSERT_LT(ed.Side[0].VertexNo, t.Vertex.NumVertex());
    ASSERT_LT(ed.Side[1].VertexNo, t.Vertex.NumVertex());
    EXPECT_NE(ed.Side[0].VertexNo, ed.Side[1].VertexNo);
    EXPECT_FALSE(ed.Side[0].SurfaceNo == gVemoNoElement && ed.Side[1].SurfaceNo == gVemoNoElement);
  }
  for (unsigned long f = 0; f < t.Surface.NumSurface(); ++f) {
    const VemoTopoN_SurfaceOne& s = t.Surface[f];
    for (unsigned short j = 0; j < s.NumSurfaceVertex; ++j) {
      const VemoTopoN_SurfaceUnit& u = s.Unit[j];
      ASSERT_LT(u.VertexNo, t.Vertex.NumVertex()) << "surface " << f << " unit " << j;
      const VemoTopoN_EdgeOne& ed = t.Edge[u.EdgeNo];
      EXPECT_EQ(ed.Side[u.IsRevEdge ? 1 : 0].VertexNo, u.VertexNo);
      EXPECT_EQ(ed.Side[u.IsRevEdge ? 0 : 1].VertexNo,
                s.Unit[(j + 1) % s.NumSurfaceVertex].VertexNo);
      EXPECT_EQ(ed.Side[u.IsRevEdge ? 1 : 0].SurfaceNo, f);
    }
  }
}

// End 0 of every edge is its lower-numbered vertex (the generation source and the cage).
inline void ExpectLowEnd0(const VemoTopoN_Object& t) {
  for (unsigned long e = 0; e < t.Edge.NumEdge(); ++e) {
    EXPECT_LT(t.Edge[e].Side[0].VertexNo, t.Edge[e].Side[1].VertexNo) << "edge " << e;
  }
}

}  // namespace subdivtest
