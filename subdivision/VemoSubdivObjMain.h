// VemoSubdivObjMain: the subdivision driver. From the generation source it builds the patch
// network in two halves: subdivision (cage, Catmull-Clark rounds, limit points) and patch
// (edge control points, edge samples, inner control data, final topology).
#pragma once

#include "elements/VemoElmObjSrcGen_Object.h"
#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoExport.h"
#include "subdivision/VemoSubdiv2GenObjInfo.h"
#include "subdivision/VemoSubdivObjInfo1.h"
#include "subdivision/VemoSubdivObjTmpMakePatch.h"
#include "subdivision/VemoSubdivObjWork.h"

// No data members; copying copies nothing. Needs the Bernstein tables (gVemoTessUtil).
// Everything it makes on the way lives in a VemoSubdivObjWork: the caller's, or one of its own.
class ORVALT_SDK_API VemoSubdivObjMain {
 public:
  using TmpMakePatch = VemoSubdivObjTmpMakePatch;

  // a, b and net are overwritten whole (their arrays are kept where the new sizes fit). On
  // return net points at b and holds the outer control points of every edge and the inner
  // slots of every surface; a holds the cage topology with the final positions and smooth
  // flags (crease rows of the cage level); b is a rebuilt with crease rows that follow the
  // final flags. `work` is the working memory; a caller that keeps it between runs makes the
  // repeated runs take no fresh memory.
  void Exec(const VemoElmObjSrcGen_Object& src, VemoTopoN_Object& a, VemoTopoN_Object& b,
            VemoSubdiv2GenObjInfo_Object& net, VemoSubdivObjWork& work) const;
  // The same with working memory of its own, freed on return.
  void Exec(const VemoElmObjSrcGen_Object& src, VemoTopoN_Object& a, VemoTopoN_Object& b,
            VemoSubdiv2GenObjInfo_Object& net) const;

 private:
  friend struct VemoSubdivObjMainTestAccess;

  // a = the cage topology with limit positions; info = the limit points, pointing at a. Only
  // levels 1 and 2 are made whole: the temporary mesh is cut from the part of level 3 around
  // the non-standard faces, and the limits of level 2 and of the temporary mesh form the points
  // of the next level they read on the fly.
  void MakeSubdiv(const VemoElmObjSrcGen_Object& src, VemoTopoN_Object& a,
                  VemoSubdivObjInfo1_Object& info, VemoSubdivObjWork& work) const;
  void MakeSubdiv(const VemoElmObjSrcGen_Object& src, VemoTopoN_Object& a,
                  VemoSubdivObjInfo1_Object& info) const;
  void MakePatch(VemoTopoN_Object& a, VemoTopoN_Object& b, VemoSubdivObjInfo1_Object& info,
                 VemoSubdiv2GenObjInfo_Object& net, VemoSubdivObjWork& work) const;

  // Points per edge of the two sample rows: 3 and 2 for a standard edge, 7 and 5 otherwise.
  void TmpMakePatchParam(const VemoSubdiv2GenObjInfo_Object& net, unsigned short* const numPnt4,
                         unsigned short* const numPnt3) const;
  // The samples of every edge's whole cubic at k/4 (k/8) and k/3 (k/6).
  void GenTmpMakePatch(TmpMakePatch& samples, const VemoSubdiv2GenObjInfo_Object& net) const;

  // b = the rebuild of source's topology; target points at b, is sized from it and takes the
  // geometry of source.
  // and is moved from the run's local coordinates back into the client's.
  void Correct(const VemoSubdiv2GenObjInfo_Object& source, VemoTopoN_Object& b,
               const VemoVec3& origin, VemoSubdiv2GenObjInfo_Object& target) const;

  // The edges and surfaces whose limit curves are single cubics, from the cage level.
  static void MarkCubic(const VemoTopoN_Object& cage, VemoSubdivObjInfo1_Object& info);
  // The point the run works relative to (see VemoSubdivObjWork::Origin).
  static VemoVec3 LocalOrigin(const VemoElmObjSrcGen_Object& src);
  // Vertex positions and cage positions moved by `by`: into the run's local coordinates (by the
  // negated origin) and back out of them.
  static void MoveBy(const VemoVec3& by, VemoTopoN_Object& topo);
  // Every point of the network back into the client's coordinates.
  static void ToClient(const VemoVec3& origin, VemoSubdiv2GenObjInfo_Object& net);
  void CopyGeom(const VemoSubdiv2GenObjInfo_Object& source,
                VemoSubdiv2GenObjInfo_Object& target) const;
  void CopyGeom_Edge(const VemoSubdiv2GenObjInfo_Object& source,
                     VemoSubdiv2GenObjInfo_Object& target) const;
  void CopyGeom_Surface(const VemoSubdiv2GenObjInfo_Object& source,
                        VemoSubdiv2GenObjInfo_Object& target) const;
};
