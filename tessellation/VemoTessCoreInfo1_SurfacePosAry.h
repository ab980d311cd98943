// VemoTessCoreInfo1_SurfacePosAry: the owned grid of a rectangular core result: the samples in
// one jagged array and a row pointer per row; _Diff holds points with derivatives, _Normal
// points with normals.
#pragma once

#include <memory>

#include "foundation/VemoJagAry.h"
#include "foundation/VemoRow.h"
#include "tessellation/VemoTessCoreInfo1_SurfacePos.h"

// Copy construction is deep (the copy's row pointers lead into its own samples); assignment is
// deleted, the grid being replaced by a new holder instead.
template <class T>
class VemoTessCoreInfo1_SurfacePosAry {
 public:
  // n rows, row i with counts[i] samples (unset).
  VemoTessCoreInfo1_SurfacePosAry(unsigned short n, const unsigned short* counts)
      : Ary(n, counts), Row(VemoRow::New<T*>(n)) {
    Aim();
  }
  VemoTessCoreInfo1_SurfacePosAry(const VemoTessCoreInfo1_SurfacePosAry& other)
      : Ary(other.Ary), Row(VemoRow::New<T*>(other.Ary.NumRow())) {
    Aim();
  }
  VemoTessCoreInfo1_SurfacePosAry& operator=(const VemoTessCoreInfo1_SurfacePosAry&) = delete;
  ~VemoTessCoreInfo1_SurfacePosAry() = default;

  VemoJagAry<T> Ary;
  std::unique_ptr<T*[]> Row;

 private:
  void Aim() {
    for (unsigned long i = 0; i < Ary.NumRow(); ++i) Row[i] = Ary[i].Get();
  }
};

using VemoTessCoreInfo1_SurfacePosAry_Diff =
    VemoTessCoreInfo1_SurfacePosAry<VemoTessCoreInfo1_SurfacePosDiff>;
using VemoTessCoreInfo1_SurfacePosAry_Normal =
    VemoTessCoreInfo1_SurfacePosAry<VemoTessCoreInfo1_SurfacePosNormal>;
