// VemoSubdivObjConvLimit: replaces the positions of a subdivided level by their Catmull-Clark
// limit positions (computed from the next finer level), then gathers the limit points the patch
// half of the subdivision stage needs: the limit of every cage vertex, three points per cage
// edge, a 3 x 3 grid per quad or sub-quad, three radial points per sub-quad of a non-standard
// face and its centre.
#pragma once

#include "elements/VemoElmObjSrcGen_Object.h"
#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoExport.h"
#include "subdivision/VemoSubdivObjInfo0.h"
#include "subdivision/VemoSubdivObjInfo1.h"
#include "subdivision/VemoSubdivObjSizeRows.h"

// No data members; copying copies nothing.
class ORVALT_SDK_API VemoSubdivObjConvLimit {
 public:
  // ExecMain on both levels of `levels`, then on both of `tmpLevels`.
  void Exec(VemoSubdivObjInfo0_ObjectTwo& levels, VemoSubdivObjInfo0_ObjectTwo& tmpLevels) const;
  // Every vertex of `coarse` gets its limit position, from its vertex point and the ring around
  // it in `fine` (the level made from `coarse` by one step), which is only read.
  void ExecMain(VemoSubdivObjInfo0_Object& coarse, const VemoSubdivObjInfo0_Object& fine) const;
  // The same limits without the finer level: its face, edge and vertex points, the only ones a
  // limit reads, are formed by the rules of the step (the face points into `rows`, the edge
  // points into a row of the call's own, each vertex point by its limit), so the limits are
  // those of ExecMain bit for bit. rows.Vertex is left holding the positions before the limits.
  void ExecNext(VemoSubdivObjInfo0_Object& coarse, VemoSubdivObjPointRows& rows) const;
  // `topo` becomes a copy of the cage topology with CagePos = the cage level's positions and Pos =
  // the limit positions, and `limit` points at it and holds the limit points. Level 2 and the
  // temporary mesh must already hold limit positions.
  void PostProc(const VemoElmObjSrcGen_Object& src, const VemoSubdivObjInfo0_Object& cage,
                const VemoSubdivObjInfo0_Object& level2, const VemoSubdivObjInfo0_Object& tmp,
                VemoTopoN_Object& topo, VemoSubdivObjInfo1_Object& limit) const;
  // PostProc without the copy: `topo` takes the cage level's topology over and the cage's
  // topology is left with topo's former arrays (to be sized again before it is used), so topo
  // and `limit` come out as PostProc makes them, with no copy of the topology written.
  void PostProcTake(const VemoElmObjSrcGen_Object& src, VemoSubdivObjInfo0_Object& cage,
                    const VemoSubdivObjInfo0_Object& level2, const VemoSubdivObjInfo0_Object& tmp,
                    VemoTopoN_Object& topo, VemoSubdivObjInfo1_Object& limit) const;
  // The copy steps alone, into a record already pointing at and sized from the topology.
  void PostProcMain(const VemoElmObjSrcGen_Object& src, const VemoSubdivObjInfo0_Object& cage,
                    const VemoSubdivObjInfo0_Object& level2, const VemoSubdivObjInfo0_Object& tmp,
                    VemoSubdivObjInfo1_Object& limit) const;

 private:
  static void ExecCrease(unsigned long v, unsigned long point, VemoSubdivObjInfo0_Object& coarse,
                         const VemoSubdivObjInfo0_Object& fine);
  static void ExecSmooth(unsigned long v, unsigned long point, VemoSubdivObjInfo0_Object& coarse,
                         const VemoSubdivObjInfo0_Object& fine);
  // The face and vertex points of the level after `coarse` into `rows` (ExecNext forms the
  // vertex points within the limits instead).
  static void MakeNextPoints(const VemoTopoN_Object& coarse, VemoSubdivObjPointRows& rows);

  void CopyVertexPos0(const VemoSubdivObjInfo0_Object& cage,
                      VemoSubdivObjInfo1_Object& limit) const;
  void CopyVertexPos1(const VemoSubdivObjInfo0_Object& level2,
                      VemoSubdivObjInfo1_Object& limit) const;
  void CopyEdgePos(const VemoSubdivObjInfo0_Object& level2, VemoSubdivObjInfo1_Object& limit) const;
  void CopySurfacePosInner(const VemoSubdivObjInfo0_Object& cage,
                           const VemoSubdivObjInfo0_Object& level2,
                           const VemoSubdivObjInfo0_Object& tmp,
                           VemoSubdivObjInfo1_Object& limit) const;
  void CopySurfacePosRadialOrigin(const VemoSubdivObjInfo0_Object& cage,
                                  const VemoSubdivObjInfo0_Object& tmp,
                                  VemoSubdivObjInfo1_Object& limit) const;
  // The two surface steps on the cage's surface part and surface origins given apart, which
  // PostProcTake reads from the topology it took over.
  void CopySurfacePosInner(const VemoTopoN_Surface& cageSurface,
                           const VemoSubdivObjInfo0_Surface& cageOrigin,
                           const VemoSubdivObjInfo0_Object& level2,
                           const VemoSubdivObjInfo0_Object& tmp,
                           VemoSubdivObjInfo1_Object& limit) const;
  void CopySurfacePosRadialOrigin(const VemoTopoN_Surface& cageSurface,
                                  const VemoSubdivObjInfo0_Object& tmp,
                                  VemoSubdivObjInfo1_Object& limit) const;

  // The three grid points that quad q of `level` gives to unit `unit` of its cage face, a being
  // the corner of the quad's parent in the unit.
  static void CopyGrid(const VemoTopoN_Object& level, unsigned long q, unsigned short a,
                       VemoSubdivObjInfo1_SurfaceUnit& unit);
};
