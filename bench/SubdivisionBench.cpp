// The subdivision driver of Generate (cage, Catmull-Clark rounds, temporary meshes, limit points,
// edge control points and inner data) on grids of growing size, of quads only or with triangles
// among the quads: time per cage face of repeated runs on kept working memory and outputs, the
// first-touch page faults per cage face of those runs, and the peak memory per cage face of one
// cold run, measured in a forked child so that earlier runs and the allocator's cached memory
// do not count.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "BenchFaults.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Access.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"
#include "shapes/VemoTestShapes.h"
#include "subdivision/VemoSubdivObjMain.h"

namespace {

// An n x n grid of quads with gentle heights, through the input accessors and Input; with
// `triangles`, every eighth quad is split into two triangles (n-gons with pairs around them).
void MakeGrid(unsigned long n, bool triangles, VemoElmObjSrcGen_Object_IF& gen) {
  shapes::Shape grid = shapes::QuadGrid(
      n, n, [](double x, double y) { return 0.3 * std::sin(0.7 * x) * std::cos(0.5 * y); });
  if (triangles) {
    std::vector<std::vector<unsigned long>> faces;
    for (unsigned long f = 0; f < grid.Face.size(); ++f) {
      const std::vector<unsigned long>& q = grid.Face[f];
      if (f % 8 == 3) {
        faces.push_back({q[0], q[1], q[2]});
        faces.push_back({q[0], q[2], q[3]});
      } else {
        faces.push_back(q);
      }
    }
    grid.Face = faces;
  }
  VemoElmObjSrcIdxFaceSet_Object_IF input;
  shapes::Fill(grid, input);
  VemoExec().Input(input, gen);
}

// The outputs of the driver and its working memory, kept between runs.
struct Kept {
  VemoTopoN_Object a, b;
  VemoSubdiv2GenObjInfo_Object net;
  VemoSubdivObjWork work;
  void Run(const VemoElmObjSrcGen_Object& src) {
    VemoSubdivObjMain().Exec(src, a, b, net, work);
    benchmark::DoNotOptimize(a.Vertex[0].Pos);
  }
};

// One cold run; everything is freed on return.
void Subdivide(const VemoElmObjSrcGen_Object& src) { Kept().Run(src); }

long StatusKiB(const char* field) {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (f == nullptr) return -1;
  char line[256];
  long value = -1;
  const std::size_t len = std::strlen(field);
  while (std::fgets(line, sizeof line, f) != nullptr) {
    if (std::strncmp(line, field, len) == 0) value = std::atol(line + len);
  }
  std::fclose(f);
  return value;
}

// Peak resident growth of one run in a forked child, in bytes: the child releases the memory
// its allocator caches, resets its peak, runs once and reports the peak above its start.
double PeakBytesOfOneRun(const VemoElmObjSrcGen_Object& src) {
  int pipeFd[2];
  if (pipe(pipeFd) != 0) return -1.0;
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFd[0]);
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);  // fixed: large arrays go back to the system on free
    malloc_trim(0);
    if (FILE* clear = std::fopen("/proc/self/clear_refs", "w")) {
      std::fputs("5", clear);  // resets the peak resident size
      std::fclose(clear);
    }
    const long start = StatusKiB("VmRSS:");
    Subdivide(src);
    long peak = StatusKiB("VmHWM:");
    if (peak < 0) {
      rusage usage;
      getrusage(RUSAGE_SELF, &usage);
      peak = usage.ru_maxrss;
    }
    const double bytes = 1024.0 * static_cast<double>(peak - start);
    if (write(pipeFd[1], &bytes, sizeof bytes) != static_cast<ssize_t>(sizeof bytes)) _exit(1);
    _exit(0);
  }
  close(pipeFd[1]);
  double bytes = -1.0;
  if (child > 0) {
    if (read(pipeFd[0], &bytes, sizeof bytes) != static_cast<ssize_t>(sizeof bytes)) bytes = -1.0;
    waitpid(child, nullptr, 0);
  }
  close(pipeFd[0]);
  return bytes;
}

// Args: grid side, triangles among the quads (1) or not (0).
void BM_SubdivideGrid(benchmark::State& state) {
  const VemoSDK_Enable enable;
  const unsigned long n = static_cast<unsigned long>(state.range(0));
  VemoElmObjSrcGen_Object_IF gen;
  MakeGrid(n, state.range(1) != 0, gen);
  const VemoElmObjSrcGen_Object& src = gen.Object();
  const double faces = static_cast<double>(src.Surface.NumSurface());
  const double peak = PeakBytesOfOneRun(src);
  Kept kept;
  kept.Run(src);
  kept.Run(src);
  const long faults = bench::MinorFaults();
  for (auto _ : state) kept.Run(src);
  const double faultsPerRun =
      static_cast<double>(bench::MinorFaults() - faults) / static_cast<double>(state.iterations());
  state.counters["faces"] = faces;
  state.counters["time_per_face"] = benchmark::Counter(
      faces, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["peak_bytes_per_face"] = peak / faces;
  state.counters["faults_per_face"] = faultsPerRun / faces;
}

void GridArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"side", "triangles"});
  for (int triangles : {0, 1}) {
    for (int side : {16, 48, 128}) b->Args({side, triangles});
  }
}

}  // namespace

BENCHMARK(BM_SubdivideGrid)->Apply(GridArgs)->Unit(benchmark::kMillisecond);
