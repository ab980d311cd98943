// VemoTessCoreInfo0_SurfaceBuf: the owner of every row that the pointers of a core input
// surface lead to (side points, cross vectors, piece frames, sub-type bytes, split lines and
// cross rows).
#pragma once

#include <memory>

#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"
#include "foundation/VemoJagAry3.h"
#include "tessellation/VemoTessCoreInfo0_SurfaceEdge.h"
#include "tessellation/VemoTessCoreInfo0_SurfaceTessInner.h"

class VemoTessCoreInfo0_Surface;

// Copying is deep (copy constructor, Reset(other), copy assignment): every row and the two
// sub-type bytes are copied, the split-line records are made anew (their pointers are the
// owning surface's to aim) and Owner is left null. Copying a buffer onto itself does nothing.
class ORVALT_SDK_API VemoTessCoreInfo0_SurfaceBuf {
 public:
  VemoTessCoreInfo0_SurfaceBuf();
  VemoTessCoreInfo0_SurfaceBuf(const VemoTessCoreInfo0_SurfaceBuf& other);
  VemoTessCoreInfo0_SurfaceBuf& operator=(const VemoTessCoreInfo0_SurfaceBuf& other);
  ~VemoTessCoreInfo0_SurfaceBuf();

  void Reset();
  // Rows for n sides at level L: n point rows of L - 1, n x 3 cross rows of L - 1, n x 3 piece
  // frames, n split lines with rows of NumInnerCtlPnt(L), 2 cross rows of the same length;
  // Owner null. Every new array is made before an old one is freed.
  void Reset(unsigned short n, unsigned char L);
  // Deep copy; does nothing when other is this buffer.
  void Reset(const VemoTessCoreInfo0_SurfaceBuf& other);

  unsigned short NumTessInner() const { return m_NumTessInner; }

  VemoTessCoreInfo0_Surface* Owner;
  VemoJagAry<VemoTessCoreInfo0_SurfaceTessPnt> TessPnt;
  VemoJagAry<VemoTessCoreInfo0_SurfaceTessQ*> TessQPtr;
  VemoJagAry3<VemoTessCoreInfo0_SurfaceTessQ> TessQ;
  VemoJagAry<VemoTessCoreInfo0_SurfaceETypeData> ETypeData;
  unsigned char SurfaceSubType[2];
  std::unique_ptr<VemoTessCoreInfo0_SurfaceTessInner[]> TessInner;
  VemoJagAry<VemoTessCoreInfo0_SurfaceTessPntQ> TessPntQ;
  VemoTessCoreInfo0_SurfaceTessPntCross* TessInnerCrossPtr[2];
  VemoJagAry<VemoTessCoreInfo0_SurfaceTessPntCross> TessPntCross;

 private:
  unsigned short m_NumTessInner;
};
