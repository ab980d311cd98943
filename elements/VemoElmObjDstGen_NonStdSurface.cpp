// Non-standard surface part of the made-parameters object; its rows, sizing, copies and count
// rules are VemoElmObjNonStdSurfaceRows'.
#include "elements/VemoElmObjDstGen_NonStdSurface.h"

#include "elements/VemoElmObjInfo_SlotCount.h"

namespace {

// The kind and corner count of every surface, read from a topology's surface records.
class TopoKinds {
 public:
  // Lets the shared count rules read a surface's kind and corner count by surface number without
  // knowing the topology type; it keeps the pointer and owns nothing, so it must not outlive the
  // topology.
  explicit TopoKinds(const VemoTopoN_Surface* topo) : m_Topo(topo) {}
  unsigned char Type(unsigned long s) const { return (*m_Topo)[s].SurfaceType; }
  unsigned short Corners(unsigned long s) const { return (*m_Topo)[s].NumSurfaceVertex; }

 private:
  const VemoTopoN_Surface* m_Topo;
};

}  // namespace

VemoElmObjDstGen_NonStdSurface::VemoElmObjDstGen_NonStdSurface() = default;

VemoElmObjDstGen_NonStdSurface::VemoElmObjDstGen_NonStdSurface(
    const VemoElmObjDstGen_NonStdSurface& other)
    : m_Rows(other.m_Rows) {}

VemoElmObjDstGen_NonStdSurface& VemoElmObjDstGen_NonStdSurface::operator=(
    const VemoElmObjDstGen_NonStdSurface& other) {
  Reset(other);
  return *this;
}

VemoElmObjDstGen_NonStdSurface::~VemoElmObjDstGen_NonStdSurface() = default;

void VemoElmObjDstGen_NonStdSurface::Reset() { m_Rows.Reset(); }

// Both count lists are built before the rows are allocated, so the rows are sized in a single
// Reset; unlike the edge part, only counts reach the rows and no topology pointer is handed on.
void VemoElmObjDstGen_NonStdSurface::Reset(const VemoTopoN_Surface* topo) {
  NumAxisInfo numAxis;
  NumExtPosInfo numPos;
  NumAxisAry(topo, numAxis);
  NumExtPosAry(topo, numPos);
  m_Rows.Reset(numAxis, numPos);
}

void VemoElmObjDstGen_NonStdSurface::Reset(const VemoElmObjDstGen_NonStdSurface& other) {
  m_Rows.Reset(other.m_Rows);
}

// Depends only on the kind and corner count of one surface, which is why it can be passed as a
// plain function to NumRowAry.
unsigned short VemoElmObjDstGen_NonStdSurface::NumAxis(unsigned char surfaceType,
                                                       unsigned short numSurfaceVertex) {
  return VemoElmObjInfo_SlotCount::NumNonStdAxis(surfaceType, numSurfaceVertex);
}

void VemoElmObjDstGen_NonStdSurface::NumAxisAry(const VemoTopoN_Surface* topo, NumAxisInfo& info) {
  Rows::NumRowAry(topo->NumSurface(), TopoKinds(topo), &NumAxis, info);
}

void VemoElmObjDstGen_NonStdSurface::NumExtPosAry(const VemoTopoN_Surface* topo,
                                                  NumExtPosInfo& info) {
  // Same walk as NumAxisAry, with the extension-position rule taken straight from the slot counts.
  Rows::NumRowAry(topo->NumSurface(), TopoKinds(topo), &VemoElmObjInfo_SlotCount::NumExtPos, info);
}

unsigned long VemoElmObjDstGen_NonStdSurface::NumNonStdSurfaceLocal(const VemoTopoN_Surface* topo) {
  // The rows' counter sees the surfaces only through TopoKinds, the same view the list builders
  // use.
  return Rows::NumNonStd(topo->NumSurface(), TopoKinds(topo));
}
