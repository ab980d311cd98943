// VemoSubdivObjCage: turns the generation source into the cage level, the first level of the
// subdivision: a copy of its topology with every crease and open edge non-smooth, crease rows
// that list exactly those connections, and the classification the later stages read (the
// subdivision type of every face, surface kinds and pair sub-types, edge kinds).
#pragma once

#include "elements/VemoElmObjSideRule.h"
#include "elements/VemoElmObjSrcGen_Object.h"
#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoExport.h"
#include "subdivision/VemoSubdivObjInfo0.h"

// No data members; copying copies nothing.
class ORVALT_SDK_API VemoSubdivObjCage {
 public:
  void Exec(const VemoElmObjSrcGen_Object& src, VemoSubdivObjInfo0_Object& cage) const;

  // The face across side `side` of surface s (the surface on the other side of that corner's
  // edge), gVemoNoElement for none.
  static unsigned long FaceAcross(const VemoTopoN_Object& topo, unsigned long s,
                                  unsigned short side);

 private:
  void MarkNonSmooth(const VemoElmObjSrcGen_Object& src, bool* nonSmooth) const;
  void Size(const VemoElmObjSrcGen_Object& src, const bool* nonSmooth,
            VemoSubdivObjInfo0_Object& cage) const;
  void PreProcTopo0_Edge(const VemoElmObjSrcGen_Object& src, const bool* nonSmooth,
                         VemoSubdivObjInfo0_Object& cage) const;
  void PreProcTopo0_Vertex(const VemoElmObjSrcGen_Object& src,
                           VemoSubdivObjInfo0_Object& cage) const;
  void PreProcTopo0_Surface(const VemoElmObjSrcGen_Object& src,
                            VemoSubdivObjInfo0_Object& cage) const;
  void PreProcGeom(VemoSubdivObjInfo0_Object& cage) const;
  void PreProcTopo1_Surface0(VemoSubdivObjInfo0_Object& cage) const;
  void PreProcTopo1_Surface1(VemoSubdivObjInfo0_Object& cage) const;
  void PreProcTopo1_Edge(VemoSubdivObjInfo0_Object& cage) const;

  // The pair kind of a quad from the corner counts of the faces across its sides: PairNPolyU
  // for n-gons across sides 0 or 2 only, PairNPolyV across 1 or 3 only, PairNPolyUV across both
  // directions; gVemoNoByte when no n-gon lies across.
  static unsigned char PairKind(const VemoTopoN_Object& topo, unsigned long s);
  // The sub-type byte of one direction: 2 when both sides face an n-gon or nothing, 0 only the
  // first, 1 only the second, gVemoNoByte neither.
  static unsigned char PreProcTopo1_Surface1Main(const VemoTopoN_Object& topo, unsigned long s,
                                                 unsigned short first, unsigned short second);

  // The two sides whose faces across decide one split direction's sub-type byte.
  struct SplitSides {
    unsigned short First;
    unsigned short Second;
  };
  static constexpr unsigned char kNumKind = VemoElmObjSideRule::kNumKind;
  static constexpr SplitSides kSplitU = {0, 2};
  static constexpr SplitSides kSplitV = {3, 1};
  // Sub-type bytes of each surface kind, one per split direction: none for Standard and
  // NPolygon, U for PairNPolyU, V for PairNPolyV, U then V for PairNPolyUV.
  static constexpr unsigned char kNumSplit[kNumKind] = {0, 0, 1, 1, 2};
  static constexpr SplitSides kSplit[kNumKind][2] = {
      {}, {}, {kSplitU, {}}, {kSplitV, {}}, {kSplitU, kSplitV}};
  // Sub-type bytes of a kind; none for an unknown kind (gVemoNoByte: a quad with no pair kind).
  static constexpr unsigned char NumSplit(unsigned char kind) {
    return kind < kNumKind ? kNumSplit[kind] : 0;
  }
  // Whether a surface of kind `kind` splits its side `side`: every side of an n-gon, the split
  // sides of a pair kind (those with split slots in the side rule), none of a standard quad.
  static bool SplitsSide(unsigned char kind, unsigned short side);
};
