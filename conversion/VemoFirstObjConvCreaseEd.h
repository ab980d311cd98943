// VemoFirstObjConvCreaseEd: the first conversion, from the client's indexed face set with
// crease pairs to the generation source: validation, the four cleaning stages and the topology.
#pragma once

#include "elements/VemoElmObjSrcGen_Object.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object.h"
#include "foundation/VemoExport.h"

// Holds nothing; copying is harmless.
class ORVALT_SDK_API VemoFirstObjConvCreaseEd {
 public:
  // Reads src and resets dst, writing it whole. A corner that repeats the vertex of the corner
  // before it is dropped (a b c c is the triangle a b c), and a face left with fewer than three
  // distinct vertices (a a a a, a a b b, a b a b) is left out. A mesh that fails the input
  // check (a face with more than 25 corners once those are dropped, a corner naming no vertex, a
  // vertex with more than 65,534 corners) gives an empty dst, and so does a mesh with no face
  // left or a non-finite coordinate at a vertex that a kept face uses. Otherwise, in order:
  // those faces, unused vertices and those corners are dropped and other repeated corners of a
  // face get copies, then fold vertices, non-manifold edges and non-manifold vertices are split,
  // copies numbered after the vertices in this order, and the topology is built. A stage that
  // changes nothing leaves the face set as it was, so the next stage reads it directly. Every
  // temporary is freed when the stage after it has read it, and on every exit.
  void Exec(const VemoElmObjSrcIdxFaceSet_Object& src, VemoElmObjSrcGen_Object& dst);

 private:
  class TmpFaceSet;
};
