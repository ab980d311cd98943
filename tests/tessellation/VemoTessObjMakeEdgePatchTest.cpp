// Extended edges of a patch source made through InputPatch and MakeParam (a lone flat pentagon,
// every side an open extended edge): the edge stage's lines against the made frames and cross
// functions, its corner normals and split-line rows; and the vertex and face stages running
// over the n-gon without reading outside any row.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "elements/VemoElmObjInfo_EdgeAxis.h"
#include "elements/VemoElmObjInfo_EdgeOuter.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_NonStdSurfaceAxis.h"
#include "elements/VemoElmObjInfo_SurfaceInner.h"
#include "elements/VemoElmObjSrcParam_Object_IF.h"
#include "elements/VemoElmObjSrcPrmIO_Access.h"
#include "elements/VemoElmObjSrcPrmIO_Object_IF.h"
#include "elements/VemoElmObjSrcTess_Object_IF.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"
#include "tessellation/TessTestMesh.h"
#include "tessellation/TessTestRun.h"
#include "tessellation/VemoTessObjMakeEdge.h"

namespace {

using namespace tess_test;
using EK = VemoElmObjInfo_EdgeKind;
using SK = VemoElmObjInfo_SurfaceKind;
using In = VemoElmObjInfo_SurfaceInner;

constexpr unsigned short kN = 5;

// A flat pentagon around the origin in z = 0, corners counter-clockwise; side k is the edge from
// corner k to corner k + 1, stored with the lower corner at end 0 (so side 4 is used reversed).
// Every cross vector lies in the plane, pointing into the sub-quad it belongs to.
void FillPentagon(VemoElmObjSrcPrmIO_Object_IF& io) {
  const double pi = vemotest::kPi;
  VemoVec3 p[kN], mid[kN];
  for (int k = 0; k < kN; ++k) p[k] = V(std::cos(2 * pi * k / kN), std::sin(2 * pi * k / kN), 0);
  for (int k = 0; k < kN; ++k) mid[k] = Mul(Add(p[k], p[(k + 1) % kN]), 0.5);
  const VemoVec3 centre = V(0, 0, 0), up = V(0, 0, 1);

  unsigned char edgeType[kN], surfaceType[1] = {SK::NPolygon};
  bool smooth[kN], open[kN];
  unsigned short corners[1] = {kN};
  for (int k = 0; k < kN; ++k) edgeType[k] = EK::Ext, smooth[k] = false, open[k] = true;
  VemoElmObjSrcPrmIO_Object_Access(io).Reset(kN, kN, edgeType, smooth, open, 1, surfaceType,
                                             corners);

  VemoElmObjSrcPrmIO_Vertex_Access vertex(io);
  for (int k = 0; k < kN; ++k) vertex.SetPos(k) = vertex.SetCagePos(k) = p[k];
  VemoElmObjSrcPrmIO_Edge_Access edge(io);
  for (int k = 0; k < kN; ++k) {
    const unsigned long a = k, b = (k + 1) % kN;
    const bool rev = b < a;
    const unsigned long lo = rev ? b : a, hi = rev ? a : b;
    edge.SetEdgeType(k) = EK::Ext;
    edge.SetIsSmooth(k) = false;
    edge.SetIsOpenEdge(k) = true;
    edge.SetVertexNo(k, 0) = lo;
    edge.SetVertexNo(k, 1) = hi;
    // Each corner's ring: the edge its surface leaves along, then the closing edge it arrives by.
    edge.SetConnectNo(k, rev ? 1 : 0) = 0;
    edge.SetConnectNo(k, rev ? 0 : 1) = 1;
    for (int j = 0; j < 5; ++j) {
      edge.SetOuter(k, static_cast<unsigned char>(j)) =
          Add(p[lo], Mul(Sub(p[hi], p[lo]), (j + 1) / 6.0));
    }
    const VemoVec3 main = Unit(Sub(p[hi], p[lo]));
    const VemoVec3 inward = Unit(Cross(up, Sub(p[b], p[a])));
    // The sub axis points into side 0, the side without surface for the reversed edge.
    const VemoVec3 sub = rev ? Mul(inward, -1) : inward;
    for (unsigned char f = 0; f < 3; ++f) {
      edge.SetAxis(k, f) = VemoAxis2(main, sub);
      edge.SetEnableAxis(k, f) = true;
    }
  }
  VemoElmObjSrcPrmIO_Surface_Access surface(io);
  surface.SetSurfaceType(0) = SK::NPolygon;
  for (int k = 0; k < kN; ++k) {
    surface.SetEdgeNo(0, k) = k;
    surface.SetIsRevEdge(0, k) = (k + 1) % kN < k;
  }
  for (unsigned short k = 0; k < kN; ++k) {
    const VemoVec3 inward = Mul(Unit(Cross(up, Sub(p[(k + 1) % kN], p[k]))), 0.15);
    const VemoVec3 radial = Sub(centre, mid[k]);
    VemoVec3 toward = Unit(Cross(up, radial));  // across curve k, toward corner k or k + 1
    if (Dot(toward, Sub(p[k], mid[k])) < 0) toward = Mul(toward, -1);
    const VemoVec3 left = Mul(toward, 0.15), right = Mul(toward, -0.15);
    surface.SetInner(0, In::NPoly_RimLeft_Vec(k, kN)) = inward;
    surface.SetInner(0, In::NPoly_RimLeftMid_Vec(k, kN)) = inward;
    surface.SetInner(0, In::NPoly_RimCenter_Pos(k, kN)) = Add(mid[k], Mul(radial, 1 / 3.0));
    surface.SetInner(0, In::NPoly_RimRightMid_Vec(k, kN)) = inward;
    surface.SetInner(0, In::NPoly_RimRight_Vec(k, kN)) = inward;
    surface.SetInner(0, In::NPoly_RadLeftOut_Vec(k, kN)) = left;
    surface.SetInner(0, In::NPoly_RadLeftIn_Vec(k, kN)) = left;
    surface.SetInner(0, In::NPoly_RadRightOut_Vec(k, kN)) = right;
    surface.SetInner(0, In::NPoly_RadRightIn_Vec(k, kN)) = right;
    surface.SetInner(0, In::NPoly_RadMidIn_Pos(k, kN)) = Add(mid[k], Mul(radial, 2 / 3.0));
    VemoElmObjSrcPrmIO_NonStdSurface_Access(io).SetAxis(0, k) = VemoAxis2(Unit(radial), toward);
  }
  surface.SetInner(0, In::NPoly_Origin_Pos(kN)) = centre;
}

class PatchEdgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VemoElmObjSrcPrmIO_Object_IF io;
    FillPentagon(io);
    VemoElmObjSrcParam_Object_IF param;
    VemoExec exec;
    exec.InputPatch(io, param);
    exec.MakeParam(param, tess);
    ASSERT_EQ(tess.Object().Edge.NumEdge(), kN);
    ASSERT_EQ(tess.Object().Surface.NumSurface(), 1u);
    ASSERT_EQ(tess.Object().Surface[0].SurfaceType, SK::NPolygon);
  }

  VemoSDK_Enable enable;
  VemoElmObjSrcTess_Object_IF tess;
};

double ScalarAt(const VemoBezier3& q, double t) {
  const auto w = B3(t);
  return q[0] * w[0] + q[1] * w[1] + q[2] * w[2] + q[3] * w[3];
}

// An open extended edge beside an n-gon has three lines: the two halves the n-gon needs, and the
// whole edge, which nobody needs and which holds zero vectors.
TEST_F(PatchEdgeTest, OpenExtendedEdgesOfAnNGon) {
  VemoElmObjSrcTess_Object& src = tess.Object();
  for (unsigned char level : {1, 4, 5, 12}) {
    SCOPED_TRACE("level " + std::to_string(level));
    for (unsigned long e = 0; e < kN; ++e) src.Edge[e].TessLevel = level;
    VemoTessObjInfo0_Object info0;
    VemoTessObjMakeEdge().Exec(src, info0);
    for (unsigned long e = 0; e < kN; ++e) {
      const VemoElmObjSrcTess_EdgeOne& se = src.Edge[e];
      const VemoTessObjInfo0_EdgeOne& ie = info0.Edge[e];
      ASSERT_EQ(ie.NumLine, 3);
      EXPECT_EQ(ie.EdgeType, EK::Ext);
      // The whole cubic runs through the doubled legs of the halves: a straight edge here.
      const VemoVec3 a = src.Vertex[se.Side[0].VertexNo].Pos,
                     b = src.Vertex[se.Side[1].VertexNo].Pos;
      for (int k = 0; k + 1 < level; ++k) {
        EXPECT_LT(Len(Sub(ie.Pos[k], Add(a, Mul(Sub(b, a), (k + 1.0) / level)))), 1e-12);
      }
      const int half = level / 2;
      const int firstNumer[2] = {0, level % 2}, firstTan[2] = {0, half + level % 2};
      for (unsigned short l = 0; l < 2; ++l) {
        ASSERT_EQ(info0.Edge.AryNormal()[e][l].NumW(), half + 1);
        for (int j = 0; j <= half; ++j) {
          const VemoAxis2& axis = se.Axis[l].QAxis;
          const double t = double(firstNumer[l] + 2 * j) / level;
          const VemoVec3 cross =
              Add(axis.MainAxis(), Mul(axis.SubAxis(), ScalarAt(se.Axis[l].Qz, t)));
          EXPECT_LT(Len(Sub(ie.Line[l][j].Cross, cross)), 1e-12);
          EXPECT_LT(Len(Sub(ie.Line[l][j].Normal, Unit(Cross(ie.Tan[firstTan[l] + j], cross)))),
                    1e-12);
          // A flat n-gon: its normal is the plane's, up for the edges it runs along forward.
          EXPECT_NEAR(std::fabs(ie.Line[l][j].Normal.Z()), 1.0, 1e-9);
        }
      }
      ASSERT_EQ(info0.Edge.AryNormal()[e][2].NumW(), level + 1);
      for (int j = 0; j <= level; ++j)
        EXPECT_EQ(Len(ie.Line[2][j].Normal) + Len(ie.Line[2][j].Cross), 0);
    }
    // Corner normals of the n-gon are read from its half lines.
    for (unsigned short k = 0; k < kN; ++k)
      EXPECT_NEAR(std::fabs(info0.Surface[0].CornerNormal[k].Z()), 1.0, 1e-9);
    // Its split lines are sized for the level, odd ones included.
    ASSERT_EQ(info0.NonStdSurface.NumNonStdSurface(), 1u);
    for (unsigned short a = 0; a < kN; ++a)
      EXPECT_EQ(info0.NonStdSurface.AryPos()[0][a].NumW(), (level + 1) / 2);
  }
}

// The vertex and face stages run over the n-gon (whose own grids come with the n-gon
// generator) and size and number it by one rule: n grids of d x d points, n inner edges of d
// points at an even level above 2, one origin.
TEST_F(PatchEdgeTest, TheLaterStagesSizeAndNumberTheNGon) {
  for (unsigned char level : {2, 3, 6}) {
    SCOPED_TRACE("level " + std::to_string(level));
    Stages st;
    st.Run(tess.Object(), std::vector<unsigned char>(kN, level));
    const VemoElmObjDstTess_SurfaceOne& out = st.dst.Surface[0];
    const unsigned short d = level % 2 == 0 ? level / 2 - 1 : (level - 1) / 2;
    ASSERT_EQ(out.NumInnerTess, kN);
    for (unsigned short g = 0; g < kN; ++g) {
      EXPECT_EQ(out.InnerTess[g].NumU, d);
      EXPECT_EQ(out.InnerTess[g].NumV, d);
    }
    const bool innerEdges = level % 2 == 0 && d > 0;
    EXPECT_EQ(out.NumInnerEdge, innerEdges ? kN : 0);
    EXPECT_EQ(out.InnerEdge == nullptr, !innerEdges);
    ASSERT_NE(out.Org, nullptr);
    const unsigned long edgePoints = kN * (level - 1);
    EXPECT_EQ(st.dst.Pos_FaceInnerStart, kN + edgePoints);
    EXPECT_EQ(st.dst.NumPosNo, kN + edgePoints + kN * d * d + (innerEdges ? kN * d : 0) + 1);
    EXPECT_EQ(out.Org->PosNo, st.dst.NumPosNo - 1);
    EXPECT_EQ(st.info1.ExtEdge.NumExtEdge(), level % 2 == 0 ? kN : 0u);
  }
}

}  // namespace
