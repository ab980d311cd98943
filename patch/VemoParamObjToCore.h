// VemoParamObjToCore: the quad piece input of the parameter maker. It fills the input record of
// one four-sided core piece from the patch source: the piece's corners and, per side, the
// side's cubic, frame, smooth flag and four cross vectors, all oriented to the side's direction.
#pragma once

#include "elements/VemoElmObjSrcParam_Object.h"
#include "foundation/VemoExport.h"
#include "patch/VemoParamCoreInfo0.h"
#include "patch/VemoParamObjPiece.h"

// Holds a pointer to the patch source (not owned); copying copies the pointer. A side that runs
// against its edge (or curve) takes the edge's frame with both vectors negated. Unit, edge,
// vertex and row numbers are used as stored.
class ORVALT_SDK_API VemoParamObjToCore {
 public:
  explicit VemoParamObjToCore(const VemoElmObjSrcParam_Object& src);
  VemoParamObjToCore(const VemoParamObjToCore&) = default;
  VemoParamObjToCore& operator=(const VemoParamObjToCore&) = default;
  ~VemoParamObjToCore() = default;

  // s: the surface; r: its running number among the non-standard surfaces; i: the sub-quad of
  // an n-gon.
  void ObjToCore_Standard(unsigned long s, VemoParamCoreInfo0& in) const;
  void ObjToCore_NPolygon(unsigned long s, unsigned short i, unsigned long r,
                          VemoParamCoreInfo0& in) const;
  void ObjToCore_NPolyU_Left(unsigned long s, unsigned long r, VemoParamCoreInfo0& in) const;
  void ObjToCore_NPolyU_Right(unsigned long s, unsigned long r, VemoParamCoreInfo0& in) const;
  void ObjToCore_NPolyU_All(unsigned long s, unsigned long r, VemoParamCoreInfo0& in) const;
  void ObjToCore_NPolyV_Bottom(unsigned long s, unsigned long r, VemoParamCoreInfo0& in) const;
  void ObjToCore_NPolyV_Top(unsigned long s, unsigned long r, VemoParamCoreInfo0& in) const;
  void ObjToCore_NPolyV_All(unsigned long s, unsigned long r, VemoParamCoreInfo0& in) const;
  void ObjToCore_NPolyUV_U_Left(unsigned long s, unsigned long r, VemoParamCoreInfo0& in) const;
  void ObjToCore_NPolyUV_U_Right(unsigned long s, unsigned long r, VemoParamCoreInfo0& in) const;
  void ObjToCore_NPolyUV_V_Bottom(unsigned long s, unsigned long r, VemoParamCoreInfo0& in) const;
  void ObjToCore_NPolyUV_V_Top(unsigned long s, unsigned long r, VemoParamCoreInfo0& in) const;
  void ObjToCore_NPolyUV_All(unsigned long s, unsigned long r, VemoParamCoreInfo0& in) const;
  // Any piece by its table: corners, then sides, then cross vectors (which read the sides'
  // control points).
  void ObjToCore_Piece(unsigned long s, unsigned long r, const VemoParamObjPiece& piece,
                       VemoParamCoreInfo0& in) const;

 private:
  void ObjToCore_Vertex(unsigned long s, const VemoParamObjPiece& piece,
                        VemoParamCoreInfo0& in) const;
  void ObjToCore_Edge(unsigned long s, unsigned long r, const VemoParamObjPiece& piece,
                      VemoParamCoreInfo0& in) const;
  void ObjToCore_Surface(unsigned long s, const VemoParamObjPiece& piece,
                         VemoParamCoreInfo0& in) const;
  // Side k on the edge of surface side `side.Unit`, from corner a to corner b. A whole side on
  // an edge of unknown kind keeps the control points and frame the record held.
  void EdgeSide(unsigned long s, bool isPair, const VemoParamObjPiece_Side& side, const VemoVec3& a,
                const VemoVec3& b, VemoParamCoreInfo0_SideOne& out) const;
  void CurveSide(unsigned long s, unsigned long r, const VemoParamObjPiece_Side& side,
                 VemoParamCoreInfo0_SideOne& out) const;

  const VemoElmObjSrcParam_Object* m_Src;
};
