// VemoElmObjSrcTess_Object: the tessellation source, everything the tessellator reads: the
// topology without cage positions, the made edge frames and surface parameters, the frames and
// positions of the non-standard surfaces, and one level per edge.
#pragma once

#include "elements/VemoElmObjDstGen_Object.h"
#include "elements/VemoElmObjSrcTess_Edge.h"
#include "elements/VemoElmObjSrcTess_NonStdSurface.h"
#include "elements/VemoElmObjSrcTess_Object_Base.h"
#include "elements/VemoElmObjSrcTess_Surface.h"
#include "elements/VemoElmObjSrcTess_Vertex.h"
#include "foundation/VemoExport.h"

// Copying is deep, part by part, with TessFlag (copy constructor, Reset(other), copy
// assignment); copying an object onto itself does nothing.
class ORVALT_SDK_API VemoElmObjSrcTess_Object : public VemoElmObjSrcTess_Object_Base {
 public:
  // Every part empty, TessFlag 1.
  VemoElmObjSrcTess_Object();
  // Conversion from made parameters (see Reset(gen)).
  explicit VemoElmObjSrcTess_Object(const VemoElmObjDstGen_Object& gen);
  VemoElmObjSrcTess_Object(const VemoElmObjSrcTess_Object& other);
  VemoElmObjSrcTess_Object& operator=(const VemoElmObjSrcTess_Object& other);
  // The parts go in reverse order: non-standard, surface, edge, vertex.
  ~VemoElmObjSrcTess_Object() = default;

  // Empties every part; TessFlag 1.
  void Reset();
  // Sizes every part from explicit counts: the vertex part from the first five arguments (as
  // the topology's vertex part), the edge part from the next three, the surface part from
  // numSurface to numParam, and the non-standard part from the surface kinds and corner counts.
  // Every record points at its rows; every surface record takes its kind from surfaceType;
  // TessFlag 1.
  void Reset(unsigned long numVertex, const unsigned short* numConnect, const bool* hasCrease,
             unsigned long numCrease, const unsigned short* creaseCounts, unsigned long numEdge,
             const unsigned short* numOuter, const unsigned short* numAxis,
             unsigned long numSurface, const unsigned short* numUnit, const bool* hasSubType,
             unsigned long numSubTypeRow, const unsigned short* subTypeCounts,
             const unsigned short* numParam, const unsigned char* surfaceType);
  // Conversion from made parameters, part by part (vertices, edges, surfaces from its topology
  // and geometry, the non-standard part from its geometry); every TessLevel 255, TessFlag 1.
  // The object is overwritten whole.
  void Reset(const VemoElmObjDstGen_Object& gen);
  // Deep copy; does nothing when other is this object.
  void Reset(const VemoElmObjSrcTess_Object& other);

  VemoElmObjSrcTess_Vertex Vertex;
  VemoElmObjSrcTess_Edge Edge;
  VemoElmObjSrcTess_Surface Surface;
  VemoElmObjSrcTess_NonStdSurface NonStdSurface;
  // The flag last given to Tessellate; 1 after construction, Reset() and every conversion.
  // Nothing reads it.
  bool TessFlag;
};
