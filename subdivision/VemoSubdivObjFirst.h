// VemoSubdivObjFirst: the Catmull-Clark engine of the subdivision stage. From the generation
// source it builds the cage level, subdivides it three times (keeping levels 2 and 3), cuts the
// temporary mesh around every non-standard face out of level 3 and subdivides that once more.
#pragma once

#include "elements/VemoElmObjSrcGen_Object.h"
#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoExport.h"
#include "subdivision/VemoSubdivObjInfo0.h"
#include "subdivision/VemoSubdivObjTmp.h"

// No data members; copying copies nothing. Each member below can also be run on its own, in
// the order Exec runs them. Exec builds every level whole; the driver (VemoSubdivObjMain) takes
// the same limit points from levels 1 and 2 and the part of level 3 around the non-standard
// faces alone (VemoSubdivObjLocal3, VemoSubdivObjConvLimit::ExecNext).
class ORVALT_SDK_API VemoSubdivObjFirst {
 public:
  using TmpMap = VemoSubdivObjTmp::TmpMap;
  using TmpRevMap = VemoSubdivObjTmp::TmpRevMap;

  // The cage level into `cage`, levels 2 and 3 into `levels`, the temporary mesh and its
  // subdivision into `tmpLevels`.
  void Exec(const VemoElmObjSrcGen_Object& src, VemoSubdivObjInfo0_Object& cage,
            VemoSubdivObjInfo0_ObjectTwo& levels, VemoSubdivObjInfo0_ObjectTwo& tmpLevels) const;

  // Cage preparation and classification (VemoSubdivObjCage).
  void PreProc(const VemoElmObjSrcGen_Object& src, VemoSubdivObjInfo0_Object& cage) const;
  // Steps 0, 1, 2 from the cage: level 2 into levels.Obj[0], level 3 into levels.Obj[1].
  void Exec0(const VemoSubdivObjInfo0_Object& cage, VemoSubdivObjInfo0_ObjectTwo& levels) const;
  // One step from `coarse` into `fine` (VemoSubdivObjStep).
  void Exec_One(const VemoSubdivObjInfo0_Object& coarse, VemoSubdivObjInfo0_Object& fine,
                unsigned char step) const;
  // The temporary mesh of the cage's non-standard faces, cut out of level 3 (VemoSubdivObjTmp).
  void MakeTmp(const VemoSubdivObjInfo0_Object& cage, const VemoSubdivObjInfo0_Object& level3,
               VemoSubdivObjInfo0_Object& tmp) const;
  // The temporary mesh into tmpLevels.Obj[0] and its subdivision (step 3) into Obj[1].
  void Exec1(const VemoSubdivObjInfo0_Object& tmp, VemoSubdivObjInfo0_ObjectTwo& tmpLevels) const;

  // Edge sides and corner units derived from the connection rings.
  static void MakeTmpTopoEdge(VemoTopoN_Object& topo);
  static void MakeTmpTopoSurface(VemoTopoN_Object& topo);
};
