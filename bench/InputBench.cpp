// Input (the first conversion) on grids of quads from about 1,000 to 1,000,000 faces, with
// and without crease pairs, into a reused generation source (warm) and into a new one per run
// (cold). The time per face stays flat: the conversion is linear in the mesh size.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "sdk/VemoExec.h"
#include "shapes/VemoTestShapes.h"

namespace {

// n x n quads; with creases, every edge of every tenth grid row is a crease pair.
void FillGrid(VemoElmObjSrcIdxFaceSet_Object_IF& mesh, unsigned long n, bool crease) {
  shapes::Shape grid = shapes::QuadGrid(n, n);
  const unsigned long side = n + 1;
  for (unsigned long i = 0; crease && i < side; i += 10) {
    for (unsigned long j = 0; j < n; ++j) grid.Crease.push_back({i * side + j + 1, i * side + j});
  }
  shapes::Fill(grid, mesh);
}

void SetCounters(benchmark::State& state, unsigned long n) {
  state.SetItemsProcessed(state.iterations() * n * n);
  state.SetComplexityN(static_cast<long>(n * n));
  state.counters["faces"] = static_cast<double>(n * n);
}

// The same generation source is written again and again.
void BM_InputWarm(benchmark::State& state, bool crease) {
  const unsigned long n = static_cast<unsigned long>(state.range(0));
  VemoElmObjSrcIdxFaceSet_Object_IF src;
  FillGrid(src, n, crease);
  VemoElmObjSrcGen_Object_IF gen;
  VemoExec exec;
  for (auto _ : state) {
    exec.Input(src, gen);
    benchmark::DoNotOptimize(gen.Object().Edge.NumEdge());
  }
  SetCounters(state, n);
}

// A new generation source for every run; freeing it is not timed.
void BM_InputCold(benchmark::State& state, bool crease) {
  const unsigned long n = static_cast<unsigned long>(state.range(0));
  VemoElmObjSrcIdxFaceSet_Object_IF src;
  FillGrid(src, n, crease);
  VemoExec exec;
  for (auto _ : state) {
    std::unique_ptr<VemoElmObjSrcGen_Object_IF> gen(new VemoElmObjSrcGen_Object_IF);
    exec.Input(src, *gen);
    benchmark::DoNotOptimize(gen->Object().Edge.NumEdge());
    state.PauseTiming();
    gen.reset();
    state.ResumeTiming();
  }
  SetCounters(state, n);
}

void GridSizes(benchmark::internal::Benchmark* b) {
  for (long n : {32, 100, 317, 1000}) b->Arg(n);
  b->ArgName("side")->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

BENCHMARK_CAPTURE(BM_InputWarm, plain, false)->Apply(GridSizes);
BENCHMARK_CAPTURE(BM_InputWarm, crease, true)->Apply(GridSizes);
BENCHMARK_CAPTURE(BM_InputCold, plain, false)->Apply(GridSizes);
BENCHMARK_CAPTURE(BM_InputCold, crease, true)->Apply(GridSizes);

}  // namespace
