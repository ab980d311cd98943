// Test cages shared by every test folder: each defined once, with the facts tests check against
// (Euler characteristic, boundary loops, closed or not, which faces are n-gons), grouped for
// table tests, the transforms tests compare under (reversed, mirrored, corner lists rotated,
// faces permuted, scaled) and one filler into the input mesh.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "elements/VemoElmObjSrcIdxFaceSet_Access.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "foundation/VemoVec3.h"
#include "support/VemoTestCompare.h"

namespace shapes {

using vemotest::kPi;

struct Shape {
  std::string Name;
  std::vector<VemoVec3> Pos;
  std::vector<std::vector<unsigned long>> Face;
  std::vector<std::array<unsigned long, 2>> Crease;
  char SmoothType = 0;    // the input mesh's smoothing kind; creases are filled only for 0
  long Euler = 2;         // V - E + F of the cage
  int BoundaryLoops = 0;  // open boundary loops
  bool Closed() const { return BoundaryLoops == 0; }

  // Faces of other than four corners.
  std::vector<unsigned long> NGonFaces() const {
    std::vector<unsigned long> out;
    for (unsigned long s = 0; s < Face.size(); ++s) {
      if (Face[s].size() != 4) out.push_back(s);
    }
    return out;
  }
  bool HasNGon() const { return !NGonFaces().empty(); }
  bool HasQuad() const {
    return std::any_of(Face.begin(), Face.end(), [](const auto& f) { return f.size() == 4; });
  }
  // Half the diagonal of the bounding box, the length scale of tolerances (vemotest::RelTol).
  double Size() const {
    if (Pos.empty()) return 0.0;
    VemoVec3 lo = Pos[0], hi = Pos[0];
    for (const VemoVec3& p : Pos) {
      for (unsigned char k = 0; k < 3; ++k) {
        lo[k] = std::min(lo[k], p[k]);
        hi[k] = std::max(hi[k], p[k]);
      }
    }
    const VemoVec3 d = hi - lo;
    return 0.5 * std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  }
  // The largest extent along an axis, with no square that could overflow on huge cages.
  double Extent() const {
    double e = 0.0;
    for (unsigned char k = 0; k < 3 && !Pos.empty(); ++k) {
      double lo = Pos[0][k], hi = lo;
      for (const VemoVec3& p : Pos) lo = std::min(lo, p[k]), hi = std::max(hi, p[k]);
      e = std::max(e, hi - lo);
    }
    return e;
  }
};

// gtest prints a shape by its name.
inline void PrintTo(const Shape& m, std::ostream* os) { *os << m.Name; }

// Sizes and fills the input mesh behind the handle through the client's accessors.
inline void Fill(const Shape& m, VemoElmObjSrcIdxFaceSet_Object_IF& handle) {
  std::vector<unsigned short> numUnit;
  for (const auto& f : m.Face) numUnit.push_back(static_cast<unsigned short>(f.size()));
  unsigned long numCrease = m.Crease.size();
  VemoElmObjSrcIdxFaceSet_Object_Access(handle).Reset(m.Pos.size(), m.Face.size(), numUnit.data(),
                                                      m.SmoothType, &numCrease);
  VemoElmObjSrcIdxFaceSet_Vertex_Access vertex(handle);
  for (unsigned long v = 0; v < m.Pos.size(); ++v) vertex.Set(v) = m.Pos[v];
  VemoElmObjSrcIdxFaceSet_Surface_Access surface(handle);
  for (unsigned long s = 0; s < m.Face.size(); ++s) {
    for (unsigned short j = 0; j < m.Face[s].size(); ++j) surface.Set(s, j) = m.Face[s][j];
  }
  if (m.SmoothType != 0) return;
  VemoElmObjSrcIdxFaceSet_CreaseEdge_Access crease(handle);
  for (unsigned long p = 0; p < m.Crease.size(); ++p) {
    crease.Set(p, 0) = m.Crease[p][0];
    crease.Set(p, 1) = m.Crease[p][1];
  }
}

namespace detail {

inline double Dot(const VemoVec3& a, const VemoVec3& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
inline VemoVec3 Cross(const VemoVec3& a, const VemoVec3& b) {
  return VemoVec3(a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]);
}

// The faces of a convex polyhedron, one per outward face normal: the vertices farthest along
// the normal, ordered counter-clockwise seen from outside.
inline std::vector<std::vector<unsigned long>> ConvexFaces(const std::vector<VemoVec3>& pos,
                                                           const std::vector<VemoVec3>& normals) {
  std::vector<std::vector<unsigned long>> faces;
  for (const VemoVec3& n : normals) {
    double top = -1e300;
    for (const VemoVec3& p : pos) top = std::max(top, Dot(p, n));
    std::vector<unsigned long> face;
    VemoVec3 centre(0, 0, 0);
    for (unsigned long v = 0; v < pos.size(); ++v) {
      if (Dot(pos[v], n) > top - 1e-9) {
        face.push_back(v);
        centre += pos[v];
      }
    }
    centre *= 1.0 / double(face.size());
    const VemoVec3 a = pos[face[0]] - centre;
    const VemoVec3 b = Cross(n, a);
    auto angle = [&](unsigned long v) {
      const VemoVec3 d = pos[v] - centre;
      return std::atan2(Dot(d, b), Dot(d, a));
    };
    std::sort(face.begin(), face.end(),
              [&](unsigned long x, unsigned long y) { return angle(x) < angle(y); });
    faces.push_back(face);
  }
  return faces;
}

}  // namespace detail

// ---- Closed cages of n-gons only (no pair patches) ----

inline Shape Tetrahedron() {
  Shape m;
  m.Name = "Tetrahedron";
  m.Pos = {VemoVec3(1, 1, 1), VemoVec3(1, -1, -1), VemoVec3(-1, 1, -1), VemoVec3(-1, -1, 1)};
  m.Face = {{0, 1, 2}, {0, 3, 1}, {0, 2, 3}, {1, 3, 2}};
  return m;
}

inline Shape Octahedron() {
  Shape m;
  m.Name = "Octahedron";
  m.Pos = {VemoVec3(1, 0, 0),  VemoVec3(-1, 0, 0), VemoVec3(0, 1, 0),
           VemoVec3(0, -1, 0), VemoVec3(0, 0, 1),  VemoVec3(0, 0, -1)};
  std::vector<VemoVec3> normals;
  for (int sx : {-1, 1})
    for (int sy : {-1, 1})
      for (int sz : {-1, 1}) normals.push_back(VemoVec3(sx, sy, sz));
  m.Face = detail::ConvexFaces(m.Pos, normals);
  return m;
}

inline Shape Dodecahedron() {
  Shape m;
  m.Name = "Dodecahedron";
  const double phi = (1.0 + std::sqrt(5.0)) / 2.0, iphi = 1.0 / phi;
  for (int sx : {-1, 1})
    for (int sy : {-1, 1})
      for (int sz : {-1, 1}) m.Pos.push_back(VemoVec3(sx, sy, sz));
  for (int a : {-1, 1}) {
    for (int b : {-1, 1}) {
      m.Pos.push_back(VemoVec3(0, a * iphi, b * phi));
      m.Pos.push_back(VemoVec3(a * iphi, b * phi, 0));
      m.Pos.push_back(VemoVec3(a * phi, 0, b * iphi));
    }
  }
  std::vector<VemoVec3> normals;  // the face centres: cyclic permutations of (0, +-phi, +-1)
  for (int a : {-1, 1}) {
    for (int b : {-1, 1}) {
      normals.push_back(VemoVec3(0, a * phi, b));
      normals.push_back(VemoVec3(b, 0, a * phi));
      normals.push_back(VemoVec3(a * phi, b, 0));
    }
  }
  m.Face = detail::ConvexFaces(m.Pos, normals);
  return m;
}

// n triangles around an apex above a regular n-gon base (apex of valence n).
inline Shape Pyramid(unsigned long n, double height = 1.0) {
  Shape m;
  m.Name = "Pyramid" + std::to_string(n);
  for (unsigned long i = 0; i < n; ++i) {
    const double a = 2 * kPi * double(i) / double(n);
    m.Pos.push_back(VemoVec3(std::cos(a), std::sin(a), 0));
  }
  m.Pos.push_back(VemoVec3(0, 0, height));
  std::vector<unsigned long> base;
  for (unsigned long i = n; i-- > 0;) base.push_back(i);
  m.Face.push_back(base);
  for (unsigned long i = 0; i < n; ++i) m.Face.push_back({i, (i + 1) % n, n});
  return m;
}

// ---- Cages with quads beside n-gons (pair patches) ----

// A regular n-gon at z = 0 and z = height joined by `rings` rings of quads. With one ring
// every side quad is a U pair of sub-type 2 (n-gons across sides 0 and 2); with two rings the
// lower ring is sub-type 0 and the upper sub-type 1; a third ring adds standard quads.
inline Shape Prism(unsigned long n, unsigned long rings = 1, double height = 1.0) {
  Shape m;
  m.Name = "Prism" + std::to_string(n) + (rings > 1 ? "x" + std::to_string(rings) : "");
  for (unsigned long r = 0; r <= rings; ++r) {
    for (unsigned long i = 0; i < n; ++i) {
      const double a = 2 * kPi * double(i) / double(n);
      m.Pos.push_back(VemoVec3(std::cos(a), std::sin(a), height * double(r) / double(rings)));
    }
  }
  std::vector<unsigned long> bottom, top;
  for (unsigned long i = n; i-- > 0;) bottom.push_back(i);
  for (unsigned long i = 0; i < n; ++i) top.push_back(rings * n + i);
  m.Face.push_back(bottom);
  for (unsigned long r = 0; r < rings; ++r) {
    for (unsigned long i = 0; i < n; ++i) {
      const unsigned long j = (i + 1) % n;
      m.Face.push_back({r * n + i, r * n + j, (r + 1) * n + j, (r + 1) * n + i});
    }
  }
  m.Face.push_back(top);
  return m;
}

// A unit cube whose front (y = 0) and right (x = 1) faces are fans of four triangles around a
// raised centre. The top and bottom quads have triangles across both directions (UV pairs,
// sub-types 0/1 and 1/0); the back and left quads are V pairs of sub-types 0 and 1.
inline Shape CubeTwoFans() {
  Shape m;
  m.Name = "CubeTwoFans";
  m.Pos = {VemoVec3(0, 0, 0),        VemoVec3(1, 0, 0),      VemoVec3(1, 1, 0), VemoVec3(0, 1, 0),
           VemoVec3(0, 0, 1),        VemoVec3(1, 0, 1),      VemoVec3(1, 1, 1), VemoVec3(0, 1, 1),
           VemoVec3(0.5, -0.2, 0.5), VemoVec3(1.2, 0.5, 0.5)};
  m.Face = {{0, 3, 2, 1}, {4, 5, 6, 7}, {2, 3, 7, 6}, {3, 0, 4, 7},  // bottom, top, back, left
            {0, 1, 8},    {1, 5, 8},    {5, 4, 8},    {4, 0, 8},     // front fan
            {1, 2, 9},    {2, 6, 9},    {6, 5, 9},    {5, 1, 9}};    // right fan
  return m;
}

// A regular pentagon (n-gon) ringed by `rings` rings of quads, open at the outer rim.
inline Shape OpenCap(unsigned long n = 5, unsigned long rings = 1) {
  Shape m;
  m.Name = "OpenCap" + std::to_string(n) + "x" + std::to_string(rings);
  m.Euler = 1;
  m.BoundaryLoops = 1;
  for (unsigned long r = 0; r <= rings; ++r) {
    const double radius = 1.0 + double(r);
    for (unsigned long i = 0; i < n; ++i) {
      const double a = 2 * kPi * double(i) / double(n);
      m.Pos.push_back(VemoVec3(radius * std::cos(a), radius * std::sin(a), -0.15 * double(r * r)));
    }
  }
  std::vector<unsigned long> centre;
  for (unsigned long i = 0; i < n; ++i) centre.push_back(i);
  m.Face.push_back(centre);
  for (unsigned long r = 0; r < rings; ++r) {
    for (unsigned long i = 0; i < n; ++i) {
      const unsigned long j = (i + 1) % n;
      m.Face.push_back({(r + 1) * n + i, (r + 1) * n + j, r * n + j, r * n + i});
    }
  }
  return m;
}

// One lone n-gon, every side open.
inline Shape SingleNGon(unsigned long n = 5) {
  Shape m;
  m.Name = "SingleNGon" + std::to_string(n);
  m.Euler = 1;
  m.BoundaryLoops = 1;
  std::vector<unsigned long> face;
  for (unsigned long i = 0; i < n; ++i) {
    const double a = 2 * kPi * double(i) / double(n);
    m.Pos.push_back(VemoVec3(std::cos(a), std::sin(a), 0));
    face.push_back(i);
  }
  m.Face.push_back(face);
  return m;
}

// n triangles around a raised centre, open at the rim.
inline Shape OpenFan(unsigned long n, double height = 0.3) {
  Shape m;
  m.Name = "OpenFan" + std::to_string(n);
  m.Euler = 1;
  m.BoundaryLoops = 1;
  for (unsigned long i = 0; i < n; ++i) {
    const double a = 2 * kPi * double(i) / double(n);
    m.Pos.push_back(VemoVec3(std::cos(a), std::sin(a), 0));
  }
  m.Pos.push_back(VemoVec3(0, 0, height));
  for (unsigned long i = 0; i < n; ++i) m.Face.push_back({i, (i + 1) % n, n});
  return m;
}

// ---- Flat cages with pair patches (every inner vector lies in z = 0) ----

// OpenCap flattened into z = 0: every ring quad is a U pair symmetric about its radial line.
inline Shape FlatCap(unsigned long n = 5, unsigned long rings = 1) {
  Shape m = OpenCap(n, rings);
  m.Name = "FlatCap" + std::to_string(n) + "x" + std::to_string(rings);
  for (VemoVec3& p : m.Pos) p = VemoVec3(p[0], p[1], 0.0);
  return m;
}

// A flat 3 x 3 sheet of unit cells in z = 0, open at its rim, whose cells (1, 0) and (0, 1) are
// fans of four triangles around their centres. Cells (0, 0) and (1, 1) have n-gons across both
// directions (UV pairs), cell (2, 0) a V pair (fan across side 3), cell (0, 2) a U pair (fan
// across side 0), the other three are standard. Mirror-symmetric in the plane x = y.
inline Shape FlatFans() {
  Shape m;
  m.Name = "FlatFans";
  m.Euler = 1;
  m.BoundaryLoops = 1;
  for (unsigned long j = 0; j <= 3; ++j) {
    for (unsigned long i = 0; i <= 3; ++i) m.Pos.push_back(VemoVec3(double(i), double(j), 0.0));
  }
  m.Pos.push_back(VemoVec3(1.5, 0.5, 0.0));  // 16: centre of cell (1, 0)
  m.Pos.push_back(VemoVec3(0.5, 1.5, 0.0));  // 17: centre of cell (0, 1)
  for (unsigned long cj = 0; cj < 3; ++cj) {
    for (unsigned long ci = 0; ci < 3; ++ci) {
      const unsigned long v = cj * 4 + ci;
      const std::vector<unsigned long> quad = {v, v + 1, v + 5, v + 4};
      const bool isFan = (ci == 1 && cj == 0) || (ci == 0 && cj == 1);
      if (!isFan) {
        m.Face.push_back(quad);
        continue;
      }
      const unsigned long c = ci == 1 ? 16 : 17;
      for (unsigned long k = 0; k < 4; ++k) m.Face.push_back({quad[k], quad[(k + 1) % 4], c});
    }
  }
  return m;
}

// A pentagonal prism with the rim of its top face creased.
inline Shape CreasedPrism(unsigned long n = 5) {
  Shape m = Prism(n);
  m.Name = "CreasedPrism" + std::to_string(n);
  for (unsigned long i = 0; i < n; ++i) m.Crease.push_back({n + i, n + (i + 1) % n});
  return m;
}

// A tetrahedron with one edge creased.
inline Shape CreasedTetrahedron() {
  Shape m = Tetrahedron();
  m.Name = "CreasedTetrahedron";
  m.Crease = {{0, 1}};
  return m;
}

// The mixed cage with every edge of the front fan creased.
inline Shape CreasedCubeTwoFans() {
  Shape m = CubeTwoFans();
  m.Name = "CreasedCubeTwoFans";
  m.Crease = {{0, 1}, {1, 5}, {5, 4}, {4, 0}, {0, 8}, {1, 8}, {5, 8}, {4, 8}};
  return m;
}

// ---- Degenerate n-gons ----

// A pentagonal prism whose top face has all its corners at one point.
inline Shape CollapsedCapPrism(unsigned long n = 5) {
  Shape m = Prism(n);
  m.Name = "CollapsedCapPrism" + std::to_string(n);
  for (unsigned long i = 0; i < n; ++i) m.Pos[n + i] = VemoVec3(0, 0, 1);
  return m;
}

// A pentagonal prism whose top face has its corners on one line.
inline Shape CollinearCapPrism(unsigned long n = 5) {
  Shape m = Prism(n);
  m.Name = "CollinearCapPrism" + std::to_string(n);
  for (unsigned long i = 0; i < n; ++i) m.Pos[n + i] = VemoVec3(std::cos(2 * kPi * i / n), 0, 1);
  return m;
}

// Degenerate cages of n-gons only (no pair patches).

// One lone n-gon with all its corners at one point.
inline Shape CollapsedNGon(unsigned long n = 5) {
  Shape m = SingleNGon(n);
  m.Name = "CollapsedNGon" + std::to_string(n);
  for (VemoVec3& p : m.Pos) p = VemoVec3(0.5, -0.25, 0.125);
  return m;
}

// One lone n-gon with its corners on one line.
inline Shape CollinearNGon(unsigned long n = 5) {
  Shape m = SingleNGon(n);
  m.Name = "CollinearNGon" + std::to_string(n);
  for (VemoVec3& p : m.Pos) p = VemoVec3(p[0], 0, 0);
  return m;
}

// A pyramid whose base corners all lie at one point (the triangles collapse onto one segment).
inline Shape CollapsedBasePyramid(unsigned long n = 5) {
  Shape m = Pyramid(n);
  m.Name = "CollapsedBasePyramid" + std::to_string(n);
  for (unsigned long i = 0; i < n; ++i) m.Pos[i] = VemoVec3(0, 0, 0);
  return m;
}

// A pyramid of height 0: a closed cage folded flat onto its base.
inline Shape FlatPyramid(unsigned long n = 5) {
  Shape m = Pyramid(n, 0.0);
  m.Name = "FlatPyramid" + std::to_string(n);
  return m;
}

// ---- Flattened cages whose patch sides run back along their own frames ----

// A square pyramid whose height is a tenth of its width, centred on z = 0.
inline Shape PyramidFlat() {
  Shape m;
  m.Name = "PyramidFlat";
  m.Pos = {VemoVec3(0, 0, 0.05), VemoVec3(0.5, -0.866025404, -0.05),
           VemoVec3(0.866025404, 0.5, -0.05), VemoVec3(-0.5, 0.866025404, -0.05),
           VemoVec3(-0.866025404, -0.5, -0.05)};
  m.Face = {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 1}, {4, 3, 2, 1}};
  return m;
}

// A box 6 long, 2 wide and 0.14 high with rhombic faces: a cube turned 45 degrees about z,
// stretched along x and flattened.
inline Shape BoxFlatStretched() {
  Shape m;
  m.Name = "BoxFlatStretched";
  const double h = 0.070710656;
  m.Pos = {VemoVec3(0, -1, h),  VemoVec3(3, 0, h),  VemoVec3(-3, 0, h),  VemoVec3(0, 1, h),
           VemoVec3(-3, 0, -h), VemoVec3(0, 1, -h), VemoVec3(0, -1, -h), VemoVec3(3, 0, -h)};
  m.Face = {{0, 1, 3, 2}, {2, 3, 5, 4}, {4, 5, 7, 6}, {6, 7, 1, 0}, {1, 7, 5, 3}, {6, 0, 2, 4}};
  return m;
}

// A regular n-gon prism 0.1 high with one ring of quads (U pairs between the two caps).
inline Shape ThinPrism(unsigned long n) {
  Shape m = Prism(n, 1, 0.1);
  m.Name = "ThinPrism" + std::to_string(n);
  return m;
}

// ---- end of the flattened cages ----

// ---- Transforms ----

// Every face's corner list reversed (the same surface, seen from the other side).
inline Shape Reversed(Shape m) {
  m.Name += "Reversed";
  for (auto& f : m.Face) std::reverse(f.begin(), f.end());
  return m;
}

// Mirrored in the plane of axis `axis` = 0; faces reversed so they keep facing outwards.
inline Shape Mirrored(Shape m, unsigned char axis = 0) {
  m.Name += "Mirrored";
  for (VemoVec3& p : m.Pos) p[axis] = -p[axis];
  for (auto& f : m.Face) std::reverse(f.begin(), f.end());
  return m;
}

// Every corner list rotated by k places (the same faces, another first corner).
inline Shape RotatedCorners(Shape m, unsigned long k = 1) {
  m.Name += "Rotated";
  for (auto& f : m.Face) std::rotate(f.begin(), f.begin() + k % f.size(), f.end());
  return m;
}

// The faces in a seeded random order.
inline Shape PermutedFaces(Shape m, unsigned int seed = 7) {
  m.Name += "Permuted";
  std::mt19937 rng(seed);
  std::shuffle(m.Face.begin(), m.Face.end(), rng);
  return m;
}

// Scaled by sx, sy, sz along x, y, z.
inline Shape Stretched(Shape m, double sx, double sy, double sz) {
  m.Name += "Stretched";
  for (VemoVec3& p : m.Pos) p = VemoVec3(p.X() * sx, p.Y() * sy, p.Z() * sz);
  return m;
}

inline Shape Scaled(Shape m, double factor) {
  m.Name += "Scaled";
  for (VemoVec3& p : m.Pos) p *= factor;
  return m;
}

// Every position moved by a seeded random offset of at most `amount` per coordinate.
inline Shape Jittered(Shape m, double amount = 0.05, unsigned int seed = 3) {
  m.Name += "Jittered";
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> d(-amount, amount);
  for (VemoVec3& p : m.Pos) {
    for (unsigned char k = 0; k < 3; ++k) p[k] += d(rng);
  }
  return m;
}

// ---- Groups for table tests ----

// Closed cages of n-gons only.
inline std::vector<Shape> NGonOnly() {
  return {Tetrahedron(), Octahedron(), Dodecahedron(),
          Pyramid(5),    Pyramid(12),  CreasedTetrahedron()};
}

// Cages with pair patches (quads beside n-gons), closed, open and creased.
inline std::vector<Shape> WithPairs() {
  return {Prism(3),
          Prism(5),
          Prism(25),
          Prism(5, 2),
          Prism(5, 3),
          CubeTwoFans(),
          OpenCap(5, 1),
          OpenCap(5, 2),
          CreasedPrism(),
          CreasedCubeTwoFans(),
          Jittered(Prism(6, 2))};
}

// Open cages of n-gons (the open cages with pairs are in WithPairs).
inline std::vector<Shape> Open() { return {SingleNGon(5), OpenCap(7, 2), OpenFan(8)}; }

// Every cage with an n-gon.
inline std::vector<Shape> AllNGon() {
  std::vector<Shape> all = NGonOnly();
  for (auto group : {WithPairs(), Open()}) all.insert(all.end(), group.begin(), group.end());
  return all;
}

// Cages with degenerate n-gons (must give finite output).
inline std::vector<Shape> Degenerate() { return {CollapsedCapPrism(), CollinearCapPrism()}; }

// Degenerate cages of n-gons only (must give finite output).
inline std::vector<Shape> DegenerateNGonOnly() {
  return {CollapsedNGon(5), CollinearNGon(5),        CollapsedNGon(3),
          CollinearNGon(6), CollapsedBasePyramid(5), FlatPyramid(5)};
}

// ---- Quad cages for the winding and unit-of-length tests ----

// An open fan of six quads around a valence-6 vertex raised 2 above its ring.
inline Shape Star6() {
  Shape m;
  m.Name = "Star6";
  m.Pos = {VemoVec3(0, 0, 2),
           VemoVec3(1, 0, 0),
           VemoVec3(0.5, 0.866025, 0),
           VemoVec3(-0.5, 0.866025, 0),
           VemoVec3(-1, 0, 0),
           VemoVec3(-0.5, -0.866025, 0),
           VemoVec3(0.5, -0.866025, 0),
           VemoVec3(1.38564, 0.8, -0.3),
           VemoVec3(0, 1.6, -0.3),
           VemoVec3(-1.38564, 0.8, -0.3),
           VemoVec3(-1.38564, -0.8, -0.3),
           VemoVec3(0, -1.6, -0.3),
           VemoVec3(1.38564, -0.8, -0.3)};
  m.Face = {{0, 1, 7, 2}, {0, 2, 8, 3}, {0, 3, 9, 4}, {0, 4, 10, 5}, {0, 5, 11, 6}, {0, 6, 12, 1}};
  m.Euler = 1;
  m.BoundaryLoops = 1;
  return m;
}

// An nx x ny grid of unit quads, open at its rim: vertex (i, j) is j (nx + 1) + i at
// (i, j, height(i, j)), z = 0 without a height; quads counter-clockwise seen from +z.
inline Shape QuadGrid(unsigned long nx, unsigned long ny,
                      const std::function<double(double, double)>& height = {}) {
  Shape m;
  m.Name = "QuadGrid" + std::to_string(nx) + "x" + std::to_string(ny);
  for (unsigned long j = 0; j <= ny; ++j) {
    for (unsigned long i = 0; i <= nx; ++i) {
      const double x = double(i), y = double(j);
      m.Pos.push_back(VemoVec3(x, y, height ? height(x, y) : 0.0));
    }
  }
  for (unsigned long j = 0; j < ny; ++j) {
    for (unsigned long i = 0; i < nx; ++i) {
      const unsigned long v = j * (nx + 1) + i;
      m.Face.push_back({v, v + 1, v + nx + 2, v + nx + 1});
    }
  }
  m.Euler = 1;
  m.BoundaryLoops = 1;
  return m;
}

// A 2 x 2 grid of unit quads with its centre (vertex 4) raised by 0.6.
inline Shape Bump2x2() {
  Shape m = QuadGrid(2, 2);
  m.Name = "Bump2x2";
  m.Pos[4][2] = 0.6;
  return m;
}

// A 2 x 2 grid of unit quads with its centre (vertex 4) raised by 0.3, and after its four quads
// two faces that collapse (4 4 4 4 and 4 4 4 5: a point and a segment once repeated neighbours
// are dropped), as tools write them. Input leaves those faces out: the output is that of the
// first four faces alone. Euler and boundary are those of the grid.
inline Shape GridCollapsed() {
  Shape m = QuadGrid(2, 2);
  m.Name = "GridCollapsed";
  m.Pos[4][2] = 0.3;
  m.Face.push_back({4, 4, 4, 4});
  m.Face.push_back({4, 4, 4, 5});
  return m;
}

// A slightly uneven cube of six quads, faces outwards.
inline Shape QuadCube() {
  Shape m;
  m.Name = "QuadCube";
  m.Pos = {VemoVec3(0, 0, 0),    VemoVec3(1, 0, 0.1), VemoVec3(1.1, 1, 0), VemoVec3(0, 1, 0),
           VemoVec3(0, 0.05, 1), VemoVec3(1, 0, 1),   VemoVec3(1, 1, 1.2), VemoVec3(-0.1, 1, 1)};
  m.Face = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
  return m;
}

// The axis-aligned cube [lo, hi]^3 of six quads, faces outwards; vertex k is at (hi if bit 0
// of k, hi if bit 1, hi if bit 2), lo otherwise.
inline Shape BitCube(double lo = 0.0, double hi = 1.0) {
  Shape m;
  m.Name = "BitCube";
  for (unsigned long k = 0; k < 8; ++k)
    m.Pos.push_back(VemoVec3(k & 1 ? hi : lo, k & 2 ? hi : lo, k & 4 ? hi : lo));
  m.Face = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  return m;
}

// QuadCube with the rim of its top face creased.
inline Shape CreasedQuadCube() {
  Shape m = QuadCube();
  m.Name = "CreasedQuadCube";
  m.Crease = {{4, 5}, {5, 6}, {6, 7}, {7, 4}};
  return m;
}

// A torus of nu x nv quads, radii big and small, round the z axis.
inline Shape QuadTorus(unsigned long nu = 8, unsigned long nv = 6, double big = 3.0,
                       double small = 1.0) {
  Shape m;
  m.Name = "QuadTorus";
  for (unsigned long i = 0; i < nu; ++i) {
    const double u = 2.0 * kPi * double(i) / double(nu);
    for (unsigned long j = 0; j < nv; ++j) {
      const double w = 2.0 * kPi * double(j) / double(nv);
      const double r = big + small * std::cos(w);
      m.Pos.push_back(VemoVec3(r * std::cos(u), r * std::sin(u), small * std::sin(w)));
    }
  }
  for (unsigned long i = 0; i < nu; ++i) {
    for (unsigned long j = 0; j < nv; ++j) {
      const unsigned long a = i * nv + j, b = ((i + 1) % nu) * nv + j;
      const unsigned long c = ((i + 1) % nu) * nv + (j + 1) % nv, d = i * nv + (j + 1) % nv;
      m.Face.push_back({a, b, c, d});
    }
  }
  m.Euler = 0;
  return m;
}
// ---- end of the quad cages for the winding and unit-of-length tests ----

// ---- Quad cages for the normal tests (zero, wrong-facing and overflowing normals) ----

// Three quads around a reflex valence-3 corner, every edge creased.
inline Shape Corner3Creased() {
  Shape s;
  s.Name = "Corner3Creased";
  s.Pos = {VemoVec3(0.032888, -2.279743, 0.068792),  VemoVec3(0.009186, -2.492751, 0.075198),
           VemoVec3(0.009216, -2.313357, 0.049964),  VemoVec3(-0.069174, -2.501458, 0.078989),
           VemoVec3(-0.120082, -2.521896, 0.064375), VemoVec3(0.019893, -2.396524, 0.072304),
           VemoVec3(-0.046016, -2.416159, 0.070414)};
  s.Face = {{2, 4, 3, 6}, {0, 2, 6, 5}, {3, 1, 5, 6}};
  s.Crease = {{0, 2}, {0, 5}, {1, 3}, {1, 5}, {2, 4}, {2, 6}, {3, 4}, {3, 6}, {5, 6}};
  s.Euler = 1;
  s.BoundaryLoops = 1;
  return s;
}

// A flat open fan of n dart-shaped quads around the origin in z = 0: quad i runs from the
// centre to a spike at radius 2, a notch at radius 1 and the next spike.
inline Shape SpikeFan(unsigned long n) {
  Shape s;
  s.Name = "SpikeFan" + std::to_string(n);
  s.Pos.push_back(VemoVec3(0, 0, 0));
  for (unsigned long k = 0; k < 2 * n; ++k) {
    const double a = kPi * k / n, r = k % 2 == 0 ? 2.0 : 1.0;
    s.Pos.push_back(VemoVec3(r * std::cos(a), r * std::sin(a), 0));
  }
  for (unsigned long i = 0; i < n; ++i)
    s.Face.push_back({0, 1 + 2 * i, 2 + 2 * i, 1 + (2 * i + 2) % (2 * n)});
  s.Euler = 1;
  s.BoundaryLoops = 1;
  return s;
}

// `fans` open cones of `perFan` dart quads each (apex, notch, rim point, notch), alternately
// above and below their common apex, which is a non-manifold vertex of valence fans * perFan.
inline Shape NonManifoldPole(unsigned long fans = 2, unsigned long perFan = 32) {
  Shape s;
  s.Name = "NonManifoldPole" + std::to_string(fans) + "x" + std::to_string(perFan);
  s.Pos.push_back(VemoVec3(0, 0, 0));
  for (unsigned long f = 0; f < fans; ++f) {
    const double dir = f % 2 == 0 ? 1.0 : -1.0;
    const double tilt = 0.3 * double(f / 2);
    const unsigned long base = s.Pos.size();
    for (unsigned long k = 0; k < perFan; ++k) {
      const double a = 2 * kPi * k / perFan;
      s.Pos.push_back(VemoVec3(std::cos(a) + tilt, std::sin(a), dir * 1.0));
    }
    for (unsigned long k = 0; k < perFan; ++k) {
      const double a = 2 * kPi * (k + 0.5) / perFan;
      s.Pos.push_back(VemoVec3(0.5 * std::cos(a) + tilt, 0.5 * std::sin(a), dir * 0.5));
    }
    for (unsigned long k = 0; k < perFan; ++k) {
      const unsigned long kn = (k + 1) % perFan;
      std::vector<unsigned long> q = {0, base + perFan + k, base + kn, base + perFan + kn};
      if (dir < 0) std::reverse(q.begin(), q.end());
      s.Face.push_back(q);
    }
  }
  s.Euler = 1;
  s.BoundaryLoops = int(fans);
  return s;
}

// Every position mapped to p * factor + offset.
inline Shape Moved(Shape m, double factor, const VemoVec3& offset) {
  m.Name += "Moved";
  for (VemoVec3& p : m.Pos) p = VemoVec3(p[0] * factor, p[1] * factor, p[2] * factor) + offset;
  return m;
}

// Quad cages of every kind of vertex the normal tests judge.
inline std::vector<Shape> QuadNormalCages() {
  return {QuadTorus(), QuadCube(), CreasedQuadCube(), Star6(), Corner3Creased(), SpikeFan(24)};
}
// ---- end of the quad cages for the normal tests ----

// ---- Creased poles for the normal tests ----

// A flat pole of n triangles round vertex 0 at the origin (ring 1..n at radius 0.2616 in z = 0)
// and one ring of n quads bent down to the open rim n + 1..2n (radius 0.7836, z = -0.2164), the
// coordinates rounded to six decimals: a cap whose thin pole triangles meet at one vertex.
inline Shape BentRingPole(unsigned long n) {
  Shape s;
  s.Name = "BentRingPole" + std::to_string(n);
  const auto at = [n](double r, unsigned long i, double z) {
    const double a = 2.0 * kPi * double(i) / double(n);
    const auto six = [](double x) { return std::round(x * 1e6) / 1e6; };
    return VemoVec3(six(r * std::cos(a)), six(r * std::sin(a)), z);
  };
  s.Pos.push_back(VemoVec3(0.0, 0.0, 0.0));
  for (unsigned long i = 0; i < n; ++i) s.Pos.push_back(at(0.2616, i, 0.0));
  for (unsigned long i = 0; i < n; ++i) s.Pos.push_back(at(0.7836, i, -0.2164));
  for (unsigned long i = 0; i < n; ++i) s.Face.push_back({0, 1 + i, 1 + (i + 1) % n});
  for (unsigned long i = 0; i < n; ++i) {
    const unsigned long a = 1 + i, b = 1 + (i + 1) % n;
    s.Face.push_back({a, n + a, n + b, b});
  }
  s.Euler = 1;
  s.BoundaryLoops = 1;
  return s;
}

// BentRingPole(64) with 90 of its 256 edges creased, some on the open rim: the normals at the
// middles of three creased spokes once came out zero at the even levels.
inline Shape Cap64Creased() {
  Shape s = BentRingPole(64);
  s.Name = "Cap64Creased";
  s.Crease = {{0, 2},     {0, 4},     {0, 9},     {0, 12},    {0, 15},    {0, 16},    {0, 17},
              {0, 18},    {0, 21},    {0, 22},    {0, 23},    {0, 24},    {0, 28},    {0, 30},
              {0, 31},    {0, 34},    {0, 36},    {0, 43},    {0, 51},    {0, 61},    {0, 62},
              {2, 3},     {2, 66},    {3, 4},     {5, 69},    {6, 70},    {8, 9},     {9, 73},
              {10, 11},   {12, 13},   {12, 76},   {14, 78},   {16, 17},   {16, 80},   {18, 82},
              {19, 20},   {21, 22},   {22, 23},   {22, 86},   {25, 26},   {28, 29},   {30, 31},
              {31, 95},   {32, 96},   {34, 98},   {35, 36},   {36, 100},  {40, 41},   {44, 45},
              {44, 108},  {47, 111},  {48, 49},   {50, 51},   {51, 115},  {52, 53},   {53, 117},
              {54, 55},   {54, 118},  {56, 57},   {57, 121},  {59, 123},  {60, 61},   {62, 126},
              {65, 128},  {66, 67},   {67, 68},   {68, 69},   {70, 71},   {71, 72},   {78, 79},
              {79, 80},   {82, 83},   {83, 84},   {84, 85},   {85, 86},   {90, 91},   {91, 92},
              {92, 93},   {93, 94},   {96, 97},   {101, 102}, {107, 108}, {111, 112}, {112, 113},
              {114, 115}, {115, 116}, {116, 117}, {121, 122}, {123, 124}, {126, 127}};
  return s;
}

// BentRingPole(64) with three creased spokes and four creased rim edges. Where a spoke meets a
// smooth rim edge its vertex is a dart; the rim edge beyond it is made sharp, so the vertex has
// two creases folding into a V, which must not be straightened (that moved the vertex 85 % of
// the rim edge off its limit point, 6.6e-2 of the diagonal at level 8).
inline Shape Cap64VCrease() {
  Shape s = BentRingPole(64);
  s.Name = "Cap64VCrease";
  s.Crease = {{0, 51}, {0, 61}, {0, 62}, {50, 51}, {52, 53}, {54, 55}, {56, 57}};
  return s;
}

// BentRingPole(64) with a crease that turns by a right angle at ring vertex 53, from the ring
// edge to the radial edge; both ends are darts. The fit bends the ring edge's leg 30 degrees off
// the crease's tangent, and straightening by the specified move took the vertex 0.0067 off its
// limit point (a quarter of the ring edge), swinging its short legs across one another.
inline Shape Cap64TurningCrease() {
  Shape s = BentRingPole(64);
  s.Name = "Cap64TurningCrease";
  s.Crease = {{52, 53}, {53, 117}};
  return s;
}

// BentRingPole(64) with a crease that runs in along a radial edge, round one ring edge and out
// along the next radial edge (a U round ring edge 31-32), and the ring edge 33-34 creased. Beside
// the U, the frame of the creased radial edge 32-96 lies almost across the surface at its rim
// end, and its cross direction's interpolated slope once threw a spike 2 diagonals long from
// level 4 on.
inline Shape Cap64CreasedU() {
  Shape s = BentRingPole(64);
  s.Name = "Cap64CreasedU";
  s.Crease = {{31, 32}, {31, 95}, {32, 96}, {33, 34}};
  return s;
}

// BentRingPole(64) with one pole triangle creased on all three sides. The two creased spokes,
// 5.6 degrees apart, make the limit's crease a hairpin through the pole, and its short legs are
// made one line; the long legs of the smooth spokes beside them once lay beyond them and folded
// the faces next to the triangle over it.
inline Shape Cap64CreasedTriangle() {
  Shape s = BentRingPole(64);
  s.Name = "Cap64CreasedTriangle";
  s.Crease = {{0, 1}, {0, 2}, {1, 2}};
  return s;
}

// BentRingPole(n) with each edge (spoke, ring edge, radial edge, rim edge, in that order per
// triangle) creased where the seeded draw is a multiple of three.
inline Shape RandomCreasedPole(unsigned long n, unsigned int seed) {
  Shape s = BentRingPole(n);
  s.Name = "RandomCreasedPole" + std::to_string(n) + "_" + std::to_string(seed);
  std::mt19937 rng(seed);
  for (unsigned long i = 0; i < n; ++i) {
    const unsigned long a = 1 + i, b = 1 + (i + 1) % n;
    for (const std::array<unsigned long, 2>& e :
         {std::array<unsigned long, 2>{0, a}, {a, b}, {a, n + a}, {n + a, n + b}}) {
      if (rng() % 3 == 0) s.Crease.push_back(e);
    }
  }
  return s;
}

// A jittered 10 x 8 grid of quads whose 2 x 2 block round grid point (5, 4) is one 8-gon (that
// point dropped), every edge creased, each once. The 8-gon turns reflex at vertex 59 (206 degrees
// seen from above, its legs falling away on both sides): the two side normals there came out
// opposite, and the vertex's one-face sector had the zero normal at every level.
inline Shape GridNGon8Creased() {
  // x, y, z of the 98 vertices, row by row without the dropped point: grid point (i, j) moved by
  // up to 0.2 in x and y inside the grid, and by up to 0.5 in z.
  static const double xyz[] = {
      0,           0,           0.456034272,  1,           0,           0.447827487,
      2,           0,           -0.443448632, 3,           0,           -0.415128005,
      4,           0,           0.335498878,  5,           0,           0.235969989,
      6,           0,           0.169730401,  7,           0,           -0.191863542,
      8,           0,           0.105944166,  9,           0,           0.106801734,
      10,          0,           0.081204017,  0,           1,           -0.34161713,
      0.972267856, 0.957412728, 0.223012081,  2.197927825, 1.179758189, 0.044177047,
      2.977941675, 0.907296297, -0.464075671, 3.810977943, 0.985957545, -0.181534872,
      4.952005969, 1.156715783, 0.025752769,  6.024204144, 0.894449363, -0.476141921,
      6.930057172, 0.854678957, 0.010223846,  8.199473427, 1.069791879, -0.318156503,
      9.157428615, 1.118703969, 0.234401692,  10,          1,           0.40659365,
      0,           2,           0.262885484,  1.115899055, 1.941514791, 0.480976573,
      2.184760375, 1.864473861, 0.254004072,  3.086060359, 1.984562679, 0.030355716,
      3.996005569, 2.169932829, 0.000841063,  5.132609796, 1.941569682, 0.382850919,
      6.159880236, 1.984404866, 0.06770507,   7.168132176, 2.089509182, -0.013391445,
      7.888724404, 1.929866898, 0.199571638,  8.866427874, 2.163176199, -0.231862487,
      10,          2,           0.411377836,  0,           3,           -0.190436875,
      1.182944685, 3.082482323, 0.004248817,  2.007099102, 3.06056576,  0.087944712,
      2.92473773,  2.88312739,  0.011891658,  4.173661744, 3.049306035, -0.424624631,
      5.128159998, 3.090379715, 0.407653621,  5.876561093, 3.09791309,  -0.441241104,
      7.061163971, 2.909239893, -0.273383471, 8.150196469, 2.842506393, 0.022362665,
      9.141577203, 2.897932791, -0.289521061, 10,          3,           0.380581759,
      0,           4,           -0.077082352, 1.08678444,  3.812749228, -0.137643089,
      1.868752397, 4.069106177, -0.417096823, 3.181824866, 3.810137886, 0.229423507,
      3.808457948, 3.902276022, 0.313354387,  5.954226353, 3.817264398, 0.490001546,
      6.860568044, 3.814507598, -0.155798994, 8.046095793, 4.096983849, -0.386885097,
      8.934885509, 3.812324343, -0.051346738, 10,          4,           0.265969937,
      0,           5,           0.239946664,  1.160808063, 5.102264861, 0.362445776,
      2.082138056, 4.989111805, -0.27447243,  3.064331399, 4.926522371, -0.397950895,
      3.979128745, 5.149905217, -0.372463535, 5.033982279, 4.95718102,  0.014802697,
      5.857531786, 5.183892475, -0.240903577, 7.042431176, 4.967902218, -0.481966781,
      8.02318005,  4.856227752, -0.443219004, 8.813422498, 4.864466006, -0.404128056,
      10,          5,           0.135075698,  0,           6,           0.008259184,
      1.193386438, 6.173652127, 0.494525233,  1.892989536, 5.977878982, -0.249219238,
      3.036494938, 6.04966562,  0.300207456,  4.083799322, 5.902643715, -0.076983077,
      5.010475978, 5.801929912, -0.464500588, 5.963490567, 5.844469987, 0.223769673,
      6.896346206, 5.839909235, -0.318239922, 7.892610172, 5.886941454, 0.020736364,
      8.985761244, 5.923890428, 0.141758758,  10,          6,           -0.287550258,
      0,           7,           0.406562677,  1.185246662, 7.091572418, -0.066266131,
      2.004600537, 7.032430522, -0.448765256, 2.967206555, 7.010025813, -0.318774939,
      3.837514715, 7.121062083, -0.133816033, 5.007683876, 7.168580139, 0.110510337,
      5.915832307, 7.193408429, -0.12777329,  6.807622042, 7.074124269, -0.398838124,
      7.922368944, 7.136244675, 0.172571755,  8.806288829, 6.980569384, -0.089325624,
      10,          7,           -0.014137056, 0,           8,           -0.291753107,
      1,           8,           0.088745062,  2,           8,           -0.426210687,
      3,           8,           -0.215640649, 4,           8,           -0.127097895,
      5,           8,           0.435270434,  6,           8,           -0.42345178,
      7,           8,           0.254984114,  8,           8,           -0.307640872,
      9,           8,           0.071552741,  10,          8,           -0.10821903};
  Shape s;
  s.Name = "GridNGon8Creased";
  for (size_t k = 0; k + 2 < sizeof xyz / sizeof xyz[0]; k += 3)
    s.Pos.push_back(VemoVec3(xyz[k], xyz[k + 1], xyz[k + 2]));
  // The quads of the 11 x 9 grid points, the four round the dropped point (5, 4) made one 8-gon
  // in the place of the first; the points after it are numbered one lower.
  const unsigned long drop = 4 * 11 + 5;
  const auto number = [drop](unsigned long v) { return v > drop ? v - 1 : v; };
  bool gon = false;
  for (unsigned long j = 0; j < 8; ++j) {
    for (unsigned long i = 0; i < 10; ++i) {
      const unsigned long v = j * 11 + i;
      std::vector<unsigned long> f = {v, v + 1, v + 12, v + 11};
      if (std::find(f.begin(), f.end(), drop) != f.end()) {
        if (gon) continue;
        gon = true;
        f = {drop - 12, drop - 11, drop - 10, drop + 1, drop + 12, drop + 11, drop + 10, drop - 1};
      }
      for (unsigned long& c : f) c = number(c);
      s.Face.push_back(f);
      for (size_t k = 0; k < f.size(); ++k) {
        const unsigned long a = f[k], b = f[(k + 1) % f.size()];
        s.Crease.push_back({std::min(a, b), std::max(a, b)});
      }
    }
  }
  std::sort(s.Crease.begin(), s.Crease.end());
  s.Crease.erase(std::unique(s.Crease.begin(), s.Crease.end()), s.Crease.end());
  s.Euler = 1;
  s.BoundaryLoops = 1;
  return s;
}

// ---- end of the creased poles ----

// ---- Thin and skewed cages for the normals of thin faces ----

// A 2 x 2 grid whose left column is a tenth as wide as the right one, bent about its long
// direction (open; every corner of valence two).
inline Shape ThinGrid2x2() {
  Shape m;
  m.Name = "ThinGrid2x2";
  for (double y : {0.0, 1.0, 2.0}) {
    m.Pos.push_back(VemoVec3(0, y, 0));
    m.Pos.push_back(VemoVec3(0.0999423, y, 0.00294033));
    m.Pos.push_back(VemoVec3(1.02483, y, 0.343637));
  }
  m.Face = {{0, 3, 4, 1}, {1, 4, 5, 2}, {3, 6, 7, 4}, {4, 7, 8, 5}};
  m.Euler = 1;
  m.BoundaryLoops = 1;
  return m;
}

// A 3 x 3 grid of vertices at the given x and y, z = f(x, y), quads counter-clockwise in xy.
inline Shape GridOf(const std::string& name, const std::array<double, 3>& xs,
                    const std::array<double, 3>& ys,
                    const std::function<VemoVec3(double, double)>& at) {
  Shape m;
  m.Name = name;
  for (double y : ys) {
    for (double x : xs) m.Pos.push_back(at(x, y));
  }
  m.Face = {{0, 1, 4, 3}, {1, 2, 5, 4}, {3, 4, 7, 6}, {4, 5, 8, 7}};
  m.Euler = 1;
  m.BoundaryLoops = 1;
  return m;
}

// A curved 2 x 2 grid whose middle column is 1/50 as wide as the others.
inline Shape ThinColumnGrid() {
  return GridOf("ThinColumnGrid", {0.0, 0.02, 1.0}, {0.0, 1.0, 2.0}, [](double x, double y) {
    return VemoVec3(x, y, 0.3 * x * x + 0.1 * (y - 1) * (y - 1));
  });
}

// A curved 2 x 2 grid of parallelograms sheared by 60 degrees and squashed to a third.
inline Shape SkewedGrid() {
  return GridOf("SkewedGrid", {0.0, 1.0, 2.0}, {0.0, 1.0, 2.0}, [](double x, double y) {
    return VemoVec3(x + 0.6 * y, 0.3 * y, 0.1 * x * x - 0.05 * y * y);
  });
}

// A strip of three quads between a long bottom edge and a short top edge, bent.
inline Shape TrapezoidStrip() {
  Shape m;
  m.Name = "TrapezoidStrip";
  for (unsigned long i = 0; i <= 3; ++i) m.Pos.push_back(VemoVec3(double(i), 0, 0.1 * i * i));
  for (unsigned long i = 0; i <= 3; ++i) {
    m.Pos.push_back(VemoVec3(1.2 + 0.2 * i, 0.5, 0.2 + 0.02 * i * i));
  }
  for (unsigned long i = 0; i < 3; ++i) m.Face.push_back({i, i + 1, i + 5, i + 4});
  m.Euler = 1;
  m.BoundaryLoops = 1;
  return m;
}

// A pentagonal prism pulled out to `stretch` along x, of height `height`: n-gons with short and
// long sides, and side quads (pairs beside the two n-gons) of unequal widths.
inline Shape StretchedPrism(double stretch = 1.5, double height = 1.0) {
  Shape m = Prism(5, 1, height);
  m.Name = "StretchedPrism5";
  for (VemoVec3& p : m.Pos) p = VemoVec3(stretch * p[0], p[1], p[2]);
  return m;
}

// Every thin or skewed cage above.
inline std::vector<Shape> ThinFaces() {
  return {ThinGrid2x2(), ThinColumnGrid(), SkewedGrid(), TrapezoidStrip(), StretchedPrism()};
}
// ---- end of the thin and skewed cages ----

// ---- Flattened, stretched and thin-pole cages (a surface must not depend on proportions) ----

// A prism of two 5-gon caps and two rows of quads, 0.2 high.
inline Shape Prism5Flat() {
  Shape m;
  m.Name = "Prism5Flat";
  const double x[5] = {0.904508497, 0.213525491, -0.904508497, -0.904508497, 0.213525491};
  const double y[5] = {0.0, 0.951056516, 0.587785252, -0.587785252, -0.951056516};
  for (int r = 0; r < 3; ++r) {
    for (int k = 0; k < 5; ++k) m.Pos.push_back(VemoVec3(x[k], y[k], 0.1 * (r - 1)));
  }
  m.Face = {{4, 3, 2, 1, 0}, {10, 11, 12, 13, 14}};
  for (unsigned long r = 0; r < 2; ++r) {
    for (unsigned long k = 0; k < 5; ++k) {
      const unsigned long a = 5 * r + k, b = 5 * r + (k + 1) % 5;
      m.Face.push_back({a, b, b + 5, a + 5});
    }
  }
  return m;
}

// A bowl: a pole of `n` thin triangles at the origin, one ring of quads out to an open rim.
inline Shape Bowl(unsigned long n = 128) {
  Shape m;
  m.Name = "Bowl" + std::to_string(n);
  m.Pos.push_back(VemoVec3(0, 0, 0));
  const double pi = 3.14159265358979323846;
  for (int ring = 0; ring < 2; ++ring) {
    const double radius = ring == 0 ? 0.27 : 0.78, z = ring == 0 ? -0.026360947 : -0.22;
    for (unsigned long k = 0; k < n; ++k) {
      const double a = 2.0 * pi * double(k) / double(n);
      m.Pos.push_back(VemoVec3(radius * std::cos(a), radius * std::sin(a), z));
    }
  }
  for (unsigned long k = 0; k < n; ++k) m.Face.push_back({0, 1 + k, 1 + (k + 1) % n});
  for (unsigned long k = 0; k < n; ++k) {
    const unsigned long a = 1 + k, b = 1 + (k + 1) % n;
    m.Face.push_back({a, a + n, b + n, b});
  }
  m.Euler = 1;
  m.BoundaryLoops = 1;
  return m;
}

inline std::vector<Shape> ProportionCages() {
  return {PyramidFlat(), BoxFlatStretched(), Prism5Flat(), Bowl(), ThinGrid2x2()};
}

// ---- end of the flattened, stretched and thin-pole cages ----

// ---- Hostile cages for the robustness tests ----

// A closed sphere of n sectors and `bands` bands of quads whose pole caps are written as quads
// with a collapsed edge (ring point, ring point, pole, pole): each cap is a fan of triangles.
inline Shape CollapsedPoleSphere(unsigned long n = 8, unsigned long bands = 3) {
  Shape m;
  m.Name = "CollapsedPoleSphere" + std::to_string(n);
  m.Pos.push_back(VemoVec3(0, 0, 1));  // north pole
  for (unsigned long b = 1; b <= bands; ++b) {
    const double t = kPi * double(b) / double(bands + 1);
    for (unsigned long i = 0; i < n; ++i) {
      const double a = 2 * kPi * double(i) / double(n);
      m.Pos.push_back(VemoVec3(std::sin(t) * std::cos(a), std::sin(t) * std::sin(a), std::cos(t)));
    }
  }
  const unsigned long south = m.Pos.size();
  m.Pos.push_back(VemoVec3(0, 0, -1));
  auto at = [n](unsigned long b, unsigned long i) { return 1 + (b - 1) * n + i % n; };
  for (unsigned long i = 0; i < n; ++i) m.Face.push_back({at(1, i), at(1, i + 1), 0, 0});
  for (unsigned long b = 1; b < bands; ++b) {
    for (unsigned long i = 0; i < n; ++i)
      m.Face.push_back({at(b, i + 1), at(b, i), at(b + 1, i), at(b + 1, i + 1)});
  }
  for (unsigned long i = 0; i < n; ++i)
    m.Face.push_back({south, south, at(bands, i + 1), at(bands, i)});
  return m;
}

// A closed double cone of 2n triangles: a ring of n points round the z axis and two apexes of
// valence n above and below it.
inline Shape DoubleCone(unsigned long n) {
  Shape m;
  m.Name = "DoubleCone" + std::to_string(n);
  for (unsigned long i = 0; i < n; ++i) {
    const double a = 2 * kPi * double(i) / double(n);
    m.Pos.push_back(VemoVec3(std::cos(a), std::sin(a), 0));
  }
  m.Pos.push_back(VemoVec3(0, 0, 1));
  m.Pos.push_back(VemoVec3(0, 0, -1));
  for (unsigned long i = 0; i < n; ++i) {
    m.Face.push_back({i, (i + 1) % n, n});
    m.Face.push_back({(i + 1) % n, i, n + 1});
  }
  return m;
}

// Every edge of the cage creased.
inline Shape AllCreased(Shape m) {
  m.Name += "AllCreased";
  m.Crease.clear();
  for (const auto& f : m.Face) {
    for (size_t k = 0; k < f.size(); ++k) m.Crease.push_back({f[k], f[(k + 1) % f.size()]});
  }
  return m;
}

// Every position at one point.
inline Shape AtOnePoint(Shape m) {
  m.Name += "AtOnePoint";
  for (VemoVec3& p : m.Pos) p = VemoVec3(0.5, -2.0, 3.0);
  return m;
}

// Every position on one line through the origin, ordered as its x coordinate.
inline Shape OnOneLine(Shape m) {
  m.Name += "OnOneLine";
  for (VemoVec3& p : m.Pos) p = VemoVec3(p[0], 2.0 * p[0], -p[0]);
  return m;
}

// Three quads on one edge (0, 1): a non-manifold edge.
inline Shape BookOfThree() {
  Shape m;
  m.Name = "BookOfThree";
  m.Pos = {VemoVec3(0, 0, 0), VemoVec3(1, 0, 0)};
  for (int k = 0; k < 3; ++k) {
    const double a = 2 * kPi * k / 3;
    m.Pos.push_back(VemoVec3(1, std::cos(a), std::sin(a)));
    m.Pos.push_back(VemoVec3(0, std::cos(a), std::sin(a)));
    m.Face.push_back({0, 1, 2 + 2ul * k, 3 + 2ul * k});
  }
  m.Euler = 3;  // as the conversion splits it: three separate quads
  m.BoundaryLoops = 3;
  return m;
}

// Two closed quad cubes touching at one vertex (vertex 6 of the first is vertex 0 of the
// second): a non-manifold vertex.
inline Shape CubesAtAVertex() {
  Shape a = QuadCube();
  Shape m;
  m.Name = "CubesAtAVertex";
  m.Pos = a.Pos;
  m.Face = a.Face;
  const VemoVec3 shift = a.Pos[6] - a.Pos[0];
  std::vector<unsigned long> number(8);
  for (unsigned long v = 0; v < 8; ++v) {
    if (v == 0) {
      number[v] = 6;
      continue;
    }
    number[v] = m.Pos.size();
    m.Pos.push_back(a.Pos[v] + shift);
  }
  for (const auto& f : a.Face) {
    std::vector<unsigned long> g;
    for (unsigned long v : f) g.push_back(number[v]);
    m.Face.push_back(g);
  }
  m.Euler = 4;  // two spheres once the vertex is split
  return m;
}

// One flat face that visits vertex 0 twice at corners apart (0 1 2 0 3 4), a bow tie: the
// repeat gets a copy of the vertex.
inline Shape PinchedFace() {
  Shape m;
  m.Name = "PinchedFace";
  m.Pos = {VemoVec3(0, 0, 0), VemoVec3(1, -0.5, 0), VemoVec3(1, 0.5, 0), VemoVec3(-1, 0.5, 0),
           VemoVec3(-1, -0.5, 0)};
  m.Face = {{0, 1, 2, 0, 3, 4}};
  m.Euler = 1;
  m.BoundaryLoops = 1;
  return m;
}
// One triangle with a corner at -1e300 and one 1e-300 off the plane of the others (found by
// fuzzing: finite input that gave non-finite output).
inline Shape HugeCornerTriangle() {
  Shape m;
  m.Name = "HugeCornerTriangle";
  m.Pos = {VemoVec3(-7.5, 4.4375, 3.375), VemoVec3(-7.5, 4.4375, 1e-300),
           VemoVec3(-1e300, 0.5, -7.5)};
  m.Face = {{1, 2, 0}};
  m.Euler = 1;
  m.BoundaryLoops = 1;
  return m;
}
// One triangle with a corner at -1e300, the others near 1e300 and with small coordinates mixed
// in (an ordinary shape, no sliver): products of two of its coordinates overflow, which once
// left it with zero normals and normals facing away from it.
inline Shape HugeTriangle() {
  Shape m;
  m.Name = "HugeTriangle";
  m.Pos = {VemoVec3(3e299, -6e299, 5e299), VemoVec3(-1e300, 0.5, -7.5),
           VemoVec3(2e299, 8e299, 1e299)};
  m.Face = {{1, 2, 0}};
  m.Euler = 1;
  m.BoundaryLoops = 1;
  return m;
}
// One face of 17 corners on 4 vertices, two of them at the same point 1e-300 from the origin
// and one 5e-324 off the z axis, beside corners of size 7.5 (found by fuzzing: finite input
// that gave non-finite output).
inline Shape SubnormalCornerFace() {
  Shape m;
  m.Name = "SubnormalCornerFace";
  m.Pos = {VemoVec3(5e-324, 5e-324, -0.5625), VemoVec3(-7.5, -7.5, -7.5),
           VemoVec3(1e-300, 1e-300, 1e-300), VemoVec3(1e-300, 1e-300, 1e-300)};
  m.Face = {{1, 0, 0, 0, 3, 2, 0, 1, 3, 0, 0, 0, 0, 3, 3, 3, 3}};
  m.Euler = 1;
  m.BoundaryLoops = 1;
  return m;
}
// Five faces on seven vertices, corners repeated, with coordinates of size 1e300, 1e-300 and
// 7.5 in one cage and one crease (found by fuzzing: finite input that gave a NaN position, from
// a side whose cross vectors differed in size by 1e313).
inline Shape MixedScaleCage() {
  Shape m;
  m.Name = "MixedScaleCage";
  m.Pos = {VemoVec3(0, 0, -6.9375),         VemoVec3(-7.5, -7.5, -7.5), VemoVec3(0, -5.5, 0),
           VemoVec3(0, -1e300, 0),          VemoVec3(0, 0, 0),          VemoVec3(0, -1e300, 1e-300),
           VemoVec3(1e-300, 1.0625, 1e-300)};
  m.Face = {{0, 6, 2, 6, 0, 4},
            {6, 2, 0, 3, 0, 6, 6, 2, 0, 4, 6, 0, 2, 3, 0, 6, 6, 6, 6, 6, 1},
            {6, 0, 4},
            {0, 3, 5},
            {1, 3, 6, 4}};
  m.Crease = {{4, 1}};
  return m;
}
// ---- end of the hostile cages ----

// ---- Subdivision and patch cages ----

// An empty cage of that name with the facts of an open disc: Euler characteristic 1, one
// boundary loop.
inline Shape OpenDisc(const std::string& name) {
  Shape m;
  m.Name = name;
  m.Euler = 1;
  m.BoundaryLoops = 1;
  return m;
}

// One unit quad with a corner raised by 0.25.
inline Shape LoneQuad() {
  Shape m = OpenDisc("LoneQuad");
  m.Pos = {VemoVec3(0, 0, 0), VemoVec3(1, 0, 0), VemoVec3(1, 1, 0.25), VemoVec3(0, 1, 0)};
  m.Face = {{0, 1, 2, 3}};
  return m;
}

// The cage under another name with just the given creases.
inline Shape WithCreases(Shape m, const std::string& name,
                         std::vector<std::array<unsigned long, 2>> crease) {
  m.Name = name;
  m.Crease = std::move(crease);
  return m;
}

// QuadCube with one crease (4, 5): both its ends are darts.
inline Shape DartQuadCube() { return WithCreases(QuadCube(), "DartQuadCube", {{4, 5}}); }

// QuadCube with the three edges at vertex 6 creased: vertex 6 is a corner.
inline Shape CornerQuadCube() {
  return WithCreases(QuadCube(), "CornerQuadCube", {{2, 6}, {5, 6}, {6, 7}});
}

// A rolling height field for QuadGrid, `amount` high.
inline std::function<double(double, double)> Waves(double amount) {
  return [amount](double x, double y) {
    return amount * (std::sin(1.3 * x + 0.4) * std::cos(0.7 * y) + 0.1 * x * y);
  };
}

// Every position (x, y, z) moved to at(x, y): QuadGrid(nx, ny) so mapped puts vertex (i, j) at
// at(i, j).
inline Shape Mapped(Shape m, const std::function<VemoVec3(double, double)>& at) {
  m.Name += "Mapped";
  for (VemoVec3& p : m.Pos) p = at(p[0], p[1]);
  return m;
}

// SingleNGon with its corners alternately z above and below the plane.
inline Shape ZigzagNGon(unsigned long n, double z) {
  Shape m = SingleNGon(n);
  m.Name = "ZigzagNGon" + std::to_string(n);
  for (unsigned long k = 0; k < n; ++k) m.Pos[k][2] = k % 2 == 0 ? z : -z;
  return m;
}

// A pentagon (vertices 0..4, alternately 0.1 raised) with a quad outside each of its sides
// (outer vertices 5..9 at radius 2.2, raised 0.3), open at the rim. A quad starts on the
// pentagon side (the pentagon across its side 0) unless `rotate` lists it, in which case it
// starts one corner later (the pentagon across its side 3).
inline Shape Flower(const std::set<unsigned long>& rotate = {}) {
  Shape m = OpenDisc("Flower");
  for (unsigned long k = 0; k < 5; ++k) {
    const double a = 2.0 * kPi * double(k) / 5.0;
    m.Pos.push_back(VemoVec3(std::cos(a), std::sin(a), 0.1 * double(k % 2)));
  }
  for (unsigned long k = 0; k < 5; ++k) {
    const double a = 2.0 * kPi * double(k) / 5.0;
    m.Pos.push_back(VemoVec3(2.2 * std::cos(a), 2.2 * std::sin(a), 0.3));
  }
  m.Face.push_back({0, 1, 2, 3, 4});
  for (unsigned long k = 0; k < 5; ++k) {
    const unsigned long next = (k + 1) % 5;
    std::vector<unsigned long> quad = {next, k, 5 + k, 5 + next};
    if (rotate.count(k)) std::rotate(quad.begin(), quad.begin() + 1, quad.end());
    m.Face.push_back(quad);
  }
  return m;
}

// A flat regular pentagon (radius 1) ringed by five quads (outer radius 2), each a U pair with
// its outer side open, and one more quad (6, 5, 10, 11) beyond the first of them; the edge
// (5, 6) between those two is creased.
inline Shape FlowerWithLeaf() {
  Shape m = OpenDisc("FlowerWithLeaf");
  for (double r : {1.0, 2.0}) {
    for (int i = 0; i < 5; ++i)
      m.Pos.push_back(VemoVec3(r * std::cos(2 * kPi * i / 5), r * std::sin(2 * kPi * i / 5), 0));
  }
  m.Pos.push_back(VemoVec3(3.0, 0.0, 0.0));
  m.Pos.push_back(VemoVec3(3 * std::cos(2 * kPi / 5), 3 * std::sin(2 * kPi / 5), 0));
  m.Face.push_back({0, 1, 2, 3, 4});
  for (unsigned long i = 0; i < 5; ++i) {
    const unsigned long j = (i + 1) % 5;
    m.Face.push_back({j, i, 5 + i, 5 + j});
  }
  m.Face.push_back({6, 5, 10, 11});
  m.Crease = {{5, 6}};
  return m;
}

// A flat unit quad (0, 1, 2, 3) with pentagons across the sides listed in `ngonSides` and quads
// across the others; every neighbour lies outside the quad and touches no other neighbour.
inline Shape QuadBeside(const std::set<unsigned short>& ngonSides) {
  Shape m = OpenDisc("QuadBeside");
  m.Pos = {VemoVec3(0, 0, 0), VemoVec3(1, 0, 0), VemoVec3(1, 1, 0), VemoVec3(0, 1, 0)};
  m.Face.push_back({0, 1, 2, 3});
  // Outward directions of the sides 0 (bottom), 1 (right), 2 (top), 3 (left).
  const double out[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  for (unsigned short s = 0; s < 4; ++s) {
    const unsigned long a = s, b = (s + 1) % 4;
    const VemoVec3 pa = m.Pos[a];
    const VemoVec3 pb = m.Pos[b];
    const VemoVec3 d(out[s][0], out[s][1], 0.0);
    const bool ngon = ngonSides.count(s) != 0;
    m.Name += ngon ? "P" : "Q";
    std::vector<unsigned long> face = {b, a};
    const unsigned long numExtra = ngon ? 3 : 2;
    for (unsigned long k = 0; k < numExtra; ++k) {
      // From above a towards above b, away from the quad; a pentagon's middle corner further.
      const double t = numExtra == 2 ? double(k) : 0.5 * double(k);
      const double lift = numExtra == 3 && k == 1 ? 1.5 : 1.0;
      VemoVec3 along = pb - pa, away = d;
      along *= t;
      away *= lift;
      m.Pos.push_back(pa + along + away);
      face.push_back(m.Pos.size() - 1);
    }
    m.Face.push_back(face);
  }
  return m;
}

// A flat unit quad with triangles across its sides 0 and 1 (a pair split both ways) and quads
// across its sides 2 and 3.
inline Shape UVPairQuad() {
  Shape m = OpenDisc("UVPairQuad");
  m.Pos = {VemoVec3(0, 0, 0),    VemoVec3(1, 0, 0),  VemoVec3(1, 1, 0), VemoVec3(0, 1, 0),
           VemoVec3(0.5, -1, 0), VemoVec3(2, .5, 0), VemoVec3(1, 2, 0), VemoVec3(0, 2, 0),
           VemoVec3(-1, 1, 0),   VemoVec3(-1, 0, 0)};
  m.Face = {{0, 1, 2, 3}, {1, 0, 4}, {2, 1, 5}, {3, 2, 6, 7}, {0, 3, 8, 9}};
  return m;
}

// A flat unit quad between two triangles across its sides 1 and 3 (a pair split in V); the
// edge (1, 2) it shares with the first triangle is creased.
inline Shape VSandwich() {
  Shape m = OpenDisc("VSandwich");
  m.Pos = {VemoVec3(0, 0, 0), VemoVec3(1, 0, 0),  VemoVec3(1, 1, 0),
           VemoVec3(0, 1, 0), VemoVec3(2, .5, 0), VemoVec3(-1, .5, 0)};
  m.Face = {{0, 1, 2, 3}, {2, 1, 4}, {0, 3, 5}};
  m.Crease = {{1, 2}};
  return m;
}

// n quads around vertex 0, an open disc over an uneven ring: ring vertex 2i + 1 (radius 1) is
// an edge neighbour, 2i + 2 (radius 1.4) a diagonal one.
inline Shape QuadStar(unsigned long n) {
  Shape m = OpenDisc("QuadStar" + std::to_string(n));
  m.Pos.push_back(VemoVec3(0.05, -0.02, 0.3));
  for (unsigned long k = 0; k < 2 * n; ++k) {
    const double a = kPi * double(k) / double(n);
    const double r = k % 2 == 0 ? 1.0 : 1.4;
    m.Pos.push_back(
        VemoVec3(r * std::cos(a), r * std::sin(a), 0.2 * std::sin(3.0 * a) + 0.05 * double(k % 3)));
  }
  for (unsigned long i = 0; i < n; ++i)
    m.Face.push_back({0, 1 + 2 * i, 1 + (2 * i + 1) % (2 * n), 1 + (2 * i + 2) % (2 * n)});
  return m;
}

// n flat convex quads around the origin in z = 0: ring vertex 2k + 1 (radius 1, at 360 k / n
// degrees) is an edge neighbour, 2k + 2 (radius `far`, halfway to the next) a diagonal one.
inline Shape FlatQuadFan(unsigned long n, double far = 1.6) {
  Shape m = OpenDisc("FlatQuadFan" + std::to_string(n));
  m.Pos.push_back(VemoVec3(0.0, 0.0, 0.0));
  const double step = 360.0 / double(n);
  for (unsigned long k = 0; k < n; ++k) {
    const double a = step * double(k) * kPi / 180.0;
    const double b = (step * double(k) + 0.5 * step) * kPi / 180.0;
    m.Pos.push_back(VemoVec3(std::cos(a), std::sin(a), 0.0));
    m.Pos.push_back(VemoVec3(far * std::cos(b), far * std::sin(b), 0.0));
  }
  for (unsigned long k = 0; k < n; ++k)
    m.Face.push_back({0, 1 + 2 * k, 2 + 2 * k, 1 + 2 * ((k + 1) % n)});
  return m;
}

// QuadTorus numbered ring by ring: vertex (i, j), i round the z axis and j round the tube, is
// j nu + i, and the faces run ring by ring too.
inline Shape TorusByRings(unsigned long nu = 8, unsigned long nv = 6, double big = 3.0,
                          double small = 1.0) {
  Shape m;
  m.Name = "TorusByRings";
  m.Euler = 0;
  for (unsigned long j = 0; j < nv; ++j) {
    for (unsigned long i = 0; i < nu; ++i) {
      const double u = 2.0 * kPi * double(i) / double(nu);
      const double w = 2.0 * kPi * double(j) / double(nv);
      const double r = big + small * std::cos(w);
      m.Pos.push_back(VemoVec3(r * std::cos(u), r * std::sin(u), small * std::sin(w)));
    }
  }
  for (unsigned long j = 0; j < nv; ++j) {
    for (unsigned long i = 0; i < nu; ++i) {
      const unsigned long i1 = (i + 1) % nu, j1 = (j + 1) % nv;
      m.Face.push_back({j * nu + i, j * nu + i1, j1 * nu + i1, j1 * nu + i});
    }
  }
  return m;
}

// A flat row in z = 0: a triangle, the quad beside it (a pair split towards it) and a standard
// quad beyond; the triangle's edge (0, 1) is shared with the pair.
inline Shape TrianglePairRow() {
  Shape m = OpenDisc("TrianglePairRow");
  m.Pos = {VemoVec3(0, 0, 0), VemoVec3(0, 1, 0), VemoVec3(-1, 0.5, 0), VemoVec3(1, 0, 0),
           VemoVec3(1, 1, 0), VemoVec3(2, 0, 0), VemoVec3(2, 1, 0)};
  m.Face = {{0, 1, 2}, {0, 3, 4, 1}, {3, 5, 6, 4}};
  return m;
}

// n flat triangles round vertex 0 at the origin, open at the rim 1..n (radius 1): vertex 0 is
// inner, its ring closed.
inline Shape FlatTriangleFan(unsigned long n) {
  Shape m = OpenDisc("FlatTriangleFan" + std::to_string(n));
  m.Pos.push_back(VemoVec3(0, 0, 0));
  for (unsigned long i = 0; i < n; ++i) {
    const double a = 2 * kPi * double(i) / double(n);
    m.Pos.push_back(VemoVec3(std::cos(a), std::sin(a), 0));
  }
  for (unsigned long i = 0; i < n; ++i) m.Face.push_back({0, 1 + i, 1 + (i + 1) % n});
  return m;
}

// Every cage of this block once, each under its own name.
inline std::vector<Shape> SubdivisionAndPatchCages() {
  Shape rotated = Flower({1, 3});
  rotated.Name = "FlowerRotated";
  return {LoneQuad(),         DartQuadCube(), CornerQuadCube(),  QuadGrid(3, 2, Waves(0.4)),
          ZigzagNGon(5, 0.2), Flower(),       rotated,           FlowerWithLeaf(),
          QuadBeside({0, 1}), UVPairQuad(),   VSandwich(),       QuadStar(5),
          FlatQuadFan(6),     TorusByRings(), TrianglePairRow(), FlatTriangleFan(5)};
}
// ---- end of the subdivision and patch cages ----

// ---- Tessellation and driver cages ----

// An n x n grid of unit quads centred on the origin, open at its rim: vertex (i, j) is
// j (n + 1) + i at (i - n / 2, j - n / 2, height there), z = 0 without a height; quads
// counter-clockwise seen from +z.
inline Shape CentredGrid(unsigned long n, double (*height)(double, double) = nullptr) {
  Shape m;
  m.Name = "CentredGrid" + std::to_string(n);
  const unsigned long side = n + 1;
  for (unsigned long v = 0; v < side * side; ++v) {
    const double x = double(v % side) - n / 2.0, y = double(v / side) - n / 2.0;
    m.Pos.push_back(VemoVec3(x, y, height ? height(x, y) : 0.0));
  }
  for (unsigned long j = 0; j < n; ++j) {
    for (unsigned long i = 0; i < n; ++i) {
      const unsigned long v = j * side + i;
      m.Face.push_back({v, v + 1, v + side + 1, v + side});
    }
  }
  m.Euler = 1;
  m.BoundaryLoops = 1;
  return m;
}

// n quads round the z axis between the unit circles at z = 0 and z = height, open at both ends.
inline Shape OpenCylinder(unsigned long n = 8, double height = 1.5) {
  Shape m;
  m.Name = "OpenCylinder" + std::to_string(n);
  for (double z : {0.0, height}) {
    for (unsigned long i = 0; i < n; ++i) {
      const double a = 2 * kPi * double(i) / double(n);
      m.Pos.push_back(VemoVec3(std::cos(a), std::sin(a), z));
    }
  }
  for (unsigned long i = 0; i < n; ++i) {
    const unsigned long j = (i + 1) % n;
    m.Face.push_back({i, j, n + j, n + i});
  }
  m.Euler = 0;
  m.BoundaryLoops = 2;
  return m;
}

// The surface of the cube [-1, 1]^3 cut into k x k quads per side, faces outwards, its 12 edges
// creased.
inline Shape CreasedGridCube(unsigned long k) {
  Shape m;
  m.Name = "CreasedGridCube" + std::to_string(k);
  std::vector<std::array<long, 3>> grid;  // integer coordinates 0..k, for welding
  auto vertexAt = [&](long x, long y, long z) {
    for (unsigned long v = 0; v < grid.size(); ++v) {
      if (grid[v][0] == x && grid[v][1] == y && grid[v][2] == z) return v;
    }
    grid.push_back({x, y, z});
    m.Pos.push_back(VemoVec3(2.0 * x / k - 1, 2.0 * y / k - 1, 2.0 * z / k - 1));
    return static_cast<unsigned long>(grid.size() - 1);
  };
  const long last = static_cast<long>(k);
  // Each side: a fixed axis at 0 or k, two running axes, ordered so the quads face outwards.
  for (int axis = 0; axis < 3; ++axis) {
    for (long side : {0L, last}) {
      const int a = (axis + 1) % 3, b = (axis + 2) % 3;
      for (long i = 0; i < last; ++i) {
        for (long j = 0; j < last; ++j) {
          std::vector<unsigned long> q(4);
          const long du[4] = {0, 1, 1, 0}, dv[4] = {0, 0, 1, 1};
          for (int t = 0; t < 4; ++t) {
            long p[3];
            p[axis] = side;
            p[a] = i + du[t];
            p[b] = j + dv[t];
            q[t] = vertexAt(p[0], p[1], p[2]);
          }
          if (side == 0) std::swap(q[1], q[3]);
          m.Face.push_back(q);
        }
      }
    }
  }
  // Crease pairs along the cube edges: neighbouring grid vertices with two coordinates at 0 or k.
  auto onRim = [&](long x) { return x == 0 || x == last; };
  for (unsigned long v = 0; v < grid.size(); ++v) {
    for (int axis = 0; axis < 3; ++axis) {
      const int a = (axis + 1) % 3, b = (axis + 2) % 3;
      if (!onRim(grid[v][a]) || !onRim(grid[v][b]) || grid[v][axis] == last) continue;
      std::array<long, 3> w = grid[v];
      ++w[axis];
      m.Crease.push_back({v, vertexAt(w[0], w[1], w[2])});
    }
  }
  return m;
}

// A 40 x 24 QuadTorus (radii 3 and 1) made irregular in 60 blocks of 4 x 4 cells, one cell
// pattern per block in turn: a quad split into two triangles (two vertices of valence 5); a quad
// split into two triangles, one of them merged with the quad below into a pentagon (a vertex of
// valence 3, one of valence 5); two diagonal neighbours split through their shared corner
// (valence 6); nothing. 1,005 faces: 105 triangles, 15 pentagons, the rest quads.
inline Shape IrregularTorus() {
  const unsigned long m = 40, n = 24;
  Shape c = QuadTorus(m, n, 3.0, 1.0);
  c.Name = "IrregularTorus";
  c.Face.clear();
  auto at = [&](unsigned long i, unsigned long j) { return (i % m) * n + (j % n); };
  std::vector<char> done(m * n, 0);
  auto split = [&](unsigned long i, unsigned long j) {
    c.Face.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1)});
    c.Face.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1)});
    done[at(i, j)] = 1;
  };
  for (unsigned long bi = 0; bi < m / 4; ++bi) {
    for (unsigned long bj = 0; bj < n / 4; ++bj) {
      const unsigned long i = 4 * bi + 1, j = 4 * bj + 1;
      switch ((bi + bj) % 4) {
        case 0:
          split(i, j);
          break;
        case 1:
          c.Face.push_back(
              {at(i, j - 1), at(i + 1, j - 1), at(i + 1, j), at(i + 1, j + 1), at(i, j)});
          c.Face.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1)});
          done[at(i, j)] = done[at(i, j - 1)] = 1;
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
      if (!done[at(i, j)])
        c.Face.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
    }
  }
  return c;
}

// One flat n-gon in z = 0: a star of k spikes at radius 2 and k notches at radius r between them.
inline Shape FlatStar(unsigned long k, double r) {
  Shape s;
  s.Name = "FlatStar" + std::to_string(k);
  std::vector<unsigned long> face;
  for (unsigned long i = 0; i < 2 * k; ++i) {
    const double a = kPi * double(i) / double(k), rad = i % 2 == 0 ? 2.0 : r;
    s.Pos.push_back(VemoVec3(rad * std::cos(a), rad * std::sin(a), 0));
    face.push_back(i);
  }
  s.Face.push_back(face);
  s.Euler = 1;
  s.BoundaryLoops = 1;
  return s;
}

// A flat regular k-gon of radius 1 in z = 0 with a dart quad on each side (the side, a spike at
// radius `spike` out from its first corner, a notch at radius `notch` over its middle): the
// darts are pairs split in U.
inline Shape FlatGonDarts(unsigned long k, double spike, double notch) {
  Shape s;
  s.Name = "FlatGonDarts" + std::to_string(k);
  std::vector<unsigned long> gon;
  for (unsigned long i = 0; i < k; ++i) {
    const double a = 2 * kPi * double(i) / double(k);
    s.Pos.push_back(VemoVec3(std::cos(a), std::sin(a), 0));
    gon.push_back(i);
  }
  s.Face.push_back(gon);
  for (unsigned long i = 0; i < k; ++i) {
    const double a = 2 * kPi * double(i) / double(k), mid = a + kPi / double(k);
    const unsigned long base = s.Pos.size();
    s.Pos.push_back(VemoVec3(notch * std::cos(mid), notch * std::sin(mid), 0));
    s.Pos.push_back(VemoVec3(spike * std::cos(a), spike * std::sin(a), 0));
    s.Face.push_back({(i + 1) % k, i, base + 1, base});
  }
  s.Euler = 1;
  s.BoundaryLoops = 1;
  return s;
}
// Every tessellation and driver cage above, for the test of their stated facts.
inline std::vector<Shape> TessellationCages() {
  return {CentredGrid(3),   OpenCylinder(),    CreasedGridCube(3),
          IrregularTorus(), FlatStar(12, 0.1), FlatGonDarts(8, 3.0, 1.1)};
}
// ---- end of the tessellation and driver cages ----

// ---- Cages with a vertex where only two faces meet ----

// A cube with a vertex (8) added on its top back edge and raised off it: the top and the back
// face are pentagons that share the two edges at vertex 8, a vertex of valence two (the
// reproducer box_val2.obj).
inline Shape BoxVal2() {
  Shape m;
  m.Name = "BoxVal2";
  m.Pos = {VemoVec3(-1, -1, -1), VemoVec3(1, -1, -1), VemoVec3(1, 1, -1),
           VemoVec3(-1, 1, -1),  VemoVec3(-1, -1, 1), VemoVec3(1, -1, 1),
           VemoVec3(1, 1, 1),    VemoVec3(-1, 1, 1),  VemoVec3(0, 1.3, 1.3)};
  m.Face = {{0, 3, 2, 1}, {0, 1, 5, 4},    {1, 2, 6, 5},
            {3, 0, 4, 7}, {4, 5, 6, 8, 7}, {2, 3, 7, 8, 6}};
  return m;
}

// The unit cube (BitCube) whose top face is cut along its diagonal (5, 6) through a vertex 8 at
// its centre, `rise` above it, into the quads (4, 5, 8, 6) and (5, 7, 6, 8): they share the two
// edges at vertex 8, which has valence two. With `creased`, both edges are creases.
inline Shape SplitTopCube(double rise, bool creased) {
  Shape m = BitCube();
  m.Name = std::string(creased ? "Creased" : "") + (rise != 0.0 ? "Raised" : "") + "SplitTopCube";
  m.Pos.push_back(VemoVec3(0.5, 0.5, 1.0 + rise));
  m.Face[1] = {4, 5, 8, 6};
  m.Face.push_back({5, 7, 6, 8});
  if (creased) m.Crease = {{5, 8}, {8, 6}};
  return m;
}

// Two quads (0, 2, 1, 3) and (1, 2, 0, 4) share the creased edges at the tip 2 of a spike, a
// vertex of valence two, between the close vertices 0 and 1; four triangles around vertex 5
// close the cage. The quads are long kites whose short diagonal (0, 1) is the one nearest their
// centres, so both would split along it into the same triangle (0, 2, 1).
inline Shape CreasedSpike() {
  Shape m;
  m.Name = "CreasedSpike";
  m.Pos = {VemoVec3(0, -0.2, 0), VemoVec3(0, 0.2, 0), VemoVec3(2, 0, 0),
           VemoVec3(-1, 0, 1),   VemoVec3(-1, 0, -1), VemoVec3(-1.5, 0, 0)};
  m.Face = {{0, 2, 1, 3}, {1, 2, 0, 4}, {0, 3, 5}, {3, 1, 5}, {1, 4, 5}, {4, 0, 5}};
  m.Crease = {{0, 2}, {2, 1}};
  return m;
}

// Three quads between three meridians of a sphere, from pole 0 to pole 1 through the equator
// points 2, 3 and 4: every equator point has valence two, and every quad has two such corners.
inline Shape ThreeLunes() {
  Shape m;
  m.Name = "ThreeLunes";
  const double s = std::sqrt(0.75);
  m.Pos = {VemoVec3(0, 0, 1), VemoVec3(0, 0, -1), VemoVec3(1, 0, 0), VemoVec3(-0.5, s, 0),
           VemoVec3(-0.5, -s, 0)};
  m.Face = {{0, 2, 1, 3}, {1, 2, 0, 4}, {3, 1, 4, 0}};
  return m;
}

// Every cage above, and BoxVal2 jittered (its shared points then differ in their last bits when
// each face makes its own).
inline std::vector<Shape> ValenceTwoCages() {
  Shape jittered = Jittered(BoxVal2(), 0.05);
  jittered.Name = "JitteredBoxVal2";
  return {BoxVal2(),
          jittered,
          SplitTopCube(0.0, false),
          SplitTopCube(0.0, true),
          SplitTopCube(0.2, true),
          CreasedSpike(),
          ThreeLunes()};
}
// ---- end of the cages with a vertex where only two faces meet ----

// ---- The shared fault cages: the small cages that showed a fault, each once ----

// A 4 x 4 grid of quads 1 wide, its inner vertices raised by 0.2 and its centre by 0.3 (the
// reproducer bump4x4.obj): on a regular grid a hair's move of the cage once moved the output by
// 4e-3 of the diagonal.
inline Shape Bump4x4() {
  Shape m = QuadGrid(4, 4);
  m.Name = "Bump4x4";
  m.Pos = {VemoVec3(0, 0, 0),         VemoVec3(0.25, 0, 0),      VemoVec3(0.5, 0, 0),
           VemoVec3(0.75, 0, 0),      VemoVec3(1, 0, 0),         VemoVec3(0, 0.25, 0),
           VemoVec3(0.25, 0.25, 0.2), VemoVec3(0.5, 0.25, 0.2),  VemoVec3(0.75, 0.25, 0.2),
           VemoVec3(1, 0.25, 0),      VemoVec3(0, 0.5, 0),       VemoVec3(0.25, 0.5, 0.2),
           VemoVec3(0.5, 0.5, 0.3),   VemoVec3(0.75, 0.5, 0.2),  VemoVec3(1, 0.5, 0),
           VemoVec3(0, 0.75, 0),      VemoVec3(0.25, 0.75, 0.2), VemoVec3(0.5, 0.75, 0.2),
           VemoVec3(0.75, 0.75, 0.2), VemoVec3(1, 0.75, 0),      VemoVec3(0, 1, 0),
           VemoVec3(0.25, 1, 0),      VemoVec3(0.5, 1, 0),       VemoVec3(0.75, 1, 0),
           VemoVec3(1, 1, 0)};
  return m;
}

// A flat 4 x 4 grid of quads of uneven widths, 7 by 6 (the reproducer grid4_uneven.obj): a move
// of 1e-6 of the diagonal once slid the output's points in the plane by 7e-3.
inline Shape Grid4Uneven() {
  Shape m = QuadGrid(4, 4);
  m.Name = "Grid4Uneven";
  m.Pos = {VemoVec3(0, 0, 0), VemoVec3(1, 0, 0), VemoVec3(3, 0, 0), VemoVec3(4, 0, 0),
           VemoVec3(7, 0, 0), VemoVec3(0, 2, 0), VemoVec3(1, 2, 0), VemoVec3(3, 2, 0),
           VemoVec3(4, 2, 0), VemoVec3(7, 2, 0), VemoVec3(0, 3, 0), VemoVec3(1, 3, 0),
           VemoVec3(3, 3, 0), VemoVec3(4, 3, 0), VemoVec3(7, 3, 0), VemoVec3(0, 5, 0),
           VemoVec3(1, 5, 0), VemoVec3(3, 5, 0), VemoVec3(4, 5, 0), VemoVec3(7, 5, 0),
           VemoVec3(0, 6, 0), VemoVec3(1, 6, 0), VemoVec3(3, 6, 0), VemoVec3(4, 6, 0),
           VemoVec3(7, 6, 0)};
  return m;
}

// A flat pentagon in y = 0 with a triangle folded back over it, the two sharing the edges at
// vertex 4, a vertex of valence two (the reproducer fold_pentagon.obj): where the surface folds
// over itself the normals once came out zero.
inline Shape FoldPentagon() {
  Shape m;
  m.Name = "FoldPentagon";
  m.Pos = {VemoVec3(-0.2, 0, -0.4), VemoVec3(0.2, 0, -0.4), VemoVec3(0.4, 0, 0),
           VemoVec3(0, 0, 0.4), VemoVec3(-0.4, 0, 0)};
  m.Face = {{0, 1, 2, 3, 4}, {3, 0, 4}};
  m.Euler = 1;
  m.BoundaryLoops = 1;
  return m;
}

// Every shared fault cage (../shared/cages), as the test shape that copies it.
inline std::vector<Shape> SharedFaultCages() {
  return {Bump2x2(),          Star6(),        ThinGrid2x2(),      Corner3Creased(),
          SpikeFan(200),      PyramidFlat(),  BoxFlatStretched(), Prism5Flat(),
          Bowl(128),          Cap64Creased(), GridCollapsed(),    BoxVal2(),
          GridNGon8Creased(), Bump4x4(),      Grid4Uneven(),      FoldPentagon()};
}

// ---- end of the shared fault cages ----

// ---- Groups by fact, over every well-formed cage above ----

// Every cage above but the degenerate and hostile ones.
inline std::vector<Shape> AllCages() {
  std::vector<Shape> all = AllNGon();
  for (auto group : {QuadNormalCages(), ThinFaces()})
    all.insert(all.end(), group.begin(), group.end());
  for (Shape s : {QuadGrid(2, 2), Bump2x2(), BitCube()}) all.push_back(s);
  return all;
}

// The cages of a group for which keep holds.
inline std::vector<Shape> Where(std::vector<Shape> group, bool (*keep)(const Shape&)) {
  const auto drop = [keep](const Shape& s) { return !keep(s); };
  group.erase(std::remove_if(group.begin(), group.end(), drop), group.end());
  return group;
}

inline std::vector<Shape> ClosedCages() {
  return Where(AllCages(), [](const Shape& s) { return s.Closed(); });
}
inline std::vector<Shape> OpenCages() {
  return Where(AllCages(), [](const Shape& s) { return !s.Closed(); });
}
inline std::vector<Shape> CreasedCages() {
  return Where(AllCages(), [](const Shape& s) { return !s.Crease.empty(); });
}
inline std::vector<Shape> NGonCages() {
  return Where(AllCages(), [](const Shape& s) { return s.HasNGon(); });
}

}  // namespace shapes
