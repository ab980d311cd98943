// Validation of the input mesh.
#include "conversion/VemoFirstObjConvCreaseEdCheck.h"

#include <boost/scoped_array.hpp>

#include "foundation/VemoConst.h"

bool VemoFirstObjConvCreaseEdCheck::Exec(const VemoElmObjSrcIdxFaceSet_Object& src) {
  return IsValidSurface(src) && IsValidNumUnit(src);
}

// Every vertex and, after the splits, every vertex copy takes a number below the marker: the
// copies never outnumber the corners.
bool VemoFirstObjConvCreaseEdCheck::IsValidSurface(const VemoElmObjSrcIdxFaceSet_Object& src) {
  const unsigned long numVertex = src.Vertex.NumVertex();
  if (numVertex >= gVemoNoElement) return false;
  unsigned long numUnit = 0;
  for (unsigned long s = 0; s < src.Surface.NumSurface(); ++s) {
    const VemoElmObjSrcIdxFaceSet_SurfaceOne& one = src.Surface[s];
    for (unsigned short j = 0; j < one.NumSurfaceVertex; ++j) {
      if (one.VertexNo[j] >= numVertex) return false;
    }
    const unsigned long numKeep = NumKeepUnit(one);
    if (numKeep > gMaxSurfaceVertex) return false;
    if (!IsKeepSurface(one)) continue;
    numUnit += numKeep;
    if (numUnit >= gVemoNoElement) return false;
  }
  return true;
}

// Runs after IsValidSurface, so every corner names a vertex in range.
bool VemoFirstObjConvCreaseEdCheck::IsValidNumUnit(const VemoElmObjSrcIdxFaceSet_Object& src) {
  const unsigned long numVertex = src.Vertex.NumVertex();
  boost::scoped_array<unsigned short> count(new unsigned short[numVertex]());
  for (unsigned long s = 0; s < src.Surface.NumSurface(); ++s) {
    const VemoElmObjSrcIdxFaceSet_SurfaceOne& one = src.Surface[s];
    if (!IsKeepSurface(one)) continue;
    for (unsigned short j = 0; j < one.NumSurfaceVertex; ++j) {
      if (IsDropUnit(one, j)) continue;
      unsigned short& c = count[one.VertexNo[j]];
      if (c == gMaxVertexUnit) return false;
      ++c;
    }
  }
  return true;
}

unsigned long VemoFirstObjConvCreaseEdCheck::NumKeepUnit(
    const VemoElmObjSrcIdxFaceSet_SurfaceOne& one) {
  unsigned long num = 0;
  for (unsigned short j = 0; j < one.NumSurfaceVertex; ++j) {
    if (!IsDropUnit(one, j)) ++num;
  }
  return num;
}

// Stops at the third vertex, so an ordinary face is decided by its first three corners.
bool VemoFirstObjConvCreaseEdCheck::IsKeepSurface(const VemoElmObjSrcIdxFaceSet_SurfaceOne& one) {
  const unsigned short n = one.NumSurfaceVertex;
  if (n < 3) return false;
  const unsigned long a = one.VertexNo[0];
  unsigned short j = 1;
  while (j < n && one.VertexNo[j] == a) ++j;
  if (j == n) return false;
  const unsigned long b = one.VertexNo[j];
  for (++j; j < n; ++j) {
    if (one.VertexNo[j] != a && one.VertexNo[j] != b) return true;
  }
  return false;
}
