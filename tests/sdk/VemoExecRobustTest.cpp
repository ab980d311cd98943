// Robustness of the whole pipeline through the client's handles. A table of hostile cages
// (degenerate, huge and tiny, repeated corners, non-manifold edges and vertices, high-valence
// fans, every edge creased) runs from Input to Output_DstShare at several levels, and every
// output is checked: finite, unit normals where the surface has a tangent plane, indices in
// range, watertight where the cage is closed. Corrupted exchange objects run from InputPatch to
// Output_DstShare: each is refused (empty result) or gives finite output with indices in range.
// N-gon networks brought back through the exchange object give the direct path's output at
// levels 2 and 3. A check that fails only because of a known open fault is skipped with the
// fault named, so the check runs and shows when the fault is mended.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ExchangeMutate.h"
#include "elements/VemoElmObjDstIdxFaceShare_Access.h"
#include "elements/VemoElmObjDstIdxFaceShare_Object_IF.h"
#include "elements/VemoElmObjDstTess_Object_IF.h"
#include "elements/VemoElmObjSrcGen_Access.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "elements/VemoElmObjSrcParam_Object_IF.h"
#include "elements/VemoElmObjSrcPrmIO_Object_IF.h"
#include "elements/VemoElmObjSrcTess_Object_IF.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"
#include "shapes/VemoTestShapes.h"

namespace {

using shapes::Shape;

// The shared-vertex output as plain arrays.
struct Output {
  std::vector<VemoVec3> Pos, Normal;
  std::vector<std::array<unsigned long, 3>> Tri;
};

Output Read(VemoElmObjDstIdxFaceShare_Object_IF& out) {
  const VemoElmObjDstIdxFaceShare_Vertex_Access vertex(out);
  const VemoElmObjDstIdxFaceShare_Surface_Access surface(out);
  Output o;
  for (unsigned long v = 0; v < vertex.NumVertex(); ++v) {
    o.Pos.push_back(vertex.GetPos(v));
    o.Normal.push_back(vertex.GetNormal(v));
  }
  for (unsigned long f = 0; f < surface.NumSurface(); ++f) {
    o.Tri.push_back({surface.GetSurfaceVertexNo(f, 0), surface.GetSurfaceVertexNo(f, 1),
                     surface.GetSurfaceVertexNo(f, 2)});
  }
  return o;
}

bool Finite(const VemoVec3& v) {
  return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
}
double Norm(const VemoVec3& v) { return std::hypot(v[0], v[1], v[2]); }

// Each check returns what it found wrong, empty when nothing.
std::string CheckFinite(const Output& o) {
  for (unsigned long v = 0; v < o.Pos.size(); ++v) {
    if (!Finite(o.Pos[v]) || !Finite(o.Normal[v]))
      return "vertex " + std::to_string(v) + " not finite";
  }
  return "";
}

std::string CheckIndices(const Output& o) {
  for (unsigned long f = 0; f < o.Tri.size(); ++f) {
    for (unsigned long v : o.Tri[f]) {
      if (v >= o.Pos.size()) return "triangle " + std::to_string(f) + " out of range";
    }
  }
  return "";
}

std::string CheckUnitNormals(const Output& o) {
  unsigned long bad = 0, first = 0;
  for (unsigned long v = 0; v < o.Normal.size(); ++v) {
    if (std::fabs(Norm(o.Normal[v]) - 1.0) > 1e-9) {
      if (bad++ == 0) first = v;
    }
  }
  if (bad == 0) return "";
  std::ostringstream os;
  os << bad << " normals not unit, first at vertex " << first << " (" << o.Normal[first][0] << ", "
     << o.Normal[first][1] << ", " << o.Normal[first][2] << ")";
  return os.str();
}

// Welded by bitwise position, every directed edge has as many triangles running the other way:
// no hole, no crack, however many sheets meet at an edge.
std::string CheckWatertight(const Output& o) {
  std::map<std::array<double, 3>, unsigned long> weld;
  std::vector<unsigned long> w(o.Pos.size());
  for (unsigned long v = 0; v < o.Pos.size(); ++v)
    w[v] = weld.emplace(std::array<double, 3>{o.Pos[v][0], o.Pos[v][1], o.Pos[v][2]}, weld.size())
               .first->second;
  std::map<std::pair<unsigned long, unsigned long>, long> directed;
  for (const auto& t : o.Tri) {
    for (int k = 0; k < 3; ++k) ++directed[{w[t[k]], w[t[(k + 1) % 3]]}];
  }
  for (const auto& [e, n] : directed) {
    const auto back = directed.find({e.second, e.first});
    if (back == directed.end() || back->second != n) {
      return "an open edge between welded vertices " + std::to_string(e.first) + " and " +
             std::to_string(e.second);
    }
  }
  return "";
}

// The whole pipeline from a cage; the handles stay between runs.
struct CagePipeline {
  VemoExec exec;
  VemoElmObjSrcIdxFaceSet_Object_IF mesh;
  VemoElmObjSrcGen_Object_IF gen;
  VemoElmObjDstTess_Object_IF tess;
  VemoElmObjDstIdxFaceShare_Object_IF out;

  explicit CagePipeline(const Shape& shape) {
    shapes::Fill(shape, mesh);
    exec.Input(mesh, gen);
  }
  unsigned long NumEdge() { return VemoElmObjSrcGen_Edge_Access(gen).NumEdge(); }
  Output Run(unsigned char level) {
    std::vector<unsigned char> levels(NumEdge() + 1, level);
    exec.Gen_MkPrm_Tess(gen, levels.data(), true, tess);
    exec.Output_DstShare(tess, true, out);
    return Read(out);
  }
};

// Where the surface has a tangent plane: everywhere (unit normals), in parts (unit or zero
// normals), nowhere (every cage vertex at one point or on one line: zero normals).
enum class Tangent { Everywhere, InParts, Nowhere };

// A hostile cage, where its surface has a tangent plane, and the open fault (if any) under
// which its checks are still expected to fail.
struct HostileCage {
  Shape shape;
  Tangent tangent = Tangent::Everywhere;
  std::string pending;
};
void PrintTo(const HostileCage& c, std::ostream* os) { *os << c.shape.Name; }

HostileCage Named(Shape s, const std::string& name, Tangent tangent = Tangent::Everywhere,
                  const std::string& pending = "") {
  s.Name = name;
  return {s, tangent, pending};
}

std::vector<HostileCage> HostileCages() {
  using namespace shapes;
  return {
      // Degenerate: no tangent plane anywhere, or along a collapsed cap.
      Named(AtOnePoint(QuadCube()), "QuadCubeAtOnePoint", Tangent::Nowhere),
      Named(OnOneLine(QuadGrid(2, 2)), "QuadGridOnOneLine", Tangent::Nowhere),
      Named(AtOnePoint(Dodecahedron()), "DodecahedronAtOnePoint", Tangent::Nowhere),
      Named(CollapsedNGon(), "CollapsedNGon", Tangent::Nowhere),
      Named(CollinearNGon(), "CollinearNGon", Tangent::Nowhere),
      Named(CollapsedBasePyramid(), "CollapsedBasePyramid", Tangent::Nowhere),
      Named(CollapsedCapPrism(), "CollapsedCapPrism", Tangent::InParts),
      Named(CollinearCapPrism(), "CollinearCapPrism", Tangent::InParts),
      Named(FlatPyramid(), "FlatPyramid", Tangent::InParts),
      // Huge and tiny coordinates, and a cage far from the origin.
      Named(Scaled(QuadCube(), 1e150), "QuadCube1e150"),
      Named(Scaled(QuadCube(), 1e300), "QuadCube1e300"),
      Named(Scaled(Prism(5), 1e300), "Prism1e300"),
      Named(Scaled(QuadTorus(), 1e300), "QuadTorus1e300"),
      Named(Scaled(QuadCube(), 1e-150), "QuadCube1e-150"),
      Named(Scaled(QuadCube(), 1e-300), "QuadCube1e-300"),
      // A sliver 3e-300 of its length wide: its long sides are parallel to within the near-zero
      // sine, in any unit, so only the short side and its neighbourhood have normals.
      Named(HugeCornerTriangle(), "HugeCornerTriangle", Tangent::InParts),
      Named(HugeTriangle(), "HugeTriangle"),
      Named(SubnormalCornerFace(), "SubnormalCornerFace", Tangent::InParts),
      Named(Moved(QuadTorus(), 1.0, VemoVec3(1e9, -1e9, 1e9)), "QuadTorusFarAway"),
      // Repeated corners: collapsed quads at poles, a repeat at corners apart.
      Named(CollapsedPoleSphere(8), "CollapsedPoleSphere8"),
      Named(CollapsedPoleSphere(24, 5), "CollapsedPoleSphere24"),
      Named(PinchedFace(), "PinchedFace"),
      // Non-manifold edges and vertices.
      Named(BookOfThree(), "BookOfThree"),
      Named(CubesAtAVertex(), "CubesAtAVertex"),
      Named(NonManifoldPole(2, 8), "NonManifoldPole2x8"),
      Named(NonManifoldPole(2, 32), "NonManifoldPole2x32"),
      Named(NonManifoldPole(4, 16), "NonManifoldPole4x16"),
      // High-valence fans.
      Named(DoubleCone(64), "DoubleCone64"),
      Named(OpenFan(100), "OpenFan100"),
      Named(SpikeFan(100), "SpikeFan100"),
      Named(SpikeFan(200), "SpikeFan200"),
      // Every edge creased.
      Named(Corner3Creased(), "Corner3Creased"),
      Named(AllCreased(QuadCube()), "QuadCubeAllCreased"),
      Named(AllCreased(Dodecahedron()), "DodecahedronAllCreased"),
      Named(AllCreased(Prism(5)), "PrismAllCreased"),
      Named(AllCreased(CubeTwoFans()), "CubeTwoFansAllCreased"),
      Named(AllCreased(CollapsedPoleSphere(8)), "CollapsedPoleSphereAllCreased"),
  };
}

class HostileCageRun : public ::testing::TestWithParam<HostileCage> {};

TEST_P(HostileCageRun, EveryOutputIsFiniteInRangeUnitAndWatertight) {
  const HostileCage& c = GetParam();
  const VemoSDK_Enable enable;
  CagePipeline p(c.shape);
  ASSERT_GT(p.NumEdge(), 0u) << "Input refused a valid cage";
  std::string failed;
  for (unsigned char level : {1, 2, 3, 5}) {
    SCOPED_TRACE("level " + std::to_string(level));
    const Output o = p.Run(level);
    ASSERT_FALSE(o.Tri.empty());
    // Hard checks: never a crash, an index out of range or a NaN, whatever the fault list.
    ASSERT_EQ(CheckIndices(o), "");
    std::string found = CheckFinite(o);
    if (found.empty() && c.tangent == Tangent::Everywhere) found = CheckUnitNormals(o);
    if (found.empty() && c.shape.Closed()) found = CheckWatertight(o);
    if (!found.empty() && failed.empty()) failed = "level " + std::to_string(level) + ": " + found;
  }
  if (!failed.empty() && !c.pending.empty()) GTEST_SKIP() << c.pending << "; " << failed;
  EXPECT_EQ(failed, "");
}

INSTANTIATE_TEST_SUITE_P(Cages, HostileCageRun, ::testing::ValuesIn(HostileCages()),
                         [](const auto& info) {
                           std::string name = info.param.shape.Name;
                           for (char& ch : name) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

// Where no normal is defined the output is still whole and finite (the checks above) and the
// normal is the zero vector: every normal of a cage with no tangent plane anywhere, and the
// normals that are not unit on a cage with a degenerate part.
TEST(HostileCageDegenerate, NormalsAreZeroWhereNoneIsDefined) {
  const VemoSDK_Enable enable;
  for (const HostileCage& c : HostileCages()) {
    if (c.tangent == Tangent::Everywhere) continue;
    CagePipeline p(c.shape);
    for (unsigned char level : {1, 2, 4}) {
      const Output o = p.Run(level);
      unsigned long numUnit = 0;
      for (unsigned long v = 0; v < o.Normal.size(); ++v) {
        const double n = Norm(o.Normal[v]);
        ASSERT_TRUE(n == 0.0 || std::fabs(n - 1.0) < 1e-9)
            << c.shape.Name << " level " << int(level) << " vertex " << v << " |n| = " << n;
        if (n != 0.0) ++numUnit;
      }
      if (c.tangent == Tangent::Nowhere) {
        EXPECT_EQ(numUnit, 0u) << c.shape.Name << " level " << int(level);
      } else {
        EXPECT_GT(numUnit, 0u) << c.shape.Name << " level " << int(level);
      }
    }
  }
}

// Runs a cage at every level the fuzz target reads: each output is whole and finite, has a
// unit normal somewhere, and every vertex whose normal is not zero goes to check(pos, normal).
void AtEveryFuzzLevel(const Shape& shape,
                      const std::function<void(const VemoVec3&, const VemoVec3&)>& check) {
  const VemoSDK_Enable enable;
  CagePipeline p(shape);
  for (unsigned char level = 1; level <= 6; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const Output o = p.Run(level);
    ASSERT_FALSE(o.Tri.empty());
    ASSERT_EQ(CheckFinite(o), "");
    unsigned long numUnit = 0;
    for (unsigned long v = 0; v < o.Pos.size(); ++v) {
      if (Norm(o.Normal[v]) == 0.0) continue;
      ++numUnit;
      SCOPED_TRACE("vertex " + std::to_string(v));
      check(o.Pos[v], o.Normal[v]);
    }
    EXPECT_GT(numUnit, 0u);
  }
}

// The sliver with a corner at -1e300 (found by fuzzing): finite at every level the fuzz target
// reads, and every normal that is not zero is the plane's own, +y by the winding.
TEST(HostileCageSliver, NormalsAreZeroOrThePlanesOwn) {
  AtEveryFuzzLevel(shapes::HugeCornerTriangle(), [](const VemoVec3&, const VemoVec3& n) {
    EXPECT_NEAR(n[0], 0.0, 1e-12);
    EXPECT_NEAR(n[1], 1.0, 1e-12);
    EXPECT_NEAR(n[2], 0.0, 1e-12);
  });
}

// The face of 17 corners with subnormal and 1e-300 coordinates beside ordinary ones (found by
// fuzzing): every cage point has x = y, so at every level the fuzz target reads, each output
// point with a normal lies in that plane and the normal is the plane's, (1, -1, 0) / sqrt 2 up
// to sign (the face folds over itself, so both sides show).
TEST(HostileCageSubnormal, NormalsAreZeroOrThePlanesOwn) {
  const double r = 1.0 / std::sqrt(2.0);
  AtEveryFuzzLevel(shapes::SubnormalCornerFace(), [r](const VemoVec3& pos, const VemoVec3& n) {
    EXPECT_NEAR(pos[0], pos[1], 1e-12 * (1.0 + Norm(pos)));
    const double side = n[0] < 0.0 ? -1.0 : 1.0;
    EXPECT_NEAR(n[0], side * r, 1e-9);
    EXPECT_NEAR(n[1], -side * r, 1e-9);
    EXPECT_NEAR(n[2], 0.0, 1e-9);
  });
}

// The cage of mixed scales (found by fuzzing): finite at every level the fuzz target reads, and
// every normal that is not zero is a unit vector.
TEST(HostileCageMixedScale, OutputIsFiniteWithUnitNormals) {
  AtEveryFuzzLevel(shapes::MixedScaleCage(),
                   [](const VemoVec3&, const VemoVec3& n) { EXPECT_NEAR(Norm(n), 1.0, 1e-9); });
}

// A pole capped by quads with a collapsed edge (a b c c) closes: the repeated corner is dropped
// and each cap is a fan of triangles, so the surface is watertight with the cage's Euler
// characteristic (a copy of the pole vertex used to tear the cap open at the pole).
TEST(HostileCageRepeatedCorners, CollapsedPoleCapGivesAClosedSurface) {
  const VemoSDK_Enable enable;
  const Shape sphere = shapes::CollapsedPoleSphere(8);
  CagePipeline p(sphere);
  const VemoElmObjSrcGen_Vertex_Access vertex(p.gen);
  ASSERT_EQ(vertex.NumVertex(), sphere.Pos.size());  // no copy of either pole
  for (unsigned char level : {1, 2, 3, 4}) {
    SCOPED_TRACE("level " + std::to_string(level));
    const Output o = p.Run(level);
    ASSERT_EQ(CheckWatertight(o), "");
    EXPECT_EQ(CheckUnitNormals(o), "");
    std::map<std::array<double, 3>, unsigned long> weld;
    std::set<std::pair<unsigned long, unsigned long>> edges;
    auto at = [&](unsigned long v) {
      const std::array<double, 3> key{o.Pos[v][0], o.Pos[v][1], o.Pos[v][2]};
      return weld.emplace(key, weld.size()).first->second;
    };
    for (const auto& t : o.Tri) {
      for (int k = 0; k < 3; ++k) {
        const unsigned long a = at(t[k]), b = at(t[(k + 1) % 3]);
        edges.insert({std::min(a, b), std::max(a, b)});
      }
    }
    EXPECT_EQ(long(weld.size()) - long(edges.size()) + long(o.Tri.size()), 2);
  }
}

// ---- corrupted exchange objects ----

// The exchange object of a cage, from Input, Generate and OutputPatch.
void ExchangeOf(const Shape& shape, VemoElmObjSrcPrmIO_Object_IF& io) {
  VemoExec exec;
  VemoElmObjSrcIdxFaceSet_Object_IF mesh;
  VemoElmObjSrcGen_Object_IF gen;
  VemoElmObjSrcParam_Object_IF patch;
  shapes::Fill(shape, mesh);
  exec.Input(mesh, gen);
  exec.Generate(gen, patch);
  exec.OutputPatch(patch, io);
}

// InputPatch, MakeParam, Tessellate and Output_DstShare; false when InputPatch refused.
bool RunExchange(const VemoElmObjSrcPrmIO_Object_IF& io, unsigned char level, Output& o) {
  VemoExec exec;
  VemoElmObjSrcParam_Object_IF patch;
  VemoElmObjSrcTess_Object_IF src;
  VemoElmObjDstTess_Object_IF tess;
  VemoElmObjDstIdxFaceShare_Object_IF out;
  exec.InputPatch(io, patch);
  const unsigned long numEdge = patch.Object().Topo.Edge.NumEdge();
  if (patch.Object().Topo.Vertex.NumVertex() == 0) return false;
  exec.MakeParam(patch, src);
  std::vector<unsigned char> levels(numEdge + 1, level);
  exec.Tessellate(src, levels.data(), true, tess);
  exec.Output_DstShare(tess, true, out);
  o = Read(out);
  return true;
}

std::vector<Shape> ExchangeBases() {
  using namespace shapes;
  return {QuadCube(),    CreasedQuadCube(), Prism(5),
          OpenCap(5, 1), CubeTwoFans(),     CollapsedPoleSphere(6)};
}

// Seeded runs of one to three corruptions each: every object is refused, or its output is
// finite with every index in range (valgrind or the address checker would show a read outside
// the object's rows).
TEST(CorruptExchange, RefusedOrFiniteInRange) {
  const VemoSDK_Enable enable;
  std::mt19937 rng(20261216);
  const exchangetest::Pick pick = [&](unsigned long bound) { return rng() % bound; };
  unsigned long refused = 0, accepted = 0;
  for (const Shape& base : ExchangeBases()) {
    VemoElmObjSrcPrmIO_Object_IF valid;
    ExchangeOf(base, valid);
    Output o;
    ASSERT_TRUE(RunExchange(valid, 3, o)) << base.Name << ": the valid object is refused";
    ASSERT_EQ(CheckFinite(o), "") << base.Name;
    for (int run = 0; run < 150; ++run) {
      VemoElmObjSrcPrmIO_Object_IF io;
      io.Object() = valid.Object();
      std::string what;
      const unsigned long numChange = 1 + pick(3);
      for (unsigned long k = 0; k < numChange; ++k)
        what += exchangetest::Mutate(io.Object(), pick) + "; ";
      SCOPED_TRACE(base.Name + " run " + std::to_string(run) + ": " + what);
      if (!RunExchange(io, static_cast<unsigned char>(1 + run % 4), o)) {
        ++refused;
        continue;
      }
      ++accepted;
      ASSERT_EQ(CheckIndices(o), "");
      ASSERT_EQ(CheckFinite(o), "");
    }
  }
  // Most single-field corruptions break a rule; the rest move a value.
  EXPECT_GT(refused, accepted / 4);
  RecordProperty("refused", std::to_string(refused));
  RecordProperty("accepted", std::to_string(accepted));
}

// ---- n-gon networks through the exchange object ----

using vemotest::SameBits;

// At levels 2 and 3 (where the odd-level rule once read unset rows of an n-gon), an n-gon
// network read back by InputPatch gives the output of the direct path bit for bit.
TEST(ExchangeNGon, LevelsTwoAndThreeGiveTheDirectOutput) {
  const VemoSDK_Enable enable;
  std::vector<Shape> cages = shapes::AllNGon();
  cages.push_back(shapes::CollapsedPoleSphere(6));
  for (const Shape& shape : cages) {
    VemoElmObjSrcPrmIO_Object_IF io;
    ExchangeOf(shape, io);
    CagePipeline direct(shape);
    for (unsigned char level : {2, 3}) {
      SCOPED_TRACE(shape.Name + " level " + std::to_string(level));
      Output back;
      ASSERT_TRUE(RunExchange(io, level, back));
      const Output want = direct.Run(level);
      ASSERT_EQ(back.Pos.size(), want.Pos.size());
      ASSERT_EQ(back.Tri, want.Tri);
      for (unsigned long v = 0; v < want.Pos.size(); ++v) {
        ASSERT_TRUE(SameBits(back.Pos[v], want.Pos[v]) && SameBits(back.Normal[v], want.Normal[v]))
            << "vertex " << v;
      }
      ASSERT_EQ(CheckFinite(back), "");
      ASSERT_EQ(CheckUnitNormals(back), "");
      if (shape.Closed()) {
        ASSERT_EQ(CheckWatertight(back), "");
      }
    }
  }
}

// ---- enable objects in the pipeline ----

// An enable object passed by value, or the newer of two destroyed first, leaves the tables for
// the one still alive: the pipeline still gives its triangles (it once gave none).
TEST(EnableInPipeline, TablesStayForTheEnableObjectStillAlive) {
  const Shape cube = shapes::QuadCube();
  unsigned long want = 0;
  {
    const VemoSDK_Enable enable;
    want = CagePipeline(cube).Run(4).Tri.size();
  }
  ASSERT_EQ(want, 6u * 2 * 4 * 4);
  {
    VemoSDK_Enable older;
    { VemoSDK_Enable newer; }
    EXPECT_EQ(CagePipeline(cube).Run(4).Tri.size(), want);
    [](VemoSDK_Enable byValue) { (void)byValue; }(older);
    EXPECT_EQ(CagePipeline(cube).Run(4).Tri.size(), want);
    VemoSDK_Enable other;
    other = older;
    EXPECT_EQ(CagePipeline(cube).Run(4).Tri.size(), want);
  }
  EXPECT_EQ(CagePipeline(cube).Run(4).Tri.size(), 0u);  // none alive: an empty result
}

}  // namespace
