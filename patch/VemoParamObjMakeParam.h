// VemoParamObjMakeParam: the parameter maker. It turns the patch source into the made-parameters
// object: it cuts every surface into four-sided core pieces and runs each through the piece
// input, the core computation and the piece output, copies the edge outer points and the
// extension positions of the non-standard surfaces, makes the Q frames of every edge frame and
// internal-curve frame, and merges the two sides' Qz cubics of every edge piece and internal
// curve into the one Qz of each frame.
#pragma once

#include "elements/VemoElmObjDstGen_Object.h"
#include "elements/VemoElmObjSrcParam_Object.h"
#include "foundation/VemoExport.h"
#include "patch/VemoParamCoreInfo0.h"
#include "patch/VemoParamCoreInfo1.h"
#include "patch/VemoParamObjFromCore.h"
#include "patch/VemoParamObjInfo0_Object.h"
#include "patch/VemoParamObjPiece.h"
#include "patch/VemoParamObjToCore.h"

// Holds pointers (not owned) to the patch source, the destination and the Qz scratch of the
// running Exec; copying copies them. The patch source is expected to hold EdgeType 0 or 1,
// SurfaceType 0 to 4 and n-gons of at most 25 sides.
class ORVALT_SDK_API VemoParamObjMakeParam {
 public:
  explicit VemoParamObjMakeParam(const VemoElmObjSrcParam_Object& src);
  VemoParamObjMakeParam(const VemoParamObjMakeParam&) = default;
  VemoParamObjMakeParam& operator=(const VemoParamObjMakeParam&) = default;
  ~VemoParamObjMakeParam() = default;

  // Resets dst from the patch source's topology and writes it whole. Every frame, Qz and
  // parameter starts at zero, so what no piece writes reads as zero. Needs the Bernstein tables:
  // without them (gVemoTessUtil null) dst is left empty.
  void Exec(VemoElmObjDstGen_Object& dst);
  // The same with the Qz scratch in `scratch`, sized from the source's topology and overwritten
  // whole, so a caller that keeps it between runs reuses its rows. Left as it was without the
  // tables.
  void Exec(VemoElmObjDstGen_Object& dst, VemoParamObjInfo0_Object& scratch);

 private:
  friend struct VemoParamObjMakeParamTestAccess;

  // dst sized from the source's topology, every value zero.
  void PreProc(VemoElmObjDstGen_Object& dst);

  // The pieces of every surface.
  void ExecMain();
  void ExecStandard(VemoParamCoreInfo0& in, VemoParamCoreInfo1& out, unsigned long s);
  void ExecNPolygon(VemoParamCoreInfo0& in, VemoParamCoreInfo1& out, unsigned long s,
                    unsigned long r);
  void ExecPairNPolyU(VemoParamCoreInfo0& in, VemoParamCoreInfo1& out, unsigned long s,
                      unsigned long r);
  void ExecPairNPolyV(VemoParamCoreInfo0& in, VemoParamCoreInfo1& out, unsigned long s,
                      unsigned long r);
  void ExecPairNPolyUV(VemoParamCoreInfo0& in, VemoParamCoreInfo1& out, unsigned long s,
                       unsigned long r);
  // One piece of fixed shape: input, core computation, output.
  void ExecPiece(VemoParamCoreInfo0& in, VemoParamCoreInfo1& out, unsigned long s, unsigned long r,
                 unsigned char piece);

  // Copies.
  void Copy_EdgeOuter();
  void Copy_NonStdSurfaceExtPos();
  void Copy_NonStdSurfaceExtPosMain(unsigned long s, unsigned long r);

  // Q frames: main = the source frame's sub axis, sub = unit(main x sub) of the source frame.
  void MakeQAxis_Edge();
  void MakeQAxis_NonStdSurface();

  // Merge of the edge rows.
  void MakeQz_Edge();
  // Which pieces of extended edge e the surface on edge side `side` wrote; none for a side
  // without surface.
  void EnableQz_Edge_Ext(unsigned long e, unsigned char side, bool& start, bool& end,
                         bool& all) const;
  void AveQz_Edge_StdSmooth(unsigned long e);
  void AveQz_Edge_ExtSmooth(unsigned long e, const bool* start, const bool* end, const bool* all);
  // Row a := (row a - row b) * 0.5 of edge e.
  void AveQz_EdgeMain(unsigned long e, unsigned char a, unsigned char b);
  void CopyQz_Edge_StdSmooth(unsigned long e);
  void CopyQz_Edge_StdOpenEdge1(unsigned long e);
  void CopyQz_Edge_StdCrease(unsigned long e);
  void CopyQz_Edge_ExtSmooth(unsigned long e);
  void CopyQz_Edge_ExtCrease(unsigned long e, const bool* start, const bool* end, const bool* all);
  void CopyQz_Edge_ExtOpenEdge0(unsigned long e, bool start, bool end, bool all);
  void CopyQz_Edge_ExtOpenEdge1(unsigned long e, bool start, bool end, bool all);

  // Merge of the internal-curve rows; both sides of every curve are always written.
  void MakeQz_NonStdSurface();
  // Row a := (row a - row b) * 0.5 of non-standard row r.
  void AveQz_NonStdSurfaceMain(unsigned long r, unsigned short a, unsigned short b);
  // Frame `axis` of non-standard row r takes scratch row `row`.
  void CopyQz_NonStdSurfaceMain(unsigned long r, unsigned short axis, unsigned short row);

  const VemoElmObjSrcParam_Object* m_Src;
  VemoElmObjDstGen_Object* m_Dst;
  VemoParamObjInfo0_Object* m_Info0;
  VemoParamObjToCore m_ToCore;
  VemoParamObjFromCore m_FromCore;
};
