// Evaluation of a spatial cubic at t = i/n for every i of a level: through the Bernstein
// tables against direct evaluation of the Bernstein form.
#include <benchmark/benchmark.h>

#include "foundation/VemoBezier.h"
#include "foundation/VemoTessUtil.h"

namespace {

VemoBezier3Line3 MakeCubic() {
  VemoVec3 p[4] = {VemoVec3(0, 0, 0), VemoVec3(1, 2, 0.5), VemoVec3(2, -1, 1), VemoVec3(3, 0, 0)};
  return VemoBezier3Line3(p);
}

void BM_CubicByTable(benchmark::State& state) {
  const VemoTessUtil tables;
  const VemoBezier3Line3 b = MakeCubic();
  const unsigned char n = static_cast<unsigned char>(state.range(0));
  for (auto _ : state) {
    for (unsigned char i = 0; i <= n; ++i) {
      benchmark::DoNotOptimize(tables.LineD3.Pos(b, i, n));
    }
  }
  state.SetItemsProcessed(state.iterations() * (n + 1));
}

void BM_CubicDirect(benchmark::State& state) {
  const VemoBezier3Line3 b = MakeCubic();
  const unsigned char n = static_cast<unsigned char>(state.range(0));
  for (auto _ : state) {
    for (unsigned char i = 0; i <= n; ++i) {
      benchmark::DoNotOptimize(b.Pos(static_cast<double>(i) / static_cast<double>(n)));
    }
  }
  state.SetItemsProcessed(state.iterations() * (n + 1));
}

}  // namespace

BENCHMARK(BM_CubicByTable)->Arg(4)->Arg(16)->Arg(64);
BENCHMARK(BM_CubicDirect)->Arg(4)->Arg(16)->Arg(64);
