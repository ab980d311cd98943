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
  VemoSubdivObjRecAry<unsigned long> First;          // per coarse face: its first new quad
};

// The face and vertex points of the level after a coarse one, per coarse face and vertex (the
// edge points are formed where they are read, so they take no row). Deep copies.
struct VemoSubdivObjPointRows {
  void Reset() {
    Face.Reset();
    Vertex.Reset();
  }

  VemoSubdivObjRecAry<VemoVec3> Face;
  VemoSubdivObjRecAry<VemoVec3> Vertex;  // the vertex points, then the limits that replace them
};
