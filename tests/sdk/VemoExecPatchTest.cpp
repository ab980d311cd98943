// Generate, OutputPatch and InputPatch through the driver and client handles, on meshes run
// through Input: a flat grid, a closed cube, a creased cube, an open cylinder and a saddle. The
// exchange object must hold finite data, unit and orthogonal enabled frames, zero disabled
// frames, sub axes into side 0, open flags exactly where a side has no surface and smooth
// flags that only fall from the generation source; it must survive InputPatch and OutputPatch
// bit for bit. Without a live VemoSDK_Enable, Generate leaves its output empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "elements/VemoElmObjInfo_EdgeAxis.h"
#include "elements/VemoElmObjSrcGen_Access.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Access.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "elements/VemoElmObjSrcParam_Access.h"
#include "elements/VemoElmObjSrcParam_Object_IF.h"
#include "elements/VemoElmObjSrcPrmIO_Access.h"
#include "elements/VemoElmObjSrcPrmIO_Object_IF.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoVecOp.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"
#include "shapes/VemoTestShapes.h"

namespace {

using EdgeAxis = VemoElmObjInfo_EdgeAxis;

using shapes::Fill;
using shapes::Shape;

// True only when all three components are finite, so both NaN and infinities fail.
bool Finite(const VemoVec3& v) {
  return std::isfinite(v.X()) && std::isfinite(v.Y()) && std::isfinite(v.Z());
}
// An exact comparison with no tolerance; -0.0 also counts as zero, since it compares equal to 0.
bool IsZero(const VemoVec3& v) { return v.X() == 0 && v.Y() == 0 && v.Z() == 0; }
using vemotest::SameBits;

// The name becomes the test-name suffix; make builds a fresh Shape on each call, so every test
// fills its mesh from an untouched cage.
struct MeshCase {
  const char* name;
  Shape (*make)();
};
// Lambdas without captures convert to the plain function pointer in MeshCase, so shapes that need
// arguments are wrapped this way. The saddle's height is 0.25 x y.
const MeshCase kMeshes[] = {
    {"FlatGrid", [] { return shapes::CentredGrid(3); }},
    {"Cube", shapes::QuadCube},
    {"CreasedCube", shapes::CreasedQuadCube},
    {"OpenCylinder", [] { return shapes::OpenCylinder(); }},
    {"Saddle",
     [] { return shapes::CentredGrid(4, [](double x, double y) { return 0.25 * x * y; }); }},
};

// Each TEST_P calls Run itself, and the handles stay members, so the test body can read the
// generation source, the patch source and the exchange object side by side.
class GenerateAndExchange : public ::testing::TestWithParam<MeshCase> {
 protected:
  // Input and Generate with a live enable object; the generation source stays for comparison.
  void Run() {
    // Fill and Input need no enable object; only the steps after it are expected to.
    Fill(GetParam().make(), mesh_);
    VemoExec exec;
    exec.Input(mesh_, gen_);
    VemoSDK_Enable enable;
    // Generate runs while the enable object built just above is alive; it stays alive to the end
    // of Run, so OutputPatch is covered too. Without it, Generate leaves patch_ empty, as the
    // last-but-one test shows.
    exec.Generate(gen_, patch_);
    exec.OutputPatch(patch_, io_);
  }

  VemoElmObjSrcIdxFaceSet_Object_IF mesh_;
  VemoElmObjSrcGen_Object_IF gen_;
  VemoElmObjSrcParam_Object_IF patch_;
  VemoElmObjSrcPrmIO_Object_IF io_;
};

TEST_P(GenerateAndExchange, FramesAreUnitOrthogonalAndPointIntoSide0) {
  Run();
  VemoElmObjSrcGen_Edge_Access genEdge(gen_);
  VemoElmObjSrcPrmIO_Vertex_Access vertex(io_);
  VemoElmObjSrcPrmIO_Edge_Access edge(io_);
  VemoElmObjSrcPrmIO_Surface_Access surface(io_);
  // A non-empty exchange is required first; an empty one would let every loop below pass without
  // checking anything.
  ASSERT_GT(edge.NumEdge(), 0u);
  // The exchange edges are numbered as the generation edges are, so genEdge.GetIsSmooth(e) below
  // reads the same edge as edge.GetIsSmooth(e).
  ASSERT_EQ(edge.NumEdge(), genEdge.NumEdge());
  EXPECT_EQ(VemoElmObjSrcParam_Vertex_Access(patch_).NumVertex(), vertex.NumVertex());

  for (unsigned long v = 0; v < vertex.NumVertex(); ++v) {
    EXPECT_TRUE(Finite(vertex.GetPos(v)) && Finite(vertex.GetCagePos(v))) << "vertex " << v;
  }
  // The side of every edge that a surface runs along, from the corner units.
  std::vector<std::vector<long>> sideSurface(edge.NumEdge(), std::vector<long>(2, -1));
  for (unsigned long s = 0; s < surface.NumSurface(); ++s) {
    EXPECT_EQ(surface.GetSurfaceType(s), 0);
    for (unsigned short k = 0; k < surface.NumSurfaceVertex(s); ++k) {
      // A surface that walks the edge forward is recorded on side 0, a reversed one on side 1. A
      // side left at -1 has no surface.
      sideSurface[surface.GetEdgeNo(s, k)][surface.GetIsRevEdge(s, k) ? 1 : 0] = long(s);
    }
    for (unsigned short k = 0; k < surface.NumInner(0, 4); ++k) {
      EXPECT_TRUE(Finite(surface.GetInner(s, k)));
    }
  }
  for (unsigned long e = 0; e < edge.NumEdge(); ++e) {
    const std::string where = std::string(GetParam().name) + " edge " + std::to_string(e);
    // An edge is open when either side was never filled, for example each border edge of the flat
    // grid or the open cylinder's rims.
    const bool open = sideSurface[e][0] < 0 || sideSurface[e][1] < 0;
    EXPECT_EQ(edge.GetIsOpenEdge(e), open) << where;
    // Smooth flags only fall: a crease of the source stays a crease; open edges are creases.
    if (!genEdge.GetIsSmooth(e) || open) {
      EXPECT_FALSE(edge.GetIsSmooth(e)) << where;
    }
    // ASSERT stops here because the frame count below is asked for type 0 only.
    ASSERT_EQ(edge.GetEdgeType(e), 0) << where;
    for (unsigned char k = 0; k < 2; ++k) EXPECT_TRUE(Finite(edge.GetOuter(e, k))) << where;

    const VemoVec3 p0 = vertex.GetPos(edge.GetVertexNo(e, 0));
    const VemoVec3 p1 = vertex.GetPos(edge.GetVertexNo(e, 1));
    const VemoVec3 mid = (p0 + p1) / 2.0;
    // The number of frames follows from the type, the smooth flag and the open flag. A count of 2
    // is read below as one frame per side.
    const unsigned short frames = edge.NumAxis(0, edge.GetIsSmooth(e), open, e);
    for (unsigned char k = 0; k < frames; ++k) {
      const VemoAxis2& a = edge.GetAxis(e, k);
      ASSERT_TRUE(Finite(a.MainAxis()) && Finite(a.SubAxis())) << where;
      // A disabled frame must be exactly zero and is checked for nothing else.
      if (!edge.GetEnableAxis(e, k)) {
        EXPECT_TRUE(IsZero(a.MainAxis()) && IsZero(a.SubAxis())) << where;
        continue;
      }
      EXPECT_NEAR(a.MainAxis().Length(), 1.0, 1e-12) << where;
      EXPECT_NEAR(a.SubAxis().Length(), 1.0, 1e-12) << where;
      EXPECT_LT(std::fabs(VemoVecOp::Dot(a.MainAxis(), a.SubAxis())), 1e-12) << where;
      // The main axis must lead from end 0 towards end 1, with a positive component along the
      // chord.
      EXPECT_GT(VemoVecOp::Dot(a.MainAxis(), p1 - p0), 0.0) << where;
      // Into the side-0 surface (its cage centre lies that way from the edge), away from side 1.
      for (int s = 0; s < 2; ++s) {
        if (sideSurface[e][s] < 0) continue;
        // With two frames, frame k is tested against side k only. A single frame must point into
        // side 0 and away from side 1 at once.
        if (frames == 2 && k != s) continue;  // a crease frame belongs to its own side
        VemoVec3 centre(0, 0, 0);
        // The four edges of a quad give eight endpoints, each corner counted twice, so dividing by
        // 8 gives the mean of its four corners.
        for (unsigned short c = 0; c < 4; ++c) {
          const unsigned long ce = surface.GetEdgeNo(sideSurface[e][s], c);
          centre += vertex.GetPos(edge.GetVertexNo(ce, 0)) / 8.0;
          centre += vertex.GetPos(edge.GetVertexNo(ce, 1)) / 8.0;
        }
        // Only the sign matters: the cosine between the sub axis and the direction from the edge
        // midpoint to that centre.
        const double into = VemoVecOp::Dot(a.SubAxis(), (centre - mid).Normalize());
        if (s == 0) {
          EXPECT_GT(into, 0.0) << where << " frame " << int(k);
        } else {
          EXPECT_LT(into, 0.0) << where << " frame " << int(k);
        }
      }
    }
  }
}

TEST_P(GenerateAndExchange, InputPatchThenOutputPatchGivesTheSameExchangeBitForBit) {
  Run();
  // Fresh handles, so nothing of the first exchange can carry over into the round trip except
  // through io_.
  VemoElmObjSrcParam_Object_IF back;
  VemoElmObjSrcPrmIO_Object_IF again;
  VemoExec exec;
  // InputPatch rebuilds a patch source from the exchange, and OutputPatch writes it out again for
  // a comparison with io_.
  exec.InputPatch(io_, back);
  exec.OutputPatch(back, again);

  const auto& a = io_.Object();
  const auto& b = again.Object();
  ASSERT_EQ(a.Vertex.NumVertex(), b.Vertex.NumVertex());
  ASSERT_GT(a.Vertex.NumVertex(), 0u);
  for (unsigned long v = 0; v < a.Vertex.NumVertex(); ++v) {
    // Compared with SameBits rather than with a tolerance, since the round trip must copy each
    // value exactly.
    EXPECT_TRUE(SameBits(a.Vertex[v].Pos, b.Vertex[v].Pos));
    EXPECT_TRUE(SameBits(a.Vertex[v].CagePos, b.Vertex[v].CagePos));
  }
  ASSERT_EQ(a.Edge.NumEdge(), b.Edge.NumEdge());
  for (unsigned long e = 0; e < a.Edge.NumEdge(); ++e) {
    for (int j = 0; j < 2; ++j) {
      EXPECT_EQ(a.Edge[e].End[j].VertexNo, b.Edge[e].End[j].VertexNo);
      EXPECT_EQ(a.Edge[e].End[j].ConnectNo, b.Edge[e].End[j].ConnectNo);
    }
    EXPECT_EQ(a.Edge[e].IsSmooth, b.Edge[e].IsSmooth);
    EXPECT_EQ(a.Edge[e].IsOpenEdge, b.Edge[e].IsOpenEdge);
    // The axis counts are asserted equal first, because the loop below takes its bound from a
    // alone.
    ASSERT_EQ(a.Edge.AryAxis()[e].NumV(), b.Edge.AryAxis()[e].NumV());
    for (unsigned short k = 0; k < 2; ++k)
      EXPECT_TRUE(SameBits(a.Edge[e].Outer[k], b.Edge[e].Outer[k]));
    for (unsigned short k = 0; k < a.Edge.AryAxis()[e].NumV(); ++k) {
      EXPECT_TRUE(SameBits(a.Edge[e].Axis[k].Axis.MainAxis(), b.Edge[e].Axis[k].Axis.MainAxis()));
      EXPECT_TRUE(SameBits(a.Edge[e].Axis[k].Axis.SubAxis(), b.Edge[e].Axis[k].Axis.SubAxis()));
      EXPECT_EQ(a.Edge[e].Axis[k].EnableAxis, b.Edge[e].Axis[k].EnableAxis);
    }
  }
  ASSERT_EQ(a.Surface.NumSurface(), b.Surface.NumSurface());
  for (unsigned long s = 0; s < a.Surface.NumSurface(); ++s) {
    for (unsigned short k = 0; k < 4; ++k) {
      EXPECT_EQ(a.Surface[s].Unit[k].EdgeNo, b.Surface[s].Unit[k].EdgeNo);
      EXPECT_EQ(a.Surface[s].Unit[k].IsRevEdge, b.Surface[s].Unit[k].IsRevEdge);
    }
    for (unsigned short k = 0; k < 8; ++k)
      EXPECT_TRUE(SameBits(a.Surface[s].Inner[k], b.Surface[s].Inner[k]));
  }

  // Rings, crease rows and sub-types rebuilt by InputPatch equal those Generate made (crease
  // rows compared as sets: InputPatch sorts them).
  const VemoTopoN_Object& t0 = patch_.Object().Topo;
  // t0 comes from Generate and t1 from InputPatch, so this compares the topology that InputPatch
  // rebuilds against what Generate made.
  const VemoTopoN_Object& t1 = back.Object().Topo;
  for (unsigned long v = 0; v < t0.Vertex.NumVertex(); ++v) {
    const auto& x = t0.Vertex[v];
    const auto& y = t1.Vertex[v];
    ASSERT_EQ(x.NumConnect, y.NumConnect);
    for (unsigned short k = 0; k < x.NumConnect; ++k) {
      EXPECT_EQ(x.Connect[k].EdgeNo, y.Connect[k].EdgeNo);
      EXPECT_EQ(x.Connect[k].EdgeEnd, y.Connect[k].EdgeEnd);
      EXPECT_EQ(x.Connect[k].SurfaceNo, y.Connect[k].SurfaceNo);
      EXPECT_EQ(x.Connect[k].UnitNo, y.Connect[k].UnitNo);
    }
    std::vector<unsigned short> c0(x.CreaseEdConnect, x.CreaseEdConnect + x.NumCreaseEdConnect);
    std::vector<unsigned short> c1(y.CreaseEdConnect, y.CreaseEdConnect + y.NumCreaseEdConnect);
    // Only c0 is sorted. c1 must already come out sorted from InputPatch, so an unsorted rebuild
    // fails here.
    std::sort(c0.begin(), c0.end());
    EXPECT_EQ(c0, c1) << "vertex " << v;
  }
  for (unsigned long e = 0; e < t0.Edge.NumEdge(); ++e) {
    for (int j = 0; j < 2; ++j) {
      EXPECT_EQ(t0.Edge[e].Side[j].SurfaceNo, t1.Edge[e].Side[j].SurfaceNo);
      EXPECT_EQ(t0.Edge[e].Side[j].UnitNo, t1.Edge[e].Side[j].UnitNo);
    }
  }
  for (unsigned long s = 0; s < t0.Surface.NumSurface(); ++s) {
    ASSERT_EQ(t0.Surface[s].NumSubType, t1.Surface[s].NumSubType);
    for (unsigned short k = 0; k < 4; ++k) {
      EXPECT_EQ(t0.Surface[s].Unit[k].VertexNo, t1.Surface[s].Unit[k].VertexNo);
      EXPECT_EQ(t0.Surface[s].Unit[k].ConnectNo, t1.Surface[s].Unit[k].ConnectNo);
    }
  }
}

// The name generator turns each MeshCase name into the test suffix, giving names such as
// Meshes/GenerateAndExchange.….
INSTANTIATE_TEST_SUITE_P(Meshes, GenerateAndExchange, ::testing::ValuesIn(kMeshes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VemoExecPatch, FlatGridFramesLieInItsPlaneAlongStraightChords) {
  VemoElmObjSrcIdxFaceSet_Object_IF mesh;
  // A 2 x 2 grid of quads has 3 x 2 x 2 = 12 edges and 9 vertices.
  Fill(shapes::CentredGrid(2), mesh);
  VemoElmObjSrcGen_Object_IF gen;
  VemoElmObjSrcParam_Object_IF patch;
  VemoElmObjSrcPrmIO_Object_IF io;
  VemoExec exec;
  exec.Input(mesh, gen);
  {
    VemoSDK_Enable enable;
    exec.Generate(gen, patch);
  }
  exec.OutputPatch(patch, io);
  VemoElmObjSrcPrmIO_Edge_Access edge(io);
  VemoElmObjSrcPrmIO_Vertex_Access vertex(io);
  ASSERT_EQ(edge.NumEdge(), 12u);
  unsigned long straight = 0;
  for (unsigned long e = 0; e < edge.NumEdge(); ++e) {
    const VemoVec3 p0 = vertex.GetPos(edge.GetVertexNo(e, 0));
    const VemoVec3 p1 = vertex.GetPos(edge.GetVertexNo(e, 1));
    const VemoAxis2& a = edge.GetAxis(e, EdgeAxis::Std_NonCrease());
    // The grid lies in the plane z = 0, so both axes of every edge's frame must have no z
    // component.
    EXPECT_NEAR(a.MainAxis().Z(), 0.0, 1e-9) << "edge " << e;
    EXPECT_NEAR(a.SubAxis().Z(), 0.0, 1e-9) << "edge " << e;
    // The inner edges lie on the grid's lines of symmetry x = 0 and y = 0, so their limit
    // curves are straight: the main axis is the chord.
    auto zero = [](double x) { return std::fabs(x) < 1e-12; };
    // In a 2 x 2 grid the lines x = 0 and y = 0 each carry two inner edges, giving the four
    // straight edges counted below.
    const bool onSymmetryLine = (zero(p0.X()) && zero(p1.X())) || (zero(p0.Y()) && zero(p1.Y()));
    if (!onSymmetryLine) continue;
    ++straight;
    const VemoVec3 chord = (p1 - p0).Normalize();
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(a.MainAxis()[c], chord[c], 1e-9) << "edge " << e;
  }
  EXPECT_EQ(straight, 4u);
}

TEST(VemoExecPatch, GenerateWithoutAnEnableObjectLeavesThePatchSourceEmpty) {
  VemoElmObjSrcIdxFaceSet_Object_IF mesh;
  Fill(shapes::QuadCube(), mesh);
  VemoElmObjSrcGen_Object_IF gen;
  VemoElmObjSrcParam_Object_IF patch;
  // The access object is built before both Generate calls and read after them, so it sees the
  // patch's counts at each read.
  VemoElmObjSrcParam_Vertex_Access vertex(patch);
  VemoExec exec;
  exec.Input(mesh, gen);
  {
    VemoSDK_Enable enable;
    exec.Generate(gen, patch);
  }
  // Eight cube vertices prove that the first Generate filled the patch, so the empty result below
  // comes from the second call.
  ASSERT_EQ(vertex.NumVertex(), 8u);
  // Once the enable object is gone, the global must be null, the condition that the second
  // Generate is meant to run under.
  ASSERT_EQ(gVemoTessUtil, nullptr);
  exec.Generate(gen, patch);  // no tables: the earlier patches must go, nothing is read
  EXPECT_EQ(vertex.NumVertex(), 0u);
  EXPECT_EQ(patch.Object().Topo.Edge.NumEdge(), 0u);
  EXPECT_EQ(patch.Object().Geom.Edge.NumEdge(), 0u);
}

TEST(VemoExecPatch, OutputPatchLeavesTheSourceUnchangedAndInputPatchRefusesACorruptObject) {
  VemoElmObjSrcIdxFaceSet_Object_IF mesh;
  Fill(shapes::CreasedQuadCube(), mesh);
  VemoElmObjSrcGen_Object_IF gen;
  VemoElmObjSrcParam_Object_IF patch, back;
  VemoElmObjSrcPrmIO_Object_IF io;
  VemoExec exec;
  exec.Input(mesh, gen);
  {
    VemoSDK_Enable enable;
    exec.Generate(gen, patch);
  }
  exec.OutputPatch(patch, io);
  EXPECT_EQ(VemoElmObjSrcParam_Vertex_Access(patch).NumVertex(), 8u);
  exec.InputPatch(io, back);
  EXPECT_EQ(VemoElmObjSrcParam_Vertex_Access(back).NumVertex(), 8u);
  // A client edit that names a vertex beyond the object.
  VemoElmObjSrcPrmIO_Edge_Access(io).SetVertexNo(3, 1) = 8;
  exec.InputPatch(io, back);
  // InputPatch must empty back rather than keep the eight vertices of the call before.
  EXPECT_EQ(VemoElmObjSrcParam_Vertex_Access(back).NumVertex(), 0u);
}

}  // namespace
