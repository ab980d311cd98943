// Flattened cages whose patch sides run back along their own frames, so that the derivative R0
// the generators divide by crosses zero on them: a flat pyramid, a flattened stretched box with
// rhombic faces and thin 8- and 16-gon prisms. Against the exact Catmull-Clark limit every output
// vertex stays near the surface (no spike) at every level tried, and on the prisms every normal
// is unit and faces like its triangles.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "sdk/VemoSDK_Enable.h"
#include "shapes/VemoTestShapes.h"
#include "support/VemoTestLimitCheck.h"

namespace {

using shapes::Shape;

struct FlatCase {
  Shape cage;
  std::vector<unsigned char> levels;
  double distance;    // bound on the largest distance to the limit / diagonal
  bool soundNormals;  // every normal facing like its triangles at these levels (all are unit)
};
void PrintTo(const FlatCase& c, std::ostream* os) { *os << c.cage.Name; }

// Measured with R0 as made (before the guard) and as guarded, distance / diagonal:
// - PyramidFlat at levels 8, 16, 31, 64: 0.46, 0.46, 0.13, 0.46 against 0.019 to 0.021. Its
//   normals face against their triangles either way (its fitted apex edges fold back and are
//   made creases); so do the box's. Its half apex edges turn round the rim across the plane of
//   their chord and sub axis, where the main axis of their frames was zero or left an end leg
//   behind: with the mean of the end tangents in space there, 0.0067 to 0.012. The
//   chord-length fits of its apex edges left their apex legs pointing back; fitted again with
//   chord lengths in the frame of the edges' neighbourhoods, 0.0092 at every level. Stretched to
//   twice its depth it lay 0.78 to 1.96 off at these levels (spikes), 0.017 to 0.018 now.
// - BoxFlatStretched at the same levels: 0.061, 0.064, 0.38, 1.8 against 0.0069 to 0.0071.
// - ThinPrism8 and ThinPrism16 stay 0.0034 to 0.0078 off either way, but without the guard 96 to
//   448 normals face against their triangles at levels 13 to 15 (the patches beside the pairs'
//   middle lines fold), none with it. From level 16 on, 16 to 320 normals on the caps' split
//   lines face against their triangles whether R0 is guarded or not.
std::vector<FlatCase> FlatCases() {
  return {{shapes::PyramidFlat(), {8, 16, 31, 64}, 0.012, false},
          {shapes::Stretched(shapes::PyramidFlat(), 1, 2, 1), {8, 16, 31, 64}, 0.025, false},
          {shapes::BoxFlatStretched(), {8, 16, 31, 64}, 0.01, false},
          {shapes::ThinPrism(8), {2, 5, 8, 13, 14, 15}, 0.01, true},
          {shapes::ThinPrism(16), {2, 5, 8, 13, 14, 15}, 0.01, true}};
}

class FlatCage : public ::testing::TestWithParam<FlatCase> {};

TEST_P(FlatCage, StaysNearItsLimitWithNormalsFacingItsTriangles) {
  const FlatCase& c = GetParam();
  vemotest::LimitCheck check(c.cage, 5);
  const VemoSDK_Enable enable;
  for (unsigned char level : c.levels) {
    SCOPED_TRACE("level " + std::to_string(level));
    const vemotest::LimitFigures f = check.Run(level);
    ASSERT_GT(f.NumVertex, 0u);
    EXPECT_LT(f.Distance, c.distance);
    EXPECT_EQ(f.NonUnit, 0u);
    if (!c.soundNormals) continue;
    EXPECT_EQ(f.Against, 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Cages, FlatCage, ::testing::ValuesIn(FlatCases()),
                         [](const auto& info) { return info.param.cage.Name; });

}  // namespace
