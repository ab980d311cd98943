// VemoElmObjCountInfo: a list of per-element row lengths (an owned array of unsigned short
// counts and its length), filled by the count rules of the element objects and handed to the
// jagged arrays that size their rows. The nested count records of the element objects
// (NumOuterInfo, NumAxisInfo, NumInnerInfo, NumParamInfo, NumExtPosInfo) are this class.
#pragma once

#include <algorithm>

#include "foundation/VemoExport.h"

class ORVALT_SDK_API VemoElmObjCountInfo {
 public:
  VemoElmObjCountInfo() : m_count(nullptr), m_num(0) {}
  // n counts, unset.
  explicit VemoElmObjCountInfo(unsigned long n) : m_count(New(n)), m_num(n) {}
  // Deep copy.
  VemoElmObjCountInfo(const VemoElmObjCountInfo& other) : m_count(New(other.m_num)), m_num(other.m_num) {
    std::copy(other.m_count, other.m_count + m_num, m_count);
  }
  // Deep copy; assigning a record to itself changes nothing.
  VemoElmObjCountInfo& operator=(const VemoElmObjCountInfo& other) {
    if (this != &other) {
      unsigned short* fresh = New(other.m_num);
      std::copy(other.m_count, other.m_count + other.m_num, fresh);
      delete[] m_count;
      m_count = fresh;
      m_num = other.m_num;
    }
    return *this;
  }
  ~VemoElmObjCountInfo() { delete[] m_count; }

  // A new array of n counts (unset) replaces the old one.
  void Reset(unsigned long n) {
    unsigned short* fresh = New(n);
    delete[] m_count;
    m_count = fresh;
    m_num = n;
  }

  unsigned short& operator[](unsigned long i) { return m_count[i]; }
  unsigned short operator[](unsigned long i) const { return m_count[i]; }
  // The counts as the jagged arrays' sizing takes them.
  unsigned short* Get() const { return m_count; }
  unsigned long Num() const { return m_num; }

 private:
  static unsigned short* New(unsigned long n) { return n == 0 ? nullptr : new unsigned short[n]; }

  unsigned short* m_count;
  unsigned long m_num;
};
