// Patch input: the topology is derived from the exchange object's edge ends and corner units,
// then the geometry rows (sized from that topology) are copied.
#include "patch/VemoParamObjFromIO.h"

#include <algorithm>
#include <memory>

#include "elements/VemoElmObjInfo_Kind.h"
#include "foundation/VemoConst.h"
#include "patch/VemoParamObjFromIOCheck.h"

using Kind = VemoElmObjInfo_SurfaceKind;

// The pointers are kept only so the helpers below can reach io and dst; neither object is owned.
// If the check fails, dst is reset and nothing is built from io.
void VemoParamObjFromIO::Exec(const VemoElmObjSrcPrmIO_Object& io, VemoElmObjSrcParam_Object& dst) {
  m_Io = &io;
  m_Dst = &dst;
  if (!VemoParamObjFromIOCheck().Exec(io)) {
    dst.Reset();
    return;
  }
  ExecMain();
}

// The order matters: counts first, then the topology sized from them, then the topology's
// contents, then geometry rows sized from the finished topology, then the geometry values.
void VemoParamObjFromIO::ExecMain() {
  unsigned long numVertex, numEdge, numSurface;
  PreProc0(numVertex, numEdge, numSurface);

  // Counting arrays, freed on every way out.
  std::unique_ptr<unsigned short[]> numConnect(new unsigned short[numVertex]);
  std::unique_ptr<bool[]> isCrease(new bool[numVertex]);
  std::unique_ptr<unsigned short[]> numUnit(new unsigned short[numSurface]);
  std::unique_ptr<bool[]> hasSubType(new bool[numSurface]);
  unsigned long numCrease = 0, numSubType = 0;
  PreProc1_Connect(numVertex, numEdge, numConnect.get());
  PreProc1_EnableCreaseEd(numVertex, numEdge, isCrease.get(), numCrease);
  PreProc1_NumSurfaceVertex(numSurface, numUnit.get());
  PreProc1_EnableSurfaceSubType(numSurface, hasSubType.get(), numSubType);
  // Both sizes can be zero. new[] of zero length is valid, and PreProc2_NumAryCreaseEd returns
  // before touching an empty array.
  std::unique_ptr<unsigned short[]> creaseCount(new unsigned short[numCrease]);
  std::unique_ptr<unsigned short[]> subTypeCount(new unsigned short[numSubType]);
  PreProc2_NumAryCreaseEd(numVertex, numEdge, isCrease.get(), numCrease, creaseCount.get());
  PreProc2_NumSurfaceArySubType_dt(numSurface, hasSubType.get(), numSubType, subTypeCount.get());

  // The geometry is emptied before the topology it is sized from is rebuilt, and is sized again
  // from the new topology further down.
  m_Dst->Geom.Reset();
  m_Dst->Topo.Reset(numVertex, numConnect.get(), isCrease.get(), numCrease, creaseCount.get(),
                    numEdge, numSurface, numUnit.get(), hasSubType.get(), numSubType,
                    subTypeCount.get());
  ExecTopoVertex();
  ExecTopoEdge();
  ExecTopoSurface();

  m_Dst->Geom.Reset(m_Dst->Topo);
  ExecGeomEdge();
  ExecGeomSurface();
  ExecGeomNonStdSurface();
}

void VemoParamObjFromIO::PreProc0(unsigned long& numVertex, unsigned long& numEdge,
                                  unsigned long& numSurface) const {
  numVertex = m_Io->Vertex.NumVertex();
  numEdge = m_Io->Edge.NumEdge();
  numSurface = m_Io->Surface.NumSurface();
}

// Each vertex gets one slot more than the largest ConnectNo among the edge ends at it. For
// example, ends with ConnectNo 0 and 2 give 3 slots, leaving slot 1 unused.
void VemoParamObjFromIO::PreProc1_Connect(unsigned long numVertex, unsigned long numEdge,
                                          unsigned short* const numConnect) const {
  // Start at 0xFFFF so that the increment in 16 bits leaves 0 at a vertex without edge ends.
  std::fill(numConnect, numConnect + numVertex, gVemoNoShort);
  for (unsigned long e = 0; e < numEdge; ++e) {
    for (unsigned char j = 0; j < 2; ++j) {
      const VemoElmObjSrcPrmIO_EdgeEnd& end = m_Io->Edge[e].End[j];
      unsigned short& n = numConnect[end.VertexNo];
      if (n == gVemoNoShort || end.ConnectNo > n) n = end.ConnectNo;
    }
  }
  for (unsigned long v = 0; v < numVertex; ++v) {
    // The cast keeps the sum in 16 bits. A vertex still at 0xFFFF, meaning no edge end touched it,
    // wraps to 0 connections.
    numConnect[v] = static_cast<unsigned short>(numConnect[v] + 1);
  }
}

// A vertex is a crease vertex when at least one non-smooth edge ends at it; numCrease is the
// number of such vertices.
void VemoParamObjFromIO::PreProc1_EnableCreaseEd(unsigned long numVertex, unsigned long numEdge,
                                                 bool* const isCrease,
                                                 unsigned long& numCrease) const {
  std::fill(isCrease, isCrease + numVertex, false);
  for (unsigned long e = 0; e < numEdge; ++e) {
    const VemoElmObjSrcPrmIO_EdgeOne& one = m_Io->Edge[e];
    if (one.IsSmooth) continue;
    isCrease[one.End[0].VertexNo] = true;
    isCrease[one.End[1].VertexNo] = true;
  }
  numCrease = static_cast<unsigned long>(std::count(isCrease, isCrease + numVertex, true));
}

void VemoParamObjFromIO::PreProc1_NumSurfaceVertex(unsigned long numSurface,
                                                   unsigned short* const numUnit) const {
  for (unsigned long s = 0; s < numSurface; ++s) numUnit[s] = m_Io->Surface[s].NumSurfaceVertex;
}

// Only the three pair kinds carry a sub-type, and numSubType counts those surfaces in surface
// order.
void VemoParamObjFromIO::PreProc1_EnableSurfaceSubType(unsigned long numSurface,
                                                       bool* const hasSubType,
                                                       unsigned long& numSubType) const {
  numSubType = 0;
  for (unsigned long s = 0; s < numSurface; ++s) {
    const unsigned char kind = m_Io->Surface[s].SurfaceType;
    hasSubType[s] =
        kind == Kind::PairNPolyU || kind == Kind::PairNPolyV || kind == Kind::PairNPolyUV;
    if (hasSubType[s]) ++numSubType;
  }
}

// creaseCount[row] counts the non-smooth edge ends at each crease vertex. An edge whose two ends
// meet at one vertex counts twice there. Every vertex looked up here was marked a crease vertex by
// the same non-smooth edges, so its row number is always set.
void VemoParamObjFromIO::PreProc2_NumAryCreaseEd(unsigned long numVertex, unsigned long numEdge,
                                                 bool* const isCrease, unsigned long numCrease,
                                                 unsigned short* const creaseCount) const {
  if (numCrease == 0) return;
  // Row number of every crease vertex, in vertex order.
  std::unique_ptr<unsigned long[]> row(new unsigned long[numVertex]);
  unsigned long next = 0;
  for (unsigned long v = 0; v < numVertex; ++v) row[v] = isCrease[v] ? next++ : gVemoNoElement;
  std::fill(creaseCount, creaseCount + numCrease, static_cast<unsigned short>(0));
  for (unsigned long e = 0; e < numEdge; ++e) {
    const VemoElmObjSrcPrmIO_EdgeOne& one = m_Io->Edge[e];
    if (one.IsSmooth) continue;
    for (unsigned char j = 0; j < 2; ++j) ++creaseCount[row[one.End[j].VertexNo]];
  }
}

// There is one entry per pair surface: 2 for PairNPolyUV, which gets both a U and a V sub-type,
// and 1 for the other pair kinds. This matches the SubType slots filled further down.
void VemoParamObjFromIO::PreProc2_NumSurfaceArySubType_dt(
    unsigned long numSurface, bool* const hasSubType, unsigned long numSubType,
    unsigned short* const subTypeCount) const {
  unsigned long r = 0;
  for (unsigned long s = 0; s < numSurface && r < numSubType; ++s) {
    if (!hasSubType[s]) continue;
    subTypeCount[r++] = m_Io->Surface[s].SurfaceType == Kind::PairNPolyUV ? 2 : 1;
  }
}

void VemoParamObjFromIO::ExecTopoVertex() {
  VemoTopoN_Vertex& vertices = m_Dst->Topo.Vertex;
  for (unsigned long v = 0; v < vertices.NumVertex(); ++v) {
    vertices[v].Pos = m_Io->Vertex[v].Pos;
    vertices[v].CagePos = m_Io->Vertex[v].CagePos;
  }
  // The edge slots come first because the surface pass addresses connections through the same edge
  // ends, and the crease lists read only the exchange edges.
  ExecTopoVertex_ConnectEdge();
  ExecTopoVertex_ConnectSurface();
  ExecTopoVertex_CreaseEdConnect();
}

void VemoParamObjFromIO::ExecTopoVertex_ConnectEdge() {
  VemoTopoN_Vertex& vertices = m_Dst->Topo.Vertex;
  for (unsigned long v = 0; v < vertices.NumVertex(); ++v) {
    // Every slot is cleared first, so slots that no edge end names, the gaps in ConnectNo, stay
    // marked as having no edge.
    for (unsigned short k = 0; k < vertices[v].NumConnect; ++k) {
      vertices[v].Connect[k].EdgeNo = gVemoNoElement;
    }
  }
  for (unsigned long e = 0; e < m_Io->Edge.NumEdge(); ++e) {
    for (unsigned char j = 0; j < 2; ++j) {
      const VemoElmObjSrcPrmIO_EdgeEnd& end = m_Io->Edge[e].End[j];
      VemoTopoN_Connect& c = vertices[end.VertexNo].Connect[end.ConnectNo];
      c.EdgeNo = e;
      c.EdgeEnd = j;
    }
  }
}

void VemoParamObjFromIO::ExecTopoVertex_ConnectSurface() {
  VemoTopoN_Vertex& vertices = m_Dst->Topo.Vertex;
  for (unsigned long v = 0; v < vertices.NumVertex(); ++v) {
    for (unsigned short k = 0; k < vertices[v].NumConnect; ++k) {
      vertices[v].Connect[k].SurfaceNo = gVemoNoElement;
      vertices[v].Connect[k].UnitNo = gVemoNoShort;
    }
  }
  const VemoElmObjSrcPrmIO_Surface& surfaces = m_Io->Surface;
  for (unsigned long s = 0; s < surfaces.NumSurface(); ++s) {
    // Unit k begins at the edge end it leaves from: End[1] when the unit runs against its edge,
    // End[0] otherwise. That end's vertex slot records surface s and unit k.
    const auto units = surfaces.AryUnit()[s];
    for (unsigned short k = 0; k < surfaces[s].NumSurfaceVertex; ++k) {
      const VemoElmObjSrcPrmIO_EdgeEnd& end =
          m_Io->Edge[units[k].EdgeNo].End[units[k].IsRevEdge ? 1 : 0];
      VemoTopoN_Connect& c = vertices[end.VertexNo].Connect[end.ConnectNo];
      c.SurfaceNo = s;
      c.UnitNo = k;
    }
  }
}

void VemoParamObjFromIO::ExecTopoVertex_CreaseEdConnect() {
  ExecTopoVertex_CreaseEdConnect0();
  ExecTopoVertex_CreaseEdConnect1();
}

// The list at each vertex holds the ConnectNo of its non-smooth edge ends in edge order. filled[v]
// is the next free place, which relies on NumCreaseEdConnect matching the counts made in PreProc2.
void VemoParamObjFromIO::ExecTopoVertex_CreaseEdConnect0() {
  VemoTopoN_Vertex& vertices = m_Dst->Topo.Vertex;
  if (vertices.NumAryCreaseEd() == 0) return;
  std::unique_ptr<unsigned short[]> filled(new unsigned short[vertices.NumVertex()]);
  std::fill(filled.get(), filled.get() + vertices.NumVertex(), static_cast<unsigned short>(0));
  for (unsigned long e = 0; e < m_Io->Edge.NumEdge(); ++e) {
    const VemoElmObjSrcPrmIO_EdgeOne& one = m_Io->Edge[e];
    if (one.IsSmooth) continue;
    for (unsigned char j = 0; j < 2; ++j) {
      const unsigned long v = one.End[j].VertexNo;
      vertices[v].CreaseEdConnect[filled[v]++] = one.End[j].ConnectNo;
    }
  }
}

// The lists are put in ascending order. For example, (3, 1, 3) becomes (1, 3, 3): place 0 takes 1,
// place 1 takes the 3 at index 0, which is then struck, and place 2 takes the remaining 3. longest
// sizes one shared work array for all vertices.
void VemoParamObjFromIO::ExecTopoVertex_CreaseEdConnect1() {
  VemoTopoN_Vertex& vertices = m_Dst->Topo.Vertex;
  if (vertices.NumAryCreaseEd() == 0) return;
  unsigned short longest = 0;
  for (unsigned long v = 0; v < vertices.NumVertex(); ++v) {
    longest = std::max(longest, vertices[v].NumCreaseEdConnect);
  }
  // Selection sort through one work copy: each place takes the smallest value left, and the
  // first copy of it is struck out.
  std::unique_ptr<unsigned short[]> work(new unsigned short[longest]);
  for (unsigned long v = 0; v < vertices.NumVertex(); ++v) {
    unsigned short* const row = vertices[v].CreaseEdConnect;
    const unsigned short n = vertices[v].NumCreaseEdConnect;
    std::copy(row, row + n, work.get());
    for (unsigned short place = 0; place < n; ++place) {
      unsigned short best = gVemoNoShort;
      unsigned short at = 0;
      for (unsigned short i = 0; i < n; ++i) {
        if (work[i] != gVemoNoShort && (best == gVemoNoShort || work[i] < best)) {
          best = work[i];
          at = i;
        }
      }
      row[place] = best;
      work[at] = gVemoNoShort;
    }
  }
}

// The edge ends, the smooth flag and the type are copied as given; the surfaces on each side are
// filled next.
void VemoParamObjFromIO::ExecTopoEdge() {
  VemoTopoN_Edge& edges = m_Dst->Topo.Edge;
  for (unsigned long e = 0; e < edges.NumEdge(); ++e) {
    const VemoElmObjSrcPrmIO_EdgeOne& in = m_Io->Edge[e];
    for (unsigned char j = 0; j < 2; ++j) {
      edges[e].Side[j].VertexNo = in.End[j].VertexNo;
      edges[e].Side[j].ConnectNo = in.End[j].ConnectNo;
    }
    edges[e].IsSmooth = in.IsSmooth;
    edges[e].EdgeType = in.EdgeType;
  }
  ExecTopoEdge_EdgeUnit();
}

void VemoParamObjFromIO::ExecTopoEdge_EdgeUnit() {
  VemoTopoN_Edge& edges = m_Dst->Topo.Edge;
  for (unsigned long e = 0; e < edges.NumEdge(); ++e) {
    for (unsigned char j = 0; j < 2; ++j) {
      // A side that no surface unit lies on keeps these no-surface marks, and the sub-type test
      // reads that as an open side.
      edges[e].Side[j].SurfaceNo = gVemoNoElement;
      edges[e].Side[j].UnitNo = gVemoNoShort;
    }
  }
  const VemoElmObjSrcPrmIO_Surface& surfaces = m_Io->Surface;
  for (unsigned long s = 0; s < surfaces.NumSurface(); ++s) {
    const auto units = surfaces.AryUnit()[s];
    for (unsigned short k = 0; k < surfaces[s].NumSurfaceVertex; ++k) {
      // The unit lies on Side[1] of its edge when it runs against the edge, and on Side[0]
      // otherwise, so each side names the surface and unit that use it.
      VemoTopoN_EdgeSide& side = edges[units[k].EdgeNo].Side[units[k].IsRevEdge ? 1 : 0];
      side.SurfaceNo = s;
      side.UnitNo = k;
    }
  }
}

void VemoParamObjFromIO::ExecTopoSurface() {
  VemoTopoN_Surface& surfaces = m_Dst->Topo.Surface;
  for (unsigned long s = 0; s < surfaces.NumSurface(); ++s) {
    const auto units = m_Io->Surface.AryUnit()[s];
    // The steps below read what earlier passes built: unit vertices need the vertex connections
    // from ExecTopoVertex, and sub-types need the edge sides from ExecTopoEdge.
    for (unsigned short k = 0; k < surfaces[s].NumSurfaceVertex; ++k) {
      surfaces[s].Unit[k].EdgeNo = units[k].EdgeNo;
      surfaces[s].Unit[k].IsRevEdge = units[k].IsRevEdge;
    }
    surfaces[s].SurfaceType = m_Io->Surface[s].SurfaceType;
  }
  ExecTopoSurface_SurfaceUnit();
  ExecTopoSurface_SurfaceSubType();
}

// This inverts the mapping made in ExecTopoVertex_ConnectSurface: each vertex slot that names a
// surface unit gives that unit its start vertex and slot number.
void VemoParamObjFromIO::ExecTopoSurface_SurfaceUnit() {
  const VemoTopoN_Vertex& vertices = m_Dst->Topo.Vertex;
  VemoTopoN_Surface& surfaces = m_Dst->Topo.Surface;
  for (unsigned long v = 0; v < vertices.NumVertex(); ++v) {
    for (unsigned short k = 0; k < vertices[v].NumConnect; ++k) {
      const VemoTopoN_Connect& c = vertices[v].Connect[k];
      if (c.SurfaceNo == gVemoNoElement) continue;
      surfaces[c.SurfaceNo].Unit[c.UnitNo].VertexNo = v;
      surfaces[c.SurfaceNo].Unit[c.UnitNo].ConnectNo = k;
    }
  }
}

void VemoParamObjFromIO::ExecTopoSurface_SurfaceSubType() {
  const VemoTopoN_Surface& surfaces = m_Dst->Topo.Surface;
  for (unsigned long s = 0; s < surfaces.NumSurface(); ++s) {
    switch (surfaces[s].SurfaceType) {
      case Kind::PairNPolyU:
        ExecTopoSurface_SurfaceSubType_U(s);
        break;
      case Kind::PairNPolyV:
        ExecTopoSurface_SurfaceSubType_V(s);
        break;
      case Kind::PairNPolyUV:
        ExecTopoSurface_SurfaceSubType_UV(s);
        break;
      default:
        break;
    }
  }
}

void VemoParamObjFromIO::ExecTopoSurface_SurfaceSubType_U(unsigned long s) {
  // The U sub-type tests sides 0 and 2 and the V sub-type tests sides 3 and 1. UV stores U in
  // SubType[0] and V in SubType[1].
  m_Dst->Topo.Surface[s].SubType[0] = ExecTopoSurface_SurfaceSubTypeMain(s, 0, 2);
}

void VemoParamObjFromIO::ExecTopoSurface_SurfaceSubType_V(unsigned long s) {
  m_Dst->Topo.Surface[s].SubType[0] = ExecTopoSurface_SurfaceSubTypeMain(s, 3, 1);
}

void VemoParamObjFromIO::ExecTopoSurface_SurfaceSubType_UV(unsigned long s) {
  m_Dst->Topo.Surface[s].SubType[0] = ExecTopoSurface_SurfaceSubTypeMain(s, 0, 2);
  m_Dst->Topo.Surface[s].SubType[1] = ExecTopoSurface_SurfaceSubTypeMain(s, 3, 1);
}

// Returns 2 when both sides face an n-gon or an open edge, 0 when only the first does, 1 when only
// the second does, and gVemoNoByte when neither does.
unsigned char VemoParamObjFromIO::ExecTopoSurface_SurfaceSubTypeMain(unsigned long s,
                                                                     unsigned short first,
                                                                     unsigned short second) const {
  const VemoTopoN_Edge& edges = m_Dst->Topo.Edge;
  const VemoTopoN_Surface& surfaces = m_Dst->Topo.Surface;
  // The surface across a side lies on the other side of that side's edge.
  auto facesNPolygon = [&](unsigned short side) {
    const VemoTopoN_SurfaceUnit& unit = surfaces[s].Unit[side];
    // This surface uses Side[1] of the edge when its unit runs against the edge, so the surface
    // across is the one on the opposite side.
    const unsigned long across = edges[unit.EdgeNo].Side[unit.IsRevEdge ? 0 : 1].SurfaceNo;
    return across == gVemoNoElement || surfaces[across].SurfaceType == Kind::NPolygon;
  };
  const bool atFirst = facesNPolygon(first);
  const bool atSecond = facesNPolygon(second);
  if (atFirst && atSecond) return 2;
  if (atFirst) return 0;
  if (atSecond) return 1;
  return gVemoNoByte;
}

void VemoParamObjFromIO::ExecGeomEdge() {
  const VemoElmObjSrcPrmIO_Edge& in = m_Io->Edge;
  VemoElmObjSrcParam_Edge& out = m_Dst->Geom.Edge;
  // The counts come from the destination rows, which were sized from the topology when the
  // geometry was reset. The exchange rows are read at the same indices.
  for (unsigned long e = 0; e < out.NumEdge(); ++e) {
    const auto outer = in.AryOuter()[e];
    for (unsigned short k = 0; k < out.AryOuter()[e].NumV(); ++k) out[e].Outer[k] = outer[k];
    const auto axis = in.AryAxis()[e];
    for (unsigned short k = 0; k < out.AryAxis()[e].NumV(); ++k) {
      out[e].Axis[k].Axis = axis[k].Axis;
      out[e].Axis[k].EnableAxis = axis[k].EnableAxis;
    }
  }
}

void VemoParamObjFromIO::ExecGeomSurface() {
  const VemoElmObjSrcPrmIO_Surface& in = m_Io->Surface;
  VemoElmObjSrcParam_Surface& out = m_Dst->Geom.Surface;
  for (unsigned long s = 0; s < out.NumSurface(); ++s) {
    // The inner points are copied one by one, with the count taken from the destination row for
    // surface s.
    const auto inner = in.AryInner()[s];
    for (unsigned short k = 0; k < out.AryInner()[s].NumV(); ++k) out[s].Inner[k] = inner[k];
  }
}

void VemoParamObjFromIO::ExecGeomNonStdSurface() {
  const VemoElmObjSrcPrmIO_NonStdSurface& in = m_Io->NonStdSurface;
  VemoElmObjSrcParam_NonStdSurface& out = m_Dst->Geom.NonStdSurface;
  // r runs over the non-standard surfaces in the destination's order, and each axis row is copied
  // up to that row's size.
  for (unsigned long r = 0; r < out.NumNonStdSurface(); ++r) {
    const auto axis = in.AryAxis()[r];
    for (unsigned short k = 0; k < out.AryAxis()[r].NumV(); ++k) out[r].Axis[k] = axis[k];
  }
}
