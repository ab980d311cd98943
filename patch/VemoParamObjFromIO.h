// VemoParamObjFromIO: the stage of InputPatch; rebuilds a patch source from a patch exchange
// object: derives the rings, crease rows, edge sides, corner vertices and pair sub-types from the
// edge ends and corner units, then copies the geometry row by row.
#pragma once

#include "elements/VemoElmObjSrcParam_Object.h"
#include "elements/VemoElmObjSrcPrmIO_Object.h"
#include "foundation/VemoExport.h"

// Holds the two objects it works on and owns neither, so copying copies the two pointers.
//
// The exchange object may have been filled or edited by a client, so it is checked first
// (VemoParamObjFromIOCheck); one that does not describe a consistent patch network leaves the
// patch source empty.
class ORVALT_SDK_API VemoParamObjFromIO {
 public:
  VemoParamObjFromIO() : m_Io(nullptr), m_Dst(nullptr) {}
  VemoParamObjFromIO(const VemoParamObjFromIO&) = default;
  VemoParamObjFromIO& operator=(const VemoParamObjFromIO&) = default;

  // Resets dst and writes it whole from io, or leaves it empty when io is not consistent; io is
  // only read.
  void Exec(const VemoElmObjSrcPrmIO_Object& io, VemoElmObjSrcParam_Object& dst);

 private:
  void ExecMain();

  void PreProc0(unsigned long& numVertex, unsigned long& numEdge, unsigned long& numSurface) const;
  // Ring lengths: 1 + the largest connection slot at the vertex, 0 at no edge end.
  void PreProc1_Connect(unsigned long numVertex, unsigned long numEdge,
                        unsigned short* const numConnect) const;
  // Both ends of every crease edge are crease vertices.
  void PreProc1_EnableCreaseEd(unsigned long numVertex, unsigned long numEdge, bool* const isCrease,
                               unsigned long& numCrease) const;
  void PreProc1_NumSurfaceVertex(unsigned long numSurface, unsigned short* const numUnit) const;
  // Pair surfaces carry sub-type bytes.
  void PreProc1_EnableSurfaceSubType(unsigned long numSurface, bool* const hasSubType,
                                     unsigned long& numSubType) const;
  // Crease-edge ends at every crease vertex, in vertex order.
  void PreProc2_NumAryCreaseEd(unsigned long numVertex, unsigned long numEdge, bool* const isCrease,
                               unsigned long numCrease, unsigned short* const creaseCount) const;
  // Sub-type bytes of every pair surface, in surface order: 1, or 2 for a pair split both ways.
  void PreProc2_NumSurfaceArySubType_dt(unsigned long numSurface, bool* const hasSubType,
                                        unsigned long numSubType,
                                        unsigned short* const subTypeCount) const;

  void ExecTopoVertex();
  void ExecTopoVertex_ConnectEdge();
  void ExecTopoVertex_ConnectSurface();
  void ExecTopoVertex_CreaseEdConnect();
  void ExecTopoVertex_CreaseEdConnect0();
  void ExecTopoVertex_CreaseEdConnect1();
  void ExecTopoEdge();
  void ExecTopoEdge_EdgeUnit();
  void ExecTopoSurface();
  void ExecTopoSurface_SurfaceUnit();
  void ExecTopoSurface_SurfaceSubType();
  void ExecTopoSurface_SurfaceSubType_U(unsigned long s);
  void ExecTopoSurface_SurfaceSubType_V(unsigned long s);
  void ExecTopoSurface_SurfaceSubType_UV(unsigned long s);
  // 2 when both sides face an n-gon (or nothing), 0 when only `first` does, 1 when only
  // `second` does, gVemoNoByte when neither does.
  unsigned char ExecTopoSurface_SurfaceSubTypeMain(unsigned long s, unsigned short first,
                                                   unsigned short second) const;

  void ExecGeomEdge();
  void ExecGeomSurface();
  void ExecGeomNonStdSurface();

  const VemoElmObjSrcPrmIO_Object* m_Io;
  VemoElmObjSrcParam_Object* m_Dst;
};
