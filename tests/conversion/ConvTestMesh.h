// Test helper: small input meshes written as lists (shared cage records on positions that name
// their vertices), read back from a generation source, and a seeded random face soup.
#pragma once

#include <array>
#include <random>
#include <vector>

#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoVec3.h"
#include "shapes/VemoTestShapes.h"

namespace convtest {

// A distinct position for every vertex number, so a position names its vertex.
inline VemoVec3 TestPos(unsigned long v) {
  return VemoVec3(static_cast<double>(v), 0.5 * static_cast<double>(v * v % 11), -0.25 * v);
}

// The input mesh as lists is the shared cage record; it is filled by the shared filler.
using TestMesh = shapes::Shape;
using shapes::Fill;

inline TestMesh MakeMesh(unsigned long numVertex, std::vector<std::vector<unsigned long>> face,
                         std::vector<std::array<unsigned long, 2>> crease = {}) {
  TestMesh m;
  for (unsigned long v = 0; v < numVertex; ++v) m.Pos.push_back(TestPos(v));
  m.Face = std::move(face);
  m.Crease = std::move(crease);
  return m;
}

// A shared cage (its faces and facts) on positions that name its vertices, with the given
// creases in place of its own.
inline TestMesh MakeMesh(shapes::Shape cage,
                         std::vector<std::array<unsigned long, 2>> crease = {}) {
  for (unsigned long v = 0; v < cage.Pos.size(); ++v) cage.Pos[v] = TestPos(v);
  cage.Crease = std::move(crease);
  return cage;
}

// The clean mesh a generation source stands for: its positions, its faces by corner vertex,
// and one crease pair per crease edge, in edge order.
inline TestMesh FromTopo(const VemoTopoN_Object& t) {
  TestMesh m;
  for (unsigned long v = 0; v < t.Vertex.NumVertex(); ++v) m.Pos.push_back(t.Vertex[v].Pos);
  for (unsigned long s = 0; s < t.Surface.NumSurface(); ++s) {
    std::vector<unsigned long> face;
    for (unsigned short j = 0; j < t.Surface[s].NumSurfaceVertex; ++j) {
      face.push_back(t.Surface[s].Unit[j].VertexNo);
    }
    m.Face.push_back(face);
  }
  for (unsigned long e = 0; e < t.Edge.NumEdge(); ++e) {
    if (!t.Edge[e].IsSmooth) {
      m.Crease.push_back({t.Edge[e].Side[0].VertexNo, t.Edge[e].Side[1].VertexNo});
    }
  }
  return m;
}

// A random soup on few vertices: faces of 3 to 5 corners drawn at random (so edges with many
// faces, touching fans, folds, repeated corners and mixed orientation all occur), and crease
// pairs that may repeat, run in either direction, join no edge or name no vertex.
inline TestMesh RandomSoup(unsigned int seed, unsigned long maxVertex = 10,
                           unsigned long maxFace = 10) {
  std::mt19937 rng(seed);
  const unsigned long numVertex = 3 + rng() % (maxVertex - 2);
  TestMesh m;
  for (unsigned long v = 0; v < numVertex; ++v) m.Pos.push_back(TestPos(v));
  const unsigned long numFace = 1 + rng() % maxFace;
  for (unsigned long s = 0; s < numFace; ++s) {
    const unsigned long n = 3 + rng() % 3;
    std::vector<unsigned long> face;
    for (unsigned long j = 0; j < n; ++j) face.push_back(rng() % numVertex);
    m.Face.push_back(face);
  }
  const unsigned long numCrease = rng() % 8;
  for (unsigned long p = 0; p < numCrease; ++p) {
    if (p > 0 && rng() % 4 == 0) {
      const auto& again = m.Crease[rng() % m.Crease.size()];
      m.Crease.push_back({again[1], again[0]});
      continue;
    }
    // Mostly edges of a face, sometimes any pair, sometimes an end beyond the vertices.
    const auto& face = m.Face[rng() % m.Face.size()];
    const unsigned long j = rng() % face.size();
    std::array<unsigned long, 2> pair = {face[j], face[(j + 1) % face.size()]};
    if (rng() % 5 == 0) pair[1] = rng() % (numVertex + 2);
    m.Crease.push_back(pair);
  }
  return m;
}

}  // namespace convtest
