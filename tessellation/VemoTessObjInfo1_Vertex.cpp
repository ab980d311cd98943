// Vertex part of the vertex-stage record.
#include "tessellation/VemoTessObjInfo1_Vertex.h"

VemoTessObjInfo1_Vertex::VemoTessObjInfo1_Vertex() : m_NumVertex(0) {}

VemoTessObjInfo1_Vertex::VemoTessObjInfo1_Vertex(const VemoTessObjInfo1_Vertex& other)
    : VemoTessObjInfo1_Vertex() {
  Reset(other);
}

VemoTessObjInfo1_Vertex& VemoTessObjInfo1_Vertex::operator=(const VemoTessObjInfo1_Vertex& other) {
  Reset(other);
  return *this;
}

VemoTessObjInfo1_Vertex::~VemoTessObjInfo1_Vertex() = default;

void VemoTessObjInfo1_Vertex::Reset() {
  m_AryNormal.Reset();
  m_Vertex.reset();
  m_NumVertex = 0;
}

void VemoTessObjInfo1_Vertex::Reset(unsigned long n, const unsigned short* normals) {
  VemoJagAry<VemoTessObjInfo1_VertexNormal> ary(n, normals);
  std::unique_ptr<VemoTessObjInfo1_VertexOne[]> vertex(
      n == 0 ? nullptr : new VemoTessObjInfo1_VertexOne[n]());
  for (unsigned long v = 0; v < n; ++v) {
    vertex[v].Normal = ary[v].Get();
    vertex[v].NumNormal = normals[v];
  }
  m_AryNormal.Swap(ary);
  m_Vertex.swap(vertex);
  m_NumVertex = n;
}

void VemoTessObjInfo1_Vertex::Reset(const VemoTessObjInfo1_Vertex& other) {
  if (&other == this) return;
  const unsigned long n = other.m_NumVertex;
  VemoJagAry<VemoTessObjInfo1_VertexNormal> ary(other.m_AryNormal);
  std::unique_ptr<VemoTessObjInfo1_VertexOne[]> vertex(n == 0 ? nullptr
                                                              : new VemoTessObjInfo1_VertexOne[n]);
  for (unsigned long v = 0; v < n; ++v) {
    vertex[v] = other.m_Vertex[v];
    vertex[v].Normal = ary[v].Get();
  }
  m_AryNormal.Swap(ary);
  m_Vertex.swap(vertex);
  m_NumVertex = n;
}
