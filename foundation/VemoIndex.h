// Compile-time component indices and counts of the value types. The constants object holds
// the same values as data members; the value types read these, so no static-initialisation
// order can ever show them a zero.
#pragma once

struct VemoIndex {
  static constexpr unsigned char X = 0;
  static constexpr unsigned char Y = 1;
  static constexpr unsigned char Z = 2;
  static constexpr unsigned char U = 0;
  static constexpr unsigned char V = 1;
  static constexpr unsigned char NumVec2 = 2;
  static constexpr unsigned char NumVec3 = 3;
  static constexpr unsigned char Main = 0;
  static constexpr unsigned char Sub = 1;
  static constexpr unsigned char NumAxis2 = 2;
  // Lengths strictly below this count as zero in every degenerate-length test.
  static constexpr double NearZero = 1e-6;
};
