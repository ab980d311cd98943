// Slot numbers of the projection-plane frames in a non-standard surface row: one frame per
// internal curve (one per sub-quad boundary of an n-gon, one per split direction of a pair).
// The numbers are 16 bits wide.
#pragma once

#include "foundation/VemoExport.h"

class ORVALT_SDK_API VemoElmObjInfo_NonStdSurfaceAxis {
 public:
  // Every kind numbers its frames alike: internal curve k has frame k.
  static constexpr unsigned short AxisNo_Curve(unsigned short k) { return k; }
  static constexpr unsigned short AxisNo_NPoly(unsigned short i) { return i; }
  static constexpr unsigned short AxisNo_PairNPolyU() { return 0; }
  static constexpr unsigned short AxisNo_PairNPolyV() { return 0; }
  static constexpr unsigned short AxisNo_PairNPolyUV_U() { return 0; }
  static constexpr unsigned short AxisNo_PairNPolyUV_V() { return 1; }
};

// The named frames follow the shared numbering.
static_assert(VemoElmObjInfo_NonStdSurfaceAxis::AxisNo_Curve(0) ==
                  VemoElmObjInfo_NonStdSurfaceAxis::AxisNo_PairNPolyUV_U() &&
              VemoElmObjInfo_NonStdSurfaceAxis::AxisNo_Curve(1) ==
                  VemoElmObjInfo_NonStdSurfaceAxis::AxisNo_PairNPolyUV_V());
