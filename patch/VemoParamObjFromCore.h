// VemoParamObjFromCore: the piece output of the parameter maker. It writes the result of one
// core piece back: each side's cross-boundary functions into the made-parameters object at the
// piece's parameter slots, and each side's Qz cubic into the Qz scratch row of the edge piece or
// internal curve the side lies on, in that edge's or curve's own direction.
#pragma once

#include "elements/VemoElmObjDstGen_Object.h"
#include "foundation/VemoExport.h"
#include "patch/VemoParamCoreInfo1.h"
#include "patch/VemoParamObjInfo0_Object.h"
#include "patch/VemoParamObjPiece.h"

// Has no data; copying does nothing. The surface's units and edges are read from dst's
// topology, a copy of the patch source's. A side that runs against its edge or curve stores its
// cubic with the control values reversed.
class ORVALT_SDK_API VemoParamObjFromCore {
 public:
  // s: the surface; r: its running number among the non-standard surfaces; i: the sub-quad of
  // an n-gon.
  void ObjFromCore_Standard(unsigned long s, const VemoParamCoreInfo1& out,
                            VemoElmObjDstGen_Object& dst, VemoParamObjInfo0_Object& qz) const;
  void ObjFromCore_NPolygon(unsigned long s, unsigned short i, unsigned long r,
                            const VemoParamCoreInfo1& out, VemoElmObjDstGen_Object& dst,
                            VemoParamObjInfo0_Object& qz) const;
  void ObjFromCore_NPolyU_Left(unsigned long s, unsigned long r, const VemoParamCoreInfo1& out,
                               VemoElmObjDstGen_Object& dst, VemoParamObjInfo0_Object& qz) const;
  void ObjFromCore_NPolyU_Right(unsigned long s, unsigned long r, const VemoParamCoreInfo1& out,
                                VemoElmObjDstGen_Object& dst, VemoParamObjInfo0_Object& qz) const;
  void ObjFromCore_NPolyU_All(unsigned long s, unsigned long r, const VemoParamCoreInfo1& out,
                              VemoElmObjDstGen_Object& dst, VemoParamObjInfo0_Object& qz) const;
  void ObjFromCore_NPolyV_Bottom(unsigned long s, unsigned long r, const VemoParamCoreInfo1& out,
                                 VemoElmObjDstGen_Object& dst, VemoParamObjInfo0_Object& qz) const;
  void ObjFromCore_NPolyV_Top(unsigned long s, unsigned long r, const VemoParamCoreInfo1& out,
                              VemoElmObjDstGen_Object& dst, VemoParamObjInfo0_Object& qz) const;
  void ObjFromCore_NPolyV_All(unsigned long s, unsigned long r, const VemoParamCoreInfo1& out,
                              VemoElmObjDstGen_Object& dst, VemoParamObjInfo0_Object& qz) const;
  void ObjFromCore_NPolyUV_U_Left(unsigned long s, unsigned long r, const VemoParamCoreInfo1& out,
                                  VemoElmObjDstGen_Object& dst, VemoParamObjInfo0_Object& qz) const;
  void ObjFromCore_NPolyUV_U_Right(unsigned long s, unsigned long r, const VemoParamCoreInfo1& out,
                                   VemoElmObjDstGen_Object& dst,
                                   VemoParamObjInfo0_Object& qz) const;
  void ObjFromCore_NPolyUV_V_Bottom(unsigned long s, unsigned long r, const VemoParamCoreInfo1& out,
                                    VemoElmObjDstGen_Object& dst,
                                    VemoParamObjInfo0_Object& qz) const;
  void ObjFromCore_NPolyUV_V_Top(unsigned long s, unsigned long r, const VemoParamCoreInfo1& out,
                                 VemoElmObjDstGen_Object& dst, VemoParamObjInfo0_Object& qz) const;
  void ObjFromCore_NPolyUV_All(unsigned long s, unsigned long r, const VemoParamCoreInfo1& out,
                               VemoElmObjDstGen_Object& dst, VemoParamObjInfo0_Object& qz) const;
  // Any piece by its table: the parameters, then the Qz cubics.
  void ObjFromCore_Piece(unsigned long s, unsigned long r, const VemoParamObjPiece& piece,
                         const VemoParamCoreInfo1& out, VemoElmObjDstGen_Object& dst,
                         VemoParamObjInfo0_Object& qz) const;

 private:
  static VemoElmObjDstGen_SurfaceParam Set(const VemoParamCoreInfo1_SurfaceOne& one);
  void ObjFromCore_Param(unsigned long s, const VemoParamObjPiece& piece,
                         const VemoParamCoreInfo1& out, VemoElmObjDstGen_Object& dst) const;
  // Edge sides in side order, then the internal-curve sides. A whole side on an edge of unknown
  // kind writes no cubic.
  void ObjFromCore_Qz(unsigned long s, unsigned long r, const VemoParamObjPiece& piece,
                      const VemoParamCoreInfo1& out, const VemoElmObjDstGen_Object& dst,
                      VemoParamObjInfo0_Object& qz) const;
};
