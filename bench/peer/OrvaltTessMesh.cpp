#include "OrvaltTessMesh.h"

#include "elements/VemoElmObjDstIdxFaceShare_Access.h"
#include "elements/VemoElmObjSrcGen_Access.h"

OrvaltTessMesh::OrvaltTessMesh(const bench::Cage& cage, unsigned char level) : m_level(level) {
  bench::Fill(cage, m_mesh);
}

void OrvaltTessMesh::Run() {
  m_exec.Input(m_mesh, m_gen);
  m_levels.assign(VemoElmObjSrcGen_Edge_Access(m_gen).NumEdge(), m_level);
  m_exec.Gen_MkPrm_Tess(m_gen, m_levels.data(), true, m_tess);
  m_exec.Output_DstShare(m_tess, false, m_out);
}

unsigned long OrvaltTessMesh::NumVertex() {
  return VemoElmObjDstIdxFaceShare_Vertex_Access(m_out).NumVertex();
}

unsigned long OrvaltTessMesh::NumTriangle() {
  return VemoElmObjDstIdxFaceShare_Surface_Access(m_out).NumSurface();
}

MeshSummary OrvaltTessMesh::Summary() {
  const VemoElmObjDstIdxFaceShare_Vertex_Access vertex(m_out);
  const VemoElmObjDstIdxFaceShare_Surface_Access surface(m_out);
  return MeshSummary::Of(
      vertex.NumVertex(), surface.NumSurface(),
      [&](unsigned long v) { return &vertex.GetPos(v)[0]; },
      [&](unsigned long v) { return &vertex.GetNormal(v)[0]; },
      [&](unsigned long t, int k) { return surface.GetSurfaceVertexNo(t, k); });
}
