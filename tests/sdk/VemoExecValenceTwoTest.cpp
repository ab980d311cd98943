// Cages with a vertex where only two faces meet (valence two: a vertex added on an edge between
// two faces), from Input to Output_DstShare at levels 1 to 8. The two faces share that vertex
// and the points of both of its edges as they share any other edge: welded by position bits the
// output is closed with the cage's Euler characteristic, and where no edge is a crease (one
// output vertex per point) every triangle edge has its twin by output index and no two output
// vertices lie at one point. No two triangles are the same (as sets of welded corners), and every
// normal is a unit vector facing like the triangles that use it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "elements/VemoElmObjDstIdxFaceShare_Access.h"
#include "elements/VemoElmObjSrcGen_Access.h"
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

}  // namespace
