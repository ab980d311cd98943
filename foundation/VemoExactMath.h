// VemoExactMath: inline forms of std::fmax, std::fmin, std::ilogb, std::scalbn and std::sqrt that
// give the library calls' results bit for bit. The common cases (ordered operands, normal numbers,
// exponents a double can hold) are done in registers; every other operand goes to the library call.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

struct VemoExactMath {
 public:
  // std::fmax(a, b): the larger; of two equal values b, as the library returns.
  static double Max(double a, double b) {
    if (a > b) return a;
    if (b >= a) return b;
    return std::fmax(a, b);  // a NaN
  }
  // std::fmin(a, b): the smaller; of two equal values b, as the library returns.
  static double Min(double a, double b) {
    if (a < b) return a;
    if (b <= a) return b;
    return std::fmin(a, b);  // a NaN
  }
  // std::ilogb(x): the exponent of a normal x read from its bits.
  static int Ilogb(double x) {
    const int e = static_cast<int>((Bits(x) >> 52) & 0x7ffu);
    if (e != 0 && e != 0x7ff) return e - 1023;
    return std::ilogb(x);  // zero, subnormal, infinite or NaN
  }
  // std::scalbn(x, n): x times 2^n, one rounding like the library's.
  static double Scalbn(double x, int n) {
    if (n >= -1022 && n <= 1023) return x * PowerOfTwo(n);
    return std::scalbn(x, n);
  }
  // std::sqrt(x): the correctly rounded root in one instruction where SSE2 is there, without the
  // library's check of a negative x for errno (its NaN is the instruction's).
  static double Sqrt(double x) {
#if defined(__SSE2__)
    return _mm_cvtsd_f64(_mm_sqrt_sd(_mm_set_sd(x), _mm_set_sd(x)));
#else
    return std::sqrt(x);
#endif
  }
  // 2^n for -1022 <= n <= 1023, built from its bits.
  static double PowerOfTwo(int n) {
    const std::uint64_t b = static_cast<std::uint64_t>(n + 1023) << 52;
    double d;
    std::memcpy(&d, &b, sizeof d);
    return d;
  }

 private:
  static std::uint64_t Bits(double x) {
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
  }
};
