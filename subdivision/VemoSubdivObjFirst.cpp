// The Catmull-Clark engine: cage, three steps, temporary mesh and its step.
#include "subdivision/VemoSubdivObjFirst.h"

#include "subdivision/VemoSubdivObjCage.h"
#include "subdivision/VemoSubdivObjStep.h"

// The temporary mesh is cut straight into the first level of its pair and subdivided from
// there, so no level is copied.
void VemoSubdivObjFirst::Exec(const VemoElmObjSrcGen_Object& src, VemoSubdivObjInfo0_Object& cage,
                              VemoSubdivObjInfo0_ObjectTwo& levels,
                              VemoSubdivObjInfo0_ObjectTwo& tmpLevels) const {
  PreProc(src, cage);
  Exec0(cage, levels);
  MakeTmp(cage, levels.Obj[1], tmpLevels.Obj[0]);
  Exec_One(tmpLevels.Obj[0], tmpLevels.Obj[1], 3);
}

void VemoSubdivObjFirst::PreProc(const VemoElmObjSrcGen_Object& src,
                                 VemoSubdivObjInfo0_Object& cage) const {
  VemoSubdivObjCage().Exec(src, cage);
}

// Level 1 is a working level, freed before level 3 is made; levels 2 and 3 are made in place.
void VemoSubdivObjFirst::Exec0(const VemoSubdivObjInfo0_Object& cage,
                               VemoSubdivObjInfo0_ObjectTwo& levels) const {
  {
    VemoSubdivObjInfo0_Object level1;
    Exec_One(cage, level1, 0);
    Exec_One(level1, levels.Obj[0], 1);
  }
  Exec_One(levels.Obj[0], levels.Obj[1], 2);
}

void VemoSubdivObjFirst::Exec_One(const VemoSubdivObjInfo0_Object& coarse,
                                  VemoSubdivObjInfo0_Object& fine, unsigned char step) const {
  VemoSubdivObjStep().Exec(coarse, fine, step);
}

void VemoSubdivObjFirst::MakeTmp(const VemoSubdivObjInfo0_Object& cage,
                                 const VemoSubdivObjInfo0_Object& level3,
                                 VemoSubdivObjInfo0_Object& tmp) const {
  VemoSubdivObjTmp().Exec(cage, level3, tmp);
}

void VemoSubdivObjFirst::Exec1(const VemoSubdivObjInfo0_Object& tmp,
                               VemoSubdivObjInfo0_ObjectTwo& tmpLevels) const {
  if (&tmp != &tmpLevels.Obj[0]) tmpLevels.Obj[0].Reset(tmp);
  Exec_One(tmpLevels.Obj[0], tmpLevels.Obj[1], 3);
}

void VemoSubdivObjFirst::MakeTmpTopoEdge(VemoTopoN_Object& topo) {
  VemoSubdivObjStep::MakeTopoEdge(topo);
}

void VemoSubdivObjFirst::MakeTmpTopoSurface(VemoTopoN_Object& topo) {
  VemoSubdivObjStep::MakeTopoSurface(topo);
}
