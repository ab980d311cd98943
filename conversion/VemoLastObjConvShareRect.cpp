// Last conversion: the cells of every surface's grid and, for four-sided surfaces, the ring of
// cells that joins the grid to the side points and corners.
//
// A four-sided grid has NU by NV points P[u][v]; side 0 runs along u at v = 0, side 1 along v
// at the right, side 2 back along u at the top and side 3 back along v at the left, so
// E_0[s] sits below u = s, E_1[s] right of v = s, E_2[s] above u = NU-1-s and E_3[s] left of
// v = NV-1-s. Corner cells also write the IsNextVertex entries of their two side points.
#include <algorithm>

#include "conversion/VemoLastObjConvShare.h"
#include "foundation/VemoConst.h"

// Surface by surface: its grid points into the vertex table, then its cells, which read the
// same grids again while they are still in cache.
void VemoLastObjConvShare::ExecRectSurface_InnerTess(unsigned long& face) {
  if (m_Table != nullptr) std::fill(m_Table, m_Table + m_NumVertex, gVemoNoElement);
  const VemoElmObjDstTess_Surface& surface = m_Src->Surface;
  for (unsigned long s = 0; s < surface.NumSurface(); ++s) {
    const Surface x(*m_Src, s);
    m_Facing.Begin(s, face);
    ExecVertex_OnSurface_InnerTess(x);
    if (x.IsNPoly()) {
      ExecRectSurface_InnerTess_NPoly(x, face);
    } else {
      ExecRectSurface_InnerTess_Rect(x, face);
    }
  }
}

namespace {
// The positions of one grid row, component by component (a row has at most 255 points).
struct TmpRow {
  double Pos[3][256];
  void Load(const VemoElmObjDstTess_SurfacePosNormal* p, unsigned long n) {
    for (unsigned long u = 0; u < n; ++u) {
      Pos[0][u] = p[u].Pos.X();
      Pos[1][u] = p[u].Pos.Y();
      Pos[2][u] = p[u].Pos.Z();
    }
  }
};
}  // namespace

// The cell (u, v) is face 2 (u (NV-1) + v) of the grid's block; walking v outer keeps the reads
// in the order the points are stored. Each row of cells is split in one pass over the positions
// of its two grid rows, laid out component by component.
void VemoLastObjConvShare::ExecGridCells(const VemoElmObjDstTess_SurfaceInnerTess& grid,
                                         unsigned long& face) {
  const unsigned long nu = grid.NumU;
  const unsigned long nv = grid.NumV;
  if (nu < 2 || nv < 2) return;
  const unsigned long stride = 6 * (nv - 1);  // vertex numbers from cell (u, v) to (u + 1, v)
  unsigned long* const first = TriNo(face);
  TmpRow row[2];
  double splitBD[256];
  row[0].Load(grid.Pos, nu);
  const VemoElmObjDstTess_SurfacePosNormal* lo = grid.Pos;
  for (unsigned long v = 0; v + 1 < nv; ++v, lo += nu) {
    const VemoElmObjDstTess_SurfacePosNormal* const hi = lo + nu;
    const TmpRow& rowLo = row[v & 1];
    TmpRow& rowHi = row[(v + 1) & 1];
    rowHi.Load(hi, nu);
    // Corners a, b at u and u + 1 of the lower row, c, d at u + 1 and u of the upper one.
    for (unsigned long u = 0; u + 1 < nu; ++u) {
      splitBD[u] = SplitBD([&rowLo, &rowHi, u](unsigned char k, unsigned char i) {
        return (k < 2 ? rowLo : rowHi).Pos[i][k == 1 || k == 2 ? u + 1 : u];
      });
    }
    unsigned long* t = first + 6 * v;
    for (unsigned long u = 0; u + 1 < nu; ++u, t += stride) {
      WriteCell(lo[u].NormalNo, lo[u + 1].NormalNo, hi[u + 1].NormalNo, hi[u].NormalNo,
                splitBD[u] != 0.0, t);
    }
  }
  face += 2 * (nu - 1) * (nv - 1);
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_Rect(const Surface& x, unsigned long& face) {
  const unsigned char nu = x.Grid(0).NumU;
  const unsigned char nv = x.Grid(0).NumV;
  if (nu == 0 && nv == 0) {
    ExecRectSurface_InnerTess_RectU0V0(x, face);
  } else if (nv == 0) {
    ExecRectSurface_InnerTess_RectUnV0(x, face);
  } else if (nu == 0) {
    ExecRectSurface_InnerTess_RectU0Vn(x, face);
  } else {
    ExecRectSurface_InnerTess_RectUnVn(x, face);
  }
}

// Levels (1, 1): the corners alone.
void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectU0V0(const Surface& x,
                                                              unsigned long& face) {
  const unsigned char pin =
      std::min(std::min(Pin(x, 0, 0), Pin(x, 1, 1)), std::min(Pin(x, 2, 2), Pin(x, 3, 3)));
  CornerCell(x.C(0), x.C(1), x.C(2), x.C(3), pin, face);
}

// Level 1 across v: one row of cells between sides 0 and 2.
void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectUnV0(const Surface& x,
                                                              unsigned long& face) {
  ExecRectSurface_InnerTess_RectUnV0_Edge(x, face);
  ExecRectSurface_InnerTess_RectUnV0_VertexLeft(x, face);
  ExecRectSurface_InnerTess_RectUnV0_VertexRight(x, face);
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectUnV0_Edge(const Surface& x,
                                                                   unsigned long& face) {
  const long nu = x.Grid(0).NumU;
  const Side e0 = x.E(0), e2 = x.E(2);
  for (long i = 0; i + 1 < nu; ++i) Cell(e0[i], e0[i + 1], e2[nu - 2 - i], e2[nu - 1 - i], face);
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectUnV0_VertexLeft(const Surface& x,
                                                                         unsigned long& face) {
  const long nu = x.Grid(0).NumU;
  const Point e00 = x.E(0)[0], e2n = x.E(2)[nu - 1];
  CornerCell(x.C(0), e00, e2n, x.C(3), std::min(Pin(x, 0, 0), Pin(x, 3, 3)), face);
  SetNext(e00, x.V(0));
  SetNext(e2n, x.V(3));
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectUnV0_VertexRight(const Surface& x,
                                                                          unsigned long& face) {
  const long nu = x.Grid(0).NumU;
  const Point e0n = x.E(0)[nu - 1], e20 = x.E(2)[0];
  CornerCell(e0n, x.C(1), x.C(2), e20, std::min(Pin(x, 1, 1), Pin(x, 2, 2)), face);
  SetNext(e0n, x.V(1));
  SetNext(e20, x.V(2));
}

// Level 1 along u: one column of cells between sides 3 and 1.
void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectU0Vn(const Surface& x,
                                                              unsigned long& face) {
  ExecRectSurface_InnerTess_RectU0Vn_Edge(x, face);
  ExecRectSurface_InnerTess_RectU0Vn_VertexBottom(x, face);
  ExecRectSurface_InnerTess_RectU0Vn_VertexTop(x, face);
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectU0Vn_Edge(const Surface& x,
                                                                   unsigned long& face) {
  const long nv = x.Grid(0).NumV;
  const Side e1 = x.E(1), e3 = x.E(3);
  for (long i = 0; i + 1 < nv; ++i) Cell(e3[nv - 1 - i], e1[i], e1[i + 1], e3[nv - 2 - i], face);
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectU0Vn_VertexBottom(const Surface& x,
                                                                           unsigned long& face) {
  const long nv = x.Grid(0).NumV;
  const Point e10 = x.E(1)[0], e3n = x.E(3)[nv - 1];
  CornerCell(x.C(0), x.C(1), e10, e3n, std::min(Pin(x, 0, 0), Pin(x, 1, 1)), face);
  SetNext(e10, x.V(1));
  SetNext(e3n, x.V(0));
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectU0Vn_VertexTop(const Surface& x,
                                                                        unsigned long& face) {
  const long nv = x.Grid(0).NumV;
  const Point e30 = x.E(3)[0], e1n = x.E(1)[nv - 1];
  CornerCell(e30, e1n, x.C(2), x.C(3), std::min(Pin(x, 2, 2), Pin(x, 3, 3)), face);
  SetNext(e30, x.V(3));
  SetNext(e1n, x.V(2));
}

// A grid inside: its own cells, the four strips to the sides, the four corner cells.
void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectUnVn(const Surface& x,
                                                              unsigned long& face) {
  ExecRectSurface_InnerTess_RectUnVn_In(x, face);
  ExecRectSurface_InnerTess_RectUnVn_U0(x, face);
  ExecRectSurface_InnerTess_RectUnVn_V0(x, face);
  ExecRectSurface_InnerTess_RectUnVn_U1(x, face);
  ExecRectSurface_InnerTess_RectUnVn_V1(x, face);
  ExecRectSurface_InnerTess_RectUnVn_00(x, face);
  ExecRectSurface_InnerTess_RectUnVn_01(x, face);
  ExecRectSurface_InnerTess_RectUnVn_10(x, face);
  ExecRectSurface_InnerTess_RectUnVn_11(x, face);
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectUnVn_In(const Surface& x,
                                                                 unsigned long& face) {
  ExecGridCells(x.Grid(0), face);
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectUnVn_U0(const Surface& x,
                                                                 unsigned long& face) {
  const unsigned short nu = x.Grid(0).NumU;
  const Side e0 = x.E(0);
  for (unsigned short i = 0; i + 1 < nu; ++i) {
    Cell(e0[i], e0[i + 1], x.P(0, i + 1, 0), x.P(0, i, 0), face);
  }
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectUnVn_V0(const Surface& x,
                                                                 unsigned long& face) {
  const unsigned short nv = x.Grid(0).NumV;
  const Side e3 = x.E(3);
  for (unsigned short j = 0; j + 1 < nv; ++j) {
    Cell(e3[nv - 1 - j], x.P(0, 0, j), x.P(0, 0, j + 1), e3[nv - 2 - j], face);
  }
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectUnVn_U1(const Surface& x,
                                                                 unsigned long& face) {
  const unsigned short nu = x.Grid(0).NumU;
  const unsigned short top = x.Grid(0).NumV - 1;
  const Side e2 = x.E(2);
  for (unsigned short i = 0; i + 1 < nu; ++i) {
    Cell(x.P(0, i, top), x.P(0, i + 1, top), e2[nu - 2 - i], e2[nu - 1 - i], face);
  }
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectUnVn_V1(const Surface& x,
                                                                 unsigned long& face) {
  const unsigned short right = x.Grid(0).NumU - 1;
  const unsigned short nv = x.Grid(0).NumV;
  const Side e1 = x.E(1);
  for (unsigned short j = 0; j + 1 < nv; ++j) {
    Cell(x.P(0, right, j), e1[j], e1[j + 1], x.P(0, right, j + 1), face);
  }
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectUnVn_00(const Surface& x,
                                                                 unsigned long& face) {
  const unsigned short nv = x.Grid(0).NumV;
  const Point e00 = x.E(0)[0], e3n = x.E(3)[nv - 1];
  CornerCell(x.C(0), e00, x.P(0, 0, 0), e3n, Pin(x, 0, 0), face);
  SetNext(e00, x.V(0));
  SetNext(e3n, x.V(0));
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectUnVn_01(const Surface& x,
                                                                 unsigned long& face) {
  const unsigned short nu = x.Grid(0).NumU;
  const Point e0n = x.E(0)[nu - 1], e10 = x.E(1)[0];
  CornerCell(e0n, x.C(1), e10, x.P(0, nu - 1, 0), Pin(x, 1, 1), face);
  SetNext(e0n, x.V(1));
  SetNext(e10, x.V(1));
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectUnVn_10(const Surface& x,
                                                                 unsigned long& face) {
  const unsigned short nu = x.Grid(0).NumU;
  const unsigned short nv = x.Grid(0).NumV;
  const Point e30 = x.E(3)[0], e2n = x.E(2)[nu - 1];
  CornerCell(e30, x.P(0, 0, nv - 1), e2n, x.C(3), Pin(x, 3, 3), face);
  SetNext(e30, x.V(3));
  SetNext(e2n, x.V(3));
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectUnVn_11(const Surface& x,
                                                                 unsigned long& face) {
  const unsigned short nu = x.Grid(0).NumU;
  const unsigned short nv = x.Grid(0).NumV;
  const Point e1n = x.E(1)[nv - 1], e20 = x.E(2)[0];
  CornerCell(x.P(0, nu - 1, nv - 1), e1n, x.C(2), e20, Pin(x, 2, 2), face);
  SetNext(e1n, x.V(2));
  SetNext(e20, x.V(2));
}
