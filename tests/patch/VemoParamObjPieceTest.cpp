// Tests of the quad piece input and the piece output of the parameter maker, for all thirteen
// piece kinds, on patch sources whose every control point, frame and inner slot holds a marker
// of its own. The expected corners, sides, cross-vector slots, parameter slots and scratch rows
// are transcribed here from the piece tables, independently of the library's own table.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "VemoParamTestMesh.h"
#include "foundation/VemoConst.h"
#include "patch/VemoParamObjFromCore.h"
#include "patch/VemoParamObjToCore.h"
#include "support/VemoTestCompare.h"

namespace {

using vemoparamtest::Kind;
using vemoparamtest::TestMesh;

// Poison writes this into component 0 of every parameter slot and scratch cubic, so ExpectOutput
// can find any slot a piece did not write with isnan.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Side kinds: S start half, E end half, X whole extended edge, W whole side by the edge's kind,
// F internal curve forward, R internal curve reversed.
struct SideWant {
  // One of S, E, X, W, F, R. Expected turns W into T (whole standard edge) or X according to the
  // edge's EdgeType.
  char kind;
  unsigned short where;  // edge sides: the surface side; curves: the curve's frame
  // Inner slots that become the two middle cross vectors of the side, CrossVec[k][1] and
  // CrossVec[k][2]. The outer two cross vectors are derived from corners and neighbouring sides.
  unsigned char cross0, cross1;
  // When set, Expected doubles both inner cross values. The whole sides of the All pieces, which
  // span the full pair, use it.
  bool doubled;
  unsigned char in0, in1;  // curves: middle control points (inner slots), forward order
  // Row in the non-standard surface's scratch Qz that the curve side's cubic must land in.
  // ExpectOutput ignores it for edge sides.
  unsigned short qzRow;    // curves: the non-standard scratch row
};
// Corners: 'V' vertex k, 'M' centre of side k's edge, 'C' the n-gon's origin.
struct CornerWant {
  // For 'V' and 'M', k indexes the surface's units. 'M' resolves to Outer[2] of that unit's edge,
  // and 'C' resolves to inner slot 10 * n.
  char kind;
  unsigned short k;
};
// One transcribed row of the piece tables. The member pointers are null for Standard and NPolygon,
// whose calls Check makes directly because they take other arguments.
struct PieceWant {
  const char* name;
  CornerWant corner[4];
  SideWant side[4];
  // Param slot written by side j. ExpectOutput searches this array to map each slot back to the
  // side that owns it.
  unsigned char param[4];
  // Called as (toCore.*p.toCore)(s, r, in) in Check. The signature must match the pair members of
  // VemoParamObjToCore exactly.
  void (VemoParamObjToCore::*toCore)(unsigned long, unsigned long, VemoParamCoreInfo0&) const;
  void (VemoParamObjFromCore::*fromCore)(unsigned long, unsigned long, const VemoParamCoreInfo1&,
                                         VemoElmObjDstGen_Object&, VemoParamObjInfo0_Object&) const;
};

// Edge side: the curve-only fields in0, in1 and qzRow stay zero.
SideWant E(char kind, unsigned short unit, unsigned char c0, unsigned char c1, bool dbl = false) {
  return {kind, unit, c0, c1, dbl, 0, 0, 0};
}
// The argument order (inner slots, row, then crosses) differs from the struct layout. Copy a table
// row with care.
SideWant Cv(char kind, unsigned short axis, unsigned char in0, unsigned char in1,
            unsigned short row, unsigned char c0, unsigned char c1) {
  return {kind, axis, c0, c1, false, in0, in1, row};
}

using TC = VemoParamObjToCore;
using FC = VemoParamObjFromCore;

// The pair pieces, by surface kind, in the order the driver runs them.
std::vector<PieceWant> PairPieces(unsigned char kind) {
  switch (kind) {
    // The U halves split sides 0 and 2 at their edge centres and meet on curve 0: Left runs it
    // forward into row 0, Right runs it reversed into row 1. The All piece spans both halves with
    // X sides on 0 and 2.
    case Kind::PairNPolyU:
      return {
          {"NPolyU_Left",
           {{'V', 0}, {'M', 0}, {'M', 2}, {'V', 3}},
           {E('S', 0, 0, 1), Cv('F', 0, 2, 9, 0, 18, 21), E('E', 2, 10, 11), E('W', 3, 12, 13)},
           {0, 1, 2, 3},
           &TC::ObjToCore_NPolyU_Left,
           &FC::ObjFromCore_NPolyU_Left},
          {"NPolyU_Right",
           {{'M', 0}, {'V', 1}, {'V', 2}, {'M', 2}},
           {E('E', 0, 3, 4), E('W', 1, 5, 6), E('S', 2, 7, 8), Cv('R', 0, 2, 9, 1, 20, 19)},
           {4, 5, 6, 7},
           &TC::ObjToCore_NPolyU_Right,
           &FC::ObjFromCore_NPolyU_Right},
          {"NPolyU_All",
           {{'V', 0}, {'V', 1}, {'V', 2}, {'V', 3}},
           {E('X', 0, 14, 15), E('W', 1, 5, 6, true), E('X', 2, 16, 17), E('W', 3, 12, 13, true)},
           {8, 9, 10, 11},
           &TC::ObjToCore_NPolyU_All,
           &FC::ObjFromCore_NPolyU_All},
      };
    // Mirror of the U pair: the V pair splits sides 1 and 3, and Bottom and Top share curve 0.
    case Kind::PairNPolyV:
      return {
          {"NPolyV_Bottom",
           {{'V', 0}, {'V', 1}, {'M', 1}, {'M', 3}},
           {E('W', 0, 0, 1), E('S', 1, 2, 3), Cv('F', 0, 4, 11, 0, 18, 21), E('E', 3, 12, 13)},
           {0, 1, 2, 3},
           &TC::ObjToCore_NPolyV_Bottom,
           &FC::ObjFromCore_NPolyV_Bottom},
          {"NPolyV_Top",
           {{'M', 3}, {'M', 1}, {'V', 2}, {'V', 3}},
           {Cv('R', 0, 4, 11, 1, 20, 19), E('E', 1, 5, 6), E('W', 2, 7, 8), E('S', 3, 9, 10)},
           {4, 5, 6, 7},
           &TC::ObjToCore_NPolyV_Top,
           &FC::ObjFromCore_NPolyV_Top},
          {"NPolyV_All",
           {{'V', 0}, {'V', 1}, {'V', 2}, {'V', 3}},
           {E('W', 0, 0, 1, true), E('X', 1, 14, 15), E('W', 2, 7, 8, true), E('X', 3, 16, 17)},
           {8, 9, 10, 11},
           &TC::ObjToCore_NPolyV_All,
           &FC::ObjFromCore_NPolyV_All},
      };
    // Both directions split. Curve 0 takes rows 0 and 1 and curve 1 takes rows 2 and 3, and the
    // All piece has four doubled X sides.
    default:  // PairNPolyUV
      return {
          {"NPolyUV_U_Left",
           {{'V', 0}, {'M', 0}, {'M', 2}, {'V', 3}},
           {E('S', 0, 0, 1), Cv('F', 0, 2, 9, 0, 14, 17), E('E', 2, 10, 11), E('X', 3, 12, 13)},
           {0, 1, 2, 3},
           &TC::ObjToCore_NPolyUV_U_Left,
           &FC::ObjFromCore_NPolyUV_U_Left},
          {"NPolyUV_U_Right",
           {{'M', 0}, {'V', 1}, {'V', 2}, {'M', 2}},
           {E('E', 0, 3, 4), E('X', 1, 5, 6), E('S', 2, 7, 8), Cv('R', 0, 2, 9, 1, 16, 15)},
           {4, 5, 6, 7},
           &TC::ObjToCore_NPolyUV_U_Right,
           &FC::ObjFromCore_NPolyUV_U_Right},
          {"NPolyUV_V_Bottom",
           {{'V', 0}, {'V', 1}, {'M', 1}, {'M', 3}},
           {E('X', 0, 18, 19), E('S', 1, 20, 21), Cv('F', 1, 22, 29, 2, 32, 35), E('E', 3, 30, 31)},
           {8, 9, 10, 11},
           &TC::ObjToCore_NPolyUV_V_Bottom,
           &FC::ObjFromCore_NPolyUV_V_Bottom},
          {"NPolyUV_V_Top",
           {{'M', 3}, {'M', 1}, {'V', 2}, {'V', 3}},
           {Cv('R', 1, 22, 29, 3, 34, 33), E('E', 1, 23, 24), E('X', 2, 25, 26), E('S', 3, 27, 28)},
           {12, 13, 14, 15},
           &TC::ObjToCore_NPolyUV_V_Top,
           &FC::ObjFromCore_NPolyUV_V_Top},
          {"NPolyUV_All",
           {{'V', 0}, {'V', 1}, {'V', 2}, {'V', 3}},
           {E('X', 0, 18, 19, true), E('X', 1, 5, 6, true), E('X', 2, 25, 26, true),
            E('X', 3, 12, 13, true)},
           {16, 17, 18, 19},
           &TC::ObjToCore_NPolyUV_All,
           &FC::ObjFromCore_NPolyUV_All},
      };
  }
}

// One piece covering the whole quad. It has four W sides, cross slots taken in pairs 0 to 7, and
// parameter slots 0 to 3.
PieceWant StandardPiece() {
  return {"Standard",
          {{'V', 0}, {'V', 1}, {'V', 2}, {'V', 3}},
          {E('W', 0, 0, 1), E('W', 1, 2, 3), E('W', 2, 4, 5), E('W', 3, 6, 7)},
          {0, 1, 2, 3},
          nullptr,
          nullptr};
}

// Sub-quad i of an n-gon, p = i - 1.
PieceWant NPolygonPiece(unsigned short i, unsigned short n) {
  // Previous sub-quad with wrap-around: for n = 5 and i = 0, p = 4.
  const unsigned short p = (i + n - 1) % n;
  // Narrows the computed slot numbers to the unsigned char fields of the table.
  auto b = [](int v) { return static_cast<unsigned char>(v); };
  // Worked example with n = 5 and i = 0 (p = 4). Side 0 is curve 4 reversed, with inner slots 22
  // and 48, scratch row 9 and crosses 49 and 46. The parameter slots are {19, 9, 0, 10}.
  return {"NPolygon",
          {{'C', 0}, {'M', p}, {'V', i}, {'M', i}},
          {Cv('R', p, b(5 * p + 2), b(5 * (n + p) + 3), 2 * p + 1, b(5 * (n + p) + 4),
              b(5 * (n + p) + 1)),
           E('E', p, b(5 * p + 3), b(5 * p + 4)), E('S', i, b(5 * i), b(5 * i + 1)),
           Cv('F', i, b(5 * i + 2), b(5 * (n + i) + 3), 2 * i, b(5 * (n + i)), b(5 * (n + i) + 2))},
          {b(2 * (p + n) + 1), b(2 * p + 1), b(2 * i), b(2 * (i + n))},
          nullptr,
          nullptr};
}

// x tags what kind of slot it is (1 outer, 2 and 3 edge frame axes, 4 inner, 5 and 6 curve frame
// axes) and y tags the element. Adding 0.25 to the slot number keeps z nonzero even for slot 0, so
// no two markers are equal.
VemoVec3 Mark(double kind, unsigned long element, unsigned short slot) {
  return VemoVec3(kind, static_cast<double>(element), static_cast<double>(slot) + 0.25);
}
// Negates both axes. Expected applies it to sides that run against their edge and to reversed
// curves.
VemoAxis2 Neg(const VemoAxis2& a) { return VemoAxis2(-a.MainAxis(), -a.SubAxis()); }
using vemotest::Same;

// A patch source whose every slot holds a marker; the half frames of the crease edges are
// disabled, so pair halves fall back to the whole edge's frame (n-gons do not).
class PieceChecker {
 public:
  // mesh must be declared before src, because members are initialized in declaration order and src
  // binds to mesh.Src.
  explicit PieceChecker(const vemoparamtest::MeshDesc& desc)
      : mesh(desc, vemoparamtest::kCurved), src(mesh.Src) {
    VemoElmObjSrcParam_Geom& g = src.Geom;
    for (unsigned long e = 0; e < g.Edge.NumEdge(); ++e) {
      for (unsigned short k = 0; k < g.Edge.AryOuter()[e].NumV(); ++k)
        g.Edge[e].Outer[k] = Mark(1, e, k);
      // Only non-smooth edges with more than three frames count here. Their first four (the half
      // frames) are disabled, while frames 4 and 5 stay enabled as the whole-edge fallbacks.
      const bool crease = !src.Topo.Edge[e].IsSmooth && g.Edge.AryAxis()[e].NumV() > 3;
      for (unsigned short j = 0; j < g.Edge.AryAxis()[e].NumV(); ++j) {
        g.Edge[e].Axis[j].Axis = VemoAxis2(Mark(2, e, j), Mark(3, e, j));
        g.Edge[e].Axis[j].EnableAxis = !(crease && j < 4);
      }
    }
    for (unsigned long s = 0; s < g.Surface.NumSurface(); ++s)
      for (unsigned short k = 0; k < g.Surface.AryInner()[s].NumV(); ++k)
        g.Surface[s].Inner[k] = Mark(4, s, k);
    for (unsigned long r = 0; r < g.NonStdSurface.NumNonStdSurface(); ++r)
      for (unsigned short k = 0; k < g.NonStdSurface[r].NumAxis; ++k)
        g.NonStdSurface[r].Axis[k] = VemoAxis2(Mark(5, r, k), Mark(6, r, k));
    // Sizes the destination and scratch rows from the topology once. Each Check then re-poisons
    // them before running its piece.
    dst.Reset(src.Topo);
    qz.Reset(&src.Topo);
  }

  // Every piece of every surface; returns the number of pieces checked.
  int CheckAll() {
    // Index into NonStdSurface. It only advances for non-standard surfaces, so it stays aligned
    // with their order in the topology.
    unsigned long r = 0;
    int pieces = 0;
    for (unsigned long s = 0; s < src.Topo.Surface.NumSurface(); ++s) {
      const VemoTopoN_SurfaceOne& surf = src.Topo.Surface[s];
      if (surf.SurfaceType == Kind::Standard) {
        // Standard pieces take no non-standard row, so 0 is passed only to fill the argument.
        Check(s, 0, StandardPiece(), 0);
        ++pieces;
        continue;
      }
      if (surf.SurfaceType == Kind::NPolygon) {
        // One sub-quad per vertex of the n-gon, with i passed as the sub-quad index.
        for (unsigned short i = 0; i < surf.NumSurfaceVertex; ++i, ++pieces)
          Check(s, r, NPolygonPiece(i, surf.NumSurfaceVertex), i);
      } else {
        for (const PieceWant& p : PairPieces(surf.SurfaceType)) {
          Check(s, r, p, 0);
          ++pieces;
        }
      }
      ++r;
    }
    return pieces;
  }

 private:
  // The expected input record of one piece, from the transcribed table.
  VemoParamCoreInfo0 Expected(unsigned long s, unsigned long r, const PieceWant& p) const {
    const VemoTopoN_SurfaceOne& surf = src.Topo.Surface[s];
    const VemoVec3* inner = src.Geom.Surface[s].Inner;
    // True for every kind that compares at or above PairNPolyU.
    const bool isPair = surf.SurfaceType >= Kind::PairNPolyU;
    VemoParamCoreInfo0 in;
    for (int k = 0; k < 4; ++k) {
      const CornerWant& c = p.corner[k];
      in.Pos[k] = c.kind == 'V'   ? src.Topo.Vertex[surf.Unit[c.k].VertexNo].Pos
                  : c.kind == 'M' ? src.Geom.Edge[surf.Unit[c.k].EdgeNo].Outer[2]
                                  : inner[10 * surf.NumSurfaceVertex];
    }
    for (int k = 0; k < 4; ++k) {
      const SideWant& d = p.side[k];
      VemoParamCoreInfo0_SideOne& out = in.Side[k];
      // A forward curve side reads in0 then in1 with the curve's frame. A reversed one swaps the
      // points and negates the frame, and a curve side is always smooth.
      if (d.kind == 'F' || d.kind == 'R') {
        const VemoAxis2& axis = src.Geom.NonStdSurface[r].Axis[d.where];
        out.Outer[0] = inner[d.kind == 'F' ? d.in0 : d.in1];
        out.Outer[1] = inner[d.kind == 'F' ? d.in1 : d.in0];
        out.Axis = d.kind == 'F' ? axis : Neg(axis);
        out.IsSmooth = true;
        continue;
      }
      const VemoTopoN_SurfaceUnit& u = surf.Unit[d.where];
      const VemoTopoN_EdgeOne& edge = src.Topo.Edge[u.EdgeNo];
      const VemoElmObjSrcParam_EdgeOne& g = src.Geom.Edge[u.EdgeNo];
      const bool rev = u.IsRevEdge;
      // Counts as a crease only when both sides have surfaces. An open non-smooth edge uses the
      // smooth frame numbering.
      const bool crease = !edge.IsSmooth && edge.Side[0].SurfaceNo != gVemoNoElement &&
                          edge.Side[1].SurfaceNo != gVemoNoElement;
      char kind = d.kind;
      if (kind == 'W') kind = edge.EdgeType == 0 ? 'T' : 'X';  // T: whole standard edge
      const VemoVec3* o = g.Outer;
      const VemoVec3& a = in.Pos[k];
      const VemoVec3& b = in.Pos[(k + 1) % 4];
      int frame = 0;
      // Frame choice by piece kind and direction. For example, S on a reversed crease edge reads
      // outer points 4 and 3 with frame 3, while on a smooth edge it reads the same points with
      // frame 1.
      switch (kind) {
        case 'S':
          out.Outer[0] = rev ? o[4] : o[0];
          out.Outer[1] = rev ? o[3] : o[1];
          frame = crease ? (rev ? 3 : 0) : (rev ? 1 : 0);
          break;
        case 'E':
          out.Outer[0] = rev ? o[1] : o[3];
          out.Outer[1] = rev ? o[0] : o[4];
          frame = crease ? (rev ? 1 : 2) : (rev ? 0 : 1);
          break;
        // Outer points are pushed out to twice their distance from the corner, a + 2(o - a). With
        // a at the origin and o[0] = (1, 0, 0), the result is (2, 0, 0).
        case 'X': {
          VemoVec3 l0 = (rev ? o[4] : o[0]) - a, l1 = (rev ? o[0] : o[4]) - b;
          l0 *= 2.0;
          l1 *= 2.0;
          out.Outer[0] = a + l0;
          out.Outer[1] = b + l1;
          frame = crease ? (rev ? 5 : 4) : 2;
          break;
        }
        // Whole standard edge. On a crease each side owns frame 0 or 1, chosen by direction.
        default:
          out.Outer[0] = rev ? o[1] : o[0];
          out.Outer[1] = rev ? o[0] : o[1];
          frame = crease ? (rev ? 1 : 0) : 0;
          break;
      }
      // Pair half sides on a crease fall back to the whole edge's frame 4 or 5 when their half
      // frame is disabled. N-gon halves keep the disabled frame.
      if (isPair && crease && (kind == 'S' || kind == 'E') && !g.Axis[frame].EnableAxis)
        frame = rev ? 5 : 4;
      out.Axis = rev ? Neg(g.Axis[frame].Axis) : g.Axis[frame].Axis;
      out.IsSmooth = edge.IsSmooth;
    }
    // CrossVec[k][0] runs from corner k to the previous side's last outer point, and [3] runs from
    // corner k + 1 to the next side's first outer point. Both therefore depend on the sides
    // computed above.
    for (int k = 0; k < 4; ++k) {
      in.CrossVec[k][0] = in.Side[(k + 3) % 4].Outer[1] - in.Pos[k];
      in.CrossVec[k][1] = inner[p.side[k].cross0];
      in.CrossVec[k][2] = inner[p.side[k].cross1];
      if (p.side[k].doubled) {
        in.CrossVec[k][1] *= 2.0;
        in.CrossVec[k][2] *= 2.0;
      }
      in.CrossVec[k][3] = in.Side[(k + 1) % 4].Outer[0] - in.Pos[(k + 1) % 4];
    }
    return in;
  }

  // Points and frames must match exactly, while cross vectors allow 1e-12 because they are
  // differences of doubled values.
  static void ExpectEqual(const VemoParamCoreInfo0& got, const VemoParamCoreInfo0& want) {
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE(testing::Message() << "side " << k);
      EXPECT_TRUE(Same(got.Pos[k], want.Pos[k])) << "corner";
      EXPECT_TRUE(Same(got.Side[k].Outer[0], want.Side[k].Outer[0])) << "outer 0";
      EXPECT_TRUE(Same(got.Side[k].Outer[1], want.Side[k].Outer[1])) << "outer 1";
      EXPECT_TRUE(Same(got.Side[k].Axis, want.Side[k].Axis)) << "frame";
      EXPECT_EQ(got.Side[k].IsSmooth, want.Side[k].IsSmooth);
      for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(vemotest::Near(got.CrossVec[k][i], want.CrossVec[k][i], 1e-12))
            << "cross " << i;
    }
  }

  // Every parameter slot and scratch cubic NaN again.
  void Poison() {
    // Only component 0 is set to NaN, which is all that the isnan checks in ExpectOutput read.
    for (unsigned long s = 0; s < dst.Geom.Surface.NumSurface(); ++s)
      for (unsigned short k = 0; k < dst.Geom.Surface.AryParam()[s].NumV(); ++k)
        dst.Geom.Surface[s].Param[k].R0[0] = kNaN;
    for (unsigned long e = 0; e < qz.Geom.Edge.NumEdge(); ++e)
      for (unsigned short k = 0; k < qz.Geom.Edge.QzAry()[e].NumV(); ++k)
        qz.Geom.Edge[e].Qz[k][0] = kNaN;
    for (unsigned long r = 0; r < qz.Geom.NonStdSurface.NumNonStdSurface(); ++r)
      for (unsigned short k = 0; k < qz.Geom.NonStdSurface[r].NumQz; ++k)
        qz.Geom.NonStdSurface[r].Qz[k][0] = kNaN;
  }

  // Every field of every side gets a distinct value: side k adds 100k, and R0, S1, R1, S0 and Qz
  // add 0, 10, 20, 30 and 40. For example, side 2 Qz[1] is 241, so a swapped side or reversed
  // cubic shows up.
  static VemoParamCoreInfo1 Marked() {
    VemoParamCoreInfo1 out;
    for (int k = 0; k < 4; ++k) {
      VemoParamCoreInfo1_SideOne& side = out.Side[k];
      for (unsigned char c = 0; c < 3; ++c) {
        side.SurfaceOne.R0[c] = 100 * k + c;
        side.SurfaceOne.S1[c] = 100 * k + 10 + c;
      }
      for (unsigned char c = 0; c < 4; ++c) {
        side.SurfaceOne.R1[c] = 100 * k + 20 + c;
        side.SurfaceOne.S0[c] = 100 * k + 30 + c;
        side.Qz[c] = 100 * k + 40 + c;
      }
    }
    return out;
  }

  // After one piece's output: exactly its parameter slots and scratch rows are written, with
  // the side's functions and its cubic, reversed where the side runs against its edge or curve.
  void ExpectOutput(unsigned long s, unsigned long r, const PieceWant& p,
                    const VemoParamCoreInfo1& out) const {
    const VemoTopoN_SurfaceOne& surf = src.Topo.Surface[s];
    for (unsigned short k = 0; k < dst.Geom.Surface.AryParam()[s].NumV(); ++k) {
      const VemoElmObjDstGen_SurfaceParam& got = dst.Geom.Surface[s].Param[k];
      // The slot is matched to the side listing it in param. A slot no side lists must still hold
      // NaN.
      int side = -1;
      for (int j = 0; j < 4; ++j)
        if (p.param[j] == k) side = j;
      if (side < 0) {
        EXPECT_TRUE(std::isnan(got.R0[0])) << "slot " << k << " written";
        continue;
      }
      const VemoParamCoreInfo1_SurfaceOne& want = out.Side[side].SurfaceOne;
      for (unsigned char c = 0; c < 3; ++c) {
        EXPECT_EQ(got.R0[c], want.R0[c]);
        EXPECT_EQ(got.S1[c], want.S1[c]);
      }
      for (unsigned char c = 0; c < 4; ++c) {
        EXPECT_EQ(got.R1[c], want.R1[c]);
        EXPECT_EQ(got.S0[c], want.S0[c]);
      }
    }
    // Where each side's cubic must be: (edge, row) or (curve row).
    std::vector<std::pair<unsigned long, unsigned short>> edgeRow(4, {gVemoNoElement, 0});
    std::vector<bool> reversed(4, false);
    for (int k = 0; k < 4; ++k) {
      const SideWant& d = p.side[k];
      if (d.kind == 'F' || d.kind == 'R') {
        reversed[k] = d.kind == 'R';
        continue;
      }
      const VemoTopoN_SurfaceUnit& u = surf.Unit[d.where];
      char kind = d.kind;
      if (kind == 'W') kind = src.Topo.Edge[u.EdgeNo].EdgeType == 0 ? 'T' : 'X';
      const int rev = u.IsRevEdge;
      // Scratch rows per kind: S uses 0 or 3, E 2 or 1, X 4 or 5, and T 0 or 1 (forward or
      // reversed). Unlike the frames, they do not depend on the crease.
      const unsigned short row = kind == 'S'   ? (rev ? 3 : 0)
                                 : kind == 'E' ? (rev ? 1 : 2)
                                 : kind == 'X' ? (rev ? 5 : 4)
                                               : (rev ? 1 : 0);
      edgeRow[k] = {u.EdgeNo, row};
      reversed[k] = rev;
    }
    // A reversed side stores its cubic back to front, so got[c] = Qz[3 - c]. For side 1 reversed,
    // got[0] is 143.
    auto expectCubic = [&](const VemoBezier3& got, int k) {
      for (unsigned char c = 0; c < 4; ++c)
        EXPECT_EQ(got[c], out.Side[k].Qz[reversed[k] ? 3 - c : c]) << "side " << k;
    };
    // Every edge row must be either the one a side claims or still NaN, so a write into any other
    // row fails.
    for (unsigned long e = 0; e < qz.Geom.Edge.NumEdge(); ++e) {
      for (unsigned short row = 0; row < qz.Geom.Edge.QzAry()[e].NumV(); ++row) {
        int side = -1;
        for (int k = 0; k < 4; ++k)
          if (edgeRow[k].first == e && edgeRow[k].second == row) side = k;
        SCOPED_TRACE(testing::Message() << "edge " << e << " row " << row);
        if (side < 0) {
          EXPECT_TRUE(std::isnan(qz.Geom.Edge[e].Qz[row][0]));
        } else {
          expectCubic(qz.Geom.Edge[e].Qz[row], side);
        }
      }
    }
    for (unsigned long rr = 0; rr < qz.Geom.NonStdSurface.NumNonStdSurface(); ++rr) {
      for (unsigned short row = 0; row < qz.Geom.NonStdSurface[rr].NumQz; ++row) {
        int side = -1;
        for (int k = 0; k < 4; ++k) {
          const char kind = p.side[k].kind;
          // Curve cubics can only belong to this surface's non-standard row r.
          if ((kind == 'F' || kind == 'R') && rr == r && p.side[k].qzRow == row) side = k;
        }
        SCOPED_TRACE(testing::Message() << "non-standard row " << rr << " cubic " << row);
        if (side < 0) {
          EXPECT_TRUE(std::isnan(qz.Geom.NonStdSurface[rr].Qz[row][0]));
        } else {
          expectCubic(qz.Geom.NonStdSurface[rr].Qz[row], side);
        }
      }
    }
  }

  // Runs piece p of surface s through the input and the output and checks both.
  void Check(unsigned long s, unsigned long r, const PieceWant& p, unsigned short i) {
    SCOPED_TRACE(testing::Message() << "surface " << s << " piece " << p.name << " " << i);
    const VemoParamObjToCore toCore(src);
    const VemoParamObjFromCore fromCore;
    VemoParamCoreInfo0 in;
    const VemoParamCoreInfo1 out = Marked();
    // Re-poisons first, so each check sees only the writes of this one piece.
    Poison();
    const unsigned char kind = src.Topo.Surface[s].SurfaceType;
    // Standard and n-gon pieces are called by name. Pair pieces go through the table's member
    // pointers.
    if (kind == Kind::Standard) {
      toCore.ObjToCore_Standard(s, in);
      fromCore.ObjFromCore_Standard(s, out, dst, qz);
    } else if (kind == Kind::NPolygon) {
      toCore.ObjToCore_NPolygon(s, i, r, in);
      fromCore.ObjFromCore_NPolygon(s, i, r, out, dst, qz);
    } else {
      (toCore.*p.toCore)(s, r, in);
      (fromCore.*p.fromCore)(s, r, out, dst, qz);
    }
    ExpectEqual(in, Expected(s, r, p));
    ExpectOutput(s, r, p, out);
  }

  TestMesh mesh;
  VemoElmObjSrcParam_Object& src;
  VemoElmObjDstGen_Object dst;
  VemoParamObjInfo0_Object qz;
};

// A pentagon ringed by U, V and UV pairs, with creases on two pentagon edges (beside the UV
// pair and a U pair) and two radial edges (one standard, one extended).
TEST(VemoParamObjPiece, EveryPieceOfTheNPolygonAndEveryPairKind) {
  vemoparamtest::MeshDesc desc = vemoparamtest::PentagonRing();
  desc.Crease = {{0, 1}, {2, 3}, {2, 7}, {1, 6}};
  PieceChecker checker(desc);
  // The expected count follows CheckAll's rule: one piece per standard quad, n per n-gon, and
  // three or five per pair.
  EXPECT_EQ(checker.CheckAll(), 5 + 5 + 2 * 3 + 2 * 3);
}

// Triangles (n-gons of three sides) beside a U pair, whose unsplit side lies on an extended
// edge, and beside a UV pair.
TEST(VemoParamObjPiece, TrianglesBesidePairs) {
  // Two triangles of three pieces each, plus the three pieces of the U pair.
  EXPECT_EQ(PieceChecker(vemoparamtest::TwoTriangles()).CheckAll(), 3 + 3 + 3);
  vemoparamtest::MeshDesc corner = vemoparamtest::UVCorner();
  corner.Crease = {{0, 1}};
  // The UV pair's five pieces plus three and three, summed by the same rule.
  EXPECT_EQ(PieceChecker(corner).CheckAll(), 5 + 3 + 3);
}

// Standard quads on standard and extended edges, used forward and reversed, smooth, crease and
// open, around a U, V or UV pair that makes its split sides' edges extended.
TEST(VemoParamObjPiece, StandardQuadsAroundEachPairKind) {
  for (unsigned char kind : {Kind::PairNPolyU, Kind::PairNPolyV, Kind::PairNPolyUV}) {
    SCOPED_TRACE(testing::Message() << "centre kind " << int(kind));
    vemoparamtest::MeshDesc desc = vemoparamtest::Grid(3, 3, 1, 1, kind);
    // Crease edges among the grid's vertices, so standard quads meet the pair across both crease
    // and smooth edges.
    desc.Crease = {{5, 6}, {6, 10}, {1, 5}, {9, 10}};
    PieceChecker checker(desc);
    // A 3 by 3 grid has eight standard quads around the centre pair, which adds three pieces, or
    // five for UV.
    const int pairPieces = kind == Kind::PairNPolyUV ? 5 : 3;
    EXPECT_EQ(checker.CheckAll(), 8 + pairPieces);
  }
}

}  // namespace
