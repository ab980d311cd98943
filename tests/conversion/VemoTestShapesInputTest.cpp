// The shared test cages pass the first conversion unchanged in size, with the Euler
// characteristic, boundary and crease count they state, so every test that uses them starts from
// a cage that is what it says.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "elements/VemoElmObjSrcGen_Access.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "sdk/VemoExec.h"
#include "shapes/VemoTestShapes.h"

namespace {

std::vector<shapes::Shape> Every() {
  std::vector<shapes::Shape> all = shapes::AllNGon();
  for (const auto& s : shapes::Degenerate()) all.push_back(s);
  for (const auto& s : shapes::SubdivisionAndPatchCages()) all.push_back(s);
  for (const auto& s : shapes::TessellationCages()) all.push_back(s);
  for (const auto& s : shapes::ValenceTwoCages()) all.push_back(s);
  return all;
}

class TestShapesInput : public ::testing::TestWithParam<shapes::Shape> {};

TEST_P(TestShapesInput, ConvertsWithTheStatedFacts) {
  const shapes::Shape& shape = GetParam();
  VemoElmObjSrcIdxFaceSet_Object_IF mesh;
  shapes::Fill(shape, mesh);
  VemoElmObjSrcGen_Object_IF gen;
  VemoExec().Input(mesh, gen);

  VemoElmObjSrcGen_Vertex_Access vertex(gen);
  VemoElmObjSrcGen_Edge_Access edge(gen);
  ASSERT_EQ(vertex.NumVertex(), shape.Pos.size());
  std::set<std::pair<unsigned long, unsigned long>> cageEdges;
  for (const auto& f : shape.Face) {
    for (size_t j = 0; j < f.size(); ++j) {
      const unsigned long a = f[j], b = f[(j + 1) % f.size()];
      cageEdges.insert({std::min(a, b), std::max(a, b)});
    }
  }
  ASSERT_EQ(edge.NumEdge(), cageEdges.size());
  const long euler = long(shape.Pos.size()) - long(cageEdges.size()) + long(shape.Face.size());
  EXPECT_EQ(euler, shape.Euler);

  // Every edge has a face on side 0; a face on side 1 exactly for the closed cages' edges.
  unsigned long open = 0, creased = 0;
  for (unsigned long e = 0; e < edge.NumEdge(); ++e) {
    EXPECT_NE(edge.GetSurfaceNo(e, 0) == 0xFFFFFFFFul && edge.GetSurfaceNo(e, 1) == 0xFFFFFFFFul,
              true);
    if (edge.GetSurfaceNo(e, 0) == 0xFFFFFFFFul || edge.GetSurfaceNo(e, 1) == 0xFFFFFFFFul) ++open;
    if (!edge.GetIsSmooth(e)) ++creased;
  }
  EXPECT_EQ(open == 0, shape.Closed());
  EXPECT_EQ(creased, shape.Crease.size());
}

INSTANTIATE_TEST_SUITE_P(Shapes, TestShapesInput, ::testing::ValuesIn(Every()),
                         [](const auto& info) { return info.param.Name; });
// The shared fault cages but GridCollapsed, whose collapsed faces Input leaves out.
std::vector<shapes::Shape> SharedFaults() {
  return shapes::Where(shapes::SharedFaultCages(),
                       [](const shapes::Shape& s) { return s.Name != "GridCollapsed"; });
}

INSTANTIATE_TEST_SUITE_P(SharedFaults, TestShapesInput, ::testing::ValuesIn(SharedFaults()),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
