/*
 * Runs the library's pipeline for one cage at one level and reads back the shared-vertex result.
 * The constructor fills the input mesh once; Run sends it through Input, Gen_MkPrm_Tess and
 * Output_DstShare into kept objects, and the counts and Summary read m_Out, so they describe the
 * latest Run.
 */
#include "OrvaltTessMesh.h"

#include "elements/VemoElmObjDstIdxFaceShare_Access.h"
#include "elements/VemoElmObjSrcGen_Access.h"

OrvaltTessMesh::OrvaltTessMesh(const bench::Cage& cage, unsigned char level) : m_Level(level) {
  bench::Fill(cage, m_Mesh);
}

void OrvaltTessMesh::Run() {
  m_Exec.Input(m_Mesh, m_Gen);
  // The edge count is known only after Input, so the levels are sized on every run.
  m_Levels.assign(VemoElmObjSrcGen_Edge_Access(m_Gen).NumEdge(), m_Level);
  m_Exec.Gen_MkPrm_Tess(m_Gen, m_Levels.data(), true, m_Tess);
  m_Exec.Output_DstShare(m_Tess, false, m_Out);
}

unsigned long OrvaltTessMesh::NumVertex() {
  return VemoElmObjDstIdxFaceShare_Vertex_Access(m_Out).NumVertex();
}

unsigned long OrvaltTessMesh::NumTriangle() {
  return VemoElmObjDstIdxFaceShare_Surface_Access(m_Out).NumSurface();
}

MeshSummary OrvaltTessMesh::Summary() {
  const VemoElmObjDstIdxFaceShare_Vertex_Access vertex(m_Out);
  const VemoElmObjDstIdxFaceShare_Surface_Access surface(m_Out);
  return MeshSummary::Of(
      vertex.NumVertex(), surface.NumSurface(),
      [&](unsigned long v) { return &vertex.GetPos(v)[0]; },
      [&](unsigned long v) { return &vertex.GetNormal(v)[0]; },
      [&](unsigned long t, int k) { return surface.GetSurfaceVertexNo(t, k); });
}
