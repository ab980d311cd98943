// VemoElmObjCountInfo: a list of per-element row lengths (an owned array of unsigned short
// counts and its length), filled by the count rules of the element objects and handed to the
// jagged arrays that size their rows. The nested count records of the element objects
// (NumOuterInfo, NumAxisInfo, NumInnerInfo, NumParamInfo, NumExtPosInfo) are this class.
#pragma once

#include <memory>

#include "foundation/VemoExport.h"
#include "foundation/VemoRow.h"

class ORVALT_SDK_API VemoElmObjCountInfo {
 public:
  VemoElmObjCountInfo() : m_Num(0) {}
  // n counts, unset.
  explicit VemoElmObjCountInfo(unsigned long n)
      : m_Count(VemoRow::New<unsigned short>(n)), m_Num(n) {}
  // Deep copy.
  VemoElmObjCountInfo(const VemoElmObjCountInfo& other)
      : m_Count(VemoRow::Copy(other.m_Count.get(), other.m_Num)), m_Num(other.m_Num) {}
  // Deep copy; assigning a record to itself changes nothing.
  VemoElmObjCountInfo& operator=(const VemoElmObjCountInfo& other) {
    if (this != &other) {
      m_Count = VemoRow::Copy(other.m_Count.get(), other.m_Num);
      m_Num = other.m_Num;
    }
    return *this;
  }
  ~VemoElmObjCountInfo() = default;

  // A new array of n counts (unset) replaces the old one.
  void Reset(unsigned long n) {
    m_Count = VemoRow::New<unsigned short>(n);
    m_Num = n;
  }

  unsigned short& operator[](unsigned long i) { return m_Count[i]; }
  unsigned short operator[](unsigned long i) const { return m_Count[i]; }
  // The counts as the jagged arrays' sizing takes them.
  unsigned short* Get() const { return m_Count.get(); }
  unsigned long Num() const { return m_Num; }

 private:
  std::unique_ptr<unsigned short[]> m_Count;
  unsigned long m_Num;
};
