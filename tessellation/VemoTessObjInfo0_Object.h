// VemoTessObjInfo0_Object: the edge-stage record, filled by VemoTessObjMakeEdge and read by the
// vertex and face stages: edge points, tangents and normal lines, corner normals, and the split
// lines of non-standard surfaces.
#pragma once

#include "foundation/VemoExport.h"
#include "tessellation/VemoTessObjInfo0_Edge.h"
#include "tessellation/VemoTessObjInfo0_NonStdSurface.h"
#include "tessellation/VemoTessObjInfo0_Surface.h"

// Copying is deep, part by part (copy constructor, Reset(other), copy assignment); copying an
// object onto itself does nothing.
class ORVALT_SDK_API VemoTessObjInfo0_Object {
 public:
  VemoTessObjInfo0_Object() = default;
  VemoTessObjInfo0_Object(const VemoTessObjInfo0_Object& other) = default;
  VemoTessObjInfo0_Object& operator=(const VemoTessObjInfo0_Object& other);
  ~VemoTessObjInfo0_Object() = default;

  void Reset();
  // The three parts' sizing Resets in the order edge (5 arguments), surface (2), non-standard
  // surface (6).
  void Reset(unsigned long numEdge, const unsigned short* edgePos, const unsigned short* edgeTan,
             const unsigned short* edgeLines, const unsigned short* edgeEntries,
             unsigned long numSurface, const unsigned short* sides, unsigned long numNonStd,
             const unsigned short* axes, const unsigned short* points, const unsigned short* axes2,
             const unsigned short* tanCross, const unsigned short* axes3);
  // Deep copy; does nothing when other is this object.
  void Reset(const VemoTessObjInfo0_Object& other);

  VemoTessObjInfo0_Edge Edge;
  VemoTessObjInfo0_Surface Surface;
  VemoTessObjInfo0_NonStdSurface NonStdSurface;
};
