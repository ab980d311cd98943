// Vertex part of the tessellation source.
#include "elements/VemoElmObjSrcTess_Vertex.h"

#include "elements/VemoElmObjKeep.h"
#include "elements/VemoElmObjRowRecords.h"
#include "elements/VemoElmObjSrcTess_RowAim.h"

VemoElmObjSrcTess_Vertex::VemoElmObjSrcTess_Vertex() : m_NumVertex(0), m_NumAryCreaseEd(0) {}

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

VemoElmObjSrcTess_Vertex::~VemoElmObjSrcTess_Vertex() = default;

void VemoElmObjSrcTess_Vertex::Reset() {
  m_AryConnect.Reset();
  m_Vertex.Reset();
  m_NumVertex = 0;
  m_AryCreaseEd.Reset();
  m_NumAryCreaseEd = 0;
}

// Rows and records already held are kept when they fit; a failed allocation leaves the part
// empty.
void VemoElmObjSrcTess_Vertex::Reset(unsigned long numVertex, const unsigned short* numConnect,
                                     const bool* hasCrease, unsigned long numCrease,
                                     const unsigned short* creaseCounts) {
  try {
    VemoElmObjKeep::Size(m_AryConnect, numVertex, numConnect);
    VemoElmObjKeep::Size(m_AryCreaseEd, numCrease, creaseCounts);
    VemoElmObjSrcTess_VertexOne* vertex = m_Vertex.SizeZero(numVertex);
    unsigned long row = 0;
    for (unsigned long v = 0; v < numVertex; ++v) {
      VemoElmObjSrcTess_VertexOne& one = vertex[v];
      one.Connect = m_AryConnect[v].Get();
      one.NumConnect = numConnect[v];
      if (hasCrease[v]) {
        one.CreaseEdConnect = m_AryCreaseEd[row].Get();
        one.NumCreaseEdConnect = creaseCounts[row];
        ++row;
      }
    }
  } catch (...) {
    Reset();
    throw;
  }
  m_NumVertex = numVertex;
  m_NumAryCreaseEd = numCrease;
}

// Rings converted entry by entry, crease rows copied whole; each record keeps its own ring row
// and the crease row its topology record points at (rows go out in vertex order). Every field
// of every record is written.
void VemoElmObjSrcTess_Vertex::Reset(const VemoTopoN_Vertex& topo) {
  const unsigned long numVertex = topo.NumVertex();
  try {
    VemoElmObjKeep::Convert(m_AryConnect, topo.AryConnect(),
                            [](VemoElmObjSrcTess_Connect& to, const VemoTopoN_Connect& from) {
                              to = VemoElmObjSrcTess_Connect(from);
                            });
    VemoElmObjKeep::Copy(m_AryCreaseEd, topo.AryCreaseEd());
    VemoElmObjSrcTess_VertexOne* vertex = m_Vertex.Size(numVertex);
    for (unsigned long v = 0; v < numVertex; ++v) {
      const VemoTopoN_VertexOne& src = topo[v];
      VemoElmObjSrcTess_VertexOne& one = vertex[v];
      one.Connect = m_AryConnect[v].Get();
      one.NumConnect = src.NumConnect;
      one.CreaseEdConnect =
          VemoElmObjSrcTess_RowAim::Reaim(src.CreaseEdConnect, topo.AryCreaseEd(), m_AryCreaseEd);
      one.NumCreaseEdConnect = src.NumCreaseEdConnect;
      one.Pos = src.Pos;
    }
  } catch (...) {
    Reset();
    throw;
  }
  m_NumVertex = numVertex;
  m_NumAryCreaseEd = topo.NumAryCreaseEd();
}

// Rows copied whole; records copied by the rule of VemoElmObjRowRecords, each keeping the
// crease row it had.
void VemoElmObjSrcTess_Vertex::Reset(const VemoElmObjSrcTess_Vertex& other) {
  if (&other == this) return;
  try {
    VemoElmObjKeep::Copy(m_AryConnect, other.m_AryConnect);
    VemoElmObjKeep::Copy(m_AryCreaseEd, other.m_AryCreaseEd);
    VemoElmObjRowRecords<VemoElmObjSrcTess_VertexOne>::CopyAimed(
        m_Vertex.Size(other.m_NumVertex), other.m_Vertex.Get(), other.m_NumVertex,
        [this, &other](VemoElmObjSrcTess_VertexOne& one, unsigned long v) {
          one.Connect = m_AryConnect[v].Get();
          one.CreaseEdConnect = VemoElmObjSrcTess_RowAim::Reaim(one.CreaseEdConnect,
                                                                other.m_AryCreaseEd, m_AryCreaseEd);
        });
  } catch (...) {
    Reset();
    throw;
  }
  m_NumVertex = other.m_NumVertex;
  m_NumAryCreaseEd = other.m_NumAryCreaseEd;
}
