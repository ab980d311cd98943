// Mesh topology object: sizing and copying delegate to the three parts.
#include "elements/VemoTopoN_Object.h"

// Each part is copy-constructed directly from the source's part, vertex first, as the members are
// declared.
VemoTopoN_Object::VemoTopoN_Object(const VemoTopoN_Object& other)
    : Vertex(other.Vertex), Edge(other.Edge), Surface(other.Surface) {}

VemoTopoN_Object& VemoTopoN_Object::operator=(const VemoTopoN_Object& other) {
  // Goes through Reset(other), so parts can reuse the arrays they already hold instead of
  // allocating.
  Reset(other);
  return *this;
}

void VemoTopoN_Object::Reset() {
  Vertex.Reset();
  Edge.Reset();
  Surface.Reset();
}

void VemoTopoN_Object::Reset(unsigned long numVertex, const unsigned short* numConnect,
                             const bool* hasCrease, unsigned long numCrease,
                             const unsigned short* creaseCounts, unsigned long numEdge,
                             unsigned long numSurface, const unsigned short* numUnit,
                             const bool* hasSubType, unsigned long numSubTypeRow,
                             const unsigned short* subTypeCounts) {
  // Parts are sized one after another with no check between their counts; if a later part throws,
  // the parts before it keep their new sizes.
  Vertex.Reset(numVertex, numConnect, hasCrease, numCrease, creaseCounts);
  Edge.Reset(numEdge);
  Surface.Reset(numSurface, numUnit, hasSubType, numSubTypeRow, subTypeCounts);
}

void VemoTopoN_Object::Reset(const VemoTopoN_Object& other) {
  // Each part's Reset(other) also ignores itself; this check skips all three calls at once.
  if (&other == this) return;
  Vertex.Reset(other.Vertex);
  Edge.Reset(other.Edge);
  Surface.Reset(other.Surface);
}

void VemoTopoN_Object::Swap(VemoTopoN_Object& other) noexcept {
  Vertex.Swap(other.Vertex);
  Edge.Swap(other.Edge);
  Surface.Swap(other.Surface);
}
