// VemoTessCoreInfo0_Surface: the core input surface, what the object side hands the core face
// generators for one surface: its sides sampled at the level with cross vectors and piece frames,
// its parameters, split lines and corner positions. Sized once per tessellation for the largest
// side count and level, and refilled for every surface.
#pragma once

#include <memory>

#include "elements/VemoElmObjCountInfo.h"
#include "elements/VemoElmObjSrcTess_Surface.h"
#include "foundation/VemoExport.h"
#include "foundation/VemoVec3.h"
#include "tessellation/VemoTessCoreInfo0_SurfaceBuf.h"

// Copying is deep (copy constructor, Reset(other), copy assignment): the copy is sized like the
// source and gets every field and row; its pointers lead into its own buffer. Copying a surface
// onto itself does nothing.
class ORVALT_SDK_API VemoTessCoreInfo0_Surface {
 public:
  using NumEdgeTessPntInfo = VemoElmObjCountInfo;
  using NumTessInnerInfo = VemoElmObjCountInfo;
  using MaxEdgeTessPntInfo = VemoElmObjCountInfo;
  using MaxETypeDataInfo = VemoElmObjCountInfo;
  using MaxAxisInfo = VemoElmObjCountInfo;
  using MaxEdgeTessQ1Info = VemoElmObjCountInfo;
  using MaxTessInnerQInfo = VemoElmObjCountInfo;
  using MaxTessInnerCrossInfo = VemoElmObjCountInfo;

  VemoTessCoreInfo0_Surface();
  VemoTessCoreInfo0_Surface(const VemoTessCoreInfo0_Surface& other);
  VemoTessCoreInfo0_Surface& operator=(const VemoTessCoreInfo0_Surface& other);
  ~VemoTessCoreInfo0_Surface();

  // Sizes the record for n sides and level L and aims every pointer into the buffer. NumEdge,
  // SurfaceType and the sub-type count are left to the filler.
  void Reset(unsigned short n, unsigned char L);
  void Reset();
  // Deep copy; does nothing when other is this surface.
  void Reset(const VemoTessCoreInfo0_Surface& other);

  // Sizing rules.
  static unsigned char NumEdgeTessPnt(unsigned char L) { return static_cast<unsigned char>(L - 1); }
  // Sub-type bytes of a surface kind (the field NumSurfaceSubType holds the count in use).
  static unsigned char NumSurfaceSubTypeOf(unsigned char surfaceType);
  static unsigned short NumAxis(unsigned char surfaceType, unsigned short n);
  static unsigned short NumInnerCtlPnt(unsigned char L) { return L == 0 ? 0 : L - 1; }
  static unsigned short MaxParam(unsigned short n);
  static unsigned short NumParam(unsigned char surfaceType, unsigned short n);
  // Level of split line k: levels[0] is the surface's U level (its side-0 level), levels[1] its
  // V level.
  static unsigned char NumTess(unsigned char surfaceType, unsigned short n,
                               const unsigned char* levels, unsigned short k);
  static void NumEdgeTessPntAry(unsigned short n, const unsigned char* levels,
                                NumEdgeTessPntInfo& info);
  static void NumTessInnerAry(unsigned char surfaceType, unsigned short n,
                              const unsigned char* levels, NumTessInnerInfo& info);
  static void MaxEdgeTessPntAry(unsigned short n, unsigned char L, MaxEdgeTessPntInfo& info);
  static void MaxAxisAry(unsigned short n, MaxAxisInfo& info);
  static void MaxETypeDataAry(unsigned short n, MaxETypeDataInfo& info);
  static void MaxEdgeTessQ1Ary(unsigned short n, unsigned char L, MaxEdgeTessQ1Info& info);
  static void MaxTessInnerQAry(unsigned short n, unsigned char L, MaxTessInnerQInfo& info);
  static void MaxTessInnerCrossAry(unsigned char L, MaxTessInnerCrossInfo& info);

  unsigned short NumEdge;
  std::unique_ptr<VemoTessCoreInfo0_SurfaceEdgeOne[]> Edge;  // MaxNumEdge sides
  // MaxParam(MaxNumEdge) records, numbered by the VemoElmObjInfo_SurfaceParam slots.
  std::unique_ptr<VemoElmObjSrcTess_SurfaceParam[]> Param;
  unsigned char SurfaceType;
  unsigned char NumSurfaceSubType;
  unsigned char* SurfaceSubType;                           // into Buf
  VemoTessCoreInfo0_SurfaceTessInner* TessInner;           // into Buf, one per split line
  VemoTessCoreInfo0_SurfaceTessPntCross** TessInnerCross;  // into Buf, two row pointers
  std::unique_ptr<VemoVec3[]> VertexPos;                   // corner k starts side k
  VemoTessCoreInfo0_SurfaceBuf Buf;
  unsigned short MaxNumEdge;
  unsigned char MaxTess;

 private:
  // Points Edge, SurfaceSubType, TessInner and TessInnerCross into Buf.
  void Aim();
};
