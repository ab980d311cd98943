// VemoFirstObjConvCreaseEd2: the edge-split stage of the first conversion: splits non-manifold
// edges, so that every edge belongs to at most two faces.
#pragma once

#include <boost/scoped_array.hpp>

#include "conversion/VemoFirstObjConvCreaseEdFan.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object.h"
#include "foundation/VemoExport.h"

// Holds the face sets and corner lists of one run (not owned); copying is refused.
//
// An edge is an unordered vertex pair (L, H), L < H; a use of it is a pair of consecutive
// corners of a face holding L and H. The uses of an edge are found from the corner list of L,
// where they lie in face order; per-vertex counters indexed by H find the edges with more than
// two uses, so the stage is linear in the corner count (only the uses of such edges are sorted).
class ORVALT_SDK_API VemoFirstObjConvCreaseEd2 {
 public:
  // One use of an edge, seen from its lower vertex L.
  struct TmpAB_VertexUnit {
    unsigned long VertexNo;    // H, the higher vertex
    unsigned long SurfaceNo;   // the face
    unsigned short UnitNo;     // the corner of H in that face
    unsigned short LowUnitNo;  // the corner of L in that face, next to UnitNo
  };

  VemoFirstObjConvCreaseEd2();
  VemoFirstObjConvCreaseEd2(const VemoFirstObjConvCreaseEd2&) = delete;
  VemoFirstObjConvCreaseEd2& operator=(const VemoFirstObjConvCreaseEd2&) = delete;

  // fan holds the corner lists of src. Writes src with its non-manifold edges split into dst
  // and returns true; returns false and leaves dst untouched when no edge has more than two
  // uses. For every edge (L ascending, then H ascending) with three or more live uses, every
  // live use after the first two (in face order) is detached: its face gets a copy of H, then
  // a copy of L. A use is live while both its corners still hold L and H. Crease pairs are
  // kept: they name the edge as its first two faces still use it.
  bool Exec(const VemoElmObjSrcIdxFaceSet_Object& src, const VemoFirstObjConvCreaseEdFan& fan,
            VemoElmObjSrcIdxFaceSet_Object& dst);

 private:
  // Counts the uses of every edge of L in count[H] (count is zero again after ClearUse).
  void CountUse(unsigned long low, boost::scoped_array<unsigned long>& count) const;
  void ClearUse(unsigned long low, boost::scoped_array<unsigned long>& count) const;
  // The room for copies: 2(k - 2) for every edge with k > 2 uses.
  unsigned long NumAddVertex(boost::scoped_array<unsigned long>& count) const;
  void EraseNonManifoldEdge(boost::scoped_array<unsigned long>& count) const;
  // Gathers the uses of L's edges with more than two uses, sorted by H (face order kept);
  // returns their number.
  unsigned long GetNonManifoldUse(unsigned long low, boost::scoped_array<unsigned long>& count,
                                  TmpAB_VertexUnit* use) const;
  // Detaches the live uses after the first two of the edge (low, use[0].VertexNo).
  void EraseNonManifoldEdgeMain(unsigned long low, const TmpAB_VertexUnit* use,
                                unsigned long num) const;
  bool IsLive(unsigned long low, const TmpAB_VertexUnit& use) const;

  const VemoElmObjSrcIdxFaceSet_Object* m_Src;
  const VemoFirstObjConvCreaseEdFan* m_Fan;
  VemoElmObjSrcIdxFaceSet_Object* m_Dst;
};
