// VemoFirstObjConvCreaseEdFan: the corners around every vertex of a face set, in face order,
// and the walk that gathers one vertex's corners into fans; shared by the later stages of the
// first conversion so that all of them see one set of lists and one open-fan test.
#pragma once

#include <boost/scoped_array.hpp>

#include "elements/VemoElmObjSrcIdxFaceSet_Object.h"
#include "foundation/VemoExport.h"

// Owns its lists and reads the face set it was built from, which must stay unchanged while
// the lists are used. Copying is refused.
//
// Two corners at a vertex are neighbours across an edge when the next vertex of one is the
// previous vertex of the other: the successor of a corner is the corner whose previous vertex
// is its next vertex, the predecessor the corner whose next vertex is its previous vertex. The
// walk needs every edge to have at most two uses and every face distinct corners (both hold
// from the edge split on), so that successor and predecessor are unique; it finds them by a
// lookup indexed by vertex number, in time linear in the corner count.
class ORVALT_SDK_API VemoFirstObjConvCreaseEdFan {
 public:
  // One corner: the face and the corner number in it.
  struct TmpCornerDt {
    unsigned long SurfaceNo;
    unsigned short UnitNo;
  };

  explicit VemoFirstObjConvCreaseEdFan(const VemoElmObjSrcIdxFaceSet_Object& src);
  VemoFirstObjConvCreaseEdFan(const VemoFirstObjConvCreaseEdFan&) = delete;
  VemoFirstObjConvCreaseEdFan& operator=(const VemoFirstObjConvCreaseEdFan&) = delete;

  // Builds the lists of src, freeing the old ones first. Every corner of src names a vertex
  // below its vertex count, and no vertex has more than 65,534 corners.
  void Reset(const VemoElmObjSrcIdxFaceSet_Object& src);

  const VemoElmObjSrcIdxFaceSet_Object& Src() const { return *m_Src; }
  unsigned long NumVertex() const { return m_NumVertex; }
  unsigned short NumCorner(unsigned long v) const {
    return static_cast<unsigned short>(m_Start[v + 1] - m_Start[v]);
  }
  unsigned short MaxNumCorner() const { return m_MaxNumCorner; }
  // The corners of v, in face order (faces in order, corners in order) until a user reorders
  // them.
  TmpCornerDt* Corner(unsigned long v) { return m_Corner.get() + m_Start[v]; }
  const TmpCornerDt* Corner(unsigned long v) const { return m_Corner.get() + m_Start[v]; }
  unsigned long NextVertexNo(const TmpCornerDt& c) const;
  unsigned long PrevVertexNo(const TmpCornerDt& c) const;

  // Fan walk at one vertex: BeginFan(v) marks all its corners free; each CollectFan takes the
  // fan that holds the free corner `first` (its corners are then taken); EndFan() ends the walk.
  void BeginFan(unsigned long v);
  // Finds the start of the fan by following successors from `first` (a corner without
  // successor starts an open fan; back at `first`, the fan is closed and starts there), then
  // collects it from the start by following predecessors. The fan is open when the last corner
  // collected has no predecessor: this one test decides it for every user. Returns the corner
  // count; Fan() lists the positions, in ring order.
  unsigned short CollectFan(unsigned short first, bool& isOpen);
  const unsigned short* Fan() const { return m_Fan.get(); }
  bool IsTaken(unsigned short i) const { return m_IsTaken[i]; }
  void EndFan();

 private:
  static constexpr unsigned short gNone = 0xFFFF;

  void MakeStart();
  void MakeCorner();
  // Free neighbours of corner i of the current vertex, or gNone.
  unsigned short Successor(unsigned short i) const;
  unsigned short Predecessor(unsigned short i) const;
  unsigned short StartIdx(unsigned short first) const;

  const VemoElmObjSrcIdxFaceSet_Object* m_Src;
  unsigned long m_NumVertex;
  boost::scoped_array<unsigned long> m_Start;  // row starts, one more than the vertices
  boost::scoped_array<TmpCornerDt> m_Corner;
  unsigned short m_MaxNumCorner;

  // Per vertex number w, the corner of the current vertex whose next (previous) vertex is w.
  boost::scoped_array<unsigned short> m_ByNext;
  boost::scoped_array<unsigned short> m_ByPrev;
  boost::scoped_array<bool> m_IsTaken;
  boost::scoped_array<unsigned short> m_Fan;
  unsigned long m_FanVertex;
};
