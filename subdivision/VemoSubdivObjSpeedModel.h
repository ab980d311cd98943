// VemoSubdivObjSpeedModel: the fractions of its chord at which the limit curve of an edge
// between two smooth vertices stands at 1/4, 1/2 and 3/4 of its subdivision parameter, from the
// valences of its ends alone. Near a vertex of valence n each halving of the parameter shrinks
// the curve by about the subdominant eigenvalue of the subdivision at that valence, so the
// fractions follow from the two valences and no length enters: an affine image of the cage gets
// the same fractions.
#pragma once

#include <cmath>

#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoConst.h"

struct VemoSubdivObjSpeedModel {
  // The ratio of the curve's length over [0, 1/4] to that over [0, 1/2] near a smooth vertex of
  // valence n.
  static double HalfRatio(unsigned short n) {
    if (n == 3) return 0.446;
    if (n == 4) return 0.5;
    const double pi = 3.14159265358979323846;
    const double c2 = std::cos(2.0 * pi / n), c1 = std::cos(pi / n);
    const double lambda = (5.0 + c2 + c1 * std::sqrt(2.0 * (9.0 + c2))) / 16.0;
    return 0.5 + 0.91 * (lambda - 0.5);
  }

  // True for a vertex of topo whose fan is closed, has no crease and only quads: where the
  // fractions below hold.
  static bool IsQuadFan(const VemoTopoN_Object& topo, const VemoTopoN_VertexOne& vx) {
    if (vx.NumConnect == 0 || vx.NumCreaseEdConnect != 0) return false;
    for (unsigned short k = 0; k < vx.NumConnect; ++k) {
      const unsigned long f = vx.Connect[k].SurfaceNo;
      if (f == gVemoNoElement || topo.Surface[f].NumSurfaceVertex != 4) return false;
    }
    return true;
  }

  // The three fractions of an edge whose ends have valences n0 and n1.
  static void Fractions(unsigned short n0, unsigned short n1, double* t) {
    const double r0 = HalfRatio(n0), r1 = HalfRatio(n1);
    const double g0 = r0 / (1.0 - r0), g1 = r1 / (1.0 - r1);
    const double h = g0 / (g0 + g1);
    t[0] = r0 * h;
    t[1] = h;
    t[2] = 1.0 - r1 * (1.0 - h);
  }
};
