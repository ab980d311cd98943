// VemoTopoN_Object: the mesh topology shared by every stage, its vertex, edge and surface
// parts.
#pragma once

#include "elements/VemoTopoN_Edge.h"
#include "elements/VemoTopoN_Surface.h"
#include "elements/VemoTopoN_Vertex.h"
#include "foundation/VemoExport.h"

// Copying is deep, part by part (copy constructor, Reset(other), copy assignment); copying an
// object onto itself does nothing. Swap exchanges the parts' arrays and copies nothing.
class ORVALT_SDK_API VemoTopoN_Object {
 public:
  VemoTopoN_Object() = default;
  VemoTopoN_Object(const VemoTopoN_Object& other);
  VemoTopoN_Object& operator=(const VemoTopoN_Object& other);
  ~VemoTopoN_Object() = default;

  void Reset();
  // The vertex part's sizing from the first five arguments, the edge part's from numEdge and
  // the surface part's from the last five.
  void Reset(unsigned long numVertex, const unsigned short* numConnect, const bool* hasCrease,
             unsigned long numCrease, const unsigned short* creaseCounts, unsigned long numEdge,
             unsigned long numSurface, const unsigned short* numUnit, const bool* hasSubType,
             unsigned long numSubTypeRow, const unsigned short* subTypeCounts);
  // Deep copy, vertex part first; does nothing when other is this object.
  void Reset(const VemoTopoN_Object& other);
  // Exchanges the three parts of the two objects, without a copy.
  void Swap(VemoTopoN_Object& other) noexcept;

  VemoTopoN_Vertex Vertex;
  VemoTopoN_Edge Edge;
  VemoTopoN_Surface Surface;
};
