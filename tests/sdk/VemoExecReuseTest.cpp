// The driver keeps its working objects, and the handles their arrays, between calls: a run on
// a big cage, then on a small one, then on the big one again, through one driver and one set of
// handles, must give every output bit that a fresh driver with fresh handles gives, on quads,
// n-gons, pairs and creases, through the chained operations and through the single ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "elements/VemoElmObjDstIdxFaceShare_Access.h"
#include "elements/VemoElmObjDstIdxFaceShare_Object_IF.h"
#include "elements/VemoElmObjDstTess_Object_IF.h"
#include "elements/VemoElmObjSrcGen_Access.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "elements/VemoElmObjSrcParam_Object_IF.h"
#include "elements/VemoElmObjSrcTess_Object_IF.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"
#include "shapes/VemoTestRun.h"
#include "shapes/VemoTestShapes.h"

namespace {

using shapes::OutputBits;

// One driver and one set of handles, run again and again; with `single` the chain goes through
// Generate, MakeParam and Tessellate instead of Gen_MkPrm_Tess.
struct Runner {
  VemoExec exec;
  VemoElmObjSrcIdxFaceSet_Object_IF mesh;
  VemoElmObjSrcGen_Object_IF gen;
  VemoElmObjSrcParam_Object_IF patch;
  VemoElmObjSrcTess_Object_IF src;
  VemoElmObjDstTess_Object_IF tess;
  VemoElmObjDstIdxFaceShare_Object_IF out;

  std::vector<std::uint64_t> Run(const shapes::Shape& shape, unsigned char level, bool table,
                                 bool single) {
    shapes::Fill(shape, mesh);
    exec.Input(mesh, gen);
    std::vector<unsigned char> levels(VemoElmObjSrcGen_Edge_Access(gen).NumEdge(), level);
    if (single) {
      exec.Generate(gen, patch);
      exec.MakeParam(patch, src);
      exec.Tessellate(src, levels.data(), true, tess);
    } else {
      exec.Gen_MkPrm_Tess(gen, levels.data(), true, tess);
    }
    exec.Output_DstShare(tess, table, out);
    return OutputBits(out);
  }
};

std::vector<std::uint64_t> Fresh(const shapes::Shape& shape, unsigned char level, bool table,
                                 bool single) {
  return Runner().Run(shape, level, table, single);
}

struct ReuseCase {
  std::string name;
  shapes::Shape big;
  shapes::Shape small;
  unsigned char bigLevel;
  unsigned char smallLevel;
  bool table;
};

std::vector<ReuseCase> Cases() {
  return {
      {"Quads", shapes::Jittered(shapes::QuadTorus(8, 6), 0.05), shapes::QuadGrid(2, 1), 6, 3,
       false},
      {"NGons", shapes::Dodecahedron(), shapes::Pyramid(4), 5, 2, true},
      {"Pairs", shapes::CubeTwoFans(), shapes::Prism(5), 4, 6, false},
      {"Creases", shapes::AllCreased(shapes::QuadTorus(6, 4)), shapes::CreasedQuadCube(), 4, 2,
       true},
      {"Mixed", shapes::Prism(6, 3), shapes::CreasedPrism(5), 8, 3, false},
      {"OpenEdges", shapes::OpenCap(7, 2), shapes::OpenFan(5), 6, 4, false},
      // The same cage at another level: only the level-sized arrays change layout.
      {"SameCageLevels", shapes::CreasedPrism(5), shapes::CreasedPrism(5), 9, 2, true},
  };
}

class ExecReuse_T : public testing::TestWithParam<ReuseCase> {};

void BigSmallBig(const ReuseCase& c, bool single) {
  const VemoSDK_Enable enable;
  Runner kept;
  const std::vector<std::uint64_t> first = kept.Run(c.big, c.bigLevel, c.table, single);
  const std::vector<std::uint64_t> small = kept.Run(c.small, c.smallLevel, c.table, single);
  const std::vector<std::uint64_t> again = kept.Run(c.big, c.bigLevel, c.table, single);
  const std::vector<std::uint64_t> freshBig = Fresh(c.big, c.bigLevel, c.table, single);
  ASSERT_GT(freshBig.size(), 8u);
  EXPECT_TRUE(first == freshBig) << "the first run differs from a fresh driver's";
  EXPECT_TRUE(small == Fresh(c.small, c.smallLevel, c.table, single))
      << "the small cage after the big one differs from a fresh driver's";
  EXPECT_TRUE(again == freshBig) << "the big cage run again differs from a fresh driver's";
}

TEST_P(ExecReuse_T, BigSmallBigThroughGenMkPrmTessGivesAFreshDriversBits) {
  BigSmallBig(GetParam(), false);
}

TEST_P(ExecReuse_T, BigSmallBigThroughTheSingleOperationsGivesAFreshDriversBits) {
  BigSmallBig(GetParam(), true);
}

INSTANTIATE_TEST_SUITE_P(Cages, ExecReuse_T, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<ReuseCase>& info) {
                           return info.param.name;
                         });

// The chain and the single operations share the driver's working objects: alternating them on
// one driver changes no bit of either.
TEST(ExecReuse, AlternatingChainAndSingleOperationsOnOneDriverAgree) {
  const VemoSDK_Enable enable;
  const shapes::Shape big = shapes::Prism(6, 3);
  const shapes::Shape small = shapes::CubeTwoFans();
  Runner kept;
  const std::vector<std::uint64_t> chain = kept.Run(big, 5, false, false);
  kept.Run(small, 3, false, true);
  EXPECT_TRUE(kept.Run(big, 5, false, true) == chain);
  kept.Run(small, 7, false, false);
  EXPECT_TRUE(kept.Run(big, 5, false, false) == chain);
}

// After a run that fills its workspace, an operation whose output is left empty (no tables)
// leaves the workspace usable: the next run gives a fresh driver's bits.
TEST(ExecReuse, AnEmptiedRunBetweenTwoRunsChangesNothing) {
  const shapes::Shape cage = shapes::CreasedPrism(5);
  std::vector<std::uint64_t> want;
  Runner kept;
  {
    const VemoSDK_Enable enable;
    want = Fresh(cage, 4, true, false);
    kept.Run(cage, 6, true, false);
  }
  kept.Run(cage, 4, true, false);  // no tables: every output emptied
  EXPECT_EQ(VemoElmObjDstIdxFaceShare_Surface_Access(kept.out).NumSurface(), 0u);
  const VemoSDK_Enable enable;
  EXPECT_TRUE(kept.Run(cage, 4, true, false) == want);
}

}  // namespace
