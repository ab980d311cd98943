// VemoElmObjRowRecords: the record array of an element part whose records point into the part's
// own rows, and the one copy rule of such records: a copied record is the source record with
// its row pointers re-aimed at the copying part's own rows.
#pragma once

#include <algorithm>
#include <memory>
#include <utility>

#include "foundation/VemoRow.h"

// Owns the records (null when there are none) and their count. Copying is deleted: a record is
// only valid with its part's rows, so the owning part copies both, the records through Copy.
template <class OneT>
class VemoElmObjRowRecords {
 public:
  VemoElmObjRowRecords() : m_Num(0) {}
  VemoElmObjRowRecords(const VemoElmObjRowRecords&) = delete;
  VemoElmObjRowRecords& operator=(const VemoElmObjRowRecords&) = delete;
  ~VemoElmObjRowRecords() = default;

  OneT& operator[](unsigned long i) { return m_One[i]; }
  const OneT& operator[](unsigned long i) const { return m_One[i]; }
  const OneT* Get() const { return m_One.get(); }
  unsigned long& Num() { return m_Num; }
  unsigned long Num() const { return m_Num; }

  void Reset() {
    m_One.reset();
    m_Num = 0;
  }
  void Swap(VemoElmObjRowRecords& other) noexcept {
    std::swap(m_One, other.m_One);
    std::swap(m_Num, other.m_Num);
  }

  // n new records, each handed unset to aim(record, i) to be pointed at its rows and filled.
  // The held records are replaced only once all are made, so a failed allocation keeps them.
  template <class Aim>
  void Make(unsigned long n, Aim aim) {
    std::unique_ptr<OneT[]> one = VemoRow::New<OneT>(n);
    for (unsigned long i = 0; i < n; ++i) aim(one[i], i);
    Adopt(std::move(one), n);
  }

  // Copies of the records of other, each re-aimed by aim(record, i) (see CopyAimed); replaces
  // the held records once all are made.
  template <class Aim>
  void Copy(const VemoElmObjRowRecords& other, Aim aim) {
    std::unique_ptr<OneT[]> one = VemoRow::New<OneT>(other.m_Num);
    CopyAimed(one.get(), other.m_One.get(), other.m_Num, aim);
    Adopt(std::move(one), other.m_Num);
  }

  // The copy rule on n records: to[i] = from[i], then aim(to[i], i) points the copy at the new
  // rows. aim still sees the source's row pointers in to[i] and may use them to find the row.
  template <class Aim>
  static void CopyAimed(OneT* to, const OneT* from, unsigned long n, Aim aim) {
    std::copy(from, from + n, to);
    for (unsigned long i = 0; i < n; ++i) aim(to[i], i);
  }

 private:
  void Adopt(std::unique_ptr<OneT[]> one, unsigned long n) {
    m_One = std::move(one);
    m_Num = n;
  }

  std::unique_ptr<OneT[]> m_One;
  unsigned long m_Num;
};
