// Numbering step of the face stage.
#include "tessellation/VemoTessObjGenFaceNumber.h"

// m_Dst stays null until Exec sets it, and ExecMain reads it without a check, so ExecMain needs an
// earlier Exec on the same object.
VemoTessObjGenFaceNumber::VemoTessObjGenFaceNumber() : m_Dst(nullptr) {}

void VemoTessObjGenFaceNumber::Exec(VemoElmObjDstTess_Object& dst) {
  // Only the address is kept, so dst must stay alive for as long as ExecMain may still run on it.
  m_Dst = &dst;
  ExecMain();
}

void VemoTessObjGenFaceNumber::ExecMain() {
  // Both counters restart at zero, so a second run renumbers from the start; each block start is
  // the counter value after the block before it, e.g. three vertices with two normals each give
  // Pos_SmoothEdgeInnerStart 3 and Normal_SmoothEdgeInnerStart 6.
  m_Dst->NumPosNo = 0;
  m_Dst->NumNormalNo = 0;
  ExecVertex();
  m_Dst->Pos_SmoothEdgeInnerStart = m_Dst->NumPosNo;
  m_Dst->Normal_SmoothEdgeInnerStart = m_Dst->NumNormalNo;
  ExecSmoothOuter();
  m_Dst->Pos_CreaseEdgeInnerStart = m_Dst->NumPosNo;
  m_Dst->Normal_CreaseEdgeInnerStart = m_Dst->NumNormalNo;
  ExecCreaseOuter();
  m_Dst->Pos_FaceInnerStart = m_Dst->NumPosNo;
  m_Dst->Normal_FaceInnerStart = m_Dst->NumNormalNo;
  // No starts are recorded between interiors, inner edges and origins; all three fall in the block
  // that begins at the face starts.
  ExecInner();
  ExecInnerEdge();
  ExecOrg();
}

void VemoTessObjGenFaceNumber::ExecVertex() {
  for (unsigned long v = 0; v < m_Dst->Vertex.NumVertex(); ++v) {
    VemoElmObjDstTess_VertexOne& one = m_Dst->Vertex[v];
    one.PosNo = m_Dst->NumPosNo++;
    // A vertex with NumNormal zero still takes a position number but no normal number.
    for (unsigned short k = 0; k < one.NumNormal; ++k)
      one.Normal[k].NormalNo = m_Dst->NumNormalNo++;
  }
}

void VemoTessObjGenFaceNumber::ExecSmoothOuter() { ExecOuter(true); }

void VemoTessObjGenFaceNumber::ExecCreaseOuter() { ExecOuter(false); }

// The points first, then row by row the normals.
void VemoTessObjGenFaceNumber::ExecOuter(bool smooth) {
  const VemoElmObjDstTess_Edge& edges = m_Dst->Edge;
  for (unsigned long e = 0; e < edges.NumEdge(); ++e) {
    VemoElmObjDstTess_EdgeOne& one = m_Dst->Edge[e];
    // Each edge is visited in both passes and numbered only in the pass matching its IsSmooth,
    // where any nonzero value counts as smooth.
    if ((one.IsSmooth != 0) != smooth) continue;
    const unsigned short numPos = edges.AryPos()[e].NumV();
    for (unsigned short j = 0; j < numPos; ++j) one.Pos[j].PosNo = m_Dst->NumPosNo++;
    const unsigned short numLine = edges.AryLine()[e].NumV();
    for (unsigned short l = 0; l < numLine; ++l) {
      const unsigned short count = edges.AryNormal()[e][l].NumW();
      for (unsigned short j = 0; j < count; ++j) one.Line[l][j].NormalNo = m_Dst->NumNormalNo++;
    }
  }
}

void VemoTessObjGenFaceNumber::Number(VemoElmObjDstTess_SurfacePosNormal& point) {
  // Every surface point takes one number from each counter, so from the face block on both
  // counters grow together.
  point.PosNo = m_Dst->NumPosNo++;
  point.NormalNo = m_Dst->NumNormalNo++;
}

// Grids in surface order, each in storage order (u fastest).
void VemoTessObjGenFaceNumber::ExecInner() {
  const VemoElmObjDstTess_Surface& surfaces = m_Dst->Surface;
  for (unsigned long s = 0; s < surfaces.NumSurface(); ++s) {
    const unsigned short grids = surfaces.AryInnerTess()[s].NumV();
    for (unsigned short g = 0; g < grids; ++g) {
      const unsigned short count = surfaces.AryInnerTessPos()[s][g].NumW();
      VemoElmObjDstTess_SurfacePosNormal* points = m_Dst->Surface[s].InnerTess[g].Pos;
      for (unsigned short k = 0; k < count; ++k) Number(points[k]);
    }
  }
}

void VemoTessObjGenFaceNumber::ExecInnerEdge() {
  const VemoElmObjDstTess_Surface& surfaces = m_Dst->Surface;
  // row counts only surfaces that have inner edges, since the inner-edge rows exist for those
  // alone: if surfaces 0 and 2 have them, surface 2 reads row 1.
  unsigned long row = 0;
  for (unsigned long s = 0; s < surfaces.NumSurface(); ++s) {
    VemoElmObjDstTess_SurfaceOne& one = m_Dst->Surface[s];
    if (one.InnerEdge == nullptr) continue;
    const unsigned short edges = surfaces.AryInnerEdge()[row].NumV();
    for (unsigned short k = 0; k < edges; ++k) {
      const unsigned short count = surfaces.AryInnerEdgePos()[row][k].NumW();
      for (unsigned short j = 0; j < count; ++j) Number(one.InnerEdge[k].Pos[j]);
    }
    ++row;
  }
}

void VemoTessObjGenFaceNumber::ExecOrg() {
  for (unsigned long s = 0; s < m_Dst->Surface.NumSurface(); ++s) {
    VemoElmObjDstTess_SurfaceOne& one = m_Dst->Surface[s];
    if (one.Org != nullptr) Number(*one.Org);
  }
}
