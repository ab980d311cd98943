/*
 * Each Set fills one table entry for parameter t: the Bernstein weights of degree 1, 2 or 3, t(1 -
 * t), or its derivative 1 - 2t. gVemoTessUtil starts null.
 */
#include "foundation/VemoTessUtil.h"

void VemoTessUtil_LineD1One::Set(double t) {
  W[0] = 1.0 - t;
  W[1] = t;
}

void VemoTessUtil_LineD2One::Set(double t) {
  const double s = 1.0 - t;
  W[0] = s * s;
  W[1] = 2.0 * t * s;
  W[2] = t * t;
}

void VemoTessUtil_LineD3One::Set(double t) {
  const double s = 1.0 - t;
  W[0] = s * s * s;
  W[1] = 3.0 * t * s * s;
  W[2] = 3.0 * t * t * s;
  W[3] = t * t * t;
}

void VemoTessUtil_DenomOne::Set(double t) { Value = t * (1.0 - t); }

void VemoTessUtil_DenomDiffOne::Set(double t) { Value = 1.0 - 2.0 * t; }

VemoTessUtil* gVemoTessUtil = nullptr;
