// Vertex part of the mesh topology.
#include "elements/VemoTopoN_Vertex.h"

#include <memory>
#include <utility>

#include "elements/VemoTopoN_Rows.h"
#include "foundation/VemoRow.h"

VemoTopoN_Vertex::VemoTopoN_Vertex() : m_Vertex(nullptr), m_NumVertex(0), m_NumAryCreaseEd(0) {}

VemoTopoN_Vertex::VemoTopoN_Vertex(const VemoTopoN_Vertex& other) : VemoTopoN_Vertex() {
  Reset(other);
}

VemoTopoN_Vertex& VemoTopoN_Vertex::operator=(const VemoTopoN_Vertex& other) {
  Reset(other);
  return *this;
}

VemoTopoN_Vertex::~VemoTopoN_Vertex() = default;

void VemoTopoN_Vertex::Reset() {
  m_AryConnect.Reset();
  m_Vertex.reset();
  m_NumVertex = 0;
  m_AryCreaseEd.Reset();
  m_NumAryCreaseEd = 0;
}

// Every new array is made first; only then are they put in place and the old ones freed, so a
// failed allocation leaves the part as it was. Rows of the same lengths as the ones held are
// kept, so sizing a part of the same shape again allocates nothing.
void VemoTopoN_Vertex::Reset(unsigned long numVertex, const unsigned short* numConnect,
                             const bool* hasCrease, unsigned long numCrease,
                             const unsigned short* creaseCounts) {
  if (numVertex == m_NumVertex && VemoTopoN_Rows::Has(m_AryConnect, numVertex, numConnect) &&
      VemoTopoN_Rows::Has(m_AryCreaseEd, numCrease, creaseCounts)) {
    SetRows(m_Vertex.get(), numVertex, numConnect, hasCrease, creaseCounts);
    m_NumAryCreaseEd = numCrease;
    return;
  }
  VemoJagAry<VemoTopoN_Connect> connect(numVertex, numConnect);
  std::unique_ptr<VemoTopoN_VertexOne[]> vertex = VemoRow::New<VemoTopoN_VertexOne>(numVertex);
  VemoJagAry<unsigned short> crease(numCrease, creaseCounts);
  m_AryConnect.Swap(connect);
  m_AryCreaseEd.Swap(crease);
  SetRows(vertex.get(), numVertex, numConnect, hasCrease, creaseCounts);
  m_Vertex = std::move(vertex);
  m_NumVertex = numVertex;
  m_NumAryCreaseEd = numCrease;
}

void VemoTopoN_Vertex::SetRows(VemoTopoN_VertexOne* vertex, unsigned long numVertex,
                               const unsigned short* numConnect, const bool* hasCrease,
                               const unsigned short* creaseCounts) {
  // The rows lie back to back in the held arrays, each as long as its count: every row starts
  // where the one before it ends.
  VemoTopoN_Connect* connect = m_AryConnect.NumRow() == 0 ? nullptr : m_AryConnect[0].Get();
  unsigned short* crease = m_AryCreaseEd.NumRow() == 0 ? nullptr : m_AryCreaseEd[0].Get();
  // Without crease rows no flag is set (the caller sets exactly as many as there are rows), so
  // none is read.
  const bool anyCrease = m_AryCreaseEd.NumRow() != 0;
  unsigned long row = 0;
  // Each field is written once, from values formed first.
  for (unsigned long v = 0; v < numVertex; ++v) {
    unsigned short* creaseRow = nullptr;
    unsigned short numCrease = 0;
    if (anyCrease && hasCrease[v]) {
      creaseRow = crease;
      numCrease = creaseCounts[row];
      crease += numCrease;
      ++row;
    }
    VemoTopoN_VertexOne& one = vertex[v];
    const unsigned short n = numConnect[v];
    one.Connect = connect;
    one.CreaseEdConnect = creaseRow;
    one.NumConnect = n;
    one.NumCreaseEdConnect = numCrease;
    connect += n;
  }
}

// The rows are copied whole; every vertex keeps the crease row of its source vertex. Rows of
// the source's layout are kept and copied into.
void VemoTopoN_Vertex::Reset(const VemoTopoN_Vertex& other) {
  if (&other == this) return;
  if (other.m_NumVertex == m_NumVertex && VemoTopoN_Rows::Same(other.m_AryConnect, m_AryConnect) &&
      VemoTopoN_Rows::Same(other.m_AryCreaseEd, m_AryCreaseEd)) {
    VemoTopoN_Rows::Copy(other.m_AryConnect, m_AryConnect);
    VemoTopoN_Rows::Copy(other.m_AryCreaseEd, m_AryCreaseEd);
    CopyRecords(other, m_Vertex.get());
    m_NumAryCreaseEd = other.m_NumAryCreaseEd;
    return;
  }
  VemoJagAry<VemoTopoN_Connect> connect(other.m_AryConnect);
  std::unique_ptr<VemoTopoN_VertexOne[]> vertex =
      VemoRow::New<VemoTopoN_VertexOne>(other.m_NumVertex);
  VemoJagAry<unsigned short> crease(other.m_AryCreaseEd);
  m_AryConnect.Swap(connect);
  m_AryCreaseEd.Swap(crease);
  CopyRecords(other, vertex.get());
  m_Vertex = std::move(vertex);
  m_NumVertex = other.m_NumVertex;
  m_NumAryCreaseEd = other.m_NumAryCreaseEd;
}

void VemoTopoN_Vertex::CopyRecords(const VemoTopoN_Vertex& other, VemoTopoN_VertexOne* vertex) {
  for (unsigned long v = 0; v < other.m_NumVertex; ++v) {
    const VemoTopoN_VertexOne& src = other.m_Vertex[v];
    VemoTopoN_VertexOne& one = vertex[v];
    one.Connect = m_AryConnect[v].Get();
    one.NumConnect = src.NumConnect;
    one.CreaseEdConnect = nullptr;
    one.NumCreaseEdConnect = 0;
    if (src.CreaseEdConnect != nullptr) {
      // The copy keeps exactly the row its source points at (a row may be empty).
      one.CreaseEdConnect =
          m_AryCreaseEd[0].Get() + (src.CreaseEdConnect - other.m_AryCreaseEd[0].Get());
      one.NumCreaseEdConnect = src.NumCreaseEdConnect;
    }
    one.Pos = src.Pos;
    one.CagePos = src.CagePos;
  }
}

void VemoTopoN_Vertex::Swap(VemoTopoN_Vertex& other) noexcept {
  m_AryConnect.Swap(other.m_AryConnect);
  m_Vertex.swap(other.m_Vertex);
  std::swap(m_NumVertex, other.m_NumVertex);
  m_AryCreaseEd.Swap(other.m_AryCreaseEd);
  std::swap(m_NumAryCreaseEd, other.m_NumAryCreaseEd);
}
