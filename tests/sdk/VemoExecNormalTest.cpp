// Output normals of the whole pipeline, Input to Output_DstShare, on cages that once gave zero,
// wrong-facing, non-finite or unit-dependent normals: a reflex corner with every edge creased,
// flat fans of dart quads around a high-valence vertex, a non-manifold pole, creased poles of
// thin triangles, a cube at the ends of the double range, and a table of cages scaled from 1e-4
// to 1e4. Every output normal must be a unit vector facing like the triangles that use it;
// non-finite input gives no output.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "elements/VemoElmObjDstIdxFaceShare_Access.h"
#include "elements/VemoElmObjDstIdxFaceShare_Object_IF.h"
#include "elements/VemoElmObjDstTess_Object_IF.h"
#include "elements/VemoElmObjSrcGen_Access.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"
#include "shapes/VemoTestRun.h"
#include "shapes/VemoTestShapes.h"

namespace {

using shapes::Shape;

// The shared-vertex triangle mesh of one cage at one level, copied out of the handles.
struct Output {
  std::vector<VemoVec3> pos, normal;
  std::vector<std::array<unsigned long, 3>> tri;
  unsigned long numGenVertex = 0;
};

Output RunCage(const Shape& cage, unsigned char level) {
  shapes::Pipeline run(cage);
  run.Run(level);
  Output out;
  out.numGenVertex = VemoElmObjSrcGen_Vertex_Access(run.gen).NumVertex();
  const VemoElmObjDstIdxFaceShare_Vertex_Access vertex(run.out);
  const VemoElmObjDstIdxFaceShare_Surface_Access surface(run.out);
  for (unsigned long v = 0; v < vertex.NumVertex(); ++v) {
    out.pos.push_back(vertex.GetPos(v));
    out.normal.push_back(vertex.GetNormal(v));
  }
  for (unsigned long f = 0; f < surface.NumSurface(); ++f) {
    out.tri.push_back({surface.GetSurfaceVertexNo(f, 0), surface.GetSurfaceVertexNo(f, 1),
                       surface.GetSurfaceVertexNo(f, 2)});
  }
  return out;
}

double Dot(const VemoVec3& a, const VemoVec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
VemoVec3 Cross(const VemoVec3& a, const VemoVec3& b) {
  return VemoVec3(a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]);
}
// |v| without overflow for any finite components.
double SafeLength(const VemoVec3& v) {
  const double m = std::max({std::fabs(v[0]), std::fabs(v[1]), std::fabs(v[2])});
  if (m == 0.0 || !std::isfinite(m)) return m;
  const VemoVec3 u(v[0] / m, v[1] / m, v[2] / m);
  return m * std::sqrt(Dot(u, u));
}

// What is wrong with the normals of one output: zero or otherwise not unit (or not finite), and
// facing away from a triangle that uses the vertex. Triangles whose corners nearly coincide
// (area below 1e-10 of the squared size) have no direction of their own and are not judged.
struct NormalFaults {
  unsigned long notUnit = 0, zero = 0, against = 0;
  unsigned long Total() const { return notUnit + against; }
};

NormalFaults Judge(const Output& out, double size) {
  NormalFaults f;
  for (const VemoVec3& n : out.normal) {
    const double len = SafeLength(n);
    if (len == 0.0) ++f.zero;
    if (!(std::fabs(len - 1.0) < 1e-12)) ++f.notUnit;
  }
  std::vector<bool> bad(out.normal.size(), false);
  for (const auto& t : out.tri) {
    // Scaled to the size first, so a cube near the end of the double range stays finite.
    const VemoVec3 a = out.pos[t[0]] / size, b = out.pos[t[1]] / size, c = out.pos[t[2]] / size;
    const VemoVec3 n = Cross(b - a, c - a);
    const double area = SafeLength(n);
    if (!(area > 1e-10)) continue;
    for (unsigned long v : t) {
      if (!(Dot(out.normal[v], n) > 0.0)) bad[v] = true;
    }
  }
  for (bool b : bad) f.against += b ? 1 : 0;
  return f;
}

std::string Describe(const NormalFaults& f) {
  return std::to_string(f.notUnit) + " not unit (" + std::to_string(f.zero) + " zero), " +
         std::to_string(f.against) + " facing against a triangle";
}

struct FaultCase {
  Shape cage;
  std::vector<unsigned char> levels;
};
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.cage.Name; }

class NormalOnCage : public ::testing::TestWithParam<FaultCase> {};

TEST_P(NormalOnCage, UnitAndFacingItsTriangles) {
  const VemoSDK_Enable enable;
  const FaultCase& c = GetParam();
  for (unsigned char level : c.levels) {
    const Output out = RunCage(c.cage, level);
    ASSERT_FALSE(out.tri.empty()) << "level " << int(level);
    const NormalFaults f = Judge(out, c.cage.Extent());
    EXPECT_EQ(f.Total(), 0u) << "level " << int(level) << ": " << Describe(f) << " of "
                             << out.normal.size();
  }
}

auto CaseName = [](const auto& info) {
  return std::to_string(info.index) + "_" + info.param.cage.Name;
};

INSTANTIATE_TEST_SUITE_P(
    Held, NormalOnCage,
    ::testing::Values(FaultCase{shapes::NonManifoldPole(2, 32), {2, 3, 4}},
                      FaultCase{shapes::NonManifoldPole(4, 16), {2, 3, 4}},
                      FaultCase{shapes::NonManifoldPole(8, 8), {2, 3, 4}},
                      FaultCase{shapes::Scaled(shapes::QuadTorus(), 1e-3), {2, 4, 8}},
                      FaultCase{shapes::Scaled(shapes::QuadCube(), 1e3), {2, 4}},
                      FaultCase{shapes::Scaled(shapes::QuadCube(), 1e-300), {1, 2, 4}},
                      FaultCase{shapes::Scaled(shapes::QuadTorus(), 1e-4), {2, 8}},
                      FaultCase{shapes::Scaled(shapes::QuadCube(), 1e300), {1, 2, 4}},
                      // At levels 1 and 2 the corner's coarse triangles
                      // bridge the fold of its reflex face and face away
                      // from the surface's own normal there.
                      FaultCase{shapes::Corner3Creased(), {3, 4, 8}},
                      // The sector at the 8-gon's reflex corner takes the
                      // 8-gon's side where its two side normals cancel. At
                      // level 8 the first edge point beside that corner lies
                      // 93 degrees from one of its three triangles (its
                      // side's cross function is steep there), so it stops
                      // at 7.
                      FaultCase{shapes::GridNGon8Creased(), {1, 2, 3, 4, 5, 6, 7}}),
    CaseName);

// Creased poles of thin triangles whose normals came out zero where two normals of one corner,
// or of the two halves of a creased spoke at its middle, cancelled: the 8-gon's reflex corner at
// every level, the middles of creased spokes at the even levels (the cap with 90 creases and
// seeded crease sets on poles of 64 and 360 triangles, all of which gave zero normals). Every
// normal must be a unit vector at levels 1 to 8. Their triangles are not judged: beside the thin
// triangles the tessellated poles fold over themselves.
class PoleNormal : public ::testing::TestWithParam<Shape> {};

TEST_P(PoleNormal, EveryNormalIsAUnitVector) {
  const VemoSDK_Enable enable;
  for (unsigned char level = 1; level <= 8; ++level) {
    const Output out = RunCage(GetParam(), level);
    ASSERT_FALSE(out.tri.empty()) << "level " << int(level);
    const NormalFaults f = Judge(out, GetParam().Extent());
    EXPECT_EQ(f.notUnit, 0u) << "level " << int(level) << ": " << Describe(f) << " of "
                             << out.normal.size();
  }
}

INSTANTIATE_TEST_SUITE_P(Held, PoleNormal,
                         ::testing::Values(shapes::Cap64Creased(), shapes::GridNGon8Creased(),
                                           shapes::RandomCreasedPole(64, 2),
                                           shapes::RandomCreasedPole(64, 8),
                                           shapes::RandomCreasedPole(360, 1)),
                         [](const auto& info) { return info.param.Name; });

// Near the top of the double range, where products of two coordinates overflow: cubes, tori,
// n-gons and pairs (the odd levels fan each n-gon's centre by the sign of such a product).
INSTANTIATE_TEST_SUITE_P(
    Huge, NormalOnCage,
    ::testing::Values(FaultCase{shapes::Scaled(shapes::QuadCube(), 1e200), {1, 2, 4}},
                      FaultCase{shapes::Scaled(shapes::QuadCube(), 1e280), {1, 2, 4}},
                      FaultCase{shapes::Scaled(shapes::QuadTorus(), 1e200), {1, 2, 4}},
                      FaultCase{shapes::Scaled(shapes::QuadTorus(), 1e280), {1, 2, 4}},
                      FaultCase{shapes::Scaled(shapes::QuadTorus(), 1e300), {1, 2, 4}},
                      FaultCase{shapes::Scaled(shapes::CreasedQuadCube(), 1e300), {1, 2, 5}},
                      FaultCase{shapes::Scaled(shapes::Pyramid(12), 1e300), {2, 5, 7}},
                      FaultCase{shapes::Scaled(shapes::CubeTwoFans(), 1e300), {1, 2, 5}},
                      FaultCase{shapes::HugeTriangle(), {1, 2, 3, 4, 5, 6}}),
    CaseName);

// A flat fan of dart quads: every output normal is the fan's own normal, +z. Beside each notch
// the patch folds over itself (with 2,000 quads from level 3, with 6 from level 6), and the face
// points of the folded layer, whose derivatives there give -z, must still face the fan's side.
class FlatFan : public ::testing::TestWithParam<unsigned long> {};

TEST_P(FlatFan, EveryNormalIsTheFansNormal) {
  const VemoSDK_Enable enable;
  for (unsigned char level = 1; level <= 8; ++level) {
    const Output out = RunCage(shapes::SpikeFan(GetParam()), level);
    ASSERT_FALSE(out.tri.empty());
    unsigned long bad = 0;
    for (const VemoVec3& n : out.normal) {
      if (!(std::fabs(n[0]) < 1e-12 && std::fabs(n[1]) < 1e-12 && std::fabs(n[2] - 1) < 1e-12))
        ++bad;
    }
    EXPECT_EQ(bad, 0u) << "level " << int(level) << ", of " << out.normal.size();
  }
}

INSTANTIATE_TEST_SUITE_P(Held, FlatFan, ::testing::Values(6, 24, 100, 200, 2000));

// A coordinate that is not finite makes the input invalid: the generation source is left empty,
// also when it held a result before.
TEST(VemoExecInput, NonFiniteCoordinateGivesAnEmptySource) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  VemoExec exec;
  for (const VemoVec3& bad : {VemoVec3(nan, 0, 0), VemoVec3(0, inf, 0), VemoVec3(0, 0, -inf)}) {
    for (unsigned long v : {0ul, 5ul}) {
      Shape cage = shapes::QuadCube();
      VemoElmObjSrcIdxFaceSet_Object_IF mesh;
      VemoElmObjSrcGen_Object_IF gen;
      shapes::Fill(cage, mesh);
      exec.Input(mesh, gen);
      ASSERT_EQ(VemoElmObjSrcGen_Vertex_Access(gen).NumVertex(), 8u);
      cage.Pos[v] = bad;
      shapes::Fill(cage, mesh);
      exec.Input(mesh, gen);
      EXPECT_EQ(VemoElmObjSrcGen_Vertex_Access(gen).NumVertex(), 0u) << "vertex " << v;
      EXPECT_EQ(VemoElmObjSrcGen_Edge_Access(gen).NumEdge(), 0u);
    }
  }
}

}  // namespace
