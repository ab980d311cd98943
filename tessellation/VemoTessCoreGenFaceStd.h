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

class VemoElmObjDstTess_SurfacePosNormal;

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
  // bez as scratch. The grid must hold countU rows of countV samples and bez room for
  // max(countU, countV) curves a family. Needs the Bernstein tables (gVemoTessUtil).
  void Exec(const VemoTessCoreInfo0_Surface& src, VemoTessCoreInfo1_SurfaceBez& bez,
            VemoTessCoreInfo1_SurfaceRect& rect, const VemoTessCoreInfo1_TessInfo& tessU,
            const VemoTessCoreInfo1_TessInfo& tessV);
  // The same samples as TessType 1 gives them (positions and unit normals), written straight
  // into grid: sample [i][j] at grid[i + countU j], the order of a tessellated result's grid.
  void Exec(const VemoTessCoreInfo0_Surface& src, VemoTessCoreInfo1_SurfaceBez& bez,
            const VemoTessCoreInfo1_TessInfo& tessU, const VemoTessCoreInfo1_TessInfo& tessV,
            VemoElmObjDstTess_SurfacePosNormal* grid);

 private:
  // A side a family of curves ends on, and whether it runs against the family's cross
  // direction (side 3 for the u-curves, side 2 for the v-curves): then curve j meets its point
  // count - 1 - j, and the cross derivatives taken along it are negated.
  class CurveSide {
   public:
    unsigned char Side;
    bool IsAgainst;
  };
  // One end of one curve: the side point it starts from and that point's parameter along the
  // side, Numer / Num.
  class CurveEnd {
   public:
    unsigned char Side;
    unsigned char Point;
    unsigned char Numer;
    unsigned char Num;
    unsigned char End;  // 0 the curve's start (control point 1), 1 its end (control point 2)
    bool IsAgainst;
    // The linear, quadratic and cubic Bernstein weights at Numer / Num.
    const double* W1;
    const double* W2;
    const double* W3;
  };
  // A family of curves: one per sample of Tess, the sampling of the sides they run between.
  class CurveFamily {
   public:
    CurveEnd At(unsigned char curve, unsigned char end) const;

    VemoTessCoreInfo1_SurfaceBezOne* Curves;
    VemoTessCoreInfo1_TessInfo Tess;
    unsigned char Count;
    CurveSide Ends[2];
  };
  // The table rows of one grid parameter: the cubic and quadratic Bernstein weights, the blend
  // weight t(1 - t) and its derivative 1 - 2t.
  class Station {
   public:
    const double* W3;
    const double* W2;
    double Weight;
    double WeightDiff;
  };

  void Init(const VemoTessCoreInfo0_Surface& src, VemoTessCoreInfo1_SurfaceBez& bez,
            const VemoTessCoreInfo1_TessInfo& tessU, const VemoTessCoreInfo1_TessInfo& tessV);
  void InitStations(const VemoTessCoreInfo1_TessInfo& tess, unsigned char count,
                    Station* stations) const;
  void MakeFamily(const CurveFamily& family);
  // The outer and inner control points of the curve end `end` of curve b, and its boundary data.
  void MakeCurveEnd_Pos(const CurveEnd& end, VemoTessCoreInfo1_SurfaceBezOne& b) const;
  // The same, inline in the family loop.
  void CurveEndPos(const CurveEnd& end, VemoTessCoreInfo1_SurfaceBezOne& b) const;
  BezCrossInfo MakeBez_CrossInit(unsigned char k) const;
  // The cross-derivative control points of the same end; tau is the side's lost tangent part
  // along its main axis (crease and open sides).
  void MakeCurveEnd_Cross(const CurveEnd& end, const BezCrossInfo& info, const VemoBezier2& tau,
                          VemoTessCoreInfo1_SurfaceBezOne& b) const;
  // The same, making the side's tau itself.
  void MakeCurveEnd_Cross(const CurveEnd& end, const BezCrossInfo& info,
                          VemoTessCoreInfo1_SurfaceBezOne& b) const;

  // The blend's denominator at one sample and its reciprocal and squared reciprocal.
  class Blend {
   public:
    double D;
    double Inv;
    double InvSq;
  };

  // Every sample blended, handed to the sink a row at a time.
  template <class Sink>
  void ExecMain(Sink& sink) const;
  // The same for a sink taking rows by v, the columns two at a time.
  template <class Sink>
  void ExecMain_ByV(Sink& sink) const;
  // Sample [i][j]: its position and derivatives.
  void ExecMain_Sample(unsigned char i, unsigned char j, const Blend& blend, VemoVec3& pos,
                       VemoVec3& su, VemoVec3& sv) const;

  const VemoTessCoreInfo0_Surface* m_Src;
  const VemoTessUtil* m_Tu;
  VemoTessCoreInfo1_SurfaceBezOne* m_CurvesU;
  VemoTessCoreInfo1_SurfaceBezOne* m_CurvesV;
  VemoTessCoreInfo1_TessInfo m_TessU;
  VemoTessCoreInfo1_TessInfo m_TessV;
  unsigned char m_CountU;
  unsigned char m_CountV;
  VemoTessCoreGenFaceOrient m_Orient;
  Station m_StationU[VemoTessUtil_Rows<VemoTessUtil_LineD3One>::NumLevelRows];
  Station m_StationV[VemoTessUtil_Rows<VemoTessUtil_LineD3One>::NumLevelRows];
};
