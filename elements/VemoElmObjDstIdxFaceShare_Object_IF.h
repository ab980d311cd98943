// VemoElmObjDstIdxFaceShare_Object_IF: the client's handle of an output mesh; it creates and
// owns the element object.
#pragma once

#include "elements/VemoElmObjDstIdxFaceShare_Object.h"
#include "foundation/VemoExport.h"

// Copying makes the new handle own a deep copy of the other's object; assignment copies deeply
// into the handle's own object. Two handles never own one object.
class ORVALT_SDK_API VemoElmObjDstIdxFaceShare_Object_IF {
 public:
  VemoElmObjDstIdxFaceShare_Object_IF();
  VemoElmObjDstIdxFaceShare_Object_IF(const VemoElmObjDstIdxFaceShare_Object_IF& other);
  VemoElmObjDstIdxFaceShare_Object_IF& operator=(const VemoElmObjDstIdxFaceShare_Object_IF& other);
  virtual ~VemoElmObjDstIdxFaceShare_Object_IF();

  // The element object, for the driver and the accessors.
  VemoElmObjDstIdxFaceShare_Object& Object() const;

 private:
  // A new empty element object.
  static VemoElmObjDstIdxFaceShare_Object_Base* New();

  VemoElmObjDstIdxFaceShare_Object_Base* m_Obj;
};
