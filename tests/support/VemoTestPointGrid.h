// PointGrid: a fixed set of points in a uniform grid of cells, for the nearest point to a query
// and every point within a radius of it, so that comparing two outputs of 100k points each takes
// a fraction of a second.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/VemoVec3.h"

namespace vemotest {

class PointGrid {
 public:
  // Cells about twice the mean spacing of points spread over a surface.
  explicit PointGrid(const std::vector<VemoVec3>& pos) : m_Pos(pos) {
    if (m_Pos.empty()) return;
    m_Lo = m_Hi = m_Pos[0];
    for (const VemoVec3& p : m_Pos) {
      for (unsigned char k = 0; k < 3; ++k) {
        m_Lo[k] = std::min(m_Lo[k], p[k]);
        m_Hi[k] = std::max(m_Hi[k], p[k]);
      }
    }
    const double diag = (m_Hi - m_Lo).Length();
    m_Cell = diag > 0 && std::isfinite(diag) ? 2.0 * diag / std::sqrt(double(m_Pos.size())) : 1.0;
    for (unsigned char k = 0; k < 3; ++k) m_Num[k] = CellOf(m_Hi[k], k) + 1;
    std::vector<std::pair<std::uint64_t, unsigned>> keyed(m_Pos.size());
    for (unsigned i = 0; i < m_Pos.size(); ++i) {
      const VemoVec3& p = m_Pos[i];
      keyed[i] = {Key(CellOf(p[0], 0), CellOf(p[1], 1), CellOf(p[2], 2)), i};
    }
    std::sort(keyed.begin(), keyed.end());
    m_Order.resize(keyed.size());
    for (unsigned i = 0; i < keyed.size(); ++i) {
      m_Order[i] = keyed[i].second;
      auto& range = m_Range[keyed[i].first];
      if (range.second == 0) range.first = i;
      range.second = i + 1;
    }
  }

  // The distance from p to the nearest point (infinite when there are none or p is not finite).
  double Nearest(const VemoVec3& p) const {
    double best = std::numeric_limits<double>::infinity();
    if (m_Pos.empty() || !Finite(p)) return best;
    long c[3], first = 0, last = 0;
    for (unsigned char k = 0; k < 3; ++k) {
      c[k] = CellOf(p[k], k);
      first = std::max(first, std::max(-c[k], c[k] - (m_Num[k] - 1)));
      last = std::max(last, std::max(c[k], m_Num[k] - 1 - c[k]));
    }
    // A point in a cell r rings out is at least (r - 1) cells away.
    for (long r = first; r <= last && !(best <= (r - 1) * m_Cell); ++r) {
      ForEachInRing(c, r, [&](unsigned i) { best = std::min(best, (m_Pos[i] - p).Length()); });
    }
    return best;
  }

  // visit(i) for every point i within radius of p.
  template <class Visit>
  void ForEachWithin(const VemoVec3& p, double radius, Visit visit) const {
    if (m_Pos.empty() || !Finite(p) || !(radius >= 0)) return;
    long lo[3], hi[3];
    for (unsigned char k = 0; k < 3; ++k) {
      lo[k] = std::max(0L, CellOf(p[k] - radius, k));
      hi[k] = std::min(m_Num[k] - 1, CellOf(p[k] + radius, k));
    }
    for (long i = lo[0]; i <= hi[0]; ++i)
      for (long j = lo[1]; j <= hi[1]; ++j)
        for (long k = lo[2]; k <= hi[2]; ++k)
          ForEachInCell(i, j, k, [&](unsigned q) {
            if ((m_Pos[q] - p).Length() <= radius) visit(q);
          });
  }

 private:
  static bool Finite(const VemoVec3& p) {
    return std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]);
  }
  // The cell number along axis k, clamped far outside the grid so that it cannot overflow.
  long CellOf(double x, unsigned char k) const {
    const double c = std::floor((x - m_Lo[k]) / m_Cell);
    return long(std::max(-1e9, std::min(1e9, c)));
  }
  std::uint64_t Key(long i, long j, long k) const {
    return std::uint64_t(i) + std::uint64_t(m_Num[0]) *
                                  (std::uint64_t(j) + std::uint64_t(m_Num[1]) * std::uint64_t(k));
  }
  template <class Visit>
  void ForEachInCell(long i, long j, long k, const Visit& visit) const {
    const auto it = m_Range.find(Key(i, j, k));
    if (it == m_Range.end()) return;
    for (unsigned q = it->second.first; q < it->second.second; ++q) visit(m_Order[q]);
  }
  // Every cell of the grid whose largest cell offset from c is r.
  template <class Visit>
  void ForEachInRing(const long c[3], long r, Visit visit) const {
    const long i0 = std::max(c[0] - r, 0L), i1 = std::min(c[0] + r, m_Num[0] - 1);
    const long j0 = std::max(c[1] - r, 0L), j1 = std::min(c[1] + r, m_Num[1] - 1);
    for (long i = i0; i <= i1; ++i) {
      for (long j = j0; j <= j1; ++j) {
        if (std::labs(i - c[0]) == r || std::labs(j - c[1]) == r) {
          for (long k = std::max(c[2] - r, 0L); k <= std::min(c[2] + r, m_Num[2] - 1); ++k)
            ForEachInCell(i, j, k, visit);
        } else {
          for (long k : {c[2] - r, c[2] + r}) {
            if (k >= 0 && k < m_Num[2]) ForEachInCell(i, j, k, visit);
            if (r == 0) break;
          }
        }
      }
    }
  }

  std::vector<VemoVec3> m_Pos;
  VemoVec3 m_Lo = VemoVec3(0, 0, 0), m_Hi = VemoVec3(0, 0, 0);
  double m_Cell = 1.0;
  long m_Num[3] = {0, 0, 0};
  std::vector<unsigned> m_Order;  // point numbers sorted by cell
  std::unordered_map<std::uint64_t, std::pair<unsigned, unsigned>> m_Range;  // cell -> points
};

}  // namespace vemotest
