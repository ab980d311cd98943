// VemoElmObjSrcIdxFaceSet_CreaseEdge: the crease edges of the input mesh as vertex pairs
// (smoothing kind 0), the only smoothing that Input reads.
#pragma once

#include <memory>

#include "elements/VemoElmObjSrcIdxFaceSet_Smooth.h"
#include "foundation/VemoExport.h"

// One crease pair: the vertex numbers of end 0 and end 1.
class ORVALT_SDK_API VemoElmObjSrcIdxFaceSet_CreaseEdgeOne {
 public:
  unsigned long VertexNo[2];
};

// Owns its pair array (null when there are no pairs). Copying is deep (copy constructor,
// Reset(other), copy assignment); copying onto itself does nothing.
class ORVALT_SDK_API VemoElmObjSrcIdxFaceSet_CreaseEdge : public VemoElmObjSrcIdxFaceSet_Smooth {
 public:
  VemoElmObjSrcIdxFaceSet_CreaseEdge();
  // n pairs, unset (none for 0).
  explicit VemoElmObjSrcIdxFaceSet_CreaseEdge(unsigned long n);
  VemoElmObjSrcIdxFaceSet_CreaseEdge(const VemoElmObjSrcIdxFaceSet_CreaseEdge& other);
  VemoElmObjSrcIdxFaceSet_CreaseEdge& operator=(const VemoElmObjSrcIdxFaceSet_CreaseEdge& other);
  ~VemoElmObjSrcIdxFaceSet_CreaseEdge() override;

  char SmoothType() const override;

  // A new unset array of n pairs, null for 0; the caller owns it (delete[]).
  static VemoElmObjSrcIdxFaceSet_CreaseEdgeOne* New_CreaseEdgeOne(unsigned long n);

  void Reset();
  // A new array of n pairs (none for 0) replaces the old one.
  void Reset(unsigned long n);
  // Deep copy; does nothing when other is this object.
  void Reset(const VemoElmObjSrcIdxFaceSet_CreaseEdge& other);

  VemoElmObjSrcIdxFaceSet_CreaseEdgeOne& operator[](unsigned long e) { return m_CreaseEdge[e]; }
  const VemoElmObjSrcIdxFaceSet_CreaseEdgeOne& operator[](unsigned long e) const {
    return m_CreaseEdge[e];
  }
  unsigned long& NumCreaseEdge() { return m_NumCreaseEdge; }
  unsigned long NumCreaseEdge() const { return m_NumCreaseEdge; }

 private:
  std::unique_ptr<VemoElmObjSrcIdxFaceSet_CreaseEdgeOne[]> m_CreaseEdge;
  unsigned long m_NumCreaseEdge;
};
