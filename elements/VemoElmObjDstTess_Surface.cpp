// Surface part of the tessellated result.
#include "elements/VemoElmObjDstTess_Surface.h"

#include <algorithm>

#include "elements/VemoElmObjKeep.h"
#include "elements/VemoElmObjRowRecords.h"

// Every row starts empty and every count at 0, so a part built here has nothing to free and
// nothing to keep.
VemoElmObjDstTess_Surface::VemoElmObjDstTess_Surface()
    : m_NumAryInnerEdge(0), m_NumOrg(0), m_NumSurface(0) {}

VemoElmObjDstTess_Surface::VemoElmObjDstTess_Surface(const VemoElmObjDstTess_Surface& other)
    : VemoElmObjDstTess_Surface() {
  // The copy constructor first delegates to the default constructor, so Reset(other) starts from
  // an empty part with zero counts.
  Reset(other);
}

VemoElmObjDstTess_Surface& VemoElmObjDstTess_Surface::operator=(
    const VemoElmObjDstTess_Surface& other) {
  // If the copy throws, Reset(other) frees everything, so the target is left empty rather than as
  // it was, and the exception reaches the caller.
  Reset(other);
  return *this;
}

VemoElmObjDstTess_Surface::~VemoElmObjDstTess_Surface() = default;

// Frees every row and record and zeroes all three counts; both sizing Resets fall back on it when
// they throw.
void VemoElmObjDstTess_Surface::Reset() {
  m_AryUnit.Reset();
  m_AryInnerTess.Reset();
  m_AryInnerTessPos.Reset();
  m_AryInnerEdge.Reset();
  m_AryInnerEdgePos.Reset();
  m_NumAryInnerEdge = 0;
  m_Org.Reset();
  m_NumOrg = 0;
  m_Surface.Reset();
  m_NumSurface = 0;
}

// For each row i of rec, record j of that row is aimed at the start of point row (i, j) of pos, so
// pos must have the same row layout as rec.
void VemoElmObjDstTess_Surface::AimRows(VemoJagAry<VemoElmObjDstTess_SurfaceInnerTess>& rec,
                                        VemoJagAry3<VemoElmObjDstTess_SurfacePosNormal>& pos) {
  for (unsigned long i = 0; i < rec.NumRow(); ++i) {
    VemoJagAry_Base<VemoElmObjDstTess_SurfaceInnerTess> row = rec[i];
    VemoJagAry3_Mid<VemoElmObjDstTess_SurfacePosNormal> points = pos[i];
    for (unsigned short j = 0; j < row.NumV(); ++j) row[j].Pos = points[j].Get();
  }
}

// Here rows are numbered by inner-edge row, not by surface, because only surfaces with inner edges
// have a row.
void VemoElmObjDstTess_Surface::AimRows(VemoJagAry<VemoElmObjDstTess_SurfaceInnerEdge>& rec,
                                        VemoJagAry3<VemoElmObjDstTess_SurfacePosNormal>& pos) {
  for (unsigned long i = 0; i < rec.NumRow(); ++i) {
    VemoJagAry_Base<VemoElmObjDstTess_SurfaceInnerEdge> row = rec[i];
    VemoJagAry3_Mid<VemoElmObjDstTess_SurfacePosNormal> points = pos[i];
    for (unsigned short j = 0; j < row.NumV(); ++j) row[j].Pos = points[j].Get();
  }
}

// Rows and records already held are kept when they fit; a failed allocation leaves the part
// empty. Records and origins start zeroed, so a field the face stage has not written yet reads
// as 0.
void VemoElmObjDstTess_Surface::Reset(unsigned long numSurface, const unsigned short* numUnit,
                                      const unsigned short* numInnerTess,
                                      const unsigned short* numInnerTessPos,
                                      const bool* hasInnerEdge, unsigned long numAryInnerEdge,
                                      const unsigned short* numInnerEdge,
                                      const unsigned short* numInnerEdgePos, const bool* hasOrg,
                                      unsigned long numOrg, const unsigned short* /*unused*/) {
  try {
    VemoElmObjKeep::Size(m_AryUnit, numSurface, numUnit);
    VemoElmObjKeep::Size(m_AryInnerTess, numSurface, numInnerTess);
    VemoElmObjKeep::Size(m_AryInnerEdge, numAryInnerEdge, numInnerEdge);
    // The point rows are sized from the same per-row record counts as the record rows, plus one
    // point count per record.
    VemoElmObjKeep::Size(m_AryInnerTessPos, numSurface, numInnerTess, numInnerTessPos);
    VemoElmObjKeep::Size(m_AryInnerEdgePos, numAryInnerEdge, numInnerEdge, numInnerEdgePos);
    // Zeroed records leave InnerEdge and Org null for surfaces whose flags are not set.
    VemoElmObjDstTess_SurfacePosNormal* org = m_Org.SizeZero(numOrg);
    VemoElmObjDstTess_SurfaceOne* surface = m_Surface.SizeZero(numSurface);
    // Aiming comes after all sizing, since any Size call may move a row.
    AimRows(m_AryInnerTess, m_AryInnerTessPos);
    AimRows(m_AryInnerEdge, m_AryInnerEdgePos);
    // row and o advance only for flagged surfaces; with hasInnerEdge {false, true, true}, surface
    // 1 takes inner-edge row 0 and surface 2 takes row 1.
    unsigned long row = 0;
    unsigned long o = 0;
    for (unsigned long s = 0; s < numSurface; ++s) {
      VemoElmObjDstTess_SurfaceOne& one = surface[s];
      one.Unit = m_AryUnit[s].Get();
      one.InnerTess = m_AryInnerTess[s].Get();
      if (hasInnerEdge[s]) one.InnerEdge = m_AryInnerEdge[row++].Get();
      if (hasOrg[s]) one.Org = org + o++;
    }
  } catch (...) {
    // No record may be left pointing into a row that was freed or half sized, so the whole part is
    // emptied before rethrowing.
    Reset();
    throw;
  }
  // The counts are stored only after every row and pointer is in place, so a throw leaves them at
  // 0.
  m_NumAryInnerEdge = numAryInnerEdge;
  m_NumOrg = numOrg;
  m_NumSurface = numSurface;
}

// Rows copied whole, then every pointer re-aimed at the copy's own arrays: the grid and
// inner-edge records at their point rows, the surface records (copied by the rule of
// VemoElmObjRowRecords) at their rows, the inner-edge rows and origins handed in surface order
// to the surfaces that have them in other.
void VemoElmObjDstTess_Surface::Reset(const VemoElmObjDstTess_Surface& other) {
  if (&other == this) return;
  try {
    VemoElmObjKeep::Copy(m_AryUnit, other.m_AryUnit);
    VemoElmObjKeep::Copy(m_AryInnerTess, other.m_AryInnerTess);
    VemoElmObjKeep::Copy(m_AryInnerEdge, other.m_AryInnerEdge);
    VemoElmObjKeep::Copy(m_AryInnerTessPos, other.m_AryInnerTessPos);
    VemoElmObjKeep::Copy(m_AryInnerEdgePos, other.m_AryInnerEdgePos);
    // Size rather than SizeZero, because std::copy then overwrites every origin.
    VemoElmObjDstTess_SurfacePosNormal* org = m_Org.Size(other.m_NumOrg);
    std::copy(other.m_Org.Get(), other.m_Org.Get() + other.m_NumOrg, org);
    VemoElmObjDstTess_SurfaceOne* surface = m_Surface.Size(other.m_NumSurface);
    AimRows(m_AryInnerTess, m_AryInnerTessPos);
    AimRows(m_AryInnerEdge, m_AryInnerEdgePos);
    // Both counters are captured by reference and keep counting across the lambda's calls, one
    // call per surface.
    unsigned long row = 0;
    unsigned long o = 0;
    VemoElmObjRowRecords<VemoElmObjDstTess_SurfaceOne>::CopyAimed(
        surface, other.m_Surface.Get(), other.m_NumSurface,
        [&](VemoElmObjDstTess_SurfaceOne& one, unsigned long s) {
          one.Unit = m_AryUnit[s].Get();
          one.InnerTess = m_AryInnerTess[s].Get();
          // The null test reads the pointer the lambda is handed, so only a surface with a
          // non-null InnerEdge takes the next inner-edge row.
          if (one.InnerEdge != nullptr) one.InnerEdge = m_AryInnerEdge[row++].Get();
          if (one.Org != nullptr) one.Org = org + o++;
        });
  } catch (...) {
    Reset();
    throw;
  }
  // As in the sizing Reset, the counts are copied only after the copy has fully succeeded.
  m_NumAryInnerEdge = other.m_NumAryInnerEdge;
  m_NumOrg = other.m_NumOrg;
  m_NumSurface = other.m_NumSurface;
}
