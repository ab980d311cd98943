// VemoTessCoreInfo1_SurfaceNPoly: the core result of an n-gon: per corner the grid of its
// sub-quad (row i is corner i, its middle entries the rows of the grid).
#pragma once

#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry3.h"
#include "tessellation/VemoTessCoreInfo1_Surface.h"
#include "tessellation/VemoTessCoreInfo1_SurfacePos.h"

// Copying is deep (copy constructor, Reset(other), copy assignment); copying onto itself does
// nothing.
class ORVALT_SDK_API VemoTessCoreInfo1_SurfaceNPoly : public VemoTessCoreInfo1_Surface {
 public:
  VemoTessCoreInfo1_SurfaceNPoly();
  VemoTessCoreInfo1_SurfaceNPoly(const VemoTessCoreInfo1_SurfaceNPoly& other);
  VemoTessCoreInfo1_SurfaceNPoly& operator=(const VemoTessCoreInfo1_SurfaceNPoly& other);
  ~VemoTessCoreInfo1_SurfaceNPoly() override;

  unsigned char ShapeType() const override { return 1; }

  // n corner rows, row i with c1[i] grid rows; c2 lists the samples of every grid row in order.
  // NumSide and NumTess 0.
  void Reset(unsigned short n, const unsigned short* c1, const unsigned short* c2);
  void Reset();
  void Reset(const VemoTessCoreInfo1_SurfaceNPoly& other);

  unsigned short NumSide;
  unsigned char NumTess;  // the n-gon's level
  VemoJagAry3<VemoTessCoreInfo1_SurfacePosNormal> Ary;
};
