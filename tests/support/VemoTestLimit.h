// LimitSurface: the Catmull-Clark limit of a cage with sharp creases, independent of the
// library: the cage subdivided a few rounds by RefMesh, every vertex of the last level moved to
// its limit point with the exact limit masks, with limit normals at every face corner (tangent
// masks at smooth vertices, area-weighted per sector at creases, corners and boundaries); the
// distance of any point to it and the limit normal there.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "foundation/VemoVec3.h"
#include "foundation/VemoVecOp.h"
#include "shapes/VemoTestShapes.h"
#include "support/VemoTestCompare.h"
#include "support/VemoTestRefMesh.h"
#include "support/VemoTestTriangleTree.h"

namespace vemotest {

class LimitSurface {
 public:
  // A point of the limit mesh: its distance to the query point, where it is, the limit normal
  // there (interpolated over the triangle from its corners, so on a crease from the face it
  // lies on) and the triangle.
  struct Point {
    double Distance = 0.0;
    VemoVec3 Pos = VemoVec3(0, 0, 0), Normal = VemoVec3(0, 0, 0);
    unsigned long Triangle = 0;
  };

  // `rounds` 0 takes as many rounds as keep the last level within kMaxQuads, from 2 to 8: on a
  // cage of a few faces the flat triangles then lie within 2e-5 of the diagonal of the limit.
  explicit LimitSurface(const shapes::Shape& cage, int rounds = 0)
      : m_Diagonal(2.0 * cage.Size()), m_Tree({}, {}), m_CreaseTree({}, {}) {
    shapes::Shape clean = Cleaned(cage);
    unsigned long quads = 0;
    for (const auto& f : clean.Face) quads += f.size();
    m_Rounds = rounds;
    if (m_Rounds <= 0) {
      m_Rounds = 8;
      while (m_Rounds > 2 && double(quads) * std::pow(4.0, m_Rounds - 1) > kMaxQuads) --m_Rounds;
    }
    RefMesh level(std::move(clean));
    for (int r = 0; r < m_Rounds; ++r) level = level.Step();
    Finish(level);
  }

  static constexpr double kMaxQuads = 1.5e6;

  int Rounds() const { return m_Rounds; }
  // The diagonal of the cage's bounding box.
  double Diagonal() const { return m_Diagonal; }
  // Limit points of the vertices of the last level, numbered as RefMesh numbers them.
  const std::vector<VemoVec3>& Pos() const { return m_Tree.Pos(); }
  // The limit normal of vertex v (of one of its sectors on a crease or corner).
  const VemoVec3& VertexNormal(unsigned long v) const { return m_Normal[v]; }
  // Vertex v has two or more crease edges: its normal depends on the face it is seen from.
  bool OnCrease(unsigned long v) const { return m_OnCrease[v] != 0; }
  unsigned long NumTriangle() const { return m_Tree.Triangles().size(); }
  const TriangleTree::Corners& Triangle(unsigned long t) const { return m_Tree.Triangles()[t]; }
  bool TouchesCrease(unsigned long t) const {
    for (unsigned v : Triangle(t)) {
      if (OnCrease(v)) return true;
    }
    return false;
  }

  Point Nearest(const VemoVec3& p) const { return Make(m_Tree.Nearest(p)); }
  double Distance(const VemoVec3& p) const { return m_Tree.Nearest(p).Distance; }
  // The nearest point of triangle t to p.
  Point OnTriangle(unsigned long t, const VemoVec3& p) const { return Make(m_Tree.Closest(t, p)); }

  // The limit point for p seen from the side that `facing` points to (the area vector of the
  // faces around p, whose root is their length scale w): `nearest` itself away from creases;
  // near a crease the point of the triangles at the crease or `nearest` whose distance plus
  // w (1 - cosine of its normal to `facing`) is least, so that of the sheets meeting at a crease
  // the one facing like the faces is taken even where it lies a little farther.
  Point FacingSide(const Point& nearest, const VemoVec3& p, const VemoVec3& facing) const {
    const double w = std::sqrt(facing.Length());
    if (m_CreaseTri.empty() || !(w > 0)) return nearest;
    const double radius = nearest.Distance + 2.0 * w;
    if (m_CreaseTree.Nearest(p).Distance > radius) return nearest;
    m_Near.clear();
    m_CreaseTree.Within(p, radius, m_Near);
    const VemoVec3 toward = facing / facing.Length();
    auto score = [&](const Point& at) {
      return at.Distance + w * (1.0 - VemoVecOp::Dot(at.Normal, toward));
    };
    Point best = nearest;
    double bestScore = score(nearest);
    for (unsigned long t : m_Near) {
      const Point at = OnTriangle(m_CreaseTri[t], p);
      const double sc = score(at);
      if (sc < bestScore) best = at, bestScore = sc;
    }
    return best;
  }

  // The cage without repeated neighbouring corners, faces of fewer than three corners and
  // creases from a vertex to itself: what the limit of such a face set is taken of.
  static shapes::Shape Cleaned(const shapes::Shape& cage) {
    shapes::Shape out;
    out.Name = cage.Name;
    out.Pos = cage.Pos;
    for (const auto& f : cage.Face) {
      std::vector<unsigned long> face;
      for (std::size_t k = 0; k < f.size(); ++k) {
        if (f[k] != f[(k + 1) % f.size()]) face.push_back(f[k]);
      }
      if (face.size() >= 3) out.Face.push_back(face);
    }
    for (const auto& c : cage.Crease) {
      if (c[0] != c[1]) out.Crease.push_back(c);
    }
    return out;
  }

 private:
  static VemoVec3 Unit(const VemoVec3& v) {
    const double len = v.Length();
    return len > 0 && std::isfinite(len) ? v / len : VemoVec3(0, 0, 0);
  }

  Point Make(const TriangleTree::Hit& h) const {
    Point p;
    p.Distance = h.Distance;
    p.Pos = h.Point;
    p.Triangle = h.Triangle;
    if (h.Triangle >= m_TriNormal.size()) return p;
    VemoVec3 n(0, 0, 0);
    for (int k = 0; k < 3; ++k)
      n += VemoVecOp::Scale(m_Normal[m_TriNormal[h.Triangle][k]], h.Weight[k]);
    p.Normal = Unit(n);
    return p;
  }

  // The tangents of a smooth vertex of valence n from its ring in rotation order: edge
  // neighbours e_i, diagonal neighbours f_i (between e_i and e_i+1); the cross product of the
  // two eigen-tangents t1 = sum A_n cos(2 pi i / n) e_i + (cos(2 pi i / n) + cos(2 pi (i + 1)
  // / n)) f_i and t2 the same with sines, A_n = 1 + cos(2 pi / n) + cos(pi / n)
  // sqrt(2 (9 + cos(2 pi / n))).
  static VemoVec3 SmoothNormal(const std::vector<VemoVec3>& e, const std::vector<VemoVec3>& f) {
    const std::size_t n = e.size();
    const double step = 2.0 * kPi / double(n);
    const double a =
        1.0 + std::cos(step) + std::cos(step / 2) * std::sqrt(2.0 * (9.0 + std::cos(step)));
    VemoVec3 t1(0, 0, 0), t2(0, 0, 0);
    for (std::size_t i = 0; i < n; ++i) {
      const double c0 = std::cos(step * double(i)), c1 = std::cos(step * double(i + 1));
      const double s0 = std::sin(step * double(i)), s1 = std::sin(step * double(i + 1));
      t1 += VemoVecOp::Scale(e[i], a * c0) + VemoVecOp::Scale(f[i], c0 + c1);
      t2 += VemoVecOp::Scale(e[i], a * s0) + VemoVecOp::Scale(f[i], s0 + s1);
    }
    return Unit(VemoVecOp::Cross(t1, t2));
  }

  // The limit point (relative to the vertex) and normal of a dart from its ring relative to it
  // (edge neighbours e_i, diagonal ones f_i, crease[i] on the edge to e_i): the ring is
  // subdivided on by the same rules, re-centred on its vertex and doubled every round (the
  // rules commute with both), until the smooth mask is exact to rounding; the normal is then
  // the area-weighted normal of the ring's quads.
  static VemoVec3 DartRing(std::vector<VemoVec3> e, std::vector<VemoVec3> f,
                           const std::vector<unsigned char>& crease, VemoVec3& normal) {
    const std::size_t n = e.size();
    VemoVec3 origin(0, 0, 0);
    double scale = 1.0;
    std::vector<VemoVec3> fp(n), ep(n);
    for (int round = 0; round < 60; ++round) {
      VemoVec3 sum(0, 0, 0);
      for (std::size_t i = 0; i < n; ++i) {
        fp[i] = (e[i] + f[i] + e[(i + 1) % n]) / 4.0;
        sum += e[i] + fp[i];
      }
      for (std::size_t i = 0; i < n; ++i)
        ep[i] = crease[i] ? e[i] / 2.0 : (e[i] + fp[(i + n - 1) % n] + fp[i]) / 4.0;
      const VemoVec3 vp = sum / double(n * n);
      origin += vp / scale;
      scale *= 2.0;
      for (std::size_t i = 0; i < n; ++i) {
        e[i] = VemoVecOp::Scale(ep[i] - vp, 2.0);
        f[i] = VemoVecOp::Scale(fp[i] - vp, 2.0);
      }
    }
    VemoVec3 mask(0, 0, 0), sumNormal(0, 0, 0);
    for (std::size_t i = 0; i < n; ++i) {
      mask += VemoVecOp::Scale(e[i], 4.0) + f[i];
      sumNormal += VemoVecOp::Cross(f[i], e[(i + 1) % n] - e[i]);
    }
    normal = Unit(sumNormal);
    return origin + mask / (double(n) * (double(n) + 5.0) * scale);
  }

  // Limit points, corner normals and the triangles of the last level (all quads).
  void Finish(const RefMesh& level) {
    const std::vector<VemoVec3>& ctrl = level.M.Pos;
    const auto& quads = level.M.Face;
    const unsigned long nV = ctrl.size(), nQ = quads.size();
    const RefMesh::Around at = level.Neighbours();

    // The corners (4 q + k) at every vertex.
    std::vector<unsigned long> start(nV + 1, 0), corner(4 * nQ);
    for (const auto& q : quads) {
      for (unsigned long v : q) ++start[v + 1];
    }
    for (unsigned long v = 0; v < nV; ++v) start[v + 1] += start[v];
    {
      std::vector<unsigned long> fill(start.begin(), start.end() - 1);
      for (unsigned long q = 0; q < nQ; ++q) {
        for (int k = 0; k < 4; ++k) corner[fill[quads[q][k]]++] = 4 * q + k;
      }
    }
    // Around corner c of quad q at v the face runs v, in, diagonal, out.
    auto in = [&](unsigned long c) { return quads[c / 4][(c % 4 + 1) % 4]; };
    auto diag = [&](unsigned long c) { return quads[c / 4][(c % 4 + 2) % 4]; };
    auto out = [&](unsigned long c) { return quads[c / 4][(c % 4 + 3) % 4]; };
    // The corners of a closed fan in rotation order; false for an open or pinched fan.
    std::vector<unsigned long> ring;
    auto closedRing = [&](unsigned long v) {
      const unsigned long first = start[v], n = start[v + 1] - first;
      if (n == 0 || at.NumNbr[v] != n) return false;
      ring.assign(1, corner[first]);
      for (unsigned long i = 1; i < n; ++i) {
        unsigned long next = ~0ul;
        for (unsigned long j = first; j < first + n; ++j) {
          if (in(corner[j]) == out(ring.back())) next = corner[j];
        }
        if (next == ~0ul) return false;
        ring.push_back(next);
      }
      return in(ring[0]) == out(ring.back());
    };

    // Limit masks: (n^2 v + 4 sum e_i + sum f_i) / (n (n + 5)) off creases, (a + 4 v + b) / 6
    // on a crease, v at a corner. A dart's limit and normal come from its ring subdivided on.
    std::vector<VemoVec3> diagonal(nV, VemoVec3(0, 0, 0));
    for (const auto& q : quads) {
      for (int k = 0; k < 4; ++k) diagonal[q[k]] += ctrl[q[(k + 2) % 4]];
    }
    std::vector<VemoVec3> limit(nV);
    m_Normal.assign(nV, VemoVec3(0, 0, 0));
    std::vector<unsigned char> dart(nV, 0);
    std::vector<VemoVec3> e, f;
    std::vector<unsigned char> crease;
    for (unsigned long v = 0; v < nV; ++v) {
      const double n = double(at.NumNbr[v]);
      if (at.NumCrease[v] == 2) {
        limit[v] =
            (at.CreaseEnd[2 * v] + VemoVecOp::Scale(ctrl[v], 4.0) + at.CreaseEnd[2 * v + 1]) / 6.0;
      } else if (at.NumCrease[v] > 2 || at.NumNbr[v] == 0) {
        limit[v] = ctrl[v];
      } else if (at.NumCrease[v] == 1 && closedRing(v)) {
        e.clear();
        f.clear();
        crease.clear();
        for (unsigned long c : ring) {
          e.push_back(ctrl[in(c)] - ctrl[v]);
          f.push_back(ctrl[diag(c)] - ctrl[v]);
          crease.push_back(level.IsCrease(Key(v, in(c))));
        }
        limit[v] = ctrl[v] + DartRing(e, f, crease, m_Normal[v]);
        dart[v] = m_Normal[v].LengthSquared() > 0;
      } else {
        limit[v] =
            (VemoVecOp::Scale(ctrl[v], n * n) + VemoVecOp::Scale(at.NbrSum[v], 4.0) + diagonal[v]) /
            (n * (n + 5.0));
      }
    }

    std::vector<VemoVec3> area(nQ);
    for (unsigned long q = 0; q < nQ; ++q) {
      const auto& c = quads[q];
      area[q] = VemoVecOp::Cross(limit[c[2]] - limit[c[0]], limit[c[3]] - limit[c[1]]);
    }

    m_OnCrease.assign(nV, 0);
    std::vector<unsigned> cornerNormal(4 * nQ, 0);
    std::vector<unsigned long> group;
    for (unsigned long v = 0; v < nV; ++v) {
      const unsigned long first = start[v], n = start[v + 1] - first;
      if (n == 0) continue;
      m_OnCrease[v] = at.NumCrease[v] >= 2;
      if (!dart[v] && at.NumCrease[v] == 0 && closedRing(v)) {
        // A closed smooth fan: the tangent masks.
        e.clear();
        f.clear();
        for (unsigned long c : ring) {
          e.push_back(ctrl[in(c)]);
          f.push_back(ctrl[diag(c)]);
        }
        m_Normal[v] = SmoothNormal(e, f);
      }
      if (m_Normal[v].LengthSquared() > 0) {
        for (unsigned long j = first; j < first + n; ++j) cornerNormal[corner[j]] = v;
        continue;
      }
      // Sectors: corners joined across the edges that are not creases; each takes the
      // area-weighted normal of its faces, across the crease tangent where there is one.
      group.resize(n);
      for (unsigned long i = 0; i < n; ++i) group[i] = i;
      auto root = [&](unsigned long i) {
        while (group[i] != i) i = group[i];
        return i;
      };
      for (unsigned long i = 0; i < n; ++i) {
        const unsigned long w = out(corner[first + i]);
        if (level.IsCrease(Key(v, w))) continue;
        for (unsigned long j = 0; j < n; ++j) {
          if (in(corner[first + j]) == w) group[root(j)] = root(i);
        }
      }
      const VemoVec3 tangent = Unit(at.CreaseEnd[2 * v + 1] - at.CreaseEnd[2 * v]);
      bool firstSector = true;
      for (unsigned long i = 0; i < n; ++i) {
        if (root(i) != i) continue;
        VemoVec3 sum(0, 0, 0);
        for (unsigned long j = 0; j < n; ++j) {
          if (root(j) == i) sum += area[corner[first + j] / 4];
        }
        if (at.NumCrease[v] == 2) sum -= VemoVecOp::Scale(tangent, VemoVecOp::Dot(sum, tangent));
        unsigned index = static_cast<unsigned>(v);
        if (firstSector) {
          m_Normal[v] = Unit(sum);
          firstSector = false;
        } else {
          index = static_cast<unsigned>(m_Normal.size());
          m_Normal.push_back(Unit(sum));
        }
        for (unsigned long j = 0; j < n; ++j) {
          if (root(j) == i) cornerNormal[corner[first + j]] = index;
        }
      }
    }

    // Every quad split along its shorter diagonal.
    std::vector<TriangleTree::Corners> tri;
    tri.reserve(2 * nQ);
    m_TriNormal.reserve(2 * nQ);
    for (unsigned long q = 0; q < nQ; ++q) {
      const auto& c = quads[q];
      const bool split02 = (limit[c[0]] - limit[c[2]]).LengthSquared() <=
                           (limit[c[1]] - limit[c[3]]).LengthSquared();
      const int halves[2][3] = {{0, 1, split02 ? 2 : 3}, {split02 ? 0 : 1, 2, 3}};
      for (const auto& h : halves) {
        tri.push_back({unsigned(c[h[0]]), unsigned(c[h[1]]), unsigned(c[h[2]])});
        m_TriNormal.push_back(
            {cornerNormal[4 * q + h[0]], cornerNormal[4 * q + h[1]], cornerNormal[4 * q + h[2]]});
      }
    }
    std::vector<TriangleTree::Corners> creaseTri;
    for (unsigned long t = 0; t < tri.size(); ++t) {
      if (m_OnCrease[tri[t][0]] || m_OnCrease[tri[t][1]] || m_OnCrease[tri[t][2]]) {
        m_CreaseTri.push_back(t);
        creaseTri.push_back(tri[t]);
      }
    }
    m_CreaseTree = TriangleTree(limit, std::move(creaseTri));
    m_Tree = TriangleTree(std::move(limit), std::move(tri));
  }

  double m_Diagonal;
  int m_Rounds = 0;
  TriangleTree m_Tree;
  std::vector<VemoVec3> m_Normal;  // per vertex, then the further sectors of creased vertices
  std::vector<unsigned char> m_OnCrease;
  std::vector<std::array<unsigned, 3>> m_TriNormal;  // normal of every triangle corner
  std::vector<unsigned long> m_CreaseTri;            // the triangles with a corner on a crease
  TriangleTree m_CreaseTree;                         // ... in a tree of their own
  mutable std::vector<unsigned long> m_Near;         // FacingSide's candidates
};

}  // namespace vemotest
