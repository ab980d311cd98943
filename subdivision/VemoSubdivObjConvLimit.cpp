// Limit positions and the gathering of limit points.
#include "subdivision/VemoSubdivObjConvLimit.h"

#include <cstdint>
#include <limits>
#include <memory>

#include "foundation/VemoConst.h"
#include "foundation/VemoRow.h"
#include "foundation/VemoVecOp.h"
#include "subdivision/VemoSubdivObjPoint.h"

namespace {

const VemoVec3& Corner(const VemoTopoN_Object& topo, unsigned long q, unsigned short k) {
  return topo.Vertex[topo.Surface[q].Unit[k].VertexNo].Pos;
}

// Grid slot of the points of the quad at corner a of a unit's parent quad (its corner 3, then
// its corner 0): element 3j + i lies at u = (i + 1)/4, v = (j + 1)/4.
constexpr unsigned char kGridSlot[8] = {3, 0, 1, 2, 5, 8, 7, 6};
constexpr unsigned char kGridCentre = 4;

// An edge point of the next level and the vertices at the edge's ends 0 and 1. A level whose
// vertex numbers fit in 32 bits keeps them so: two records share a 64-byte line.
template <class Index>
struct EdgeOfNext {
  VemoVec3 Pnt;
  Index End[2];
};

// The edge points of the next level into a row beside their edges' ends, then every limit, each
// straight into its record: a ring reads its edge points and the other ends of its edges from
// that row, its face points from `face` and the coarse positions from `before`.
template <class Index>
void EdgesAndLimits(VemoTopoN_Object& ct, const VemoVec3* before, const VemoVec3* face) {
  const unsigned long nE = ct.Edge.NumEdge();
  const unsigned long nV = ct.Vertex.NumVertex();
  const VemoSubdivObjPoint::RowPos pos{before};
  const auto facePnt = [face](unsigned long f) -> const VemoVec3& { return face[f]; };
  const std::unique_ptr<EdgeOfNext<Index>[]> edgeRow = VemoRow::New<EdgeOfNext<Index>>(nE);
  EdgeOfNext<Index>* const edge = edgeRow.get();
  for (unsigned long e = 0; e < nE; ++e) {
    const VemoTopoN_EdgeOne& record = ct.Edge[e];
    edge[e].Pnt = VemoSubdivObjPoint::Edge(record, facePnt, pos);
    edge[e].End[0] = static_cast<Index>(record.Side[0].VertexNo);
    edge[e].End[1] = static_cast<Index>(record.Side[1].VertexNo);
  }
  const auto edgePnt = [edge](const VemoTopoN_Connect& c) -> const VemoVec3& {
    return edge[c.EdgeNo].Pnt;
  };
  const auto otherEnd = [edge, before](const VemoTopoN_Connect& c) -> const VemoVec3& {
    return before[edge[c.EdgeNo].End[c.EdgeEnd ^ 1U]];
  };
  for (unsigned long v = 0; v < nV; ++v) {
    VemoTopoN_VertexOne& vertex = ct.Vertex[v];
    vertex.Pos = VemoSubdivObjPoint::LimitOfRing(vertex, before[v], edgePnt, facePnt, otherEnd);
  }
}

}  // namespace

void VemoSubdivObjConvLimit::Exec(VemoSubdivObjInfo0_ObjectTwo& levels,
                                  VemoSubdivObjInfo0_ObjectTwo& tmpLevels) const {
  ExecMain(levels.Obj[0], levels.Obj[1]);
  ExecMain(tmpLevels.Obj[0], tmpLevels.Obj[1]);
}

// By the coarse vertex's crease count: two take the crease limit, none or one the smooth limit,
// three or more keep the position.
void VemoSubdivObjConvLimit::ExecMain(VemoSubdivObjInfo0_Object& coarse,
                                      const VemoSubdivObjInfo0_Object& fine) const {
  const VemoTopoN_Object& ct = coarse.Topo;
  const unsigned long base = ct.Surface.NumSurface() + ct.Edge.NumEdge();
  for (unsigned long v = 0; v < ct.Vertex.NumVertex(); ++v) {
    const unsigned short numCrease = ct.Vertex[v].NumCreaseEdConnect;
    if (numCrease == 2) {
      ExecCrease(v, base + v, coarse, fine);
    } else if (numCrease < 2) {
      ExecSmooth(v, base + v, coarse, fine);
    }
  }
}

// (e1 + (e0 + 4 v')) / 6 along the two crease connections of the vertex point.
void VemoSubdivObjConvLimit::ExecCrease(unsigned long v, unsigned long point,
                                        VemoSubdivObjInfo0_Object& coarse,
                                        const VemoSubdivObjInfo0_Object& fine) {
  const VemoTopoN_VertexOne& p = fine.Topo.Vertex[point];
  coarse.Topo.Vertex[v].Pos = VemoSubdivObjPoint::LimitCrease(
      p.Pos, VemoSubdivObjPoint::OtherEnd(fine.Topo, p.Connect[p.CreaseEdConnect[0]]),
      VemoSubdivObjPoint::OtherEnd(fine.Topo, p.Connect[p.CreaseEdConnect[1]]));
}

// E the ring's edge neighbours and F the diagonal points (corner 0 of every quad around the
// vertex point).
void VemoSubdivObjConvLimit::ExecSmooth(unsigned long v, unsigned long point,
                                        VemoSubdivObjInfo0_Object& coarse,
                                        const VemoSubdivObjInfo0_Object& fine) {
  const VemoTopoN_VertexOne& p = fine.Topo.Vertex[point];
  VemoVec3 sumEdge(0.0, 0.0, 0.0);
  VemoVec3 sumFace(0.0, 0.0, 0.0);
  for (unsigned short k = 0; k < p.NumConnect; ++k) {
    const VemoTopoN_Connect& c = p.Connect[k];
    sumEdge += VemoSubdivObjPoint::OtherEnd(fine.Topo, c);
    if (c.SurfaceNo != gVemoNoElement) sumFace += Corner(fine.Topo, c.SurfaceNo, 0);
  }
  coarse.Topo.Vertex[v].Pos =
      VemoSubdivObjPoint::LimitSmooth(p.Pos, p.NumConnect, sumEdge, sumFace);
}

// Every point is formed before any position is replaced: the vertex points and the edge points
// read the coarse neighbours. The coarse positions are first laid out in a row by vertex, which
// every rule reads in place of the records (a third of their size, so more of the level stays in
// cache), and each limit goes straight into its record. The face points, then the edge points,
// each once, by the rules and from the inputs the step uses, so they are the step's points bit
// for bit; the edge points live only while the limits read them. A vertex point is formed by its
// limit, which walks the same ring and adds up the same face points; the other end of each ring
// edge comes from the edge point's record, not from the level's edge records again.
void VemoSubdivObjConvLimit::ExecNext(VemoSubdivObjInfo0_Object& coarse,
                                      VemoSubdivObjPointRows& rows) const {
  VemoTopoN_Object& ct = coarse.Topo;
  const unsigned long nF = ct.Surface.NumSurface();
  const unsigned long nV = ct.Vertex.NumVertex();
  rows.Face.Reset(nF);
  rows.Vertex.Reset(nV);
  VemoVec3* const before = rows.Vertex.Data();
  for (unsigned long v = 0; v < nV; ++v) before[v] = ct.Vertex[v].Pos;
  const VemoSubdivObjPoint::RowPos pos{before};
  VemoVec3* const face = rows.Face.Data();
  for (unsigned long f = 0; f < nF; ++f) face[f] = VemoSubdivObjPoint::Face(ct.Surface[f], pos);
  if (nV <= std::numeric_limits<std::uint32_t>::max()) {
    EdgesAndLimits<std::uint32_t>(ct, before, face);
  } else {
    EdgesAndLimits<unsigned long>(ct, before, face);
  }
}

// The face points, then the vertex points (which read the face points and the coarse level).
void VemoSubdivObjConvLimit::MakeNextPoints(const VemoTopoN_Object& coarse,
                                            VemoSubdivObjPointRows& rows) {
  const unsigned long nF = coarse.Surface.NumSurface();
  const unsigned long nV = coarse.Vertex.NumVertex();
  rows.Face.Reset(nF);
  rows.Vertex.Reset(nV);
  VemoVec3* const face = rows.Face.Data();
  VemoVec3* const vertex = rows.Vertex.Data();
  for (unsigned long f = 0; f < nF; ++f)
    face[f] = VemoSubdivObjPoint::Face(coarse, coarse.Surface[f]);
  const auto facePnt = [face](unsigned long f) -> const VemoVec3& { return face[f]; };
  for (unsigned long v = 0; v < nV; ++v) {
    vertex[v] = VemoSubdivObjPoint::Vertex(coarse, coarse.Vertex[v], facePnt);
  }
}

void VemoSubdivObjConvLimit::PostProc(const VemoElmObjSrcGen_Object& src,
                                      const VemoSubdivObjInfo0_Object& cage,
                                      const VemoSubdivObjInfo0_Object& level2,
                                      const VemoSubdivObjInfo0_Object& tmp, VemoTopoN_Object& topo,
                                      VemoSubdivObjInfo1_Object& limit) const {
  topo.Reset(cage.Topo);
  limit.Reset(&topo);
  PostProcMain(src, cage, level2, tmp, limit);
}

// The copy steps of PostProcMain after the swap: the cage positions are in CagePos already,
// and the cage's surface part is topo's.
void VemoSubdivObjConvLimit::PostProcTake(const VemoElmObjSrcGen_Object& /*src*/,
                                          VemoSubdivObjInfo0_Object& cage,
                                          const VemoSubdivObjInfo0_Object& level2,
                                          const VemoSubdivObjInfo0_Object& tmp,
                                          VemoTopoN_Object& topo,
                                          VemoSubdivObjInfo1_Object& limit) const {
  topo.Swap(cage.Topo);
  limit.Reset(&topo);
  CopyVertexPos1(level2, limit);
  CopyEdgePos(level2, limit);
  CopySurfacePosInner(topo.Surface, cage.Geom.Surface, level2, tmp, limit);
  CopySurfacePosRadialOrigin(topo.Surface, tmp, limit);
}

void VemoSubdivObjConvLimit::PostProcMain(const VemoElmObjSrcGen_Object& /*src*/,
                                          const VemoSubdivObjInfo0_Object& cage,
                                          const VemoSubdivObjInfo0_Object& level2,
                                          const VemoSubdivObjInfo0_Object& tmp,
                                          VemoSubdivObjInfo1_Object& limit) const {
  CopyVertexPos0(cage, limit);
  CopyVertexPos1(level2, limit);
  CopyEdgePos(level2, limit);
  CopySurfacePosInner(cage, level2, tmp, limit);
  CopySurfacePosRadialOrigin(cage, tmp, limit);
}

void VemoSubdivObjConvLimit::CopyVertexPos0(const VemoSubdivObjInfo0_Object& cage,
                                            VemoSubdivObjInfo1_Object& limit) const {
  for (unsigned long v = 0; v < cage.Topo.Vertex.NumVertex(); ++v) {
    limit.Topo->Vertex[v].CagePos = cage.Topo.Vertex[v].CagePos;
  }
}

// The limit of every level-2 vertex point of a cage vertex.
void VemoSubdivObjConvLimit::CopyVertexPos1(const VemoSubdivObjInfo0_Object& level2,
                                            VemoSubdivObjInfo1_Object& limit) const {
  for (unsigned long v = 0; v < level2.Topo.Vertex.NumVertex(); ++v) {
    const unsigned long org = level2.Geom.Vertex[v].OrgVertexNo;
    if (org != gVemoNoElement) limit.Topo->Vertex[org].Pos = level2.Topo.Vertex[v].Pos;
  }
}

// Level-2 piece s of a cage edge starts at s/4 of it, so pieces 1 to 3 give the points at 1/4,
// 1/2 and 3/4 by the limit of their end-0 vertex.
void VemoSubdivObjConvLimit::CopyEdgePos(const VemoSubdivObjInfo0_Object& level2,
                                         VemoSubdivObjInfo1_Object& limit) const {
  for (unsigned long e = 0; e < level2.Topo.Edge.NumEdge(); ++e) {
    const VemoSubdivObjInfo0_EdgeOne& org = level2.Geom.Edge[e];
    if (org.OrgEdgeNo == gVemoNoElement || org.OrgEdgeSubNo == 0 || org.OrgEdgeSubNo > 3) continue;
    limit.Geom.Edge[org.OrgEdgeNo].Pos[org.OrgEdgeSubNo - 1] =
        level2.Topo.Vertex[level2.Topo.Edge[e].Side[0].VertexNo].Pos;
  }
}

void VemoSubdivObjConvLimit::CopyGrid(const VemoTopoN_Object& level, unsigned long q,
                                      unsigned short a, VemoSubdivObjInfo1_SurfaceUnit& unit) {
  unit.Pos[kGridSlot[2 * a]] = Corner(level, q, 3);
  unit.Pos[kGridSlot[2 * a + 1]] = Corner(level, q, 0);
  if (a == 0) unit.Pos[kGridCentre] = Corner(level, q, 2);
}

// A standard cage face takes its grid from the level-2 quads at corner 0 of their level-1
// parents; a non-standard face takes the grid of each unit from the temporary mesh, one level
// finer.
void VemoSubdivObjConvLimit::CopySurfacePosInner(const VemoSubdivObjInfo0_Object& cage,
                                                 const VemoSubdivObjInfo0_Object& level2,
                                                 const VemoSubdivObjInfo0_Object& tmp,
                                                 VemoSubdivObjInfo1_Object& limit) const {
  CopySurfacePosInner(cage.Topo.Surface, cage.Geom.Surface, level2, tmp, limit);
}

void VemoSubdivObjConvLimit::CopySurfacePosInner(const VemoTopoN_Surface& cageSurface,
                                                 const VemoSubdivObjInfo0_Surface& cageOrigin,
                                                 const VemoSubdivObjInfo0_Object& level2,
                                                 const VemoSubdivObjInfo0_Object& tmp,
                                                 VemoSubdivObjInfo1_Object& limit) const {
  VemoSubdivObjInfo1_Surface& surface = limit.Geom.Surface;
  for (unsigned long q = 0; q < level2.Topo.Surface.NumSurface(); ++q) {
    const VemoSubdivObjInfo0_SurfaceOne& org = level2.Geom.Surface[q];
    // The quad's own path first: three quads in four end there, without a look at the face.
    if (org.PathNo[1] != 0 || org.PathNo[0] > 3) continue;
    if (cageOrigin[org.OrgSurfaceNo].SubdivType != 0) continue;
    CopyGrid(level2.Topo, q, org.PathNo[0], surface[org.OrgSurfaceNo].Unit[0]);
  }
  for (unsigned long q = 0; q < tmp.Topo.Surface.NumSurface(); ++q) {
    const VemoSubdivObjInfo0_SurfaceOne& org = tmp.Geom.Surface[q];
    if (org.PathNo[2] != 0 || org.PathNo[1] > 3) continue;
    if (org.PathNo[0] >= cageSurface[org.OrgSurfaceNo].NumSurfaceVertex) continue;
    CopyGrid(tmp.Topo, q, org.PathNo[1], surface[org.OrgSurfaceNo].Unit[org.PathNo[0]]);
  }
}

// Along the side of level-1 quad b from the face centre to the midpoint of side b - 1 (the
// radial line of unit b - 1): the quad at corner 1 of corner 1 gives the point at 1/4 from the
// rim, corner 3 of corner 0 the point at 1/2, corner 2 of corner 0 the point at 3/4, whose
// corner 2 is the face centre.
void VemoSubdivObjConvLimit::CopySurfacePosRadialOrigin(const VemoSubdivObjInfo0_Object& cage,
                                                        const VemoSubdivObjInfo0_Object& tmp,
                                                        VemoSubdivObjInfo1_Object& limit) const {
  CopySurfacePosRadialOrigin(cage.Topo.Surface, tmp, limit);
}

void VemoSubdivObjConvLimit::CopySurfacePosRadialOrigin(const VemoTopoN_Surface& cageSurface,
                                                        const VemoSubdivObjInfo0_Object& tmp,
                                                        VemoSubdivObjInfo1_Object& limit) const {
  VemoSubdivObjInfo1_Surface& surface = limit.Geom.Surface;
  for (unsigned long q = 0; q < tmp.Topo.Surface.NumSurface(); ++q) {
    const VemoSubdivObjInfo0_SurfaceOne& org = tmp.Geom.Surface[q];
    const unsigned short b = org.PathNo[0], c = org.PathNo[1], d = org.PathNo[2];
    // The quad's own path first: most quads end there, without a look at the face.
    if (!((c == 0 && (d == 2 || d == 3)) || (c == 1 && d == 1))) continue;
    const unsigned long n = cageSurface[org.OrgSurfaceNo].NumSurfaceVertex;
    if (b >= n) continue;
    VemoSubdivObjInfo1_SurfaceOne& row = surface[org.OrgSurfaceNo];
    VemoSubdivObjInfo1_SurfaceRadial& radial = *row.Unit[b == 0 ? n - 1 : b - 1].Radial;
    if (c == 0 && d == 2) {
      radial.Pos[2] = Corner(tmp.Topo, q, 3);
      if (b == 0) *row.Origin = Corner(tmp.Topo, q, 2);
    } else if (c == 0 && d == 3) {
      radial.Pos[1] = Corner(tmp.Topo, q, 2);
    } else if (c == 1 && d == 1) {
      radial.Pos[0] = Corner(tmp.Topo, q, 3);
    }
  }
}
