// Edge part of the tessellated result.
#include "elements/VemoElmObjDstTess_Edge.h"

#include <algorithm>

#include "elements/VemoElmObjKeep.h"

VemoElmObjDstTess_Edge::VemoElmObjDstTess_Edge() : m_NumEdge(0) {}

VemoElmObjDstTess_Edge::VemoElmObjDstTess_Edge(const VemoElmObjDstTess_Edge& other)
    : VemoElmObjDstTess_Edge() {
  Reset(other);
}

VemoElmObjDstTess_Edge& VemoElmObjDstTess_Edge::operator=(const VemoElmObjDstTess_Edge& other) {
  Reset(other);
  return *this;
}

VemoElmObjDstTess_Edge::~VemoElmObjDstTess_Edge() = default;

void VemoElmObjDstTess_Edge::Reset() {
  m_AryPos.Reset();
  m_AryLine.Reset();
  m_AryNormal.Reset();
  m_Edge.Reset();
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

// Rows and records already held are kept when they fit; a failed allocation leaves the part
// empty. Records start zeroed, so a field the face stage has not written yet reads as 0.
void VemoElmObjDstTess_Edge::Reset(unsigned long numEdge, const unsigned short* numPos,
                                   const unsigned short* numLine, const unsigned short* numNormal) {
  try {
    VemoElmObjKeep::Size(m_AryPos, numEdge, numPos);
    VemoElmObjKeep::Size(m_AryLine, numEdge, numLine);
    VemoElmObjKeep::Size(m_AryNormal, numEdge, numLine, numNormal);
    m_Edge.SizeZero(numEdge);
  } catch (...) {
    Reset();
    throw;
  }
  m_NumEdge = numEdge;
  Aim();
}

// Rows copied whole, then every line pointer and every record's row pointers re-aimed at the
// copy's own rows: a copied pointer would still point into other.
void VemoElmObjDstTess_Edge::Reset(const VemoElmObjDstTess_Edge& other) {
  if (&other == this) return;
  try {
    VemoElmObjKeep::Copy(m_AryPos, other.m_AryPos);
    VemoElmObjKeep::SizeLike(m_AryLine, other.m_AryLine);
    VemoElmObjKeep::Copy(m_AryNormal, other.m_AryNormal);
    VemoElmObjDstTess_EdgeOne* edge = m_Edge.Size(other.m_NumEdge);
    std::copy(other.m_Edge.Get(), other.m_Edge.Get() + other.m_NumEdge, edge);
  } catch (...) {
    Reset();
    throw;
  }
  m_NumEdge = other.m_NumEdge;
  Aim();
}

void VemoElmObjDstTess_Edge::Aim() {
  AimLines(m_AryLine, m_AryNormal);
  for (unsigned long e = 0; e < m_NumEdge; ++e) {
    m_Edge[e].Pos = m_AryPos[e].Get();
    m_Edge[e].Line = m_AryLine[e].Get();
  }
}
