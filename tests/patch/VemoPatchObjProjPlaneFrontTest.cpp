// Edge frames of the projection plane as the parameter maker sees them: every cross vector of a
// side (the four stations its cross function is made from) must lie in front of the side's sub
// axis, or the cross function passes through infinity and the normals there turn round. The
// reflex creased corner had one leg behind the sub axis of an edge frame (in every winding,
// mirror image and corner order); a fan of dart quads lifted a hair out of its plane keeps its
// frames in that plane, where the legs behind the edges do no harm.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "elements/VemoElmObjInfo_Kind.h"
#include "foundation/VemoVecOp.h"
#include "patch/PatchTestGenerated.h"
#include "patch/VemoParamCoreInfo0.h"
#include "patch/VemoParamObjPiece.h"
#include "patch/VemoParamObjToCore.h"
#include "sdk/VemoSDK_Enable.h"
#include "shapes/VemoTestShapes.h"

namespace {

using shapes::Shape;
using VecOp = VemoVecOp;

using patchtest::Generated;

// The normal of the polygon of a surface's corners (not normalised: only its direction counts).
VemoVec3 CornerNormal(const VemoElmObjSrcParam_Object& src, unsigned long s) {
  const VemoTopoN_SurfaceOne& one = src.Topo.Surface[s];
  std::vector<VemoVec3> p;
  for (unsigned short k = 0; k < one.NumSurfaceVertex; ++k) {
    const VemoTopoN_EdgeOne& edge = src.Topo.Edge[one.Unit[k].EdgeNo];
    p.push_back(src.Topo.Vertex[edge.Side[one.Unit[k].IsRevEdge ? 1 : 0].VertexNo].Pos);
  }
  VemoVec3 n(0, 0, 0);
  for (size_t k = 1; k + 1 < p.size(); ++k) n += VecOp::Cross(p[k] - p[0], p[k + 1] - p[0]);
  return n;
}

class FrontOfEverySide : public ::testing::TestWithParam<Shape> {
 protected:
  VemoSDK_Enable enable;
};

// Every side of every quad: its frame unit, orthogonal and facing the quad, and the sub
// component of each of its four unit cross vectors clearly positive (above 0.01, so that the
// cross function's q = z / y stays below 100 in size).
TEST_P(FrontOfEverySide, EveryStationLiesInFrontOfTheSubAxis) {
  Generated g(GetParam());
  const VemoElmObjSrcParam_Object& src = g.Src();
  ASSERT_EQ(src.Topo.Surface.NumSurface(), GetParam().Face.size()) << "Generate made no network";
  const VemoParamObjToCore toCore(src);
  for (unsigned long s = 0; s < src.Topo.Surface.NumSurface(); ++s) {
    ASSERT_EQ(src.Topo.Surface[s].SurfaceType, VemoElmObjInfo_SurfaceKind::Standard);
    VemoParamCoreInfo0 in;
    toCore.ObjToCore_Piece(s, 0, VemoParamObjPiece::Fixed(VemoParamObjPiece::Standard), in);
    const VemoVec3 faceNormal = CornerNormal(src, s);
    for (unsigned char k = 0; k < 4; ++k) {
      const VemoAxis2& a = in.Side[k].Axis;
      const std::string where = "surface " + std::to_string(s) + " side " + std::to_string(k);
      EXPECT_NEAR(a.MainAxis().Length(), 1.0, 1e-12) << where;
      EXPECT_NEAR(a.SubAxis().Length(), 1.0, 1e-12) << where;
      EXPECT_NEAR(VecOp::Dot(a.MainAxis(), a.SubAxis()), 0.0, 1e-12) << where;
      EXPECT_GT(VecOp::Dot(VecOp::Cross(a.MainAxis(), a.SubAxis()), faceNormal), 0.0) << where;
      for (unsigned char i = 0; i < 4; ++i) {
        const VemoVec3 c = in.CrossVec[k][i].Normalize();
        EXPECT_GT(VecOp::Dot(c, a.SubAxis()), 0.01) << where << " station " << int(i);
      }
    }
  }
}

std::vector<Shape> ReflexCorners() {
  using namespace shapes;
  const Shape c = Corner3Creased();
  Shape mirroredZ = Mirrored(c, 2);
  mirroredZ.Name += "Z";
  Shape rotated2 = RotatedCorners(c, 2);
  rotated2.Name += "2";
  return {c,
          Mirrored(c),
          mirroredZ,
          Reversed(c),
          RotatedCorners(c),
          rotated2,
          Reversed(RotatedCorners(c, 3)),
          Scaled(c, 1e3),
          Moved(c, 1e-3, VemoVec3(5, -7, 11))};
}

INSTANTIATE_TEST_SUITE_P(ReflexCreasedCorner, FrontOfEverySide,
                         ::testing::ValuesIn(ReflexCorners()),
                         [](const auto& info) { return info.param.Name; });

// A fan of dart quads whose notches are reflex corners, lifted out of its plane by at most 1e-3
// of its size: the legs at the notches lie behind the rim edges in the fan's plane, where the
// cross function turns them round harmlessly, so every frame stays in the plane (to within the
// slopes the lift gives the narrow spikes, a few hundredths) instead of standing up to bring
// those legs in front.
TEST(FrontOfEverySide, FlatReflexCornersKeepTheirFramesInThePlane) {
  const VemoSDK_Enable enable;
  Shape fan = shapes::SpikeFan(12);
  for (size_t k = 0; k < fan.Pos.size(); ++k) fan.Pos[k][2] = 1e-3 * double((k * 7) % 5) / 4.0;
  Generated g(fan);
  const VemoElmObjSrcParam_Edge& edges = g.Src().Geom.Edge;
  ASSERT_EQ(edges.NumEdge(), 3 * 12u);
  for (unsigned long e = 0; e < edges.NumEdge(); ++e) {
    for (unsigned short j = 0; j < edges.AryAxis()[e].NumV(); ++j) {
      const VemoAxis2& a = edges[e].Axis[j].Axis;
      EXPECT_LT(std::fabs(a.MainAxis().Z()), 3e-2) << "edge " << e << " frame " << j;
      EXPECT_LT(std::fabs(a.SubAxis().Z()), 3e-2) << "edge " << e << " frame " << j;
    }
  }
}

}  // namespace
