// VemoLastObjConvShare: the last conversion, from the tessellated result to the shared-vertex
// triangle mesh the client reads, with the optional IsNextVertex table.
#pragma once

#include <algorithm>

#include "conversion/VemoLastObjConvShareFacing.h"
#include "conversion/VemoLastObjConvShareSurface.h"
#include "elements/VemoElmObjDstIdxFaceShare_Object.h"
#include "elements/VemoElmObjDstTess_Object.h"
#include "foundation/VemoExport.h"

// Holds pointers to the objects of the running call (and to the output's triangle rows and
// table), three counters and the facing step with its lists for one call; it owns no result,
// and copying is refused so that no copy outlives a call by accident.
class ORVALT_SDK_API VemoLastObjConvShare {
 public:
  VemoLastObjConvShare();
  VemoLastObjConvShare(const VemoLastObjConvShare&) = delete;
  VemoLastObjConvShare& operator=(const VemoLastObjConvShare&) = delete;

  // Resets dst and writes it whole from src: one output vertex per normal number of src (its
  // position and normal), the fans around the origins of odd-level n-gons, the strips between
  // their sub-quads, and every grid cell as two triangles split through the corner nearest its
  // centroid; with isNextVertex, also the table that names, for every side point next to a
  // patch corner, that corner's vertex. Last, in thin faces beside creased vertices, a normal
  // that faces against its triangles takes theirs (VemoLastObjConvShareFacing). src is only read
  // and must come from Tessellate.
  void Exec(const VemoElmObjDstTess_Object& src, bool isNextVertex,
            VemoElmObjDstIdxFaceShare_Object& dst);

 private:
  using Surface = VemoLastObjConvShareSurface;
  using Point = Surface::Point;
  using Side = Surface::Side;

  // Counts.
  void PreProc0TriSurface();
  void PreProc0RectSurface();
  // Sizes dst: vertex count, block starts, the table switch and the triangles.
  void PreProc1(bool isNextVertex);

  // Vertex table.
  void ExecVertex_OnVertex();
  void ExecVertex_OnEdge();
  // The points of the grids of one surface.
  void ExecVertex_OnSurface_InnerTess(const Surface& x);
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
  void FanPoints(const Surface& x, unsigned short k, Point* q) const;
  bool IsFoldedFan(const Surface& x, unsigned short k) const;

  // The cells between the points of one grid, in the face order u outer, v inner, written
  // while the grid is read row by row as it is stored.
  void ExecGridCells(const VemoElmObjDstTess_SurfaceInnerTess& grid, unsigned long& face);

  // Writes the cell (a, b, c, d), corners counter-clockwise from bottom left, as two triangles
  // split along the diagonal through the corner nearest the centroid; face advances by 2.
  void ExecRectSurfaceMain_AllTri(const Point& a, const Point& b, const Point& c, const Point& d,
                                  unsigned long& face) {
    WriteCell(a.No, b.No, c.No, d.No, IsSplitBD(*a.Pos, *b.Pos, *c.Pos, *d.Pos), TriNo(face));
    face += 2;
  }
  void Cell(const Point& a, const Point& b, const Point& c, const Point& d, unsigned long& face) {
    ExecRectSurfaceMain_AllTri(a, b, c, d, face);
  }
  // A cell with patch corners among its corners. Both edges of a corner where only two faces
  // meet lie between the same two surfaces, so the triangle of the corner and its two
  // neighbours would come out of both of them, once in each orientation (and it is a sliver
  // where the corner lies on the line of its edges). Such a corner, cell corner pin (0 to 3, a
  // to d), takes the diagonal through it; with kNoPin the cell splits as any other.
  void CornerCell(const Point& a, const Point& b, const Point& c, const Point& d, unsigned char pin,
                  unsigned long& face) {
    if (pin == kNoPin) {
      Cell(a, b, c, d, face);
      return;
    }
    WriteCell(a.No, b.No, c.No, d.No, pin % 2 == 1, TriNo(face));
    face += 2;
  }
  // at when patch corner k of x is one where only two faces meet, else kNoPin; the smaller of
  // two pins is the corner that comes first in the cell.
  static unsigned char Pin(const Surface& x, unsigned short k, unsigned char at) {
    return x.IsTwoFaceCorner(k) ? at : kNoPin;
  }
  static constexpr unsigned char kNoPin = 0xFF;
  // Whether a cell with these corner positions splits along b-d (else along a-c). SplitBD tells
  // the same from at(k, i), component i of corner k, as 1.0 or 0.0: a double, so that a row of
  // cells can be split in vector lanes.
  static inline bool IsSplitBD(const VemoVec3& pa, const VemoVec3& pb, const VemoVec3& pc,
                               const VemoVec3& pd);
  template <class At>
  static inline double SplitBD(const At& at);
  // The two triangles of a cell, turned by one corner when split along b-d, at t[0..5].
  static void WriteCell(unsigned long a, unsigned long b, unsigned long c, unsigned long d,
                        bool splitBD, unsigned long* const t) {
    const unsigned long t0 = splitBD ? b : a, t1 = splitBD ? c : b, t2 = splitBD ? d : c;
    const unsigned long t3 = splitBD ? a : d;
    t[0] = t0;
    t[1] = t1;
    t[2] = t2;
    t[3] = t2;
    t[4] = t3;
    t[5] = t0;
  }
  // The vertex numbers of triangle face, and the triangle (a, b, c) written there.
  unsigned long* TriNo(unsigned long face) const { return m_Tri + 3 * face; }
  void Tri(const Point& a, const Point& b, const Point& c, unsigned long face) const {
    unsigned long* const no = TriNo(face);
    no[0] = a.No;
    no[1] = b.No;
    no[2] = c.No;
  }
  // Sets the IsNextVertex entry of side point p to the corner vertex v, when the table exists.
  void SetNext(const Point& p, unsigned long v) const {
    if (m_Table != nullptr) m_Table[p.No] = v;
  }

  const VemoElmObjDstTess_Object* m_Src;
  VemoElmObjDstIdxFaceShare_Object* m_Dst;
  unsigned long m_NumVertex;            // the result's NumNormalNo
  unsigned long m_NumTriFace;           // fan triangles
  unsigned long m_NumRectCell;          // cells, two triangles each
  unsigned long* m_Tri;                 // the output's vertex numbers, three per triangle
  unsigned long* m_Table;               // the output's IsNextVertex table, or null
  VemoLastObjConvShareFacing m_Facing;  // the surface of every run of triangles, and the turn
};

// The centroid and the distances are summed in a fixed order, so a cell splits the same way on
// every run and whichever way its corners are read. The first corner of the smallest distance
// wins; b or d takes the b-d diagonal. On flat, even grids the distances differ only by
// rounding, so the choice is made without branches.
template <class At>
inline double VemoLastObjConvShare::SplitBD(const At& at) {
  double m[3];
  for (unsigned char i = 0; i < 3; ++i) {
    m[i] = ((((0.0 + at(0, i)) + at(1, i)) + at(2, i)) + at(3, i)) * 0.25;
  }
  double dist[4];
  for (unsigned char k = 0; k < 4; ++k) {
    const double dx = at(k, 0) - m[0], dy = at(k, 1) - m[1], dz = at(k, 2) - m[2];
    dist[k] = dx * dx + dy * dy + dz * dz;
  }
  // b, c and d each replace the nearest so far when strictly nearer; the split is b-d when the
  // last to do so is b or d.
  const double best = std::min(dist[0], dist[1]);
  const double byB = dist[1] < dist[0] ? 1.0 : 0.0;
  const double byBOrC = dist[2] < best ? 0.0 : byB;
  return dist[3] < std::min(best, dist[2]) ? 1.0 : byBOrC;
}

inline bool VemoLastObjConvShare::IsSplitBD(const VemoVec3& pa, const VemoVec3& pb,
                                            const VemoVec3& pc, const VemoVec3& pd) {
  const VemoVec3* const p[4] = {&pa, &pb, &pc, &pd};
  return SplitBD([&p](unsigned char k, unsigned char i) { return (*p[k])[i]; }) != 0.0;
}
