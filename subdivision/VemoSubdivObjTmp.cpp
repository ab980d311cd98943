// The temporary mesh around the non-standard faces of the cage.
#include "subdivision/VemoSubdivObjTmp.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "foundation/VemoConst.h"
#include "subdivision/VemoSubdivObjStep.h"

namespace {

unsigned long* NewMap(unsigned long n) { return n == 0 ? nullptr : new unsigned long[n]; }

// Border, inner and total sizes of the region of a face with n corners.
unsigned long NumBorder(unsigned long n) { return 8 * n; }
unsigned long NumInnerVertex(unsigned long n) { return 12 * n + 1; }
unsigned long NumRegionEdge(unsigned long n) { return 36 * n; }
unsigned long NumRegionSurface(unsigned long n) { return 16 * n; }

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

VemoSubdivObjTmp::TmpMap::TmpMap(unsigned long numVertex, unsigned long numEdge,
                                 unsigned long numSurface)
    : Vertex(nullptr), Edge(nullptr), Surface(nullptr), NumVertex(0), NumEdge(0), NumSurface(0) {
  std::unique_ptr<unsigned long[]> vertex(NewMap(numVertex));
  std::unique_ptr<unsigned long[]> edge(NewMap(numEdge));
  Surface = NewMap(numSurface);
  Vertex = vertex.release();
  Edge = edge.release();
  NumVertex = numVertex;
  NumEdge = numEdge;
  NumSurface = numSurface;
}

VemoSubdivObjTmp::TmpMap::~TmpMap() {
  delete[] Vertex;
  delete[] Edge;
  delete[] Surface;
}

VemoSubdivObjTmp::TmpRevMap::TmpRevMap(unsigned long numEdge, unsigned long numSurface)
    : Edge(nullptr), Surface(nullptr), NumEdge(0), NumSurface(0) {
  std::unique_ptr<unsigned long[]> edge(NewMap(numEdge));
  Surface = NewMap(numSurface);
  Edge = edge.release();
  NumEdge = numEdge;
  NumSurface = numSurface;
  std::fill(Edge, Edge + NumEdge, gVemoNoElement);
  std::fill(Surface, Surface + NumSurface, gVemoNoElement);
}

VemoSubdivObjTmp::TmpRevMap::~TmpRevMap() {
  delete[] Edge;
  delete[] Surface;
}

void VemoSubdivObjTmp::Exec(const VemoSubdivObjInfo0_Object& cage,
                            const VemoSubdivObjInfo0_Object& level3,
                            VemoSubdivObjInfo0_Object& tmp) const {
  const unsigned long numFace = cage.Topo.Surface.NumSurface();
  std::vector<Region> regions(numFace);
  unsigned long numVertex = 0, numEdge = 0, numSurface = 0;
  MakeRegions(cage, regions.data(), numVertex, numEdge, numSurface);

  // Without regions the reverse maps are never read, so they stay empty.
  const bool any = numVertex != 0;
  TmpMap map(numVertex, numEdge, numSurface);
  TmpRevMap rev(any ? level3.Topo.Edge.NumEdge() : 0, any ? level3.Topo.Surface.NumSurface() : 0);
  if (any) {
    Tmp_Param1Border(level3, regions.data(), map);
    Tmp_Param1Inner(cage, level3, regions.data(), map, rev);
  }
  Size(cage, level3, regions.data(), map, tmp);
  MakeTmpTopoVertex(cage, level3, regions.data(), map, rev, tmp);
  VemoSubdivObjStep::MakeTopoEdge(tmp.Topo);
  VemoSubdivObjStep::MakeTopoSurface(tmp.Topo);
  MakeTmpEtcVertex(cage, level3, regions.data(), map, tmp);
  MakeTmpEtcEdge(cage, level3, regions.data(), map, tmp);
  MakeTmpGeomSurface(level3, map, tmp);
}

// Block positions of the regions, in cage face order, and the totals.
void VemoSubdivObjTmp::MakeRegions(const VemoSubdivObjInfo0_Object& cage, Region* regions,
                                   unsigned long& numVertex, unsigned long& numEdge,
                                   unsigned long& numSurface) const {
  for (unsigned long f = 0; f < cage.Topo.Surface.NumSurface(); ++f) {
    Region& region = regions[f];
    region.NumCorner =
        cage.Geom.Surface[f].SubdivType == 0 ? 0 : cage.Topo.Surface[f].NumSurfaceVertex;
    region.Vertex = numVertex;
    region.Edge = numEdge;
    region.Surface = numSurface;
    region.NumInnerVertex = 0;
    region.NumInnerEdge = 0;
    region.NumSurface = 0;
    region.Walked = false;
    if (region.NumCorner == 0) continue;
    numVertex += NumBorder(region.NumCorner) + NumInnerVertex(region.NumCorner);
    numEdge += NumRegionEdge(region.NumCorner);
    numSurface += NumRegionSurface(region.NumCorner);
  }
}

// Border vertices and edges: level-3 vertex points of cage vertices in order; the first of
// their connections whose quad lies in a region not yet walked starts that region's walk.
void VemoSubdivObjTmp::Tmp_Param1Border(const VemoSubdivObjInfo0_Object& level3, Region* regions,
                                        TmpMap& map) const {
  const VemoTopoN_Object& topo = level3.Topo;
  for (unsigned long v = 0; v < topo.Vertex.NumVertex(); ++v) {
    if (level3.Geom.Vertex[v].OrgVertexNo == gVemoNoElement) continue;
    const VemoTopoN_VertexOne& vertex = topo.Vertex[v];
    for (unsigned short k = 0; k < vertex.NumConnect; ++k) {
      const unsigned long quad = vertex.Connect[k].SurfaceNo;
      if (quad == gVemoNoElement) continue;
      Region& region = regions[level3.Geom.Surface[quad].OrgSurfaceNo];
      if (region.NumCorner == 0 || region.Walked) continue;
      WalkBorder(topo, v, k, region, map);
      region.Walked = true;
    }
  }
}

// Eight steps per cage side. After arriving at a vertex through its slot f (of c), the walk
// turns at a cage corner to slot f - 1, goes straight on through f + 2 at a vertex of four
// connections, and through f + 1 at a vertex of an open cage edge.
void VemoSubdivObjTmp::WalkBorder(const VemoTopoN_Object& level3, unsigned long start,
                                  unsigned short slot, const Region& region, TmpMap& map) {
  const unsigned long numBorder = NumBorder(region.NumCorner);
  unsigned long at = start;
  unsigned long leave = slot;
  for (unsigned long i = 0; i < numBorder; ++i) {
    const VemoTopoN_Connect& c = level3.Vertex[at].Connect[leave];
    map.Vertex[region.Vertex + i] = at;
    map.Edge[region.Edge + i] = c.EdgeNo;
    const VemoTopoN_EdgeSide& arrive = level3.Edge[c.EdgeNo].Side[1 - c.EdgeEnd];
    const unsigned long f = arrive.ConnectNo;
    const unsigned long n = level3.Vertex[arrive.VertexNo].NumConnect;
    if ((i + 1) % 8 == 0) {
      leave = (f + n - 1) % n;
    } else if (n == 4) {
      leave = (f + 2) % 4;
    } else {
      leave = (f + 1) % n;
    }
    at = arrive.VertexNo;
  }
}

// Inner vertices: every connection has a quad, and all of them lie in the same region. A vertex
// on an open cage edge has a connection without a face and so stays a border vertex. Then the
// inner edges and, in a second pass, the quads, as first met in the rings of the inner vertices.
void VemoSubdivObjTmp::Tmp_Param1Inner(const VemoSubdivObjInfo0_Object& cage,
                                       const VemoSubdivObjInfo0_Object& level3, Region* regions,
                                       TmpMap& map, TmpRevMap& rev) const {
  const VemoTopoN_Object& topo = level3.Topo;
  for (unsigned long v = 0; v < topo.Vertex.NumVertex(); ++v) {
    const VemoTopoN_VertexOne& vertex = topo.Vertex[v];
    if (vertex.NumConnect == 0 || vertex.Connect[0].SurfaceNo == gVemoNoElement) continue;
    const unsigned long face = level3.Geom.Surface[vertex.Connect[0].SurfaceNo].OrgSurfaceNo;
    Region& region = regions[face];
    if (region.NumCorner == 0) continue;
    bool inner = true;
    for (unsigned short k = 1; k < vertex.NumConnect && inner; ++k) {
      const unsigned long quad = vertex.Connect[k].SurfaceNo;
      inner = quad != gVemoNoElement && level3.Geom.Surface[quad].OrgSurfaceNo == face;
    }
    if (!inner || region.NumInnerVertex == NumInnerVertex(region.NumCorner)) continue;
    map.Vertex[region.Vertex + NumBorder(region.NumCorner) + region.NumInnerVertex++] = v;
  }

  for (unsigned long f = 0; f < cage.Topo.Surface.NumSurface(); ++f) {
    Region& region = regions[f];
    if (region.NumCorner == 0) continue;
    const unsigned long numBorder = NumBorder(region.NumCorner);
    const unsigned long* inner = map.Vertex + region.Vertex + numBorder;
    const unsigned long maxEdge = NumRegionEdge(region.NumCorner) - numBorder;
    for (unsigned long i = 0; i < region.NumInnerVertex; ++i) {
      const VemoTopoN_VertexOne& vertex = topo.Vertex[inner[i]];
      for (unsigned short k = 0; k < vertex.NumConnect; ++k) {
        const unsigned long e = vertex.Connect[k].EdgeNo;
        if (rev.Edge[e] != gVemoNoElement || region.NumInnerEdge == maxEdge) continue;
        const unsigned long t = region.Edge + numBorder + region.NumInnerEdge++;
        rev.Edge[e] = t;
        map.Edge[t] = e;
      }
    }
    const unsigned long maxSurface = NumRegionSurface(region.NumCorner);
    for (unsigned long i = 0; i < region.NumInnerVertex; ++i) {
      const VemoTopoN_VertexOne& vertex = topo.Vertex[inner[i]];
      for (unsigned short k = 0; k < vertex.NumConnect; ++k) {
        const unsigned long q = vertex.Connect[k].SurfaceNo;
        if (rev.Surface[q] != gVemoNoElement || region.NumSurface == maxSurface) continue;
        const unsigned long t = region.Surface + region.NumSurface++;
        rev.Surface[q] = t;
        map.Surface[t] = q;
      }
    }
  }
}

// A border vertex has 2 connections at a cage corner and 3 elsewhere, an inner vertex as many
// as its level-3 vertex. Every border vertex is a crease vertex with its two border edges; every
// quad has 4 corners and no sub-types.
void VemoSubdivObjTmp::Size(const VemoSubdivObjInfo0_Object& cage,
                            const VemoSubdivObjInfo0_Object& level3, const Region* regions,
                            const TmpMap& map, VemoSubdivObjInfo0_Object& tmp) const {
  std::vector<unsigned short> numConnect(map.NumVertex);
  std::unique_ptr<bool[]> hasCrease(new bool[map.NumVertex == 0 ? 1 : map.NumVertex]);
  unsigned long numCrease = 0;
  for (unsigned long f = 0; f < cage.Topo.Surface.NumSurface(); ++f) {
    const Region& region = regions[f];
    if (region.NumCorner == 0) continue;
    const unsigned long numBorder = NumBorder(region.NumCorner);
    const unsigned long numRegion = numBorder + NumInnerVertex(region.NumCorner);
    for (unsigned long i = 0; i < numRegion; ++i) {
      const unsigned long t = region.Vertex + i;
      if (i < numBorder) {
        numConnect[t] = i % 8 == 0 ? 2 : 3;
        hasCrease[t] = true;
        ++numCrease;
      } else {
        numConnect[t] = level3.Topo.Vertex[map.Vertex[t]].NumConnect;
        hasCrease[t] = false;
      }
    }
  }
  std::vector<unsigned short> creaseCounts(numCrease, 2);
  std::vector<unsigned short> numUnit(map.NumSurface, 4);
  std::unique_ptr<bool[]> hasSubType(new bool[map.NumSurface == 0 ? 1 : map.NumSurface]());
  tmp.Reset(map.NumVertex, numConnect.data(), hasCrease.get(), numCrease, creaseCounts.data(),
            map.NumEdge, map.NumSurface, numUnit.data(), hasSubType.get(), 0, nullptr);
}

// Rings. A border vertex: [outgoing border edge, incoming border edge] at a cage corner,
// [outgoing, inner edge, incoming] elsewhere, the inner edge being the level-3 connection just
// before the incoming edge; the last connection closes the open fan, the others take the faces
// of the level-3 connections from the outgoing edge on. An inner vertex copies its level-3
// ring, edges and faces translated.
void VemoSubdivObjTmp::MakeTmpTopoVertex(const VemoSubdivObjInfo0_Object& cage,
                                         const VemoSubdivObjInfo0_Object& level3,
                                         const Region* regions, const TmpMap& map,
                                         const TmpRevMap& rev,
                                         VemoSubdivObjInfo0_Object& tmp) const {
  const VemoTopoN_Object& l3 = level3.Topo;
  auto connect = [&](VemoTopoN_Connect& to, unsigned long edge, unsigned char end,
                     const VemoTopoN_Connect* face) {
    to.EdgeNo = edge;
    to.EdgeEnd = end;
    to.SurfaceNo = face == nullptr ? gVemoNoElement : rev.Surface[face->SurfaceNo];
    to.UnitNo = face == nullptr ? gVemoNoShort : face->UnitNo;
  };

  for (unsigned long f = 0; f < cage.Topo.Surface.NumSurface(); ++f) {
    const Region& region = regions[f];
    if (region.NumCorner == 0) continue;
    const unsigned long numBorder = NumBorder(region.NumCorner);
    for (unsigned long i = 0; i < numBorder; ++i) {
      const unsigned long t = region.Vertex + i;
      const unsigned long w = map.Vertex[t];
      const VemoTopoN_VertexOne& from = l3.Vertex[w];
      VemoTopoN_VertexOne& to = tmp.Topo.Vertex[t];
      const unsigned long out = region.Edge + i;
      const unsigned long in = region.Edge + (i + numBorder - 1) % numBorder;
      const unsigned char outEnd = EndOf(l3, map.Edge[out], w);
      const unsigned char inEnd = EndOf(l3, map.Edge[in], w);
      const unsigned long c3 = from.NumConnect;
      const unsigned long outSlot = l3.Edge[map.Edge[out]].Side[outEnd].ConnectNo;
      connect(to.Connect[0], out, outEnd, &from.Connect[outSlot]);
      if (i % 8 != 0) {
        const unsigned long inSlot = l3.Edge[map.Edge[in]].Side[inEnd].ConnectNo;
        const VemoTopoN_Connect& innerEdge = from.Connect[(inSlot + c3 - 1) % c3];
        connect(to.Connect[1], rev.Edge[innerEdge.EdgeNo], innerEdge.EdgeEnd,
                &from.Connect[(outSlot + 1) % c3]);
      }
      connect(to.Connect[to.NumConnect - 1], in, inEnd, nullptr);
    }
    for (unsigned long i = 0; i < region.NumInnerVertex; ++i) {
      const unsigned long t = region.Vertex + numBorder + i;
      const VemoTopoN_VertexOne& from = l3.Vertex[map.Vertex[t]];
      VemoTopoN_VertexOne& to = tmp.Topo.Vertex[t];
      for (unsigned short k = 0; k < from.NumConnect; ++k) {
        const VemoTopoN_Connect& c = from.Connect[k];
        connect(to.Connect[k], rev.Edge[c.EdgeNo], c.EdgeEnd, &c);
      }
    }
  }
}

// Positions and origins of the level-3 vertices; the crease rows of the border vertices list
// their two border edges.
void VemoSubdivObjTmp::MakeTmpEtcVertex(const VemoSubdivObjInfo0_Object& cage,
                                        const VemoSubdivObjInfo0_Object& level3,
                                        const Region* regions, const TmpMap& map,
                                        VemoSubdivObjInfo0_Object& tmp) const {
  for (unsigned long t = 0; t < map.NumVertex; ++t) {
    const VemoTopoN_VertexOne& from = level3.Topo.Vertex[map.Vertex[t]];
    VemoTopoN_VertexOne& to = tmp.Topo.Vertex[t];
    to.Pos = from.Pos;
    tmp.Geom.Vertex[t].OrgVertexNo = level3.Geom.Vertex[map.Vertex[t]].OrgVertexNo;
  }
  for (unsigned long f = 0; f < cage.Topo.Surface.NumSurface(); ++f) {
    const Region& region = regions[f];
    for (unsigned long i = 0; i < NumBorder(region.NumCorner); ++i) {
      VemoTopoN_VertexOne& to = tmp.Topo.Vertex[region.Vertex + i];
      to.CreaseEdConnect[0] = 0;
      to.CreaseEdConnect[1] = i % 8 == 0 ? 1 : 2;
    }
  }
}

// Border edges are creases, inner edges smooth; every edge keeps its level-3 origin.
void VemoSubdivObjTmp::MakeTmpEtcEdge(const VemoSubdivObjInfo0_Object& cage,
                                      const VemoSubdivObjInfo0_Object& level3,
                                      const Region* regions, const TmpMap& map,
                                      VemoSubdivObjInfo0_Object& tmp) const {
  for (unsigned long t = 0; t < map.NumEdge; ++t) {
    VemoTopoN_EdgeOne& to = tmp.Topo.Edge[t];
    to.IsSmooth = true;
    to.EdgeType = 0;
    tmp.Geom.Edge[t] = level3.Geom.Edge[map.Edge[t]];
  }
  for (unsigned long f = 0; f < cage.Topo.Surface.NumSurface(); ++f) {
    const Region& region = regions[f];
    for (unsigned long i = 0; i < NumBorder(region.NumCorner); ++i) {
      tmp.Topo.Edge[region.Edge + i].IsSmooth = false;
    }
  }
}

// Every quad keeps the origin and the first three path entries of its level-3 quad.
void VemoSubdivObjTmp::MakeTmpGeomSurface(const VemoSubdivObjInfo0_Object& level3,
                                          const TmpMap& map, VemoSubdivObjInfo0_Object& tmp) const {
  for (unsigned long t = 0; t < map.NumSurface; ++t) {
    const VemoSubdivObjInfo0_SurfaceOne& from = level3.Geom.Surface[map.Surface[t]];
    VemoSubdivObjInfo0_SurfaceOne& to = tmp.Geom.Surface[t];
    to.OrgSurfaceNo = from.OrgSurfaceNo;
    for (unsigned char i = 0; i < VemoSubdivObjInfo0_SurfaceOne::NumPath; ++i) {
      to.PathNo[i] = i < 3 ? from.PathNo[i] : gVemoNoShort;
    }
    to.SubdivType = 0;
    tmp.Topo.Surface[t].SurfaceType = 0;
  }
}
