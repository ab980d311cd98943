// VemoElmObjSrcIdxFaceSet_Object_IF: the client's handle of an input mesh; it creates and owns
// the element object.
#pragma once

#include "elements/VemoElmObjSrcIdxFaceSet_Object.h"
#include "elements/VemoElmObjSrcIdxFaceSet_Object_Base.h"
#include "foundation/VemoExport.h"

// Copying makes the new handle own a deep copy of the other's object; assignment copies deeply
// into the handle's own object. Two handles never own one object.
class ORVALT_SDK_API VemoElmObjSrcIdxFaceSet_Object_IF {
 public:
  VemoElmObjSrcIdxFaceSet_Object_IF();
  VemoElmObjSrcIdxFaceSet_Object_IF(const VemoElmObjSrcIdxFaceSet_Object_IF& other);
  VemoElmObjSrcIdxFaceSet_Object_IF& operator=(const VemoElmObjSrcIdxFaceSet_Object_IF& other);
  virtual ~VemoElmObjSrcIdxFaceSet_Object_IF();

  // The element object, for the driver and the accessors.
  VemoElmObjSrcIdxFaceSet_Object& Object() const;

 private:
  // A new empty element object.
  static VemoElmObjSrcIdxFaceSet_Object_Base* New();

  VemoElmObjSrcIdxFaceSet_Object_Base* m_Obj;
};
