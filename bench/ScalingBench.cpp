// Linear scaling of the pipeline: every stage (Input, Generate, MakeParam, Tessellate,
// Output_DstShare) on quad tori of 1,024, 4,096, 16,384 and 65,536 faces at levels 2 and 8,
// warm (the handles are kept and two untimed rounds run first). Each iteration runs the whole
// chain and clocks each stage; the counters give the time per cage face of every stage and of
// the chain, in microseconds. Flat rows across the sizes mean linear cost.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "BenchCages.h"
#include "elements/VemoElmObjDstIdxFaceShare_Object_IF.h"
#include "elements/VemoElmObjDstTess_Object_IF.h"
#include "elements/VemoElmObjSrcGen_Access.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "elements/VemoElmObjSrcParam_Object_IF.h"
#include "elements/VemoElmObjSrcTess_Object_IF.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"

namespace {

// The handles of the chain, kept between runs, and the time each stage took so far.
class Chain {
 public:
  static constexpr int kNumStage = 5;

  Chain(const bench::Cage& cage, unsigned char level) : m_Level(level) {
    bench::Fill(cage, m_Mesh);
  }

  void Run() {
    Clock::time_point t = Clock::now();
    m_Exec.Input(m_Mesh, m_Gen);
    Lap(0, t);
    m_Levels.assign(VemoElmObjSrcGen_Edge_Access(m_Gen).NumEdge(), m_Level);
    m_Exec.Generate(m_Gen, m_Param);
    Lap(1, t);
    m_Exec.MakeParam(m_Param, m_Src);
    Lap(2, t);
    m_Exec.Tessellate(m_Src, m_Levels.data(), true, m_Tess);
    Lap(3, t);
    m_Exec.Output_DstShare(m_Tess, false, m_Out);
    Lap(4, t);
  }

  void ClearTimes() {
    for (double& s : m_Seconds) s = 0;
  }
  double Seconds(int stage) const { return m_Seconds[stage]; }

 private:
  using Clock = std::chrono::steady_clock;

  void Lap(int stage, Clock::time_point& t) {
    const Clock::time_point now = Clock::now();
    m_Seconds[stage] += std::chrono::duration<double>(now - t).count();
    t = now;
  }

  unsigned char m_Level;
  VemoExec m_Exec;
  VemoElmObjSrcIdxFaceSet_Object_IF m_Mesh;
  VemoElmObjSrcGen_Object_IF m_Gen;
  VemoElmObjSrcParam_Object_IF m_Param;
  VemoElmObjSrcTess_Object_IF m_Src;
  VemoElmObjDstTess_Object_IF m_Tess;
  VemoElmObjDstIdxFaceShare_Object_IF m_Out;
  std::vector<unsigned char> m_Levels;
  double m_Seconds[kNumStage] = {};
};

// Args: faces (m x m/4 torus), level.
void BM_Scaling(benchmark::State& state) {
  const unsigned long faces = static_cast<unsigned long>(state.range(0));
  unsigned long n = 1;
  while (4 * n * n < faces) ++n;
  const bench::Cage cage = bench::Torus(4 * n, n);
  const VemoSDK_Enable enable;
  Chain chain(cage, static_cast<unsigned char>(state.range(1)));
  chain.Run();
  chain.Run();
  chain.ClearTimes();
  for (auto _ : state) chain.Run();
  static const char* const kName[Chain::kNumStage] = {"Input", "Generate", "MakeParam",
                                                      "Tessellate", "Output"};
  const double perFace = 1e6 / (static_cast<double>(state.iterations()) * cage.NumFace());
  double total = 0;
  for (int s = 0; s < Chain::kNumStage; ++s) {
    state.counters[std::string(kName[s]) + "_us"] = chain.Seconds(s) * perFace;
    total += chain.Seconds(s);
  }
  state.counters["total_us"] = total * perFace;
  state.counters["faces"] = static_cast<double>(cage.NumFace());
}

void ScalingArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"faces", "level"});
  for (int level : {2, 8}) {
    for (int faces : {1024, 4096, 16384, 65536}) b->Args({faces, level});
  }
}

}  // namespace

BENCHMARK(BM_Scaling)->Apply(ScalingArgs)->Unit(benchmark::kMillisecond);
