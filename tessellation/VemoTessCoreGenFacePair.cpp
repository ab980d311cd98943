// Pair generators: sub-quad set-up, the runs of the U and V pairs, the join along the split line,
// the blend into the whole quad and the final grid.
#include "tessellation/VemoTessCoreGenFacePair.h"

#include "elements/VemoElmObjInfo_Kind.h"
#include "foundation/VemoVecOp.h"
#include "tessellation/VemoTessCoreGenFaceStd.h"

namespace {

using Rect = VemoTessCoreInfo1_SurfaceRect;
using Info = VemoTessCoreInfo1_TessInfo;
using PosDiff = VemoTessCoreInfo1_SurfacePosDiff;

constexpr unsigned char kBottom = 0;
constexpr unsigned char kRight = 1;
constexpr unsigned char kTop = 2;
constexpr unsigned char kLeft = 3;

// A half side's tangent is taken with respect to the half's own parameter, which runs twice as
// fast as the whole side's; the core input holds it so already (halved once from the edge
// stage's whole-edge tangent), and the whole edge's tangent unhalved, so the sub-quads take the
// side tangents as they are. Halving a half's tangent once more here leans the normals of a
// prism's side quads 3.3 degrees off the tessellated surface, against 0.08 as it is.
// A split line's TessPntQ tangents are a third of the line's derivative (the convention for the
// points of a side), while the grids hold true derivatives: the middle column or row takes 3
// times them. With the third alone the blended normals of sub-types 0 and 1 lean off by up to
// 2.0 degrees on a three-ring prism against 0.05.
constexpr double kLineTan = 3.0;

// Sample (a, b) of a grid, a along the split direction and b along the other one.
PosDiff& Cell(const Rect& grid, unsigned char dir, unsigned char a, unsigned char b) {
  return dir == VemoTessCoreGenFacePair::DirU ? grid.TessDiff()[a][b] : grid.TessDiff()[b][a];
}
VemoVec3& SplitDiff(PosDiff& p, unsigned char dir) {
  return dir == VemoTessCoreGenFacePair::DirU ? p.DiffU : p.DiffV;
}
VemoVec3& AlongDiff(PosDiff& p, unsigned char dir) {
  return dir == VemoTessCoreGenFacePair::DirU ? p.DiffV : p.DiffU;
}

VemoVec3 Lerp(const VemoVec3& f, const VemoVec3& g, double t) {
  return f + VemoVecOp::Scale(g - f, t);
}

// The even and odd halves' numbers: h = L/2 columns precede the second half; each half
// contributes d of them.
unsigned char HalfStart(unsigned char L) { return static_cast<unsigned char>(L / 2); }
unsigned char HalfCount(unsigned char L) {
  return static_cast<unsigned char>(L % 2 == 0 ? (L == 0 ? 0 : L / 2 - 1) : (L - 1) / 2);
}
unsigned char Inner(unsigned char L) { return static_cast<unsigned char>(L == 0 ? 0 : L - 1); }

}  // namespace

VemoTessCoreGenFacePair::VemoTessCoreGenFacePair()
    : m_Src(nullptr),
      m_Tmp(nullptr),
      m_Bez(nullptr),
      m_Overlay(nullptr),
      m_Rect(nullptr),
      m_L0(0),
      m_L1(0) {}

void VemoTessCoreGenFacePair::Store(const VemoTessCoreInfo0_Surface& src,
                                    VemoTessCoreInfo0_Surface& tmp,
                                    VemoTessCoreInfo1_SurfaceBez& bez, Rect* overlay, Rect& rect,
                                    unsigned char L0, unsigned char L1) {
  m_Src = &src;
  m_Tmp = &tmp;
  m_Bez = &bez;
  m_Overlay = overlay;
  m_Rect = &rect;
  m_L0 = L0;
  m_L1 = L1;
  m_Orient = VemoTessCoreGenFaceOrient(src);
  rect.TessInfoU = Info(L0, 1, 1);
  rect.TessInfoV = Info(L1, 1, 1);
}

Info VemoTessCoreGenFacePair::HalfFirst(unsigned char L) const { return Info(L, 2, 2); }
Info VemoTessCoreGenFacePair::HalfSecond(unsigned char L) const {
  return Info(L, L % 2 == 0 ? 2 : 1, 2);
}

// ---------------------------------------------------------------------------------------------
// U and V pairs

void VemoTessCoreGenFacePair::ExecPairNPolyU(const VemoTessCoreInfo0_Surface& src,
                                             VemoTessCoreInfo0_Surface& tmp,
                                             VemoTessCoreInfo1_SurfaceBez& bez, Rect* overlay,
                                             Rect& rect, unsigned char L0, unsigned char L1) {
  Store(src, tmp, bez, overlay, rect, L0, L1);
  ExecPairNPoly_Main(DirU);
}

void VemoTessCoreGenFacePair::ExecPairNPolyV(const VemoTessCoreInfo0_Surface& src,
                                             VemoTessCoreInfo0_Surface& tmp,
                                             VemoTessCoreInfo1_SurfaceBez& bez, Rect* overlay,
                                             Rect& rect, unsigned char L0, unsigned char L1) {
  Store(src, tmp, bez, overlay, rect, L0, L1);
  ExecPairNPoly_Main(DirV);
}

// The two halves and, unless both sides face n-gons, the whole quad; then the final grid.
void VemoTessCoreGenFacePair::ExecPairNPoly_Main(unsigned char dir) {
  for (unsigned char run = 0; run < 3; ++run) {
    if (run == 2 && m_Src->SurfaceSubType[0] == 2) break;
    SrcToTmp0(dir, run, static_cast<unsigned char>(4 * run), 0);
    RunStd(run, dir, run);
  }
  Tmp3ToDst(dir);
}

// The final grid of a U or V pair: the halves joined into the scratch grid, then either taken
// as they are (both sides face n-gons) or blended into the whole quad.
void VemoTessCoreGenFacePair::Tmp3ToDst(unsigned char dir) {
  const unsigned char s = m_Src->SurfaceSubType[0];
  if (s > 2) {
    ClearDst();
    return;
  }
  Rect& joined = m_Overlay[3];
  Joint(dir, 0, m_Overlay[0], m_Overlay[1], joined);
  if (s != 2) Blend(dir, s, joined, m_Overlay[2], joined);
  ToDst(joined);
}

// ---------------------------------------------------------------------------------------------
// Sub-quad set-up

// Side k of the scratch from source side srcSide: a whole standard side (piece 0), the whole
// extended edge (piece 2), or one of its halves (the end half's points follow the first L/2).
void VemoTessCoreGenFacePair::SrcToTmp_Side(unsigned char k, unsigned char srcSide, Piece piece,
                                            unsigned char count) {
  const VemoTessCoreInfo0_SurfaceEdgeOne& from = m_Src->Edge[srcSide];
  VemoTessCoreInfo0_SurfaceEdgeOne& to = m_Tmp->Edge[k];
  const unsigned char level = srcSide % 2 == 0 ? m_L0 : m_L1;
  const unsigned char p = piece == Piece::Extended ? 2 : piece == Piece::EndHalf ? 1 : 0;
  const unsigned char offset = piece == Piece::EndHalf ? HalfStart(level) : 0;
  for (unsigned char m = 0; m < count; ++m) {
    to.TessPnt[m].Pos = from.TessPnt[offset + m].Pos;
    to.TessPnt[m].Tan[0] = from.TessPnt[m].Tan[p];
    to.TessQ[0][m].Cross = from.TessQ[p][m].Cross;
  }
  to.ETypeData[0] = from.ETypeData[p];
  to.IsSmooth = from.IsSmooth;
}

void VemoTessCoreGenFacePair::SrcToTmp_Line(unsigned char k, unsigned char line, bool forward,
                                            unsigned char count) {
  const VemoTessCoreInfo0_SurfaceTessInner& from = m_Src->TessInner[line];
  VemoTessCoreInfo0_SurfaceEdgeOne& to = m_Tmp->Edge[k];
  for (unsigned char m = 0; m < count; ++m) {
    const VemoTessCoreInfo0_SurfaceTessPntQ& q =
        from.TessPntQ[forward ? m : static_cast<unsigned char>(count - 1 - m)];
    to.TessPnt[m].Pos = q.Pos;
    to.TessPnt[m].Tan[0] = forward ? q.Tan : -q.Tan;
    to.TessQ[0][m].Cross = forward ? q.Cross : -q.Cross;
  }
  VemoTessCoreInfo0_SurfaceETypeData& frame = to.ETypeData[0];
  if (forward) {
    // Run from EndPos1 to EndPos0: main axis negated, cross function reversed and negated, the
    // second derivative's two ends exchanged.
    frame.QAxis = VemoAxis2(-from.QAxis.MainAxis(), from.QAxis.SubAxis());
    for (unsigned char c = 0; c < 4; ++c) frame.Qz[c] = -from.Qz[3 - c];
    frame.Diff2[0] = from.Diff2[1];
    frame.Diff2[1] = from.Diff2[0];
  } else {
    frame.QAxis = from.QAxis;
    frame.Qz = from.Qz;
    frame.Diff2 = from.Diff2;
  }
  to.IsSmooth = 1;
}

void VemoTessCoreGenFacePair::SrcToTmp_Param(unsigned char firstSlot) {
  for (unsigned char k = 0; k < 4; ++k) m_Tmp->Param[k] = m_Src->Param[firstSlot + k];
}

void VemoTessCoreGenFacePair::SrcToTmp_Plain() {
  m_Tmp->NumEdge = 4;
  m_Tmp->SurfaceType = 0;
  m_Tmp->NumSurfaceSubType = 0;
}

void VemoTessCoreGenFacePair::RunStd(unsigned char grid, unsigned char dir, unsigned char run) {
  const Info half =
      run == 0 ? HalfFirst(dir == DirU ? m_L0 : m_L1) : HalfSecond(dir == DirU ? m_L0 : m_L1);
  const Info wholeU(m_L0, 1, 1), wholeV(m_L1, 1, 1);
  const bool whole = run == 2;
  VemoTessCoreGenFaceStd().Exec(*m_Tmp, *m_Bez, m_Overlay[grid],
                                dir == DirU && !whole ? half : wholeU,
                                dir == DirV && !whole ? half : wholeV);
}

// Run 0: the first half of direction dir (Left in U, Bottom in V), 1: the second (Right, Top),
// 2: the whole quad. A V pair's sub-quads are a U pair's turned by one side: side k + 1 takes
// what side k takes in U, from the source side one further on. The sides across the split are
// whole standard sides on a U or V pair and whole extended edges on a UV pair.
void VemoTessCoreGenFacePair::SrcToTmp0(unsigned char dir, unsigned char run,
                                        unsigned char paramBase, unsigned char line) {
  const VemoTessCoreInfo0_Surface& src = *m_Src;
  VemoTessCoreInfo0_Surface& tmp = *m_Tmp;
  const Piece across =
      src.SurfaceType == VemoElmObjInfo_SurfaceKind::PairNPolyUV ? Piece::Extended : Piece::Whole;
  const unsigned char Ls = dir == DirU ? m_L0 : m_L1;
  const unsigned char d = HalfCount(Ls);
  const unsigned char n = Inner(dir == DirU ? m_L1 : m_L0);
  const VemoTessCoreInfo0_SurfaceTessInner& split = src.TessInner[line];
  auto at = [dir](unsigned char k) { return static_cast<unsigned char>((k + dir) % 4); };
  auto side = [&](unsigned char k, Piece piece, unsigned char count) {
    SrcToTmp_Side(at(k), at(k), piece, count);
  };
  SrcToTmp_Plain();
  if (run == 0) {
    tmp.VertexPos[at(0)] = src.VertexPos[at(0)];
    tmp.VertexPos[at(1)] = split.EndPos0;
    tmp.VertexPos[at(2)] = split.EndPos1;
    tmp.VertexPos[at(3)] = src.VertexPos[at(3)];
    side(kBottom, Piece::StartHalf, d);
    SrcToTmp_Line(at(kRight), line, false, n);
    side(kTop, Piece::EndHalf, d);
    side(kLeft, across, n);
  } else if (run == 1) {
    tmp.VertexPos[at(0)] = split.EndPos0;
    tmp.VertexPos[at(1)] = src.VertexPos[at(1)];
    tmp.VertexPos[at(2)] = src.VertexPos[at(2)];
    tmp.VertexPos[at(3)] = split.EndPos1;
    side(kBottom, Piece::EndHalf, d);
    side(kRight, across, n);
    side(kTop, Piece::StartHalf, d);
    SrcToTmp_Line(at(kLeft), line, true, n);
  } else {
    for (unsigned char k = 0; k < 4; ++k) tmp.VertexPos[k] = src.VertexPos[k];
    side(kBottom, Piece::Extended, Inner(Ls));
    side(kRight, across, n);
    side(kTop, Piece::Extended, Inner(Ls));
    side(kLeft, across, n);
  }
  SrcToTmp_Param(paramBase);
}

// ---------------------------------------------------------------------------------------------
// Join, blend and the final grid

void VemoTessCoreGenFacePair::Joint(unsigned char dir, unsigned char line, const Rect& first,
                                    const Rect& second, Rect& out) {
  const unsigned char Ls = dir == DirU ? m_L0 : m_L1;
  const unsigned char La = dir == DirU ? m_L1 : m_L0;
  const unsigned char h = HalfStart(Ls);
  const unsigned char d = HalfCount(Ls);
  const unsigned char na = Inner(La);
  out.TessInfoU = Info(m_L0, 1, 1);
  out.TessInfoV = Info(m_L1, 1, 1);
  for (unsigned char i = 0; i < d; ++i) {
    for (unsigned char b = 0; b < na; ++b) {
      for (unsigned char half = 0; half < 2; ++half) {
        PosDiff from = Cell(half == 0 ? first : second, dir, i, b);
        SplitDiff(from, dir) *= 2.0;
        Cell(out, dir, static_cast<unsigned char>(half == 0 ? i : h + i), b) = from;
      }
    }
  }
  if (Ls % 2 != 0 || Ls == 0) return;
  // The middle from the split line, whose points run from EndPos1 to EndPos0: downwards (-v) on
  // a U line, along +u on a V line.
  const VemoTessCoreInfo0_SurfaceTessInner& split = m_Src->TessInner[line];
  const VemoTessCoreInfo0_SurfaceTessPntCross* cross = m_Src->TessInnerCross[line];
  const double sign = dir == DirU ? -kLineTan : kLineTan;
  for (unsigned char q = 0; q < na; ++q) {
    const unsigned char b = dir == DirU ? static_cast<unsigned char>(na - 1 - q) : q;
    PosDiff& to = Cell(out, dir, static_cast<unsigned char>(h - 1), b);
    to.Pos = split.TessPntQ[q].Pos;
    SplitDiff(to, dir) = VemoVecOp::Scale(cross[q].Cross, 2.0);
    AlongDiff(to, dir) = VemoVecOp::Scale(split.TessPntQ[q].Tan, sign);
  }
}

// Position F + (G - F) t along the unsplit direction, t = (b + 1)/La, with its derivatives; the
// joined grid is F for sub-type 0 (at the first side) and G for sub-type 1.
void VemoTessCoreGenFacePair::Blend(unsigned char dir, unsigned char s, const Rect& j,
                                    const Rect& a, Rect& out) {
  const unsigned char Ls = dir == DirU ? m_L0 : m_L1;
  const unsigned char La = dir == DirU ? m_L1 : m_L0;
  out.TessInfoU = Info(m_L0, 1, 1);
  out.TessInfoV = Info(m_L1, 1, 1);
  for (unsigned char i = 0; i < Inner(Ls); ++i) {
    for (unsigned char b = 0; b < Inner(La); ++b) {
      const double t = (b + 1.0) / La;
      PosDiff f = Cell(s == 0 ? j : a, dir, i, b);
      PosDiff g = Cell(s == 0 ? a : j, dir, i, b);
      PosDiff& to = Cell(out, dir, i, b);
      to.Pos = Lerp(f.Pos, g.Pos, t);
      SplitDiff(to, dir) = Lerp(SplitDiff(f, dir), SplitDiff(g, dir), t);
      AlongDiff(to, dir) = Lerp(AlongDiff(f, dir), AlongDiff(g, dir), t) + (g.Pos - f.Pos);
    }
  }
}

void VemoTessCoreGenFacePair::ToDst(const Rect& grid) {
  for (unsigned char i = 0; i < Inner(m_L0); ++i) {
    for (unsigned char b = 0; b < Inner(m_L1); ++b) {
      const PosDiff& from = grid.TessDiff()[i][b];
      VemoTessCoreInfo1_SurfacePosNormal& to = m_Rect->TessNormal()[i][b];
      to.Pos = from.Pos;
      to.Normal = m_Orient.Normal(from.DiffU, from.DiffV);
    }
  }
}

void VemoTessCoreGenFacePair::ClearDst() {
  const VemoVec3 zero(0.0, 0.0, 0.0);
  for (unsigned char i = 0; i < Inner(m_L0); ++i) {
    for (unsigned char b = 0; b < Inner(m_L1); ++b) {
      m_Rect->TessNormal()[i][b].Pos = zero;
      m_Rect->TessNormal()[i][b].Normal = zero;
    }
  }
}
