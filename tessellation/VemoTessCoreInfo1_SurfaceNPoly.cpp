// N-gon core result.
#include "tessellation/VemoTessCoreInfo1_SurfaceNPoly.h"

// No rows, and both counts 0.
VemoTessCoreInfo1_SurfaceNPoly::VemoTessCoreInfo1_SurfaceNPoly() : NumSide(0), NumTess(0) {}

VemoTessCoreInfo1_SurfaceNPoly::VemoTessCoreInfo1_SurfaceNPoly(
    const VemoTessCoreInfo1_SurfaceNPoly& other)
    : VemoTessCoreInfo1_Surface(other),
      NumSide(other.NumSide),
      NumTess(other.NumTess),
      Ary(other.Ary) {}

VemoTessCoreInfo1_SurfaceNPoly& VemoTessCoreInfo1_SurfaceNPoly::operator=(
    const VemoTessCoreInfo1_SurfaceNPoly& other) {
  Reset(other);
  return *this;
}

VemoTessCoreInfo1_SurfaceNPoly::~VemoTessCoreInfo1_SurfaceNPoly() = default;

void VemoTessCoreInfo1_SurfaceNPoly::Reset(unsigned short n, const unsigned short* c1,
                                           const unsigned short* c2) {
  // Ary is sized from the caller's arrays. The counts start at 0 for the generator to set.
  Ary.Reset(n, c1, c2);
  NumSide = 0;
  NumTess = 0;
}

void VemoTessCoreInfo1_SurfaceNPoly::Reset() {
  // Releases the grids and zeroes both counts.
  Ary.Reset();
  NumSide = 0;
  NumTess = 0;
}

void VemoTessCoreInfo1_SurfaceNPoly::Reset(const VemoTessCoreInfo1_SurfaceNPoly& other) {
  if (&other == this) return;
  // The counts are copied after Ary, so they are untouched if Ary's copy throws.
  Ary.Reset(other.Ary);
  NumSide = other.NumSide;
  NumTess = other.NumTess;
}
