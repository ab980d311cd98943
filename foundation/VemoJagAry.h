// VemoJagAry: a jagged array, rows of different lengths stored back to back in one block with
// a row index of (offset, count); VemoJagAry_Base is the by-value view of one row.
#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>

#include "foundation/VemoRow.h"

template <class T>
class VemoJagAry;

// View of one row: the array it looks at and the row number. A view of a const array is a
// VemoJagAry_Base<const T>, which hands out const elements only. Like a pointer, the view's own
// constness does not restrict the elements. Valid until the array is reset, copied into or
// destroyed.
template <class T>
class VemoJagAry_Base {
 public:
  using Array = std::conditional_t<std::is_const_v<T>, const VemoJagAry<std::remove_const_t<T>>,
                                   VemoJagAry<T>>;

  VemoJagAry_Base(Array& ary, unsigned long row) : m_Ary(&ary), m_Row(row) {}

  T& operator[](unsigned short j) const { return m_Ary->m_Dt[m_Ary->m_Idx[m_Row].Offset + j]; }
  T* Get() const { return m_Ary->m_Dt.get() + m_Ary->m_Idx[m_Row].Offset; }
  unsigned short NumV() const { return m_Ary->m_Idx[m_Row].Count; }

 private:
  Array* m_Ary;
  unsigned long m_Row;
};

// Owns its index and data block. Elements are plain records: they are never constructed,
// cleared or destroyed beyond new T[] and its release, so new storage is unset. Copying is deep
// (copy constructor, Reset(other), copy assignment); copying an array onto itself does nothing.
// The data block is declared after the index, so it is freed first.
template <class T>
class VemoJagAry {
 public:
  // Where a row starts in the data block and how many elements it holds.
  struct Index {
    unsigned long Offset;
    unsigned short Count;
  };

  VemoJagAry() : m_NumRow(0) {}

  VemoJagAry(unsigned long rows, const unsigned short* counts)
      : m_NumRow(rows), m_Idx(NewIdx(rows)), m_Dt(NewDt(rows, counts)) {
    unsigned long offset = 0;
    for (unsigned long i = 0; i < rows; ++i) {
      m_Idx[i].Offset = offset;
      m_Idx[i].Count = counts[i];
      offset += counts[i];
    }
  }

  VemoJagAry(const VemoJagAry<T>& other)
      : m_NumRow(other.m_NumRow),
        m_Idx(VemoRow::Copy(other.m_Idx.get(), other.m_NumRow)),
        m_Dt(NewDt(other)) {
    std::copy(other.m_Dt.get(), other.m_Dt.get() + NumDt(other), m_Dt.get());
  }

  VemoJagAry<T>& operator=(const VemoJagAry<T>& other) {
    Reset(other);
    return *this;
  }

  ~VemoJagAry() = default;

  void Reset() {
    m_Dt.reset();
    m_Idx.reset();
    m_NumRow = 0;
  }

  // Sizes the array: row i gets counts[i] elements, unset. counts is read only when rows is
  // not 0 and is not kept. Both new arrays are made before the old ones are freed, so a
  // failed allocation leaves the old contents in place.
  void Reset(unsigned long rows, const unsigned short* counts) {
    VemoJagAry<T> sized(rows, counts);
    Swap(sized);
  }

  // Deep copy; does nothing when other is this array.
  void Reset(const VemoJagAry<T>& other) {
    if (&other == this) return;
    VemoJagAry<T> copy(other);
    Swap(copy);
  }

  // Exchanges the contents of two arrays; lets owners of several arrays build the new ones
  // first and put them in place without a failure point.
  void Swap(VemoJagAry<T>& other) noexcept {
    std::swap(m_NumRow, other.m_NumRow);
    std::swap(m_Idx, other.m_Idx);
    std::swap(m_Dt, other.m_Dt);
  }

  VemoJagAry_Base<T> operator[](unsigned long row) { return VemoJagAry_Base<T>(*this, row); }
  VemoJagAry_Base<const T> operator[](unsigned long row) const {
    return VemoJagAry_Base<const T>(*this, row);
  }

  unsigned long NumRow() const { return m_NumRow; }

 private:
  template <class>
  friend class VemoJagAry_Base;

  static std::unique_ptr<Index[]> NewIdx(unsigned long rows) { return VemoRow::New<Index>(rows); }

  // Rows whose counts add up to 0 still get a (zero-length) block.
  static std::unique_ptr<T[]> NewDt(unsigned long rows, const unsigned short* counts) {
    if (rows == 0) return nullptr;
    unsigned long total = 0;
    for (unsigned long i = 0; i < rows; ++i) total += counts[i];
    return std::unique_ptr<T[]>(new T[total]);
  }

  static std::unique_ptr<T[]> NewDt(const VemoJagAry<T>& other) {
    if (other.m_NumRow == 0) return nullptr;
    return std::unique_ptr<T[]>(new T[NumDt(other)]);
  }

  // Rows lie back to back, so the total is where the last row ends.
  static unsigned long NumDt(const VemoJagAry<T>& other) {
    if (other.m_NumRow == 0) return 0;
    const Index& last = other.m_Idx[other.m_NumRow - 1];
    return last.Offset + last.Count;
  }

  unsigned long m_NumRow;
  std::unique_ptr<Index[]> m_Idx;
  std::unique_ptr<T[]> m_Dt;
};
