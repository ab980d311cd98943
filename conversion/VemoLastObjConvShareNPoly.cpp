// Last conversion: the faces of n-gons (surfaces with other than four sides).
//
// Sub-quad k of an n-gon has the corners O (the origin), M_(k-1) (middle of side k-1), vertex k
// and M_k; its grid P_k has d by d points, u running from O towards M_(k-1) and v from O towards
// M_k. I_k[j] are the points of inner edge k from the origin outwards. At an odd level the
// middle of a side falls between two points, so the grids do not touch each other or the
// origin: fans close the centre and strips the gaps between neighbouring grids. At an even
// level the inner edges and side middles M_k = E_k[L/2 - 1] separate the grids.
#include "conversion/VemoLastObjConvShare.h"
#include "foundation/VemoVecOp.h"

// The points next to the origin across inner edge k: a and b, the first points of grids k and
// k+1, and beyond them a2 and b2, the far corners of the first strip cell (the side middle's
// neighbours when the grids have one point).
void VemoLastObjConvShare::FanPoints(const Surface& x, unsigned short k, Point* q) const {
  const unsigned short k1 = x.Next(k);
  const unsigned short d = x.Grid(k).NumU;
  const unsigned short half = x.Level(k) / 2;
  q[0] = d != 0 ? x.P(k, 0, 0) : x.C(k);
  q[1] = x.Grid(k1).NumU != 0 ? x.P(k1, 0, 0) : x.C(k1);
  q[2] = d > 1 ? x.P(k, 0, 1) : d == 1 ? x.E(k)[half - 1] : q[0];
  q[3] = d > 1 ? x.P(k1, 1, 0) : d == 1 ? x.E(k)[half] : q[1];
}

// Where a sub-quad meets the origin at a wide angle beside a short inner edge (the wide sub-quads
// of a sliver triangle, 150 degrees or more), both first points lie beyond the origin and the
// fan triangle (o, a, b) folds back over the first strip cell: on a pyramid of twelve slivers
// it faces against its normals at every odd level from 5 on. That triangle and the cell
// (b, a, a2, b2) cover the pentagon (o, a, a2, b2, b), so there the pentagon is fanned from the
// origin instead, with the same number of triangles.
bool VemoLastObjConvShare::IsFoldedFan(const Surface& x, unsigned short k) const {
  if (x.Grid(k).NumU == 0) return false;
  Point q[4];
  FanPoints(x, k, q);
  const VemoVec3& o = *x.O().Pos;
  // Only the sign counts: legs far from unit size are scaled first, so the product stays finite.
  const VemoVec3 n = VemoVecOp::Cross(VemoVecOp::PlainOrScaled(*q[0].Pos - o),
                                      VemoVecOp::PlainOrScaled(*q[1].Pos - o));
  return VemoVecOp::Dot(x.NormalO(), n) < 0.0;
}

// Fans around the origin of every odd-level n-gon, one triangle per side, from face 0.
void VemoLastObjConvShare::ExecTriSurface() {
  unsigned long face = 0;
  const VemoElmObjDstTess_Surface& surface = m_Src->Surface;
  for (unsigned long s = 0; s < surface.NumSurface(); ++s) {
    const Surface x(*m_Src, s);
    if (!x.IsOddNPoly()) continue;
    m_Facing.Begin(s, face);
    const Point o = x.O();
    for (unsigned short k = 0; k < x.NumSide(); ++k) {
      Point q[4];
      FanPoints(x, k, q);
      Tri(o, q[0], IsFoldedFan(x, k) ? q[2] : q[1], face++);
    }
  }
}

// Strips between grid k and grid k+1 of every odd-level n-gon of level 3 or more, each ending
// in the cell at the middle of side k.
void VemoLastObjConvShare::ExecRectSurface_InnerEdge(unsigned long& face) {
  const VemoElmObjDstTess_Surface& surface = m_Src->Surface;
  for (unsigned long s = 0; s < surface.NumSurface(); ++s) {
    const Surface x(*m_Src, s);
    if (!x.IsOddNPoly() || x.Grid(0).NumU == 0) continue;
    m_Facing.Begin(s, face);
    for (unsigned short k = 0; k < x.NumSide(); ++k) {
      const unsigned short k1 = x.Next(k);
      const unsigned short d = x.Grid(k).NumU;
      const unsigned short half = x.Level(k) / 2;
      // A folded fan takes the first cell: the rest of the pentagon from the origin.
      const bool folded = IsFoldedFan(x, k);
      if (folded) {
        Point q[4];
        FanPoints(x, k, q);
        Tri(x.O(), q[2], q[3], face++);
        Tri(x.O(), q[3], q[1], face++);
      }
      for (unsigned short j = folded ? 1 : 0; j + 1 < d; ++j) {
        Cell(x.P(k1, j, 0), x.P(k, 0, j), x.P(k, 0, j + 1), x.P(k1, j + 1, 0), face);
      }
      if (!folded || d > 1) {
        const Side e = x.E(k);
        Cell(x.P(k1, d - 1, 0), x.P(k, 0, d - 1), e[half - 1], e[half], face);
      }
    }
  }
}

// The pieces by level: none at level 1, the grids with their outer ring at odd levels, one
// cell per corner at level 2, and the grids ringed by inner edges and sides from level 4.
void VemoLastObjConvShare::ExecRectSurface_InnerTess_NPoly(const Surface& x, unsigned long& face) {
  const unsigned char level = x.Level0();
  if (level <= 1) return;
  if (x.IsOddNPoly()) {
    ExecRectSurface_InnerTess_NPolyOdd(x, face);
  } else if (level == 2) {
    ExecRectSurface_InnerTess_NPolyTwo(x, face);
  } else {
    ExecRectSurface_InnerTess_NPolyEven(x, face);
  }
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_NPolyOdd(const Surface& x,
                                                              unsigned long& face) {
  ExecRectSurface_InnerTess_NPoly_In(x, face);
  ExecRectSurface_InnerTess_NPoly_U1(x, face);
  ExecRectSurface_InnerTess_NPoly_V1(x, face);
  ExecRectSurface_InnerTess_NPoly_11(x, face);
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_NPolyEven(const Surface& x,
                                                               unsigned long& face) {
  ExecRectSurface_InnerTess_NPoly_In(x, face);
  ExecRectSurface_InnerTess_NPoly_U0(x, face);
  ExecRectSurface_InnerTess_NPoly_V0(x, face);
  ExecRectSurface_InnerTess_NPoly_U1(x, face);
  ExecRectSurface_InnerTess_NPoly_V1(x, face);
  ExecRectSurface_InnerTess_NPoly_00(x, face);
  ExecRectSurface_InnerTess_NPoly_01(x, face);
  ExecRectSurface_InnerTess_NPoly_10(x, face);
  ExecRectSurface_InnerTess_NPoly_11(x, face);
}

// Level 2: each side has its middle point only, one cell per corner.
void VemoLastObjConvShare::ExecRectSurface_InnerTess_NPolyTwo(const Surface& x,
                                                              unsigned long& face) {
  const Point o = x.O();
  for (unsigned short k = 0; k < x.NumSide(); ++k) {
    const Point prev = x.E(x.Prev(k))[0], next = x.E(k)[0];
    CornerCell(o, prev, x.C(k), next, Pin(x, k, 2), face);
    SetNext(prev, x.V(k));
    SetNext(next, x.V(k));
  }
}

void VemoLastObjConvShare::ExecRectSurface_InnerTess_NPoly_In(const Surface& x,
                                                              unsigned long& face) {
  for (unsigned short k = 0; k < x.NumSide(); ++k) ExecGridCells(x.Grid(k), face);
}

// Along inner edge k-1 (the v = 0 row of grid k).
void VemoLastObjConvShare::ExecRectSurface_InnerTess_NPoly_U0(const Surface& x,
                                                              unsigned long& face) {
  for (unsigned short k = 0; k < x.NumSide(); ++k) {
    const unsigned short kp = x.Prev(k);
    const unsigned short d = x.Grid(k).NumU;
    for (unsigned short i = 0; i + 1 < d; ++i) {
      Cell(x.I(kp, i), x.I(kp, i + 1), x.P(k, i + 1, 0), x.P(k, i, 0), face);
    }
  }
}

// Along inner edge k (the u = 0 column of grid k).
void VemoLastObjConvShare::ExecRectSurface_InnerTess_NPoly_V0(const Surface& x,
                                                              unsigned long& face) {
  for (unsigned short k = 0; k < x.NumSide(); ++k) {
    const unsigned short d = x.Grid(k).NumU;
    for (unsigned short j = 0; j + 1 < d; ++j) {
      Cell(x.I(k, j), x.P(k, 0, j), x.P(k, 0, j + 1), x.I(k, j + 1), face);
    }
  }
}

// Along the first half of side k (the v = d-1 row of grid k).
void VemoLastObjConvShare::ExecRectSurface_InnerTess_NPoly_U1(const Surface& x,
                                                              unsigned long& face) {
  for (unsigned short k = 0; k < x.NumSide(); ++k) {
    const unsigned short d = x.Grid(k).NumU;
    const Side e = x.E(k);
    for (unsigned short i = 0; i + 1 < d; ++i) {
      Cell(x.P(k, i, d - 1), x.P(k, i + 1, d - 1), e[d - 2 - i], e[d - 1 - i], face);
    }
  }
}

// Along the second half of side k-1 (the u = d-1 column of grid k).
void VemoLastObjConvShare::ExecRectSurface_InnerTess_NPoly_V1(const Surface& x,
                                                              unsigned long& face) {
  const unsigned short half = x.Level0() / 2;
  for (unsigned short k = 0; k < x.NumSide(); ++k) {
    const unsigned short d = x.Grid(k).NumU;
    const Side e = x.E(x.Prev(k));
    for (unsigned short j = 0; j + 1 < d; ++j) {
      Cell(x.P(k, d - 1, j), e[half + j], e[half + j + 1], x.P(k, d - 1, j + 1), face);
    }
  }
}

// At the origin.
void VemoLastObjConvShare::ExecRectSurface_InnerTess_NPoly_00(const Surface& x,
                                                              unsigned long& face) {
  const Point o = x.O();
  for (unsigned short k = 0; k < x.NumSide(); ++k) {
    Cell(o, x.I(x.Prev(k), 0), x.P(k, 0, 0), x.I(k, 0), face);
  }
}

// At the middle of side k-1.
void VemoLastObjConvShare::ExecRectSurface_InnerTess_NPoly_01(const Surface& x,
                                                              unsigned long& face) {
  const unsigned short half = x.Level0() / 2;
  for (unsigned short k = 0; k < x.NumSide(); ++k) {
    const unsigned short kp = x.Prev(k);
    const unsigned short d = x.Grid(k).NumU;
    const Side e = x.E(kp);
    Cell(x.I(kp, d - 1), e[half - 1], e[half], x.P(k, d - 1, 0), face);
  }
}

// At the middle of side k.
void VemoLastObjConvShare::ExecRectSurface_InnerTess_NPoly_10(const Surface& x,
                                                              unsigned long& face) {
  const unsigned short half = x.Level0() / 2;
  for (unsigned short k = 0; k < x.NumSide(); ++k) {
    const unsigned short d = x.Grid(k).NumU;
    const Side e = x.E(k);
    Cell(x.I(k, d - 1), x.P(k, 0, d - 1), e[half - 2], e[half - 1], face);
  }
}

// At corner k.
void VemoLastObjConvShare::ExecRectSurface_InnerTess_NPoly_11(const Surface& x,
                                                              unsigned long& face) {
  const unsigned short last = x.Level0() - 2;
  for (unsigned short k = 0; k < x.NumSide(); ++k) {
    const unsigned short d = x.Grid(k).NumU;
    const Point prev = x.E(x.Prev(k))[last], next = x.E(k)[0];
    CornerCell(x.P(k, d - 1, d - 1), prev, x.C(k), next, Pin(x, k, 2), face);
    SetNext(prev, x.V(k));
    SetNext(next, x.V(k));
  }
}
