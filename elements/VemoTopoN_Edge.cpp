// Edge part of the mesh topology.
#include "elements/VemoTopoN_Edge.h"

#include <algorithm>

VemoTopoN_Edge::VemoTopoN_Edge() : m_Edge(nullptr), m_NumEdge(0), m_CapEdge(0) {}

VemoTopoN_Edge::VemoTopoN_Edge(const VemoTopoN_Edge& other) : VemoTopoN_Edge() { Reset(other); }

VemoTopoN_Edge& VemoTopoN_Edge::operator=(const VemoTopoN_Edge& other) {
  Reset(other);
  return *this;
}

VemoTopoN_Edge::~VemoTopoN_Edge() { delete[] m_Edge; }

void VemoTopoN_Edge::Reset() {
  delete[] m_Edge;
  m_Edge = nullptr;
  m_NumEdge = 0;
  m_CapEdge = 0;
}

// The array is kept while the new count fits it.
void VemoTopoN_Edge::Reset(unsigned long numEdge) {
  if (numEdge > m_CapEdge) {
    VemoTopoN_EdgeOne* edge = new VemoTopoN_EdgeOne[numEdge];
    delete[] m_Edge;
    m_Edge = edge;
    m_CapEdge = numEdge;
  }
  m_NumEdge = numEdge;
}

void VemoTopoN_Edge::Reset(const VemoTopoN_Edge& other) {
  if (&other == this) return;
  Reset(other.m_NumEdge);
  std::copy(other.m_Edge, other.m_Edge + other.m_NumEdge, m_Edge);
}
