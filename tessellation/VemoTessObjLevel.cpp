// Working levels of the tessellation stages.
#include "tessellation/VemoTessObjLevel.h"

#include <boost/scoped_array.hpp>

#include "elements/VemoElmObjInfo_Kind.h"

namespace {

// The set representative of edge e, shortening the path on the way.
unsigned long Find(unsigned long* parent, unsigned long e) {
  // The first loop finds the root; the second points every edge on the path straight at it.
  // Example: parent {0,0,1,2} and Find(3) give root 0, setting parent[3] and parent[2] to 0, which
  // leaves {0,0,0,0}.
  unsigned long root = e;
  while (parent[root] != root) root = parent[root];
  while (parent[e] != root) {
    const unsigned long next = parent[e];
    parent[e] = root;
    e = next;
  }
  return root;
}

void Join(unsigned long* parent, unsigned long a, unsigned long b) {
  a = Find(parent, a);
  b = Find(parent, b);
  // The root of b is hung under the root of a. Without ranks a tree can grow deep, but each Find
  // flattens the path it walks.
  if (a != b) parent[b] = a;
}

}  // namespace

void VemoTessObjLevel::Make(const VemoElmObjSrcTess_Object& src, unsigned char* levels) {
  const unsigned long numEdge = src.Edge.NumEdge();
  // With no edges, levels is left untouched and no zero-length array is allocated.
  if (numEdge == 0) return;
  boost::scoped_array<unsigned long> parent(new unsigned long[numEdge]);
  // Each edge starts as its own set.
  for (unsigned long e = 0; e < numEdge; ++e) parent[e] = e;

  for (unsigned long s = 0; s < src.Surface.NumSurface(); ++s) {
    const VemoElmObjSrcTess_SurfaceOne& one = src.Surface[s];
    const unsigned short n = one.NumSurfaceVertex;
    // Every side of an n-gon joins side 0's set. Any other surface with exactly four sides joins
    // opposite sides 0–2 and 1–3, and other side counts join nothing.
    if (one.SurfaceType == VemoElmObjInfo_SurfaceKind::NPolygon) {
      for (unsigned short k = 1; k < n; ++k)
        Join(parent.get(), one.Unit[0].EdgeNo, one.Unit[k].EdgeNo);
    } else if (n == 4) {
      Join(parent.get(), one.Unit[0].EdgeNo, one.Unit[2].EdgeNo);
      Join(parent.get(), one.Unit[1].EdgeNo, one.Unit[3].EdgeNo);
    }
  }

  // The largest clamped level of every set, kept at its representative, then handed to all.
  for (unsigned long e = 0; e < numEdge; ++e) levels[e] = MinLevel;
  // Levels start at MinLevel, and Clamp keeps each value in 1..64. Example: a set of edges with
  // TessLevel 0 and 80 clamps to 1 and 64, so its root holds 64.
  for (unsigned long e = 0; e < numEdge; ++e) {
    const unsigned long root = Find(parent.get(), e);
    const unsigned char level = Clamp(src.Edge[e].TessLevel);
    if (level > levels[root]) levels[root] = level;
  }
  // Each edge copies its root's maximum. For a root edge this writes back its own value, so the
  // order of edges does not matter.
  for (unsigned long e = 0; e < numEdge; ++e) levels[e] = levels[Find(parent.get(), e)];
}
