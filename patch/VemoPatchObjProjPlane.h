// VemoPatchObjProjPlane: the last step of Generate. Copies the patch network into the patch
// source and gives every edge piece, and every internal curve of an n-gon or pair surface, its
// projection-plane frame: a main axis standing for the whole curve and a unit sub axis across it
// in the tangent plane, pointing into side 0.
#pragma once

#include "elements/VemoElmObjInfo_EdgeOuter.h"
#include "elements/VemoElmObjInfo_Kind.h"
#include "elements/VemoElmObjSrcParam_Object.h"
#include "foundation/VemoAxis2.h"
#include "foundation/VemoBezier.h"
#include "foundation/VemoConst.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoMat3x4.h"
#include "foundation/VemoVec2.h"
#include "foundation/VemoVec3.h"
#include "patch/VemoPatchObjProjPlane_Unit.h"
#include "subdivision/VemoSubdiv2GenObjInfo.h"

// Holds the network it reads and the patch source it writes, owning neither, so copying copies
// the two pointers (and the table of leg directions and the pointers to the station row a step
// keeps while it runs). Nothing is kept after Exec; the only allocations are the patch source's
// own topology and rows and, while Exec runs, one row of the stations of every edge piece.
//
// Pieces of an edge: the whole edge; an extended edge also its start half (end 0 to its centre)
// and its end half. A smooth or open edge has one frame per piece, a crease edge with surfaces
// on both sides a Left (side 0) and a Right (side 1) frame per piece.
class ORVALT_SDK_API VemoPatchObjProjPlane {
 public:
  // A pair's middle curve: from the centre of surface side First to that of side First + 2, with
  // the inner slots of the cross vectors at 1/3 and 2/3 of it on its side 0 and its side 1.
  struct MiddleCurve {
    unsigned short First;
    unsigned char Reaf[2][2];
  };

  VemoPatchObjProjPlane()
      : m_Info(nullptr), m_Src(nullptr), m_PieceStations(nullptr), m_EdgeStations(nullptr) {
    ClearLegUnits();
  }
  VemoPatchObjProjPlane(const VemoPatchObjProjPlane&) = default;
  VemoPatchObjProjPlane& operator=(const VemoPatchObjProjPlane&) = default;

  // Resets src and writes it whole from the network; a network without a topology leaves it
  // empty.
  void Exec(const VemoSubdiv2GenObjInfo_Object& info, VemoElmObjSrcParam_Object& src);

 private:
  friend struct VemoPatchObjProjPlaneTestAccess;

  // Steps of Exec, in order.
  void CopyEdge();
  void CopySurface();
  void InitEdge();
  void EdgeSubAxis();
  void EdgeMainAxis();
  void NonStdSubAxis();
  void NonStdMainAxis();

  // First sub axes of the edge frames, by edge state; each writes only sub axes (and, for the
  // halves of an extended crease edge, the enable flags of a side that does not split it).
  void EdgeSubAxis_StdSmooth(unsigned long e);
  void EdgeSubAxis_StdOpenEdge(unsigned long e);
  void EdgeSubAxis_StdCrease(unsigned long e);
  void EdgeSubAxis_ExtSmooth(unsigned long e);
  void EdgeSubAxis_ExtOpenEdge(unsigned long e);
  void EdgeSubAxis_ExtCrease(unsigned long e);
  // Sub axis of one piece; splits holds the split flags of both sides.
  VemoVec3 EdgeSubAxis_ExtSmooth_Start(unsigned long e, bool* const splits) const;
  VemoVec3 EdgeSubAxis_ExtSmooth_End(unsigned long e, bool* const splits) const;
  VemoVec3 EdgeSubAxis_ExtSmooth_All(unsigned long e) const;
  VemoVec3 EdgeSubAxis_ExtOpenEdge_Start(unsigned long e, unsigned char side) const;
  VemoVec3 EdgeSubAxis_ExtOpenEdge_End(unsigned long e, unsigned char side) const;
  // Zero when the side does not split the edge.
  VemoVec3 EdgeSubAxis_ExtCrease_Start(unsigned long e, bool split, unsigned char side) const;
  VemoVec3 EdgeSubAxis_ExtCrease_End(unsigned long e, bool split, unsigned char side) const;
  // The whole piece of an extended crease edge, and of an extended open edge.
  VemoVec3 EdgeSubAxis_ExtCrease_All(unsigned long e, unsigned char side) const;

  // Sums of four unit vectors leaving a piece into the surface of one side (zero when the side
  // has none); unit4 receives the four vectors.
  void AveSubAxis0_Std(unsigned long e, unsigned char side, VemoVec3& sum,
                       VemoVec3* const unit4) const;
  void AveSubAxis0_ExtStart(unsigned long e, unsigned char side, VemoVec3& sum,
                            VemoVec3* const unit4) const;
  void AveSubAxis0_ExtEnd(unsigned long e, unsigned char side, VemoVec3& sum,
                          VemoVec3* const unit4) const;
  void AveSubAxis0_ExtAll(unsigned long e, unsigned char side, VemoVec3& sum,
                          VemoVec3* const unit4) const;

  // Inner slots of the cross vectors that the averages read; gVemoNoByte where a kind or
  // corner has none.
  void AveSubAxis0_StdMain(unsigned long s, unsigned short corner, unsigned char& start,
                           unsigned char& end) const;
  // The same for a surface of kind `kind`, and its fixed-kind forms.
  static void AveSubAxis0_Std_Slots(unsigned char kind, unsigned short corner, unsigned char& start,
                                    unsigned char& end);
  static void AveSubAxis0_Std_Standard(unsigned short corner, unsigned char& start,
                                       unsigned char& end);
  static void AveSubAxis0_Std_PairNPolyU(unsigned short corner, unsigned char& start,
                                         unsigned char& end);
  static void AveSubAxis0_Std_PairNPolyV(unsigned short corner, unsigned char& start,
                                         unsigned char& end);
  // The split slots of side `corner` nearest the edge's end 0 and the centre slot.
  void AveSubAxis0_ExtStart_InnerNo(unsigned long s, unsigned short corner, unsigned char& nearNo,
                                    unsigned char& midNo, unsigned char& centerNo) const;
  // The centre slot and the split slots nearest the edge's end 1.
  void AveSubAxis0_ExtEnd_InnerNo(unsigned long s, unsigned short corner, unsigned char& centerNo,
                                  unsigned char& midNo, unsigned char& nearNo) const;
  void AveSubAxis0_ExtAll_InnerNo(unsigned long s, unsigned short corner, unsigned char& start,
                                  unsigned char& end) const;
  // The centre slot of split side `corner` (gVemoNoByte when it is not split).
  unsigned char CenterInnerNo(unsigned long s, unsigned short corner) const;

  // The bodies the named sub-axis steps share, by piece of the edge.
  enum class Piece : unsigned char { Std, ExtStart, ExtEnd, ExtAll };
  // Side 0's unit average less side 1's, over the sides whose flag is set, across the chord.
  VemoVec3 SubAxisOfSides(unsigned long e, Piece piece, const bool* const sides) const;
  // One side's unit average (turned round for side 1) across the chord.
  VemoVec3 SubAxisOfSide(unsigned long e, unsigned char side, Piece piece) const;
  VemoVec3 Chord(unsigned long e, Piece piece) const;
  void AveSubAxis0(unsigned long e, unsigned char side, Piece piece, VemoVec3& sum,
                   VemoVec3* const unit4) const;
  // A whole edge (ext: an extended one) and a half of an extended edge (endHalf: the end half).
  void AveSubAxis0_Whole(unsigned long e, unsigned char side, bool ext, VemoVec3& sum,
                         VemoVec3* const unit4) const;
  void AveSubAxis0_Half(unsigned long e, unsigned char side, bool endHalf, VemoVec3& sum,
                        VemoVec3* const unit4) const;
  void AveSubAxis0_Half_InnerNo(unsigned long s, unsigned short corner, bool endHalf,
                                unsigned char& nearNo, unsigned char& midNo,
                                unsigned char& centerNo) const;

  // Main axes of the edge frames, by edge state and piece.
  // normals: the side normals of the edge's two sides (SideNormal), taken once per edge.
  void EdgeMainAxis_StdNonCrease(unsigned long e, const VemoVec3* const normals);
  void EdgeMainAxis_StdCrease(unsigned long e, const VemoVec3* const normals);
  void EdgeMainAxis_ExtNonCreaseStart(unsigned long e, const VemoVec3* const normals);
  void EdgeMainAxis_ExtNonCreaseEnd(unsigned long e, const VemoVec3* const normals);
  void EdgeMainAxis_ExtNonCreaseAll(unsigned long e, const VemoVec3* const normals);
  void EdgeMainAxis_ExtCreaseStart(unsigned long e, const VemoVec3* const normals);
  void EdgeMainAxis_ExtCreaseEnd(unsigned long e, const VemoVec3* const normals);
  void EdgeMainAxis_ExtCreaseAll(unsigned long e, const VemoVec3* const normals);
  // The same, each taking the edge's side normals itself (EdgeNormals).
  void EdgeMainAxis_StdNonCrease(unsigned long e);
  void EdgeMainAxis_StdCrease(unsigned long e);
  void EdgeMainAxis_ExtNonCreaseStart(unsigned long e);
  void EdgeMainAxis_ExtNonCreaseEnd(unsigned long e);
  void EdgeMainAxis_ExtNonCreaseAll(unsigned long e);
  void EdgeMainAxis_ExtCreaseStart(unsigned long e);
  void EdgeMainAxis_ExtCreaseEnd(unsigned long e);
  void EdgeMainAxis_ExtCreaseAll(unsigned long e);
  void EdgeMainAxis_ExtCreaseHalf(unsigned long e, bool endHalf);
  void CreaseFrames(unsigned long e, Piece piece, const VemoBezier3Line3& curve, unsigned char left,
                    unsigned char right);
  void FaceSides(unsigned long e, const bool* const sides, VemoAxis2& axis) const;
  void FacingFrame(unsigned long e, Piece piece, const bool* const sides,
                   const VemoBezier3Line3& curve, VemoAxis2& axis) const;
  VemoVec3 SidesNormal(unsigned long e, const bool* const sides) const;
  void FrontStations(unsigned long e, Piece piece, const bool* const sides,
                     const VemoBezier3Line3& curve, VemoAxis2& axis) const;
  // The side normals of edge e's two sides, side 0 first.
  struct EdgeNormals {
    VemoVec3 Side[2];
  };
  EdgeNormals EdgeNormalsOf(unsigned long e) const;
  // The Left (slot left, side 0) and Right frames of a crease piece that both sides have.
  void CreaseFrames(unsigned long e, Piece piece, const VemoVec3* const normals,
                    const VemoBezier3Line3& curve, unsigned char left, unsigned char right);
  // The Left and Right frames of the start half or (endHalf) the end half.
  void EdgeMainAxis_ExtCreaseHalf(unsigned long e, bool endHalf, const VemoVec3* const normals);

  // Turns the sub axis of a finished frame round where the frame's normal (main x sub) faces
  // against `normal`, the summed normal of the surfaces the frame stands for (SidesNormal):
  // where the piece folds back, or its side has a reflex corner, the average across the chord
  // can point out of the surface.
  static void FaceSides(const VemoVec3& normal, VemoAxis2& axis);
  // FrameProc, FaceSides, then FrontStations.
  void FacingFrame(unsigned long e, Piece piece, const bool* const sides,
                   const VemoVec3* const normals, const VemoBezier3Line3& curve,
                   VemoAxis2& axis) const;
  // The normal of the polygon of the corners of side `side`'s surface (zero without one).
  VemoVec3 SideNormal(unsigned long e, unsigned char side) const;
  // Surface normals a step has made, by surface number modulo kSize: a surface's edges lie
  // close together in the edge rows, so most of its sides find its normal here again.
  struct NormalCache {
    static constexpr unsigned short kSize = 64;
    unsigned long Surface[kSize];  // gVemoNoElement for a free slot
    VemoVec3 Normal[kSize];
  };
  // SideNormal, kept in and taken from cache.
  VemoVec3 SideNormal(unsigned long e, unsigned char side, NormalCache& cache) const;
  // The normal of the polygon of surface f's corners.
  VemoVec3 SurfaceNormal(unsigned long f) const;
  // The sum of the side normals (normals[side]) of the sides whose flag is set.
  static VemoVec3 SidesNormal(const VemoVec3* const normals, const bool* const sides);

  // The stations of an edge frame: per side, the four unit vectors of its average (the cross
  // vectors its cross function is made from), turned round for side 1, whose own frame is the
  // negated one; zero for a side the frame does not stand for.
  static constexpr unsigned char kNumStation = 4;
  using StationSet = VemoVec3[2][kNumStation];
  void Stations(unsigned long e, Piece piece, const bool* const sides, StationSet& st) const;
  // The sub-axis step averages the very vectors the main-axis step takes as stations, and both
  // run through the edges in order: the first keeps them, per piece of an edge one StationSet
  // (side rows as AveSubAxis0 gives them, not turned round), for the second to read back.
  // Pieces of edge e in the row: a standard edge 1, an extended one 3 (start half, end half,
  // whole).
  static unsigned char NumPieceOf(unsigned char edgeType);
  unsigned long NumPiece() const;
  // Piece's place among its edge's sets.
  static unsigned char PieceSlot(Piece piece);
  // Sets m_EdgeStations to edge e's sets at `next` (none without a row) and moves next past
  // them.
  void EnterEdgeStations(unsigned long e, StationSet*& next) const;
  // The vectors to average side `side` of a piece into: the edge's kept row when there is one,
  // else scratch.
  VemoVec3* StationRow(Piece piece, unsigned char side, VemoVec3* const scratch) const;
  // Whether the cross function of a side would pass through infinity: two neighbouring stations
  // less than a right angle apart across the main axis lie on different sides of the sub axis.
  static bool IsStationBehind(const VemoAxis2& axis, const StationSet& st);
  // The least sub component of the stations.
  static double FrontMargin(const VemoVec3& sub, const StationSet& st);
  // Where a station lies behind, lays the frame again from the first sub axis, chosen among the
  // stations, that puts every station furthest in front without facing against the sides'
  // surfaces; where none puts them all in front the frame stays.
  void FrontStations(unsigned long e, Piece piece, const bool* const sides, const VemoVec3& normal,
                     const VemoBezier3Line3& curve, VemoAxis2& axis) const;

  // Runs step(s, r) for every surface s of kind other than 0, r its running number among them
  // (the row of its internal-curve frames).
  void ForEachNonStdSurface(void (VemoPatchObjProjPlane::*step)(unsigned long, unsigned long));

  // First sub axes of the internal-curve frames (the main axes follow from them): the part across
  // the curve's chord of the unit average of the curve's side 0 less that of its side 1. The two
  // sides of radial i of an n-gon are sub-quads i and i + 1; of a U middle curve (centre of side
  // 0 to centre of side 2) the left and right halves; of a V middle curve (centre of side 1 to
  // centre of side 3) the bottom and top halves.
  void NonStdSubAxisMain(unsigned long s, unsigned long r);
  void NonStdSubAxis_NPolygon(unsigned long s, unsigned long r);
  void NonStdSubAxis_PairNPolyU(unsigned long s, unsigned long r);
  void NonStdSubAxis_PairNPolyV(unsigned long s, unsigned long r);
  void NonStdSubAxis_PairNPolyUV(unsigned long s, unsigned long r);
  void NonStdSubAxis_PairNPolyUV_U(unsigned long s, unsigned long r);
  void NonStdSubAxis_PairNPolyUV_V(unsigned long s, unsigned long r);
  // Sums of four unit vectors leaving an internal curve into one of its sides, from the curve's
  // outer end to its inner end.
  void AveSubAxis0_NPolygon(unsigned long s, unsigned short curve, unsigned char side,
                            VemoVec3& sum) const;
  void AveSubAxis0_PairNPolyU(unsigned long s, unsigned char side, VemoVec3& sum) const;
  void AveSubAxis0_PairNPolyV(unsigned long s, unsigned char side, VemoVec3& sum) const;
  void AveSubAxis0_PairNPolyUV_U(unsigned long s, unsigned char side, VemoVec3& sum) const;
  void AveSubAxis0_PairNPolyUV_V(unsigned long s, unsigned char side, VemoVec3& sum) const;
  void AveSubAxis0_Middle(unsigned long s, const MiddleCurve& curve, unsigned char side,
                          VemoVec3& sum) const;
  VemoVec3 MiddleSubAxis(unsigned long s, const MiddleCurve& curve) const;
  // The centre point of the edge of surface side k.
  VemoVec3 SideCenter(unsigned long s, unsigned short k) const;
  // The leg from the centre of the edge of surface side k towards the side's first corner
  // (toEnd false) or its second corner: the edge's mid point on that half minus the centre.
  VemoVec3 LegAtCenter(unsigned long s, unsigned short k, bool toEnd) const;
  // unit((d x (unit(a0) - unit(a1))) x d).
  static VemoVec3 SubAxisOfAverages(const VemoVec3& d, const VemoVec3& a0, const VemoVec3& a1);

  // Main axes of the internal-curve frames of the non-standard surfaces (row r = running number
  // of the non-standard surface), from the sub axes already in their frames.
  void NonStdMainAxisMain(unsigned long s, unsigned long r);
  void NonStdMainAxis_NPolygon(unsigned long s, unsigned long r);
  void NonStdMainAxis_PairNPolyU(unsigned long s, unsigned long r);
  void NonStdMainAxis_PairNPolyV(unsigned long s, unsigned long r);
  void NonStdMainAxis_PairNPolyUV_V(unsigned long s, unsigned long r);

  // Frame of one curve: the main axis from the curve and the frame's sub axis, then the sub
  // axis made perpendicular to it.
  static void FrameProc(const VemoBezier3Line3& curve, VemoAxis2& axis);
  static void MainAxisProc(const VemoBezier3Line3& curve, VemoVec3& sub, VemoVec3& main);
  // sub = unit((main x sub) x main).
  static void CorrectSubAxis(const VemoVec3& main, VemoVec3& sub);
  // The control points in the frame placed at the curve's first point.
  static VemoBezier3Line3 Tranform(const VemoBezier3Line3& curve, const VemoAxis2& axis);
  // A local direction back to world coordinates.
  static VemoVec3 InvTranform(const VemoVec3& v, const VemoAxis2& axis);
  static VemoMat3x4 SetInvMatrix_Vec(const VemoAxis2& axis);
  static VemoMat3x4 SetMatrix_Pos(const VemoVec3& origin, const VemoAxis2& axis);
  // The same from the frame's world-to-local rotation (VemoMat3x4::Rotate), made once for both
  // ways: the results equal the forms above bit for bit.
  static VemoMat3x4 Rotation(const VemoAxis2& axis);
  static VemoBezier3Line3 Tranform(const VemoBezier3Line3& curve, const VemoMat3x4& rotation);
  static VemoVec3 InvTranform(const VemoVec3& v, const VemoMat3x4& rotation);
  static VemoMat3x4 SetInvMatrix_Vec(const VemoMat3x4& rotation);
  static VemoMat3x4 SetMatrix_Pos(const VemoVec3& origin, const VemoMat3x4& rotation);
  // The main direction of a planar cubic laid along its chord: the mean end tangent, or for an
  // S-shaped curve (wavy) a pair chosen among the end tangents and the inflection tangent.
  static VemoVec2 MainAxisCore(const VemoBezier3Line2& q);
  static bool IsWaby(const VemoBezier3Line2& q);
  static VemoVec2 MainAxis_NonWavy(const VemoBezier3Line2& q);
  static VemoVec2 MainAxis_Wavy(const VemoBezier3Line2& q);
  // The sign of v's angle from start, std::atan2(start x v, start . v), where the two parts
  // settle it without the angle (-1 or +1, the angle then not 0); 0 where only the angle tells.
  static int AngleSign(const VemoVec2& start, const VemoVec2& v);

  // Reading the network. The Net forms are inline, for the frame steps, which call them for
  // every vector they gather; the others are the same readers out of line.
  const VemoVec3& Pos(unsigned long v) const;
  const VemoTopoN_EdgeOne& TopoEdge(unsigned long e) const;
  const VemoTopoN_SurfaceOne& TopoSurface(unsigned long s) const;
  VemoVec3 Outer(unsigned long e, unsigned char k) const;
  VemoVec3 Inner(unsigned long s, unsigned char k) const;
  VemoVec3 LegAtEnd(unsigned long e, unsigned char end) const;
  VemoVec3 LegIn(unsigned long s, unsigned short k) const;
  VemoVec3 LegOut(unsigned long s, unsigned short k) const;
  const VemoVec3& NetPos(unsigned long v) const;
  const VemoTopoN_EdgeOne& NetEdge(unsigned long e) const;
  const VemoTopoN_SurfaceOne& NetSurface(unsigned long s) const;
  // Outer point k of edge e; the zero vector past its row.
  VemoVec3 NetOuter(unsigned long e, unsigned char k) const;
  // Inner slot k of surface s; the zero vector for gVemoNoByte or past its row.
  VemoVec3 NetInner(unsigned long s, unsigned char k) const;
  // The leg of edge e at its end `end`: the edge's outer point next to that end minus the end's
  // position.
  VemoVec3 NetLegAtEnd(unsigned long e, unsigned char end) const;
  // The legs at corner k of surface s of the edge of side k - 1 (arriving at the corner) and of
  // side k (leaving it): the side unit whose edge holds the leg, and that edge's end at the
  // corner.
  const VemoTopoN_SurfaceUnit& LegInEnd(unsigned long s, unsigned short k,
                                        unsigned char& end) const;
  const VemoTopoN_SurfaceUnit& LegOutEnd(unsigned long s, unsigned short k,
                                         unsigned char& end) const;
  // The directions of those legs (VemoPatchObjProjPlane_Unit::Of), kept in m_LegUnits.
  VemoVec3 LegInUnit(unsigned long s, unsigned short k) const;
  VemoVec3 LegOutUnit(unsigned long s, unsigned short k) const;
  VemoVec3 LegUnitAtEnd(unsigned long e, unsigned char end) const;
  // Empties m_LegUnits; each step that averages starts with it.
  void ClearLegUnits() const;
  // Whether side `side` of edge e has a surface that splits the edge.
  bool SplitsEdge(unsigned long e, unsigned char side) const;
  // Chords of the pieces.
  VemoVec3 ChordAll(unsigned long e) const;
  VemoVec3 ChordStart(unsigned long e) const;
  VemoVec3 ChordEnd(unsigned long e) const;
  // Cubics of the pieces.
  VemoBezier3Line3 CurveStd(unsigned long e) const;
  VemoBezier3Line3 CurveStart(unsigned long e) const;
  VemoBezier3Line3 CurveEnd(unsigned long e) const;
  VemoBezier3Line3 CurveAll(unsigned long e) const;
  // The frame row of edge e in the patch source.
  VemoElmObjSrcParam_EdgeAxisInfo* Frames(unsigned long e) const;

  // unit((d x s) x d): the part of s across the chord d, normalised (zero where s lies along d
  // to within the near-zero sine), in any unit of length.
  static VemoVec3 AcrossChord(const VemoVec3& d, const VemoVec3& s);

  // Leg directions the running step has made, by edge end (2 e + end) modulo kSize: the leg of
  // a corner enters the averages of the edges on both its sides, and of every piece of an
  // extended edge. Emptied as each step starts, so nothing in it outlives the step.
  struct LegUnitCache {
    static constexpr unsigned short kSize = 128;
    // No edge end's key (2 e + end) reaches it.
    static constexpr unsigned long kFree = ~0UL;
    unsigned long Key[kSize];  // kFree for a free slot
    VemoVec3 Unit[kSize];
  };

  const VemoSubdiv2GenObjInfo_Object* m_Info;
  VemoElmObjSrcParam_Object* m_Src;
  mutable LegUnitCache m_LegUnits;
  // Exec's station row (not owned; null outside Exec) and the sets of the edge a step is at
  // (null between edges).
  StationSet* m_PieceStations;
  mutable StationSet* m_EdgeStations;
};

// The readers of the network, inline: the frame steps call them for every vector they gather.
inline const VemoVec3& VemoPatchObjProjPlane::NetPos(unsigned long v) const {
  return m_Info->Topo->Vertex[v].Pos;
}

inline const VemoTopoN_EdgeOne& VemoPatchObjProjPlane::NetEdge(unsigned long e) const {
  return m_Info->Topo->Edge[e];
}

inline const VemoTopoN_SurfaceOne& VemoPatchObjProjPlane::NetSurface(unsigned long s) const {
  return m_Info->Topo->Surface[s];
}

inline VemoVec3 VemoPatchObjProjPlane::NetOuter(unsigned long e, unsigned char k) const {
  const VemoSubdiv2GenObjInfo_Edge& geom = m_Info->Geom.Edge;
  if (k >= geom.AryOuter()[e].NumV()) return VemoVec3(0.0, 0.0, 0.0);
  return geom[e].Outer[k];
}

inline VemoVec3 VemoPatchObjProjPlane::NetInner(unsigned long s, unsigned char k) const {
  const VemoSubdiv2GenObjInfo_Surface& geom = m_Info->Geom.Surface;
  if (k == gVemoNoByte || k >= geom.AryInner()[s].NumV()) return VemoVec3(0.0, 0.0, 0.0);
  return geom[s].Inner[k];
}

inline VemoVec3 VemoPatchObjProjPlane::NetLegAtEnd(unsigned long e, unsigned char end) const {
  const unsigned short n = m_Info->Geom.Edge.AryOuter()[e].NumV();
  if (n < 2) return VemoVec3(0.0, 0.0, 0.0);
  // The outer point next to end 0 is the first of the row, the one next to end 1 the last.
  const unsigned char k =
      end == 0 ? VemoElmObjInfo_EdgeOuter::Std_Start_Pos() : static_cast<unsigned char>(n - 1);
  return NetOuter(e, k) - NetPos(NetEdge(e).Side[end].VertexNo);
}

// The edge of side k - 1 runs into corner k: the corner is its end 1 unless the surface runs
// along it reversed.
inline const VemoTopoN_SurfaceUnit& VemoPatchObjProjPlane::LegInEnd(unsigned long s,
                                                                    unsigned short k,
                                                                    unsigned char& end) const {
  const VemoTopoN_SurfaceOne& one = NetSurface(s);
  const unsigned short n = one.NumSurfaceVertex;
  // (k + n - 1) mod n, without a division for a corner of the surface.
  const unsigned short prev = k == 0 ? n - 1 : k < n ? k - 1 : (k + n - 1) % n;
  const VemoTopoN_SurfaceUnit& unit = one.Unit[prev];
  end = unit.IsRevEdge ? 0 : 1;
  return unit;
}

// The edge of side k leaves corner k: the corner is its end 0 unless the surface runs along it
// reversed.
inline const VemoTopoN_SurfaceUnit& VemoPatchObjProjPlane::LegOutEnd(unsigned long s,
                                                                     unsigned short k,
                                                                     unsigned char& end) const {
  const VemoTopoN_SurfaceOne& one = NetSurface(s);
  // k mod n, without a division for a corner of the surface or the one past the last.
  const unsigned short n = one.NumSurfaceVertex;
  const unsigned short side = k < n ? k : k == n ? 0 : k % n;
  const VemoTopoN_SurfaceUnit& unit = one.Unit[side];
  end = unit.IsRevEdge ? 1 : 0;
  return unit;
}

inline VemoVec3 VemoPatchObjProjPlane::LegUnitAtEnd(unsigned long e, unsigned char end) const {
  const unsigned long key = 2 * e + end;
  const unsigned short slot = static_cast<unsigned short>(key % LegUnitCache::kSize);
  if (m_LegUnits.Key[slot] != key) {
    m_LegUnits.Key[slot] = key;
    m_LegUnits.Unit[slot] = VemoPatchObjProjPlane_Unit::Of(NetLegAtEnd(e, end));
  }
  return m_LegUnits.Unit[slot];
}

inline VemoVec3 VemoPatchObjProjPlane::LegInUnit(unsigned long s, unsigned short k) const {
  unsigned char end;
  const unsigned long e = LegInEnd(s, k, end).EdgeNo;
  return LegUnitAtEnd(e, end);
}

inline VemoVec3 VemoPatchObjProjPlane::LegOutUnit(unsigned long s, unsigned short k) const {
  unsigned char end;
  const unsigned long e = LegOutEnd(s, k, end).EdgeNo;
  return LegUnitAtEnd(e, end);
}

inline unsigned char VemoPatchObjProjPlane::NumPieceOf(unsigned char edgeType) {
  if (edgeType == VemoElmObjInfo_EdgeKind::Std) return 1;
  if (edgeType == VemoElmObjInfo_EdgeKind::Ext) return 3;
  return 0;
}

inline unsigned char VemoPatchObjProjPlane::PieceSlot(Piece piece) {
  switch (piece) {
    case Piece::ExtEnd:
      return 1;
    case Piece::ExtAll:
      return 2;
    default:
      return 0;
  }
}

inline void VemoPatchObjProjPlane::EnterEdgeStations(unsigned long e, StationSet*& next) const {
  m_EdgeStations = next;
  if (next != nullptr) next += NumPieceOf(NetEdge(e).EdgeType);
}

inline VemoVec3* VemoPatchObjProjPlane::StationRow(Piece piece, unsigned char side,
                                                   VemoVec3* const scratch) const {
  return m_EdgeStations != nullptr ? m_EdgeStations[PieceSlot(piece)][side] : scratch;
}
