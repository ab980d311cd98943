// Edge part of the tessellated result: the inner points of every edge and its one or two
// normal lines, with their output numbers.
#pragma once

#include "elements/VemoElmObjKeepAry.h"
#include "elements/VemoTopoN_Edge.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"
#include "foundation/VemoJagAry3.h"
#include "foundation/VemoVec3.h"

// One inner point of an edge.
class ORVALT_SDK_API VemoElmObjDstTess_EdgePos {
 public:
  VemoVec3 Pos;
  unsigned long PosNo;
};

// One normal of a normal line of an edge, at one inner point.
class ORVALT_SDK_API VemoElmObjDstTess_EdgeNormal {
 public:
  VemoVec3 Normal;
  unsigned long NormalNo;
};

// One edge. Plain record: Pos points at the edge's row of inner points and Line at its row of
// line pointers, each of which points at that line's row of normals; all inside the owning part.
class ORVALT_SDK_API VemoElmObjDstTess_EdgeOne {
 public:
  VemoTopoN_EdgeSide Side[2];
  VemoElmObjDstTess_EdgePos* Pos;
  VemoElmObjDstTess_EdgeNormal** Line;
  unsigned short NumLine;  // 1 for a smooth or open edge, 2 for a crease with two surfaces
  unsigned char IsSmooth;
  unsigned char TessLevel;
};

// Owns the point rows, the line-pointer rows, the normals and the edge records. Copying is deep
// (copy constructor, Reset(other), copy assignment): the copy's records and line pointers point
// into the copy's own rows. Copying a part onto itself does nothing.
// Sizing keeps the rows and records it holds where the new layout fits (VemoElmObjKeep), so
// an object sized again for the same mesh allocates nothing; Reset() frees them all.
class ORVALT_SDK_API VemoElmObjDstTess_Edge {
 public:
  VemoElmObjDstTess_Edge();
  VemoElmObjDstTess_Edge(const VemoElmObjDstTess_Edge& other);
  VemoElmObjDstTess_Edge& operator=(const VemoElmObjDstTess_Edge& other);
  ~VemoElmObjDstTess_Edge();

  VemoElmObjDstTess_EdgeOne& operator[](unsigned long e) { return m_Edge[e]; }
  const VemoElmObjDstTess_EdgeOne& operator[](unsigned long e) const { return m_Edge[e]; }
  unsigned long& NumEdge() { return m_NumEdge; }
  unsigned long NumEdge() const { return m_NumEdge; }
  const VemoJagAry<VemoElmObjDstTess_EdgePos>& AryPos() const { return m_AryPos; }
  const VemoJagAry<VemoElmObjDstTess_EdgeNormal*>& AryLine() const { return m_AryLine; }
  const VemoJagAry3<VemoElmObjDstTess_EdgeNormal>& AryNormal() const { return m_AryNormal; }

  void Reset();
  // numEdge records; edge e with numPos[e] inner points and numLine[e] normal lines; numNormal
  // lists the normals of every line, all lines in edge order. Sets the records' Pos and Line
  // and every line pointer; the face stage writes the rest. No list is read for a count of 0.
  void Reset(unsigned long numEdge, const unsigned short* numPos, const unsigned short* numLine,
             const unsigned short* numNormal);
  // Deep copy; does nothing when other is this part.
  void Reset(const VemoElmObjDstTess_Edge& other);

 private:
  // Aims line pointer l of every edge e at the leaf row (e, l) of normal.
  static void AimLines(VemoJagAry<VemoElmObjDstTess_EdgeNormal*>& line,
                       VemoJagAry3<VemoElmObjDstTess_EdgeNormal>& normal);
  // Aims the line pointers and every record's Pos and Line.
  void Aim();

  VemoJagAry<VemoElmObjDstTess_EdgePos> m_AryPos;
  VemoJagAry<VemoElmObjDstTess_EdgeNormal*> m_AryLine;
  VemoJagAry3<VemoElmObjDstTess_EdgeNormal> m_AryNormal;
  VemoElmObjKeepAry<VemoElmObjDstTess_EdgeOne> m_Edge;
  unsigned long m_NumEdge;
};
