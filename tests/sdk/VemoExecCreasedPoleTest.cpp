// Poles of thin triangles with creased spokes and rim edges: the surface stays near the cage's
// Catmull-Clark limit. A vertex whose two creases fold into a V once was straightened, moving it
// off its limit point across the thin triangles beside it and folding the pole.
#include <gtest/gtest.h>

#include <vector>

#include "sdk/VemoSDK_Enable.h"
#include "shapes/VemoTestShapes.h"
#include "support/VemoTestLimitCheck.h"

namespace {

using shapes::Shape;

class CreasedPole : public ::testing::TestWithParam<Shape> {};

// Before, levels 4 and 8 were 5.6e-2 to 7.3e-2 of the diagonal away on the seeded crease sets.
TEST_P(CreasedPole, SurfaceStaysNearTheLimit) {
  const VemoSDK_Enable enable;
  vemotest::LimitCheck check(GetParam(), 5);
  for (unsigned char level : {2, 4, 8}) {
    const vemotest::LimitFigures f = check.Run(level);
    EXPECT_LT(f.Distance, 1.5e-2) << "level " << int(level);
    EXPECT_EQ(f.NonUnit, 0u) << "level " << int(level);
  }
}

INSTANTIATE_TEST_SUITE_P(Held, CreasedPole,
                         ::testing::Values(shapes::Cap64VCrease(), shapes::Cap64Creased(),
                                           shapes::Cap64CreasedTriangle(),
                                           shapes::Cap64TurningCrease(), shapes::Cap64CreasedU(),
                                           shapes::RandomCreasedPole(64, 2),
                                           shapes::RandomCreasedPole(64, 8)),
                         [](const auto& info) { return info.param.Name; });

// One pole triangle creased on all three sides: the smooth legs beside its creased spokes
// once lay beyond them, and ten normals at level 2 faced against their triangles.
TEST(VemoExecCreasedPole, NoNormalFacesAgainstItsTrianglesBesideACreasedPoleTriangle) {
  const VemoSDK_Enable enable;
  vemotest::LimitCheck check(shapes::Cap64CreasedTriangle(), 5);
  const vemotest::LimitFigures f = check.Run(2);
  EXPECT_EQ(f.Against, 0u);
  EXPECT_EQ(f.Folds, 0u);
  EXPECT_EQ(f.NonUnit, 0u);
  EXPECT_LT(f.Distance, 5e-3);
}

// A crease turning at a ring vertex keeps that vertex on its limit point: at level 1 every output
// vertex is a patch corner, and the straightening once put this one 2.7e-3 of the diagonal off.
TEST(VemoExecCreasedPole, TurningCreaseKeepsItsVertexOnTheLimit) {
  const VemoSDK_Enable enable;
  vemotest::LimitCheck check(shapes::Cap64TurningCrease(), 5);
  const vemotest::LimitFigures f = check.Run(1);
  EXPECT_LT(f.Distance, 1.2e-3);
  EXPECT_EQ(f.NonUnit, 0u);
}

// A crease that turns at a ring vertex, from a short ring edge to a long radial one, pulls its
// limit far out, and the short edge's limit curve hooks back towards the pole. Its cubic once
// missed that curve by a quarter of the edge (chord-length parameters), and the thin pole
// triangles beside it folded: 8.3e-3 and 9.6e-3 of the diagonal off at level 2, with 2 and 8
// triangles facing against the limit.
TEST(VemoExecCreasedPole, HookedCreaseEdgeFoldsNoTriangleAtLevelTwo) {
  const VemoSDK_Enable enable;
  for (const Shape& cage : {shapes::Cap64TurningCrease(), shapes::Cap64Creased()}) {
    vemotest::LimitCheck check(cage, 5);
    const vemotest::LimitFigures f = check.Run(2);
    EXPECT_EQ(f.Folds, 0u) << cage.Name;
    EXPECT_EQ(f.NonUnit, 0u) << cage.Name;
    EXPECT_LT(f.Distance, 5e-3) << cage.Name;
  }
}

// At the ring vertex where the crease turns, the pole triangle beside the short crease edge has
// a corner whose two sides leave almost together (9 degrees apart). The cross vectors of its edge
// lines fell on the far side of the other side's tangent, and the corner normals turned up to 176
// degrees from the limit's: at levels 1 and 2 four vertices faced against the sum of their
// triangles. The side tangents give the corner its normal there.
TEST(VemoExecCreasedPole, ThinCornerBesideATurningCreaseFacesLikeItsTriangles) {
  const VemoSDK_Enable enable;
  for (const Shape& cage : {shapes::Cap64TurningCrease(), shapes::Cap64Creased()}) {
    vemotest::LimitCheck check(cage, 5);
    for (unsigned char level : {1, 2}) {
      const vemotest::LimitFigures f = check.Run(level);
      EXPECT_EQ(f.AgainstFan, 0u) << cage.Name << " level " << int(level);
      EXPECT_EQ(f.NonUnit, 0u) << cage.Name << " level " << int(level);
      EXPECT_LT(f.WorstDeg, 100.0) << cage.Name << " level " << int(level);
    }
  }
}

// From level 3 the thin corner piece beside a turning crease twists: along its half side the
// tangent plane turns by about 45 degrees, and the normals of its edge lines and inner points
// came out 90 to 170 degrees from the limit's, facing against their own triangles (up to 29
// vertices at level 8). Such a normal takes the normal of its own triangles: at levels 1 to 8
// each normal is a unit vector facing like its triangles taken together.
TEST(VemoExecCreasedPole, EveryNormalFacesLikeItsTrianglesAtLevelsOneToEight) {
  const VemoSDK_Enable enable;
  for (const Shape& cage :
       {shapes::Cap64Creased(), shapes::GridNGon8Creased(), shapes::Cap64TurningCrease()}) {
    vemotest::LimitCheck check(cage, 3);
    for (unsigned char level = 1; level <= 8; ++level) {
      const vemotest::LimitFigures f = check.Run(level);
      EXPECT_EQ(f.AgainstFan, 0u) << cage.Name << " level " << int(level);
      EXPECT_EQ(f.NonUnit, 0u) << cage.Name << " level " << int(level);
    }
  }
}

// Where a crease ends at a ring vertex and its other end is pulled far out by a long crease
// edge, its limit curve leaves the end turned back and hooks round. The end-tangent clamp once
// turned that leg by 51 degrees, the short crease edge's cubic left its limit curve by a quarter
// of the edge, and the thin pole triangles beside it folded over: at level 7, 31 and 8 triangles
// faced against the limit, and 6 and 1 vertices against their own triangles.
TEST(VemoExecCreasedPole, HookedCreaseEndFoldsAtMostOneTriangleAtLevelsSevenAndEight) {
  const VemoSDK_Enable enable;
  struct Case {
    Shape cage;
    unsigned long folds;
  };
  for (const Case& c : {Case{shapes::Cap64Creased(), 1}, Case{shapes::Cap64TurningCrease(), 2}}) {
    vemotest::LimitCheck check(c.cage, 5);
    for (unsigned char level : {7, 8}) {
      const vemotest::LimitFigures f = check.Run(level);
      EXPECT_LE(f.Folds, level == 7 ? 1u : c.folds) << c.cage.Name << " level " << int(level);
      EXPECT_LE(f.Against, 2u) << c.cage.Name << " level " << int(level);
      EXPECT_LT(f.Distance, 5.5e-3) << c.cage.Name << " level " << int(level);
    }
  }
}

}  // namespace
