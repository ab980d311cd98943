// VemoElmObjSrcIdxFaceSet_Smooth: the base of the smoothing descriptions of the input mesh.
// The plain base stands for "no smoothing"; its kinds are the crease edges (0) and the
// smoothing groups (1).
#pragma once

#include "foundation/VemoExport.h"

// Polymorphic: the input mesh owns its smoothing object through this base and deletes it
// through it, so the destructor is virtual. Holds nothing itself; copying is protected so a
// smoothing object is copied only as its own kind.
class ORVALT_SDK_API VemoElmObjSrcIdxFaceSet_Smooth {
 public:
  VemoElmObjSrcIdxFaceSet_Smooth() = default;
  virtual ~VemoElmObjSrcIdxFaceSet_Smooth();

  // 0 crease edges, 1 smoothing groups; all bits set (-1) for the plain base.
  virtual char SmoothType() const;

 protected:
  VemoElmObjSrcIdxFaceSet_Smooth(const VemoElmObjSrcIdxFaceSet_Smooth&) = default;
  VemoElmObjSrcIdxFaceSet_Smooth& operator=(const VemoElmObjSrcIdxFaceSet_Smooth&) = default;
};
