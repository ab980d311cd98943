// VemoSubdivObjMakePairEdge: the middle curves of the pair surfaces (quads beside n-gons), each
// fitted from the centre of one split side through the origin to the centre of the opposite
// side; their two inner control points go into the surface's inner row.
#pragma once

#include "elements/VemoElmObjInfo_SurfaceInner.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoVec3.h"
#include "subdivision/VemoSubdiv2GenObjInfo.h"
#include "subdivision/VemoSubdivObjInfo1.h"
#include "subdivision/VemoSubdivObjTmpMakePatch.h"

// Holds three references (none owned): the limit-point record (surface kinds, corner units,
// radial and origin points), the edge samples and the patch network (edge kinds; inner rows
// written). Copying copies the references.
class ORVALT_SDK_API VemoSubdivObjMakePairEdge {
 public:
  VemoSubdivObjMakePairEdge() : m_Info(nullptr), m_Sample(nullptr), m_Gen(nullptr) {}
  VemoSubdivObjMakePairEdge(const VemoSubdivObjMakePairEdge&) = default;
  VemoSubdivObjMakePairEdge& operator=(const VemoSubdivObjMakePairEdge&) = default;
  ~VemoSubdivObjMakePairEdge() = default;

  void Exec(VemoSubdivObjInfo1_Object& info, VemoSubdivObjTmpMakePatch& samples,
            VemoSubdiv2GenObjInfo_Object& net);

  // One middle curve: from the centre of FirstSide to the centre of the opposite side, its
  // inner control points in slots P1 and P2. The inner passes read the curve back from them.
  struct Middle {
    unsigned short FirstSide;
    unsigned char P1;
    unsigned char P2;
  };
  // The middle curves of a U split, of a V split, and the V curve of a surface split both ways
  // (whose U curve is the U split's, in the same slots).
  enum MiddleNo : unsigned char { kMiddleU, kMiddleV, kMiddleUV_V, kNumMiddle };
  static constexpr Middle kMiddle[kNumMiddle] = {
      {0, VemoElmObjInfo_SurfaceInner::PairU_BottomCenter_Pos(),
       VemoElmObjInfo_SurfaceInner::PairU_TopCenter_Pos()},
      {3, VemoElmObjInfo_SurfaceInner::PairV_LeftCenter_Pos(),
       VemoElmObjInfo_SurfaceInner::PairV_RightCenter_Pos()},
      {3, VemoElmObjInfo_SurfaceInner::PairUV_V_LeftCenter_Pos(),
       VemoElmObjInfo_SurfaceInner::PairUV_V_RightCenter_Pos()}};

 private:
  friend struct VemoSubdivObjMakePairEdgeTestAccess;

  // Every pair surface in surface order: U split, V split, or both.
  void ExecMain();
  // From the centre of side 0 to the centre of side 2 (also the U curve of a surface split
  // both ways).
  void ExecPairU(unsigned long s);
  // From the centre of side 3 to the centre of side 1.
  void ExecPairV(unsigned long s);
  void ExecPairUV(unsigned long s);
  void ExecPairUV_V(unsigned long s);
  // The fit through the centre of the curve's first side, the middle radial point of its unit,
  // the origin, the middle radial point of the opposite unit and the opposite centre; its P1
  // and P2 into the curve's slots.
  void ExecPair(unsigned long s, const Middle& middle);
  // The edge sample at the middle of side `side`.
  VemoVec3 GetCenterPnt(unsigned long s, unsigned short side) const;

  VemoSubdivObjInfo1_Object* m_Info;
  VemoSubdivObjTmpMakePatch* m_Sample;
  VemoSubdiv2GenObjInfo_Object* m_Gen;
};
