// Vertex stage of tessellation: sector normals and mid normals of split edges.
#include "tessellation/VemoTessObjMakeVertex.h"

#include <boost/scoped_array.hpp>

#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjSideRule.h"
#include "foundation/VemoConst.h"
#include "tessellation/VemoTessObjMakeEdge.h"

namespace {

// Serves both as the starting value of every normal sum and as the value returned for an edge side
// that has no split line.
const VemoVec3 kZero(0.0, 0.0, 0.0);

}  // namespace

// The pointers stay null until Exec sets them; every other member reads through them, so none of
// them may run before Exec.
VemoTessObjMakeVertex::VemoTessObjMakeVertex()
    : m_Src(nullptr), m_Info0(nullptr), m_Info1(nullptr) {}

void VemoTessObjMakeVertex::Exec(const VemoElmObjSrcTess_Object& src,
                                 const VemoTessObjInfo0_Object& info0,
                                 VemoTessObjInfo1_Object& info1) {
  // Stored before sizing because the PreProc methods and IsQualifying read m_Src and m_Info0.
  m_Src = &src;
  m_Info0 = &info0;
  m_Info1 = &info1;
  {
    // normals gets one count per vertex (its sector count) and mids one count per qualifying edge;
    // together they give the layout of info1.
    VemoElmObjCountInfo normals, mids;
    PreProc1NormalConnect(normals);
    PreProc1NormalMid(mids);
    // ExecVertex and ExecEdge write into the records laid out here, so this reset has to come
    // before them.
    info1.Reset(&src, src.Vertex.NumVertex(), normals.Get(), mids.Num(), mids.Get());
  }
  ExecVertex();
  ExecEdge();
}

// ---------------------------------------------------------------------------------------------
// Sizing

bool VemoTessObjMakeVertex::IsQualifying(unsigned long e) const {
  const VemoTessObjInfo0_EdgeOne& one = m_Info0->Edge[e];
  // This one predicate drives PreProc0, PreProc1NormalMid and ExecEdge, so the running index r
  // means the same extended edge in all three.
  return one.EdgeType == VemoElmObjInfo_EdgeKind::Ext && one.TessLevel % 2 == 0;
}

unsigned long VemoTessObjMakeVertex::PreProc0() const {
  unsigned long n = 0;
  for (unsigned long e = 0; e < m_Src->Edge.NumEdge(); ++e) {
    if (IsQualifying(e)) ++n;
  }
  return n;
}

void VemoTessObjMakeVertex::PreProc1NormalConnect(VemoElmObjCountInfo& normals) const {
  const unsigned long n = m_Src->Vertex.NumVertex();
  normals.Reset(n);
  for (unsigned long v = 0; v < n; ++v) normals[v] = NumSector(*m_Src, v);
}

void VemoTessObjMakeVertex::PreProc1NormalMid(VemoElmObjCountInfo& mids) const {
  mids.Reset(PreProc0());
  // r counts only qualifying edges, in edge order, matching the order ExecEdge walks them.
  unsigned long r = 0;
  for (unsigned long e = 0; e < m_Src->Edge.NumEdge(); ++e) {
    if (IsQualifying(e)) mids[r++] = VemoTessObjInfo1_ExtEdge::NumMidNormal(*m_Src, e);
  }
}

bool VemoTessObjMakeVertex::IsClosedFan(const VemoElmObjSrcTess_VertexOne& one) {
  // A ring is closed when its last connection has a surface. An empty ring counts as open.
  return one.NumConnect > 0 && one.Connect[one.NumConnect - 1].SurfaceNo != gVemoNoElement;
}

bool VemoTessObjMakeVertex::IsCreaseConnect(unsigned long v, unsigned short k) const {
  return !m_Src->Edge[m_Src->Vertex[v].Connect[k].EdgeNo].IsSmooth;
}

unsigned short VemoTessObjMakeVertex::NumSector(const VemoElmObjSrcTess_Object& src,
                                                unsigned long v) {
  const VemoElmObjSrcTess_VertexOne& one = src.Vertex[v];
  const unsigned short n = one.NumConnect;
  unsigned short creases = 0;
  for (unsigned short k = 0; k < n; ++k) {
    if (!src.Edge[one.Connect[k].EdgeNo].IsSmooth) ++creases;
  }
  // Example: a closed ring of 4 with creases at connections 0 and 2 gives 2 sectors. An open ring
  // of 5 with creases at 0, 2 and 4 checks only k = 1..3, finds one inner crease, and gives 2
  // sectors.
  if (creases <= 1) return 1;
  if (IsClosedFan(one)) return creases;
  unsigned short inner = 0;
  for (unsigned short k = 1; k + 1 < n; ++k) {
    if (!src.Edge[one.Connect[k].EdgeNo].IsSmooth) ++inner;
  }
  return static_cast<unsigned short>(inner + 1);
}

// ---------------------------------------------------------------------------------------------
// Sectors

void VemoTessObjMakeVertex::ExecVertex() {
  for (unsigned long v = 0; v < m_Src->Vertex.NumVertex(); ++v) {
    ExecVertex_Start(v);
    ExecVertex_Radial(v);
    ExecVertex_Normal(v);
  }
}

// A closed fan with more than one crease starts at its first crease connection; every other
// fan at connection 0 (an open fan's first connection is its boundary edge).
void VemoTessObjMakeVertex::ExecVertex_Start(unsigned long v) {
  const VemoElmObjSrcTess_VertexOne& one = m_Src->Vertex[v];
  VemoTessObjInfo1_VertexOne& out = m_Info1->Vertex[v];
  out.StartConnect = 0;
  // A single sector, or an open fan, keeps StartConnect 0. For an open fan this means the walk
  // never wraps past its surface-less last connection.
  if (!IsClosedFan(one) || out.NumNormal <= 1) return;
  for (unsigned short k = 0; k < one.NumConnect; ++k) {
    if (IsCreaseConnect(v, k)) {
      out.StartConnect = k;
      return;
    }
  }
}

// Every crease edge after the start begins a new sector; the surface that follows a connection
// belongs to that connection's sector. An open fan's closing connection has no surface and is
// never counted.
void VemoTessObjMakeVertex::ExecVertex_Radial(unsigned long v) {
  const VemoElmObjSrcTess_VertexOne& one = m_Src->Vertex[v];
  VemoTessObjInfo1_VertexOne& out = m_Info1->Vertex[v];
  const unsigned short n = one.NumConnect;
  const bool closed = IsClosedFan(one);
  // An open fan of n connections has n - 1 surfaces. An empty ring has none.
  const unsigned short numFace = closed ? n : (n == 0 ? 0 : n - 1);
  for (unsigned short k = 0; k < out.NumNormal; ++k) out.Normal[k].NumSurface = 0;
  if (out.NumNormal == 1) {
    out.Normal[0].NumSurface = numFace;
    return;
  }
  unsigned short sector = 0;
  for (unsigned short step = 0; step < numFace; ++step) {
    // Example: a closed ring with n = 4, start 1 and creases at 1 and 3 visits d = 1, 2 (sector 0)
    // and then d = 3, 0 (sector 1), giving two surfaces each.
    const unsigned short d = static_cast<unsigned short>((out.StartConnect + step) % n);
    // The crease at step 0 is the one that opens sector 0, so it must not advance the sector.
    if (step > 0 && IsCreaseConnect(v, d)) ++sector;
    ++out.Normal[sector].NumSurface;
  }
}

// The unweighted, normalised sum of the corner normals of each sector's surfaces.
void VemoTessObjMakeVertex::ExecVertex_Normal(unsigned long v) {
  const VemoElmObjSrcTess_VertexOne& one = m_Src->Vertex[v];
  VemoTessObjInfo1_VertexOne& out = m_Info1->Vertex[v];
  const unsigned short n = one.NumConnect;
  unsigned short a = out.StartConnect;
  for (unsigned short j = 0; j < out.NumNormal; ++j) {
    VemoVec3 sum = kZero;
    for (unsigned short k = 0; k < out.Normal[j].NumSurface; ++k) {
      // The surfaces are visited in the same order and from the same start as in
      // ExecVertex_Radial, so each sector sums exactly the surfaces that were counted for it.
      const VemoElmObjSrcTess_Connect& c = one.Connect[(a + k) % n];
      sum += m_Info0->Surface[c.SurfaceNo].CornerNormal[c.UnitNo];
    }
    unsigned char status;
    out.Normal[j].Normal = sum.Normalize(status);
    if (status != 0) out.Normal[j].Normal = SectorFacing(v, a, out.Normal[j].NumSurface);
    // Moves a to the first connection of the next sector. The guard keeps the modulo from dividing
    // by zero on an empty ring.
    if (n != 0) a = static_cast<unsigned short>((a + out.Normal[j].NumSurface) % n);
  }
}

// Where the corner normals of a sector cancel (or are all zero), the sector takes the side its
// surfaces face: the normalised sum of their facings, zero where they span no area.
VemoVec3 VemoTessObjMakeVertex::SectorFacing(unsigned long v, unsigned short first,
                                             unsigned short count) const {
  const VemoElmObjSrcTess_VertexOne& one = m_Src->Vertex[v];
  VemoVec3 sum = kZero;
  for (unsigned short k = 0; k < count; ++k) {
    // count is positive only when the ring has connections, so this modulo never divides by zero.
    const unsigned long s = one.Connect[(first + k) % one.NumConnect].SurfaceNo;
    sum += VemoTessObjMakeEdge::SurfaceFacing(*m_Src, s);
  }
  unsigned char status;
  return sum.Normalize(status);
}

// ---------------------------------------------------------------------------------------------
// Mid normals

void VemoTessObjMakeVertex::ExecEdge() {
  // With no qualifying edges there is nothing to fill, and the surface table below is never
  // allocated.
  if (m_Info1->ExtEdge.NumExtEdge() == 0) return;
  const unsigned long numSurface = m_Src->Surface.NumSurface();
  // Maps each surface to its index among the non-standard surfaces in surface order, or to
  // gVemoNoElement. Example: Standard, pair, Standard, pair gives none, 0, none, 1.
  boost::scoped_array<unsigned long> nonStdNo(numSurface == 0 ? nullptr
                                                              : new unsigned long[numSurface]);
  unsigned long next = 0;
  for (unsigned long s = 0; s < numSurface; ++s) {
    nonStdNo[s] = m_Src->Surface[s].SurfaceType == VemoElmObjInfo_SurfaceKind::Standard
                      ? gVemoNoElement
                      : next++;
  }

  unsigned long r = 0;
  for (unsigned long e = 0; e < m_Src->Edge.NumEdge(); ++e) {
    if (!IsQualifying(e)) continue;
    const VemoElmObjSrcTess_EdgeOne& se = m_Src->Edge[e];
    bool split[2];
    for (unsigned char s = 0; s < 2; ++s) {
      // Records whether the surface on side s gives this edge a mid normal.
      split[s] = VemoTessObjInfo1_ExtEdge::NumMidNormal_Enable(*m_Src, se.Side[s].SurfaceNo,
                                                               se.Side[s].UnitNo);
    }
    VemoTessObjInfo1_ExtEdgeOne& out = m_Info1->ExtEdge[r];
    if (split[0] && split[1]) {
      const VemoVec3 mid0 = ExecEdgeMain(e, 0, nonStdNo.get());
      const VemoVec3 mid1 = ExecEdgeMain(e, 1, nonStdNo.get());
      // Two mid normals were sized for this edge, so both are kept. Otherwise the two are merged
      // into their mean direction.
      if (out.NumMidNormal == 2)
        ExecEdge_Crease(r, mid0, mid1);
      else
        ExecEdge_Smooth(r, mid0, mid1);
    } else {
      // When only one side splits, that side supplies the normal. When neither does, side 0 is
      // asked, which can return kZero.
      out.MidNormal[0] = ExecEdgeMain(e, split[1] ? 1 : 0, nonStdNo.get());
    }
    ++r;
  }
}

void VemoTessObjMakeVertex::ExecEdge_Smooth(unsigned long r, const VemoVec3& mid0,
                                            const VemoVec3& mid1) {
  unsigned char status;
  m_Info1->ExtEdge[r].MidNormal[0] = (mid0 + mid1).Normalize(status);
}

void VemoTessObjMakeVertex::ExecEdge_Crease(unsigned long r, const VemoVec3& mid0,
                                            const VemoVec3& mid1) {
  m_Info1->ExtEdge[r].MidNormal[0] = mid0;
  m_Info1->ExtEdge[r].MidNormal[1] = mid1;
}

// The mid normal that the surface at the given edge side made for the edge; the zero vector
// when that surface has no split line on this side.
VemoVec3 VemoTessObjMakeVertex::ExecEdgeMain(unsigned long e, unsigned char side,
                                             const unsigned long* nonStdNo) const {
  const VemoTopoN_EdgeSide& es = m_Src->Edge[e].Side[side];
  // A boundary side, or a Standard surface, has no split line and so contributes kZero.
  if (es.SurfaceNo == gVemoNoElement || nonStdNo[es.SurfaceNo] == gVemoNoElement) return kZero;
  const VemoTessObjInfo0_NonStdSurfaceAxis* axis =
      m_Info0->NonStdSurface[nonStdNo[es.SurfaceNo]].Axis;
  const unsigned short u = es.UnitNo;
  const VemoElmObjSrcTess_SurfaceOne& one = m_Src->Surface[es.SurfaceNo];
  // Picks which of the surface's axis lines this unit lies on. SplitCurveEnd below then picks that
  // line's end facing this edge.
  const unsigned char curve = VemoElmObjSideRule::SplitCurve(one.SurfaceType, u);
  // Also returns kZero when the unit number is beyond the surface's corners, so the axis is never
  // indexed for such a unit.
  if (curve == gVemoNoByte || u >= one.NumSurfaceVertex) return kZero;
  return axis[curve].MidNormal[VemoElmObjSideRule::SplitCurveEnd(one.SurfaceType, u)];
}
