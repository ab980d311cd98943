// VemoTessCoreInfo1_SurfaceRect: a rectangular core result grid, indexed [u sample][v sample],
// holding points with derivatives (TessType 0) or points with unit normals (TessType 1), with
// the sampling of its two directions.
#pragma once

#include <memory>

#include "foundation/VemoExport.h"
#include "tessellation/VemoTessCoreInfo1_Surface.h"
#include "tessellation/VemoTessCoreInfo1_SurfacePosAry.h"
#include "tessellation/VemoTessCoreInfo1_TessInfo.h"

// Copying is deep (copy constructor, Reset(other), copy assignment); copying a grid onto itself
// does nothing.
class ORVALT_SDK_API VemoTessCoreInfo1_SurfaceRect : public VemoTessCoreInfo1_Surface {
 public:
  static constexpr unsigned char TypeDiff = 0;
  static constexpr unsigned char TypeNormal = 1;
  static constexpr unsigned char TypeNone = 255;

  VemoTessCoreInfo1_SurfaceRect();
  VemoTessCoreInfo1_SurfaceRect(const VemoTessCoreInfo1_SurfaceRect& other);
  VemoTessCoreInfo1_SurfaceRect& operator=(const VemoTessCoreInfo1_SurfaceRect& other);
  ~VemoTessCoreInfo1_SurfaceRect() override;

  unsigned char ShapeType() const override { return 0; }

  // A grid of type 0 or 1 with n rows of counts[i] samples (unset); any other type leaves no
  // grid. Both samplings {0, 0, 0}.
  void Reset(unsigned char type, unsigned short n, const unsigned short* counts);
  // No grid, TessType 255, samplings {0, 0, 0}.
  void Reset();
  // Releases the grid only; TessType and the samplings stay.
  void Reset_AryTess();
  // Deep copy; does nothing when other is this grid.
  void Reset(const VemoTessCoreInfo1_SurfaceRect& other);

  // The row pointers of the grid of the matching type, or null.
  VemoTessCoreInfo1_SurfacePosDiff** TessDiff() const {
    return m_AryDiff ? m_AryDiff->Row.get() : nullptr;
  }
  VemoTessCoreInfo1_SurfacePosNormal** TessNormal() const {
    return m_AryNormal ? m_AryNormal->Row.get() : nullptr;
  }

  unsigned char TessType;
  VemoTessCoreInfo1_TessInfo TessInfoU;
  VemoTessCoreInfo1_TessInfo TessInfoV;
  unsigned char NumRow;

 private:
  std::unique_ptr<VemoTessCoreInfo1_SurfacePosAry_Diff> m_AryDiff;
  std::unique_ptr<VemoTessCoreInfo1_SurfacePosAry_Normal> m_AryNormal;
};
