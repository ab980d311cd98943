// VemoElmObjSrcPrmIO_Object_IF: the client's handle of a patch exchange object; it creates and
// owns the element object.
#pragma once

#include "elements/VemoElmObjSrcPrmIO_Object.h"
#include "foundation/VemoExport.h"

// Copying makes the new handle own a deep copy of the other's object; assignment copies deeply
// into the handle's own object. Two handles never own one object.
class ORVALT_SDK_API VemoElmObjSrcPrmIO_Object_IF {
 public:
  VemoElmObjSrcPrmIO_Object_IF();
  VemoElmObjSrcPrmIO_Object_IF(const VemoElmObjSrcPrmIO_Object_IF& other);
  VemoElmObjSrcPrmIO_Object_IF& operator=(const VemoElmObjSrcPrmIO_Object_IF& other);
  virtual ~VemoElmObjSrcPrmIO_Object_IF();

  // The element object, for the driver and the accessors.
  VemoElmObjSrcPrmIO_Object& Object() const;

 private:
  // A new empty element object.
  static VemoElmObjSrcPrmIO_Object_Base* New();

  VemoElmObjSrcPrmIO_Object_Base* m_Obj;
};
