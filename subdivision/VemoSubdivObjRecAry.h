// VemoSubdivObjRecAry: an owned array of plain records with its count, the common body of the
// per-element record containers and the scratch rows of the subdivision stage.
#pragma once

#include <algorithm>
#include <memory>

#include "foundation/VemoRow.h"

// Owns its array. Sizing keeps the array when the new count fits its capacity, else makes the
// new array before it frees the old one; the records of a sized array are unset. Copying is
// deep (copy constructor, Reset(other), copy assignment); copying an array onto itself does
// nothing.
template <class T>
class VemoSubdivObjRecAry {
 public:
  VemoSubdivObjRecAry() : m_Num(0), m_Cap(0) {}
  VemoSubdivObjRecAry(const VemoSubdivObjRecAry& other) : VemoSubdivObjRecAry() { Reset(other); }
  VemoSubdivObjRecAry& operator=(const VemoSubdivObjRecAry& other) {
    Reset(other);
    return *this;
  }
  ~VemoSubdivObjRecAry() = default;

  // Frees the array.
  void Reset() {
    m_Rec.reset();
    m_Num = 0;
    m_Cap = 0;
  }
  // n records, unset.
  void Reset(unsigned long n) {
    if (n > m_Cap) {
      m_Rec = VemoRow::New<T>(n);
      m_Cap = n;
    }
    m_Num = n;
  }
  // n records, every one set to value.
  void Reset(unsigned long n, const T& value) {
    Reset(n);
    std::fill(Data(), Data() + n, value);
  }
  void Reset(const VemoSubdivObjRecAry& other) {
    if (&other == this) return;
    Reset(other.m_Num);
    std::copy(other.Data(), other.Data() + other.m_Num, Data());
  }

  T& operator[](unsigned long i) { return m_Rec[i]; }
  const T& operator[](unsigned long i) const { return m_Rec[i]; }
  T* Data() { return m_Rec.get(); }
  const T* Data() const { return m_Rec.get(); }
  unsigned long& Num() { return m_Num; }
  unsigned long Num() const { return m_Num; }

 private:
  std::unique_ptr<T[]> m_Rec;
  unsigned long m_Num;
  unsigned long m_Cap;
};
