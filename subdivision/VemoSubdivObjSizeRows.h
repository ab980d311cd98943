// VemoSubdivObjSizeRows and VemoSubdivObjPointRows: the scratch rows of the subdivision stages
// (the per-element counts and flags from which a level is sized, and the points of a next level
// formed on the fly), kept between runs so that a level of the same shape takes no fresh memory.
#pragma once

#include "foundation/VemoVec3.h"
#include "subdivision/VemoSubdivObjRecAry.h"

// Plain scratch rows; their contents matter only while one level is sized. Deep copies.
struct VemoSubdivObjSizeRows {
  void Reset() {
    NumConnect.Reset();
    HasCrease.Reset();
    CreaseCounts.Reset();
    NumUnit.Reset();
    HasSubType.Reset();
    First.Reset();
  }

  VemoSubdivObjRecAry<unsigned short> NumConnect;    // per vertex
  VemoSubdivObjRecAry<bool> HasCrease;               // per vertex
  VemoSubdivObjRecAry<unsigned short> CreaseCounts;  // per crease vertex
  VemoSubdivObjRecAry<unsigned short> NumUnit;       // per surface
  VemoSubdivObjRecAry<bool> HasSubType;              // per surface
  VemoSubdivObjRecAry<unsigned long> First;  // per coarse face: its first new quad, then the count
};

// The face points of the level after a coarse one, per coarse face, and a row per coarse vertex
// (the edge points live only inside the call that reads them, so they take no row here). Deep
// copies.
struct VemoSubdivObjPointRows {
  void Reset() {
    Face.Reset();
    Vertex.Reset();
  }

  VemoSubdivObjRecAry<VemoVec3> Face;
  // MakeNextPoints leaves the vertex points here; ExecNext the positions the limits replace (each
  // vertex point is formed inside its limit and kept nowhere).
  VemoSubdivObjRecAry<VemoVec3> Vertex;
};
