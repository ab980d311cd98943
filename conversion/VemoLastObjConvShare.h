// VemoLastObjConvShare: the last conversion, from the tessellated result to the shared-vertex
// triangle mesh the client reads, with the optional IsNextVertex table.
#pragma once

#include "conversion/VemoLastObjConvShareSurface.h"
#include "elements/VemoElmObjDstIdxFaceShare_Object.h"
#include "elements/VemoElmObjDstTess_Object.h"
#include "foundation/VemoExport.h"

// Holds pointers to the objects of the running call and three counters; it owns nothing, and
// copying is refused so that no copy outlives a call by accident.
class ORVALT_SDK_API VemoLastObjConvShare {
 public:
  VemoLastObjConvShare();
  VemoLastObjConvShare(const VemoLastObjConvShare&) = delete;
  VemoLastObjConvShare& operator=(const VemoLastObjConvShare&) = delete;

  // Resets dst and writes it whole from src: one output vertex per normal number of src (its
  // position and normal), the fans around the origins of odd-level n-gons, the strips between
  // their sub-quads, and every grid cell as two triangles split through the corner nearest its
  // centroid; with isNextVertex, also the table that names, for every side point next to a
  // patch corner, that corner's vertex. src is only read and must come from Tessellate.
  void Exec(const VemoElmObjDstTess_Object& src, bool isNextVertex,
            VemoElmObjDstIdxFaceShare_Object& dst);

 private:
  using Surface = VemoLastObjConvShareSurface;

  // Counts.
  void PreProc0TriSurface();
  void PreProc0RectSurface();
  // Sizes dst: vertex count, block starts, the table switch and one triangle per face.
  void PreProc1(bool isNextVertex);

  // Vertex table.
  void ExecVertex_OnVertex();
  void ExecVertex_OnEdge();
  void ExecVertex_OnSurface_InnerTess();
  void ExecVertex_OnSurface_InnerEdge();
  void ExecVertex_OnSurface_Org();

  // Faces: fans from face 0, then strips and cells from the running face number.
  void ExecTriSurface();
  void ExecRectSurface_InnerEdge(unsigned long& face);
  void ExecRectSurface_InnerTess(unsigned long& face);

  // Four-sided grids, chosen by the grid counts.
  void ExecRectSurface_InnerTess_Rect(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_RectU0V0(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_RectUnV0(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_RectUnV0_Edge(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_RectUnV0_VertexLeft(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_RectUnV0_VertexRight(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_RectU0Vn(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_RectU0Vn_Edge(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_RectU0Vn_VertexBottom(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_RectU0Vn_VertexTop(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_RectUnVn(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_RectUnVn_In(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_RectUnVn_U0(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_RectUnVn_V0(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_RectUnVn_U1(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_RectUnVn_V1(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_RectUnVn_00(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_RectUnVn_01(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_RectUnVn_10(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_RectUnVn_11(const Surface& x, unsigned long& face);

  // N-gon grids; every piece runs over all sub-quads before the next begins.
  void ExecRectSurface_InnerTess_NPoly(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_NPolyOdd(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_NPolyEven(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_NPolyTwo(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_NPoly_In(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_NPoly_U0(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_NPoly_V0(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_NPoly_U1(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_NPoly_V1(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_NPoly_00(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_NPoly_01(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_NPoly_10(const Surface& x, unsigned long& face);
  void ExecRectSurface_InnerTess_NPoly_11(const Surface& x, unsigned long& face);
  // Odd-level n-gon centres: the points beside the origin across inner edge k, and whether the
  // fan triangle there folds back over the first strip cell.
  void FanPoints(const Surface& x, unsigned short k, unsigned long* q) const;
  bool IsFoldedFan(const Surface& x, unsigned short k) const;

  // Writes the cell (a, b, c, d), corners counter-clockwise from bottom left, as two triangles
  // split along the diagonal through the corner nearest the centroid; face advances by 2.
  // Inline below: every piece of every surface calls it once per cell.
  inline void ExecRectSurfaceMain_AllTri(unsigned long* const cell, unsigned long& face);
  void Cell(unsigned long a, unsigned long b, unsigned long c, unsigned long d,
            unsigned long& face) {
    unsigned long cell[4] = {a, b, c, d};
    ExecRectSurfaceMain_AllTri(cell, face);
  }
  void Tri(unsigned long a, unsigned long b, unsigned long c, unsigned long face) {
    unsigned long* const no = m_Dst->Surface[face].VertexNo;
    no[0] = a;
    no[1] = b;
    no[2] = c;
  }
  // Sets the IsNextVertex entry of side point p to the corner vertex v, when the table exists.
  void SetNext(unsigned long p, unsigned long v) {
    unsigned long* const table = m_Dst->Vertex.IsNextVertex();
    if (table != nullptr) table[p] = v;
  }

  const VemoElmObjDstTess_Object* m_Src;
  VemoElmObjDstIdxFaceShare_Object* m_Dst;
  unsigned long m_NumVertex;    // the result's NumNormalNo
  unsigned long m_NumTriFace;   // fan triangles
  unsigned long m_NumRectCell;  // cells, two triangles each
};

// The centroid and the distances are summed in a fixed order, so a cell splits the same way on
// every run. The first corner of the smallest distance wins; b or d takes the b-d diagonal,
// written as the cell turned by one corner. On flat, even grids the distances differ only by
// rounding, so the choice is made without branches.
inline void VemoLastObjConvShare::ExecRectSurfaceMain_AllTri(unsigned long* const cell,
                                                             unsigned long& face) {
  const VemoElmObjDstIdxFaceShare_Vertex& vertex = m_Dst->Vertex;
  const VemoVec3& pa = vertex[cell[0]].Pos;
  const VemoVec3& pb = vertex[cell[1]].Pos;
  const VemoVec3& pc = vertex[cell[2]].Pos;
  const VemoVec3& pd = vertex[cell[3]].Pos;
  VemoVec3 m(0.0, 0.0, 0.0);
  m += pa;
  m += pb;
  m += pc;
  m += pd;
  m *= 0.25;
  const double da = (pa - m).LengthSquared(), db = (pb - m).LengthSquared();
  const double dc = (pc - m).LengthSquared(), dd = (pd - m).LengthSquared();
  double best = da;
  unsigned int nearest = 0;
  nearest = db < best ? 1 : nearest;
  best = db < best ? db : best;
  nearest = dc < best ? 2 : nearest;
  best = dc < best ? dc : best;
  nearest = dd < best ? 3 : nearest;
  const unsigned int turn = nearest & 1;
  const unsigned long t0 = cell[turn], t1 = cell[turn + 1], t2 = cell[turn + 2];
  const unsigned long t3 = cell[(turn + 3) & 3];
  Tri(t0, t1, t2, face);
  Tri(t2, t3, t0, face + 1);
  face += 2;
}
