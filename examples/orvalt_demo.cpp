// orvalt_demo: reads a polygon cage (an OBJ file, or a built-in creased cube), runs it through the
// whole pipeline of Orvalt_SDK (Input, Gen_MkPrm_Tess, Output_DstShare) and writes the smooth
// triangle mesh with its normals as an OBJ file, printing the time and counts of every stage.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <Orvalt_SDK.h>

#include "CageRules.h"
#include "ObjCage.h"
#include "ObjMeshWriter.h"

namespace {

// NumPatch does not count an edge side whose surface number equals this value.
constexpr unsigned long kNoSurface = 0xFFFFFFFFUL;

const char* const kUsage =
    "usage: orvalt_demo [CAGE.obj] [--level N] [--out PATH]\n"
    "  CAGE.obj   polygon cage (faces of 3 to 25 corners): v and f lines, creases as 't crease "
    "2/1/0 a b sharpness'\n"
    "             (0-based vertex numbers); without it a cube with three creased edges\n"
    "  --level N  tessellation level of every edge, 1 to 64 (default 8)\n"
    "  --out PATH the OBJ file to write (default build/demo.obj)\n";

struct Options {
  std::string input;  // empty: the built-in cage
  unsigned int level = 8;
  std::string out = "build/demo.obj";
  // Set only by --out, so the directory is created only for the default path, before writing.
  bool outGiven = false;
};

int Fail(const std::string& message) {
  std::fprintf(stderr, "orvalt_demo: %s\n", message.c_str());
  return 1;
}

// Returns 0 when the options are usable, 2 after printing the usage, 1 on an error.
int ParseOptions(int argc, char** argv, Options& opt) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "-h" || a == "--help") {
      std::fputs(kUsage, stdout);
      return 2;
    }
    if (a == "--level" || a == "--out") {
      // The next argument is always taken as the value, so "--out --level" writes to a file named
      // "--level".
      if (i + 1 >= argc) return Fail(a + " needs a value");
      const std::string v = argv[++i];
      if (a == "--out") {
        opt.out = v;
        opt.outGiven = true;
        continue;
      }
      char* end = nullptr;
      const long n = std::strtol(v.c_str(), &end, 10);
      // The whole string is read in base 10: "08" reads as 8, while "", "8x", "0" and "65" are
      // refused. strtol clamps an overflowing value, which then fails the range check.
      if (v.empty() || *end != '\0' || n < 1 || n > 64) {
        return Fail("--level wants a whole number from 1 to 64, not '" + v + "'");
      }
      opt.level = static_cast<unsigned int>(n);
    } else if (!a.empty() && a[0] == '-') {
      return Fail("unknown option '" + a + "'\n" + kUsage);
    } else if (opt.input.empty()) {
      opt.input = a;
    } else {
      return Fail("more than one cage file given");
    }
  }
  return 0;
}

// Surfaces of the generation source: every one lies beside some edge.
unsigned long NumPatch(VemoElmObjSrcGen_Object_IF& gen) {
  // The result is the highest surface number beside any edge, plus one. Edges beside surfaces 0
  // and 3 give 4, whether or not 1 and 2 appear.
  const VemoElmObjSrcGen_Edge_Access edge(gen);
  unsigned long num = 0;
  for (unsigned long e = 0; e < edge.NumEdge(); ++e) {
    for (unsigned char side = 0; side < 2; ++side) {
      const unsigned long s = edge.GetSurfaceNo(e, side);
      if (s != kNoSurface && s + 1 > num) num = s + 1;
    }
  }
  return num;
}

class Stopwatch {
 public:
  // Times from construction; steady_clock is unaffected by changes to the wall clock.
  Stopwatch() : m_Start(std::chrono::steady_clock::now()) {}
  double Ms() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_Start)
        .count();
  }

 private:
  std::chrono::steady_clock::time_point m_Start;
};

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  const int parsed = ParseOptions(argc, argv, opt);
  // After printing the help (2) the program exits with 0; after an option error (1) it exits with
  // 1.
  if (parsed != 0) return parsed == 2 ? 0 : 1;

  ObjCage cage;
  std::string error;
  Stopwatch read;
  const std::string source = opt.input.empty() ? "built-in cube" : opt.input;
  if (opt.input.empty()) {
    cage = ObjCage::BuiltInCube();
  } else if (!cage.Read(opt.input, error)) {
    return Fail(error);
  }
  // The demo checks its own rules before Fill, because the library gives no reason when it refuses
  // a cage. The read time includes this check.
  error = CageRules::Broken(cage, source);
  if (!error.empty()) return Fail(error);
  std::printf("read     %9.2f ms  %s: %zu vertices, %zu cage faces, %zu creases\n", read.Ms(),
              source.c_str(), cage.Pos.size(), cage.Face.size(), cage.Crease.size());

  VemoExec exec;
  VemoElmObjSrcIdxFaceSet_Object_IF mesh;
  VemoElmObjSrcGen_Object_IF gen;
  Stopwatch input;
  cage.Fill(mesh);
  exec.Input(mesh, gen);
  const unsigned long numEdge = VemoElmObjSrcGen_Edge_Access(gen).NumEdge();
  const unsigned long numPatch = NumPatch(gen);
  // An empty source after Input is the only sign that Input refused the cage.
  if (numEdge == 0 || numPatch == 0) {
    return Fail(source +
                ": Input left the source empty, though the cage breaks none of its rules "
                "that the demo checks");
  }
  std::printf("input    %9.2f ms  %lu cage faces -> %lu vertices, %lu edges\n", input.Ms(),
              static_cast<unsigned long>(cage.Face.size()),
              VemoElmObjSrcGen_Vertex_Access(gen).NumVertex(), numEdge);

  VemoElmObjDstTess_Object_IF tess;
  Stopwatch pipeline;
  {
    // The enable object lives only for this block and is destroyed at its closing brace, after
    // Gen_MkPrm_Tess returns.
    const VemoSDK_Enable enable;
    // One level per edge, each set to opt.level; the range 1 to 64 fits in an unsigned char.
    std::vector<unsigned char> levels(numEdge, static_cast<unsigned char>(opt.level));
    exec.Gen_MkPrm_Tess(gen, levels.data(), true, tess);
  }
  std::printf("tess     %9.2f ms  %lu patches at level %u\n", pipeline.Ms(), numPatch, opt.level);

  VemoElmObjDstIdxFaceShare_Object_IF out;
  Stopwatch output;
  // false: no IsNextVertex table is made.
  exec.Output_DstShare(tess, false, out);
  const unsigned long numVertex = VemoElmObjDstIdxFaceShare_Vertex_Access(out).NumVertex();
  const unsigned long numTri = VemoElmObjDstIdxFaceShare_Surface_Access(out).NumSurface();
  std::printf("output   %9.2f ms  %lu output vertices, %lu triangles\n", output.Ms(), numVertex,
              numTri);
  if (numTri == 0) return Fail(source + ": the pipeline made no triangles");

  Stopwatch write;
  if (!opt.outGiven) {
    // The default place is made when missing; a path given is opened as it is.
    std::error_code ec;
    // create_directories is given an error_code, so a failure does not throw and is not reported
    // here. Write then opens the path as it is.
    std::filesystem::create_directories(std::filesystem::path(opt.out).parent_path(), ec);
  }
  if (!ObjMeshWriter::Write(opt.out, out, error)) return Fail(error);
  std::printf("write    %9.2f ms  %s\n", write.Ms(), opt.out.c_str());
  return 0;
}
