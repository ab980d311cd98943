// VemoTessCoreGenEdgeCross: the derivative across a pair surface's split line. At every interior
// sample of the line it forms the leg of the cross curve from the line's tangent and cross
// vector and the cross-boundary functions R0, R1, S0, S1 of the half whose side the line is.
#pragma once

#include "foundation/VemoExport.h"
#include "foundation/VemoVec3.h"
#include "tessellation/VemoTessCoreInfo0_Edge.h"
#include "tessellation/VemoTessCoreInfo1_Edge.h"

// Holds pointers to caller-owned records only; copies share them.
class ORVALT_SDK_API VemoTessCoreGenEdgeCross {
 public:
  VemoTessCoreGenEdgeCross();

  // out's count becomes in's level n; for k = 0 .. n - 2 the cross vector of entry k is made
  // from the tangent already in entry k, at t = (k + 1)/n. Needs the Bernstein tables.
  void Exec(const VemoTessCoreInfo0_Edge& in, VemoTessCoreInfo1_Edge& out);
  // Entry k alone at level n.
  void ExecOne(unsigned char k, unsigned char n);

 private:
  void ExecMain();

  const VemoTessCoreInfo0_Edge* m_In;
  VemoTessCoreInfo1_Edge* m_Out;
};
