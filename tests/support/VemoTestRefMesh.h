// RefMesh: one level of plain Catmull-Clark with sharp creases on a face set, the independent
// reference that tests judge subdivision, patches and output against.
#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/VemoVec3.h"
#include "foundation/VemoVecOp.h"
#include "shapes/VemoTestShapes.h"

namespace vemotest {

using Pair = std::pair<unsigned long, unsigned long>;

inline Pair Key(unsigned long a, unsigned long b) { return a < b ? Pair(a, b) : Pair(b, a); }

// The mesh alone, subdivided by the sharp-crease rules: face point = mean of the corners; edge
// point = midpoint on a crease (an input crease, a boundary edge or an edge of more than two
// faces) or the mean of the two ends and the two face points; vertex point by the number of
// crease edges at the vertex: two give (6v + a + b)/8, three or more keep v, fewer give
// (n - 2)/n v + (sum of neighbours + sum of face points)/n^2 (a vertex on no edge stays). New
// points: face points, edge points (edges as first met), vertex points; new quads face by face
// in corner order (face point, edge point before, vertex, edge point after); both halves of a
// crease are creases. Edges live in plain arrays found through one sorted table, so a level
// of a million faces takes a fraction of a second.
struct RefMesh {
  shapes::Shape M;
  std::vector<Pair> EdgeList;             // lower end first, as first met in face order
  std::vector<unsigned char> EdgeCrease;  // per edge: an input crease or not on two faces
  std::vector<unsigned long> FaceStart;   // first corner of every face, then the corner count
  std::vector<unsigned long> CornerEdge;  // per corner k of a face: its edge (k, k + 1)

  explicit RefMesh(shapes::Shape mesh) : M(std::move(mesh)) {
    const unsigned long numFace = M.Face.size();
    FaceStart.resize(numFace + 1, 0);
    for (unsigned long f = 0; f < numFace; ++f) FaceStart[f + 1] = FaceStart[f] + M.Face[f].size();
    // Every corner's edge with its corner number, sorted: a run of one key is one edge, and
    // its first corner is where the edge is first met.
    std::vector<std::pair<std::uint64_t, unsigned long>> half(FaceStart[numFace]);
    for (unsigned long f = 0; f < numFace; ++f) {
      const auto& face = M.Face[f];
      for (std::size_t k = 0; k < face.size(); ++k)
        half[FaceStart[f] + k] = {Code(face[k], face[(k + 1) % face.size()]), FaceStart[f] + k};
    }
    std::sort(half.begin(), half.end());
    std::vector<std::pair<unsigned long, unsigned long>> firstMet;  // (first corner, run)
    std::vector<unsigned long> runStart;
    for (std::size_t i = 0; i < half.size(); ++i) {
      if (i > 0 && half[i].first == half[i - 1].first) continue;
      firstMet.push_back({half[i].second, runStart.size()});
      runStart.push_back(i);
    }
    runStart.push_back(half.size());
    std::sort(firstMet.begin(), firstMet.end());
    const unsigned long numEdge = firstMet.size();
    m_SortedKey.resize(numEdge);
    m_SortedEdge.resize(numEdge);
    EdgeList.resize(numEdge);
    CornerEdge.resize(half.size());
    std::vector<unsigned long> numFaceOf(numEdge, 0);
    for (unsigned long e = 0; e < numEdge; ++e) {
      const unsigned long run = firstMet[e].second;
      m_SortedKey[run] = half[runStart[run]].first;
      m_SortedEdge[run] = e;
      EdgeList[e] = Decode(half[runStart[run]].first);
      for (unsigned long i = runStart[run]; i < runStart[run + 1]; ++i)
        CornerEdge[half[i].second] = e;
      numFaceOf[e] = runStart[run + 1] - runStart[run];
    }
    EdgeCrease.resize(numEdge);
    for (unsigned long e = 0; e < numEdge; ++e) EdgeCrease[e] = numFaceOf[e] != 2;
    for (const auto& p : M.Crease) {
      const unsigned long e = Find(p[0], p[1]);
      if (e != kNone) EdgeCrease[e] = 1;
    }
  }

  unsigned long NumFace() const { return M.Face.size(); }
  unsigned long FacePoint(unsigned long f) const { return f; }
  unsigned long EdgePoint(unsigned long a, unsigned long b) const {
    return NumFace() + EdgeOf(a, b);
  }
  unsigned long VertexPoint(unsigned long v) const { return NumFace() + EdgeList.size() + v; }

  // The number of edge (a, b); throws when the mesh has no such edge.
  unsigned long EdgeOf(unsigned long a, unsigned long b) const {
    const unsigned long e = Find(a, b);
    if (e == kNone) throw std::out_of_range("RefMesh: no such edge");
    return e;
  }
  bool IsCrease(const Pair& p) const {
    const unsigned long e = Find(p.first, p.second);
    return e != kNone && EdgeCrease[e] != 0;
  }

  // Per vertex: the number of its edges and the sum of their other ends, the number of its
  // crease edges and the other ends of the first two, edges taken in EdgeList order.
  struct Around {
    std::vector<unsigned long> NumNbr, NumCrease;
    std::vector<VemoVec3> NbrSum, CreaseEnd;  // CreaseEnd[2 v], CreaseEnd[2 v + 1]
  };
  Around Neighbours() const {
    const unsigned long nV = M.Pos.size();
    Around at;
    at.NumNbr.assign(nV, 0);
    at.NumCrease.assign(nV, 0);
    at.NbrSum.assign(nV, VemoVec3(0, 0, 0));
    at.CreaseEnd.assign(2 * nV, VemoVec3(0, 0, 0));
    for (unsigned long e = 0; e < EdgeList.size(); ++e) {
      const unsigned long ends[2] = {EdgeList[e].first, EdgeList[e].second};
      for (int k = 0; k < 2; ++k) {
        const unsigned long v = ends[k], w = ends[1 - k];
        ++at.NumNbr[v];
        at.NbrSum[v] += M.Pos[w];
        if (EdgeCrease[e] && at.NumCrease[v]++ < 2)
          at.CreaseEnd[2 * v + at.NumCrease[v] - 1] = M.Pos[w];
      }
    }
    return at;
  }

  RefMesh Step() const {
    const unsigned long nV = M.Pos.size(), nF = NumFace(), nE = EdgeList.size();
    shapes::Shape out;
    out.Pos.resize(nF + nE + nV);
    VemoVec3* fp = out.Pos.data();
    VemoVec3* ep = fp + nF;
    VemoVec3* vp = ep + nE;
    for (unsigned long f = 0; f < nF; ++f) {
      VemoVec3 s(0, 0, 0);
      for (unsigned long v : M.Face[f]) s += M.Pos[v];
      fp[f] = s / static_cast<double>(M.Face[f].size());
    }
    // The two faces of every edge, for the smooth edge points.
    std::vector<unsigned long> edgeFace(2 * nE, 0), seen(nE, 0);
    for (unsigned long f = 0; f < nF; ++f) {
      for (unsigned long c = FaceStart[f]; c < FaceStart[f + 1]; ++c) {
        const unsigned long e = CornerEdge[c];
        if (seen[e] < 2) edgeFace[2 * e + seen[e]++] = f;
      }
    }
    for (unsigned long e = 0; e < nE; ++e) {
      const Pair& p = EdgeList[e];
      const VemoVec3 mid = M.Pos[p.first] + M.Pos[p.second];
      ep[e] =
          EdgeCrease[e] ? mid / 2.0 : (mid + fp[edgeFace[2 * e]] + fp[edgeFace[2 * e + 1]]) / 4.0;
    }
    Around at = Neighbours();
    std::vector<VemoVec3>& sum = at.NbrSum;
    for (unsigned long f = 0; f < nF; ++f) {
      for (unsigned long v : M.Face[f]) sum[v] += fp[f];
    }
    for (unsigned long v = 0; v < nV; ++v) {
      const VemoVec3& p = M.Pos[v];
      if (at.NumCrease[v] == 2) {
        vp[v] = (VemoVecOp::Scale(p, 6.0) + at.CreaseEnd[2 * v] + at.CreaseEnd[2 * v + 1]) / 8.0;
      } else if (at.NumCrease[v] > 2 || at.NumNbr[v] == 0) {
        vp[v] = p;
      } else {
        const double n = static_cast<double>(at.NumNbr[v]);
        vp[v] = VemoVecOp::Scale(p, (n - 2.0) / n) + sum[v] / (n * n);
      }
    }
    out.Face.reserve(FaceStart[nF]);
    for (unsigned long f = 0; f < nF; ++f) {
      const auto& face = M.Face[f];
      const std::size_t n = face.size();
      for (std::size_t q = 0; q < n; ++q) {
        const unsigned long before = CornerEdge[FaceStart[f] + (q + n - 1) % n];
        const unsigned long after = CornerEdge[FaceStart[f] + q];
        out.Face.push_back({FacePoint(f), nF + before, VertexPoint(face[q]), nF + after});
      }
    }
    for (unsigned long e = 0; e < nE; ++e) {
      if (!EdgeCrease[e]) continue;
      // Edge points come before vertex points.
      out.Crease.push_back({nF + e, VertexPoint(EdgeList[e].first)});
      out.Crease.push_back({nF + e, VertexPoint(EdgeList[e].second)});
    }
    return RefMesh(std::move(out));
  }

 private:
  static constexpr unsigned long kNone = ~0ul;
  static std::uint64_t Code(unsigned long a, unsigned long b) {
    const Pair p = Key(a, b);
    return (static_cast<std::uint64_t>(p.first) << 32) | static_cast<std::uint64_t>(p.second);
  }
  static Pair Decode(std::uint64_t code) { return Pair(code >> 32, code & 0xFFFFFFFFu); }
  unsigned long Find(unsigned long a, unsigned long b) const {
    const std::uint64_t code = Code(a, b);
    const auto it = std::lower_bound(m_SortedKey.begin(), m_SortedKey.end(), code);
    if (it == m_SortedKey.end() || *it != code) return kNone;
    return m_SortedEdge[it - m_SortedKey.begin()];
  }

  std::vector<std::uint64_t> m_SortedKey;   // edge codes, ascending
  std::vector<unsigned long> m_SortedEdge;  // the edge number of each code
};

}  // namespace vemotest
