// VemoJagAry: a jagged array, rows of different lengths stored back to back in one block with
// a row index of (offset, count); VemoJagAry_Base is the by-value view of one row.
#pragma once

#include <algorithm>
#include <type_traits>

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

  VemoJagAry_Base(Array& ary, unsigned long row) : m_ary(&ary), m_row(row) {}

  T& operator[](unsigned short j) const { return m_ary->m_dt[m_ary->m_idx[m_row].Offset + j]; }
  T* Get() const { return m_ary->m_dt + m_ary->m_idx[m_row].Offset; }
  unsigned short NumV() const { return m_ary->m_idx[m_row].Count; }

 private:
  Array* m_ary;
  unsigned long m_row;
};

// Owns its index and data block. Elements are plain records: they are never constructed,
// cleared or destroyed beyond new T[] / delete[], so new storage is unset. Copying is deep
// (copy constructor, Reset(other), copy assignment); copying an array onto itself does nothing.
template <class T>
class VemoJagAry {
 public:
  // Where a row starts in the data block and how many elements it holds.
  struct Index {
    unsigned long Offset;
    unsigned short Count;
  };

  VemoJagAry() : m_numRow(0), m_idx(nullptr), m_dt(nullptr) {}

  // Delegating to the empty constructor makes the destructor free the index when the data
  // block's allocation throws.
  VemoJagAry(unsigned long rows, const unsigned short* counts) : VemoJagAry() {
    m_idx = NewIdx(rows);
    m_numRow = rows;
    m_dt = NewDt(rows, counts);
    unsigned long offset = 0;
    for (unsigned long i = 0; i < rows; ++i) {
      m_idx[i].Offset = offset;
      m_idx[i].Count = counts[i];
      offset += counts[i];
    }
  }

  VemoJagAry(const VemoJagAry<T>& other) : VemoJagAry() {
    m_idx = NewIdx(other.m_numRow);
    m_numRow = other.m_numRow;
    m_dt = NewDt(other);
    std::copy(other.m_idx, other.m_idx + other.m_numRow, m_idx);
    std::copy(other.m_dt, other.m_dt + NumDt(other), m_dt);
  }

  VemoJagAry<T>& operator=(const VemoJagAry<T>& other) {
    Reset(other);
    return *this;
  }

  ~VemoJagAry() {
    delete[] m_dt;
    delete[] m_idx;
  }

  void Reset() {
    delete[] m_dt;
    delete[] m_idx;
    m_numRow = 0;
    m_idx = nullptr;
    m_dt = nullptr;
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
    std::swap(m_numRow, other.m_numRow);
    std::swap(m_idx, other.m_idx);
    std::swap(m_dt, other.m_dt);
  }

  VemoJagAry_Base<T> operator[](unsigned long row) { return VemoJagAry_Base<T>(*this, row); }
  VemoJagAry_Base<const T> operator[](unsigned long row) const {
    return VemoJagAry_Base<const T>(*this, row);
  }

  unsigned long NumRow() const { return m_numRow; }

 private:
  template <class>
  friend class VemoJagAry_Base;

  static Index* NewIdx(unsigned long rows) { return rows == 0 ? nullptr : new Index[rows]; }

  // Rows whose counts add up to 0 still get a (zero-length) block.
  static T* NewDt(unsigned long rows, const unsigned short* counts) {
    if (rows == 0) return nullptr;
    unsigned long total = 0;
    for (unsigned long i = 0; i < rows; ++i) total += counts[i];
    return new T[total];
  }

  static T* NewDt(const VemoJagAry<T>& other) {
    return other.m_numRow == 0 ? nullptr : new T[NumDt(other)];
  }

  // Rows lie back to back, so the total is where the last row ends.
  static unsigned long NumDt(const VemoJagAry<T>& other) {
    if (other.m_numRow == 0) return 0;
    const Index& last = other.m_idx[other.m_numRow - 1];
    return last.Offset + last.Count;
  }

  unsigned long m_numRow;
  Index* m_idx;
  T* m_dt;
};
