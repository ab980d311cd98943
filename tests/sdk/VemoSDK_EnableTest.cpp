// Library enable object: publishing and clearing the Bernstein tables, fresh tables after the
// last enable object is gone, and one shared table set that stays published while any enable
// object (copies, assigned objects, objects destroyed out of order) still lives.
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

// Destroying either of two enable objects first keeps the tables for the other; only the
// last one's destruction frees them.
TEST_F(EnableTest, TablesStayWhileAnyEnableLivesInEitherDestructionOrder) {
  for (const bool newerFirst : {false, true}) {
    SCOPED_TRACE(newerFirst);
    auto older = std::make_unique<VemoSDK_Enable>();
    const VemoTessUtil* first = gVemoTessUtil;
    auto newer = std::make_unique<VemoSDK_Enable>();
    EXPECT_EQ(gVemoTessUtil, first);
    (newerFirst ? newer : older).reset();
    ExpectUsable(gVemoTessUtil);
    EXPECT_EQ(gVemoTessUtil, first);
    (newerFirst ? older : newer).reset();
    EXPECT_EQ(gVemoTessUtil, nullptr);
  }
}

TEST_F(EnableTest, ImplementationOwnsAndPublishesItsTables) {
  {
    VemoSDK_Enable_Impl impl;
    EXPECT_EQ(gVemoTessUtil, impl.TessUtil());
    ExpectUsable(impl.TessUtil());
  }
  EXPECT_EQ(gVemoTessUtil, nullptr);
}

// A copy shares the tables; destroying either keeps them for the other (the sanitizer would
// report a double free or a read of freed tables), and a copy passed by value and destroyed
// inside the callee leaves them published.
TEST_F(EnableTest, CopiesShareTheTablesUntilTheLastIsDestroyed) {
  auto original = std::make_unique<VemoSDK_Enable>();
  const VemoTessUtil* published = gVemoTessUtil;
  auto copy = std::make_unique<VemoSDK_Enable>(*original);
  EXPECT_EQ(gVemoTessUtil, published);
  [](VemoSDK_Enable byValue) { (void)byValue; }(*copy);
  EXPECT_EQ(gVemoTessUtil, published);
  original.reset();
  EXPECT_EQ(gVemoTessUtil, published);
  ExpectUsable(gVemoTessUtil);
  copy.reset();
  EXPECT_EQ(gVemoTessUtil, nullptr);
}

TEST_F(EnableTest, AssignmentKeepsTheTablesForBothObjects) {
  for (const bool assignedFirst : {false, true}) {
    SCOPED_TRACE(assignedFirst);
    auto a = std::make_unique<VemoSDK_Enable>();
    auto b = std::make_unique<VemoSDK_Enable>();
    const VemoTessUtil* published = gVemoTessUtil;
    *a = *b;
    VemoSDK_Enable& same = *a;
    *a = same;
    EXPECT_EQ(gVemoTessUtil, published);
    (assignedFirst ? a : b).reset();
    EXPECT_EQ(gVemoTessUtil, published);
    ExpectUsable(gVemoTessUtil);
    (assignedFirst ? b : a).reset();
    EXPECT_EQ(gVemoTessUtil, nullptr);
  }
}
