// Hand-made patch sources for the parameter maker's tests. A planar face set gets its topology
// from the first conversion; surface and edge kinds are then set by hand, and every row of the
// patch source is filled from a quadratic height field z = f(x, y): every curve is a straight
// line of the plane lifted onto the field (a quadratic, so its cubic is exact), and every cross
// vector and corner leg is the lift of a plane vector, so it lies in the field's tangent plane.
// The two sides of every edge piece and internal curve are then G1 by construction. The meaning
// of every inner slot (which side or curve, which station, which side of a curve) is written out
// here from the slot names, independently of the library's piece tables.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "conversion/VemoFirstObjConvCreaseEd.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjSrcGen_Object.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Access.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "elements/VemoElmObjSrcParam_Object.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoVec3.h"
#include "patch/VemoParamObjMakeParam.h"
#include "shapes/VemoTestShapes.h"
#include "support/VemoTestCompare.h"

// Runs only the pieces of the parameter maker, into a scratch the test owns, so that the rows of
// both sides can be read before the merge.
struct VemoParamObjMakeParamTestAccess {
  static void RunPieces(VemoParamObjMakeParam& stage, VemoElmObjDstGen_Object& dst,
                        VemoParamObjInfo0_Object& qz) {
    stage.PreProc(dst);
    stage.m_Info0 = &qz;
    stage.ExecMain();
    stage.m_Info0 = nullptr;
  }
};

namespace vemoparamtest {

using Kind = VemoElmObjInfo_SurfaceKind;

// z = A x^2 + B x y + C y^2 + D x + E y + F.
struct Field {
  double A, B, C, D, E, F;
  double Z(double x, double y) const {
    return A * x * x + B * x * y + C * y * y + D * x + E * y + F;
  }
  double Zx(double x, double y) const { return 2 * A * x + B * y + D; }
  double Zy(double x, double y) const { return B * x + 2 * C * y + E; }
};
const Field kCurved{0.15, 0.1, -0.12, 0.2, -0.1, 0.5};
const Field kFlat{0.0, 0.0, 0.0, 0.3, -0.2, 1.0};  // a tilted plane

struct P2 {
  double x, y;
};
inline P2 operator+(P2 a, P2 b) { return {a.x + b.x, a.y + b.y}; }
inline P2 operator-(P2 a, P2 b) { return {a.x - b.x, a.y - b.y}; }
inline P2 operator*(double s, P2 a) { return {s * a.x, s * a.y}; }
inline P2 Lerp(P2 a, P2 b, double t) { return a + t * (b - a); }
inline P2 Left(P2 d) { return {-d.y, d.x}; }
inline double Len(P2 d) { return std::sqrt(d.x * d.x + d.y * d.y); }

struct Face {
  std::vector<unsigned long> V;  // counter-clockwise in the plane
  unsigned char Kind;            // forced to NPolygon for a face of other than four corners
};

struct MeshDesc {
  std::vector<P2> Vertex;
  std::vector<Face> Faces;
  std::vector<std::pair<unsigned long, unsigned long>> Crease;
};

// shapes::QuadGrid(nx, ny) sheared a little in its plane, vertex (i, j) to (i + 0.05 j,
// j - 0.03 i); the face at (cx, cy) gets the kind centerKind.
inline MeshDesc Grid(unsigned long nx, unsigned long ny, unsigned long cx, unsigned long cy,
                     unsigned char centerKind) {
  const shapes::Shape grid = shapes::QuadGrid(nx, ny);
  MeshDesc m;
  for (const VemoVec3& p : grid.Pos) m.Vertex.push_back({p[0] + 0.05 * p[1], p[1] - 0.03 * p[0]});
  for (unsigned long f = 0; f < grid.Face.size(); ++f) {
    const bool centre = f % nx == cx && f / nx == cy;  // faces run row by row
    m.Faces.push_back({grid.Face[f], centre ? centerKind : Kind::Standard});
  }
  return m;
}

// A pentagon ringed by five pairs: V pairs (the pentagon across their side 3), U pairs (across
// side 0) and, with withUV, one UV pair, whose radial sides are extended for its U and V
// neighbours (a UV pair without an n-gon across a V side, which only a hand-made source has).
inline MeshDesc PentagonRing(bool withUV = true) {
  MeshDesc m;
  const double pi = vemotest::kPi;
  for (int ring = 0; ring < 2; ++ring)
    for (int k = 0; k < 5; ++k) {
      const double a = pi / 2 + 2 * pi * k / 5 + 0.1 * ring;
      const double r = ring == 0 ? 1.0 : 2.3;
      m.Vertex.push_back({r * std::cos(a) + 0.1, r * std::sin(a) - 0.05});
    }
  m.Faces.push_back({{0, 1, 2, 3, 4}, Kind::NPolygon});
  for (unsigned long k = 0; k < 5; ++k) {
    const unsigned long v0 = k, v1 = (k + 1) % 5, w0 = 5 + k, w1 = 5 + (k + 1) % 5;
    if (k == 0 && withUV) {
      m.Faces.push_back({{v1, v0, w0, w1}, Kind::PairNPolyUV});
    } else if (k % 2 == 1) {
      m.Faces.push_back({{v0, w0, w1, v1}, Kind::PairNPolyV});
    } else {
      m.Faces.push_back({{v1, v0, w0, w1}, Kind::PairNPolyU});
    }
  }
  return m;
}

// A UV pair with triangles across its sides 0 and 3; its sides 1 and 2 are open.
inline MeshDesc UVCorner() {
  MeshDesc m;
  m.Vertex = {{0, 0}, {1, 0.1}, {1.1, 1}, {0, 1}, {0.5, -0.8}, {-0.8, 0.5}};
  m.Faces = {
      {{0, 1, 2, 3}, Kind::PairNPolyUV}, {{0, 4, 1}, Kind::NPolygon}, {{0, 3, 5}, Kind::NPolygon}};
  return m;
}

// Two triangles and a quad: the triangles are NPolygons that share one smooth edge.
inline MeshDesc TwoTriangles() {
  MeshDesc m;
  m.Vertex = {{0, 0}, {1, 0.1}, {1.1, 1}, {0, 1}, {2, 0.2}, {2.1, 1.1}};
  m.Faces = {
      {{0, 1, 2}, Kind::NPolygon}, {{0, 2, 3}, Kind::NPolygon}, {{1, 4, 5, 2}, Kind::PairNPolyU}};
  return m;
}

// Does side u of a surface of kind k split its edge at a centre?
inline bool Splits(unsigned char kind, unsigned short u) {
  switch (kind) {
    case Kind::NPolygon:
    case Kind::PairNPolyUV:
      return true;
    case Kind::PairNPolyU:
      return u == 0 || u == 2;
    case Kind::PairNPolyV:
      return u == 1 || u == 3;
    default:
      return false;
  }
}

// Where an inner `_Vec` slot sits: on side Side of the surface at parameter T of that side, or
// on internal curve Curve at parameter T of the curve, on the curve's side 0 (left) or side 1.
struct SlotAt {
  bool OnCurve;
  unsigned short Index;
  double T;
  bool RightOfCurve;
};

// The internal curves of a surface in the plane: from, to.
struct Curve2 {
  P2 From, To;
};

class TestMesh {
 public:
  TestMesh(const MeshDesc& desc, const Field& field) : m_Desc(desc), m_Field(field) {
    BuildTopology();
    Src.Reset(m_Topo);
    FillEdges();
    FillSurfaces();
  }

  VemoElmObjSrcParam_Object Src;

  const MeshDesc& Desc() const { return m_Desc; }
  const Field& GetField() const { return m_Field; }

 private:
  VemoVec3 Lift(P2 p) const { return VemoVec3(p.x, p.y, m_Field.Z(p.x, p.y)); }
  VemoVec3 LiftVec(P2 at, P2 d) const {
    return VemoVec3(d.x, d.y, m_Field.Zx(at.x, at.y) * d.x + m_Field.Zy(at.x, at.y) * d.y);
  }
  VemoVec3 Normal(P2 at) const {
    return VemoVec3(-m_Field.Zx(at.x, at.y), -m_Field.Zy(at.x, at.y), 1.0).Normalize();
  }
  // The frame of the lifted segment a..b: main along its chord, sub across it in the tangent
  // plane at its middle, to its left (into side 0).
  VemoAxis2 Frame(P2 a, P2 b) const {
    const VemoVec3 main = (Lift(b) - Lift(a)).Normalize();
    const VemoVec3 n = Normal(Lerp(a, b, 0.5));
    const VemoVec3 sub(n.Y() * main.Z() - n.Z() * main.Y(), n.Z() * main.X() - n.X() * main.Z(),
                       n.X() * main.Y() - n.Y() * main.X());
    return VemoAxis2(main, sub.Normalize());
  }
  // The cubic of the lifted segment a..b over its part [t0, t1]: inner control points.
  VemoVec3 Ctrl1(P2 a, P2 b, double t0, double t1) const {
    VemoVec3 d = LiftVec(Lerp(a, b, t0), b - a);
    d *= (t1 - t0) / 3.0;
    return Lift(Lerp(a, b, t0)) + d;
  }
  VemoVec3 Ctrl2(P2 a, P2 b, double t0, double t1) const {
    VemoVec3 d = LiftVec(Lerp(a, b, t1), b - a);
    d *= (t1 - t0) / 3.0;
    return Lift(Lerp(a, b, t1)) - d;
  }
  // A cross vector leaving the point `at` of a piece side of direction dir into the piece (to
  // the side's left), with a part along the side so that it is not a plain normal.
  VemoVec3 Cross(P2 at, P2 dir) const {
    if (Len(dir) == 0.0) return VemoVec3(0, 0, 0);  // a side collapsed to a point
    const P2 unit = (1.0 / Len(dir)) * dir;
    return LiftVec(at, 0.3 * Len(dir) * Left(unit) + 0.1 * dir);
  }

  void BuildTopology() {
    VemoElmObjSrcIdxFaceSet_Object_IF in;
    std::vector<unsigned short> corners;
    for (const Face& f : m_Desc.Faces) corners.push_back(static_cast<unsigned short>(f.V.size()));
    const unsigned long numCrease = m_Desc.Crease.size();
    VemoElmObjSrcIdxFaceSet_Object_Access(in).Reset(m_Desc.Vertex.size(), m_Desc.Faces.size(),
                                                    corners.data(), 0, &numCrease);
    VemoElmObjSrcIdxFaceSet_Vertex_Access vertex(in);
    for (unsigned long v = 0; v < m_Desc.Vertex.size(); ++v) vertex.Set(v) = Lift(m_Desc.Vertex[v]);
    VemoElmObjSrcIdxFaceSet_Surface_Access surface(in);
    for (unsigned long s = 0; s < m_Desc.Faces.size(); ++s)
      for (unsigned short k = 0; k < corners[s]; ++k) surface.Set(s, k) = m_Desc.Faces[s].V[k];
    VemoElmObjSrcIdxFaceSet_CreaseEdge_Access crease(in);
    for (unsigned long c = 0; c < numCrease; ++c) {
      crease.Set(c, 0) = m_Desc.Crease[c].first;
      crease.Set(c, 1) = m_Desc.Crease[c].second;
    }
    VemoElmObjSrcGen_Object gen;
    VemoFirstObjConvCreaseEd().Exec(in.Object(), gen);
    m_Topo.Reset(gen);
    // A generation source leaves the cage positions unset; a parameter source has them.
    for (unsigned long v = 0; v < m_Topo.Vertex.NumVertex(); ++v)
      m_Topo.Vertex[v].CagePos = m_Topo.Vertex[v].Pos;
    ASSERT_EQ(m_Topo.Surface.NumSurface(), m_Desc.Faces.size());
    for (unsigned long s = 0; s < m_Desc.Faces.size(); ++s) {
      VemoTopoN_SurfaceOne& one = m_Topo.Surface[s];
      ASSERT_EQ(one.NumSurfaceVertex, corners[s]);
      for (unsigned short k = 0; k < corners[s]; ++k)
        ASSERT_EQ(one.Unit[k].VertexNo, m_Desc.Faces[s].V[k]);
      one.SurfaceType = corners[s] == 4 ? m_Desc.Faces[s].Kind : Kind::NPolygon;
    }
    for (unsigned long e = 0; e < m_Topo.Edge.NumEdge(); ++e) {
      VemoTopoN_EdgeOne& edge = m_Topo.Edge[e];
      bool split = false;
      for (int side = 0; side < 2; ++side) {
        const unsigned long s = edge.Side[side].SurfaceNo;
        if (s == gVemoNoElement) {
          edge.IsSmooth = false;
          continue;
        }
        ASSERT_EQ(m_Topo.Surface[s].Unit[edge.Side[side].UnitNo].EdgeNo, e);
        ASSERT_EQ(m_Topo.Surface[s].Unit[edge.Side[side].UnitNo].IsRevEdge, side == 1);
        split = split || Splits(m_Topo.Surface[s].SurfaceType, edge.Side[side].UnitNo);
      }
      edge.EdgeType = split ? VemoElmObjInfo_EdgeKind::Ext : VemoElmObjInfo_EdgeKind::Std;
    }
  }

  P2 VertexAt(unsigned long v) const { return m_Desc.Vertex[v]; }

  void FillEdges() {
    VemoElmObjSrcParam_Edge& g = Src.Geom.Edge;
    for (unsigned long e = 0; e < Src.Topo.Edge.NumEdge(); ++e) {
      const VemoTopoN_EdgeOne& edge = Src.Topo.Edge[e];
      const P2 a = VertexAt(edge.Side[0].VertexNo), b = VertexAt(edge.Side[1].VertexNo);
      VemoVec3* o = g[e].Outer;
      VemoElmObjSrcParam_EdgeAxisInfo* axis = g[e].Axis;
      const bool nonCrease = edge.IsSmooth || edge.Side[0].SurfaceNo == gVemoNoElement ||
                             edge.Side[1].SurfaceNo == gVemoNoElement;
      if (edge.EdgeType == VemoElmObjInfo_EdgeKind::Std) {
        o[0] = Ctrl1(a, b, 0, 1);
        o[1] = Ctrl2(a, b, 0, 1);
        for (int j = 0; j < (nonCrease ? 1 : 2); ++j) axis[j] = {Frame(a, b), true};
        continue;
      }
      const P2 c = Lerp(a, b, 0.5);
      o[0] = Ctrl1(a, b, 0, 0.5);
      o[1] = Ctrl2(a, b, 0, 0.5);
      o[2] = Lift(c);
      o[3] = Ctrl1(a, b, 0.5, 1);
      o[4] = Ctrl2(a, b, 0.5, 1);
      const VemoAxis2 piece[3] = {Frame(a, c), Frame(c, b), Frame(a, b)};
      if (nonCrease) {
        for (int q = 0; q < 3; ++q) axis[q] = {piece[q], true};
        continue;
      }
      // A crease side that does not split the edge has no half frames.
      for (int q = 0; q < 3; ++q) {
        for (int side = 0; side < 2; ++side) {
          const VemoTopoN_SurfaceOne& surf = Src.Topo.Surface[edge.Side[side].SurfaceNo];
          const bool enable = q == 2 || Splits(surf.SurfaceType, edge.Side[side].UnitNo);
          const VemoVec3 zero(0, 0, 0);
          axis[2 * q + side] = {enable ? piece[q] : VemoAxis2(zero, zero), enable};
        }
      }
    }
  }

  // Curves of surface s in the plane, in VemoElmObjInfo_NonStdSurfaceAxis order.
  std::vector<Curve2> Curves(unsigned long s, const std::vector<P2>& corner) const {
    const unsigned long n = corner.size();
    auto mid = [&](unsigned long k) { return Lerp(corner[k], corner[(k + 1) % n], 0.5); };
    P2 centre{0, 0};
    for (const P2& c : corner) centre = centre + (1.0 / n) * c;
    switch (Src.Topo.Surface[s].SurfaceType) {
      case Kind::NPolygon: {
        std::vector<Curve2> c;
        for (unsigned long k = 0; k < n; ++k) c.push_back({mid(k), centre});
        return c;
      }
      case Kind::PairNPolyU:
        return {{mid(0), mid(2)}};
      case Kind::PairNPolyV:
        return {{mid(1), mid(3)}};
      case Kind::PairNPolyUV:
        return {{mid(0), mid(2)}, {mid(1), mid(3)}};
      default:
        return {};
    }
  }

  void FillSurfaces() {
    unsigned long r = 0;
    for (unsigned long s = 0; s < Src.Topo.Surface.NumSurface(); ++s) {
      const VemoTopoN_SurfaceOne& one = Src.Topo.Surface[s];
      std::vector<P2> corner;
      for (unsigned short k = 0; k < one.NumSurfaceVertex; ++k)
        corner.push_back(VertexAt(one.Unit[k].VertexNo));
      const std::vector<Curve2> curves = Curves(s, corner);
      VemoVec3* inner = Src.Geom.Surface[s].Inner;
      const unsigned short numInner = Src.Geom.Surface.AryInner()[s].NumV();
      for (unsigned short slot = 0; slot < numInner; ++slot) {
        inner[slot] = InnerValue(one.SurfaceType, one.NumSurfaceVertex, slot, corner, curves);
      }
      if (one.SurfaceType == Kind::Standard) continue;
      for (unsigned short k = 0; k < curves.size(); ++k)
        Src.Geom.NonStdSurface[r].Axis[k] = Frame(curves[k].From, curves[k].To);
      ++r;
    }
  }

  // Position slots: the curves' middle control points and the n-gon's origin.
  VemoVec3 InnerValue(unsigned char kind, unsigned short n, unsigned short slot,
                      const std::vector<P2>& corner, const std::vector<Curve2>& curves) const {
    const Curve2* posCurve = nullptr;
    bool second = false;
    switch (kind) {
      case Kind::NPolygon:
        if (slot == 10 * n) return Lift(curves[0].To);
        if (slot < 5 * n && slot % 5 == 2) posCurve = &curves[slot / 5];
        if (slot >= 5 * n && slot % 5 == 3) posCurve = &curves[slot / 5 - n], second = true;
        break;
      case Kind::PairNPolyU:
        if (slot == 2 || slot == 9) posCurve = &curves[0], second = slot == 9;
        break;
      case Kind::PairNPolyV:
        if (slot == 4 || slot == 11) posCurve = &curves[0], second = slot == 11;
        break;
      case Kind::PairNPolyUV:
        if (slot == 2 || slot == 9) posCurve = &curves[0], second = slot == 9;
        if (slot == 22 || slot == 29) posCurve = &curves[1], second = slot == 29;
        break;
      default:
        break;
    }
    if (posCurve != nullptr) {
      return second ? Ctrl2(posCurve->From, posCurve->To, 0, 1)
                    : Ctrl1(posCurve->From, posCurve->To, 0, 1);
    }
    const SlotAt at = Where(kind, n, slot);
    if (!at.OnCurve) {
      const unsigned long m = corner.size();
      const P2 a = corner[at.Index], b = corner[(at.Index + 1) % m];
      return Cross(Lerp(a, b, at.T), b - a);
    }
    const Curve2& c = curves[at.Index];
    const P2 dir = at.RightOfCurve ? c.From - c.To : c.To - c.From;
    return Cross(Lerp(c.From, c.To, at.T), dir);
  }

 public:
  // The meaning of every `_Vec` slot, from its name (VemoElmObjInfo_SurfaceInner).
  static SlotAt Where(unsigned char kind, unsigned short n, unsigned short slot) {
    auto side = [](unsigned short k, double t) { return SlotAt{false, k, t, false}; };
    auto curve = [](unsigned short c, double t, bool right) { return SlotAt{true, c, t, right}; };
    // A split side: Start, StartMid, (Center_Pos), EndMid, End.
    auto split = [&](unsigned short k, unsigned short j) {
      const double t[5] = {1.0 / 6, 1.0 / 3, 0.5, 2.0 / 3, 5.0 / 6};
      return side(k, t[j]);
    };
    switch (kind) {
      case Kind::Standard:
        return side(slot / 2, slot % 2 == 0 ? 1.0 / 3 : 2.0 / 3);
      case Kind::NPolygon: {
        if (slot < 5 * n) return split(slot / 5, slot % 5);
        const unsigned short i = slot / 5 - n;
        switch (slot % 5) {
          case 0:
            return curve(i, 1.0 / 3, false);  // RadLeftOut
          case 1:
            return curve(i, 1.0 / 3, true);  // RadRightOut
          case 2:
            return curve(i, 2.0 / 3, false);  // RadLeftIn
          default:
            return curve(i, 2.0 / 3, true);  // RadRightIn
        }
      }
      case Kind::PairNPolyU: {
        if (slot < 5) return split(0, slot);
        if (slot < 7) return side(1, slot == 5 ? 1.0 / 3 : 2.0 / 3);
        if (slot < 12) return split(2, slot - 7);
        if (slot < 14) return side(3, slot == 12 ? 1.0 / 3 : 2.0 / 3);
        if (slot < 18) return side(slot < 16 ? 0 : 2, slot % 2 == 0 ? 1.0 / 3 : 2.0 / 3);
        const SlotAt reaf[4] = {curve(0, 1.0 / 3, false), curve(0, 1.0 / 3, true),
                                curve(0, 2.0 / 3, true), curve(0, 2.0 / 3, false)};
        return reaf[slot - 18];
      }
      case Kind::PairNPolyV: {
        if (slot < 2) return side(0, slot == 0 ? 1.0 / 3 : 2.0 / 3);
        if (slot < 7) return split(1, slot - 2);
        if (slot < 9) return side(2, slot == 7 ? 1.0 / 3 : 2.0 / 3);
        if (slot < 14) return split(3, slot - 9);
        if (slot < 18) return side(slot < 16 ? 1 : 3, slot % 2 == 0 ? 1.0 / 3 : 2.0 / 3);
        const SlotAt reaf[4] = {curve(0, 1.0 / 3, false), curve(0, 1.0 / 3, true),
                                curve(0, 2.0 / 3, true), curve(0, 2.0 / 3, false)};
        return reaf[slot - 18];
      }
      default: {  // PairNPolyUV
        if (slot < 5) return split(0, slot);
        if (slot < 7) return side(1, slot == 5 ? 1.0 / 3 : 2.0 / 3);
        if (slot < 12) return split(2, slot - 7);
        if (slot < 14) return side(3, slot == 12 ? 1.0 / 3 : 2.0 / 3);
        if (slot < 18) {
          const SlotAt reaf[4] = {curve(0, 1.0 / 3, false), curve(0, 1.0 / 3, true),
                                  curve(0, 2.0 / 3, true), curve(0, 2.0 / 3, false)};
          return reaf[slot - 14];
        }
        if (slot < 20) return side(0, slot == 18 ? 1.0 / 3 : 2.0 / 3);
        if (slot < 25) return split(1, slot - 20);
        if (slot < 27) return side(2, slot == 25 ? 1.0 / 3 : 2.0 / 3);
        if (slot < 32) return split(3, slot - 27);
        const SlotAt reaf[4] = {curve(1, 1.0 / 3, false), curve(1, 1.0 / 3, true),
                                curve(1, 2.0 / 3, true), curve(1, 2.0 / 3, false)};
        return reaf[slot - 32];
      }
    }
  }

 private:
  MeshDesc m_Desc;
  Field m_Field;
  VemoTopoN_Object m_Topo;
};

}  // namespace vemoparamtest
