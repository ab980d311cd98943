// Edge part of the patch exchange object: per edge its two ends, its smooth, kind and open
// flags, the outer control points and the frames of its pieces.
#pragma once

#include "elements/VemoElmObjCountInfo.h"
#include "elements/VemoElmObjRowRecords.h"
#include "foundation/VemoAxis2.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"
#include "foundation/VemoVec3.h"

// One end of an edge: its vertex and the slot of the edge in that vertex's connection ring.
class ORVALT_SDK_API VemoElmObjSrcPrmIO_EdgeEnd {
 public:
  unsigned long VertexNo;
  unsigned short ConnectNo;
};

// The frame of one edge piece side, laid out as VemoElmObjSrcParam_EdgeAxisInfo.
class ORVALT_SDK_API VemoElmObjSrcPrmIO_EdgeAxisInfo {
 public:
  VemoAxis2 Axis;
  bool EnableAxis;
};

// One edge. Plain record: the row pointers point into the owning part's rows.
class ORVALT_SDK_API VemoElmObjSrcPrmIO_EdgeOne {
 public:
  VemoElmObjSrcPrmIO_EdgeEnd End[2];
  bool IsSmooth;
  unsigned char EdgeType;                 // 0 standard, 1 extended
  bool IsOpenEdge;                        // a side of the edge has no surface
  VemoVec3* Outer;                        // VemoElmObjInfo_EdgeOuter order
  VemoElmObjSrcPrmIO_EdgeAxisInfo* Axis;  // VemoElmObjInfo_EdgeAxis order
};

// Owns the outer rows, the frame rows and the records. Copying is deep (copy constructor,
// Reset(other), copy assignment): the copy's records point into the copy's own rows
// (VemoElmObjRowRecords). Copying a part onto itself does nothing.
class ORVALT_SDK_API VemoElmObjSrcPrmIO_Edge {
 public:
  using NumOuterInfo = VemoElmObjCountInfo;
  using NumAxisInfo = VemoElmObjCountInfo;

  VemoElmObjSrcPrmIO_Edge();
  VemoElmObjSrcPrmIO_Edge(const VemoElmObjSrcPrmIO_Edge& other);
  VemoElmObjSrcPrmIO_Edge& operator=(const VemoElmObjSrcPrmIO_Edge& other);
  ~VemoElmObjSrcPrmIO_Edge() = default;

  VemoElmObjSrcPrmIO_EdgeOne& operator[](unsigned long e) { return m_Edge[e]; }
  const VemoElmObjSrcPrmIO_EdgeOne& operator[](unsigned long e) const { return m_Edge[e]; }
  unsigned long& NumEdge() { return m_Edge.Num(); }
  unsigned long NumEdge() const { return m_Edge.Num(); }
  // Row e of AryOuter / AryAxis belongs to edge e.
  const VemoJagAry<VemoVec3>& AryOuter() const { return m_AryOuter; }
  const VemoJagAry<VemoElmObjSrcPrmIO_EdgeAxisInfo>& AryAxis() const { return m_AryAxis; }

  void Reset();
  // numEdge records whose rows are sized by the count rules from the kinds and both flags. The
  // kinds and flags size the rows only: every record's EdgeType is 255 and its IsSmooth and
  // IsOpenEdge false, and every frame's EnableAxis false, until they are written; ends, points
  // and frames are unset. No list is read for 0 edges.
  void Reset(unsigned long numEdge, unsigned char* const edgeType, bool* const isSmooth,
             bool* const isOpenEdge);
  // Deep copy; does nothing when other is this part.
  void Reset(const VemoElmObjSrcPrmIO_Edge& other);

  // Row-length rules (see VemoElmObjInfo_SlotCount). A smooth or an open edge has the smaller
  // frame count; the last argument of NumAxis is not read.
  static unsigned short NumOuter(unsigned char edgeType);
  static unsigned short NumAxis(unsigned char edgeType, bool isSmooth, bool isOpenEdge,
                                unsigned long);
  static void NumOuterAry(unsigned long numEdge, unsigned char* const edgeType, NumOuterInfo& info);
  static void NumAxisAry(unsigned long numEdge, unsigned char* const edgeType, bool* const isSmooth,
                         bool* const isOpenEdge, NumAxisInfo& info);

 private:
  VemoJagAry<VemoVec3> m_AryOuter;
  VemoJagAry<VemoElmObjSrcPrmIO_EdgeAxisInfo> m_AryAxis;
  VemoElmObjRowRecords<VemoElmObjSrcPrmIO_EdgeOne> m_Edge;
};
