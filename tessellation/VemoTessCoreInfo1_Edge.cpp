// Output of the split-line cross generator.
#include "tessellation/VemoTessCoreInfo1_Edge.h"

#include "foundation/VemoRow.h"

namespace {
// One entry per inner station of L segments: none for L <= 1.
std::unique_ptr<VemoTessCoreInfo1_EdgeOne[]> NewEntries(unsigned char L) {
  // L segments have L - 1 inner stations: L = 4 gives 3 entries, and L = 0 or 1 gives an empty
  // array.
  return VemoRow::New<VemoTessCoreInfo1_EdgeOne>(L <= 1 ? 0 : L - 1);
}
}  // namespace

VemoTessCoreInfo1_Edge::VemoTessCoreInfo1_Edge() : NumTess(0), MaxTess(0) {}

VemoTessCoreInfo1_Edge::VemoTessCoreInfo1_Edge(const VemoTessCoreInfo1_Edge& other)
    : VemoTessCoreInfo1_Edge() {
  Reset(other);
}

VemoTessCoreInfo1_Edge& VemoTessCoreInfo1_Edge::operator=(const VemoTessCoreInfo1_Edge& other) {
  Reset(other);
  return *this;
}

VemoTessCoreInfo1_Edge::~VemoTessCoreInfo1_Edge() = default;

void VemoTessCoreInfo1_Edge::Reset(unsigned char L) {
  // Any previous entries are dropped with their contents.
  Edge = NewEntries(L);
  NumTess = 0;
  MaxTess = L;
}

void VemoTessCoreInfo1_Edge::Reset() {
  Edge.reset();
  NumTess = 0;
  MaxTess = 0;
}

void VemoTessCoreInfo1_Edge::Reset(const VemoTessCoreInfo1_Edge& other) {
  if (&other == this) return;
  // Room follows the source's MaxTess, so the copy has the same capacity.
  std::unique_ptr<VemoTessCoreInfo1_EdgeOne[]> edge = NewEntries(other.MaxTess);
  // Never more entries than either array holds.
  const int used = other.NumTess >= 1 ? other.NumTess - 1 : 0;
  const int room = other.MaxTess >= 1 ? other.MaxTess - 1 : 0;
  // Only Cross is copied; Tan stays as new entries leave it. Example: NumTess 5 and MaxTess 4 give
  // used 4 and room 3, so 3 entries are copied.
  for (int k = 0; k < used && k < room; ++k) edge[k].Cross = other.Edge[k].Cross;
  // Swapped in only once it is filled, so a failed allocation leaves this unchanged.
  Edge.swap(edge);
  NumTess = other.NumTess;
  MaxTess = other.MaxTess;
}
