// Inner edges and origins of n-gons in the face stage.
#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_NonStdSurfacePos.h"
#include "foundation/VemoVecOp.h"
#include "tessellation/VemoTessObjGenFaceEdge.h"
#include "tessellation/VemoTessObjGenFaceShape.h"
#include "tessellation/VemoTessObjMakeEdge.h"

namespace {

const VemoVec3 kZero(0.0, 0.0, 0.0);

// The unit normal across a split line at one of its entries.
VemoVec3 LineNormal(const VemoTessObjInfo0_NonStdSurfaceTanCross& tc) {
  unsigned char status;
  return VemoVecOp::UnitCross(tc.Tan, tc.Cross, status);
}

// Whether surface s has split lines of its own to read: an n-gon that the face stage generates.
bool HasLines(const VemoElmObjSrcTess_SurfaceOne& one) {
  return one.SurfaceType == VemoElmObjInfo_SurfaceKind::NPolygon &&
         VemoTessObjGenFaceShape::IsGenerated(one);
}

}  // namespace

// Inner edge k of an n-gon of even level from 4 is split line k without its end points.
void VemoTessObjGenFaceEdge::ExecInner() {
  unsigned long r = 0;
  for (unsigned long s = 0; s < m_Src->Surface.NumSurface(); ++s) {
    const VemoElmObjSrcTess_SurfaceOne& one = m_Src->Surface[s];
    const unsigned long row = r;
    if (one.SurfaceType != VemoElmObjInfo_SurfaceKind::Standard) ++r;
    VemoElmObjDstTess_SurfaceOne& out = m_Dst->Surface[s];
    if (out.InnerEdge == nullptr) continue;
    const bool lines = HasLines(one);
    for (unsigned short k = 0; k < out.NumInnerEdge; ++k) {
      VemoElmObjDstTess_SurfaceInnerEdge& edge = out.InnerEdge[k];
      for (unsigned short j = 0; j < edge.NumPos; ++j) {
        if (lines) {
          const VemoTessObjInfo0_NonStdSurfaceOne& ns = m_Info0->NonStdSurface[row];
          edge.Pos[j].Pos = ns.AxisPos[k][j];
          edge.Pos[j].Normal = LineNormal(ns.AxisTanCross[k][j + 1]);
        } else {
          edge.Pos[j].Pos = edge.Pos[j].Normal = kZero;
        }
      }
    }
  }
}

// The origin is the n-gon's centre; its normal the normalised sum of the lines' unit normals at
// the centre, or where they cancel the side the n-gon faces.
void VemoTessObjGenFaceEdge::ExecOrg() {
  unsigned long r = 0;
  for (unsigned long s = 0; s < m_Src->Surface.NumSurface(); ++s) {
    const VemoElmObjSrcTess_SurfaceOne& one = m_Src->Surface[s];
    const unsigned long row = r;
    if (one.SurfaceType != VemoElmObjInfo_SurfaceKind::Standard) ++r;
    VemoElmObjDstTess_SurfacePosNormal* org = m_Dst->Surface[s].Org;
    if (org == nullptr) continue;
    org->Pos = org->Normal = kZero;
    if (!HasLines(one)) continue;
    const unsigned short n = one.NumSurfaceVertex;
    org->Pos = m_Src->NonStdSurface[row].Pos[VemoElmObjInfo_NonStdSurfacePos::NPoly_Origin(n)];
    VemoVec3 sum = kZero;
    for (unsigned short k = 0; k < n; ++k) {
      sum += LineNormal(m_Info0->NonStdSurface[row].AxisTanCross[k][0]);
    }
    unsigned char status;
    org->Normal = sum.Normalize(status);
    if (status != 0) org->Normal = VemoTessObjMakeEdge::SurfaceFacing(*m_Src, s);
  }
}
