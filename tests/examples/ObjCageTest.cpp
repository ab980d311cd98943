// Reading the demo's cage: coordinates that are not finite are read as numbers (CageRules judges
// them where a face uses them), while a word that is no number is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "ObjCage.h"

namespace {

std::string WriteFile(const std::string& name, const std::string& text) {
  const std::string path = ::testing::TempDir() + name;
  std::ofstream(path) << text;
  return path;
}

TEST(ObjCage, ReadsNanInfinityAndOverflowAsCoordinates) {
  const std::string path = WriteFile(
      "nonfinite.obj", "v 0 0 0\nv 1 0 0\nv 1 1 0\nv nan inf -inf\nv 1e400 1e-400 0\nf 1 2 3\n");
  ObjCage cage;
  std::string error;
  ASSERT_TRUE(cage.Read(path, error)) << error;
  ASSERT_EQ(cage.Pos.size(), 5u);
  EXPECT_TRUE(std::isnan(cage.Pos[3][0]));
  EXPECT_EQ(cage.Pos[3][1], INFINITY);
  EXPECT_EQ(cage.Pos[3][2], -INFINITY);
  EXPECT_EQ(cage.Pos[4][0], INFINITY);
  EXPECT_EQ(cage.Pos[4][1], 0.0);
}

TEST(ObjCage, RefusesACoordinateThatIsNoNumber) {
  for (const char* word : {"zero", "1.5x", "nanx", "--1"}) {
    const std::string path = WriteFile("word.obj", std::string("v 0 ") + word + " 0\n");
    ObjCage cage;
    std::string error;
    EXPECT_FALSE(cage.Read(path, error)) << word;
    EXPECT_NE(error.find(":1: unreadable coordinate '" + std::string(word) + "'"),
              std::string::npos)
        << error;
  }
}

}  // namespace
