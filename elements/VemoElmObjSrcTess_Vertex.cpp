// Vertex part of the tessellation source.
#include "elements/VemoElmObjSrcTess_Vertex.h"

#include <memory>

#include "elements/VemoElmObjCountInfo.h"
#include "elements/VemoElmObjSrcTess_RowAim.h"

namespace {

// Records start zeroed, so a field no one has written yet reads as 0 or null.
VemoElmObjSrcTess_VertexOne* NewRecords(unsigned long n) {
  return n == 0 ? nullptr : new VemoElmObjSrcTess_VertexOne[n]();
}

using Aim = VemoElmObjSrcTess_RowAim;

}  // namespace

VemoElmObjSrcTess_Vertex::VemoElmObjSrcTess_Vertex()
    : m_Vertex(nullptr), m_NumVertex(0), m_NumAryCreaseEd(0) {}

VemoElmObjSrcTess_Vertex::VemoElmObjSrcTess_Vertex(const VemoTopoN_Vertex& topo)
    : VemoElmObjSrcTess_Vertex() {
  Reset(topo);
}

VemoElmObjSrcTess_Vertex::VemoElmObjSrcTess_Vertex(const VemoElmObjSrcTess_Vertex& other)
    : VemoElmObjSrcTess_Vertex() {
  Reset(other);
}

VemoElmObjSrcTess_Vertex& VemoElmObjSrcTess_Vertex::operator=(
    const VemoElmObjSrcTess_Vertex& other) {
  Reset(other);
  return *this;
}

VemoElmObjSrcTess_Vertex::~VemoElmObjSrcTess_Vertex() { delete[] m_Vertex; }

void VemoElmObjSrcTess_Vertex::Reset() {
  m_AryConnect.Reset();
  delete[] m_Vertex;
  m_Vertex = nullptr;
  m_NumVertex = 0;
  m_AryCreaseEd.Reset();
  m_NumAryCreaseEd = 0;
}

// Every new array is made first; only then are they put in place and the old ones freed.
void VemoElmObjSrcTess_Vertex::Reset(unsigned long numVertex, const unsigned short* numConnect,
                                     const bool* hasCrease, unsigned long numCrease,
                                     const unsigned short* creaseCounts) {
  VemoJagAry<VemoElmObjSrcTess_Connect> connect(numVertex, numConnect);
  std::unique_ptr<VemoElmObjSrcTess_VertexOne[]> vertex(NewRecords(numVertex));
  VemoJagAry<unsigned short> crease(numCrease, creaseCounts);

  unsigned long row = 0;
  for (unsigned long v = 0; v < numVertex; ++v) {
    VemoElmObjSrcTess_VertexOne& one = vertex[v];
    one.Connect = connect[v].Get();
    one.NumConnect = numConnect[v];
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

// Rings converted entry by entry, crease rows copied whole; each record keeps its own ring row
// and the crease row its topology record points at (rows go out in vertex order).
void VemoElmObjSrcTess_Vertex::Reset(const VemoTopoN_Vertex& topo) {
  const VemoJagAry<VemoTopoN_Connect>& srcConnect = topo.AryConnect();
  const unsigned long numVertex = topo.NumVertex();
  VemoJagAry<VemoElmObjSrcTess_Connect> connect;
  {
    VemoElmObjCountInfo counts = Aim::RowCounts(srcConnect);
    connect.Reset(counts.Num(), counts.Get());
  }
  std::unique_ptr<VemoElmObjSrcTess_VertexOne[]> vertex(NewRecords(numVertex));
  VemoJagAry<unsigned short> crease(topo.AryCreaseEd());

  for (unsigned long v = 0; v < connect.NumRow(); ++v) {
    VemoJagAry_Base<const VemoTopoN_Connect> from = srcConnect[v];
    VemoJagAry_Base<VemoElmObjSrcTess_Connect> to = connect[v];
    for (unsigned short k = 0; k < from.NumV(); ++k) to[k] = VemoElmObjSrcTess_Connect(from[k]);
  }
  for (unsigned long v = 0; v < numVertex; ++v) {
    const VemoTopoN_VertexOne& src = topo[v];
    VemoElmObjSrcTess_VertexOne& one = vertex[v];
    one.Connect = connect[v].Get();
    one.NumConnect = src.NumConnect;
    one.CreaseEdConnect = Aim::Reaim(src.CreaseEdConnect, topo.AryCreaseEd(), crease);
    one.NumCreaseEdConnect = src.NumCreaseEdConnect;
    one.Pos = src.Pos;
  }

  m_AryConnect.Swap(connect);
  delete[] m_Vertex;
  m_Vertex = vertex.release();
  m_NumVertex = numVertex;
  m_AryCreaseEd.Swap(crease);
  m_NumAryCreaseEd = topo.NumAryCreaseEd();
}

void VemoElmObjSrcTess_Vertex::Reset(const VemoElmObjSrcTess_Vertex& other) {
  if (&other == this) return;
  VemoJagAry<VemoElmObjSrcTess_Connect> connect(other.m_AryConnect);
  std::unique_ptr<VemoElmObjSrcTess_VertexOne[]> vertex(NewRecords(other.m_NumVertex));
  VemoJagAry<unsigned short> crease(other.m_AryCreaseEd);

  for (unsigned long v = 0; v < other.m_NumVertex; ++v) {
    const VemoElmObjSrcTess_VertexOne& src = other.m_Vertex[v];
    VemoElmObjSrcTess_VertexOne& one = vertex[v];
    one = src;
    one.Connect = connect[v].Get();
    one.CreaseEdConnect = Aim::Reaim(src.CreaseEdConnect, other.m_AryCreaseEd, crease);
  }

  m_AryConnect.Swap(connect);
  delete[] m_Vertex;
  m_Vertex = vertex.release();
  m_NumVertex = other.m_NumVertex;
  m_AryCreaseEd.Swap(crease);
  m_NumAryCreaseEd = other.m_NumAryCreaseEd;
}
