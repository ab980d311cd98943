// VemoParamObjToIO: the stage of OutputPatch; copies a patch source into the patch exchange
// object (positions, edge ends, flags, outer points and frames, corner units, kinds, inner slots
// and internal-curve frames), leaving out what the input stage derives again.
#pragma once

#include "elements/VemoElmObjSrcParam_Object.h"
#include "elements/VemoElmObjSrcPrmIO_Object.h"
#include "foundation/VemoExport.h"

// Holds the two objects it works on and owns neither, so copying copies the two pointers.
class ORVALT_SDK_API VemoParamObjToIO {
 public:
  VemoParamObjToIO() : m_Src(nullptr), m_Io(nullptr) {}
  VemoParamObjToIO(const VemoParamObjToIO&) = default;
  VemoParamObjToIO& operator=(const VemoParamObjToIO&) = default;

  // Resets io and writes it whole from src; src is only read.
  void Exec(const VemoElmObjSrcParam_Object& src, VemoElmObjSrcPrmIO_Object& io);

 private:
  void ExecMain();
  void PreProc0(unsigned long& numVertex, unsigned long& numEdge, unsigned long& numSurface) const;
  // Per edge its kind, smooth flag and open flag (a side without a surface); per surface its
  // kind and corner count.
  void PreProc1(unsigned long numEdge, unsigned char* const edgeType, bool* const isSmooth,
                bool* const isOpenEdge, unsigned long numSurface, unsigned char* const surfaceType,
                unsigned short* const numSurfaceVertex) const;
  void ExecVertex();
  void ExecEdge();
  void ExecSurface();
  void ExecNonStdSurface();

  const VemoElmObjSrcParam_Object* m_Src;
  VemoElmObjSrcPrmIO_Object* m_Io;
};
