// Surface part of the edge-stage record.
#include "tessellation/VemoTessObjInfo0_Surface.h"

VemoTessObjInfo0_Surface::VemoTessObjInfo0_Surface() : m_NumSurface(0) {}

VemoTessObjInfo0_Surface::VemoTessObjInfo0_Surface(const VemoTessObjInfo0_Surface& other)
    : VemoTessObjInfo0_Surface() {
  Reset(other);
}

VemoTessObjInfo0_Surface& VemoTessObjInfo0_Surface::operator=(
    const VemoTessObjInfo0_Surface& other) {
  Reset(other);
  return *this;
}

VemoTessObjInfo0_Surface::~VemoTessObjInfo0_Surface() = default;

void VemoTessObjInfo0_Surface::Reset() {
  m_AryCornerNormal.Reset();
  m_Surface.reset();
  m_NumSurface = 0;
}

void VemoTessObjInfo0_Surface::Aim() {
  for (unsigned long s = 0; s < m_NumSurface; ++s) {
    m_Surface[s].CornerNormal = m_AryCornerNormal[s].Get();
    m_Surface[s].NumSide = m_AryCornerNormal[s].NumV();
  }
}

void VemoTessObjInfo0_Surface::Reset(unsigned long n, const unsigned short* sides) {
  VemoJagAry<VemoVec3> ary(n, sides);
  std::unique_ptr<VemoTessObjInfo0_SurfaceOne[]> surface(
      n == 0 ? nullptr : new VemoTessObjInfo0_SurfaceOne[n]());
  m_AryCornerNormal.Swap(ary);
  m_Surface.swap(surface);
  m_NumSurface = n;
  Aim();
}

void VemoTessObjInfo0_Surface::Reset(const VemoTessObjInfo0_Surface& other) {
  if (&other == this) return;
  VemoJagAry<VemoVec3> ary(other.m_AryCornerNormal);
  std::unique_ptr<VemoTessObjInfo0_SurfaceOne[]> surface(
      other.m_NumSurface == 0 ? nullptr : new VemoTessObjInfo0_SurfaceOne[other.m_NumSurface]());
  m_AryCornerNormal.Swap(ary);
  m_Surface.swap(surface);
  m_NumSurface = other.m_NumSurface;
  Aim();
}
