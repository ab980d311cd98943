// VemoSubdivObjTmp: cuts the temporary mesh out of level 3: one separate open region per
// non-standard cage face (an n-gon or a quad beside one), its border held as a crease, so that
// the limit points inside such a face depend only on the level-3 points inside it and on its
// border.
#pragma once

#include "foundation/VemoExport.h"
#include "subdivision/VemoSubdivObjInfo0.h"
#include "subdivision/VemoSubdivObjSizeRows.h"

// No data members; copying copies nothing.
//
// Each region is a contiguous block, regions in cage face order. For a face of n corners
// (n = 4 for a pair): 20n + 1 vertices (the 8n border vertices in walk order, then the 12n + 1
// inner ones in level-3 order), 36n edges (the 8n border edges in walk order, then the inner
// edges as first met in the rings of the inner vertices) and 16n quads (as first met there).
class ORVALT_SDK_API VemoSubdivObjTmp {
 public:
  // Temporary number to level-3 number. Owns its arrays; not copyable.
  class ORVALT_SDK_API TmpMap {
   public:
    TmpMap(unsigned long numVertex, unsigned long numEdge, unsigned long numSurface);
    TmpMap(const TmpMap&) = delete;
    TmpMap& operator=(const TmpMap&) = delete;
    ~TmpMap();

    unsigned long* Vertex;
    unsigned long* Edge;
    unsigned long* Surface;
    unsigned long NumVertex;
    unsigned long NumEdge;
    unsigned long NumSurface;
  };

  // Level-3 number to temporary number, gVemoNoElement where there is none (border edges are
  // not entered). Owns its arrays; not copyable.
  class ORVALT_SDK_API TmpRevMap {
   public:
    TmpRevMap(unsigned long numEdge, unsigned long numSurface);
    TmpRevMap(const TmpRevMap&) = delete;
    TmpRevMap& operator=(const TmpRevMap&) = delete;
    ~TmpRevMap();

    unsigned long* Edge;
    unsigned long* Surface;
    unsigned long NumEdge;
    unsigned long NumSurface;
  };

  // Fills `tmp` from the cage level and level 3 (or its part around the non-standard faces), as
  // the step makes it: no edge joins a vertex to itself, and each edge side is the one its
  // connection makes. `rows` is scratch for the sizing.
  void Exec(const VemoSubdivObjInfo0_Object& cage, const VemoSubdivObjInfo0_Object& level3,
            VemoSubdivObjInfo0_Object& tmp, VemoSubdivObjSizeRows& rows) const;
  // The same with scratch rows of its own.
  void Exec(const VemoSubdivObjInfo0_Object& cage, const VemoSubdivObjInfo0_Object& level3,
            VemoSubdivObjInfo0_Object& tmp) const;

 private:
  struct Region;
  struct Layout;
  struct CutMap;
  // What every member of the cut reads and writes: the cage level and level 3 (read), the
  // regions and both maps (filled by the border and inner passes, read by the later members)
  // and the mesh being filled.
  struct Context;

  // Block positions of the regions, in cage face order, and the totals.
  static Layout MakeRegions(const VemoSubdivObjInfo0_Object& cage);
  void Tmp_Param1Border(Context& ctx) const;
  void Tmp_Param1Inner(Context& ctx) const;
  void Size(Context& ctx) const;
  void MakeTmpTopoVertex(Context& ctx) const;
  void MakeTmpEtcVertex(Context& ctx) const;
  void MakeTmpEtcEdge(Context& ctx) const;
  void MakeTmpGeomSurface(Context& ctx) const;

  static void WalkBorder(const VemoTopoN_Object& level3, unsigned long start, unsigned short slot,
                         const Region& region, CutMap& map);
  // The same walk into a TmpMap.
  static void WalkBorder(const VemoTopoN_Object& level3, unsigned long start, unsigned short slot,
                         const Region& region, TmpMap& map);
};
