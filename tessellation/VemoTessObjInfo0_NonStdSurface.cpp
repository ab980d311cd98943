// Non-standard part of the edge-stage record.
#include "tessellation/VemoTessObjInfo0_NonStdSurface.h"

#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_SlotCount.h"
#include "elements/VemoElmObjKeep.h"
#include "elements/VemoElmObjSideRule.h"
#include "foundation/VemoConst.h"

namespace {

// These three pair kinds get level - 1 points per split line in NumPos; every other kind except
// NPolygon gets none.
bool IsPair(unsigned char surfaceType) {
  return surfaceType == VemoElmObjInfo_SurfaceKind::PairNPolyU ||
         surfaceType == VemoElmObjInfo_SurfaceKind::PairNPolyV ||
         surfaceType == VemoElmObjInfo_SurfaceKind::PairNPolyUV;
}

}  // namespace

// The copy constructor starts here, so Reset(other) always begins from an empty part.
VemoTessObjInfo0_NonStdSurface::VemoTessObjInfo0_NonStdSurface() : m_NumNonStdSurface(0) {}

VemoTessObjInfo0_NonStdSurface::VemoTessObjInfo0_NonStdSurface(
    const VemoTessObjInfo0_NonStdSurface& other)
    : VemoTessObjInfo0_NonStdSurface() {
  Reset(other);
}

VemoTessObjInfo0_NonStdSurface& VemoTessObjInfo0_NonStdSurface::operator=(
    const VemoTessObjInfo0_NonStdSurface& other) {
  Reset(other);
  return *this;
}

VemoTessObjInfo0_NonStdSurface::~VemoTessObjInfo0_NonStdSurface() = default;

// Also the catch path of both sizing resets, so a failure leaves no record aimed into partly
// resized rows.
void VemoTessObjInfo0_NonStdSurface::Reset() {
  m_NonStdSurface.Reset();
  m_AryPosRow.Reset();
  m_AryPos.Reset();
  m_AryTanCrossRow.Reset();
  m_AryTanCross.Reset();
  m_AryAxis.Reset();
  m_NumNonStdSurface = 0;
}

// Each record's AxisPos becomes its row in m_AryPosRow, and each entry a of that row is aimed at
// line a's points in m_AryPos; AxisTanCross is built the same way, while Axis points straight at
// the record's row of axis records. Must rerun after every sizing or copy, since rows may move.
void VemoTessObjInfo0_NonStdSurface::Aim() {
  for (unsigned long r = 0; r < m_NumNonStdSurface; ++r) {
    VemoTessObjInfo0_NonStdSurfaceOne& one = m_NonStdSurface[r];
    VemoJagAry_Base<VemoVec3*> posRow = m_AryPosRow[r];
    VemoJagAry3_Mid<VemoVec3> pos = m_AryPos[r];
    for (unsigned short a = 0; a < posRow.NumV(); ++a) posRow[a] = pos[a].Get();
    VemoJagAry_Base<VemoTessObjInfo0_NonStdSurfaceTanCross*> tcRow = m_AryTanCrossRow[r];
    VemoJagAry3_Mid<VemoTessObjInfo0_NonStdSurfaceTanCross> tc = m_AryTanCross[r];
    for (unsigned short a = 0; a < tcRow.NumV(); ++a) tcRow[a] = tc[a].Get();
    one.AxisPos = posRow.Get();
    one.AxisTanCross = tcRow.Get();
    one.Axis = m_AryAxis[r].Get();
  }
}

// Rows and records already held are kept when they fit; a failed allocation leaves the part
// empty.
void VemoTessObjInfo0_NonStdSurface::Reset(unsigned long n, const unsigned short* axes,
                                           const unsigned short* points,
                                           const unsigned short* axes2,
                                           const unsigned short* tanCross,
                                           const unsigned short* axes3) {
  // The pointer rows are sized per surface by line counts (axes, axes2) and the axis rows by
  // axes3, before the leaves are sized per line from points and tanCross; the records come last.
  try {
    VemoElmObjKeep::Size(m_AryPosRow, n, axes);
    VemoElmObjKeep::Size(m_AryTanCrossRow, n, axes2);
    VemoElmObjKeep::Size(m_AryAxis, n, axes3);
    VemoElmObjKeep::Size(m_AryPos, n, axes, points);
    VemoElmObjKeep::Size(m_AryTanCross, n, axes2, tanCross);
    // The records are zero-filled; Aim below sets all three of their pointers.
    m_NonStdSurface.SizeZero(n);
  } catch (...) {
    Reset();
    throw;
  }
  // The count is set only after every allocation succeeded, so Aim walks only rows that exist.
  m_NumNonStdSurface = n;
  Aim();
}

void VemoTessObjInfo0_NonStdSurface::Reset(const VemoTessObjInfo0_NonStdSurface& other) {
  // Copying onto itself returns at once, leaving the rows as they are.
  if (&other == this) return;
  try {
    // The pointer rows are only sized like other's, because copied pointers would aim into other's
    // leaves; Aim rewrites every entry.
    VemoElmObjKeep::SizeLike(m_AryPosRow, other.m_AryPosRow);
    VemoElmObjKeep::SizeLike(m_AryTanCrossRow, other.m_AryTanCrossRow);
    VemoElmObjKeep::Copy(m_AryAxis, other.m_AryAxis);
    VemoElmObjKeep::Copy(m_AryPos, other.m_AryPos);
    VemoElmObjKeep::Copy(m_AryTanCross, other.m_AryTanCross);
    // The records are zero-filled rather than copied, since all their fields are pointers that Aim
    // refills from this part's rows.
    m_NonStdSurface.SizeZero(other.m_NumNonStdSurface);
  } catch (...) {
    Reset();
    throw;
  }
  m_NumNonStdSurface = other.m_NumNonStdSurface;
  Aim();
}

unsigned short VemoTessObjInfo0_NonStdSurface::NumAxis(unsigned char surfaceType,
                                                       unsigned short numSide) {
  return VemoElmObjInfo_SlotCount::NumNonStdAxis(surfaceType, numSide);
}

unsigned char VemoTessObjInfo0_NonStdSurface::NumTess(unsigned char surfaceType,
                                                      unsigned char level0, unsigned char level1,
                                                      unsigned short line) {
  // The side rule names the side whose curve the line runs along; a line it cannot place is passed
  // out as gVemoNoByte.
  const unsigned char side = VemoElmObjSideRule::CurveAlongSide(surfaceType, line);
  if (side == gVemoNoByte) return gVemoNoByte;
  // For example, an n-gon with L0 = 7 gives a radial line level of 7 / 2 = 3.
  const unsigned char level = side == 0 ? level0 : level1;
  // A radial line of an n-gon runs over half the surface.
  return surfaceType == VemoElmObjInfo_SurfaceKind::NPolygon ? static_cast<unsigned char>(level / 2)
                                                             : level;
}

unsigned short VemoTessObjInfo0_NonStdSurface::NumPos(unsigned char level,
                                                      unsigned char surfaceType) {
  // For example, L0 = 6 gives 3 entries and L0 = 7 gives 4, while a level of 0 or 1 still gives 1.
  if (surfaceType == VemoElmObjInfo_SurfaceKind::NPolygon)
    return level <= 1 ? 1 : static_cast<unsigned short>((level + 1) / 2);
  // A level of 0 gives 0 rather than wrapping the byte subtraction.
  if (IsPair(surfaceType)) return level == 0 ? 0 : static_cast<unsigned short>(level - 1);
  return 0;
}

unsigned short VemoTessObjInfo0_NonStdSurface::NumPosLine(unsigned char surfaceType,
                                                          unsigned char level0,
                                                          unsigned char level1,
                                                          unsigned short line) {
  // An n-gon line is sized from L0 itself, not from the halved NumTess level: L0 = 7 gives NumTess
  // 3 but NumPos(7) = 4, which holds the odd level's extra entry.
  if (surfaceType == VemoElmObjInfo_SurfaceKind::NPolygon) return NumPos(level0, surfaceType);
  return NumPos(NumTess(surfaceType, level0, level1, line), surfaceType);
}

void VemoTessObjInfo0_NonStdSurface::NumAxisAry(unsigned long n, const unsigned char* surfaceType,
                                                const unsigned short* numSide, NumAxisInfo& info) {
  info.Reset(n);
  for (unsigned long r = 0; r < n; ++r) info[r] = NumAxis(surfaceType[r], numSide[r]);
}

void VemoTessObjInfo0_NonStdSurface::NumPos0Ary(unsigned long n,
                                                const unsigned char (* /*levels*/)[2],
                                                const unsigned char* surfaceType,
                                                const unsigned short* numSide, NumPos0Info& info) {
  // A surface's point-row count is its split-line count, so the levels are not read;
  // NumTanCross0Ary gives the same counts.
  NumAxisAry(n, surfaceType, numSide, info);
}

void VemoTessObjInfo0_NonStdSurface::NumPos1Ary(unsigned long n, const unsigned char (*levels)[2],
                                                const unsigned char* surfaceType,
                                                const unsigned short* numSide, NumPos1Info& info) {
  info.Reset(n);
  for (unsigned long r = 0; r < n; ++r) {
    const unsigned short lines = NumAxis(surfaceType[r], numSide[r]);
    unsigned short total = 0;
    // The gVemoNoShort guard leaves the total at 0 for a kind without split lines. For example, a
    // five-sided n-gon with L0 = 6 sums 5 x 3 = 15, and a UV pair with levels (5, 3) sums 2 + 4 =
    // 6.
    for (unsigned short a = 0; a < lines && lines != gVemoNoShort; ++a) {
      total = static_cast<unsigned short>(
          total + NumPosLine(surfaceType[r], levels[r][0], levels[r][1], a));
    }
    info[r] = total;
  }
}
