// Surface part of the tessellation source.
#include "elements/VemoElmObjSrcTess_Surface.h"

#include <memory>

#include "elements/VemoElmObjInfo_SlotCount.h"
#include "elements/VemoElmObjSrcTess_RowAim.h"
#include "foundation/VemoConst.h"

namespace {

// Records start zeroed, so a field no one has written yet reads as 0 or null.
VemoElmObjSrcTess_SurfaceOne* NewRecords(unsigned long n) {
  return n == 0 ? nullptr : new VemoElmObjSrcTess_SurfaceOne[n]();
}

using Aim = VemoElmObjSrcTess_RowAim;

}  // namespace

VemoElmObjSrcTess_Surface::VemoElmObjSrcTess_Surface()
    : m_NumArySubType(0), m_Surface(nullptr), m_NumSurface(0) {}

VemoElmObjSrcTess_Surface::VemoElmObjSrcTess_Surface(const VemoTopoN_Surface& topo,
                                                     const VemoElmObjDstGen_Surface& gen)
    : VemoElmObjSrcTess_Surface() {
  Reset(topo, gen);
}

VemoElmObjSrcTess_Surface::VemoElmObjSrcTess_Surface(const VemoElmObjSrcTess_Surface& other)
    : VemoElmObjSrcTess_Surface() {
  Reset(other);
}

VemoElmObjSrcTess_Surface& VemoElmObjSrcTess_Surface::operator=(
    const VemoElmObjSrcTess_Surface& other) {
  Reset(other);
  return *this;
}

VemoElmObjSrcTess_Surface::~VemoElmObjSrcTess_Surface() { delete[] m_Surface; }

void VemoElmObjSrcTess_Surface::Reset() {
  m_AryUnit.Reset();
  m_ArySubType.Reset();
  m_NumArySubType = 0;
  delete[] m_Surface;
  m_Surface = nullptr;
  m_AryParam.Reset();
  m_NumSurface = 0;
}

// Every new array is made first; only then are they put in place and the old ones freed.
void VemoElmObjSrcTess_Surface::Reset(unsigned long numSurface, const unsigned short* numUnit,
                                      const bool* hasSubType, unsigned long numSubTypeRow,
                                      const unsigned short* subTypeCounts,
                                      const unsigned short* numParam) {
  VemoJagAry<VemoElmObjSrcTess_SurfaceUnit> unit(numSurface, numUnit);
  VemoJagAry<unsigned char> subType(numSubTypeRow, subTypeCounts);
  std::unique_ptr<VemoElmObjSrcTess_SurfaceOne[]> surface(NewRecords(numSurface));
  VemoJagAry<VemoElmObjSrcTess_SurfaceParam> param(numSurface, numParam);

  unsigned long row = 0;
  for (unsigned long s = 0; s < numSurface; ++s) {
    VemoElmObjSrcTess_SurfaceOne& one = surface[s];
    one.Unit = unit[s].Get();
    one.NumSurfaceVertex = numUnit[s];
    one.SurfaceType = gVemoNoByte;
    if (hasSubType[s]) {
      one.SubType = subType[row].Get();
      one.NumSubType = static_cast<unsigned char>(subTypeCounts[row]);
      ++row;
    }
    one.Param = param[s].Get();
  }

  m_AryUnit.Swap(unit);
  m_ArySubType.Swap(subType);
  m_NumArySubType = numSubTypeRow;
  delete[] m_Surface;
  m_Surface = surface.release();
  m_AryParam.Swap(param);
  m_NumSurface = numSurface;
}

// Corners converted entry by entry, sub-type rows copied whole (each record keeps the row its
// topology record points at; rows go out in surface order), parameter rows sized as the made
// rows and every parameter converted by Set.
void VemoElmObjSrcTess_Surface::Reset(const VemoTopoN_Surface& topo,
                                      const VemoElmObjDstGen_Surface& gen) {
  const unsigned long numSurface = topo.NumSurface();
  const VemoJagAry<VemoTopoN_SurfaceUnit>& srcUnit = topo.AryUnit();
  const VemoJagAry<VemoElmObjDstGen_SurfaceParam>& srcParam = gen.AryParam();
  VemoJagAry<VemoElmObjSrcTess_SurfaceUnit> unit;
  {
    VemoElmObjCountInfo counts = Aim::RowCounts(srcUnit);
    unit.Reset(counts.Num(), counts.Get());
  }
  VemoJagAry<unsigned char> subType(topo.ArySubType());
  std::unique_ptr<VemoElmObjSrcTess_SurfaceOne[]> surface(NewRecords(numSurface));
  VemoJagAry<VemoElmObjSrcTess_SurfaceParam> param;
  {
    VemoElmObjCountInfo counts = Aim::RowCounts(srcParam);
    param.Reset(counts.Num(), counts.Get());
  }

  for (unsigned long s = 0; s < unit.NumRow(); ++s) {
    VemoJagAry_Base<const VemoTopoN_SurfaceUnit> from = srcUnit[s];
    VemoJagAry_Base<VemoElmObjSrcTess_SurfaceUnit> to = unit[s];
    for (unsigned short k = 0; k < from.NumV(); ++k) to[k] = VemoElmObjSrcTess_SurfaceUnit(from[k]);
  }
  for (unsigned long s = 0; s < param.NumRow(); ++s) {
    VemoJagAry_Base<const VemoElmObjDstGen_SurfaceParam> from = srcParam[s];
    VemoJagAry_Base<VemoElmObjSrcTess_SurfaceParam> to = param[s];
    for (unsigned short k = 0; k < from.NumV(); ++k) to[k] = Set(from[k]);
  }
  for (unsigned long s = 0; s < numSurface; ++s) {
    const VemoTopoN_SurfaceOne& src = topo[s];
    VemoElmObjSrcTess_SurfaceOne& one = surface[s];
    one.Unit = unit[s].Get();
    one.NumSurfaceVertex = src.NumSurfaceVertex;
    one.SurfaceType = src.SurfaceType;
    one.SubType = Aim::Reaim(src.SubType, topo.ArySubType(), subType);
    one.NumSubType = src.NumSubType;
    one.Param = param[s].Get();
  }

  m_AryUnit.Swap(unit);
  m_ArySubType.Swap(subType);
  m_NumArySubType = topo.NumArySubType();
  delete[] m_Surface;
  m_Surface = surface.release();
  m_AryParam.Swap(param);
  m_NumSurface = numSurface;
}

void VemoElmObjSrcTess_Surface::Reset(const VemoElmObjSrcTess_Surface& other) {
  if (&other == this) return;
  VemoJagAry<VemoElmObjSrcTess_SurfaceUnit> unit(other.m_AryUnit);
  VemoJagAry<unsigned char> subType(other.m_ArySubType);
  std::unique_ptr<VemoElmObjSrcTess_SurfaceOne[]> surface(NewRecords(other.m_NumSurface));
  VemoJagAry<VemoElmObjSrcTess_SurfaceParam> param(other.m_AryParam);

  for (unsigned long s = 0; s < other.m_NumSurface; ++s) {
    const VemoElmObjSrcTess_SurfaceOne& src = other.m_Surface[s];
    VemoElmObjSrcTess_SurfaceOne& one = surface[s];
    one = src;
    one.Unit = unit[s].Get();
    one.SubType = Aim::Reaim(src.SubType, other.m_ArySubType, subType);
    one.Param = param[s].Get();
  }

  m_AryUnit.Swap(unit);
  m_ArySubType.Swap(subType);
  m_NumArySubType = other.m_NumArySubType;
  delete[] m_Surface;
  m_Surface = surface.release();
  m_AryParam.Swap(param);
  m_NumSurface = other.m_NumSurface;
}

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
  return VemoElmObjInfo_SlotCount::NumParam(surfaceType, numSurfaceVertex);
}

VemoElmObjSrcTess_Surface::NumParamInfo VemoElmObjSrcTess_Surface::NumParamAry(
    unsigned long numSurface, const unsigned char* surfaceType,
    const unsigned short* numSurfaceVertex) {
  NumParamInfo info(numSurface);
  for (unsigned long s = 0; s < numSurface; ++s) {
    info[s] = NumParam(surfaceType[s], numSurfaceVertex[s]);
  }
  return info;
}
