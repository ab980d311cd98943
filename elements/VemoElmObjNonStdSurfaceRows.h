// VemoElmObjNonStdSurfaceRows: the rows of a non-standard surface part: per surface of a kind
// other than Standard (numbered by their running count in surface order) a frame row and an
// extension-position row, with one record per surface pointing at both and holding their
// lengths; and the count rules that size those rows. The non-standard parts of the
// made-parameters object and of the tessellation source hold one, each with its own frame and
// record types.
#pragma once

#include <memory>
#include <type_traits>

#include "elements/VemoElmObjCountInfo.h"
#include "elements/VemoElmObjInfo_SlotCount.h"
#include "foundation/VemoJagAry.h"
#include "foundation/VemoVec3.h"

// AxisT is the frame record; OneT the surface record, with `AxisT* Axis`, `unsigned short
// NumAxis`, `VemoVec3* Pos` and `unsigned short NumPos`. Owns the rows and the records. Copying
// is deep (copy constructor, Reset(other), copy assignment): the copy's records point into the
// copy's own rows. Copying onto itself does nothing.
template <class AxisT, class OneT>
class VemoElmObjNonStdSurfaceRows {
  static_assert(std::is_same_v<decltype(OneT::Axis), AxisT*> &&
                    std::is_same_v<decltype(OneT::Pos), VemoVec3*>,
                "the surface record points at one frame row and one position row");

 public:
  // A count rule of VemoElmObjInfo_SlotCount: a row length from a surface kind and corner count.
  using Rule = unsigned short (*)(unsigned char surfaceType, unsigned short numSurfaceVertex);

  VemoElmObjNonStdSurfaceRows() : m_NonStdSurface(nullptr), m_NumNonStdSurface(0) {}
  VemoElmObjNonStdSurfaceRows(const VemoElmObjNonStdSurfaceRows& other)
      : VemoElmObjNonStdSurfaceRows() {
    Reset(other);
  }
  VemoElmObjNonStdSurfaceRows& operator=(const VemoElmObjNonStdSurfaceRows& other) {
    Reset(other);
    return *this;
  }
  ~VemoElmObjNonStdSurfaceRows() { delete[] m_NonStdSurface; }

  OneT& operator[](unsigned long r) { return m_NonStdSurface[r]; }
  const OneT& operator[](unsigned long r) const { return m_NonStdSurface[r]; }
  unsigned long& NumNonStdSurface() { return m_NumNonStdSurface; }
  unsigned long NumNonStdSurface() const { return m_NumNonStdSurface; }
  const VemoJagAry<AxisT>& AryAxis() const { return m_AryAxis; }
  const VemoJagAry<VemoVec3>& AryPos() const { return m_AryPos; }

  void Reset() {
    m_AryAxis.Reset();
    m_AryPos.Reset();
    delete[] m_NonStdSurface;
    m_NonStdSurface = nullptr;
    m_NumNonStdSurface = 0;
  }

  // One frame row and one position row per count (the two records hold as many counts);
  // contents unset.
  void Reset(const VemoElmObjCountInfo& numAxis, const VemoElmObjCountInfo& numPos) {
    const unsigned long num = numAxis.Num();
    VemoJagAry<AxisT> axis(num, numAxis.Get());
    VemoJagAry<VemoVec3> pos(num, numPos.Get());
    Take(axis, pos, num);
  }

  // Deep copy; does nothing when other is this one.
  void Reset(const VemoElmObjNonStdSurfaceRows& other) {
    if (&other == this) return;
    VemoJagAry<AxisT> axis(other.m_AryAxis);
    VemoJagAry<VemoVec3> pos(other.m_AryPos);
    Take(axis, pos, other.m_NumNonStdSurface);
  }

  // Puts the given rows in place (their contents move here and the arguments are left with the
  // old ones) with num new records, record r pointing at row r of each and holding its length.
  // Everything that can fail is made before the old contents are let go.
  void Take(VemoJagAry<AxisT>& axis, VemoJagAry<VemoVec3>& pos, unsigned long num) {
    std::unique_ptr<OneT[]> one(num == 0 ? nullptr : new OneT[num]());
    for (unsigned long r = 0; r < num; ++r) {
      one[r].Axis = axis[r].Get();
      one[r].NumAxis = axis[r].NumV();
      one[r].Pos = pos[r].Get();
      one[r].NumPos = pos[r].NumV();
    }
    m_AryAxis.Swap(axis);
    m_AryPos.Swap(pos);
    delete[] m_NonStdSurface;
    m_NonStdSurface = one.release();
    m_NumNonStdSurface = num;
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
  VemoJagAry<AxisT> m_AryAxis;
  VemoJagAry<VemoVec3> m_AryPos;
  OneT* m_NonStdSurface;
  unsigned long m_NumNonStdSurface;
};
