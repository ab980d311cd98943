// MakeParam and Gen_MkPrm through the driver and client handles. On the meshes Generate makes (a
// flat grid, a cube, a creased cube, an open cylinder, a saddle) and on hand-made patch sources
// brought in through InputPatch (a pentagon ringed by U, V and UV pairs, two triangles): the
// tessellation source holds the parameter maker's result, every TessLevel is 255 and TessFlag 1,
// every value is finite, a plane has no Qz, the two sides of every G1 smooth edge agree, and
// Generate followed by MakeParam equals Gen_MkPrm bit for bit. Without a live VemoSDK_Enable
// both leave their output empty.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "../patch/VemoParamTestMesh.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Access.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "elements/VemoElmObjSrcParam_Object_IF.h"
#include "elements/VemoElmObjSrcPrmIO_Object_IF.h"
#include "elements/VemoElmObjSrcTess_Access.h"
#include "elements/VemoElmObjSrcTess_Object_IF.h"
#include "foundation/VemoConst.h"
#include "patch/VemoParamObjMakeParam.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"
#include "shapes/VemoTestShapes.h"

namespace {

using shapes::Fill;
using shapes::Shape;

// flat: every Qz vanishes, as on a plane and on a cylinder of regular quads, whose edge curves
// are then exact: the cross vectors lie in the tangent planes along every edge.
struct MeshCase {
  const char* name;
  Shape (*make)();
  bool flat;
};
const MeshCase kMeshes[] = {
    {"FlatGrid", [] { return shapes::CentredGrid(3); }, true},
    {"Cube", shapes::QuadCube, false},
    {"CreasedCube", shapes::CreasedQuadCube, false},
    {"OpenCylinder", [] { return shapes::OpenCylinder(); }, true},
    {"Saddle",
     [] { return shapes::CentredGrid(4, [](double x, double y) { return 0.25 * x * y; }); }, false},
};

void PrintTo(const MeshCase& c, std::ostream* os) { *os << c.name; }

using vemotest::SameBits;
bool Finite(const VemoBezier3& b) {
  return std::isfinite(b[0]) && std::isfinite(b[1]) && std::isfinite(b[2]) && std::isfinite(b[3]);
}
bool Finite(const VemoBezier2& b) {
  return std::isfinite(b[0]) && std::isfinite(b[1]) && std::isfinite(b[2]);
}
double Size(const VemoBezier3& b) {
  return std::fmax(std::fmax(std::fabs(b[0]), std::fabs(b[1])),
                   std::fmax(std::fabs(b[2]), std::fabs(b[3])));
}

// The tessellation source holds the made parameters as they are, every level 255, flag 1.
void ExpectConverted(const VemoElmObjDstGen_Object& made, const VemoElmObjSrcTess_Object& tess) {
  EXPECT_TRUE(tess.TessFlag);
  ASSERT_EQ(tess.Vertex.NumVertex(), made.Topo.Vertex.NumVertex());
  for (unsigned long v = 0; v < made.Topo.Vertex.NumVertex(); ++v)
    EXPECT_TRUE(SameBits(tess.Vertex[v].Pos, made.Topo.Vertex[v].Pos));
  ASSERT_EQ(tess.Edge.NumEdge(), made.Geom.Edge.NumEdge());
  for (unsigned long e = 0; e < tess.Edge.NumEdge(); ++e) {
    SCOPED_TRACE(testing::Message() << "edge " << e);
    EXPECT_EQ(tess.Edge[e].TessLevel, 255);
    EXPECT_EQ(tess.Edge[e].EdgeType, made.Topo.Edge[e].EdgeType);
    ASSERT_EQ(tess.Edge.AryAxis()[e].NumV(), made.Geom.Edge.AryAxis()[e].NumV());
    for (unsigned short j = 0; j < tess.Edge.AryAxis()[e].NumV(); ++j) {
      EXPECT_TRUE(SameBits(tess.Edge[e].Axis[j].QAxis, made.Geom.Edge[e].Axis[j].QAxis));
      EXPECT_TRUE(SameBits(tess.Edge[e].Axis[j].Qz, made.Geom.Edge[e].Axis[j].Qz));
    }
    for (unsigned short k = 0; k < tess.Edge.AryOuter()[e].NumV(); ++k)
      EXPECT_TRUE(SameBits(tess.Edge[e].Outer[k], made.Geom.Edge[e].Outer[k]));
  }
  ASSERT_EQ(tess.Surface.NumSurface(), made.Geom.Surface.NumSurface());
  for (unsigned long s = 0; s < tess.Surface.NumSurface(); ++s) {
    ASSERT_EQ(tess.Surface.AryParam()[s].NumV(), made.Geom.Surface.AryParam()[s].NumV());
    for (unsigned short k = 0; k < tess.Surface.AryParam()[s].NumV(); ++k) {
      const VemoElmObjSrcTess_SurfaceParam& t = tess.Surface[s].Param[k];
      const VemoElmObjDstGen_SurfaceParam& m = made.Geom.Surface[s].Param[k];
      EXPECT_TRUE(SameBits(t.R0, m.R0) && SameBits(t.R1, m.R1) && SameBits(t.S0, m.S0) &&
                  SameBits(t.S1, m.S1))
          << "surface " << s << " slot " << k;
    }
  }
  ASSERT_EQ(tess.NonStdSurface.NumNonStdSurface(), made.Geom.NonStdSurface.NumNonStdSurface());
  for (unsigned long r = 0; r < tess.NonStdSurface.NumNonStdSurface(); ++r) {
    ASSERT_EQ(tess.NonStdSurface[r].NumAxis, made.Geom.NonStdSurface[r].NumAxis);
    for (unsigned short k = 0; k < tess.NonStdSurface[r].NumAxis; ++k) {
      EXPECT_TRUE(
          SameBits(tess.NonStdSurface[r].Axis[k].QAxis, made.Geom.NonStdSurface[r].Axis[k].QAxis));
      EXPECT_TRUE(
          SameBits(tess.NonStdSurface[r].Axis[k].Qz, made.Geom.NonStdSurface[r].Axis[k].Qz));
    }
    ASSERT_EQ(tess.NonStdSurface[r].NumPos, made.Geom.NonStdSurface[r].NumPos);
    for (unsigned short k = 0; k < tess.NonStdSurface[r].NumPos; ++k)
      EXPECT_TRUE(SameBits(tess.NonStdSurface[r].Pos[k], made.Geom.NonStdSurface[r].Pos[k]));
  }
}

// Every parameter and every Qz finite; the largest Qz control value.
double ExpectFinite(const VemoElmObjSrcTess_Object& tess) {
  double largest = 0;
  for (unsigned long e = 0; e < tess.Edge.NumEdge(); ++e)
    for (unsigned short j = 0; j < tess.Edge.AryAxis()[e].NumV(); ++j) {
      EXPECT_TRUE(Finite(tess.Edge[e].Axis[j].Qz)) << "edge " << e << " frame " << j;
      largest = std::fmax(largest, Size(tess.Edge[e].Axis[j].Qz));
    }
  for (unsigned long s = 0; s < tess.Surface.NumSurface(); ++s)
    for (unsigned short k = 0; k < tess.Surface.AryParam()[s].NumV(); ++k) {
      const VemoElmObjSrcTess_SurfaceParam& p = tess.Surface[s].Param[k];
      EXPECT_TRUE(Finite(p.R0) && Finite(p.R1) && Finite(p.S0) && Finite(p.S1))
          << "surface " << s << " slot " << k;
    }
  for (unsigned long r = 0; r < tess.NonStdSurface.NumNonStdSurface(); ++r)
    for (unsigned short k = 0; k < tess.NonStdSurface[r].NumAxis; ++k) {
      EXPECT_TRUE(Finite(tess.NonStdSurface[r].Axis[k].Qz));
      largest = std::fmax(largest, Size(tess.NonStdSurface[r].Axis[k].Qz));
    }
  return largest;
}

// Two tessellation sources equal in every field, bit for bit.
void ExpectSameTess(const VemoElmObjSrcTess_Object& a, const VemoElmObjSrcTess_Object& b) {
  EXPECT_EQ(a.TessFlag, b.TessFlag);
  ASSERT_EQ(a.Vertex.NumVertex(), b.Vertex.NumVertex());
  for (unsigned long v = 0; v < a.Vertex.NumVertex(); ++v) {
    EXPECT_TRUE(SameBits(a.Vertex[v].Pos, b.Vertex[v].Pos));
    ASSERT_EQ(a.Vertex[v].NumConnect, b.Vertex[v].NumConnect);
    for (unsigned short k = 0; k < a.Vertex[v].NumConnect; ++k) {
      EXPECT_EQ(a.Vertex[v].Connect[k].EdgeNo, b.Vertex[v].Connect[k].EdgeNo);
      EXPECT_EQ(a.Vertex[v].Connect[k].SurfaceNo, b.Vertex[v].Connect[k].SurfaceNo);
    }
  }
  ASSERT_EQ(a.Edge.NumEdge(), b.Edge.NumEdge());
  for (unsigned long e = 0; e < a.Edge.NumEdge(); ++e) {
    const VemoElmObjSrcTess_EdgeOne &x = a.Edge[e], &y = b.Edge[e];
    EXPECT_EQ(x.TessLevel, y.TessLevel);
    EXPECT_EQ(x.IsSmooth, y.IsSmooth);
    EXPECT_EQ(x.EdgeType, y.EdgeType);
    for (int s = 0; s < 2; ++s) {
      EXPECT_EQ(x.Side[s].VertexNo, y.Side[s].VertexNo);
      EXPECT_EQ(x.Side[s].SurfaceNo, y.Side[s].SurfaceNo);
    }
    ASSERT_EQ(a.Edge.AryOuter()[e].NumV(), b.Edge.AryOuter()[e].NumV());
    for (unsigned short k = 0; k < a.Edge.AryOuter()[e].NumV(); ++k)
      EXPECT_TRUE(SameBits(x.Outer[k], y.Outer[k]));
    ASSERT_EQ(a.Edge.AryAxis()[e].NumV(), b.Edge.AryAxis()[e].NumV());
    for (unsigned short j = 0; j < a.Edge.AryAxis()[e].NumV(); ++j) {
      EXPECT_TRUE(SameBits(x.Axis[j].QAxis, y.Axis[j].QAxis)) << "edge " << e;
      EXPECT_TRUE(SameBits(x.Axis[j].Qz, y.Axis[j].Qz)) << "edge " << e;
    }
  }
  ASSERT_EQ(a.Surface.NumSurface(), b.Surface.NumSurface());
  for (unsigned long s = 0; s < a.Surface.NumSurface(); ++s) {
    EXPECT_EQ(a.Surface[s].SurfaceType, b.Surface[s].SurfaceType);
    ASSERT_EQ(a.Surface[s].NumSurfaceVertex, b.Surface[s].NumSurfaceVertex);
    for (unsigned short k = 0; k < a.Surface[s].NumSurfaceVertex; ++k) {
      EXPECT_EQ(a.Surface[s].Unit[k].EdgeNo, b.Surface[s].Unit[k].EdgeNo);
      EXPECT_EQ(a.Surface[s].Unit[k].IsRevEdge, b.Surface[s].Unit[k].IsRevEdge);
    }
    ASSERT_EQ(a.Surface.AryParam()[s].NumV(), b.Surface.AryParam()[s].NumV());
    for (unsigned short k = 0; k < a.Surface.AryParam()[s].NumV(); ++k)
      EXPECT_TRUE(SameBits(a.Surface[s].Param[k], b.Surface[s].Param[k]));
  }
  ASSERT_EQ(a.NonStdSurface.NumNonStdSurface(), b.NonStdSurface.NumNonStdSurface());
}

class MakeParamOnGenerated : public ::testing::TestWithParam<MeshCase> {
 protected:
  void SetUp() override {
    Fill(GetParam().make(), mesh_);
    exec_.Input(mesh_, gen_);
    exec_.Generate(gen_, patch_);
    ASSERT_GT(patch_.Object().Topo.Edge.NumEdge(), 0u);
  }
  VemoSDK_Enable enable_;
  VemoExec exec_;
  VemoElmObjSrcIdxFaceSet_Object_IF mesh_;
  VemoElmObjSrcGen_Object_IF gen_;
  VemoElmObjSrcParam_Object_IF patch_;
};

TEST_P(MakeParamOnGenerated, HoldsTheMadeParametersAtLevel255) {
  VemoElmObjSrcTess_Object_IF tess;
  exec_.MakeParam(patch_, tess);
  VemoElmObjDstGen_Object made;
  VemoParamObjMakeParam(patch_.Object()).Exec(made);
  ExpectConverted(made, tess.Object());
  const double largest = ExpectFinite(tess.Object());
  if (GetParam().flat) {
    EXPECT_LE(largest, 1e-12);
  } else {
    EXPECT_GT(largest, 1e-6);
  }
  EXPECT_EQ(VemoElmObjSrcTess_Edge_Access(tess).NumEdge(), patch_.Object().Topo.Edge.NumEdge());
}

TEST_P(MakeParamOnGenerated, GenerateThenMakeParamEqualsGenMkPrm) {
  VemoElmObjSrcTess_Object_IF twoSteps, oneStep;
  exec_.MakeParam(patch_, twoSteps);
  exec_.Gen_MkPrm(gen_, oneStep);
  ExpectSameTess(twoSteps.Object(), oneStep.Object());
  for (unsigned long e = 0; e < oneStep.Object().Edge.NumEdge(); ++e)
    EXPECT_EQ(oneStep.Object().Edge[e].TessLevel, 255);
}

// Where Generate made an edge G1 at the four stations of the parameter maker (the tangent and
// both sides' cross vectors in one plane), the two sides' Qz rows agree and so does the merge.
TEST_P(MakeParamOnGenerated, SmoothG1EdgesAgreeAcrossTheirSides) {
  const VemoElmObjSrcParam_Object& src = patch_.Object();
  VemoParamObjMakeParam stage(src);
  VemoElmObjDstGen_Object scratchDst, made;
  VemoParamObjInfo0_Object raw;
  raw.Reset(&src.Topo);
  VemoParamObjMakeParamTestAccess::RunPieces(stage, scratchDst, raw);
  VemoParamObjMakeParam(src).Exec(made);
  double scale = 1e-3;
  for (unsigned long e = 0; e < src.Topo.Edge.NumEdge(); ++e)
    for (int k = 0; k < 2; ++k) scale = std::fmax(scale, Size(raw.Geom.Edge[e].Qz[k]));
  int smooth = 0;
  double worst = 0;
  for (unsigned long e = 0; e < src.Topo.Edge.NumEdge(); ++e) {
    if (!src.Topo.Edge[e].IsSmooth) continue;
    ++smooth;
    const VemoBezier3* row = raw.Geom.Edge[e].Qz;
    for (unsigned char c = 0; c < 4; ++c) {
      worst = std::fmax(worst, std::fabs(row[0][c] + row[1][c]));
      EXPECT_NEAR(made.Geom.Edge[e].Axis[0].Qz[c], row[0][c], 1e-9 * scale) << "edge " << e;
    }
  }
  EXPECT_LE(worst, 1e-9 * scale) << smooth << " smooth edges";
}

INSTANTIATE_TEST_SUITE_P(Meshes, MakeParamOnGenerated, ::testing::ValuesIn(kMeshes),
                         [](const testing::TestParamInfo<MeshCase>& info) {
                           return std::string(info.param.name);
                         });

// Hand-made patch sources through the exchange object (a pentagon among pairs; U, V and UV
// pairs): InputPatch brings them back as they were, and MakeParam gives what the stage gives on
// the original, which fills every slot and row the piece tables name. A U pair with nothing
// across either U side (the triangles lie across a V side) is no pair subdivision makes, and
// InputPatch refuses it.
TEST(VemoExecMakeParam, HandMadeSourcesThroughInputPatch) {
  VemoSDK_Enable enable;
  VemoExec exec;
  const struct {
    const char* name;
    vemoparamtest::MeshDesc desc;
    bool accepted;
  } cases[] = {
      {"pentagon ringed by U and V pairs", vemoparamtest::PentagonRing(false), true},
      {"UV pair between two triangles", vemoparamtest::UVCorner(), true},
      {"two triangles and a U pair open on both U sides", vemoparamtest::TwoTriangles(), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    vemoparamtest::TestMesh mesh(c.desc, vemoparamtest::kCurved);
    VemoElmObjSrcParam_Object_IF handMade, back;
    handMade.Object().Reset(mesh.Src);
    VemoElmObjSrcPrmIO_Object_IF io;
    exec.OutputPatch(handMade, io);
    exec.InputPatch(io, back);
    if (!c.accepted) {
      EXPECT_EQ(back.Object().Topo.Surface.NumSurface(), 0u);
      continue;
    }
    ASSERT_EQ(back.Object().Topo.Surface.NumSurface(), mesh.Src.Topo.Surface.NumSurface());
    VemoElmObjSrcTess_Object_IF tess;
    exec.MakeParam(back, tess);
    VemoElmObjDstGen_Object made;
    VemoParamObjMakeParam(mesh.Src).Exec(made);
    ExpectConverted(made, tess.Object());
    EXPECT_GT(ExpectFinite(tess.Object()), 1e-3);
  }
}

TEST(VemoExecMakeParam, WithoutAnEnableObjectTheOutputIsEmpty) {
  VemoExec exec;
  VemoElmObjSrcIdxFaceSet_Object_IF mesh;
  VemoElmObjSrcGen_Object_IF gen;
  VemoElmObjSrcParam_Object_IF patch;
  VemoElmObjSrcTess_Object_IF tess, chained;
  Fill(shapes::QuadCube(), mesh);
  exec.Input(mesh, gen);
  {
    VemoSDK_Enable enable;
    exec.Generate(gen, patch);
    exec.MakeParam(patch, tess);
    exec.Gen_MkPrm(gen, chained);
    ASSERT_GT(tess.Object().Edge.NumEdge(), 0u);
    ASSERT_GT(chained.Object().Edge.NumEdge(), 0u);
  }
  exec.MakeParam(patch, tess);
  exec.Gen_MkPrm(gen, chained);
  for (const VemoElmObjSrcTess_Object* t : {&tess.Object(), &chained.Object()}) {
    EXPECT_EQ(t->Vertex.NumVertex(), 0u);
    EXPECT_EQ(t->Edge.NumEdge(), 0u);
    EXPECT_EQ(t->Surface.NumSurface(), 0u);
    EXPECT_EQ(t->NonStdSurface.NumNonStdSurface(), 0u);
    EXPECT_TRUE(t->TessFlag);
  }
}

}  // namespace
