// VemoTessObjInfo0_NonStdSurface: non-standard part of the edge-stage record: per surface of a
// kind other than Standard (numbered by their running count in surface order) the points, the
// tangent-cross entries and the mid normals of its split lines.
#pragma once

#include "elements/VemoElmObjCountInfo.h"
#include "elements/VemoElmObjKeepAry.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"
#include "foundation/VemoJagAry3.h"
#include "foundation/VemoVec3.h"

// One entry along a split line.
class ORVALT_SDK_API VemoTessObjInfo0_NonStdSurfaceTanCross {
 public:
  VemoVec3 Tan;        // derivative of the split-line curve
  VemoVec3 Cross;      // cross vector of the split line
  VemoVec3 CrossDiff;  // derivative across the line of a pair surface; zero on n-gon lines
};

// Per split line: for an even level, the unit normals at the middles of the two edges the line
// joins (slot 0 on the line's own side; n-gon lines use slot 0 only).
class ORVALT_SDK_API VemoTessObjInfo0_NonStdSurfaceAxis {
 public:
  VemoVec3 MidNormal[2];
};

// One non-standard surface. Plain record: the pointers point into the owning part's rows.
class ORVALT_SDK_API VemoTessObjInfo0_NonStdSurfaceOne {
 public:
  VemoVec3** AxisPos;                                     // AxisPos[a]: split line a's points
  VemoTessObjInfo0_NonStdSurfaceTanCross** AxisTanCross;  // AxisTanCross[a]: its entries
  VemoTessObjInfo0_NonStdSurfaceAxis* Axis;               // Axis[a]: its mid normals
};

// Owns the records and every row. Copying is deep (copy constructor, Reset(other), copy
// assignment): every pointer of the copy points into its own rows. Copying a part onto itself
// does nothing.
// Sizing keeps the rows and records it holds where the new layout fits (VemoElmObjKeep), so
// an object sized again for the same mesh allocates nothing; Reset() frees them all.
class ORVALT_SDK_API VemoTessObjInfo0_NonStdSurface {
 public:
  using NumAxisInfo = VemoElmObjCountInfo;
  using NumPos0Info = VemoElmObjCountInfo;
  using NumPos1Info = VemoElmObjCountInfo;
  using NumTanCross0Info = VemoElmObjCountInfo;
  using NumTanCross1Info = VemoElmObjCountInfo;

  VemoTessObjInfo0_NonStdSurface();
  VemoTessObjInfo0_NonStdSurface(const VemoTessObjInfo0_NonStdSurface& other);
  VemoTessObjInfo0_NonStdSurface& operator=(const VemoTessObjInfo0_NonStdSurface& other);
  ~VemoTessObjInfo0_NonStdSurface();

  // r is the running number among the non-standard surfaces, not the surface number.
  VemoTessObjInfo0_NonStdSurfaceOne& operator[](unsigned long r) { return m_NonStdSurface[r]; }
  const VemoTessObjInfo0_NonStdSurfaceOne& operator[](unsigned long r) const {
    return m_NonStdSurface[r];
  }
  unsigned long& NumNonStdSurface() { return m_NumNonStdSurface; }
  unsigned long NumNonStdSurface() const { return m_NumNonStdSurface; }
  const VemoJagAry3<VemoVec3>& AryPos() const { return m_AryPos; }
  const VemoJagAry3<VemoTessObjInfo0_NonStdSurfaceTanCross>& AryTanCross() const {
    return m_AryTanCross;
  }
  const VemoJagAry<VemoTessObjInfo0_NonStdSurfaceAxis>& AryAxis() const { return m_AryAxis; }

  void Reset();
  // n records; surface r with axes[r] point rows (points lists the points of every line, in
  // order), axes2[r] tangent-cross rows (tanCross per line) and axes3[r] axis records. No list is
  // read for n = 0.
  void Reset(unsigned long n, const unsigned short* axes, const unsigned short* points,
             const unsigned short* axes2, const unsigned short* tanCross,
             const unsigned short* axes3);
  // Deep copy; does nothing when other is this part.
  void Reset(const VemoTessObjInfo0_NonStdSurface& other);

  // Split lines: n for an n-gon, 1 for a U or V pair, 2 for a UV pair; 0xFFFF for any other kind.
  static unsigned short NumAxis(unsigned char surfaceType, unsigned short numSide);
  // Level of split line `line` of a surface whose side-0 and side-1 levels are level0 and
  // level1: n-gon level0/2; U pair level1; V pair level0; UV pair line 0 level1, line 1 level0;
  // 255 otherwise.
  static unsigned char NumTess(unsigned char surfaceType, unsigned char level0,
                               unsigned char level1, unsigned short line);
  // Points (and tangent-cross entries) of a split line. For an n-gon `level` is the n-gon's
  // side-0 level L0 and the line holds (L0 + 1)/2 entries, at least 1: the odd levels write
  // L0/2 + 1 of them. For a pair `level` is the line's own level and the line holds level - 1
  // (none for 0). Any other kind: none.
  static unsigned short NumPos(unsigned char level, unsigned char surfaceType);
  static unsigned short NumTanCross(unsigned char level, unsigned char surfaceType) {
    return NumPos(level, surfaceType);
  }
  // The entries of split line `line` of a surface of the given kind and side levels.
  static unsigned short NumPosLine(unsigned char surfaceType, unsigned char level0,
                                   unsigned char level1, unsigned short line);
  // Per non-standard surface (the rows of kinds 1 to 4 only; levels[r] holds the side-0 and
  // side-1 levels): its split-line count (NumAxisAry, NumPos0Ary, NumTanCross0Ary) or the
  // entries over all its lines (NumPos1Ary, NumTanCross1Ary).
  static void NumAxisAry(unsigned long n, const unsigned char* surfaceType,
                         const unsigned short* numSide, NumAxisInfo& info);
  static void NumPos0Ary(unsigned long n, const unsigned char (*levels)[2],
                         const unsigned char* surfaceType, const unsigned short* numSide,
                         NumPos0Info& info);
  static void NumPos1Ary(unsigned long n, const unsigned char (*levels)[2],
                         const unsigned char* surfaceType, const unsigned short* numSide,
                         NumPos1Info& info);
  static void NumTanCross0Ary(unsigned long n, const unsigned char (*levels)[2],
                              const unsigned char* surfaceType, const unsigned short* numSide,
                              NumTanCross0Info& info) {
    NumPos0Ary(n, levels, surfaceType, numSide, info);
  }
  static void NumTanCross1Ary(unsigned long n, const unsigned char (*levels)[2],
                              const unsigned char* surfaceType, const unsigned short* numSide,
                              NumTanCross1Info& info) {
    NumPos1Ary(n, levels, surfaceType, numSide, info);
  }

 private:
  void Aim();

  VemoElmObjKeepAry<VemoTessObjInfo0_NonStdSurfaceOne> m_NonStdSurface;
  VemoJagAry<VemoVec3*> m_AryPosRow;
  VemoJagAry3<VemoVec3> m_AryPos;
  VemoJagAry<VemoTessObjInfo0_NonStdSurfaceTanCross*> m_AryTanCrossRow;
  VemoJagAry3<VemoTessObjInfo0_NonStdSurfaceTanCross> m_AryTanCross;
  VemoJagAry<VemoTessObjInfo0_NonStdSurfaceAxis> m_AryAxis;
  unsigned long m_NumNonStdSurface;
};
