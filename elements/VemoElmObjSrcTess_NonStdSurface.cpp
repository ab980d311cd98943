// Non-standard surface part of the tessellation source.
#include "elements/VemoElmObjSrcTess_NonStdSurface.h"

#include <memory>

#include "elements/VemoElmObjInfo_SlotCount.h"
#include "elements/VemoElmObjSrcTess_RowAim.h"

namespace {

VemoElmObjSrcTess_NonStdSurfaceOne* NewRecords(unsigned long n) {
  return n == 0 ? nullptr : new VemoElmObjSrcTess_NonStdSurfaceOne[n]();
}

// Points every record at its two rows and takes the rows' lengths as its counts.
void AimRecords(VemoJagAry<VemoElmObjSrcTess_NonStdSurfaceAxis>& axis, VemoJagAry<VemoVec3>& pos,
                VemoElmObjSrcTess_NonStdSurfaceOne* one, unsigned long num) {
  for (unsigned long r = 0; r < num; ++r) {
    one[r].Axis = axis[r].Get();
    one[r].NumAxis = axis[r].NumV();
    one[r].Pos = pos[r].Get();
    one[r].NumPos = pos[r].NumV();
  }
}

}  // namespace

VemoElmObjSrcTess_NonStdSurface::VemoElmObjSrcTess_NonStdSurface()
    : m_NonStdSurface(nullptr), m_NumNonStdSurface(0) {}

VemoElmObjSrcTess_NonStdSurface::VemoElmObjSrcTess_NonStdSurface(
    const VemoElmObjDstGen_NonStdSurface& gen)
    : VemoElmObjSrcTess_NonStdSurface() {
  Reset(gen);
}

VemoElmObjSrcTess_NonStdSurface::VemoElmObjSrcTess_NonStdSurface(
    const VemoElmObjSrcTess_NonStdSurface& other)
    : VemoElmObjSrcTess_NonStdSurface() {
  Reset(other);
}

VemoElmObjSrcTess_NonStdSurface& VemoElmObjSrcTess_NonStdSurface::operator=(
    const VemoElmObjSrcTess_NonStdSurface& other) {
  Reset(other);
  return *this;
}

VemoElmObjSrcTess_NonStdSurface::~VemoElmObjSrcTess_NonStdSurface() { delete[] m_NonStdSurface; }

void VemoElmObjSrcTess_NonStdSurface::Reset() {
  m_AryAxis.Reset();
  m_AryPos.Reset();
  delete[] m_NonStdSurface;
  m_NonStdSurface = nullptr;
  m_NumNonStdSurface = 0;
}

// The new rows and records are made first and put in place last.
void VemoElmObjSrcTess_NonStdSurface::Reset(unsigned long numSurface,
                                            const unsigned char* surfaceType,
                                            const unsigned short* numSurfaceVertex) {
  NumAxisInfo numAxis;
  NumExtPosInfo numPos;
  NumAxisAry(numSurface, surfaceType, numSurfaceVertex, numAxis);
  NumExtPosAry(numSurface, surfaceType, numSurfaceVertex, numPos);
  const unsigned long num = numAxis.Num();
  VemoJagAry<VemoElmObjSrcTess_NonStdSurfaceAxis> axis(num, numAxis.Get());
  VemoJagAry<VemoVec3> pos(num, numPos.Get());
  std::unique_ptr<VemoElmObjSrcTess_NonStdSurfaceOne[]> one(NewRecords(num));
  AimRecords(axis, pos, one.get(), num);

  m_AryAxis.Swap(axis);
  m_AryPos.Swap(pos);
  delete[] m_NonStdSurface;
  m_NonStdSurface = one.release();
  m_NumNonStdSurface = num;
}

// Frame rows sized as the made rows and every frame copied without change; positions copied
// whole.
void VemoElmObjSrcTess_NonStdSurface::Reset(const VemoElmObjDstGen_NonStdSurface& gen) {
  const VemoJagAry<VemoElmObjDstGen_NonStdSurfaceAxis>& srcAxis = gen.AryAxis();
  VemoJagAry<VemoElmObjSrcTess_NonStdSurfaceAxis> axis;
  {
    NumAxisInfo counts = VemoElmObjSrcTess_RowAim::RowCounts(srcAxis);
    axis.Reset(counts.Num(), counts.Get());
  }
  VemoJagAry<VemoVec3> pos(gen.AryPos());
  const unsigned long num = gen.NumNonStdSurface();
  std::unique_ptr<VemoElmObjSrcTess_NonStdSurfaceOne[]> one(NewRecords(num));

  for (unsigned long r = 0; r < axis.NumRow(); ++r) {
    VemoJagAry_Base<const VemoElmObjDstGen_NonStdSurfaceAxis> from = srcAxis[r];
    VemoJagAry_Base<VemoElmObjSrcTess_NonStdSurfaceAxis> to = axis[r];
    for (unsigned short k = 0; k < from.NumV(); ++k) {
      to[k].QAxis = from[k].QAxis;
      to[k].Qz = from[k].Qz;
    }
  }
  AimRecords(axis, pos, one.get(), num);

  m_AryAxis.Swap(axis);
  m_AryPos.Swap(pos);
  delete[] m_NonStdSurface;
  m_NonStdSurface = one.release();
  m_NumNonStdSurface = num;
}

void VemoElmObjSrcTess_NonStdSurface::Reset(const VemoElmObjSrcTess_NonStdSurface& other) {
  if (&other == this) return;
  VemoJagAry<VemoElmObjSrcTess_NonStdSurfaceAxis> axis(other.m_AryAxis);
  VemoJagAry<VemoVec3> pos(other.m_AryPos);
  const unsigned long num = other.m_NumNonStdSurface;
  std::unique_ptr<VemoElmObjSrcTess_NonStdSurfaceOne[]> one(NewRecords(num));
  AimRecords(axis, pos, one.get(), num);

  m_AryAxis.Swap(axis);
  m_AryPos.Swap(pos);
  delete[] m_NonStdSurface;
  m_NonStdSurface = one.release();
  m_NumNonStdSurface = num;
}

unsigned short VemoElmObjSrcTess_NonStdSurface::NumAxis(unsigned char surfaceType,
                                                        unsigned short numSurfaceVertex) {
  return VemoElmObjInfo_SlotCount::NumNonStdAxis(surfaceType, numSurfaceVertex);
}

void VemoElmObjSrcTess_NonStdSurface::NumAxisAry(unsigned long numSurface,
                                                 const unsigned char* surfaceType,
                                                 const unsigned short* numSurfaceVertex,
                                                 NumAxisInfo& info) {
  info.Reset(NumNonStdSurfaceLocal(numSurface, surfaceType));
  unsigned long r = 0;
  for (unsigned long s = 0; s < numSurface; ++s) {
    if (VemoElmObjInfo_SlotCount::IsNonStdSurface(surfaceType[s])) {
      info[r++] = NumAxis(surfaceType[s], numSurfaceVertex[s]);
    }
  }
}

void VemoElmObjSrcTess_NonStdSurface::NumExtPosAry(unsigned long numSurface,
                                                   const unsigned char* surfaceType,
                                                   const unsigned short* numSurfaceVertex,
                                                   NumExtPosInfo& info) {
  info.Reset(NumNonStdSurfaceLocal(numSurface, surfaceType));
  unsigned long r = 0;
  for (unsigned long s = 0; s < numSurface; ++s) {
    if (VemoElmObjInfo_SlotCount::IsNonStdSurface(surfaceType[s])) {
      info[r++] = VemoElmObjInfo_SlotCount::NumExtPos(surfaceType[s], numSurfaceVertex[s]);
    }
  }
}

unsigned long VemoElmObjSrcTess_NonStdSurface::NumNonStdSurfaceLocal(
    unsigned long numSurface, const unsigned char* surfaceType) {
  unsigned long num = 0;
  for (unsigned long s = 0; s < numSurface; ++s) {
    if (VemoElmObjInfo_SlotCount::IsNonStdSurface(surfaceType[s])) ++num;
  }
  return num;
}
