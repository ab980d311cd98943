// The temporary mesh around the non-standard faces of the cage.
#include "subdivision/VemoSubdivObjTmp.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/VemoConst.h"
#include "foundation/VemoRow.h"
#include "subdivision/VemoSubdivObjStep.h"

namespace {

// Position of a border vertex along its cage side, its border number % kStepsPerSide, named by
// where the level-3 point sits on the side and which subdivision round made it. Only the corner
// differs in the cut: it has two connections and no inner edge.
enum SidePos : unsigned long {
  kAtCorner = 0,     // the cage corner: the vertex point of the cage vertex
  kAtEighth1 = 1,    // 1/8 along the side, made by the third round
  kAtQuarter1 = 2,   // 1/4 along, made by the second round
  kAtEighth3 = 3,    // 3/8 along, third round
  kAtMiddle = 4,     // the side's middle, made by the first round
  kAtEighth5 = 5,    // 5/8 along, third round
  kAtQuarter3 = 6,   // 3/4 along, second round
  kAtEighth7 = 7,    // 7/8 along, third round
  kStepsPerSide = 8  // border vertices (and border edges) per cage side
};

// Inner vertices per corner of the face; the face centre adds one.
constexpr unsigned long kInnerPerCorner = 12;
// Edges and quads of a region per corner of the face.
constexpr unsigned long kEdgesPerCorner = 36;
constexpr unsigned long kQuadsPerCorner = 16;

// Connections of a border vertex: [outgoing, incoming] border edge at a cage corner,
// [outgoing, inner, incoming] elsewhere. Both border edges are its crease connections.
constexpr unsigned short kCornerConnect = 2;
constexpr unsigned short kSideConnect = 3;
constexpr unsigned short kOutgoingSlot = 0;
constexpr unsigned short kInnerEdgeSlot = 1;
constexpr unsigned short kCreasePerBorderVertex = 2;

// Every quad of the cut has four corners and keeps the path entries of the three rounds to level 3.
constexpr unsigned short kQuadCorners = 4;
constexpr unsigned char kLevel3Path = 3;

// Border, inner and total sizes of the region of a face with n corners.
unsigned long NumBorder(unsigned long n) { return kStepsPerSide * n; }
unsigned long NumInnerVertex(unsigned long n) { return kInnerPerCorner * n + 1; }
unsigned long NumRegionEdge(unsigned long n) { return kEdgesPerCorner * n; }
unsigned long NumRegionSurface(unsigned long n) { return kQuadsPerCorner * n; }

// Whether border vertex k of a region is a cage corner.
bool IsCorner(unsigned long k) { return k % kStepsPerSide == kAtCorner; }

// The slot through which the border walk reached border vertex k (not the first), of n
// connections, from the slot it left through: the walk's turn undone (see WalkBorderBy).
unsigned long ArrivalSlot(unsigned long k, unsigned long leave, unsigned long n) {
  if (IsCorner(k)) return leave + 1 == n ? 0 : leave + 1;
  if (n == 4) return (leave + 2) % 4;
  return leave == 0 ? n - 1 : leave - 1;
}

// The end of edge e at which vertex v sits.
unsigned char EndOf(const VemoTopoN_Object& topo, unsigned long e, unsigned long v) {
  return topo.Edge[e].Side[0].VertexNo == v ? 0 : 1;
}

}  // namespace

// One region per non-standard cage face: its corner count (0: no region), the first vertex,
// edge and quad numbers of its blocks, and how much of its inner blocks is filled.
struct VemoSubdivObjTmp::Region {
  unsigned long NumCorner;
  unsigned long Vertex;
  unsigned long Edge;
  unsigned long Surface;
  unsigned long NumInnerVertex;
  unsigned long NumInnerEdge;
  unsigned long NumSurface;
  bool Walked;
};

// The regions of the cage faces and the totals of their blocks.
struct VemoSubdivObjTmp::Layout {
  std::vector<Region> Regions;
  unsigned long NumVertex;
  unsigned long NumEdge;
  unsigned long NumSurface;
};

// Temporary number to level-3 number. The numbers are kept in the origin fields of the mesh
// being cut, sized to the block totals before the walks, until its origins replace them: those
// fields are read by nothing else before, and each origin is written from its own entry.
struct VemoSubdivObjTmp::CutMap {
  CutMap(VemoSubdivObjInfo0_Geom& geom, const Layout& layout)
      : Geom(geom),
        NumVertex(layout.NumVertex),
        NumEdge(layout.NumEdge),
        NumSurface(layout.NumSurface) {
    Geom.Reset(NumVertex, NumEdge, NumSurface);
  }

  unsigned long& Vertex(unsigned long t) { return Geom.Vertex[t].OrgVertexNo; }
  unsigned long Vertex(unsigned long t) const { return Geom.Vertex[t].OrgVertexNo; }
  unsigned long& Edge(unsigned long t) { return Geom.Edge[t].OrgEdgeNo; }
  unsigned long Edge(unsigned long t) const { return Geom.Edge[t].OrgEdgeNo; }
  unsigned long& Surface(unsigned long t) { return Geom.Surface[t].OrgSurfaceNo; }
  unsigned long Surface(unsigned long t) const { return Geom.Surface[t].OrgSurfaceNo; }
  // The slot through which the border walk left the start vertex of border edge t, kept beside
  // the edge's number in its piece field.
  unsigned short& Slot(unsigned long t) { return Geom.Edge[t].OrgEdgeSubNo; }
  unsigned short Slot(unsigned long t) const { return Geom.Edge[t].OrgEdgeSubNo; }

  VemoSubdivObjInfo0_Geom& Geom;
  const unsigned long NumVertex;
  const unsigned long NumEdge;
  const unsigned long NumSurface;
};

// Owns the regions and the reverse maps; refers to the levels, the sizing rows and the mesh
// being cut. Not copyable. Without regions the reverse maps are never read, so they stay empty.
struct VemoSubdivObjTmp::Context {
  Context(const VemoSubdivObjInfo0_Object& cage, const VemoSubdivObjInfo0_Object& level3,
          VemoSubdivObjInfo0_Object& tmp, VemoSubdivObjSizeRows& rows, Layout&& layout)
      : Cage(cage),
        Level3(level3),
        Tmp(tmp),
        Rows(rows),
        Regions(std::move(layout.Regions)),
        Map(tmp.Geom, layout),
        Rev(HasRegion() ? level3.Topo.Edge.NumEdge() : 0,
            HasRegion() ? level3.Topo.Surface.NumSurface() : 0) {}
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  bool HasRegion() const { return Map.NumVertex != 0; }

  const VemoSubdivObjInfo0_Object& Cage;
  const VemoSubdivObjInfo0_Object& Level3;
  VemoSubdivObjInfo0_Object& Tmp;
  VemoSubdivObjSizeRows& Rows;
  std::vector<Region> Regions;
  CutMap Map;
  TmpRevMap Rev;
};

VemoSubdivObjTmp::TmpMap::TmpMap(unsigned long numVertex, unsigned long numEdge,
                                 unsigned long numSurface)
    : Vertex(nullptr), Edge(nullptr), Surface(nullptr), NumVertex(0), NumEdge(0), NumSurface(0) {
  std::unique_ptr<unsigned long[]> vertex = VemoRow::New<unsigned long>(numVertex);
  std::unique_ptr<unsigned long[]> edge = VemoRow::New<unsigned long>(numEdge);
  std::unique_ptr<unsigned long[]> surface = VemoRow::New<unsigned long>(numSurface);
  Vertex = vertex.release();
  Edge = edge.release();
  Surface = surface.release();
  NumVertex = numVertex;
  NumEdge = numEdge;
  NumSurface = numSurface;
}

VemoSubdivObjTmp::TmpMap::~TmpMap() {
  VemoRow::Free(Vertex);
  VemoRow::Free(Edge);
  VemoRow::Free(Surface);
}

VemoSubdivObjTmp::TmpRevMap::TmpRevMap(unsigned long numEdge, unsigned long numSurface)
    : Edge(nullptr), Surface(nullptr), NumEdge(0), NumSurface(0) {
  std::unique_ptr<unsigned long[]> edge = VemoRow::New<unsigned long>(numEdge);
  std::unique_ptr<unsigned long[]> surface = VemoRow::New<unsigned long>(numSurface);
  Edge = edge.release();
  Surface = surface.release();
  NumEdge = numEdge;
  NumSurface = numSurface;
  std::fill(Edge, Edge + NumEdge, gVemoNoElement);
  std::fill(Surface, Surface + NumSurface, gVemoNoElement);
}

VemoSubdivObjTmp::TmpRevMap::~TmpRevMap() {
  VemoRow::Free(Edge);
  VemoRow::Free(Surface);
}

void VemoSubdivObjTmp::Exec(const VemoSubdivObjInfo0_Object& cage,
                            const VemoSubdivObjInfo0_Object& level3,
                            VemoSubdivObjInfo0_Object& tmp) const {
  VemoSubdivObjSizeRows rows;
  Exec(cage, level3, tmp, rows);
}

void VemoSubdivObjTmp::Exec(const VemoSubdivObjInfo0_Object& cage,
                            const VemoSubdivObjInfo0_Object& level3, VemoSubdivObjInfo0_Object& tmp,
                            VemoSubdivObjSizeRows& rows) const {
  Context ctx(cage, level3, tmp, rows, MakeRegions(cage));
  if (ctx.HasRegion()) {
    Tmp_Param1Border(ctx);
    Tmp_Param1Inner(ctx);
  }
  Size(ctx);
  MakeTmpTopoVertex(ctx);
  MakeTmpEtcVertex(ctx);
  MakeTmpEtcEdge(ctx);
  MakeTmpGeomSurface(ctx);
}

VemoSubdivObjTmp::Layout VemoSubdivObjTmp::MakeRegions(const VemoSubdivObjInfo0_Object& cage) {
  Layout layout{std::vector<Region>(cage.Topo.Surface.NumSurface()), 0, 0, 0};
  for (unsigned long f = 0; f < cage.Topo.Surface.NumSurface(); ++f) {
    Region& region = layout.Regions[f];
    region.NumCorner =
        cage.Geom.Surface[f].SubdivType == 0 ? 0 : cage.Topo.Surface[f].NumSurfaceVertex;
    region.Vertex = layout.NumVertex;
    region.Edge = layout.NumEdge;
    region.Surface = layout.NumSurface;
    region.NumInnerVertex = 0;
    region.NumInnerEdge = 0;
    region.NumSurface = 0;
    region.Walked = false;
    if (region.NumCorner == 0) continue;
    layout.NumVertex += NumBorder(region.NumCorner) + NumInnerVertex(region.NumCorner);
    layout.NumEdge += NumRegionEdge(region.NumCorner);
    layout.NumSurface += NumRegionSurface(region.NumCorner);
  }
  return layout;
}

// Border vertices and edges: level-3 vertex points of cage vertices in order; the first of
// their connections whose quad lies in a region not yet walked starts that region's walk.
void VemoSubdivObjTmp::Tmp_Param1Border(Context& ctx) const {
  const VemoSubdivObjInfo0_Object& level3 = ctx.Level3;
  const VemoTopoN_Object& topo = level3.Topo;
  for (unsigned long v = 0; v < topo.Vertex.NumVertex(); ++v) {
    if (level3.Geom.Vertex[v].OrgVertexNo == gVemoNoElement) continue;
    const VemoTopoN_VertexOne& vertex = topo.Vertex[v];
    for (unsigned short k = 0; k < vertex.NumConnect; ++k) {
      const unsigned long quad = vertex.Connect[k].SurfaceNo;
      if (quad == gVemoNoElement) continue;
      Region& region = ctx.Regions[level3.Geom.Surface[quad].OrgSurfaceNo];
      if (region.NumCorner == 0 || region.Walked) continue;
      WalkBorder(topo, v, k, region, ctx.Map);
      region.Walked = true;
    }
  }
}

// kStepsPerSide steps per cage side. After arriving at a vertex through its slot f (of c), the
// walk turns at a cage corner to slot f - 1, goes straight on through f + 2 at a vertex of four
// connections, and through f + 1 at a vertex of an open cage edge.
namespace {

// The walk of WalkBorder, storing each border vertex and edge through put(i, vertex, edge,
// slot), slot being the one the edge leaves the vertex through.
template <class Put>
void WalkBorderBy(const VemoTopoN_Object& level3, unsigned long start, unsigned short slot,
                  unsigned long numCorner, Put put) {
  const unsigned long numBorder = NumBorder(numCorner);
  unsigned long at = start;
  unsigned long leave = slot;
  for (unsigned long i = 0; i < numBorder; ++i) {
    const VemoTopoN_Connect& c = level3.Vertex[at].Connect[leave];
    put(i, at, c.EdgeNo, static_cast<unsigned short>(leave));
    const VemoTopoN_EdgeSide& arrive = level3.Edge[c.EdgeNo].Side[1 - c.EdgeEnd];
    const unsigned long f = arrive.ConnectNo;
    const unsigned long n = level3.Vertex[arrive.VertexNo].NumConnect;
    if (IsCorner(i + 1)) {
      leave = f == 0 ? n - 1 : f - 1;
    } else if (n == 4) {
      leave = (f + 2) % 4;
    } else {
      leave = f + 1 == n ? 0 : f + 1;
    }
    at = arrive.VertexNo;
  }
}

}  // namespace

void VemoSubdivObjTmp::WalkBorder(const VemoTopoN_Object& level3, unsigned long start,
                                  unsigned short slot, const Region& region, CutMap& map) {
  WalkBorderBy(level3, start, slot, region.NumCorner,
               [&](unsigned long i, unsigned long vertex, unsigned long edge, unsigned short slot) {
                 map.Vertex(region.Vertex + i) = vertex;
                 map.Edge(region.Edge + i) = edge;
                 map.Slot(region.Edge + i) = slot;
               });
}

void VemoSubdivObjTmp::WalkBorder(const VemoTopoN_Object& level3, unsigned long start,
                                  unsigned short slot, const Region& region, TmpMap& map) {
  WalkBorderBy(level3, start, slot, region.NumCorner,
               [&](unsigned long i, unsigned long vertex, unsigned long edge, unsigned short) {
                 map.Vertex[region.Vertex + i] = vertex;
                 map.Edge[region.Edge + i] = edge;
               });
}

// Inner vertices: every connection has a quad, and all of them lie in the same region. A vertex
// on an open cage edge has a connection without a face and so stays a border vertex. Then the
// inner edges and the quads, as first met in the rings of the inner vertices.
void VemoSubdivObjTmp::Tmp_Param1Inner(Context& ctx) const {
  const VemoSubdivObjInfo0_Object& level3 = ctx.Level3;
  const VemoTopoN_Object& topo = level3.Topo;
  CutMap& map = ctx.Map;
  TmpRevMap& rev = ctx.Rev;
  const unsigned long numVertex = topo.Vertex.NumVertex();
  const VemoSubdivObjInfo0_SurfaceOne* const quads =
      level3.Geom.Surface.Num() == 0 ? nullptr : &level3.Geom.Surface[0];
  Region* const regions = ctx.Regions.data();
  for (unsigned long v = 0; v < numVertex; ++v) {
    const VemoTopoN_VertexOne& vertex = topo.Vertex[v];
    const unsigned short n = vertex.NumConnect;
    if (n == 0) continue;
    const VemoTopoN_Connect* const ring = vertex.Connect;
    if (ring[0].SurfaceNo == gVemoNoElement) continue;
    const unsigned long face = quads[ring[0].SurfaceNo].OrgSurfaceNo;
    Region& region = regions[face];
    if (region.NumCorner == 0) continue;
    unsigned short k = 1;
    while (k < n && ring[k].SurfaceNo != gVemoNoElement &&
           quads[ring[k].SurfaceNo].OrgSurfaceNo == face) {
      ++k;
    }
    if (k != n || region.NumInnerVertex == NumInnerVertex(region.NumCorner)) continue;
    map.Vertex(region.Vertex + NumBorder(region.NumCorner) + region.NumInnerVertex++) = v;
  }

  unsigned long* const revEdge = rev.Edge;
  unsigned long* const revSurface = rev.Surface;
  for (Region& region : ctx.Regions) {
    if (region.NumCorner == 0) continue;
    const unsigned long numBorder = NumBorder(region.NumCorner);
    const unsigned long inner = region.Vertex + numBorder;
    const unsigned long numInner = region.NumInnerVertex;
    // The counts are kept in locals while the maps are written.
    const unsigned long firstEdge = region.Edge + numBorder;
    const unsigned long maxEdge = NumRegionEdge(region.NumCorner) - numBorder;
    unsigned long numEdge = region.NumInnerEdge;
    const unsigned long maxSurface = NumRegionSurface(region.NumCorner);
    unsigned long numSurface = region.NumSurface;
    // Edges and quads are numbered apart, each in the order first met, so one walk serves both.
    for (unsigned long i = 0; i < numInner; ++i) {
      const VemoTopoN_VertexOne& vertex = topo.Vertex[map.Vertex(inner + i)];
      for (unsigned short k = 0; k < vertex.NumConnect; ++k) {
        const VemoTopoN_Connect& c = vertex.Connect[k];
        const unsigned long e = c.EdgeNo;
        if (revEdge[e] == gVemoNoElement && numEdge != maxEdge) {
          const unsigned long t = firstEdge + numEdge++;
          revEdge[e] = t;
          map.Edge(t) = e;
        }
        const unsigned long q = c.SurfaceNo;
        if (revSurface[q] == gVemoNoElement && numSurface != maxSurface) {
          const unsigned long t = region.Surface + numSurface++;
          revSurface[q] = t;
          map.Surface(t) = q;
        }
      }
    }
    region.NumInnerEdge = numEdge;
    region.NumSurface = numSurface;
  }
}

// A border vertex has 2 connections at a cage corner and 3 elsewhere, an inner vertex as many
// as its level-3 vertex. Every border vertex is a crease vertex with its two border edges; every
// quad has 4 corners and no sub-types.
void VemoSubdivObjTmp::Size(Context& ctx) const {
  const CutMap& map = ctx.Map;
  VemoSubdivObjSizeRows& rows = ctx.Rows;
  rows.NumConnect.Reset(map.NumVertex);
  rows.HasCrease.Reset(map.NumVertex);
  unsigned short* numConnect = rows.NumConnect.Data();
  bool* hasCrease = rows.HasCrease.Data();
  unsigned long numCrease = 0;
  for (const Region& region : ctx.Regions) {
    if (region.NumCorner == 0) continue;
    const unsigned long numBorder = NumBorder(region.NumCorner);
    const unsigned long numRegion = numBorder + NumInnerVertex(region.NumCorner);
    for (unsigned long i = 0; i < numRegion; ++i) {
      const unsigned long t = region.Vertex + i;
      if (i < numBorder) {
        numConnect[t] = IsCorner(i) ? kCornerConnect : kSideConnect;
        hasCrease[t] = true;
        ++numCrease;
      } else {
        numConnect[t] = ctx.Level3.Topo.Vertex[map.Vertex(t)].NumConnect;
        hasCrease[t] = false;
      }
    }
  }
  rows.CreaseCounts.Reset(numCrease, kCreasePerBorderVertex);
  rows.NumUnit.Reset(map.NumSurface, kQuadCorners);
  rows.HasSubType.Reset(map.NumSurface, false);
  // The origin arrays were sized with the map and hold it.
  ctx.Tmp.Topo.Reset(map.NumVertex, numConnect, hasCrease, numCrease, rows.CreaseCounts.Data(),
                     map.NumEdge, map.NumSurface, rows.NumUnit.Data(), rows.HasSubType.Data(), 0,
                     nullptr);
}

// Rings. A border vertex: [outgoing border edge, incoming border edge] at a cage corner,
// [outgoing, inner edge, incoming] elsewhere, the inner edge being the level-3 connection just
// before the incoming edge; the last connection closes the open fan, the others take the faces
// of the level-3 connections from the outgoing edge on. An inner vertex copies its level-3
// ring, edges and faces translated.
void VemoSubdivObjTmp::MakeTmpTopoVertex(Context& ctx) const {
  const VemoTopoN_Object& l3 = ctx.Level3.Topo;
  const CutMap& map = ctx.Map;
  const TmpRevMap& rev = ctx.Rev;
  VemoTopoN_Object& topo = ctx.Tmp.Topo;
  // Slot k of vertex t, and the edge side and corner unit it makes; the slots are written in
  // vertex and slot order. Both ends of every edge and all four corners of every quad are
  // region vertices whose rings hold them, so every side and unit is written and none is
  // cleared first.
  VemoTopoN_SurfaceUnit* const units = VemoSubdivObjStep::QuadUnits(topo);
  auto connect = [&](unsigned long t, unsigned short k, unsigned long edge, unsigned char end,
                     const VemoTopoN_Connect* face) {
    VemoTopoN_Connect& to = topo.Vertex[t].Connect[k];
    to.EdgeNo = edge;
    to.EdgeEnd = end;
    to.SurfaceNo = face == nullptr ? gVemoNoElement : rev.Surface[face->SurfaceNo];
    to.UnitNo = face == nullptr ? gVemoNoShort : face->UnitNo;
    VemoSubdivObjStep::MakeQuadConnect(topo, units, t, k, to);
  };

  for (const Region& region : ctx.Regions) {
    if (region.NumCorner == 0) continue;
    const unsigned long numBorder = NumBorder(region.NumCorner);
    for (unsigned long i = 0; i < numBorder; ++i) {
      const unsigned long t = region.Vertex + i;
      const unsigned long w = map.Vertex(t);
      const VemoTopoN_VertexOne& from = l3.Vertex[w];
      const unsigned long out = region.Edge + i;
      const unsigned long in = region.Edge + (i == 0 ? numBorder - 1 : i - 1);
      const unsigned long c3 = from.NumConnect;
      // The walk kept the slot it left through; every later vertex it reached through the slot
      // its turn undoes, the first through the side of the edge it closed with.
      const unsigned long outSlot = map.Slot(out);
      const unsigned char outEnd = from.Connect[outSlot].EdgeEnd;
      unsigned long inSlot;
      unsigned char inEnd;
      if (i == 0) {
        inEnd = EndOf(l3, map.Edge(in), w);
        inSlot = l3.Edge[map.Edge(in)].Side[inEnd].ConnectNo;
      } else {
        inSlot = ArrivalSlot(i, outSlot, c3);
        inEnd = from.Connect[inSlot].EdgeEnd;
      }
      connect(t, kOutgoingSlot, out, outEnd, &from.Connect[outSlot]);
      if (!IsCorner(i)) {
        const VemoTopoN_Connect& innerEdge = from.Connect[inSlot == 0 ? c3 - 1 : inSlot - 1];
        connect(t, kInnerEdgeSlot, rev.Edge[innerEdge.EdgeNo], innerEdge.EdgeEnd,
                &from.Connect[outSlot + 1 == c3 ? 0 : outSlot + 1]);
      }
      connect(t, static_cast<unsigned short>(topo.Vertex[t].NumConnect - 1), in, inEnd, nullptr);
    }
    // Every connection of an inner vertex has its quad.
    const unsigned long* const revEdge = rev.Edge;
    const unsigned long* const revSurface = rev.Surface;
    for (unsigned long i = 0; i < region.NumInnerVertex; ++i) {
      const unsigned long t = region.Vertex + numBorder + i;
      const VemoTopoN_VertexOne& from = l3.Vertex[map.Vertex(t)];
      VemoTopoN_Connect* const row = topo.Vertex[t].Connect;
      for (unsigned short k = 0; k < from.NumConnect; ++k) {
        const VemoTopoN_Connect& c = from.Connect[k];
        VemoTopoN_Connect& to = row[k];
        to.EdgeNo = revEdge[c.EdgeNo];
        to.EdgeEnd = c.EdgeEnd;
        to.SurfaceNo = revSurface[c.SurfaceNo];
        to.UnitNo = c.UnitNo;
        VemoSubdivObjStep::MakeQuadConnect(topo, units, t, k, to);
      }
    }
  }
}

// Positions and origins of the level-3 vertices; the crease rows of the border vertices list
// their two border edges, the first and the last connection.
void VemoSubdivObjTmp::MakeTmpEtcVertex(Context& ctx) const {
  const VemoSubdivObjInfo0_Object& level3 = ctx.Level3;
  VemoSubdivObjInfo0_Object& tmp = ctx.Tmp;
  for (unsigned long t = 0; t < ctx.Map.NumVertex; ++t) {
    const unsigned long w = ctx.Map.Vertex(t);
    tmp.Topo.Vertex[t].Pos = level3.Topo.Vertex[w].Pos;
    tmp.Geom.Vertex[t].OrgVertexNo = level3.Geom.Vertex[w].OrgVertexNo;
  }
  for (const Region& region : ctx.Regions) {
    for (unsigned long i = 0; i < NumBorder(region.NumCorner); ++i) {
      VemoTopoN_VertexOne& to = tmp.Topo.Vertex[region.Vertex + i];
      to.CreaseEdConnect[0] = kOutgoingSlot;
      to.CreaseEdConnect[1] =
          static_cast<unsigned short>((IsCorner(i) ? kCornerConnect : kSideConnect) - 1);
    }
  }
}

// Border edges are creases, inner edges smooth; every edge keeps its level-3 origin.
void VemoSubdivObjTmp::MakeTmpEtcEdge(Context& ctx) const {
  VemoSubdivObjInfo0_Object& tmp = ctx.Tmp;
  for (unsigned long t = 0; t < ctx.Map.NumEdge; ++t) {
    VemoTopoN_EdgeOne& to = tmp.Topo.Edge[t];
    to.IsSmooth = true;
    to.EdgeType = 0;
    tmp.Geom.Edge[t] = ctx.Level3.Geom.Edge[ctx.Map.Edge(t)];
  }
  for (const Region& region : ctx.Regions) {
    for (unsigned long i = 0; i < NumBorder(region.NumCorner); ++i) {
      tmp.Topo.Edge[region.Edge + i].IsSmooth = false;
    }
  }
}

// Every quad keeps the origin and the path entries of the three rounds to level 3 of its
// level-3 quad.
void VemoSubdivObjTmp::MakeTmpGeomSurface(Context& ctx) const {
  VemoSubdivObjInfo0_Object& tmp = ctx.Tmp;
  for (unsigned long t = 0; t < ctx.Map.NumSurface; ++t) {
    const VemoSubdivObjInfo0_SurfaceOne& from = ctx.Level3.Geom.Surface[ctx.Map.Surface(t)];
    VemoSubdivObjInfo0_SurfaceOne& to = tmp.Geom.Surface[t];
    to.OrgSurfaceNo = from.OrgSurfaceNo;
    for (unsigned char i = 0; i < VemoSubdivObjInfo0_SurfaceOne::NumPath; ++i) {
      to.PathNo[i] = i < kLevel3Path ? from.PathNo[i] : gVemoNoShort;
    }
    to.SubdivType = 0;
    tmp.Topo.Surface[t].SurfaceType = 0;
  }
}
