// VemoFirstObjConvCreaseEdLast: the last stage of the first conversion: builds the generation
// source from the cleaned face set: rings, edge sides, corner units, smooth flags and crease
// rows, with the edge numbering that every later object keeps.
#pragma once

#include <boost/scoped_array.hpp>

#include "conversion/VemoFirstObjConvCreaseEdFan.h"
#include "conversion/VemoFirstObjConvPairMap.h"
#include "elements/VemoElmObjSrcGen_Object.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object.h"
#include "foundation/VemoExport.h"

// Holds the face set, its corner lists and the generation source of one run (not owned);
// copying is refused.
//
// The rings are ordered first, so every size is known before the generation source is sized
// once, exactly (the edge count is half the connection count). Edges are then numbered through
// the surface units, which are the half-edges of the faces (a corner and the edge to the next
// corner): the edge of a ring corner's leaving half-edge is also the edge of the half-edge by
// which the ring's previous corner arrives, so numbering needs no search. Crease pairs are
// matched through a hash table. The stage is linear in the corner count.
class ORVALT_SDK_API VemoFirstObjConvCreaseEdLast {
 public:
  VemoFirstObjConvCreaseEdLast();
  VemoFirstObjConvCreaseEdLast(const VemoFirstObjConvCreaseEdLast&) = delete;
  VemoFirstObjConvCreaseEdLast& operator=(const VemoFirstObjConvCreaseEdLast&) = delete;

  // src is cleaned: every vertex has corners, all in one fan, every face distinct corners and
  // every edge at most two uses; fan holds its corner lists (their rows are put into ring
  // order). Resets dst to exact sizes and writes it whole:
  // - the ring of a vertex starts, for an open fan, at the corner whose leaving edge has no
  //   face on its other side, and for a closed fan at its first corner in face order; an open
  //   ring ends with the closing connection;
  // - edges are numbered by their lower vertex, and among the edges of one lower vertex in its
  //   ring order, the closing edge last; end 0 is the lower vertex;
  // - an edge is a crease when a crease pair names its two ends; the crease rows list the
  //   connection slots of the crease edges in the order of the pairs, each edge once however
  //   often its pair is listed.
  // Kinds (EdgeType, SurfaceType) are marked unset and CagePos is not written.
  void Exec(const VemoElmObjSrcIdxFaceSet_Object& src, VemoFirstObjConvCreaseEdFan& fan,
            VemoElmObjSrcGen_Object& dst);

 private:
  // Reorders every row into its ring; numConnect = ring length plus 1 for an open ring.
  void MakeRing(boost::scoped_array<unsigned short>& numConnect,
                boost::scoped_array<bool>& isOpen) const;
  // First listing of every crease pair with both ends in range and distinct.
  void MakeCreaseMap(VemoFirstObjConvPairMap& map) const;
  // The first listing of a pair whose ends an edge joins gets 0, every other pair
  // gVemoNoElement; numbering later replaces the 0 by the edge.
  void MakeCreaseEdge(const boost::scoped_array<unsigned short>& numConnect,
                      const boost::scoped_array<bool>& isOpen, const VemoFirstObjConvPairMap& map,
                      boost::scoped_array<unsigned long>& pairEdge) const;
  void ResetDst(const boost::scoped_array<unsigned short>& numConnect,
                const boost::scoped_array<unsigned long>& pairEdge) const;
  void ResetDst_CreaseEd(const boost::scoped_array<unsigned long>& pairEdge,
                         boost::scoped_array<bool>& hasCrease,
                         boost::scoped_array<unsigned short>& numCrease,
                         unsigned long& numRow) const;
  // Numbers the edges into the surface units' EdgeNo, and the edges of the crease pairs.
  void ExecEdgeNo(const boost::scoped_array<bool>& isOpen, const VemoFirstObjConvPairMap& map,
                  boost::scoped_array<unsigned long>& pairEdge) const;
  void ExecVertex(const boost::scoped_array<bool>& isOpen) const;
  void ExecEdge() const;
  void ExecSurface() const;
  void ExecCreaseEd(const boost::scoped_array<unsigned long>& pairEdge) const;

  // The ring corners of v and their count, without the closing connection.
  unsigned short NumRing(unsigned long v, const boost::scoped_array<bool>& isOpen) const;
  // The unit of corner c (its leaving half-edge), and the unit before it (the half-edge that
  // arrives at c).
  VemoTopoN_SurfaceUnit& LeaveUnit(const VemoFirstObjConvCreaseEdFan::TmpCornerDt& c) const;
  VemoTopoN_SurfaceUnit& ArriveUnit(const VemoFirstObjConvCreaseEdFan::TmpCornerDt& c) const;

  const VemoElmObjSrcIdxFaceSet_Object* m_Src;
  VemoFirstObjConvCreaseEdFan* m_Fan;
  VemoElmObjSrcGen_Object* m_Dst;
};
