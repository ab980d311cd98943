// VemoParamObjFromIOCheck: tells whether a patch exchange object describes a patch network that
// patch input can rebuild safely: every number in range, every value finite, every row as long
// as its kind and flags say, and the rings, edge sides, frames and corners consistent with each
// other.
#pragma once

#include <vector>

#include "elements/VemoElmObjSrcPrmIO_Object.h"
#include "foundation/VemoExport.h"

// Owns only its working tables, which are copied with it (a plain value copy is a deep copy).
class ORVALT_SDK_API VemoParamObjFromIOCheck {
 public:
  VemoParamObjFromIOCheck() : m_Io(nullptr) {}
  VemoParamObjFromIOCheck(const VemoParamObjFromIOCheck&) = default;
  VemoParamObjFromIOCheck& operator=(const VemoParamObjFromIOCheck&) = default;

  // True when io can be read back into a patch source. io is only read.
  bool Exec(const VemoElmObjSrcPrmIO_Object& io);

 private:
  // A surface corner, or none.
  struct Corner {
    unsigned long SurfaceNo;
    unsigned short UnitNo;
  };
  // One slot of a vertex ring: the edge end found there.
  struct Slot {
    unsigned long EdgeNo;
    unsigned char EdgeEnd;
  };

  // Row counts of every part agree with the element counts; the vertex count is within the
  // records held.
  bool CheckCounts() const;
  // Edge kinds, row lengths by kind and flags, end vertices in range.
  bool CheckEdgeRows() const;
  // Surface kinds, corner counts by kind (an n-gon 3 to 25 corners, other than four; every other
  // kind four), unit, inner and internal-curve rows as long as the kind says.
  bool CheckSurfaceRows() const;
  // Every position, control point, frame and inner value is finite.
  bool CheckFinite() const;
  // Every vertex's ring: at least one edge end, and the connection slots of the edge ends at it
  // are distinct and run from 0 without a gap. Fills the ring table.
  bool CheckRings();
  // Every corner names an edge in range, takes an edge side no other corner takes, and ends
  // where the next corner starts. Fills the side table.
  bool CheckUnits();
  // Every edge has a surface on at least one side; the open flag says exactly whether a side is
  // free; an open edge is a crease; the edge is extended exactly when a side splits it; every
  // frame is enabled as the edge's state says.
  bool CheckEdgeSides() const;
  // The frames of edge e, given whether each side splits it: enabled, but for the half frames
  // of an extended crease edge, which follow their side's split.
  bool CheckEnableAxis(unsigned long e, const bool* splits) const;
  // Around every vertex one fan: each surface leaving along connection k arrives by connection
  // k + 1, and only the last connection may lack a surface (the open gap of a boundary vertex).
  bool CheckFans() const;
  // Every split direction of a pair surface has an n-gon across one of its two sides (so that its
  // sub-type byte is defined): a quad with only quads or nothing across is no pair.
  bool CheckSubTypes() const;

  // The corner across side k of surface s (on the other side of that side's edge).
  const Corner& Across(unsigned long s, unsigned short k) const;
  bool FacesNPolygon(unsigned long s, unsigned short k) const;

  const VemoElmObjSrcPrmIO_Object* m_Io;
  std::vector<unsigned long> m_RingStart;  // per vertex where its ring starts in m_Ring; one more
  std::vector<Slot> m_Ring;
  std::vector<Corner> m_Side;  // per edge side (2e + side) the corner that takes it
};
