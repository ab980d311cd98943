// VemoRow: the owned rows of plain values that the library's classes hold as
// std::unique_ptr<T[]>: a new row of n values (none for n = 0), a deep copy of a row, and the
// replacement of a row held by a plain pointer member (new row first, old one freed last).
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
  // Puts `fresh` in place of the row held by the plain pointer `owned` and frees the old one:
  // the rows of the records whose member type is a plain pointer.
  template <class T>
  static void Put(T*& owned, std::unique_ptr<T[]> fresh) {
    delete[] owned;
    owned = fresh.release();
  }
  // Frees the row held by `owned` and leaves it null.
  template <class T>
  static void Free(T*& owned) {
    Put(owned, std::unique_ptr<T[]>());
  }
};
