// Edge part of the edge-stage record.
#include "tessellation/VemoTessObjInfo0_Edge.h"

#include <algorithm>

#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjInfo_SlotCount.h"
#include "elements/VemoElmObjKeep.h"
#include "foundation/VemoConst.h"

// The copy constructor starts here, so Reset(other) always begins from an empty part.
VemoTessObjInfo0_Edge::VemoTessObjInfo0_Edge() : m_NumEdge(0) {}

VemoTessObjInfo0_Edge::VemoTessObjInfo0_Edge(const VemoTessObjInfo0_Edge& other)
    : VemoTessObjInfo0_Edge() {
  Reset(other);
}

VemoTessObjInfo0_Edge& VemoTessObjInfo0_Edge::operator=(const VemoTessObjInfo0_Edge& other) {
  Reset(other);
  return *this;
}

VemoTessObjInfo0_Edge::~VemoTessObjInfo0_Edge() = default;

// Also the catch path of both sizing resets, so a failed allocation never leaves records aimed at
// rows that were partly resized.
void VemoTessObjInfo0_Edge::Reset() {
  m_Edge.Reset();
  m_AryPos.Reset();
  m_AryTan.Reset();
  m_AryLine.Reset();
  m_AryNormal.Reset();
  m_NumEdge = 0;
}

// Must run after every sizing or copy, since sizing may move rows and copied records still point
// into the source. Each record's Line becomes its edge's row in m_AryLine, whose entry l is then
// aimed at line l's normals in m_AryNormal; other record fields are untouched.
void VemoTessObjInfo0_Edge::Aim() {
  for (unsigned long e = 0; e < m_NumEdge; ++e) {
    VemoTessObjInfo0_EdgeOne& one = m_Edge[e];
    one.Pos = m_AryPos[e].Get();
    one.Tan = m_AryTan[e].Get();
    VemoJagAry_Base<VemoTessObjInfo0_EdgeNormal*> line = m_AryLine[e];
    VemoJagAry3_Mid<VemoTessObjInfo0_EdgeNormal> leaves = m_AryNormal[e];
    for (unsigned short l = 0; l < line.NumV(); ++l) line[l] = leaves[l].Get();
    one.Line = line.Get();
  }
}

// Rows and records already held are kept when they fit; a failed allocation leaves the part
// empty.
void VemoTessObjInfo0_Edge::Reset(unsigned long n, const unsigned short* pos,
                                  const unsigned short* tan, const unsigned short* lines,
                                  const unsigned short* entries) {
  // The per-edge rows come first, the normal leaves next (sized per line from lines and entries),
  // and the records last.
  try {
    VemoElmObjKeep::Size(m_AryPos, n, pos);
    VemoElmObjKeep::Size(m_AryTan, n, tan);
    VemoElmObjKeep::Size(m_AryLine, n, lines);
    VemoElmObjKeep::Size(m_AryNormal, n, lines, entries);
    // SizeZero clears the records, so every field the edge stage has not yet written starts at
    // zero.
    m_Edge.SizeZero(n);
  } catch (...) {
    Reset();
    throw;
  }
  // The count is set only after every allocation succeeded, so Aim walks only rows that exist.
  m_NumEdge = n;
  Aim();
}

void VemoTessObjInfo0_Edge::Reset(const VemoTessObjInfo0_Edge& other) {
  if (&other == this) return;
  const unsigned long n = other.m_NumEdge;
  try {
    VemoElmObjKeep::Copy(m_AryPos, other.m_AryPos);
    VemoElmObjKeep::Copy(m_AryTan, other.m_AryTan);
    // The line-pointer row is only sized like other's: copied pointers would aim into other's
    // normals, and Aim rewrites every one.
    VemoElmObjKeep::SizeLike(m_AryLine, other.m_AryLine);
    VemoElmObjKeep::Copy(m_AryNormal, other.m_AryNormal);
    VemoTessObjInfo0_EdgeOne* edge = m_Edge.Size(n);
    // The records are copied whole, pointers included; Aim below re-aims those pointers at this
    // part's rows.
    std::copy(other.m_Edge.Get(), other.m_Edge.Get() + n, edge);
  } catch (...) {
    Reset();
    throw;
  }
  m_NumEdge = n;
  Aim();
}

unsigned short VemoTessObjInfo0_Edge::NumAxis(unsigned char edgeType, bool isSmooth,
                                              const unsigned long* const sideSurfaceNo) {
  const unsigned short n =
      VemoElmObjInfo_SlotCount::NumEdgeAxis(edgeType, isSmooth, sideSurfaceNo[0], sideSurfaceNo[1]);
  // The slot rule marks a kind without normal lines with gVemoNoShort; mapping it to 0 keeps the
  // summing loops and line checks in range.
  return n == gVemoNoShort ? 0 : n;
}

unsigned short VemoTessObjInfo0_Edge::NumNormal(unsigned char level, unsigned char edgeType,
                                                bool isSmooth,
                                                const unsigned long* const sideSurfaceNo,
                                                unsigned short line) {
  const unsigned short lines = NumAxis(edgeType, isSmooth, sideSurfaceNo);
  // A line past the edge's count gives 0, so a caller may sum over any line range.
  if (line >= lines) return 0;
  // Both are cast through a byte as the records store them; for example level 5 gives whole 6 and
  // half 3, and level 64 gives 65 and 33.
  const unsigned short whole = static_cast<unsigned char>(level + 1);
  const unsigned short half = static_cast<unsigned char>(level / 2 + 1);
  if (edgeType != VemoElmObjInfo_EdgeKind::Ext) return whole;
  // Extended: the last line (the last two on a two-sided crease) covers the whole edge, the
  // others are halves.
  const unsigned short numWhole = lines == 6 ? 2 : 1;
  return line >= lines - numWhole ? whole : half;
}

void VemoTessObjInfo0_Edge::NumPosAry(unsigned long n, const unsigned char* levels,
                                      NumPosInfo& info) {
  info.Reset(n);
  for (unsigned long e = 0; e < n; ++e) info[e] = NumPos(levels[e]);
}

void VemoTessObjInfo0_Edge::NumTanAry(unsigned long n, const unsigned char* levels,
                                      NumTanInfo& info) {
  info.Reset(n);
  for (unsigned long e = 0; e < n; ++e) info[e] = NumTan(levels[e]);
}

void VemoTessObjInfo0_Edge::NumNormal0Ary(unsigned long n, const unsigned char* /*levels*/,
                                          const unsigned char* edgeType, const bool* isSmooth,
                                          const unsigned long (*sideSurfaceNo)[2],
                                          NumNormal0Info& info) {
  info.Reset(n);
  // Levels are not read because the line count does not depend on the level.
  for (unsigned long e = 0; e < n; ++e)
    info[e] = NumAxis(edgeType[e], isSmooth[e], sideSurfaceNo[e]);
}

void VemoTessObjInfo0_Edge::NumNormal1Ary(unsigned long n, const unsigned char* levels,
                                          const unsigned char* edgeType, const bool* isSmooth,
                                          const unsigned long (*sideSurfaceNo)[2],
                                          NumNormal1Info& info) {
  info.Reset(n);
  for (unsigned long e = 0; e < n; ++e) {
    const unsigned short lines = NumAxis(edgeType[e], isSmooth[e], sideSurfaceNo[e]);
    unsigned short total = 0;
    // For example, an extended three-line edge at level 4 sums 3 + 3 + 5 = 11, and a standard
    // two-line edge at level 4 sums 5 + 5 = 10.
    for (unsigned short l = 0; l < lines; ++l) {
      total = static_cast<unsigned short>(
          total + NumNormal(levels[e], edgeType[e], isSmooth[e], sideSurfaceNo[e], l));
    }
    info[e] = total;
  }
}
