// Iso-curve scratch of the standard quad generator.
#include "tessellation/VemoTessCoreInfo1_SurfaceBez.h"

#include "foundation/VemoRow.h"

namespace {
// Both families' curves in one array, family 0 first.
std::unique_ptr<VemoTessCoreInfo1_SurfaceBezOne[]> NewCurves(unsigned char L) {
  // Example: L = 5 gives 8 curves, 4 per family, and family V starts at index 4, which is where
  // Family computes it.
  return VemoRow::New<VemoTessCoreInfo1_SurfaceBezOne>(L <= 1 ? 0 : 2 * (L - 1));
}
}  // namespace

VemoTessCoreInfo1_SurfaceBez::VemoTessCoreInfo1_SurfaceBez() : NumBez(0), MaxTess(0) {}

VemoTessCoreInfo1_SurfaceBez::VemoTessCoreInfo1_SurfaceBez(
    const VemoTessCoreInfo1_SurfaceBez& other)
    : Bez(NewCurves(other.MaxTess)), NumBez(other.NumBez), MaxTess(other.MaxTess) {}

VemoTessCoreInfo1_SurfaceBez& VemoTessCoreInfo1_SurfaceBez::operator=(
    const VemoTessCoreInfo1_SurfaceBez& other) {
  Reset(other);
  return *this;
}

VemoTessCoreInfo1_SurfaceBez::~VemoTessCoreInfo1_SurfaceBez() = default;

void VemoTessCoreInfo1_SurfaceBez::Reset(unsigned char L) {
  // Previous curves are discarded; the generator fills the new ones.
  Bez = NewCurves(L);
  NumBez = 0;
  MaxTess = L;
}

void VemoTessCoreInfo1_SurfaceBez::Reset() {
  Bez.reset();
  NumBez = 0;
  MaxTess = 0;
}

void VemoTessCoreInfo1_SurfaceBez::Reset(const VemoTessCoreInfo1_SurfaceBez& other) {
  if (&other == this) return;
  // Only the room and the counts follow the source, as in the copy constructor.
  Bez = NewCurves(other.MaxTess);
  NumBez = other.NumBez;
  MaxTess = other.MaxTess;
}
