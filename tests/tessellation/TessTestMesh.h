// Hand-built tessellation sources for the tessellation tests and benchmarks: a quad mesh given as
// one bicubic Bezier patch per face is turned into a tessellation source (topology with rings,
// sides and crease rows; edge cubics and frames; surface parameters), with the cross-boundary
// functions and cross cubics worked out here from the patches, independently of the library.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjSrcTess_Object.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoVec3.h"
#include "shapes/VemoTestShapes.h"

namespace tess_test {

inline VemoVec3 V(double x, double y, double z) { return VemoVec3(x, y, z); }
inline VemoVec3 Add(const VemoVec3& a, const VemoVec3& b) { return a + b; }
inline VemoVec3 Sub(const VemoVec3& a, const VemoVec3& b) { return a - b; }
inline VemoVec3 Mul(const VemoVec3& a, double s) { return V(a.X() * s, a.Y() * s, a.Z() * s); }
inline double Dot(const VemoVec3& a, const VemoVec3& b) {
  return a.X() * b.X() + a.Y() * b.Y() + a.Z() * b.Z();
}
inline VemoVec3 Cross(const VemoVec3& a, const VemoVec3& b) {
  return V(a.Y() * b.Z() - a.Z() * b.Y(), a.Z() * b.X() - a.X() * b.Z(),
           a.X() * b.Y() - a.Y() * b.X());
}
inline double Len(const VemoVec3& a) { return std::sqrt(Dot(a, a)); }
inline VemoVec3 Unit(const VemoVec3& a) { return Mul(a, 1.0 / Len(a)); }

// Cubic Bernstein weights at t.
inline std::array<double, 4> B3(double t) {
  const double s = 1.0 - t;
  return {s * s * s, 3 * t * s * s, 3 * t * t * s, t * t * t};
}

// A bicubic Bezier patch, P[i][j] with i along u (side 0's direction) and j along v; corner 0 is
// P[0][0], corner 1 P[3][0], corner 2 P[3][3], corner 3 P[0][3].
struct Patch {
  VemoVec3 P[4][4];

  VemoVec3 At(double u, double v) const {
    const auto bu = B3(u), bv = B3(v);
    VemoVec3 r = V(0, 0, 0);
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) r += Mul(P[i][j], bu[i] * bv[j]);
    return r;
  }
  // The side cubic of side k (0 bottom +u, 1 right +v, 2 top -u, 3 left -v), in side order.
  std::array<VemoVec3, 4> Side(int k) const {
    std::array<VemoVec3, 4> c;
    for (int m = 0; m < 4; ++m) {
      switch (k) {
        case 0:
          c[m] = P[m][0];
          break;
        case 1:
          c[m] = P[3][m];
          break;
        case 2:
          c[m] = P[3 - m][3];
          break;
        default:
          c[m] = P[0][3 - m];
          break;
      }
    }
    return c;
  }
  // The leg of the cross curve that leaves side k into the patch at side parameter t.
  VemoVec3 Leg(int k, double t) const {
    VemoVec3 r = V(0, 0, 0);
    switch (k) {
      case 0: {
        const auto b = B3(t);
        for (int i = 0; i < 4; ++i) r += Mul(Sub(P[i][1], P[i][0]), b[i]);
        break;
      }
      case 1: {
        const auto b = B3(t);
        for (int j = 0; j < 4; ++j) r += Mul(Sub(P[2][j], P[3][j]), b[j]);
        break;
      }
      case 2: {
        const auto b = B3(1 - t);
        for (int i = 0; i < 4; ++i) r += Mul(Sub(P[i][2], P[i][3]), b[i]);
        break;
      }
      default: {
        const auto b = B3(1 - t);
        for (int j = 0; j < 4; ++j) r += Mul(Sub(P[1][j], P[0][j]), b[j]);
        break;
      }
    }
    return r;
  }
  // The patch whose corner k is this patch's corner (k + r) mod 4: the same surface with its
  // corner list rotated by r.
  Patch Rotated(int r) const {
    Patch q = *this;
    for (int step = 0; step < r; ++step) {
      Patch t = q;
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) q.P[i][j] = t.P[3 - j][i];
    }
    return q;
  }
};

// The bilinear patch over four corners.
inline Patch Bilinear(const VemoVec3& c0, const VemoVec3& c1, const VemoVec3& c2,
                      const VemoVec3& c3) {
  Patch p;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      const double u = i / 3.0, v = j / 3.0;
      p.P[i][j] = Add(Add(Mul(c0, (1 - u) * (1 - v)), Mul(c1, u * (1 - v))),
                      Add(Mul(c2, u * v), Mul(c3, (1 - u) * v)));
    }
  }
  return p;
}

// A quad mesh: corner lists (all faces oriented alike), one patch per face, crease pairs. The
// vertex positions are taken from the patch corners.
struct QuadMesh {
  unsigned long numVertex = 0;
  std::vector<std::array<unsigned long, 4>> quads;
  std::vector<Patch> patch;
  std::vector<std::pair<unsigned long, unsigned long>> creases;
  // Optional, for white-box tests of the edge stage: surface kinds (default Standard) and the
  // vertex pairs of extended edges (split at their middles, three or six frames). A surface of
  // another kind gets its parameter and non-standard rows sized and left zero.
  std::vector<unsigned char> kinds;
  std::vector<std::pair<unsigned long, unsigned long>> extended;
};

// The cubic through four values at t = 0, 1/3, 2/3, 1.
inline VemoBezier3 Interp(const double s[4]) {
  VemoBezier3 b;
  b[0] = s[0];
  b[1] = (18 * s[1] - 5 * s[0] - 9 * s[2] + 2 * s[3]) / 6;
  b[2] = (2 * s[0] - 9 * s[1] + 18 * s[2] - 5 * s[3]) / 6;
  b[3] = s[3];
  return b;
}

inline double Quad(const double c[3], double t) {
  const double s = 1 - t;
  return c[0] * s * s + c[1] * 2 * t * s + c[2] * t * t;
}

// The cross-boundary functions and the Qz cubic of one side, in the side's frame (main along,
// sub across into the patch), from its cubic and its four cross legs.
struct SideParam {
  VemoElmObjSrcTess_SurfaceParam param;
  VemoBezier3 qz;
};

inline SideParam MakeSideParam(const std::array<VemoVec3, 4>& cubic, const VemoVec3 legs[4],
                               const VemoVec3& main, const VemoVec3& sub, bool smooth) {
  const VemoVec3 ex = Unit(main);
  const VemoVec3 ez = Unit(Cross(ex, sub));
  const VemoVec3 ey = Cross(ez, ex);
  double x[4], y[4], z[4], cx[4], cy[4], cz[4];
  for (int i = 0; i < 4; ++i) {
    const VemoVec3 d = Sub(cubic[i], cubic[0]);
    x[i] = Dot(d, ex), y[i] = Dot(d, ey), z[i] = Dot(d, ez);
    cx[i] = Dot(legs[i], ex), cy[i] = Dot(legs[i], ey), cz[i] = Dot(legs[i], ez);
  }
  SideParam out;
  double r0[3], s1[3], dz[3];
  for (int i = 0; i < 3; ++i) {
    r0[i] = 3 * (x[i + 1] - x[i]);
    s1[i] = smooth ? 3 * (y[i] - y[i + 1]) : 0.0;
    dz[i] = 3 * (z[i + 1] - z[i]);
    out.param.R0[i] = r0[i];
    out.param.S1[i] = s1[i];
  }
  out.param.R1 = Interp(cx);
  out.param.S0 = Interp(cy);
  double q[4];
  for (int i = 0; i < 4; ++i) {
    const double t = i / 3.0;
    const double e = Quad(r0, t), h = Quad(s1, t), c = Quad(dz, t);
    q[i] = e / (h * cx[i] + cy[i] * e) * (cz[i] - c * (cx[i] / e));
  }
  out.qz = Interp(q);
  return out;
}

// The tessellation source of the mesh, every level 255 (unset).
inline void Build(const QuadMesh& m, VemoElmObjSrcTess_Object& src) {
  using SK = VemoElmObjInfo_SurfaceKind;
  const unsigned long nf = m.quads.size();
  // Edges in order of first use, end 0 the lower vertex.
  std::map<std::pair<unsigned long, unsigned long>, unsigned long> edgeOf;
  std::vector<std::array<unsigned long, 2>> ends;
  std::vector<std::array<unsigned long, 4>> unitEdge(nf);
  for (unsigned long f = 0; f < nf; ++f) {
    for (int k = 0; k < 4; ++k) {
      const unsigned long a = m.quads[f][k], b = m.quads[f][(k + 1) % 4];
      const auto key = std::make_pair(std::min(a, b), std::max(a, b));
      auto it = edgeOf.find(key);
      if (it == edgeOf.end()) {
        it = edgeOf.emplace(key, ends.size()).first;
        ends.push_back({key.first, key.second});
      }
      unitEdge[f][k] = it->second;
    }
  }
  const unsigned long ne = ends.size();
  std::vector<bool> crease(ne, false);
  for (const auto& c : m.creases) {
    crease[edgeOf.at(std::make_pair(std::min(c.first, c.second), std::max(c.first, c.second)))] =
        true;
  }
  // Sides: the surface that runs along the edge from end s.
  std::vector<std::array<unsigned long, 2>> sideFace(ne, {gVemoNoElement, gVemoNoElement});
  std::vector<std::array<unsigned short, 2>> sideUnit(ne, {gVemoNoShort, gVemoNoShort});
  for (unsigned long f = 0; f < nf; ++f) {
    for (int k = 0; k < 4; ++k) {
      const unsigned long e = unitEdge[f][k];
      const int s = m.quads[f][k] == ends[e][0] ? 0 : 1;
      sideFace[e][s] = f;
      sideUnit[e][s] = static_cast<unsigned short>(k);
    }
  }
  for (unsigned long e = 0; e < ne; ++e) {
    if (sideFace[e][0] == gVemoNoElement || sideFace[e][1] == gVemoNoElement) crease[e] = true;
  }
  std::vector<bool> ext(ne, false);
  for (const auto& c : m.extended) {
    ext[edgeOf.at(std::make_pair(std::min(c.first, c.second), std::max(c.first, c.second)))] = true;
  }
  // Rings: connection k leaves along its edge in its surface; the next one is the edge by which
  // that surface arrives. An open fan starts at the corner whose leaving edge no corner arrives
  // by, and closes with the last arriving edge.
  struct Conn {
    unsigned long edge, face;
    unsigned short unit;
  };
  std::vector<std::vector<Conn>> ring(m.numVertex);
  for (unsigned long v = 0; v < m.numVertex; ++v) {
    std::vector<std::pair<unsigned long, int>> corners;
    for (unsigned long f = 0; f < nf; ++f)
      for (int k = 0; k < 4; ++k)
        if (m.quads[f][k] == v) corners.emplace_back(f, k);
    if (corners.empty()) continue;
    auto leave = [&](const std::pair<unsigned long, int>& c) {
      return unitEdge[c.first][c.second];
    };
    auto arrive = [&](const std::pair<unsigned long, int>& c) {
      return unitEdge[c.first][(c.second + 3) % 4];
    };
    size_t start = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
      bool arrived = false;
      for (const auto& c : corners) arrived = arrived || arrive(c) == leave(corners[i]);
      if (!arrived) start = i;
    }
    size_t cur = start;
    for (size_t step = 0; step < corners.size(); ++step) {
      const auto& c = corners[cur];
      ring[v].push_back({leave(c), c.first, static_cast<unsigned short>(c.second)});
      size_t next = corners.size();
      for (size_t i = 0; i < corners.size(); ++i)
        if (leave(corners[i]) == arrive(c)) next = i;
      if (next == corners.size()) {
        ring[v].push_back({arrive(c), gVemoNoElement, gVemoNoShort});
        break;
      }
      cur = next;
    }
  }

  std::vector<unsigned short> numConnect(m.numVertex), creaseCounts, numOuter(ne, 2), numAxis(ne),
      numUnit(nf, 4), numParam(nf, 4);
  std::vector<unsigned char> kinds = m.kinds;
  kinds.resize(nf, SK::Standard);
  for (unsigned long f = 0; f < nf; ++f) {
    numParam[f] = kinds[f] == SK::NPolygon      ? 16
                  : kinds[f] == SK::Standard    ? 4
                  : kinds[f] == SK::PairNPolyUV ? 20
                                                : 12;
  }
  std::unique_ptr<bool[]> hasCrease(new bool[m.numVertex == 0 ? 1 : m.numVertex]);
  std::unique_ptr<bool[]> hasSubType(new bool[nf == 0 ? 1 : nf]);
  for (unsigned long f = 0; f < nf; ++f) hasSubType[f] = false;
  for (unsigned long v = 0; v < m.numVertex; ++v) {
    numConnect[v] = static_cast<unsigned short>(ring[v].size());
    unsigned short c = 0;
    for (const Conn& k : ring[v]) c = static_cast<unsigned short>(c + (crease[k.edge] ? 1 : 0));
    hasCrease[v] = c != 0;
    if (c != 0) creaseCounts.push_back(c);
  }
  for (unsigned long e = 0; e < ne; ++e) {
    const bool twoSided =
        crease[e] && sideFace[e][0] != gVemoNoElement && sideFace[e][1] != gVemoNoElement;
    numAxis[e] = static_cast<unsigned short>((twoSided ? 2 : 1) * (ext[e] ? 3 : 1));
    numOuter[e] = ext[e] ? 5 : 2;
  }
  src.Reset(m.numVertex, numConnect.data(), hasCrease.get(), creaseCounts.size(),
            creaseCounts.data(), ne, numOuter.data(), numAxis.data(), nf, numUnit.data(),
            hasSubType.get(), 0, nullptr, numParam.data(), kinds.data());

  for (unsigned long v = 0; v < m.numVertex; ++v) {
    VemoElmObjSrcTess_VertexOne& one = src.Vertex[v];
    unsigned short c = 0;
    for (unsigned short k = 0; k < one.NumConnect; ++k) {
      const Conn& r = ring[v][k];
      one.Connect[k].EdgeNo = r.edge;
      one.Connect[k].EdgeEnd = ends[r.edge][0] == v ? 0 : 1;
      one.Connect[k].SurfaceNo = r.face;
      one.Connect[k].UnitNo = r.unit;
      if (crease[r.edge]) one.CreaseEdConnect[c++] = k;
    }
    one.Pos = V(0, 0, 0);
  }
  for (unsigned long f = 0; f < nf; ++f) {
    const Patch& p = m.patch[f];
    const VemoVec3 corner[4] = {p.P[0][0], p.P[3][0], p.P[3][3], p.P[0][3]};
    for (int k = 0; k < 4; ++k) src.Vertex[m.quads[f][k]].Pos = corner[k];
  }
  for (unsigned long e = 0; e < ne; ++e) {
    VemoElmObjSrcTess_EdgeOne& one = src.Edge[e];
    one.IsSmooth = !crease[e];
    one.EdgeType = ext[e] ? VemoElmObjInfo_EdgeKind::Ext : VemoElmObjInfo_EdgeKind::Std;
    for (int s = 0; s < 2; ++s) {
      one.Side[s].VertexNo = ends[e][s];
      one.Side[s].SurfaceNo = sideFace[e][s];
      one.Side[s].UnitNo = sideUnit[e][s];
      one.Side[s].ConnectNo = gVemoNoShort;
      const auto& r = ring[ends[e][s]];
      for (unsigned short k = 0; k < r.size(); ++k)
        if (r[k].edge == e) one.Side[s].ConnectNo = k;
    }
  }
  for (unsigned long f = 0; f < nf; ++f) {
    VemoElmObjSrcTess_SurfaceOne& one = src.Surface[f];
    for (int k = 0; k < 4; ++k) {
      const unsigned long v = m.quads[f][k];
      one.Unit[k].VertexNo = v;
      one.Unit[k].EdgeNo = unitEdge[f][k];
      one.Unit[k].IsRevEdge = ends[unitEdge[f][k]][0] != v;
      one.Unit[k].ConnectNo = gVemoNoShort;
      for (unsigned short c = 0; c < ring[v].size(); ++c)
        if (ring[v][c].face == f) one.Unit[k].ConnectNo = c;
    }
  }

  // Edge cubics from the patch on side 0 (or the only one), frames from the cross legs at the
  // middle of the edge: main along the edge, sub across it into side 0 (for a crease, the second
  // frame's sub points away from side 1, as a frame the side-1 surface uses negated).
  for (unsigned long e = 0; e < ne; ++e) {
    VemoElmObjSrcTess_EdgeOne& one = src.Edge[e];
    const int s0 = sideFace[e][0] != gVemoNoElement ? 0 : 1;
    const Patch& p = m.patch[sideFace[e][s0]];
    const int k0 = sideUnit[e][s0];
    auto cubic = p.Side(k0);
    if (s0 == 1) std::swap(cubic[0], cubic[3]), std::swap(cubic[1], cubic[2]);
    if (ext[e]) {
      // The two halves of the cubic, split at its middle.
      const VemoVec3 a = Mul(Add(cubic[0], cubic[1]), 0.5), b = Mul(Add(cubic[1], cubic[2]), 0.5),
                     c = Mul(Add(cubic[2], cubic[3]), 0.5);
      const VemoVec3 ab = Mul(Add(a, b), 0.5), bc = Mul(Add(b, c), 0.5);
      one.Outer[0] = a;
      one.Outer[1] = ab;
      one.Outer[2] = Mul(Add(ab, bc), 0.5);
      one.Outer[3] = bc;
      one.Outer[4] = c;
    } else {
      one.Outer[0] = cubic[1];
      one.Outer[1] = cubic[2];
    }
    const VemoVec3 main = Unit(Sub(src.Vertex[ends[e][1]].Pos, src.Vertex[ends[e][0]].Pos));
    auto subOf = [&](int s) {
      const VemoVec3 leg = m.patch[sideFace[e][s]].Leg(sideUnit[e][s], 0.5);
      const VemoVec3 across = Unit(Sub(leg, Mul(main, Dot(leg, main))));
      return s == 0 ? across : Mul(across, -1);
    };
    const int frames = numAxis[e];
    const bool twoSided = frames == 2 || frames == 6;
    for (int a = 0; a < frames; ++a) {
      const VemoVec3 sub = twoSided ? subOf(a % 2) : subOf(s0);
      one.Axis[a].QAxis = VemoAxis2(sub, Unit(Cross(main, sub)));
      one.Axis[a].Qz[0] = one.Axis[a].Qz[1] = one.Axis[a].Qz[2] = one.Axis[a].Qz[3] = 0;
    }
  }

  // Surface parameters and the two sides' Qz rows of every edge, merged into its frames.
  std::vector<std::array<VemoBezier3, 2>> rows(ne);
  for (unsigned long f = 0; f < nf; ++f) {
    for (unsigned short k = 0; k < src.Surface.AryParam()[f].NumV(); ++k) {
      VemoElmObjSrcTess_SurfaceParam& zero = src.Surface[f].Param[k];
      for (int c = 0; c < 3; ++c) zero.R0[c] = zero.S1[c] = 0;
      for (int c = 0; c < 4; ++c) zero.R1[c] = zero.S0[c] = 0;
    }
    for (unsigned long r = 0; r < src.NonStdSurface.NumNonStdSurface(); ++r) {
      VemoElmObjSrcTess_NonStdSurfaceOne& ns = src.NonStdSurface[r];
      for (unsigned short a = 0; a < ns.NumAxis; ++a) {
        ns.Axis[a].QAxis = VemoAxis2(V(0, 0, 0), V(0, 0, 0));
        for (int c = 0; c < 4; ++c) ns.Axis[a].Qz[c] = 0;
      }
      for (unsigned short a = 0; a < ns.NumPos; ++a) ns.Pos[a] = V(0, 0, 0);
    }
    for (int k = 0; k < 4; ++k) {
      const unsigned long e = unitEdge[f][k];
      const bool rev = ends[e][0] != m.quads[f][k];
      const VemoElmObjSrcTess_EdgeOne& one = src.Edge[e];
      // The frame a four-sided surface reads: its side's whole-edge frame.
      const int frame = numAxis[e] == 2   ? (rev ? 1 : 0)
                        : numAxis[e] == 3 ? 2
                        : numAxis[e] == 6 ? (rev ? 5 : 4)
                                          : 0;
      // The projection-plane frame back from the made one: main = made sub x made main... kept
      // simply as the edge direction and the made main (the projection sub).
      VemoVec3 pmain = Unit(Sub(src.Vertex[ends[e][1]].Pos, src.Vertex[ends[e][0]].Pos));
      VemoVec3 psub = one.Axis[frame].QAxis.MainAxis();
      if (rev) pmain = Mul(pmain, -1), psub = Mul(psub, -1);
      const Patch& p = m.patch[f];
      VemoVec3 legs[4];
      for (int i = 0; i < 4; ++i) legs[i] = p.Leg(k, i / 3.0);
      const SideParam sp = MakeSideParam(p.Side(k), legs, pmain, psub, one.IsSmooth);
      if (kinds[f] == SK::Standard) src.Surface[f].Param[k] = sp.param;
      VemoBezier3 q = sp.qz;
      if (rev) q = q.Trans();
      rows[e][rev ? 1 : 0] = q;
    }
  }
  // The merged cubics go to every frame of the side (the half frames of an extended edge take
  // the whole edge's cubic: only the edge stage's formulas are tested on them).
  for (unsigned long e = 0; e < ne; ++e) {
    VemoElmObjSrcTess_EdgeOne& one = src.Edge[e];
    const bool has0 = sideFace[e][0] != gVemoNoElement, has1 = sideFace[e][1] != gVemoNoElement;
    const int frames = numAxis[e];
    const bool twoSided = frames == 2 || frames == 6;
    for (int a = 0; a < frames; ++a) {
      for (int c = 0; c < 4; ++c) {
        const double r0 = rows[e][0][c], r1 = rows[e][1][c];
        double q;
        if (one.IsSmooth)
          q = (r0 - r1) * 0.5;
        else if (!has1)
          q = r0;
        else if (!has0)
          q = -r1;
        else
          q = twoSided && a % 2 == 1 ? -r1 : r0;
        one.Axis[a].Qz[c] = q;
      }
    }
  }
  for (unsigned long e = 0; e < ne; ++e) src.Edge[e].TessLevel = 255;
}

// ---------------------------------------------------------------------------------------------
// Meshes

// The quads and creases of a shared cage of four-sided faces, with no patches yet.
inline QuadMesh QuadsOf(const shapes::Shape& cage) {
  QuadMesh m;
  m.numVertex = cage.Pos.size();
  for (const auto& f : cage.Face) m.quads.push_back({f[0], f[1], f[2], f[3]});
  for (const auto& c : cage.Crease) m.creases.emplace_back(c[0], c[1]);
  return m;
}

// A shared cage of four-sided faces with the bilinear patch over every face.
inline QuadMesh BilinearOn(const shapes::Shape& cage) {
  QuadMesh m = QuadsOf(cage);
  const std::vector<VemoVec3>& p = cage.Pos;
  for (const auto& q : m.quads) m.patch.push_back(Bilinear(p[q[0]], p[q[1]], p[q[2]], p[q[3]]));
  return m;
}

// The nu x nv QuadGrid of bilinear quads in the plane z = 0, with the inner vertices moved within
// the plane by `jitter` so the cross vectors are not square.
inline QuadMesh FlatGrid(int nu, int nv, double jitter = 0.0) {
  shapes::Shape grid = shapes::QuadGrid(nu, nv);
  for (int j = 1; j < nv; ++j) {
    for (int i = 1; i < nu; ++i) {
      VemoVec3& p = grid.Pos[j * (nu + 1) + i];
      p[0] += jitter * std::sin(1.7 * i + 0.3 * j);
      p[1] += jitter * std::cos(0.9 * i + 1.3 * j);
    }
  }
  return BilinearOn(grid);
}

// The unit BitCube with flat faces, oriented outwards; every edge a crease when `creased`.
inline QuadMesh Cube(bool creased) {
  const shapes::Shape cube = shapes::BitCube();
  return BilinearOn(creased ? shapes::AllCreased(cube) : cube);
}

// The cube's faces pushed onto the unit sphere around its centre: a closed smooth mesh whose
// vertices all have valence 3.
inline QuadMesh SphereCube() {
  QuadMesh m = Cube(false);
  for (Patch& p : m.patch)
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) p.P[i][j] = Unit(Sub(p.P[i][j], V(0.5, 0.5, 0.5)));
  return m;
}

// Every control point of the mesh moved by the rotation with the given orthonormal rows, and
// shifted.
inline QuadMesh Moved(QuadMesh m, const VemoVec3& r0, const VemoVec3& r1, const VemoVec3& r2,
                      const VemoVec3& shift) {
  for (Patch& p : m.patch)
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) {
        const VemoVec3 q = p.P[i][j];
        p.P[i][j] = Add(V(Dot(r0, q), Dot(r1, q), Dot(r2, q)), shift);
      }
  return m;
}

// Bezier nets of uniform bicubic B-spline patches: patch (i, j) over control points
// c(i - 1 .. i + 2, j - 1 .. j + 2).
template <class Ctrl>
Patch SplinePatch(Ctrl c, int i, int j) {
  static const double M[4][4] = {{1 / 6.0, 4 / 6.0, 1 / 6.0, 0},
                                 {0, 4 / 6.0, 2 / 6.0, 0},
                                 {0, 2 / 6.0, 4 / 6.0, 0},
                                 {0, 1 / 6.0, 4 / 6.0, 1 / 6.0}};
  Patch p;
  for (int a = 0; a < 4; ++a) {
    for (int b = 0; b < 4; ++b) {
      VemoVec3 r = V(0, 0, 0);
      for (int k = 0; k < 4; ++k)
        for (int l = 0; l < 4; ++l) r += Mul(c(i - 1 + k, j - 1 + l), M[a][k] * M[b][l]);
      p.P[a][b] = r;
    }
  }
  return p;
}

// The QuadTorus of n x m B-spline patches over its own vertices (closed, every vertex of valence 4,
// every edge smooth).
inline QuadMesh Torus(int n, int m, double major = 3.0, double minor = 1.0) {
  const shapes::Shape torus = shapes::QuadTorus(n, m, major, minor);
  QuadMesh mesh = QuadsOf(torus);
  auto ctrl = [&](int i, int j) { return torus.Pos[((i % n) + n) % n * m + ((j % m) + m) % m]; };
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < m; ++j) mesh.patch.push_back(SplinePatch(ctrl, i, j));
  return mesh;
}

// The open nu x nv QuadGrid of B-spline patches over the height field z = h(x, y) (the control
// points run one row beyond the grid on every side).
template <class Height>
QuadMesh HeightField(int nu, int nv, Height h) {
  QuadMesh mesh = QuadsOf(shapes::QuadGrid(nu, nv));
  auto ctrl = [&](int i, int j) { return V(i, j, h(double(i), double(j))); };
  for (int j = 0; j < nv; ++j)
    for (int i = 0; i < nu; ++i) mesh.patch.push_back(SplinePatch(ctrl, i, j));
  return mesh;
}

// The same mesh with face f moved to order[f], its corner list rotated by rot[f], and vertex v
// renumbered vertexOf[v] (which turns edges whose ends swap order around).
inline QuadMesh Reordered(const QuadMesh& m, const std::vector<unsigned long>& order,
                          const std::vector<int>& rot, const std::vector<unsigned long>& vertexOf) {
  QuadMesh r = m;
  for (unsigned long f = 0; f < m.quads.size(); ++f) {
    std::array<unsigned long, 4> q;
    for (int k = 0; k < 4; ++k) q[k] = vertexOf[m.quads[f][(k + rot[f]) % 4]];
    r.quads[order[f]] = q;
    r.patch[order[f]] = m.patch[f].Rotated(rot[f]);
  }
  for (auto& c : r.creases) c = std::make_pair(vertexOf[c.first], vertexOf[c.second]);
  return r;
}

// Every edge of src at the given level.
inline std::vector<unsigned char> Levels(const VemoElmObjSrcTess_Object& src, unsigned char level) {
  return std::vector<unsigned char>(src.Edge.NumEdge(), level);
}

}  // namespace tess_test
