// VemoSmoothStep: the cubic step used wherever a rule on a geometric value is blended in over a
// window instead of switched at one value, so that the output follows the input continuously.
#pragma once

struct VemoSmoothStep {
 public:
  // 0 up to 0, 1 from 1 on, 3x^2 - 2x^3 between (a NaN gives 0).
  static double Of(double x) {
    if (!(x > 0.0)) return 0.0;
    if (x >= 1.0) return 1.0;
    return x * x * (3.0 - 2.0 * x);
  }
  // The step across [from, to]: 0 at and below from, 1 at and above to.
  static double Across(double x, double from, double to) { return Of((x - from) / (to - from)); }
};
