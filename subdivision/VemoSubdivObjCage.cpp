// Cage preparation and classification.
#include "subdivision/VemoSubdivObjCage.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "elements/VemoElmObjInfo_Kind.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoRow.h"

using Kind = VemoElmObjInfo_SurfaceKind;

// The order of steps matters. Size must run first, because Reset gives every later write its room.
// PreProcGeom builds crease rows from the IsSmooth flags that PreProcTopo0_Edge copies in.
// PreProcTopo1_Surface0 reads the SubdivType that PreProcGeom sets. Surface1 and Edge read
// neighbours' SurfaceType, so they need Surface0 finished for every face.
void VemoSubdivObjCage::Exec(const VemoElmObjSrcGen_Object& src,
                             VemoSubdivObjInfo0_Object& cage) const {
  const unsigned long numEdge = src.Edge.NumEdge();
  // At least one element is allocated, so a source with no edges still gets a valid row.
  const std::unique_ptr<bool[]> nonSmooth = VemoRow::New<bool>(std::max(numEdge, 1ul));
  MarkNonSmooth(src, nonSmooth.get());
  Size(src, nonSmooth.get(), cage);
  PreProcTopo0_Edge(src, nonSmooth.get(), cage);
  PreProcTopo0_Vertex(src, cage);
  PreProcTopo0_Surface(src, cage);
  PreProcGeom(cage);
  PreProcTopo1_Surface0(cage);
  PreProcTopo1_Surface1(cage);
  PreProcTopo1_Edge(cage);
}

// If the face occupies its edge reversed, it sits on side 0 of that edge, so the face across is on
// side 1, and the other way round. An open side returns whatever the edge stores there, such as
// gVemoNoElement.
unsigned long VemoSubdivObjCage::FaceAcross(const VemoTopoN_Object& topo, unsigned long s,
                                            unsigned short side) {
  const VemoTopoN_SurfaceUnit& unit = topo.Surface[s].Unit[side];
  return topo.Edge[unit.EdgeNo].Side[unit.IsRevEdge ? 0 : 1].SurfaceNo;
}

// The cage's creases: the source's non-smooth edges, every edge listed in a source crease row,
// and every open edge (the closing connection of an open fan, or an edge side without a face).
void VemoSubdivObjCage::MarkNonSmooth(const VemoElmObjSrcGen_Object& src, bool* nonSmooth) const {
  for (unsigned long e = 0; e < src.Edge.NumEdge(); ++e) {
    const VemoTopoN_EdgeOne& edge = src.Edge[e];
    // A missing face on either side makes the edge a crease, even when the source flags it smooth.
    nonSmooth[e] = !edge.IsSmooth || edge.Side[0].SurfaceNo == gVemoNoElement ||
                   edge.Side[1].SurfaceNo == gVemoNoElement;
  }
  for (unsigned long v = 0; v < src.Vertex.NumVertex(); ++v) {
    const VemoTopoN_VertexOne& vertex = src.Vertex[v];
    for (unsigned short i = 0; i < vertex.NumCreaseEdConnect; ++i) {
      const unsigned short slot = vertex.CreaseEdConnect[i];
      // Slots past NumConnect are skipped rather than followed.
      if (slot < vertex.NumConnect) nonSmooth[vertex.Connect[slot].EdgeNo] = true;
    }
    // A last connection without a face is the closing edge of an open fan, so its edge is a border
    // crease.
    if (vertex.NumConnect != 0 &&
        vertex.Connect[vertex.NumConnect - 1].SurfaceNo == gVemoNoElement) {
      nonSmooth[vertex.Connect[vertex.NumConnect - 1].EdgeNo] = true;
    }
  }
}

// Counts of the source. A vertex's crease row holds one slot per connection whose edge is
// non-smooth in the cage, whatever the source's own rows count, so no slot stays unset. Pair
// quads get one sub-type byte per split direction.
void VemoSubdivObjCage::Size(const VemoElmObjSrcGen_Object& src, const bool* nonSmooth,
                             VemoSubdivObjInfo0_Object& cage) const {
  const unsigned long numVertex = src.Vertex.NumVertex();
  const unsigned long numSurface = src.Surface.NumSurface();

  std::vector<unsigned short> numConnect(numVertex);
  const std::unique_ptr<bool[]> hasCrease = VemoRow::New<bool>(std::max(numVertex, 1ul));
  std::vector<unsigned short> creaseCounts;
  creaseCounts.reserve(numVertex);
  for (unsigned long v = 0; v < numVertex; ++v) {
    const VemoTopoN_VertexOne& vertex = src.Vertex[v];
    numConnect[v] = vertex.NumConnect;
    unsigned short numCrease = 0;
    // The count is taken from the cage's own nonSmooth flags. For example, four connections with
    // two non-smooth edges give two slots, matching what PreProcGeom later writes.
    for (unsigned short k = 0; k < vertex.NumConnect; ++k) {
      if (nonSmooth[vertex.Connect[k].EdgeNo]) ++numCrease;
    }
    hasCrease[v] = numCrease != 0;
    // Only vertices with creases add a count, so creaseCounts is compact and hasCrease tells which
    // vertices own an entry.
    if (numCrease != 0) creaseCounts.push_back(numCrease);
  }

  std::vector<unsigned short> numUnit(numSurface);
  const std::unique_ptr<bool[]> hasSubType = VemoRow::New<bool>(std::max(numSurface, 1ul));
  std::vector<unsigned short> subTypeCounts;
  subTypeCounts.reserve(numSurface);
  for (unsigned long s = 0; s < numSurface; ++s) {
    numUnit[s] = src.Surface[s].NumSurfaceVertex;
    // Only quads can be pair kinds; any other face gets gVemoNoByte here. This picks the same
    // faces that PreProcGeom marks with SubdivType 2, since both test for a non-quad across a
    // side.
    const unsigned char kind = numUnit[s] == 4 ? PairKind(src, s) : gVemoNoByte;
    const unsigned short numSubType = NumSplit(kind);
    hasSubType[s] = numSubType != 0;
    if (numSubType != 0) subTypeCounts.push_back(numSubType);
  }

  // Reset sizes every row of the cage from these counts; all later passes write into what it
  // allocates.
  cage.Reset(numVertex, numConnect.data(), hasCrease.get(), creaseCounts.size(),
             creaseCounts.data(), src.Edge.NumEdge(), numSurface, numUnit.data(), hasSubType.get(),
             subTypeCounts.size(), subTypeCounts.data());
}

void VemoSubdivObjCage::PreProcTopo0_Edge(const VemoElmObjSrcGen_Object& src, const bool* nonSmooth,
                                          VemoSubdivObjInfo0_Object& cage) const {
  for (unsigned long e = 0; e < src.Edge.NumEdge(); ++e) {
    VemoTopoN_EdgeOne& edge = cage.Topo.Edge[e];
    edge.Side[0] = src.Edge[e].Side[0];
    edge.Side[1] = src.Edge[e].Side[1];
    // EdgeType is cleared here and decided later in PreProcTopo1_Edge.
    edge.IsSmooth = !nonSmooth[e];
    edge.EdgeType = 0;
  }
}

void VemoSubdivObjCage::PreProcTopo0_Vertex(const VemoElmObjSrcGen_Object& src,
                                            VemoSubdivObjInfo0_Object& cage) const {
  for (unsigned long v = 0; v < src.Vertex.NumVertex(); ++v) {
    const VemoTopoN_VertexOne& from = src.Vertex[v];
    VemoTopoN_VertexOne& to = cage.Topo.Vertex[v];
    to.Pos = from.Pos;
    // CagePos keeps the source position alongside Pos.
    to.CagePos = from.Pos;
    for (unsigned short k = 0; k < from.NumConnect; ++k) to.Connect[k] = from.Connect[k];
  }
}

void VemoSubdivObjCage::PreProcTopo0_Surface(const VemoElmObjSrcGen_Object& src,
                                             VemoSubdivObjInfo0_Object& cage) const {
  for (unsigned long s = 0; s < src.Surface.NumSurface(); ++s) {
    const VemoTopoN_SurfaceOne& from = src.Surface[s];
    VemoTopoN_SurfaceOne& to = cage.Topo.Surface[s];
    for (unsigned short u = 0; u < from.NumSurfaceVertex; ++u) to.Unit[u] = from.Unit[u];
    // Standard is only a placeholder; PreProcTopo1_Surface0 sets the real kind.
    to.SurfaceType = Kind::Standard;
  }
}

// Origins (every element is its own), the crease rows in ring order, and the subdivision type:
// 1 for a face with other than four corners, 2 for a quad with such a face across a side.
void VemoSubdivObjCage::PreProcGeom(VemoSubdivObjInfo0_Object& cage) const {
  VemoTopoN_Object& topo = cage.Topo;
  for (unsigned long e = 0; e < topo.Edge.NumEdge(); ++e) {
    cage.Geom.Edge[e].OrgEdgeNo = e;
    cage.Geom.Edge[e].OrgEdgeSubNo = 0;
  }
  for (unsigned long v = 0; v < topo.Vertex.NumVertex(); ++v) {
    cage.Geom.Vertex[v].OrgVertexNo = v;
    VemoTopoN_VertexOne& vertex = topo.Vertex[v];
    unsigned short n = 0;
    // Slots are written in increasing k, which gives ring order. Their number equals the count
    // from Size, because IsSmooth was copied from the same nonSmooth flags.
    for (unsigned short k = 0; k < vertex.NumConnect; ++k) {
      if (!topo.Edge[vertex.Connect[k].EdgeNo].IsSmooth) vertex.CreaseEdConnect[n++] = k;
    }
  }
  for (unsigned long s = 0; s < topo.Surface.NumSurface(); ++s) {
    VemoSubdivObjInfo0_SurfaceOne& org = cage.Geom.Surface[s];
    org.OrgSurfaceNo = s;
    for (unsigned char i = 0; i < VemoSubdivObjInfo0_SurfaceOne::NumPath; ++i) {
      // No paths are assigned at this stage.
      org.PathNo[i] = gVemoNoShort;
    }
    if (topo.Surface[s].NumSurfaceVertex != 4) {
      org.SubdivType = 1;
      continue;
    }
    org.SubdivType = 0;
    // An open side does not count; only an existing face with other than four corners makes the
    // quad type 2.
    for (unsigned short side = 0; side < 4; ++side) {
      const unsigned long across = FaceAcross(topo, s, side);
      if (across != gVemoNoElement && topo.Surface[across].NumSurfaceVertex != 4) {
        org.SubdivType = 2;
        break;
      }
    }
  }
}

// Sides 0 and 2 propose U and sides 1 and 3 propose V, and disagreeing proposals give UV. For
// example, n-gons across sides 0 and 2 give PairNPolyU, while n-gons across sides 0 and 1 give
// PairNPolyUV. A quad with no such neighbour gives gVemoNoByte.
unsigned char VemoSubdivObjCage::PairKind(const VemoTopoN_Object& topo, unsigned long s) {
  unsigned char kind = gVemoNoByte;
  for (unsigned short side = 0; side < 4; ++side) {
    const unsigned long across = FaceAcross(topo, s, side);
    if (across == gVemoNoElement || topo.Surface[across].NumSurfaceVertex == 4) continue;
    const unsigned char proposal = side % 2 == 0 ? Kind::PairNPolyU : Kind::PairNPolyV;
    if (kind == gVemoNoByte) {
      kind = proposal;
    } else if (kind != proposal) {
      kind = Kind::PairNPolyUV;
    }
  }
  return kind;
}

void VemoSubdivObjCage::PreProcTopo1_Surface0(VemoSubdivObjInfo0_Object& cage) const {
  for (unsigned long s = 0; s < cage.Topo.Surface.NumSurface(); ++s) {
    unsigned char& type = cage.Topo.Surface[s].SurfaceType;
    switch (cage.Geom.Surface[s].SubdivType) {
      case 1:
        type = Kind::NPolygon;
        break;
      case 2:
        // A type 2 quad always has a non-quad across some side, so PairKind returns a pair kind
        // here.
        type = PairKind(cage.Topo, s);
        break;
      default:
        type = Kind::Standard;
        break;
    }
  }
}

// This returns 2 when both sides open onto an n-gon or onto no face, 0 or 1 when only the first or
// the second does, and gVemoNoByte when neither does. Open sides count here, unlike in
// PreProcGeom.
unsigned char VemoSubdivObjCage::PreProcTopo1_Surface1Main(const VemoTopoN_Object& topo,
                                                           unsigned long s, unsigned short first,
                                                           unsigned short second) {
  auto opensToNPoly = [&](unsigned short side) {
    const unsigned long across = FaceAcross(topo, s, side);
    // The neighbour's SurfaceType is read, so every face must already be classified.
    return across == gVemoNoElement || topo.Surface[across].SurfaceType == Kind::NPolygon;
  };
  const bool atFirst = opensToNPoly(first);
  const bool atSecond = opensToNPoly(second);
  if (atFirst && atSecond) return 2;
  if (atFirst) return 0;
  if (atSecond) return 1;
  return gVemoNoByte;
}

// One byte per split direction of the quad's kind, in the order of kSplit.
void VemoSubdivObjCage::PreProcTopo1_Surface1(VemoSubdivObjInfo0_Object& cage) const {
  const VemoTopoN_Object& topo = cage.Topo;
  for (unsigned long s = 0; s < topo.Surface.NumSurface(); ++s) {
    const VemoTopoN_SurfaceOne& surface = topo.Surface[s];
    for (unsigned char d = 0; d < NumSplit(surface.SurfaceType); ++d) {
      // kSplit is indexed by the face's kind, and its row gives the two sides that bound each
      // split direction.
      const SplitSides& sides = kSplit[surface.SurfaceType][d];
      surface.SubType[d] = PreProcTopo1_Surface1Main(topo, s, sides.First, sides.Second);
    }
  }
}

bool VemoSubdivObjCage::SplitsSide(unsigned char kind, unsigned short side) {
  // An n-gon splits every one of its sides.
  if (kind == Kind::NPolygon) return true;
  // Kinds and sides outside the kSplitStart table are treated as not splitting.
  return kind < kNumKind && side < 4 && VemoElmObjSideRule::kSplitStart[kind][side] != gVemoNoByte;
}

// An edge is extended when a face beside it splits the side it lies on: an n-gon or a UV pair,
// a U pair that has it as side 0 or 2, or a V pair that has it as side 1 or 3.
void VemoSubdivObjCage::PreProcTopo1_Edge(VemoSubdivObjInfo0_Object& cage) const {
  VemoTopoN_Object& topo = cage.Topo;
  for (unsigned long e = 0; e < topo.Edge.NumEdge(); ++e) {
    VemoTopoN_EdgeOne& edge = topo.Edge[e];
    // The flag is cleared again, and the loop stops at the first face beside the edge that splits
    // its side.
    edge.EdgeType = 0;
    for (unsigned char side = 0; side < 2; ++side) {
      const unsigned long f = edge.Side[side].SurfaceNo;
      // An open side is treated as a Standard face.
      const unsigned char kind = f == gVemoNoElement ? Kind::Standard : topo.Surface[f].SurfaceType;
      const unsigned short at = edge.Side[side].UnitNo;
      if (SplitsSide(kind, at)) {
        edge.EdgeType = 1;
        break;
      }
    }
  }
}
