// Middle curves of the pair surfaces.
#include "subdivision/VemoSubdivObjMakePairEdge.h"

#include "elements/VemoElmObjInfo_Kind.h"
#include "foundation/VemoBezier.h"
#include "subdivision/VemoSubdivObjBezierLine.h"

namespace {

using Kind = VemoElmObjInfo_SurfaceKind;

}  // namespace

void VemoSubdivObjMakePairEdge::Exec(VemoSubdivObjInfo1_Object& info,
                                     VemoSubdivObjTmpMakePatch& samples,
                                     VemoSubdiv2GenObjInfo_Object& net) {
  m_Info = &info;
  m_Sample = &samples;
  m_Gen = &net;
  ExecMain();
}

void VemoSubdivObjMakePairEdge::ExecMain() {
  const VemoTopoN_Surface& surfaces = m_Info->Topo->Surface;
  for (unsigned long s = 0; s < surfaces.NumSurface(); ++s) {
    switch (surfaces[s].SurfaceType) {
      case Kind::PairNPolyU:
        ExecPairU(s);
        break;
      case Kind::PairNPolyV:
        ExecPairV(s);
        break;
      case Kind::PairNPolyUV:
        ExecPairUV(s);
        break;
      default:
        break;
    }
  }
}

void VemoSubdivObjMakePairEdge::ExecPairU(unsigned long s) { ExecPair(s, kMiddle[kMiddleU]); }

void VemoSubdivObjMakePairEdge::ExecPairV(unsigned long s) { ExecPair(s, kMiddle[kMiddleV]); }

void VemoSubdivObjMakePairEdge::ExecPairUV(unsigned long s) {
  ExecPairU(s);
  ExecPairUV_V(s);
}

void VemoSubdivObjMakePairEdge::ExecPairUV_V(unsigned long s) { ExecPair(s, kMiddle[kMiddleUV_V]); }

// The radial line of unit c runs from the centre of side c to the origin; its middle point is
// half way. The end points are not stored: they are the split sides' centres.
void VemoSubdivObjMakePairEdge::ExecPair(unsigned long s, const Middle& middle) {
  const unsigned short first = middle.FirstSide;
  const unsigned short last = static_cast<unsigned short>((first + 2) % 4);
  const VemoSubdivObjInfo1_SurfaceOne& row = m_Info->Geom.Surface[s];
  const VemoVec3 pnt[5] = {GetCenterPnt(s, first), row.Unit[first].Radial->Pos[1], *row.Origin,
                           row.Unit[last].Radial->Pos[1], GetCenterPnt(s, last)};
  const VemoBezier3Line3 curve = VemoSubdivObjBezierLine().Exec(pnt);
  VemoVec3* inner = m_Gen->Geom.Surface[s].Inner;
  inner[middle.P1] = curve[1];
  inner[middle.P2] = curve[2];
}

// The middle entry of the row: k = 4 of eighths on an extended edge (k = 2 of quarters on a
// standard one).
VemoVec3 VemoSubdivObjMakePairEdge::GetCenterPnt(unsigned long s, unsigned short side) const {
  const auto row = m_Sample->EdgePnt4[m_Info->Topo->Surface[s].Unit[side].EdgeNo];
  return row[row.NumV() / 2];
}
