// VemoTessCoreInfo1_TessInfo: the sampling of one direction of a core grid: sample k lies at
// parameter (Start + k Step) / Num.
#pragma once

#include "foundation/VemoExport.h"

// Plain value; the compiler's copy is exact.
class ORVALT_SDK_API VemoTessCoreInfo1_TessInfo {
 public:
  VemoTessCoreInfo1_TessInfo() : Num(0), Start(0), Step(0) {}
  VemoTessCoreInfo1_TessInfo(unsigned char num, unsigned char start, unsigned char step)
      : Num(num), Start(start), Step(step) {}

  // Num/Step - 1, plus 1 when Step does not divide Num; none for a zero Num or Step.
  unsigned char Count() const {
    if (Num == 0 || Step == 0) return 0;
    return static_cast<unsigned char>(Num / Step - 1 + (Num % Step != 0 ? 1 : 0));
  }
  // The numerator of sample k.
  unsigned char Numer(unsigned char k) const {
    return static_cast<unsigned char>(Start + k * Step);
  }

  unsigned char Num;    // the denominator, the level of the direction
  unsigned char Start;  // the numerator of the first sample
  unsigned char Step;   // the numerator step
};
