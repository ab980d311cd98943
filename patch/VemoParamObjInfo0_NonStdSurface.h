// VemoParamObjInfo0_NonStdSurface: the parameter maker's scratch Qz cubics of the internal
// curves of the non-standard surfaces, one row per surface of a kind other than Standard (in
// surface order) holding each curve's cubic as seen from both of its sides.
#pragma once

#include "elements/VemoElmObjCountInfo.h"
#include "elements/VemoElmObjKeepAry.h"
#include "elements/VemoTopoN_Surface.h"
#include "foundation/VemoBezier.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoJagAry.h"

// One non-standard surface's row. Plain record: the pointer points into the owning part's rows.
class ORVALT_SDK_API VemoParamObjInfo0_NonStdSurfaceOne {
 public:
  // The row's first cubic, numbered as VemoElmObjInfo_NonStdSurfaceQzTmp; every cubic runs in
  // its internal curve's own direction.
  VemoBezier3* Qz;
  unsigned short NumQz;
};

// Owns the rows and the row table. Copying is deep (copy constructor, Reset(other), copy
// assignment): the copy's records point into the copy's own rows. Copying a part onto itself
// does nothing.
// Sizing keeps the rows and records it holds where the new layout fits (VemoElmObjKeep), so
// an object sized again for the same mesh allocates nothing; Reset() frees them all.
class ORVALT_SDK_API VemoParamObjInfo0_NonStdSurface {
 public:
  using NumQzInfo = VemoElmObjCountInfo;

  VemoParamObjInfo0_NonStdSurface();
  VemoParamObjInfo0_NonStdSurface(const VemoParamObjInfo0_NonStdSurface& other);
  VemoParamObjInfo0_NonStdSurface& operator=(const VemoParamObjInfo0_NonStdSurface& other);
  ~VemoParamObjInfo0_NonStdSurface();

  // r is the running number of the non-standard surface, not its surface number.
  VemoParamObjInfo0_NonStdSurfaceOne& operator[](unsigned long r) { return m_NonStdSurface[r]; }
  const VemoParamObjInfo0_NonStdSurfaceOne& operator[](unsigned long r) const {
    return m_NonStdSurface[r];
  }
  unsigned long& NumNonStdSurface() { return m_NumNonStdSurface; }
  unsigned long NumNonStdSurface() const { return m_NumNonStdSurface; }
  // Row r belongs to non-standard surface r.
  const VemoJagAry<VemoBezier3>& QzAry() const { return m_QzAry; }

  // Frees everything; count 0.
  void Reset();
  // One row per non-standard surface of the topology part, NumQz cubics long, every cubic zero.
  void Reset(const VemoTopoN_Surface* topo);
  // Deep copy; does nothing when other is this part.
  void Reset(const VemoParamObjInfo0_NonStdSurface& other);

  // Number of surfaces whose kind is not Standard.
  static unsigned long NumNonStd(const VemoTopoN_Surface* topo);
  // Cubics of a non-standard row from the surface kind and corner count n: 2n (NPolygon), 2
  // (PairNPolyU, PairNPolyV), 4 (PairNPolyUV); gVemoNoShort for Standard and unknown kinds.
  static unsigned short NumQz(unsigned char surfaceType, unsigned short n);
  // One NumQz per non-standard surface, in surface order, Standard surfaces skipped.
  static void NumQzAry(const VemoTopoN_Surface* topo, NumQzInfo& info);

 private:
  // One table entry per row, pointing into it and holding its length.
  void Aim();

  VemoJagAry<VemoBezier3> m_QzAry;
  VemoElmObjKeepAry<VemoParamObjInfo0_NonStdSurfaceOne> m_NonStdSurface;
  unsigned long m_NumNonStdSurface;
};
