// VemoSubdivObjRows: makes, replaces and frees the owned row arrays of the subdivision records,
// so that every record sizes its arrays by the same rule (new array first, old one freed last).
#pragma once

#include <memory>

// Static functions only; no state to copy.
class VemoSubdivObjRows {
 public:
  // n records, contents unset (default-initialised, as a sized record leaves them); null for 0.
  template <class T>
  static std::unique_ptr<T[]> New(unsigned long n) {
    return std::unique_ptr<T[]>(n == 0 ? nullptr : new T[n]);
  }
  // Puts `fresh` in place of the array held by the plain pointer `owned` and frees the old one:
  // the rows of the records whose member type is a plain pointer.
  template <class T>
  static void Put(T*& owned, std::unique_ptr<T[]> fresh) {
    delete[] owned;
    owned = fresh.release();
  }
  // Frees the array held by `owned` and leaves it null.
  template <class T>
  static void Free(T*& owned) {
    Put(owned, std::unique_ptr<T[]>());
  }
};
