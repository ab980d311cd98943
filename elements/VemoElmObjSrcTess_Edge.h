// Edge part of the tessellation source: per edge its sides, smoothness and kind, its outer
// control points, the made frames of its pieces with their cross functions, and its level.
#pragma once

#include "elements/VemoElmObjCountInfo.h"
#include "elements/VemoElmObjDstGen_Edge.h"
#include "elements/VemoElmObjKeepAry.h"
#include "elements/VemoTopoN_Edge.h"
#include "foundation/VemoAxis2.h"
#include "foundation/VemoBezier.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"
#include "foundation/VemoVec3.h"

// The made frame of one edge piece side and its cross function.
class ORVALT_SDK_API VemoElmObjSrcTess_EdgeAxis {
 public:
  VemoAxis2 QAxis;
  VemoBezier3 Qz;
};

// One edge. Plain record: the row pointers point into the owning part's rows.
class ORVALT_SDK_API VemoElmObjSrcTess_EdgeOne {
 public:
  VemoTopoN_EdgeSide Side[2];
  bool IsSmooth;
  unsigned char EdgeType;
  VemoVec3* Outer;                   // VemoElmObjInfo_EdgeOuter order
  VemoElmObjSrcTess_EdgeAxis* Axis;  // VemoElmObjInfo_EdgeAxis order
  unsigned char TessLevel;           // 255 until a level is written
};

// Owns the edge records, the outer rows and the frame rows. Copying is deep (copy constructor,
// Reset(other), copy assignment): the copy's records point into the copy's own rows. Copying a
// part onto itself does nothing.
// Sizing keeps the rows and records it holds where the new layout fits (VemoElmObjKeep), so
// an object sized again for the same mesh allocates nothing; Reset() frees them all.
class ORVALT_SDK_API VemoElmObjSrcTess_Edge {
 public:
  using NumOuterInfo = VemoElmObjCountInfo;
  using NumAxisInfo = VemoElmObjCountInfo;

  VemoElmObjSrcTess_Edge();
  VemoElmObjSrcTess_Edge(const VemoTopoN_Edge& topo, const VemoElmObjDstGen_Edge& gen);
  VemoElmObjSrcTess_Edge(const VemoElmObjSrcTess_Edge& other);
  VemoElmObjSrcTess_Edge& operator=(const VemoElmObjSrcTess_Edge& other);
  ~VemoElmObjSrcTess_Edge();

  VemoElmObjSrcTess_EdgeOne& operator[](unsigned long e) { return m_Edge[e]; }
  const VemoElmObjSrcTess_EdgeOne& operator[](unsigned long e) const { return m_Edge[e]; }
  VemoElmObjSrcTess_EdgeOne* Edge() const { return m_Edge.Get(); }
  unsigned long& NumEdge() { return m_NumEdge; }
  unsigned long NumEdge() const { return m_NumEdge; }
  // Row e of AryOuter / AryAxis belongs to edge e.
  const VemoJagAry<VemoVec3>& AryOuter() const { return m_AryOuter; }
  const VemoJagAry<VemoElmObjSrcTess_EdgeAxis>& AryAxis() const { return m_AryAxis; }

  void Reset();
  // numEdge records, edge e with numOuter[e] outer points and numAxis[e] frames; every record
  // points at its rows and has TessLevel and EdgeType 255 (unset), the other fields zero. No
  // list is read for a count of 0.
  void Reset(unsigned long numEdge, const unsigned short* numOuter, const unsigned short* numAxis);
  // Conversion: sides, smoothness and kind from the topology edges, outer points and frames
  // (without their enable flags) from the made edges; TessLevel 255 on every edge.
  void Reset(const VemoTopoN_Edge& topo, const VemoElmObjDstGen_Edge& gen);
  // Deep copy; does nothing when other is this part.
  void Reset(const VemoElmObjSrcTess_Edge& other);

  // Row-length rules (see VemoElmObjInfo_SlotCount). NumAxis reads the two side surfaces from
  // sideSurfaceNo[0] and [1]; the array forms return one count per edge.
  static unsigned short NumOuter(unsigned char edgeType);
  static unsigned short NumAxis(unsigned char edgeType, bool isSmooth,
                                const unsigned long* sideSurfaceNo);
  static NumOuterInfo NumOuterAry(unsigned long numEdge, const unsigned char* edgeType);
  static NumAxisInfo NumAxisAry(unsigned long numEdge, const unsigned char* edgeType,
                                const bool* isSmooth, const unsigned long (*sideSurfaceNo)[2]);

 private:
  VemoElmObjKeepAry<VemoElmObjSrcTess_EdgeOne> m_Edge;
  VemoJagAry<VemoVec3> m_AryOuter;
  VemoJagAry<VemoElmObjSrcTess_EdgeAxis> m_AryAxis;
  unsigned long m_NumEdge;
};
