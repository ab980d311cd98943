// VemoTessCoreInfo1_SurfaceBez: the iso-curve scratch of the standard quad generator: both
// families of curves, per curve its position cubic, its derivative along itself, its
// cross-derivative cubic and the boundary data of its two ends.
#pragma once

#include <memory>

#include "foundation/VemoBezier.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoVec3.h"

// One iso-curve; index 0 of the end data is its start (parameter 0), index 1 its end.
class ORVALT_SDK_API VemoTessCoreInfo1_SurfaceBezOne {
 public:
  VemoBezier3Line3 Pos;    // the position cubic
  VemoBezier2Line3 Diff;   // the derivative of Pos along the curve
  VemoBezier3Line3 Cross;  // the derivative across the curve's direction
  VemoVec3 Tan[2];         // 3 Tan[0] of the boundary point (its derivative along the side)
  VemoVec3 Q[2];           // the boundary cross vectors
  double R0[2];
  double R1[2];
  double S1[2];
  double RQ[2];  // R1 / R0
  double SR[2];  // S1 R1
  double SQ[2];  // S0 + S1 R1 / R0
};

// Owns two families of MaxTess - 1 curves: family 0 the u-curves, family 1 the v-curves. Copying
// (copy constructor, Reset(other), copy assignment) makes room for as many curves and copies
// both counts, not the curves (scratch contents); copying onto itself does nothing.
class ORVALT_SDK_API VemoTessCoreInfo1_SurfaceBez {
 public:
  static constexpr unsigned char FamilyU = 0;
  static constexpr unsigned char FamilyV = 1;

  VemoTessCoreInfo1_SurfaceBez();
  VemoTessCoreInfo1_SurfaceBez(const VemoTessCoreInfo1_SurfaceBez& other);
  VemoTessCoreInfo1_SurfaceBez& operator=(const VemoTessCoreInfo1_SurfaceBez& other);
  ~VemoTessCoreInfo1_SurfaceBez();

  // Room for L - 1 curves per family (none for L = 0 or 1); NumBez 0, MaxTess L.
  void Reset(unsigned char L);
  void Reset();
  void Reset(const VemoTessCoreInfo1_SurfaceBez& other);

  // The curves of family f (FamilyU or FamilyV); null without room.
  VemoTessCoreInfo1_SurfaceBezOne* Family(unsigned char f) const {
    return Bez ? Bez.get() + f * (MaxTess - 1) : nullptr;
  }

  std::unique_ptr<VemoTessCoreInfo1_SurfaceBezOne[]> Bez;
  unsigned char NumBez;  // the curves in use in the family built last (the v-curves)
  unsigned char MaxTess;
};
