// Patch output: sizes the exchange object from the patch source's kinds and flags, then copies
// every row.
#include "patch/VemoParamObjToIO.h"

#include <algorithm>
#include <memory>

#include "foundation/VemoConst.h"

namespace {

// Both objects sized their rows by the same rules; copying no more than the shorter row keeps a
// row of an unknown kind from being overrun.
unsigned short Shorter(unsigned short a, unsigned short b) { return std::min(a, b); }

}  // namespace

// The two pointers are stored before ExecMain because every later step reads src and writes io
// through them; they stay set after Exec returns.
void VemoParamObjToIO::Exec(const VemoElmObjSrcParam_Object& src, VemoElmObjSrcPrmIO_Object& io) {
  m_Src = &src;
  m_Io = &io;
  ExecMain();
}

void VemoParamObjToIO::ExecMain() {
  unsigned long numVertex, numEdge, numSurface;
  PreProc0(numVertex, numEdge, numSurface);

  // Sizing arrays, freed on every way out.
  std::unique_ptr<unsigned char[]> edgeType(new unsigned char[numEdge]);
  std::unique_ptr<bool[]> isSmooth(new bool[numEdge]);
  std::unique_ptr<bool[]> isOpenEdge(new bool[numEdge]);
  std::unique_ptr<unsigned char[]> surfaceType(new unsigned char[numSurface]);
  std::unique_ptr<unsigned short[]> numSurfaceVertex(new unsigned short[numSurface]);
  // PreProc1 fills one entry per edge and one per surface. With zero edges or surfaces the
  // zero-length new[] arrays are valid, and its loops do not run.
  PreProc1(numEdge, edgeType.get(), isSmooth.get(), isOpenEdge.get(), numSurface, surfaceType.get(),
           numSurfaceVertex.get());

  // Reset has to come before the copy steps. It sizes io's rows from these kinds, flags and corner
  // counts, and the steps below index straight into those rows.
  m_Io->Reset(numVertex, numEdge, edgeType.get(), isSmooth.get(), isOpenEdge.get(), numSurface,
              surfaceType.get(), numSurfaceVertex.get());

  // Vertices, edges, surfaces, then the internal-curve rows. Each step writes only its own part of
  // io.
  ExecVertex();
  ExecEdge();
  ExecSurface();
  ExecNonStdSurface();
}

void VemoParamObjToIO::PreProc0(unsigned long& numVertex, unsigned long& numEdge,
                                unsigned long& numSurface) const {
  numVertex = m_Src->Topo.Vertex.NumVertex();
  numEdge = m_Src->Topo.Edge.NumEdge();
  numSurface = m_Src->Topo.Surface.NumSurface();
}

void VemoParamObjToIO::PreProc1(unsigned long numEdge, unsigned char* const edgeType,
                                bool* const isSmooth, bool* const isOpenEdge,
                                unsigned long numSurface, unsigned char* const surfaceType,
                                unsigned short* const numSurfaceVertex) const {
  const VemoTopoN_Edge& edges = m_Src->Topo.Edge;
  for (unsigned long e = 0; e < numEdge; ++e) {
    const VemoTopoN_EdgeOne& one = edges[e];
    edgeType[e] = one.EdgeType;
    isSmooth[e] = one.IsSmooth;
    // An edge is open when either side has no surface. ExecEdge applies the same test again when
    // it writes the edge.
    isOpenEdge[e] =
        one.Side[0].SurfaceNo == gVemoNoElement || one.Side[1].SurfaceNo == gVemoNoElement;
  }
  const VemoTopoN_Surface& surfaces = m_Src->Topo.Surface;
  for (unsigned long s = 0; s < numSurface; ++s) {
    surfaceType[s] = surfaces[s].SurfaceType;
    numSurfaceVertex[s] = surfaces[s].NumSurfaceVertex;
  }
}

void VemoParamObjToIO::ExecVertex() {
  const VemoTopoN_Vertex& vertices = m_Src->Topo.Vertex;
  // io's vertex row was sized from this same count, so every v indexes both objects.
  for (unsigned long v = 0; v < vertices.NumVertex(); ++v) {
    m_Io->Vertex[v].Pos = vertices[v].Pos;
    m_Io->Vertex[v].CagePos = vertices[v].CagePos;
  }
}

void VemoParamObjToIO::ExecEdge() {
  const VemoTopoN_Edge& edges = m_Src->Topo.Edge;
  const VemoElmObjSrcParam_Edge& geom = m_Src->Geom.Edge;
  VemoElmObjSrcPrmIO_Edge& io = m_Io->Edge;
  for (unsigned long e = 0; e < edges.NumEdge(); ++e) {
    const VemoTopoN_EdgeOne& one = edges[e];
    VemoElmObjSrcPrmIO_EdgeOne& out = io[e];
    // Both ends of the edge, j = 0 and j = 1, carry a vertex number and a connect number.
    for (unsigned char j = 0; j < 2; ++j) {
      out.End[j].VertexNo = one.Side[j].VertexNo;
      out.End[j].ConnectNo = one.Side[j].ConnectNo;
    }
    out.IsSmooth = one.IsSmooth;
    out.EdgeType = one.EdgeType;
    out.IsOpenEdge =
        one.Side[0].SurfaceNo == gVemoNoElement || one.Side[1].SurfaceNo == gVemoNoElement;
    // For example, a source row of 4 outer points and an io row of 2 copies only points 0 and 1;
    // the rest of the source row is dropped.
    const unsigned short numOuter = Shorter(geom.AryOuter()[e].NumV(), io.AryOuter()[e].NumV());
    for (unsigned short k = 0; k < numOuter; ++k) out.Outer[k] = geom[e].Outer[k];
    const unsigned short numAxis = Shorter(geom.AryAxis()[e].NumV(), io.AryAxis()[e].NumV());
    for (unsigned short k = 0; k < numAxis; ++k) {
      out.Axis[k].Axis = geom[e].Axis[k].Axis;
      out.Axis[k].EnableAxis = geom[e].Axis[k].EnableAxis;
    }
  }
}

void VemoParamObjToIO::ExecSurface() {
  const VemoTopoN_Surface& surfaces = m_Src->Topo.Surface;
  const VemoElmObjSrcParam_Surface& geom = m_Src->Geom.Surface;
  VemoElmObjSrcPrmIO_Surface& io = m_Io->Surface;
  for (unsigned long s = 0; s < surfaces.NumSurface(); ++s) {
    const VemoTopoN_SurfaceOne& one = surfaces[s];
    VemoElmObjSrcPrmIO_SurfaceOne& out = io[s];
    // The loop runs to the source's corner count, which is the count Reset was given for io's row.
    for (unsigned short k = 0; k < one.NumSurfaceVertex; ++k) {
      out.Unit[k].EdgeNo = one.Unit[k].EdgeNo;
      out.Unit[k].IsRevEdge = one.Unit[k].IsRevEdge;
    }
    out.SurfaceType = one.SurfaceType;
    const unsigned short numInner = Shorter(geom.AryInner()[s].NumV(), io.AryInner()[s].NumV());
    for (unsigned short k = 0; k < numInner; ++k) out.Inner[k] = geom[s].Inner[k];
  }
}

void VemoParamObjToIO::ExecNonStdSurface() {
  const VemoElmObjSrcParam_NonStdSurface& geom = m_Src->Geom.NonStdSurface;
  VemoElmObjSrcPrmIO_NonStdSurface& io = m_Io->NonStdSurface;
  // Rows past the shorter count keep whatever Reset left in io.
  const unsigned long numRow = std::min(geom.NumNonStdSurface(), io.NumNonStdSurface());
  for (unsigned long r = 0; r < numRow; ++r) {
    // Each row copies only as many frames as the shorter of the two rows.
    const unsigned short n = Shorter(geom.AryAxis()[r].NumV(), io.AryAxis()[r].NumV());
    for (unsigned short k = 0; k < n; ++k) io[r].Axis[k] = geom[r].Axis[k];
  }
}
