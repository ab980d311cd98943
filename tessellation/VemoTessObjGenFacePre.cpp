// Sizing step of the face stage.
#include "tessellation/VemoTessObjGenFacePre.h"

#include <algorithm>

#include "foundation/VemoRow.h"
#include "tessellation/VemoTessObjGenFaceShape.h"

namespace {
using Shape = VemoTessObjGenFaceShape;
}  // namespace

VemoTessObjGenFacePre::VemoTessObjGenFacePre()
    : m_Src(nullptr), m_Info0(nullptr), m_Info1(nullptr), m_MaxNumSide(4), m_MaxLevel(1) {}

void VemoTessObjGenFacePre::Exec(const VemoElmObjSrcTess_Object& src,
                                 const VemoTessObjInfo0_Object& info0,
                                 const VemoTessObjInfo1_Object& info1,
                                 VemoTessCoreInfo0_SurfacePack& in,
                                 VemoTessCoreInfo1_SurfacePack& out,
                                 VemoElmObjDstTess_Object& dst) {
  m_Src = &src;
  m_Info0 = &info0;
  m_Info1 = &info1;
  // Both maxima are recomputed on every call, so the buffers follow the current object rather than
  // a larger earlier one.
  m_MaxNumSide = 4;
  for (unsigned long s = 0; s < src.Surface.NumSurface(); ++s) {
    m_MaxNumSide = std::max(m_MaxNumSide, src.Surface[s].NumSurfaceVertex);
  }
  m_MaxLevel = 1;
  for (unsigned long e = 0; e < info0.Edge.NumEdge(); ++e) {
    m_MaxLevel = std::max(m_MaxLevel, info0.Edge[e].TessLevel);
  }
  PreProcTmp0_CoreInfo0(in);
  PreProcTmp1(out);

  // The layout is filled in this order: vertices, edges, per-surface counts, then the per-surface
  // rows that depend on shape and level.
  VemoElmObjDstTess_Layout layout;
  PreProcDst1Vertex(layout);
  PreProcDst1Edge(layout);
  PreProcDst0Surface(layout);
  PreProcDst1Surface(layout);
  // When the computed layout equals dst's, dst keeps its storage and only the number counters and
  // block starts are cleared; otherwise dst is reset to the new layout.
  if (layout.Matches(dst)) {
    dst.NumPosNo = dst.NumNormalNo = 0;
    dst.Pos_SmoothEdgeInnerStart = dst.Normal_SmoothEdgeInnerStart = 0;
    dst.Pos_CreaseEdgeInnerStart = dst.Normal_CreaseEdgeInnerStart = 0;
    dst.Pos_FaceInnerStart = dst.Normal_FaceInnerStart = 0;
    return;
  }
  dst.Reset(layout);
}

void VemoTessObjGenFacePre::PreProcTmp0_CoreInfo0(VemoTessCoreInfo0_SurfacePack& in) {
  in.Src.Reset(m_MaxNumSide, m_MaxLevel);
  in.Tmp.Reset(m_MaxNumSide, m_MaxLevel);
}

// Every grid has room for maxL rows of maxL samples, every n-gon corner likewise.
void VemoTessObjGenFacePre::PreProcTmp1(VemoTessCoreInfo1_SurfacePack& out) {
  VemoElmObjCountInfo counts(m_MaxLevel), c1(m_MaxNumSide),
      c2(static_cast<unsigned long>(m_MaxNumSide) * m_MaxLevel);
  for (unsigned long k = 0; k < counts.Num(); ++k) counts[k] = m_MaxLevel;
  for (unsigned long k = 0; k < c1.Num(); ++k) c1[k] = m_MaxLevel;
  for (unsigned long k = 0; k < c2.Num(); ++k) c2[k] = m_MaxLevel;
  out.Reset(m_MaxLevel, counts.Get(), m_MaxNumSide, c1.Get(), c2.Get());
}

void VemoTessObjGenFacePre::PreProcDst1Vertex(VemoElmObjDstTess_Layout& layout) const {
  const unsigned long n = m_Src->Vertex.NumVertex();
  layout.NumVertex = n;
  layout.Connect.Reset(n);
  layout.Normal.Reset(n);
  for (unsigned long v = 0; v < n; ++v) {
    // Connections come from the source and normal counts from info1, so info1's vertex rows must
    // cover every source vertex.
    layout.Connect[v] = m_Src->Vertex[v].NumConnect;
    layout.Normal[v] = m_Info1->Vertex[v].NumNormal;
  }
}

// The edge count is the source's; the rows follow the levels of the working edges, one per
// source edge.
void VemoTessObjGenFacePre::PreProcDst1Edge(VemoElmObjDstTess_Layout& layout) const {
  const unsigned long n = m_Info0->Edge.NumEdge();
  layout.NumEdge = m_Src->Edge.NumEdge();
  VemoElmObjCountInfo& pos = layout.Pos;
  VemoElmObjCountInfo& line = layout.Line;
  VemoElmObjCountInfo& lineNormal = layout.LineNormal;
  pos.Reset(n);
  line.Reset(n);
  unsigned long numLine = 0;
  for (unsigned long e = 0; e < n; ++e) {
    // A level-L edge has L - 1 interior points, e.g. 3 at level 4.
    pos[e] = static_cast<unsigned short>(m_Info0->Edge[e].TessLevel - 1);
    line[e] = Shape::NumEdgeRow(m_Info0->Edge[e]);
    numLine += line[e];
  }
  // The flat row of per-line normal counts needs its total first, hence the second pass; it holds,
  // in edge order, one entry per line equal to that edge's point count, so a level-4 edge with two
  // lines adds two entries of 3.
  lineNormal.Reset(numLine);
  unsigned long k = 0;
  for (unsigned long e = 0; e < n; ++e) {
    for (unsigned short l = 0; l < line[e]; ++l) lineNormal[k++] = pos[e];
  }
}

void VemoTessObjGenFacePre::PreProcDst0Surface(VemoElmObjDstTess_Layout& layout) const {
  const unsigned long n = m_Src->Surface.NumSurface();
  layout.NumSurface = n;
  VemoElmObjCountInfo& unit = layout.Unit;
  VemoElmObjCountInfo& innerTess = layout.InnerTess;
  unit.Reset(n);
  innerTess.Reset(n);
  for (unsigned long s = 0; s < n; ++s) {
    const VemoElmObjSrcTess_SurfaceOne& one = m_Src->Surface[s];
    unit[s] = one.NumSurfaceVertex;
    innerTess[s] = Shape::NumInnerTess(Shape::Of(one), one.NumSurfaceVertex);
  }
}

void VemoTessObjGenFacePre::PreProcDst1Surface(VemoElmObjDstTess_Layout& layout) const {
  const unsigned long n = m_Src->Surface.NumSurface();
  layout.HasInnerEdge = VemoRow::New<bool>(n);
  layout.HasOrg = VemoRow::New<bool>(n);
  bool* hasInnerEdge = layout.HasInnerEdge.get();
  bool* hasOrg = layout.HasOrg.get();
  VemoElmObjCountInfo& innerTessPos = layout.InnerTessPos;
  VemoElmObjCountInfo& innerEdge = layout.InnerEdge;
  VemoElmObjCountInfo& innerEdgePos = layout.InnerEdgePos;
  unsigned long& numOrg = layout.NumOrg;
  // The first pass only totals grids, inner-edge rows, inner edges and origins to size the flat
  // rows; the second pass fills them, with g, r and k walking the same surfaces in the same order.
  unsigned long numGrid = 0, numInnerEdgeRow = 0, numInnerEdge = 0;
  numOrg = 0;
  for (unsigned long s = 0; s < n; ++s) {
    const VemoElmObjSrcTess_SurfaceOne& one = m_Src->Surface[s];
    const unsigned char shape = Shape::Of(one);
    const unsigned char level0 = Shape::Level0(one, *m_Info0);
    numGrid += Shape::NumInnerTess(shape, one.NumSurfaceVertex);
    // Whether a surface has inner edges depends on its shape and level0; a surface without them
    // takes no inner-edge row.
    hasInnerEdge[s] = Shape::HasInnerEdge(shape, level0);
    if (hasInnerEdge[s]) {
      ++numInnerEdgeRow;
      numInnerEdge += Shape::NumInnerEdge(shape, level0, one.NumSurfaceVertex);
    }
    hasOrg[s] = Shape::HasOrg(shape);
    if (hasOrg[s]) ++numOrg;
  }
  innerTessPos.Reset(numGrid);
  innerEdge.Reset(numInnerEdgeRow);
  innerEdgePos.Reset(numInnerEdge);
  unsigned long g = 0, r = 0, k = 0;
  for (unsigned long s = 0; s < n; ++s) {
    const VemoElmObjSrcTess_SurfaceOne& one = m_Src->Surface[s];
    const unsigned char shape = Shape::Of(one);
    const unsigned char level0 = Shape::Level0(one, *m_Info0);
    const unsigned char level1 = Shape::Level1(one, *m_Info0);
    // All grids of one surface hold the same number of points, NumU times NumV for its shape and
    // two levels.
    const unsigned short points = static_cast<unsigned short>(Shape::NumU(shape, level0, level1) *
                                                              Shape::NumV(shape, level0, level1));
    for (unsigned short t = 0; t < Shape::NumInnerTess(shape, one.NumSurfaceVertex); ++t) {
      innerTessPos[g++] = points;
    }
    if (hasInnerEdge[s]) {
      const unsigned short count = Shape::NumInnerEdge(shape, level0, one.NumSurfaceVertex);
      innerEdge[r++] = count;
      // Each inner edge holds NPolyGrid(level0) points, the same count FromCore_NPolygon uses for
      // the side of a corner grid.
      for (unsigned short t = 0; t < count; ++t) innerEdgePos[k++] = Shape::NPolyGrid(level0);
    }
  }
}
