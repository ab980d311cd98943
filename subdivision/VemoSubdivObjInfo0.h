// Records of one subdivision level: its topology and, for every vertex, edge and quad, the
// cage element it comes from. The cage level, the subdivided levels and the temporary meshes
// around non-standard faces are all of this kind.
#pragma once

#include "elements/VemoTopoN_Object.h"
#include "foundation/VemoExport.h"
#include "subdivision/VemoSubdivObjRecAry.h"

// Where a vertex comes from: the cage vertex it is the vertex point of, at every level;
// gVemoNoElement for face points and edge points.
class ORVALT_SDK_API VemoSubdivObjInfo0_VertexOne {
 public:
  unsigned long OrgVertexNo;
};

// Where an edge comes from: the cage edge it lies on and its piece number along that edge
// counted from the cage edge's end 0 (the halves of piece s are 2s and 2s + 1); gVemoNoElement
// and gVemoNoShort for an edge inside a face.
class ORVALT_SDK_API VemoSubdivObjInfo0_EdgeOne {
 public:
  unsigned long OrgEdgeNo;
  unsigned short OrgEdgeSubNo;
};

// Where a quad comes from: the cage surface it lies in and, per subdivision step, the corner of
// the parent face whose quad it is (entry 0 from the first step, ..., 3 from the step on the
// temporary mesh; gVemoNoShort for steps not yet made). SubdivType is set on the cage level
// only: 0 standard quad, 1 face with other than four corners, 2 quad beside such a face.
class ORVALT_SDK_API VemoSubdivObjInfo0_SurfaceOne {
 public:
  static constexpr unsigned char NumPath = 4;

  unsigned long OrgSurfaceNo;
  unsigned short PathNo[NumPath];
  unsigned char SubdivType;
};

// Per-element origin records, parallel to the level's vertices, edges and quads. Deep copies.
class ORVALT_SDK_API VemoSubdivObjInfo0_Vertex
    : public VemoSubdivObjRecAry<VemoSubdivObjInfo0_VertexOne> {
 public:
  unsigned long NumVertex() const { return Num(); }
};

class ORVALT_SDK_API VemoSubdivObjInfo0_Edge
    : public VemoSubdivObjRecAry<VemoSubdivObjInfo0_EdgeOne> {
 public:
  unsigned long& NumEdge() { return Num(); }
  unsigned long NumEdge() const { return Num(); }
};

class ORVALT_SDK_API VemoSubdivObjInfo0_Surface
    : public VemoSubdivObjRecAry<VemoSubdivObjInfo0_SurfaceOne> {
 public:
  unsigned long& NumSurface() { return Num(); }
  unsigned long NumSurface() const { return Num(); }
};

// The three origin arrays of a level. Copying is deep; copying onto itself does nothing.
class ORVALT_SDK_API VemoSubdivObjInfo0_Geom {
 public:
  VemoSubdivObjInfo0_Geom() = default;
  VemoSubdivObjInfo0_Geom(const VemoSubdivObjInfo0_Geom& other) = default;
  VemoSubdivObjInfo0_Geom& operator=(const VemoSubdivObjInfo0_Geom& other) {
    Reset(other);
    return *this;
  }
  ~VemoSubdivObjInfo0_Geom() = default;

  void Reset();
  // The three arrays sized to the vertex, edge and surface counts, contents unset.
  void Reset(unsigned long numVertex, unsigned long numEdge, unsigned long numSurface);
  void Reset(const VemoSubdivObjInfo0_Geom& other);

  VemoSubdivObjInfo0_Vertex Vertex;
  VemoSubdivObjInfo0_Edge Edge;
  VemoSubdivObjInfo0_Surface Surface;
};

// One level: its own topology and the origins of its elements. Copying is deep; copying onto
// itself does nothing.
class ORVALT_SDK_API VemoSubdivObjInfo0_Object {
 public:
  VemoSubdivObjInfo0_Object() = default;
  VemoSubdivObjInfo0_Object(const VemoSubdivObjInfo0_Object& other) = default;
  VemoSubdivObjInfo0_Object& operator=(const VemoSubdivObjInfo0_Object& other) {
    Reset(other);
    return *this;
  }
  ~VemoSubdivObjInfo0_Object() = default;

  void Reset();
  // The eleven sizing arguments of VemoTopoN_Object::Reset, in the same order; the topology
  // is sized as that member does (edge records unset), then the origin arrays with the vertex,
  // edge and surface counts.
  void Reset(unsigned long numVertex, const unsigned short* numConnect, const bool* hasCrease,
             unsigned long numCrease, const unsigned short* creaseCounts, unsigned long numEdge,
             unsigned long numSurface, const unsigned short* numUnit, const bool* hasSubType,
             unsigned long numSubTypeRow, const unsigned short* subTypeCounts);
  void Reset(const VemoSubdivObjInfo0_Object& other);

  VemoTopoN_Object Topo;
  VemoSubdivObjInfo0_Geom Geom;
};

// A coarse level (Obj[0]) and the level made from it by one step (Obj[1]). The second is
// released before the first. Copying is deep; copying onto itself does nothing.
class ORVALT_SDK_API VemoSubdivObjInfo0_ObjectTwo {
 public:
  VemoSubdivObjInfo0_ObjectTwo() = default;
  VemoSubdivObjInfo0_ObjectTwo(const VemoSubdivObjInfo0_ObjectTwo& other) = default;
  VemoSubdivObjInfo0_ObjectTwo& operator=(const VemoSubdivObjInfo0_ObjectTwo& other) {
    Reset(other);
    return *this;
  }
  ~VemoSubdivObjInfo0_ObjectTwo() = default;

  void Reset();
  void Reset(const VemoSubdivObjInfo0_ObjectTwo& other);

  VemoSubdivObjInfo0_Object Obj[2];
};
