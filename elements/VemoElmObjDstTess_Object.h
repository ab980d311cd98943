// VemoElmObjDstTess_Object: the tessellated result, every output point of the mesh with its
// normals and output numbers, written by the face stage and read by the last conversion.
#pragma once

#include "elements/VemoElmObjDstTess_Edge.h"
#include "elements/VemoElmObjDstTess_Layout.h"
#include "elements/VemoElmObjDstTess_Object_Base.h"
#include "elements/VemoElmObjDstTess_Surface.h"
#include "elements/VemoElmObjDstTess_Vertex.h"
#include "foundation/VemoExport.h"

// Copying is deep, part by part, with the eight counters (copy constructor, Reset(other), copy
// assignment); copying an object onto itself does nothing.
class ORVALT_SDK_API VemoElmObjDstTess_Object : public VemoElmObjDstTess_Object_Base {
 public:
  VemoElmObjDstTess_Object();
  VemoElmObjDstTess_Object(const VemoElmObjDstTess_Object& other);
  VemoElmObjDstTess_Object& operator=(const VemoElmObjDstTess_Object& other);
  ~VemoElmObjDstTess_Object() = default;

  // Frees everything; counters 0.
  void Reset();
  // Sizes the vertex part from the first three arguments, the edge part from the next four and
  // the surface part from the last eleven (see the parts' sizing Resets); counters 0.
  void Reset(unsigned long numVertex, const unsigned short* numConnect,
             const unsigned short* numNormal, unsigned long numEdge,
             const unsigned short* numEdgePos, const unsigned short* numLine,
             const unsigned short* numLineNormal, unsigned long numSurface,
             const unsigned short* numUnit, const unsigned short* numInnerTess,
             const unsigned short* numInnerTessPos, const bool* hasInnerEdge,
             unsigned long numAryInnerEdge, const unsigned short* numInnerEdge,
             const unsigned short* numInnerEdgePos, const bool* hasOrg, unsigned long numOrg,
             const unsigned short* unused);
  // The same sizing, from one layout record.
  void Reset(const VemoElmObjDstTess_Layout& layout);
  // Deep copy; does nothing when other is this object.
  void Reset(const VemoElmObjDstTess_Object& other);

  VemoElmObjDstTess_Vertex Vertex;
  VemoElmObjDstTess_Edge Edge;
  VemoElmObjDstTess_Surface Surface;

  // Output numbering, handed out by the face stage: the totals of position and normal numbers,
  // and where the smooth-edge, other-edge and face-interior blocks start.
  unsigned long NumPosNo;
  unsigned long NumNormalNo;
  unsigned long Pos_SmoothEdgeInnerStart;
  unsigned long Normal_SmoothEdgeInnerStart;
  unsigned long Pos_CreaseEdgeInnerStart;
  unsigned long Normal_CreaseEdgeInnerStart;
  unsigned long Pos_FaceInnerStart;
  unsigned long Normal_FaceInnerStart;

 private:
  void ZeroCounters();
  void CopyCounters(const VemoElmObjDstTess_Object& other);
};
