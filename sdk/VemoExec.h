// VemoExec: the pipeline driver, the client's one entry to processing; each operation takes
// client handles and runs the stages on the element objects behind them.
#pragma once

#include "elements/VemoElmObjDstIdxFaceShare_Object_IF.h"
#include "elements/VemoElmObjDstTess_Object_IF.h"
#include "elements/VemoElmObjSrcGen_Object_IF.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_IF.h"
#include "elements/VemoElmObjSrcParam_Object_IF.h"
#include "elements/VemoElmObjSrcPrmIO_Object_IF.h"
#include "elements/VemoElmObjSrcTess_Object_IF.h"
#include "foundation/VemoExport.h"

class VemoExec_Impl;

// Owns one implementation object, and with it the driver's workspace: the intermediate objects
// of the operations (topologies, patch network, patch source, made parameters, tessellation
// source, tessellation records), kept between calls so that repeated calls on inputs of the
// same layout reuse their arrays instead of making new ones; all of it is freed by the
// destructor. No result depends on what the workspace holds. A copy gets an implementation
// object with an empty workspace of its own, and assignment keeps each driver's own (nothing
// is copied): no two drivers ever share or free one implementation object or workspace.
class ORVALT_SDK_API VemoExec {
 public:
  VemoExec();
  VemoExec(const VemoExec& other);
  VemoExec& operator=(const VemoExec& other);
  ~VemoExec();

  // The input mesh behind src into the generation source behind dst: unused vertices dropped,
  // fold vertices, non-manifold edges and non-manifold vertices split, and the topology with
  // crease flags built. A corner that repeats the vertex of the corner before it is dropped (a
  // quad a b c c is the triangle a b c); another repeated corner gets a copy of its vertex. A
  // face that names fewer than three distinct vertices (a a a a, a a b b, a b a b) is left out,
  // and a vertex that only such faces use is unused; an unused vertex is dropped whatever its
  // coordinates. dst is reset and written whole; invalid input (a face with more than 25 corners
  // once those are dropped, a corner naming no vertex, a vertex with more than 65,534 corners, a
  // coordinate that is not finite at a vertex that a kept face uses) or a mesh with no face left
  // leaves it empty. src is only read.
  void Input(const VemoElmObjSrcIdxFaceSet_Object_IF& src, VemoElmObjSrcGen_Object_IF& dst);

  // The tessellated result behind src into the shared-vertex triangle mesh behind dst, which is
  // reset and written whole: one vertex per normal of src (a crease point or a vertex with
  // several smooth fans gives several vertices at one place), every face a triangle. With
  // isNextVertex dst also gets the IsNextVertex table. src is only read; it needs no
  // VemoSDK_Enable.
  void Output_DstShare(const VemoElmObjDstTess_Object_IF& src, bool isNextVertex,
                       VemoElmObjDstIdxFaceShare_Object_IF& dst);

  // The generation source behind src into the patch source behind dst: subdivision into a patch
  // network, then the projection-plane frames of its edges. dst is reset and written whole; it
  // is left empty while no VemoSDK_Enable lives (the Bernstein tables are missing). src is only
  // read.
  void Generate(const VemoElmObjSrcGen_Object_IF& src, VemoElmObjSrcParam_Object_IF& dst);

  // The patch source behind src into the tessellation source behind dst: the patch parameters
  // (cross-boundary functions and Q frames of every patch side), every TessLevel 255 and
  // TessFlag 1. dst is reset and written whole; it is left empty while no VemoSDK_Enable lives.
  // src is only read.
  void MakeParam(const VemoElmObjSrcParam_Object_IF& src, VemoElmObjSrcTess_Object_IF& dst);
  // Generate then MakeParam, from the generation source behind src into the tessellation source
  // behind dst, with the workspace's patch source between them; the same result as the two
  // calls.
  void Gen_MkPrm(const VemoElmObjSrcGen_Object_IF& src, VemoElmObjSrcTess_Object_IF& dst);

  // The patch source behind src into the exchange object behind dst, which is reset and written
  // whole. src is only read.
  void OutputPatch(const VemoElmObjSrcParam_Object_IF& src, VemoElmObjSrcPrmIO_Object_IF& dst);
  // The exchange object behind src back into the patch source behind dst, which is reset and
  // written whole, or left empty when src does not describe a consistent patch network (a number
  // out of range, a vertex count above the records held, a row whose length disagrees with its
  // kind or flags, a vertex that no edge uses, a broken vertex ring, an open flag that disagrees
  // with the corners, a smooth open edge, an edge kind that disagrees with its sides, a frame
  // whose EnableAxis disagrees with the edge's state, a pair surface without an n-gon across a
  // split side). src is only read.
  void InputPatch(const VemoElmObjSrcPrmIO_Object_IF& src, VemoElmObjSrcParam_Object_IF& dst);

  // The tessellation source behind src at the given levels (one per edge of src) into the
  // tessellated result behind dst, which is reset and written whole. src keeps the levels as
  // given and the flag; the stages clamp every level into 1..64 and give every set of edges that
  // must share a level (opposite sides of a four-sided patch, all sides of an n-gon) the largest
  // level in it. dst is left empty, and src untouched, while no VemoSDK_Enable lives or when
  // levels is null for a source with edges.
  void Tessellate(VemoElmObjSrcTess_Object_IF& src, unsigned char* const levels, bool flag,
                  VemoElmObjDstTess_Object_IF& dst);
  // Gen_MkPrm into the workspace's tessellation source, then Tessellate on it: the generation
  // source behind src at the given levels (one per edge of src, which the later objects keep in
  // the same order) into the tessellated result behind dst, reset and written whole. dst is left
  // empty while no VemoSDK_Enable lives or when levels is null for a source with edges. src is
  // only read.
  void Gen_MkPrm_Tess(const VemoElmObjSrcGen_Object_IF& src, unsigned char* const levels, bool flag,
                      VemoElmObjDstTess_Object_IF& dst);

 private:
  VemoExec_Impl* m_Impl;
};
