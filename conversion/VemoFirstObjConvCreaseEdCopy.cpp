// Copy rule of the splitting stages.
#include "conversion/VemoFirstObjConvCreaseEdCopy.h"

#include <algorithm>

#include <boost/scoped_array.hpp>

void VemoFirstObjConvCreaseEdCopy::ResetDst(const VemoElmObjSrcIdxFaceSet_Object& src,
                                            unsigned long capacity,
                                            VemoElmObjSrcIdxFaceSet_Object& dst) {
  const unsigned long numVertex = src.Vertex.NumVertex();
  const unsigned long numSurface = src.Surface.NumSurface();
  unsigned long numPair = src.NumCreaseEdge();
  {
    // The corner counts are needed only by the sizing call and are freed at the end of this block.
    boost::scoped_array<unsigned short> numUnit(new unsigned short[numSurface]);
    for (unsigned long s = 0; s < numSurface; ++s) {
      numUnit[s] = src.Surface[s].NumSurfaceVertex;
    }
    dst.Reset(capacity, numSurface, numUnit.get(), 0, &numPair);
  }

  for (unsigned long v = 0; v < numVertex; ++v) dst.Vertex[v] = src.Vertex[v];
  // Only the positions of src are copied and the count is set to that of src, so AddVertex appends
  // after them, up to capacity.
  dst.Vertex.NumVertex() = numVertex;

  for (unsigned long s = 0; s < numSurface; ++s) {
    const VemoElmObjSrcIdxFaceSet_SurfaceOne& one = src.Surface[s];
    std::copy(one.VertexNo, one.VertexNo + one.NumSurfaceVertex, dst.Surface[s].VertexNo);
  }

  // dst has a crease set to copy into only when src had pairs.
  if (numPair != 0) {
    const VemoElmObjSrcIdxFaceSet_CreaseEdge& from = *src.CreaseEdge();
    VemoElmObjSrcIdxFaceSet_CreaseEdge& to = *dst.CreaseEdge();
    for (unsigned long p = 0; p < numPair; ++p) to[p] = from[p];
  }
}

unsigned long VemoFirstObjConvCreaseEdCopy::AddVertex(VemoElmObjSrcIdxFaceSet_Object& dst,
                                                      unsigned long v) {
  unsigned long& num = dst.Vertex.NumVertex();
  // No bound is checked here; the caller must have reserved the room. With 10 vertices the copy
  // takes number 10 and the count becomes 11.
  const VemoVec3 pos = dst.Vertex[v];
  dst.Vertex[num] = pos;
  return num++;
}
