// Edge part of the tessellated result.
#include "elements/VemoElmObjDstTess_Edge.h"

#include <memory>

namespace {

// Records start zeroed, so a field the face stage has not written yet reads as 0.
VemoElmObjDstTess_EdgeOne* NewRecords(unsigned long n) {
  return n == 0 ? nullptr : new VemoElmObjDstTess_EdgeOne[n]();
}

}  // namespace

VemoElmObjDstTess_Edge::VemoElmObjDstTess_Edge() : m_Edge(nullptr), m_NumEdge(0) {}

VemoElmObjDstTess_Edge::VemoElmObjDstTess_Edge(const VemoElmObjDstTess_Edge& other)
    : VemoElmObjDstTess_Edge() {
  Reset(other);
}

VemoElmObjDstTess_Edge& VemoElmObjDstTess_Edge::operator=(const VemoElmObjDstTess_Edge& other) {
  Reset(other);
  return *this;
}

VemoElmObjDstTess_Edge::~VemoElmObjDstTess_Edge() { delete[] m_Edge; }

void VemoElmObjDstTess_Edge::Reset() {
  m_AryPos.Reset();
  m_AryLine.Reset();
  m_AryNormal.Reset();
  delete[] m_Edge;
  m_Edge = nullptr;
  m_NumEdge = 0;
}

void VemoElmObjDstTess_Edge::AimLines(VemoJagAry<VemoElmObjDstTess_EdgeNormal*>& line,
                                      VemoJagAry3<VemoElmObjDstTess_EdgeNormal>& normal) {
  for (unsigned long e = 0; e < line.NumRow(); ++e) {
    VemoJagAry_Base<VemoElmObjDstTess_EdgeNormal*> row = line[e];
    VemoJagAry3_Mid<VemoElmObjDstTess_EdgeNormal> leaves = normal[e];
    for (unsigned short l = 0; l < row.NumV(); ++l) row[l] = leaves[l].Get();
  }
}

// The new arrays are all made before the old ones are freed: the normals, sized last, keep the
// old ones until their new block exists, and nothing after them can fail. The line pointers are
// aimed once the normals are in their final place.
void VemoElmObjDstTess_Edge::Reset(unsigned long numEdge, const unsigned short* numPos,
                                   const unsigned short* numLine, const unsigned short* numNormal) {
  VemoJagAry<VemoElmObjDstTess_EdgePos> pos(numEdge, numPos);
  VemoJagAry<VemoElmObjDstTess_EdgeNormal*> line(numEdge, numLine);
  std::unique_ptr<VemoElmObjDstTess_EdgeOne[]> edge(NewRecords(numEdge));
  m_AryNormal.Reset(numEdge, numLine, numNormal);

  AimLines(line, m_AryNormal);
  for (unsigned long e = 0; e < numEdge; ++e) {
    edge[e].Pos = pos[e].Get();
    edge[e].Line = line[e].Get();
  }

  m_AryPos.Swap(pos);
  m_AryLine.Swap(line);
  delete[] m_Edge;
  m_Edge = edge.release();
  m_NumEdge = numEdge;
}

// Rows copied whole (the normals last, as in the sizing), then every line pointer and every
// record's row pointers re-aimed at the copy's own rows: a copied pointer would still point into
// other.
void VemoElmObjDstTess_Edge::Reset(const VemoElmObjDstTess_Edge& other) {
  if (&other == this) return;
  VemoJagAry<VemoElmObjDstTess_EdgePos> pos(other.m_AryPos);
  VemoJagAry<VemoElmObjDstTess_EdgeNormal*> line(other.m_AryLine);
  std::unique_ptr<VemoElmObjDstTess_EdgeOne[]> edge(NewRecords(other.m_NumEdge));
  m_AryNormal.Reset(other.m_AryNormal);

  AimLines(line, m_AryNormal);
  for (unsigned long e = 0; e < other.m_NumEdge; ++e) {
    edge[e] = other.m_Edge[e];
    edge[e].Pos = pos[e].Get();
    edge[e].Line = line[e].Get();
  }

  m_AryPos.Swap(pos);
  m_AryLine.Swap(line);
  delete[] m_Edge;
  m_Edge = edge.release();
  m_NumEdge = other.m_NumEdge;
}
