// VemoElmObjKeepAry: the record array of an element part (one plain record per vertex, edge or
// surface) that keeps its block while a new count fits in it, so a part sized again for the
// same or a smaller mesh allocates nothing.
#pragma once

#include <algorithm>
#include <memory>

// Owns one block of plain records. Copying is deleted: the owning part copies its records
// itself, into a block of its own. Reset() frees the block; the destructor too.
template <class T>
class VemoElmObjKeepAry {
 public:
  VemoElmObjKeepAry() : m_Cap(0) {}
  VemoElmObjKeepAry(const VemoElmObjKeepAry&) = delete;
  VemoElmObjKeepAry& operator=(const VemoElmObjKeepAry&) = delete;

  // Room for n records, unset; the block is kept when n fits, else the old one is freed and a
  // new one made (a failed allocation leaves the array empty). Null for n = 0 on an empty array.
  T* Size(unsigned long n) {
    if (n > m_Cap) {
      Reset();
      m_Dt.reset(new T[n]);
      m_Cap = n;
    }
    return m_Dt.get();
  }
  // Room for n records, every one value-initialised (zero fields for a plain record), as a
  // freshly zeroed block would give them.
  T* SizeZero(unsigned long n) {
    Size(n);
    std::fill(m_Dt.get(), m_Dt.get() + n, T());
    return m_Dt.get();
  }

  void Reset() {
    m_Dt.reset();
    m_Cap = 0;
  }

  T& operator[](unsigned long i) { return m_Dt[i]; }
  const T& operator[](unsigned long i) const { return m_Dt[i]; }
  T* Get() const { return m_Dt.get(); }
  unsigned long Capacity() const { return m_Cap; }

 private:
  std::unique_ptr<T[]> m_Dt;
  unsigned long m_Cap;
};
