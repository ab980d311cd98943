// Test helper: the quad cages the driver tests run through Input and Generate (a grid over a
// height field, a slightly uneven cube, the cube with its top ring creased, an open cylinder),
// as input-mesh lists filled through the client's accessors.
#pragma once

#include <cmath>

#include "../conversion/ConvTestMesh.h"

namespace sdktest {

using Mesh = convtest::TestMesh;
using convtest::Fill;

// n x n quads over the height field, centred on the origin.
inline Mesh Grid(unsigned long n, double (*height)(double, double)) {
  Mesh m;
  const unsigned long side = n + 1;
  for (unsigned long v = 0; v < side * side; ++v) {
    const double x = double(v % side) - n / 2.0, y = double(v / side) - n / 2.0;
    m.Pos.push_back(VemoVec3(x, y, height(x, y)));
  }
  for (unsigned long i = 0; i < n; ++i) {
    for (unsigned long j = 0; j < n; ++j) {
      const unsigned long v = i * side + j;
      m.Face.push_back({v, v + 1, v + side + 1, v + side});
    }
  }
  return m;
}

inline Mesh Cube() {
  Mesh m;
  m.Pos = {VemoVec3(0, 0, 0),    VemoVec3(1, 0, 0.1), VemoVec3(1.1, 1, 0), VemoVec3(0, 1, 0),
           VemoVec3(0, 0.05, 1), VemoVec3(1, 0, 1),   VemoVec3(1, 1, 1.2), VemoVec3(-0.1, 1, 1)};
  m.Face = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
  return m;
}

inline Mesh CreasedCube() {
  Mesh m = Cube();
  m.Crease = {{4, 5}, {5, 6}, {6, 7}, {7, 4}};
  return m;
}

// Eight quads round the z axis, open at both ends.
inline Mesh OpenCylinder() {
  Mesh m;
  const double pi = std::acos(-1.0);
  const unsigned long n = 8;
  for (double z : {0.0, 1.5}) {
    for (unsigned long i = 0; i < n; ++i) {
      m.Pos.push_back(VemoVec3(std::cos(2 * pi * i / n), std::sin(2 * pi * i / n), z));
    }
  }
  for (unsigned long i = 0; i < n; ++i) {
    const unsigned long j = (i + 1) % n;
    m.Face.push_back({i, j, n + j, n + i});
  }
  return m;
}

}  // namespace sdktest
