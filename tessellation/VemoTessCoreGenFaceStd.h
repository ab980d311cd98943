// VemoTessCoreGenFaceStd: the generator of one four-sided patch from its sides' points, tangents,
// cross vectors, piece frames and parameters. Two families of cubic iso-curves (u-curves from
// side 3 to side 1, v-curves from side 0 to side 2), each with a cubic for its derivative across
// the family, are sampled on the grid and blended with the weights v(1 - v) and u(1 - u); the
// derivatives of the blend follow by the quotient rule, the normal from their cross product.
#pragma once

#include "foundation/VemoBezier.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoTessUtil.h"
#include "tessellation/VemoTessCoreGenFaceOrient.h"
#include "tessellation/VemoTessCoreInfo0_Surface.h"
#include "tessellation/VemoTessCoreInfo1_SurfaceBez.h"
#include "tessellation/VemoTessCoreInfo1_SurfaceRect.h"
#include "tessellation/VemoTessCoreInfo1_TessInfo.h"

// Holds pointers to caller-owned records only; copies share them.
class ORVALT_SDK_API VemoTessCoreGenFaceStd {
 public:
  // Slopes (derivatives) of one side's functions, each a Bezier function one degree below its
  // source: SlopeQz, SlopeR1 and SlopeS0 quadratics from cubics, SlopeR0 and SlopeS1 linear
  // from quadratics.
  class ORVALT_SDK_API BezCrossInfo {
   public:
    VemoBezier2 SlopeQz;
    VemoBezier1 SlopeR0;
    VemoBezier2 SlopeR1;
    VemoBezier2 SlopeS0;
    VemoBezier1 SlopeS1;
  };

  VemoTessCoreGenFaceStd();

  // Samples the patch of src on the grid tessU x tessV into rect (positions, and derivatives for
  // TessType 0 or unit normals facing the side of src's corner polygon for TessType 1), using
  // bez and the two grids rectUV[0..1] as scratch. The grids must hold countU rows of countV
  // samples and bez max(countU, countV) curves. Needs the Bernstein tables (gVemoTessUtil).
  void Exec(const VemoTessCoreInfo0_Surface& src, VemoTessCoreInfo1_SurfaceBez& bez,
            VemoTessCoreInfo1_SurfaceRect* rectUV, VemoTessCoreInfo1_SurfaceRect& rect,
            const VemoTessCoreInfo1_TessInfo& tessU, const VemoTessCoreInfo1_TessInfo& tessV);

 private:
  void ExecU();
  void ExecV();
  void ExecMain();
  void MakeBez_PosU();
  void MakeBez_CrossU();
  void MakePosU();
  void MakeTanU();
  void MakeCrossU();
  void MakeBez_PosV();
  void MakeBez_CrossV();
  void MakePosV();
  void MakeTanV();
  void MakeCrossV();
  // The blend at sample [i][j]: its position from the numerator n and denominator d, and its
  // derivatives or normal from both networks' samples a and b, the weights wu, wv and their
  // derivatives du, dv.
  void ExecMain_Pos(unsigned char i, unsigned char j, const VemoVec3& n, double d);
  void ExecMain_Diff(unsigned char i, unsigned char j, const VemoTessCoreInfo1_SurfacePosDiff& a,
                     const VemoTessCoreInfo1_SurfacePosDiff& b, const VemoVec3& n, double wu,
                     double wv, double du, double dv);

  // The inner control point `slot` of curve j from point m of side k (parameter numerator i
  // over n), and the boundary data of curve end `end`.
  void MakeBez_PosMain(unsigned char k, unsigned char m, unsigned char i, unsigned char n,
                       unsigned char j, unsigned char slot, unsigned char end);
  BezCrossInfo MakeBez_CrossInit(unsigned char k) const;
  // The cross-derivative control point `slot` of curve j, from the same point; negated when the
  // side runs against the family's cross direction.
  void MakeBez_CrossMain(unsigned char k, unsigned char m, unsigned char i, unsigned char n,
                         unsigned char j, unsigned char slot, unsigned char end, bool negate,
                         const BezCrossInfo& info);

  const VemoTessCoreInfo0_Surface* m_Src;
  VemoTessCoreInfo1_SurfaceBez* m_Bez;
  VemoTessCoreInfo1_SurfaceRect* m_RectUV;
  VemoTessCoreInfo1_SurfaceRect* m_Rect;
  const VemoTessUtil* m_Tu;
  VemoTessCoreInfo1_TessInfo m_TessU;
  VemoTessCoreInfo1_TessInfo m_TessV;
  unsigned char m_CountU;
  unsigned char m_CountV;
  VemoTessCoreGenFaceOrient m_Orient;
};
