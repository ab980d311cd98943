// Cages shared by the benchmarks (a quad torus, a creased cube, an irregular torus with
// triangles, pentagons and vertices of valence 3, 5 and 6) and their copy into an input mesh.
#pragma once

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "elements/VemoElmObjSrcIdxFaceSet_Access.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "foundation/VemoVec3.h"

namespace bench {

// A polygon cage: positions, faces of any size (their corners one face after the other) and
// crease pairs.
struct Cage {
  std::vector<VemoVec3> pos;
  std::vector<unsigned short> faceSize;
  std::vector<unsigned long> corner;
  std::vector<std::array<unsigned long, 2>> crease;

  unsigned long NumFace() const { return static_cast<unsigned long>(faceSize.size()); }
  void AddFace(std::initializer_list<unsigned long> corners) {
    faceSize.push_back(static_cast<unsigned short>(corners.size()));
    corner.insert(corner.end(), corners.begin(), corners.end());
  }
};

// The torus with radii 3 and 1 cut into m quads around the big circle and n around the tube;
// vertex (i, j) is number i * n + j.
inline Cage Torus(unsigned long m, unsigned long n) {
  Cage c;
  const double pi = std::acos(-1.0);
  for (unsigned long i = 0; i < m; ++i) {
    for (unsigned long j = 0; j < n; ++j) {
      const double a = 2 * pi * i / m, b = 2 * pi * j / n;
      c.pos.push_back(
          VemoVec3((3 + std::cos(b)) * std::cos(a), (3 + std::cos(b)) * std::sin(a), std::sin(b)));
    }
  }
  for (unsigned long i = 0; i < m; ++i) {
    for (unsigned long j = 0; j < n; ++j) {
      const unsigned long i1 = (i + 1) % m, j1 = (j + 1) % n;
      c.AddFace({i * n + j, i1 * n + j, i1 * n + j1, i * n + j1});
    }
  }
  return c;
}

// The surface of the cube [-1, 1]^3 cut into k x k quads per side, its 12 edges creased.
inline Cage CreasedCube(unsigned long k) {
  Cage c;
  std::vector<std::array<long, 3>> grid;  // integer coordinates 0..k, for welding
  auto vertexAt = [&](long x, long y, long z) {
    for (unsigned long v = 0; v < grid.size(); ++v) {
      if (grid[v][0] == x && grid[v][1] == y && grid[v][2] == z) return v;
    }
    grid.push_back({x, y, z});
    c.pos.push_back(VemoVec3(2.0 * x / k - 1, 2.0 * y / k - 1, 2.0 * z / k - 1));
    return static_cast<unsigned long>(grid.size() - 1);
  };
  const long K = static_cast<long>(k);
  // Each side: a fixed axis at 0 or k, two running axes, ordered so the quads face outwards.
  for (int axis = 0; axis < 3; ++axis) {
    for (long side : {0L, K}) {
      const int a = (axis + 1) % 3, b = (axis + 2) % 3;
      for (long i = 0; i < K; ++i) {
        for (long j = 0; j < K; ++j) {
          std::array<unsigned long, 4> q;
          const long du[4] = {0, 1, 1, 0}, dv[4] = {0, 0, 1, 1};
          for (int t = 0; t < 4; ++t) {
            long p[3];
            p[axis] = side;
            p[a] = i + du[t];
            p[b] = j + dv[t];
            q[t] = vertexAt(p[0], p[1], p[2]);
          }
          if (side == 0) std::swap(q[1], q[3]);
          c.AddFace({q[0], q[1], q[2], q[3]});
        }
      }
    }
  }
  // Crease pairs along the cube edges: neighbouring grid vertices with two coordinates at 0 or k.
  auto onRim = [&](long x) { return x == 0 || x == K; };
  for (unsigned long v = 0; v < grid.size(); ++v) {
    for (int axis = 0; axis < 3; ++axis) {
      const int a = (axis + 1) % 3, b = (axis + 2) % 3;
      if (!onRim(grid[v][a]) || !onRim(grid[v][b]) || grid[v][axis] == K) continue;
      std::array<long, 3> w = grid[v];
      ++w[axis];
      c.crease.push_back({v, vertexAt(w[0], w[1], w[2])});
    }
  }
  return c;
}

// A 40 x 24 quad torus made irregular in 60 blocks of 4 x 4 cells, one cell pattern per block
// in turn: a quad split into two triangles (two vertices of valence 5); a quad split into two
// triangles, one of them merged with the quad below into a pentagon (a vertex of valence 3, one
// of valence 5); two diagonal neighbours split through their shared corner (valence 6); nothing.
// 1,005 faces: 105 triangles, 15 pentagons, the rest quads.
inline Cage Irregular() {
  const unsigned long m = 40, n = 24;
  Cage c = Torus(m, n);
  c.faceSize.clear();
  c.corner.clear();
  auto V = [&](unsigned long i, unsigned long j) { return (i % m) * n + (j % n); };
  std::vector<char> done(m * n, 0);
  auto split = [&](unsigned long i, unsigned long j) {
    c.AddFace({V(i, j), V(i + 1, j), V(i + 1, j + 1)});
    c.AddFace({V(i, j), V(i + 1, j + 1), V(i, j + 1)});
    done[V(i, j)] = 1;
  };
  for (unsigned long bi = 0; bi < m / 4; ++bi) {
    for (unsigned long bj = 0; bj < n / 4; ++bj) {
      const unsigned long i = 4 * bi + 1, j = 4 * bj + 1;
      switch ((bi + bj) % 4) {
        case 0:
          split(i, j);
          break;
        case 1:
          c.AddFace({V(i, j - 1), V(i + 1, j - 1), V(i + 1, j), V(i + 1, j + 1), V(i, j)});
          c.AddFace({V(i, j), V(i + 1, j + 1), V(i, j + 1)});
          done[V(i, j)] = done[V(i, j - 1)] = 1;
          break;
        case 2:
          split(i, j);
          split(i + 1, j + 1);
          break;
        default:
          break;
      }
    }
  }
  for (unsigned long i = 0; i < m; ++i) {
    for (unsigned long j = 0; j < n; ++j) {
      if (!done[V(i, j)]) c.AddFace({V(i, j), V(i + 1, j), V(i + 1, j + 1), V(i, j + 1)});
    }
  }
  return c;
}

// The cage into an input mesh, through the client accessors.
inline void Fill(const Cage& c, VemoElmObjSrcIdxFaceSet_Object_IF& mesh) {
  const unsigned long numCrease = c.crease.size();
  VemoElmObjSrcIdxFaceSet_Object_Access(mesh).Reset(c.pos.size(), c.NumFace(), c.faceSize.data(), 0,
                                                    &numCrease);
  VemoElmObjSrcIdxFaceSet_Vertex_Access vertex(mesh);
  for (unsigned long v = 0; v < c.pos.size(); ++v) vertex.Set(v) = c.pos[v];
  VemoElmObjSrcIdxFaceSet_Surface_Access surface(mesh);
  unsigned long k = 0;
  for (unsigned long s = 0; s < c.NumFace(); ++s) {
    for (unsigned short t = 0; t < c.faceSize[s]; ++t) surface.Set(s, t) = c.corner[k++];
  }
  VemoElmObjSrcIdxFaceSet_CreaseEdge_Access pairs(mesh);
  for (unsigned long e = 0; e < c.crease.size(); ++e) {
    pairs.Set(e, 0) = c.crease[e][0];
    pairs.Set(e, 1) = c.crease[e][1];
  }
}

}  // namespace bench
