// Vertex part of the tessellated result.
#include "elements/VemoElmObjDstTess_Vertex.h"

#include <memory>

namespace {

// Records start zeroed, so a field the face stage has not written yet reads as 0.
VemoElmObjDstTess_VertexOne* NewRecords(unsigned long n) {
  return n == 0 ? nullptr : new VemoElmObjDstTess_VertexOne[n]();
}

}  // namespace

VemoElmObjDstTess_Vertex::VemoElmObjDstTess_Vertex() : m_Vertex(nullptr), m_NumVertex(0) {}

VemoElmObjDstTess_Vertex::VemoElmObjDstTess_Vertex(const VemoElmObjDstTess_Vertex& other)
    : VemoElmObjDstTess_Vertex() {
  Reset(other);
}

VemoElmObjDstTess_Vertex& VemoElmObjDstTess_Vertex::operator=(
    const VemoElmObjDstTess_Vertex& other) {
  Reset(other);
  return *this;
}

VemoElmObjDstTess_Vertex::~VemoElmObjDstTess_Vertex() { delete[] m_Vertex; }

void VemoElmObjDstTess_Vertex::Reset() {
  m_AryConnect.Reset();
  m_AryNormal.Reset();
  delete[] m_Vertex;
  m_Vertex = nullptr;
  m_NumVertex = 0;
}

// The new arrays are all made before the old ones are freed.
void VemoElmObjDstTess_Vertex::Reset(unsigned long numVertex, const unsigned short* numConnect,
                                     const unsigned short* numNormal) {
  VemoJagAry<VemoElmObjDstTess_Connect> connect(numVertex, numConnect);
  VemoJagAry<VemoElmObjDstTess_VertexNormal> normal(numVertex, numNormal);
  std::unique_ptr<VemoElmObjDstTess_VertexOne[]> vertex(NewRecords(numVertex));

  for (unsigned long v = 0; v < numVertex; ++v) {
    VemoElmObjDstTess_VertexOne& one = vertex[v];
    one.Connect = connect[v].Get();
    one.NumConnect = numConnect[v];
    one.Normal = normal[v].Get();
    one.NumNormal = numNormal[v];
  }

  m_AryConnect.Swap(connect);
  m_AryNormal.Swap(normal);
  delete[] m_Vertex;
  m_Vertex = vertex.release();
  m_NumVertex = numVertex;
}

// Rows copied whole; every record copied and its row pointers aimed at the copy's own rows.
void VemoElmObjDstTess_Vertex::Reset(const VemoElmObjDstTess_Vertex& other) {
  if (&other == this) return;
  VemoJagAry<VemoElmObjDstTess_Connect> connect(other.m_AryConnect);
  VemoJagAry<VemoElmObjDstTess_VertexNormal> normal(other.m_AryNormal);
  std::unique_ptr<VemoElmObjDstTess_VertexOne[]> vertex(NewRecords(other.m_NumVertex));

  for (unsigned long v = 0; v < other.m_NumVertex; ++v) {
    VemoElmObjDstTess_VertexOne& one = vertex[v];
    one = other.m_Vertex[v];
    one.Connect = connect[v].Get();
    one.Normal = normal[v].Get();
  }

  m_AryConnect.Swap(connect);
  m_AryNormal.Swap(normal);
  delete[] m_Vertex;
  m_Vertex = vertex.release();
  m_NumVertex = other.m_NumVertex;
}
