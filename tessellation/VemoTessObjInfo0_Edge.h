// VemoTessObjInfo0_Edge: edge part of the edge-stage record: per edge its inner points, its
// tangents and its normal lines (cross vector and unit normal at every sample of a line).
#pragma once

#include "elements/VemoElmObjCountInfo.h"
#include "elements/VemoElmObjKeepAry.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"
#include "foundation/VemoJagAry3.h"
#include "foundation/VemoVec3.h"

// One entry of a normal line.
class ORVALT_SDK_API VemoTessObjInfo0_EdgeNormal {
 public:
  VemoVec3 Cross;   // the cross vector at the sample
  VemoVec3 Normal;  // the unit surface normal there (zero when degenerate or not enabled)
};

// One edge. Plain record: the pointers point into the owning part's rows.
class ORVALT_SDK_API VemoTessObjInfo0_EdgeOne {
 public:
  VemoVec3* Pos;                       // L - 1 inner points
  VemoVec3* Tan;                       // L + 1 tangents (control differences, not times 3)
  VemoTessObjInfo0_EdgeNormal** Line;  // Line[k]: normal line k (VemoElmObjInfo_EdgeAxis slots)
  unsigned short NumLine;
  unsigned char EdgeType;
  unsigned char TessLevel;  // the level the stages work with, 1 to 64
  unsigned char IsSmooth;
  unsigned long SurfaceNo[2];  // surfaces of side 0 and side 1, gVemoNoElement for none
};

// Owns the edge records, the point, tangent, line-pointer and normal rows. Copying is deep (copy
// constructor, Reset(other), copy assignment): the copy's records and line pointers point into
// its own rows. Copying a part onto itself does nothing.
// Sizing keeps the rows and records it holds where the new layout fits (VemoElmObjKeep), so
// an object sized again for the same mesh allocates nothing; Reset() frees them all.
class ORVALT_SDK_API VemoTessObjInfo0_Edge {
 public:
  using NumPosInfo = VemoElmObjCountInfo;
  using NumTanInfo = VemoElmObjCountInfo;
  using NumNormal0Info = VemoElmObjCountInfo;
  using NumNormal1Info = VemoElmObjCountInfo;

  VemoTessObjInfo0_Edge();
  VemoTessObjInfo0_Edge(const VemoTessObjInfo0_Edge& other);
  VemoTessObjInfo0_Edge& operator=(const VemoTessObjInfo0_Edge& other);
  ~VemoTessObjInfo0_Edge();

  VemoTessObjInfo0_EdgeOne& operator[](unsigned long e) { return m_Edge[e]; }
  const VemoTessObjInfo0_EdgeOne& operator[](unsigned long e) const { return m_Edge[e]; }
  unsigned long& NumEdge() { return m_NumEdge; }
  unsigned long NumEdge() const { return m_NumEdge; }
  const VemoJagAry<VemoVec3>& AryPos() const { return m_AryPos; }
  const VemoJagAry<VemoVec3>& AryTan() const { return m_AryTan; }
  const VemoJagAry<VemoTessObjInfo0_EdgeNormal*>& AryLine() const { return m_AryLine; }
  const VemoJagAry3<VemoTessObjInfo0_EdgeNormal>& AryNormal() const { return m_AryNormal; }

  void Reset();
  // n edge records; edge e with pos[e] points, tan[e] tangents and lines[e] normal lines;
  // entries lists the entries of every line, edges in order, lines in order. Aims every record
  // and line pointer; the edge stage writes the rest. No list is read for n = 0.
  void Reset(unsigned long n, const unsigned short* pos, const unsigned short* tan,
             const unsigned short* lines, const unsigned short* entries);
  // Deep copy; does nothing when other is this part.
  void Reset(const VemoTessObjInfo0_Edge& other);

  // Count rules (byte arithmetic, as the records store them).
  static unsigned char NumPos(unsigned char level) { return static_cast<unsigned char>(level - 1); }
  static unsigned char NumTan(unsigned char level) { return static_cast<unsigned char>(level + 1); }
  // Normal lines of an edge: 1 or 2 standard, 3 or 6 extended (the smaller for a smooth or open
  // edge), the edge's frame count. An edge of any other kind has none.
  static unsigned short NumAxis(unsigned char edgeType, bool isSmooth,
                                const unsigned long* const sideSurfaceNo);
  // Entries of line `line`: L + 1 for a whole-edge line, L/2 + 1 for a half line; 0 for a line
  // the edge does not have.
  static unsigned short NumNormal(unsigned char level, unsigned char edgeType, bool isSmooth,
                                  const unsigned long* const sideSurfaceNo, unsigned short line);
  // One count per edge: points, tangents, lines, and all entries over the edge's lines.
  static void NumPosAry(unsigned long n, const unsigned char* levels, NumPosInfo& info);
  static void NumTanAry(unsigned long n, const unsigned char* levels, NumTanInfo& info);
  static void NumNormal0Ary(unsigned long n, const unsigned char* levels,
                            const unsigned char* edgeType, const bool* isSmooth,
                            const unsigned long (*sideSurfaceNo)[2], NumNormal0Info& info);
  static void NumNormal1Ary(unsigned long n, const unsigned char* levels,
                            const unsigned char* edgeType, const bool* isSmooth,
                            const unsigned long (*sideSurfaceNo)[2], NumNormal1Info& info);

 private:
  // Aims every record's Pos, Tan and Line, and every line pointer at its row of normals.
  void Aim();

  VemoElmObjKeepAry<VemoTessObjInfo0_EdgeOne> m_Edge;
  VemoJagAry<VemoVec3> m_AryPos;
  VemoJagAry<VemoVec3> m_AryTan;
  VemoJagAry<VemoTessObjInfo0_EdgeNormal*> m_AryLine;
  VemoJagAry3<VemoTessObjInfo0_EdgeNormal> m_AryNormal;
  unsigned long m_NumEdge;
};
