// VemoJagAry3: a two-level jagged array, rows of sub-rows of leaves, all leaves in one block;
// with its row and sub-row views and the sub-row count list used while copying.
#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>

#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"
#include "foundation/VemoRow.h"

template <class T>
class VemoJagAry3;
template <class T>
class VemoJagAry3_Base;

// A list of sub-row counts, one per row. Copy construction is deep; copy assignment is
// deleted, the list being a short-lived helper.
class ORVALT_SDK_API VemoJagAry3_NumIdxInfo {
 public:
  // n counts, unset; none for 0.
  explicit VemoJagAry3_NumIdxInfo(unsigned long n) : m_Dt(NewDt(n)), m_Num(n) {}
  VemoJagAry3_NumIdxInfo(const VemoJagAry3_NumIdxInfo& other)
      : m_Dt(VemoRow::Copy(other.m_Dt.get(), other.m_Num)), m_Num(other.m_Num) {}
  VemoJagAry3_NumIdxInfo& operator=(const VemoJagAry3_NumIdxInfo&) = delete;
  ~VemoJagAry3_NumIdxInfo() = default;

  unsigned short& operator[](unsigned long i) { return m_Dt[i]; }
  unsigned short operator[](unsigned long i) const { return m_Dt[i]; }
  unsigned short* Get() { return m_Dt.get(); }
  const unsigned short* Get() const { return m_Dt.get(); }
  unsigned long Num() const { return m_Num; }

 private:
  static std::unique_ptr<unsigned short[]> NewDt(unsigned long n) {
    return VemoRow::New<unsigned short>(n);
  }

  std::unique_ptr<unsigned short[]> m_Dt;
  unsigned long m_Num;
};

// View of one row: the array and the row number. A view of a const array is a
// VemoJagAry3_Mid<const T>. Valid until the array is reset, copied into or destroyed.
template <class T>
class VemoJagAry3_Mid {
 public:
  using Array = std::conditional_t<std::is_const_v<T>, const VemoJagAry3<std::remove_const_t<T>>,
                                   VemoJagAry3<T>>;

  VemoJagAry3_Mid(Array& ary, unsigned long row) : m_Ary(&ary), m_Row(row) {}

  // Number of sub-rows of the row.
  unsigned short NumV() const { return m_Ary->m_Mid[m_Row].NumV(); }
  VemoJagAry3_Base<T> operator[](unsigned short j) const { return VemoJagAry3_Base<T>(*this, j); }

 private:
  template <class>
  friend class VemoJagAry3_Base;

  Array* m_Ary;
  unsigned long m_Row;
};

// View of one sub-row. It copies the array pointer and row number out of the row view, so it
// stays valid after the row view is gone: `auto s = a[i][j]; s[k]` is fine. Valid until the
// array is reset, copied into or destroyed.
template <class T>
class VemoJagAry3_Base {
 public:
  VemoJagAry3_Base(const VemoJagAry3_Mid<T>& mid, unsigned short j)
      : m_Ary(mid.m_Ary), m_Row(mid.m_Row), m_Sub(j) {}

  // Number of leaves of the sub-row.
  unsigned short NumW() const { return Entry().Count; }
  T* Get() const { return m_Ary->m_Dt.get() + Entry().Offset; }
  T& operator[](unsigned short k) const { return m_Ary->m_Dt[Entry().Offset + k]; }

 private:
  using Index = typename VemoJagAry3<std::remove_const_t<T>>::Index;

  // The sub-row's middle entry: at the row's offset in the middle level plus the sub-row.
  const Index& Entry() const { return m_Ary->m_Mid[m_Row][m_Sub]; }

  typename VemoJagAry3_Mid<T>::Array* m_Ary;
  unsigned long m_Row;
  unsigned short m_Sub;
};

// Owns its middle level and leaf block. Leaves are plain records, left unset when sized.
// Copying is deep (copy constructor, Reset(other), copy assignment); copying an array onto
// itself does nothing.
template <class T>
class VemoJagAry3 {
 public:
  // Where a sub-row starts in the leaf block and how many leaves it holds.
  struct Index {
    unsigned long Offset;
    unsigned short Count;
  };

  VemoJagAry3() : m_NumRow(0) {}

  VemoJagAry3(const VemoJagAry3<T>& other) : VemoJagAry3() { Reset(other); }

  VemoJagAry3<T>& operator=(const VemoJagAry3<T>& other) {
    Reset(other);
    return *this;
  }

  // The leaf block is declared last, so it is freed before the middle level.
  ~VemoJagAry3() = default;

  void Reset() {
    m_NumRow = 0;
    m_Mid.Reset();
    m_Dt.reset();
  }

  // Sizes the array: row i gets subCounts[i] sub-rows, and leafCounts lists the leaf counts
  // of all sub-rows of all rows in row order. Neither list is read when rows is 0. The new
  // arrays are all made before the old ones are freed.
  void Reset(unsigned long rows, const unsigned short* subCounts,
             const unsigned short* leafCounts) {
    std::unique_ptr<T[]> dt = NewDt(rows, subCounts, leafCounts);
    VemoJagAry<Index> mid(rows, subCounts);
    unsigned long offset = 0;
    unsigned long k = 0;
    for (unsigned long i = 0; i < rows; ++i) {
      VemoJagAry_Base<Index> row = mid[i];
      for (unsigned short j = 0; j < row.NumV(); ++j, ++k) {
        row[j].Offset = offset;
        row[j].Count = leafCounts[k];
        offset += leafCounts[k];
      }
    }
    m_Mid.Swap(mid);
    m_Dt = std::move(dt);
    m_NumRow = rows;
  }

  // Deep copy; does nothing when other is this array.
  void Reset(const VemoJagAry3<T>& other) {
    if (&other == this) return;
    std::unique_ptr<T[]> dt = NewDt(other);
    VemoJagAry<Index> mid;
    {
      VemoJagAry3_NumIdxInfo num = NumIdx(other);
      mid.Reset(other.m_NumRow, num.Get());
    }
    for (unsigned long i = 0; i < other.m_NumRow; ++i) {
      VemoJagAry_Base<const Index> src = other.m_Mid[i];
      std::copy(src.Get(), src.Get() + src.NumV(), mid[i].Get());
    }
    std::copy(other.m_Dt.get(), other.m_Dt.get() + NumDt(other), dt.get());
    m_Mid.Swap(mid);
    m_Dt = std::move(dt);
    m_NumRow = other.m_NumRow;
  }

  VemoJagAry3_Mid<T> operator[](unsigned long row) { return VemoJagAry3_Mid<T>(*this, row); }
  VemoJagAry3_Mid<const T> operator[](unsigned long row) const {
    return VemoJagAry3_Mid<const T>(*this, row);
  }

  unsigned long NumRow() const { return m_NumRow; }

 private:
  template <class>
  friend class VemoJagAry3_Mid;
  template <class>
  friend class VemoJagAry3_Base;

  // Leaves of the first (sum of subCounts) entries of leafCounts; a zero-length block when
  // they add up to 0, none for 0 rows.
  static std::unique_ptr<T[]> NewDt(unsigned long rows, const unsigned short* subCounts,
                                    const unsigned short* leafCounts) {
    if (rows == 0) return nullptr;
    unsigned long numSub = 0;
    for (unsigned long i = 0; i < rows; ++i) numSub += subCounts[i];
    unsigned long total = 0;
    for (unsigned long k = 0; k < numSub; ++k) total += leafCounts[k];
    return std::unique_ptr<T[]>(new T[total]);
  }

  static std::unique_ptr<T[]> NewDt(const VemoJagAry3<T>& other) {
    if (other.m_NumRow == 0) return nullptr;
    return std::unique_ptr<T[]>(new T[NumDt(other)]);
  }

  static unsigned long NumDt(const VemoJagAry3<T>& other) {
    unsigned long total = 0;
    for (unsigned long i = 0; i < other.m_NumRow; ++i) {
      VemoJagAry_Base<const Index> row = other.m_Mid[i];
      for (unsigned short j = 0; j < row.NumV(); ++j) total += row[j].Count;
    }
    return total;
  }

  // The number of sub-rows of every row of other.
  static VemoJagAry3_NumIdxInfo NumIdx(const VemoJagAry3<T>& other) {
    VemoJagAry3_NumIdxInfo num(other.m_NumRow);
    for (unsigned long i = 0; i < other.m_NumRow; ++i) num[i] = other.m_Mid[i].NumV();
    return num;
  }

  unsigned long m_NumRow;
  VemoJagAry<Index> m_Mid;
  std::unique_ptr<T[]> m_Dt;
};
