// The patch source that Generate makes from a shared test cage, with the driver and the
// handles it keeps, for the tests that judge the patch construction on whole cages.
#pragma once

#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "elements/VemoElmObjSrcParam_Object_IF.h"
#include "sdk/VemoExec.h"
#include "shapes/VemoTestShapes.h"

namespace patchtest {

// Needs an enabled SDK while it is built (Generate reads the Bernstein tables).
struct Generated {
  VemoExec exec;
  VemoElmObjSrcIdxFaceSet_Object_IF mesh;
  VemoElmObjSrcGen_Object_IF gen;
  VemoElmObjSrcParam_Object_IF patch;

  explicit Generated(const shapes::Shape& shape) {
    shapes::Fill(shape, mesh);
    exec.Input(mesh, gen);
    exec.Generate(gen, patch);
  }
  const VemoElmObjSrcParam_Object& Src() const { return patch.Object(); }
};

}  // namespace patchtest
