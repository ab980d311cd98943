// Tests of the vertex-pair hash table: unordered keys, absent pairs, and many keys that share
// one vertex (the case of a vertex with many crease edges).
#include <gtest/gtest.h>

#include "conversion/VemoFirstObjConvPairMap.h"
#include "foundation/VemoConst.h"

namespace {

TEST(FirstConvPairMap, PairsAreUnorderedAndAbsentPairsAreMissing) {
  VemoFirstObjConvPairMap map;
  EXPECT_EQ(map.Find(0, 1), gVemoNoElement);
  map.Reset(3);
  EXPECT_TRUE(map.IsEmpty());
  EXPECT_EQ(map.Value(5, 2), gVemoNoElement);  // added, still unset
  map.Value(5, 2) = 7;
  map.Value(0, 1) = 0;
  EXPECT_EQ(map.Find(2, 5), 7u);
  EXPECT_EQ(map.Find(1, 0), 0u);
  EXPECT_EQ(map.Find(0, 2), gVemoNoElement);
  EXPECT_FALSE(map.IsEmpty());
  map.Reset(1);
  EXPECT_EQ(map.Find(2, 5), gVemoNoElement);
}

TEST(FirstConvPairMap, ManyPairsAtOneVertexAndLargeNumbers) {
  const unsigned long n = 5000;
  VemoFirstObjConvPairMap map;
  map.Reset(n + 1);
  for (unsigned long i = 0; i < n; ++i) map.Value(i + 1, 0) = i;
  map.Value(0xFFFFFFFEUL, 0xFFFFFFFDUL) = 42;
  for (unsigned long i = 0; i < n; ++i) ASSERT_EQ(map.Find(0, i + 1), i);
  EXPECT_EQ(map.Find(0xFFFFFFFDUL, 0xFFFFFFFEUL), 42u);
  EXPECT_EQ(map.Find(n + 1, 0), gVemoNoElement);
}

}  // namespace
