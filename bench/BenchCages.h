// Cages shared by the benchmarks (a quad torus, a creased cube, an irregular torus with
// triangles, pentagons and vertices of valence 3, 5 and 6), made from the shared test cages and
// kept as flat corner lists, and their copy into an input mesh.
#pragma once

#include <array>
#include <vector>

#include "elements/VemoElmObjSrcIdxFaceSet_Access.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "foundation/VemoVec3.h"
#include "shapes/VemoTestShapes.h"

namespace bench {

// A polygon cage: positions, faces of any size (their corners one face after the other) and
// crease pairs.
struct Cage {
  std::vector<VemoVec3> pos;
  std::vector<unsigned short> faceSize;
  std::vector<unsigned long> corner;
  std::vector<std::array<unsigned long, 2>> crease;

  Cage() = default;
  explicit Cage(const shapes::Shape& shape) : pos(shape.Pos), crease(shape.Crease) {
    for (const auto& f : shape.Face) {
      faceSize.push_back(static_cast<unsigned short>(f.size()));
      corner.insert(corner.end(), f.begin(), f.end());
    }
  }
  unsigned long NumFace() const { return static_cast<unsigned long>(faceSize.size()); }
};

// The torus with radii 3 and 1 cut into m quads around the big circle and n around the tube;
// vertex (i, j) is number i * n + j.
inline Cage Torus(unsigned long m, unsigned long n) { return Cage(shapes::QuadTorus(m, n, 3, 1)); }

// The surface of the cube [-1, 1]^3 cut into k x k quads per side, its 12 edges creased.
inline Cage CreasedCube(unsigned long k) { return Cage(shapes::CreasedGridCube(k)); }

// A 40 x 24 quad torus made irregular in blocks: 1,005 faces, 105 triangles, 15 pentagons.
inline Cage Irregular() { return Cage(shapes::IrregularTorus()); }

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
