// Vertex part of the tessellated result.
#include "elements/VemoElmObjDstTess_Vertex.h"

#include "elements/VemoElmObjKeep.h"
#include "elements/VemoElmObjRowRecords.h"

VemoElmObjDstTess_Vertex::VemoElmObjDstTess_Vertex() : m_NumVertex(0) {}

VemoElmObjDstTess_Vertex::VemoElmObjDstTess_Vertex(const VemoElmObjDstTess_Vertex& other)
    : VemoElmObjDstTess_Vertex() {
  Reset(other);
}

VemoElmObjDstTess_Vertex& VemoElmObjDstTess_Vertex::operator=(
    const VemoElmObjDstTess_Vertex& other) {
  Reset(other);
  return *this;
}

VemoElmObjDstTess_Vertex::~VemoElmObjDstTess_Vertex() = default;

void VemoElmObjDstTess_Vertex::Reset() {
  m_AryConnect.Reset();
  m_AryNormal.Reset();
  m_Vertex.Reset();
  m_NumVertex = 0;
}

// Rows and records already held are kept when they fit; a failed allocation leaves the part
// empty. Records start zeroed, so a field the face stage has not written yet reads as 0.
void VemoElmObjDstTess_Vertex::Reset(unsigned long numVertex, const unsigned short* numConnect,
                                     const unsigned short* numNormal) {
  try {
    VemoElmObjKeep::Size(m_AryConnect, numVertex, numConnect);
    VemoElmObjKeep::Size(m_AryNormal, numVertex, numNormal);
    VemoElmObjDstTess_VertexOne* vertex = m_Vertex.SizeZero(numVertex);
    for (unsigned long v = 0; v < numVertex; ++v) {
      VemoElmObjDstTess_VertexOne& one = vertex[v];
      one.Connect = m_AryConnect[v].Get();
      one.NumConnect = numConnect[v];
      one.Normal = m_AryNormal[v].Get();
      one.NumNormal = numNormal[v];
    }
  } catch (...) {
    Reset();
    throw;
  }
  m_NumVertex = numVertex;
}

// Rows copied whole; records copied by the rule of VemoElmObjRowRecords.
void VemoElmObjDstTess_Vertex::Reset(const VemoElmObjDstTess_Vertex& other) {
  if (&other == this) return;
  try {
    VemoElmObjKeep::Copy(m_AryConnect, other.m_AryConnect);
    VemoElmObjKeep::Copy(m_AryNormal, other.m_AryNormal);
    VemoElmObjRowRecords<VemoElmObjDstTess_VertexOne>::CopyAimed(
        m_Vertex.Size(other.m_NumVertex), other.m_Vertex.Get(), other.m_NumVertex,
        [this](VemoElmObjDstTess_VertexOne& one, unsigned long v) {
          one.Connect = m_AryConnect[v].Get();
          one.Normal = m_AryNormal[v].Get();
        });
  } catch (...) {
    Reset();
    throw;
  }
  m_NumVertex = other.m_NumVertex;
}
