// The demo's output file reads back to the library's output: every position and normal to the
// same double, every triangle to the same corners.
#include <gtest/gtest.h>

#include <Orvalt_SDK.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ObjCage.h"
#include "ObjMeshWriter.h"

namespace {

// The built-in cube moved far from the origin and scaled by an odd factor, so that its output's
// coordinates need every digit.
ObjCage FarCube() {
  // Each coordinate on axis i becomes 1e7 + 3.1 i + p / 3, so for example p = 1 on y gives
  // 10000003.4333..., a value whose text form only reads back to the same double with enough
  // digits.
  ObjCage c = ObjCage::BuiltInCube();
  for (auto& p : c.Pos) {
    for (int i = 0; i < 3; ++i) p[i] = 1.0e7 + 3.1 * i + p[i] / 3.0;
  }
  return c;
}

double Number(std::istringstream& in) {
  std::string word;
  in >> word;
  // strtod turns a missing or unreadable word into 0.0, so a short line fails the comparison
  // instead of stopping the test.
  return std::strtod(word.c_str(), nullptr);
}

TEST(ObjMeshWriter, ReadsBackToTheSameDoubles) {
  // Being the first local, it is built before any library object and destroyed after all of them.
  const VemoSDK_Enable enable;
  VemoElmObjSrcIdxFaceSet_Object_IF mesh;
  FarCube().Fill(mesh);
  VemoExec exec;
  VemoElmObjSrcGen_Object_IF gen;
  exec.Input(mesh, gen);
  // There is one level per edge of the generated mesh, each 3, so levels.data() covers every edge.
  std::vector<unsigned char> levels(VemoElmObjSrcGen_Edge_Access(gen).NumEdge(), 3);
  VemoElmObjDstTess_Object_IF tess;
  exec.Gen_MkPrm_Tess(gen, levels.data(), false, tess);
  VemoElmObjDstIdxFaceShare_Object_IF out;
  exec.Output_DstShare(tess, false, out);
  const VemoElmObjDstIdxFaceShare_Vertex_Access vertex(out);
  const VemoElmObjDstIdxFaceShare_Surface_Access triangle(out);
  // With no triangles the read-back below would compare nothing.
  ASSERT_GT(triangle.NumSurface(), 0u);

  const std::string path = ::testing::TempDir() + "far_cube_out.obj";
  std::string error;
  ASSERT_TRUE(ObjMeshWriter::Write(path, out, error)) << error;

  std::ifstream file(path);
  unsigned long nv = 0, nn = 0, nf = 0;
  for (std::string line; std::getline(file, line);) {
    std::istringstream in(line);
    std::string key;
    in >> key;
    if (key == "v" || key == "vn") {
      // The "v" and "vn" lines are counted apart, so the nth of each is compared against vertex
      // n's position or normal; ASSERT_LT stops before an out-of-range index reaches GetPos.
      const unsigned long v = key == "v" ? nv++ : nn++;
      ASSERT_LT(v, vertex.NumVertex());
      const VemoVec3& want = key == "v" ? vertex.GetPos(v) : vertex.GetNormal(v);
      // The comparison is exact, not NEAR: the written text must read back to the very same
      // double.
      EXPECT_EQ(Number(in), want.X()) << line;
      EXPECT_EQ(Number(in), want.Y()) << line;
      EXPECT_EQ(Number(in), want.Z()) << line;
    } else if (key == "f") {
      ASSERT_LT(nf, triangle.NumSurface());
      for (unsigned long k = 0; k < 3; ++k) {
        // OBJ indices start at 1, so library vertex 0 is written "1//1", with the position and
        // normal sharing one index.
        const std::string want = std::to_string(triangle.GetSurfaceVertexNo(nf, k) + 1);
        std::string corner;
        in >> corner;
        EXPECT_EQ(corner, want + "//" + want);
      }
      ++nf;
    }
  }
  // Comparing the counts at the end catches lines missing from the file.
  EXPECT_EQ(nv, vertex.NumVertex());
  EXPECT_EQ(nn, vertex.NumVertex());
  EXPECT_EQ(nf, triangle.NumSurface());
  std::remove(path.c_str());
}

TEST(ObjMeshWriter, SaysWhenTheFileCannotBeOpened) {
  VemoElmObjDstIdxFaceShare_Object_IF out;
  std::string error;
  // The directory does not exist, so opening fails, and the message must name the path.
  EXPECT_FALSE(ObjMeshWriter::Write("/no_such_dir/x.obj", out, error));
  EXPECT_NE(error.find("/no_such_dir/x.obj: cannot open for writing"), std::string::npos);
}

}  // namespace
