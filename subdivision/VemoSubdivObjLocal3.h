// VemoSubdivObjLocal3: the part of level 3 that the temporary meshes are cut from, made from
// level 2 alone, so that no whole level 3 is built: the level-2 quads of the non-standard cage
// faces and every quad that shares a vertex with them, subdivided once. Inside those faces and
// on their borders its points, rings, flags and origins are those of the whole level 3; the
// part is cut open one quad further out, where nothing reads it.
#pragma once

#include "foundation/VemoExport.h"
#include "subdivision/VemoSubdivObjInfo0.h"
#include "subdivision/VemoSubdivObjRecAry.h"
#include "subdivision/VemoSubdivObjSizeRows.h"

// No data members; copying copies nothing.
class ORVALT_SDK_API VemoSubdivObjLocal3 {
 public:
  // Working rows, kept between runs. Deep copies.
  struct Work {
    void Reset() {
      Near2.Reset();
      VertexMap.Reset();
      EdgeMap.Reset();
      SurfaceMap.Reset();
      InRegion.Reset();
      Rows.Reset();
    }

    VemoSubdivObjInfo0_Object Near2;  // the part of level 2
    // Level-2 number to part number, gVemoNoElement outside the part.
    VemoSubdivObjRecAry<unsigned long> VertexMap;
    VemoSubdivObjRecAry<unsigned long> EdgeMap;
    VemoSubdivObjRecAry<unsigned long> SurfaceMap;
    VemoSubdivObjRecAry<bool> InRegion;  // per level-2 vertex: a corner of a non-standard face
    VemoSubdivObjSizeRows Rows;
  };

  // near3 = the part of level 3 (level 2 before its limits); empty without non-standard faces.
  // level2 is a stepped level: all its surfaces are quads, their unit rows back to back.
  void Exec(const VemoSubdivObjInfo0_Object& cage, const VemoSubdivObjInfo0_Object& level2,
            VemoSubdivObjInfo0_Object& near3, Work& work) const;

 private:
  // Numbers the part's quads, vertices and edges in level-2 order; false when it is empty.
  bool Select(const VemoSubdivObjInfo0_Object& cage, const VemoSubdivObjInfo0_Object& level2,
              Work& work) const;
  void Size(const VemoSubdivObjInfo0_Object& level2, unsigned long numVertex, unsigned long numEdge,
            unsigned long numSurface, Work& work) const;
  void Fill(const VemoSubdivObjInfo0_Object& level2, Work& work) const;

  // A part edge is smooth when it is smooth in level 2 and has a part quad on both sides.
  static bool IsSmooth(const VemoSubdivObjInfo0_Object& level2, unsigned long e, const Work& work);
};
