// TriangleTree: the nearest of a fixed set of triangles to a point, by exact point-triangle
// distances in a tree of bounding boxes, so that a query on millions of triangles visits a few
// dozen of them.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "foundation/VemoVec3.h"
#include "foundation/VemoVecOp.h"

namespace vemotest {

class TriangleTree {
 public:
  using Corners = std::array<unsigned, 3>;

  // The nearest point of a triangle, its barycentric weights and the triangle.
  struct Hit {
    double Distance = std::numeric_limits<double>::infinity();
    VemoVec3 Point = VemoVec3(0, 0, 0);
    std::array<double, 3> Weight = {{1.0, 0.0, 0.0}};
    unsigned long Triangle = 0;
  };

  TriangleTree(std::vector<VemoVec3> pos, std::vector<Corners> tri)
      : m_Pos(std::move(pos)), m_Tri(std::move(tri)), m_Order(m_Tri.size()) {
    for (unsigned i = 0; i < m_Order.size(); ++i) m_Order[i] = i;
    std::vector<VemoVec3> centre(m_Tri.size());
    for (std::size_t t = 0; t < m_Tri.size(); ++t)
      centre[t] = (m_Pos[m_Tri[t][0]] + m_Pos[m_Tri[t][1]] + m_Pos[m_Tri[t][2]]) / 3.0;
    m_Node.reserve(2 * m_Tri.size() / kLeaf + 2);
    m_Node.emplace_back();
    if (!m_Tri.empty()) Build(0, 0, static_cast<unsigned>(m_Tri.size()), centre);
  }

  const std::vector<VemoVec3>& Pos() const { return m_Pos; }
  const std::vector<Corners>& Triangles() const { return m_Tri; }

  // The nearest point of triangle t to p.
  Hit Closest(unsigned long t, const VemoVec3& p) const {
    Hit h = ClosestOn(p, m_Pos[m_Tri[t][0]], m_Pos[m_Tri[t][1]], m_Pos[m_Tri[t][2]]);
    h.Triangle = t;
    return h;
  }

  // The nearest point of all triangles to p (infinitely far when there are none).
  Hit Nearest(const VemoVec3& p) const {
    Hit best;
    if (m_Tri.empty()) return best;
    double best2 = std::numeric_limits<double>::infinity();
    unsigned stack[2 * kMaxDepth];
    unsigned top = 0;
    stack[top++] = 0;
    while (top > 0) {
      const Node& n = m_Node[stack[--top]];
      if (BoxDistance2(n, p) >= best2) continue;
      if (n.Count > 0) {
        for (unsigned i = n.First; i < n.First + n.Count; ++i) {
          const Hit h = Closest(m_Order[i], p);
          if (h.Distance * h.Distance < best2) {
            best = h;
            best2 = h.Distance * h.Distance;
          }
        }
        continue;
      }
      const double d0 = BoxDistance2(m_Node[n.First], p), d1 = BoxDistance2(m_Node[n.First + 1], p);
      const unsigned nearer = d0 <= d1 ? n.First : n.First + 1;
      const unsigned farther = d0 <= d1 ? n.First + 1 : n.First;
      if (std::max(d0, d1) < best2) stack[top++] = farther;
      if (std::min(d0, d1) < best2) stack[top++] = nearer;
    }
    return best;
  }

  // Appends to `out` every triangle that comes within `radius` of p.
  void Within(const VemoVec3& p, double radius, std::vector<unsigned long>& out) const {
    if (m_Tri.empty()) return;
    const double r2 = radius * radius;
    unsigned stack[2 * kMaxDepth];
    unsigned top = 0;
    stack[top++] = 0;
    while (top > 0) {
      const Node& n = m_Node[stack[--top]];
      if (BoxDistance2(n, p) > r2) continue;
      if (n.Count == 0) {
        stack[top++] = n.First;
        stack[top++] = n.First + 1;
        continue;
      }
      for (unsigned i = n.First; i < n.First + n.Count; ++i) {
        if (Closest(m_Order[i], p).Distance <= radius) out.push_back(m_Order[i]);
      }
    }
  }

  // The nearest point of triangle abc to p (Ericson's region tests); a triangle whose sides
  // are parallel to 1e-10 gives the nearest point of its sides.
  static Hit ClosestOn(const VemoVec3& p, const VemoVec3& a, const VemoVec3& b, const VemoVec3& c) {
    const VemoVec3 ab = b - a, ac = c - a, ap = p - a;
    if (!(VemoVecOp::Cross(ab, ac).LengthSquared() >
          1e-20 * ab.LengthSquared() * ac.LengthSquared())) {
      Hit h = OnSide(p, a, b, {0, 1});
      for (const Hit& o : {OnSide(p, b, c, {1, 2}), OnSide(p, c, a, {2, 0})})
        if (o.Distance < h.Distance) h = o;
      return h;
    }
    const double d1 = Dot(ab, ap), d2 = Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return Make(p, a, {1, 0, 0});
    const VemoVec3 bp = p - b;
    const double d3 = Dot(ab, bp), d4 = Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return Make(p, b, {0, 1, 0});
    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) {
      const double s = d1 / (d1 - d3);
      return Make(p, a + VemoVecOp::Scale(ab, s), {1 - s, s, 0});
    }
    const VemoVec3 cp = p - c;
    const double d5 = Dot(ab, cp), d6 = Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return Make(p, c, {0, 0, 1});
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) {
      const double s = d2 / (d2 - d6);
      return Make(p, a + VemoVecOp::Scale(ac, s), {1 - s, 0, s});
    }
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) {
      const double s = (d4 - d3) / ((d4 - d3) + (d5 - d6));
      return Make(p, b + VemoVecOp::Scale(c - b, s), {0, 1 - s, s});
    }
    const double sum = va + vb + vc;
    const double v = vb / sum, w = vc / sum;
    return Make(p, a + VemoVecOp::Scale(ab, v) + VemoVecOp::Scale(ac, w), {1 - v - w, v, w});
  }

 private:
  static constexpr unsigned kLeaf = 8;
  static constexpr unsigned kMaxDepth = 64;

  struct Node {
    double Lo[3], Hi[3];
    unsigned First = 0;  // first child (inner node) or first slot of m_Order (leaf)
    unsigned Count = 0;  // triangles of a leaf, 0 for an inner node
  };

  static double Dot(const VemoVec3& a, const VemoVec3& b) { return VemoVecOp::Dot(a, b); }
  static Hit Make(const VemoVec3& p, const VemoVec3& q, std::array<double, 3> w) {
    Hit h;
    h.Distance = (p - q).Length();
    h.Point = q;
    h.Weight = w;
    return h;
  }
  // The nearest point of segment ab to p, weights on corners i and j.
  static Hit OnSide(const VemoVec3& p, const VemoVec3& a, const VemoVec3& b,
                    std::array<int, 2> ij) {
    const VemoVec3 ab = b - a;
    const double len2 = Dot(ab, ab);
    const double s = len2 > 0 ? std::min(1.0, std::max(0.0, Dot(p - a, ab) / len2)) : 0.0;
    std::array<double, 3> w = {{0, 0, 0}};
    w[ij[0]] = 1 - s;
    w[ij[1]] = s;
    return Make(p, a + VemoVecOp::Scale(ab, s), w);
  }
  static double BoxDistance2(const Node& n, const VemoVec3& p) {
    double d2 = 0;
    for (unsigned char k = 0; k < 3; ++k) {
      const double d = std::max({n.Lo[k] - p[k], 0.0, p[k] - n.Hi[k]});
      d2 += d * d;
    }
    return d2;
  }

  // Fills node `at` with slots [begin, end) of m_Order: a leaf, or two children split at the
  // median of the triangle centres along the widest extent of the centres.
  void Build(unsigned at, unsigned begin, unsigned end, const std::vector<VemoVec3>& centre) {
    Node box;
    double lo[3], hi[3];
    for (unsigned char k = 0; k < 3; ++k) {
      box.Lo[k] = lo[k] = std::numeric_limits<double>::infinity();
      box.Hi[k] = hi[k] = -std::numeric_limits<double>::infinity();
    }
    for (unsigned i = begin; i < end; ++i) {
      for (unsigned corner : m_Tri[m_Order[i]]) {
        for (unsigned char k = 0; k < 3; ++k) {
          box.Lo[k] = std::min(box.Lo[k], m_Pos[corner][k]);
          box.Hi[k] = std::max(box.Hi[k], m_Pos[corner][k]);
        }
      }
      for (unsigned char k = 0; k < 3; ++k) {
        lo[k] = std::min(lo[k], centre[m_Order[i]][k]);
        hi[k] = std::max(hi[k], centre[m_Order[i]][k]);
      }
    }
    if (end - begin <= kLeaf) {
      box.First = begin;
      box.Count = end - begin;
      m_Node[at] = box;
      return;
    }
    unsigned char axis = 0;
    for (unsigned char k = 1; k < 3; ++k) {
      if (hi[k] - lo[k] > hi[axis] - lo[axis]) axis = k;
    }
    const unsigned mid = begin + (end - begin) / 2;
    std::nth_element(m_Order.begin() + begin, m_Order.begin() + mid, m_Order.begin() + end,
                     [&](unsigned s, unsigned t) { return centre[s][axis] < centre[t][axis]; });
    box.First = static_cast<unsigned>(m_Node.size());
    m_Node[at] = box;
    m_Node.emplace_back();
    m_Node.emplace_back();
    Build(box.First, begin, mid, centre);
    Build(box.First + 1, mid, end, centre);
  }

  std::vector<VemoVec3> m_Pos;
  std::vector<Corners> m_Tri;
  std::vector<unsigned> m_Order;  // triangle numbers, leaf by leaf
  std::vector<Node> m_Node;       // node 0 is the root
};

}  // namespace vemotest
