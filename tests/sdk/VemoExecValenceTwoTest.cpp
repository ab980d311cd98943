// Cages with a vertex where only two faces meet (valence two: a vertex added on an edge between
// two faces), from Input to Output_DstShare at levels 1 to 8. The two faces share that vertex
// and the points of both of its edges as they share any other edge: welded by position bits the
// output is closed with the cage's Euler characteristic, and where no edge is a crease (one
// output vertex per point) every triangle edge has its twin by output index and no two output
// vertices lie at one point. No two triangles are the same (as sets of welded corners), and every
// normal is a unit vector facing like the triangles that use it. Flat cages folded back over
// themselves at such a vertex keep, for each face, normals that face its own way.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "elements/VemoElmObjDstIdxFaceShare_Access.h"
#include "elements/VemoElmObjDstTess_Object.h"
#include "elements/VemoElmObjSrcGen_Access.h"
#include "foundation/VemoConst.h"
#include "sdk/VemoSDK_Enable.h"
#include "shapes/VemoTestRun.h"
#include "shapes/VemoTestShapes.h"

namespace {

using shapes::Shape;
using Edge = std::pair<unsigned long, unsigned long>;

double Dot(const VemoVec3& a, const VemoVec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
VemoVec3 Cross(const VemoVec3& a, const VemoVec3& b) {
  return VemoVec3(a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]);
}

// The directed edges of the triangles with their corners renamed by id, and the first of them
// that has no twin running the other way as often ("" when none).
std::string FirstWithoutTwin(const std::vector<std::array<unsigned long, 3>>& tri,
                             const std::vector<unsigned long>& id, unsigned long& numEdge) {
  std::map<Edge, long> directed;
  for (const auto& t : tri) {
    for (int k = 0; k < 3; ++k) ++directed[{id[t[k]], id[t[(k + 1) % 3]]}];
  }
  std::set<Edge> undirected;
  std::string found;
  for (const auto& [e, n] : directed) {
    undirected.insert({std::min(e.first, e.second), std::max(e.first, e.second)});
    const auto back = directed.find({e.second, e.first});
    if (found.empty() && (back == directed.end() || back->second != n)) {
      found = std::to_string(e.first) + " -> " + std::to_string(e.second);
    }
  }
  numEdge = undirected.size();
  return found;
}

class ValenceTwo : public ::testing::TestWithParam<Shape> {};

TEST_P(ValenceTwo, SharedLikeAnyEdgeAtEveryLevel) {
  const Shape& cage = GetParam();
  const VemoSDK_Enable enable;
  shapes::Pipeline run(cage);
  ASSERT_EQ(VemoElmObjSrcGen_Vertex_Access(run.gen).NumVertex(), cage.Pos.size())
      << "Input copied a vertex";
  for (unsigned char level = 1; level <= 8; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    run.Run(level);
    const VemoElmObjDstIdxFaceShare_Vertex_Access vertex(run.out);
    const VemoElmObjDstIdxFaceShare_Surface_Access surface(run.out);
    std::vector<std::array<unsigned long, 3>> tri;
    for (unsigned long f = 0; f < surface.NumSurface(); ++f) {
      tri.push_back({surface.GetSurfaceVertexNo(f, 0), surface.GetSurfaceVertexNo(f, 1),
                     surface.GetSurfaceVertexNo(f, 2)});
    }
    ASSERT_FALSE(tri.empty());

    // Output vertices welded by their position bits, and by their own index.
    std::map<std::array<double, 3>, unsigned long> weld;
    std::vector<unsigned long> welded(vertex.NumVertex()), own(vertex.NumVertex());
    for (unsigned long v = 0; v < vertex.NumVertex(); ++v) {
      const VemoVec3 p = vertex.GetPos(v);
      welded[v] = weld.emplace(std::array<double, 3>{p[0], p[1], p[2]}, weld.size()).first->second;
      own[v] = v;
    }
    unsigned long numEdge = 0;
    ASSERT_EQ(FirstWithoutTwin(tri, welded, numEdge), "") << "welded edge without its twin";
    EXPECT_EQ(long(weld.size()) - long(numEdge) + long(tri.size()), cage.Euler);
    if (cage.Crease.empty()) {
      EXPECT_EQ(weld.size(), vertex.NumVertex()) << "two output vertices at one point";
      EXPECT_EQ(FirstWithoutTwin(tri, own, numEdge), "") << "edge without its twin by index";
    }

    std::set<std::array<unsigned long, 3>> corners;
    for (const auto& t : tri) {
      std::array<unsigned long, 3> c = {welded[t[0]], welded[t[1]], welded[t[2]]};
      std::sort(c.begin(), c.end());
      EXPECT_TRUE(corners.insert(c).second)
          << "triangle " << t[0] << " " << t[1] << " " << t[2] << " appears twice";
    }

    for (unsigned long v = 0; v < vertex.NumVertex(); ++v) {
      ASSERT_NEAR(vertex.GetNormal(v).Length(), 1.0, 1e-12) << "vertex " << v;
    }
    for (const auto& t : tri) {
      const VemoVec3 n = Cross(vertex.GetPos(t[1]) - vertex.GetPos(t[0]),
                               vertex.GetPos(t[2]) - vertex.GetPos(t[0]));
      for (unsigned long v : t) {
        EXPECT_GT(Dot(vertex.GetNormal(v), n), 0.0) << "vertex " << v << " against its triangle";
      }
    }
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Cages, ValenceTwo, ::testing::ValuesIn(shapes::ValenceTwoCages()),
                         [](const auto& info) { return info.param.Name; });

// Flat cages folded back over themselves where a valence-two vertex is shared by faces that face
// opposite ways. Each face's triangles must keep normals of their own there, as at any other
// fold: every normal is a unit vector facing like the side (the vector area of the cage corners)
// of every face whose triangles use it. The cages: shapes::FoldPentagon (a flat pentagon with a
// triangle folded back over it at the valence-two vertex 4) and the sheet below.

// A flat row of three quads with two quad flaps folded back over it: one over the first quad,
// sharing both edges of its corner 0 (valence two), and one hinged on the edge 2-3 over the last
// quad (its vertices keep three and four edges).
Shape SheetWithFoldedFlaps() {
  Shape m;
  m.Name = "SheetWithFoldedFlaps";
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) m.Pos.push_back(VemoVec3(x, y, 0));
  m.Pos.push_back(VemoVec3(0.7, 0.7, 0));
  m.Pos.push_back(VemoVec3(2.1, 0.7, 0));
  m.Pos.push_back(VemoVec3(2.9, 0.7, 0));
  m.Face = {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {1, 0, 4, 8}, {3, 2, 9, 10}};
  m.Euler = 1;
  m.BoundaryLoops = 1;
  return m;
}

// The surfaces whose points use each output vertex: corners through their sector normals, side
// points through the normal line of their side, grids, inner edges and origins.
std::vector<std::set<unsigned long>> Owners(const VemoElmObjDstTess_Object& tess,
                                            unsigned long numOut) {
  std::vector<std::set<unsigned long>> owner(numOut);
  const auto own = [&](unsigned long no, unsigned long s) {
    if (no < numOut) owner[no].insert(s);
  };
  for (unsigned long s = 0; s < tess.Surface.NumSurface(); ++s) {
    const VemoElmObjDstTess_SurfaceOne& one = tess.Surface[s];
    for (unsigned short k = 0; k < one.NumSurfaceVertex; ++k) {
      const VemoElmObjDstTess_SurfaceUnit& unit = one.Unit[k];
      own(tess.Vertex[unit.VertexNo].Normal[unit.NormalIndex].NormalNo, s);
    }
    for (unsigned short g = 0; g < one.NumInnerTess; ++g) {
      const VemoElmObjDstTess_SurfaceInnerTess& grid = one.InnerTess[g];
      for (int i = 0; i < grid.NumU * grid.NumV; ++i) own(grid.Pos[i].NormalNo, s);
    }
    for (unsigned short g = 0; g < one.NumInnerEdge; ++g) {
      for (int i = 0; i < one.InnerEdge[g].NumPos; ++i) own(one.InnerEdge[g].Pos[i].NormalNo, s);
    }
    if (one.Org != nullptr) own(one.Org->NormalNo, s);
  }
  for (unsigned long e = 0; e < tess.Edge.NumEdge(); ++e) {
    const VemoElmObjDstTess_EdgeOne& edge = tess.Edge[e];
    for (unsigned char side = 0; side < 2; ++side) {
      const unsigned long s = edge.Side[side].SurfaceNo;
      if (s == gVemoNoElement) continue;
      const VemoElmObjDstTess_EdgeNormal* line = edge.Line[edge.NumLine == 2 ? side : 0];
      for (int i = 0; i + 1 < edge.TessLevel; ++i) own(line[i].NormalNo, s);
    }
  }
  return owner;
}

// The vector area of a cage face's corners.
VemoVec3 Side(const Shape& cage, const std::vector<unsigned long>& face) {
  VemoVec3 area(0, 0, 0);
  for (size_t k = 1; k + 1 < face.size(); ++k) {
    area += Cross(cage.Pos[face[k]] - cage.Pos[face[0]], cage.Pos[face[k + 1]] - cage.Pos[face[0]]);
  }
  return area;
}

class ValenceTwoFold : public ::testing::TestWithParam<Shape> {};

TEST_P(ValenceTwoFold, EveryNormalFollowsTheFaceItBelongsTo) {
  const Shape& cage = GetParam();
  const VemoSDK_Enable enable;
  shapes::Pipeline run(cage);
  for (unsigned char level : {1, 2, 3, 8}) {
    SCOPED_TRACE("level " + std::to_string(level));
    run.Run(level);
    const VemoElmObjDstIdxFaceShare_Vertex_Access vertex(run.out);
    const VemoElmObjDstTess_Object& tess = run.tess.Object();
    ASSERT_EQ(tess.Surface.NumSurface(), cage.Face.size());
    const std::vector<std::set<unsigned long>> owner = Owners(tess, vertex.NumVertex());
    int bad = 0;
    for (unsigned long v = 0; v < vertex.NumVertex() && bad < 5; ++v) {
      const VemoVec3& n = vertex.GetNormal(v);
      ASSERT_FALSE(owner[v].empty()) << "vertex " << v << " belongs to no face";
      const bool unit = std::fabs(n.Length() - 1.0) < 1e-12;
      bad += !unit;
      EXPECT_TRUE(unit) << "vertex " << v << " normal of length " << n.Length();
      for (unsigned long s : owner[v]) {
        const bool like = Dot(n, Side(cage, cage.Face[s])) > 0.0;
        bad += !like;
        EXPECT_TRUE(like) << "vertex " << v << " faces against face " << s;
      }
    }
    // Each triangle lies in the faces that all three corners belong to; a triangle turned more
    // than 135 degrees from such a face's side lies in a folded layer of its limit surface (its
    // positions fold there) and is not judged.
    const VemoElmObjDstIdxFaceShare_Surface_Access surface(run.out);
    for (unsigned long t = 0; t < surface.NumSurface() && bad < 5; ++t) {
      unsigned long c[3];
      for (unsigned long k = 0; k < 3; ++k) c[k] = surface.GetSurfaceVertexNo(t, k);
      const VemoVec3 area = Cross(vertex.GetPos(c[1]) - vertex.GetPos(c[0]),
                                  vertex.GetPos(c[2]) - vertex.GetPos(c[0]));
      bool inFace = false;
      for (unsigned long s : owner[c[0]]) {
        if (owner[c[1]].count(s) == 0 || owner[c[2]].count(s) == 0) continue;
        inFace = true;
        const VemoVec3 side = Side(cage, cage.Face[s]);
        if (Dot(area, side) < -std::sqrt(0.5) * area.Length() * side.Length()) continue;
        for (unsigned long v : c) {
          const bool like = Dot(vertex.GetNormal(v), area) > 0.0;
          bad += !like;
          EXPECT_TRUE(like) << "vertex " << v << " against triangle " << t;
        }
      }
      EXPECT_TRUE(inFace) << "triangle " << t << " in no face";
    }
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(FlatCages, ValenceTwoFold,
                         ::testing::Values(shapes::FoldPentagon(), SheetWithFoldedFlaps()),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
