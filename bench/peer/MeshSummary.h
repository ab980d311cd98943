// MeshSummary: the counts and sanity figures of one shared-vertex triangle mesh with normals
// (vertex and triangle counts, worst normal length error, corner numbers out of range, unused
// vertices, edges used by one or by more than two triangles, bounding box), so the two sides of the
// peer benchmark can be compared.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

struct MeshSummary {
  unsigned long numVertex = 0;
  unsigned long numTriangle = 0;
  double maxNormalError = 0;       // largest | |n| - 1 |
  unsigned long badCorner = 0;     // triangle corners naming no vertex
  unsigned long unusedVertex = 0;  // vertices no triangle uses
  unsigned long openEdge = 0;      // vertex pairs that one triangle uses (cuts at creases)
  unsigned long crowdedEdge = 0;   // vertex pairs that more than two triangles use
  double lo[3] = {0, 0, 0};
  double hi[3] = {0, 0, 0};

  // pos(v) and normal(v) give three doubles; corner(t, k) the vertex of corner k of triangle t.
  template <class Pos, class Normal, class Corner>
  static MeshSummary Of(unsigned long numVertex, unsigned long numTriangle, Pos pos, Normal normal,
                        Corner corner) {
    MeshSummary s;
    s.numVertex = numVertex;
    s.numTriangle = numTriangle;
    for (int a = 0; a < 3; ++a) {
      s.lo[a] = numVertex ? HUGE_VAL : 0;
      s.hi[a] = numVertex ? -HUGE_VAL : 0;
    }
    for (unsigned long v = 0; v < numVertex; ++v) {
      const double* p = pos(v);
      const double* n = normal(v);
      for (int a = 0; a < 3; ++a) {
        s.lo[a] = std::min(s.lo[a], p[a]);
        s.hi[a] = std::max(s.hi[a], p[a]);
      }
      const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
      s.maxNormalError = std::max(s.maxNormalError, std::fabs(len - 1));
    }
    std::vector<char> used(numVertex, 0);
    std::vector<std::pair<unsigned long, unsigned long>> edges;
    edges.reserve(3 * numTriangle);
    for (unsigned long t = 0; t < numTriangle; ++t) {
      for (int k = 0; k < 3; ++k) {
        const unsigned long v = corner(t, k), w = corner(t, (k + 1) % 3);
        if (v < numVertex) {
          used[v] = 1;
        } else {
          ++s.badCorner;
        }
        edges.emplace_back(std::min(v, w), std::max(v, w));
      }
    }
    s.unusedVertex = static_cast<unsigned long>(std::count(used.begin(), used.end(), 0));
    std::sort(edges.begin(), edges.end());
    for (size_t i = 0; i < edges.size();) {
      size_t j = i + 1;
      while (j < edges.size() && edges[j] == edges[i]) ++j;
      s.openEdge += j - i == 1;
      s.crowdedEdge += j - i > 2;
      i = j;
    }
    return s;
  }

  // The largest difference between the bounding boxes of two meshes.
  static double BoxDistance(const MeshSummary& a, const MeshSummary& b) {
    double d = 0;
    for (int k = 0; k < 3; ++k) {
      d = std::max(d, std::fabs(a.lo[k] - b.lo[k]));
      d = std::max(d, std::fabs(a.hi[k] - b.hi[k]));
    }
    return d;
  }
};
