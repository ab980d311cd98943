// VemoSubdivObjRecAry: an owned array of plain records with its count, the common body of the
// per-element record containers and the scratch rows of the subdivision stage.
#pragma once

#include <algorithm>

// Owns its array. Sizing keeps the array when the new count fits its capacity, else makes the
// new array before it frees the old one; the records of a sized array are unset. Copying is
// deep (copy constructor, Reset(other), copy assignment); copying an array onto itself does
// nothing.
template <class T>
class VemoSubdivObjRecAry {
 public:
  VemoSubdivObjRecAry() : m_rec(nullptr), m_num(0), m_cap(0) {}
  VemoSubdivObjRecAry(const VemoSubdivObjRecAry& other)
      : m_rec(New(other.m_num)), m_num(other.m_num), m_cap(other.m_num) {
    std::copy(other.m_rec, other.m_rec + m_num, m_rec);
  }
  VemoSubdivObjRecAry& operator=(const VemoSubdivObjRecAry& other) {
    Reset(other);
    return *this;
  }
  ~VemoSubdivObjRecAry() { delete[] m_rec; }

  // Frees the array.
  void Reset() {
    delete[] m_rec;
    m_rec = nullptr;
    m_num = 0;
    m_cap = 0;
  }
  // n records, unset.
  void Reset(unsigned long n) {
    if (n > m_cap) {
      T* fresh = New(n);
      delete[] m_rec;
      m_rec = fresh;
      m_cap = n;
    }
    m_num = n;
  }
  // n records, every one set to value.
  void Reset(unsigned long n, const T& value) {
    Reset(n);
    std::fill(m_rec, m_rec + n, value);
  }
  void Reset(const VemoSubdivObjRecAry& other) {
    if (&other == this) return;
    Reset(other.m_num);
    std::copy(other.m_rec, other.m_rec + other.m_num, m_rec);
  }

  T& operator[](unsigned long i) { return m_rec[i]; }
  const T& operator[](unsigned long i) const { return m_rec[i]; }
  T* Data() { return m_rec; }
  const T* Data() const { return m_rec; }
  unsigned long& Num() { return m_num; }
  unsigned long Num() const { return m_num; }

 private:
  static T* New(unsigned long n) { return n == 0 ? nullptr : new T[n]; }

  T* m_rec;
  unsigned long m_num;
  unsigned long m_cap;
};
