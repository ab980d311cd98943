// Fuzz target: a cage read from bytes (vertex and face counts, corner lists that may repeat or
// name no vertex, coordinates ordinary or extreme or not finite, crease pairs), run through
// Input, Gen_MkPrm_Tess and Output_DstShare at a level read from the bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "elements/VemoElmObjDstTess_Object_IF.h"
#include "elements/VemoElmObjSrcGen_Access.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Access.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "sdk/VemoExec.h"
#include "sdk/VemoSDK_Enable.h"

namespace {

// With ORVALT_FUZZ_MODERATE=1 every coordinate is a small grid value (for strict runs that
// look for non-finite output away from the extreme scales).
bool Moderate() {
  static const bool moderate = [] {
    const char* value = std::getenv("ORVALT_FUZZ_MODERATE");
    return value != nullptr && value[0] == '1';
  }();
  return moderate;
}

// A coordinate: mostly a small grid value, sometimes an extreme or non-finite one.
double Coordinate(fuzzsupport::Bytes& in, bool& finite) {
  static const double special[] = {0.0,  1e300, -1e300, 1e-300,   1e154,     1e-160,
                                   1e20, -1e20, NAN,    INFINITY, -INFINITY, 5e-324};
  const unsigned long pick = in.Next(256);
  if (pick < 240 || Moderate()) return (double(pick % 240) - 120.0) / 16.0;
  const double v = special[(pick - 240) % (sizeof special / sizeof special[0])];
  finite = finite && std::isfinite(v);
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const VemoSDK_Enable enable;
  fuzzsupport::Bytes in(data, size);
  const unsigned long numVertex = 1 + in.Next(40);
  const unsigned long numFace = 1 + in.Next(32);
  std::vector<unsigned short> numUnit(numFace);
  for (unsigned long s = 0; s < numFace; ++s) {
    // Mostly 3 to 6 corners, sometimes up to 27 (above the limit), sometimes fewer than 3.
    const unsigned long pick = in.Next(16);
    numUnit[s] = static_cast<unsigned short>(pick < 12 ? 3 + pick % 4 : in.Next(28));
  }
  unsigned long numCrease = in.Next(16);

  VemoElmObjSrcIdxFaceSet_Object_IF mesh;
  VemoElmObjSrcIdxFaceSet_Object_Access(mesh).Reset(numVertex, numFace, numUnit.data(), 0,
                                                    &numCrease);
  bool finite = true;
  VemoElmObjSrcIdxFaceSet_Vertex_Access vertex(mesh);
  for (unsigned long v = 0; v < numVertex; ++v) {
    const double x = Coordinate(in, finite), y = Coordinate(in, finite);
    vertex.Set(v) = VemoVec3(x, y, Coordinate(in, finite));
  }
  VemoElmObjSrcIdxFaceSet_Surface_Access surface(mesh);
  for (unsigned long s = 0; s < numFace; ++s) {
    for (unsigned short j = 0; j < numUnit[s]; ++j) surface.Set(s, j) = in.Next(numVertex + 2);
  }
  VemoElmObjSrcIdxFaceSet_CreaseEdge_Access crease(mesh);
  for (unsigned long p = 0; p < numCrease; ++p) {
    crease.Set(p, 0) = in.Next(numVertex + 1);
    crease.Set(p, 1) = in.Next(numVertex + 1);
  }
  const unsigned char level = static_cast<unsigned char>(1 + in.Next(6));

  VemoExec exec;
  VemoElmObjSrcGen_Object_IF gen;
  exec.Input(mesh, gen);
  const unsigned long numEdge = VemoElmObjSrcGen_Edge_Access(gen).NumEdge();
  std::vector<unsigned char> levels(numEdge + 1, level);
  VemoElmObjDstTess_Object_IF tess;
  exec.Gen_MkPrm_Tess(gen, levels.data(), true, tess);
  VemoElmObjDstIdxFaceShare_Object_IF out;
  exec.Output_DstShare(tess, true, out);
  fuzzsupport::CheckOutput(out, finite);
  return 0;
}
