// Library enable object: publishing and clearing the Bernstein tables, fresh tables for each
// enable object, and copies that never share or unpublish another object's tables.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/VemoTessUtil.h"
#include "sdk/VemoSDK_Enable.h"

namespace {

// The published tables answer with t(1 - t) and the cubic weights at i/n.
void ExpectUsable(const VemoTessUtil* util) {
  ASSERT_NE(util, nullptr);
  EXPECT_DOUBLE_EQ(util->Denom.Result(1, 2), 0.25);
  EXPECT_DOUBLE_EQ(util->DenomDiff.Result(1, 4), 0.5);
  const double t = 3.0 / 64.0;
  EXPECT_DOUBLE_EQ(util->LineD3.At(3, 64).W[1], 3.0 * t * (1 - t) * (1 - t));
}

// Every test starts and must end with no tables published.
class EnableTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(gVemoTessUtil, nullptr); }
  void TearDown() override { EXPECT_EQ(gVemoTessUtil, nullptr); }
};

}  // namespace

TEST_F(EnableTest, ConstructingPublishesAndDestroyingClears) {
  {
    VemoSDK_Enable enable;
    ExpectUsable(gVemoTessUtil);
  }
  EXPECT_EQ(gVemoTessUtil, nullptr);
}

TEST_F(EnableTest, EnablingAgainGivesFreshUsableTables) {
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    VemoSDK_Enable enable;
    ExpectUsable(gVemoTessUtil);
  }
}

TEST_F(EnableTest, DestroyingAnOlderEnableKeepsTheNewerTables) {
  auto older = std::make_unique<VemoSDK_Enable>();
  const VemoTessUtil* first = gVemoTessUtil;
  auto newer = std::make_unique<VemoSDK_Enable>();
  const VemoTessUtil* second = gVemoTessUtil;
  EXPECT_NE(second, first);
  older.reset();
  EXPECT_EQ(gVemoTessUtil, second);
  ExpectUsable(gVemoTessUtil);
  newer.reset();
}

TEST_F(EnableTest, ImplementationOwnsAndPublishesItsTables) {
  {
    VemoSDK_Enable_Impl impl;
    EXPECT_EQ(gVemoTessUtil, impl.TessUtil());
    ExpectUsable(impl.TessUtil());
  }
  EXPECT_EQ(gVemoTessUtil, nullptr);
}

// A copy builds and publishes its own tables; destroying either never frees the other's set
// (the sanitizer reports a double free) and never unpublishes tables that are not its own.
TEST_F(EnableTest, CopyHasItsOwnTables) {
  auto original = std::make_unique<VemoSDK_Enable>();
  const VemoTessUtil* first = gVemoTessUtil;
  auto copy = std::make_unique<VemoSDK_Enable>(*original);
  const VemoTessUtil* second = gVemoTessUtil;
  EXPECT_NE(second, first);
  original.reset();
  EXPECT_EQ(gVemoTessUtil, second);
  ExpectUsable(gVemoTessUtil);
  copy.reset();
}

TEST_F(EnableTest, AssignmentKeepsEachObjectsOwnTables) {
  auto a = std::make_unique<VemoSDK_Enable>();
  auto b = std::make_unique<VemoSDK_Enable>();
  const VemoTessUtil* published = gVemoTessUtil;
  *a = *b;
  VemoSDK_Enable& same = *a;
  *a = same;
  EXPECT_EQ(gVemoTessUtil, published);
  a.reset();
  EXPECT_EQ(gVemoTessUtil, published);
  ExpectUsable(gVemoTessUtil);
  b.reset();
}
