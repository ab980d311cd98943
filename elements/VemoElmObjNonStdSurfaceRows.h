// VemoElmObjNonStdSurfaceRows: the rows of a non-standard surface part: per surface of a kind
// other than Standard (numbered by their running count in surface order) a frame row and an
// extension-position row, with one record per surface pointing at both and holding their
// lengths; and the count rules that size those rows. The non-standard parts of the
// made-parameters object and of the tessellation source hold one, each with its own frame and
// record types.
#pragma once

#include <type_traits>

#include "elements/VemoElmObjCountInfo.h"
#include "elements/VemoElmObjInfo_SlotCount.h"
#include "elements/VemoElmObjKeep.h"
#include "elements/VemoElmObjKeepAry.h"
#include "foundation/VemoJagAry.h"
#include "foundation/VemoVec3.h"

// AxisT is the frame record; OneT the surface record, with `AxisT* Axis`, `unsigned short
// NumAxis`, `VemoVec3* Pos` and `unsigned short NumPos`. Owns the rows and the records. Copying
// is deep (copy constructor, Reset(other), copy assignment): the copy's records point into the
// copy's own rows. Copying onto itself does nothing.
// Sizing keeps the rows and records it holds where the new layout fits (VemoElmObjKeep), so
// an object sized again for the same mesh allocates nothing; Reset() frees them all.
template <class AxisT, class OneT>
class VemoElmObjNonStdSurfaceRows {
  static_assert(std::is_same_v<decltype(OneT::Axis), AxisT*> &&
                    std::is_same_v<decltype(OneT::Pos), VemoVec3*>,
                "the surface record points at one frame row and one position row");

 public:
  // A count rule of VemoElmObjInfo_SlotCount: a row length from a surface kind and corner count.
  using Rule = unsigned short (*)(unsigned char surfaceType, unsigned short numSurfaceVertex);

  VemoElmObjNonStdSurfaceRows() : m_NumNonStdSurface(0) {}
  VemoElmObjNonStdSurfaceRows(const VemoElmObjNonStdSurfaceRows& other)
      : VemoElmObjNonStdSurfaceRows() {
    Reset(other);
  }
  VemoElmObjNonStdSurfaceRows& operator=(const VemoElmObjNonStdSurfaceRows& other) {
    Reset(other);
    return *this;
  }
  ~VemoElmObjNonStdSurfaceRows() = default;

  OneT& operator[](unsigned long r) { return m_NonStdSurface[r]; }
  const OneT& operator[](unsigned long r) const { return m_NonStdSurface[r]; }
  unsigned long& NumNonStdSurface() { return m_NumNonStdSurface; }
  unsigned long NumNonStdSurface() const { return m_NumNonStdSurface; }
  const VemoJagAry<AxisT>& AryAxis() const { return m_AryAxis; }
  const VemoJagAry<VemoVec3>& AryPos() const { return m_AryPos; }

  void Reset() {
    m_AryAxis.Reset();
    m_AryPos.Reset();
    m_NonStdSurface.Reset();
    m_NumNonStdSurface = 0;
  }

  // One frame row and one position row per count (the two records hold as many counts);
  // contents unset. What the rows already hold is kept when it fits (VemoElmObjKeep); a failed
  // allocation leaves the rows empty.
  void Reset(const VemoElmObjCountInfo& numAxis, const VemoElmObjCountInfo& numPos) {
    const unsigned long num = numAxis.Num();
    try {
      VemoElmObjKeep::Size(m_AryAxis, num, numAxis.Get());
      VemoElmObjKeep::Size(m_AryPos, num, numPos.Get());
      Aim(num);
    } catch (...) {
      Reset();
      throw;
    }
  }

  // Deep copy; does nothing when other is this one.
  void Reset(const VemoElmObjNonStdSurfaceRows& other) {
    if (&other == this) return;
    try {
      VemoElmObjKeep::Copy(m_AryAxis, other.m_AryAxis);
      VemoElmObjKeep::Copy(m_AryPos, other.m_AryPos);
      Aim(other.m_NumNonStdSurface);
    } catch (...) {
      Reset();
      throw;
    }
  }

  // Conversion from the rows of another part: frame rows sized as axis with every frame made
  // by conv(to, from), positions copied whole; one record per row.
  template <class FromAxisT, class Convert>
  void Reset(const VemoJagAry<FromAxisT>& axis, const VemoJagAry<VemoVec3>& pos, Convert conv) {
    try {
      VemoElmObjKeep::Convert(m_AryAxis, axis, conv);
      VemoElmObjKeep::Copy(m_AryPos, pos);
      Aim(axis.NumRow());
    } catch (...) {
      Reset();
      throw;
    }
  }

  // Count rules over numSurface surfaces, read through `kinds`: kinds.Type(s) is the kind of
  // surface s and kinds.Corners(s) its corner count (read for non-standard surfaces only).
  // NumRowAry gives the length by `rule` of the row of every non-standard surface, in surface
  // order; NumNonStd the number of those surfaces.
  template <class Kinds>
  static void NumRowAry(unsigned long numSurface, const Kinds& kinds, Rule rule,
                        VemoElmObjCountInfo& info) {
    info.Reset(NumNonStd(numSurface, kinds));
    unsigned long r = 0;
    for (unsigned long s = 0; s < numSurface; ++s) {
      const unsigned char type = kinds.Type(s);
      if (VemoElmObjInfo_SlotCount::IsNonStdSurface(type)) info[r++] = rule(type, kinds.Corners(s));
    }
  }
  template <class Kinds>
  static unsigned long NumNonStd(unsigned long numSurface, const Kinds& kinds) {
    unsigned long num = 0;
    for (unsigned long s = 0; s < numSurface; ++s) {
      if (VemoElmObjInfo_SlotCount::IsNonStdSurface(kinds.Type(s))) ++num;
    }
    return num;
  }

 private:
  // num records, record r pointing at row r of each and holding its length.
  void Aim(unsigned long num) {
    OneT* one = m_NonStdSurface.SizeZero(num);
    for (unsigned long r = 0; r < num; ++r) {
      one[r].Axis = m_AryAxis[r].Get();
      one[r].NumAxis = m_AryAxis[r].NumV();
      one[r].Pos = m_AryPos[r].Get();
      one[r].NumPos = m_AryPos[r].NumV();
    }
    m_NumNonStdSurface = num;
  }

  VemoJagAry<AxisT> m_AryAxis;
  VemoJagAry<VemoVec3> m_AryPos;
  VemoElmObjKeepAry<OneT> m_NonStdSurface;
  unsigned long m_NumNonStdSurface;
};
