// The shared-vertex output, bit for bit: a hash of every output position, normal, vertex-range
// start, neighbour entry and triangle index on a table of cages and levels. Work that is meant
// to make the pipeline faster or smaller must leave every hash as it is; a change here is a
// change of results and must be deliberate.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "shapes/VemoTestRun.h"
#include "shapes/VemoTestShapes.h"

namespace {

class Fnv {
 public:
  void Add(const void* data, size_t n) {
    const unsigned char* b = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) m_Hash = (m_Hash ^ b[i]) * 1099511628211ull;
  }
  void Add(unsigned long v) { Add(&v, sizeof v); }
  void Add(const VemoVec3& v) {
    const double c[3] = {v.X(), v.Y(), v.Z()};
    Add(c, sizeof c);
  }
  std::uint64_t Value() const { return m_Hash; }

 private:
  std::uint64_t m_Hash = 1469598103934665603ull;
};

std::uint64_t OutputHash(VemoElmObjDstIdxFaceShare_Object_IF& out) {
  Fnv h;
  const VemoElmObjDstIdxFaceShare_Vertex_Access vertex(out);
  h.Add(vertex.NumVertex());
  for (unsigned long v = 0; v < vertex.NumVertex(); ++v) {
    h.Add(vertex.GetPos(v));
    h.Add(vertex.GetNormal(v));
  }
  h.Add(vertex.GetVertex_SmoothEdgeInnerStart());
  h.Add(vertex.GetVertex_CreaseEdgeInnerStart());
  h.Add(vertex.GetVertex_FaceInnerStart());
  if (vertex.GetEnableIsNextVertex())
    for (unsigned long v = 0; v < vertex.NumVertex(); ++v) h.Add(vertex.GetIsNextVertex(v));
  const VemoElmObjDstIdxFaceShare_Surface_Access surface(out);
  h.Add(surface.NumSurface());
  for (unsigned long s = 0; s < surface.NumSurface(); ++s)
    for (unsigned long k = 0; k < 3; ++k) h.Add(surface.GetSurfaceVertexNo(s, k));
  return h.Value();
}

struct HashCase {
  const char* cage;
  unsigned char level;
  bool table;
  std::uint64_t hash;
};

shapes::Shape CageNamed(const std::string& name) {
  if (name == "torus") return shapes::Jittered(shapes::QuadTorus(8, 6), 0.05);
  if (name == "creased_cube") return shapes::CreasedQuadCube();
  if (name == "grid") return shapes::QuadGrid(4, 3);
  if (name == "dodecahedron") return shapes::Dodecahedron();
  if (name == "pairs") return shapes::CubeTwoFans();
  if (name == "prism") return shapes::Prism(5, 2);
  if (name == "open_cap") return shapes::OpenCap(7, 2);
  return shapes::CreasedPrism(5);
}

// Recorded from the pipeline; see the file comment before changing one.
const HashCase kCases[] = {
#include "VemoExecOutputHash.inc"
};

class OutputHash_T : public testing::TestWithParam<HashCase> {};

TEST_P(OutputHash_T, EveryOutputBitAsRecorded) {
  const HashCase& c = GetParam();
  const VemoSDK_Enable enable;
  shapes::Pipeline run(CageNamed(c.cage));
  run.Run(c.level, c.table);
  const std::uint64_t got = OutputHash(run.out);
  ASSERT_GT(VemoElmObjDstIdxFaceShare_Surface_Access(run.out).NumSurface(), 0ul);
  EXPECT_EQ(got, c.hash) << "{\"" << c.cage << "\", " << int(c.level) << ", "
                         << (c.table ? "true" : "false") << ", 0x" << std::hex << got << "ull},";
}

// The same handles run again give the same bits: nothing left over from the previous call
// leaks into the next one.
TEST_P(OutputHash_T, RepeatedCallsOnTheSameHandlesAgree) {
  const HashCase& c = GetParam();
  const VemoSDK_Enable enable;
  shapes::Pipeline run(CageNamed(c.cage));
  run.Run(c.level == 1 ? 5 : 1, c.table);
  run.Run(c.level, c.table);
  const std::uint64_t first = OutputHash(run.out);
  run.Run(c.level, c.table);
  EXPECT_EQ(OutputHash(run.out), first);
}

std::string CaseName(const testing::TestParamInfo<HashCase>& info) {
  return std::string(info.param.cage) + "_L" + std::to_string(info.param.level) +
         (info.param.table ? "_table" : "");
}

INSTANTIATE_TEST_SUITE_P(Cages, OutputHash_T, testing::ValuesIn(kCases), CaseName);

}  // namespace
