// Edge-stage record: sizing and copying delegate to the three parts.
#include "tessellation/VemoTessObjInfo0_Object.h"

// Assignment goes through Reset(other), so assigning an object to itself does nothing and any
// other source is copied deeply, one part at a time.
VemoTessObjInfo0_Object& VemoTessObjInfo0_Object::operator=(const VemoTessObjInfo0_Object& other) {
  Reset(other);
  return *this;
}

// Each part frees its own storage, in the order edge, surface, then non-standard surface.
void VemoTessObjInfo0_Object::Reset() {
  Edge.Reset();
  Surface.Reset();
  NonStdSurface.Reset();
}

void VemoTessObjInfo0_Object::Reset(unsigned long numEdge, const unsigned short* edgePos,
                                    const unsigned short* edgeTan, const unsigned short* edgeLines,
                                    const unsigned short* edgeEntries, unsigned long numSurface,
                                    const unsigned short* sides, unsigned long numNonStd,
                                    const unsigned short* axes, const unsigned short* points,
                                    const unsigned short* axes2, const unsigned short* tanCross,
                                    const unsigned short* axes3) {
  // The parts are sized one after another with no catch here. If the surface part throws, it
  // empties itself and rethrows, and the edge part keeps the layout it was just given.
  Edge.Reset(numEdge, edgePos, edgeTan, edgeLines, edgeEntries);
  Surface.Reset(numSurface, sides);
  NonStdSurface.Reset(numNonStd, axes, points, axes2, tanCross, axes3);
}

void VemoTessObjInfo0_Object::Reset(const VemoTessObjInfo0_Object& other) {
  // The parts make this check too; returning early skips all three copies.
  if (&other == this) return;
  Edge.Reset(other.Edge);
  Surface.Reset(other.Surface);
  NonStdSurface.Reset(other.NonStdSurface);
}
