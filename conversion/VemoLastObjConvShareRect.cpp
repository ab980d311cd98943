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

void VemoLastObjConvShare::ExecRectSurface_InnerTess(unsigned long& face) {
  unsigned long* const table = m_Dst->Vertex.IsNextVertex();
  if (table != nullptr) std::fill(table, table + m_NumVertex, gVemoNoElement);
  const VemoElmObjDstTess_Surface& surface = m_Src->Surface;
  for (unsigned long s = 0; s < surface.NumSurface(); ++s) {
    const Surface x(*m_Src, s);
    if (x.IsNPoly()) {
      ExecRectSurface_InnerTess_NPoly(x, face);
    } else {
      ExecRectSurface_InnerTess_Rect(x, face);
    }
  }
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
  Cell(x.C(0), x.C(1), x.C(2), x.C(3), face);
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
  const unsigned short nu = x.Grid(0).NumU;
  for (unsigned short i = 0; i + 1 < nu; ++i) {
    Cell(x.E(0, i), x.E(0, i + 1), x.E(2, nu - 2 - i), x.E(2, nu - 1 - i), face);
  }
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectUnV0_VertexLeft(const Surface& x,
                                                                         unsigned long& face) {
  const unsigned short nu = x.Grid(0).NumU;
  Cell(x.C(0), x.E(0, 0), x.E(2, nu - 1), x.C(3), face);
  SetNext(x.E(0, 0), x.V(0));
  SetNext(x.E(2, nu - 1), x.V(3));
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectUnV0_VertexRight(const Surface& x,
                                                                          unsigned long& face) {
  const unsigned short nu = x.Grid(0).NumU;
  Cell(x.E(0, nu - 1), x.C(1), x.C(2), x.E(2, 0), face);
  SetNext(x.E(0, nu - 1), x.V(1));
  SetNext(x.E(2, 0), x.V(2));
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
  const unsigned short nv = x.Grid(0).NumV;
  for (unsigned short i = 0; i + 1 < nv; ++i) {
    Cell(x.E(3, nv - 1 - i), x.E(1, i), x.E(1, i + 1), x.E(3, nv - 2 - i), face);
  }
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectU0Vn_VertexBottom(const Surface& x,
                                                                           unsigned long& face) {
  const unsigned short nv = x.Grid(0).NumV;
  Cell(x.C(0), x.C(1), x.E(1, 0), x.E(3, nv - 1), face);
  SetNext(x.E(1, 0), x.V(1));
  SetNext(x.E(3, nv - 1), x.V(0));
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectU0Vn_VertexTop(const Surface& x,
                                                                        unsigned long& face) {
  const unsigned short nv = x.Grid(0).NumV;
  Cell(x.E(3, 0), x.E(1, nv - 1), x.C(2), x.C(3), face);
  SetNext(x.E(3, 0), x.V(3));
  SetNext(x.E(1, nv - 1), x.V(2));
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

// u outer, v inner: the face order the client sees.
void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectUnVn_In(const Surface& x,
                                                                 unsigned long& face) {
  const VemoElmObjDstTess_SurfaceInnerTess& grid = x.Grid(0);
  const unsigned long nu = grid.NumU;
  const unsigned long nv = grid.NumV;
  const VemoElmObjDstTess_SurfacePosNormal* const p = grid.Pos;
  for (unsigned long u = 0; u + 1 < nu; ++u) {
    for (unsigned long v = 0; v + 1 < nv; ++v) {
      const unsigned long i = u + nu * v;
      Cell(p[i].NormalNo, p[i + 1].NormalNo, p[i + 1 + nu].NormalNo, p[i + nu].NormalNo, face);
    }
  }
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectUnVn_U0(const Surface& x,
                                                                 unsigned long& face) {
  const unsigned short nu = x.Grid(0).NumU;
  for (unsigned short i = 0; i + 1 < nu; ++i) {
    Cell(x.E(0, i), x.E(0, i + 1), x.P(0, i + 1, 0), x.P(0, i, 0), face);
  }
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectUnVn_V0(const Surface& x,
                                                                 unsigned long& face) {
  const unsigned short nv = x.Grid(0).NumV;
  for (unsigned short j = 0; j + 1 < nv; ++j) {
    Cell(x.E(3, nv - 1 - j), x.P(0, 0, j), x.P(0, 0, j + 1), x.E(3, nv - 2 - j), face);
  }
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectUnVn_U1(const Surface& x,
                                                                 unsigned long& face) {
  const unsigned short nu = x.Grid(0).NumU;
  const unsigned short top = x.Grid(0).NumV - 1;
  for (unsigned short i = 0; i + 1 < nu; ++i) {
    Cell(x.P(0, i, top), x.P(0, i + 1, top), x.E(2, nu - 2 - i), x.E(2, nu - 1 - i), face);
  }
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectUnVn_V1(const Surface& x,
                                                                 unsigned long& face) {
  const unsigned short right = x.Grid(0).NumU - 1;
  const unsigned short nv = x.Grid(0).NumV;
  for (unsigned short j = 0; j + 1 < nv; ++j) {
    Cell(x.P(0, right, j), x.E(1, j), x.E(1, j + 1), x.P(0, right, j + 1), face);
  }
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectUnVn_00(const Surface& x,
                                                                 unsigned long& face) {
  const unsigned short nv = x.Grid(0).NumV;
  Cell(x.C(0), x.E(0, 0), x.P(0, 0, 0), x.E(3, nv - 1), face);
  SetNext(x.E(0, 0), x.V(0));
  SetNext(x.E(3, nv - 1), x.V(0));
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectUnVn_01(const Surface& x,
                                                                 unsigned long& face) {
  const unsigned short nu = x.Grid(0).NumU;
  Cell(x.E(0, nu - 1), x.C(1), x.E(1, 0), x.P(0, nu - 1, 0), face);
  SetNext(x.E(0, nu - 1), x.V(1));
  SetNext(x.E(1, 0), x.V(1));
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectUnVn_10(const Surface& x,
                                                                 unsigned long& face) {
  const unsigned short nu = x.Grid(0).NumU;
  const unsigned short nv = x.Grid(0).NumV;
  Cell(x.E(3, 0), x.P(0, 0, nv - 1), x.E(2, nu - 1), x.C(3), face);
  SetNext(x.E(3, 0), x.V(3));
  SetNext(x.E(2, nu - 1), x.V(3));
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_RectUnVn_11(const Surface& x,
                                                                 unsigned long& face) {
  const unsigned short nu = x.Grid(0).NumU;
  const unsigned short nv = x.Grid(0).NumV;
  Cell(x.P(0, nu - 1, nv - 1), x.E(1, nv - 1), x.C(2), x.E(2, 0), face);
  SetNext(x.E(1, nv - 1), x.V(2));
  SetNext(x.E(2, 0), x.V(2));
}
