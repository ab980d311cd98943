// Last conversion: driver, counts, output sizing and the vertex table; the cell writer is inline
// in the header. The faces of four-sided grids are in VemoLastObjConvShareRect.cpp, those of n-gons
// in VemoLastObjConvShareNPoly.cpp.
#include "conversion/VemoLastObjConvShare.h"

VemoLastObjConvShare::VemoLastObjConvShare()
    : m_Src(nullptr),
      m_Dst(nullptr),
      m_NumVertex(0),
      m_NumTriFace(0),
      m_NumRectCell(0),
      m_Tri(nullptr),
      m_Table(nullptr) {}

void VemoLastObjConvShare::Exec(const VemoElmObjDstTess_Object& src, bool isNextVertex,
                                VemoElmObjDstIdxFaceShare_Object& dst) {
  m_Src = &src;
  m_Dst = &dst;
  m_NumVertex = src.NumNormalNo;
  m_NumTriFace = 0;
  m_NumRectCell = 0;
  m_Facing.Clear();

  PreProc0TriSurface();
  PreProc0RectSurface();
  PreProc1(isNextVertex);

  // The grid points of each surface go into the vertex table just before its cells are written
  // (ExecRectSurface_InnerTess), while its grids are at hand; no face step reads the table.
  ExecVertex_OnVertex();
  ExecVertex_OnEdge();
  ExecVertex_OnSurface_InnerEdge();
  ExecVertex_OnSurface_Org();

  ExecTriSurface();
  unsigned long face = m_NumTriFace;
  ExecRectSurface_InnerEdge(face);
  ExecRectSurface_InnerTess(face);
  m_Facing.Exec(src, dst);

  m_Src = nullptr;
  m_Dst = nullptr;
  m_Tri = nullptr;
  m_Table = nullptr;
}

// One fan triangle per side of every odd-level n-gon (level 1 included).
void VemoLastObjConvShare::PreProc0TriSurface() {
  const VemoElmObjDstTess_Surface& surface = m_Src->Surface;
  for (unsigned long s = 0; s < surface.NumSurface(); ++s) {
    const Surface x(*m_Src, s);
    if (x.IsOddNPoly()) m_NumTriFace += x.NumSide();
  }
}

// The strip cells of odd-level n-gons, then the grid cells of every surface, from the levels of
// its sides 0 and 1.
void VemoLastObjConvShare::PreProc0RectSurface() {
  const VemoElmObjDstTess_Surface& surface = m_Src->Surface;
  for (unsigned long s = 0; s < surface.NumSurface(); ++s) {
    const Surface x(*m_Src, s);
    if (x.IsOddNPoly()) m_NumRectCell += x.NumSide() * static_cast<unsigned long>(x.Level0() / 2);
  }
  for (unsigned long s = 0; s < surface.NumSurface(); ++s) {
    const Surface x(*m_Src, s);
    const unsigned long l0 = x.Level0();
    if (x.IsNPoly()) {
      m_NumRectCell += x.NumSide() * (l0 / 2) * (l0 / 2);
    } else {
      m_NumRectCell += l0 * x.Level(1);
    }
  }
}

// Every face is a triangle, so the output needs no list of corner counts; it keeps its storage
// where the new mesh fits.
void VemoLastObjConvShare::PreProc1(bool isNextVertex) {
  const unsigned long numFace = m_NumTriFace + 2 * m_NumRectCell;
  m_Dst->Reset_Tri(m_NumVertex, m_Src->Normal_SmoothEdgeInnerStart,
                   m_Src->Normal_CreaseEdgeInnerStart, m_Src->Normal_FaceInnerStart, isNextVertex,
                   numFace);
  m_Tri = m_Dst->Surface.AryVertexNo();
  m_Table = m_Dst->Vertex.IsNextVertex();
}

// Every sector of a vertex is an output vertex of its own, at the vertex's position.
void VemoLastObjConvShare::ExecVertex_OnVertex() {
  const VemoElmObjDstTess_Vertex& vertex = m_Src->Vertex;
  VemoElmObjDstIdxFaceShare_Vertex& out = m_Dst->Vertex;
  for (unsigned long v = 0; v < vertex.NumVertex(); ++v) {
    const VemoElmObjDstTess_VertexOne& one = vertex[v];
    for (unsigned short k = 0; k < one.NumNormal; ++k) {
      VemoElmObjDstIdxFaceShare_VertexOne& o = out[one.Normal[k].NormalNo];
      o.Pos = one.Pos;
      o.Normal = one.Normal[k].Normal;
    }
  }
}

// Every normal row of an edge gives its points output vertices of their own.
void VemoLastObjConvShare::ExecVertex_OnEdge() {
  const VemoElmObjDstTess_Edge& edge = m_Src->Edge;
  VemoElmObjDstIdxFaceShare_Vertex& out = m_Dst->Vertex;
  for (unsigned long e = 0; e < edge.NumEdge(); ++e) {
    const VemoElmObjDstTess_EdgeOne& one = edge[e];
    const unsigned short numPos = one.TessLevel == 0 ? 0 : one.TessLevel - 1;
    for (unsigned short r = 0; r < one.NumLine; ++r) {
      const VemoElmObjDstTess_EdgeNormal* row = one.Line[r];
      for (unsigned short j = 0; j < numPos; ++j) {
        VemoElmObjDstIdxFaceShare_VertexOne& o = out[row[j].NormalNo];
        o.Pos = one.Pos[j].Pos;
        o.Normal = row[j].Normal;
      }
    }
  }
}

void VemoLastObjConvShare::ExecVertex_OnSurface_InnerTess(const Surface& x) {
  VemoElmObjDstIdxFaceShare_Vertex& out = m_Dst->Vertex;
  for (unsigned short k = 0; k < x.NumGrid(); ++k) {
    const VemoElmObjDstTess_SurfaceInnerTess& grid = x.Grid(k);
    const unsigned long num = static_cast<unsigned long>(grid.NumU) * grid.NumV;
    for (unsigned long i = 0; i < num; ++i) {
      VemoElmObjDstIdxFaceShare_VertexOne& o = out[grid.Pos[i].NormalNo];
      o.Pos = grid.Pos[i].Pos;
      o.Normal = grid.Pos[i].Normal;
    }
  }
}

// Only surfaces with an inner-edge row: an n-gon at level 2 counts inner edges but has no row.
void VemoLastObjConvShare::ExecVertex_OnSurface_InnerEdge() {
  const VemoElmObjDstTess_Surface& surface = m_Src->Surface;
  VemoElmObjDstIdxFaceShare_Vertex& out = m_Dst->Vertex;
  for (unsigned long s = 0; s < surface.NumSurface(); ++s) {
    const VemoElmObjDstTess_SurfaceOne& one = surface[s];
    if (one.InnerEdge == nullptr) continue;
    for (unsigned short k = 0; k < one.NumInnerEdge; ++k) {
      const VemoElmObjDstTess_SurfaceInnerEdge& inner = one.InnerEdge[k];
      for (unsigned short j = 0; j < inner.NumPos; ++j) {
        VemoElmObjDstIdxFaceShare_VertexOne& o = out[inner.Pos[j].NormalNo];
        o.Pos = inner.Pos[j].Pos;
        o.Normal = inner.Pos[j].Normal;
      }
    }
  }
}

void VemoLastObjConvShare::ExecVertex_OnSurface_Org() {
  const VemoElmObjDstTess_Surface& surface = m_Src->Surface;
  VemoElmObjDstIdxFaceShare_Vertex& out = m_Dst->Vertex;
  for (unsigned long s = 0; s < surface.NumSurface(); ++s) {
    const VemoElmObjDstTess_SurfacePosNormal* org = surface[s].Org;
    if (org == nullptr) continue;
    VemoElmObjDstIdxFaceShare_VertexOne& o = out[org->NormalNo];
    o.Pos = org->Pos;
    o.Normal = org->Normal;
  }
}
