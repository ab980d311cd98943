// VemoSubdivObjTmpMakePatch: points sampled on every finished edge curve, read when the inner
// control data of the surfaces are made. The subdivision driver knows it as
// VemoSubdivObjMain::TmpMakePatch.
#pragma once

#include "elements/VemoTopoN_Rows.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"
#include "foundation/VemoVec3.h"

// Rows per edge, in the edge's stored direction (end 0 to end 1): EdgePnt4 at k/4 (k = 1..3)
// for a standard edge and k/8 (k = 1..7) for an extended one; EdgePnt3 at k/3 (k = 1, 2) and
// k/6 (k = 1..5). Copying is deep; copying onto itself does nothing.
class ORVALT_SDK_API VemoSubdivObjTmpMakePatch {
 public:
  VemoSubdivObjTmpMakePatch() = default;
  // Both arrays sized from the edge count and the per-edge point counts; contents unset.
  VemoSubdivObjTmpMakePatch(unsigned long numEdge, const unsigned short* numPnt4,
                            const unsigned short* numPnt3)
      : EdgePnt4(numEdge, numPnt4), EdgePnt3(numEdge, numPnt3) {}
  VemoSubdivObjTmpMakePatch(const VemoSubdivObjTmpMakePatch& other) = default;
  VemoSubdivObjTmpMakePatch& operator=(const VemoSubdivObjTmpMakePatch& other) {
    Reset(other);
    return *this;
  }
  ~VemoSubdivObjTmpMakePatch() = default;

  void Reset() {
    EdgePnt4.Reset();
    EdgePnt3.Reset();
  }
  // Rows of the new layout are kept.
  void Reset(unsigned long numEdge, const unsigned short* numPnt4, const unsigned short* numPnt3) {
    if (!VemoTopoN_Rows::Has(EdgePnt4, numEdge, numPnt4)) EdgePnt4.Reset(numEdge, numPnt4);
    if (!VemoTopoN_Rows::Has(EdgePnt3, numEdge, numPnt3)) EdgePnt3.Reset(numEdge, numPnt3);
  }
  void Reset(const VemoSubdivObjTmpMakePatch& other) {
    if (&other == this) return;
    EdgePnt4.Reset(other.EdgePnt4);
    EdgePnt3.Reset(other.EdgePnt3);
  }

  VemoJagAry<VemoVec3> EdgePnt4;
  VemoJagAry<VemoVec3> EdgePnt3;
};
