// VemoRow: the owned rows of plain values that the library's classes hold as
// std::unique_ptr<T[]>: a new row of n values (none for n = 0) and a deep copy of a row.
#pragma once

#include <algorithm>
#include <memory>

struct VemoRow {
  // n values, unset as new T[n] leaves them; null for n = 0.
  template <class T>
  static std::unique_ptr<T[]> New(unsigned long n) {
    return std::unique_ptr<T[]>(n == 0 ? nullptr : new T[n]);
  }
  // n values, value-initialised (zero fields for a plain record); null for n = 0.
  template <class T>
  static std::unique_ptr<T[]> NewZero(unsigned long n) {
    return std::unique_ptr<T[]>(n == 0 ? nullptr : new T[n]());
  }
  // A new row holding the n values from[0..n-1]; null for n = 0 (from is then not read).
  template <class T>
  static std::unique_ptr<T[]> Copy(const T* from, unsigned long n) {
    std::unique_ptr<T[]> row = New<T>(n);
    std::copy(from, from + n, row.get());
    return row;
  }
};
