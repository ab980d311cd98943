// Sizing step of the face stage.
#include "tessellation/VemoTessObjGenFacePre.h"

#include <algorithm>
#include <boost/scoped_array.hpp>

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

  VemoElmObjCountInfo connect, normal, pos, line, lineNormal, unit, innerTess, innerTessPos,
      innerEdge, innerEdgePos;
  const unsigned long numSurface = src.Surface.NumSurface();
  boost::scoped_array<bool> hasInnerEdge(numSurface == 0 ? nullptr : new bool[numSurface]);
  boost::scoped_array<bool> hasOrg(numSurface == 0 ? nullptr : new bool[numSurface]);
  unsigned long numOrg = 0;
  PreProcDst1Vertex(connect, normal);
  PreProcDst1Edge(pos, line, lineNormal);
  PreProcDst0Surface(unit, innerTess);
  PreProcDst1Surface(innerTessPos, hasInnerEdge.get(), innerEdge, innerEdgePos, hasOrg.get(),
                     numOrg);
  if (IsSameLayout(dst, src.Vertex.NumVertex(), connect, normal, src.Edge.NumEdge(), pos, line,
                   lineNormal, numSurface, unit, innerTess, innerTessPos, hasInnerEdge.get(),
                   innerEdge, innerEdgePos, hasOrg.get(), numOrg)) {
    dst.NumPosNo = dst.NumNormalNo = 0;
    dst.Pos_SmoothEdgeInnerStart = dst.Normal_SmoothEdgeInnerStart = 0;
    dst.Pos_CreaseEdgeInnerStart = dst.Normal_CreaseEdgeInnerStart = 0;
    dst.Pos_FaceInnerStart = dst.Normal_FaceInnerStart = 0;
    return;
  }
  dst.Reset(src.Vertex.NumVertex(), connect.Get(), normal.Get(), src.Edge.NumEdge(), pos.Get(),
            line.Get(), lineNormal.Get(), numSurface, unit.Get(), innerTess.Get(),
            innerTessPos.Get(), hasInnerEdge.get(), innerEdge.Num(), innerEdge.Get(),
            innerEdgePos.Get(), hasOrg.get(), numOrg, nullptr);
}

// Row by row, the layout the counts describe against the one dst holds.
bool VemoTessObjGenFacePre::IsSameLayout(
    const VemoElmObjDstTess_Object& dst, unsigned long numVertex,
    const VemoElmObjCountInfo& connect, const VemoElmObjCountInfo& normal, unsigned long numEdge,
    const VemoElmObjCountInfo& pos, const VemoElmObjCountInfo& line,
    const VemoElmObjCountInfo& lineNormal, unsigned long numSurface,
    const VemoElmObjCountInfo& unit, const VemoElmObjCountInfo& innerTess,
    const VemoElmObjCountInfo& innerTessPos, const bool* hasInnerEdge,
    const VemoElmObjCountInfo& innerEdge, const VemoElmObjCountInfo& innerEdgePos,
    const bool* hasOrg, unsigned long numOrg) {
  const VemoElmObjDstTess_Vertex& vertex = dst.Vertex;
  if (vertex.NumVertex() != numVertex || vertex.AryConnect().NumRow() != numVertex ||
      vertex.AryNormal().NumRow() != numVertex) {
    return false;
  }
  for (unsigned long v = 0; v < numVertex; ++v) {
    if (vertex.AryConnect()[v].NumV() != connect[v] || vertex.AryNormal()[v].NumV() != normal[v]) {
      return false;
    }
  }
  const VemoElmObjDstTess_Edge& edge = dst.Edge;
  if (edge.NumEdge() != numEdge || edge.AryPos().NumRow() != numEdge ||
      edge.AryLine().NumRow() != numEdge || edge.AryNormal().NumRow() != numEdge) {
    return false;
  }
  unsigned long k = 0;
  for (unsigned long e = 0; e < numEdge; ++e) {
    if (edge.AryPos()[e].NumV() != pos[e] || edge.AryLine()[e].NumV() != line[e]) return false;
    for (unsigned short l = 0; l < line[e]; ++l) {
      if (edge.AryNormal()[e][l].NumW() != lineNormal[k++]) return false;
    }
  }
  const VemoElmObjDstTess_Surface& surface = dst.Surface;
  if (surface.NumSurface() != numSurface || surface.AryUnit().NumRow() != numSurface ||
      surface.AryInnerTess().NumRow() != numSurface ||
      surface.AryInnerTessPos().NumRow() != numSurface ||
      surface.NumAryInnerEdge() != innerEdge.Num() ||
      surface.AryInnerEdge().NumRow() != innerEdge.Num() ||
      surface.AryInnerEdgePos().NumRow() != innerEdge.Num() || surface.NumOrg() != numOrg) {
    return false;
  }
  unsigned long g = 0, r = 0, q = 0;
  for (unsigned long s = 0; s < numSurface; ++s) {
    if (surface.AryUnit()[s].NumV() != unit[s] ||
        surface.AryInnerTess()[s].NumV() != innerTess[s]) {
      return false;
    }
    for (unsigned short t = 0; t < innerTess[s]; ++t) {
      if (surface.AryInnerTessPos()[s][t].NumW() != innerTessPos[g++]) return false;
    }
    if ((surface[s].InnerEdge != nullptr) != hasInnerEdge[s]) return false;
    if ((surface[s].Org != nullptr) != hasOrg[s]) return false;
    if (!hasInnerEdge[s]) continue;
    if (surface.AryInnerEdge()[r].NumV() != innerEdge[r]) return false;
    for (unsigned short t = 0; t < innerEdge[r]; ++t) {
      if (surface.AryInnerEdgePos()[r][t].NumW() != innerEdgePos[q++]) return false;
    }
    ++r;
  }
  return true;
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

void VemoTessObjGenFacePre::PreProcDst1Vertex(VemoElmObjCountInfo& connect,
                                              VemoElmObjCountInfo& normal) const {
  const unsigned long n = m_Src->Vertex.NumVertex();
  connect.Reset(n);
  normal.Reset(n);
  for (unsigned long v = 0; v < n; ++v) {
    connect[v] = m_Src->Vertex[v].NumConnect;
    normal[v] = m_Info1->Vertex[v].NumNormal;
  }
}

void VemoTessObjGenFacePre::PreProcDst1Edge(VemoElmObjCountInfo& pos, VemoElmObjCountInfo& line,
                                            VemoElmObjCountInfo& lineNormal) const {
  const unsigned long n = m_Info0->Edge.NumEdge();
  pos.Reset(n);
  line.Reset(n);
  unsigned long numLine = 0;
  for (unsigned long e = 0; e < n; ++e) {
    pos[e] = static_cast<unsigned short>(m_Info0->Edge[e].TessLevel - 1);
    line[e] = Shape::NumEdgeRow(m_Info0->Edge[e]);
    numLine += line[e];
  }
  lineNormal.Reset(numLine);
  unsigned long k = 0;
  for (unsigned long e = 0; e < n; ++e) {
    for (unsigned short l = 0; l < line[e]; ++l) lineNormal[k++] = pos[e];
  }
}

void VemoTessObjGenFacePre::PreProcDst0Surface(VemoElmObjCountInfo& unit,
                                               VemoElmObjCountInfo& innerTess) const {
  const unsigned long n = m_Src->Surface.NumSurface();
  unit.Reset(n);
  innerTess.Reset(n);
  for (unsigned long s = 0; s < n; ++s) {
    const VemoElmObjSrcTess_SurfaceOne& one = m_Src->Surface[s];
    unit[s] = one.NumSurfaceVertex;
    innerTess[s] = Shape::NumInnerTess(Shape::Of(one), one.NumSurfaceVertex);
  }
}

void VemoTessObjGenFacePre::PreProcDst1Surface(VemoElmObjCountInfo& innerTessPos,
                                               bool* hasInnerEdge, VemoElmObjCountInfo& innerEdge,
                                               VemoElmObjCountInfo& innerEdgePos, bool* hasOrg,
                                               unsigned long& numOrg) const {
  const unsigned long n = m_Src->Surface.NumSurface();
  unsigned long numGrid = 0, numInnerEdgeRow = 0, numInnerEdge = 0;
  numOrg = 0;
  for (unsigned long s = 0; s < n; ++s) {
    const VemoElmObjSrcTess_SurfaceOne& one = m_Src->Surface[s];
    const unsigned char shape = Shape::Of(one);
    const unsigned char level0 = Shape::Level0(one, *m_Info0);
    numGrid += Shape::NumInnerTess(shape, one.NumSurfaceVertex);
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
    const unsigned short points = static_cast<unsigned short>(Shape::NumU(shape, level0, level1) *
                                                              Shape::NumV(shape, level0, level1));
    for (unsigned short t = 0; t < Shape::NumInnerTess(shape, one.NumSurfaceVertex); ++t) {
      innerTessPos[g++] = points;
    }
    if (hasInnerEdge[s]) {
      const unsigned short count = Shape::NumInnerEdge(shape, level0, one.NumSurfaceVertex);
      innerEdge[r++] = count;
      for (unsigned short t = 0; t < count; ++t) innerEdgePos[k++] = Shape::NPolyGrid(level0);
    }
  }
}
