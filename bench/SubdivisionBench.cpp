// The subdivision half of Generate (cage, three Catmull-Clark rounds, temporary mesh, limit
// positions and the gathering of limit points) on quad grids of growing size: time per cage
// face, and the peak memory per cage face of one run, measured in a forked child so that
// earlier runs and the allocator's cached memory do not count.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Access.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "sdk/VemoExec.h"
#include "subdivision/VemoSubdivObjConvLimit.h"
#include "subdivision/VemoSubdivObjFirst.h"

namespace {

// An n x n grid of quads with gentle heights, through the input accessors and Input.
void MakeGrid(unsigned long n, VemoElmObjSrcGen_Object_IF& gen) {
  VemoElmObjSrcIdxFaceSet_Object_IF input;
  const std::vector<unsigned short> corners(n * n, 4);
  const unsigned long numCrease = 0;
  VemoElmObjSrcIdxFaceSet_Object_Access(input).Reset((n + 1) * (n + 1), n * n, corners.data(), 0,
                                                     &numCrease);
  VemoElmObjSrcIdxFaceSet_Vertex_Access vertex(input);
  for (unsigned long j = 0; j <= n; ++j) {
    for (unsigned long i = 0; i <= n; ++i) {
      const double x = static_cast<double>(i), y = static_cast<double>(j);
      vertex.Set(j * (n + 1) + i) = VemoVec3(x, y, 0.3 * std::sin(0.7 * x) * std::cos(0.5 * y));
    }
  }
  VemoElmObjSrcIdxFaceSet_Surface_Access surface(input);
  for (unsigned long j = 0; j < n; ++j) {
    for (unsigned long i = 0; i < n; ++i) {
      const unsigned long f = j * n + i, v = j * (n + 1) + i;
      surface.Set(f, 0) = v;
      surface.Set(f, 1) = v + 1;
      surface.Set(f, 2) = v + n + 2;
      surface.Set(f, 3) = v + n + 1;
    }
  }
  VemoExec().Input(input, gen);
}

// One run of the subdivision half; every level is freed on return.
void Subdivide(const VemoElmObjSrcGen_Object& src) {
  VemoTopoN_Object a;
  VemoSubdivObjInfo1_Object limitPoints;
  VemoSubdivObjInfo0_Object cage;
  VemoSubdivObjInfo0_ObjectTwo levels, tmpLevels;
  VemoSubdivObjFirst().Exec(src, cage, levels, tmpLevels);
  const VemoSubdivObjConvLimit limit;
  limit.ExecMain(levels.Obj[0], levels.Obj[1]);
  limit.ExecMain(tmpLevels.Obj[0], tmpLevels.Obj[1]);
  limit.PostProc(src, cage, levels.Obj[0], tmpLevels.Obj[0], a, limitPoints);
  benchmark::DoNotOptimize(a.Vertex[0].Pos);
}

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

void BM_SubdivideQuadGrid(benchmark::State& state) {
  const unsigned long n = static_cast<unsigned long>(state.range(0));
  VemoElmObjSrcGen_Object_IF gen;
  MakeGrid(n, gen);
  const VemoElmObjSrcGen_Object& src = gen.Object();
  const double faces = static_cast<double>(n * n);
  const double peak = PeakBytesOfOneRun(src);
  for (auto _ : state) Subdivide(src);
  state.counters["faces"] = faces;
  state.counters["time_per_face"] = benchmark::Counter(
      faces, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["peak_bytes_per_face"] = peak / faces;
}

}  // namespace

BENCHMARK(BM_SubdivideQuadGrid)
    ->Arg(16)
    ->Arg(32)
    ->Arg(64)
    ->Arg(128)
    ->Arg(256)
    ->Unit(benchmark::kMillisecond);
