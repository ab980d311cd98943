// VemoTessObjInfo1_ExtEdge: mid-normal part of the vertex-stage record: for every extended edge
// of even level, in edge order, the normals at its middle point (one, or one per side on a
// crease whose surfaces both split the edge).
#pragma once

#include "elements/VemoElmObjKeepAry.h"
#include "elements/VemoElmObjSrcTess_Object.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"
#include "foundation/VemoVec3.h"

class VemoTessObjInfo1_Object;

// One qualifying edge. Plain record: MidNormal points into the owning part's rows.
class ORVALT_SDK_API VemoTessObjInfo1_ExtEdgeOne {
 public:
  VemoVec3* MidNormal;  // with two entries, entry s belongs to edge side s
  unsigned short NumMidNormal;
};

// Owns the rows and the records; Object names the record that holds this part (not owned).
// Copying is deep (copy constructor, Reset(other), copy assignment) and leaves the copy's
// Object null: the copy of a whole vertex-stage record aims it at itself. Copying a part onto
// itself does nothing.
// Sizing keeps the rows and records it holds where the new layout fits (VemoElmObjKeep), so
// an object sized again for the same mesh allocates nothing; Reset() frees them all.
class ORVALT_SDK_API VemoTessObjInfo1_ExtEdge {
 public:
  VemoTessObjInfo1_ExtEdge();
  VemoTessObjInfo1_ExtEdge(const VemoTessObjInfo1_ExtEdge& other);
  VemoTessObjInfo1_ExtEdge& operator=(const VemoTessObjInfo1_ExtEdge& other);
  ~VemoTessObjInfo1_ExtEdge();

  VemoTessObjInfo1_ExtEdgeOne& operator[](unsigned long r) { return m_ExtEdge[r]; }
  const VemoTessObjInfo1_ExtEdgeOne& operator[](unsigned long r) const { return m_ExtEdge[r]; }
  unsigned long& NumExtEdge() { return m_NumExtEdge; }
  unsigned long NumExtEdge() const { return m_NumExtEdge; }
  const VemoJagAry<VemoVec3>& AryMidNormal() const { return m_AryMidNormal; }

  void Reset();
  // Owner, n records with mids[r] mid normals each (unset). mids is not read for n = 0.
  void Reset(VemoTessObjInfo1_Object* owner, unsigned long n, const unsigned short* mids);
  // Deep copy of the rows; Object becomes null. Does nothing when other is this part.
  void Reset(const VemoTessObjInfo1_ExtEdge& other);

  // Mid normals of edge e: 1 for a smooth edge; otherwise 2 when the surfaces on both sides
  // split the edge, else 1.
  static unsigned short NumMidNormal(const VemoElmObjSrcTess_Object& src, unsigned long e);
  // Whether surface s splits the edge at its side `unit`: NPolygon and PairNPolyUV always, a U
  // pair at sides 0 and 2, a V pair at sides 1 and 3; no surface (gVemoNoElement), Standard and
  // any other kind never.
  static bool NumMidNormal_Enable(const VemoElmObjSrcTess_Object& src, unsigned long s,
                                  unsigned short unit);

  VemoTessObjInfo1_Object* Object;

 private:
  // n records, each pointing at its row and holding its length.
  void Aim(unsigned long n);

  VemoJagAry<VemoVec3> m_AryMidNormal;
  VemoElmObjKeepAry<VemoTessObjInfo1_ExtEdgeOne> m_ExtEdge;
  unsigned long m_NumExtEdge;
};
