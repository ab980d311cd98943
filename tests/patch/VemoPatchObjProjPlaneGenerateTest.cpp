// The projection plane on the patch networks that Generate makes from the shared cages with
// n-gons and pairs: every internal-curve frame and every enabled edge frame is unit and
// orthogonal (finite, with at most a zero sub axis, on degenerate cages), a flat n-gon's frames
// lie in its plane, the patch source goes out to the exchange object and back bit for bit, the
// read-back source makes finite parameters, and the two sides of every internal curve give
// opposite Qz cubics.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "VemoParamTestMesh.h"
#include "elements/VemoElmObjDstGen_Object.h"
#include "elements/VemoElmObjSrcParam_Object_IF.h"
#include "elements/VemoElmObjSrcPrmIO_Object_IF.h"
#include "foundation/VemoVecOp.h"
#include "patch/PatchTestFinite.h"
#include "patch/PatchTestGenerated.h"
#include "patch/PatchTestMesh.h"
#include "patch/VemoParamObjMakeParam.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"
#include "shapes/VemoTestShapes.h"

namespace {

using shapes::Shape;

using patchtest::Generated;

// A frame unit and orthogonal unless the cage is degenerate, where it may have a zero sub axis
// but nothing is NaN or infinite. With a normal given, in its plane.
void ExpectFrame(const VemoAxis2& a, bool degenerate, const VemoVec3* normal,
                 const std::string& where) {
  ASSERT_TRUE(patchtest::Finite(a)) << where;
  if (degenerate && a.SubAxis().Length() == 0.0) return;
  EXPECT_NEAR(a.MainAxis().Length(), 1.0, 1e-12) << where;
  EXPECT_NEAR(a.SubAxis().Length(), 1.0, 1e-12) << where;
  EXPECT_NEAR(VemoVecOp::Dot(a.MainAxis(), a.SubAxis()), 0.0, 1e-12) << where;
  if (normal != nullptr) {
    EXPECT_NEAR(VemoVecOp::Dot(a.MainAxis(), *normal), 0.0, 1e-9) << where;
    EXPECT_NEAR(VemoVecOp::Dot(a.SubAxis(), *normal), 0.0, 1e-9) << where;
  }
}

// Every internal-curve frame and every enabled edge frame.
void ExpectFrames(const VemoElmObjSrcParam_Object& src, bool degenerate, const VemoVec3* normal) {
  const VemoElmObjSrcParam_NonStdSurface& rows = src.Geom.NonStdSurface;
  for (unsigned long r = 0; r < rows.NumNonStdSurface(); ++r)
    for (unsigned short k = 0; k < rows[r].NumAxis; ++k)
      ExpectFrame(rows[r].Axis[k], degenerate, normal,
                  "row " + std::to_string(r) + " curve " + std::to_string(k));
  const VemoElmObjSrcParam_Edge& edges = src.Geom.Edge;
  for (unsigned long e = 0; e < edges.NumEdge(); ++e)
    for (unsigned short j = 0; j < edges.AryAxis()[e].NumV(); ++j)
      if (edges[e].Axis[j].EnableAxis)
        ExpectFrame(edges[e].Axis[j].Axis, degenerate, normal,
                    "edge " + std::to_string(e) + " frame " + std::to_string(j));
}

std::vector<std::pair<Shape, bool>> Cages() {
  std::vector<std::pair<Shape, bool>> all;
  for (const Shape& s : shapes::AllNGon()) all.push_back({s, false});
  for (const Shape& s : shapes::Degenerate()) all.push_back({s, true});
  for (const Shape& s : shapes::DegenerateNGonOnly()) all.push_back({s, true});
  return all;
}

class GenerateCurveFrames : public ::testing::TestWithParam<std::pair<Shape, bool>> {
 protected:
  VemoSDK_Enable enable;
};

TEST_P(GenerateCurveFrames, AreUnitOrthogonalAndSurviveTheExchangeBitForBit) {
  const Shape& shape = GetParam().first;
  Generated g(shape);
  const VemoElmObjSrcParam_Object& src = g.Src();
  ASSERT_EQ(src.Topo.Surface.NumSurface(), shape.Face.size()) << "Generate made no network";
  ASSERT_EQ(src.Geom.NonStdSurface.NumNonStdSurface(),
            VemoParamObjInfo0_NonStdSurface::NumNonStd(&src.Topo.Surface));
  ExpectFrames(src, GetParam().second, nullptr);

  VemoElmObjSrcPrmIO_Object_IF io, again;
  VemoElmObjSrcParam_Object_IF back;
  g.exec.OutputPatch(g.patch, io);
  g.exec.InputPatch(io, back);
  g.exec.OutputPatch(back, again);
  patchtest::ExpectSameExchange(io.Object(), again.Object());
  ASSERT_EQ(back.Object().Geom.NonStdSurface.NumNonStdSurface(),
            src.Geom.NonStdSurface.NumNonStdSurface());
  for (unsigned long r = 0; r < src.Geom.NonStdSurface.NumNonStdSurface(); ++r)
    for (unsigned short k = 0; k < src.Geom.NonStdSurface[r].NumAxis; ++k)
      EXPECT_TRUE(patchtest::SameBits(back.Object().Geom.NonStdSurface[r].Axis[k],
                                      src.Geom.NonStdSurface[r].Axis[k]));

  VemoElmObjDstGen_Object made;
  VemoParamObjMakeParam(back.Object()).Exec(made);
  patchtest::ExpectFiniteParams(made, shape.Name);
}

INSTANTIATE_TEST_SUITE_P(Cages, GenerateCurveFrames, ::testing::ValuesIn(Cages()),
                         [](const auto& info) { return info.param.first.Name; });

class GenerateCurveQz : public ::testing::TestWithParam<Shape> {
 protected:
  VemoSDK_Enable enable;
};

// Subdivision makes the pieces on the two sides of every internal curve meet G1, so in the
// curve's frame (negated for the side that runs against it) their Qz cubics are opposite.
TEST_P(GenerateCurveQz, BothSidesOfEveryInternalCurveAreOpposite) {
  Generated g(GetParam());
  const VemoElmObjSrcParam_Object& src = g.Src();
  VemoParamObjMakeParam stage(src);
  VemoElmObjDstGen_Object dst;
  VemoParamObjInfo0_Object rows;
  rows.Reset(&src.Topo);
  VemoParamObjMakeParamTestAccess::RunPieces(stage, dst, rows);
  for (unsigned long r = 0; r < rows.Geom.NonStdSurface.NumNonStdSurface(); ++r) {
    const VemoParamObjInfo0_NonStdSurfaceOne& one = rows.Geom.NonStdSurface[r];
    for (unsigned short k = 0; k + 1 < one.NumQz; k += 2) {
      for (unsigned char c = 0; c < 4; ++c) {
        const double a = one.Qz[k][c], b = one.Qz[k + 1][c];
        EXPECT_LE(std::fabs(a + b), 1e-9 * std::fmax(1.0, std::fabs(a)))
            << "row " << r << " curve " << k / 2 << " value " << int(c);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cages, GenerateCurveQz, ::testing::ValuesIn(shapes::AllNGon()),
                         [](const auto& info) { return info.param.Name; });

// A lone flat n-gon (its rim a crease, so its limit surface stays in the plane): every
// frame lies in that plane.
TEST(GenerateCurveFrames, FlatPolygonsGiveFramesInTheirPlane) {
  const VemoSDK_Enable enable;
  const VemoVec3 z(0, 0, 1);
  for (const Shape& shape : {shapes::SingleNGon(3), shapes::SingleNGon(5), shapes::SingleNGon(8),
                             shapes::SingleNGon(25)}) {
    SCOPED_TRACE(shape.Name);
    bool flat = true;
    for (const VemoVec3& p : shape.Pos) flat = flat && p.Z() == 0.0;
    ASSERT_TRUE(flat);
    Generated g(shape);
    ASSERT_EQ(g.Src().Topo.Surface.NumSurface(), shape.Face.size()) << "Generate made no network";
    ExpectFrames(g.Src(), false, &z);
  }
}

}  // namespace
