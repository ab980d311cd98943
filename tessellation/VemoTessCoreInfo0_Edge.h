// VemoTessCoreInfo0_Edge: the input of the split-line cross generator for one line of a pair
// surface: its level, frame and cross function and the cross-boundary functions of one side.
#pragma once

#include "foundation/VemoAxis2.h"
#include "foundation/VemoBezier.h"
#include "foundation/VemoExport.h"

// Plain record; the compiler's copy is exact.
class ORVALT_SDK_API VemoTessCoreInfo0_Edge {
 public:
  unsigned char NumTess;
  VemoAxis2 QAxis;
  VemoBezier3 Qz;
  VemoBezier2 R0;
  VemoBezier3 R1;
  VemoBezier3 S0;
  VemoBezier2 S1;
};
