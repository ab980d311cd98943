// Tessellate alone, in output points per second: a 16 x 16 grid of curved patches at levels 4,
// 16 and 64, and a 32 x 32 torus at levels 2, 8 and 32. Warm runs reuse one result object (its
// memory already touched); cold runs tessellate into a fresh one each time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "elements/VemoElmObjDstTess_Object_IF.h"
#include "elements/VemoElmObjSrcTess_Object_IF.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"
#include "tests/tessellation/TessTestMesh.h"

namespace {

// Sixteen by sixteen samples of a surface whose height is 0.5 sin(0.7 x) cos(0.6 y), so every
// height lies between -0.5 and 0.5 and the patches curve in both directions.
tess_test::QuadMesh Grid() {
  return tess_test::HeightField(
      16, 16, [](double x, double y) { return 0.5 * std::sin(0.7 * x) * std::cos(0.6 * y); });
}

tess_test::QuadMesh Torus() { return tess_test::Torus(32, 32, 3.0, 1.0); }

// Builds the source once per benchmark and gives every edge the same level, the benchmark
// argument. It tessellates once untimed to learn the output point count, then times only the
// repeated Tessellate calls.
void Run(benchmark::State& state, const tess_test::QuadMesh& mesh, bool warm) {
  VemoSDK_Enable enable;
  VemoExec exec;
  VemoElmObjSrcTess_Object_IF src;
  tess_test::Build(mesh, src.Object());
  // One level byte per cage edge; the arguments registered below, 2 to 64, all fit in an unsigned
  // char.
  std::vector<unsigned char> levels(src.Object().Edge.NumEdge(),
                                    static_cast<unsigned char>(state.range(0)));
  std::unique_ptr<VemoElmObjDstTess_Object_IF> dst(new VemoElmObjDstTess_Object_IF);
  // This untimed call gives the point count, and for warm runs it also leaves dst's memory already
  // written.
  exec.Tessellate(src, levels.data(), true, *dst);
  // Read once and used for every iteration, since the source and the levels never change between
  // calls.
  const unsigned long points = dst->Object().NumPosNo;
  for (auto _ : state) {
    if (!warm) {
      state.PauseTiming();
      // The old result is freed and a new one built while the timer is paused, so a cold iteration
      // times only Tessellate writing into an unused object.
      dst.reset(new VemoElmObjDstTess_Object_IF);
      state.ResumeTiming();
    }
    exec.Tessellate(src, levels.data(), true, *dst);
    benchmark::DoNotOptimize(dst->Object().NumPosNo);
  }
  // Items per iteration are output points, so the items rate is points per second: 200 iterations
  // of a 50000-point result report 1e7 items.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(points));
  state.counters["points"] = static_cast<double>(points);
}

void BM_TessellateGridWarm(benchmark::State& state) { Run(state, Grid(), true); }
void BM_TessellateGridCold(benchmark::State& state) { Run(state, Grid(), false); }
void BM_TessellateTorusWarm(benchmark::State& state) { Run(state, Torus(), true); }
void BM_TessellateTorusCold(benchmark::State& state) { Run(state, Torus(), false); }

}  // namespace

BENCHMARK(BM_TessellateGridWarm)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TessellateGridCold)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TessellateTorusWarm)->Arg(2)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TessellateTorusCold)->Arg(2)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);
