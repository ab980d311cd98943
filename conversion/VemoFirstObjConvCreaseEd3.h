// VemoFirstObjConvCreaseEd3: the vertex-split stage of the first conversion: splits non-manifold
// vertices, so that the faces around every vertex form a single fan.
#pragma once

#include <boost/scoped_array.hpp>

#include "conversion/VemoFirstObjConvCreaseEdFan.h"
#include "conversion/VemoFirstObjConvPairMap.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object.h"
#include "foundation/VemoExport.h"

// Holds the face sets and corner lists of one run (not owned); copying is refused.
class ORVALT_SDK_API VemoFirstObjConvCreaseEd3 {
 public:
  VemoFirstObjConvCreaseEd3();
  VemoFirstObjConvCreaseEd3(const VemoFirstObjConvCreaseEd3&) = delete;
  VemoFirstObjConvCreaseEd3& operator=(const VemoFirstObjConvCreaseEd3&) = delete;

  // fan holds the corner lists of src, in which every edge has at most two uses. Writes src
  // with its non-manifold vertices split into dst and returns true; returns false and leaves
  // dst untouched when every vertex has a single fan. At every vertex (in vertex order) the
  // fans are found in the order of their first corner; every fan but the last gets a copy of
  // the vertex, and every crease pair along that fan's edges (however often it is listed)
  // follows the copy with its end at the vertex.
  bool Exec(const VemoElmObjSrcIdxFaceSet_Object& src, VemoFirstObjConvCreaseEdFan& fan,
            VemoElmObjSrcIdxFaceSet_Object& dst);

 private:
  // The number of fans beyond the first at every vertex.
  unsigned long NumAddVertex() const;
  // The pairs of every vertex pair, chained: map gives the first, nextPair the next.
  void MakeCreaseMap(VemoFirstObjConvPairMap& map,
                     boost::scoped_array<unsigned long>& nextPair) const;
  void EraseNonManifoldVertex(const VemoFirstObjConvPairMap& map,
                              const boost::scoped_array<unsigned long>& nextPair) const;
  // Moves the corners of the fan just collected at v to the copy, with their crease pairs.
  void EraseNonManifoldVertexOne(unsigned long v, unsigned short numFan, unsigned long copy,
                                 const VemoFirstObjConvPairMap& map,
                                 const boost::scoped_array<unsigned long>& nextPair) const;
  // Every pair of the vertex pair (v, w) whose end is still v takes the copy at that end.
  void EraseNonManifoldVertex_CreaseEd(unsigned long v, unsigned long w, unsigned long copy,
                                       const VemoFirstObjConvPairMap& map,
                                       const boost::scoped_array<unsigned long>& nextPair) const;

  const VemoElmObjSrcIdxFaceSet_Object* m_Src;
  VemoFirstObjConvCreaseEdFan* m_Fan;
  VemoElmObjSrcIdxFaceSet_Object* m_Dst;
};
