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
  VemoSubdivObjRecAry() : m_Rec(nullptr), m_Num(0), m_Cap(0) {}
  VemoSubdivObjRecAry(const VemoSubdivObjRecAry& other)
      : m_Rec(New(other.m_Num)), m_Num(other.m_Num), m_Cap(other.m_Num) {
    std::copy(other.m_Rec, other.m_Rec + m_Num, m_Rec);
  }
  VemoSubdivObjRecAry& operator=(const VemoSubdivObjRecAry& other) {
    Reset(other);
    return *this;
  }
  ~VemoSubdivObjRecAry() { delete[] m_Rec; }

  // Frees the array.
  void Reset() {
    delete[] m_Rec;
    m_Rec = nullptr;
    m_Num = 0;
    m_Cap = 0;
  }
  // n records, unset.
  void Reset(unsigned long n) {
    if (n > m_Cap) {
      T* fresh = New(n);
      delete[] m_Rec;
      m_Rec = fresh;
      m_Cap = n;
    }
    m_Num = n;
  }
  // n records, every one set to value.
  void Reset(unsigned long n, const T& value) {
    Reset(n);
    std::fill(m_Rec, m_Rec + n, value);
  }
  void Reset(const VemoSubdivObjRecAry& other) {
    if (&other == this) return;
    Reset(other.m_Num);
    std::copy(other.m_Rec, other.m_Rec + other.m_Num, m_Rec);
  }

  T& operator[](unsigned long i) { return m_Rec[i]; }
  const T& operator[](unsigned long i) const { return m_Rec[i]; }
  T* Data() { return m_Rec; }
  const T* Data() const { return m_Rec; }
  unsigned long& Num() { return m_Num; }
  unsigned long Num() const { return m_Num; }

 private:
  static T* New(unsigned long n) { return n == 0 ? nullptr : new T[n]; }

  T* m_Rec;
  unsigned long m_Num;
  unsigned long m_Cap;
};
