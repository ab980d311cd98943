// VemoVecOp: dot and cross products and scaling of spatial vectors, written out component by
// component once so that every stage shares one inline body.
#pragma once

#include "foundation/VemoVec3.h"

struct VemoVecOp {
  static double Dot(const VemoVec3& a, const VemoVec3& b) {
    return a.X() * b.X() + a.Y() * b.Y() + a.Z() * b.Z();
  }
  static VemoVec3 Cross(const VemoVec3& a, const VemoVec3& b) {
    return VemoVec3(a.Y() * b.Z() - a.Z() * b.Y(), a.Z() * b.X() - a.X() * b.Z(),
                    a.X() * b.Y() - a.Y() * b.X());
  }
  static VemoVec3 Scale(const VemoVec3& a, double s) {
    return VemoVec3(a.X() * s, a.Y() * s, a.Z() * s);
  }
};
