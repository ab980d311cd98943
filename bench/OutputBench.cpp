// Output_DstShare alone, warm, on a tessellated result made once: a 32 x 16 quad torus and a
// hexagonal prism of three rings (two hexagon caps, the quads beside them pairs), at levels 8,
// 32 and 64, with and without the IsNextVertex table. Counters: "us_per_face" per cage face and
// "ns_per_tri" per output triangle (wall time of the timed calls), "faults_per_call" the minor
// page faults of one timed call (0 once the output object keeps its capacity),
// "heap_B_per_tri" the heap a fresh output object holds after one call, and "face_B_per_tri"
// that heap less the vertex records and the table, per triangle.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <vector>

#include "BenchFaults.h"
#include "elements/VemoElmObjDstIdxFaceShare_Access.h"
#include "elements/VemoElmObjDstIdxFaceShare_Object_IF.h"
#include "elements/VemoElmObjDstTess_Object_IF.h"
#include "elements/VemoElmObjSrcGen_Access.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"
#include "tests/shapes/VemoTestShapes.h"

namespace {

const shapes::Shape& TheOutCage(int which) {
  static const shapes::Shape torus = shapes::QuadTorus(32, 16);
  static const shapes::Shape prism = shapes::Prism(6, 3);
  return which == 0 ? torus : prism;
}

size_t HeapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

// Args: cage (0 torus, 1 prism), level, table (1 with the IsNextVertex table).
void BM_Output(benchmark::State& state) {
  const shapes::Shape& c = TheOutCage(static_cast<int>(state.range(0)));
  const unsigned char level = static_cast<unsigned char>(state.range(1));
  const bool table = state.range(2) != 0;
  const VemoSDK_Enable enable;
  VemoExec exec;
  VemoElmObjSrcIdxFaceSet_Object_IF mesh;
  VemoElmObjSrcGen_Object_IF gen;
  VemoElmObjDstTess_Object_IF tess;
  shapes::Fill(c, mesh);
  exec.Input(mesh, gen);
  std::vector<unsigned char> levels(VemoElmObjSrcGen_Edge_Access(gen).NumEdge(), level);
  exec.Gen_MkPrm_Tess(gen, levels.data(), true, tess);

  unsigned long numVertex = 0, numTri = 0;
  double heapPerTri = 0.0, facePerTri = 0.0;
  {
    const size_t base = HeapInUse();
    VemoElmObjDstIdxFaceShare_Object_IF fresh;
    exec.Output_DstShare(tess, table, fresh);
    const double held = static_cast<double>(HeapInUse() - base);
    numVertex = VemoElmObjDstIdxFaceShare_Vertex_Access(fresh).NumVertex();
    numTri = VemoElmObjDstIdxFaceShare_Surface_Access(fresh).NumSurface();
    const double vertexBytes =
        static_cast<double>(numVertex) *
        (sizeof(VemoElmObjDstIdxFaceShare_VertexOne) + (table ? sizeof(unsigned long) : 0));
    heapPerTri = held / static_cast<double>(numTri);
    facePerTri = (held - vertexBytes) / static_cast<double>(numTri);
  }

  VemoElmObjDstIdxFaceShare_Object_IF out;
  for (int round = 0; round < 2; ++round) exec.Output_DstShare(tess, table, out);
  const long faults = bench::MinorFaults();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    exec.Output_DstShare(tess, table, out);
    benchmark::ClobberMemory();
  }
  const double us =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  const double calls = static_cast<double>(state.iterations());
  state.counters["faults_per_call"] = static_cast<double>(bench::MinorFaults() - faults) / calls;
  state.counters["us_per_face"] = us / calls / static_cast<double>(c.Face.size());
  state.counters["ns_per_tri"] = 1e3 * us / calls / static_cast<double>(numTri);
  state.counters["heap_B_per_tri"] = heapPerTri;
  state.counters["face_B_per_tri"] = facePerTri;
  state.counters["out_vertices"] = static_cast<double>(numVertex);
  state.counters["triangles"] = static_cast<double>(numTri);
}

void OutputArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"cage", "level", "table"});
  for (int cage : {0, 1}) {
    for (int level : {8, 32, 64}) {
      for (int table : {0, 1}) b->Args({cage, level, table});
    }
  }
}

}  // namespace

BENCHMARK(BM_Output)->Apply(OutputArgs)->Unit(benchmark::kMicrosecond);
