// VemoSubdivObjMakeInner: the inner control data of every surface of the patch network (the
// cross-boundary vectors that say how each patch leaves its sides), then the correction that
// makes the vectors of the two surfaces beside every smooth edge share one tangent plane.
#pragma once

#include "foundation/VemoBezier.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoVec3.h"
#include "subdivision/VemoSubdiv2GenObjInfo.h"
#include "subdivision/VemoSubdivObjInfo1.h"
#include "subdivision/VemoSubdivObjTmpMakePatch.h"

// Holds three references (none owned): the limit-point record (surface kinds, corner units,
// limit grids), the edge samples and the patch network (edge kinds, positions, outer points,
// smooth flags; inner rows written). Both topologies number vertices, edges and surfaces alike.
// Copying copies the references. Needs the Bernstein tables (gVemoTessUtil).
//
// Each pass fits row curves through the limit grid and two cross curves across them, bends end
// legs that fold back against their chord or against the side's wing vector, stores the legs
// as inner vectors and makes the edge of a side that needed bending a crease.
class ORVALT_SDK_API VemoSubdivObjMakeInner {
 public:
  VemoSubdivObjMakeInner() : m_Info(nullptr), m_Sample(nullptr), m_Gen(nullptr) {}
  VemoSubdivObjMakeInner(const VemoSubdivObjMakeInner&) = default;
  VemoSubdivObjMakeInner& operator=(const VemoSubdivObjMakeInner&) = default;
  ~VemoSubdivObjMakeInner() = default;

  void Exec(VemoSubdivObjInfo1_Object& info, VemoSubdivObjTmpMakePatch& samples,
            VemoSubdiv2GenObjInfo_Object& net);

 private:
  friend struct VemoSubdivObjMakeInnerTestAccess;

  // The largest corner count over all surfaces, 0 for none.
  void PreProc(unsigned short& maxCorners) const;
  // Every surface's U pass, then every surface's V pass, dispatched by surface kind. The
  // scratch cubics (one per corner of the largest surface) serve the n-gon passes.
  void ExecMainU(VemoBezier3Line3* const scratch);
  void ExecMainV(VemoBezier3Line3* const scratch);

  // Standard surfaces: U runs along side 0 (left to right), V from side 0 towards side 2.
  void ExecMainU_Standard(unsigned long s);
  void ExecMainV_Standard(unsigned long s);
  // e1, e2: three samples of the sides the row curves join; e3, e4: two samples of the sides
  // the cross curves join; ordered by increasing U or V.
  void GetEdgePntU_Standard(unsigned long s, VemoVec3* const e1, VemoVec3* const e2,
                            VemoVec3* const e3, VemoVec3* const e4) const;
  void GetEdgePntV_Standard(unsigned long s, VemoVec3* const e1, VemoVec3* const e2,
                            VemoVec3* const e3, VemoVec3* const e4) const;
  // numPnt (3 or 2) samples of side `side` of surface s, by increasing parameter.
  void GetEdgePnt_Side(unsigned long s, unsigned short side, unsigned short numPnt,
                       VemoVec3* const out) const;
  void GetInnerPntU_Standard(unsigned long s, VemoVec3* const grid) const;
  void GetInnerPntV_Standard(unsigned long s, VemoVec3* const grid) const;
  // Wing vectors: element 0 from the side of the first cross curve, element 1 of the second.
  void GetWingVecU_Standard(unsigned long s, VemoVec3* const first, VemoVec3* const second) const;
  void GetWingVecV_Standard(unsigned long s, VemoVec3* const first, VemoVec3* const second) const;
  // The unit direction in which the edge of side `side` leaves corner `corner`.
  VemoVec3 GetWingVec(unsigned long s, unsigned short corner, unsigned short side) const;
  void SetVecU_Standard(unsigned long s, const VemoVec3* const vecStart,
                        const VemoVec3* const vecEnd);
  void SetVecV_Standard(unsigned long s, const VemoVec3* const vecStart,
                        const VemoVec3* const vecEnd);
  // ok[0] false clears the side-3 (U) or side-0 (V) edge, ok[1] false the side-1 or side-2 edge.
  void UnsmoothU_Standard(unsigned long s, const bool* const ok);
  void UnsmoothV_Standard(unsigned long s, const bool* const ok);
  void Unsmooth(unsigned long s, unsigned short side);

  // The pass core shared by every surface kind: three row curves, two cross curves, all eight
  // leg tests, and the end legs of the cross curves.
  void ExecCore(VemoVec3* const e1, VemoVec3* const e2, VemoVec3* const e3, VemoVec3* const e4,
                VemoVec3* const grid, VemoVec3* const wingStart, VemoVec3* const wingEnd,
                VemoVec3* const vecStart, VemoVec3* const vecEnd, bool* const ok) const;
  void MakeThreeBezier(VemoVec3* const e1, VemoVec3* const e2, VemoVec3* const grid,
                       VemoBezier3Line3* const rows) const;
  void MakeTwoBezier(VemoVec3* const e3, VemoVec3* const e4, VemoBezier3Line3* const rows,
                     VemoBezier3Line3* const cross) const;
  // Chord test: true when the leg was left as it was.
  static bool CorrectBezier0_Start(VemoBezier3Line3& curve);
  static bool CorrectBezier0_End(VemoBezier3Line3& curve);
  // Wing test: true when the leg was left as it was.
  static bool CorrectBezier1_Start(VemoBezier3Line3& curve, const VemoVec3& wing);
  static bool CorrectBezier1_End(VemoBezier3Line3& curve, const VemoVec3& wing);
  static void SetVec(const VemoBezier3Line3* const cross, VemoVec3* const vecStart,
                     VemoVec3* const vecEnd);

  // Corrections of the vectors across edges and internal curves.
  void Correct();

  // Cross-edge smoothness: every smooth edge is checked at its stations (two at 1/3 and 2/3, or
  // five at k/6 along an extended side); a pass moves both sides' vectors into the mean tangent
  // plane, a failure makes the edge a crease. Station i of side 0 meets station
  // (number of stations - 1 - i) of side 1.
  void CorrectEdge();
  bool IsExtensionCheck(unsigned long e) const;
  bool CheckEdgeStandard(unsigned long e) const;
  void CorrectEdgeStandard(unsigned long e);
  bool CheckEdgeExtension(unsigned long e) const;
  void CorrectEdgeExtension(unsigned long e);
  // One third of the whole-edge cubic's derivative at station (station + 1)/3 or (station + 1)/6.
  VemoVec3 GetDiff_Standard(unsigned long e, unsigned char station) const;
  VemoVec3 GetDiff_Extension(unsigned long e, unsigned char station) const;
  VemoBezier2Line3 GetDiffCurve(unsigned long e, bool isExt) const;
  // Inner slot of the side of surface s at corner c at a station; gVemoNoByte where the kind
  // has none.
  unsigned char SlotStandard(unsigned long s, unsigned short c, unsigned char station) const;
  unsigned char SlotExtension(unsigned long s, unsigned short c, unsigned char station) const;
  // The vector at an extension station; the centre slot holds a position, read and written
  // relative to the edge's centre point.
  VemoVec3 GetVec_Extension(unsigned long e, unsigned long s, unsigned char slot,
                            unsigned char station) const;
  void SetVec_Extension(unsigned long e, unsigned long s, unsigned char slot, unsigned char station,
                        const VemoVec3& vec);
  // vA the side-0 vector, vB the side-1 vector at one station, d the edge direction there.
  static bool CheckCore(const VemoVec3& d, const VemoVec3& vA, const VemoVec3& vB);
  static void CorrectCore(const VemoVec3& d, VemoVec3& vA, VemoVec3& vB);
  // The mean of the two surface normals at a station (zero when they cancel).
  static VemoVec3 MeanNormal(const VemoVec3& d, const VemoVec3& vA, const VemoVec3& vB);

  VemoSubdivObjInfo1_Object* m_Info;
  VemoSubdivObjTmpMakePatch* m_Sample;
  VemoSubdiv2GenObjInfo_Object* m_Gen;
};
