// The whole pipeline (Input, Gen_MkPrm_Tess, Output_DstShare) and each of its stages on a
// 64 x 32 quad torus, on a creased cube of 1,014 quads (13 x 13 per side, the 12 cube edges
// sharp) and on the irregular torus with triangles and pentagons (cage 2), at levels 2, 8, 32
// and 64. Warm runs keep the handles between iterations, so every
// operation overwrites the objects of the previous one; cold runs make new handles for every
// iteration (warm runs first make two untimed rounds). The rate counter "vertices" is output
// vertices per second; "peak_B_per_face" is the largest heap in use above the starting point
// during one cold pipeline run, per cage face; "minflt_per_face" counts the first-touch (minor)
// page faults per run and cage face, taken from getrusage around the timed loop.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "BenchCages.h"
#include "BenchFaults.h"
#include "elements/VemoElmObjDstIdxFaceShare_Access.h"
#include "elements/VemoElmObjDstIdxFaceShare_Object_IF.h"
#include "elements/VemoElmObjDstTess_Object_IF.h"
#include "elements/VemoElmObjSrcGen_Access.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Access.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "elements/VemoElmObjSrcTess_Object_IF.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"

// Heap accounting for the peak-memory counter: every global new and delete of the program goes
// through malloc, and the usable size of each block is added and taken away, so the sum is the
// heap in use by operator new at any moment. Single-threaded, like the library. (Only one file of
// the benchmark program may replace these operators.)
namespace {
size_t gHeapInUse = 0;
size_t gHeapPeak = 0;

void* CountedNew(size_t n) {
  void* p = std::malloc(n == 0 ? 1 : n);
  if (p == nullptr) throw std::bad_alloc();
  gHeapInUse += malloc_usable_size(p);
  if (gHeapInUse > gHeapPeak) gHeapPeak = gHeapInUse;
  return p;
}

void CountedDelete(void* p) noexcept {
  if (p == nullptr) return;
  gHeapInUse -= malloc_usable_size(p);
  std::free(p);
}
}  // namespace

void* operator new(size_t n) { return CountedNew(n); }
void* operator new[](size_t n) { return CountedNew(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept {
  try {
    return CountedNew(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](size_t n, const std::nothrow_t&) noexcept {
  try {
    return CountedNew(n);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept { CountedDelete(p); }
void operator delete[](void* p) noexcept { CountedDelete(p); }
void operator delete(void* p, size_t) noexcept { CountedDelete(p); }
void operator delete[](void* p, size_t) noexcept { CountedDelete(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { CountedDelete(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { CountedDelete(p); }

namespace {

const bench::Cage& TheCage(int which) {
  static const bench::Cage torus = bench::Torus(64, 32);
  static const bench::Cage cube = bench::CreasedCube(13);
  static const bench::Cage irregular = bench::Irregular();
  return which == 0 ? torus : which == 1 ? cube : irregular;
}

// The handles of one pipeline run.
struct Run {
  VemoElmObjSrcIdxFaceSet_Object_IF mesh;
  VemoElmObjSrcGen_Object_IF gen;
  VemoElmObjSrcTess_Object_IF src;
  VemoElmObjDstTess_Object_IF tess;
  VemoElmObjDstIdxFaceShare_Object_IF out;
  std::vector<unsigned char> levels;

  void Levels(unsigned char level) {
    levels.assign(VemoElmObjSrcGen_Edge_Access(gen).NumEdge(), level);
  }
  unsigned long NumOut() { return VemoElmObjDstIdxFaceShare_Vertex_Access(out).NumVertex(); }
  // The whole pipeline on mesh at one level for every edge, into these handles.
  void Pipeline(VemoExec& exec, const VemoElmObjSrcIdxFaceSet_Object_IF& mesh,
                unsigned char level) {
    exec.Input(mesh, gen);
    Levels(level);
    exec.Gen_MkPrm_Tess(gen, levels.data(), true, tess);
    exec.Output_DstShare(tess, false, out);
  }
};

// faults: the minor page faults taken during the timed loop.
void Report(benchmark::State& state, unsigned long numOut, unsigned long numFace, long faults) {
  state.counters["minflt_per_face"] =
      static_cast<double>(faults) /
      (static_cast<double>(state.iterations()) * static_cast<double>(numFace));
  state.counters["vertices"] =
      benchmark::Counter(static_cast<double>(numOut) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  state.counters["out_vertices"] = static_cast<double>(numOut);
  state.counters["faces"] = static_cast<double>(numFace);
}

// One cold run from the filled mesh, for the peak heap in use above the start.
double PeakBytesPerFace(const bench::Cage& c, unsigned char level) {
  VemoExec exec;
  VemoElmObjSrcIdxFaceSet_Object_IF mesh;
  bench::Fill(c, mesh);
  const size_t base = gHeapInUse;
  gHeapPeak = base;
  {
    Run r;
    r.Pipeline(exec, mesh, level);
  }
  return static_cast<double>(gHeapPeak - base) / static_cast<double>(c.NumFace());
}

// Args: cage (0 torus, 1 creased cube), level, warm (1) or cold (0).
void BM_Pipeline(benchmark::State& state) {
  const bench::Cage& c = TheCage(static_cast<int>(state.range(0)));
  const unsigned char level = static_cast<unsigned char>(state.range(1));
  const bool warm = state.range(2) != 0;
  const VemoSDK_Enable enable;
  VemoExec exec;
  VemoElmObjSrcIdxFaceSet_Object_IF mesh;
  bench::Fill(c, mesh);
  state.counters["peak_B_per_face"] = PeakBytesPerFace(c, level);
  Run kept;
  unsigned long numOut = 0;
  for (int round = 0; warm && round < 2; ++round) {
    kept.Pipeline(exec, mesh, level);
  }
  const long faults = bench::MinorFaults();
  for (auto _ : state) {
    if (warm) {
      kept.Pipeline(exec, mesh, level);
      numOut = kept.NumOut();
    } else {
      Run r;
      r.Pipeline(exec, mesh, level);
      numOut = r.NumOut();
    }
  }
  Report(state, numOut, c.NumFace(), bench::MinorFaults() - faults);
}

// One stage at a time, warm, on inputs made once before the loop. Args: stage, cage, level.
// Stages: 0 Input, 1 Gen_MkPrm, 2 Tessellate, 3 Output_DstShare.
void BM_Stage(benchmark::State& state) {
  const int stage = static_cast<int>(state.range(0));
  const bench::Cage& c = TheCage(static_cast<int>(state.range(1)));
  const unsigned char level = static_cast<unsigned char>(state.range(2));
  const VemoSDK_Enable enable;
  VemoExec exec;
  Run r;
  bench::Fill(c, r.mesh);
  // Two untimed rounds: every sizing makes its new arrays before it frees the old ones, so the
  // heap reaches its working size on the second round.
  for (int round = 0; round < 2; ++round) {
    exec.Input(r.mesh, r.gen);
    r.Levels(level);
    exec.Gen_MkPrm(r.gen, r.src);
    exec.Tessellate(r.src, r.levels.data(), true, r.tess);
    exec.Output_DstShare(r.tess, false, r.out);
  }
  const unsigned long numOut = r.NumOut();
  const long faults = bench::MinorFaults();
  for (auto _ : state) {
    switch (stage) {
      case 0:
        exec.Input(r.mesh, r.gen);
        break;
      case 1:
        exec.Gen_MkPrm(r.gen, r.src);
        break;
      case 2:
        exec.Tessellate(r.src, r.levels.data(), true, r.tess);
        break;
      default:
        exec.Output_DstShare(r.tess, false, r.out);
        break;
    }
  }
  Report(state, numOut, c.NumFace(), bench::MinorFaults() - faults);
  static const char* const kName[] = {"Input", "Gen_MkPrm", "Tessellate", "Output_DstShare"};
  state.SetLabel(kName[stage]);
}

void PipelineArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"cage", "level", "warm"});
  for (int cage : {0, 1, 2}) {
    for (int level : {2, 8, 32, 64}) {
      for (int warm : {1, 0}) b->Args({cage, level, warm});
    }
  }
}

void StageArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"stage", "cage", "level"});
  for (int stage = 0; stage < 4; ++stage) {
    for (int cage : {0, 1}) {
      for (int level : {2, 8, 32, 64}) b->Args({stage, cage, level});
    }
  }
}

}  // namespace

BENCHMARK(BM_Pipeline)->Apply(PipelineArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stage)->Apply(StageArgs)->Unit(benchmark::kMillisecond);
