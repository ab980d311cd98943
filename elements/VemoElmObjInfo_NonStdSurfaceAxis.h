// Slot numbers of the projection-plane frames in a non-standard surface row: one frame per
// internal curve (one per sub-quad boundary of an n-gon, one per split direction of a pair).
// The numbers are 16 bits wide.
#pragma once

#include "foundation/VemoExport.h"

class ORVALT_SDK_API VemoElmObjInfo_NonStdSurfaceAxis {
 public:
  static constexpr unsigned short AxisNo_NPoly(unsigned short i) { return i; }
  static constexpr unsigned short AxisNo_PairNPolyU() { return 0; }
  static constexpr unsigned short AxisNo_PairNPolyV() { return 0; }
  static constexpr unsigned short AxisNo_PairNPolyUV_U() { return 0; }
  static constexpr unsigned short AxisNo_PairNPolyUV_V() { return 1; }
};
