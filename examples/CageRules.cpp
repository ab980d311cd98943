// The library's rules for a whole cage, applied to the demo's cage.
#include "CageRules.h"

#include <cmath>
#include <vector>

namespace {

// The face size limits: a face is refused with more than kMaxCorners kept corners or more than
// kMaxWrittenCorners written corners, and a vertex may sit at no more than kMaxVertexCorners kept
// corners.
constexpr size_t kMaxCorners = 25;
constexpr size_t kMaxWrittenCorners = 65535;
constexpr unsigned long kMaxVertexCorners = 65534;

using Face = std::vector<unsigned long>;

// Corner j repeats the vertex of the corner before it, the last corner being before the first.
bool IsDropped(const Face& f, size_t j) { return f[j] == f[j == 0 ? f.size() - 1 : j - 1]; }

// Counts the corners left once every repeat of the corner before it is dropped. {3,3,5,7} keeps 3,
// and {4,4,4} keeps none, since each corner equals the one before it cyclically.
size_t NumKept(const Face& f) {
  size_t n = 0;
  for (size_t j = 0; j < f.size(); ++j) n += IsDropped(f, j) ? 0 : 1;
  return n;
}

// The face names at least three distinct vertices.
bool IsKept(const Face& f) {
  // Finds the first vertex other than f[0], then looks after it for one that differs from both.
  // The corners before j all equal f[0], so nothing is missed. {1,1,2,1,3} is kept at k=4; an
  // empty face or a face of one vertex is not.
  for (size_t j = 1; j < f.size(); ++j) {
    if (f[j] == f[0]) continue;
    for (size_t k = j + 1; k < f.size(); ++k) {
      if (f[k] != f[0] && f[k] != f[j]) return true;
    }
    return false;
  }
  return false;
}

}  // namespace

std::string CageRules::Broken(const ObjCage& cage, const std::string& source) {
  auto at = [&](size_t s) {
    const unsigned long line = s < cage.FaceLine.size() ? cage.FaceLine[s] : 0;
    return line == 0 ? source : source + ":" + std::to_string(line);
  };
  const unsigned long numVertex = cage.Pos.size();
  // This first pass checks that every face's corners are in range before the second pass indexes
  // corners and used by vertex number.
  for (size_t s = 0; s < cage.Face.size(); ++s) {
    const Face& f = cage.Face[s];
    if (f.size() > kMaxWrittenCorners) {
      return at(s) + ": a face of " + std::to_string(f.size()) + " written corners (at most " +
             std::to_string(kMaxWrittenCorners) + ")";
    }
    for (const unsigned long v : f) {
      if (v >= numVertex) {
        return at(s) + ": a corner names vertex " + std::to_string(v + 1) + " of " +
               std::to_string(numVertex);
      }
    }
    const size_t kept = NumKept(f);
    if (kept > kMaxCorners) {
      std::string message = at(s) + ": a face of " + std::to_string(kept) + " corners (at most 25)";
      if (kept != f.size()) {
        message += " once its " + std::to_string(f.size()) + " lose their repeated neighbours";
      }
      return message;
    }
  }

  // used marks every vertex of a kept face, dropped corners too, while corners counts only the
  // kept ones. Vertices that only faces left out name stay unused, so their coordinates are never
  // checked.
  std::vector<unsigned long> corners(numVertex, 0);
  std::vector<char> used(numVertex, 0);
  bool anyKept = false;
  for (size_t s = 0; s < cage.Face.size(); ++s) {
    const Face& f = cage.Face[s];
    if (!IsKept(f)) continue;
    anyKept = true;
    for (size_t j = 0; j < f.size(); ++j) {
      used[f[j]] = 1;
      if (IsDropped(f, j)) continue;
      // The count is pre-incremented, so the corner that brings a vertex to 65,535 is the one
      // refused.
      if (++corners[f[j]] > kMaxVertexCorners) {
        return at(s) + ": vertex " + std::to_string(f[j] + 1) + " has more than 65,534 corners";
      }
    }
  }
  if (!anyKept) {
    return source + ": every face is left out (none names three distinct vertices)";
  }
  for (unsigned long v = 0; v < numVertex; ++v) {
    const std::array<double, 3>& p = cage.Pos[v];
    if (used[v] && !(std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]))) {
      return source + ": vertex " + std::to_string(v + 1) +
             ", used by a face, has a coordinate that is not finite";
    }
  }
  return std::string();
}
