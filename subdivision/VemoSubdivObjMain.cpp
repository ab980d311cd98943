// The subdivision driver: subdivision half, patch half and the copies between networks.
#include "subdivision/VemoSubdivObjMain.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "elements/VemoElmObjInfo_EdgeOuter.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_SurfaceInner.h"
#include "foundation/VemoBezier.h"
#include "foundation/VemoExactMath.h"
#include "foundation/VemoTessUtil.h"
#include "foundation/VemoVecOp.h"
#include "subdivision/VemoSubdivObjConvLimit.h"
#include "subdivision/VemoSubdivObjConvTopo.h"
#include "subdivision/VemoSubdivObjFirst.h"
#include "subdivision/VemoSubdivObjInfo0.h"
#include "subdivision/VemoSubdivObjLocal3.h"
#include "subdivision/VemoSubdivObjMakeEdge.h"
#include "subdivision/VemoSubdivObjMakeInner.h"
#include "subdivision/VemoSubdivObjMakeNPolyEdge.h"
#include "subdivision/VemoSubdivObjMakePairEdge.h"
#include "subdivision/VemoSubdivObjRegular.h"
#include "subdivision/VemoSubdivObjStep.h"
#include "subdivision/VemoSubdivObjTmp.h"

using Outer = VemoElmObjInfo_EdgeOuter;
using Inner = VemoElmObjInfo_SurfaceInner;

void VemoSubdivObjMain::Exec(const VemoElmObjSrcGen_Object& src, VemoTopoN_Object& a,
                             VemoTopoN_Object& b, VemoSubdiv2GenObjInfo_Object& net) const {
  VemoSubdivObjWork work;
  Exec(src, a, b, net, work);
}

void VemoSubdivObjMain::Exec(const VemoElmObjSrcGen_Object& src, VemoTopoN_Object& a,
                             VemoTopoN_Object& b, VemoSubdiv2GenObjInfo_Object& net,
                             VemoSubdivObjWork& work) const {
  MakeSubdiv(src, a, work.Limit, work);
  MakePatch(a, b, work.Limit, net, work);
}

void VemoSubdivObjMain::MakeSubdiv(const VemoElmObjSrcGen_Object& src, VemoTopoN_Object& a,
                                   VemoSubdivObjInfo1_Object& info) const {
  VemoSubdivObjWork work;
  MakeSubdiv(src, a, info, work);
}

// The part of level 3 is cut from level 2 before level 2 takes its limits. Level 2 and the
// temporary mesh take their limits from the points of their next levels formed on the fly, so
// neither level 3 nor the subdivided temporary mesh is built. `a` takes the cage level's
// topology over rather than a copy of it (the cage is sized again on the next run), so the
// cubic marks read it from a.
void VemoSubdivObjMain::MakeSubdiv(const VemoElmObjSrcGen_Object& src, VemoTopoN_Object& a,
                                   VemoSubdivObjInfo1_Object& info, VemoSubdivObjWork& work) const {
  const VemoSubdivObjFirst first;
  const VemoSubdivObjStep step;
  work.Origin = LocalOrigin(src);
  first.PreProc(src, work.Cage);
  MoveBy(-work.Origin, work.Cage.Topo);
  step.Exec(work.Cage, work.Level1, 0, work.Rows);
  step.Exec(work.Level1, work.Level2, 1, work.Rows);
  VemoSubdivObjLocal3().Exec(work.Cage, work.Level2, work.Near3, work.Local3);
  VemoSubdivObjTmp().Exec(work.Cage, work.Near3, work.Tmp, work.Local3.Rows);

  const VemoSubdivObjConvLimit limit;
  limit.ExecNext(work.Level2, work.Next);
  limit.ExecNext(work.Tmp, work.Next);
  limit.PostProcTake(src, work.Cage, work.Level2, work.Tmp, a, info);
  MarkCubic(a, info);
}

void VemoSubdivObjMain::MarkCubic(const VemoTopoN_Object& cage, VemoSubdivObjInfo1_Object& info) {
  info.IsCubicEdge.assign(cage.Edge.NumEdge(), 0);
  for (unsigned long e = 0; e < cage.Edge.NumEdge(); ++e)
    info.IsCubicEdge[e] = !VemoSubdivObjRegular::IsCubicEdge(cage, e) ? 0
                          : cage.Edge[e].IsSmooth                     ? 1
                                                                      : 2;
  // Every vertex is a corner of several quads: its test is done once.
  std::vector<unsigned char> isRegularCorner(cage.Vertex.NumVertex());
  VemoSubdivObjRegular::RegularCorners(cage, isRegularCorner.data());
  info.IsCubicSurface.assign(cage.Surface.NumSurface(), 0);
  for (unsigned long s = 0; s < cage.Surface.NumSurface(); ++s)
    info.IsCubicSurface[s] = VemoSubdivObjRegular::IsCubicSurface(
                                 cage.Surface[s], info.IsCubicEdge.data(), isRegularCorner.data())
                                 ? 1
                                 : 0;
}

void VemoSubdivObjMain::MakePatch(VemoTopoN_Object& a, VemoTopoN_Object& b,
                                  VemoSubdivObjInfo1_Object& info,
                                  VemoSubdiv2GenObjInfo_Object& net,
                                  VemoSubdivObjWork& work) const {
  VemoSubdiv2GenObjInfo_Object& patch = work.Net;
  patch.Reset(&a);
  VemoSubdivObjMakeEdge().Exec(info, work.Rebuilt, patch);

  const unsigned long numEdge = a.Edge.NumEdge();
  work.NumPnt4.Reset(numEdge);
  work.NumPnt3.Reset(numEdge);
  TmpMakePatchParam(patch, work.NumPnt4.Data(), work.NumPnt3.Data());
  TmpMakePatch& samples = work.Samples;
  samples.Reset(numEdge, work.NumPnt4.Data(), work.NumPnt3.Data());
  GenTmpMakePatch(samples, patch);

  // The radial curves of n-gons, then the middle curves of pairs, then the inner data of every
  // surface.
  VemoSubdivObjMakeNPolyEdge().Exec(info, samples, patch);
  VemoSubdivObjMakePairEdge().Exec(info, samples, patch);
  VemoSubdivObjMakeInner().Exec(info, samples, patch);
  MoveBy(work.Origin, a);
  Correct(patch, b, work.Origin, net);
}

// The bounding box's centre rounded to a multiple of a power of two at least four times the
// box's size: zero for a cage near the world origin (its run is the plain one), and a point
// whose difference to every cage position is exact or nearly so for a cage far from it.
VemoVec3 VemoSubdivObjMain::LocalOrigin(const VemoElmObjSrcGen_Object& src) {
  const unsigned long n = src.Vertex.NumVertex();
  VemoVec3 origin(0.0, 0.0, 0.0);
  if (n == 0) return origin;
  VemoVec3 lo = src.Vertex[0].Pos;
  VemoVec3 hi = lo;
  for (unsigned long v = 1; v < n; ++v) {
    const VemoVec3& p = src.Vertex[v].Pos;
    for (unsigned char c = 0; c < 3; ++c) {
      lo[c] = std::min(lo[c], p[c]);
      hi[c] = std::max(hi[c], p[c]);
    }
  }
  double size = 0.0;
  for (unsigned char c = 0; c < 3; ++c) size = std::max(size, hi[c] - lo[c]);
  if (!(size > 0.0) || !std::isfinite(size)) return origin;
  const double grid = std::ldexp(1.0, VemoExactMath::Ilogb(size) + 3);
  for (unsigned char c = 0; c < 3; ++c) {
    const double centre = 0.5 * lo[c] + 0.5 * hi[c];
    origin[c] = grid * std::nearbyint(centre / grid);
  }
  return origin;
}

void VemoSubdivObjMain::MoveBy(const VemoVec3& by, VemoTopoN_Object& topo) {
  if (VemoVecOp::IsZero(by)) return;
  for (unsigned long v = 0; v < topo.Vertex.NumVertex(); ++v) {
    topo.Vertex[v].Pos += by;
    topo.Vertex[v].CagePos += by;
  }
}

void VemoSubdivObjMain::TmpMakePatchParam(const VemoSubdiv2GenObjInfo_Object& net,
                                          unsigned short* const numPnt4,
                                          unsigned short* const numPnt3) const {
  const VemoTopoN_Edge& edges = net.Topo->Edge;
  for (unsigned long e = 0; e < edges.NumEdge(); ++e) {
    const bool isStd = edges[e].EdgeType == VemoElmObjInfo_EdgeKind::Std;
    numPnt4[e] = isStd ? 3 : 7;
    numPnt3[e] = isStd ? 2 : 5;
  }
}

// The whole cubic of an extended edge comes back from its halves by doubling the legs of the
// de Casteljau split at 1/2.
void VemoSubdivObjMain::GenTmpMakePatch(TmpMakePatch& samples,
                                        const VemoSubdiv2GenObjInfo_Object& net) const {
  const VemoTessUtil_LineD3& table = gVemoTessUtil->LineD3;
  const VemoTopoN_Object& topo = *net.Topo;
  VemoBezier3Line3 curve;
  for (unsigned long e = 0; e < topo.Edge.NumEdge(); ++e) {
    const VemoTopoN_EdgeOne& edge = topo.Edge[e];
    const VemoVec3* outer = net.Geom.Edge[e].Outer;
    const VemoVec3& v0 = topo.Vertex[edge.Side[0].VertexNo].Pos;
    const VemoVec3& v1 = topo.Vertex[edge.Side[1].VertexNo].Pos;
    curve[0] = v0;
    curve[3] = v1;
    if (edge.EdgeType == VemoElmObjInfo_EdgeKind::Std) {
      curve[1] = outer[Outer::Std_Start_Pos()];
      curve[2] = outer[Outer::Std_End_Pos()];
    } else {
      curve[1] = v0 + VemoVecOp::Scale(outer[Outer::Ext_Start_Pos()] - v0, 2.0);
      curve[2] = v1 + VemoVecOp::Scale(outer[Outer::Ext_End_Pos()] - v1, 2.0);
    }
    const auto row4 = samples.EdgePnt4[e];
    const unsigned char n4 = static_cast<unsigned char>(row4.NumV() + 1);
    for (unsigned short k = 1; k < n4; ++k) {
      row4[k - 1] = table.Pos(curve, static_cast<unsigned char>(k), n4);
    }
    const auto row3 = samples.EdgePnt3[e];
    const unsigned char n3 = static_cast<unsigned char>(row3.NumV() + 1);
    for (unsigned short k = 1; k < n3; ++k) {
      row3[k - 1] = table.Pos(curve, static_cast<unsigned char>(k), n3);
    }
  }
}

void VemoSubdivObjMain::Correct(const VemoSubdiv2GenObjInfo_Object& source, VemoTopoN_Object& b,
                                const VemoVec3& origin,
                                VemoSubdiv2GenObjInfo_Object& target) const {
  VemoSubdivObjConvTopo().Exec(*source.Topo, b);
  target.Reset(&b);
  CopyGeom(source, target);
  ToClient(origin, target);
}

// Every point of the network (outer control points, the centre and origin slots of the inner
// data) moved by origin; the cross vectors stay as they are.
void VemoSubdivObjMain::ToClient(const VemoVec3& origin, VemoSubdiv2GenObjInfo_Object& net) {
  if (VemoVecOp::IsZero(origin)) return;
  const VemoTopoN_Object& topo = *net.Topo;
  for (unsigned long e = 0; e < topo.Edge.NumEdge(); ++e) {
    const unsigned short n = VemoSubdiv2GenObjInfo_Edge::NumOuter(topo.Edge[e].EdgeType);
    VemoVec3* outer = net.Geom.Edge[e].Outer;
    for (unsigned short k = 0; k < n; ++k) outer[k] += origin;
  }
  for (unsigned long s = 0; s < topo.Surface.NumSurface(); ++s) {
    const VemoTopoN_SurfaceOne& one = topo.Surface[s];
    VemoVec3* inner = net.Geom.Surface[s].Inner;
    const auto move = [&](unsigned char slot) { inner[slot] += origin; };
    switch (one.SurfaceType) {
      case VemoElmObjInfo_SurfaceKind::NPolygon: {
        const unsigned short n = one.NumSurfaceVertex;
        for (unsigned short i = 0; i < n; ++i) {
          move(Inner::NPoly_RimCenter_Pos(i, n));
          move(Inner::NPoly_RadMidIn_Pos(i, n));
        }
        move(Inner::NPoly_Origin_Pos(n));
        break;
      }
      case VemoElmObjInfo_SurfaceKind::PairNPolyU:
        move(Inner::PairU_BottomCenter_Pos());
        move(Inner::PairU_TopCenter_Pos());
        break;
      case VemoElmObjInfo_SurfaceKind::PairNPolyV:
        move(Inner::PairV_RightCenter_Pos());
        move(Inner::PairV_LeftCenter_Pos());
        break;
      case VemoElmObjInfo_SurfaceKind::PairNPolyUV:
        move(Inner::PairUV_U_BottomCenter_Pos());
        move(Inner::PairUV_U_TopCenter_Pos());
        move(Inner::PairUV_V_RightCenter_Pos());
        move(Inner::PairUV_V_LeftCenter_Pos());
        break;
      default:
        break;
    }
  }
}

void VemoSubdivObjMain::CopyGeom(const VemoSubdiv2GenObjInfo_Object& source,
                                 VemoSubdiv2GenObjInfo_Object& target) const {
  CopyGeom_Edge(source, target);
  CopyGeom_Surface(source, target);
}

void VemoSubdivObjMain::CopyGeom_Edge(const VemoSubdiv2GenObjInfo_Object& source,
                                      VemoSubdiv2GenObjInfo_Object& target) const {
  const VemoTopoN_Edge& edges = source.Topo->Edge;
  for (unsigned long e = 0; e < edges.NumEdge(); ++e) {
    const unsigned short n = VemoSubdiv2GenObjInfo_Edge::NumOuter(edges[e].EdgeType);
    const VemoVec3* from = source.Geom.Edge[e].Outer;
    std::copy(from, from + n, target.Geom.Edge[e].Outer);
  }
}

void VemoSubdivObjMain::CopyGeom_Surface(const VemoSubdiv2GenObjInfo_Object& source,
                                         VemoSubdiv2GenObjInfo_Object& target) const {
  const VemoTopoN_Surface& surfaces = source.Topo->Surface;
  for (unsigned long s = 0; s < surfaces.NumSurface(); ++s) {
    const unsigned short n = VemoSubdiv2GenObjInfo_Surface::NumInner(surfaces[s].SurfaceType,
                                                                     surfaces[s].NumSurfaceVertex);
    const VemoVec3* from = source.Geom.Surface[s].Inner;
    std::copy(from, from + n, target.Geom.Surface[s].Inner);
  }
}
