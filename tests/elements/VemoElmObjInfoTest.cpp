// Slot vocabulary and row-length rules of the element objects: the counts of every kind, and
// that the slot numbers of each row kind are distinct and fill their row exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "elements/VemoElmObjInfo.h"
#include "elements/VemoElmObjInfo_EdgeAxis.h"
#include "elements/VemoElmObjInfo_EdgeOuter.h"
#include "elements/VemoElmObjInfo_EdgeQzTmp.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_NonStdSurfaceAxis.h"
#include "elements/VemoElmObjInfo_NonStdSurfacePos.h"
#include "elements/VemoElmObjInfo_NonStdSurfaceQzTmp.h"
#include "elements/VemoElmObjInfo_OverlayType.h"
#include "elements/VemoElmObjInfo_SlotCount.h"
#include "elements/VemoElmObjInfo_SurfaceInner.h"
#include "elements/VemoElmObjInfo_SurfaceParam.h"
#include "foundation/VemoConst.h"

namespace {

using Count = VemoElmObjInfo_SlotCount;
using EK = VemoElmObjInfo_EdgeKind;
using SK = VemoElmObjInfo_SurfaceKind;
using Slots = std::vector<unsigned>;

// The slots must be pairwise distinct and exactly {0, ..., count-1}.
void ExpectExactCover(const Slots& slots, unsigned count, const std::string& what) {
  // SCOPED_TRACE tags every failure raised inside this helper with the row name, so a failure in
  // the shared helper still shows which row kind broke.
  SCOPED_TRACE(what);
  // Size must equal the row length first; combined with every slot being in range and hit exactly
  // once, this makes the list a permutation of 0..count-1. ASSERT_EQ in a void helper returns only
  // from the helper, so the calling test goes on with its next case.
  ASSERT_EQ(slots.size(), count);
  // hits counts how often each slot appears. A duplicate shows up twice: for count 3 and slots {0,
  // 0, 2}, hits becomes {2, 0, 1}, which fails for slot 0 (twice) and slot 1 (missing).
  std::vector<int> hits(count, 0);
  for (unsigned s : slots) {
    // The range check must come before the increment; without it an out-of-row slot would index
    // past the end of hits.
    ASSERT_LT(s, count) << "slot out of row";
    ++hits[s];
  }
  // Every slot of the row must be hit exactly once; zero means a gap and two means a collision.
  for (unsigned k = 0; k < count; ++k) EXPECT_EQ(hits[k], 1) << "slot " << k;
}

// Slots listed in layout order must run 0, 1, 2, ... without gaps.
void ExpectConsecutive(const Slots& slots, const std::string& what) {
  SCOPED_TRACE(what);
  // Only value-equals-position is checked, not length, so an empty list passes; the tests pair
  // this helper with ExpectExactCover to pin the length too.
  for (unsigned k = 0; k < slots.size(); ++k) EXPECT_EQ(slots[k], k) << "entry " << k;
}

// The value every count rule returns for a kind it does not know, or for a row the kind does not
// have; it is checked equal to gVemoNoShort below.
constexpr unsigned short kNoCount = 0xFFFF;
// Largest n-gon side count the loops walk. For 25 sides the inner origin sits at 250 and the row
// has 251 slots, so every slot still fits in one byte; 26 sides would put the origin at 260.
constexpr unsigned short kMaxSides = 25;

// ---------------------------------------------------------------------------------------------
// Types and compile-time use

// The hot loops use slot numbers as constants, and the widths are part of the row layout.
static_assert(std::is_empty_v<VemoElmObjInfo>);
// The info type has no data and copies trivially.
static_assert(std::is_trivially_copy_assignable_v<VemoElmObjInfo>);
// Slot accessors return unsigned char, so a slot number is one byte; the wrap tests below show
// that values past 255 are taken mod 256.
static_assert(std::is_same_v<decltype(VemoElmObjInfo_EdgeOuter::Ext_End_Pos()), unsigned char>);
static_assert(
    std::is_same_v<decltype(VemoElmObjInfo_EdgeAxis::Ext_All_Crease_Right()), unsigned char>);
static_assert(
    std::is_same_v<decltype(VemoElmObjInfo_EdgeQzTmp::Std_Crease_Right()), unsigned char>);
static_assert(
    std::is_same_v<decltype(VemoElmObjInfo_SurfaceParam::NPoly_RadRight(0, 3)), unsigned char>);
static_assert(
    std::is_same_v<decltype(VemoElmObjInfo_SurfaceInner::NPoly_Origin_Pos(3)), unsigned char>);
static_assert(
    std::is_same_v<decltype(VemoElmObjInfo_NonStdSurfacePos::NPoly_Origin(3)), unsigned char>);
static_assert(std::is_same_v<decltype(VemoElmObjInfo_OverlayType::PairUV_TmpV1()), unsigned char>);
// Frame and scratch numbers of non-standard surfaces are unsigned short, so unlike the byte slots
// they do not wrap at 256.
static_assert(
    std::is_same_v<decltype(VemoElmObjInfo_NonStdSurfaceAxis::AxisNo_NPoly(0)), unsigned short>);
static_assert(std::is_same_v<decltype(VemoElmObjInfo_NonStdSurfaceAxis::AxisNo_PairNPolyUV_V()),
                             unsigned short>);
static_assert(
    std::is_same_v<decltype(VemoElmObjInfo_NonStdSurfaceQzTmp::QzNo_NPoly_End(0)), unsigned short>);
static_assert(std::is_same_v<decltype(VemoElmObjInfo_NonStdSurfaceQzTmp::QzNo_PairNPolyU_Left()),
                             unsigned short>);
// Row lengths are unsigned short, which is why a 26-gon's 261 inner slots can be counted even
// though its slot numbers wrap.
static_assert(std::is_same_v<decltype(Count::NumInner(0, 0)), unsigned short>);
// Because static_assert can use them, these accessors and count rules are compile-time constants.
static_assert(VemoElmObjInfo_SurfaceInner::NPoly_Origin_Pos(25) == 250);
// 10 * 25 + 1 = 251: five rim and five radial stations per side, plus the origin.
static_assert(Count::NumInner(SK::NPolygon, 25) == 251);
// An extended crease edge has three pieces (Start, End, All) with two frames each: 3 * 2 = 6.
static_assert(Count::NumEdgeAxis(EK::Ext, false) == 6);
// Ties the local loop bound to the library's own limit, so the tests follow that limit if it
// changes.
static_assert(Count::MaxNPolySides == kMaxSides);

// Pins the numeric value of each kind constant; the count rules switch on these numbers, and
// renumbering would be caught here.
TEST(VemoElmObjInfoKind, NumbersAreTheStoredKindBytes) {
  EXPECT_EQ(EK::Std, 0);
  EXPECT_EQ(EK::Ext, 1);
  EXPECT_EQ(SK::Standard, 0);
  EXPECT_EQ(SK::NPolygon, 1);
  EXPECT_EQ(SK::PairNPolyU, 2);
  EXPECT_EQ(SK::PairNPolyV, 3);
  EXPECT_EQ(SK::PairNPolyUV, 4);
}

// ---------------------------------------------------------------------------------------------
// Row-length rules

TEST(VemoElmObjInfoSlotCount, EdgeCountsByKind) {
  // One row of expected counts per edge kind: outer points, frames when smooth or open, and frames
  // for a crease.
  struct Case {
    unsigned char kind;
    unsigned short outer, axisSmoothOrOpen, axisCrease;
  };
  // A standard edge has 2 outer points and 1 or 2 frames. An extended edge has 5 outer points and
  // 3 pieces, each with 1 frame, or 2 frames when creased.
  const Case cases[] = {
      {EK::Std, 2, 1, 2},
      {EK::Ext, 5, 3, 6},
  };
  for (const Case& c : cases) {
    // The int cast makes the kind print as a number instead of a raw character.
    SCOPED_TRACE(int(c.kind));
    EXPECT_EQ(Count::NumOuter(c.kind), c.outer);
    EXPECT_EQ(Count::NumEdgeAxis(c.kind, true), c.axisSmoothOrOpen);
    EXPECT_EQ(Count::NumEdgeAxis(c.kind, false), c.axisCrease);
  }
}

// Tests the four-argument overload, which works out the smooth-or-open flag itself from the two
// side surface numbers.
TEST(VemoElmObjInfoSlotCount, EdgeFramesFromRecordFields) {
  // Surface 0 is a real surface; only gVemoNoElement marks a missing side.
  struct Case {
    bool isSmooth;
    // side0 and side1 are surface numbers, and gVemoNoElement stands for no surface on that side.
    unsigned long side0, side1;
    unsigned short std, ext;
  };
  // Only a crease with real surfaces on both sides doubles the frames; smoothness or any open side
  // gives one frame per piece. Surface 0 counts as real, and the 0xFFFFFFFE case shows that only
  // the exact gVemoNoElement value opens a side, not any large number.
  const Case cases[] = {
      {false, 0, 1, 2, 6},                            // crease between two surfaces
      {true, 0, 1, 1, 3},                             // smooth
      {false, 5, gVemoNoElement, 1, 3},               // crease, side 1 open
      {false, gVemoNoElement, 5, 1, 3},               // crease, side 0 open
      {false, gVemoNoElement, gVemoNoElement, 1, 3},  // no surface at all
      {true, 7, gVemoNoElement, 1, 3},                // smooth and open
      {false, 0xFFFFFFFEUL, 0, 2, 6},                 // largest real surface number
  };
  for (const Case& c : cases) {
    // testing::Message gathers the three fields into one trace line, so a failing case can be
    // named.
    SCOPED_TRACE(testing::Message() << c.isSmooth << " " << c.side0 << " " << c.side1);
    // The same fields are checked against both edge kinds: std gets 1 or 2 frames, ext gets 3 or
    // 6.
    EXPECT_EQ(Count::NumEdgeAxis(EK::Std, c.isSmooth, c.side0, c.side1), c.std);
    EXPECT_EQ(Count::NumEdgeAxis(EK::Ext, c.isSmooth, c.side0, c.side1), c.ext);
  }
}

// For every kind except NPolygon the row lengths are fixed, and the side count argument must have
// no effect.
TEST(VemoElmObjInfoSlotCount, FixedSurfaceKindsIgnoreCornerCount) {
  struct Case {
    unsigned char kind;
    unsigned short inner, param, nonStdAxis, extPos;
  };
  // Standard has no non-standard rows, so its frame and extension-position rules give kNoCount.
  // Param rows hold four slots per piece: 3 pieces give 12 and 5 pieces give 20. The UV kind
  // doubles the per-direction frames and positions.
  const Case cases[] = {
      {SK::Standard, 8, 4, kNoCount, kNoCount},
      {SK::PairNPolyU, 22, 12, 1, 2},
      {SK::PairNPolyV, 22, 12, 1, 2},
      {SK::PairNPolyUV, 36, 20, 2, 4},
  };
  // The side counts span zero, the four-sided value, the byte limit on both sides (25, 26) and the
  // largest unsigned short.
  const unsigned short ns[] = {0, 1, 3, 4, 5, 25, 26, 0xFFFF};
  for (const Case& c : cases) {
    for (unsigned short n : ns) {
      SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " n " << n);
      EXPECT_EQ(Count::NumInner(c.kind, n), c.inner);
      EXPECT_EQ(Count::NumParam(c.kind, n), c.param);
      EXPECT_EQ(Count::NumNonStdAxis(c.kind, n), c.nonStdAxis);
      EXPECT_EQ(Count::NumExtPos(c.kind, n), c.extPos);
    }
  }
}

// n-gon rows grow with the side count. For n = 4: 41 inner, 16 param, 4 frames and 9 extension
// positions.
TEST(VemoElmObjInfoSlotCount, NPolygonCountsFollowSideCount) {
  for (unsigned n = 1; n <= kMaxSides; ++n) {
    SCOPED_TRACE(n);
    const auto ns = static_cast<unsigned short>(n);
    // Ten inner slots per side plus one for the origin.
    EXPECT_EQ(Count::NumInner(SK::NPolygon, ns), 10 * n + 1);
    EXPECT_EQ(Count::NumParam(SK::NPolygon, ns), 4 * n);
    EXPECT_EQ(Count::NumNonStdAxis(SK::NPolygon, ns), n);
    EXPECT_EQ(Count::NumExtPos(SK::NPolygon, ns), 2 * n + 1);
  }
}

// n = 26 gives 261 inner slots, which needs more than one byte. The large arguments show that the
// count rules do not truncate.
TEST(VemoElmObjInfoSlotCount, CountsAreSixteenBitBeyondTheByteLimit) {
  // The slot numbers of a 26-gon wrap, but its row lengths do not.
  EXPECT_EQ(Count::NumInner(SK::NPolygon, 26), 261);
  // 4 * 100 = 400 params, past the byte range.
  EXPECT_EQ(Count::NumParam(SK::NPolygon, 100), 400);
  EXPECT_EQ(Count::NumNonStdAxis(SK::NPolygon, 300), 300);
  EXPECT_EQ(Count::NumExtPos(SK::NPolygon, 200), 401);
}

// Edge kinds stop at Ext (1), so every byte from 2 up is unknown. Surface kinds stop at
// PairNPolyUV (4), so every byte from 5 up is unknown.
TEST(VemoElmObjInfoSlotCount, UnknownKindGivesNoCountFromEveryRule) {
  EXPECT_EQ(gVemoNoShort, kNoCount);
  // All three edge rules return kNoCount for an unknown kind, whatever the flags.
  for (unsigned kind = 2; kind <= 255; ++kind) {
    SCOPED_TRACE(kind);
    const auto k = static_cast<unsigned char>(kind);
    EXPECT_EQ(Count::NumOuter(k), kNoCount);
    EXPECT_EQ(Count::NumEdgeAxis(k, true), kNoCount);
    EXPECT_EQ(Count::NumEdgeAxis(k, false), kNoCount);
    // The side-based overload also gives kNoCount for an unknown kind, even when the sides alone
    // would give one frame.
    EXPECT_EQ(Count::NumEdgeAxis(k, false, 0, gVemoNoElement), kNoCount);
  }
  const unsigned short ns[] = {0, 3, 4, 25};
  // Unknown surface kinds give kNoCount for every side count, including the normal four.
  for (unsigned kind = 5; kind <= 255; ++kind) {
    for (unsigned short n : ns) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " n " << n);
      const auto k = static_cast<unsigned char>(kind);
      EXPECT_EQ(Count::NumInner(k, n), kNoCount);
      EXPECT_EQ(Count::NumParam(k, n), kNoCount);
      EXPECT_EQ(Count::NumNonStdAxis(k, n), kNoCount);
      EXPECT_EQ(Count::NumExtPos(k, n), kNoCount);
    }
  }
}

// IsNonStdSurface is true for every byte except Standard, unknown kinds 5..255 included.
TEST(VemoElmObjInfoSlotCount, NonStdRowsAreNumberedAmongNonStdSurfacesOnly) {
  for (unsigned kind = 0; kind <= 255; ++kind)
    EXPECT_EQ(Count::IsNonStdSurface(static_cast<unsigned char>(kind)), kind != SK::Standard)
        << kind;

  // Surfaces 0 and 2 are n-gons, surface 1 a quad: the n-gons own non-standard rows 0 and 1.
  const unsigned char kinds[] = {SK::NPolygon, SK::Standard, SK::NPolygon};
  // rowOf maps a surface to its non-standard row, or ~0u when it has none. next is a running
  // counter handed out in surface order, so quads leave no gaps in the non-standard numbering.
  std::vector<unsigned> rowOf;
  unsigned next = 0;
  // The counter advances only for non-standard surfaces.
  for (unsigned char k : kinds) rowOf.push_back(Count::IsNonStdSurface(k) ? next++ : ~0u);
  // Two n-gons among three surfaces use exactly two non-standard rows.
  EXPECT_EQ(next, 2u);
  EXPECT_EQ(rowOf[0], 0u);
  EXPECT_EQ(rowOf[1], ~0u);
  EXPECT_EQ(rowOf[2], 1u);
}

// ---------------------------------------------------------------------------------------------
// Edge rows

TEST(VemoElmObjInfoEdgeSlots, OuterPointsFillTheRowInOrder) {
  using O = VemoElmObjInfo_EdgeOuter;
  // Standard edge outer row: start at 0, end at 1.
  const Slots std = {O::Std_Start_Pos(), O::Std_End_Pos()};
  const Slots ext = {O::Ext_Start_Pos(), O::Ext_StartMid_Pos(), O::Ext_Center_Pos(),
                     O::Ext_EndMid_Pos(), O::Ext_End_Pos()};
  // ExpectConsecutive pins the order, and ExpectExactCover pins the row length against the count
  // rule.
  ExpectConsecutive(std, "standard");
  ExpectExactCover(std, Count::NumOuter(EK::Std), "standard");
  ExpectConsecutive(ext, "extended");
  ExpectExactCover(ext, Count::NumOuter(EK::Ext), "extended");
}

TEST(VemoElmObjInfoEdgeSlots, FramesFillTheRow) {
  using A = VemoElmObjInfo_EdgeAxis;
  using Q = VemoElmObjInfo_EdgeQzTmp;
  // Pieces of an extended edge are Start 0, End 1, All 2; a crease gives piece p the frames
  // 2p (Left) and 2p+1 (Right).
  struct Case {
    // Fields: the trace label, the edge kind, the smooth-or-open flag passed to the count rule,
    // the slots under test and the values they must have.
    const char* what;
    unsigned char kind;
    bool smoothOrOpen;
    Slots slots, reference;
  };
  // The reference lists are written out independently of the accessors, so a renumbered accessor
  // fails the equality check even when the row is still covered.
  const Case cases[] = {
      {"std non-crease", EK::Std, true, {A::Std_NonCrease()}, {0}},
      {"std crease", EK::Std, false, {A::Std_Crease_Left(), A::Std_Crease_Right()}, {0, 1}},
      {"ext non-crease",
       EK::Ext,
       true,
       {A::Ext_Start_NonCrease(), A::Ext_End_NonCrease(), A::Ext_All_NonCrease()},
       {0, 1, 2}},
      {"ext crease",
       EK::Ext,
       false,
       {A::Ext_Start_Crease_Left(), A::Ext_Start_Crease_Right(), A::Ext_End_Crease_Left(),
        A::Ext_End_Crease_Right(), A::Ext_All_Crease_Left(), A::Ext_All_Crease_Right()},
       {2 * 0 + 0, 2 * 0 + 1, 2 * 1 + 0, 2 * 1 + 1, 2 * 2 + 0, 2 * 2 + 1}},
      // The scratch rows are numbered as for a crease edge whatever the smoothness.
      {"std scratch", EK::Std, false, {Q::Std_Crease_Left(), Q::Std_Crease_Right()}, {0, 1}},
      {"ext scratch",
       EK::Ext,
       false,
       {Q::Ext_Start_Crease_Left(), Q::Ext_Start_Crease_Right(), Q::Ext_End_Crease_Left(),
        Q::Ext_End_Crease_Right(), Q::Ext_All_Crease_Left(), Q::Ext_All_Crease_Right()},
       {0, 1, 2, 3, 4, 5}},
  };
  // Each case is checked against its literal reference values and then against the row length for
  // its kind and flag.
  for (const Case& c : cases) {
    // Vector equality compares order as well as values.
    EXPECT_EQ(c.slots, c.reference) << c.what;
    // Scratch cases pass false as the flag, so they are held to the crease length (2 or 6)
    // whatever the edge's real smoothness.
    ExpectExactCover(c.slots, Count::NumEdgeAxis(c.kind, c.smoothOrOpen), c.what);
  }
}

// Each scratch slot must equal the matching crease frame slot, so one index works for both a
// crease frame and its scratch row.
TEST(VemoElmObjInfoEdgeSlots, ScratchRowsMatchCreaseFrames) {
  using A = VemoElmObjInfo_EdgeAxis;
  using Q = VemoElmObjInfo_EdgeQzTmp;
  // Standard edge: left 0, right 1 in both rows.
  EXPECT_EQ(Q::Std_Crease_Left(), A::Std_Crease_Left());
  EXPECT_EQ(Q::Std_Crease_Right(), A::Std_Crease_Right());
  EXPECT_EQ(Q::Ext_Start_Crease_Left(), A::Ext_Start_Crease_Left());
  EXPECT_EQ(Q::Ext_Start_Crease_Right(), A::Ext_Start_Crease_Right());
  EXPECT_EQ(Q::Ext_End_Crease_Left(), A::Ext_End_Crease_Left());
  EXPECT_EQ(Q::Ext_End_Crease_Right(), A::Ext_End_Crease_Right());
  EXPECT_EQ(Q::Ext_All_Crease_Left(), A::Ext_All_Crease_Left());
  EXPECT_EQ(Q::Ext_All_Crease_Right(), A::Ext_All_Crease_Right());
}

// Worked row lengths for concrete side numbers.
TEST(VemoElmObjInfoEdgeSlots, EdgeCases) {
  // A standard crease edge open on side 1 has one frame; with surfaces on both sides, two.
  EXPECT_EQ(Count::NumEdgeAxis(EK::Std, false, 4, gVemoNoElement), 1);
  EXPECT_EQ(Count::NumEdgeAxis(EK::Std, false, 4, 9), 2);
  // An extended smooth edge has three frames (Start, End, All) and five outer points.
  EXPECT_EQ(Count::NumEdgeAxis(EK::Ext, true, 4, 9), 3);
  EXPECT_EQ(Count::NumOuter(EK::Ext), 5);
  // The last non-crease slot plus one is the row length: 2 + 1 = 3.
  EXPECT_EQ(VemoElmObjInfo_EdgeAxis::Ext_All_NonCrease() + 1u, Count::NumEdgeAxis(EK::Ext, true));
}

// ---------------------------------------------------------------------------------------------
// Surface-parameter rows

TEST(VemoElmObjInfoSurfaceParam, FourSidedPiecesFillTheRow) {
  using P = VemoElmObjInfo_SurfaceParam;
  // Each piece lists Bottom, Right, Top, Left; piece p side s is slot 4p + s.
  using Piece = std::vector<unsigned>;
  // Fields: the trace label, the surface kind and its pieces in layout order.
  struct Case {
    const char* what;
    unsigned char kind;
    std::vector<Piece> pieces;
  };
  // Standard has one piece; PairU and PairV have Start, End and All; PairUV has U Start, U End, V
  // Start, V End and All.
  const Case cases[] = {
      {"standard", SK::Standard, {{P::Std_Bottom(), P::Std_Right(), P::Std_Top(), P::Std_Left()}}},
      {"pair U",
       SK::PairNPolyU,
       {{P::PairU_Start_Bottom(), P::PairU_Start_Right(), P::PairU_Start_Top(),
         P::PairU_Start_Left()},
        {P::PairU_End_Bottom(), P::PairU_End_Right(), P::PairU_End_Top(), P::PairU_End_Left()},
        {P::PairU_All_Bottom(), P::PairU_All_Right(), P::PairU_All_Top(), P::PairU_All_Left()}}},
      {"pair V",
       SK::PairNPolyV,
       {{P::PairV_Start_Bottom(), P::PairV_Start_Right(), P::PairV_Start_Top(),
         P::PairV_Start_Left()},
        {P::PairV_End_Bottom(), P::PairV_End_Right(), P::PairV_End_Top(), P::PairV_End_Left()},
        {P::PairV_All_Bottom(), P::PairV_All_Right(), P::PairV_All_Top(), P::PairV_All_Left()}}},
      {"pair UV",
       SK::PairNPolyUV,
       {{P::PairUV_U_Start_Bottom(), P::PairUV_U_Start_Right(), P::PairUV_U_Start_Top(),
         P::PairUV_U_Start_Left()},
        {P::PairUV_U_End_Bottom(), P::PairUV_U_End_Right(), P::PairUV_U_End_Top(),
         P::PairUV_U_End_Left()},
        {P::PairUV_V_Start_Bottom(), P::PairUV_V_Start_Right(), P::PairUV_V_Start_Top(),
         P::PairUV_V_Start_Left()},
        {P::PairUV_V_End_Bottom(), P::PairUV_V_End_Right(), P::PairUV_V_End_Top(),
         P::PairUV_V_End_Left()},
        {P::PairUV_All_Bottom(), P::PairUV_All_Right(), P::PairUV_All_Top(),
         P::PairUV_All_Left()}}},
  };
  // Each case collects all its slots and checks them against the kind's param row length.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Slots all;
    // Worked example: pair U End Left is piece 1, side 3, so its slot is 4 * 1 + 3 = 7.
    for (unsigned p = 0; p < c.pieces.size(); ++p) {
      // ASSERT_EQ in the test body ends the whole test, skipping any remaining cases, when a piece
      // does not list exactly four sides.
      ASSERT_EQ(c.pieces[p].size(), 4u);
      for (unsigned s = 0; s < 4; ++s) EXPECT_EQ(c.pieces[p][s], 4 * p + s) << p << "/" << s;
      all.insert(all.end(), c.pieces[p].begin(), c.pieces[p].end());
    }
    // The side count 4 is passed but ignored, since fixed kinds do not depend on it.
    ExpectExactCover(all, Count::NumParam(c.kind, 4), c.what);
  }
}

// A param slot divided by four gives its piece index, and that index must equal the sub-type code
// of the same piece.
TEST(VemoElmObjInfoSurfaceParam, PairPiecesAreNumberedAsTheirSubTypes) {
  using P = VemoElmObjInfo_SurfaceParam;
  using T = VemoElmObjInfo_OverlayType;
  struct Case {
    unsigned paramSlot, subType;
  };
  const Case cases[] = {
      {P::PairU_Start_Bottom(), T::PairU_Left()},
      {P::PairU_End_Bottom(), T::PairU_Right()},
      {P::PairU_All_Bottom(), T::PairU_All()},
      {P::PairV_Start_Bottom(), T::PairV_Bottom()},
      {P::PairV_End_Bottom(), T::PairV_Top()},
      {P::PairV_All_Bottom(), T::PairV_All()},
      {P::PairUV_U_Start_Bottom(), T::PairUV_U_Left()},
      {P::PairUV_U_End_Bottom(), T::PairUV_U_Right()},
      {P::PairUV_V_Start_Bottom(), T::PairUV_V_Bottom()},
      {P::PairUV_V_End_Bottom(), T::PairUV_V_Top()},
      {P::PairUV_All_Bottom(), T::PairUV_All()},
  };
  // Example: PairUV_V_End_Bottom is 12, and 12 / 4 = 3 must equal PairUV_V_Top.
  for (const Case& c : cases) EXPECT_EQ(c.paramSlot / 4, c.subType) << c.paramSlot;
}

// Each side i of an n-gon has a sub-quad with two rim params and two radial params, 4n slots in
// all.
TEST(VemoElmObjInfoSurfaceParam, NPolygonSubQuadsFillTheRow) {
  using P = VemoElmObjInfo_SurfaceParam;
  for (unsigned n = 1; n <= kMaxSides; ++n) {
    SCOPED_TRACE(n);
    const auto ns = static_cast<unsigned short>(n);
    Slots all;
    for (unsigned i = 0; i < n; ++i) {
      const auto is = static_cast<unsigned short>(i);
      // Rim pair among the first 2n slots, radial pair among the last 2n.
      EXPECT_EQ(P::NPoly_RimLeft(is, ns), 2 * i);
      EXPECT_EQ(P::NPoly_RimRight(is, ns), 2 * i + 1);
      EXPECT_EQ(P::NPoly_RadLeft(is, ns), 2 * n + 2 * i);
      EXPECT_EQ(P::NPoly_RadRight(is, ns), 2 * n + 2 * i + 1);
      // The initializer-list insert appends all four slots of side i, to be checked for cover
      // after the loop.
      all.insert(all.end(), {P::NPoly_RimLeft(is, ns), P::NPoly_RimRight(is, ns),
                             P::NPoly_RadLeft(is, ns), P::NPoly_RadRight(is, ns)});
    }
    // With every side collected, the four formulas must together fill 0..4n-1 once each.
    ExpectExactCover(all, Count::NumParam(SK::NPolygon, ns), "n-gon parameters");
  }
}

// Past the byte limit the formulas still hold, but the results are taken mod 256 because the
// return type is unsigned char.
TEST(VemoElmObjInfoSurfaceParam, NPolygonSlotsWrapAtOneByte) {
  using P = VemoElmObjInfo_SurfaceParam;
  const unsigned short is[] = {0, 99, 127, 128, 200};
  const unsigned short ns[] = {26, 64, 100, 300};
  for (unsigned short i : is) {
    for (unsigned short n : ns) {
      SCOPED_TRACE(testing::Message() << i << " of " << n);
      // Example: i = 128 gives rim left 256 % 256 = 0, colliding with i = 0; i = 200 with n = 100
      // gives radial left 600 % 256 = 88.
      EXPECT_EQ(P::NPoly_RimLeft(i, n), (2u * i) % 256);
      EXPECT_EQ(P::NPoly_RimRight(i, n), (2u * i + 1) % 256);
      EXPECT_EQ(P::NPoly_RadLeft(i, n), (2u * (i + n)) % 256);
      EXPECT_EQ(P::NPoly_RadRight(i, n), (2u * (i + n) + 1) % 256);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Inner rows

TEST(VemoElmObjInfoSurfaceInner, StandardSidesFillTheRow) {
  using I = VemoElmObjInfo_SurfaceInner;
  // Side s (Bottom 0, Right 1, Top 2, Left 3): Start 2s, End 2s+1.
  const unsigned sides[4][2] = {{I::Std_BottomStart_Vec(), I::Std_BottomEnd_Vec()},
                                {I::Std_RightStart_Vec(), I::Std_RightEnd_Vec()},
                                {I::Std_TopStart_Vec(), I::Std_TopEnd_Vec()},
                                {I::Std_LeftStart_Vec(), I::Std_LeftEnd_Vec()}};
  // Collects the eight standard slots for the cover check.
  Slots all;
  for (unsigned s = 0; s < 4; ++s) {
    // Example: Top (s = 2) starts at 4 and ends at 5.
    EXPECT_EQ(sides[s][0], 2 * s) << s;
    EXPECT_EQ(sides[s][1], 2 * s + 1) << s;
    all.insert(all.end(), {sides[s][0], sides[s][1]});
  }
  // The side count is ignored for Standard; the row has 8 slots.
  ExpectExactCover(all, Count::NumInner(SK::Standard, 4), "standard inner");
}

TEST(VemoElmObjInfoSurfaceInner, PairRowsFillTheRowInOrder) {
  using I = VemoElmObjInfo_SurfaceInner;
  // Fields: the trace label, the surface kind and its slots in layout order.
  struct Case {
    const char* what;
    unsigned char kind;
    Slots slots;  // in layout order
  };
  // Each pair row lists the full side with five stations, then the other sides, then overlay and
  // reaf vectors. PairUV has no overlay block, so its U half has 18 slots and its V half 18,
  // making 36.
  const Case cases[] = {
      {"pair U",
       SK::PairNPolyU,
       {I::PairU_BottomStart_Vec(),        I::PairU_BottomStartMid_Vec(),
        I::PairU_BottomCenter_Pos(),       I::PairU_BottomEndMid_Vec(),
        I::PairU_BottomEnd_Vec(),          I::PairU_RightStart_Vec(),
        I::PairU_RightEnd_Vec(),           I::PairU_TopStart_Vec(),
        I::PairU_TopStartMid_Vec(),        I::PairU_TopCenter_Pos(),
        I::PairU_TopEndMid_Vec(),          I::PairU_TopEnd_Vec(),
        I::PairU_LeftStart_Vec(),          I::PairU_LeftEnd_Vec(),
        I::PairU_OverlayBottomStart_Vec(), I::PairU_OverlayBottomEnd_Vec(),
        I::PairU_OverlayTopStart_Vec(),    I::PairU_OverlayTopEnd_Vec(),
        I::PairU_ReafBottomStart_Vec(),    I::PairU_ReafBottomEnd_Vec(),
        I::PairU_ReafTopStart_Vec(),       I::PairU_ReafTopEnd_Vec()}},
      {"pair V", SK::PairNPolyV, {I::PairV_BottomStart_Vec(),
                                  I::PairV_BottomEnd_Vec(),
                                  I::PairV_RightStart_Vec(),
                                  I::PairV_RightStartMid_Vec(),
                                  I::PairV_RightCenter_Pos(),
                                  I::PairV_RightEndMid_Vec(),
                                  I::PairV_RightEnd_Vec(),
                                  I::PairV_TopStart_Vec(),
                                  I::PairV_TopEnd_Vec(),
                                  I::PairV_LeftStart_Vec(),
                                  I::PairV_LeftStartMid_Vec(),
                                  I::PairV_LeftCenter_Pos(),
                                  I::PairV_LeftEndMid_Vec(),
                                  I::PairV_LeftEnd_Vec(),
                                  I::PairV_OverlayRightStart_Vec(),
                                  I::PairV_OverlayRightEnd_Vec(),
                                  I::PairV_OverlayLeftStart_Vec(),
                                  I::PairV_OverlayLeftEnd_Vec(),
                                  I::PairV_ReafRightStart_Vec(),
                                  I::PairV_ReafRightEnd_Vec(),
                                  I::PairV_ReafLeftStart_Vec(),
                                  I::PairV_ReafLeftEnd_Vec()}},
      {"pair UV",
       SK::PairNPolyUV,
       {I::PairUV_U_BottomStart_Vec(),     I::PairUV_U_BottomStartMid_Vec(),
        I::PairUV_U_BottomCenter_Pos(),    I::PairUV_U_BottomEndMid_Vec(),
        I::PairUV_U_BottomEnd_Vec(),       I::PairUV_U_RightStart_Vec(),
        I::PairUV_U_RightEnd_Vec(),        I::PairUV_U_TopStart_Vec(),
        I::PairUV_U_TopStartMid_Vec(),     I::PairUV_U_TopCenter_Pos(),
        I::PairUV_U_TopEndMid_Vec(),       I::PairUV_U_TopEnd_Vec(),
        I::PairUV_U_LeftStart_Vec(),       I::PairUV_U_LeftEnd_Vec(),
        I::PairUV_U_ReafBottomStart_Vec(), I::PairUV_U_ReafBottomEnd_Vec(),
        I::PairUV_U_ReafTopStart_Vec(),    I::PairUV_U_ReafTopEnd_Vec(),
        I::PairUV_V_BottomStart_Vec(),     I::PairUV_V_BottomEnd_Vec(),
        I::PairUV_V_RightStart_Vec(),      I::PairUV_V_RightStartMid_Vec(),
        I::PairUV_V_RightCenter_Pos(),     I::PairUV_V_RightEndMid_Vec(),
        I::PairUV_V_RightEnd_Vec(),        I::PairUV_V_TopStart_Vec(),
        I::PairUV_V_TopEnd_Vec(),          I::PairUV_V_LeftStart_Vec(),
        I::PairUV_V_LeftStartMid_Vec(),    I::PairUV_V_LeftCenter_Pos(),
        I::PairUV_V_LeftEndMid_Vec(),      I::PairUV_V_LeftEnd_Vec(),
        I::PairUV_V_ReafRightStart_Vec(),  I::PairUV_V_ReafRightEnd_Vec(),
        I::PairUV_V_ReafLeftStart_Vec(),   I::PairUV_V_ReafLeftEnd_Vec()}},
  };
  // Both helpers are run, so each list must be in layout order and also match the count rule's
  // length.
  for (const Case& c : cases) {
    // Order alone would pass a list that is too short; the cover check below catches that.
    ExpectConsecutive(c.slots, c.what);
    // The side count 4 is ignored for pair kinds.
    ExpectExactCover(c.slots, Count::NumInner(c.kind, 4), c.what);
  }
}

// An n-gon inner row is n rim groups, then n radial groups, of five slots each, then the origin.
TEST(VemoElmObjInfoSurfaceInner, NPolygonRowFillsTheRow) {
  using I = VemoElmObjInfo_SurfaceInner;
  for (unsigned n = 1; n <= kMaxSides; ++n) {
    SCOPED_TRACE(n);
    const auto ns = static_cast<unsigned short>(n);
    Slots all;
    for (unsigned i = 0; i < n; ++i) {
      const auto is = static_cast<unsigned short>(i);
      // Rim group i at 5i, radial group i at 5(n+i), each five stations in order.
      const Slots rim = {I::NPoly_RimLeft_Vec(is, ns), I::NPoly_RimLeftMid_Vec(is, ns),
                         I::NPoly_RimCenter_Pos(is, ns), I::NPoly_RimRightMid_Vec(is, ns),
                         I::NPoly_RimRight_Vec(is, ns)};
      // Radial order is LeftOut, RightOut, LeftIn, MidIn, RightIn, unlike the rim's left-to-right
      // order.
      const Slots rad = {I::NPoly_RadLeftOut_Vec(is, ns), I::NPoly_RadRightOut_Vec(is, ns),
                         I::NPoly_RadLeftIn_Vec(is, ns), I::NPoly_RadMidIn_Pos(is, ns),
                         I::NPoly_RadRightIn_Vec(is, ns)};
      for (unsigned k = 0; k < 5; ++k) {
        // For n = 3 and i = 2: rim slots 10..14 and radial slots 25..29; the origin is 30 and the
        // row has 31 slots.
        EXPECT_EQ(rim[k], 5 * i + k) << "rim " << i << "/" << k;
        EXPECT_EQ(rad[k], 5 * (n + i) + k) << "radial " << i << "/" << k;
      }
      all.insert(all.end(), rim.begin(), rim.end());
      all.insert(all.end(), rad.begin(), rad.end());
    }
    // The origin comes right after the last radial group at 10n.
    EXPECT_EQ(I::NPoly_Origin_Pos(ns), 10 * n);
    all.push_back(I::NPoly_Origin_Pos(ns));
    ExpectExactCover(all, Count::NumInner(SK::NPolygon, ns), "n-gon inner");
  }
}

TEST(VemoElmObjInfoSurfaceInner, LargestNPolygon) {
  using I = VemoElmObjInfo_SurfaceInner;
  EXPECT_EQ(Count::NumInner(SK::NPolygon, 25), 251);
  EXPECT_EQ(I::NPoly_Origin_Pos(25), 250);
  // 5 * (25 + 24) + 4 = 249, the slot just below the origin.
  EXPECT_EQ(I::NPoly_RadRightIn_Vec(24, 25), 249);  // last radial slot sits below the origin
  // The last rim slot is 5 * 24 + 4 = 124, just before the first radial group at 125.
  EXPECT_EQ(I::NPoly_RimRight_Vec(24, 25), 124);
}

// The 26-gon origin 260 is taken mod 256, giving 4.
TEST(VemoElmObjInfoSurfaceInner, NPolygonSlotsWrapAtOneByte) {
  using I = VemoElmObjInfo_SurfaceInner;
  EXPECT_EQ(I::NPoly_Origin_Pos(26), 260 % 256);
  const unsigned short is[] = {0, 25, 51, 52, 200};
  const unsigned short ns[] = {26, 30, 51, 300};
  for (unsigned short i : is) {
    for (unsigned short n : ns) {
      SCOPED_TRACE(testing::Message() << i << " of " << n);
      // Example: i = 52 gives 260 % 256 = 4; i = 200 with n = 300 gives radial left 5 * 500 =
      // 2500, and 2500 % 256 = 196.
      EXPECT_EQ(I::NPoly_RimLeft_Vec(i, n), (5u * i) % 256);
      EXPECT_EQ(I::NPoly_RimRight_Vec(i, n), (5u * i + 4) % 256);
      EXPECT_EQ(I::NPoly_RadLeftOut_Vec(i, n), (5u * (i + n)) % 256);
      EXPECT_EQ(I::NPoly_RadRightIn_Vec(i, n), (5u * (i + n) + 4) % 256);
      // The origin depends only on n, so this check repeats for each i with the same value.
      EXPECT_EQ(I::NPoly_Origin_Pos(n), (10u * n) % 256);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Non-standard surface rows

TEST(VemoElmObjInfoNonStdSurface, FramesAndScratchRowsFillTheirRows) {
  using A = VemoElmObjInfo_NonStdSurfaceAxis;
  using Q = VemoElmObjInfo_NonStdSurfaceQzTmp;
  // Two scratch rows per frame: frame f owns 2f and 2f+1.
  struct Case {
    // Fields: the trace label, the kind, its frame slots and the two scratch slots of each frame.
    const char* what;
    unsigned char kind;
    Slots frames;
    std::vector<Slots> scratchPerFrame;
  };
  // Pair U and V have one frame each, and pair UV has one per direction.
  const Case cases[] = {
      {"pair U",
       SK::PairNPolyU,
       {A::AxisNo_PairNPolyU()},
       {{Q::QzNo_PairNPolyU_Left(), Q::QzNo_PairNPolyU_Right()}}},
      {"pair V",
       SK::PairNPolyV,
       {A::AxisNo_PairNPolyV()},
       {{Q::QzNo_PairNPolyV_Bottom(), Q::QzNo_PairNPolyV_Top()}}},
      {"pair UV",
       SK::PairNPolyUV,
       {A::AxisNo_PairNPolyUV_U(), A::AxisNo_PairNPolyUV_V()},
       {{Q::QzNo_PairNPolyUV_U_Left(), Q::QzNo_PairNPolyUV_U_Right()},
        {Q::QzNo_PairNPolyUV_V_Bottom(), Q::QzNo_PairNPolyUV_V_Top()}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The frame count from the count rule drives every check below, so a wrong count fails both
    // the cover and the size checks.
    const unsigned numFrames = Count::NumNonStdAxis(c.kind, 4);
    ExpectConsecutive(c.frames, c.what);
    ExpectExactCover(c.frames, numFrames, c.what);
    // ASSERT_EQ ends the whole test if the case lists the wrong number of frames, before the loop
    // can index past scratchPerFrame.
    ASSERT_EQ(c.scratchPerFrame.size(), numFrames);
    Slots all;
    for (unsigned f = 0; f < numFrames; ++f) {
      // The parentheses around Slots{...} are needed because the braced list contains a comma
      // inside the macro argument.
      EXPECT_EQ(c.scratchPerFrame[f], (Slots{2 * f, 2 * f + 1})) << f;
      all.insert(all.end(), c.scratchPerFrame[f].begin(), c.scratchPerFrame[f].end());
    }
    // Together, the scratch rows must fill exactly twice the frame count.
    ExpectExactCover(all, 2 * numFrames, c.what);
  }

  // For an n-gon, frame i is i and its scratch rows are 2i and 2i+1.
  for (unsigned n = 1; n <= kMaxSides; ++n) {
    SCOPED_TRACE(n);
    // The frame count for an n-gon equals n.
    const unsigned numFrames = Count::NumNonStdAxis(SK::NPolygon, static_cast<unsigned short>(n));
    Slots frames, scratch;
    for (unsigned i = 0; i < n; ++i) {
      const auto is = static_cast<unsigned short>(i);
      // Frames are collected in side order so the consecutive check can use them.
      frames.push_back(A::AxisNo_NPoly(is));
      scratch.insert(scratch.end(), {Q::QzNo_NPoly_Start(is), Q::QzNo_NPoly_End(is)});
    }
    // Frames must run 0..n-1 and scratch rows 0..2n-1, in order, with no gaps.
    ExpectConsecutive(frames, "n-gon frames");
    ExpectExactCover(frames, numFrames, "n-gon frames");
    ExpectConsecutive(scratch, "n-gon scratch");
    ExpectExactCover(scratch, 2 * numFrames, "n-gon scratch");
  }
}

// The 16-bit numbers do not wrap at 256. The largest i, 32767, gives 2 * 32767 + 1 = 65535, still
// within unsigned short.
TEST(VemoElmObjInfoNonStdSurface, FrameAndScratchNumbersAreSixteenBit) {
  using A = VemoElmObjInfo_NonStdSurfaceAxis;
  using Q = VemoElmObjInfo_NonStdSurfaceQzTmp;
  const unsigned short is[] = {127, 128, 255, 256, 1000, 32767};
  for (unsigned short i : is) {
    EXPECT_EQ(A::AxisNo_NPoly(i), i);
    // Start is 2i and End is 2i + 1, so the scratch rows of adjacent frames interleave with no
    // gaps.
    EXPECT_EQ(Q::QzNo_NPoly_Start(i), 2u * i);
    EXPECT_EQ(Q::QzNo_NPoly_End(i), 2u * i + 1);
  }
}

// The extension-position row holds the centre points of each kind.
TEST(VemoElmObjInfoNonStdSurface, ExtensionPositionsFillTheRow) {
  using P = VemoElmObjInfo_NonStdSurfacePos;
  struct Case {
    const char* what;
    unsigned char kind;
    Slots slots;  // in layout order
  };
  // A pair U or V row holds two centres, and a UV row holds both pairs, U first.
  const Case cases[] = {
      {"pair U", SK::PairNPolyU, {P::PairU_BottomCenter(), P::PairU_TopCenter()}},
      {"pair V", SK::PairNPolyV, {P::PairV_RightCenter(), P::PairV_LeftCenter()}},
      {"pair UV",
       SK::PairNPolyUV,
       {P::PairUV_U_BottomCenter(), P::PairUV_U_TopCenter(), P::PairUV_V_RightCenter(),
        P::PairUV_V_LeftCenter()}},
  };
  // The side count 4 is ignored for pair kinds.
  for (const Case& c : cases) {
    ExpectConsecutive(c.slots, c.what);
    ExpectExactCover(c.slots, Count::NumExtPos(c.kind, 4), c.what);
  }

  // n-gon: the n rim centres, the n radial midpoints, the origin.
  for (unsigned n = 1; n <= kMaxSides; ++n) {
    SCOPED_TRACE(n);
    const auto ns = static_cast<unsigned short>(n);
    Slots all;
    for (unsigned i = 0; i < n; ++i) {
      const auto is = static_cast<unsigned short>(i);
      // For n = 3: rim centres 0..2, radial midpoints 3..5, origin 6, in a row of 2n + 1 = 7.
      EXPECT_EQ(P::NPoly_RimCenter(is, ns), i);
      EXPECT_EQ(P::NPoly_RadMidIn(is, ns), n + i);
      all.insert(all.end(), {P::NPoly_RimCenter(is, ns), P::NPoly_RadMidIn(is, ns)});
    }
    // The origin comes after both groups.
    EXPECT_EQ(P::NPoly_Origin(ns), 2 * n);
    all.push_back(P::NPoly_Origin(ns));
    ExpectExactCover(all, Count::NumExtPos(SK::NPolygon, ns), "n-gon positions");
  }
}

// The extension-position slots are bytes too, so past 255 they wrap mod 256.
TEST(VemoElmObjInfoNonStdSurface, ExtensionPositionsWrapAtOneByte) {
  using P = VemoElmObjInfo_NonStdSurfacePos;
  // 2 * 128 = 256 wraps to 0, the same slot as the first rim centre.
  EXPECT_EQ(P::NPoly_Origin(128), 0);
  // 400 % 256 = 144.
  EXPECT_EQ(P::NPoly_Origin(200), 400 % 256);
  // The rim centre is i itself, so 300 wraps to 44.
  EXPECT_EQ(P::NPoly_RimCenter(300, 400), 300 % 256);
  // n + i = 399 wraps to 143.
  EXPECT_EQ(P::NPoly_RadMidIn(199, 200), 399 % 256);
}

// ---------------------------------------------------------------------------------------------
// Pair sub-types

TEST(VemoElmObjInfoOverlayType, SubTypesAreDistinctAndConsecutive) {
  using T = VemoElmObjInfo_OverlayType;
  // Fields: the trace label and the sub-type codes in layout order.
  struct Case {
    const char* what;
    Slots codes;  // in layout order
  };
  // The PairUV list ends with its four Tmp codes, so All is at 4 and the Tmp codes run 5..8.
  const Case cases[] = {
      {"pair U", {T::PairU_Left(), T::PairU_Right(), T::PairU_All(), T::PairU_Tmp()}},
      {"pair V", {T::PairV_Bottom(), T::PairV_Top(), T::PairV_All(), T::PairV_Tmp()}},
      {"pair UV",
       {T::PairUV_U_Left(), T::PairUV_U_Right(), T::PairUV_V_Bottom(), T::PairUV_V_Top(),
        T::PairUV_All(), T::PairUV_TmpU0(), T::PairUV_TmpV0(), T::PairUV_TmpU1(),
        T::PairUV_TmpV1()}},
  };
  // Each list must run 0..size-1 in order.
  for (const Case& c : cases) {
    ExpectConsecutive(c.codes, c.what);
    // There is no count rule for sub-types, so the list's own size is the row length, and only
    // distinctness and a gap-free range are checked.
    ExpectExactCover(c.codes, static_cast<unsigned>(c.codes.size()), c.what);
    // No code collides with the unset sub-type marker.
    EXPECT_EQ(std::count(c.codes.begin(), c.codes.end(), unsigned(gVemoNoByte)), 0) << c.what;
  }
}

}  // namespace
