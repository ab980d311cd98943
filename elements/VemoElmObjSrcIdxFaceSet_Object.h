// VemoElmObjSrcIdxFaceSet_Object: the input mesh, an indexed face set (positions, faces as
// corner vertex numbers) with its smoothing description, usually the crease pairs.
#pragma once

#include <memory>

#include "elements/VemoElmObjSrcIdxFaceSet_CreaseEdge.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_Base.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Smooth.h"
#include "elements/VemoElmObjSrcIdxFaceSet_SmoothGroup.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Surface.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Vertex.h"
#include "foundation/VemoExport.h"

// Owns its two parts and its smoothing object (null when empty). Copying is deep (copy
// constructor, Reset(other), copy assignment): the smoothing object is copied as its own kind;
// copying onto itself does nothing.
class ORVALT_SDK_API VemoElmObjSrcIdxFaceSet_Object : public VemoElmObjSrcIdxFaceSet_Object_Base {
 public:
  VemoElmObjSrcIdxFaceSet_Object();
  VemoElmObjSrcIdxFaceSet_Object(const VemoElmObjSrcIdxFaceSet_Object& other);
  VemoElmObjSrcIdxFaceSet_Object& operator=(const VemoElmObjSrcIdxFaceSet_Object& other);
  ~VemoElmObjSrcIdxFaceSet_Object();

  // Frees positions, faces and the smoothing object.
  void Reset();
  // Sizes the mesh: numVertex positions, numSurface faces of numSurfaceVertex[s] corners, and
  // a new smoothing object of kind smoothType (0 crease edges, 1 smoothing groups, any other
  // value the plain base) with as many pairs or values as the unsigned long at numSmooth, or
  // none when numSmooth is null. The old smoothing object is freed first, whatever its kind.
  void Reset(unsigned long numVertex, unsigned long numSurface,
             const unsigned short* numSurfaceVertex, char smoothType, const void* numSmooth);
  // Deep copy; does nothing when other is this object.
  void Reset(const VemoElmObjSrcIdxFaceSet_Object& other);
  // Frees the smoothing object only.
  void Reset_Smooth();

  // The smoothing object, or null.
  VemoElmObjSrcIdxFaceSet_Smooth* Smooth() { return m_Smooth.get(); }
  const VemoElmObjSrcIdxFaceSet_Smooth* Smooth() const { return m_Smooth.get(); }

  // The crease pairs, or null when there is no smoothing object or it is of another kind.
  // Readers of crease pairs go through this and treat null as "no crease pairs".
  VemoElmObjSrcIdxFaceSet_CreaseEdge* CreaseEdge();
  const VemoElmObjSrcIdxFaceSet_CreaseEdge* CreaseEdge() const;
  // Number of crease pairs; 0 when CreaseEdge() is null.
  unsigned long NumCreaseEdge() const;

  VemoElmObjSrcIdxFaceSet_Vertex Vertex;
  VemoElmObjSrcIdxFaceSet_Surface Surface;

 private:
  static VemoElmObjSrcIdxFaceSet_Smooth* NewSmooth(char smoothType, const void* numSmooth);
  // A new smoothing object of the same kind as other, with its contents copied.
  static VemoElmObjSrcIdxFaceSet_Smooth* NewSmooth(const VemoElmObjSrcIdxFaceSet_Smooth* other);

  std::unique_ptr<VemoElmObjSrcIdxFaceSet_Smooth> m_Smooth;
};
