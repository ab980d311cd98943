// Edge part of the mesh topology.
#include "elements/VemoTopoN_Edge.h"

#include <algorithm>
#include <utility>
#include "foundation/VemoRow.h"

// Starts with no array and no capacity, so the first Reset(n) with n above 0 allocates.
VemoTopoN_Edge::VemoTopoN_Edge() : m_Edge(nullptr), m_NumEdge(0), m_CapEdge(0) {}

VemoTopoN_Edge::VemoTopoN_Edge(const VemoTopoN_Edge& other) : VemoTopoN_Edge() { Reset(other); }

VemoTopoN_Edge& VemoTopoN_Edge::operator=(const VemoTopoN_Edge& other) {
  Reset(other);
  return *this;
}

VemoTopoN_Edge::~VemoTopoN_Edge() = default;

void VemoTopoN_Edge::Reset() {
  m_Edge.reset();
  m_NumEdge = 0;
  // The capacity is cleared with the array, so the next sizing allocates instead of writing into
  // the freed records.
  m_CapEdge = 0;
}

// The array is kept while the new count fits it.
void VemoTopoN_Edge::Reset(unsigned long numEdge) {
  // Only growth reallocates: Reset(10) then Reset(4) keeps the ten-record array, and a later
  // Reset(8) reuses it without allocating.
  if (numEdge > m_CapEdge) {
    m_Edge = VemoRow::New<VemoTopoN_EdgeOne>(numEdge);
    m_CapEdge = numEdge;
  }
  m_NumEdge = numEdge;
}

void VemoTopoN_Edge::Reset(const VemoTopoN_Edge& other) {
  if (&other == this) return;
  Reset(other.m_NumEdge);
  std::copy(other.m_Edge.get(), other.m_Edge.get() + other.m_NumEdge, m_Edge.get());
}

void VemoTopoN_Edge::Swap(VemoTopoN_Edge& other) noexcept {
  m_Edge.swap(other.m_Edge);
  std::swap(m_NumEdge, other.m_NumEdge);
  std::swap(m_CapEdge, other.m_CapEdge);
}
