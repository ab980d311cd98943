// VemoTessUtil: Bernstein weights of degree 1 to 3 and the values t(1 - t) and 1 - 2t at
// t = i/n for every level n from 2 to 64, so that evaluations at the tessellation parameters
// are a row lookup and a weighted sum. Built and published by the library enable object.
#pragma once

#include "foundation/VemoBezier.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"

struct ORVALT_SDK_API VemoTessUtil_LineD1One {
  double W[2];  // 1 - t, t
  void Set(double t);
};
struct ORVALT_SDK_API VemoTessUtil_LineD2One {
  double W[3];  // (1 - t)^2, 2t(1 - t), t^2
  void Set(double t);
};
struct ORVALT_SDK_API VemoTessUtil_LineD3One {
  double W[4];  // (1 - t)^3, 3t(1 - t)^2, 3t^2(1 - t), t^3
  void Set(double t);
};
struct ORVALT_SDK_API VemoTessUtil_DenomOne {
  double Value;  // t(1 - t)
  void Set(double t);
};
struct ORVALT_SDK_API VemoTessUtil_DenomDiffOne {
  double Value;  // 1 - 2t
  void Set(double t);
};

// The rows shared by the five tables: row n - 2 holds the entries of t = 1/n .. (n-1)/n.
template <class Entry>
class VemoTessUtil_Rows {
 public:
  static constexpr unsigned long NumLevelRows = 63;  // levels 2 .. 64

  VemoTessUtil_Rows() : m_IsBuilt(false) { Init(); }
  VemoTessUtil_Rows(const VemoTessUtil_Rows& other)
      : m_IsBuilt(other.m_IsBuilt), m_Rows(other.m_Rows) {}
  VemoTessUtil_Rows& operator=(const VemoTessUtil_Rows& other) {
    if (this != &other) {
      m_IsBuilt = other.m_IsBuilt;
      m_Rows.Reset(other.m_Rows);
    }
    return *this;
  }
  ~VemoTessUtil_Rows() = default;

  // Sizes the table and fills row k for level k + 2; a row never gets more entries written
  // than its count allows.
  void Reset(unsigned long rows, unsigned short* const counts) {
    m_Rows.Reset(rows, counts);
    for (unsigned long k = 0; k < rows; ++k) {
      Set(static_cast<unsigned char>(k + 2), counts[k]);
    }
  }

  const Entry& At(unsigned char i, unsigned char n) const { return m_Rows[n - 2][i - 1]; }
  bool IsBuilt() const { return m_IsBuilt; }

 private:
  void Init() {
    if (m_IsBuilt) {
      return;
    }
    m_IsBuilt = true;
    unsigned short counts[NumLevelRows];
    for (unsigned long k = 0; k < NumLevelRows; ++k) {
      counts[k] = static_cast<unsigned short>(k + 1);
    }
    Reset(NumLevelRows, counts);
  }

  void Set(unsigned char n, unsigned short count) {
    if (n <= 1) {
      return;
    }
    auto row = m_Rows[n - 2];
    for (unsigned short i = 1; i < n && i <= count; ++i) {
      row[i - 1].Set(static_cast<double>(i) / static_cast<double>(n));
    }
  }

  bool m_IsBuilt;
  VemoJagAry<Entry> m_Rows;
};

class ORVALT_SDK_API VemoTessUtil_LineD1 : public VemoTessUtil_Rows<VemoTessUtil_LineD1One> {
 public:
  template <class T>
  T Pos(const VemoBezierSegment<T, 1>& b, unsigned char i, unsigned char n) const {
    if (i == 0) return b[0];
    if (i == n) return b[1];
    const double* w = At(i, n).W;
    T r = b[0];
    r *= w[0];
    T q = b[1];
    q *= w[1];
    r += q;
    return r;
  }
};

class ORVALT_SDK_API VemoTessUtil_LineD2 : public VemoTessUtil_Rows<VemoTessUtil_LineD2One> {
 public:
  template <class T>
  T Pos(const VemoBezierSegment<T, 2>& b, unsigned char i, unsigned char n) const {
    if (i == 0) return b[0];
    if (i == n) return b[2];
    const double* w = At(i, n).W;
    T r = b[0];
    r *= w[0];
    for (unsigned char k = 1; k < 3; ++k) {
      T q = b[k];
      q *= w[k];
      r += q;
    }
    return r;
  }
};

class ORVALT_SDK_API VemoTessUtil_LineD3 : public VemoTessUtil_Rows<VemoTessUtil_LineD3One> {
 public:
  template <class T>
  T Pos(const VemoBezierSegment<T, 3>& b, unsigned char i, unsigned char n) const {
    if (i == 0) return b[0];
    if (i == n) return b[3];
    const double* w = At(i, n).W;
    T r = b[0];
    r *= w[0];
    for (unsigned char k = 1; k < 4; ++k) {
      T q = b[k];
      q *= w[k];
      r += q;
    }
    return r;
  }
};

class ORVALT_SDK_API VemoTessUtil_Denom : public VemoTessUtil_Rows<VemoTessUtil_DenomOne> {
 public:
  // t(1 - t) at t = i/n; 0.0 at both ends.
  double Result(unsigned char i, unsigned char n) const {
    return (i == 0 || i == n) ? 0.0 : At(i, n).Value;
  }
};

class ORVALT_SDK_API VemoTessUtil_DenomDiff : public VemoTessUtil_Rows<VemoTessUtil_DenomDiffOne> {
 public:
  // 1 - 2t at t = i/n; 0.0 at both ends (not +1 or -1).
  double Result(unsigned char i, unsigned char n) const {
    return (i == 0 || i == n) ? 0.0 : At(i, n).Value;
  }
};

class ORVALT_SDK_API VemoTessUtil {
 public:
  VemoTessUtil() = default;
  VemoTessUtil(const VemoTessUtil&) = default;             // deep: every table copies its rows
  VemoTessUtil& operator=(const VemoTessUtil&) = default;  // deep, self-assignment safe
  ~VemoTessUtil() = default;

  VemoTessUtil_LineD1 LineD1;
  VemoTessUtil_LineD2 LineD2;
  VemoTessUtil_LineD3 LineD3;
  VemoTessUtil_Denom Denom;
  VemoTessUtil_DenomDiff DenomDiff;
};

// The tables in force while a library enable object lives; null otherwise.
extern ORVALT_SDK_API VemoTessUtil* gVemoTessUtil;
