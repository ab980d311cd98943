// VemoSubdivObjMakeInner: the inner control data of every surface of the patch network (the
// cross-boundary vectors that say how each patch leaves its sides), then the correction that
// makes the vectors of the two surfaces beside every smooth edge share one tangent plane.
#pragma once

#include "foundation/VemoBezier.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoVec3.h"
#include "subdivision/VemoSubdiv2GenObjInfo.h"
#include "subdivision/VemoSubdivObjBezierLine.h"
#include "subdivision/VemoSubdivObjInfo1.h"
#include "subdivision/VemoSubdivObjMakePairEdge.h"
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
  VemoSubdivObjMakeInner()
      : m_Info(nullptr),
        m_Sample(nullptr),
        m_Gen(nullptr),
        m_IsSampleReference(false),
        m_IsCubic(false),
        m_ReferenceTol(VemoSubdivObjBezierLine::kReferenceTol) {}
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
  // True where the standard surface s fits its curves against the sample parameters.
  bool IsSampleReference(unsigned long s) const;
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
  // The distance between the end vertices of edge e: what its legs are judged by.
  double EdgeChord(unsigned long e) const;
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
  // True for a standard surface whose rows and cross curves are single cubics.
  bool IsCubicSurface(unsigned long s) const;
  // One row or cross curve through five points, by the running surface's parameter rule.
  VemoBezier3Line3 Fit(VemoSubdivObjBezierLine& fit, const VemoVec3* const pnt) const;
  // Two such curves, through a into curves[0] and through b into curves[1], fitted side by side.
  void Fit(VemoSubdivObjBezierLine& fit, const VemoVec3* const a, const VemoVec3* const b,
           VemoBezier3Line3* const curves) const;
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
  // The check and the move of a standard edge with the mean normal of every station kept from
  // the check (both read the same vectors and derivatives): the check fills normal, the move
  // takes it.
  bool CheckEdgeStandard(unsigned long e, VemoVec3* const normal) const;
  void CorrectEdgeStandard(unsigned long e, const VemoVec3* const normal);
  // CheckCore that also gives the mean normal n, and CorrectCore on the known mean normal.
  static bool CheckCore(const VemoVec3& d, const VemoVec3& vA, const VemoVec3& vB, VemoVec3& n);
  static void IntoPlane(const VemoVec3& n, VemoVec3& vA, VemoVec3& vB);
  // The mean of the two surface normals at a station (zero when they cancel).
  static VemoVec3 MeanNormal(const VemoVec3& d, const VemoVec3& vA, const VemoVec3& vB);

  // ---- Pair surfaces: quads split into two halves by a middle curve through their origin (in
  // U: Left and Right, in V: Bottom and Top, or both ways). Every half runs the pass core once
  // per pass with samples of its four sides (the middle curve one of them), a 3 x 3 grid of
  // limit points and wing vectors; its stations, grid, wings and slots come from one table row.
  friend struct VemoSubdivObjMakeInnerPairTestAccess;
  struct TmpPairHalf;
  struct TmpPairStation;
  struct TmpPairWing;
  // The middle curve of one split direction, as the middle-curve stage stores it.
  using TmpPairMiddle = VemoSubdivObjMakePairEdge::Middle;
  // The halves of each split direction in each pass: [U split U pass, U split V pass, V split
  // U pass, V split V pass][first half, second half]. The middle curves are those of
  // VemoSubdivObjMakePairEdge::kMiddle.
  static const TmpPairHalf gPairHalf[4][2];
  static const TmpPairHalf& PairHalf(unsigned char group, unsigned char h);
  void ExecMainU_PairNPolyU(unsigned long s);
  void ExecMainV_PairNPolyU(unsigned long s);
  void ExecMainU_PairNPolyV(unsigned long s);
  void ExecMainV_PairNPolyV(unsigned long s);
  void ExecMainU_PairNPolyUV(unsigned long s);
  void ExecMainV_PairNPolyUV(unsigned long s);
  // Both halves of one split direction in one pass, halves[0] then halves[1].
  void ExecPair(unsigned long s, const TmpPairHalf* const halves, bool isUV);
  // Centre lines of the halves, from the unsplit side through the radial points to the origin
  // (or back): Left and Right into elements 0 and 1, or Bottom and Top.
  void MakeBezierLineU_PairNPolyU(unsigned long s, VemoBezier3Line3* const lines) const;
  void MakeBezierLineV_PairNPolyV(unsigned long s, VemoBezier3Line3* const lines) const;
  void ExecHalf_Pair(unsigned long s, const TmpPairHalf& half, const VemoBezier3Line3& line,
                     const TmpPairMiddle& middle, bool isUV);
  void GetEdgePnt_Pair(unsigned long s, const TmpPairHalf& half, const VemoBezier3Line3& mid,
                       VemoVec3* const e1, VemoVec3* const e2, VemoVec3* const e3,
                       VemoVec3* const e4) const;
  VemoVec3 GetStationPnt_Pair(unsigned long s, const TmpPairStation& station,
                              const VemoBezier3Line3& mid) const;
  void GetInnerPnt_Pair(unsigned long s, const TmpPairHalf& half, const VemoBezier3Line3& line,
                        VemoVec3* const grid) const;
  void GetWingVec_Pair(unsigned long s, const TmpPairHalf& half, const VemoBezier3Line3& mid,
                       const TmpPairMiddle& middle, VemoVec3* const wingStart,
                       VemoVec3* const wingEnd) const;
  void ExecChordLength_Pair(VemoVec3* const e1, VemoVec3* const e2, VemoVec3* const e3,
                            VemoVec3* const e4, VemoVec3* const grid, VemoVec3* const wingStart,
                            VemoVec3* const wingEnd, VemoVec3* const vecStart,
                            VemoVec3* const vecEnd, bool* const ok) const;
  VemoVec3 GetWingVecOne_Pair(unsigned long s, const TmpPairWing& wing, const VemoBezier3Line3& mid,
                              const TmpPairMiddle& middle) const;
  void SetVec_Pair(unsigned long s, const TmpPairHalf& half, bool isUV,
                   const VemoVec3* const vecStart, const VemoVec3* const vecEnd);
  void Unsmooth_Pair(unsigned long s, const TmpPairHalf& half, const bool* const ok);
  // The point of side `side` at num/den in the surface's direction, from the edge samples.
  VemoVec3 GetSidePnt_Pair(unsigned long s, unsigned short side, unsigned char num,
                           unsigned char den) const;
  // The centre point of a split side (its edge's centre control point).
  VemoVec3 GetCenterPos_Pair(unsigned long s, unsigned short side) const;
  VemoBezier3Line3 GetMiddleCurve_Pair(unsigned long s, const TmpPairMiddle& middle) const;
  static const TmpPairMiddle& MiddleOf_Pair(const TmpPairHalf& half, bool isUV);
  static unsigned char SlotOf_Pair(const TmpPairHalf& half, bool isUV, unsigned char slot);

  // Corrections across the middle curves: at 1/3 and 2/3 of each, the two vectors written from
  // its two sides (the Reaf slots) are turned into one plane through the curve's tangent.
  void CorrectPairNPoly();
  void CorrectPairNPolyU(unsigned long s);
  void CorrectPairNPolyV(unsigned long s);
  void CorrectPairNPolyUV(unsigned long s);
  // The Reaf slots of one middle curve: the two vectors that meet at its station 1/3 (written
  // from its first and its second side), then the two that meet at 2/3.
  struct TmpPairReaf {
    unsigned char Third[2];
    unsigned char TwoThirds[2];
  };
  void CorrectReaf_Pair(unsigned long s, const TmpPairMiddle& middle, const TmpPairReaf& reaf);
  // One third of the middle curve's derivative at station/3, rebuilt from its slots as they are.
  VemoVec3 GetDiffMiddle_Pair(unsigned long s, const TmpPairMiddle& middle,
                              unsigned char station) const;
  // ---- end of the pair surfaces.

  // ---- N-gons (VemoSubdivObjMakeInner_NPoly.cpp) ----
  // Sub-quad c of an n-gon has the corners O (origin), M_{c-1}, V_c (corner c), M_c (side
  // centres); its bottom side is radial curve c - 1 and its left side radial curve c, both run
  // from O; its right side the half of side c - 1 at V_c, its top side the half of side c.
  // The U pass of sub-quad c writes the Left vectors of radial c and the Right rim vectors of
  // side c - 1, the V pass the Right vectors of radial c - 1 and the Left rim vectors of side c.
  void ExecMainU_NPolygon(unsigned long s, VemoBezier3Line3* const radials);
  void ExecMainV_NPolygon(unsigned long s, VemoBezier3Line3* const radials);
  // Radial curve c from the origin to the rim.
  void MakeBezierLine_NPolygon(unsigned long s, unsigned short c, VemoBezier3Line3& curve) const;
  // Row starts, row ends, cross starts, cross ends, then the offsets a (row starts) and b (row
  // ends) of the fitted curves from the limit surface.
  void GetEdgePntU_NPolygon(unsigned long s, unsigned short c,
                            const VemoBezier3Line3* const radials, VemoVec3* const e1,
                            VemoVec3* const e2, VemoVec3* const e3, VemoVec3* const e4,
                            VemoVec3* const a, VemoVec3* const b) const;
  void GetEdgePntV_NPolygon(unsigned long s, unsigned short c,
                            const VemoBezier3Line3* const radials, VemoVec3* const e1,
                            VemoVec3* const e2, VemoVec3* const e3, VemoVec3* const e4,
                            VemoVec3* const a, VemoVec3* const b) const;
  // Both: rows from radial r to the half of side q at corner c, cross curves from radial q to
  // the half of side r at corner c.
  void GetEdgePnt_NPolygon(unsigned long s, unsigned short c, unsigned short r, unsigned short q,
                           const VemoBezier3Line3* const radials, VemoVec3* const e1,
                           VemoVec3* const e2, VemoVec3* const e3, VemoVec3* const e4,
                           VemoVec3* const a, VemoVec3* const b) const;
  // Three points of radial r at k/4 from O and their offsets from its radial limit points.
  void GetRadialPnt_NPolygon(unsigned long s, unsigned short r,
                             const VemoBezier3Line3* const radials, VemoVec3* const pnt,
                             VemoVec3* const offset) const;
  // The half of side `side` next to corner c: three points at 1/8, 2/8, 3/8 of the edge from its
  // centre towards the corner with their offsets from the limit points, and two at 1/6, 2/6
  // from the centre.
  void GetHalfPnt_NPolygon(unsigned long s, unsigned short side, unsigned short c,
                           VemoVec3* const row, VemoVec3* const offset,
                           VemoVec3* const cross) const;
  // Whether corner c is end 0 of the edge of side `side`.
  bool IsCornerEnd0_NPolygon(unsigned long s, unsigned short side, unsigned short c) const;
  // The limit grid of unit c (transposed for V) moved by the offsets, blended across the rows.
  void GetInnerPntU_NPolygon(unsigned long s, unsigned short c, const VemoVec3* const a,
                             const VemoVec3* const b, VemoVec3* const grid) const;
  void GetInnerPntV_NPolygon(unsigned long s, unsigned short c, const VemoVec3* const a,
                             const VemoVec3* const b, VemoVec3* const grid) const;
  void GetWingVecU_NPolygon(unsigned long s, unsigned short c, VemoVec3* const wingStart,
                            VemoVec3* const wingEnd) const;
  void GetWingVecV_NPolygon(unsigned long s, unsigned short c, VemoVec3* const wingStart,
                            VemoVec3* const wingEnd) const;
  void GetWingVecU_NPolygon_Bottom(unsigned long s, unsigned short c, VemoVec3& start,
                                   VemoVec3& end) const;
  void GetWingVecU_NPolygon_Top(unsigned long s, unsigned short c, VemoVec3& start,
                                VemoVec3& end) const;
  void GetWingVecV_NPolygon_Left(unsigned long s, unsigned short c, VemoVec3& start,
                                 VemoVec3& end) const;
  void GetWingVecV_NPolygon_Right(unsigned long s, unsigned short c, VemoVec3& start,
                                  VemoVec3& end) const;
  // Along radial r at O and at its side centre.
  void GetWingVecRadial_NPolygon(unsigned long s, unsigned short r, VemoVec3& start,
                                 VemoVec3& end) const;
  // Along the half of side `side` at its centre and at corner c.
  void GetWingVecHalf_NPolygon(unsigned long s, unsigned short side, unsigned short c,
                               VemoVec3& start, VemoVec3& end) const;
  void SetVecU_NPolygon(unsigned long s, unsigned short c, const VemoVec3* const vecStart,
                        const VemoVec3* const vecEnd);
  void SetVecV_NPolygon(unsigned long s, unsigned short c, const VemoVec3* const vecStart,
                        const VemoVec3* const vecEnd);
  // ok[1] false (the rim end) clears side c - 1 (U) or side c (V); the radial end changes nothing.
  void UnsmoothU_NPolygon(unsigned long s, unsigned short c, const bool* const ok);
  void UnsmoothV_NPolygon(unsigned long s, unsigned short c, const bool* const ok);

  // Both sides of every radial curve turned into one tangent plane at its two stations, the
  // plane's normal blended from the origin normal and the normal at the side centre.
  void CorrectNPolygon();
  VemoVec3 GetOrgNormal_NPolygon(unsigned long s) const;
  VemoVec3 GetEdgeNormal_NPolygon(unsigned long s, unsigned short j) const;
  // One third of the derivative of radial j run from the rim, at 1/3 (Out) and 2/3 (In).
  VemoVec3 GetDiffOut_NPolygon(unsigned long s, unsigned short j) const;
  VemoVec3 GetDiffIn_NPolygon(unsigned long s, unsigned short j) const;
  VemoVec3 GetDiffRadial_NPolygon(unsigned long s, unsigned short j, unsigned char i) const;
  static void CorrectNPolygonMain(const VemoVec3& d, const VemoVec3& normal, VemoVec3& vLeft,
                                  VemoVec3& vRight);
  VemoVec3 GetVecLeftOut_NPolygon(unsigned long s, unsigned short j) const;
  VemoVec3 GetVecRightOut_NPolygon(unsigned long s, unsigned short j) const;
  VemoVec3 GetVecLeftIn_NPolygon(unsigned long s, unsigned short j) const;
  VemoVec3 GetVecRightIn_NPolygon(unsigned long s, unsigned short j) const;
  void SetVecLeftOut_NPolygon(unsigned long s, unsigned short j, const VemoVec3& v);
  void SetVecRightOut_NPolygon(unsigned long s, unsigned short j, const VemoVec3& v);
  void SetVecLeftIn_NPolygon(unsigned long s, unsigned short j, const VemoVec3& v);
  void SetVecRightIn_NPolygon(unsigned long s, unsigned short j, const VemoVec3& v);
  // ---- end of the n-gon block ----

  VemoSubdivObjInfo1_Object* m_Info;
  VemoSubdivObjTmpMakePatch* m_Sample;
  VemoSubdiv2GenObjInfo_Object* m_Gen;
  // True while a standard surface that fits against the sample parameters, or a pair's half,
  // runs its pass core; the largest difference of the chord-length parameters from them that
  // the fits keep.
  bool m_IsSampleReference;
  bool m_IsCubic;  // the running surface's limit curves are single cubics
  double m_ReferenceTol;
};
