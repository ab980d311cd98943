// Surface part of the tessellation source.
#include "elements/VemoElmObjSrcTess_Surface.h"

#include "elements/VemoElmObjInfo_SlotCount.h"
#include "elements/VemoElmObjKeep.h"
#include "elements/VemoElmObjRowRecords.h"
#include "elements/VemoElmObjSrcTess_RowAim.h"
#include "foundation/VemoConst.h"

// Both counts start at 0, and the rows and records start in their default, empty state.
VemoElmObjSrcTess_Surface::VemoElmObjSrcTess_Surface() : m_NumArySubType(0), m_NumSurface(0) {}

VemoElmObjSrcTess_Surface::VemoElmObjSrcTess_Surface(const VemoTopoN_Surface& topo,
                                                     const VemoElmObjDstGen_Surface& gen)
    : VemoElmObjSrcTess_Surface() {
  // Delegation makes sure the members and counts are set before Reset, whose failure path empties
  // the part.
  Reset(topo, gen);
}

VemoElmObjSrcTess_Surface::VemoElmObjSrcTess_Surface(const VemoElmObjSrcTess_Surface& other)
    : VemoElmObjSrcTess_Surface() {
  // The copy goes through Reset(other); its self-copy check cannot fire here.
  Reset(other);
}

VemoElmObjSrcTess_Surface& VemoElmObjSrcTess_Surface::operator=(
    const VemoElmObjSrcTess_Surface& other) {
  // Self-assignment is caught by the check in Reset(other).
  Reset(other);
  return *this;
}

VemoElmObjSrcTess_Surface::~VemoElmObjSrcTess_Surface() = default;

void VemoElmObjSrcTess_Surface::Reset() {
  m_AryUnit.Reset();
  m_ArySubType.Reset();
  m_NumArySubType = 0;
  m_Surface.Reset();
  m_AryParam.Reset();
  m_NumSurface = 0;
}

// Rows and records already held are kept when they fit; a failed allocation leaves the part
// empty.
void VemoElmObjSrcTess_Surface::Reset(unsigned long numSurface, const unsigned short* numUnit,
                                      const bool* hasSubType, unsigned long numSubTypeRow,
                                      const unsigned short* subTypeCounts,
                                      const unsigned short* numParam) {
  // On any throw the part is emptied and the exception is rethrown. Both counts are written only
  // after success.
  try {
    // All three row arrays are sized before the records, because each record takes pointers into
    // them.
    VemoElmObjKeep::Size(m_AryUnit, numSurface, numUnit);
    VemoElmObjKeep::Size(m_ArySubType, numSubTypeRow, subTypeCounts);
    VemoElmObjKeep::Size(m_AryParam, numSurface, numParam);
    // The records start zeroed, so a surface without a sub-type row keeps SubType and NumSubType
    // zero.
    VemoElmObjSrcTess_SurfaceOne* surface = m_Surface.SizeZero(numSurface);
    // row is a running index into the sub-type rows and advances only on surfaces that have one.
    // With hasSubType {true, false, true}, surfaces 0 and 2 take rows 0 and 1, so numSubTypeRow
    // and subTypeCounts must match the number of true flags.
    unsigned long row = 0;
    for (unsigned long s = 0; s < numSurface; ++s) {
      VemoElmObjSrcTess_SurfaceOne& one = surface[s];
      one.Unit = m_AryUnit[s].Get();
      one.NumSurfaceVertex = numUnit[s];
      // The kind stays unset here; Object::Reset writes it right after sizing.
      one.SurfaceType = gVemoNoByte;
      if (hasSubType[s]) {
        one.SubType = m_ArySubType[row].Get();
        // The row's count is stored in the unsigned char NumSubType.
        one.NumSubType = static_cast<unsigned char>(subTypeCounts[row]);
        ++row;
      }
      one.Param = m_AryParam[s].Get();
    }
  } catch (...) {
    Reset();
    throw;
  }
  m_NumArySubType = numSubTypeRow;
  m_NumSurface = numSurface;
}

// Corners converted entry by entry, sub-type rows copied whole (each record keeps the row its
// topology record points at; rows go out in surface order), parameter rows sized as the made
// rows and every parameter converted by Set. Every field of every record is written.
void VemoElmObjSrcTess_Surface::Reset(const VemoTopoN_Surface& topo,
                                      const VemoElmObjDstGen_Surface& gen) {
  const unsigned long numSurface = topo.NumSurface();
  try {
    // Each corner entry is built by the unit's converting constructor from the topology entry.
    VemoElmObjKeep::Convert(
        m_AryUnit, topo.AryUnit(),
        [](VemoElmObjSrcTess_SurfaceUnit& to, const VemoTopoN_SurfaceUnit& from) {
          to = VemoElmObjSrcTess_SurfaceUnit(from);
        });
    // The sub-type rows are copied whole, so their block has the topology's layout. The Reaim call
    // below relies on that layout.
    VemoElmObjKeep::Copy(m_ArySubType, topo.ArySubType());
    // Each parameter goes through Set, which keeps only R0, R1, S0 and S1.
    VemoElmObjKeep::Convert(m_AryParam, gen.AryParam(),
                            [](VemoElmObjSrcTess_SurfaceParam& to,
                               const VemoElmObjDstGen_SurfaceParam& from) { to = Set(from); });
    // Plain Size is used because the loop writes every field.
    VemoElmObjSrcTess_SurfaceOne* surface = m_Surface.Size(numSurface);
    for (unsigned long s = 0; s < numSurface; ++s) {
      const VemoTopoN_SurfaceOne& src = topo[s];
      VemoElmObjSrcTess_SurfaceOne& one = surface[s];
      one.Unit = m_AryUnit[s].Get();
      one.NumSurfaceVertex = src.NumSurfaceVertex;
      one.SurfaceType = src.SurfaceType;
      // The sub-type rows are not one per surface, so the pointer moves by its offset instead of
      // by index. A pointer 5 entries past the start of the topology's block lands 5 entries past
      // the start of this block; null stays null.
      one.SubType = VemoElmObjSrcTess_RowAim::Reaim(src.SubType, topo.ArySubType(), m_ArySubType);
      one.NumSubType = src.NumSubType;
      one.Param = m_AryParam[s].Get();
    }
  } catch (...) {
    Reset();
    throw;
  }
  // The sub-type row count is the topology's own, not derived from the surfaces.
  m_NumArySubType = topo.NumArySubType();
  m_NumSurface = numSurface;
}

// Rows copied whole; records copied by the rule of VemoElmObjRowRecords, each keeping the
// sub-type row it had.
void VemoElmObjSrcTess_Surface::Reset(const VemoElmObjSrcTess_Surface& other) {
  // A self-copy leaves the part unchanged.
  if (&other == this) return;
  try {
    VemoElmObjKeep::Copy(m_AryUnit, other.m_AryUnit);
    VemoElmObjKeep::Copy(m_ArySubType, other.m_ArySubType);
    VemoElmObjKeep::Copy(m_AryParam, other.m_AryParam);
    // The records are copied and then re-pointed at this part's rows. Unit and Param are
    // re-pointed by surface index. SubType, which still points into other's block after the copy,
    // is moved by its offset within that block.
    VemoElmObjRowRecords<VemoElmObjSrcTess_SurfaceOne>::CopyAimed(
        m_Surface.Size(other.m_NumSurface), other.m_Surface.Get(), other.m_NumSurface,
        [this, &other](VemoElmObjSrcTess_SurfaceOne& one, unsigned long s) {
          one.Unit = m_AryUnit[s].Get();
          one.SubType =
              VemoElmObjSrcTess_RowAim::Reaim(one.SubType, other.m_ArySubType, m_ArySubType);
          one.Param = m_AryParam[s].Get();
        });
  } catch (...) {
    Reset();
    throw;
  }
  m_NumArySubType = other.m_NumArySubType;
  m_NumSurface = other.m_NumSurface;
}

// Only the four R and S values are carried into the tessellation parameter.
VemoElmObjSrcTess_SurfaceParam VemoElmObjSrcTess_Surface::Set(
    const VemoElmObjDstGen_SurfaceParam& param) {
  VemoElmObjSrcTess_SurfaceParam r;
  r.R0 = param.R0;
  r.R1 = param.R1;
  r.S0 = param.S0;
  r.S1 = param.S1;
  return r;
}

unsigned short VemoElmObjSrcTess_Surface::NumParam(unsigned char surfaceType,
                                                   unsigned short numSurfaceVertex) {
  // The parameter count depends on the surface kind and the number of corners.
  return VemoElmObjInfo_SlotCount::NumParam(surfaceType, numSurfaceVertex);
}

VemoElmObjSrcTess_Surface::NumParamInfo VemoElmObjSrcTess_Surface::NumParamAry(
    unsigned long numSurface, const unsigned char* surfaceType,
    const unsigned short* numSurfaceVertex) {
  // Unlike the non-standard counts, there is one count for every surface, Standard ones included.
  NumParamInfo info(numSurface);
  for (unsigned long s = 0; s < numSurface; ++s) {
    info[s] = NumParam(surfaceType[s], numSurfaceVertex[s]);
  }
  return info;
}
