// Split-line cross generator.
#include "tessellation/VemoTessCoreGenEdgeCross.h"

#include <cmath>

#include "foundation/VemoExactMath.h"
#include "foundation/VemoIndex.h"
#include "foundation/VemoTessUtil.h"
#include "foundation/VemoVecOp.h"
#include "tessellation/VemoTessCoreParamUnit.h"

VemoTessCoreGenEdgeCross::VemoTessCoreGenEdgeCross() : m_In(nullptr), m_Out(nullptr) {}

void VemoTessCoreGenEdgeCross::Exec(const VemoTessCoreInfo0_Edge& in, VemoTessCoreInfo1_Edge& out) {
  m_In = &in;
  m_Out = &out;
  out.NumTess = in.NumTess;
  ExecMain();
}

void VemoTessCoreGenEdgeCross::ExecMain() {
  const unsigned char n = m_In->NumTess;
  if (n < 2) return;
  for (unsigned char k = 0; k + 1 < n; ++k) ExecOne(k, n);
}

// Leg = (S0 + S1 R1/R0) C + (R1/R0) T with C = main + q(t) sub, the same leg the standard
// generator gives the cross curve at a side point. A near-zero R0 drops the terms divided by it,
// as the standard generator does, so no non-finite vector reaches the grids. R0 and R1 are read
// brought to unit size (VemoTessCoreParamUnit), as the standard generator gets them.
void VemoTessCoreGenEdgeCross::ExecOne(unsigned char k, unsigned char n) {
  const VemoTessUtil& tu = *gVemoTessUtil;
  const VemoTessCoreInfo0_Edge& in = *m_In;
  const unsigned char i = static_cast<unsigned char>(k + 1);
  const VemoVec3& t = (*m_Out)[k].Tan;
  const VemoVec3 c =
      in.QAxis.MainAxis() + VemoVecOp::Scale(in.QAxis.SubAxis(), tu.LineD3.Pos(in.Qz, i, n));
  const int e = VemoTessCoreParamUnit::Exponent(in.R0, in.R1, in.S0, in.S1);
  const double r0 = VemoExactMath::Scalbn(tu.LineD2.Pos(in.R0, i, n), e);
  const double r1 = VemoExactMath::Scalbn(tu.LineD3.Pos(in.R1, i, n), e);
  const double s0 = tu.LineD3.Pos(in.S0, i, n);
  const double s1 = tu.LineD2.Pos(in.S1, i, n);
  if (std::fabs(r0) < VemoIndex::NearZero) {
    (*m_Out)[k].Cross = VemoVecOp::Scale(c, s0);
    return;
  }
  (*m_Out)[k].Cross = VemoVecOp::Scale(c, r1 * s1 / r0 + s0) + VemoVecOp::Scale(t, r1 / r0);
}
