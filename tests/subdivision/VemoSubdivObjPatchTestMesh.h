// Test helpers of the patch-network stages on the shared cages: the generation source of a cage
// made by the driver's Input, and small vector helpers the tests share.
#pragma once

#include <cmath>

#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "foundation/VemoVec3.h"
#include "foundation/VemoVecOp.h"
#include "sdk/VemoExec.h"
#include "shapes/VemoTestShapes.h"
#include "support/VemoTestCompare.h"

namespace vemo_patch_test {

using shapes::Shape;
using vemotest::Dist;
using vemotest::kPi;

// The generation source of the cage, made by the driver's Input.
inline void ToSource(const Shape& m, VemoElmObjSrcGen_Object_IF& gen) {
  VemoElmObjSrcIdxFaceSet_Object_IF src;
  shapes::Fill(m, src);
  VemoExec().Input(src, gen);
}

inline bool IsFinite(const VemoVec3& v) {
  return std::isfinite(v.X()) && std::isfinite(v.Y()) && std::isfinite(v.Z());
}

inline double Det(const VemoVec3& a, const VemoVec3& b, const VemoVec3& c) {
  return VemoVecOp::Dot(a, VemoVecOp::Cross(b, c));
}

}  // namespace vemo_patch_test

#include "subdivision/VemoSubdivObjMain.h"

// The driver's private steps, for the white-box tests.
struct VemoSubdivObjMainTestAccess {
  static VemoVec3 LocalOrigin(const VemoElmObjSrcGen_Object& src) {
    return VemoSubdivObjMain::LocalOrigin(src);
  }
  static void MakeSubdiv(const VemoElmObjSrcGen_Object& src, VemoTopoN_Object& a,
                         VemoSubdivObjInfo1_Object& info) {
    VemoSubdivObjMain().MakeSubdiv(src, a, info);
  }
  static void MakeSubdiv(const VemoElmObjSrcGen_Object& src, VemoTopoN_Object& a,
                         VemoSubdivObjInfo1_Object& info, VemoSubdivObjWork& work) {
    VemoSubdivObjMain().MakeSubdiv(src, a, info, work);
  }
  static void TmpMakePatchParam(const VemoSubdiv2GenObjInfo_Object& net, unsigned short* n4,
                                unsigned short* n3) {
    VemoSubdivObjMain().TmpMakePatchParam(net, n4, n3);
  }
  static void GenTmpMakePatch(VemoSubdivObjMain::TmpMakePatch& samples,
                              const VemoSubdiv2GenObjInfo_Object& net) {
    VemoSubdivObjMain().GenTmpMakePatch(samples, net);
  }
};

namespace vemo_patch_test {

// The edge joining vertices v0 and v1 (either direction), gVemoNoElement for none.
inline unsigned long FindEdge(const VemoTopoN_Object& topo, unsigned long v0, unsigned long v1) {
  for (unsigned long e = 0; e < topo.Edge.NumEdge(); ++e) {
    const unsigned long a = topo.Edge[e].Side[0].VertexNo;
    const unsigned long b = topo.Edge[e].Side[1].VertexNo;
    if ((a == v0 && b == v1) || (a == v1 && b == v0)) return e;
  }
  return 0xFFFFFFFFUL;
}

}  // namespace vemo_patch_test
