// VemoTessCoreInfo1_Surface: the polymorphic base of the core result grids, which tell their
// shape (0 a rectangular grid, 1 the per-corner grids of an n-gon).
#pragma once

#include "foundation/VemoExport.h"

// No data; copies are exact.
class ORVALT_SDK_API VemoTessCoreInfo1_Surface {
 public:
  VemoTessCoreInfo1_Surface() = default;
  VemoTessCoreInfo1_Surface(const VemoTessCoreInfo1_Surface&) = default;
  VemoTessCoreInfo1_Surface& operator=(const VemoTessCoreInfo1_Surface&) = default;
  virtual ~VemoTessCoreInfo1_Surface();

  virtual unsigned char ShapeType() const { return 255; }
};
