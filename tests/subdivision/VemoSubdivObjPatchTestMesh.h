// Test meshes for the patch-network stages: indexed quad meshes (grids over a height or shape
// function, a cube, a torus) turned into generation sources by the driver's Input, and small
// vector helpers the tests share.
#pragma once

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Access.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "foundation/VemoVec3.h"
#include "foundation/VemoVecOp.h"
#include "sdk/VemoExec.h"

namespace vemo_patch_test {

struct Mesh {
  std::vector<VemoVec3> pos;
  std::vector<std::vector<unsigned long>> faces;
  std::vector<std::pair<unsigned long, unsigned long>> creases;
};

// nx x ny quads over (nx + 1)(ny + 1) vertices; vertex (i, j) is number j (nx + 1) + i at
// shape(i, j). Faces run counter-clockwise seen from +z for the identity shape.
inline Mesh Grid(unsigned long nx, unsigned long ny,
                 const std::function<VemoVec3(double, double)>& shape) {
  Mesh m;
  for (unsigned long j = 0; j <= ny; ++j) {
    for (unsigned long i = 0; i <= nx; ++i) m.pos.push_back(shape(double(i), double(j)));
  }
  for (unsigned long j = 0; j < ny; ++j) {
    for (unsigned long i = 0; i < nx; ++i) {
      const unsigned long v = j * (nx + 1) + i;
      m.faces.push_back({v, v + 1, v + nx + 2, v + nx + 1});
    }
  }
  return m;
}

inline Mesh FlatGrid(unsigned long nx, unsigned long ny, double scale = 1.0) {
  return Grid(nx, ny, [scale](double i, double j) { return VemoVec3(i * scale, j * scale, 0.0); });
}

// The closed cube [0, s]^3, faces outwards.
inline Mesh Cube(double s) {
  Mesh m;
  for (unsigned long k = 0; k < 8; ++k) {
    m.pos.push_back(VemoVec3((k & 1) ? s : 0.0, (k & 2) ? s : 0.0, (k & 4) ? s : 0.0));
  }
  m.faces = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  return m;
}

// A closed torus of nu x nv quads, radii big and small.
inline Mesh Torus(unsigned long nu, unsigned long nv, double big, double small) {
  Mesh m;
  const double pi = 3.14159265358979323846;
  for (unsigned long j = 0; j < nv; ++j) {
    for (unsigned long i = 0; i < nu; ++i) {
      const double u = 2.0 * pi * double(i) / double(nu);
      const double v = 2.0 * pi * double(j) / double(nv);
      const double r = big + small * std::cos(v);
      m.pos.push_back(VemoVec3(r * std::cos(u), r * std::sin(u), small * std::sin(v)));
    }
  }
  for (unsigned long j = 0; j < nv; ++j) {
    for (unsigned long i = 0; i < nu; ++i) {
      const unsigned long i1 = (i + 1) % nu;
      const unsigned long j1 = (j + 1) % nv;
      m.faces.push_back({j * nu + i, j * nu + i1, j1 * nu + i1, j1 * nu + i});
    }
  }
  return m;
}

// The generation source of the mesh, made by the driver's Input.
inline void ToSource(const Mesh& m, VemoElmObjSrcGen_Object_IF& gen) {
  VemoElmObjSrcIdxFaceSet_Object_IF src;
  std::vector<unsigned short> corners;
  for (const auto& f : m.faces) corners.push_back(static_cast<unsigned short>(f.size()));
  unsigned long numCrease = m.creases.size();
  VemoElmObjSrcIdxFaceSet_Object_Access(src).Reset(m.pos.size(), m.faces.size(), corners.data(), 0,
                                                   &numCrease);
  VemoElmObjSrcIdxFaceSet_Vertex_Access vertex(src);
  for (unsigned long v = 0; v < m.pos.size(); ++v) vertex.Set(v) = m.pos[v];
  VemoElmObjSrcIdxFaceSet_Surface_Access surface(src);
  for (unsigned long s = 0; s < m.faces.size(); ++s) {
    for (unsigned short k = 0; k < m.faces[s].size(); ++k) surface.Set(s, k) = m.faces[s][k];
  }
  VemoElmObjSrcIdxFaceSet_CreaseEdge_Access crease(src);
  for (unsigned long e = 0; e < m.creases.size(); ++e) {
    crease.Set(e, 0) = m.creases[e].first;
    crease.Set(e, 1) = m.creases[e].second;
  }
  VemoExec().Input(src, gen);
}

inline bool IsFinite(const VemoVec3& v) {
  return std::isfinite(v.X()) && std::isfinite(v.Y()) && std::isfinite(v.Z());
}

inline double Det(const VemoVec3& a, const VemoVec3& b, const VemoVec3& c) {
  return VemoVecOp::Dot(a, VemoVecOp::Cross(b, c));
}

inline double Dist(const VemoVec3& a, const VemoVec3& b) { return (a - b).Length(); }

}  // namespace vemo_patch_test

#include "subdivision/VemoSubdivObjMain.h"

// The driver's private steps, for the white-box tests.
struct VemoSubdivObjMainTestAccess {
  static void MakeSubdiv(const VemoElmObjSrcGen_Object& src, VemoTopoN_Object& a,
                         VemoSubdivObjInfo1_Object& info) {
    VemoSubdivObjMain().MakeSubdiv(src, a, info);
  }
  static void MakeSubdiv(const VemoElmObjSrcGen_Object& src, VemoTopoN_Object& a,
                         VemoSubdivObjInfo1_Object& info, VemoSubdivObjWork& work) {
    VemoSubdivObjMain().MakeSubdiv(src, a, info, work);
  }
  static void TmpMakePatchParam(const VemoSubdiv2GenObjInfo_Object& net, unsigned short* n4,
                                unsigned short* n3) {
    VemoSubdivObjMain().TmpMakePatchParam(net, n4, n3);
  }
  static void GenTmpMakePatch(VemoSubdivObjMain::TmpMakePatch& samples,
                              const VemoSubdiv2GenObjInfo_Object& net) {
    VemoSubdivObjMain().GenTmpMakePatch(samples, net);
  }
};

namespace vemo_patch_test {

// The edge joining vertices v0 and v1 (either direction), gVemoNoElement for none.
inline unsigned long FindEdge(const VemoTopoN_Object& topo, unsigned long v0, unsigned long v1) {
  for (unsigned long e = 0; e < topo.Edge.NumEdge(); ++e) {
    const unsigned long a = topo.Edge[e].Side[0].VertexNo;
    const unsigned long b = topo.Edge[e].Side[1].VertexNo;
    if ((a == v0 && b == v1) || (a == v1 && b == v0)) return e;
  }
  return 0xFFFFFFFFUL;
}

}  // namespace vemo_patch_test
