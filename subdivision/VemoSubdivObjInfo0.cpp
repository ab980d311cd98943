// Records of one subdivision level: sizing and deep copies.
#include "subdivision/VemoSubdivObjInfo0.h"

// Clears all three origin arrays together, so a cleared level never keeps vertex records while its
// edge or quad records are gone.
void VemoSubdivObjInfo0_Geom::Reset() {
  Vertex.Reset();
  Edge.Reset();
  Surface.Reset();
}

void VemoSubdivObjInfo0_Geom::Reset(unsigned long numVertex, unsigned long numEdge,
                                    unsigned long numSurface) {
  // Each array is sized on its own, so the caller must pass the same counts the topology was sized
  // with for the arrays to stay parallel to it.
  Vertex.Reset(numVertex);
  Edge.Reset(numEdge);
  Surface.Reset(numSurface);
}

void VemoSubdivObjInfo0_Geom::Reset(const VemoSubdivObjInfo0_Geom& other) {
  // Without this return, each array's Reset would be handed itself as its own source.
  if (&other == this) return;
  Vertex.Reset(other.Vertex);
  Edge.Reset(other.Edge);
  Surface.Reset(other.Surface);
}

void VemoSubdivObjInfo0_Object::Reset() {
  Geom.Reset();
  Topo.Reset();
}

void VemoSubdivObjInfo0_Object::Reset(unsigned long numVertex, const unsigned short* numConnect,
                                      const bool* hasCrease, unsigned long numCrease,
                                      const unsigned short* creaseCounts, unsigned long numEdge,
                                      unsigned long numSurface, const unsigned short* numUnit,
                                      const bool* hasSubType, unsigned long numSubTypeRow,
                                      const unsigned short* subTypeCounts) {
  // The topology is sized first; the origin arrays then take the same vertex, edge and surface
  // counts, so their records stay parallel to the topology's elements.
  Topo.Reset(numVertex, numConnect, hasCrease, numCrease, creaseCounts, numEdge, numSurface,
             numUnit, hasSubType, numSubTypeRow, subTypeCounts);
  Geom.Reset(numVertex, numEdge, numSurface);
}

void VemoSubdivObjInfo0_Object::Reset(const VemoSubdivObjInfo0_Object& other) {
  if (&other == this) return;
  Topo.Reset(other.Topo);
  Geom.Reset(other.Geom);
}

void VemoSubdivObjInfo0_ObjectTwo::Reset() {
  // The fine level is cleared before the coarse one it was stepped from.
  Obj[1].Reset();
  Obj[0].Reset();
}

void VemoSubdivObjInfo0_ObjectTwo::Reset(const VemoSubdivObjInfo0_ObjectTwo& other) {
  if (&other == this) return;
  // Copied coarse first, then fine, the order in which the pair is made.
  Obj[0].Reset(other.Obj[0]);
  Obj[1].Reset(other.Obj[1]);
}
