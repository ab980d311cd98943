// Fuzz target: a valid patch exchange object (from one of a few cages through Input, Generate
// and OutputPatch) corrupted by one to four changes that the bytes choose, run through
// InputPatch, MakeParam, Tessellate and Output_DstShare. Every object must be refused (an
// empty patch source) or give an output with every index in range.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "elements/VemoElmObjDstTess_Object_IF.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "elements/VemoElmObjSrcParam_Object_IF.h"
#include "elements/VemoElmObjSrcPrmIO_Object_IF.h"
#include "elements/VemoElmObjSrcTess_Object_IF.h"
#include "sdk/ExchangeMutate.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"
#include "shapes/VemoTestShapes.h"

namespace {

std::vector<VemoElmObjSrcPrmIO_Object> MakeBases() {
  using namespace shapes;
  std::vector<VemoElmObjSrcPrmIO_Object> bases;
  for (const Shape& shape : {QuadCube(), CreasedQuadCube(), Prism(5), OpenCap(5, 1), CubeTwoFans(),
                             CreasedCubeTwoFans(), CollapsedPoleSphere(6)}) {
    VemoExec exec;
    VemoElmObjSrcIdxFaceSet_Object_IF mesh;
    VemoElmObjSrcGen_Object_IF gen;
    VemoElmObjSrcParam_Object_IF patch;
    VemoElmObjSrcPrmIO_Object_IF io;
    Fill(shape, mesh);
    exec.Input(mesh, gen);
    exec.Generate(gen, patch);
    exec.OutputPatch(patch, io);
    bases.push_back(io.Object());
  }
  return bases;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const VemoSDK_Enable enable;
  static const std::vector<VemoElmObjSrcPrmIO_Object> bases = MakeBases();
  fuzzsupport::Bytes in(data, size);
  VemoElmObjSrcPrmIO_Object_IF io;
  io.Object() = bases[in.Next(bases.size())];
  const exchangetest::Pick pick = [&](unsigned long bound) { return in.Next(bound); };
  const unsigned long numChange = 1 + in.Next(4);
  for (unsigned long k = 0; k < numChange; ++k) exchangetest::Mutate(io.Object(), pick);
  const unsigned char level = static_cast<unsigned char>(1 + in.Next(5));

  VemoExec exec;
  VemoElmObjSrcParam_Object_IF patch;
  exec.InputPatch(io, patch);
  const VemoElmObjSrcParam_Object& src = patch.Object();
  if (src.Topo.Vertex.NumVertex() == 0) return 0;  // refused
  VemoElmObjSrcTess_Object_IF param;
  exec.MakeParam(patch, param);
  std::vector<unsigned char> levels(src.Topo.Edge.NumEdge() + 1, level);
  VemoElmObjDstTess_Object_IF tess;
  exec.Tessellate(param, levels.data(), true, tess);
  VemoElmObjDstIdxFaceShare_Object_IF out;
  exec.Output_DstShare(tess, true, out);
  fuzzsupport::CheckOutput(out, true);  // InputPatch refuses non-finite numbers
  return 0;
}
