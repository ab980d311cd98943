// The side rules that the edge stage, the vertex stage and the core input read per pair kind:
// which line a split side meets and at which end, which side a line runs alongside, which
// sub-type byte rules a side, and where a split side's centre is kept. Each must agree with the
// row lengths the objects are sized by, or a stage reads past a row or mixes up two lines.
#include <gtest/gtest.h>

#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_SlotCount.h"
#include "elements/VemoElmObjSideRule.h"
#include "foundation/VemoConst.h"

namespace {

using SK = VemoElmObjInfo_SurfaceKind;
using Rule = VemoElmObjSideRule;
using Count = VemoElmObjInfo_SlotCount;

constexpr unsigned char kPairKinds[] = {SK::PairNPolyU, SK::PairNPolyV, SK::PairNPolyUV};

// A pair's line joins the centres of two opposite split sides: end 0 on side 0 or 1, end 1 on
// the side across from it. Every line of the kind is met, and by no other side.
TEST(TessSplitLineRule, EveryLineOfAPairJoinsTwoOppositeSplitSides) {
  for (unsigned char kind : kPairKinds) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    const unsigned short numLine = Count::NumNonStdAxis(kind, 4);
    unsigned short met[2][2] = {};  // [line][end]
    for (unsigned short side = 0; side < 4; ++side) {
      const unsigned char line = Rule::SplitCurve(kind, side);
      EXPECT_EQ(line != gVemoNoByte, Rule::IsSplitSide(kind, side)) << "side " << side;
      if (line == gVemoNoByte) continue;
      ASSERT_LT(line, numLine) << "side " << side;
      const unsigned char end = Rule::SplitCurveEnd(kind, side);
      EXPECT_EQ(end, side < 2 ? 0 : 1) << "side " << side;
      EXPECT_EQ(Rule::SplitCurve(kind, static_cast<unsigned short>((side + 2) % 4)), line);
      ++met[line][end];
    }
    for (unsigned short line = 0; line < numLine; ++line) {
      EXPECT_EQ(met[line][0], 1) << "line " << line;
      EXPECT_EQ(met[line][1], 1) << "line " << line;
    }
    EXPECT_EQ(Rule::SplitCurve(kind, 4), gVemoNoByte);
  }
  EXPECT_EQ(Rule::SplitCurve(SK::Standard, 0), gVemoNoByte);
  EXPECT_EQ(Rule::SplitCurve(7, 0), gVemoNoByte);
  // Radial line i of an n-gon ends at the centre of side i.
  for (unsigned short side = 0; side < 7; ++side) {
    EXPECT_EQ(Rule::SplitCurve(SK::NPolygon, side), side);
    EXPECT_EQ(Rule::SplitCurveEnd(SK::NPolygon, side), 0);
  }
}

// A line takes its samples from a side it runs alongside, which is never a side it ends on;
// the kind has such a side exactly for each of its lines.
TEST(TessSplitLineRule, ALineRunsAlongsideASideItDoesNotEndOn) {
  for (unsigned char kind : kPairKinds) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    const unsigned short numLine = Count::NumNonStdAxis(kind, 4);
    for (unsigned short line = 0; line < 2; ++line) {
      const unsigned char along = Rule::CurveAlongSide(kind, line);
      if (line >= numLine) {
        EXPECT_EQ(along, gVemoNoByte) << "line " << line;
        continue;
      }
      ASSERT_LT(along, 4) << "line " << line;
      EXPECT_NE(Rule::SplitCurve(kind, along), line) << "line " << line;
      EXPECT_NE(Rule::SplitCurve(kind, static_cast<unsigned short>(along + 2)), line);
    }
  }
  EXPECT_EQ(Rule::CurveAlongSide(SK::Standard, 0), gVemoNoByte);
  EXPECT_EQ(Rule::CurveAlongSide(SK::NPolygon, 5), 0);
}

// The byte that rules a split side lies inside the kind's sub-type row, and the two sides of
// one line are ruled by the same byte.
TEST(TessSplitLineRule, TheSubTypeByteOfASideIsInsideTheRow) {
  for (unsigned char kind : kPairKinds) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    for (unsigned short side = 0; side < 4; ++side) {
      const unsigned char byte = Rule::kSubTypeByte[kind][side];
      EXPECT_EQ(byte != gVemoNoByte, Rule::IsSplitSide(kind, side)) << "side " << side;
      if (byte == gVemoNoByte) continue;
      EXPECT_LT(byte, Count::kNumSubType[kind]) << "side " << side;
      EXPECT_EQ(byte, Rule::kSubTypeByte[kind][(side + 2) % 4]) << "side " << side;
    }
  }
}

// The centres of the split sides fill the extension-position row of a pair, one slot each.
TEST(TessSplitLineRule, TheSplitCentresFillTheExtensionRow) {
  for (unsigned char kind : kPairKinds) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    const unsigned short numPos = Count::NumExtPos(kind, 4);
    bool used[4] = {false, false, false, false};
    unsigned short numCenter = 0;
    for (unsigned short side = 0; side < 4; ++side) {
      const unsigned char slot = VemoElmObjSideRule::kCenterPos[kind][side];
      EXPECT_EQ(slot != gVemoNoByte, Rule::IsSplitSide(kind, side)) << "side " << side;
      if (slot == gVemoNoByte) continue;
      ASSERT_LT(slot, numPos) << "side " << side;
      EXPECT_FALSE(used[slot]) << "side " << side;
      used[slot] = true;
      ++numCenter;
    }
    EXPECT_EQ(numCenter, numPos);
  }
}

}  // namespace
