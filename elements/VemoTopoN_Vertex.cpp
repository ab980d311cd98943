// Vertex part of the mesh topology.
#include "elements/VemoTopoN_Vertex.h"

#include <memory>

VemoTopoN_Vertex::VemoTopoN_Vertex() : m_Vertex(nullptr), m_NumVertex(0), m_NumAryCreaseEd(0) {}

VemoTopoN_Vertex::VemoTopoN_Vertex(const VemoTopoN_Vertex& other) : VemoTopoN_Vertex() {
  Reset(other);
}

VemoTopoN_Vertex& VemoTopoN_Vertex::operator=(const VemoTopoN_Vertex& other) {
  Reset(other);
  return *this;
}

VemoTopoN_Vertex::~VemoTopoN_Vertex() { delete[] m_Vertex; }

void VemoTopoN_Vertex::Reset() {
  m_AryConnect.Reset();
  delete[] m_Vertex;
  m_Vertex = nullptr;
  m_NumVertex = 0;
  m_AryCreaseEd.Reset();
  m_NumAryCreaseEd = 0;
}

// Every new array is made first; only then are they put in place and the old ones freed, so a
// failed allocation leaves the part as it was.
void VemoTopoN_Vertex::Reset(unsigned long numVertex, const unsigned short* numConnect,
                             const bool* hasCrease, unsigned long numCrease,
                             const unsigned short* creaseCounts) {
  VemoJagAry<VemoTopoN_Connect> connect(numVertex, numConnect);
  std::unique_ptr<VemoTopoN_VertexOne[]> vertex(numVertex == 0 ? nullptr
                                                               : new VemoTopoN_VertexOne[numVertex]);
  VemoJagAry<unsigned short> crease(numCrease, creaseCounts);

  unsigned long row = 0;
  for (unsigned long v = 0; v < numVertex; ++v) {
    VemoTopoN_VertexOne& one = vertex[v];
    one.Connect = connect[v].Get();
    one.NumConnect = numConnect[v];
    one.CreaseEdConnect = nullptr;
    one.NumCreaseEdConnect = 0;
    if (hasCrease[v]) {
      one.CreaseEdConnect = crease[row].Get();
      one.NumCreaseEdConnect = creaseCounts[row];
      ++row;
    }
  }

  m_AryConnect.Swap(connect);
  delete[] m_Vertex;
  m_Vertex = vertex.release();
  m_NumVertex = numVertex;
  m_AryCreaseEd.Swap(crease);
  m_NumAryCreaseEd = numCrease;
}

// The rows are copied whole; every vertex keeps the crease row of its source vertex.
void VemoTopoN_Vertex::Reset(const VemoTopoN_Vertex& other) {
  if (&other == this) return;
  VemoJagAry<VemoTopoN_Connect> connect(other.m_AryConnect);
  std::unique_ptr<VemoTopoN_VertexOne[]> vertex(
      other.m_NumVertex == 0 ? nullptr : new VemoTopoN_VertexOne[other.m_NumVertex]);
  VemoJagAry<unsigned short> crease(other.m_AryCreaseEd);

  for (unsigned long v = 0; v < other.m_NumVertex; ++v) {
    const VemoTopoN_VertexOne& src = other.m_Vertex[v];
    VemoTopoN_VertexOne& one = vertex[v];
    one.Connect = connect[v].Get();
    one.NumConnect = src.NumConnect;
    one.CreaseEdConnect = nullptr;
    one.NumCreaseEdConnect = 0;
    if (src.CreaseEdConnect != nullptr) {
      // The copy keeps exactly the row its source points at (a row may be empty).
      one.CreaseEdConnect = crease[0].Get() + (src.CreaseEdConnect - other.m_AryCreaseEd[0].Get());
      one.NumCreaseEdConnect = src.NumCreaseEdConnect;
    }
    one.Pos = src.Pos;
    one.CagePos = src.CagePos;
  }

  m_AryConnect.Swap(connect);
  delete[] m_Vertex;
  m_Vertex = vertex.release();
  m_NumVertex = other.m_NumVertex;
  m_AryCreaseEd.Swap(crease);
  m_NumAryCreaseEd = other.m_NumAryCreaseEd;
}
