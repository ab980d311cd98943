// Hand-made patch networks for the projection-plane tests: a face set's topology through the
// patch exchange, straight edges with evenly spaced outer points, and inner slots that point
// from each side's midpoint towards the face centroid.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "elements/VemoElmObjSrcParam_Object.h"
#include "elements/VemoElmObjSrcPrmIO_Object.h"
#include "foundation/VemoVecOp.h"
#include "patch/PatchTestMesh.h"
#include "patch/VemoParamObjFromIO.h"
#include "subdivision/VemoSubdiv2GenObjInfo.h"

namespace projplanetest {

using namespace patchtest;
using VecOp = VemoVecOp;

// ---- Hand-made networks -------------------------------------------------------------------

// The side an inner slot belongs to (-1 for the slots inside a pair or an n-gon), and whether it
// holds a position.
inline int SideOfSlot(unsigned char kind, unsigned short n, unsigned short k) {
  switch (kind) {
    case 0:
      return k / 2;
    case 1:
      return k < 5 * n ? k / 5 : -1;
    case 2: {
      static const int side[22] = {0, 0, 0, 0, 0, 1, 1, 2,  2,  2,  2,
                                   2, 3, 3, 0, 0, 2, 2, -1, -1, -1, -1};
      return side[k];
    }
    case 3: {
      static const int side[22] = {0, 0, 1, 1, 1, 1, 1, 2,  2,  3,  3,
                                   3, 3, 3, 1, 1, 3, 3, -1, -1, -1, -1};
      return side[k];
    }
    default: {
      static const int side[36] = {0, 0, 0, 0, 0, 1, 1, 2, 2, 2, 2, 2, 3, 3, -1, -1, -1, -1,
                                   0, 0, 1, 1, 1, 1, 1, 2, 2, 3, 3, 3, 3, 3, -1, -1, -1, -1};
      return side[k];
    }
  }
}
inline bool IsPosSlot(unsigned char kind, unsigned short n, unsigned short k) {
  switch (kind) {
    case 1:
      return (k < 5 * n && k % 5 == 2) || (k >= 5 * n && k < 10 * n && k % 5 == 3) || k == 10 * n;
    case 2:
      return k == 2 || k == 9;
    case 3:
      return k == 4 || k == 11;
    case 4:
      return k == 2 || k == 9 || k == 22 || k == 29;
    default:
      return false;
  }
}

struct Net {
  Mesh m;
  Derived d;
  VemoTopoN_Object topo;
  VemoSubdiv2GenObjInfo_Object net;

  VemoVec3 P(unsigned long v) const { return m.Pos[v]; }
  VemoVec3 Centroid(unsigned long f) const {
    VemoVec3 g(0, 0, 0);
    for (unsigned long v : m.Face[f]) g += m.Pos[v];
    return g / double(m.Face[f].size());
  }
  VemoVec3 EdgePoint(unsigned long e, double t) const {
    const VemoVec3 a = P(d.EdgeEnd[e].first), b = P(d.EdgeEnd[e].second);
    return a + VecOp::Scale(b - a, t);
  }
};

// Straight edges with evenly spaced outer points; inner vectors from each side's midpoint
// towards the face centroid, centre positions a third of the way there.
inline void BuildNet(const Mesh& m, Net& n) {
  n.m = m;
  n.d = Derive(m);
  VemoElmObjSrcPrmIO_Object io;
  FillExchange(m, n.d, io);
  VemoElmObjSrcParam_Object src;
  VemoParamObjFromIO().Exec(io, src);
  ASSERT_EQ(src.Topo.Vertex.NumVertex(), m.Pos.size());
  n.topo = src.Topo;
  n.net.Reset(&n.topo);
  for (unsigned long e = 0; e < n.d.EdgeEnd.size(); ++e) {
    if (n.d.EdgeType[e] == 0) {
      n.net.Geom.Edge[e].Outer[0] = n.EdgePoint(e, 1.0 / 3);
      n.net.Geom.Edge[e].Outer[1] = n.EdgePoint(e, 2.0 / 3);
    } else {
      for (int k = 0; k < 5; ++k) n.net.Geom.Edge[e].Outer[k] = n.EdgePoint(e, (k + 1) / 6.0);
    }
  }
  for (unsigned long f = 0; f < m.Face.size(); ++f) {
    const unsigned short nc = static_cast<unsigned short>(m.Face[f].size());
    const unsigned char kind = n.d.Kind[f];
    const VemoVec3 g = n.Centroid(f);
    const unsigned short slots = n.net.Geom.Surface.AryInner()[f].NumV();
    for (unsigned short k = 0; k < slots; ++k) {
      const int side = SideOfSlot(kind, nc, k);
      const VemoVec3 from =
          side < 0 ? n.P(m.Face[f][0]) : n.EdgePoint(n.d.Unit[f][side].first, 0.5);
      const VemoVec3 leg = VecOp::Scale(g - from, 1.0 / 3);
      n.net.Geom.Surface[f].Inner[k] = IsPosSlot(kind, nc, k) ? from + leg : leg;
    }
  }
}

inline void ExpectUnitFrame(const VemoAxis2& a, const std::string& where) {
  EXPECT_NEAR(a.MainAxis().Length(), 1.0, 1e-12) << where;
  EXPECT_NEAR(a.SubAxis().Length(), 1.0, 1e-12) << where;
  EXPECT_LT(std::fabs(VecOp::Dot(a.MainAxis(), a.SubAxis())), 1e-12) << where;
}

inline bool IsZero(const VemoAxis2& a) {
  return a.MainAxis().X() == 0 && a.MainAxis().Y() == 0 && a.MainAxis().Z() == 0 &&
         a.SubAxis().X() == 0 && a.SubAxis().Y() == 0 && a.SubAxis().Z() == 0;
}

}  // namespace projplanetest
