// VemoSubdivObjMakeNPolyEdge: the radial curves of every n-gon of the patch network, from the
// centre of each side to the origin, then the lift of the origin along the n-gon's normal and
// the turn of every radial curve into the plane through the origin across that normal.
#pragma once

#include "foundation/VemoExport.h"
#include "foundation/VemoVec3.h"
#include "subdivision/VemoSubdiv2GenObjInfo.h"
#include "subdivision/VemoSubdivObjInfo1.h"
#include "subdivision/VemoSubdivObjTmpMakePatch.h"

// Holds three references (none owned): the limit-point record (surface kinds, corner units,
// radial and origin limit points), the edge samples (not read here) and the patch network
// (edge centres; n-gon rows written). Copying copies the references.
//
// Radial curve c of an n-gon runs from the centre M_c of side c (RimCenter_Pos next to it) to
// the origin (RadMidIn_Pos next to it).
class ORVALT_SDK_API VemoSubdivObjMakeNPolyEdge {
 public:
  VemoSubdivObjMakeNPolyEdge() : m_Info(nullptr), m_Sample(nullptr), m_Gen(nullptr) {}
  VemoSubdivObjMakeNPolyEdge(const VemoSubdivObjMakeNPolyEdge&) = default;
  VemoSubdivObjMakeNPolyEdge& operator=(const VemoSubdivObjMakeNPolyEdge&) = default;
  ~VemoSubdivObjMakeNPolyEdge() = default;

  // Radial curves of every n-gon, then the origin lift and the radial turn.
  void Exec(VemoSubdivObjInfo1_Object& info, VemoSubdivObjTmpMakePatch& samples,
            VemoSubdiv2GenObjInfo_Object& net);

  // The origin normal of an n-gon row of n sides: the normalised sum of the unit normals of the
  // planes spanned by neighbouring radial legs at the origin; zero when it cannot be told.
  static VemoVec3 OrgNormal(const VemoVec3* const inner, unsigned short n);

 private:
  friend struct VemoSubdivObjMakeNPolyEdgeTestAccess;

  void ExecMain();
  void ExecMain_NPolygon(unsigned long s);
  void Correct();
  VemoVec3 MakeNormal(unsigned long s) const;
  // Signed heights of the radial inner control points above the origin along the normal: the
  // one of smallest and the one of largest magnitude.
  double GetMin(unsigned long s, const VemoVec3& normal) const;
  double GetMax(unsigned long s, const VemoVec3& normal) const;
  // Height of radial c's inner control point above the origin.
  double Height(unsigned long s, const VemoVec3& normal, unsigned short c) const;
  // The origin moves along the normal by |min| max / (|min| + |max|).
  void MovePos(unsigned long s, const VemoVec3& normal, double min, double max);
  // Every radial inner control point turned about the origin into the plane across the normal,
  // its distance kept.
  void MoveCtl(unsigned long s, const VemoVec3& normal);

  VemoSubdivObjInfo1_Object* m_Info;
  VemoSubdivObjTmpMakePatch* m_Sample;
  VemoSubdiv2GenObjInfo_Object* m_Gen;
};
