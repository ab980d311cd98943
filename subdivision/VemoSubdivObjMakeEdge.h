// VemoSubdivObjMakeEdge: the outer control points of every edge of the patch network. It fits a
// cubic to each edge through its limit points, makes edges sharp where an end tangent turns too
// far from its chord or a vertex's legs cannot share one tangent plane, moves each vertex along
// its normal and turns its legs into common tangent planes, and splits every extended edge.
#pragma once

#include <vector>

#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoBezier.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoVec3.h"
#include "subdivision/VemoSubdiv2GenObjInfo.h"
#include "subdivision/VemoSubdivObjInfo1.h"

class VemoSubdivObjWhiten;

// Holds three references (none owned): the limit-point record, the topology the stage rebuilds
// and the patch network, and the sharp-edge flags of the cage it last ran on. Copying copies the
// references and the flags.
//
// Two topologies take part: A, the network's topology (the cage with limit positions), whose
// positions the stage moves and whose smooth flags it clears; and T, rebuilt from A once the
// fold tests are done, whose crease rows follow the cleared flags. The limit-point record
// points at A on entry and at T on return.
class ORVALT_SDK_API VemoSubdivObjMakeEdge {
 public:
  VemoSubdivObjMakeEdge() : m_Info(nullptr), m_Topo(nullptr), m_Gen(nullptr) {}
  VemoSubdivObjMakeEdge(const VemoSubdivObjMakeEdge&) = default;
  VemoSubdivObjMakeEdge& operator=(const VemoSubdivObjMakeEdge&) = default;
  ~VemoSubdivObjMakeEdge() = default;

  // info points at A (the topology of gen) and holds three limit points per edge; topo is the
  // topology to rebuild; gen is sized from A. Writes the outer points of gen.
  void Exec(VemoSubdivObjInfo1_Object& info, VemoTopoN_Object& topo,
            VemoSubdiv2GenObjInfo_Object& gen);

 private:
  friend struct VemoSubdivObjMakeEdgeTestAccess;

  // The cubic of every edge through its two vertices and its three limit points.
  void ExecMain();
  // True for an edge whose limit curve the topology makes one cubic (the record's flags).
  bool IsCubic(unsigned long e) const;
  // The reference parameters of an edge's limit points: for a smooth edge whose ends are both
  // smooth vertices among quads those of VemoSubdivObjSpeedModel, for a crease or open edge the
  // sample parameters; false elsewhere.
  bool MakeReference(const VemoTopoN_EdgeOne& edge, double* const t) const;
  // True for a fitted cubic that is not sound along its chord (VemoSubdivObjChordSpeed) and
  // has an end leg the clamp would turn.
  static bool IsClampedFit(const VemoBezier3Line3& curve);
  // True where an edge's five samples turn back on themselves (chord short against polygon).
  static bool IsHairpin(const VemoVec3* const pnt);
  // Shifts both inner controls alike so that the cubic passes through middle at parameter t.
  static void ThroughMiddle(VemoBezier3Line3& curve, const VemoVec3& middle, double t);
  // The frame of the edge's ends and their neighbours at the positions of pos; false where
  // their moments give none.
  bool MakeWhiten(const VemoTopoN_EdgeOne& edge, const VemoTopoN_Object& pos,
                  VemoSubdivObjWhiten& white) const;
  // The fold tests, then the rebuild of T from A with the record repointed to T.
  void UnsmoothProc();
  void UnsmoothMain();
  void PostUnsmoothProc();
  // First end-tangent clamp at a vertex; clamped edges become creases.
  void PreUnsmoothProc(unsigned long v);
  VemoVec3 MakeNormal0(unsigned long v) const;
  bool CheckCrease0(unsigned long v, const VemoVec3& normal) const;
  // The unit legs of one vertex, each formed once at the positions of the moment: a step fills
  // the row for its vertex and reads it until it moves a leg or a vertex. Legs past the row's
  // room are formed where they are read.
  struct UnitLegRow {
    static constexpr unsigned short kRoom = 16;
    VemoVec3 Leg[kRoom];
    unsigned short Num = 0;
  };
  void FillUnitLegs(unsigned long v, UnitLegRow& row) const;
  VemoVec3 UnitLeg(const UnitLegRow& row, unsigned long v, unsigned short k) const {
    return k < row.Num ? row.Leg[k] : UnitLeg(v, k);
  }
  // MakeNormal0 and CheckCrease0 on the filled row of v.
  VemoVec3 MakeNormal0(unsigned long v, const UnitLegRow& row) const;
  bool CheckCrease0(unsigned long v, const VemoVec3& normal, const UnitLegRow& row) const;
  bool CheckCrease2(unsigned long v) const;
  void SetUnsmooth(unsigned long v);
  // A vertex where only two faces meet whose faces face more than 135 degrees apart.
  bool IsFoldedTwoFaceFan(unsigned long v) const;
  void SetUnsmoothBoth(unsigned long v);

  // Vertex moves and tangent planes, per vertex of T.
  void Correct();
  double GetMin0(unsigned long v, const VemoVec3& normal) const;
  double GetMax0(unsigned long v, const VemoVec3& normal) const;
  // GetMin0 and GetMax0 from one pass over the leg heights.
  void GetMinMax0(unsigned long v, const VemoVec3& normal, double& min, double& max) const;
  // True when the largest leg height is negligible against the longest leg: nothing to move.
  bool IsLevel(unsigned long v, double max) const;
  void MoveVertex(unsigned long v, const VemoVec3& normal, double min, double max);
  // True when the move for min and max would exceed a quarter of the shortest leg of v.
  bool IsFarMove(unsigned long v, double min, double max) const;
  // The two legs that make one line through v, connections a and b: the crease pair of a
  // vertex on one crease, or both connections of a vertex where only two faces meet.
  void GetMinMax2(unsigned long v, unsigned short a, unsigned short b, VemoVec3& normal,
                  double& min, double& max) const;
  void MoveCtl0(unsigned long v, const VemoVec3& normal);
  void MoveCtl2(unsigned long v, unsigned short a, unsigned short b, const VemoVec3& normal);
  void MoveCtl1(unsigned long v);
  // Brings the inner legs of the sector from crease leg a to crease leg b, already in the plane
  // of the unit normal, back between a and b where some lie beyond them.
  void KeepInSector(unsigned long v, unsigned short a, unsigned short b, const VemoVec3& normal);
  // Angle of a leg about the normal from the in-plane unit x, in [0, 2 pi); -1 without one.
  double SectorAngle(unsigned long v, unsigned short k, const VemoVec3& x,
                     const VemoVec3& normal) const;

  // Last end-tangent clamp, on T, without flag changes.
  void PostProc();
  void PostProcMain(unsigned long v);

  // The de Casteljau split of every extended edge into its five outer points.
  void ConvNonStandard();

  // Rings and crease rows: the record's topology (A, then T). Positions: A, except for the
  // last clamp, which reads T's.
  const VemoTopoN_Object& Ring() const { return *m_Info->Topo; }
  VemoTopoN_Object& Net() const { return *m_Gen->Topo; }
  // The inner control point of the connection's edge next to the vertex.
  VemoVec3& Ctl(const VemoTopoN_Connect& c) const;
  // Leg of connection k of v: that control point minus the position of v in `pos`.
  VemoVec3 Leg(const VemoTopoN_Object& pos, unsigned long v, unsigned short k) const;
  VemoVec3 UnitLeg(unsigned long v, unsigned short k) const;
  double LongestLeg(unsigned long v) const;
  // Connections of v that border faces in order (one less when the fan is open).
  unsigned short NumFan(unsigned long v) const;
  // A closed fan of two faces: both edges of v lie between the same two faces.
  bool IsTwoFaceFan(unsigned long v) const;
  void ClampLegs(unsigned long v, const VemoTopoN_Object& pos, bool isMark);
  // True when the cubic of the connection's edge, its vertex at p and its other end at w, keeps
  // moving along its chord (VemoSubdivObjChordSpeed).
  bool IsSoundCubic(const VemoTopoN_Connect& c, const VemoVec3& p, const VemoVec3& w) const;
  // True when the connection's edge is a crease of the cage ending at the vertex at p (its only
  // one there) whose limit curve leaves p turned back: its first sample past p lies behind p
  // along the unit chord, while the unit leg t is not turned almost straight back.
  bool IsTurnedBack(const VemoTopoN_Connect& c, const VemoVec3& p, const VemoVec3& chord,
                    const VemoVec3& t) const;
  // The leg turned into the plane through the vertex perpendicular to the unit normal, its
  // length kept.
  static VemoVec3 InPlane(const VemoVec3& leg, const VemoVec3& normal);

  VemoSubdivObjInfo1_Object* m_Info;
  VemoTopoN_Object* m_Topo;
  VemoSubdiv2GenObjInfo_Object* m_Gen;
  // Per edge, 1 where it was a crease or open edge when fitted: the cage's own sharp edges.
  std::vector<unsigned char> m_IsCageSharp;
};
