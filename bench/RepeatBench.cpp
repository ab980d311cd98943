// Repeated pipeline calls on the same handles: after two untimed rounds, every iteration runs
// Input, Gen_MkPrm_Tess and Output_DstShare on the kept handles with one kept driver, and counts
// the minor page faults (getrusage ru_minflt: first touches of fresh pages) each call takes.
// "faults_per_face" is the whole pipeline's count per cage face and call, "tess_faults_per_face"
// that of Gen_MkPrm_Tess alone. BM_RepeatStages runs the chain as Input, Gen_MkPrm into a kept
// tessellation source, Tessellate and Output_DstShare, and counts each stage's faults apart.
// Cages: a 48 x 24 quad torus, the same torus with every edge creased, and a 24-sided prism of
// 16 rings (n-gon caps, pair patches beside them); levels 2, 8 and 32.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "BenchFaults.h"
#include "elements/VemoElmObjDstIdxFaceShare_Object_IF.h"
#include "elements/VemoElmObjDstTess_Object_IF.h"
#include "elements/VemoElmObjSrcGen_Access.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "elements/VemoElmObjSrcTess_Object_IF.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"
#include "tests/shapes/VemoTestShapes.h"

namespace {

const shapes::Shape& RepeatCage(int which) {
  static const shapes::Shape torus = shapes::QuadTorus(48, 24);
  static const shapes::Shape creased = shapes::AllCreased(shapes::QuadTorus(48, 24));
  static const shapes::Shape prism = shapes::Prism(24, 16);
  return which == 0 ? torus : which == 1 ? creased : prism;
}

// The kept driver and handles of one benchmark, on the cage and level of its args: cage (0
// torus, 1 creased torus, 2 prism), level.
struct Kept {
  explicit Kept(const benchmark::State& state)
      : cage(RepeatCage(static_cast<int>(state.range(0)))),
        level(static_cast<unsigned char>(state.range(1))) {
    shapes::Fill(cage, mesh);
  }
  void Input() {
    exec.Input(mesh, gen);
    levels.assign(VemoElmObjSrcGen_Edge_Access(gen).NumEdge(), level);
  }

  const shapes::Shape& cage;
  const unsigned char level;
  const VemoSDK_Enable enable;
  VemoExec exec;
  VemoElmObjSrcIdxFaceSet_Object_IF mesh;
  VemoElmObjSrcGen_Object_IF gen;
  VemoElmObjSrcTess_Object_IF src;
  VemoElmObjDstTess_Object_IF tess;
  VemoElmObjDstIdxFaceShare_Object_IF out;
  std::vector<unsigned char> levels;
};

// Runs round(faults) twice untimed, then once per iteration; the counters named by names get
// the faults that the timed rounds added to each slot, per call and cage face.
template <size_t N, class Round>
void Measure(benchmark::State& state, const Kept& kept, const char* const (&names)[N],
             Round round) {
  long faults[N] = {};
  round(faults);
  round(faults);
  for (long& f : faults) f = 0;
  for (auto _ : state) round(faults);
  const double per =
      static_cast<double>(state.iterations()) * static_cast<double>(kept.cage.Face.size());
  for (size_t k = 0; k < N; ++k) state.counters[names[k]] = static_cast<double>(faults[k]) / per;
  state.counters["faces"] = static_cast<double>(kept.cage.Face.size());
}

void BM_Repeat(benchmark::State& state) {
  Kept k(state);
  static const char* const kName[] = {"faults_per_face", "tess_faults_per_face"};
  Measure(state, k, kName, [&k](long* faults) {
    const long start = bench::MinorFaults();
    k.Input();
    const long beforeTess = bench::MinorFaults();
    k.exec.Gen_MkPrm_Tess(k.gen, k.levels.data(), true, k.tess);
    const long afterTess = bench::MinorFaults();
    k.exec.Output_DstShare(k.tess, false, k.out);
    faults[0] += bench::MinorFaults() - start;
    faults[1] += afterTess - beforeTess;
  });
}

// One counter per stage.
void BM_RepeatStages(benchmark::State& state) {
  Kept k(state);
  static const char* const kName[] = {"input", "gen_mkprm", "tessellate", "output"};
  Measure(state, k, kName, [&k](long* faults) {
    long t[5];
    t[0] = bench::MinorFaults();
    k.Input();
    t[1] = bench::MinorFaults();
    k.exec.Gen_MkPrm(k.gen, k.src);
    t[2] = bench::MinorFaults();
    k.exec.Tessellate(k.src, k.levels.data(), true, k.tess);
    t[3] = bench::MinorFaults();
    k.exec.Output_DstShare(k.tess, false, k.out);
    t[4] = bench::MinorFaults();
    for (int i = 0; i < 4; ++i) faults[i] += t[i + 1] - t[i];
  });
}

void RepeatArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"cage", "level"});
  for (int cage : {0, 1, 2}) {
    for (int level : {2, 8, 32}) b->Args({cage, level});
  }
}

}  // namespace

BENCHMARK(BM_Repeat)->Apply(RepeatArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepeatStages)->Apply(RepeatArgs)->Unit(benchmark::kMillisecond);
