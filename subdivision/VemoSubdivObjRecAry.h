// VemoSubdivObjRecAry: an owned array of plain records with its count, the common body of the
// per-element record containers of the subdivision stage.
#pragma once

#include <algorithm>

// Owns its array. Sizing makes the new array before it frees the old one; the records of a new
// array are unset. Copying is deep (copy constructor, Reset(other), copy assignment); copying
// an array onto itself does nothing.
template <class T>
class VemoSubdivObjRecAry {
 public:
  VemoSubdivObjRecAry() : m_rec(nullptr), m_num(0) {}
  VemoSubdivObjRecAry(const VemoSubdivObjRecAry& other)
      : m_rec(New(other.m_num)), m_num(other.m_num) {
    std::copy(other.m_rec, other.m_rec + m_num, m_rec);
  }
  VemoSubdivObjRecAry& operator=(const VemoSubdivObjRecAry& other) {
    Reset(other);
    return *this;
  }
  ~VemoSubdivObjRecAry() { delete[] m_rec; }

  void Reset() {
    delete[] m_rec;
    m_rec = nullptr;
    m_num = 0;
  }
  // n records, unset.
  void Reset(unsigned long n) {
    T* fresh = New(n);
    delete[] m_rec;
    m_rec = fresh;
    m_num = n;
  }
  void Reset(const VemoSubdivObjRecAry& other) {
    if (&other == this) return;
    T* fresh = New(other.m_num);
    std::copy(other.m_rec, other.m_rec + other.m_num, fresh);
    delete[] m_rec;
    m_rec = fresh;
    m_num = other.m_num;
  }

  T& operator[](unsigned long i) { return m_rec[i]; }
  const T& operator[](unsigned long i) const { return m_rec[i]; }
  unsigned long& Num() { return m_num; }
  unsigned long Num() const { return m_num; }

 private:
  static T* New(unsigned long n) { return n == 0 ? nullptr : new T[n]; }

  T* m_rec;
  unsigned long m_num;
};
